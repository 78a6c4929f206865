#pragma once

#include "CardRound.h"

// Baccarat: bets on Player, Banker, Tie and the two pairs. The first timer
// event opens betting, a decided status closes it and reveals both hands; a
// bet counts, and its chip lands, only once the server has taken it.
class BaccaratSocketManager : public CardRound
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene registry")
    Q_PROPERTY(QStringList playerCards READ playerCards NOTIFY facesChanged)
    Q_PROPERTY(QStringList bankerCards READ bankerCards NOTIFY facesChanged)
public:
    explicit BaccaratSocketManager(Services &services, QObject *parent = nullptr);

    static RoundGame game();

    QStringList playerCards() const;
    QStringList bankerCards() const;

    void onTimer(const QString &text) override;
    void onStatus(const QByteArray &text) override;
    void onConnected() override;

    void pause() override { }
    void resume() override;

protected:
    void betOn(const QString &bet, int area, int chip) override;

private:
    static Routine showputbet(BaccaratSocketManager &self);
    static Routine PutBet(BaccaratSocketManager &self, QString bet, int area, int chip);
    static Routine showcard(BaccaratSocketManager &self);
    static Routine win(BaccaratSocketManager &self, int winner);

    bool m_gameEnded = false;
    int m_bannerSerial = 0;
};
