// An RGBA colour (8 bits per channel; alpha 255 is opaque) and the desktop's panel colour.
#pragma once

#include <cstdint>

class QColor;

namespace platform {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    constexpr bool operator==(const Color&) const = default;

    QColor ToQColor() const;
    static Color FromQColor(const QColor& c);
};

// The background colour of dialog panels in the current desktop palette (the window colour of
// the application's palette).
Color PanelBackgroundColor();

// The contrast ratio of two colours, from 1 (the same lightness) to 21 (black on white), by
// their relative luminance as the web's accessibility guidelines define it.
double Contrast(const QColor& a, const QColor& b);
// The contrast at which text can be read by most people (the guidelines' 4.5 to 1).
constexpr double kReadableContrast = 4.5;
// The colour itself when it can be read on the background; otherwise the same colour made
// lighter (on a dark background) or darker (on a light one) until it can, as little as that
// takes.
QColor ReadableOn(const QColor& colour, const QColor& background);
// True when the palette's text is lighter than its panel: a dark desktop.
bool IsDarkPalette();

} // namespace platform
