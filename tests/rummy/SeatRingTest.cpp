/*
 * Loads the real seat component into a QML engine and checks its turn ring against a real turn
 * timer. For each number of seconds left, the timer computes its fill, the values are copied into
 * the map the seat binds to, and the sweep angle and visibility are read from the resulting items.
 */
#include "ChaalSlider.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

// Statically linked QML modules need this reference at file scope, or the linker may drop them and
// the import below would fail.
Q_IMPORT_QML_PLUGIN(Cardroom_UiPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_Rummy_CorePlugin)

// The seat's ring on the turn fills with the time used: empty with the whole
// turn left, half at 15 s, nearly full at the last second; at 0 it goes.
TEST(SeatRing, FillsWithTheTimeUsedAndGoesAtZero)
{
    // A seat as the table publishes it, on the turn.
    const auto info = [](const ChaalSlider &timer) {
        return QVariantMap{{QStringLiteral("occupied"), true}, {QStringLiteral("name"), QStringLiteral("Asha")},
            {QStringLiteral("balance"), QStringLiteral("120")}, {QStringLiteral("picture"), QString()},
            {QStringLiteral("dropped"), false}, {QStringLiteral("out"), false}, {QStringLiteral("turn"), true},
            {QStringLiteral("timerShown"), timer.sliderShown()}, {QStringLiteral("fill"), timer.fill()},
            {QStringLiteral("seconds"), timer.seconds()}};
    };
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\nimport Cardroom.Rummy.Core\nRummySeat { }", QUrl(QStringLiteral("qrc:/seat-test.qml")));
    // The map is given at creation so that the seat's bindings have their values from the first
    // evaluation. The seat is declared after the engine and so is destroyed before it.
    std::unique_ptr<QQuickItem> seat(
        qobject_cast<QQuickItem *>(component.createWithInitialProperties({{QStringLiteral("info"), info({})}})));
    ASSERT_TRUE(seat) << qPrintable(component.errorString());
    QObject *arc = seat->findChild<QObject *>(QStringLiteral("turnRing"));
    ASSERT_TRUE(arc);
    // The sweep belongs to the arc, but visibility is read from the item two parents above it, so
    // this lookup depends on the nesting inside the seat.
    auto *ring = qobject_cast<QQuickItem *>(arc->parent()->parent());
    ASSERT_TRUE(ring);

    struct Case
    {
        int seconds;
        double sweep;
        bool shown;
    };
    // The sweep is the used share of a 30 second turn times 360: 15 left gives 15/30 or 180
    // degrees, 1 left gives 29/30 or 348. At 0 only the hiding is checked.
    for (const Case c : {Case{30, 0, true}, Case{15, 180, true}, Case{1, 348, true}, Case{0, 0, false}}) {
        int left = c.seconds;
        ChaalSlider::Hooks hooks;
        hooks.seconds = [&] { return left; };
        ChaalSlider timer(hooks);
        timer.enabled = true;
        timer.ischaal = true;
        timer.update();
        // The map holds a snapshot of the timer, so it must be built again after each update for
        // the ring to move.
        seat->setProperty("info", info(timer));
        EXPECT_EQ(ring->isVisible(), c.shown) << c.seconds;
        if (c.shown) {
            EXPECT_NEAR(arc->property("sweepAngle").toDouble(), c.sweep, 1e-9) << c.seconds;
        }
    }
}
