/*
 * Runs the start-up scene as two routines that enter() launches together: settings() posts for the
 * user settings and requests the pictures they name, while progress() sleeps for the bar's
 * duration and then calls decide(). Neither waits for the other, so the next scene may open before
 * the settings or pictures are in. decide() chooses by the stored id, and when there is one it
 * leaves the final choice to the outcome of the profile refresh.
 */
#include "LoadingHome.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLoading, "cardroom.loading")

LoadingHome::LoadingHome(Services &services, ProfileManager &profiles, QObject *parent)
    : Scene(parent), m_services(services), m_profiles(profiles)
{ }

void LoadingHome::enter()
{
    m_services.device.setOrientation(Orientation::Landscape);
    settings(*this);
    progress(*this);
}

Routine LoadingHome::settings(LoadingHome &self)
{
    Services &s = self.m_services;
    CallOptions quiet;
    quiet.logReply = false;
    const auto reply =
        co_await s.api.post<UserSettingOutPuts>(QStringLiteral("api/user/setting"), s.api.signedIn(), quiet);
    if (!reply)
        co_return;
    Pictures &pictures = s.pictures;
    // A second pass in the same run replaces the lists rather than doubling them.
    pictures.appbanner.clear();
    pictures.appbannername.clear();
    pictures.avatarname.clear();
    pictures.touch();
    QPointer<Pictures> holder(&pictures);
    pictures.fetch(&self, Pictures::Folder::Images, reply->notification_image, [holder](const QImage &picture) {
        holder->notificationbanner = picture;
        holder->touch();
    });
    for (const AppBanner &banner : reply->app_banner) {
        // A name is checked against those already taken, so a reply listing a, b, a leads to two
        // requests. The picture is appended only in its callback, so do not assume that positions
        // in appbanner and appbannername match.
        if (banner.banner.isEmpty() || pictures.appbannername.contains(banner.banner))
            continue;
        pictures.appbannername.append(banner.banner);
        pictures.fetch(&self, Pictures::Folder::Banner, banner.banner, [holder](const QImage &picture) {
            holder->appbanner.append(picture);
            holder->touch();
        });
    }
    for (const QString &name : reply->avatar) {
        if (name.isEmpty() || pictures.avatarname.contains(name))
            continue;
        pictures.avatarname.append(name);
        // Avatars are stored under their name, so the order in which they arrive does not matter.
        pictures.fetch(&self, Pictures::Folder::Post, name, [holder, name](const QImage &picture) {
            holder->avatars.insert(name, picture);
            holder->touch();
        });
    }
    pictures.touch();
}

Routine LoadingHome::progress(LoadingHome &self)
{
    co_await self.m_services.clock.sleep(self.duration());
    self.decide();
}

void LoadingHome::decide()
{
    Services &s = m_services;
    qCDebug(lcLoading).noquote() << QStringLiteral("RES_Check + name ") + s.config.GetName();
    if (s.config.GetId().isEmpty()) {
        s.scenes.open(QStringLiteral("Login_Register"));
        return;
    }
    // A picture already on disk is set before the request, ahead of the wait. A null one is
    // skipped, so it does not replace what the holder has.
    const QImage cached = s.pictures.LoadSpriteFromCustomResources(s.config.GetProfilePic());
    if (!cached.isNull())
        s.pictures.setProfile(cached);
    m_waiting = true;
    emit waitingChanged();
    // Expired and Failed both end at sign-in; only Home opens the home scene.
    m_profiles.GetProfileDetails(*this, [this](ProfileManager::Outcome outcome) {
        m_services.scenes.open(outcome == ProfileManager::Outcome::Home ? QStringLiteral("DODAvudEduz")
                                                                        : QStringLiteral("Login_Register"));
    });
}
