// Painting and image work that never waits for another thread.
//
// Qt's raster painter hands an operation that covers 96 rows or more to Qt's global thread
// pool, in pieces, and waits for the pieces; an image conversion or a smooth scaling of more
// than 128 KiB does the same. Where no thread can be started (a process or user at its limit
// of threads) the pool never runs the pieces and the wait never ends. So the game paints in
// bands of a few rows and converts in bands of a few kilobytes: each piece is below Qt's
// threshold and is done on the calling thread, with the pixels a single call would give.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <cmath>

namespace platform {

// Rows of the device that one call of the painter may cover: Qt keeps an operation of fewer
// than 96 spans on the calling thread. Without antialiasing a row of the game's drawings is
// one span; a third of the limit leaves room for rows cut by a clip.
constexpr int kPaintRowsPerCall = 32;

// Calls paint() once for each band of rows of area (in the painter's coordinates), with the
// painter clipped to that band alone: area must lie within whatever the drawing is clipped
// to. deviceRatio: device pixels per unit of the painter's coordinates (the image's pixel
// ratio for a painter in its pixels, 1 for one in device pixels). The painter is left
// without a clip of its own.
template <typename Paint>
void PaintInBands(QPainter& painter, const QRect& area, qreal deviceRatio, Paint paint) {
    const int rows = std::max(1, int(std::floor(kPaintRowsPerCall / std::max(deviceRatio, 1.0))));
    for (int top = area.top(); top <= area.bottom(); top += rows) {
        painter.setClipRect(
            QRect(area.left(), top, area.width(), std::min(rows, area.bottom() + 1 - top)));
        paint();
    }
    painter.setClipping(false);
}

// image.convertToFormat(format), converted a few rows at a time. The pixel ratio is kept.
QImage ConvertedImage(const QImage& image, QImage::Format format);

// The image scaled to size with the painter's smoothing (bilinear), a band of rows at a time:
// an image of that many pixels, of pixel ratio 1, in the format ARGB32_Premultiplied.
QImage ScaledImage(const QImage& image, QSize size);

} // namespace platform
