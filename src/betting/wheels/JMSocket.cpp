/*
 * Plays Jhandi Munda on the shared wheel round: it turns the decided round's cards into dice
 * faces, gives each die a slot in its face's row, lands them one at a time and blinks the faces
 * thrown. The end times are computed from the number of dice, because the throw takes longer with
 * more of them. The reveal and the base round's end steps run as separate routines, so the delays
 * in cardanim and the sum in settleAt have to change together.
 */
#include "JMSocket.h"

#include "CoinPayout.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcJhandiMunda, "cardroom.jhandimunda")

JMSocket::JMSocket(Services &services, QObject *parent) : WheelRound(services, game(), rules(), parent)
{
    // Fills the rows of free slots; with no dice yet it returns before the signal.
    clearReveal();
}

RoundGame JMSocket::game()
{
    RoundGame game;
    game.title = QStringLiteral("Jhandi Munda");
    game.nameSpace = QStringLiteral("/jhandi_munda");
    game.timerEvent = QStringLiteral("jhandi_munda_timer");
    game.statusEvent = QStringLiteral("jhandi_munda_status");
    game.betPath = QStringLiteral("/api/JhandiMunda/place_bet");
    game.resultPath = QStringLiteral("/api/JhandiMunda/get_result");
    game.roundKey = QStringLiteral("JhandiMundaid");
    game.areas = {{QStringLiteral("1"), QStringLiteral("HEART"), QStringLiteral("heart_amount")},
        {QStringLiteral("2"), QStringLiteral("SPADE"), QStringLiteral("spade_amount")},
        {QStringLiteral("3"), QStringLiteral("DIAMOND"), QStringLiteral("diamond_amount")},
        {QStringLiteral("4"), QStringLiteral("CLUB"), QStringLiteral("club_amount")},
        {QStringLiteral("5"), QStringLiteral("FACE"), QStringLiteral("face_amount")},
        {QStringLiteral("6"), QStringLiteral("FLAG"), QStringLiteral("flag_amount")}};
    game.winOn103WithAmount = false;
    game.toastMs = 3000;
    game.botChips = 4;
    game.botWaitMin = 600;
    game.botWaitMax = 600;
    game.botWaitExtra = 300;
    game.botEndWait = 0;
    game.onlineWaitMin = 400;
    game.onlineWaitMax = 400;
    return game;
}

WheelRules JMSocket::rules()
{
    WheelRules rules;
    rules.rackRule = false;
    rules.tickClearsOnline = false;
    rules.tooDear = QStringLiteral("Insufficient balance!");
    rules.refusal = WheelRules::Refusal::Silent;
    rules.openBannerMs = 2000;
    // The reset clears the strip flag, so the next status fetches the last wins once.
    rules.strip = WheelRules::Strip::FirstAfterEnd;
    rules.resumeHoldOff = false;
    // The timer's last step to zero comes from zeroLater instead.
    rules.zeroTimerAtEnd = false;
    rules.profile = WheelRules::Profile::AfterWinOrLoss;
    return rules;
}

QVariantList JMSocket::dice() const
{
    QVariantList out;
    for (const Die &die : m_dice)
        out.append(QVariantMap{{QStringLiteral("face"), die.face}, {QStringLiteral("slot"), die.slot}});
    return out;
}

// A "1" turns to "0" a second later, unless a newer tick came first.
void JMSocket::onTimer(const QString &text)
{
    WheelRound::onTimer(text);
    // Every tick gets a new number, which makes a pending zeroLater stale. If a "1" is tick 30 and
    // another text arrives within the second as tick 31, the sleeper wakes with 30, sees 31 and
    // leaves the timer alone.
    ++m_tick;
    if (text == QLatin1String("1"))
        zeroLater(*this, m_tick);
}

Routine JMSocket::zeroLater(JMSocket &self, int tick)
{
    co_await self.m_services.clock.sleep(1000);
    if (tick == self.m_tick)
        self.setTimer(QStringLiteral("0"));
}

// The faces of the decided round's dice; a die that names no face is left out.
QList<int> JMSocket::faces(const RoundStatus &decided)
{
    QList<int> out;
    for (const GameCard &card : decided.game_cards) {
        bool ok = false;
        const int face = card.card.toInt(&ok);
        // The range check also guards cardanim, which uses face - 1 as an index into the six rows
        // and the six areas.
        if (ok && face >= HEART_VALUE && face <= FLAG_VALUE)
            out.append(face);
        else
            qCInfo(lcJhandiMunda).noquote() << QStringLiteral("a die without a face: ") + card.card;
    }
    return out;
}

int JMSocket::settleAt(const RoundStatus &decided) const
{
    // One second before the throw, 200 ms a die, then 2500 ms until the blinks go dark for the
    // last time. Six dice give 1000 + 1200 + 2500 = 4700, so the result and the reset both fall at
    // 6700.
    return 1000 + 200 * int(faces(decided).size()) + 2500;
}

void JMSocket::revealRound(const RoundStatus &decided, const QJsonObject &)
{
    // The online players stop at once here; RoundEnd would otherwise stop them a second into the
    // end.
    setOnline(false);
    cardanim(*this, faces(decided));
}

Routine JMSocket::cardanim(JMSocket &self, QList<int> faces)
{
    Clock &clock = self.m_services.clock;
    co_await clock.sleep(1000);
    self.clearReveal();
    for (int face : std::as_const(faces)) {
        // A reference, so that takeAt below removes the slot from the row itself and no two dice
        // share one.
        QList<int> &free = self.m_free[face - 1];
        // A seventh die of one face finds its row full and is not shown.
        if (free.isEmpty())
            continue;
        // The last free slot of a row is taken only when it is the only one.
        const int j = free.size() > 1 ? self.m_services.random.below(0, int(free.size()) - 1) : 0;
        self.m_dice.append({face, free.takeAt(j)});
    }
    emit self.diceChanged();
    // All dice are already in m_dice with their slots; only m_landed grows, one die per 200 ms, so
    // a view can tell the dice at rest from those still to come.
    for (int i = 0; i < self.m_dice.size(); ++i) {
        self.m_services.audio.play(QStringLiteral("card"));
        co_await clock.sleep(200);
        self.m_landed = i + 1;
        emit self.diceChanged();
    }
    // A face thrown twice starts two blinks on its area; light() counts them, so they don't cancel
    // each other.
    for (const Die &die : std::as_const(self.m_dice))
        Blink(self, die.face - 1);
}

// Every chip gathers and flies on; the player gets them for a stake anywhere.
void JMSocket::settle(const RoundStatus &, int)
{
    m_services.audio.play(QStringLiteral("coins"));
    // Several faces can win in one round, so the winner argument is not used. The stakes are read
    // now, because the reset that follows two seconds later fills them with zeros.
    const bool paid = std::any_of(m_stakes.cbegin(), m_stakes.cend(), [](int stake) { return stake > 0; });
    payOut(
        m_coins, m_services.clock, m_services.random, CoinPayout{{}, false, true, paidIf(paid), int(m_seats.size())});
}

void JMSocket::clearReveal()
{
    // The rows are refilled on every call, before the early return, so each throw starts with
    // slots 0 to 5 free in all six rows.
    m_free.clear();
    for (int face = 0; face < 6; ++face) {
        QList<int> row;
        for (int slot = 0; slot < Slots; ++slot)
            row.append(slot);
        m_free.append(row);
    }
    if (m_dice.isEmpty() && m_landed == 0)
        return;
    m_dice.clear();
    m_landed = 0;
    emit diceChanged();
}
