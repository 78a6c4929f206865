/*
 * Fills the player widget and the panel header from the stored settings. Their texts are copies,
 * so a later change in the store shows only after fill() or setuserdetails() runs again. The
 * banner switcher needs its calls in order: OnClone() sets the count, OnOffBanner() shows one
 * index and schedules a step, and IncreaseIndex() moves Count without showing anything itself.
 */
#include "ProfileWidgets.h"

#include "MoneyText.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcWidgets, "cardroom.widgets")

ProfileDetails::ProfileDetails(Services &services, QObject *parent) : QObject(parent), m_services(services) { }

void ProfileDetails::fill()
{
    const Configuration &config = m_services.config;
    m_name = config.GetName();
    m_id = QStringLiteral("ID :") + config.GetId();
    m_wallet = config.GetWallet();
    emit changed();
}

void ProfileDetails::DownloadImage(const QString &ProfileAvatar, std::function<void(const QImage &)> img)
{
    QPointer<ProfileDetails> self(this);
    m_services.pictures.fetchFresh(this, ProfileAvatar, [self, img = std::move(img)](const QImage &picture) {
        // The switch is tested on arrival, not on request, so turning it off meanwhile drops the
        // picture and img is not called.
        if (!self || !self->IsProfileImage)
            return;
        qCDebug(lcWidgets) << " DownloadImage In out";
        self->sSprite = picture;
        img(picture);
    });
}

void ProfileDetails::OnClone()
{
    if (!IsBanner)
        return;
    // ProfileAPI has to be filled before the first call, since the flag cleared below stops a
    // later call from counting again.
    MaxCount = int(ProfileAPI.app_banner.size());
    qCDebug(lcWidgets).noquote() << QStringLiteral(" Banner : ") + QString::number(MaxCount);
    IsBanner = false;
}

void ProfileDetails::OnOffBanner(int index)
{
    if (index < 0 || index >= MaxCount)
        return; // no such banner: nothing to show and nothing to move on
    m_banner = index;
    emit changed();
    m_pending.append(m_services.clock.schedule(5000, this, [this] { IncreaseIndex(); }));
}

void ProfileDetails::IncreaseIndex()
{
    // Steps still scheduled are dropped first, so that they do not move the index again after this
    // one.
    if (TouchBool) {
        for (const Clock::Ticket ticket : std::as_const(m_pending))
            m_services.clock.cancel(ticket);
        m_pending.clear();
    }
    // With three banners Count goes 0, 1, 2 and back to 0; with none it stays at 0.
    if (MaxCount == Count + 1)
        Count = 0;
    else if (Count < MaxCount)
        ++Count;
}

ProfileDetailsManager::ProfileDetailsManager(Services &services, QObject *parent)
    : QObject(parent), m_services(services)
{
    // The toggle and the picture revision are read live from elsewhere, so changes there are
    // passed on as this object's own signal.
    connect(&services.sound, &NewAudioManager::changed, this, &ProfileDetailsManager::changed);
    connect(&services.pictures, &Pictures::changed, this, &ProfileDetailsManager::changed);
    setuserdetails();
}

void ProfileDetailsManager::setuserdetails()
{
    const Configuration &config = m_services.config;
    m_username = config.GetName();
    m_userID = QStringLiteral("ID: ") + config.GetId();
    m_userCoins = money::FormatNumber(config.GetWallet());
    emit changed();
    // Seeds the header with the current profile picture until the fetch below delivers; later
    // calls leave the existing entry in place.
    if (!m_services.pictures.forms.contains(QStringLiteral("header")))
        m_services.pictures.forms.insert(QStringLiteral("header"), m_services.pictures.profile);
    QPointer<Pictures> holder(&m_services.pictures);
    m_services.pictures.fetchFresh(this, config.GetProfilePic(), [holder](const QImage &picture) {
        if (!holder)
            return;
        holder->forms.insert(QStringLiteral("header"), picture);
        holder->touch();
    });
}
