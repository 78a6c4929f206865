#include "CardId.h"
#include "DNTManager.h"
#include "DragonTigerRules.h"
#include "MoneyText.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDragonTiger)

// The end of a round, counted from the decided status: stop banner, the two
// cards at 2.1 s, the winner at 3.1 s, the result at 5.6 s and its
// settlement, then the cards turn back and the timer is asked for again.
Routine DNTManager::endgame(DNTManager &self)
{
    if (self.roundStatus() != QLatin1String("1"))
        co_return;
    Services &s = self.m_services;
    Clock &clock = s.clock;
    self.m_gameEnded = true;
    self.setChipsEnabled(false);
    self.m_betOpen = false;
    emit self.roundChanged();
    s.audio.play(QStringLiteral("notify"));
    self.setBanners(false, true);
    const QString decided = self.roundId();
    const int winner = self.areaOfWinning(self.m_status.game_data.first().winning);
    QStringList faces;
    for (const GameCard &card : std::as_const(self.m_status.game_cards)) {
        const QString name = cards::normalised(card.card);
        if (cards::read(name).valid())
            faces.append(name);
        else
            qCDebug(lcDragonTiger).noquote() << QStringLiteral("Card not found: ") + card.card;
    }
    co_await clock.sleep(2100);
    self.setBanners(false, false);
    if (!self.m_status.game_cards.isEmpty()) {
        self.showFaces(faces.value(0), faces.value(1));
        self.turnCards();
    }
    self.setTimer(QStringLiteral("0"));
    co_await clock.sleep(1000);
    self.m_online = false;
    emit self.onlineChanged();
    s.audio.play(QStringLiteral("winner"));
    self.showWinner(winner);
    co_await clock.sleep(2500);
    self.m_gamestart = false;
    self.ShowLast10Win();
    self.showWinner(-1);
    Form form = s.api.signedIn();
    form.add(QStringLiteral("game_id"), decided);
    const auto reply = co_await s.api.post<BetResult>(self.m_game.resultPath, form, self.m_game.calls());
    if (reply)
        self.announce(*reply);
    else
        qCWarning(lcDragonTiger).noquote() << QStringLiteral("RES_Check + Result + ") + reply.error;
    // The chips settle whether or not the result came.
    MoveAllcoinsintoTop(self, winner);
    updatedata(self);
    self.m_labels = QStringList(self.m_game.areas.size(), QStringLiteral("0"));
    emit self.labelsChanged();
    co_await clock.sleep(2000);
    self.turnBack();
    co_await clock.sleep(1000);
    co_await clock.sleep(2000);
    self.m_stakes.fill(0);
    self.GetTimer();
    self.m_waiting = true;
    emit self.roundChanged();
    self.m_online = false;
    emit self.onlineChanged();
}

// The shares are taken against the rounds counted; Tiger's is the rest, and
// without any round every share reads 0 %.
void DNTManager::ShowHistoryPrediction()
{
    int counts[3] = {0, 0, 0};
    QStringList cells;
    // The panel holds twenty rounds; any further ones are left out.
    for (const LastWinning &last : m_status.last_winning.mid(0, 20)) {
        bool readable = false;
        const int code = last.winning.toInt(&readable);
        if (readable && last.winning.size() == 1 && code >= 0 && code <= 2)
            ++counts[code];
        cells.append(last.winning);
    }
    const int counted = counts[0] + counts[1] + counts[2];
    const float d = counted > 0 ? float(counts[0]) / float(counted) * 100.0f : 0.0f;
    const float t = counted > 0 ? float(counts[2]) / float(counted) * 100.0f : 0.0f;
    const float tiger = counted > 0 ? 100.0f - (d + t) : 0.0f;
    const QString percent = QStringLiteral("%");
    m_history = {{QStringLiteral("cells"), cells}, {QStringLiteral("dragon"), counts[0]},
        {QStringLiteral("tiger"), counts[1]}, {QStringLiteral("tie"), counts[2]}, {QStringLiteral("dragonShare"), d},
        {QStringLiteral("tieShare"), d + t},
        {QStringLiteral("dragonText"), QString(dragontiger::SevenDigits(d) + percent)},
        {QStringLiteral("tieText"), QString(dragontiger::SevenDigits(t) + percent)},
        {QStringLiteral("tigerText"), QString(dragontiger::SevenDigits(tiger) + percent)},
        {QStringLiteral("shown"), true}};
    emit historyChanged();
}
