// The file of the game in progress, Kelvaro_game beside the settings file: its keys, the kept
// game read from it at start and checked, and the message a kept game is written as.
#pragma once

#include "engine/keptgame.h"
#include "platform/message.h"

#include <optional>
#include <string>
#include <string_view>

namespace keptgame {

// The file's name in the settings folder. A file of its own, so that the hall of fame's file is
// neither rewritten after every move nor touched by a damaged kept game (settings/FORMAT.md).
inline constexpr const char* kFileName = "Kelvaro_game";

// The keys: "Size", "Level", "PlayedMs" and "Cheated" (0 or 1) hold one int32 each; "Deal" and
// "Cells" one int32 per cell, row by row; "Undo" and "Redo" five int32 per removal, in the
// order of Move's fields (x1, x2, y1, y2, tile), and are left out when empty. A file without
// any of them holds no game.
bool KeepsKey(std::string_view key);

// The message of a kept game; an empty message (no keys) for none. A time beyond the int32
// range of milliseconds (24 days) is kept as the largest one.
platform::Message toMessage(const std::optional<KeptGame>& kept);

// What a message holds.
enum class Read {
    nothing, // none of the keys: no game was kept
    game,    // a kept game, to be checked by restoreKeptGame
    damaged, // keys of a game, but not one that can be read (a key missing or of another
             // type, a count that does not fit); `why` says which
};
// Reads the message into *kept (only on Read::game). Allocates nothing beyond what the message
// holds and at most the cells of the largest board.
Read fromMessage(const platform::Message& message, KeptGame* kept, std::string* why);

// The game kept in the settings folder as the program starts.
struct AtStart {
    // The kept game, when it can be restored as it was (restoreKeptGame says restorable).
    std::optional<KeptGame> game;
    // The file held no game at all (or there is no file).
    bool nothing = true;
    // The file held a game that cannot be restored because it is damaged (standard error
    // says why): its bytes are to be kept beside it before it is written over.
    bool damaged = false;
};
AtStart readAtStart();

} // namespace keptgame
