// The player's chips and bets.
#include "RoundClient.h"

#include "MoneyText.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcRound)

QVariantList RoundClient::chipsEnabled() const
{
    QVariantList flags;
    for (bool on : m_chipsEnabled)
        flags.append(on);
    return flags;
}

Form RoundClient::betForm(const QString &bet, int amount) const
{
    // Starts from the signed-in form and takes the round id from the last status, so the bet is
    // tied to the round known at the moment of the tap.
    Form form = m_services.api.signedIn();
    form.add(QStringLiteral("game_id"), roundId())
        .add(QStringLiteral("bet"), bet)
        .add(QStringLiteral("amount"), QString::number(amount));
    return form;
}

void RoundClient::storeWallet(const QString &wallet)
{
    if (m_services.config.SetWallet(money::TwoDecimals(wallet)))
        m_services.config.save();
}

// A chip is chosen; a second tap on it only stops its glow.
void RoundClient::chooseChip(int index)
{
    if (index < 0 || index >= m_game.chips.size())
        return;
    // Tapping chip 2 while it glows sets the glow to -1 but leaves it chosen, so it still stakes;
    // a third tap lights it again.
    m_glowing = m_glowing == index && m_chosen == index ? -1 : index;
    m_chosen = index;
    emit chipChanged();
}

void RoundClient::tapArea(int area)
{
    // With no round known roundStatus is empty, not "0", so taps are ignored until a status has
    // come in. A tap before any chip is chosen does nothing either.
    if (area < 0 || area >= m_game.areas.size() || roundStatus() != QLatin1String("0") || m_chosen < 0)
        return;
    const int amount = m_game.chips.at(m_chosen).toInt();
    bool readable = false;
    const double balance = m_services.config.GetWallet().toDouble(&readable);
    // With a balance and an amount of 10, Greater refuses and the at-least test accepts. None
    // passes without looking at the balance, while the other two refuse a balance that is no
    // number.
    const bool enough = m_game.balanceTest == RoundGame::BalanceTest::None
        || (readable && (m_game.balanceTest == RoundGame::BalanceTest::Greater ? balance > amount : balance >= amount));
    if (!enough) {
        showtoastmessage(QStringLiteral("Insufficient Balance"));
        return;
    }
    // The reply is not awaited: the sound and the chip follow at once, while the stake and its
    // label wait for the server's answer.
    PutBet(*this, m_game.areas.at(area).code, area, amount);
    m_services.audio.play(QStringLiteral("chip"));
    placeCoin(m_chosen, area, QStringLiteral("player"), true);
}

void RoundClient::placeCoin(int chip, int area, const QString &origin, bool player)
{
    m_coins.add(chip, area, randomPoint(), origin, player);
}

QPointF RoundClient::randomPoint()
{
    return {m_services.random.between(0.0, 1.0), m_services.random.between(0.0, 1.0)};
}

// bet is taken by value because the routine outlives the call in tapArea; self is a reference,
// which the destructor covers by stopping the client's routines.
Routine RoundClient::PutBet(RoundClient &self, QString bet, int area, int amount)
{
    const Form form = self.betForm(bet, amount);
    const auto reply = co_await self.m_services.api.post<JsonResponse>(self.m_game.betPath, form, self.m_game.calls());
    if (!reply) {
        qCWarning(lcRound).noquote() << QStringLiteral("Error: ") + reply.error;
        co_return;
    }
    // A 406 is a refusal: its message is shown, and neither the wallet nor the stake nor afterBet
    // is touched.
    if (reply->code == 406) {
        self.showtoastmessage(reply->message);
        co_return;
    }
    self.storeWallet(reply->wallet);
    // The stake grows only on 200, yet with any other code but 406 the balance above is stored and
    // afterBet still runs.
    if (reply->code == 200) {
        self.m_stakes[area] += amount;
        self.writeLabels();
    }
    self.afterBet(*reply);
}
