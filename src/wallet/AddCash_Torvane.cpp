/*
 * Holds the cashier's screen state and starts the search for agents. Both listing calls copy the
 * chosen amount into finalamount, raise m_agentsRequest and hand the new number to fetchAgents,
 * which drops its reply if the number has moved on meanwhile. The setters emit only on a real
 * change, so a two-way binding settles instead of looping. clearall brings the list back to its
 * empty state, and the constructor uses it for the first one.
 */
#include "AddCash_Torvane.h"

#include "ListRules.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcCashier, "cardroom.wallet.cashier")

AddCash_Torvane::AddCash_Torvane(Services &services, bool request, QObject *parent)
    : QObject(parent),
      m_services(services),
      m_pictures(services.pictures),
      m_picker(services),
      m_chat(services),
      m_purchases(services),
      m_request(request)
{
    routeInto(m_picker);
    // Reads m_request for the rate caption, so the direction has to be set before this runs.
    clearall();
    changetext(!request);
}

AddCash_Torvane::~AddCash_Torvane()
{
    // Routines waiting for a reply still use this object's members, so they are stopped before
    // those members are destroyed.
    stopRoutines(this);
}

QString AddCash_Torvane::cointext() const
{
    return m_withdrawLook ? QStringLiteral("Select withdraw amount") : QStringLiteral("Select payment amount");
}

void AddCash_Torvane::setAmount(const QString &amount)
{
    if (m_amount == amount)
        return;
    m_amount = amount;
    emit amountChanged();
}

void AddCash_Torvane::setPaymentamount(const QString &amount)
{
    if (m_paymentAmount == amount)
        return;
    m_paymentAmount = amount;
    emit paymentamountChanged();
}

void AddCash_Torvane::setUtr(const QString &utr)
{
    if (m_utr == utr)
        return;
    m_utr = utr;
    emit utrChanged();
}

void AddCash_Torvane::setPanel(const QString &panel)
{
    if (m_panel == panel)
        return;
    m_panel = panel;
    emit panelChanged();
}

void AddCash_Torvane::setScreenshot(const QImage &picture, const QString &base64)
{
    SSstring = base64;
    if (picture.isNull())
        m_pictures.remove(QStringLiteral("screenshot"));
    else
        m_pictures.set(QStringLiteral("screenshot"), picture);
    // Emitted without comparing, since a new picture can stand behind an unchanged source text.
    emit screenshotChanged();
}

void AddCash_Torvane::chooserequestwithdraw(bool value)
{
    if (m_request == value)
        return;
    m_request = value;
    emit requestChanged();
    // paymenttitle depends on m_request but notifies through panelChanged, so the panel's title
    // would go stale without this.
    emit panelChanged();
}

void AddCash_Torvane::changetext(bool trigger)
{
    m_withdrawLook = trigger;
    emit lookChanged();
}

void AddCash_Torvane::clearAgents()
{
    m_agents.clear();
    m_tiles.clear();
    emit agentsChanged();
}

void AddCash_Torvane::clearall()
{
    // Makes a reply still under way outdated, so it cannot refill the list emptied here.
    ++m_agentsRequest;
    setAmount(QString());
    clearAgents();
    m_noAgents = true;
    m_rateText = m_request ? QStringLiteral("Deposit Rate") : QStringLiteral("Withdraw Rate");
    emit agentsChanged();
    emit lookChanged();
}

void AddCash_Torvane::GetAgentListing()
{
    if (m_amount.isEmpty() || m_amount == QLatin1String("0")) {
        m_services.toasts.show(QStringLiteral("Please enter a valid amount"), 3000, QStringLiteral("error"));
        return;
    }
    if (lists::wholeNumber(m_amount) < 100) {
        m_services.toasts.show(QStringLiteral("Please enter a number greater than 100"), 3000, QStringLiteral("error"));
        return;
    }
    finalamount = m_amount;
    emit agentsChanged();
    fetchAgents(finalamount, ++m_agentsRequest);
}

void AddCash_Torvane::GetAgentListingbutton(const QString &coins)
{
    // m_amount is left alone, so the typed amount and finalamount can differ after this call.
    finalamount = coins;
    emit agentsChanged();
    fetchAgents(coins, ++m_agentsRequest);
}
