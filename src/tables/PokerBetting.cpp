/*
 * Sends the player's moves to the server and keeps the amounts behind the raise controls. Check,
 * call and both raises meet in emitChaal(), which also closes the panel until a later status opens
 * it again. The slider keeps its own amount, separate from the fixed raise, and folding goes out
 * as an event of its own.
 */
#include "PokerGameSocketManager.h"

#include "MoneyText.h"

void PokerGameSocketManager::emitChaal(const QString &type, const QString &amount)
{
    emitEvent(QStringLiteral("chaal"),
        {{QStringLiteral("user_id"), {}}, {QStringLiteral("plus"), QStringLiteral("0")}, {QStringLiteral("token"), {}},
            {QStringLiteral("rule"), QString::number(m_role)}, {QStringLiteral("value"), QString::number(m_valueSum)},
            {QStringLiteral("game_id"), m_session.gameID}, {QStringLiteral("chaal_type"), type},
            {QStringLiteral("amount"), amount}});
    // Set before drawSeats(), which reads m_acted to take the turn mark off the player's seat at
    // once.
    m_acted = true;
    m_panel = NoPanel;
    drawSeats();
}

void PokerGameSocketManager::Check()
{
    emitChaal(QStringLiteral("1"), QStringLiteral("0"));
}

void PokerGameSocketManager::Call()
{
    emitChaal(QStringLiteral("2"), QStringLiteral("0"));
}

void PokerGameSocketManager::Raise()
{
    emitChaal(QStringLiteral("3"), money::Plain(2 * m_status.game_amount.toDouble()));
}

void PokerGameSocketManager::SliderRaiseButton()
{
    // Sent first, because SliderRaise(0) overwrites m_slideramount with the smallest raise.
    emitChaal(QStringLiteral("3"), money::Plain(m_slideramount));
    SliderRaise(0);
}

void PokerGameSocketManager::Emit_Pack()
{
    emitEvent(QStringLiteral("pack-game"), {{QStringLiteral("timeout"), QStringLiteral("0")}});
}

// From one to two times the first player's bet in this game.
void PokerGameSocketManager::SliderRaise(double value)
{
    // With no players the base is 0. A first bet of 40 and a slider at 50 give (50 / 100 + 1) * 40
    // = 60, shown as 60.00.
    const double base = m_status.game_users.isEmpty() ? 0 : m_status.game_users.first().total_amount.toDouble();
    m_sliderValue = value;
    m_slideramount = (value / 100 + 1) * base;
    m_slidertext = QString::number(m_slideramount, 'f', 2);
    emit sliderChanged();
}

// The raise button shows what Raise() sends.
void PokerGameSocketManager::refreshLabels()
{
    m_calltext = QStringLiteral("CALL ") + money::FormatNumber(m_status.table_amount);
    m_raisetext = QStringLiteral("RAISE ") + money::FormatNumber(money::Plain(2 * m_status.game_amount.toDouble()));
}
