#pragma once

#include "Seats.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ludo {

// The other seats of a room as this device fills them, in arrival order:
// a human by its actor number, a bot only where the bots were added.
struct Slot
{
    bool filled = false;
    bool bot = false;
    QString id;   // the room nickname, or "_BOT" and the slot index
    QString name; // the shown name
    int actor = 0;
    QString userId;
};

class Slots
{
public:
    explicit Slots(int count = 3) : m_slots(count) { }

    const QList<Slot> &all() const { return m_slots; }
    int filled() const;
    int firstFree() const; // -1 when none is free
    // An arrival takes the first free slot; -1 when none is free or it is known.
    int add(int actor, const QString &nickname, const QString &userId);
    // A departure frees its slot; -1 when the actor held none.
    int remove(int actor);
    // Bots take the free slots 0 to required - 2, named from `names` by slot.
    QList<int> fillWithBots(int required, const QStringList &names);
    // One bot into a free slot; false when the slot is taken or out of range.
    bool addBot(int slot, const QString &name);
    void setName(int slot, const QString &name);
    void clear() { m_slots = QList<Slot>(m_slots.size()); }

    // The match's players: the own one first, then every filled slot.
    QList<Player> players(const Player &me) const;

private:
    QList<Slot> m_slots;
};

} // namespace ludo
