/*
 * Asks the server for the player's profile in two ways. refresh() serves the loading scene: it
 * stores the session, settles the profile picture and reports one Outcome. formRefresh() serves
 * the account forms: it stores more fields, keeps the whole reply for LogInOutput() and emits the
 * balance text. The constructor also sends one request for the bot list, apart from both.
 */
#include "ProfileManager.h"

#include "MoneyText.h"
#include "PictureBound.h"
#include "ProfileRequest.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcProfile, "cardroom.profile")

ProfileManager::ProfileManager(Services &services, QObject *parent) : QObject(parent), m_services(services)
{
    fetchBots(*this);
}

void ProfileManager::GetProfileDetails(QObject &screen, Done done)
{
    refresh(screen, this, std::move(done));
}

Routine ProfileManager::refresh(QObject &screen, ProfileManager *self, Done done)
{
    Services &s = self->m_services;
    qCDebug(lcProfile) << "RES_Check + API-Call + profile";
    const auto reply = co_await profile::request(s.api, s.config.settings().appVersion);
    if (!reply) {
        done(Outcome::Failed);
        co_return;
    }
    // Tested before store(), so that an expired session is reported as Expired and not as a
    // general failure.
    if (reply->code == 411) {
        done(Outcome::Expired);
        co_return;
    }
    if (!profile::store(s.config, *reply, profile::Session)) {
        qCInfo(lcProfile).noquote() << QStringLiteral("errornew ") + reply->message;
        done(Outcome::Failed);
        co_return;
    }
    // The user record is dereferenced without a check, which relies on store() having succeeded
    // above. Keep this line below that test.
    const QString picture = profile::userOf(*reply)->profile_pic;
    const QImage cached = s.pictures.LoadSpriteFromCustomResources(picture);
    // An empty name also ends here, as there is nothing to download; setProfile() may then be
    // given a null image.
    if (!cached.isNull() || picture.isEmpty()) {
        qCDebug(lcProfile) << "RES_Check + getting images";
        s.pictures.setProfile(cached);
        done(Outcome::Home);
        co_return;
    }
    qCDebug(lcProfile) << "RES_Check + downloading images";
    QImage downloaded;
    bool arrived = false;
    // The picture is waited for, but a failed download still lets the player in.
    const HttpResult result = co_await s.api.download(s.pictures.address(Pictures::Folder::Post, picture));
    if (result.ok) {
        downloaded = picturebound::decode(result.body, picture);
        arrived = !downloaded.isNull();
    }
    if (arrived)
        s.pictures.SaveImageToCustomFolder(downloaded, picture);
    else
        qCInfo(lcProfile) << "the profile picture could not be fetched; a placeholder stands in";
    s.pictures.setProfile(downloaded);
    done(Outcome::Home);
    Q_UNUSED(screen);
}

Routine ProfileManager::fetchBots(ProfileManager &self)
{
    Form form;
    // Both fields are sent empty, so this request does not depend on a stored session and can go
    // out from the constructor.
    form.add(QStringLiteral("user_id"), QString()).add(QStringLiteral("token"), QString());
    const auto reply =
        co_await self.m_services.api.post<notificationUserList>(QStringLiteral("api/User/randomBoatUsers"), form);
    if (reply)
        self.m_notifications = *reply;
}

void ProfileManager::setallprofiledetails(QObject &screen, std::function<void(bool stored)> done)
{
    formRefresh(screen, this, true, std::move(done));
}

void ProfileManager::setdetails(QObject &screen)
{
    formRefresh(screen, this, false, nullptr);
}

Routine ProfileManager::formRefresh(QObject &screen, ProfileManager *self, bool full, std::function<void(bool)> done)
{
    Services &s = self->m_services;
    const auto reply = co_await profile::request(s.api, s.config.settings().appVersion);
    // The quiet refresh adds no bit for the referral link, so the mask does not ask for it to be
    // kept.
    const unsigned keep = profile::Session | profile::Email | profile::Mobile | (full ? profile::ReferralLink : 0u);
    if (profile::settle(s.scenes, s.config, reply, keep, profile::OnExpired::SignIn) != profile::Result::Stored) {
        // Only a reply that is neither missing nor a 411 is logged: without a reply there is no
        // message, and settle() is told to handle the 411 by opening sign-in.
        if (reply && reply->code != 411)
            qCInfo(lcProfile).noquote() << QStringLiteral("errornew ") + reply->message;
        if (done)
            done(false);
        co_return;
    }
    // Kept before done is called, because the panel's callback reads it back through LogInOutput()
    // to fill its forms.
    self->m_kept = *reply;
    // The full refresh shortens the balance as the home does; the quiet one shows it as received.
    const QString wallet = s.config.GetWallet();
    emit self->usercoinsChanged(full ? money::FormatNumber(wallet) : wallet);
    if (done)
        done(true);
    Q_UNUSED(screen);
}
