#pragma once

#include "BotScript.h"
#include "Mode.h"
#include "Slots.h"

#include <QString>
#include <QStringList>

namespace ludo {

// How the room was reached; stored as these numbers.
enum class GameType { TwoPlayer = 0, FourPlayer = 1, Private = 2 };

// The one match record of a client: what the menu chose, who came into the
// room and what the board starts from. It outlives the scenes; leaving a room
// resets the room's part and keeps the choices and the own player.
struct LudoMatch
{
    // The choices of the menu and the configuration screen.
    ModeKind mode = ModeKind::Classic;
    GameType type = GameType::TwoPlayer;
    int payoutCoins = 0;     // the entry amount in whole rupees
    int requiredPlayers = 4; // 2 for two-player rooms
    bool joinedById = false; // entered a private room by its code

    // The own player.
    QString userId;
    QString name;
    QString avatar; // a picture name of the holder, never empty

    // The room.
    QString roomName;          // the room's name on the room service
    bool roomOwner = false;    // this device created or first entered it
    int firstPlayerInGame = 0; // the room's "fp", 0 without one
    QList<int> botDiceValues;  // the room's "bt"
    QList<double> botDelays;
    Slots opponents{3};          // the other seats in arrival order
    QStringList opponentAvatars; // by slot, picture names
    int currentPlayersCount = 0;
    int readyPlayersCount = 1;
    bool gameSceneStarted = false;
    bool opponentDisconnected = false;
    // How the two-player result screen reads the match's end.
    bool iWon = false;
    bool iDraw = false;

    BotScript bots() const { return {botDiceValues, botDelays}; }

    // The end of a room: everything of the room goes, the choices and the own
    // player stay.
    void resetAllData()
    {
        readyPlayersCount = 1;
        gameSceneStarted = false;
        opponents.clear();
        opponentAvatars = QStringList(3);
        currentPlayersCount = 0;
        opponentDisconnected = false;
    }
};

} // namespace ludo
