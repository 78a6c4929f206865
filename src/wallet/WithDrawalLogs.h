#pragma once

#include "ListLoader.h"
#include "ProfileManager.h"
#include "Routine.h"
#include "Services.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The withdraw panel: the withdrawal log, and the redeem view with the
// player's wallets, the operator's redeem options and a custom amount.
class WithDrawalLogs : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through the panels")
    Q_PROPERTY(bool redeemShown READ redeemShown NOTIFY viewChanged)
    Q_PROPERTY(ListLoader *log READ log CONSTANT)
    Q_PROPERTY(QVariantList options READ options NOTIFY optionsChanged)
    Q_PROPERTY(bool nodata READ nodata NOTIFY optionsChanged)
    Q_PROPERTY(bool optionsBusy READ optionsBusy NOTIFY optionsChanged)
    Q_PROPERTY(QString total READ total NOTIFY walletsChanged)
    Q_PROPERTY(QString bonus READ bonus NOTIFY walletsChanged)
    Q_PROPERTY(QString winning READ winning NOTIFY walletsChanged)
    Q_PROPERTY(QString unutilized READ unutilized NOTIFY walletsChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool messageShown READ messageShown NOTIFY messageChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
public:
    WithDrawalLogs(Services &services, ProfileManager &profiles, QObject *parent = nullptr);
    ~WithDrawalLogs() override;

    bool redeemShown() const { return m_redeem; }
    ListLoader *log() { return m_log; }
    QVariantList options() const { return m_options; }
    bool nodata() const { return m_nodata; }
    bool optionsBusy() const { return m_optionsBusy; }
    QString total() const { return m_total; }
    QString bonus() const { return m_bonus; }
    QString winning() const { return m_winning; }
    QString unutilized() const { return m_unutilized; }
    QString message() const { return m_message; }
    bool messageShown() const { return m_messageShown; }
    bool sending() const { return m_sending > 0; }
    int Index_Ok() const { return m_indexOk; }

    Q_INVOKABLE void OnWithdrawalLog();
    Q_INVOKABLE void OnRedeem();
    Q_INVOKABLE void RedeemClick(int option);
    Q_INVOKABLE void customredeem(const QString &text);
    Q_INVOKABLE void closeredeem();
    Q_INVOKABLE void OnOk();

signals:
    void viewChanged();
    void optionsChanged();
    void walletsChanged();
    void messageChanged();
    void sendingChanged();
    // The custom amount was accepted: its field empties.
    void customAccepted();
    // OK in the closing mode: the whole panel goes.
    void closeRequested();

private:
    Routine fetchWallets();
    Routine fetchOptions(quint64 request);
    Routine withdraw(QString path, Form form, bool option);
    void setRedeem(bool shown);

    Services &m_services;
    ProfileManager &m_profiles;
    ListLoader *m_log; // the scene's, see sceneLog
    bool m_redeem = false;
    QVariantList m_options;
    bool m_nodata = false;
    bool m_optionsBusy = false;
    quint64 m_optionsRequest = 0;
    QString m_total, m_bonus, m_winning, m_unutilized;
    QString m_message;
    bool m_messageShown = false;
    int m_sending = 0;
    int m_indexOk = 0;
};
