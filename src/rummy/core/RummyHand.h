#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The player's rummy hand: up to six ordered groups and the raised cards.
// Two cards with the same id (two decks) are two cards: each has a serial of
// its own, and every operation names cards by serial. After every change the
// non-empty groups come first, in their order, and no card is lost or doubled.
class RummyHand
{
public:
    static constexpr int MaxGroups = 6;

    struct Card
    {
        int serial = 0;
        QString id; // lower case, as the tables compare them
    };

    // A new hand: by rank (ace first), then by suit in the order hearts,
    // clubs, diamonds, spades, anything else; one group per suit.
    void deal(const QStringList &ids);
    // A drawn card joins the sixth group when six are in use, else starts a new one.
    int add(const QString &id);
    bool remove(int serial);
    void clear();

    // Drop on a card: right after it, in its group.
    bool moveAfter(int serial, int toSerial);
    // Drop on the new-group target.
    bool moveToNewGroup(int serial);
    // The Group button: the raised cards, in the order raised, become a new
    // group. Returns false (and lowers them) when six groups are in use.
    bool groupRaised();

    void raise(int serial);
    void lower(int serial);
    void lowerAll();
    const QList<int> &raised() const { return m_raised; }
    bool isRaised(int serial) const { return m_raised.contains(serial); }

    const QList<QList<Card>> &groups() const { return m_groups; }
    QList<QStringList> groupIds() const;
    // Every card, group after group: card i sits in slot i.
    QList<Card> cardsInOrder() const;
    int size() const;
    int groupOf(int serial) const;
    const Card *card(int serial) const;
    bool newGroupTarget() const { return m_groups.size() < MaxGroups; }

private:
    Card take(int serial);
    void compact();

    QList<QList<Card>> m_groups;
    QList<int> m_raised;
    int m_nextSerial = 1;
};
