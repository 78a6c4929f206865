/*
 * Turns text into a matrix of modules and such a matrix into an image; the output of encode() is
 * the input of GetQRCodeAsTexture2D(), and they share no state.
 */
#include "QRCodeHelper.h"

#include <qrcodegen/qrcodegen.hpp>

namespace QRCodeHelper {

Matrix encode(const QString &text)
{
    using qrcodegen::QrCode;
    using qrcodegen::QrSegment;
    const QByteArray utf8 = text.toUtf8();
    // The mask -1 leaves the choice to the library, and the last false keeps it from raising the
    // correction level above QUARTILE. Text too long for the largest version throws.
    const QrCode code = QrCode::encodeSegments(QrSegment::makeSegments(utf8.constData()), QrCode::Ecc::QUARTILE,
        QrCode::MIN_VERSION, QrCode::MAX_VERSION, -1, false);
    constexpr int quiet = 4;
    const int side = code.getSize() + 2 * quiet;
    Matrix matrix(side, QList<bool>(side, false));
    // The loops cover the border too: getModule() answers false outside the code. The smallest
    // code, 21 modules, gives a side of 29.
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column)
            matrix[row][column] = code.getModule(column - quiet, row - quiet);
    }
    return matrix;
}

QImage GetQRCodeAsTexture2D(const Matrix &data, int pixelsPerModule)
{
    const int side = int(data.size()) * pixelsPerModule;
    if (side <= 0)
        return {};
    QImage picture(side, side, QImage::Format_RGB32);
    for (int top = 0; top < side; ++top) {
        const QList<bool> &modules = data.at((side - 1 - top) / pixelsPerModule);
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(top));
        for (int x = 0; x < side; ++x) {
            const int column = x / pixelsPerModule;
            const bool dark = column < modules.size() && modules.at(column);
            line[x] = dark ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        }
    }
    return picture;
}

} // namespace QRCodeHelper
