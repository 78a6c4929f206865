/*
 * Gives QML a single object for the whole account area: the page name, the balances and a pointer
 * to each form. The forms are plain members, so the pointers are borrowed and hold good only while
 * the panel lives. Balances and pictures have separate change signals, so a picture's arrival does
 * not make views read the balances again.
 */
#pragma once

#include "AccountForms.h"
#include "AvatarSelect.h"
#include "GalleryPicker.h"
#include "KycForm.h"
#include "ProfileManager.h"
#include "ProfileWidgets.h"

// The home's profile panel: the player and the four balances, and the doors
// to the account forms. Opening it runs the full refresh, which fills the
// forms and brings the panel back to its first page.
class ProfilePanel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through the panels")
    Q_PROPERTY(QString page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(QString total READ total NOTIFY balancesChanged)
    Q_PROPERTY(QString unutilized READ unutilized NOTIFY balancesChanged)
    Q_PROPERTY(QString winning READ winning NOTIFY balancesChanged)
    Q_PROPERTY(QString bonus READ bonus NOTIFY balancesChanged)
    Q_PROPERTY(int revision READ revision NOTIFY picturesChanged)
    Q_PROPERTY(FormRunner *runner READ runner CONSTANT)
    Q_PROPERTY(ProfileForm *profile READ profile CONSTANT)
    Q_PROPERTY(BankForm *bank READ bank CONSTANT)
    Q_PROPERTY(KycForm *kyc READ kyc CONSTANT)
    Q_PROPERTY(PasswordForm *password READ password CONSTANT)
    Q_PROPERTY(AvatarSelect *avatars READ avatars CONSTANT)
    Q_PROPERTY(GalleryPicker *gallery READ gallery CONSTANT)
    Q_PROPERTY(ProfileDetailsManager *header READ header CONSTANT)
public:
    ProfilePanel(Services &services, ProfileManager &profiles, QObject *parent = nullptr);

    // "profile", "edit", "avatars", "bank", "crypto", "kyc" or "password".
    QString page() const { return m_page; }
    void setPage(const QString &page);
    QString total() const { return m_total; }
    QString unutilized() const { return m_unutilized; }
    QString winning() const { return m_winning; }
    QString bonus() const { return m_bonus; }
    int revision() const { return m_services.pictures.revision(); }
    FormRunner *runner() { return &m_runner; }
    ProfileForm *profile() { return &m_profile; }
    BankForm *bank() { return &m_bank; }
    KycForm *kyc() { return &m_kyc; }
    PasswordForm *password() { return &m_password; }
    AvatarSelect *avatars() { return &m_avatars; }
    GalleryPicker *gallery() { return &m_gallery; }
    ProfileDetailsManager *header() { return &m_header; }

    // Besides being callable from QML, this is the callback given to the profile and KYC forms, so
    // they can start the same full refresh.
    Q_INVOKABLE void setallprofiledetails();
    // The argument is a key such as "pan", "adhar" or "passbook"; an unknown key gives false. The
    // call itself announces no change, so a view has to watch revision to know when to ask again.
    Q_INVOKABLE bool hasPicture(const QString &form) const;

signals:
    void pageChanged();
    void balancesChanged();
    void picturesChanged();

private:
    // Reads only the manager's kept reply and the stored settings; it does not ask for the profile
    // itself, though it may fetch document pictures.
    void fill();
    void showPicture(const QString &form, const QImage &picture);
    void fetchPicture(const QString &form, const QString &storedName, const QString &recordName);

    Services &m_services;
    ProfileManager &m_profiles;
    // Must stay declared above the forms that are built on it: members are constructed in this
    // order and destroyed in reverse, so the runner outlives them.
    FormRunner m_runner;
    ProfileForm m_profile;
    BankForm m_bank;
    KycForm m_kyc;
    PasswordForm m_password;
    AvatarSelect m_avatars;
    GalleryPicker m_gallery;
    ProfileDetailsManager m_header;
    QString m_page = QStringLiteral("profile");
    // Kept as text, so the panel shows the amounts as received, without any rounding.
    QString m_total, m_unutilized, m_winning, m_bonus;
};
