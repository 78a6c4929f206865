// Remote pictures for views, fetched and held in memory by the holder.
#include "Pictures.h"

#include <QCryptographicHash>

namespace {

// A table that lists many players keeps to this many pictures; the rest show
// the silhouette.
constexpr int MostHeld = 128;
// Views draw these pictures small; a large one is kept at this size.
constexpr int LargestSide = 256;

} // namespace

QString Pictures::held(const QUrl &address, int revision)
{
    Q_UNUSED(revision);
    const QString scheme = address.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return {};
    // Named by a digest, so that no character of the address reaches the view's URL.
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash(address.toString(QUrl::FullyEncoded).toUtf8(), QCryptographicHash::Sha1).toHex());
    if (m_held.contains(key))
        return QStringLiteral("image://pictures/remote/") + key;
    if (m_asked.contains(key) || m_asked.size() >= MostHeld)
        return {};
    m_asked.insert(key);
    QPointer<Pictures> self(this);
    fetchAddress(this, address, [self, key](const QImage &picture) {
        if (!self)
            return;
        const bool large = picture.width() > LargestSide || picture.height() > LargestSide;
        self->m_held.insert(key,
            large ? picture.scaled(LargestSide, LargestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation) : picture);
        self->touch();
    });
    return {};
}
