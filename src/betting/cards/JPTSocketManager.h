#pragma once

#include "CardRound.h"

// Jackpot Teen Patti: bets on the kind of hand that three cards make, from
// high card to set. No chips lie on the table and no bots sit at it; the
// jackpot and its latest big winner are shown above the cards.
class JPTSocketManager : public CardRound
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene registry")
    Q_PROPERTY(QStringList totals READ totals NOTIFY labelsChanged)
    Q_PROPERTY(QString bigWinnerName READ bigWinnerName NOTIFY bigWinnerChanged)
    Q_PROPERTY(QUrl bigWinnerPicture READ bigWinnerPicture NOTIFY bigWinnerChanged)
    Q_PROPERTY(QString jackpot READ jackpot NOTIFY bigWinnerChanged)
public:
    explicit JPTSocketManager(Services &services, QObject *parent = nullptr);

    static RoundGame game();

    // The round's total on each hand type, beside the player's own stake.
    QStringList totals() const { return m_totals; }
    QString bigWinnerName() const { return m_bigWinnerName; }
    QUrl bigWinnerPicture() const { return m_bigWinnerPicture; }
    QString jackpot() const { return m_jackpot; }

    void onTimer(const QString &text) override;
    void onStatus(const QByteArray &text) override;

signals:
    void bigWinnerChanged();

protected:
    void betOn(const QString &bet, int area, int chip) override;

private:
    void resetAmounts(bool same);
    void clearLabels();
    void ShowBigWinner();

    static Routine PutBet(JPTSocketManager &self, QString bet, int area, int amount);
    static Routine showcard(JPTSocketManager &self);

    QStringList m_totals;
    QString m_bigWinnerName;
    QUrl m_bigWinnerPicture;
    QString m_jackpot;
};
