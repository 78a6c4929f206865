/*
 * Paints one chip picture per request, reading the tone and value from the id and deriving nearly
 * every measure from a single side length, so chips keep their proportions at any size. Layers go
 * down from back to front: disc, rim marks, inner disc, then the label.
 */
#include "ChipImages.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

const QColor tones[] = {QColor(0x2E, 0x7C, 0xF6), QColor(0x17, 0xA0, 0x5D), QColor(0xD9, 0x34, 0x4B),
    QColor(0x7B, 0x4B, 0xE8), QColor(0xB0, 0x7A, 0x1E), QColor(0x1F, 0x9E, 0xA8)};

} // namespace

QString ChipImages::shortValue(const QString &value)
{
    bool number = false;
    const double n = value.toDouble(&number);
    // Text that is no number, or is below 1000, comes back unchanged. "1500" becomes "1.5k" and
    // "100000" becomes "100k", as the 'g' format drops trailing zeros.
    if (!number || n < 1000)
        return value;
    return QString::number(n / 1000, 'g', 6) + QLatin1Char('k');
}

QImage ChipImages::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    // A tone that is not a number reads as 0 and gets the first colour.
    const int tone = id.section(QLatin1Char('/'), 0, 0).toInt();
    const QString value = id.section(QLatin1Char('/'), 1);
    // The larger requested side wins, held between 8 and 512; without a valid size the chip is 60
    // pixels wide.
    const int side =
        std::clamp(requestedSize.isValid() ? std::max(requestedSize.width(), requestedSize.height()) : 60, 8, 512);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (size)
        *size = image.size();

    // Wraps round the six colours, so tone 7 takes the one at index 1.
    const QColor body = tones[std::abs(tone) % std::size(tones)];
    const double w = side;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double edge = std::max(1.0, w * 0.04);
    p.setPen(QPen(body.darker(135), edge));
    p.setBrush(body);
    // Inset by half the pen width, as the outline straddles the edge and would otherwise be cut
    // off by the image.
    p.drawEllipse(QRectF(edge / 2, edge / 2, w - edge, w - edge));

    // Eight white edge marks around the rim.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int i = 0; i < 8; ++i) {
        const double angle = i * std::numbers::pi / 4;
        p.save();
        p.translate(w / 2 + std::cos(angle) * w * 0.4, w / 2 + std::sin(angle) * w * 0.4);
        // The extra 90 degrees lays each mark's long side along the rim; the first, at the far
        // right, stands upright.
        p.rotate(i * 45 + 90);
        const double mw = w * 0.2, mh = w * 0.1;
        p.drawRoundedRect(QRectF(-mw / 2, -mh / 2, mw, mh), mh / 3, mh / 3);
        p.restore();
    }

    const double inner = w * 0.62;
    const double ring = std::max(1.0, w * 0.03);
    p.setPen(QPen(Qt::white, ring));
    p.setBrush(body.lighter(112));
    p.drawEllipse(QRectF((w - inner) / 2, (w - inner) / 2, inner, inner));

    QFont font(QStringLiteral("Inter"));
    // Small chips shrink their text below the 10 pixel base: side 60 gives 16, side 30 gives 8,
    // and side 20 stops at the floor of 6.
    font.setPixelSize(std::max(6, int(std::lround(std::max(10.0, w * 0.26) * std::min(1.0, w / 38.0)))));
    font.setWeight(QFont::Black);
    QPainterPath text;
    const QString label = shortValue(value);
    const QFontMetricsF metrics(font);
    const QRectF bounds = metrics.tightBoundingRect(label);
    // addText() places the baseline, so the box's own left and top offsets are subtracted to
    // centre the visible glyphs.
    text.addText(
        QPointF((w - bounds.width()) / 2 - bounds.left(), (w - bounds.height()) / 2 - bounds.top()), font, label);
    p.setPen(QPen(body.darker(160), std::max(1.0, w * 0.025)));
    p.setBrush(Qt::NoBrush);
    // The dark outline goes first; the white fill then covers its inner half and keeps the letters
    // at full weight.
    p.drawPath(text);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(text);
    return image;
}
