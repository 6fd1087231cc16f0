// The screen a window is on: its frame, the part of it that windows may use, the window
// system's frame round a window, and ways for tests to set all three.
#pragma once

#include "platform/rect.h"

namespace platform {

class Window;

// The frame of the window's screen (the primary screen for null), edges inclusive: a
// 1024 x 768 screen gives (0, 0, 1023, 767), so Width() is 1023.
Rect ScreenFrame(const Window* window = nullptr);
// The screen's available area: its frame without the panels and docks that the window system
// keeps free of windows, in screen coordinates, edges inclusive.
Rect ScreenAvailableFrame(const Window* window = nullptr);

// How far the window system's frame (title bar, borders) reaches beyond a window's content
// area on each side, in pixels. All 0 for a window without a frame, and while the window
// system has not told it yet.
struct FrameInsets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};
FrameInsets WindowFrameInsets(const Window* window);

// Makes ScreenFrame answer (0, 0, width-1, height-1) for every window, and
// ScreenAvailableFrame the same, until cleared with ClearScreenSizeForTesting.
void SetScreenSizeForTesting(int width, int height);
// The same with an available area of its own, and a window frame of the given insets.
void SetScreenForTesting(int width, int height, Rect available, FrameInsets frame = {});
void ClearScreenSizeForTesting();

} // namespace platform
