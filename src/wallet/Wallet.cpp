#include "Wallet.h"

#include "AddChips.h"
#include "WalletHistory.h"
#include "WithDrawalLogs.h"

namespace {

QUrl view(const char *file)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Cardroom/Wallet/") + QLatin1String(file));
}

} // namespace

void registerWallet(Services &services, ProfileManager &profiles)
{
    Panels &panels = services.panels;
    panels.add(QStringLiteral("AddCash"), {view("AddCashPanel.qml"), [&services](QObject *parent, const QVariantMap &) {
                                               return new AddChips(services, parent);
                                           }});
    panels.add(QStringLiteral("Redeem"),
        {view("WithdrawPanel.qml"), [&services, &profiles](QObject *parent, const QVariantMap &) {
             auto *panel = new WithDrawalLogs(services, profiles, parent);
             panel->OnRedeem();
             return panel;
         }});
    panels.add(QStringLiteral("WithdrawLogs"),
        {view("WithdrawPanel.qml"), [&services, &profiles](QObject *parent, const QVariantMap &) {
             auto *panel = new WithDrawalLogs(services, profiles, parent);
             panel->OnWithdrawalLog();
             return panel;
         }});
    panels.add(QStringLiteral("History"),
        {view("HistoryPanel.qml"), [&services](QObject *parent, const QVariantMap &arguments) {
             return new WalletHistory(
                 services, arguments.value(QStringLiteral("activegamenames")).toStringList(), parent);
         }});
}
