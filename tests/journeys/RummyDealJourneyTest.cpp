#include "HeldClock.h"
#include "RummyJourney.h"

#include <QAccessible>

using namespace rummyjourney;

// The deal on the app's clock, held while the server plays on: Drop comes
// with the cards, the wild card when the last of them is in, and the hand
// takes a tap a second after the groups are spaced (13 cards: 1.4 s to the
// spawn, 0.1 s a card in flight, 0.01 s a card spaced, then 1 s).
TEST(RummyDealJourney, DropAndTheWildCardComeBeforePlayOpensASecondAfterTheSpacing)
{
    DevServer server;
    HeldClock clock;
    UiDriver app(server, onClock(clock));
    ASSERT_NO_FATAL_FAILURE(reachHome(server, app));
    stackDeal(server, app, "RP4 RP5 RP6 BL3 BL7 BL8 RS3 RS4 RS5 BP10 BPJ BPQ BPK", "RSK");
    ASSERT_NO_FATAL_FAILURE(joinPointTable(app));
    const QString me = app.client().config().GetId();
    ASSERT_TRUE(app.waitFor(
        [&] { return table(app) && table(app)->seats().value(1).toMap().value(QStringLiteral("occupied")).toBool(); },
        10000));
    clock.hold();
    ASSERT_TRUE(app.waitFor(
        [&] { return server.control(QStringLiteral("rummy-end-turn"), userOnly(me))[QStringLiteral("ok")].toBool(); },
        10000));
    // The dealt cards' answer: the clock stands at the moment it came.
    ASSERT_TRUE(app.waitFor([&] { return app.client().services().audio.lastClip() == QStringLiteral("card"); }, 15000));
    GameManager *h = hand(app);
    qint64 at = 0;
    const auto until = [&](qint64 ms) {
        clock.advance(ms - at);
        at = ms;
        app.settle(250); // the cards come to rest in real time
    };

    until(1399);
    EXPECT_FALSE(app.find(QStringLiteral("Drop")));
    EXPECT_EQ(h->rowCount(), 0);
    until(1400);
    EXPECT_TRUE(app.find(QStringLiteral("Drop")));
    EXPECT_EQ(h->rowCount(), 13);

    until(2699);
    EXPECT_FALSE(app.find(QStringLiteral("Wild card BP2")));
    until(2700);
    EXPECT_TRUE(app.find(QStringLiteral("Wild card BP2")));
    EXPECT_FALSE(app.find(QStringLiteral("Pure sequence")));

    const int rp5 = [&] {
        for (const auto &card : h->hand().cardsInOrder())
            if (card.id == QLatin1String("rp5"))
                return card.serial;
        return -1;
    }();
    until(3829);
    ASSERT_TRUE(app.tap(QStringLiteral("Card RP5")));
    EXPECT_FALSE(h->hand().isRaised(rp5)) << "the hand takes no tap while it is dealt";
    EXPECT_TRUE(h->labels().isEmpty());
    until(3830);
    ASSERT_TRUE(app.tap(QStringLiteral("Card RP5")));
    EXPECT_TRUE(h->hand().isRaised(rp5));
    EXPECT_FALSE(h->labels().isEmpty());
    EXPECT_TRUE(app.find(QStringLiteral("Pure sequence")));

    // The wild card lies on its side: a screen reader is told that box.
    QAccessible::setActive(true);
    app.settle(200);
    QQuickItem *wild = app.find(QStringLiteral("Wild card BP2"));
    ASSERT_TRUE(wild);
    QQuickItem *face = wild->childItems().value(0);
    ASSERT_TRUE(face);
    const QRect drawn = face->mapRectToScene(QRectF(0, 0, face->width(), face->height())).toAlignedRect();
    EXPECT_GT(drawn.width(), drawn.height());
    const QRect told =
        QAccessible::queryAccessibleInterface(wild)->rect().translated(-app.window()->mapToGlobal(QPoint(0, 0)));
    EXPECT_LE((told.topLeft() - drawn.topLeft()).manhattanLength(), 2);
    EXPECT_LE(std::abs(told.width() - drawn.width()) + std::abs(told.height() - drawn.height()), 2);
    clock.release();
}
