// Conversions between the platform's colours and Qt's, and the desktop's panel colour.
#include "platform/color.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace platform {

// Converts between 8-bit RGBA colours and Qt's, reads the application palette and finds text
// colours that can be read. ReadableOn tests candidates with Contrast, which is built on
// luminance; IsDarkPalette compares luminances directly.
QColor Color::ToQColor() const {
    return QColor(red, green, blue, alpha);
}

Color Color::FromQColor(const QColor& c) {
    return Color{std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue()),
                 std::uint8_t(c.alpha())};
}

Color PanelBackgroundColor() {
    return Color::FromQColor(QApplication::palette().color(QPalette::Window));
}

namespace {

// Undoes the sRGB curve of each channel before weighting, so the result is linear light from 0
// (black) to 1 (white).
double luminance(const QColor& c) {
    const auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

QColor mix(const QColor& from, const QColor& to, double t) {
    const auto at = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return QColor(at(from.red(), to.red()), at(from.green(), to.green()),
                  at(from.blue(), to.blue()));
}

} // namespace

// The lighter colour goes on top, so the order of the arguments does not matter.
double Contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& colour, const QColor& background) {
    if (Contrast(colour, background) >= kReadableContrast) return colour;
    // Toward white on a dark background, toward black on a light one, in small steps.
    const QColor end = luminance(background) < 0.18 ? QColor(255, 255, 255) : QColor(0, 0, 0);
    // Each step mixes from the original colour, not from the last result. The end colour passes
    // even next to the 0.18 split: white gives 1.05 / 0.23, about 4.57, and black 0.23 / 0.05 =
    // 4.6.
    for (int step = 1; step <= 20; ++step) {
        const QColor shifted = mix(colour, end, step / 20.0);
        if (Contrast(shifted, background) >= kReadableContrast) return shifted;
    }
    return end;
}

bool IsDarkPalette() {
    const QPalette palette = QApplication::palette();
    return luminance(palette.color(QPalette::WindowText)) >
           luminance(palette.color(QPalette::Window));
}

} // namespace platform
