/*
 * Fetches the rooms' lists and a bet's details and reshapes the records into rows and strings for
 * display. fetch empties a list and starts load, which posts the request, builds rows with mine or
 * decided and publishes them in one step. DetailHistory follows the same course for a single bet.
 * Both remember the room number they started with and compare it after the reply, so setRoom makes
 * replies under way stale simply by raising that number.
 */
#include "ColourHistory.h"

#include "ColourRoomRecords.h"
#include "ColourTables.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcColourLists, "cardroom.colourlists")

namespace {

// Codes without a name stay as they are. The list shows "Green" for "10", while the details ask
// for lower case and get "green".
QString betLabel(const QString &bet, bool lower)
{
    static const QHash<QString, QString> names = {{QStringLiteral("10"), QStringLiteral("Green")},
        {QStringLiteral("11"), QStringLiteral("Violet")}, {QStringLiteral("12"), QStringLiteral("Red")},
        {QStringLiteral("15"), QStringLiteral("Big")}, {QStringLiteral("16"), QStringLiteral("Small")}};
    const QString name = names.value(bet, bet);
    return lower ? name.toLower() : name;
}

// The size column: "Small" is only the small bet's; a number below 5 is "SMALL".
QString sizeLabel(const QString &bet)
{
    // This has to come first: 16 is not below 5, so the test further down would call the small bet
    // "BIG".
    if (bet == QLatin1String("16"))
        return QStringLiteral("Small");
    bool number = false;
    const int value = bet.toInt(&number);
    // "4" gives "SMALL" and "5" gives "BIG". The colour codes 10 to 12 and text that is not a
    // number also end as "BIG".
    return number && value < 5 && bet != QLatin1String("15") ? QStringLiteral("SMALL") : QStringLiteral("BIG");
}

bool lost(const QString &winningAmount)
{
    // The comparison is with the exact text, not with a numeric value.
    return winningAmount == QLatin1String("0.00");
}

// A lost bet shows its stake with a minus and a won one its winnings with a plus: a stake of
// "10.00" that lost reads "-10.00". The keys are the names by which a row's values are read.
QVariantMap mine(const historyGameData &bet)
{
    return {{QStringLiteral("betId"), bet.id}, {QStringLiteral("period"), bet.color_prediction_id},
        {QStringLiteral("label"), betLabel(bet.bet, false)}, {QStringLiteral("dots"), colours::historyDots(bet.bet)},
        {QStringLiteral("size"), sizeLabel(bet.bet)}, {QStringLiteral("won"), !lost(bet.winning_amount)},
        {QStringLiteral("outcome"), lost(bet.winning_amount) ? QStringLiteral("FAILED") : QStringLiteral("SUCCESS")},
        {QStringLiteral("amount"),
            QString(lost(bet.winning_amount) ? QStringLiteral("-") + bet.amount
                                             : QStringLiteral("+") + bet.winning_amount)}};
}

// Here the size describes the number drawn, so just the below-5 rule applies and the codes for big
// and small need no case.
QVariantMap decided(const GameHistoryWinningEntry &round)
{
    bool number = false;
    const int value = round.winning.toInt(&number);
    return {{QStringLiteral("period"), round.id}, {QStringLiteral("winning"), round.winning},
        {QStringLiteral("size"), number && value < 5 ? QStringLiteral("SMALL") : QStringLiteral("BIG")},
        {QStringLiteral("dots"), colours::historyDots(round.winning)},
        {QStringLiteral("picture"), colours::stripPicture(round.winning)}};
}

} // namespace

ColourHistory::ColourHistory(Services &services, QObject *parent) : QObject(parent), m_services(services) { }

ColourHistory::~ColourHistory()
{
    // load and DetailHistory keep a reference to this object while they wait for a reply, so they
    // must not resume once it is gone.
    stopRoutines(this);
}

void ColourHistory::setRoom(const QString &prefix)
{
    m_prefix = prefix;
    // Raised even if the prefix is the same, so a reply asked for before this call is dropped in
    // any case.
    ++m_room;
}

QString ColourHistory::path(const char *call) const
{
    // Prefix "ColorPrediction" and call "myHistory" give "api/ColorPrediction/myHistory".
    return QStringLiteral("api/") + m_prefix + QLatin1Char('/') + QLatin1String(call);
}

void ColourHistory::fetch(List list)
{
    // The old rows go before the request is sent, so a failed request leaves the list empty
    // instead of showing another room's rows. The enum's order matches the indexes that the
    // getters use.
    m_lists[int(list)].clear();
    emit listsChanged();
    load(*this, list, m_room);
}

Routine ColourHistory::load(ColourHistory &self, List list, int room)
{
    Services &s = self.m_services;
    const Form form = s.api.signedIn();
    QVariantList rows;
    if (list == List::Mine) {
        const auto reply = co_await s.api.post<historyGameDataList>(self.path("myHistory"), form);
        if (!reply) {
            qCWarning(lcColourLists).noquote() << QStringLiteral("my history: ") + reply.error;
            co_return;
        }
        // At most 11 rows are taken; a shorter reply gives what it has.
        for (const historyGameData &bet : reply->game_data.mid(0, 11))
            rows.append(mine(bet));
    } else {
        // The full list and the strip come from the same call and differ only in length, 11 rows
        // against 5.
        const auto reply = co_await s.api.post<GameHistoryWinningData>(self.path("GameHistory"), form);
        if (!reply) {
            qCWarning(lcColourLists).noquote() << QStringLiteral("game history: ") + reply.error;
            co_return;
        }
        for (const GameHistoryWinningEntry &round : reply->last_winning.mid(0, list == List::Five ? 5 : 11))
            rows.append(decided(round));
    }
    // The room can change while the reply is awaited, and these rows would then appear under the
    // wrong room.
    if (room != self.m_room)
        co_return;
    self.m_lists[int(list)] = rows;
    emit self.listsChanged();
}

void ColourHistory::clickedmyhistory()
{
    // Set before fetch, whose listsChanged signal also announces gameHistoryOpen.
    m_gameOpen = false;
    fetch(List::Mine);
}

void ColourHistory::clickedgamehistory()
{
    m_gameOpen = true;
    fetch(List::Game);
}

void ColourHistory::ShowDetails(const QString &betId, const QString &period)
{
    DetailHistory(*this, betId, period, m_room);
}

void ColourHistory::closeDetails()
{
    // The strings are kept; only the flag closes the view.
    m_detailsShown = false;
    emit detailsChanged();
}

// Asked for with the user id and the bet id, no token, as the server expects.
Routine ColourHistory::DetailHistory(ColourHistory &self, QString betId, QString period, int room)
{
    Services &s = self.m_services;
    Form form;
    form.add(QStringLiteral("user_id"), s.config.GetId()).add(QStringLiteral("bet_id"), betId);
    const auto reply = co_await s.api.post<BetRootObject>(self.path("get_bet_details"), form);
    if (!reply) {
        qCWarning(lcColourLists).noquote() << QStringLiteral("bet details: ") + reply.error;
        co_return;
    }
    if (room != self.m_room)
        co_return;
    // A refusal leaves the previous details and their visibility untouched.
    if (reply->code != 200) {
        qCWarning(lcColourLists).noquote() << QStringLiteral("bet details refused: ") + reply->message;
        co_return;
    }
    const BetIdDetails &bet = reply->bet_id_details;
    const bool lostBet = lost(bet.winning_amount);
    // The entries are known by position alone, so inserting or reordering one shifts the meaning
    // of those after it. The period comes from the caller because the reply's record has no such
    // field.
    self.m_details = {bet.id, period, bet.amount, bet.user_amount, bet.comission_amount, bet.winning,
        lostBet ? QStringLiteral("Failed") : QStringLiteral("Passed"),
        lostBet ? QStringLiteral("-0.0") : bet.winning_amount, bet.added_date, betLabel(bet.bet, true)};
    self.m_detailsShown = true;
    emit self.detailsChanged();
}
