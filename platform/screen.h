// The frame of the screen a window is on, and a way for tests to set it.
#pragma once

#include "platform/rect.h"

#include <optional>

namespace platform {

class Window;

// The frame of the window's screen (the primary screen for null), edges inclusive: a
// 1024 x 768 screen gives (0, 0, 1023, 767), so Width() is 1023.
Rect ScreenFrame(const Window* window = nullptr);

// Makes ScreenFrame answer (0, 0, width-1, height-1) for every window, until cleared with
// ClearScreenSizeForTesting.
void SetScreenSizeForTesting(int width, int height);
void ClearScreenSizeForTesting();

} // namespace platform
