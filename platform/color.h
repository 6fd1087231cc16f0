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

} // namespace platform
