/*
 * Keeps the other seats of a room in a fixed-size list where humans and bots share the free
 * places. A slot keeps its index while others come and go, and players() turns the filled ones
 * into match players.
 */
#include "Slots.h"

namespace ludo {

int Slots::filled() const
{
    int count = 0;
    for (const Slot &slot : m_slots)
        count += slot.filled ? 1 : 0;
    return count;
}

int Slots::firstFree() const
{
    for (int i = 0; i < m_slots.size(); ++i)
        if (!m_slots.at(i).filled)
            return i;
    return -1;
}

int Slots::add(int actor, const QString &nickname, const QString &userId)
{
    // Bots are left out of the comparison because they all hold actor 0.
    for (const Slot &slot : m_slots)
        if (slot.filled && !slot.bot && slot.actor == actor)
            return -1;
    const int at = firstFree();
    if (at >= 0)
        m_slots[at] = {true, false, nickname, nickname, actor, userId};
    return at;
}

int Slots::remove(int actor)
{
    for (int i = 0; i < m_slots.size(); ++i) {
        if (m_slots.at(i).filled && !m_slots.at(i).bot && m_slots.at(i).actor == actor) {
            m_slots[i] = {};
            return i;
        }
    }
    return -1;
}

// Returns only the slots filled by this call. With required 4 and a human in slot 0, bots go into
// 1 and 2; a names list that is too short gives empty names.
QList<int> Slots::fillWithBots(int required, const QStringList &names)
{
    QList<int> added;
    for (int k = 0; k < std::min(required - 1, int(m_slots.size())); ++k)
        if (addBot(k, names.value(k)))
            added.append(k);
    return added;
}

bool Slots::addBot(int slot, const QString &name)
{
    if (slot < 0 || slot >= m_slots.size() || m_slots.at(slot).filled)
        return false;
    m_slots[slot] = {true, true, QStringLiteral("_BOT") + QString::number(slot), name, 0, {}};
    return true;
}

// The id stays as it was, so a new shown name does not affect seatOrder.
void Slots::setName(int slot, const QString &name)
{
    if (slot >= 0 && slot < m_slots.size() && m_slots.at(slot).filled)
        m_slots[slot].name = name;
}

QList<Player> Slots::players(const Player &me) const
{
    QList<Player> list{me};
    for (int i = 0; i < m_slots.size(); ++i) {
        const Slot &slot = m_slots.at(i);
        // The slot index travels along as the last tie-breaker of seatOrder.
        if (slot.filled)
            list.append({slot.id, slot.name, slot.bot ? 0 : slot.actor, i, slot.bot});
    }
    return list;
}

} // namespace ludo
