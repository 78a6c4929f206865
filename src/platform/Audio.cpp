/*
 * Keeps one QSoundEffect per clip name in a hash, the looping music among them, and plays or stops
 * them by three switches. The setters store their value at once, but nothing is heard before
 * start(). applyMusic() then brings the music into line whenever a switch that affects it changes.
 * The sound switch is read only in play(), so turning it off does not cut short a clip already
 * playing.
 */
#include "Audio.h"

#include <QLoggingCategory>
#include <QSoundEffect>

Q_LOGGING_CATEGORY(lcAudio, "cardroom.audio")

Audio::Audio(QUrl folder, QString music, QObject *parent)
    : QObject(parent), m_folder(std::move(folder)), m_music(std::move(music))
{ }

Audio::~Audio() = default;

QSoundEffect *Audio::effect(const QString &clip)
{
    if (auto *found = m_effects.value(clip))
        return found;
    auto *sound = new QSoundEffect(this);
    sound->setSource(m_folder.resolved(QUrl(clip + QStringLiteral(".wav"))));
    m_effects.insert(clip, sound);
    return sound;
}

void Audio::setMusicOn(bool on)
{
    if (m_musicOn == on)
        return;
    m_musicOn = on;
    applyMusic();
    emit switchesChanged();
}

void Audio::setSoundOn(bool on)
{
    if (m_soundOn == on)
        return;
    m_soundOn = on;
    emit switchesChanged();
}

void Audio::setEnabled(bool on)
{
    if (m_enabled == on)
        return;
    m_enabled = on;
    applyMusic();
    emit switchesChanged();
}

void Audio::stopClips(const QString &keep)
{
    for (auto it = m_effects.cbegin(); it != m_effects.cend(); ++it) {
        // The music lives in the same hash as the clips, so it is passed over by name.
        if (it.key() != m_music && it.key() != keep)
            it.value()->stop();
    }
}

void Audio::start()
{
    if (m_started)
        return;
    m_started = true;
    applyMusic();
}

void Audio::play(const QString &clip)
{
    // Kept before the checks, so a clip that stays silent is recorded too.
    m_lastClip = clip;
    if (!m_started || !m_soundOn || !m_enabled || clip.isEmpty())
        return;
    QSoundEffect *sound = effect(clip);
    if (sound->status() == QSoundEffect::Error) {
        qCDebug(lcAudio) << "clip cannot be played:" << clip;
        return;
    }
    sound->play();
}

void Audio::applyMusic()
{
    if (!m_started || m_music.isEmpty())
        return;
    QSoundEffect *music = effect(m_music);
    music->setLoopCount(QSoundEffect::Infinite);
    music->setVolume(0.45f);
    if (m_musicOn && m_enabled)
        music->play();
    else
        music->stop();
}
