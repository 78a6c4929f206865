/*
 * Runs an eight-car wheel on top of RingRound, which receives its data from game() and its timing
 * and display choices from rules(). The overrides add the car itself: started() works out how far
 * it drives and shows it, while revealRound() lets the base act first and then starts the routine
 * that blinks the winner and hides the car. The three car properties share one signal, so a change
 * to any of them has to end in carChanged.
 */
#include "CarRouletteManager.h"

// game() and rules() are static because they are called here before the base, and so the object,
// is constructed.
CarRouletteManager::CarRouletteManager(Services &services, QObject *parent)
    : RingRound(services, game(), rules(), Chase{3, 50, 700}, parent)
{ }

RoundGame CarRouletteManager::game()
{
    RoundGame game;
    game.title = QStringLiteral("Car Roulette");
    game.nameSpace = QStringLiteral("/car_roulette");
    game.timerEvent = QStringLiteral("car_roulette_timer");
    game.statusEvent = QStringLiteral("car_roulette_status");
    game.betPath = QStringLiteral("api/CarRoulette/place_bet");
    game.resultPath = QStringLiteral("api/CarRoulette/get_result");
    game.roundKey = QStringLiteral("CarRouletteid");
    // The order matters: code "1" sits at index 0, so an area's index plus one is the car number
    // that waypoint() takes.
    game.areas = {{QStringLiteral("1"), QStringLiteral("Toyota"), QStringLiteral("toyota_amount")},
        {QStringLiteral("2"), QStringLiteral("Mahindra"), QStringLiteral("mahindra_amount")},
        {QStringLiteral("3"), QStringLiteral("Audi"), QStringLiteral("audi_amount")},
        {QStringLiteral("4"), QStringLiteral("BMW"), QStringLiteral("bmw_amount")},
        {QStringLiteral("5"), QStringLiteral("Mercedes"), QStringLiteral("mercedes_amount")},
        {QStringLiteral("6"), QStringLiteral("Porsche"), QStringLiteral("porsche_amount")},
        {QStringLiteral("7"), QStringLiteral("Lamborghini"), QStringLiteral("lamborghini_amount")},
        {QStringLiteral("8"), QStringLiteral("Ferrari"), QStringLiteral("ferrari_amount")}};
    game.labelSeparator = QStringLiteral("/");
    // A 103 reply is announced as a loss here, even when it carries a positive win_amount.
    game.winOn103WithAmount = false;
    game.toastMs = 3000;
    // The bots draw from the first four of the five default chips, which leaves out 5000.
    game.botChips = 4;
    // Equal bounds and no extra give a steady 300 ms between bot chips instead of a random wait.
    game.botWaitMin = 300;
    game.botWaitMax = 300;
    game.botWaitExtra = 0;
    // Zero makes aibet skip its closing wait.
    game.botEndWait = 0;
    game.onlineWaitMin = 150;
    game.onlineWaitMax = 150;
    return game;
}

WheelRules CarRouletteManager::rules()
{
    WheelRules rules;
    rules.botsEveryStatus = true;
    rules.emptyPurse = QStringLiteral("Insufficient balance");
    rules.reconnectOverlay = true;
    rules.openBannerMs = 1000;
    rules.strip = WheelRules::Strip::FirstAfterEnd;
    rules.resumeHoldOff = false;
    rules.stopBannerMs = 2500;
    rules.resultAt = 7000;
    rules.settleAt = 7000;
    rules.resetAt = 10500;
    rules.profile = WheelRules::Profile::AtReset;
    rules.clearAtReset = true;
    return rules;
}

// The request names the other wheel's timer, as the server has always had it.
void CarRouletteManager::GetTimer()
{
    // Without a manager nothing is sent.
    if (m_manager)
        m_manager->socket(m_game.nameSpace)
            ->emitEvent(m_game.timerEvent, QJsonValue(QStringLiteral("animal_roulette_timer")));
}

void CarRouletteManager::revealRound(const RoundStatus &decided, const QJsonObject &raw)
{
    RingRound::revealRound(decided, raw);
    HighlightWinner(*this, winnerArea(decided));
}

void CarRouletteManager::started(const RoundStatus &decided)
{
    const int area = winnerArea(decided);
    m_carShown = true;
    // If area index 2 wins, the car is number 3 and waits at 2.5 / 8 = 0.3125, so it drives 3.3125
    // laps. An unknown winner gives exactly three laps, ending at the start.
    m_carLaps = CarLaps + (area < 0 ? 0.0 : waypoint(area + 1));
    // Two rounds won by the same car give the same lap figure; the count still differs, so the
    // second drive can be told from the first.
    ++m_carDrives;
    emit carChanged();
}

// The winner blinks four times from 5 s; the car leaves the track with it.
Routine CarRouletteManager::HighlightWinner(CarRouletteManager &self, int area)
{
    co_await self.m_services.clock.sleep(5000);
    // Blink is not awaited, so the next wait runs alongside it and the car disappears 8.5 s after
    // this routine began.
    Blink(self, area, 4);
    co_await self.m_services.clock.sleep(3500);
    self.m_carShown = false;
    emit self.carChanged();
}
