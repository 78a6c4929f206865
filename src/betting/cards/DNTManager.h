#pragma once

#include "ChipRule.h"
#include "DragonTigerTable.h"

// Dragon vs Tiger against the server's rounds. Betting opens at the first
// timer event after a status; a decided status of the stored round starts the
// end sequence once; the chips above the balance are dimmed.
class DNTManager : public DragonTigerTable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene registry")
    Q_PROPERTY(QString gameid READ gameid NOTIFY gameidChanged)
    Q_PROPERTY(QVariantMap history READ history NOTIFY historyChanged)
public:
    explicit DNTManager(Services &services, QObject *parent = nullptr);

    void enter() override;
    void onTimer(const QString &text) override;
    void onStatus(const QByteArray &text) override;
    void onConnected() override;
    void chooseChip(int index) override;
    void tapArea(int area) override;
    QString ownBalance() const override;

    bool gamestart() const { return m_gamestart; }
    bool gameEnded() const { return m_gameEnded; }
    QString betamount() const { return m_betamount; }
    QString gameid() const { return m_gameid; }
    QVariantMap history() const { return m_history; }

    Q_INVOKABLE void ShowHistoryPrediction();

signals:
    void gameidChanged();
    void historyChanged();

protected:
    void GetTimer() override;
    void afterBet(const JsonResponse &reply) override;
    void afterBalanceRefresh() override;

private:
    void applyChipRule();
    void setChipsEnabled(bool on);
    static Routine showdragontiger(DNTManager &self);
    static Routine endgame(DNTManager &self);

    bool m_gamestart = false;
    bool m_gameEnded = false;
    bool m_click = false;
    QString m_betamount; // empty until betting first opens
    QString m_gameid;
    QString m_shownBalance; // the last bet reply's balance until a refresh
    QVariantMap m_history;
};
