#include "AccountRig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QByteArray AccountRig::profileReply(const QString &wallet, const char *kyc, int code, bool user)
{
    QJsonObject reply{{QStringLiteral("code"), code}, {QStringLiteral("message"), QStringLiteral("Success")}};
    if (user) {
        reply.insert(QStringLiteral("user_data"),
            QJsonArray{QJsonObject{{QStringLiteral("id"), QStringLiteral("7")},
                {QStringLiteral("name"), QStringLiteral("Asha")},
                {QStringLiteral("email"), QStringLiteral("asha@example.com")},
                {QStringLiteral("mobile"), QStringLiteral("9876543210")},
                {QStringLiteral("upi"), QStringLiteral("asha@upi")},
                {QStringLiteral("token"), QStringLiteral("session-8")}, {QStringLiteral("wallet"), wallet},
                {QStringLiteral("unutilized_wallet"), QStringLiteral("8000.00")},
                {QStringLiteral("winning_wallet"), QStringLiteral("1500.00")},
                {QStringLiteral("bonus_wallet"), QStringLiteral("500.00")}}});
    }
    if (kyc) {
        reply.insert(QStringLiteral("user_kyc"),
            QJsonArray{QJsonObject{{QStringLiteral("pan_no"), QStringLiteral("ABCDE1234F")},
                {QStringLiteral("aadhar_no"), QStringLiteral("123412341234")},
                {QStringLiteral("status"), QLatin1String(kyc)},
                {QStringLiteral("reason"), QStringLiteral("Blurred picture")}}});
    }
    reply.insert(QStringLiteral("setting"),
        QJsonObject{{QStringLiteral("referral_link"), QStringLiteral("https://example.test/?r=7")},
            {QStringLiteral("share_text"), QStringLiteral("Join me")}});
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}
