/*
 * Fetches the avatar pictures the shared holder lacks, lets one with a picture be chosen, and
 * hands it to the callback given at construction. The pictures are kept in the holder, not here,
 * so a later picker finds them already loaded.
 */
#include "AvatarSelect.h"

#include <QPointer>

AvatarSelect::AvatarSelect(Services &services, Chosen chosen, QObject *parent)
    : QObject(parent), m_services(services), m_choose(std::move(chosen))
{
    Pictures &pictures = m_services.pictures;
    connect(&pictures, &Pictures::changed, this, &AvatarSelect::changed);
    // A download may end after the holder is gone; the guarded pointer then reads null and the
    // picture is dropped.
    QPointer<Pictures> holder(&pictures);
    for (const QString &name : std::as_const(pictures.avatarname)) {
        if (pictures.avatars.contains(name))
            continue;
        pictures.fetch(this, Pictures::Folder::Post, name, [holder, name](const QImage &picture) {
            if (!holder)
                return;
            holder->avatars.insert(name, picture);
            holder->touch();
        });
    }
}

bool AvatarSelect::hasPicture(const QString &name) const
{
    // value gives a null image for an unknown name, so missing and empty pictures both count as
    // not arrived.
    return !m_services.pictures.avatars.value(name).isNull();
}

void AvatarSelect::avataringname(const QString &name)
{
    if (!hasPicture(name))
        return;
    m_chosen = name;
    emit changed();
}

void AvatarSelect::confirm()
{
    const QImage picture = m_services.pictures.avatars.value(m_chosen);
    if (m_chosen.isEmpty() || picture.isNull())
        return;
    m_choose(picture.convertToFormat(QImage::Format_RGBA8888));
    m_services.toasts.show(QStringLiteral("Avatar Uploaded Successfully"), 2000);
    closeLater(*this);
}

Routine AvatarSelect::closeLater(AvatarSelect &self)
{
    co_await self.m_services.clock.sleep(200);
    emit self.closeRequested();
}
