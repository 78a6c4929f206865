/*
 * Maps a mode kind to its rule set and its name; both switches let a value outside the three kinds
 * end as Classic.
 */
#include "Mode.h"

namespace ludo {

Mode Mode::of(ModeKind kind)
{
    switch (kind) {
    case ModeKind::Master: return {kind, true, true, 4};
    case ModeKind::Quick: return {kind, false, true, 1};
    case ModeKind::Classic: break;
    }
    return {ModeKind::Classic, false, false, 4};
}

QString Mode::name() const
{
    switch (kind) {
    case ModeKind::Master: return QStringLiteral("Master");
    case ModeKind::Quick: return QStringLiteral("Quick");
    case ModeKind::Classic: break;
    }
    return QStringLiteral("Classic");
}

} // namespace ludo
