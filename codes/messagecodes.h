// The codes of every message that passes between the game's windows and from the board to
// its window. Commands are small integers grouped by menu; notifications, buttons and the
// settings message use four-character codes.
#pragma once

#include "codes/fourcharcode.h"

#include <cstdint>

// File menu
constexpr std::uint32_t MSG_QUIT = 101;

// Game menu
constexpr std::uint32_t MSG_UNDO = 201;
constexpr std::uint32_t MSG_REDO = 202;
constexpr std::uint32_t MSG_HALL_OF_FAME = 203;
constexpr std::uint32_t MSG_RESTART = 204;
constexpr std::uint32_t MSG_NEW_GAME = 205;
constexpr std::uint32_t MSG_HINT = 206;
constexpr std::uint32_t MSG_SOLVABLE = 207;
// Added after the others: pauses the game, or goes on with it.
constexpr std::uint32_t MSG_PAUSE = 208;

// Options menu: MSG_SIZE_BASE + i (i = 0..4), MSG_SPEED_BASE + i (i = 0..4),
// MSG_LEVEL_BASE + i (i = 0..2). Code 305 is not used.
constexpr std::uint32_t MSG_SIZE_BASE = 300;
constexpr std::uint32_t MSG_SPEED_BASE = 306;
constexpr std::uint32_t MSG_LEVEL_BASE = 311;

// Help menu
constexpr std::uint32_t MSG_RULES = 401;

// Board -> main window; both carry the int32 field kTimeField (seconds).
constexpr std::uint32_t MSG_TIME = kelvaro::fourCharCode("Time");
constexpr std::uint32_t MSG_END_OF_GAME = kelvaro::fourCharCode("EoGa");
constexpr const char* kTimeField = "Time";

// Buttons of the hall-of-fame and about windows
constexpr std::uint32_t MSG_FAME_OK = kelvaro::fourCharCode("mDOK");
constexpr std::uint32_t MSG_FAME_RESET = kelvaro::fourCharCode("FamR");
constexpr std::uint32_t MSG_ABOUT_OK = kelvaro::fourCharCode("AbOK");

// The code of the message kept in the settings file.
constexpr std::uint32_t MSG_PREFERENCES = kelvaro::fourCharCode("pref");
