/*
 * Sets up the round of eight animals and adds a step of its own, the winner's blink. The
 * constructor hands the results of game() and rules() to RingRound; both are static because they
 * run before the base object exists. A tap reaches placebet() with an area code from the table
 * here, so the codes in both places must agree. Once a round is decided, armed() starts a routine
 * that waits on the clock and then blinks the animal.
 */
#include "animalroulette_Manager.h"

animalroulette_Manager::animalroulette_Manager(Services &services, QObject *parent)
    : RingRound(services, game(), rules(), Chase{2, 100, 700}, parent)
{ }

RoundGame animalroulette_Manager::game()
{
    RoundGame game;
    game.title = QStringLiteral("Animal Roulette");
    game.nameSpace = QStringLiteral("/animal_roulette");
    game.timerEvent = QStringLiteral("animal_roulette_timer");
    game.statusEvent = QStringLiteral("animal_roulette_status");
    game.betPath = QStringLiteral("/api/AnimalRoulette/place_bet");
    game.resultPath = QStringLiteral("/api/AnimalRoulette/get_result");
    game.roundKey = QStringLiteral("Animalrouletteid");
    // The wolf's total travels as the fox's.
    game.areas = {{QStringLiteral("1"), QStringLiteral("TIGER"), QStringLiteral("tiger_amount")},
        {QStringLiteral("2"), QStringLiteral("SNAKE"), QStringLiteral("snake_amount")},
        {QStringLiteral("3"), QStringLiteral("SHARK"), QStringLiteral("shark_amount")},
        {QStringLiteral("4"), QStringLiteral("WOLF"), QStringLiteral("fox_amount")},
        {QStringLiteral("5"), QStringLiteral("CHEETAH"), QStringLiteral("cheetah_amount")},
        {QStringLiteral("6"), QStringLiteral("BEAR"), QStringLiteral("bear_amount")},
        {QStringLiteral("7"), QStringLiteral("WHALE"), QStringLiteral("whale_amount")},
        {QStringLiteral("8"), QStringLiteral("LION"), QStringLiteral("lion_amount")}};
    game.winOn103WithAmount = false;
    game.toastMs = 3000;
    game.botChips = 4;
    game.botWaitMin = 500;
    game.botWaitMax = 800;
    game.botWaitExtra = 0;
    game.botEndWait = 0;
    game.onlineWaitMin = 150;
    game.onlineWaitMax = 150;
    return game;
}

WheelRules animalroulette_Manager::rules()
{
    WheelRules rules;
    rules.botsEveryStatus = true;
    // A Fixed refusal takes its toast from refusalText, so the two are set together.
    rules.refusal = WheelRules::Refusal::Fixed;
    rules.refusalText = QStringLiteral("Insufficient Balance");
    rules.reconnectOverlay = true;
    rules.openBannerMs = 2000;
    rules.wait = WheelRules::Wait::None;
    rules.strip = WheelRules::Strip::FirstAfterEnd;
    rules.resumeHoldOff = false;
    rules.stopBannerMs = 2500;
    // Result and settlement share the 9 s mark and the reset follows 2 s later. With AtReset
    // below, the balance is asked for at 11 s instead of beside the result.
    rules.resultAt = 9000;
    rules.settleAt = 9000;
    rules.resetAt = 11000;
    rules.profile = WheelRules::Profile::AtReset;
    rules.clearAtReset = true;
    return rules;
}

// The winner blinks 0.6 s after the second lap, whether or not the light has stopped.
void animalroulette_Manager::armed(const RoundStatus &decided, qint64 at)
{
    HighlightWinner(*this, winnerArea(decided), at + 600);
}

Routine animalroulette_Manager::HighlightWinner(animalroulette_Manager &self, int area, qint64 at)
{
    // The target is a moment on the clock but sleep takes a duration, so the current time is
    // subtracted when the routine starts.
    co_await self.m_services.clock.sleep(at - self.m_services.clock.now());
    Blink(self, area, 4);
}
