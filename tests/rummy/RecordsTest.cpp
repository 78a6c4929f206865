/*
 * Checks the text forms that the rummy records take on their way to and from the server. Outgoing
 * groups are judged by the meld rules and written as a JSON text, which then travels as a plain
 * string inside the drop record. Incoming status is parsed into typed fields, and each player's
 * card groups are flattened into one row of cells for display.
 */
#include "HandText.h"
#include "RummyRecords.h"

#include "Json.h"

#include <gtest/gtest.h>

TEST(RummyRecords, HandGroupsTextNamesEachGroup)
{
    const melds::Rules rules{11};
    // Six empty groups give an empty array, not six empty entries.
    EXPECT_EQ(handGroupsText({{}, {}, {}, {}, {}, {}}, 2, rules), QStringLiteral("[]"));
    // With 2 as the wild rank, the red run is written as group 5, the three nines as 6 and the
    // unmatched king and queen as 0. The empty last group adds no entry, and the ids come out in
    // upper case.
    const QList<QStringList> groups{{QStringLiteral("rp3"), QStringLiteral("rp4"), QStringLiteral("rp5")},
        {QStringLiteral("bl9"), QStringLiteral("rs9"), QStringLiteral("bp9")},
        {QStringLiteral("bpk"), QStringLiteral("rsq")}, {}};
    EXPECT_EQ(handGroupsText(groups, 2, rules),
        QStringLiteral(R"([{"card_group":"5","cards":["RP3","RP4","RP5"]},)"
                       R"({"card_group":"6","cards":["BL9","RS9","BP9"]},{"card_group":"0","cards":["BPK","RSQ"]}])"));
}

TEST(RummyRecords, StatusReadsIdsAsNumberOrTextAndFlattensResults)
{
    // The ids come both as numbers (5002, 9001) and as quoted text ("101"), and game_status as
    // quoted text that ends up a number.
    const auto status = json::parse<CachetaGameData>(
        R"({"active_game_id":5002,"chaal":9001,"declare_user_id":"101","game_status":"2","game_users_cards":)"
        R"([{"user":{"user_id":9001,"cards":[{"card_group":5,"cards":["RP4","RP5","RP6","RP7"]},)"
        R"({"card_group":6,"cards":["BL9","RS9","BP9"]},{"card_group":0,"cards":["RP2","RP3","BPK","BPQ","BPJ","RSA"]}]}},)"
        R"({"user":{"user_id":"101","cards":[]}}]})");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->active_game_id, QStringLiteral("5002"));
    EXPECT_EQ(status->chaal, QStringLiteral("9001"));
    EXPECT_EQ(status->game_status, 2);
    const FlattenedUserCards first = flatten(status->game_users_cards.at(0));
    // Groups of 4, 3 and 6 cards with one "Empty" cell between neighbours: 4 + 1 + 3 + 1 + 6 = 15,
    // so the gaps fall at indexes 4 and 8.
    ASSERT_EQ(first.all_cards.size(), 15);
    EXPECT_EQ(first.all_cards.at(4), QStringLiteral("Empty"));
    EXPECT_EQ(first.all_cards.at(8), QStringLiteral("Empty"));
    EXPECT_TRUE(flatten(status->game_users_cards.at(1)).all_cards.isEmpty());
}

TEST(RummyRecords, EmittedRecordsKeepTheirKeysInOrderAndLeaveUnsetFieldsOut)
{
    // An unset field leaves its key out altogether, with no null or empty text in its place. Here
    // that is the tournament id; in the next record it is the player count and the boot value.
    const QString seat = json::recordText(TabbleData{
        QStringLiteral("101"), QStringLiteral("t0k"), QStringLiteral("6"), std::nullopt, QStringLiteral("10")});
    EXPECT_EQ(seat, QStringLiteral(R"({"user_id":"101","token":"t0k","no_of_players":"6","boot_value":"10"})"));
    EXPECT_EQ(json::recordText(TabbleData{QStringLiteral("101"), QStringLiteral("t0k"), {}, QStringLiteral("7"), {}}),
        QStringLiteral(R"({"user_id":"101","token":"t0k","tournament_id":"7"})"));
    // The groups text travels as a string, quoted as JSON quotes it.
    const QString drop = json::recordText(GameCardDropData{QStringLiteral("BPK"), QStringLiteral("101"),
        QStringLiteral("t0k"), QStringLiteral(R"([{"card_group":"0","cards":["BPK"]}])")});
    EXPECT_EQ(drop,
        QStringLiteral(R"({"card":"BPK","user_id":"101","token":"t0k",)"
                       R"("json":"[{\"card_group\":\"0\",\"cards\":[\"BPK\"]}]"})"));
    // Parsing undoes the quoting, so the groups text comes back exactly as it went in.
    EXPECT_EQ(
        json::parse<GameCardDropData>(drop.toUtf8())->json, QStringLiteral(R"([{"card_group":"0","cards":["BPK"]}])"));
}
