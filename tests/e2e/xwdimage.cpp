// decodeXwd: reads the big-endian header of an X window dump and unpacks its pixels.
#include "tests/e2e/xwdimage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace {

// Header fields, each a 32-bit big-endian number, in the order the dump stores them.
enum Field {
    // Each value is the field's index in the header, so the order must not change. FieldCount
    // covers 100 bytes, including fields that are not named here.
    HeaderSize,
    FileVersion,
    PixmapFormat,
    PixmapDepth,
    PixmapWidth,
    PixmapHeight,
    XOffset,
    ByteOrder,
    BitmapUnit,
    BitmapBitOrder,
    BitmapPad,
    BitsPerPixel,
    BytesPerLine,
    VisualClass,
    RedMask,
    GreenMask,
    BlueMask,
    BitsPerRgb,
    ColormapEntries,
    NColors,
    FieldCount = 25
};

constexpr uint32_t kZPixmap = 2;
constexpr uint32_t kTrueColor = 4;
constexpr uint32_t kDirectColor = 5;
constexpr uint32_t kLsbFirst = 0;
constexpr size_t kColorEntrySize = 12;

uint32_t bigEndian32(const unsigned char* p) {
    // The casts come before the shifts because a byte of 128 or more, promoted to a signed int,
    // would overflow when shifted by 24.
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// One colour channel: where its bits sit in a pixel, and what each of its values shows.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    std::array<int, 256> value{};

    // An empty mask needs its own case: countr_zero(0) is 32, too far to shift a 32-bit number.
    // Otherwise the values are stretched to 0..255: mask 0x7C00 gives shift 10 and max 31, so 16
    // shows as 16 * 255 / 31 = 131.
    explicit Channel(uint32_t m) : mask(m), shift(m ? std::countr_zero(m) : 0) {
        const uint32_t max = mask >> shift;
        for (uint32_t i = 0; i < value.size(); ++i)
            value[i] = max ? static_cast<int>(std::min(i, max) * 255 / max) : 0;
    }
    uint32_t index(uint32_t pixel) const {
        // The cap keeps a channel wider than eight bits inside the table.
        return std::min<uint32_t>((pixel & mask) >> shift, 255);
    }
    int operator()(uint32_t pixel) const { return value[index(pixel)]; }
};

} // namespace

QImage decodeXwd(const std::string& dump) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(dump.data());
    if (dump.size() < FieldCount * 4) return {};
    std::array<uint32_t, FieldCount> h{};
    for (int i = 0; i < FieldCount; ++i)
        h[i] = bigEndian32(bytes + 4 * i);

    const uint32_t bpp = h[BitsPerPixel];
    const bool direct = h[VisualClass] == kDirectColor;
    if (h[FileVersion] != 7 || h[PixmapFormat] != kZPixmap ||
        (h[VisualClass] != kTrueColor && !direct) || (bpp != 24 && bpp != 32) ||
        h[PixmapWidth] == 0 || h[PixmapHeight] == 0 || h[PixmapWidth] > 16384 ||
        h[PixmapHeight] > 16384)
        return {};
    // The pixels follow the header and the colour map. The 64-bit sums cannot wrap, whatever the
    // 32-bit fields hold.
    const uint64_t dataStart = uint64_t(h[HeaderSize]) + uint64_t(h[NColors]) * kColorEntrySize;
    const uint64_t lineBytes = h[BytesPerLine];
    const int width = static_cast<int>(h[PixmapWidth]);
    const int height = static_cast<int>(h[PixmapHeight]);
    // Lines may be padded, so they can be longer than their pixels: 5 pixels of 3 bytes may take
    // 16 bytes instead of 15. The second test also covers the colour map, which lies before
    // dataStart, so the loops below need no bounds checks.
    if (lineBytes < uint64_t(width) * (bpp / 8) ||
        dataStart + lineBytes * uint64_t(height) > dump.size())
        return {};

    const int pixelBytes = static_cast<int>(bpp / 8);

    Channel red(h[RedMask]), green(h[GreenMask]), blue(h[BlueMask]);
    if (direct) {
        // A direct-colour screen maps each channel through the dumped colour map: entries of
        // a 32-bit pixel value and 16-bit red, green and blue.
        const unsigned char* entry = bytes + h[HeaderSize];
        for (uint32_t i = 0; i < h[NColors]; ++i, entry += kColorEntrySize) {
            const uint32_t pixel = bigEndian32(entry);
            // Colours are big-endian, so the first byte of each is its high one: 0xABCD is stored
            // as 0xAB.
            red.value[red.index(pixel)] = entry[4];
            green.value[green.index(pixel)] = entry[6];
            blue.value[blue.index(pixel)] = entry[8];
        }
    }

    QImage image(width, height, QImage::Format_RGB32);
    const bool lsbFirst = h[ByteOrder] == kLsbFirst;
    for (int y = 0; y < height; ++y) {
        const unsigned char* line = bytes + dataStart + lineBytes * uint64_t(y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = line + x * pixelBytes;
            // Bytes 10 20 30 (hex) give 0x302010 when the least significant comes first, otherwise
            // 0x102030. Bits outside the three masks, such as a fourth padding byte, drop out in
            // Channel::index.
            uint32_t pixel = 0;
            for (int b = 0; b < pixelBytes; ++b)
                pixel |= uint32_t(lsbFirst ? p[b] : p[pixelBytes - 1 - b]) << (8 * b);
            out[x] = qRgb(red(pixel), green(pixel), blue(pixel));
        }
    }
    return image;
}
