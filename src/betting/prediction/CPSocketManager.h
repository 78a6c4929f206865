#pragma once

#include "RoundClient.h"

// "Color_Prediction": a wheel of ten pockets in three colours. Bets are
// taken from the first second of a round until it is decided; then the
// wheel spins to the winning code, the coins of every winning code fly to
// the player, and the result and the balance follow.
class CPSocketManager : public RoundClient
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene registry")
    Q_PROPERTY(int wheelWinning READ wheelWinning NOTIFY wheelChanged)
    Q_PROPERTY(bool wheelSpinning READ wheelSpinning NOTIFY wheelChanged)
    Q_PROPERTY(bool wheelHighlight READ wheelHighlight NOTIFY wheelChanged)
    Q_PROPERTY(bool bannerShown READ bannerShown NOTIFY bannerChanged)
public:
    CPSocketManager(Services &services, QObject *parent = nullptr);

    void enter() override;
    QString ownBalance() const override { return m_ownBalance; }
    int wheelWinning() const { return m_wheelWinning; }
    bool wheelSpinning() const { return m_wheelSpinning; }
    bool wheelHighlight() const { return m_wheelHighlight; }
    bool bannerShown() const { return m_bannerShown; }
    bool gamestart() const { return m_gamestart; }

    Q_INVOKABLE void tapArea(int area) override;
    // False, with a toast, while there is no result to show.
    Q_INVOKABLE bool showhistory();

    void onTimer(const QString &text) override;
    void onStatus(const QString &text) override;
    void onDisconnected() override;

signals:
    void wheelChanged();
    void bannerChanged();

protected:
    void GetTimer() override;
    void afterBalanceRefresh() override;
    QString botCoin(const QString &coin) const override;

private:
    void fillSeats();
    void setOwnBalance(const QString &text);
    static Routine placebet(CPSocketManager &self, int area, int chip);
    static Routine banner(CPSocketManager &self);
    static Routine WheelWinAnim(CPSocketManager &self, QString roundId, QString winning);
    static Routine HighlightWinner(CPSocketManager &self, int area);
    static Routine win(CPSocketManager &self, QString roundId, QString winning);

    bool m_gamestart = false;
    bool m_gameEnded = false;
    bool m_click = false;
    int m_wheelWinning = -1;
    bool m_wheelSpinning = true;
    bool m_wheelHighlight = false;
    bool m_bannerShown = false;
    QString m_ownBalance;
};
