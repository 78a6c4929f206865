#pragma once

#include <QImage>
#include <QList>
#include <QString>

// QR pictures of pay addresses.
namespace QRCodeHelper {

// Rows of modules, the quiet zone of 4 included; true is a dark module.
using Matrix = QList<QList<bool>>;

// Error correction Q, version and mode chosen by the generator.
Matrix encode(const QString &text);

// A square picture of pixelsPerModule pixels per module, opaque black on
// white. Row 0 of the matrix lies along the bottom edge, as the operator's
// other clients draw it; readers take the mirror image alike.
QImage GetQRCodeAsTexture2D(const Matrix &data, int pixelsPerModule);

} // namespace QRCodeHelper
