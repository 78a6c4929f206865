/*
 * Plays Head & Tail on top of the shared wheel round. The base round reads game() and rules() once
 * at construction, then calls revealRound when a decided status ends betting. The reveal flips the
 * coin for three seconds while the base round's own end timeline runs beside it, so the flip and
 * its blinks have to fit the times set in rules().
 */
#include "HTManager.h"

HTManager::HTManager(Services &services, QObject *parent) : WheelRound(services, game(), rules(), parent) { }

RoundGame HTManager::game()
{
    RoundGame game;
    game.title = QStringLiteral("Head & Tail");
    game.nameSpace = QStringLiteral("/head_tail");
    game.timerEvent = QStringLiteral("head_tail_timer");
    game.statusEvent = QStringLiteral("head_tail_status");
    game.betPath = QStringLiteral("/api/HeadTail/place_bet");
    game.resultPath = QStringLiteral("/api/HeadTail/get_result");
    game.roundKey = QStringLiteral("htid");
    game.areas = {{QStringLiteral("0"), QStringLiteral("HEAD"), QStringLiteral("head_bet")},
        {QStringLiteral("1"), QStringLiteral("TAIL"), QStringLiteral("tail_bet")}};
    game.winOn103WithAmount = false;
    game.toastMs = 3000;
    game.botChips = 4;
    game.botWaitMin = 0;
    game.botWaitMax = 0;
    game.botWaitExtra = 300;
    game.botEndWait = 0;
    game.onlineWaitMin = 400;
    game.onlineWaitMax = 900;
    return game;
}

WheelRules HTManager::rules()
{
    WheelRules rules;
    // The chip flies before the bet is posted, and PostBet then skips its own flight; the stake
    // still counts only after a 200 reply.
    rules.flyAtTap = true;
    rules.compareRound = false;
    rules.ownKeys = {QStringLiteral("my_head_bet"), QStringLiteral("my_tail_bet")};
    rules.tooDear = QStringLiteral("Insufficient Balance");
    rules.walletOnAnyReply = true;
    // With betting closed, a tap on head (area 0) shows the wait message and a tap on tail does
    // nothing.
    rules.wait = WheelRules::Wait::FirstArea;
    rules.stopBannerMs = 2100;
    // Settle and result share a time, and endSteps keeps settle first on a tie.
    rules.settleAt = 5000;
    rules.resultAt = 5000;
    rules.resetAt = 7000;
    return rules;
}

// Four chips in seven go to head.
int HTManager::botArea()
{
    return m_services.random.below(1, 8) <= 4 ? 0 : 1;
}

void HTManager::revealRound(const RoundStatus &decided, const QJsonObject &)
{
    Diplaywinanim(*this, decided.game_data.first().winning);
}

Routine HTManager::Diplaywinanim(HTManager &self, QString winning)
{
    self.m_services.audio.play(QStringLiteral("card"));
    self.m_flipping = true;
    self.m_resting.clear();
    self.m_headUp = winning == QLatin1String("0");
    emit self.coinChanged();
    co_await self.m_services.clock.sleep(3000);
    const int area = self.areaOfWinning(winning);
    if (area < 0)
        co_return; // no face to rest on: the coin keeps turning
    // The face is set only after the turning ends, and both changes go out in one signal, so
    // listeners never see a resting face on a flipping coin.
    self.m_flipping = false;
    self.m_resting = winning;
    emit self.coinChanged();
    Blink(self, area);
}
