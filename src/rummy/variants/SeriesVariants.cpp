/*
 * Builds the settings that make the shared rummy table play deal, pool or tournament rummy, and
 * the rules for what follows an ended deal. seriesBase() holds the common ground; deal() and
 * pool() start from it, and tournament() starts from deal(), so a change in one passes on to those
 * built on it. The outcome rules and the info line are plugged in as functions that judge the
 * status they are given and keep no state.
 */
#include "SeriesVariants.h"

namespace series {

namespace {
// What every series table does differently from the point table.
RummyVariant seriesBase()
{
    RummyVariant v;
    v.rules = melds::Rules{7};
    v.hand.checkBeforeDeclare = true;
    v.hand.autochaalSends = true;
    v.turnGrantMs = 0;
    v.countdownStart = 14;
    v.forbiddenEndsHandling = false;
    v.emitLeaveOnClose = false;
    v.refusedLinkShown = false;
    v.timerWritesJoin = false;
    v.resetShowsDrop = false;
    v.resetKeepsGameId = true;
    v.othersDeclareHidesDrop = false;
    v.startGameSetsGameId = false;
    v.pointsPanel = true;
    return v;
}
} // namespace

RummyVariant deal()
{
    RummyVariant v = seriesBase();
    v.nameSpace = QStringLiteral("/rummy_deal");
    v.statusPath = QStringLiteral("api/RummyDeal/status");
    v.title = QStringLiteral("Deal Rummy");
    v.hand.jokerDeclare = QStringLiteral("Cannot declare with Joker");
    v.hand.notAllValid = QStringLiteral("Wrong Declare, Please declare ony after all the groups are valid");
    v.missingSelfGoesHome = true;
    v.endOfDeal = dealEnd;
    return v;
}

RummyVariant pool()
{
    RummyVariant v = seriesBase();
    v.nameSpace = QStringLiteral("/rummy_pool");
    v.statusPath = QStringLiteral("api/RummyPool/status");
    v.title = QStringLiteral("Pool Rummy");
    v.hand.notAllValid = QStringLiteral("Wrong Declare, Please declare only after all the groups are valid");
    v.hand.thirteenAtDesk = QStringLiteral("You have 13 cards, please draw a card from deck and then Finish the game.");
    v.missingSelfGoesHome = false;
    // This and the next setting are off in seriesBase() and turned on for pool tables alone.
    v.othersDeclareHidesDrop = true;
    v.startGameSetsGameId = true;
    v.pointsNeedRound = true;
    v.pointsByDealtPlayers = true;
    v.pointsCell = QStringLiteral("%1 ( + %2)");
    v.pointsHeader = QStringLiteral("Player %1\n%2");
    v.wonText = QStringLiteral("Congratulations!! You Won the Game");
    // The 100 is written out here, so it must change along with PoolLimit.
    v.lostText = QStringLiteral("Better Luck Next Time!! You Exceeded 100 points");
    v.endOfDeal = poolEnd;
    return v;
}

RummyVariant tournament()
{
    // What is not set again below comes from deal(), such as dealEnd and the declare messages.
    RummyVariant v = deal();
    v.nameSpace = QStringLiteral("/rummy_tournament");
    v.statusPath = QStringLiteral("api/rummy-tournament/status");
    v.title = QStringLiteral("Tournament Rummy");
    v.statusOnSocket = true;
    v.byTournament = true;
    v.seatNameWithTotal = true;
    v.musicToggle = false;
    // Takes back what deal() turned on.
    v.missingSelfGoesHome = false;
    v.afterDealScene = QStringLiteral("Select Tournament");
    v.infoLine = tournamentInfo;
    return v;
}

QString tournamentInfo(const CachetaGameData &status)
{
    const TableDetail &d = status.table_detail;
    // The four values go in with one call, so a % in one of them is not taken for a placeholder.
    return QStringLiteral("Deal: %1/%2  ,  Round: %3/%4")
        .arg(d.deal_round, d.total_deal_round, d.round, status.total_round);
}

namespace {
// A total of 100 is still in; 101 is out.
constexpr int PoolLimit = 100;

int totalOf(const CachetaGameData &status, const QString &user)
{
    // The totals are running ones, so the last row counts and nothing is summed: rows of 20 and 45
    // give 45.
    int total = 0;
    for (const Pointss &row : status.points) {
        if (row.user_id == user)
            total = row.total_points.toInt();
    }
    return total;
}
} // namespace

DealEnd poolEnd(const CachetaGameData &status, const QString &own)
{
    // Tested first: with both players above the limit, the player has lost.
    if (totalOf(status, own) > PoolLimit)
        return DealEnd::Lost;
    if (status.game_users.size() != 2)
        return DealEnd::NextDeal;
    // The other player dealt in, not a row of the points, which also lists players already out.
    const GameUser &first = status.game_users.first();
    // With users A and B, own A gives B and own B gives A.
    const QString opponent = first.user_id == own ? status.game_users.last().user_id : first.user_id;
    return totalOf(status, opponent) > PoolLimit ? DealEnd::Won : DealEnd::NextDeal;
}

DealEnd dealEnd(const CachetaGameData &status, const QString &own)
{
    if (status.table_winner_id == QLatin1String("0"))
        return DealEnd::NextDeal;
    return status.table_winner_id == own ? DealEnd::Won : DealEnd::Lost;
}

} // namespace series
