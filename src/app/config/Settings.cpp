/*
 * Turns a JSON settings file into a checked Settings value. load reads the bytes and passes them
 * to fromJson, which checks the three required values first and the optional ones after, stopping
 * at the first fault with a line in error and no value. The two address builders at the end join
 * text onto the bases and rely on the slash rules enforced during that check.
 */
#include "Settings.h"

#include "Device.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// A missing key and a value that is not a string both come back empty, so the checks on the result
// catch those cases too.
QString text(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

} // namespace

std::optional<Settings> Settings::load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": cannot be read (") + file.errorString() + QStringLiteral(")");
        return std::nullopt;
    }
    auto settings = fromJson(file.readAll(), error);
    // fromJson does not know which file the bytes came from, so the path is put in front of its
    // message here.
    if (!settings)
        *error = path + QStringLiteral(": ") + *error;
    return settings;
}

std::optional<Settings> Settings::fromJson(const QByteArray &json, QString *error)
{
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &parse);
    if (parse.error != QJsonParseError::NoError || !document.isObject()) {
        *error = QStringLiteral("not a JSON object (") + parse.errorString() + QStringLiteral(")");
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    Settings settings;

    settings.BaseUrl = QUrl(text(object, "BaseUrl"));
    if (!isWebAddress(settings.BaseUrl) || !settings.BaseUrl.path().endsWith(QLatin1Char('/'))) {
        *error = QStringLiteral("BaseUrl must be an https address ending in \"/\" (http only for this machine)");
        return std::nullopt;
    }
    settings.BaseSocketUrl = QUrl(text(object, "BaseSocketUrl"));
    if (!isWebAddress(settings.BaseSocketUrl) || settings.BaseSocketUrl.path().endsWith(QLatin1Char('/'))) {
        *error = QStringLiteral(
            "BaseSocketUrl must be an https address without a closing \"/\" (http only for this machine)");
        return std::nullopt;
    }
    settings.TokenLoginHeader = text(object, "TokenLoginHeader");
    static const QRegularExpression hex128(QStringLiteral("^[0-9a-f]{128}$"));
    if (!hex128.match(settings.TokenLoginHeader).hasMatch()) {
        *error = QStringLiteral("TokenLoginHeader must be 128 lower-case hexadecimal characters");
        return std::nullopt;
    }
    if (object.contains(QLatin1String("addchip"))) {
        const QJsonValue addchip = object.value(QLatin1String("addchip"));
        // The type has to be tested as well, because toInt turns a string or true into 0, which
        // would then pass as a valid choice.
        if (!addchip.isDouble() || (addchip.toInt() != 0 && addchip.toInt() != 1)) {
            *error = QStringLiteral("addchip must be 0 or 1");
            return std::nullopt;
        }
        settings.addchip = addchip.toInt();
    }
    // The key is looked for first so that an absent one keeps the default from the struct; a key
    // that is present replaces it, even with an empty text.
    if (object.contains(QLatin1String("productName")))
        settings.productName = text(object, "productName");
    if (object.contains(QLatin1String("appVersion")))
        settings.appVersion = text(object, "appVersion");
    // The token may be left out, but once the key is present it must be well formed, so an empty
    // text is refused.
    if (object.contains(QLatin1String("AviatorToken"))) {
        settings.AviatorToken = text(object, "AviatorToken");
        static const QRegularExpression hex32(QStringLiteral("^[0-9a-fA-F]{32}$"));
        if (!hex32.match(settings.AviatorToken).hasMatch()) {
            *error = QStringLiteral("AviatorToken must be 32 hexadecimal characters");
            return std::nullopt;
        }
    }
    // Each key is paired with a pointer to its field in the local settings, so one loop fills all
    // three and leaves the defaults of absent keys alone.
    for (const auto &[key, field] :
        {std::pair{"ActiveRoomId", &settings.ActiveRoomId}, std::pair{"ActiveUserId", &settings.ActiveUserId},
            std::pair{"ActiveUserToken", &settings.ActiveUserToken}}) {
        if (object.contains(QLatin1String(key)))
            *field = text(object, key);
    }
    return settings;
}

QUrl Settings::api(const QString &path) const
{
    // The base ends with a slash, so path must not start with one: a base path of "/x/" and
    // "api/User/profile" give "/x/api/User/profile".
    return QUrl(BaseUrl.toString() + path);
}

QUrl Settings::socketBase(const QString &path) const
{
    return QUrl(BaseSocketUrl.toString() + QLatin1Char('/') + path);
}
