// The desktop's own picture picker, on a real X display: the file dialog
// opens over the profile form, a PNG chosen in it is the picture the form
// sends, and a window that cannot show the dialog gives no picture and goes on.
#include "UiDriver.h"

#include <QBuffer>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The shown button whose text, or file name, is text: the dialog's file rows
// and buttons.
QQuickItem *withText(QQuickItem *item, const QString &text)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return nullptr;
    if (item->inherits("QQuickAbstractButton")
        && (item->property("text").toString() == text || item->property("fileName").toString() == text))
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = withText(child, text))
            return found;
    }
    return nullptr;
}

bool tapText(UiDriver &app, const QString &text)
{
    QQuickItem *item = nullptr;
    if (!app.waitFor([&] { return (item = withText(app.window()->contentItem(), text)) != nullptr; }))
        return false;
    return app.tapAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
}

bool openTheProfileForm(UiDriver &app, DevServer &server)
{
    if (!app.signIn(server))
        return false;
    app.clearHome();
    return app.tap(QStringLiteral("Profile")) && app.waitForControl(QStringLiteral("Edit Profile"))
        && app.waitFor([&] { return !app.find(QStringLiteral("Please wait")); })
        && app.tap(QStringLiteral("Edit Profile")) && app.waitForControl(QStringLiteral("Gallery"));
}

} // namespace

TEST(DesktopPicker, APngChosenInTheFileDialogIsThePictureTheProfileSends)
{
    QTemporaryDir folder;
    QImage face(64, 48, QImage::Format_RGB32);
    face.fill(QColor(0x2E, 0x8B, 0xFF));
    ASSERT_TRUE(face.save(folder.filePath(QStringLiteral("face.png"))));

    DevServer server;
    UiDriver app(server); // the desktop device, as the program has
    ASSERT_TRUE(openTheProfileForm(app, server));
    QObject *dialog = app.window()->findChild<QObject *>(QStringLiteral("pictureDialog"));
    ASSERT_TRUE(dialog);
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(folder.path()));
    ASSERT_TRUE(app.tap(QStringLiteral("Gallery")));
    ASSERT_TRUE(tapText(app, QStringLiteral("face.png")));
    ASSERT_TRUE(tapText(app, QStringLiteral("Open")));
    ASSERT_TRUE(app.waitFor(
        [&] { return app.client().services().toasts.text() == QLatin1String("Profile Uploaded Successfully"); }));
    ASSERT_TRUE(app.tap(QStringLiteral("Update Profile")));
    ASSERT_TRUE(app.waitFor([&] { return server.posts(QStringLiteral("/api/user/update_profile")).size() == 1; }));
    const auto sent = server.posts(QStringLiteral("/api/user/update_profile")).first();
    ASSERT_EQ(sent.last().first, QStringLiteral("profile_pic"));
    const QImage picture = QImage::fromData(QByteArray::fromBase64(sent.last().second.toLatin1()), "PNG");
    EXPECT_EQ(picture.size(), face.size());
    EXPECT_EQ(picture.pixelColor(10, 10), face.pixelColor(10, 10));
}

// What the program does where the dialog's QML cannot load: no picture, a
// line in the log, and the form goes on.
TEST(DesktopPicker, NoDialogMeansNoPictureAndTheFormGoesOn)
{
    DesktopDevice device;
    device.setPictureDialog([] { return false; });
    QObject asker;
    int answers = 0;
    bool empty = false;
    device.pickPicture(&asker, [&](const QImage &picture) {
        ++answers;
        empty = picture.isNull();
    });
    ASSERT_TRUE(turnUntil([&] { return answers > 0; }, 2000));
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(empty);
    // An asker that is gone hears nothing.
    auto gone = std::make_unique<QObject>();
    device.pickPicture(gone.get(), [&](const QImage &) { ++answers; });
    gone.reset();
    turnUntil([] { return false; }, 100);
    EXPECT_EQ(answers, 1);
}
