#pragma once

#include "RoundClient.h"

// What the three-card and baccarat tables add to a round: a betting gate that
// the timer opens, card holders that flip to the round's faces, winning areas
// that blink, and the notice for a tap while the gate is shut.
class CardRound : public RoundClient
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene registry")
    Q_PROPERTY(bool gamestart READ gamestart NOTIFY gateChanged)
    Q_PROPERTY(QStringList faces READ faces NOTIFY facesChanged)
    Q_PROPERTY(int flips READ flips NOTIFY facesChanged)
    Q_PROPERTY(QVariantList highlighted READ highlightedAreas NOTIFY highlightChanged)
public:
    using RoundClient::RoundClient;

    bool gamestart() const { return m_gamestart; }
    // The card holders' faces in dealing order; empty: every holder shows its back.
    QStringList faces() const { return m_faces; }
    int flips() const { return m_flips; }
    QList<int> highlighted() const { return m_highlighted; }
    QVariantList highlightedAreas() const;

    // A tap on an area by its code: while the gate is shut only the notice.
    Q_INVOKABLE void placebet(const QString &bettype);
    void tapArea(int area) override;

signals:
    void gateChanged();
    void facesChanged();
    void highlightChanged();

protected:
    // The bet itself, once the gate is open, with the chosen chip.
    virtual void betOn(const QString &, int /*area*/, int /*chip*/) { }
    void setGate(bool open);
    void pleaseWait();
    void flipCards();
    // Cards beyond the table's slots stack on the last slot.
    void showFaces(const QList<GameCard> &cards);
    void showBacks();
    void setHighlighted(const QList<int> &areas);
    // The areas lit, dark, lit, dark and lit, half a second each, then dark.
    static Routine HighlightWinner(CardRound &self, QList<int> areas);
    // True the first time a round id is revealed, false for every replay.
    bool firstReveal(const QString &roundId);

    int m_cardSlots = 0; // 0: as many as dealt
    bool m_gamestart = false;

private:
    QStringList m_faces;
    int m_flips = 0;
    QList<int> m_highlighted;
    QString m_revealed;
};
