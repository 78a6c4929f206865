#pragma once

#include "DragonTigerTable.h"

#include <QJsonObject>

// The bets post's reply of the local round.
struct DNTLocal_GameData
{
    QString message;
    int bet_id = 0;
    QString card_dragon, card_tiger;
    int winning = 0;
    QString wallet;
    int game_id = 0;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(DNTLocal_GameData, (), (message, bet_id, card_dragon, card_tiger, winning, wallet, game_id, code))

// Dragon vs Tiger counted on the device: fifteen seconds of betting, the
// player's bets sent in one post at the end, the reply revealed; a round
// without bets is dealt here for show. Bots and totals are decoration.
class DNTManager_Local : public DragonTigerTable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene registry")
public:
    explicit DNTManager_Local(Services &services, QObject *parent = nullptr);

    void enter() override;
    void pause() override { }
    void resume() override { }
    void chooseChip(int index) override;
    void tapArea(int area) override;
    QString ownBalance() const override;

    int time() const { return m_time; }
    bool canbet() const { return m_canbet; }
    double localwallet() const { return m_localwallet; }
    QStringList bets() const { return m_bets; }
    QStringList betplace() const { return m_betplace; }

    // One second of the countdown; public so that tests can step it.
    void timecountdown();

private:
    void displayprofiles();
    void PutBet(int area, int amount);
    void writeTotals();
    void raiseTotal(int area);
    void endRound();
    void fail(const QString &message);
    void showWallet(const QString &text);
    void settle(int winner, const DNTLocal_GameData *reply);
    static Routine ticking(DNTManager_Local &self);
    static Routine schedule(DNTManager_Local &self, int generation, bool status);
    static Routine displayrandomamount(DNTManager_Local &self);
    static Routine aibet(DNTManager_Local &self);
    static Routine onlinebet(DNTManager_Local &self);
    static Routine UpdateBackendWithAllBets(DNTManager_Local &self);
    static Routine showResult(
        DNTManager_Local &self, QString dragon, QString tiger, int winner, DNTLocal_GameData reply, bool fromServer);

    int m_time = 3;
    bool m_StartGame = false;
    bool m_canbet = false;
    bool m_getwinner = false;
    bool m_click = false;
    int m_mybet = 0;
    QStringList m_bets;
    QStringList m_betplace;
    int m_totals[3] = {0, 0, 0};
    double m_localwallet = 0;
    QString m_walletText; // the balance shown: the stored one, less the stakes, or the reply's
    bool m_hasWallet = false;
    int m_scheduleGeneration = 0;
};
