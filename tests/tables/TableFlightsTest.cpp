/*
 * Builds a ChipFlight item in a real QML engine and watches its position, scale and visibility
 * while its animations run in real time. One helper makes the item from a line of property
 * settings, the other starts a flight between two points. The test then waits for the state each
 * phase ends in, so its waits must stand in the order of the flight.
 */
#include "ChipImages.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Cardroom_UiPlugin)

namespace {

// Returns null when the snippet does not compile or its root is no QQuickItem, with the QML error
// in the test output, so callers check the result before use. The engine must outlive the item.
std::unique_ptr<QQuickItem> chip(QQmlEngine &engine, const char *settings)
{
    QQmlComponent component(&engine);
    component.setData(QByteArray("import QtQuick\nimport Cardroom.Ui\nChipFlight { ") + settings + " }",
        QUrl(QStringLiteral("qrc:/flight-test.qml")));
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
    EXPECT_TRUE(item) << qPrintable(component.errorString());
    return item;
}

void fly(QQuickItem &item, QPointF from, QPointF to)
{
    QMetaObject::invokeMethod(&item, "fly", Q_ARG(QVariant, from), Q_ARG(QVariant, to));
}

} // namespace

// A stake grows in over its seat, rests there, flies and shrinks into the
// pile; a chip that keeps its place lands at full size and stays.
TEST(TableFlights, AStakeGrowsInRestsFliesAndShrinksIntoThePile)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The engine takes ownership of the provider, so nothing here deletes it.
    engine.addImageProvider(QStringLiteral("chips"), new ChipImages);
    auto stake = chip(engine, "growIn: 170; rest: 1500; duration: 400; shrink: 500");
    ASSERT_TRUE(stake);
    fly(*stake, {10, 20}, {300, 200});
    EXPECT_TRUE(stake->isVisible());
    EXPECT_EQ(stake->scale(), 0);
    EXPECT_EQ(stake->x(), 10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stake->scale() == 1; }, 3000));
    // The 1500 ms rest leaves time to read the position before the flight begins.
    EXPECT_EQ(stake->x(), 10); // resting where it appeared
    EXPECT_EQ(stake->y(), 20);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stake->x() == 300; }, 5000));
    EXPECT_TRUE(stake->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stake->isVisible(); }, 3000));
    EXPECT_EQ(stake->scale(), 0);

    auto kept = chip(engine, "keep: true");
    ASSERT_TRUE(kept);
    fly(*kept, {0, 0}, {120, 40});
    EXPECT_EQ(kept->scale(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return kept->x() == 120 && kept->y() == 40; }, 3000));
    // A chip that shrank or hid just after landing would be caught by this extra wait.
    QTest::qWait(100);
    EXPECT_EQ(kept->scale(), 1);
    EXPECT_TRUE(kept->isVisible());
}
