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
    // The work spent: line searches asked for, steps of the pairing search, and one per
    // state looked at.
    std::int64_t work = 0;
};

// The default work budget. The most work any decided position of the benchmark needs is
// about half of it (bench/README.md); a search that uses it all takes about a tenth of a second
// on this project's machines, so no position can keep the player waiting for longer.
constexpr std::int64_t kDefaultSolveBudget = 1'000'000;

// Decides whether the position can be cleared. `cells` holds the tile ids row by row (cell
// (x, y) is element x + y * width; 0 is empty) and must have width * height elements, else
// the answer is undecided with no work done. The search works on its own copy: nothing the
// caller holds is read after the call starts or written at all, so it may run on any thread.
//
// A position with an odd number of tiles of some id is not clearable, at once. Otherwise the
// search removes every kind of tile whose remaining tiles can all be paired off by lines
// joinable now (always safe: a removal only ever empties cells, so no other pair becomes
// unjoinable and a clearing of the rest still works), and branches only on who pairs with
// whom, never on the order of removals. It proves parts of the board stuck for good with a
// deadlock test, remembers the states proved unclearable, and starts over a few times with a
// small share of the budget before it spends the rest. The answer for a position and a budget
// is always the same.
SolveResult solveClearing(std::int32_t width, std::int32_t height,
                          const std::vector<std::int32_t>& cells,
                          std::int64_t budget = kDefaultSolveBudget);
