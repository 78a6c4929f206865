/*
 * Loads the plans, remembers one choice of plan or custom amount and places the order for it.
 * PlaceOrder and custompayment both end in choose, which opens the dialog; automatic, upi and
 * openDeposit then work from the remembered choice. The first two do nothing while the dialog is
 * closed. Orders and status checks share the busy count that raise keeps.
 */
#include "AddChips.h"

#include "MoneyText.h"
#include "PaymentOrder.h"
#include "Raised.h"
#include "Records.h"

#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcAddCash, "cardroom.wallet.addcash")

namespace {

lists::ListShape purchaseList()
{
    lists::ListShape shape;
    shape.path = QStringLiteral("api/User/purchase_history");
    shape.member = QStringLiteral("purchase_history");
    shape.columns = {{QStringLiteral("id"), lists::Cell::Text, QStringLiteral("Order")},
        {QStringLiteral("price"), lists::Cell::Text, QStringLiteral("Amount")},
        {QStringLiteral("added_date"), lists::Cell::Date, QStringLiteral("Date")}};
    shape.refusal = lists::Refusal::Unchanged;
    return shape;
}

} // namespace

AddChips::AddChips(Services &services, QObject *parent) : QObject(parent), m_services(services), m_purchases(services)
{
    // The plans are requested at once, so the panel fills without a call from outside.
    API_AddCash();
}

AddChips::~AddChips()
{
    // Ends routines still waiting for a reply before the members they write to are gone.
    stopRoutines(this);
}

QVariantList AddChips::plans() const
{
    QVariantList out;
    for (const PlanDetailchip &plan : m_plans)
        out.append(QVariantMap{{QStringLiteral("id"), plan.id}, {QStringLiteral("coin"), plan.coin},
            {QStringLiteral("price"), plan.price}, {QStringLiteral("title"), plan.title}});
    return out;
}

QString AddChips::balance() const
{
    return money::FormatNumber(m_services.config.GetWallet());
}

void AddChips::raise(bool up)
{
    // Each raise(true) needs exactly one raise(false); a missing one would leave busy() true for
    // good.
    m_busy += up ? 1 : -1;
    emit busyChanged();
}

void AddChips::API_AddCash()
{
    // Emptied before the request, so old plans are not offered while it runs; if it fails, the
    // list stays empty.
    m_plans.clear();
    emit plansChanged();
    fetchPlans(++m_planRequest);
}

Routine AddChips::fetchPlans(quint64 request)
{
    const Form form = m_services.api.signedIn();
    const auto reply = co_await m_services.api.post<PlanDetailsWrapper>(QStringLiteral("api/plan"), form);
    // After two quick calls only the reply to the second counts, whichever arrives first.
    if (!reply || request != m_planRequest)
        co_return;
    QList<PlanDetailchip> sorted = reply->PlanDetails;
    // Compares the coins as numbers: "500" comes before "1000", while as text it would come after.
    // Plans with equal coins keep the order of the reply.
    std::stable_sort(sorted.begin(), sorted.end(), [](const PlanDetailchip &a, const PlanDetailchip &b) {
        return lists::wholeNumber(a.coin) < lists::wholeNumber(b.coin);
    });
    m_plans = sorted;
    emit plansChanged();
}

void AddChips::choose(const QString &planId, const QString &amount, bool custom)
{
    // The dialog's properties share one signal, so the whole choice is stored before it is
    // emitted; otherwise a binding could pair the new amount with the old plan.
    m_planId = planId;
    m_amount = amount;
    m_custom = custom;
    m_dialog = true;
    emit dialogChanged();
}

void AddChips::PlaceOrder(const QString &id, const QString &amount)
{
    choose(id, amount, false);
}

void AddChips::custompayment(const QString &text)
{
    if (text.isEmpty()) {
        m_services.toasts.show(QStringLiteral("Please enter a valid amount"), 3000, QStringLiteral("error"));
        return;
    }
    // The empty plan ID marks a custom amount: planChosen() turns false and upi() refuses it.
    choose(QString(), text, true);
}

qint64 AddChips::wholeAmount() const
{
    return lists::wholeNumber(m_amount);
}

void AddChips::automatic()
{
    if (!m_dialog)
        return;
    // The minimum applies to custom amounts alone: a typed 199 is refused and 200 passes, while a
    // plan priced at 150 goes through.
    if (m_custom && wholeAmount() < 200) {
        m_services.toasts.show(QStringLiteral("Please Enter Minitmum 200"), 3000, QStringLiteral("error"));
        return;
    }
    // The gateway order names the amount only, never the plan.
    Form form = m_services.api.signedIn();
    form.add(QStringLiteral("amount"), m_amount);
    payment::place(*this, m_services,
        {QStringLiteral("api/Plan/Place_Order_Quistel"), form, QStringLiteral("qr_code"), false},
        [this](bool up) { raise(up); });
}

void AddChips::upi()
{
    // This order names the plan and no amount, so it cannot be placed for a custom amount.
    if (!m_dialog || m_planId.isEmpty())
        return;
    Form form = m_services.api.signedIn();
    form.add(QStringLiteral("plan_id"), m_planId).add(QStringLiteral("extra"), QString());
    payment::place(*this, m_services,
        {QStringLiteral("api/plan/Place_Order_upi"), form, QStringLiteral("Intent"), true},
        [this](bool up) { raise(up); });
}

void AddChips::openDeposit(const QString &panel)
{
    // Passes the amount both as a whole number to calculate with and as the text originally
    // chosen.
    const QVariantMap arguments{{QStringLiteral("amount"), wholeAmount()}, {QStringLiteral("amounttext"), m_amount}};
    if (!m_services.panels.open(panel, arguments))
        qCInfo(lcAddCash).noquote() << QStringLiteral("no deposit screen yet: ") + panel;
}

void AddChips::closeDialog()
{
    // The last choice stays stored; the closed dialog is what stops automatic() and upi() from
    // ordering it again.
    m_dialog = false;
    emit dialogChanged();
}

void AddChips::checkstatus()
{
    fetchStatus();
}

Routine AddChips::fetchStatus()
{
    // Tied to the routine's scope, so the busy count also drops on the early return below.
    const Raised raised([this](bool up) { raise(up); });
    const Form form = m_services.api.signedIn();
    const auto reply = co_await m_services.api.post<messageprint>(QStringLiteral("api/plan/check_status"), form);
    if (!reply)
        co_return;
    m_status = reply->message;
    emit statusChanged();
}

void AddChips::PurchaseHistroy()
{
    m_purchases.load(purchaseList());
}
