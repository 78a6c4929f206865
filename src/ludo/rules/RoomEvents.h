#pragma once

#include "Mode.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// What ludo devices tell each other through their room: event codes with one
// content value, and the properties the room's creator sets.
namespace ludo::wire {

enum Code : int {
    Rolled = 50,
    Moved = 51,
    ToBase = 52,
    Numbers53 = 53,
    Paused = 151,
    Resumed = 152,
    StartPrivate = 171,
    TurnEnded = 172,
    AddBots = 173,
    StartRandom = 174,
    ChatText = 175,
    ChatEmoji = 176,
    Invitation = 177,
    Finished = 178,
    BoardReady = 179,
    QuickMessage = 193,
    BackToMenu = 194,
    Rematch = 195,
    OwnerStarted = 198,
};

// One content value: nothing, a 32-bit integer or a text; the type travels.
struct Content
{
    enum class Type { None, Integer, Text };
    Type type = Type::None;
    int number = 0;
    QString text;

    static Content none() { return {}; }
    static Content integer(int value) { return {Type::Integer, value, {}}; }
    static Content of(const QString &value) { return {Type::Text, 0, value}; }
    static Content numbers(const QList<int> &values); // "6;1"
    bool operator==(const Content &) const = default;

    QJsonObject toJson() const;
    static Content fromJson(const QJsonValue &value);
};

// Exactly `count` decimal numbers joined by ";", or nothing.
std::optional<QList<int>> numbers(const Content &content, int count);
// A boxed integer.
std::optional<int> integer(const Content &content);
// "message;sender": the message is what precedes the sender's own trailing
// nickname, so a ";" inside the message or the name breaks nothing.
std::optional<QString> chatText(const Content &content, const QString &senderNickname);
// "index;sender".
std::optional<int> chatEmoji(const Content &content, const QString &senderNickname);

enum class TableType { TwoPlayer = 0, FourPlayer = 1, Private = 2 };
QString typeName(TableType type);
// The random-match key, e.g. "ClassicTwoPlayer50".
QString matchKey(const Mode &mode, TableType type, qint64 amount);

struct BotLists
{
    QList<int> values;
    QList<double> delays;
};
QString writeBots(const BotLists &lists);
// Both lists, or nothing when the text is not two lists of numbers.
std::optional<BotLists> readBots(const QString &text);

} // namespace ludo::wire
