#pragma once

#include "LudoMatch.h"
#include "RoomService.h"
#include "RoomServiceManager.h"

#include <QObject>

#include <memory>

struct Services;

namespace ludo {

// What every ludo scene of one client shares: the room service connection and
// the match record. It lives as long as the client, so the connection and the
// room survive the change from the menu to the board and back.
class LudoSession final : public QObject
{
    Q_OBJECT
public:
    // The room service over the socket server of the settings.
    explicit LudoSession(Services &services, QObject *parent = nullptr);
    // Another room service (tests hand in their own).
    LudoSession(Services &services, std::unique_ptr<RoomService> rooms, QObject *parent = nullptr);
    ~LudoSession() override;

    Services &services() const { return m_services; }
    RoomService &rooms() const { return *m_rooms; }
    RoomServiceManager &manager() const { return *m_manager; }
    LudoMatch &match() { return m_match; }
    const LudoMatch &match() const { return m_match; }

    // What the room said for the board before the board was up: the board
    // takes these first, so a faster device's ready, roll or move is not lost
    // while this one is still opening its board.
    struct Held
    {
        int code = 0; // 0: the player left
        wire::Content content;
        int actor = 0;
    };
    QList<Held> attachBoard();
    void detachBoard() { m_boardUp = false; }

private:
    Services &m_services;
    std::unique_ptr<RoomService> m_rooms;
    LudoMatch m_match;
    std::unique_ptr<RoomServiceManager> m_manager;
    QList<Held> m_held;
    bool m_boardUp = false;
};

} // namespace ludo
