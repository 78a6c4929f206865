#pragma once

#include "Services.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

// Picks a picture from the gallery for one purpose, named by a key, and hands
// it with its PNG Base64 text to the screen that registered that key. The
// keys and what each one also does are fixed; which screen receives them is
// not: the account panel takes "pan", "adhar", "passbook" and "profile", the
// support ticket "Ticket", and the wallet's deposit screens "manual" and
// "Morvessa" (through ScreenshotReceiver).
class GalleryPicker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of a panel")
public:
    using Destination = std::function<void(const QImage &picture, const QString &base64)>;

    explicit GalleryPicker(Services &services, QObject *parent = nullptr);

    void route(const QString &key, Destination destination) { m_destinations.insert(key, std::move(destination)); }

    Q_INVOKABLE void LoadImage(const QString &imgname);

    // The last picture loaded, whatever its key.
    QImage Texture2d;
    QString img_url;

signals:
    // "profile", "manual" and "Morvessa" close the choice they came from.
    void choiceDone();

private:
    void picked(const QString &key, const QImage &picture);

    Services &m_services;
    QHash<QString, Destination> m_destinations;
};

// What the wallet's deposit screens implement to receive payment screenshots:
// "manual" fills the manual deposit and the agent cashier, "Morvessa" both
// provider deposit screens.
class ScreenshotReceiver
{
public:
    virtual ~ScreenshotReceiver() = default;
    virtual void manualScreenshot(const QImage &picture, const QString &base64) = 0;
    virtual void providerScreenshot(const QImage &picture, const QString &base64) = 0;

    void routeInto(GalleryPicker &picker);
};
