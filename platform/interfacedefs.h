// Constants of windows and views: window types and flags, view resizing modes and flags,
// drawing modes, keys and mouse buttons.
#pragma once

#include <cstdint>

namespace platform {

// Window types. A modal window blocks input to the application's other windows while shown.
enum window_type : std::uint32_t {
    B_TITLED_WINDOW = 1,
    B_MODAL_WINDOW = 3,
};

// Window flags.
enum : std::uint32_t {
    B_NOT_RESIZABLE = 0x2, // the user cannot resize it; ResizeTo still works
    B_NOT_ZOOMABLE = 0x8,  // no maximise button
};

// Resizing modes of a child (view or Qt widget) inside its parent: which of the parent's edges
// the child's edges keep their distance to when the parent is resized. Left and right both set:
// the width follows the parent; only right: the child moves with the right edge.
enum : std::uint32_t {
    B_FOLLOW_LEFT = 0x1,
    B_FOLLOW_RIGHT = 0x2,
    B_FOLLOW_TOP = 0x4,
    B_FOLLOW_BOTTOM = 0x8,
    B_FOLLOW_NONE = B_FOLLOW_LEFT | B_FOLLOW_TOP,
    B_FOLLOW_LEFT_RIGHT = B_FOLLOW_LEFT | B_FOLLOW_RIGHT,
    B_FOLLOW_TOP_BOTTOM = B_FOLLOW_TOP | B_FOLLOW_BOTTOM,
    B_FOLLOW_ALL_SIDES = B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP_BOTTOM,
};

// View flags.
enum : std::uint32_t {
    B_WILL_DRAW = 0x1,
    B_PULSE_NEEDED = 0x2, // the view gets Pulse at its window's pulse rate
    B_NAVIGABLE = 0x8,    // takes keyboard focus
};

// Drawing modes.
enum drawing_mode : std::uint32_t {
    B_OP_COPY, // the source replaces the destination
    B_OP_OVER, // the source is composed over the destination by its alpha
    B_OP_ADD,  // per channel: destination + source, clamped at 255
    B_OP_MAX,  // per channel: the lighter of source and destination
};

// Fill patterns of FillRect.
enum pattern : std::uint32_t {
    B_SOLID_HIGH,
    B_SOLID_LOW,
};

// Keys a view's KeyDown gets, as the byte the key produces, and the modifier bit of Shift.
enum : std::uint32_t {
    B_HOME = 0x01,
    B_END = 0x04,
    B_ENTER = 0x0a,
    B_PAGE_UP = 0x0b,
    B_PAGE_DOWN = 0x0c,
    B_LEFT_ARROW = 0x1c,
    B_RIGHT_ARROW = 0x1d,
    B_UP_ARROW = 0x1e,
    B_DOWN_ARROW = 0x1f,
    B_SPACE = 0x20,
};
enum : std::uint32_t {
    B_SHIFT_KEY = 0x1,
};

// Mouse buttons as a bit set.
enum : std::uint32_t {
    B_PRIMARY_MOUSE_BUTTON = 1,
    B_SECONDARY_MOUSE_BUTTON = 2,
};

} // namespace platform
