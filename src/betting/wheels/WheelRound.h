#pragma once

#include "ChipRule.h"
#include "RoundClient.h"
#include "WheelRules.h"

// The round of the coin, dice and wheel games: the first timer tick opens
// betting, a decided status ends the round once per round id whatever the
// timer shows, and the end runs on the clock from that status with the
// record of the decided round throughout. A game adds its reveal.
class WheelRound : public RoundClient
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene registry")
    Q_PROPERTY(bool gamestart READ gamestart NOTIFY gateChanged)
    Q_PROPERTY(bool placeBanner READ placeBanner NOTIFY bannerChanged)
    Q_PROPERTY(bool stopBanner READ stopBanner NOTIFY bannerChanged)
    Q_PROPERTY(bool notice READ notice NOTIFY bannerChanged)
    Q_PROPERTY(QVariantList lit READ litAreas NOTIFY litChanged)
    Q_PROPERTY(QString betamount READ betamount NOTIFY chipChanged)
    Q_PROPERTY(bool reconnecting READ reconnecting NOTIFY bannerChanged)
public:
    WheelRound(Services &services, RoundGame game, WheelRules rules, QObject *parent = nullptr);

    bool gamestart() const { return m_gamestart; }
    bool placeBanner() const { return m_placeBanner; }
    bool stopBanner() const { return m_stopBanner; }
    bool notice() const { return m_notice; }
    bool reconnecting() const { return m_reconnecting; }
    QVariantList litAreas() const;
    QList<int> lit() const;
    QString betamount() const { return m_rule.betamount; }

    void enter() override;
    void pause() override;
    void resume() override;
    void chooseChip(int index) override;
    void tapArea(int area) override;
    Q_INVOKABLE void placebet(const QString &code);

    void onTimer(const QString &text) override;
    void onStatus(const QByteArray &text) override;
    void onConnected() override;
    void onDisconnected() override;

signals:
    void gateChanged();
    void bannerChanged();
    void litChanged();

protected:
    // The game's reveal of the decided round, started with the round's end.
    virtual void revealRound(const RoundStatus &decided, const QJsonObject &raw) = 0;
    // The area whose stakes the chips are paid to; -1: none.
    virtual int winnerArea(const RoundStatus &decided) const;
    virtual int settleAt(const RoundStatus &) const { return m_rules.settleAt; }
    virtual int resultAt(const RoundStatus &) const { return m_rules.resultAt; }
    virtual int resetAt(const RoundStatus &) const { return m_rules.resetAt; }
    // The reveal's pieces are put away at the reset.
    virtual void clearReveal() { }
    // The chips of a decided round go to the winners.
    virtual void settle(const RoundStatus &decided, int winner);
    void GetTimer() override;
    void afterBalanceRefresh() override { applyChipRule(); }

    // An area blinks: lit, dark, lit, dark, lit for half a second each.
    static Routine Blink(WheelRound &self, int area, int shows = 3);
    void light(int area, bool on);
    void setGate(bool open);
    void setPlaceBanner(bool shown);
    void applyChipRule();
    void writeOwnLabels();
    // No chip is chosen until the player picks one.
    void unchooseChip();
    // The decided round's result paid the player something.
    bool wonRound(const QString &roundId) const { return m_resultRound == roundId && m_resultWin > 0; }

    const WheelRules m_rules;

private:
    void endRound();
    bool tooDear(int amount) const;
    static Routine Showplacebet(WheelRound &self, int serial);
    static Routine StopBanner(WheelRound &self);
    static Routine ShowNotice(WheelRound &self);
    enum class EndStep { Settle, Result, Reset };
    QList<std::pair<int, EndStep>> endSteps(const RoundStatus &decided) const;
    static Routine RoundEnd(WheelRound &self, RoundStatus decided, int serial);
    static Routine PostBet(WheelRound &self, QString bet, int area, int amount, int chip);
    static Routine Result(WheelRound &self, QString roundId);

    ChipState m_rule;
    bool m_gamestart = false;
    bool m_showlastdata = false;
    bool m_placeBanner = false;
    bool m_stopBanner = false;
    bool m_notice = false;
    bool m_reconnecting = false;
    QString m_resultRound; // the round of the last result read, and its win
    double m_resultWin = 0;
    int m_noticeSerial = 0;
    QList<int> m_lit;   // how many blinks light each area now
    QString m_revealed; // the last round id whose end has run
};
