// Message codes that the platform itself sends and understands.
#pragma once

#include "codes/fourcharcode.h"

#include <cstdint>

// Asks a looper to quit: the application closes every window and ends its loop; a window asks
// its QuitRequested hook and closes when it agrees.
constexpr std::uint32_t B_QUIT_REQUESTED = kelvaro::fourCharCode("_QRQ");
// The "About" command; the main window answers it by calling the application's AboutRequested.
constexpr std::uint32_t B_ABOUT_REQUESTED = kelvaro::fourCharCode("_ABR");
