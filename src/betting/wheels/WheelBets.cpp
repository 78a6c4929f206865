/*
 * Takes a bet from tap to reply and runs a decided round to its end. A tap passes the local checks
 * in placebet, and PostBet then sends it and books the stake once the server accepts. endRound
 * closes betting, starts the game's reveal and hands a copy of the decided record to RoundEnd,
 * which settles, fetches the result and resets at the game's times. Requests and sleeps outlive
 * the call that began them, so they carry their own round, area and amount, and m_roundSerial
 * tells whether a new round has opened meanwhile.
 */
#include "WheelRound.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcWheel)

void WheelRound::tapArea(int area)
{
    // The index becomes a code and placebet turns it back into an index, so that taps on areas and
    // calls by code go through the same checks.
    if (area >= 0 && area < m_game.areas.size())
        placebet(m_game.areas.at(area).code);
}

// A tap on an area by its code; an unknown code bets nothing.
void WheelRound::placebet(const QString &code)
{
    const int area = areaOfWinning(code);
    if (area < 0)
        return;
    // An amount of "0" under the rack rule is handled before the gate, so this answer comes even
    // while betting is closed.
    if (m_rules.rackRule && m_rule.betamount == QLatin1String("0")) {
        if (m_rules.emptyPurse.isEmpty())
            openAddCash();
        else
            showtoastmessage(m_rules.emptyPurse);
        return;
    }
    if (!m_gamestart) {
        if (m_rules.wait == WheelRules::Wait::All || (m_rules.wait == WheelRules::Wait::FirstArea && area == 0))
            showtoastmessage(QStringLiteral("Please wait for the round to start"));
        return;
    }
    // The gate alone is not enough: the last status must also still read "0", and a chip must be
    // chosen with its amount set.
    if (roundStatus() != QLatin1String("0") || m_chosen < 0 || m_rule.betamount.isEmpty())
        return;
    const int amount = m_rule.betamount.toInt();
    // This compares with the stored wallet only; the server can still refuse the bet with a 406.
    if (tooDear(amount)) {
        showtoastmessage(m_rules.tooDear);
        return;
    }
    if (m_rules.flyAtTap) {
        m_services.audio.play(QStringLiteral("chip"));
        placeCoin(m_chosen, area, QStringLiteral("player"), true);
    }
    PostBet(*this, code, area, amount, m_chosen);
}

bool WheelRound::tooDear(int amount) const
{
    // A game without a wording for this has no local check. An amount equal to the wallet passes,
    // and a missing wallet text counts as zero.
    if (m_rules.tooDear.isEmpty())
        return false;
    const QString wallet = m_services.config.GetWallet();
    return amount > (wallet.isEmpty() ? 0.0 : wallet.toDouble());
}

// Each reply is handled with the area, amount and chip of its own request.
Routine WheelRound::PostBet(WheelRound &self, QString bet, int area, int amount, int chip)
{
    const Form form = self.betForm(bet, amount);
    const auto reply = co_await self.m_services.api.post<JsonResponse>(self.m_game.betPath, form, self.m_game.calls());
    // A failed request books no stake and leaves the wallet as it was.
    if (!reply) {
        qCWarning(lcWheel).noquote() << QStringLiteral("Error: ") + reply.error;
        co_return;
    }
    // A refusal returns before the wallet is stored, even where walletOnAnyReply is set.
    if (reply->code == 406) {
        if (self.m_rules.refusal == WheelRules::Refusal::Message)
            self.showtoastmessage(reply->message);
        else if (self.m_rules.refusal == WheelRules::Refusal::Fixed)
            self.showtoastmessage(self.m_rules.refusalText);
        else if (self.m_rules.refusal == WheelRules::Refusal::Notice)
            ShowNotice(self);
        co_return;
    }
    if (reply->code == 200) {
        if (!self.m_rules.flyAtTap) {
            self.m_services.audio.play(QStringLiteral("chip"));
            self.placeCoin(chip, area, QStringLiteral("player"), true);
        }
        // Only accepted bets count as stakes; settle later reads them to decide whether the player
        // is paid.
        self.m_stakes[area] += amount;
        self.writeOwnLabels();
    }
    if (reply->code == 200 || self.m_rules.walletOnAnyReply)
        self.storeWallet(reply->wallet);
    // Runs after the wallet is stored, since the rule works out from it which chips can be used.
    self.applyChipRule();
}

Routine WheelRound::ShowNotice(WheelRound &self)
{
    const int serial = ++self.m_noticeSerial;
    self.m_notice = true;
    emit self.bannerChanged();
    co_await self.m_services.clock.sleep(1000);
    // Only the newest notice hides the banner. With notices at 0 and 600 ms, the first wakes at
    // 1000, finds a newer serial and leaves; the second hides it at 1600.
    if (serial != self.m_noticeSerial)
        co_return;
    self.m_notice = false;
    emit self.bannerChanged();
}

// The round's end, from its decided status. The record of that round is
// kept for the reveal, the payout and the result, whatever comes after it.
void WheelRound::endRound()
{
    // Set first, so that a repeated status "1" for this round does not end it again.
    m_revealed = roundId();
    // Copies, because the next status overwrites m_status and m_raw while the end is still
    // running.
    const RoundStatus decided = m_status;
    const QJsonObject raw = m_raw;
    setPlaceBanner(false);
    // The gate closes before the chip rule is applied, as the rule reads m_gamestart.
    setGate(false);
    applyChipRule();
    if (m_rules.stopBannerMs > 0)
        StopBanner(*this);
    if (m_rules.zeroTimerAtEnd)
        setTimer(QStringLiteral("0"));
    revealRound(decided, raw);
    RoundEnd(*this, decided, m_roundSerial);
}

Routine WheelRound::StopBanner(WheelRound &self)
{
    self.m_services.audio.play(QStringLiteral("tick"));
    self.m_stopBanner = true;
    emit self.bannerChanged();
    co_await self.m_services.clock.sleep(self.m_rules.stopBannerMs);
    self.m_stopBanner = false;
    emit self.bannerChanged();
}

// The three steps of a round end in the order of their times; a tie keeps
// settle, result, reset.
QList<std::pair<int, WheelRound::EndStep>> WheelRound::endSteps(const RoundStatus &decided) const
{
    // The order written here is what the stable sort keeps on a tie. Times of 4700, 6700 and 6700
    // run settle, then result, then reset.
    QList<std::pair<int, EndStep>> steps{
        {settleAt(decided), EndStep::Settle}, {resultAt(decided), EndStep::Result}, {resetAt(decided), EndStep::Reset}};
    std::stable_sort(steps.begin(), steps.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    return steps;
}

// GCC 12 crashes on local types, lambdas and structured bindings inside a
// coroutine, so the steps are ordered above and read by index here.
Routine WheelRound::RoundEnd(WheelRound &self, RoundStatus decided, int serial)
{
    Clock &clock = self.m_services.clock;
    const QList<std::pair<int, EndStep>> steps = self.endSteps(decided);
    // Milliseconds since the round's end, not the clock's time; each wait is the difference to the
    // next step. Steps at 5000, 5000 and 7000 give waits of 1000, 4000, 0 and 2000.
    int now = 0;
    bool offline = false;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const int at = steps.at(i).first;
        const EndStep step = steps.at(i).second;
        // The online players stop one second in, once, ahead of the first step due at or after
        // that time.
        if (!offline && at >= 1000) {
            co_await clock.sleep(1000 - now);
            now = 1000;
            offline = true;
            self.setOnline(false);
        }
        co_await clock.sleep(at - now);
        now = at;
        // Checked again after each wait, since a timer tick may have opened the next round during
        // it. Settle is then skipped, but the result is still fetched, as it goes by the decided
        // round's id.
        const bool sameRound = serial == self.m_roundSerial;
        if (step == EndStep::Settle && sameRound) {
            self.setRound(false, true);
            if (self.m_rules.zeroLabelsAtSettle)
                self.setLabels(QStringList(self.m_game.areas.size(), QStringLiteral("0")));
            self.settle(decided, self.winnerArea(decided));
        } else if (step == EndStep::Result) {
            Result(self, decided.game_data.first().id);
            if (self.m_rules.profile == WheelRules::Profile::WithResult)
                updatedata(self);
        } else if (step == EndStep::Reset) {
            // Comes before the round check, so the old reveal is put away even when the next round
            // is already open.
            self.clearReveal();
            if (!sameRound)
                continue; // the next round's table stays as it is
            self.m_stakes.fill(0);
            if (self.m_rules.clearAtReset)
                self.m_coins.clear();
            self.setLabels(QStringList(self.m_game.areas.size(), QStringLiteral("0")));
            if (self.m_rules.strip == WheelRules::Strip::OpenAndReset)
                self.ShowLast10Win();
            else if (self.m_rules.strip == WheelRules::Strip::FirstAfterEnd)
                self.m_showlastdata = false;
            self.setRound(false, true);
            if (self.m_rules.profile == WheelRules::Profile::AtReset)
                updatedata(self);
            self.GetTimer();
        }
    }
}

Routine WheelRound::Result(WheelRound &self, QString roundId)
{
    Form form = self.m_services.api.signedIn();
    form.add(QStringLiteral("game_id"), roundId);
    const auto reply = co_await self.m_services.api.post<BetResult>(self.m_game.resultPath, form, self.m_game.calls());
    if (!reply) {
        qCInfo(lcWheel).noquote() << QStringLiteral("RES_Check + Result + ") + reply.error;
        co_return;
    }
    // The id is kept with the win, so wonRound can't credit one round's win to another.
    self.m_resultRound = roundId;
    self.m_resultWin = reply->win_amount;
    self.announce(*reply);
    if (self.m_rules.profile == WheelRules::Profile::AfterWinOrLoss && (reply->code == 102 || reply->code == 103))
        updatedata(self);
}
