/*
 * Holds the table's fixed description and the display state of cards, glow and banners. The
 * derived screens set that state through small setters that each emit one signal after their
 * fields are written.
 */
#include "DragonTigerTable.h"

DragonTigerTable::DragonTigerTable(Services &services, RoundGame game, bool hasHistory, QObject *parent)
    : RoundClient(services, std::move(game), parent), m_hasHistory(hasHistory)
{ }

RoundGame DragonTigerTable::game()
{
    RoundGame game;
    game.title = QStringLiteral("Dragon vs Tiger");
    game.nameSpace = QStringLiteral("/dragon_tiger");
    game.timerEvent = QStringLiteral("dragon_tiger_timer");
    game.statusEvent = QStringLiteral("dragon_tiger_status");
    game.betPath = QStringLiteral("api/DragonTiger/place_bet");
    game.resultPath = QStringLiteral("api/DragonTiger/get_result");
    game.roundKey = QStringLiteral("dntid");
    // The order is a contract: positions 0, 1 and 2 are what the Clicked methods tap, what
    // areaOfWinning() returns and what BotArea() draws.
    game.areas = {{QStringLiteral("0"), QStringLiteral("DRAGON"), QStringLiteral("dragon_bet")},
        {QStringLiteral("1"), QStringLiteral("TIGER"), QStringLiteral("tiger_bet")},
        {QStringLiteral("2"), QStringLiteral("TIE"), QStringLiteral("tie_bet")}};
    game.balanceTest = RoundGame::BalanceTest::AtLeast;
    game.winOn103WithAmount = false;
    game.botWaitMin = 400;
    game.botWaitMax = 400;
    game.botWaitExtra = 0;
    game.botEndWait = 0;
    game.onlineWaitMin = 400;
    game.onlineWaitMax = 400;
    game.botChips = 4;
    game.botSeats = 4;
    return game;
}

int DragonTigerTable::areaOfWinning(const QString &winning) const
{
    if (winning == QLatin1String("0"))
        return 0;
    if (winning == QLatin1String("1"))
        return 1;
    // Empty or unknown text ends here too; the local reveal maps its numeric result the same way.
    return 2;
}

void DragonTigerTable::turnCards()
{
    m_services.audio.play(QStringLiteral("card"));
    m_turned = true;
    emit cardsChanged();
}

void DragonTigerTable::showFaces(const QString &dragon, const QString &tiger)
{
    // showResult() passes empty names before turning the cards, because turnBack() leaves the last
    // faces in place and they would show again.
    m_dragonCard = dragon;
    m_tigerCard = tiger;
    emit cardsChanged();
}

void DragonTigerTable::turnBack()
{
    m_turned = false;
    emit cardsChanged();
}

void DragonTigerTable::showWinner(int area)
{
    m_blinkArea = area;
    // Area 0 is a real winner, so the test includes it; -1 puts the glow out.
    m_blinkGreen = area >= 0;
    emit blinkChanged();
}

void DragonTigerTable::setBanners(bool start, bool stop)
{
    // Both flags are replaced on each call, so a caller changing one has to pass the other's
    // current value.
    m_startBanner = start;
    m_stopBanner = stop;
    emit bannerChanged();
}
