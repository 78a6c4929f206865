/*
 * Checks how JSON text becomes plain structs and how fields are written back.
 * BOOST_DESCRIBE_STRUCT lists a struct's members, and json::parse fills them from the keys of the
 * same name, lenient about a value's type but strict about the text itself. A mistyped value
 * leaves its member empty, while malformed text yields no result at all. Writing goes through
 * json::objectText, whose output is parsed again to close the circle.
 */
#include "Json.h"

#include <gtest/gtest.h>

namespace {

struct Seat
{
    QString name;
    // Text, so that an amount sent as a number and one sent as a string end up alike: 8400.5
    // becomes "8400.5".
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

// A status whose games read some fields by names of their own.
struct Status
{
    QList<Seat> bot_user;
    // Takes the fields that no other member names, keyed by their own names.
    json::OtherFields others;
};
BOOST_DESCRIBE_STRUCT(Status, (), (bot_user, others))

struct Reply
{
    // Optional, so a missing seat can be told from one whose fields are empty.
    std::optional<Seat> seat;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(Reply, (), (seat, code))

struct Amounts
{
    QString whole, big, fraction, exponent;
    qint64 huge = 0;
    int truncated = 0;
};
BOOST_DESCRIBE_STRUCT(Amounts, (), (whole, big, fraction, exponent, huge, truncated))

struct Back
{
    QString user_id, name, a;
};
BOOST_DESCRIBE_STRUCT(Back, (), (user_id, name, a))
} // namespace

TEST(Json, TakesNumbersAndNumericTextAlike)
{
    // The key "extra" matches no member, and Round has nowhere to keep it, so it is passed over
    // without failing the parse.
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
    // Each value is valid JSON of the wrong kind: text that is no number gives 0, text in place of
    // a list gives an empty list, and null gives empty text.
    const auto round = json::parse<Round>(R"({"code": "abc", "bot_user": "none", "id": null})");
    ASSERT_TRUE(round);
    EXPECT_EQ(round->code, 0);
    EXPECT_TRUE(round->bot_user.isEmpty());
    EXPECT_TRUE(round->id.isEmpty());
}

TEST(Json, RejectsTextThatIsNoObject)
{
    // Being lenient about types does not extend to syntax. Among these are text after a complete
    // object, a byte that is not UTF-8, a misspelt literal, a number with two points and a bracket
    // closed by the wrong sign; the last sits inside a nested list and still rejects the whole
    // text.
    for (const char *text : {"", "[1,2]", "{\"code\":", "<html>", "42", "{}x", "{\"id\":\"\xff\"}", "{\"id\":tru}",
             "{\"code\":1.2.3}", "{\"bot_user\":[{\"name\":1}"})
        EXPECT_FALSE(json::parse<Round>(text)) << text;
}

TEST(Json, KeepsWhatNoMemberNamesAndReadsOptionalRecordsWhenPresent)
{

    const auto status = json::parse<Status>(R"({"ander_bet": 2850, "bot_user": [{"name": "Ravi"}],
        "big_winner": [{"name": "Asha", "amount": "12.50"}], "jackpot_amount": "9001"})");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->bot_user.size(), 1);
    // bot_user is absent here because a member of Status already took it.
    EXPECT_EQ(status->others.fields.keys(),
        (QStringList{QStringLiteral("ander_bet"), QStringLiteral("big_winner"), QStringLiteral("jackpot_amount")}));
    EXPECT_EQ(json::integerOf(status->others.fields.value(QStringLiteral("ander_bet"))), 2850);
    // Kept values stay as they came, nested lists included: the text "12.50" keeps its last zero,
    // unlike the number 1.50 read into a text member.
    EXPECT_EQ(status->others.fields.value(QStringLiteral("big_winner")).toArray().at(0)[QStringLiteral("amount")],
        QStringLiteral("12.50"));

    EXPECT_EQ(json::parse<Reply>(R"({"seat": {"name": "Meera"}, "code": 200})")->seat->name, QStringLiteral("Meera"));
    // A seat that is missing, null, a list or plain text leaves the optional empty, yet the reply
    // around it still parses.
    for (const char *text : {R"({"code": 200})", R"({"seat": null})", R"({"seat": [1]})", R"({"seat": "x"})"})
        EXPECT_FALSE(json::parse<Reply>(text)->seat) << text;
}

TEST(Json, NumbersKeepTheirValue)
{
    // 9007199254740993 is 2^53 + 1, which a double cannot hold: read through one, it would end in
    // 992. 1e300 is far beyond a qint64, and "2.7" read into an int drops its fraction instead of
    // rounding to 3.
    const auto amounts = json::parse<Amounts>(
        R"({"whole": 100.0, "big": 9007199254740993, "fraction": 1.50, "exponent": 1e21, "huge": 1e300, "truncated": "2.7"})");
    ASSERT_TRUE(amounts);
    EXPECT_EQ(amounts->whole, QStringLiteral("100"));
    EXPECT_EQ(amounts->big, QStringLiteral("9007199254740993"));
    EXPECT_EQ(amounts->fraction, QStringLiteral("1.5"));
    EXPECT_EQ(amounts->exponent, QStringLiteral("1e+21"));
    EXPECT_GT(amounts->huge, 0); // held at the edge, not wrapped
    EXPECT_EQ(amounts->truncated, 2);
}

TEST(Json, WritesFieldsInTheirOrderEscaped)
{
    // The keys are out of alphabetical order, so a writer that sorted them would put "a" first.
    // Quotes, backslashes and control characters must be escaped, é stays as it is, and a null
    // string is written as "".
    const QString text = json::objectText({{QStringLiteral("user_id"), QStringLiteral("101")},
        {QStringLiteral("name"), QStringLiteral("A \"quoted\"\\ caf\u00e9\n\u0001")}, {QStringLiteral("a"), {}}});
    EXPECT_EQ(text, QStringLiteral(R"({"user_id":"101","name":"A \"quoted\"\\ café\n\u0001","a":""})"));
    const auto back = json::parse<Back>(text.toUtf8());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, QStringLiteral("A \"quoted\"\\ caf\u00e9\n\u0001"));
}
