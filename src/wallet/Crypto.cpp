#include "Crypto.h"

#include "Dollars.h"
#include "QRCodeHelper.h"
#include "Raised.h"
#include "WalletRecords.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcCrypto, "cardroom.wallet.crypto")

Crypto::Crypto(Services &services, QString rupees, QObject *parent)
    : QObject(parent), m_services(services), m_pictures(services.pictures), m_rupees(std::move(rupees))
{
    enable();
}

Crypto::~Crypto()
{
    stopRoutines(this);
}

void Crypto::enable()
{
    m_qrShown = false;
    m_payNow.clear();
    emit orderChanged();
    convert();
}

void Crypto::setAmounttext(const QString &rupees)
{
    if (m_rupees == rupees)
        return;
    m_rupees = rupees;
    emit amountsChanged();
    convert();
}

void Crypto::setDollarConversion(const QString &dollars)
{
    if (m_dollars == dollars)
        return;
    m_dollars = dollars;
    emit amountsChanged();
}

void Crypto::convert()
{
    if (!dollars::rateUsable(m_services.config.getdollar())) {
        // No rate, no dollar amount: nothing can be ordered.
        setDollarConversion(QString());
        return;
    }
    const auto quotient = dollars::fromRupees(m_rupees, m_services.config.getdollar());
    if (!quotient) {
        qCWarning(lcCrypto) << "Invalid input, please enter a valid number.";
        return;
    }
    setDollarConversion(dollars::plain(*quotient));
}

void Crypto::OnRedeem()
{
    if (m_dollars.isEmpty()) {
        qCInfo(lcCrypto) << "no dollar amount, no order";
        return;
    }
    Form form = m_services.api.signedIn();
    form.add(QStringLiteral("amount"), m_dollars).add(QStringLiteral("coin"), m_rupees);
    order(form);
}

Routine Crypto::order(Form form)
{
    // The ring goes when the request ends, whatever its end.
    const Raised raised([this](bool up) {
        m_loading += up ? 1 : -1;
        emit loadingChanged();
    });
    const auto reply =
        co_await m_services.api.post<PaymentData>(QStringLiteral("api/Plan/Place_Order_NowPayment"), form, sentOnce());
    if (!reply) {
        qCWarning(lcCrypto).noquote() << QStringLiteral("Error: ") + reply.error;
        co_return;
    }
    if (reply->code != 200) {
        m_services.toasts.show(reply->message, 3000, QStringLiteral("error"));
        co_return;
    }
    m_address = reply->pay_address;
    m_payNow = QStringLiteral("Pay now ") + dollars::plain(reply->pay_amount) + QLatin1Char(' ') + reply->coin_type;
    m_pictures.set(QStringLiteral("qr"), QRCodeHelper::GetQRCodeAsTexture2D(QRCodeHelper::encode(m_address), 20));
    m_qrShown = true;
    emit orderChanged();
}

void Crypto::copytext()
{
    m_services.device.copyText(m_address);
    m_services.toasts.show(QStringLiteral("Address Copied"), 3000);
}
