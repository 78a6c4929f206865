#include "Scenes.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

struct CountingScene : Scene
{
    using Scene::Scene;
    int pauses = 0;
    int resumes = 0;
    void pause() override { ++pauses; }
    void resume() override { ++resumes; }
};

} // namespace

// A screen rebuilds its connection when the app comes back; a window that
// only regains focus, or the app's first activation, is not such a return.
TEST(Navigator, ResumesOnlyAfterAPause)
{
    SceneRegistry registry;
    CountingScene *scene = nullptr;
    registry.add(QStringLiteral("Game"), {QUrl(), Orientation::Landscape, [&](QObject *parent) {
                                              scene = new CountingScene(parent);
                                              return scene;
                                          }});
    Navigator navigator(registry);
    ASSERT_TRUE(navigator.open(QStringLiteral("Game")));
    QCoreApplication::processEvents();
    ASSERT_NE(scene, nullptr);

    navigator.resumeAll();
    EXPECT_EQ(scene->resumes, 0);
    navigator.pauseAll();
    navigator.resumeAll();
    navigator.resumeAll();
    EXPECT_EQ(scene->pauses, 1);
    EXPECT_EQ(scene->resumes, 1);
}
