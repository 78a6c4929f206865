/*
 * Turns literal JSON replies into list rows with the shapes of several wallet lists and checks the
 * cells, tones, toasts and flags that come out. No server or window takes part: reply parses the
 * text, fill combines the object with a shape into a Fill, and column picks one cell of every row
 * for comparison. The tests share nothing but the process-wide default locale, which one of them
 * changes and puts back.
 */
#include "ListRules.h"
#include "WalletLists.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

#include "Texts.h"

#include <gtest/gtest.h>

using namespace lists;

namespace {

QJsonObject reply(const char *json)
{
    // Text that does not parse gives a null document and so an empty object: a typo in a literal
    // shows up as missing rows, not as a parse error.
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

QStringList column(const Fill &fill, int at)
{
    QStringList out;
    // value() gives an empty text where a row has too few cells, so a short row fails the
    // comparison instead of reading past the end.
    for (const Row &row : fill.rows)
        out << row.cells.value(at);
    return out;
}

} // namespace

TEST(ListRules, StatusWordsBelongToTheirList)
{
    const ListShape log = withdrawalLog();
    const ListShape requests = earningsNamed(QStringLiteral("Withdrawals"))->shape;
    // One code can read differently in the two lists: 3, or no status at all, falls to Reject in
    // the log but to a dash in the requests.
    const QList<std::tuple<QString, QString, QString>> cases = {
        {QStringLiteral("0"), QStringLiteral("Pending"), QStringLiteral("Pending")},
        {QStringLiteral("1"), QStringLiteral("Approve"), QStringLiteral("Approved")},
        {QStringLiteral("2"), QStringLiteral("Reject"), QStringLiteral("Rejected")},
        {QStringLiteral("3"), QStringLiteral("Reject"), QStringLiteral("-")},
        {QString(), QStringLiteral("Reject"), QStringLiteral("-")},
    };
    for (const auto &[status, logWord, requestWord] : cases) {
        EXPECT_EQ(log.status.wordFor(status), logWord) << status.toStdString();
        EXPECT_EQ(requests.status.wordFor(status), requestWord) << status.toStdString();
    }
}

TEST(ListRules, StatementAmountsUseTheFullStopWhateverTheDevice)
{
    // A default-constructed QLocale copies the current default, so it has to be taken before
    // setDefault.
    const QLocale before;
    // German writes the decimal sign as a comma. Going through the default locale would show
    // -25.50 as (-25,5) and would accept 12,5 as a number.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QList<std::tuple<QString, QString, int>> cases = {
        {QStringLiteral("100.00"), QStringLiteral("(+100)"), 1},
        {QStringLiteral("-25.50"), QStringLiteral("(-25.5)"), -1}, {QStringLiteral("0"), QStringLiteral("(0)"), 0},
        {QStringLiteral("0.10"), QStringLiteral("(+0.1)"), 1},
        {QStringLiteral("12,5"), QStringLiteral("12,5"), 0}, // not a number here: as received
    };
    const ListShape statement = earningsNamed(QStringLiteral("Statement"))->shape;
    for (const auto &[amount, shown, tone] : cases) {
        QJsonObject entry{{QStringLiteral("amount"), amount}};
        // The qualified name is needed: the variable fill is already in scope in its own
        // initializer and hides the function.
        const Fill fill = lists::fill(statement, QJsonObject{{QStringLiteral("statement"), QJsonArray{entry}}});
        ASSERT_EQ(fill.rows.size(), 1);
        EXPECT_EQ(fill.rows[0].cells[4], shown) << amount.toStdString();
        EXPECT_EQ(fill.rows[0].tone, tone) << amount.toStdString();
    }
    QLocale::setDefault(before);
    EXPECT_EQ(wholeNumber(QStringLiteral("100.00")), 100);
    EXPECT_EQ(wholeNumber(QStringLiteral("199")), 199);
    EXPECT_EQ(wholeNumber(QStringLiteral("abc")), 0);
}

TEST(ListRules, RowsFollowEachListsRules)
{
    // The withdrawal log puts the reply's last entry on top; its dates stay as received.
    const Fill log = fill(withdrawalLog(), reply(R"({"code":200,"data":[
        {"id":"A","created_date":"2024-03-05 14:07:09"},{"id":"B"},{"id":"C","status":"1"}]})"));
    // Reply order A, B, C becomes C, B, A, so rows[0] is the entry with status 1 and rows[2] the
    // one with the date. B has only an id and still gets its row.
    EXPECT_EQ(column(log, 0), texts({"C", "B", "A"}));
    EXPECT_EQ(log.rows[0].cells[2], QStringLiteral("Approve"));
    EXPECT_EQ(log.rows[2].cells[3], QStringLiteral("2024-03-05 14:07:09"));
    EXPECT_FALSE(fill(withdrawalLog(), reply(R"({"code":406,"data":[]})")).changes);

    // Dates in the list format; a malformed one as received.
    const ListShape rebate = earningsNamed(QStringLiteral("Rebate"))->shape;
    // Half past midnight and noon are the edges of the 12-hour clock: 00:30 must read 12.30 AM and
    // 12:00 must read 12.00 PM. Rows keep the reply's order here, unlike the log's.
    const Fill dates = fill(rebate, reply(R"({"code":200,"data":[{"added_date":"2024-12-31 00:30:00"},
        {"added_date":"2024-01-01 12:00:00"},{"added_date":"31/12/2024"}]})"));
    EXPECT_EQ(column(dates, 2), texts({"31-Dec-24\n12.30 AM", "01-Jan-24\n12.00 PM", "31/12/2024"}));

    // A refusal: the commission list empties, the deposit bonus keeps its rows and says why.
    const Fill commission =
        fill(earningsNamed(QStringLiteral("Bet commission"))->shape, reply(R"({"code":406,"Message":"x"})"));
    EXPECT_TRUE(commission.replaceRows && commission.empty && commission.rows.isEmpty() && commission.toast.isEmpty());
    const Fill deposit =
        fill(earningsNamed(QStringLiteral("Deposit bonus"))->shape, reply(R"({"code":406,"message":"No bonus"})"));
    EXPECT_FALSE(deposit.replaceRows);
    EXPECT_EQ(deposit.toast, QStringLiteral("No bonus"));

    // Untested codes show what the reply holds; an empty 200 is the empty state.
    const Fill car = fill(gameTab(QStringLiteral("Car_Roulette"))->shape,
        reply(R"({"code":406,"GameLog":[{},{},{},{},{"amount":"5"}]})"));
    // Column 0 is the running number from 1 and column 2 the amount. Both read 5 because the only
    // amount given, 5, is in the fifth entry.
    EXPECT_EQ(column(car, 0).last(), QStringLiteral("5"));
    EXPECT_EQ(car.rows.last().cells[2], QStringLiteral("5"));
    // Here 406 does not show the entry that game_data holds, while the car list above filled its
    // rows under the same code.
    EXPECT_TRUE(fill(gameTab(QStringLiteral("Aviator"))->shape, reply(R"({"code":406,"game_data":[{}]})")).empty);
    EXPECT_TRUE(fill(gameTab(QStringLiteral("AB"))->shape, reply(R"({"code":200,"GameLog":[]})")).empty);

    // The salary's extra bonus shows only when it applies.
    const Fill salary =
        fill(earningsNamed(QStringLiteral("Salary bonus"))->shape, reply(R"({"code":200,"salary_bonus_data":[
        {"extra_bonus":"1","extra_bonus_amount":"150"},{"extra_bonus":"0","extra_bonus_amount":"80"}]})"));
    // The flag decides, not the amount: the second entry carries 80 but its extra_bonus is 0, so
    // the cell reads 0.
    EXPECT_EQ(column(salary, 2), texts({"150", "0"}));
}
