#pragma once

#include <QHash>
#include <QObject>
#include <QUrl>

class QSoundEffect;

// Background music and one-shot clips. Clips are short WAV files loaded once;
// with no sound device they play silently, so the app runs anywhere.
class Audio : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool musicOn READ musicOn WRITE setMusicOn NOTIFY switchesChanged)
    Q_PROPERTY(bool soundOn READ soundOn WRITE setSoundOn NOTIFY switchesChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY switchesChanged)
public:
    // folder holds <clip>.wav files; music is the name of the looping clip.
    Audio(QUrl folder, QString music, QObject *parent = nullptr);
    ~Audio() override;

    bool musicOn() const { return m_musicOn; }
    bool soundOn() const { return m_soundOn; }
    void setMusicOn(bool on);
    void setSoundOn(bool on);
    // The master switch over music and clips alike.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);

    // Plays a clip once when sound is on. Unknown clips are logged once.
    Q_INVOKABLE void play(const QString &clip);
    // Silences every clip still playing but the one named keep; the music goes on.
    void stopClips(const QString &keep = {});
    // Opens the sound device. Until then the switches are only kept and clips
    // are not heard: opening it takes long enough to hold up the first frame.
    void start();
    // The last clip asked for, for tests and the sound switch's preview.
    QString lastClip() const { return m_lastClip; }

signals:
    void switchesChanged();

private:
    QSoundEffect *effect(const QString &clip);
    void applyMusic();

    QUrl m_folder;
    QString m_music;
    bool m_musicOn = false;
    bool m_soundOn = false;
    bool m_enabled = true;
    bool m_started = false;
    QString m_lastClip;
    QHash<QString, QSoundEffect *> m_effects;
};
