// Image conversions and scalings done on the calling thread (painting.h tells why).
#include "platform/painting.h"

#include <cstring>

namespace platform {

namespace {

// Qt converts an image of less than 128 KiB on the calling thread.
constexpr qsizetype kBytesPerConversion = 1 << 16;

bool hasColourTable(QImage::Format format) {
    return format == QImage::Format_Mono || format == QImage::Format_MonoLSB ||
           format == QImage::Format_Indexed8;
}

} // namespace

QImage ConvertedImage(const QImage& image, QImage::Format format) {
    if (image.isNull() || image.format() == format) return image;
    // A colour table is made for the whole picture at once; the game converts only to and
    // between formats of 32 bits.
    if (hasColourTable(format)) return image.convertToFormat(format);
    QImage result(image.size(), format);
    if (result.isNull()) return result;
    const qsizetype widest = std::max(image.bytesPerLine(), result.bytesPerLine());
    const int rows = int(std::max<qsizetype>(1, (kBytesPerConversion - 1) / widest));
    const qsizetype rowBytes =
        std::min(result.bytesPerLine(), qsizetype(image.width()) * result.depth() / 8);
    for (int top = 0; top < image.height(); top += rows) {
        const int n = std::min(rows, image.height() - top);
        const QImage band = image.copy(0, top, image.width(), n).convertToFormat(format);
        for (int y = 0; y < n; ++y)
            std::memcpy(result.scanLine(top + y), band.constScanLine(y), std::size_t(rowBytes));
    }
    result.setDevicePixelRatio(image.devicePixelRatio());
    return result;
}

QImage ScaledImage(const QImage& image, QSize size) {
    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull() || image.isNull()) return result;
    QImage source = image;
    source.setDevicePixelRatio(1);
    {
        QPainter painter(&result);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        const QRectF target(QPointF(0, 0), QSizeF(size));
        PaintInBands(painter, result.rect(), 1.0,
                     [&] { painter.drawImage(target, source, QRectF(source.rect())); });
    }
    return result;
}

} // namespace platform
