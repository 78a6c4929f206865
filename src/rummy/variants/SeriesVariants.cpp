#include "SeriesVariants.h"

namespace series {

namespace {
// What every series table does differently from the point table.
RummyVariant seriesBase()
{
    RummyVariant v;
    v.rules = melds::Rules{7};
    v.hand.checkBeforeDeclare = true;
    v.turnGrantMs = 0;
    v.countdownStart = 14;
    v.forbiddenEndsHandling = false;
    v.emitLeaveOnClose = false;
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

DealEnd dealEnd(const CachetaGameData &status, const QString &own)
{
    if (status.table_winner_id == QLatin1String("0"))
        return DealEnd::NextDeal;
    return status.table_winner_id == own ? DealEnd::Won : DealEnd::Lost;
}

} // namespace series
