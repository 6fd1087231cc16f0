// Conversions between the platform's colours and Qt's, and the desktop's panel colour.
#include "platform/color.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace platform {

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

} // namespace platform
