/*
 * Checks how room events, chat and room properties turn into values and text and back. A Content
 * goes to JSON and must return equal, and the readers on top of it give an optional that stays
 * empty when the payload doesn't fit exactly. Bot lists and match keys are plain text, so their
 * exact spelling is pinned here.
 */
#include "RoomEvents.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace ludo;
using namespace ludo::wire;

TEST(LudoRoomEvents, ContentKeepsItsTypeOnTheWire)
{
    // Zero, the empty string and no content at all are separate cases: each must come back as
    // itself, which only the stored type can ensure.
    for (const Content &content : {Content::none(), Content::integer(0), Content::integer(-7), Content::of(QString()),
             Content::of(QStringLiteral("6;1")), Content::numbers({2, 1, 6})}) {
        const QByteArray json = QJsonDocument(content.toJson()).toJson(QJsonDocument::Compact);
        EXPECT_EQ(Content::fromJson(QJsonDocument::fromJson(json).object()), content) << json.constData();
    }
    EXPECT_EQ(Content::numbers({2, 1, 6}).text, QStringLiteral("2;1;6"));
    const auto read = [](const char *json) { return Content::fromJson(QJsonDocument::fromJson(json).object()); };
    // A value that contradicts its type is read as none instead of being converted, so 1.5 isn't
    // cut to 1 and "7" isn't parsed.
    EXPECT_EQ(read(R"({"type":"int","value":1.5})"), Content::none());
    EXPECT_EQ(read(R"({"type":"text","value":7})"), Content::none());
    EXPECT_EQ(read(R"({"type":"int","value":"7"})"), Content::none());
}

TEST(LudoRoomEvents, NumberFieldsAreReadWhole)
{
    const struct
    {
        Content content;
        int count;
        std::optional<QList<int>> expected;
    } cases[] = {
        {Content::of(QStringLiteral("6;1")), 2, QList<int>{6, 1}},
        {Content::of(QStringLiteral("3;0;4")), 3, QList<int>{3, 0, 4}},
        {Content::of(QStringLiteral("6;1")), 3, std::nullopt},
        {Content::of(QStringLiteral("6;x")), 2, std::nullopt},
        {Content::of(QStringLiteral("6;")), 2, std::nullopt},
        {Content::integer(6), 1, std::nullopt},
    };
    // The count has to match too: "6;1" gives {6, 1} when two numbers are asked for and nothing
    // when three are.
    for (const auto &c : cases)
        EXPECT_EQ(numbers(c.content, c.count), c.expected) << c.content.text.toStdString();
    EXPECT_EQ(integer(Content::integer(2)), 2);
    EXPECT_EQ(integer(Content::of(QStringLiteral("2"))), std::nullopt);
}

TEST(LudoRoomEvents, ChatIsWhatPrecedesTheSendersName)
{
    // The name contains the separator itself, so the text can't be split at a semicolon. The whole
    // ";ra;vi" has to come off the end, which leaves "Play Fast" or ";D".
    const QString sender = QStringLiteral("ra;vi");
    EXPECT_EQ(chatText(Content::of(QStringLiteral("Play Fast;ra;vi")), sender), QStringLiteral("Play Fast"));
    EXPECT_EQ(chatText(Content::of(QStringLiteral(";D;ra;vi")), sender), QStringLiteral(";D"));
    EXPECT_EQ(chatText(Content::of(QStringLiteral("hi;someone")), sender), std::nullopt); // not the sender's
    EXPECT_EQ(chatText(Content::of(QStringLiteral("hi")), sender), std::nullopt);
    EXPECT_EQ(chatEmoji(Content::of(QStringLiteral("18;ra;vi")), sender), 18);
    EXPECT_EQ(chatEmoji(Content::of(QStringLiteral("x;ra;vi")), sender), std::nullopt);
    EXPECT_EQ(chatEmoji(Content::of(QStringLiteral("-1;ra;vi")), sender), std::nullopt);
}

TEST(LudoRoomEvents, RoomProperties)
{
    EXPECT_EQ(matchKey(Mode::of(ModeKind::Classic), TableType::TwoPlayer, 50), QStringLiteral("ClassicTwoPlayer50"));
    EXPECT_EQ(matchKey(Mode::of(ModeKind::Master), TableType::FourPlayer, 100), QStringLiteral("MasterFourPlayer100"));
    EXPECT_NE(matchKey(Mode::of(ModeKind::Quick), TableType::TwoPlayer, 50),
        matchKey(Mode::of(ModeKind::Quick), TableType::TwoPlayer, 500));

    // The two halves run in parallel, one delay for each die value.
    const BotLists lists{{1, 6, 3}, {2.0, 2.25, 2.5}};
    const QString text = writeBots(lists);
    EXPECT_EQ(text, QStringLiteral("1,6,3;2,2.25,2.5"));
    const auto back = readBots(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->values, lists.values);
    EXPECT_EQ(back->delays, lists.delays);
    // Refused in turn: empty text, fewer delays than values, a 7 that no die shows, a delay that
    // isn't a number, a third part, and more delays than values.
    for (const char *bad : {"", "1,2;0.5", "1,7;1,1", "1,2;1,x", "1,2;1,2;3", "1;2,5"})
        EXPECT_FALSE(readBots(QString::fromLatin1(bad))) << bad;
}
