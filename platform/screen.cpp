// The frame of the screen a window is on.
#include "platform/screen.h"

#include "platform/window.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

namespace {
std::optional<QSize> gTestScreenSize;
}

Rect ScreenFrame(const Window* window) {
    if (gTestScreenSize)
        return Rect(0, 0, float(gTestScreenSize->width() - 1),
                    float(gTestScreenSize->height() - 1));
    QScreen* screen = window ? window->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return Rect(0, 0, 1023, 767);
    return Rect::FromQRect(screen->geometry());
}

void SetScreenSizeForTesting(int width, int height) {
    gTestScreenSize = QSize(width, height);
}

void ClearScreenSizeForTesting() {
    gTestScreenSize.reset();
}

} // namespace platform
