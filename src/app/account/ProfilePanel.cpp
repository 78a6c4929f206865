/*
 * Ties the account forms to the profile manager and the shared picture holder. Chosen pictures
 * flow from the gallery or the avatar list into the form that uses them. Profile data flows the
 * other way: a full refresh keeps the reply in the manager, and fill() hands it to the header and
 * forms and copies the balances. Document pictures, chosen or fetched, end up in pictures.forms
 * under a short key that hasPicture() looks up.
 */
#include "ProfilePanel.h"

#include <QPointer>

ProfilePanel::ProfilePanel(Services &services, ProfileManager &profiles, QObject *parent)
    : QObject(parent),
      m_services(services),
      m_profiles(profiles),
      m_runner(services),
      m_profile(m_runner, [this] { setallprofiledetails(); }),
      m_bank(m_runner),
      m_kyc(m_runner, [this] { setallprofiledetails(); }),
      m_password(m_runner),
      m_avatars(services, [this](const QImage &picture) { m_profile.setPicture(picture); }),
      m_gallery(services),
      m_header(services)
{
    // The revision property reads the holder's counter but is announced by picturesChanged, so
    // without this link views would not read it again.
    connect(&services.pictures, &Pictures::changed, this, &ProfilePanel::picturesChanged);
    connect(&m_profile, &ProfileForm::closeRequested, this, [this] { setPage(QStringLiteral("profile")); });
    connect(&m_avatars, &AvatarSelect::closeRequested, this, [this] { setPage(QStringLiteral("edit")); });
    // The picker also serves the document pictures, so the page is checked: only a choice made on
    // the avatar page leads back to the edit page.
    connect(&m_gallery, &GalleryPicker::choiceDone, this, [this] {
        if (m_page == QLatin1String("avatars"))
            setPage(QStringLiteral("edit"));
    });
    // Each route splits its result: the base64 text stays in the form, and the picture goes to the
    // holder for display.
    m_gallery.route(QStringLiteral("pan"), [this](const QImage &picture, const QString &base64) {
        m_kyc.base64forimgpan = base64;
        showPicture(QStringLiteral("pan"), picture);
    });
    m_gallery.route(QStringLiteral("adhar"), [this](const QImage &picture, const QString &base64) {
        m_kyc.base64forimgadhar = base64;
        showPicture(QStringLiteral("adhar"), picture);
    });
    m_gallery.route(QStringLiteral("passbook"), [this](const QImage &picture, const QString &base64) {
        m_bank.base64forimgpassbook = base64;
        showPicture(QStringLiteral("passbook"), picture);
    });
    m_gallery.route(
        QStringLiteral("profile"), [this](const QImage &picture, const QString &) { m_profile.setPicture(picture); });
    // The form sends the current picture until another one is chosen.
    m_profile.setPicture(services.pictures.profile);
    // Shows what is already known while the refresh is under way; its reply fills everything a
    // second time.
    fill();
    setallprofiledetails();
}

void ProfilePanel::setPage(const QString &page)
{
    if (m_page == page)
        return;
    m_page = page;
    emit pageChanged();
}

void ProfilePanel::setallprofiledetails()
{
    // The overlay stays until the reply is in, so that the panel does not
    // leave a form the player has just opened.
    m_runner.hold(+1);
    // The hold is released before the result is looked at, so a failed refresh lifts the overlay
    // too. It then leaves the page and the fields as they were.
    m_profiles.setallprofiledetails(*this, [this](bool stored) {
        m_runner.hold(-1);
        if (!stored)
            return;
        fill();
        setPage(QStringLiteral("profile"));
    });
}

bool ProfilePanel::hasPicture(const QString &form) const
{
    return !m_services.pictures.forms.value(form).isNull();
}

void ProfilePanel::fill()
{
    const newLogInOutputs &kept = m_profiles.LogInOutput();
    Configuration &config = m_services.config;
    m_header.setuserdetails();
    m_profile.fill(kept);
    const QString passbook = m_bank.fill(kept);
    if (!kept.user_bank_details.isEmpty())
        fetchPicture(QStringLiteral("passbook"), config.GetPassbookPic(), passbook);
    if (m_kyc.fill(kept)) {
        fetchPicture(QStringLiteral("adhar"), config.GetAdharPic(), kept.user_kyc.first().aadhar_img);
        fetchPicture(QStringLiteral("pan"), config.GetPanPic(), kept.user_kyc.first().pan_img);
    }
    // Without a user record only the total is known, from the stored wallet. The other three
    // balances keep their earlier text, which is empty in a new panel.
    if (kept.user_data.isEmpty()) {
        m_total = config.GetWallet();
    } else {
        const UserDatum &user = kept.user_data.first();
        m_total = user.wallet;
        m_unutilized = user.unutilized_wallet;
        m_winning = user.winning_wallet;
        m_bonus = user.bonus_wallet;
    }
    emit balancesChanged();
}

void ProfilePanel::showPicture(const QString &form, const QImage &picture)
{
    m_services.pictures.forms.insert(form, picture);
    m_services.pictures.touch();
}

void ProfilePanel::fetchPicture(const QString &form, const QString &storedName, const QString &recordName)
{
    // The local copy is looked up by the stored name, while the download below uses the name in
    // the record.
    const QImage cached = m_services.pictures.LoadSpriteFromCustomResources(storedName);
    if (!cached.isNull())
        return showPicture(form, cached);
    // The callback may run after the panel has closed, so it holds a guarded pointer and checks
    // it.
    QPointer<ProfilePanel> self(this);
    m_services.pictures.fetch(this, Pictures::Folder::Post, recordName, [self, form](const QImage &picture) {
        if (self)
            self->showPicture(form, picture);
    });
}
