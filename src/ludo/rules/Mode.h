#pragma once

#include <QString>

namespace ludo {

// The stored numbers of the three game modes.
enum class ModeKind { Classic = 0, Master = 1, Quick = 2 };

// What a mode changes in the rules.
struct Mode
{
    ModeKind kind = ModeKind::Classic;
    bool joints = false;   // two pawns of one player on a plain cell pair up
    bool homeLock = false; // the home column opens after the first capture
    int pawnsToFinish = 4;

    static Mode of(ModeKind kind);
    QString name() const; // "Classic", "Master", "Quick"
};

} // namespace ludo
