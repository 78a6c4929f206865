#pragma once

#include <QStringList>
#include <QStringView>

#include <optional>

namespace socketio {

// The usual event, a JSON array of strings only (a name and JSON texts), read
// without a general JSON reader, which reads escaped text one character at a
// time. Empty for anything else, which is left to the general reader.
std::optional<QStringList> readStringArray(QStringView text);

} // namespace socketio
