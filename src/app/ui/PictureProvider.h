#pragma once

#include "Pictures.h"

#include <QPointer>
#include <QQuickImageProvider>

// Serves the picture holder to views: image://pictures/profile,
// image://pictures/avatar/<name>, image://pictures/banner/<index> and
// image://pictures/notification and image://pictures/remote/<digest>. Views add "?<revision>" to see new pictures.
class PictureProvider final : public QQuickImageProvider
{
public:
    explicit PictureProvider(Pictures &pictures) : QQuickImageProvider(Image), m_pictures(&pictures) { }

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override
    {
        QImage picture = m_pictures ? m_pictures->picture(id) : QImage();
        if (picture.isNull()) {
            // Not here (yet): a clear pixel, so that the view shows what lies beneath.
            picture = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
        }
        if (size)
            *size = picture.size();
        if (!picture.isNull() && requestedSize.isValid())
            picture = picture.scaled(requestedSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        return picture;
    }

private:
    QPointer<Pictures> m_pictures;
};
