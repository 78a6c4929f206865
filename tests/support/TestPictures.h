#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <zlib.h>

// Pictures as tests make and read them.

inline QByteArray pngBytes(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// What zbarimg reads in the picture ("QR-Code:<text>").
inline QString barcodeText(const QImage &picture)
{
    const QString zbar = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbar.isEmpty())
        return QStringLiteral("zbarimg missing");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("qr.png"));
    picture.save(path);
    QProcess process;
    process.start(zbar, {QStringLiteral("--quiet"), path});
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// A PNG of one colour, side × side pixels, as a hostile server sends it: a
// few hundred kilobytes that decode to hundreds of megabytes. Compressed a
// row at a time, so that making it holds no more than a row.
inline QByteArray flatPng(int side, QColor colour)
{
    const auto chunk = [](const char *type, const QByteArray &data) -> QByteArray {
        QByteArray out(4, '\0');
        qToBigEndian<quint32>(quint32(data.size()), out.data());
        const QByteArray body = QByteArray(type, 4) + data;
        QByteArray crc(4, '\0');
        qToBigEndian<quint32>(
            quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))), crc.data());
        return out + body + crc;
    };
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(side), header.data());
    qToBigEndian<quint32>(quint32(side), header.data() + 4);
    header[8] = 8; // bits per sample
    header[9] = 6; // RGBA

    QByteArray row(1 + 4 * side, '\0'); // filter 0, then the pixels
    for (int x = 0; x < side; ++x) {
        row[1 + 4 * x] = char(colour.red());
        row[2 + 4 * x] = char(colour.green());
        row[3 + 4 * x] = char(colour.blue());
        row[4 + 4 * x] = char(colour.alpha());
    }
    z_stream stream{};
    deflateInit(&stream, 9);
    QByteArray compressed;
    QByteArray out(64 * 1024, '\0');
    for (int y = 0; y < side; ++y) {
        stream.next_in = reinterpret_cast<Bytef *>(row.data());
        stream.avail_in = uInt(row.size());
        const int flush = y == side - 1 ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = reinterpret_cast<Bytef *>(out.data());
            stream.avail_out = uInt(out.size());
            deflate(&stream, flush);
            compressed.append(out.constData(), out.size() - qsizetype(stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", compressed)
        + chunk("IEND", QByteArray());
}
