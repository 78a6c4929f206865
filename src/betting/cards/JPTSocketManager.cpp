/*
 * Runs a Jackpot Teen Patti table on top of CardRound, which supplies the status parsing, the gate
 * and the card display. Timer events open betting; each status refreshes the jackpot display and
 * the totals, and a decided one starts the showcard sequence. The round id in the config store
 * links one status to the next: it tells whether the labels go on or start over. Stakes grow only
 * when PutBet gets a reply with code 200, and go back to zero with a new round or at the end of
 * showcard.
 */
#include "JPTSocketManager.h"

#include "Json.h"
#include "MoneyText.h"

#include <QJsonArray>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcJackpot, "cardroom.jackpot")

JPTSocketManager::JPTSocketManager(Services &services, QObject *parent) : CardRound(services, game(), parent)
{
    m_cardSlots = 3;
    // Gives the totals and the labels one "0" per area from the start, before a status has come.
    clearLabels();
}

RoundGame JPTSocketManager::game()
{
    RoundGame game;
    game.title = QStringLiteral("Jackpot Teen Patti");
    game.nameSpace = QStringLiteral("/jackpot");
    game.timerEvent = QStringLiteral("jackpot_timer");
    game.statusEvent = QStringLiteral("jackpot_status");
    // The leading slash doubles the one the base ends with, as the operator expects.
    game.betPath = QStringLiteral("/api/jackpot/place_bet");
    game.resultPath = QStringLiteral("/api/jackpot/get_result");
    game.roundKey = QStringLiteral("jptid");
    game.areas = {{QStringLiteral("1"), QStringLiteral("HIGH CARD"), QStringLiteral("high_card_amount")},
        {QStringLiteral("2"), QStringLiteral("PAIR"), QStringLiteral("pair_amount")},
        {QStringLiteral("3"), QStringLiteral("COLOR"), QStringLiteral("color_amount")},
        {QStringLiteral("4"), QStringLiteral("SEQUENCE"), QStringLiteral("sequence_amount")},
        {QStringLiteral("5"), QStringLiteral("PURE SEQUENCE"), QStringLiteral("pure_sequence_amount")},
        {QStringLiteral("6"), QStringLiteral("SET"), QStringLiteral("set_amount")}};
    game.balanceTest = RoundGame::BalanceTest::None;
    game.winOn103WithAmount = false;
    game.sharedToast = true;
    game.toastMs = 3000;
    return game;
}

// Every timer event opens betting and shows the banner until a decision.
void JPTSocketManager::onTimer(const QString &text)
{
    setGate(true);
    setRound(true, false);
    setTimer(text);
}

void JPTSocketManager::onStatus(const QByteArray &text)
{
    // A status that readStatus turns down changes nothing below; m_raw and m_status are used only
    // after it has returned true.
    if (!readStatus(text))
        return;
    GetTimer();
    ShowLast10Win();
    ShowBigWinner();
    // The last wins and the jackpot above are refreshed with betting open or closed; the totals
    // and the reveal below need it open.
    if (!m_gamestart)
        return;
    const RoundData &round = m_status.game_data.first();
    // Compared before the new id is stored further down; the other way round every status would
    // look like the same round. With "41" stored, a status for "42" gives false and clears the
    // labels, and the next one for "42" gives true and keeps the stakes.
    const bool same = m_services.config.store().text(m_game.roundKey) == round.id;
    resetAmounts(same);
    if (m_reconnected) {
        // Back from the background the totals start again; the stakes stay.
        m_totals = QStringList(m_game.areas.size(), QStringLiteral("0"));
        emit labelsChanged();
        m_reconnected = false;
    }
    m_services.config.store().setText(m_game.roundKey, round.id);
    // Status "1" is a decided round. firstReveal is asked last, so it sees the id only when the
    // other two conditions hold.
    if (round.status == QLatin1String("1") && m_invoke && firstReveal(round.id)) {
        setGate(false);
        setRound(false, true);
        showcard(*this);
    }
}

void JPTSocketManager::ShowBigWinner()
{
    const QJsonArray winners = m_raw.value(QStringLiteral("big_winner")).toArray();
    const QString jackpot = json::textOf(m_raw.value(QStringLiteral("jackpot_amount")));
    // Starts from what is shown now, so a status without winners keeps the last name and picture
    // while the jackpot amount still follows the status.
    QString name = m_bigWinnerName;
    QUrl picture = m_bigWinnerPicture;
    if (!winners.isEmpty()) {
        const QJsonObject first = winners.first().toObject();
        name = json::textOf(first.value(QStringLiteral("name")));
        const QString pic = json::textOf(first.value(QStringLiteral("profile_pic")));
        // A winner without a picture gets an empty URL; otherwise the previous winner's picture
        // would stand beside the new name.
        picture = pic.isEmpty() ? QUrl() : m_services.pictures.address(Pictures::Folder::Post, pic);
    }
    // Statuses often repeat the same values, and the three properties share one signal, so it goes
    // out only when at least one of them has changed.
    if (name == m_bigWinnerName && picture == m_bigWinnerPicture && jackpot == m_jackpot)
        return;
    m_bigWinnerName = name;
    m_bigWinnerPicture = picture;
    m_jackpot = jackpot;
    emit bigWinnerChanged();
}

// The same round shows the totals as they come (an empty one as "0") and
// leaves the player's own stakes; a new round starts every label at "0".
void JPTSocketManager::resetAmounts(bool same)
{
    if (!same) {
        clearLabels();
        return;
    }
    QStringList totals;
    for (const RoundArea &area : m_game.areas) {
        const QString total = json::textOf(m_raw.value(area.totalKey));
        totals.append(total.isEmpty() ? QStringLiteral("0") : total);
    }
    m_totals = totals;
    emit labelsChanged();
}

void JPTSocketManager::clearLabels()
{
    // Stakes, totals and labels are reset together. A stake left behind would be added to the
    // first bet of the next round.
    m_stakes.fill(0);
    m_totals = QStringList(m_game.areas.size(), QStringLiteral("0"));
    setLabels(m_totals);
    emit labelsChanged();
}

void JPTSocketManager::betOn(const QString &bet, int area, int chip)
{
    // chip is an index into the game's chips and has to be valid, as at() does not check it in
    // release builds. The amount is worked out here, so choosing another chip while the request is
    // out does not alter this bet.
    PutBet(*this, bet, area, m_game.chips.at(chip).toInt());
}

// bet is taken by value because the coroutine outlives the call: a reference could dangle after
// the first co_await.
Routine JPTSocketManager::PutBet(JPTSocketManager &self, QString bet, int area, int amount)
{
    Services &s = self.m_services;
    const Form form = self.betForm(bet, amount);
    const auto reply = co_await s.api.post<JsonResponse>(self.m_game.betPath, form, self.m_game.calls());
    if (!reply) {
        qCWarning(lcJackpot).noquote() << QStringLiteral("Error: ") + reply.error;
        co_return;
    }
    // The server's refusal is shown to the player; stake, label and wallet stay as they were.
    if (reply->code != 200) {
        self.showtoastmessage(reply->message);
        co_return;
    }
    // Booked only after the server has accepted. Bets of 50 and 100 on one area bring its label to
    // "50" and then "150".
    self.m_stakes[area] += amount;
    // Works on a copy of the current labels and changes one entry, so the other areas keep theirs.
    QStringList labels = self.areaLabels();
    labels[area] = QString::number(self.m_stakes.at(area));
    self.setLabels(labels);
    // Stored as it came, not rounded.
    if (s.config.SetWallet(reply->wallet))
        s.config.save();
}

// Cards flip at once, faces and the blink at 0.3 s, the result, the balance
// and a clean table at 4.3 s.
Routine JPTSocketManager::showcard(JPTSocketManager &self)
{
    Clock &clock = self.m_services.clock;
    const RoundStatus decided = self.m_status; // a later status may be the next round's
    const RoundData round = decided.game_data.first();
    self.setTimer(QStringLiteral("0"));
    self.flipCards();
    co_await clock.sleep(300);
    self.showFaces(decided.game_cards);
    const int winner = self.areaOfWinning(round.winning);
    // An unknown winning value gives an empty list, so no area is marked. The call is not awaited:
    // the blink runs during the 4000 ms below.
    HighlightWinner(self, winner >= 0 ? QList<int>{winner} : QList<int>());
    co_await clock.sleep(4000);
    // Neither request is awaited, so the table is cleared without waiting for their replies.
    GetResult(self, round.id);
    updatedata(self);
    self.clearLabels();
    self.showBacks();
}
