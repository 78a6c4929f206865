#include "NewAudioManager.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSound, "cardroom.audio")

NewAudioManager::NewAudioManager(Configuration &config, Audio &audio, QObject *parent)
    : QObject(parent), m_config(config), m_audio(audio)
{
    seedSwitches();
    apply();
    connect(&m_config, &Configuration::storeChanged, this, [this] {
        if (!m_config.store().contains(QStringLiteral("music")))
            seedSwitches();
        apply();
    });
}

void NewAudioManager::seedSwitches()
{
    if (m_config.store().contains(QStringLiteral("music")))
        return;
    m_config.setText("music", QStringLiteral("on"));
    m_config.setText("sound", QStringLiteral("on"));
    m_config.save();
}

void NewAudioManager::apply()
{
    m_audio.setMusicOn(!musicMuted());
    m_audio.setSoundOn(!soundMuted());
    emit changed();
}

void NewAudioManager::ToggleMusic(bool isOn)
{
    qCDebug(lcSound).noquote() << QStringLiteral("RES_Check + Toggle clicked ::Check::")
            + (isOn ? QStringLiteral("True") : QStringLiteral("False"));
    m_config.setText("music", isOn ? QString() : QStringLiteral("on"));
    m_config.save();
    apply();
}

void NewAudioManager::ToggleSound(bool isOn)
{
    qCDebug(lcSound).noquote() << QStringLiteral("RES_Check + Toggle clicked ::Check::")
            + (isOn ? QStringLiteral("True") : QStringLiteral("False"));
    m_config.setText("sound", isOn ? QString() : QStringLiteral("on"));
    m_config.save();
    apply();
}

void NewAudioManager::PlayButtonSound()
{
    m_audio.play(QStringLiteral("click"));
}

void NewAudioManager::PlayClip(const QString &clip)
{
    m_audio.play(clip);
}

void NewAudioManager::PlayOneShort(const QString &clip)
{
    m_audio.play(clip);
}

void NewAudioManager::PlayTickTick()
{
    m_audio.play(QStringLiteral("tick"));
}
