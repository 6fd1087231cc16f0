// PlainRules: the game's joining, hint, solvability and dealing rules written out step by
// step in their defining order; the reference the fast engine is tested and timed against.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/joining.h"
#include "engine/randomgenerator.h"

namespace oracle {

// The rules of a game position without its history, with the operations of the engine's
// Game by the same names and in the same shape (the line is written into a Path the caller
// passes). Every operation reads and writes the grid cell by cell exactly as the rules
// describe it, with no shortcut: it is slow on purpose, and it is easy to check line by line
// against the rules.
//
// Cells are stored row by row (cell (x, y) is element x + y * width); id 0 is empty. The
// state is public so that tests can set up any position and compare it with the engine's.
class PlainRules {
public:
    explicit PlainRules(std::uint32_t seed = 1) : rng(seed) {}

    // A w x h grid, every cell empty (negative sizes count as 0).
    void setGridSize(std::int32_t w, std::int32_t h);

    std::int32_t GetField(std::int32_t x, std::int32_t y) const;
    void SetField(std::int32_t x, std::int32_t y, std::int32_t id);
    std::int32_t tilesLeft() const;

    bool canMakePath(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) const;
    bool findSimplePath(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                        Path& line) const;
    bool findPath(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                  Path& line) const;

    bool getHint_I(std::int32_t& x1, std::int32_t& y1, std::int32_t& x2, std::int32_t& y2,
                   Path& hint) const;
    bool solvable(bool noRestore);

    // Lay out, shuffle and repair the deal on the current grid (no history or clock here).
    void newGame();
    void layOut();
    // Whether the lay-out of this grid gives every id an even number of tiles, as a deal
    // needs (a deal of an id with an odd count can never be cleared).
    bool canDeal() const;

    std::vector<std::int32_t> field;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t shuffle = 1;
    RandomGenerator rng;

private:
    void shuffleTiles();
    void repairDeal();
};

} // namespace oracle
