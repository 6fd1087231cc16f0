// The exact solver's search state, shared by its source files (the interface is solver.h).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/joining.h"
#include "engine/move.h"
#include "engine/solver.h"

namespace solver {

// Why the search needs to look at so little:
//
// Removing a pair only ever empties two cells, and an emptier board never blocks a line that
// was free. So removing a pair can never make another pair unjoinable, and the only choice
// that matters is which tiles of a kind are paired with which. If every remaining tile of a
// kind can be paired off by lines that are joinable now (a perfect matching in the graph of
// the kind's joinable pairs), removing that whole kind at once is safe: any clearing of the
// position, with that kind's moves left out, still works on the emptier board, so the
// position stays clearable if it was. For the same reason the search never needs to choose
// an order of removals: once it has decided that two tiles go together (a commitment), it
// removes them as soon as they can be joined. So it branches only on who pairs with whom (see
// clearFromHere), and makes every safe removal between two decisions (propagate).
//
// A state is the set of occupied cells (the ids are those of the starting position) and the
// commitments not yet carried out, hashed incrementally as they change; the states proved
// unclearable are remembered, since different orders of decisions meet again. The board is
// one JoinGrid worked in place: a removal empties two cells and goes on a trail, and backtracking
// puts the trail's tiles back, so no node copies the grid.
//
// The source files, by concern:
//   solverposition.cpp  the position and its trail: cells, kinds, keys, removals, commitments
//   solverjoins.cpp     the join sets of the kinds and their refresh
//   solverdeadlock.cpp  the deadlock test and the pair test (ruleOutPairs)
//   solvermatching.cpp  perfect matchings, for the safe removals and the pair test
//   solverquick.cpp     the quick searches: the greedy clearing, a depth-first search
//   solver.cpp          the search, its safe removals, its attempts and its budget

// A position's identity: two independent 64-bit hashes of its occupied cells and its open
// commitments. Two different states are taken for one only with a chance far below one in
// 2^100; that they never are is the one assumption a "no" of the search rests on (the table
// of unclearable states is keyed by it, so a collision would prune a clearable state).
struct Key {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    friend bool operator==(const Key&, const Key&) = default;
    Key& operator^=(const Key& k) {
        a ^= k.a;
        b ^= k.b;
        return *this;
    }
};

struct KeyHash {
    std::size_t operator()(const Key& k) const { return static_cast<std::size_t>(k.a); }
};

// SplitMix64: a fixed, well-mixed sequence of 64-bit words for the cells' hash keys.
inline std::uint64_t splitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

// Kinds of at most this many tiles keep their tiles and joinable pairs as 64-bit masks;
// larger ones (only hand-made grids have them) are searched pair by pair.
constexpr std::size_t kMaxMatched = 64;
// The work limits of the exact search's attempts before the last, which runs to the end of
// the budget, and of the quick search before each of them.
constexpr std::array<std::int64_t, 6> kAttempts{50'000, 50'000, 100'000, 100'000, 200'000, 200'000};
constexpr std::array<std::int64_t, 7> kQuickSearches{500,    4'000,  8'000, 8'000,
                                                     16'000, 16'000, 32'000};
// The unit of work is what one line search (joinNow) takes; smaller steps are counted in
// parts of a unit, at what each was measured to take beside a line search (bench/README.md).
constexpr std::int64_t kPartsPerUnit = 64;
constexpr std::int64_t kPartsToStart = 3'520;      // a search set up, and per tile and kind:
constexpr std::int64_t kPartsPerTileAndKind = 4;   //   the masks of what emptied cells open
constexpr std::int64_t kPartsPerLineNoted = 6;     // noteEmptied: per row and column,
constexpr std::int64_t kPartsPerKindNoted = 4;     //   and per kind
constexpr std::int64_t kPartsPerKindLookedAt = 24; // propagate: per kind looked at
constexpr std::int64_t kPartsPerRefresh = 32;      // refresh: to begin with,
constexpr std::int64_t kPartsPerEmptiedCell = 24;  //   per cell emptied since
constexpr std::int64_t kPartsPerLiveTile = 7;      //   per tile of the kind on the board
constexpr std::int64_t kPartsPerKindAtANode = 38;  // the exact search's choice of a tile
constexpr std::int64_t kPartsPerTileLooked = 7;    // the deadlock and pair tests: per tile,
constexpr std::int64_t kPartsPerPairLooked = 2;    //   per pair looked at,
constexpr std::int64_t kPartsPerTileLifted = 64;   //   per tile taken off
constexpr std::int64_t kPartsPerMatchingStep = 3;  // per edge a matching looks at
constexpr std::int64_t kPartsPerScan = 360;        // a hint scan of the greedy clearing,
constexpr std::int64_t kPartsPerTileScanned = 1;   //   and per tile on the board
constexpr std::int64_t kPartsPerMove = 4;          // the quick search: per move listed
// ruleOutPairs runs after this many attempts have failed, with this limit of work.
constexpr std::size_t kRuleOutAfter = 4;
constexpr std::int64_t kRuleOutWork = 120'000;

class Search {
public:
    Search(std::int32_t w, std::int32_t h, const std::vector<std::int32_t>& cells,
           std::int64_t budget);
    // solveClearing, with the quick searches or (exactSearch) without them.
    SolveResult run(bool quickSearches);
    RuledOutPairs ruleOutOnly();
    StuckTiles stuckOnly();

private:
    using int32_t = std::int32_t;
    using int64_t = std::int64_t;
    using uint64_t = std::uint64_t;

    // The tiles of one id. Tiles are named by their place k in `cells` (in masks: bit k).
    struct Kind {
        // What the kind is: set by the constructor and never changed.
        int32_t id = 0;
        std::vector<int32_t> cells; // every tile of this id at the start, element indexes
        bool masked = true;         // at most kMaxMatched tiles: the masks below are kept

        // Where its tiles are: exact at every moment. `left` counts the tiles on the board as
        // the trail has it (removePair and undoTo keep it); `onBoard` is the tiles really on
        // the board, also while the deadlock and pair tests have tiles lifted off (place
        // keeps it); `committed` is the tiles committed to a partner, on the board or not
        // (commit and undoTo keep it). The masks are kept for masked kinds only.
        int32_t left = 0;
        uint64_t onBoard = 0;
        uint64_t committed = 0;

        // Which of its tiles join: a cache that refresh(kind) brings up to date. It holds for
        // the position it was worked out on, which is the current one when `joinsVersion`
        // equals the search's `version`. Then `joinsLive` is the kind's tiles on the board and,
        // for any two of them k and j, bit j of joins[k] is set exactly when the two can be
        // joined now (debug builds check this against the joining rule after every refresh).
        // Emptier boards only open lines, so a pair found joinable stays so while the trail
        // only grows: `joinsTrail` is the trail's length the set was worked out for, and
        // refresh searches again only the pairs a cell emptied since may have opened. When
        // removals are taken back, forgetJoinsAfter takes back what the refreshes after them
        // found (joinNotes), so the set is again that of the shorter trail. `joinsEpoch` is
        // the search's `epoch` when the set was last cleared: a refresh cut off half way by
        // the budget, and on a grid the masks do not hold every put back, make refresh work
        // every pair out anew. `largeLive` stands for all of it in a kind that is not masked:
        // its tiles on the board then, searched pair by pair.
        uint64_t joinsVersion = 0;
        uint64_t joinsLive = 0;
        std::vector<uint64_t> joins;
        uint64_t joinsEpoch = ~uint64_t{0};
        std::size_t joinsTrail = 0;
        std::vector<int32_t> largeLive;

        // What propagate last found: whether refresh changed joinsLive or joins since
        // propagate last looked at the kind (refresh sets it, propagate clears it), and the
        // free tiles propagate then found nothing to do with. With neither changed, propagate
        // skips the kind, as it would find nothing again.
        bool joinsChanged = true;
        uint64_t quietFree = ~uint64_t{0};

        // Bit j of never[k]: no clearing of the position removes tiles k and j together. Set
        // by ruleOutPairs while it runs (empty before, and for kinds not masked); the
        // deadlock test reads it only then.
        std::vector<uint64_t> never;
    };

    // --- The position and its trail (solverposition.cpp)
    void place(int32_t cell, bool on);
    void setCell(int32_t cell, int32_t id);
    void removePair(int32_t a, int32_t b);
    void commit(int32_t a, int32_t b);
    void undoTo(std::size_t removals, std::size_t commitments);
    Key pairKey(int32_t a, int32_t b) const;
    void checkPosition() const;

    // --- The join sets and their refresh (solverjoins.cpp)
    void refresh(Kind& kind);
    void noteEmptied(std::size_t e, int32_t cell);
    void forgetJoinsAfter(std::size_t removals);
    bool boxedIn(int32_t cell) const { return board.boxedIn(cell % width, cell / width); }
    bool joinNow(int32_t a, int32_t b);
    bool lineNow(int32_t a, int32_t b) const {
        return board.joins(a % width, a / width, b % width, b / width);
    }
    uint64_t freeTiles(const Kind& kind) const;
    void checkJoins(Kind& kind);

    // --- The deadlock and pair tests (solverdeadlock.cpp)
    bool deadlocked();
    bool liftWhatCanGo(int32_t pinA, int32_t pinB);
    void putBackLifted();
    bool neverTogether(int32_t a, int32_t b) const;
    bool ruleOutPairs();
    bool canPairOff(const Kind& kind, uint64_t tiles);

    // --- The quick searches (solverquick.cpp)
    bool clearGreedily(std::vector<Move>& sequence);
    bool quickFromHere();

    // --- The search and its budget (solver.cpp)
    bool clearFromHere(bool lookForDeadlock);
    // In the order of trial: never; with random tie-breaks: every other time.
    bool coinSaysSwitch() { return shuffle != 0 && (splitMix(shuffle) & 1) != 0; }
    void propagate();
    void startOver();
    // Counts the work; false (and `exhausted` set) once the attempt's limit or the budget is
    // passed.
    bool spend(int64_t amount) {
        work += amount;
        if (work > std::min(budget, attemptEnd)) exhausted = true;
        return !exhausted;
    }
    bool spendParts(int64_t parts) {
        partsOwed += parts;
        const int64_t units = partsOwed / kPartsPerUnit;
        partsOwed -= units * kPartsPerUnit;
        return spend(units);
    }

    // The size and the starting position: set by the constructor, never changed.
    int32_t width;
    int32_t height;
    bool badInput = false;
    std::vector<Kind> kinds;
    std::vector<int32_t> kindOfCell;  // index into kinds, -1 for an empty cell at the start
    std::vector<int32_t> placeInKind; // per cell: its place k in its kind's `cells`
    std::vector<uint64_t> bitInKind;  // per cell: bit k, 0 for kinds that are not masked
    std::vector<int32_t> idOfCell;
    std::vector<Key> cellKeys; // per cell: its share of the key while it holds a tile

    // The position now: exact at every moment, kept together by place, removePair, commit and
    // undoTo. `board` holds the tiles on it for the joining rule; `occupied` says the same per
    // cell, and for grids of up to 64 columns and rows (`masks`) bit x of rowBits[y] and bit
    // y of colBits[x] say it again. `key` is the state's identity: the cells holding a tile
    // as the trail has it (tiles the deadlock and pair tests lift stay in it) and the
    // commitments not yet carried out.
    JoinGrid board;
    std::vector<std::uint8_t> occupied;
    std::vector<uint64_t> rowBits;
    std::vector<uint64_t> colBits;
    bool masks = false;
    Key key;
    int32_t tilesLeft = 0;
    uint64_t version = 1;         // changes with every removal and every tile put back
    uint64_t epoch = 0;           // grids the masks do not hold: changes with every tile put back
    std::vector<Move> trail;      // the removals made, in order
    std::vector<int32_t> partner; // per cell: the tile it is committed to, -1 when free
    std::vector<std::pair<int32_t, int32_t>> commitments; // in the order made
    // The partners each node of the exact search on the way here tries, one node's after
    // another's (clearFromHere).
    std::vector<int32_t> partnerStack;

    // What each emptied cell may have opened, worked out by noteEmptied when removePair
    // emptied it, for refresh (grids the masks hold): for emptied cell e (trail entry e / 2,
    // first or second cell) and kind K, the masks over K's tiles of those with e in their
    // runs, with a row run that reaches e's column, and with a column run that reaches e's
    // row: reach[(e * kinds + K) * 3 + 0..2]. An entry holds while its removal is on the trail.
    std::unique_ptr<uint64_t[]> reach;

    // What each refresh of a masked kind found, so that forgetJoinsAfter can take it back:
    // the trail's length then, the kind, and either a pair it found joinable (tiles i and j)
    // or the refresh itself with the kind's joinsTrail before it (i is -1, or -2 when it
    // started from nothing). In the order found. (joinsLive needs no note: every reader of a
    // kind's join set refreshes it first, which sets joinsLive anew.)
    struct JoinNote {
        std::uint32_t trailLength;
        std::uint32_t joinsTrail;
        std::uint16_t kind;
        std::int8_t i;
        std::int8_t j;
    };
    std::vector<JoinNote> joinNotes;

    // The tiles the deadlock and pair tests have taken off the board; both put them back
    // before they return.
    std::vector<int32_t> lifted;
    std::vector<std::uint8_t> isLifted; // per cell: among `lifted`
    int64_t liftLineSearches = 0;       // the pairs they gave to the line search (stuckTiles)

    // What the search has proved, kept for the whole of one run, every attempt and quick
    // search included: the states (keys) that cannot be cleared.
    std::unordered_set<Key, KeyHash> unclearable;

    // The budget.
    int64_t budget;
    int64_t work = 0;
    int64_t partsOwed = 0;  // parts of a unit spent and not yet counted in `work`
    int64_t attemptEnd = 0; // where the work of the current attempt stops
    uint64_t shuffle = 0;   // 0: the order of trial; else the state of its random tie-breaks
    bool exhausted = false; // the work of this attempt (or the budget) ran out
};

} // namespace solver
