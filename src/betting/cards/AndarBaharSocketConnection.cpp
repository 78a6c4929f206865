/*
 * Follows an Andar Bahar round through the steps that RoundClient calls. openingStep() looks for
 * the joker, roundStep() collects the cards, reveal() puts them on the table, and openRoundStep()
 * sends them back when the next round opens. m_cards holds what is still to be revealed, m_dealt
 * what lies on the table and m_returning what is on its way out, so a card list moves from one to
 * the next. The steps read the first game_data entry, so a status must have one before it gets
 * here.
 */
#include "AndarBaharSocketConnection.h"

#include "CardId.h"
#include "LogFilter.h"
#include "MoneyText.h"

#include <QLoggingCategory>

#include <cmath>

Q_LOGGING_CATEGORY(lcAndarBahar, "cardroom.andarbahar")

AndarBaharSocketConnection::AndarBaharSocketConnection(Services &services, QObject *parent)
    : RoundClient(services, game(), parent)
{ }

RoundGame AndarBaharSocketConnection::game()
{
    RoundGame game;
    game.title = QStringLiteral("Andar Bahar");
    game.nameSpace = QStringLiteral("/ander_bahar");
    game.timerEvent = QStringLiteral("ander_bahar_timer");
    game.statusEvent = QStringLiteral("ander_bahar_status");
    game.betPath = QStringLiteral("api/AnderBahar/place_bet");
    game.resultPath = QStringLiteral("api/AnderBahar/get_result");
    game.roundKey = QStringLiteral("abid");
    // The order matters: ClickedAndar() and ClickedBahar() tap areas 0 and 1, and
    // ShowHistoryPrediction() compares results with the same codes.
    game.areas = {{QStringLiteral("0"), QStringLiteral("ANDAR"), QStringLiteral("ander_bet")},
        {QStringLiteral("1"), QStringLiteral("BAHAR"), QStringLiteral("bahar_bet")}};
    game.firstChipChosen = false;
    game.balanceTest = RoundGame::BalanceTest::Greater;
    game.winOn103WithAmount = true;
    return game;
}

// The server may tell a table left; the screen only notes it.
void AndarBaharSocketConnection::bindEvents(SocketNamespace &socket)
{
    socket.onText(QStringLiteral("leave-table"), [](const QByteArray &text) {
        qCDebug(lcAndarBahar).noquote() << QStringLiteral("get-table Json :") + logfilter::excerpt(text);
    });
}

// The joker flips in on every status until it has been found once.
void AndarBaharSocketConnection::openingStep(const RoundStatus &status, const QJsonObject &)
{
    // m_start stays set from the first readable joker until reveal(), so later statuses of the
    // same round neither play the sound nor flip again.
    if (m_start)
        return;
    const QString name = cards::normalised(status.game_data.first().main_card);
    if (cards::read(name).valid()) {
        m_services.audio.play(QStringLiteral("card"));
        m_maincard = name;
        m_start = true;
    }
    // Counted even when the card could not be read; m_maincard then still holds the earlier joker.
    ++m_flips;
    emit jokerChanged();
}

// The last round's cards, if still out, go back to the deck.
void AndarBaharSocketConnection::openRoundStep()
{
    if (m_dealt.isEmpty())
        return;
    // Copied before the clear so that the view still has the cards to animate. hasDealt() turns
    // false at once, while m_returning is emptied 3 seconds later by handBack().
    m_returning = m_dealt;
    m_dealt.clear();
    emit dealtChanged();
    handBack(*this);
}

Routine AndarBaharSocketConnection::handBack(AndarBaharSocketConnection &self)
{
    co_await self.m_services.clock.sleep(3000);
    self.m_returning.clear();
    emit self.dealtChanged();
}

bool AndarBaharSocketConnection::roundStep(const RoundStatus &status, const QJsonObject &)
{
    const QString main = cards::normalised(status.game_data.first().main_card);
    // Corrects a joker that differs from the one shown, without raising the flip count. An
    // unreadable id leaves the shown joker alone.
    if (cards::read(main).valid() && main != m_maincard) {
        m_maincard = main;
        emit jokerChanged();
    }
    if (status.game_cards.isEmpty())
        return false;
    // Rebuilt from each status with cards, so a repeated status does not double the list.
    // Unreadable cards are logged and left out.
    m_cards.clear();
    for (const GameCard &card : status.game_cards) {
        const QString name = cards::normalised(card.card);
        if (cards::read(name).valid())
            m_cards.append(name);
        else
            qCInfo(lcAndarBahar).noquote() << QStringLiteral("RES_CHECK Card not found: ") + card.card;
    }
    return true;
}

void AndarBaharSocketConnection::reveal()
{
    m_dealt = m_cards;
    m_winning = m_status.game_data.first().winning;
    // Lets openingStep() look for a joker again in the next round.
    m_start = false;
    emit dealtChanged();
}

void AndarBaharSocketConnection::clearDealt()
{
    m_dealt.clear();
    emit dealtChanged();
}

void AndarBaharSocketConnection::ShowHistoryPrediction()
{
    int andar = 0;
    int bahar = 0;
    QStringList cells;
    for (const LastWinning &last : std::as_const(m_status.last_winning)) {
        if (last.winning == QLatin1String("0"))
            ++andar;
        else if (last.winning == QLatin1String("1"))
            ++bahar;
        // A result other than 0 or 1 still gets its cell but enters neither count.
        cells.append(last.winning);
    }
    // The shares are of the rounds counted; with none, both read 0%.
    const int counted = andar + bahar;
    // Rounded to one decimal: 1 Andar and 2 Bahar give 333.3, rounded to 333, so 33.3. Bahar takes
    // the rest, 66.7, which keeps the two shares at 100 together.
    const double p = counted > 0 ? std::round(andar * 1000.0 / counted) / 10.0 : 0.0;
    const double q = counted > 0 ? 100.0 - p : 0.0;
    m_history = {{QStringLiteral("cells"), cells}, {QStringLiteral("andar"), andar}, {QStringLiteral("bahar"), bahar},
        {QStringLiteral("andarShare"), p}, {QStringLiteral("andarText"), QString(money::Plain(p) + QLatin1Char('%'))},
        {QStringLiteral("baharText"), QString(money::Plain(q) + QLatin1Char('%'))}, {QStringLiteral("shown"), true}};
    emit historyChanged();
}
