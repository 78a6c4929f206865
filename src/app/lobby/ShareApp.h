#pragma once

#include "Services.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace share {

// The stored share text, " Use Refer code: ", the referral code, a line
// break, " Download the app from: ", a line break and the referral link.
QString referralText(const Configuration &config);
// URL query escaping: UTF-8 percent-encoding with a space as "+".
QString escape(const QString &text);
QString whatsApp(const QString &text);
QString telegramApp(const QString &text);
QString telegramWeb(const QString &text);
QString facebook(const QString &playStoreUrl, const QString &text);
QString email(const QString &text);
// The invitation to a table: "/n" stands as two characters, not a line break.
QString invitation(const QString &messageToShare, const QString &tableCode, const QString &site);

} // namespace share

// Recommending the app with the player's referral text through WhatsApp,
// Telegram, Facebook or e-mail.
class ShareApp : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through the panels")
    Q_PROPERTY(QString referralText READ referralText CONSTANT)
    Q_PROPERTY(QString referralCode READ referralCode CONSTANT)
public:
    ShareApp(Services &services, QObject *parent = nullptr);

    QString referralText() const { return share::referralText(m_services.config); }
    QString referralCode() const { return m_services.config.text("referral_code"); }
    QString playStoreUrl;

    Q_INVOKABLE void ShareLinkViaWhatsApp();
    Q_INVOKABLE void ShareLinkViaTelegram();
    Q_INVOKABLE void ShareLinkViaFacebook();
    Q_INVOKABLE void ShareLinkViaEmail();

private:
    void open(const QString &link);

    Services &m_services;
};
