/*
 * Sets up the shared round base for a dice game and plays its reveal. The static tables go to
 * WheelRound at construction; for a decided round, revealRound calls two coroutines on the same
 * clock, one moving the jar and storing the total, the other lighting the winning area. Both take
 * the result from the first game card.
 */
#include "sevenupdownmanager.h"

sevenupdownmanager::sevenupdownmanager(Services &services, QObject *parent)
    : WheelRound(services, game(), rules(), parent)
{ }

RoundGame sevenupdownmanager::game()
{
    RoundGame game;
    game.title = QStringLiteral("7 Up Down");
    game.nameSpace = QStringLiteral("/seven_up_down");
    game.timerEvent = QStringLiteral("seven_up_down_timer");
    game.statusEvent = QStringLiteral("seven_up_down_status");
    game.betPath = QStringLiteral("api/SevenUp/place_bet"); // one slash after the base, unlike the result
    game.resultPath = QStringLiteral("/api/SevenUp/get_result");
    game.roundKey = QStringLiteral("sevenupdownid");
    // The ids are the numbers areaOfTotal returns, as text, and the strings the Clicked handlers
    // pass to placebet, so all three must change together.
    game.areas = {{QStringLiteral("0"), QStringLiteral("2 - 6"), QStringLiteral("down_bet")},
        {QStringLiteral("1"), QStringLiteral("8 - 12"), QStringLiteral("up_bet")},
        {QStringLiteral("2"), QStringLiteral("7"), QStringLiteral("tie_bet")}};
    game.winOn103WithAmount = false;
    game.toastMs = 3000;
    game.botChips = 4;
    game.botSeats = 4;
    game.botWaitMin = 400;
    game.botWaitMax = 900;
    game.botWaitExtra = 0;
    game.botEndWait = 0;
    game.onlineWaitMin = 400;
    game.onlineWaitMax = 900;
    return game;
}

WheelRules sevenupdownmanager::rules()
{
    WheelRules rules;
    rules.timerRequest = false;
    rules.botsEveryStatus = true;
    rules.refusal = WheelRules::Refusal::Notice;
    rules.openBannerMs = -1;
    rules.wait = WheelRules::Wait::None;
    rules.strip = WheelRules::Strip::EveryStatus;
    rules.resumeHoldOff = false;
    rules.stopBannerMs = 2500;
    // highlight repeats these times as literals: it waits 4000, then another 2000, which makes
    // 6000.
    rules.resultAt = 4000;
    rules.settleAt = 6000;
    rules.resetAt = 8500;
    rules.profile = WheelRules::Profile::AtReset;
    rules.clearAtReset = true;
    rules.zeroLabelsAtSettle = false;
    return rules;
}

int sevenupdownmanager::areaOfTotal(const QString &card)
{
    bool ok = false;
    const int total = card.toInt(&ok);
    if (!ok)
        return -1;
    return total < 7 ? 0 : total > 7 ? 1 : 2;
}

QList<int> sevenupdownmanager::dicePair(int total)
{
    if (total < 2 || total > 12)
        return {};
    // Taking at most total - 1 leaves the second die at least 1, and the range check keeps it at 6
    // or less: 4 gives 3 and 1, 9 gives 6 and 3.
    const int first = qMin(6, total - 1);
    return {first, total - first};
}

QVariantList sevenupdownmanager::dice() const
{
    QVariantList faces;
    for (int face : dicePair(m_total))
        faces.append(face);
    return faces;
}

// The total is the first die card's, not the round's winning code.
int sevenupdownmanager::winnerArea(const RoundStatus &decided) const
{
    return decided.game_cards.isEmpty() ? -1 : areaOfTotal(decided.game_cards.first().card);
}

void sevenupdownmanager::setJar(const QString &jar)
{
    if (m_jar == jar)
        return;
    m_jar = jar;
    emit jarChanged();
}

void sevenupdownmanager::revealRound(const RoundStatus &decided, const QJsonObject &)
{
    const QString card = decided.game_cards.isEmpty() ? QString() : decided.game_cards.first().card;
    // Neither routine is awaited: the jar lifts after 100 + 1800 and the area lights at 4000, so
    // the dice are seen first.
    animatedice(*this, card);
    highlight(*this, winnerArea(decided));
}

// card is taken by value so that the coroutine keeps its own copy across the sleeps; self is a
// reference, so the manager must still exist at each resume.
Routine sevenupdownmanager::animatedice(sevenupdownmanager &self, QString card)
{
    Clock &clock = self.m_services.clock;
    self.m_services.audio.play(QStringLiteral("tick"));
    co_await clock.sleep(100);
    self.setJar(QStringLiteral("shaking"));
    co_await clock.sleep(1800);
    bool ok = false;
    const int total = card.toInt(&ok);
    if (!ok || dicePair(total).isEmpty()) {
        self.setJar(QStringLiteral("rest"));
        co_return; // no dice to show: the jar stays closed
    }
    // Stored before setJar, because jarChanged also announces total and dice, and views read them
    // on that signal.
    self.m_total = total;
    self.setJar(QStringLiteral("lifted"));
}

Routine sevenupdownmanager::highlight(sevenupdownmanager &self, int area)
{
    co_await self.m_services.clock.sleep(4000);
    self.m_services.audio.play(QStringLiteral("winner"));
    self.light(area, true);
    co_await self.m_services.clock.sleep(2000);
    self.light(area, false);
}
