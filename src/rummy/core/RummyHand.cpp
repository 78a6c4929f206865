/*
 * Keeps the hand as an ordered list of groups, with the raised cards as a separate list of
 * serials. Cards are found by serial, so two cards with the same id stay distinct. A move takes
 * the card out, puts it in its new place and drops any group left empty. Raised serials must
 * belong to cards in the hand, which is why removing a card also lowers it.
 */
#include "RummyHand.h"

#include "CardId.h"

#include <algorithm>

void RummyHand::clear()
{
    // m_nextSerial is left running, so a new deal does not reuse the serials of the last one.
    m_groups.clear();
    m_raised.clear();
}

void RummyHand::deal(const QStringList &ids)
{
    clear();
    QList<Card> cards;
    for (const QString &id : ids)
        cards.append({m_nextSerial++, cards::normalised(id)});
    std::stable_sort(cards.begin(), cards.end(),
        [](const Card &a, const Card &b) { return cards::read(a.id).rank < cards::read(b.id).rank; });
    // Being stable, this second sort keeps the rank order within each suit.
    std::stable_sort(cards.begin(), cards.end(),
        [](const Card &a, const Card &b) { return int(cards::read(a.id).suit) < int(cards::read(b.id).suit); });
    QList<QList<Card>> bySuit(5);
    // The suit's number is used as an index, so it must lie between 0 and 4.
    for (const Card &card : std::as_const(cards))
        bySuit[int(cards::read(card.id).suit)].append(card);
    for (const QList<Card> &group : std::as_const(bySuit)) {
        if (!group.isEmpty())
            m_groups.append(group);
    }
}

int RummyHand::add(const QString &id)
{
    const Card card{m_nextSerial++, cards::normalised(id)};
    if (m_groups.size() >= MaxGroups)
        m_groups.last().append(card);
    else
        m_groups.append(QList<Card>{card});
    return card.serial;
}

// An emptied group stays in the list, so callers must compact afterwards. A card that is not found
// comes back as a default Card, whose serial 0 remove reads as failure.
RummyHand::Card RummyHand::take(int serial)
{
    for (QList<Card> &group : m_groups) {
        for (int i = 0; i < group.size(); ++i) {
            if (group.at(i).serial == serial)
                return group.takeAt(i);
        }
    }
    return {};
}

void RummyHand::compact()
{
    m_groups.erase(std::remove_if(m_groups.begin(), m_groups.end(), [](const QList<Card> &g) { return g.isEmpty(); }),
        m_groups.end());
}

bool RummyHand::remove(int serial)
{
    const Card card = take(serial);
    m_raised.removeAll(serial);
    compact();
    return card.serial != 0;
}

bool RummyHand::moveAfter(int serial, int toSerial)
{
    // Both cards are checked before anything is taken out, so a bad target cannot lose the moving
    // card.
    if (serial == toSerial || !card(serial) || !card(toSerial))
        return false;
    const Card moving = take(serial);
    // The target is looked up after the take, since positions may have shifted: in 1, 2, 3, moving
    // 1 after 3 leaves 2, 3 and then gives 2, 3, 1.
    for (QList<Card> &group : m_groups) {
        for (int i = 0; i < group.size(); ++i) {
            if (group.at(i).serial == toSerial) {
                group.insert(i + 1, moving);
                compact();
                return true;
            }
        }
    }
    return false;
}

bool RummyHand::moveToNewGroup(int serial)
{
    if (!card(serial))
        return false;
    // The target is chosen before the card leaves its group, as the player sees it.
    const bool newGroup = m_groups.size() < MaxGroups;
    const Card moving = take(serial);
    if (newGroup)
        m_groups.append(QList<Card>{moving});
    else
        m_groups.last().append(moving);
    // Compacting waits until the card is placed; otherwise a last group holding just this card
    // would vanish before last() could receive it.
    compact();
    m_raised.clear();
    return true;
}

bool RummyHand::groupRaised()
{
    if (m_raised.isEmpty())
        return true;
    // Groups are counted before the raised cards leave, so at the limit the move is refused even
    // if it would empty a group.
    if (m_groups.size() >= MaxGroups) {
        lowerAll();
        return false;
    }
    QList<Card> group;
    // The new group follows the order in which the cards were raised.
    for (int serial : std::as_const(m_raised))
        group.append(take(serial));
    compact();
    m_groups.append(group);
    m_raised.clear();
    return true;
}

void RummyHand::raise(int serial)
{
    // A serial is listed once at most; a second entry would make groupRaised take the card twice
    // and append an empty one.
    if (card(serial) && !m_raised.contains(serial))
        m_raised.append(serial);
}

void RummyHand::lower(int serial)
{
    m_raised.removeAll(serial);
}

void RummyHand::lowerAll()
{
    m_raised.clear();
}

QList<QStringList> RummyHand::groupIds() const
{
    QList<QStringList> out;
    for (const QList<Card> &group : m_groups) {
        QStringList ids;
        for (const Card &card : group)
            ids.append(card.id);
        out.append(ids);
    }
    return out;
}

QList<RummyHand::Card> RummyHand::cardsInOrder() const
{
    // The flat list loses the group borders; callers that need them use groupIds.
    QList<Card> out;
    for (const QList<Card> &group : m_groups)
        out.append(group);
    return out;
}

int RummyHand::size() const
{
    int count = 0;
    for (const QList<Card> &group : m_groups)
        count += int(group.size());
    return count;
}

int RummyHand::groupOf(int serial) const
{
    for (int g = 0; g < m_groups.size(); ++g) {
        for (const Card &card : m_groups.at(g)) {
            if (card.serial == serial)
                return g;
        }
    }
    return -1;
}

// The pointer leads into a group's own storage and holds only until the hand next changes.
const RummyHand::Card *RummyHand::card(int serial) const
{
    for (const QList<Card> &group : m_groups) {
        for (const Card &card : group) {
            if (card.serial == serial)
                return &card;
        }
    }
    return nullptr;
}
