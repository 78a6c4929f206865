/*
 * Plays a point rummy game against a bot with cards fixed in advance, then opens a private table
 * that a second client joins by its code. The hand and the next deck card are stacked on the
 * server before the table opens, so every card can be tapped and dragged by name. The table is
 * read through the current scene's manager, and waits on its state separate the deal, the turn,
 * the draw and the result.
 */
#include "RummyShots.h"

#include "CachetaConnection.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {

// Gives a point in scene coordinates at half the item's height and at the fraction fx of its
// width: with a width of 100, 0.2 lands 20 from the left edge. An item that is not found gives (1,
// 1), so the step carries on instead of dereferencing null.
QPointF at(UiDriver &app, const QString &name, double fx = 0.5)
{
    QQuickItem *item = app.find(name);
    return item ? item->mapToScene(QPointF(item->width() * fx, item->height() / 2)) : QPointF(1, 1);
}

} // namespace

void rummyShots(UiDriver &app, DevServer &server, Shots &shots)
{
    const QString me = app.client().config().GetId();
    // Thirteen cards, a full hand. BP9 is left out because it is stacked as the deck's card, to be
    // drawn as the fourteenth and laid on the finish desk.
    const QJsonArray dealt = QJsonArray::fromStringList(
        QStringLiteral("RP4 RP5 RP6 RP7 BL8 BL10 BLJ RS8 RSK BP8 BP10 BPQ JKR1").split(QLatin1Char(' ')));
    server.control(QStringLiteral("rummy-stack"),
        QJsonObject{{QStringLiteral("user_id"), me}, {QStringLiteral("cards"), dealt},
            {QStringLiteral("joker"), QStringLiteral("RS2")},
            {QStringLiteral("deck"), QJsonArray{QStringLiteral("BP9")}}});
    app.client().choices().rum.no_of_players = QStringLiteral("2");
    app.client().choices().rum.boot_value = QStringLiteral("10");
    app.client().scenes().open(QStringLiteral("Rummy_13"));
    shots.expect(app.waitForScene(QStringLiteral("Rummy_13")), "rummy table");
    // Looked up on each call, so the same lambda serves the private table further down. It is null
    // while a scene with another manager is up.
    const auto table = [&] { return qobject_cast<CachetaConnection *>(app.client().scenes().manager()); };
    shots.expect(
        app.waitFor(
            [&] { return table() && table()->seats().value(1).toMap().value(QStringLiteral("occupied")).toBool(); },
            10000),
        "rummy bot");
    // The start countdown's last seconds.
    app.waitFor([&] { return table()->joinText().toInt() > 0 && table()->joinText().toInt() <= 10; }, 12000);
    shots.take(app, QStringLiteral("Rummy_13-waiting"), 300);
    server.control(QStringLiteral("rummy-end-turn"), QJsonObject{{QStringLiteral("user_id"), me}});
    shots.expect(app.waitFor([&] { return table()->hand()->canplay(); }, 15000), "rummy deal");
    app.settle(800);

    // A set by the Group button, the printed joker into the clubs.
    for (const char *card : {"Card RS8", "Card BL8", "Card BP8"})
        app.tap(QLatin1String(card));
    app.tap(QStringLiteral("Group"));
    app.settle(400);
    // With BL8 moved to the set, BL10 and BLJ are the clubs left. The drop point lies a fifth of
    // the way into BLJ, which puts the joker in with them.
    app.drag(QStringLiteral("Card JKR1"), at(app, QStringLiteral("Card BLJ"), 0.2));
    app.settle(500);
    app.tap(QStringLiteral("Card BPQ"));
    shots.take(app, QStringLiteral("Rummy_13"), 600);

    // A drag under way, over the hearts.
    const QPointF from = at(app, QStringLiteral("Card RSK"));
    const QPointF to = at(app, QStringLiteral("Card RP5"), 0.2) + QPointF(0, -30);
    // The mouse is driven by hand because the picture has to be taken with the button still down,
    // between the moves and the release.
    QTest::mousePress(app.window(), Qt::LeftButton, Qt::NoModifier, from.toPoint());
    // Twelve even steps, 8 ms apart: i = 6 is halfway and i = 12 is exactly the target. Dividing
    // by 12.0 keeps the fraction, where whole numbers would give 0 until the last step.
    for (int i = 1; i <= 12; ++i)
        QTest::mouseMove(app.window(), (from + (to - from) * (i / 12.0)).toPoint(), 8);
    shots.take(app, QStringLiteral("Rummy_13-drag"), 400);
    // Ends the drag at the same point, so that the button is up again before the turn is played.
    QTest::mouseRelease(app.window(), Qt::LeftButton, Qt::NoModifier, to.toPoint(), 8);
    app.settle(400);

    // The draw, the finish card and the result.
    shots.expect(app.waitFor([&] { return table()->hand()->ischaal(); }, 10000), "rummy turn");
    app.tap(QStringLiteral("Deck"));
    // The drawn card makes the hand fourteen. Dragging before that would look for a card that is
    // not there yet.
    app.waitFor([&] { return table()->hand()->hand().size() == 14; });
    app.settle(700);
    app.drag(QStringLiteral("Card BP9"), at(app, QStringLiteral("Finish desk")));
    shots.take(app, QStringLiteral("Rummy_13-declare"), 400);
    app.tap(QStringLiteral("Declare now"));
    shots.expect(app.waitFor([&] { return table()->resultShown(); }, 15000), "rummy result");
    shots.take(app, QStringLiteral("Rummy_13-result"), 1600);

    // The private table panel from the home, and the six-seat table it opens.
    app.client().scenes().open(QStringLiteral("DODAvudEduz"));
    shots.expect(app.waitForScene(QStringLiteral("DODAvudEduz")), "home again");
    app.settle(1500);
    app.client().services().panels.open(QStringLiteral("PrivateRummy"));
    shots.expect(app.waitForControl(QStringLiteral("Create")), "private rummy panel");
    app.type(QStringLiteral("Boot amount"), QStringLiteral("50"));
    shots.take(app, QStringLiteral("DODAvudEduz-privaterummy"));
    app.tap(QStringLiteral("Create"));
    shots.expect(app.waitForScene(QStringLiteral("Rummy_13_Private")), "private table");
    // The code is typed into the friend's panel below, so it has to have arrived first.
    shots.expect(app.waitFor([&] { return table() && !table()->tableId().isEmpty(); }), "private table code");

    // A friend joins by the code, and the first deal is played.
    UiDriver friendApp(server);
    shots.expect(friendApp.signUp(server, QStringLiteral("Meera"), QStringLiteral("9123456780")), "friend signs up");
    friendApp.clearHome();
    friendApp.client().services().panels.open(QStringLiteral("PrivateRummy"));
    shots.expect(friendApp.waitForControl(QStringLiteral("Table code")), "friend's private panel");
    friendApp.type(QStringLiteral("Table code"), table()->tableId());
    friendApp.tap(QStringLiteral("Join"));
    shots.expect(friendApp.waitForScene(QStringLiteral("Rummy_13_Private")), "friend at the private table");
    // The control's name contains the name given at sign-up, so the two have to change together.
    shots.expect(app.waitForControl(QStringLiteral("Meera waiting"), 10000), "friend seated");
    shots.take(app, QStringLiteral("Rummy_13_Private-waiting"), 1200);
    server.control(QStringLiteral("rummy-end-turn"), QJsonObject{{QStringLiteral("user_id"), me}});
    shots.expect(app.waitFor([&] { return table()->hand()->canplay(); }, 15000), "private deal");
    shots.take(app, QStringLiteral("Rummy_13_Private"), 1500);
}
