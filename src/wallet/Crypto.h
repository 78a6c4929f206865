#pragma once

#include "Routine.h"
#include "ScreenPictures.h"
#include "Services.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The crypto deposit: the rupee amount in dollars at the operator's rate, the
// order, and the pay address it returns, as text and as a QR picture.
class Crypto : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through the panels")
    Q_PROPERTY(QString amounttext READ amounttext WRITE setAmounttext NOTIFY amountsChanged)
    Q_PROPERTY(QString dollarConversion READ dollarConversion WRITE setDollarConversion NOTIFY amountsChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool qrShown READ qrShown NOTIFY orderChanged)
    Q_PROPERTY(QString addresstext READ addresstext NOTIFY orderChanged)
    Q_PROPERTY(QString paynowtext READ paynowtext NOTIFY orderChanged)
    Q_PROPERTY(QString qrSource READ qrSource NOTIFY orderChanged)
public:
    Crypto(Services &services, QString rupees, QObject *parent = nullptr);
    ~Crypto() override;

    QString amounttext() const { return m_rupees; }
    void setAmounttext(const QString &rupees);
    QString dollarConversion() const { return m_dollars; }
    void setDollarConversion(const QString &dollars);
    bool loading() const { return m_loading > 0; }
    bool qrShown() const { return m_qrShown; }
    QString addresstext() const { return m_address; }
    QString paynowtext() const { return m_payNow; }
    QString qrSource() const { return m_pictures.source(QStringLiteral("qr")); }

    // Back to the input state, the dollars worked out again.
    void enable();
    Q_INVOKABLE void OnRedeem();
    Q_INVOKABLE void copytext();
    // Built for controls that pass a text; none does yet.
    void showtoastmessage(const QString &message) { m_services.toasts.show(message, 3000); }

signals:
    void amountsChanged();
    void loadingChanged();
    void orderChanged();

private:
    void convert();
    Routine order(Form form);

    Services &m_services;
    ScreenPictures m_pictures;
    QString m_rupees, m_dollars, m_address, m_payNow;
    int m_loading = 0;
    bool m_qrShown = false;
};
