/*
 * Checks the rules that turn a game status into what a Teen Patti table shows: seat order, badges,
 * stake buttons, the side show question, the show panel and the labels of moves. The helpers build
 * a status as JSON and parse it into the type the rules take, so field names and conversions are
 * tested along the way. A rule gets the status and the player's id, and who may do what follows
 * from the packed and seen marks of the rows.
 */
#include "TeenPattiRules.h"
#include "Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using teenpatti::Badge;

namespace {

QJsonObject seat(const char *id)
{
    return {{QStringLiteral("user_id"), QString::fromLatin1(id)}, {QStringLiteral("name"), QString::fromLatin1(id)}};
}

// With the id alone this is a player who is still in and plays blind, with no card shown.
QJsonObject dealt(const char *id, const char *packed = "0", const char *seen = "0", const char *card1 = "")
{
    return {{QStringLiteral("user_id"), QString::fromLatin1(id)},
        {QStringLiteral("packed"), QString::fromLatin1(packed)}, {QStringLiteral("seen"), QString::fromLatin1(seen)},
        {QStringLiteral("card1"), QString::fromLatin1(card1)}};
}

// A running game at five seats: 101 is the player, 7 sits out, seat 3 is empty.
TPGameResponseData status(QJsonArray gameUsers, QJsonObject extra = {})
{
    // Numbers for the status and the amount, texts for the ids and marks: the parse must take both
    // forms.
    QJsonObject o{{QStringLiteral("table_users"), QJsonArray{seat("5"), seat("6"), seat("0"), seat("101"), seat("7")}},
        {QStringLiteral("game_status"), 1}, {QStringLiteral("table_amount"), 12.5},
        {QStringLiteral("game_users"), gameUsers}};
    // Insert replaces a key that is already there, so extra can change a field of the base status
    // as well as add one.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        o.insert(it.key(), it.value());
    return *json::parse<TPGameResponseData>(QJsonDocument(o).toJson());
}

const QString Own = QStringLiteral("101");

} // namespace

TEST(TeenPattiRules, TheOwnRowMovesFirstAndGapsStay)
{
    const auto s = status({});
    // The own row is lifted out and put in front while the others close up: 5 6 0 101 7 becomes
    // 101 5 6 0 7. Turning the whole circle would give 101 7 5 6 0 instead.
    const auto rows = teenpatti::seats(s, Own);
    ASSERT_TRUE(rows);
    QStringList ids;
    for (const TPUserData &r : *rows)
        ids << r.user_id;
    EXPECT_EQ(ids.join(QLatin1Char(' ')), QStringLiteral("101 5 6 0 7"));
    // A row with "0" exists, but it is an empty seat and nobody's own; 9 has no row at all. Both
    // get no seating.
    EXPECT_FALSE(teenpatti::seats(s, QStringLiteral("0")));
    EXPECT_FALSE(teenpatti::seats(s, QStringLiteral("9")));
}

TEST(TeenPattiRules, BadgesShowWhoWaitsPacksOrPlaysBlind)
{
    const auto s = status({dealt("5", "1"), dealt("6", "0", "1"), dealt("101")});
    // Seated but without a row in game_users, so he waits for the next game.
    EXPECT_EQ(teenpatti::badgeOf(s, QStringLiteral("7"), Own, false), Badge::Waiting);
    EXPECT_EQ(teenpatti::badgeOf(s, QStringLiteral("5"), Own, false), Badge::Packed);
    EXPECT_EQ(teenpatti::badgeOf(s, QStringLiteral("6"), Own, false), Badge::Seen);
    EXPECT_EQ(teenpatti::badgeOf(s, Own, Own, false), Badge::Blind);
    // The last argument alone makes the own badge Seen, although the row still says "0".
    EXPECT_EQ(teenpatti::badgeOf(s, Own, Own, true), Badge::Seen);
}

TEST(TeenPattiRules, StakesAndButtonsFollowTheOwnRow)
{
    // Blind: both blind buttons; two players left: Show.
    auto a = teenpatti::actionsFor(status({dealt("5", "1"), dealt("6"), dealt("101")}), Own);
    // The single stake is the table amount and the double is twice that: 2 * 12.5 = 25, written
    // without a decimal part.
    EXPECT_EQ(a.single, QStringLiteral("12.5"));
    EXPECT_EQ(a.doubled, QStringLiteral("25"));
    // Player 5 has packed, so 6 and 101 are the two left, which is what brings Show.
    EXPECT_TRUE(a.blind && a.show);
    EXPECT_FALSE(a.chaal || a.sideShow);

    // Seen by the row, or the own cards in the status: chaal; three still
    // in: side show.
    const auto mine = QJsonArray{QJsonObject{{QStringLiteral("card1"), QStringLiteral("rpa")}}};
    a = teenpatti::actionsFor(status({dealt("5"), dealt("6"), dealt("101", "0", "1")}), Own);
    EXPECT_TRUE(a.chaal && a.sideShow);
    EXPECT_FALSE(a.blind || a.show);
    // The own row still says unseen here; the open cards in the status are enough to change blind
    // into chaal.
    a = teenpatti::actionsFor(status({dealt("5"), dealt("101")}, {{QStringLiteral("cards"), mine}}), Own);
    EXPECT_TRUE(a.chaal);
    EXPECT_FALSE(a.blind);

    // Not dealt in, or packed: no stake buttons at all.
    a = teenpatti::actionsFor(status({dealt("5"), dealt("6")}), Own);
    EXPECT_FALSE(a.blind || a.chaal || a.show || a.sideShow);
    a = teenpatti::actionsFor(status({dealt("5"), dealt("101", "1")}), Own);
    EXPECT_FALSE(a.blind || a.chaal || a.show || a.sideShow);
}

TEST(TeenPattiRules, ASideShowIsAskedOfItsPlayerOnlyWhileTheGameRuns)
{
    // The player in prev_id is the one who must answer. He gets the id of the request, 31, and
    // anyone else gets an empty text.
    const auto asked = QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("31")},
        {QStringLiteral("user_id"), QStringLiteral("5")}, {QStringLiteral("prev_id"), QStringLiteral("101")}}};
    auto s = status({}, {{QStringLiteral("slide_show"), asked}});
    EXPECT_EQ(teenpatti::sideShowToAnswer(s, Own), QStringLiteral("31"));
    EXPECT_TRUE(teenpatti::sideShowToAnswer(s, QStringLiteral("6")).isEmpty());
    // The request is still in the status, but a game that no longer runs asks nobody.
    s.game_status = 2;
    EXPECT_TRUE(teenpatti::sideShowToAnswer(s, Own).isEmpty());
    s.game_status = 1;
    s.slide_show.clear();
    EXPECT_TRUE(teenpatti::sideShowToAnswer(s, Own).isEmpty());
}

TEST(TeenPattiRules, TheShowPanelPairsTheTwoUnpackedHands)
{
    // A packed player's cards never reach the panel; the own hand is "My".
    auto pair = teenpatti::showPair(
        status({dealt("5", "0", "1", "rpa"), dealt("6", "1", "1", "bl2"), dealt("101", "0", "1", "bpk")}), Own);
    // Three rows, but 6 has packed, which leaves the two hands a show needs.
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->mine.user_id, Own);
    EXPECT_EQ(pair->other.user_id, QStringLiteral("5"));

    pair =
        teenpatti::showPair(status({dealt("5", "0", "1", "rpa"), dealt("6", "0", "1", "bl2"), dealt("101", "1")}), Own);
    ASSERT_TRUE(pair);
    // When the player himself has packed, the two others are shown in the order of their rows, and
    // 5 takes the place of the own hand.
    EXPECT_EQ(pair->mine.user_id, QStringLiteral("5"));
    // One unpacked hand makes no pair, so there is no panel.
    EXPECT_FALSE(teenpatti::showPair(status({dealt("5", "0", "1", "rpa"), dealt("101", "1")}), Own));
}

TEST(TeenPattiRules, AMoveIsLabelledByItsStakeAndWhetherTheMoverHadSeen)
{
    // The seen mark picks Blind or Chaal and a plus of "1" adds the 2x. A plus other than "0" or
    // "1" falls back to plain Blind, even with seen at "1", as the case with the empty plus shows.
    const struct
    {
        const char *plus, *seen, *label;
    } cases[] = {{"0", "0", "Blind"}, {"1", "0", "Blind 2x"}, {"0", "1", "Chaal"}, {"1", "1", "Chaal 2x"},
        {"", "1", "Blind"}, {"2", "0", "Blind"}};
    for (const auto &c : cases) {
        TPGameLog move;
        move.plus = QString::fromLatin1(c.plus);
        move.seen = QString::fromLatin1(c.seen);
        EXPECT_EQ(teenpatti::moveLabel(move), QString::fromLatin1(c.label)) << c.plus << "/" << c.seen;
    }
}
