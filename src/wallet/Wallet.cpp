/*
 * Registers the wallet's panels by name, each with its QML file and a lambda that makes the object
 * behind it. A lambda gets the parent, which it passes on as the new object's owner, and the
 * arguments of the opening, from which some panels read an amount, a game list or a mode. The
 * lambdas hold services and profiles by reference, so both must outlive the registered panels.
 */
#include "Wallet.h"

#include "AddCash_Torvane.h"
#include "AddChips.h"
#include "Crypto.h"
#include "Morvessa_AddCashManager.h"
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
             // Redeem and WithdrawLogs share one QML file and one class; the call made before the
             // return is what sets them apart.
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
             // Without the argument the list is empty, and WalletHistory then offers no game tabs.
             return new WalletHistory(
                 services, arguments.value(QStringLiteral("activegamenames")).toStringList(), parent);
         }});
    for (const auto &[name, variant] :
        {std::pair{"INR_Manual", DepositVariant::inr()}, std::pair{"USDT_Manual", DepositVariant::usdt()}}) {
        // variant is captured by value because the list of pairs is gone when the loop ends.
        panels.add(QLatin1String(name),
            {view("ManualDepositPanel.qml"), [&services, variant](QObject *parent, const QVariantMap &arguments) {
                 // A missing amount, or one that is not a number, reads as 0.
                 return new Morvessa_AddCashManager(
                     services, variant, arguments.value(QStringLiteral("amount")).toLongLong(), parent);
             }});
    }
    // The rupee field takes digits only: the whole rupees of the choice.
    panels.add(QStringLiteral("USDT_Auto"),
        {view("CryptoPanel.qml"), [&services](QObject *parent, const QVariantMap &arguments) {
             return new Crypto(
                 services, QString::number(arguments.value(QStringLiteral("amount")).toLongLong()), parent);
         }});
    // The home and the game tables open it the same way; request comes with
    // the opening and is a deposit unless told otherwise.
    panels.add(QStringLiteral("AgentCashier"),
        {view("CashierPanel.qml"), [&services](QObject *parent, const QVariantMap &arguments) {
             // A request of 0 passes false, any other number true; the default of 1 applies only
             // when the argument is absent.
             return new AddCash_Torvane(services, arguments.value(QStringLiteral("request"), 1).toInt() != 0, parent);
         }});
}
