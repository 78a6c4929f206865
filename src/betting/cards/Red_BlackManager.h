#pragma once

#include "CardRound.h"
#include "ChipRule.h"

// Red and Black: three cards; Red or Black wins by the colour most of them
// share, and the side areas by the kind of hand. Chips above the balance are
// off, and with none affordable a tap offers to add cash.
class Red_BlackManager : public CardRound
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene registry")
    Q_PROPERTY(bool reconnecting READ reconnecting NOTIFY reconnectingChanged)
    Q_PROPERTY(bool stopShown READ stopShown NOTIFY stopChanged)
    Q_PROPERTY(bool cardsShown READ cardsShown NOTIFY facesChanged)
public:
    explicit Red_BlackManager(Services &services, QObject *parent = nullptr);

    static RoundGame game();
    // The area index that wins by a hand kind ("2" pair … "6" set), or -1.
    static int sideArea(const QString &winningRule);

    bool reconnecting() const { return m_reconnecting; }
    bool stopShown() const { return m_stopShown; }
    bool cardsShown() const { return m_cardsShown; }
    QString betamount() const { return m_rule.betamount; }

    void enter() override;
    void chooseChip(int index) override;
    void tapArea(int area) override;

    void onTimer(const QString &text) override;
    void onStatus(const QByteArray &text) override;
    void onConnected() override;
    void onDisconnected() override;

signals:
    void reconnectingChanged();
    void stopChanged();

private:
    void applyChipRule();
    void setChipState(const ChipState &state);

    static Routine PutBet(Red_BlackManager &self, QString bet, int area, int chip);
    static Routine showcard(Red_BlackManager &self);

    ChipState m_rule;
    bool m_reconnecting = false;
    bool m_stopShown = false;
    bool m_cardsShown = false;
    bool m_showrecord = false;
};
