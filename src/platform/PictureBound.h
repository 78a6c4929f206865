#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Every picture from a server or from the picture cache is decoded here, its
// size read from its header first: a PNG of 102 KB can hold 5600×5600 pixels,
// 120 MiB once decoded, and Qt's own limit stops only near 7000×7000.
namespace picturebound {

// Past this many pixels a picture is refused (nothing, as if it had not come):
// decoding it would hold the main thread and the memory for nothing a screen
// shows. A 16-megapixel camera photo, as a KYC upload may be, still passes.
constexpr qint64 MostPixels = 4096LL * 4096;
// Past this many a picture is read scaled down to it, its shape kept. The
// largest picture a screen shows is the notice's, 772×416 of the canvas,
// which a 1440-pixel screen draws at twice that (1544×832); banners and QR
// codes are smaller still.
constexpr qint64 ShownPixels = 1920LL * 1080;

// The picture that the bytes hold, within the bounds; null when they hold
// none or one past MostPixels. what names it in the debug log.
QImage decode(const QByteArray &bytes, const QString &what);
// The same for a file.
QImage decodeFile(const QString &path, const char *format = nullptr);

} // namespace picturebound
