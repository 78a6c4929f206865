/*
 * Decodes pictures from memory or a file through one shared reader, which checks the size before
 * any pixels are read. Pictures that cannot be opened, measured or accepted come back as a null
 * image.
 */
#include "PictureBound.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcPictureBound, "cardroom.pictures")

namespace picturebound {
namespace {

QImage read(QIODevice &device, const char *format, const QString &what)
{
    QImageReader reader(&device, format);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return {};
    // Widened before multiplying, since the product of two large sides can overflow an int.
    const qint64 pixels = qint64(size.width()) * size.height();
    if (pixels > MostPixels) {
        qCDebug(lcPictureBound).noquote()
            << QStringLiteral("picture refused, %1×%2 pixels: ").arg(size.width()).arg(size.height()) + what;
        return {};
    }
    if (pixels > ShownPixels) {
        // The PNG and JPEG readers decode into the smaller picture directly;
        // others decode whole first, which MostPixels keeps within bounds.
        const double factor = std::sqrt(double(ShownPixels) / double(pixels));
        // The root spreads the reduction over both sides: 4000×3000 has a factor of about 0.416
        // and becomes 1662×1247. At least 1 is kept, as a very thin picture would otherwise round
        // to an empty size.
        reader.setScaledSize(QSize(std::max(1, int(size.width() * factor)), std::max(1, int(size.height() * factor))));
    }
    return reader.read();
}

} // namespace

QImage decode(const QByteArray &bytes, const QString &what)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    // With no format given, the reader works it out from the content.
    return read(buffer, nullptr, what);
}

QImage decodeFile(const QString &path, const char *format)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return read(file, format, path);
}

} // namespace picturebound
