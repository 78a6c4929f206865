#pragma once

#include "Audio.h"
#include "Configuration.h"

#include <QObject>

// The one audio manager of a run: music and sound follow the stored switches
// "music" and "sound" ("on" or empty). On the screens' toggles "on" means
// muted, so the toggles call ToggleMusic(true) to silence the music.
class NewAudioManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool musicMuted READ musicMuted NOTIFY changed)
    Q_PROPERTY(bool soundMuted READ soundMuted NOTIFY changed)
public:
    NewAudioManager(Configuration &config, Audio &audio, QObject *parent = nullptr);

    bool musicMuted() const { return m_config.GetMusic() != QLatin1String("on"); }
    bool soundMuted() const { return m_config.GetSound() != QLatin1String("on"); }

    Q_INVOKABLE void ToggleMusic(bool isOn);
    Q_INVOKABLE void ToggleSound(bool isOn);
    Q_INVOKABLE void PlayButtonSound();
    Q_INVOKABLE void PlayClip(const QString &clip);
    Q_INVOKABLE void PlayOneShort(const QString &clip);
    void PlayTickTick();
    // Both switches start "on" on a first run and after every erase, so that
    // logging out never leaves the next player muted.
    void seedSwitches();
    // Brings the player's switches to the speakers.
    void apply();

signals:
    void changed();

private:
    Configuration &m_config;
    Audio &m_audio;
};
