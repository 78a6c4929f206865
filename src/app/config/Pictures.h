#pragma once

#include "OperatorApi.h"
#include "Routine.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QUrl>

// The picture holder and its cache. Pictures that the shell downloads are
// kept as PNG files named by the server's file name; only plain names are
// used as cache paths, any other picture is shown but never cached.
class Pictures : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(QStringList avatarNames READ avatarNames NOTIFY changed)
    Q_PROPERTY(int bannerCount READ bannerCount NOTIFY changed)
public:
    enum class Folder { Post, Banner, Images, Redeem };

    Pictures(OperatorApi &api, QString cacheFolder, QObject *parent = nullptr);

    static bool isPlainName(const QString &name);
    QImage LoadSpriteFromCustomResources(const QString &imageName) const;
    bool SaveImageToCustomFolder(const QImage &picture, const QString &imageName) const;
    QUrl address(Folder folder, const QString &name) const;
    // The Base64 text of a picture encoded as PNG, as the forms send pictures.
    static QString base64Png(const QImage &picture);

    // Cached download: from the cache when present, else fetched, cached and
    // handed to done. Runs on owner and ends with it.
    void fetch(QObject *owner, Folder folder, const QString &name, std::function<void(const QImage &)> done);
    // Uncached download for seat and bot pictures.
    void fetchFresh(QObject *owner, const QString &name, std::function<void(const QImage &)> done);
    void fetchAddress(QObject *owner, const QUrl &address, std::function<void(const QImage &)> done);

    // What a view shows for a picture the operator serves at address (seats,
    // bots, winners, rooms, redeem options): an image://pictures/remote/ name
    // once it has been fetched (once, in the background, into memory), empty
    // until then or when it cannot be had. Views never load remote pictures
    // themselves: a missing one would warn. Pass the revision, so that the
    // binding asks again when pictures arrive.
    Q_INVOKABLE QString held(const QUrl &address, int revision);

    // The holder.
    QImage notificationbanner;
    QImage profile;
    QStringList avatarname;
    QList<QImage> appbanner;
    QStringList appbannername;
    QHash<QString, QImage> avatars; // by name, one per name
    QHash<QString, QImage> forms;   // the account forms' pictures: "profile", "pan", "adhar", "passbook"
    QHash<QString, QImage> wallet;  // the open deposit screen's pictures: "qr", "screenshot"
    QStringList avatarNames() const { return avatarname; }

    void setProfile(const QImage &picture);
    void touch();
    int revision() const { return m_revision; }
    int bannerCount() const { return int(appbanner.size()); }
    QImage picture(const QString &id) const;

signals:
    void changed();

private:
    OperatorApi &m_api;
    QString m_folder;
    int m_revision = 0;
    QHash<QString, QImage> m_held;
    QSet<QString> m_asked;
};
