#include "Pictures.h"

#include "PictureBound.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPictures, "cardroom.pictures")

namespace {

Routine download(QObject &owner, OperatorApi &api, QUrl address, QPointer<Pictures> pictures, QString cacheName,
    std::function<void(const QImage &)> done)
{
    qCDebug(lcPictures).noquote() << QStringLiteral("Res_Check_Profile_URL ") + address.toString();
    const HttpResult result = co_await api.download(address);
    if (!result.ok) {
        qCInfo(lcPictures).noquote() << QStringLiteral("Error: ") + result.error;
        co_return;
    }
    const QImage picture = picturebound::decode(result.body, address.fileName());
    if (picture.isNull()) {
        qCInfo(lcPictures).noquote() << "Error: not a picture" << address.fileName();
        co_return;
    }
    qCDebug(lcPictures) << "DownloadImage In ";
    if (pictures && !cacheName.isEmpty())
        pictures->SaveImageToCustomFolder(picture, cacheName);
    done(picture);
    Q_UNUSED(owner);
}

} // namespace

Pictures::Pictures(OperatorApi &api, QString cacheFolder, QObject *parent)
    : QObject(parent), m_api(api), m_folder(std::move(cacheFolder))
{ }

bool Pictures::isPlainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

QImage Pictures::LoadSpriteFromCustomResources(const QString &imageName) const
{
    if (!isPlainName(imageName))
        return {};
    const QString path = QDir(m_folder).filePath(imageName);
    if (!QFile::exists(path)) {
        qCDebug(lcPictures).noquote() << QStringLiteral("Image not found at path: ") + path;
        return {};
    }
    // A picture cached before it was bounded is bounded as it is read back.
    return picturebound::decodeFile(path, "PNG");
}

bool Pictures::SaveImageToCustomFolder(const QImage &picture, const QString &imageName) const
{
    if (!isPlainName(imageName))
        return false;
    QDir().mkpath(m_folder);
    const QString path = QDir(m_folder).filePath(imageName);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG"))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size())
        return false;
    qCDebug(lcPictures).noquote() << QStringLiteral("Image saved to: ") + path;
    return true;
}

QUrl Pictures::address(Folder folder, const QString &name) const
{
    static const char *const paths[] = {"data/post/", "uploads/banner/", "uploads/images/", "data/Redeem/"};
    return m_api.address(QLatin1String(paths[int(folder)]) + QString::fromUtf8(QUrl::toPercentEncoding(name)));
}

QString Pictures::base64Png(const QImage &picture)
{
    if (picture.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.convertToFormat(QImage::Format_RGBA8888).save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

void Pictures::fetch(QObject *owner, Folder folder, const QString &name, std::function<void(const QImage &)> done)
{
    if (name.isEmpty())
        return;
    const QImage cached = LoadSpriteFromCustomResources(name);
    if (!cached.isNull()) {
        done(cached);
        return;
    }
    download(*owner, m_api, address(folder, name), this, isPlainName(name) ? name : QString(), std::move(done));
}

void Pictures::fetchFresh(QObject *owner, const QString &name, std::function<void(const QImage &)> done)
{
    if (name.isEmpty())
        return;
    download(*owner, m_api, address(Folder::Post, name), this, QString(), std::move(done));
}

void Pictures::fetchAddress(QObject *owner, const QUrl &address, std::function<void(const QImage &)> done)
{
    download(*owner, m_api, address, this, QString(), std::move(done));
}

void Pictures::setProfile(const QImage &picture)
{
    profile = picture;
    touch();
}

void Pictures::touch()
{
    ++m_revision;
    emit changed();
}

QImage Pictures::picture(const QString &id) const
{
    const QString path = id.section(QLatin1Char('?'), 0, 0); // "?n" only makes views ask again
    const QString kind = path.section(QLatin1Char('/'), 0, 0);
    const QString rest = path.section(QLatin1Char('/'), 1);
    if (kind == QLatin1String("profile"))
        return profile;
    if (kind == QLatin1String("notification"))
        return notificationbanner;
    if (kind == QLatin1String("form"))
        return forms.value(rest);
    if (kind == QLatin1String("wallet"))
        return wallet.value(rest);
    if (kind == QLatin1String("remote"))
        return m_held.value(rest);
    if (kind == QLatin1String("avatar"))
        return avatars.value(QUrl::fromPercentEncoding(rest.toUtf8()));
    if (kind == QLatin1String("banner")) {
        const int index = rest.toInt();
        return index >= 0 && index < appbanner.size() ? appbanner.at(index) : QImage();
    }
    return {};
}
