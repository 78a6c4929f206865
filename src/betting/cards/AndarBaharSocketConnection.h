#pragma once

#include "RoundClient.h"

// Andar Bahar: a joker card opens each round; at its end the round's cards are
// dealt onto the two sides and the side that gets the joker's match wins.
class AndarBaharSocketConnection : public RoundClient
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene registry")
    Q_PROPERTY(QString joker READ joker NOTIFY jokerChanged)
    Q_PROPERTY(int jokerFlips READ jokerFlips NOTIFY jokerChanged)
    Q_PROPERTY(QStringList dealt READ dealt NOTIFY dealtChanged)
    Q_PROPERTY(QStringList returning READ returning NOTIFY dealtChanged)
    Q_PROPERTY(QString winning READ winning NOTIFY dealtChanged)
    Q_PROPERTY(QVariantMap history READ history NOTIFY historyChanged)
public:
    explicit AndarBaharSocketConnection(Services &services, QObject *parent = nullptr);

    static RoundGame game();

    QString joker() const { return m_maincard; }
    int jokerFlips() const { return m_flips; }
    QStringList dealt() const { return m_dealt; }
    QStringList returning() const { return m_returning; }
    QString winning() const { return m_winning; }
    QVariantMap history() const { return m_history; }

    Q_INVOKABLE void ClickedAndar() { tapArea(0); }
    Q_INVOKABLE void ClickedBahar() { tapArea(1); }
    Q_INVOKABLE void ShowHistoryPrediction();
    // Bound to no control: back to "Main", and a stop of every routine.
    Q_INVOKABLE void disconn() { m_services.scenes.open(QStringLiteral("Main")); }
    Q_INVOKABLE void CALL_Leave_table() { stopRoutines(this); }

signals:
    void jokerChanged();
    void dealtChanged();
    void historyChanged();

protected:
    void openingStep(const RoundStatus &status, const QJsonObject &raw) override;
    void bindEvents(SocketNamespace &socket) override;
    void openRoundStep() override;
    bool roundStep(const RoundStatus &status, const QJsonObject &raw) override;
    void reveal() override;
    bool hasDealt() const override { return !m_dealt.isEmpty(); }
    void clearDealt() override;

private:
    static Routine handBack(AndarBaharSocketConnection &self);

    bool m_start = false;
    QString m_maincard;
    int m_flips = 0;
    QStringList m_cards;     // this round's cards to reveal
    QStringList m_dealt;     // on the table
    QStringList m_returning; // the last round's, going back to the deck
    QString m_winning;
    QVariantMap m_history;
};
