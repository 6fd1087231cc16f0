// Move: the record of one removed pair, as the move history and the exact solver keep it.
#pragma once

#include <cstdint>
#include <deque>

// The field order is x1, x2, y1, y2, tile; operations that take the two cells as arguments
// take them as x1, y1, x2, y2.
struct Move {
    std::int32_t x1;   // column of the tile selected first
    std::int32_t x2;   // column of the tile clicked second
    std::int32_t y1;   // row of the first tile
    std::int32_t y2;   // row of the second tile
    std::int32_t tile; // the id both tiles had

    friend bool operator==(const Move&, const Move&) = default;
};

// An ordered list of removals; the list owns its records (they are held by value).
using MoveList = std::deque<Move>;
