/*
 * Works out from one status reply what the screen shows: seat order, badges, buttons, move labels,
 * a side show to answer and the hands of a show. Nothing is kept between calls, so equal arguments
 * give equal results. Flags arrive as text and are compared as text, with dealt() and unpacked()
 * as the shared tests for who is in the game.
 */
#include "TeenPattiRules.h"

#include "MoneyText.h"
#include "TableSeats.h"

namespace teenpatti {

namespace {

// The result points into status.game_users, so it must not outlive that list; null means the user
// was not dealt in.
const TPGameUser *dealt(const TPGameResponseData &status, const QString &userId)
{
    for (const TPGameUser &u : status.game_users)
        if (u.user_id == userId)
            return &u;
    return nullptr;
}

bool unpacked(const TPGameUser &u)
{
    return u.packed != QLatin1String("1");
}

} // namespace

std::optional<QList<TPUserData>> seats(const TPGameResponseData &status, const QString &ownId)
{
    return tableseats::ownFirst<TPUserData>(
        status.table_users, ownId, [](const TPUserData &r) { return r.user_id; },
        [](const TPUserData &r) { return r.user_id == QLatin1String("0") || r.user_id.isEmpty(); }, false);
}

Badge badgeOf(const TPGameResponseData &status, const QString &userId, const QString &ownId, bool seenOwn)
{
    const TPGameUser *u = dealt(status, userId);
    if (!u)
        return Badge::Waiting;
    if (!unpacked(*u))
        return Badge::Packed;
    // Packed is tested first, so a packed hand stays Packed even after its owner has looked.
    if (userId == ownId && seenOwn)
        return Badge::Seen;
    return u->seen == QLatin1String("0") ? Badge::Blind : Badge::Seen;
}

Actions actionsFor(const TPGameResponseData &status, const QString &ownId)
{
    Actions a;
    const TPGameUser *own = dealt(status, ownId);
    if (!own || !unpacked(*own))
        return a;
    bool number = false;
    const double stake = status.table_amount.toDouble(&number);
    if (number) {
        a.single = money::Plain(stake);
        // A table_amount of "10" gives texts for 10 and 20; one that is not a number leaves both
        // empty, though the buttons below are still set.
        a.doubled = money::Plain(stake + stake);
    }
    const bool blind = own->seen == QLatin1String("0") && status.cards.isEmpty();
    a.blind = blind;
    a.chaal = !blind;
    const auto playing = std::count_if(status.game_users.begin(), status.game_users.end(), unpacked);
    // With three dealt in and one packed, playing is 2, so show is offered in place of side show.
    a.sideShow = status.game_users.size() >= 3 && playing >= 3;
    a.show = !a.sideShow;
    return a;
}

QString moveLabel(const TPGameLog &move)
{
    const QString key = move.plus + QLatin1Char('/') + move.seen;
    if (key == QLatin1String("1/0"))
        return QStringLiteral("Blind 2x");
    if (key == QLatin1String("0/1"))
        return QStringLiteral("Chaal");
    if (key == QLatin1String("1/1"))
        return QStringLiteral("Chaal 2x");
    return QStringLiteral("Blind");
}

QString sideShowToAnswer(const TPGameResponseData &status, const QString &ownId)
{
    if (status.game_status != 1 || status.slide_show.isEmpty())
        return {};
    const SlideShowItem &pending = status.slide_show.first();
    // prev_id names the player who must answer, user_id the one who asked.
    if (pending.prev_id != ownId)
        return {};
    return pending.id;
}

std::optional<ShowPair> showPair(const TPGameResponseData &status, const QString &ownId)
{
    QList<TPGameUser> shown;
    for (const TPGameUser &u : status.game_users)
        if (unpacked(u) && !u.card1.isEmpty())
            shown.append(u);
    if (shown.size() != 2)
        return std::nullopt;
    if (shown.at(1).user_id == ownId)
        return ShowPair{shown.at(1), shown.at(0)};
    return ShowPair{shown.at(0), shown.at(1)};
}

} // namespace teenpatti
