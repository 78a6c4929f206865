#pragma once

#include "Pictures.h"

// The pictures one open screen shows (a QR code, a screenshot), kept in the
// holder under a name of its own so that the next screen's never mix with
// them, and gone with the screen.
class ScreenPictures
{
public:
    explicit ScreenPictures(Pictures &pictures)
        : m_pictures(pictures), m_prefix(QString::number(quintptr(this), 16) + QLatin1Char('/'))
    { }
    ~ScreenPictures()
    {
        for (const QString &key : std::as_const(m_keys))
            m_pictures.wallet.remove(key);
    }
    ScreenPictures(const ScreenPictures &) = delete;
    ScreenPictures &operator=(const ScreenPictures &) = delete;

    void set(const QString &name, const QImage &picture)
    {
        m_keys << m_prefix + name;
        m_pictures.wallet.insert(m_prefix + name, picture);
        ++m_revision;
    }
    void remove(const QString &name) { m_pictures.wallet.remove(m_prefix + name); }
    // What a view asks the picture provider for: "<source>?<revision>".
    QString source(const QString &name) const
    {
        return QStringLiteral("image://pictures/wallet/") + m_prefix + name + QLatin1Char('?')
            + QString::number(m_revision);
    }
    int revision() const { return m_revision; }

private:
    Pictures &m_pictures;
    QString m_prefix;
    QStringList m_keys;
    int m_revision = 0;
};
