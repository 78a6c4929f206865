#include "Json.h"

#include <gtest/gtest.h>

namespace {

struct Seat
{
    QString name;
    QString coin;
};
BOOST_DESCRIBE_STRUCT(Seat, (), (name, coin))

struct Round
{
    QString id;
    int code = 0;
    double rate = 0;
    QList<Seat> bot_user;
    QList<QString> last_winning;
};
BOOST_DESCRIBE_STRUCT(Round, (), (id, code, rate, bot_user, last_winning))

} // namespace

TEST(Json, TakesNumbersAndNumericTextAlike)
{
    const auto round = json::parse<Round>(R"({"id": 4127, "code": "200", "rate": "82.5",
        "bot_user": [{"name": "Ravi", "coin": 8400.5}, {"name": "Meera"}],
        "last_winning": [0, "1"], "extra": true})");
    ASSERT_TRUE(round);
    EXPECT_EQ(round->id, QStringLiteral("4127"));
    EXPECT_EQ(round->code, 200);
    EXPECT_DOUBLE_EQ(round->rate, 82.5);
    ASSERT_EQ(round->bot_user.size(), 2);
    EXPECT_EQ(round->bot_user[0].coin, QStringLiteral("8400.5"));
    EXPECT_EQ(round->bot_user[1].coin, QString()); // missing stays empty
    EXPECT_EQ(round->last_winning, (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
}

TEST(Json, MistypedOrMissingFieldsStayEmpty)
{
    const auto round = json::parse<Round>(R"({"code": "abc", "bot_user": "none", "id": null})");
    ASSERT_TRUE(round);
    EXPECT_EQ(round->code, 0);
    EXPECT_TRUE(round->bot_user.isEmpty());
    EXPECT_TRUE(round->id.isEmpty());
}

TEST(Json, RejectsTextThatIsNoObject)
{
    for (const char *text : {"", "[1,2]", "{\"code\":", "<html>", "42"})
        EXPECT_FALSE(json::parse<Round>(text)) << text;
}

TEST(Json, WritesFieldsByName)
{
    Round round;
    round.id = QStringLiteral("7");
    round.bot_user = {{QStringLiteral("Dev"), QStringLiteral("3200")}};
    const QByteArray text = json::serialise(round);
    const auto back = json::parse<Round>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->id, round.id);
    EXPECT_EQ(back->bot_user[0].name, QStringLiteral("Dev"));
}
