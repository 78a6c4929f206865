#include "WithDrawalLogs.h"

#include "Raised.h"
#include "WalletLists.h"
#include "WalletRecords.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// The log's rows belong to the scene the panel opens over, as the panel does
// on the home: they stay from one opening to the next, so that a refused or
// failed reload keeps what the player has seen.
ListLoader *sceneLog(Services &services, QObject *panel)
{
    QObject *owner = services.scenes.manager() ? services.scenes.manager() : panel;
    const QString name = QStringLiteral("withdrawalLog");
    auto *log = owner->findChild<ListLoader *>(name, Qt::FindDirectChildrenOnly);
    if (!log) {
        log = new ListLoader(services, owner);
        log->setObjectName(name);
    }
    return log;
}

} // namespace

WithDrawalLogs::WithDrawalLogs(Services &services, ProfileManager &profiles, QObject *parent)
    : QObject(parent), m_services(services), m_profiles(profiles), m_log(sceneLog(services, this))
{
    connect(m_log, &ListLoader::filled, this, [this] { setRedeem(false); });
}

WithDrawalLogs::~WithDrawalLogs()
{
    stopRoutines(this);
}

void WithDrawalLogs::setRedeem(bool shown)
{
    if (m_redeem == shown)
        return;
    m_redeem = shown;
    emit viewChanged();
}

void WithDrawalLogs::OnWithdrawalLog()
{
    m_log->load(lists::withdrawalLog());
}

void WithDrawalLogs::OnRedeem()
{
    setRedeem(true);
    m_total = m_services.config.GetWallet();
    emit walletsChanged();
    fetchWallets();
    fetchOptions(++m_optionsRequest);
}

Routine WithDrawalLogs::fetchWallets()
{
    Form form;
    form.add(QStringLiteral("fcm"), QString())
        .add(QStringLiteral("app_version"), m_services.config.settings().appVersion)
        .add(QStringLiteral("id"), m_services.config.GetId())
        .add(QStringLiteral("token"), m_services.config.GetToken());
    CallOptions options;
    options.logReply = false; // it carries the session token
    const auto reply = co_await m_services.api.post<newLogInOutputs>(QStringLiteral("api/User/profile"), form, options);
    if (!reply || reply->code != 200 || reply->user_data.isEmpty())
        co_return;
    const UserDatum &user = reply->user_data.first();
    m_bonus = user.bonus_wallet;
    m_winning = user.winning_wallet;
    m_unutilized = user.unutilized_wallet;
    emit walletsChanged();
}

Routine WithDrawalLogs::fetchOptions(quint64 request)
{
    m_optionsBusy = true;
    emit optionsChanged();
    const Form form = m_services.api.signedIn();
    const auto reply = co_await m_services.api.post<Redeem_Outputs>(QStringLiteral("api/Redeem/list"), form);
    if (request != m_optionsRequest)
        co_return;
    m_optionsBusy = false;
    if (reply && reply->code == 200) {
        // Only a plain file name may name a picture in the operator's folder.
        static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.-]+$"));
        m_options.clear();
        for (auto it = reply->List.crbegin(); it != reply->List.crend(); ++it) {
            const bool picture = plain.match(it->img).hasMatch() && !it->img.contains(QLatin1String(".."));
            m_options.append(QVariantMap{{QStringLiteral("id"), it->id}, {QStringLiteral("title"), it->title},
                {QStringLiteral("coin"), it->coin}, {QStringLiteral("amount"), it->amount},
                {QStringLiteral("picture"),
                    picture ? m_services.api.address(QStringLiteral("data/Redeem/") + it->img) : QUrl()}});
        }
        m_nodata = false;
    } else if (reply) {
        m_nodata = true;
    }
    emit optionsChanged();
}

void WithDrawalLogs::RedeemClick(int option)
{
    m_indexOk = 1;
    if (option < 0 || option >= m_options.size())
        return;
    const QVariantMap chosen = m_options.at(option).toMap();
    bool ok = false;
    const double amount = QLocale::c().toDouble(chosen.value(QStringLiteral("amount")).toString().trimmed(), &ok);
    if (!ok || !(amount > 0)) {
        m_services.toasts.show(QStringLiteral("Insufficient Winning Wallet"), 3000, QStringLiteral("error"));
        return;
    }
    Form form = m_services.api.signedIn();
    form.add(QStringLiteral("mobile"), QString())
        .add(QStringLiteral("redeem_id"), chosen.value(QStringLiteral("id")).toString());
    withdraw(QStringLiteral("api/Redeem/Withdraw"), form, true);
}

void WithDrawalLogs::customredeem(const QString &text)
{
    if (text.isEmpty()) {
        m_services.toasts.show(QStringLiteral("Please enter custom amount"), 3000, QStringLiteral("error"));
        return;
    }
    Form form = m_services.api.signedIn();
    form.add(QStringLiteral("amount"), text);
    withdraw(QStringLiteral("api/Redeem/Withdraw_custom"), form, false);
}

Routine WithDrawalLogs::withdraw(QString path, Form form, bool option)
{
    const Raised raised([this](bool up) {
        m_sending += up ? 1 : -1;
        emit sendingChanged();
    });
    const auto reply = co_await m_services.api.post<messageprint>(path, form, sentOnce());
    if (!reply)
        co_return;
    const bool accepted = reply->code == 200;
    m_services.toasts.show(reply->message, 3000, accepted ? QStringLiteral("info") : QStringLiteral("error"));
    if (!accepted)
        co_return;
    if (!option)
        emit customAccepted();
    // The home's balance follows; the refresh outlives this panel.
    m_profiles.setdetails(m_profiles);
    if (option) {
        m_message = reply->message;
        m_messageShown = true;
        emit messageChanged();
    }
}

void WithDrawalLogs::closeredeem()
{
    setRedeem(false);
}

void WithDrawalLogs::OnOk()
{
    if (m_indexOk == 0 || m_indexOk == 2) {
        emit closeRequested();
    } else if (m_indexOk == 1) {
        m_messageShown = false;
        emit messageChanged();
        setRedeem(false);
        OnWithdrawalLog();
    }
}
