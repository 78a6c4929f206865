/*
 * Backs the settings panel, holding the audio switch and the page on show while the shared
 * services do the outside work. Audio changes pass through one private method that keeps the flag,
 * the audio service and the view in step. Logout erases the stored configuration before it opens
 * the login scene.
 */
#include "SettingDetials.h"

SettingDetials::SettingDetials(Services &services, QVariantMap texts, QObject *parent)
    : QObject(parent), m_services(services), m_texts(std::move(texts))
{
    // Every run starts with audio on, whatever was stored before.
    EnableAudio(true);
}

void SettingDetials::EnableAudio(bool on)
{
    m_toggle = on;
    m_services.audio.setEnabled(on);
    emit toggleChanged();
}

void SettingDetials::OnSoundStore(bool on)
{
    EnableAudio(on);
    // The constructor skips this write, so building the panel switches audio on but leaves the
    // stored value alone.
    m_services.config.store().setInteger(QStringLiteral("Audio"), on ? 1 : 0);
    m_services.config.save();
}

void SettingDetials::changesettingpanel(const QString &page)
{
    // Set before the signal, because pageText looks its text up by m_page when the view reads it
    // again.
    m_page = page;
    emit pageChanged();
}

void SettingDetials::OpenPrivacyPolicy()
{
    m_services.web.ShowUrlPopupPositionSize(m_services.api.address(QStringLiteral("privacy-policy")));
}

void SettingDetials::OpenSupport()
{
    m_services.web.ShowUrlPopupPositionSize(m_services.api.address(QStringLiteral("contact-us")));
}

void SettingDetials::OpenTurmCondition()
{
    m_services.web.ShowUrlPopupPositionSize(m_services.api.address(QStringLiteral("terms-conditions")));
}

void SettingDetials::logout()
{
    m_services.audio.play(QStringLiteral("click"));
    m_services.config.eraseAll();
    m_services.panels.closeNow();
    m_services.scenes.open(QStringLiteral("Login_Register"));
}
