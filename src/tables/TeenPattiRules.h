#pragma once

#include "TeenPattiStatus.h"

#include <optional>

// What a teen patti status means for the screen, decided without the screen:
// the seats' badges, the stakes and buttons, and the side show and show.
namespace teenpatti {

enum class Badge { None, Waiting, Blind, Seen, Packed };

// The seat rows, own first, gaps kept; none when the player has no seat.
std::optional<QList<TPUserData>> seats(const TPGameResponseData &status, const QString &ownId);

// A seat's badge: waiting when not dealt into the game, otherwise packed,
// blind or seen; the own seat is seen once its cards are known.
Badge badgeOf(const TPGameResponseData &status, const QString &userId, const QString &ownId, bool seenOwn);

struct Actions
{
    QString single, doubled;           // the stake texts: table_amount and its double
    bool blind = false, chaal = false; // each with its 2x beside it
    bool show = false, sideShow = false;
};
// The own player's stake buttons, all false when he is not dealt in: blind
// while his row says so and the status brings no own cards, whatever he has
// seen elsewhere. Pack and See are always offered; the server judges them.
Actions actionsFor(const TPGameResponseData &status, const QString &ownId);

// The side show the player is asked to answer while the game runs: its id,
// or empty when none is.
QString sideShowToAnswer(const TPGameResponseData &status, const QString &ownId);

struct ShowPair
{
    TPGameUser mine, other; // "My" is the own player, else the first
};
// The two unpacked players of a show, when exactly two carry cards.
std::optional<ShowPair> showPair(const TPGameResponseData &status, const QString &ownId);

// The label a move shows on its seat, from its stake ("plus") and whether
// the mover had seen: Blind, Blind 2x, Chaal or Chaal 2x; Blind for anything else.
QString moveLabel(const TPGameLog &move);

} // namespace teenpatti
