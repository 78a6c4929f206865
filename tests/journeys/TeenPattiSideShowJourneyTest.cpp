#include "TeenPattiSocketManager.h"
#include "UiDriver.h"

#include <gtest/gtest.h>

namespace {

TeenPattiSocketManager *table(UiDriver &app)
{
    return qobject_cast<TeenPattiSocketManager *>(app.client().scenes().manager());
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
            } else if (app.find(QStringLiteral("See"))) {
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
