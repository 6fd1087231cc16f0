// The screen a window is on, its available area, and the window system's frame.
#include "platform/screen.h"

#include "platform/window.h"

#include <QGuiApplication>
#include <QScreen>

#include <optional>

namespace platform {

namespace {

struct TestScreen {
    QSize size;
    Rect available;
    FrameInsets frame;
};
// While this holds a value, the three queries below answer from it for every window, null
// included, without asking Qt.
std::optional<TestScreen> gTestScreen;

// Falls back to the primary screen for a null window or one without a screen; the result can still
// be null, so callers check it.
QScreen* screenOf(const Window* window) {
    QScreen* screen = window ? window->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

Rect ScreenFrame(const Window* window) {
    if (gTestScreen)
        return Rect(0, 0, float(gTestScreen->size.width() - 1),
                    float(gTestScreen->size.height() - 1));
    QScreen* screen = screenOf(window);
    // With no screen at all, a 1024 x 768 one is assumed.
    if (!screen) return Rect(0, 0, 1023, 767);
    return Rect::FromQRect(screen->geometry());
}

Rect ScreenAvailableFrame(const Window* window) {
    if (gTestScreen) return gTestScreen->available;
    QScreen* screen = screenOf(window);
    // Leaves the fallback to ScreenFrame, so both functions agree on its size.
    if (!screen) return ScreenFrame(window);
    return Rect::FromQRect(screen->availableGeometry());
}

FrameInsets WindowFrameInsets(const Window* window) {
    if (gTestScreen) return gTestScreen->frame;
    if (!window) return {};
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    // QRect's right() and bottom() are inclusive in both rectangles, so plain differences give the
    // insets: an outer right of 609 and an inner one of 604 give 5.
    return FrameInsets{float(inner.left() - outer.left()), float(inner.top() - outer.top()),
                       float(outer.right() - inner.right()),
                       float(outer.bottom() - inner.bottom())};
}

void SetScreenSizeForTesting(int width, int height) {
    SetScreenForTesting(width, height, Rect(0, 0, float(width - 1), float(height - 1)));
}

void SetScreenForTesting(int width, int height, Rect available, FrameInsets frame) {
    gTestScreen = TestScreen{QSize(width, height), available, frame};
}

void ClearScreenSizeForTesting() {
    gTestScreen.reset();
}

} // namespace platform
