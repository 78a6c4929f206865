#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// The installation settings: one JSON file chosen per operator. Only the API
// base, the socket base and the application token are required.
struct Settings
{
    QUrl BaseUrl;             // API base, ends with "/"
    QUrl BaseSocketUrl;       // socket server base, no closing "/"
    QString TokenLoginHeader; // application token, sent as the "Token" header
    int addchip = 1;          // 1: plan and redeem panels; 0: agent cashier
    QString productName = QStringLiteral("Cardroom");
    QString appVersion = QStringLiteral("1.0");
    QString AviatorToken; // the crash game's second header value
    // The room and the player whose active Dragon Tiger round is fetched.
    QString ActiveRoomId = QStringLiteral("1");
    QString ActiveUserId = QStringLiteral("20");
    QString ActiveUserToken;

    // Reads and checks a settings file; on failure error holds one line that
    // names the file and the value at fault.
    static std::optional<Settings> load(const QString &path, QString *error);
    static std::optional<Settings> fromJson(const QByteArray &json, QString *error);

    // API base + path ("api/User/profile").
    QUrl api(const QString &path) const;
    // Socket base + "/" + path.
    QUrl socketBase(const QString &path) const;
};
