#include "Morvessa_AddCashManager.h"

#include "Dollars.h"
#include "Json.h"
#include "PictureBound.h"
#include "Raised.h"
#include "WalletLists.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDeposit, "cardroom.wallet.deposit")

Morvessa_AddCashManager::Morvessa_AddCashManager(
    Services &services, DepositVariant variant, qint64 amount, QObject *parent)
    : QObject(parent),
      amount(amount),
      m_services(services),
      m_variant(std::move(variant)),
      m_pictures(services.pictures),
      m_picker(services),
      m_history(services)
{
    routeInto(m_picker);
    connect(&m_history, &ListLoader::filled, this, [this] {
        m_historyShown = true;
        emit historyChanged();
    });
    enable();
}

Morvessa_AddCashManager::~Morvessa_AddCashManager()
{
    stopRoutines(this);
}

void Morvessa_AddCashManager::setPicture(const QString &key, const QImage &picture)
{
    m_pictures.set(key, picture);
    emit picturesChanged();
}

// One pick under the variant's key fills this screen.
void Morvessa_AddCashManager::manualScreenshot(const QImage &picture, const QString &base64)
{
    if (m_variant.pickerKey == QLatin1String("manual"))
        setScreenshot(picture, base64);
}

void Morvessa_AddCashManager::providerScreenshot(const QImage &picture, const QString &base64)
{
    if (m_variant.pickerKey == QLatin1String("Morvessa"))
        setScreenshot(picture, base64);
}

void Morvessa_AddCashManager::setScreenshot(const QImage &picture, const QString &base64)
{
    SSstring = base64;
    setPicture(QStringLiteral("screenshot"), picture);
    emit screenshotChanged();
}

void Morvessa_AddCashManager::setUtr(const QString &utr)
{
    if (m_utr == utr)
        return;
    m_utr = utr;
    emit utrChanged();
}

void Morvessa_AddCashManager::enable()
{
    if (m_variant.header == DepositVariant::Header::Rupees) {
        m_title = QStringLiteral("Please pay ") + QString::number(amount);
        emit titleChanged();
    }
    if (m_variant.resetsPreview) {
        // The preview and the screenshot it shows go together: a cleared
        // preview never sends an earlier picture.
        SSstring.clear();
        m_pictures.remove(QStringLiteral("screenshot"));
        emit screenshotChanged();
    }
    fetchDetails(++m_detailsRequest);
    if (m_variant.header == DepositVariant::Header::Dollars) {
        // An unreadable rate keeps the header as it was.
        if (const auto pay = dollars::fromRupees(QString::number(amount), m_services.config.getdollar())) {
            m_title = QStringLiteral("Please Pay ") + dollars::twoDecimals(*pay);
            emit titleChanged();
        }
    }
}

Routine Morvessa_AddCashManager::fetchDetails(quint64 request)
{
    const Form form = m_services.api.signedIn();
    const auto reply = co_await m_services.api.post<QJsonObject>(m_variant.detailsPath, form);
    if (!reply || request != m_detailsRequest)
        co_return;
    if (!m_variant.addressMember.isEmpty())
        m_address = json::textOf(reply->value(m_variant.addressMember));
    emit detailsChanged();
    const QUrl picture(json::textOf(reply->value(QStringLiteral("qr_image"))), QUrl::StrictMode);
    if (picture.isValid() && (picture.scheme() == QLatin1String("http") || picture.scheme() == QLatin1String("https")))
        downloadQr(picture, request);
    else
        qCWarning(lcDeposit) << "Error downloading image: no picture address";
}

Routine Morvessa_AddCashManager::downloadQr(QUrl address, quint64 request)
{
    const HttpResult result = co_await m_services.api.download(address);
    if (request != m_detailsRequest)
        co_return;
    const QImage picture = result.ok ? picturebound::decode(result.body, address.fileName()) : QImage();
    if (picture.isNull()) {
        qCWarning(lcDeposit).noquote() << QStringLiteral("Error downloading image: ")
                + (result.ok ? QStringLiteral("not a picture") : result.error);
        co_return;
    }
    setPicture(QStringLiteral("qr"), picture);
    m_qrShown = true;
    emit detailsChanged();
}

void Morvessa_AddCashManager::CopyToClipboard()
{
    if (m_variant.addressMember.isEmpty())
        return;
    m_services.device.copyText(m_address);
    m_services.toasts.show(QStringLiteral("Address Copied"), 4000);
}

void Morvessa_AddCashManager::pickScreenshot()
{
    m_picker.LoadImage(m_variant.pickerKey);
}

void Morvessa_AddCashManager::addcashbutton()
{
    Form form;
    form.add(QStringLiteral("utr"), m_utr)
        .add(QStringLiteral("user_id"), m_services.config.GetId())
        .add(QStringLiteral("price"), QString::number(amount))
        .add(QStringLiteral("ss_image"), SSstring)
        .add(QStringLiteral("token"), m_services.config.GetToken());
    if (!m_variant.type.isEmpty())
        form.add(QStringLiteral("type"), m_variant.type);
    claim(form);
}

Routine Morvessa_AddCashManager::claim(Form form)
{
    const Raised raised([this](bool up) {
        m_busy += up ? 1 : -1;
        emit busyChanged();
    });
    const auto reply = co_await m_services.api.post<QJsonObject>(QStringLiteral("api/Plan/addcash"), form, sentOnce());
    if (!reply)
        co_return;
    const QString message = json::textOf(reply->value(QStringLiteral("message")));
    const QJsonValue code = reply->value(QStringLiteral("code"));
    if (!code.isUndefined() && json::integerOf(code) != 200) {
        // A refusal is no purchase: the player keeps the screen and what was typed.
        m_services.toasts.show(message, 4000, QStringLiteral("error"));
        co_return;
    }
    m_services.toasts.show(message
            + QStringLiteral(", Thank you for the purchase, our team will shortly add your amount into your wallet."),
        4000);
    setUtr(QString());
    emit closeRequested();
}

void Morvessa_AddCashManager::purchaehistorybutton()
{
    m_history.load(lists::depositHistory());
}

void Morvessa_AddCashManager::closeHistory()
{
    m_historyShown = false;
    emit historyChanged();
}
