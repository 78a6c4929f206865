#pragma once

#include "RoundClient.h"

// "Color_Prediction": a wheel of ten pockets in three colours. Bets are
// taken from the first second of a round until it is decided; then the
// wheel spins to the winning code, the coins of every winning code fly to
// the player, and the result and the balance follow.
// The timed rooms run on the same round flow; they take over the hooks below
// (a round's end, the bet's landing, the banner, the balance's format).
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
    void onStatus(const QByteArray &text) override;
    void onDisconnected() override;

signals:
    void wheelChanged();
    void bannerChanged();

protected:
    // A bet as it was sent: the reply is handled against these, not against
    // what the screen shows by the time it arrives.
    struct BetSent
    {
        QString round, code, amount;
        int area = -1, chip = -1, room = 0;
    };

    CPSocketManager(Services &services, RoundGame game, QObject *parent);

    // Only the wheel asks for the timer again on every status.
    virtual bool timerOnStatus() const { return true; }
    virtual int bannerMs() const { return 100; }
    // The tick's text, once the round is open on this screen.
    virtual void tick(const QString &text) { setTimer(text); }
    // Every readable status, before the round's own steps.
    virtual void statusSeen();
    // The first status of an open round after a resume.
    virtual void resumeRound(bool sameRound);
    virtual bool mayDecide() const { return m_invoke; }
    virtual void decided(const QString &roundId, const QString &winning);
    // A reply to a bet that reached the server, before its balance is stored.
    virtual void betReplied(const JsonResponse &reply, const BetSent &bet);
    // The stored balance as the screen shows it, after a bet or a refresh.
    virtual QString shownBalance(const QString &wallet, bool afterBet) const;

    void setOwnBalance(const QString &text);
    static Routine placebet(CPSocketManager &self, BetSent bet);

    void GetTimer() override;
    void afterBalanceRefresh() override;
    QString botCoin(const QString &coin) const override;

private:
    void fillSeats();
    static Routine banner(CPSocketManager &self);
    static Routine WheelWinAnim(CPSocketManager &self, QString roundId, QString winning);
    static Routine HighlightWinner(CPSocketManager &self, int area);
    static Routine win(CPSocketManager &self, QString roundId, QString winning);

protected:
    bool m_gamestart = false;
    bool m_gameEnded = false;

private:
    bool m_click = false;
    int m_wheelWinning = -1;
    bool m_wheelSpinning = true;
    bool m_wheelHighlight = false;
    bool m_bannerShown = false;
    QString m_ownBalance;
};
