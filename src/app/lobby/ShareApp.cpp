/*
 * Builds share links from the player's referral text and hands them to the device to open. The
 * free functions only assemble strings and escape what they put into a query, while the class
 * supplies the configuration and picks the link. Every share method ends in open(), which expects
 * a link that is already encoded.
 */
#include "ShareApp.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcShare, "cardroom.share")

namespace share {

QString referralText(const Configuration &config)
{
    return config.text("share_text") + QStringLiteral(" Use Refer code: ") + config.text("referral_code")
        + QStringLiteral("\n Download the app from: \n") + config.text("referral_link");
}

QString escape(const QString &text)
{
    // Order matters: a literal plus has become %2B before spaces turn into plus signs, so the two
    // stay distinct. For example, "a b+c" becomes "a%20b%2Bc" and then "a+b%2Bc".
    return QString::fromLatin1(QUrl::toPercentEncoding(text)).replace(QStringLiteral("%20"), QStringLiteral("+"));
}

QString whatsApp(const QString &text)
{
    return QStringLiteral("https://api.whatsapp.com/send?text=") + escape(text);
}

QString telegramApp(const QString &text)
{
    return QStringLiteral("tg://msg?text=") + escape(text);
}

QString telegramWeb(const QString &text)
{
    return QStringLiteral("https://t.me/share/url?url=") + escape(text);
}

QString facebook(const QString &playStoreUrl, const QString &text)
{
    return QStringLiteral("https://www.facebook.com/sharer/sharer.php?u=") + escape(playStoreUrl)
        + QStringLiteral("&quote=") + escape(text);
}

QString email(const QString &text)
{
    return QStringLiteral("mailto:?subject=") + escape(QStringLiteral("Check out this app!")) + QStringLiteral("&body=")
        + escape(text);
}

QString invitation(const QString &messageToShare, const QString &tableCode, const QString &site)
{
    return messageToShare + QLatin1Char(' ') + tableCode + QStringLiteral("/nPlease download the game Via: ") + site;
}

} // namespace share

// playStoreUrl is declared ahead of m_services and so is initialised first; it must read the
// services parameter, not the member. The address is copied once, so later changes to the settings
// do not reach it.
ShareApp::ShareApp(Services &services, QObject *parent)
    : QObject(parent), playStoreUrl(services.config.settings().BaseUrl.toString()), m_services(services)
{ }

void ShareApp::open(const QString &link)
{
    // The escapes are already in the link, so it is parsed as encoded input.
    m_services.device.openOwnLink(QUrl::fromEncoded(link.toUtf8()));
}

void ShareApp::ShareLinkViaWhatsApp()
{
    open(share::whatsApp(referralText()));
}

void ShareApp::ShareLinkViaTelegram()
{
    const QString text = referralText();
    qCDebug(lcShare).noquote() << share::telegramWeb(text);
    // A tg: link needs an installed app to handle it; without that package the same text goes out
    // through the web address.
    if (m_services.device.isInstalled(QStringLiteral("org.telegram.messenger"))) {
        qCDebug(lcShare) << "RES_Check + Telegram URL android app";
        open(share::telegramApp(text));
    } else {
        qCDebug(lcShare) << "Telegram app not found. Opening web URL.";
        open(share::telegramWeb(text));
    }
}

void ShareApp::ShareLinkViaFacebook()
{
    open(share::facebook(playStoreUrl, referralText()));
}

void ShareApp::ShareLinkViaEmail()
{
    open(share::email(referralText()));
}
