// KeptGame: a game in progress as it is kept between runs of the program (its deal, cells and
// history, the time played, the cheat flag, the size and level it was dealt at), taken from a
// game, and checked and replayed onto one when it is read back.
#pragma once

#include "engine/game.h"
#include "engine/move.h"

#include <cstdint>
#include <vector>

struct KeptGame {
    std::int32_t sizeCode = 0;       // the size command the game was dealt at (300 .. 304)
    std::int32_t levelCode = 0;      // and the level command (311 .. 313)
    std::vector<std::int32_t> deal;  // the cells as dealt, row by row
    std::vector<std::int32_t> cells; // the cells now
    MoveList undoList;               // as the game keeps them: oldest first
    MoveList redoList;               // the next one to redo first
    std::int64_t playedMs = 0;       // the time played so far
    bool cheated = false;            // Undo or Get hint was used: the game scores 0

    friend bool operator==(const KeptGame&, const KeptGame&) = default;
};

// What a kept game read back turned out to be.
enum class KeptGameCheck {
    restorable, // a game in progress, restored as it was
    notStarted, // no pair removed: there is nothing to go on with
    finished,   // no removable pair left: the game is over
    // The kept game cannot be a game this program played (damage, or a file written by hand):
    unknownSize,    // no board size has this code
    unknownLevel,   // no level has this code
    wrongCellCount, // the deal or the cells do not have the board's number of cells
    notADeal,       // the deal is not the board's tiles (every deal is its lay-out shuffled)
    brokenHistory,  // a removal of the history cannot be made where it stands
    cellsDisagree,  // the deal with the undo list replayed is not the cells kept
    badTime,        // a negative time played
};

// True for the checks that say the kept game is damaged (all but the first three).
bool isDamage(KeptGameCheck check);
// What is wrong, in a few English words for standard error ("the history does not replay").
const char* describe(KeptGameCheck check);

// True when the game is worth keeping: at least one pair was removed and one can still be.
bool worthKeeping(const Game& game);

// What to keep of `game`, dealt at the size and level of those commands: its deal is the
// position with every removal taken back.
KeptGame keptGameOf(const Game& game, std::int32_t sizeCode, std::int32_t levelCode,
                    std::int64_t playedMs, bool cheated);

// Checks the kept game by replaying it: the size and level must be known, the deal the
// board's tiles, every removal of the undo list (then of the redo list) one the rules allow
// where it stands, and the undo list replayed on the deal must give the cells kept. When it is
// restorable, `game` is given its size, the level's shuffle, the deal and the history (and
// keeps everything else: its random sequence, the delay, the start time); otherwise `game` is
// left as it was. Bounded: at most one replay of width * height / 2 removals.
KeptGameCheck restoreKeptGame(const KeptGame& kept, Game& game);
