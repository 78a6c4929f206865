#include "HeldClock.h"
#include "TeenPattiSocketManager.h"
#include "UiDriver.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

TeenPattiSocketManager *table(UiDriver &app)
{
    return qobject_cast<TeenPattiSocketManager *>(app.client().scenes().manager());
}

int faces(const QVariant &seat)
{
    int n = 0;
    for (const QString &card : seat.toMap().value(QStringLiteral("cards")).toStringList())
        n += !card.isEmpty();
    return n;
}

// While a side show's two hands are out, no other seat shows a face.
bool onlyTheTwoShowHands(TeenPattiSocketManager &t, const QString &a, const QString &b)
{
    for (const QVariant &v : t.seats()) {
        const QVariantMap seat = v.toMap();
        const QString user = seat.value(QStringLiteral("userId")).toString();
        if (user == a || user == b)
            continue;
        for (const QString &card : seat.value(QStringLiteral("cards")).toStringList())
            if (!card.isEmpty())
                return false;
    }
    return true;
}

} // namespace

// With two bots at the table: the player sees his cards, asks for a side show
// on his turn, and accepts one that a bot asks of him; each time only the two
// players of the side show see its hands.
TEST(TeenPattiJourney, AskForASideShowAndLaterAcceptOne)
{
    DevServer server({QStringLiteral("--speed"), QStringLiteral("4")});
    UiDriver app(server);
    ASSERT_TRUE(sitAtTable(app, server, QStringLiteral("Teen Patti"), QStringLiteral("Join table 3"),
        QStringLiteral("TeenPatti_GamePlay")));
    TeenPattiSocketManager *t = table(app);
    ASSERT_TRUE(t);
    const QString me = app.client().config().GetId();

    bool asked = false, accepted = false, checkedAsked = false, checkedAccepted = false;
    QString askedIn; // one request a game: a new one replaces the last
    ASSERT_TRUE(app.waitFor(
        [&] {
            const TPGameResponseData &s = t->TPresponseData();
            if (s.game_status == 1 && !s.slide_show.isEmpty() && s.slide_show.first().status == QLatin1String("1")
                && !s.slide_show_from_cards.isEmpty()) {
                const SlideShowItem &item = s.slide_show.first();
                const bool mine = item.user_id == me, ofMe = item.prev_id == me;
                EXPECT_TRUE(mine || ofMe);
                EXPECT_TRUE(onlyTheTwoShowHands(*t, item.user_id, item.prev_id));
                checkedAsked = checkedAsked || (mine && asked);
                checkedAccepted = checkedAccepted || (ofMe && accepted);
            }
            if (t->sideShowAsked() && app.find(QStringLiteral("Accept"))) {
                accepted = app.tap(QStringLiteral("Accept")) || accepted;
            } else if (t->handLabel().isEmpty() && app.find(QStringLiteral("See"))) {
                app.tap(QStringLiteral("See"));
            } else if (t->panelShown()) {
                const QVariantMap act = t->actions();
                if (!checkedAsked && askedIn != s.active_game_id && app.find(QStringLiteral("Side Show"))) {
                    asked = app.tap(QStringLiteral("Side Show")) || asked;
                    askedIn = s.active_game_id;
                } else if (app.find(QStringLiteral("Chaal %1").arg(act.value(QStringLiteral("single")).toString())))
                    app.tap(QStringLiteral("Chaal %1").arg(act.value(QStringLiteral("single")).toString()));
                else if (app.find(QStringLiteral("Show")))
                    app.tap(QStringLiteral("Show"));
            }
            return checkedAsked && checkedAccepted;
        },
        240000));

    ASSERT_TRUE(app.tap(QStringLiteral("Leave table")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
}

// The two bots hold a side show, and the server tells every player its
// hands: this device, whose player is neither of them, shows neither. Then
// the player sees his cards, which turn 0.1, 0.3 and 0.5 s after the status
// that brings them; and at the show that ends the game the seats' hands turn
// only once the show panel has gone, 0.5 s into the end and 4 s later.
TEST(TeenPattiJourney, ASideShowOfTwoOthersStaysHiddenAndCardsTurnOnTime)
{
    DevServer server({QStringLiteral("--speed"), QStringLiteral("4")});
    HeldClock clock; // never held: it keeps up with the wall clock, each callback at its own due time
    UiDriver app(server, onClock(clock));
    ASSERT_TRUE(sitAtTable(app, server, QStringLiteral("Teen Patti"), QStringLiteral("Join table 3"),
        QStringLiteral("TeenPatti_GamePlay")));
    TeenPattiSocketManager *t = table(app);
    ASSERT_TRUE(t);
    const QString me = app.client().config().GetId();

    // Every redraw is looked at as it happens, with the table's clock.
    QString game;
    bool sideShowOfOthers = false, othersShown = false;
    qint64 cardsAt = -1, endAt = -1, panelAt = -1, panelGoneAt = -1, handAt = -1;
    QList<qint64> turned;
    int own = 0;
    QObject::connect(t, &TeenPattiSocketManager::tableChanged, t, [&] {
        const TPGameResponseData &s = t->TPresponseData();
        const QVariantList seats = t->seats();
        if (game.isEmpty() || s.active_game_id != game || seats.isEmpty())
            return;
        const qint64 now = clock.now();
        if (s.game_status == 1) {
            if (!s.slide_show_from_cards.isEmpty() && !s.slide_show_to_cards.isEmpty()
                && s.slide_show_from_cards.first().user_id != me && s.slide_show_to_cards.first().user_id != me) {
                sideShowOfOthers = true;
                for (qsizetype i = 1; i < seats.size(); ++i)
                    othersShown = othersShown || faces(seats.at(i)) > 0;
            }
            if (cardsAt < 0 && !s.cards.isEmpty())
                cardsAt = now;
            const int shown = faces(seats.at(0));
            if (shown > own)
                turned.append(now - cardsAt);
            own = shown;
        } else if (s.game_status == 2) {
            if (endAt < 0)
                endAt = now;
            if (panelAt < 0 && !t->showPanel().isEmpty())
                panelAt = now;
            if (panelAt >= 0 && panelGoneAt < 0 && t->showPanel().isEmpty())
                panelGoneAt = now;
            for (qsizetype i = 1; i < seats.size() && handAt < 0; ++i)
                if (faces(seats.at(i)) > 0)
                    handAt = now;
        }
    });

    ASSERT_TRUE(app.waitFor(
        [&] {
            const TPGameResponseData &s = t->TPresponseData();
            int playing = 0;
            for (const TPGameUser &u : s.game_users)
                playing += u.packed == QLatin1String("0");
            return s.game_status == 1 && playing == 3;
        },
        30000));
    game = t->TPresponseData().active_game_id;
    const QJsonObject held =
        server.control(QStringLiteral("teenpatti-side-show"), QJsonObject{{QStringLiteral("user_id"), me}}).toObject();
    ASSERT_TRUE(held.value(QStringLiteral("ok")).toBool())
        << held.value(QStringLiteral("error")).toString().toStdString();
    ASSERT_TRUE(app.waitFor([&] { return sideShowOfOthers; }, 10000));

    // See, then stake until the turn offers Show, and show.
    ASSERT_TRUE(app.waitFor(
        [&] {
            if (t->TPresponseData().active_game_id != game)
                return true;
            if (t->sideShowAsked() && app.find(QStringLiteral("Decline")))
                app.tap(QStringLiteral("Decline"));
            else if (cardsAt < 0 && app.find(QStringLiteral("See")))
                app.tap(QStringLiteral("See"));
            else if (t->panelShown() && app.find(QStringLiteral("Show")))
                app.tap(QStringLiteral("Show"));
            else if (t->panelShown()) {
                const QString single = t->actions().value(QStringLiteral("single")).toString();
                for (const QString &stake :
                    {QStringLiteral("Chaal %1").arg(single), QStringLiteral("Blind %1").arg(single)})
                    if (app.find(stake)) {
                        app.tap(stake);
                        break;
                    }
            }
            return handAt >= 0 && t->countdown() > 0;
        },
        120000));

    EXPECT_FALSE(othersShown);
    EXPECT_EQ(turned, (QList<qint64>{100, 300, 500}));
    EXPECT_EQ(panelAt - endAt, 500);
    EXPECT_EQ(panelGoneAt - endAt, 4500);
    EXPECT_EQ(handAt - panelGoneAt, 100);
    ASSERT_TRUE(app.tap(QStringLiteral("Leave table")));
    ASSERT_TRUE(app.waitForScene(QStringLiteral("DODAvudEduz")));
}
