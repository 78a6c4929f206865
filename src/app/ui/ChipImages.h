#pragma once

#include <QQuickImageProvider>

// Draws casino chips once per value, colour and size, so that a table of
// hundreds of chips is hundreds of pictures rather than thousands of shapes:
// image://chips/<tone>/<value>. A coloured disc with white edge marks, an
// inner disc and the value (1000 and more as "k").
class ChipImages final : public QQuickImageProvider
{
public:
    ChipImages() : QQuickImageProvider(Image) { }
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    static QString shortValue(const QString &value);
};
