#pragma once

#include "ListLoader.h"
#include "Routine.h"
#include "Services.h"
#include "WalletRecords.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The add cash panel: the operator's plans (cheapest first), a custom
// amount, the payment-method dialog, the payment status and the purchases.
class AddChips : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through the panels")
    Q_PROPERTY(QVariantList plans READ plans NOTIFY plansChanged)
    Q_PROPERTY(bool dialogShown READ dialogShown NOTIFY dialogChanged)
    Q_PROPERTY(QString amount READ amount NOTIFY dialogChanged)
    Q_PROPERTY(bool planChosen READ planChosen NOTIFY dialogChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString balance READ balance CONSTANT)
    Q_PROPERTY(ListLoader *purchases READ purchases CONSTANT)
public:
    AddChips(Services &services, QObject *parent = nullptr);
    ~AddChips() override;

    QVariantList plans() const;
    bool dialogShown() const { return m_dialog; }
    QString amount() const { return m_amount; }
    bool planChosen() const { return !m_planId.isEmpty(); }
    QString statusText() const { return m_status; }
    bool busy() const { return m_busy > 0; }
    QString balance() const;
    ListLoader *purchases() { return &m_purchases; }

    Q_INVOKABLE void API_AddCash();
    Q_INVOKABLE void PlaceOrder(const QString &id, const QString &amount);
    Q_INVOKABLE void custompayment(const QString &text);
    // The dialog's automatic payment: the order of the last choice.
    Q_INVOKABLE void automatic();
    // The dialog's UPI payment, for a chosen plan.
    Q_INVOKABLE void upi();
    // The dialog's manual and crypto choices open their screens by name.
    Q_INVOKABLE void openDeposit(const QString &panel);
    Q_INVOKABLE void closeDialog();
    Q_INVOKABLE void checkstatus();
    Q_INVOKABLE void PurchaseHistroy();

    const QList<PlanDetailchip> &PlanDetails() const { return m_plans; }
    // The whole rupees the deposit screens take.
    qint64 wholeAmount() const;

signals:
    void plansChanged();
    void dialogChanged();
    void statusChanged();
    void busyChanged();

private:
    Routine fetchPlans(quint64 request);
    Routine fetchStatus();
    void choose(const QString &planId, const QString &amount, bool custom);
    void raise(bool up);

    Services &m_services;
    QList<PlanDetailchip> m_plans;
    quint64 m_planRequest = 0;
    bool m_dialog = false;
    QString m_amount;
    QString m_planId;
    bool m_custom = false;
    QString m_status;
    int m_busy = 0;
    ListLoader m_purchases;
};
