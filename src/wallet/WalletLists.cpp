/*
 * Describes the wallet's lists as data: the path to fetch, the reply member with the rows, the
 * columns, and settings for replies that need other handling. Small helpers build the shapes, and
 * makeEarnings() and makeTabs() gather them into two tables that are built once and shared by
 * const reference; the lookups return pointers into them. The withdrawal, deposit and agent lists
 * are built anew on each call. Paths, members and fields are plain strings, so the compiler
 * catches no misspelling in them.
 */
#include "WalletLists.h"

namespace lists {
namespace {

// A column shown as plain text; field is the key in a row of the reply, title the heading above
// it.
Column text(const char *field, const QString &title)
{
    return {QLatin1String(field), Cell::Text, title};
}

// Unlike text(), this marks the cell as a date. Lists that want a date left as received use
// Cell::Text for it instead.
Column date(const char *field, const QString &title = QStringLiteral("Date"))
{
    return {QLatin1String(field), Cell::Date, title};
}

// The common start of the earnings and game lists. It sets the "token" header and leaves every
// other setting at ListShape's default, so callers change only what differs. Shapes built without
// it, such as withdrawalLog(), do not get this header value.
ListShape list(const char *path, const char *member, QList<Column> columns)
{
    ListShape shape;
    shape.path = QLatin1String(path);
    shape.header = QByteArrayLiteral("token");
    shape.member = QLatin1String(member);
    shape.columns = std::move(columns);
    return shape;
}

// Each block starts from list() and then overrides single settings. The shapes are copied into the
// table at the end, so an override has to come before the return.
QList<Earnings> makeEarnings()
{
    // The serial column has an empty field name because its number does not come from a member of
    // the row.
    ListShape statement = list("api/User/getStatement", "statement",
        {{QString(), Cell::Serial, QStringLiteral("#")}, text("source", QStringLiteral("Source")),
            text("source_id", QStringLiteral("Ref")), text("current_wallet", QStringLiteral("Wallet")),
            {QStringLiteral("amount"), Cell::Signed, QStringLiteral("Amount")}, date("added_date")});
    // Replaces the "token" set by list() with a capitalised spelling, for this list alone.
    statement.header = QByteArrayLiteral("Token");
    statement.codeTested = false;

    ListShape referral = list("api/User/reffer_level", "refferearnlog",
        {text("id", QStringLiteral("Level")), text("coin", QStringLiteral("Coin")),
            text("name", QStringLiteral("Name")), text("refer_count", QStringLiteral("Referrals"))});
    referral.codeTested = false;

    ListShape commission = list("api/User/bet_commission_log", "bet_commission_log",
        {text("level", QStringLiteral("Level")), text("bet_user_id", QStringLiteral("Player")),
            text("bonus", QStringLiteral("Bonus")), text("bet_amount", QStringLiteral("Bet")), date("added_date")});
    // The key is written with a capital M for this list; the other shapes here leave messageMember
    // at its default.
    commission.messageMember = QStringLiteral("Message");

    ListShape deposit = list("api/User/getDepositeBonus", "activation_list",
        {text("coin", QStringLiteral("Coin")), text("level", QStringLiteral("Level")),
            text("purchase_user_id", QStringLiteral("Player")), date("added_date")});
    // Among the earnings lists only this one changes the refusal rule; the toast is also switched
    // on for the salary list.
    deposit.refusal = Refusal::KeepRows;
    deposit.refusalToast = true;

    ListShape rebate = list("api/User/rebateHistory", "data",
        {text("coin", QStringLiteral("Coin")), text("bet_amount", QStringLiteral("Bet")), date("added_date")});

    // The member "List" is capitalised, unlike those of the other earnings lists, and JSON keys
    // are case-sensitive.
    ListShape redeem = list("api/Redeem/WithDrawal_log", "List",
        {text("coin", QStringLiteral("Coin")), {QStringLiteral("status"), Cell::Status, QStringLiteral("Status")},
            date("created_date", QStringLiteral("Requested")), date("updated_date", QStringLiteral("Updated"))});
    // The codes are keyed as text, so "1" becomes "Approved". The wording differs from
    // withdrawalLog(), which says "Approve" for the same code.
    redeem.status = {
        {{QStringLiteral("0"), QStringLiteral("Pending")}, {QStringLiteral("1"), QStringLiteral("Approved")},
            {QStringLiteral("2"), QStringLiteral("Rejected")}},
        QStringLiteral("-")};
    redeem.logReply = false;

    // The extra bonus column names no field, like a serial column; its cell kind alone says what
    // to show.
    ListShape salary = list("api/User/salary_bonus_log", "salary_bonus_data",
        {text("bonus", QStringLiteral("Bonus")), text("active_users", QStringLiteral("Active players")),
            {QString(), Cell::ExtraBonus, QStringLiteral("Extra bonus")}, date("added_date")});
    salary.refusalToast = true;

    // Order and names both matter: WalletHistory opens the first entry, builds its menu in this
    // order, looks entries up by name, and allows searching only on the page named "Deposit
    // bonus".
    return {
        {QStringLiteral("Statement"), QStringLiteral("Statement"), statement},
        {QStringLiteral("Referral earnings"), QStringLiteral("Level-wise referrals"), referral},
        {QStringLiteral("Bet commission"), QStringLiteral("Bet commission"), commission},
        {QStringLiteral("Deposit bonus"), QStringLiteral("Deposit bonus"), deposit},
        {QStringLiteral("Rebate"), QStringLiteral("Rebate"), rebate},
        {QStringLiteral("Withdrawals"), QStringLiteral("Withdrawal requests"), redeem},
        {QStringLiteral("Salary bonus"), QStringLiteral("Salary bonus"), salary},
    };
}

// Gives the game lists one layout of serial, date, stake and outcome; only the two amount fields
// vary. WalletHistory::columns() relies on the titles being the same for every tab that fetches.
ListShape history(const char *path, const char *member, const char *stake, const char *outcome)
{
    return list(path, member,
        {{QString(), Cell::Serial, QStringLiteral("#")}, date("added_date"), text(stake, QStringLiteral("Stake")),
            text(outcome, QStringLiteral("Outcome"))});
}

// Fills in a tab that fetches; the true is GameTab::fetches. A tab without a list has to be built
// by hand, as ludo is below.
GameTab tab(const char *name, const char *game, const QString &label, const char *title, ListShape shape)
{
    return {QLatin1String(name), QLatin1String(game), label, QLatin1String(title), true, std::move(shape)};
}

// The table's order is the order of the tab strip, since offered() walks it from start to end.
// Name and game are separate keys: ClickButton() looks up "TP", while the active games are matched
// against "teen_patti".
QList<GameTab> makeTabs()
{
    // Used for two tabs, the plain and the timed colour game, which therefore fetch the same list
    // when first chosen.
    ListShape colour = history("api/User/wallet_history_color_prediction", "GameLog", "amount", "winning_amount");
    colour.codeTested = false;
    ListShape car = history("api/User/wallet_history_car_roulette", "GameLog", "amount", "winning_amount");
    car.codeTested = false;
    // Takes the shape by value and returns the changed copy, so it can wrap a history() call
    // inside the table. Deal rummy, pool rummy and poker use it; point rummy does not.
    const auto keepOnRefusal = [](ListShape shape) {
        shape.refusal = Refusal::KeepRows;
        return shape;
    };
    // Most games name their amounts "amount" and "winning_amount". Teen Patti and Jhandi Munda
    // take the stake from "invest", and the rummy games and poker take the outcome from
    // "user_amount".
    QList<GameTab> tabs = {
        tab("Aviator", "Aviator", QStringLiteral("Aviator"), "Aviator",
            history("api/User/aviator_myHistory", "game_data", "amount", "winning_amount")),
        tab("Color_Prediction", "color_prediction", QStringLiteral("Colour"), "Color Predication", colour),
        tab("color_prediction_vertical", "color_prediction_vertical", QStringLiteral("Colour timed"),
            "Color Predication", colour),
        tab("TP", "teen_patti", QStringLiteral("Teen Patti"), "Teen Patti",
            history("api/User/teenpatti_gamelog_history", "TeenPattiGameLog", "invest", "winning_amount")),
        tab("AB", "andar_bahar", QStringLiteral("Andar Bahar"), "Andar Bahar",
            history("api/User/wallet_history", "GameLog", "amount", "winning_amount")),
        tab("DVST", "dragon_tiger", QStringLiteral("Dragon Tiger"), "Dragon vs Tiger",
            history("api/User/wallet_history_dragon", "GameLog", "amount", "winning_amount")),
        tab("SevenUpDown", "seven_up_down", QStringLiteral("7 Up Down"), "SevenUpDown",
            history("api/User/wallet_history_seven_up", "GameLog", "amount", "winning_amount")),
        tab("Car_Roulette", "car_roulette", QStringLiteral("Car Roulette"), "Car Roulette", car),
        tab("animal_roulette", "animal_roulette", QStringLiteral("Animal Roulette"), "Animal Roulette",
            history("api/User/wallet_history_animal_roulette", "GameLog", "amount", "winning_amount")),
        tab("point_rummy", "point_rummy", QStringLiteral("Point Rummy"), "Point Rummy",
            history("api/User/rummy_gamelog_history", "RummyGameLog", "amount", "user_amount")),
        tab("deal_rummy", "deal_rummy", QStringLiteral("Deal Rummy"), "Deal Rummy",
            keepOnRefusal(history("api/User/wallet_history_rummy_deal", "GameLog", "amount", "user_amount"))),
        tab("pool_rummy", "pool_rummy", QStringLiteral("Pool Rummy"), "Pool Rummy",
            keepOnRefusal(history("api/User/wallet_history_rummy_pool", "GameLog", "amount", "user_amount"))),
        tab("bacarate", "bacarate", QStringLiteral("Baccarat"), "Baccarat ",
            history("api/User/wallet_history_baccarat", "GameLog", "amount", "winning_amount")),
        tab("jackpot_teen_patti", "jackpot_teen_patti", QStringLiteral("Jackpot"), "JackPot TeenPatti ",
            history("api/User/wallet_history_jackpot", "GameLog", "amount", "winning_amount")),
        tab("red_vs_black", "red_vs_black", QStringLiteral("Red Black"), "Red vs Black",
            history("api/User/wallet_history_red_black", "GameLog", "amount", "winning_amount")),
        tab("jhandi_munda", "jhandi_munda", QStringLiteral("Jhandi Munda"), "Jhandi Munda",
            history("api/User/jhandiMunda_gamelog_history", "JhandiMundalog", "invest", "winning_amount")),
        tab("poker", "poker", QStringLiteral("Poker"), "Poker",
            keepOnRefusal(history("api/User/poker_gamelog_history", "Pokerlog", "amount", "user_amount"))),
        tab("HT", "head_tails", QStringLiteral("Head Tail"), "Head And Tail",
            history("api/User/wallet_history_head_tail", "GameLog", "amount", "winning_amount")),
        tab("Roulette", "roulette", QStringLiteral("Roulette"), "Roulette",
            history("api/User/wallet_history_roulette", "GameLog", "amount", "winning_amount")),
    };
    // With fetches false and an empty shape this tab has only a heading: ClickButton() sets the
    // title and refresh() skips the load.
    GameTab ludo{QStringLiteral("ludo_local"), QStringLiteral("ludo_local"), QStringLiteral("Ludo"),
        QStringLiteral("Ludo Local"), false, {}};
    tabs << ludo;
    return tabs;
}

} // namespace

const QList<Earnings> &earnings()
{
    // Built on the first call and kept until the program ends. The list is const, so pointers to
    // its entries stay valid.
    static const QList<Earnings> all = makeEarnings();
    return all;
}

// Serves both tables, as each entry type has a name. The search is linear and case-sensitive, the
// first match wins, and an unknown name gives null, which callers must test.
template <typename Entry> const Entry *named(const QList<Entry> &all, const QString &name)
{
    for (const Entry &entry : all) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

const Earnings *earningsNamed(const QString &name)
{
    return named(earnings(), name);
}

// Not part of earnings(), whose "Withdrawals" entry reads another path with other columns. The
// date here is a text column.
ListShape withdrawalLog()
{
    ListShape shape;
    shape.path = QStringLiteral("api/User/withdrawal_log");
    shape.member = QStringLiteral("data");
    shape.columns = {text("id", QStringLiteral("ID")), text("coin", QStringLiteral("Amount")),
        {QStringLiteral("status"), Cell::Status, QStringLiteral("Status")},
        text("created_date", QStringLiteral("Date"))};
    // Set for this list only; the other shapes keep the default order.
    shape.newestLast = true;
    shape.refusal = Refusal::Unchanged;
    // Only "0" and "1" are in the map; "Reject" is given beside it, where the earnings' withdrawal
    // list maps "2" to "Rejected".
    shape.status = {
        {{QStringLiteral("0"), QStringLiteral("Pending")}, {QStringLiteral("1"), QStringLiteral("Approve")}},
        QStringLiteral("Reject")};
    shape.logReply = false;
    return shape;
}

const QList<GameTab> &gameTabs()
{
    static const QList<GameTab> all = makeTabs();
    return all;
}

const GameTab *gameTab(const QString &name)
{
    return named(gameTabs(), name);
}

// The number goes straight into the path: 3 gives
// "api/User/wallet_history_color_prediction_3_min". Nothing is checked here;
// WalletHistory::colourTiming() lets only 1, 3 and 5 through.
ListShape colourTiming(int minutes)
{
    // The temporary byte array lives until the whole expression ends, so the pointer holds while
    // history() runs. Storing constData() in a variable first would leave it dangling.
    return history(
        QStringLiteral("api/User/wallet_history_color_prediction_%1_min").arg(minutes).toLatin1().constData(),
        "GameLog", "amount", "winning_amount");
}

// The manual deposit screens' history: states as the deposit desk words
// them, dates as received.
ListShape depositHistory()
{
    ListShape shape;
    shape.path = QStringLiteral("api/User/purchase_history");
    shape.member = QStringLiteral("purchase_history");
    shape.columns = {{QString(), Cell::Serial, QStringLiteral("#")},
        {QStringLiteral("utr"), Cell::Text, QStringLiteral("UTR")},
        {QStringLiteral("price"), Cell::Text, QStringLiteral("Amount")},
        {QStringLiteral("added_date"), Cell::Text, QStringLiteral("Date")},
        {QStringLiteral("status"), Cell::Status, QStringLiteral("Status")}};
    // These two settings part this list from agentPurchases(), which reads the same path and
    // member but keeps both defaults.
    shape.codeTested = false;
    shape.sendsToken = false;
    shape.status = {
        {{QStringLiteral("0"), QStringLiteral("Pending")}, {QStringLiteral("1"), QStringLiteral("Successfull")},
            {QStringLiteral("2"), QStringLiteral("Rejected")}},
        QString()};
    return shape;
}

// The agent cashier's purchases.
ListShape agentPurchases()
{
    // Shares its path with depositHistory() but shows the order's id in place of a serial and the
    // UTR, and formats the date. A change to the path or member has to be made in both.
    ListShape shape;
    shape.path = QStringLiteral("api/User/purchase_history");
    shape.member = QStringLiteral("purchase_history");
    shape.columns = {{QStringLiteral("id"), Cell::Text, QStringLiteral("Order")},
        {QStringLiteral("price"), Cell::Text, QStringLiteral("Amount")},
        {QStringLiteral("status"), Cell::Status, QStringLiteral("Status")},
        {QStringLiteral("added_date"), Cell::Date, QStringLiteral("Date")}};
    shape.refusal = Refusal::Unchanged;
    // Code "1" reads "Success" here and "Successfull" in depositHistory(), so the two maps cannot
    // simply be merged.
    shape.status = {{{QStringLiteral("0"), QStringLiteral("Pending")}, {QStringLiteral("1"), QStringLiteral("Success")},
                        {QStringLiteral("2"), QStringLiteral("Rejected")}},
        QString()};
    return shape;
}

} // namespace lists
