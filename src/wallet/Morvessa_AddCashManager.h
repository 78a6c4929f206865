#pragma once

#include "DepositVariant.h"
#include "GalleryPicker.h"
#include "ListLoader.h"
#include "Routine.h"
#include "ScreenPictures.h"
#include "Services.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The manual deposit screen: where to pay (a UPI id or a USDT address, with
// its QR picture), the payment's reference and screenshot, the claim, and
// the player's deposits.
class Morvessa_AddCashManager : public QObject, public ScreenshotReceiver
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through the panels")
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString address READ address NOTIFY detailsChanged)
    Q_PROPERTY(bool usdt READ usdt CONSTANT)
    Q_PROPERTY(bool qrShown READ qrShown NOTIFY detailsChanged)
    Q_PROPERTY(bool screenshotShown READ screenshotShown NOTIFY screenshotChanged)
    Q_PROPERTY(QString qrSource READ qrSource NOTIFY picturesChanged)
    Q_PROPERTY(QString screenshotSource READ screenshotSource NOTIFY picturesChanged)
    Q_PROPERTY(QString utr READ utr WRITE setUtr NOTIFY utrChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool historyShown READ historyShown NOTIFY historyChanged)
    Q_PROPERTY(ListLoader *history READ history CONSTANT)
public:
    Morvessa_AddCashManager(Services &services, DepositVariant variant, qint64 amount, QObject *parent = nullptr);
    ~Morvessa_AddCashManager() override;

    QString title() const { return m_title; }
    QString address() const { return m_address; }
    bool usdt() const { return m_variant.header == DepositVariant::Header::Dollars; }
    bool qrShown() const { return m_qrShown; }
    bool screenshotShown() const { return !SSstring.isEmpty(); }
    QString qrSource() const { return m_pictures.source(QStringLiteral("qr")); }
    QString screenshotSource() const { return m_pictures.source(QStringLiteral("screenshot")); }
    QString utr() const { return m_utr; }
    void setUtr(const QString &utr);
    bool busy() const { return m_busy > 0; }
    bool historyShown() const { return m_historyShown; }
    ListLoader *history() { return &m_history; }

    // What enabling the screen does: header, preview reset, details fetched.
    void enable();
    Q_INVOKABLE void CopyToClipboard();
    Q_INVOKABLE void pickScreenshot();
    // Built for controls that pass a text; none does yet.
    void showtoastmessage(const QString &message) { m_services.toasts.show(message, 4000); }
    Q_INVOKABLE void addcashbutton();
    Q_INVOKABLE void purchaehistorybutton();
    Q_INVOKABLE void closeHistory();

    qint64 amount = 0;
    // The screenshot as Base64 PNG text, as the claim sends it.
    QString SSstring;

    void manualScreenshot(const QImage &picture, const QString &base64) override;
    void providerScreenshot(const QImage &picture, const QString &base64) override;

signals:
    void titleChanged();
    void detailsChanged();
    void screenshotChanged();
    void picturesChanged();
    void utrChanged();
    void busyChanged();
    void historyChanged();
    // The claim was taken: the screen goes.
    void closeRequested();

private:
    Routine fetchDetails(quint64 request);
    Routine downloadQr(QUrl address, quint64 request);
    Routine claim(Form form);
    void setPicture(const QString &key, const QImage &picture);
    void setScreenshot(const QImage &picture, const QString &base64);

    Services &m_services;
    DepositVariant m_variant;
    ScreenPictures m_pictures;
    GalleryPicker m_picker;
    ListLoader m_history;
    QString m_title, m_address, m_utr;
    bool m_qrShown = false;
    bool m_historyShown = false;
    int m_busy = 0;
    quint64 m_detailsRequest = 0;
};
