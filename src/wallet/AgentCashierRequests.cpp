/*
 * Carries out the cashier's traffic with the server and the panel steps around it. fetchAgents
 * turns a reply into priced tiles, openAgent passes the chosen agent to the chat, and purchaseYes
 * builds a form for the current direction and gives it to send. The agent ID in that form comes
 * from the chat, so a conversation has to be opened before a request can name its agent. A
 * successful send closes the panel, while a failed one leaves the entries in place.
 */
#include "AddCash_Torvane.h"

#include "Dollars.h"
#include "ListRules.h"
#include "Raised.h"
#include "Records.h"
#include "WalletLists.h"

#include <QLocale>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCashier)

// The cashier's requests: the agents for an amount, the deposit or withdraw
// request, and the purchases.

namespace {

// Rupees for coins at a rate per 100 coins, in single precision.
QString cost(qint64 coins, const QString &rate)
{
    // For 500 coins at a rate of "90" this gives 500 / 100 * 90 = 450. The C locale reads "92.5"
    // with a decimal point whatever the device's language, and a rate that is not a number counts
    // as 0.
    return dollars::plain(float(coins) / 100.0f * QLocale::c().toFloat(rate.trimmed()));
}

} // namespace

// Only the newest fetch fills the tiles: their prices are always those of
// the amount that a request will name.
Routine AddCash_Torvane::fetchAgents(QString coins, quint64 request)
{
    Form form = m_services.api.signedIn();
    form.add(QStringLiteral("amount"), coins);
    const auto reply = co_await m_services.api.post<AgentRootData>(QStringLiteral("api/User/getAgentList"), form);
    // clearall and every later search raise m_agentsRequest, so a slow reply for an earlier amount
    // ends here.
    if (!reply || request != m_agentsRequest)
        co_return;
    clearAgents();
    m_noAgents = reply->data.isEmpty();
    if (m_noAgents) {
        emit agentsChanged();
        m_services.toasts.show(QStringLiteral("No agents found"), 3000, QStringLiteral("error"));
        co_return;
    }
    // The price is worked out from the whole number, while the tile repeats the amount as it was
    // given.
    const qint64 whole = lists::wholeNumber(coins);
    m_agents = reply->data;
    for (const AgentData &agent : std::as_const(m_agents)) {
        const QString line = m_request
            ? coins + QStringLiteral(" coins in ") + cost(whole, agent.agent_deposite_rate) + QStringLiteral(" Rs")
            : cost(whole, agent.agent_withdraw_rate) + QStringLiteral(" Rs for ") + coins + QStringLiteral(" Coins");
        m_tiles.append(QVariantMap{{QStringLiteral("name"), agent.first_name}, {QStringLiteral("line"), line}});
    }
    // Set again because chooserequestwithdraw can change the direction without updating the
    // caption.
    m_rateText = m_request ? QStringLiteral("Deposit Rate") : QStringLiteral("Withdraw Rate");
    emit lookChanged();
    emit agentsChanged();
}

void AddCash_Torvane::openAgent(int index)
{
    // Guards against an index from a list that has since been emptied or become shorter.
    if (index < 0 || index >= m_agents.size())
        return;
    setPanel(QString());
    m_chat.open(m_agents.at(index));
}

void AddCash_Torvane::showrequestpanel()
{
    setPanel(m_request ? QStringLiteral("request") : QStringLiteral("purchase"));
}

void AddCash_Torvane::paymentPanel()
{
    // Each opening starts again from the listed amount and discards an earlier edit of the payment
    // amount.
    setPaymentamount(finalamount);
    setPanel(QStringLiteral("payment"));
}

void AddCash_Torvane::closePanel()
{
    setPanel(QString());
}

void AddCash_Torvane::purchaseYes()
{
    // An amount of "99" stops here and "100" goes on. The refusal goes to the log, with no toast.
    if (m_paymentAmount.isEmpty() || lists::wholeNumber(m_paymentAmount) < 100) {
        qCInfo(lcCashier) << "request below 100 coins not sent";
        return;
    }
    Form form = m_services.api.signedIn();
    if (m_request) {
        // A deposit sends the amount as edited in the payment panel, together with the proof of
        // payment.
        form.add(QStringLiteral("coins"), m_paymentAmount)
            .add(QStringLiteral("agent_id"), m_chat.agentID)
            .add(QStringLiteral("ss_image"), SSstring)
            .add(QStringLiteral("utr"), m_utr);
        send(QStringLiteral("api/Plan/puchaseFromAgent"), form, true);
    } else {
        // The coins the agents were listed for, whatever the confirmation shows.
        form.add(QStringLiteral("coins"), finalamount)
            .add(QStringLiteral("agent_id"), m_chat.agentID)
            .add(QStringLiteral("mobile"), m_services.config.getmobile());
        send(QStringLiteral("api/Redeem/withdrawRequestForAgent"), form, false);
    }
}

Routine AddCash_Torvane::send(QString path, Form form, bool deposit)
{
    const Raised raised([this](bool up) {
        m_busy += up ? 1 : -1;
        emit busyChanged();
    });
    const auto reply = co_await m_services.api.post<messageprint>(path, form, sentOnce());
    // Without a reply the panel, UTR and screenshot stay, so the player need not enter them again.
    if (!reply)
        co_return;
    // A refusal shows the server's own text and also keeps the entries.
    if (reply->code != 200) {
        m_services.toasts.show(reply->message, 3000, QStringLiteral("error"));
        co_return;
    }
    setPanel(QString());
    if (deposit) {
        m_services.toasts.show(QStringLiteral("Thank you for your request"), 3000);
        // The proof belongs to the request just accepted; left in place, it would go out with the
        // next deposit too.
        setUtr(QString());
        setScreenshot(QImage(), QString());
    } else {
        m_services.toasts.show(QStringLiteral("Thank you for your Withdraw"), 3000);
    }
}

void AddCash_Torvane::PurchaseHistroy()
{
    m_purchases.load(lists::agentPurchases());
}

void AddCash_Torvane::pickScreenshot()
{
    m_picker.LoadImage(QStringLiteral("manual"));
}
