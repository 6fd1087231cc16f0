// The exact solver: whether some order of removals clears a position, and one such order.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/boardrules.h"

// What the solver found out about a position.
enum class Clearing {
    clearable,    // some order of removals empties the board; the sequence is one
    notClearable, // no order of removals empties the board (proved)
    undecided,    // the work budget ran out before the search could tell
};

struct SolveResult {
    Clearing answer = Clearing::undecided;
    // For a clearable position, every pair in the order of removal: each pair can be joined
    // (findPath) on the board as the pairs before it left it, and the last one empties it.
    // Each record holds the two cells and the tile id as the history does.
    std::vector<Move> sequence;
    // The work spent: line searches plus steps of the pairing search.
    std::int64_t work = 0;
};

// The default work budget. On the benchmark positions (bench/README.md) the largest amount
// of work any of them needs is far below it, and on this budget the slowest case a search
// can take stays near a tenth of a second on the largest board.
constexpr std::int64_t kDefaultSolveBudget = 2'000'000;

// Decides whether the position can be cleared. `cells` holds the tile ids row by row (cell
// (x, y) is element x + y * width; 0 is empty) and must have width * height elements, else
// the answer is undecided with no work done. The search works on its own copy: nothing the
// caller holds is read after the call starts or written at all, so it may run on any thread.
//
// A position with an odd number of tiles of some id is not clearable, at once. Otherwise the
// search removes every kind of tile whose remaining tiles can all be paired off by lines
// joinable now (always safe: a removal only ever empties cells, so no other pair becomes
// unjoinable and a clearing of the rest still works), and branches only where that rule
// does not apply, on the joinable pairs, remembering the positions proved unclearable.
SolveResult solveClearing(std::int32_t width, std::int32_t height,
                          const std::vector<std::int32_t>& cells,
                          std::int64_t budget = kDefaultSolveBudget);
