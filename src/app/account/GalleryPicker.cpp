/*
 * Asks for storage permission, lets the player pick a picture and passes it on by key. LoadImage
 * starts the pick; picked encodes the result, finds the key in a fixed table and calls its
 * destination before any toast or close signal.
 */
#include "GalleryPicker.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcGallery, "cardroom.gallery")

namespace {

struct Route
{
    const char *key;
    const char *toast; // shown for 2 seconds, or none
    bool closesChoice;
};

constexpr Route routes[] = {
    {"pan", nullptr, false},
    {"adhar", nullptr, false},
    {"passbook", nullptr, false},
    {"profile", "Profile Uploaded Successfully", true},
    {"Ticket", nullptr, false},
    {"manual", "Screen Shot Uploaded Successfully", true},
    {"Morvessa", "Screen Shot Uploaded Successfully", true},
};

} // namespace

GalleryPicker::GalleryPicker(Services &services, QObject *parent) : QObject(parent), m_services(services) { }

void GalleryPicker::LoadImage(const QString &imgname)
{
    if (!m_services.device.requestPermission(QStringLiteral("android.permission.READ_EXTERNAL_STORAGE"))) {
        qCInfo(lcGallery) << "Permission denied";
        return;
    }
    QPointer<GalleryPicker> self(this);
    m_services.device.pickPicture(this, [self, imgname](const QImage &picture) {
        // An empty picture is dropped here, so the last loaded one stays.
        if (self && !picture.isNull())
            self->picked(imgname, picture);
    });
}

void GalleryPicker::picked(const QString &key, const QImage &picture)
{
    // Stored before the lookup, so a key outside the table still replaces the last picture but
    // reaches no destination.
    Texture2d = picture;
    img_url = Pictures::base64Png(picture);
    for (const Route &route : routes) {
        if (key != QLatin1String(route.key))
            continue;
        if (const Destination destination = m_destinations.value(key))
            destination(Texture2d, img_url);
        if (route.toast)
            m_services.toasts.show(QString::fromLatin1(route.toast), 2000);
        if (route.closesChoice)
            emit choiceDone();
        return;
    }
}

// The lambdas hold a bare this: the receiver must live as long as the picker can call them.
// Routing a second receiver replaces the first.
void ScreenshotReceiver::routeInto(GalleryPicker &picker)
{
    picker.route(QStringLiteral("manual"),
        [this](const QImage &picture, const QString &base64) { manualScreenshot(picture, base64); });
    picker.route(QStringLiteral("Morvessa"),
        [this](const QImage &picture, const QString &base64) { providerScreenshot(picture, base64); });
}
