#pragma once

#include "RoomService.h"

#include <QJsonObject>

// The relay's records, read field by field; anything missing keeps its default.
namespace ludo::records {

RoomPlayer player(const QJsonObject &object);
RoomState room(const QJsonObject &object);
QList<LobbyRoom> lobby(const QJsonObject &object);
QJsonObject options(const RoomOptions &options);

} // namespace ludo::records
