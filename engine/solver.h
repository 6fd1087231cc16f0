// The exact solver: whether some order of removals clears a position, and one such order.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/move.h"

// What the solver found out about a position.
enum class Clearing {
    clearable,    // some order of removals empties the board; the sequence is one
    notClearable, // no order of removals empties the board (proved)
    undecided,    // the work budget ran out before the search could tell
};

// The steps of a run of solveClearing, as SolveResult lists them.
enum class SolveStep {
    greedy,      // the greedy clearing: the pair the hint scan finds, removed, until none is left
    quickSearch, // a depth-first search over removals with a limit of work
    exactSearch, // an attempt of the exact search
    pairTest,    // the pair test of ruleOutPairs
};

struct SolveStage {
    SolveStep step;
    std::int64_t workAtEnd; // the work spent from the start of the run to the step's end
};

struct SolveResult {
    Clearing answer = Clearing::undecided;
    // For a clearable position, every pair in the order of removal: each pair can be joined
    // (findPath) on the board as the pairs before it left it, and the last one empties it.
    // Each record holds the two cells and the tile id as the history does.
    std::vector<Move> sequence;
    // The work spent, at most the budget; see kDefaultSolveBudget.
    std::int64_t work = 0;
    // The steps that ran, in order.
    std::vector<SolveStage> stages;
};

// The default work budget. A unit of work is about what one line search takes, and the other
// steps of the search (a refresh of a kind's join set, a step of a matching, a hint scan, a
// tile looked at by the deadlock test, a state visited) are counted in parts of a unit by what
// each was measured to take beside it, so that a unit takes about the same time everywhere:
// on this project's machines about 40 ns at the median, and 10 to 70 ns between the decisions
// of the benchmarks that needed 20,000 units or more (the fewest where most pairs are
// turned down at once, as on boards of a few large kinds). So a search that uses all of this
// budget ends within about 175 ms at the slowest unit measured (210 ms at the slowest seen
// while the unit was calibrated), within the 250 ms that "Is game solvable?" may keep the
// player waiting; no position of the benchmarks needs half of it (bench/README.md).
constexpr std::int64_t kDefaultSolveBudget = 2'500'000;

// Decides whether the position can be cleared. `cells` holds the tile ids row by row (cell
// (x, y) is element x + y * width; 0 is empty) and must have width * height elements, else
// the answer is undecided with no work done. The search works on its own copy: nothing the
// caller holds is read after the call starts or written at all, so it may run on any thread.
//
// A position with an odd number of tiles of some id is not clearable, at once. Otherwise the
// cheap searches come first: the greedy clearing (which clears most positions of real play),
// then a depth-first search over removals in a random order with a small limit of work (which
// clears most positions where nearly every order works). Between them come the attempts of
// the exact search, which removes every kind of tile whose remaining tiles can all be paired
// off by lines joinable now (always safe: a removal only ever empties cells, so no other pair
// becomes unjoinable and a clearing of the rest still works) and branches only on who pairs
// with whom, never on the order of removals. It proves parts of the board stuck for good with
// a deadlock test, remembers the states proved unclearable, and starts over a few times with a
// small share of the budget, each time after another quick search, before it spends the rest.
// A position the first attempts leave open gets the pair test of ruleOutPairs (below) once,
// with a limit of work: an id whose tiles cannot be paired off without a pair no clearing
// removes together proves it unclearable.
//
// "Not clearable" is only ever the end of a proof: an odd count, a search that looked at every
// way that was left, or the pair test. When the budget runs out first the answer is undecided,
// whatever the search had found until then. The one assumption a "no" rests on is that no two
// states the search tells apart share the 128-bit hash its table of unclearable states is
// keyed by (for ten million states, a chance of about one in 10^24). The answer for a position
// and a budget is always the same.
SolveResult solveClearing(std::int32_t width, std::int32_t height,
                          const std::vector<std::int32_t>& cells,
                          std::int64_t budget = kDefaultSolveBudget);

// solveClearing without its cheap searches (the greedy clearing and the depth-first searches
// over removals): the exact search's attempts and the pair test alone, for tests and the
// benchmark.
SolveResult exactSearch(std::int32_t width, std::int32_t height,
                        const std::vector<std::int32_t>& cells,
                        std::int64_t budget = kDefaultSolveBudget);

// What ruleOutPairs found out about a position.
struct RuledOutPairs {
    // Pairs of tiles of one id (element indexes of `cells`, the lower first) that no clearing
    // of the position removes together.
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
    // Some id's tiles can then not be paired off at all: the position is not clearable.
    bool unpairable = false;
    // False when the work budget ran out first; the pairs found up to then still hold.
    bool complete = false;
    std::int64_t work = 0;
};

// The pair test solveClearing uses on the positions its first attempts do not decide: for
// every pair of tiles of one id that cannot be joined now, it takes off every tile that can
// still go while the two stay and nobody else pairs with them, and rules the pair out when
// the two cannot be joined past the tiles left (those are all still there when the two go).
// The pairs are found for ids of at most 64 tiles. Input as for solveClearing; cells that do
// not fit the size give nothing, not complete.
RuledOutPairs ruleOutPairs(std::int32_t width, std::int32_t height,
                           const std::vector<std::int32_t>& cells,
                           std::int64_t budget = kDefaultSolveBudget);

// What stuckTiles found out about a position.
struct StuckTiles {
    // The tiles (element indexes of `cells`, in order) that no order of removals can ever
    // take off the board: none of them can be the first of them to go.
    std::vector<std::int32_t> cells;
    // False when the work budget ran out first; the tiles are then not a proof.
    bool complete = false;
    std::int64_t work = 0;
    // How many pairs of tiles were given to the line search.
    std::int64_t lineSearches = 0;
};

// The deadlock test solveClearing uses, on its own, on a position without commitments: tiles
// are taken off one by one as long as one can be joined to another tile of its id (on the
// board or already taken off) past the tiles still on; a tile with a tile on all four sides
// is tried only with those of its neighbours that hold its id, as no line leaves it
// otherwise. The tiles left are stuck. Input as for solveClearing.
StuckTiles stuckTiles(std::int32_t width, std::int32_t height,
                      const std::vector<std::int32_t>& cells,
                      std::int64_t budget = kDefaultSolveBudget);
