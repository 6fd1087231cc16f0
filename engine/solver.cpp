// The exact solver: safe whole-kind removals, branching on who pairs with whom, a deadlock
// test, and a table of the states proved unclearable.
#include "engine/solver.h"

#include "engine/joining.h"

#include <algorithm>
#include <array>
#include <bit>
#include <unordered_map>
#include <unordered_set>
#include <utility>

using std::int32_t;
using std::int64_t;
using std::uint64_t;

namespace {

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
// one JoinGrid worked in place: a removal empties two cells and goes on a trail, and
// backtracking puts the trail's tiles back, so no node copies the grid.

// A position's identity: two independent 64-bit hashes of its occupied cells, so that two
// different positions are taken for one only with a chance far below one in 2^100.
struct Key {
    uint64_t a = 0;
    uint64_t b = 0;
    friend bool operator==(const Key&, const Key&) = default;
};

struct KeyHash {
    std::size_t operator()(const Key& k) const { return static_cast<std::size_t>(k.a); }
};

// SplitMix64: a fixed, well-mixed sequence of 64-bit words for the cells' hash keys.
uint64_t splitMix(uint64_t& state) {
    uint64_t z = (state += 0x9e3779b97f4a7c15);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

// Kinds of at most this many tiles keep their tiles and joinable pairs as 64-bit masks;
// larger ones (only hand-made grids have them) are searched pair by pair.
constexpr std::size_t kMaxMatched = 64;
// The work limits of the attempts before the last, which runs to the end of the budget.
constexpr std::array<int64_t, 6> kAttempts{25'000, 25'000, 50'000, 50'000, 100'000, 100'000};
// Pairing searches over more tiles than this remember the sets that cannot be paired off.
constexpr int kMemoFrom = 10;
// ruleOutPairs runs after this many attempts have failed, with this limit of work.
constexpr std::size_t kRuleOutAfter = 4;
constexpr int64_t kRuleOutWork = 60'000;

class Search {
public:
    Search(int32_t w, int32_t h, const std::vector<int32_t>& cells, int64_t budget);
    SolveResult run();
    RuledOutPairs ruleOutOnly();

private:
    // The tiles of one id, and what was last worked out about them. Tiles are named by their
    // place k in `cells` (masks: bit k).
    struct Kind {
        int32_t id = 0;
        std::vector<int32_t> cells; // every tile of this id at the start, element indexes
        int32_t left = 0;           // how many of them are on the board now
        bool masked = true;         // at most kMaxMatched tiles: the masks below are kept
        uint64_t version = 0;       // `version` of the board when the rest was worked out
        uint64_t live = 0;          // the tiles on the board then
        // Bit j of joins[k]: tiles k and j were found joinable since a tile was last put
        // back (epoch). Emptier boards only open lines, so a pair found joinable stays so and
        // is not searched again until the search backtracks.
        std::vector<uint64_t> joins;
        uint64_t epoch = ~uint64_t{0};
        std::size_t seen = 0;       // the trail's length when last brought up to date
        std::vector<int32_t> large; // kinds not masked: the tiles on the board then
        uint64_t committed = 0;     // tiles committed to a partner (on the board or not)
        uint64_t onBoard = 0;       // the tiles on the board now (place keeps it)
        // Whether refresh changed `live` or `joins` since propagate last looked, and the free
        // tiles propagate then found nothing to do with: with neither changed, it skips the
        // kind.
        bool fresh = true;
        uint64_t quietFree = ~uint64_t{0};
        // Bit j of never[k]: no clearing of the position removes tiles k and j together
        // (ruleOutPairs; empty until it has run, and for kinds not masked).
        std::vector<uint64_t> never;
    };

    bool clearFromHere(bool lookForDeadlock);
    // In the order of trial: never; with random tie-breaks: every other time.
    bool coinSaysSwitch() { return shuffle != 0 && (splitMix(shuffle) & 1) != 0; }
    void propagate();
    bool deadlocked();
    bool liftWhatCanGo(int32_t pinA, int32_t pinB);
    void putBackLifted();
    bool neverTogether(int32_t a, int32_t b) const;
    bool ruleOutPairs();
    bool canPairOff(const Kind& kind, uint64_t tiles);
    void refresh(Kind& kind);
    uint64_t freeTiles(const Kind& kind) const;
    bool joinNow(int32_t a, int32_t b);
    bool pairOff(const Kind& kind, uint64_t tiles, std::vector<std::pair<int32_t, int32_t>>& out);
    void removePair(int32_t a, int32_t b);
    void commit(int32_t a, int32_t b);
    void undoTo(std::size_t removals, std::size_t commitments);
    bool spend(int64_t amount);
    Key pairKey(int32_t a, int32_t b) const;
    void place(int32_t cell, bool on);

    JoinGrid board;
    int32_t width;
    int32_t height;
    int64_t budget;
    int64_t work = 0;
    int64_t attemptEnd = 0; // where the work of the current attempt stops
    uint64_t shuffle = 0;   // 0: the order of trial; else the state of its random tie-breaks
    bool exhausted = false;
    bool badInput = false;

    std::vector<Kind> kinds;
    std::vector<int32_t> kindOfCell;  // index into kinds, -1 for an empty cell at the start
    std::vector<int32_t> placeInKind; // per cell: its place k in its kind's `cells`
    std::vector<int32_t> idOfCell;
    std::vector<std::uint8_t> occupied; // per cell: a tile is on the board (as `board` has it)
    // The same as bit masks, for grids of up to 64 columns and rows: bit x of rowBits[y] and
    // bit y of colBits[x] are set when cell (x, y) holds a tile.
    std::vector<uint64_t> rowBits;
    std::vector<uint64_t> colBits;
    bool masks = false;
    std::vector<Key> cellKeys;
    Key key; // the state's identity: the occupied cells and the commitments still waiting
    int32_t tilesLeft = 0;
    uint64_t version = 1;         // changes with every removal and every tile put back
    uint64_t epoch = 0;           // changes with every tile put back
    std::vector<Move> trail;      // the removals made, in order
    std::vector<int32_t> partner; // per cell: the tile it is committed to, -1 when free
    std::vector<std::pair<int32_t, int32_t>> commitments; // in the order made
    std::unordered_set<Key, KeyHash> unclearable;
    std::unordered_set<uint64_t> unpairable; // tile sets of one pairing search
    std::vector<int32_t> lifted;             // tiles deadlocked() took off the board
    std::vector<std::uint8_t> isLifted;      // per cell: among `lifted`
    // What each emptied cell may have opened, worked out when it was emptied (grids the masks
    // hold): for emptied cell e (trail entry e / 2, first or second cell) and kind K, the
    // masks over K's tiles of those with e in their runs, with a row run that reaches e's
    // column, and with a column run that reaches e's row: reach[(e * kinds + K) * 3 + 0..2].
    std::vector<uint64_t> reach;
    void noteEmptied(std::size_t e, int32_t cell);
};

Search::Search(int32_t w, int32_t h, const std::vector<int32_t>& cells, int64_t workBudget)
    : width(w), height(h), budget(workBudget) {
    if (w <= 0 || h <= 0 || cells.size() != static_cast<std::size_t>(w) * h) {
        badInput = !(cells.empty() && (w <= 0 || h <= 0));
        width = height = 0;
        return;
    }
    board.reset(w, h);
    idOfCell = cells;
    isLifted.assign(cells.size(), 0);
    occupied.assign(cells.size(), 0);
    masks = w <= 64 && h <= 64;
    rowBits.assign(static_cast<std::size_t>(h), 0);
    colBits.assign(static_cast<std::size_t>(w), 0);
    partner.assign(cells.size(), -1);
    kindOfCell.assign(cells.size(), -1);
    placeInKind.assign(cells.size(), -1);
    cellKeys.resize(cells.size());
    uint64_t seed = 0x4b656c7661726f; // any fixed value: the keys only need to differ
    std::unordered_map<int32_t, int32_t> kindOfId;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cellKeys[i] = {splitMix(seed), splitMix(seed)};
        const int32_t id = cells[i];
        if (id == 0) continue;
        board.SetField(static_cast<int32_t>(i) % w, static_cast<int32_t>(i) / w, id);
        auto [it, added] = kindOfId.emplace(id, static_cast<int32_t>(kinds.size()));
        if (added) {
            kinds.emplace_back();
            kinds.back().id = id;
        }
        Kind& kind = kinds[it->second];
        placeInKind[i] = static_cast<int32_t>(kind.cells.size());
        kind.cells.push_back(static_cast<int32_t>(i));
        ++kind.left;
        kindOfCell[i] = it->second;
        key.a ^= cellKeys[i].a;
        key.b ^= cellKeys[i].b;
        ++tilesLeft;
    }
    for (Kind& kind : kinds)
        kind.masked = kind.cells.size() <= kMaxMatched;
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i] != 0) place(static_cast<int32_t>(i), true);
    if (masks) reach.assign(static_cast<std::size_t>(tilesLeft) * kinds.size() * 3, 0);
}

void Search::noteEmptied(std::size_t e, int32_t cell) {
    uint64_t* masksOf = reach.data() + e * kinds.size() * 3;
    std::fill(masksOf, masksOf + kinds.size() * 3, 0);
    const auto mark = [&](int32_t x, int32_t y, int which) {
        const int32_t t = x + y * width;
        // Kinds too large for the masks search every pair anyway.
        if (!kinds[kindOfCell[t]].masked) return;
        masksOf[static_cast<std::size_t>(kindOfCell[t]) * 3 + which] |= uint64_t{1}
                                                                        << placeInKind[t];
    };
    // The tiles nearest to `bit` on each side in a line of occupancy.
    const auto ends = [](uint64_t line, int32_t bit, int32_t& before, int32_t& after) {
        const uint64_t below = line & ((uint64_t{1} << bit) - 1);
        const uint64_t above = bit >= 63 ? 0 : line & (~uint64_t{0} << (bit + 1));
        before = below == 0 ? -1 : 63 - std::countl_zero(below);
        after = above == 0 ? -1 : std::countr_zero(above);
    };
    const int32_t cx = cell % width;
    const int32_t cy = cell / width;
    int32_t before, after;
    // In the emptied cell's row and column: the tiles whose runs now take it in.
    ends(rowBits[cy], cx, before, after);
    if (before >= 0) mark(before, cy, 0);
    if (after >= 0) mark(after, cy, 0);
    ends(colBits[cx], cy, before, after);
    if (before >= 0) mark(cx, before, 0);
    if (after >= 0) mark(cx, after, 0);
    // Row runs that reach its column: in every row, the tile in that column, or the tiles at
    // the two ends of the empty stretch there. Column runs that reach its row, likewise.
    for (int32_t y = 0; y < height; ++y) {
        if ((rowBits[y] >> cx & 1) != 0) {
            mark(cx, y, 1);
            continue;
        }
        ends(rowBits[y], cx, before, after);
        if (before >= 0) mark(before, y, 1);
        if (after >= 0) mark(after, y, 1);
    }
    for (int32_t x = 0; x < width; ++x) {
        if ((colBits[x] >> cy & 1) != 0) {
            mark(x, cy, 2);
            continue;
        }
        ends(colBits[x], cy, before, after);
        if (before >= 0) mark(x, before, 2);
        if (after >= 0) mark(x, after, 2);
    }
}

bool Search::spend(int64_t amount) {
    work += amount;
    if (work > std::min(budget, attemptEnd)) exhausted = true;
    return !exhausted;
}

Key Search::pairKey(int32_t a, int32_t b) const {
    // The same for (a, b) and (b, a), and unlike any cell's own key or a sum of them.
    const uint64_t lo = std::min(cellKeys[a].a, cellKeys[b].a);
    const uint64_t hi = std::max(cellKeys[a].a, cellKeys[b].a);
    uint64_t mix = lo ^ std::rotl(hi, 23);
    const uint64_t first = splitMix(mix);
    mix ^= std::min(cellKeys[a].b, cellKeys[b].b);
    return {first, splitMix(mix)};
}

SolveResult Search::run() {
    SolveResult result;
    if (badInput) return result;
    // Tiles leave in pairs of one id: an odd count of some id can never be cleared.
    const bool even = std::all_of(kinds.begin(), kinds.end(),
                                  [](const Kind& k) { return k.cells.size() % 2 == 0; });
    if (!even) {
        result.answer = Clearing::notClearable;
        return result;
    }
    // A first guess that goes wrong high up can cost the depth-first search a great deal
    // of work before it comes back to it, and which position suffers depends on the order of
    // trial. So the search starts over a few times with a limit of work, in the order of
    // trial and then with ties broken at random (a fixed sequence, so answers repeat), and
    // then runs to the end of the budget. The states proved unclearable are kept from one
    // attempt to the next: a proof found in one holds in all.
    bool cleared = false;
    for (std::size_t attempt = 0;; ++attempt) {
        const bool last = attempt == kAttempts.size();
        attemptEnd = last ? budget : work + kAttempts[attempt];
        shuffle = attempt == 0 || last ? 0 : 0x9e3779b97f4a7c15 * attempt;
        cleared = clearFromHere(false);
        if (cleared || !exhausted || last || work >= budget) break;
        // Start over: every tile back, every commitment forgotten, every kind worked out anew.
        undoTo(0, 0);
        exhausted = false;
        ++version;
        ++epoch;
        // Most positions are decided within the first few attempts. For the others, the
        // pairs no clearing can remove together are ruled out once, with a limit of work: a
        // kind that can then not be paired off at all proves the position unclearable. (The
        // pairs found are forgotten again otherwise, so the attempts after search as before.)
        if (attempt + 1 == kRuleOutAfter) {
            attemptEnd = work + kRuleOutWork;
            const bool pairable = ruleOutPairs();
            if (!pairable || work >= budget) break;
            // The limit may have cut off a kind's refresh half way: every kind is worked
            // out anew, as at a start over.
            exhausted = false;
            ++version;
            ++epoch;
            for (Kind& kind : kinds)
                kind.never.clear();
        }
    }
    result.work = std::min(work, budget);
    if (cleared) {
        result.answer = Clearing::clearable;
        result.sequence = trail;
    } else {
        result.answer = exhausted ? Clearing::undecided : Clearing::notClearable;
    }
    return result;
}

RuledOutPairs Search::ruleOutOnly() {
    RuledOutPairs result;
    if (badInput) return result;
    attemptEnd = budget;
    result.unpairable = !ruleOutPairs();
    result.complete = !exhausted;
    result.work = std::min(work, budget);
    for (const Kind& kind : kinds) {
        for (std::size_t i = 0; i < kind.never.size(); ++i)
            for (uint64_t n = kind.never[i] >> i; n != 0; n &= n - 1)
                result.pairs.emplace_back(kind.cells[i], kind.cells[i + std::countr_zero(n)]);
    }
    return result;
}

// True when the removals on the trail clear the board. False when the state reached is not
// clearable (trail and commitments are then as they were on entry) or the budget ran out.
//
// Given the commitments, removing a committed pair as soon as it is joinable is always right,
// and so is a safe removal of the free tiles of a kind; propagate makes all of those. Then
// the search decides who pairs with whom: one free tile of a kind that has a joinable pair,
// with each free tile of its kind in turn (every clearing pairs that tile with one of them).
bool Search::clearFromHere(bool lookForDeadlock) {
    const std::size_t removals = trail.size();
    const std::size_t made = commitments.size();
    if (unclearable.contains(key) || !spend(1)) return false;
    const Key before = key;
    propagate();
    if (exhausted) return false;
    if (tilesLeft == 0) return true;
    const auto fail = [&] {
        unclearable.insert(before);
        unclearable.insert(key);
        undoTo(removals, made);
        return false;
    };
    if (!(key == before) && unclearable.contains(key)) return fail();

    // The tile to branch on: of the kinds with a joinable pair of free tiles, the one with the
    // fewest free tiles; its tile with the fewest joinable free partners. With no such kind
    // and no committed pair joinable (propagate removed those), nothing can ever move again.
    int32_t tile = -1;
    std::vector<int32_t> partners; // the free tiles of its kind, the joinable ones first
    std::size_t joinedNow = 0;     // how many of them can be joined to it now
    int bestFree = 0;
    for (const Kind& kind : kinds) {
        if (kind.left == 0 || !kind.masked) continue;
        const uint64_t free = freeTiles(kind);
        const int count = std::popcount(free);
        if (count == 0 || (tile >= 0 && count > bestFree)) continue;
        if (tile >= 0 && count == bestFree && !coinSaysSwitch()) continue;
        int chosen = -1;
        int fewest = 65;
        for (uint64_t f = free; f != 0; f &= f - 1) {
            const int k = std::countr_zero(f);
            const int joined = std::popcount(kind.joins[k] & free);
            if (joined > 0 && (joined < fewest || (joined == fewest && coinSaysSwitch()))) {
                fewest = joined;
                chosen = k;
            }
        }
        if (chosen < 0) continue;
        tile = kind.cells[chosen];
        bestFree = count;
        partners.clear();
        const uint64_t others = free & ~(uint64_t{1} << chosen);
        const uint64_t now = kind.joins[chosen] & others;
        joinedNow = static_cast<std::size_t>(std::popcount(now));
        for (const uint64_t group : {now, others & ~now})
            for (uint64_t f = group; f != 0; f &= f - 1)
                partners.push_back(kind.cells[std::countr_zero(f)]);
        if (shuffle != 0) {
            // Each group in a random order, the joinable partners still first.
            const auto mix = [&](std::size_t from, std::size_t to) {
                for (std::size_t q = to; q > from + 1; --q)
                    std::swap(partners[q - 1], partners[from + splitMix(shuffle) % (q - from)]);
            };
            mix(0, joinedNow);
            mix(joinedNow, partners.size());
        }
    }
    for (std::size_t k = 0; tile < 0 && k < kinds.size(); ++k) {
        if (kinds[k].left == 0 || kinds[k].masked) continue;
        for (int32_t a : kinds[k].large) {
            if (partner[a] >= 0) continue;
            partners.clear();
            std::size_t joined = 0;
            for (int32_t b : kinds[k].large) {
                if (b == a || partner[b] >= 0) continue;
                partners.push_back(b);
                if (joinNow(a, b)) std::swap(partners[joined++], partners.back());
                if (exhausted) return false;
            }
            if (joined == 0) continue;
            tile = a;
            joinedNow = joined;
            break;
        }
    }
    if (tile < 0) return fail();

    // The deadlock test costs more than a few branches, and where the first guess is right
    // it is never needed; so the node a first branch leads to goes without it, and any other
    // node is tested once, before it branches. (Testing a node again later finds the same:
    // the test looks only at the board and the commitments, which are as they were.)
    if (lookForDeadlock && deadlocked()) return exhausted ? false : fail();
    for (const int32_t other : partners) {
        const std::size_t here = trail.size();
        commit(tile, other);
        // A partner joinable now goes at once, as propagate would take it first anyway.
        if (joinedNow > 0) {
            --joinedNow;
            removePair(tile, other);
        }
        if (clearFromHere(other != partners.front())) return true;
        if (exhausted) return false;
        undoTo(here, commitments.size() - 1);
    }
    return fail();
}

// Makes every removal that cannot be wrong, until none is left: committed pairs that can be
// joined, the free tiles of a kind when they can all be paired off by lines joinable now (a
// safe removal); and a kind's last two free tiles are committed to each other.
void Search::propagate() {
    std::vector<std::pair<int32_t, int32_t>> pairs; // cells
    for (bool removed = true; removed;) {
        removed = false;
        for (Kind& kind : kinds) {
            if (kind.left == 0) continue;
            refresh(kind);
            if (exhausted) return;
            pairs.clear();
            if (!kind.masked) {
                for (int32_t a : kind.large) {
                    const int32_t b = partner[a];
                    if (b > a && joinNow(a, b)) pairs.emplace_back(a, b);
                    if (exhausted) return;
                }
            } else {
                if (!kind.fresh && freeTiles(kind) == kind.quietFree) continue;
                uint64_t committed = kind.live & ~freeTiles(kind);
                for (; committed != 0; committed &= committed - 1) {
                    const int k = std::countr_zero(committed);
                    const int32_t a = kind.cells[k];
                    const int32_t b = partner[a];
                    if (b > a && (kind.joins[k] >> placeInKind[b] & 1) != 0)
                        pairs.emplace_back(a, b);
                }
                const uint64_t free = freeTiles(kind);
                if (std::popcount(free) == 2) {
                    const int i = std::countr_zero(free);
                    const int j = std::countr_zero(free & (free - 1));
                    if ((kind.joins[i] >> j & 1) != 0)
                        pairs.emplace_back(kind.cells[i], kind.cells[j]);
                    else
                        commit(kind.cells[i], kind.cells[j]);
                } else if (free != 0) {
                    // A free tile without any free partner now cannot be paired off: the
                    // common case, seen at once.
                    bool everyOneJoins = true;
                    for (uint64_t f = free; f != 0 && everyOneJoins; f &= f - 1)
                        everyOneJoins = (kind.joins[std::countr_zero(f)] & free) != 0;
                    std::vector<std::pair<int32_t, int32_t>> matched;
                    unpairable.clear();
                    if (everyOneJoins && pairOff(kind, free, matched))
                        for (const auto& [i, j] : matched)
                            pairs.emplace_back(kind.cells[i], kind.cells[j]);
                    if (exhausted) return;
                }
            }
            if (pairs.empty()) {
                kind.fresh = false;
                kind.quietFree = freeTiles(kind);
                continue;
            }
            // Each pair was joinable before any of them went, so it still is after.
            for (const auto& [a, b] : pairs)
                removePair(a, b);
            removed = true;
        }
    }
}

// Whether some tiles can never be removed, because none of them can be the first to go.
// Tiles are taken off one by one as long as one can be joined to a tile it may pair with (its
// committed partner, or any free tile of its id; on the board or already taken off) past the
// tiles still on. Those left can never be removed: at the first removal of any of them all of
// them are there, and a line past them all was just found not to exist. The board is put back.
bool Search::deadlocked() {
    liftWhatCanGo(-1, -1);
    const bool dead = static_cast<int32_t>(lifted.size()) < tilesLeft;
    putBackLifted();
    return dead;
}

// Takes tiles off the board one by one, as deadlocked describes, into `lifted`; a pair ruled
// out (ruleOutPairs) is never taken for a partner, as no clearing removes it. Two pinned tiles
// (pinA and pinB, -1 for none) stay on the board and are nobody's partner: then it stops as
// soon as the two can be joined, and returns whether they can (else it returns false).
bool Search::liftWhatCanGo(int32_t pinA, int32_t pinB) {
    const auto lift = [&](int32_t cell) {
        board.SetField(cell % width, cell / width, 0);
        place(cell, false);
        lifted.push_back(cell);
        isLifted[cell] = 1;
    };
    // A tile with a tile on all four sides (the ring counts as empty) joins only a neighbour.
    const auto boxedIn = [&](int32_t cell) {
        const int32_t x = cell % width;
        const int32_t y = cell / width;
        return x > 0 && y > 0 && x + 1 < width && y + 1 < height && occupied[cell - 1] &&
               occupied[cell + 1] && occupied[cell - width] && occupied[cell + width];
    };
    const auto neighbours = [&](int32_t a, int32_t b) {
        const int32_t dx = a % width - b % width;
        const int32_t dy = a / width - b / width;
        return dx * dx + dy * dy == 1;
    };
    const auto joins = [&](int32_t t, int32_t p) {
        if (!(isLifted[p] || occupied[p]) || p == pinA || p == pinB) return false;
        if ((boxedIn(t) || (occupied[p] && boxedIn(p))) && !neighbours(t, p)) return false;
        // Pairs are ruled out only while ruleOutPairs runs, which always pins two tiles.
        if (pinA >= 0 && neverTogether(t, p)) return false;
        if (!spend(1) || !board.joins(t % width, t / width, p % width, p / width)) return false;
        lift(t);
        if (!isLifted[p]) lift(p);
        return true;
    };
    lifted.clear();
    for (bool changed = true; changed && !exhausted;) {
        changed = false;
        for (const Kind& kind : kinds) {
            if (kind.left == 0) continue;
            for (int32_t t : kind.cells) {
                if (!occupied[t] || t == pinA || t == pinB) continue;
                if (partner[t] >= 0) {
                    changed = joins(t, partner[t]) || changed;
                    continue;
                }
                if (boxedIn(t)) {
                    // Only a neighbour can be its partner.
                    for (const int32_t p : {t - 1, t + 1, t - width, t + width}) {
                        if (idOfCell[p] == kind.id && partner[p] < 0 && joins(t, p)) {
                            changed = true;
                            break;
                        }
                    }
                    continue;
                }
                for (int32_t p : kind.cells) {
                    if (p != t && partner[p] < 0 && joins(t, p)) {
                        changed = true;
                        break;
                    }
                }
            }
        }
        if (pinA >= 0 && spend(1) &&
            board.joins(pinA % width, pinA / width, pinB % width, pinB / width))
            return true;
    }
    return false;
}

void Search::putBackLifted() {
    for (int32_t cell : lifted) {
        board.SetField(cell % width, cell / width, idOfCell[cell]);
        place(cell, true);
        isLifted[cell] = 0;
    }
    lifted.clear();
}

// Whether ruleOutPairs found that no clearing removes tiles a and b (of one kind) together.
bool Search::neverTogether(int32_t a, int32_t b) const {
    const Kind& kind = kinds[kindOfCell[a]];
    return !kind.never.empty() && (kind.never[placeInKind[a]] >> placeInKind[b] & 1) != 0;
}

// Rules out, on the starting position, the pairs of one kind that no clearing can remove
// together, and returns false when some kind can then not be paired off at all (the position
// is not clearable).
//
// Why a pair (a, b) can be ruled out: take off every tile that can go while a and b stay
// (liftWhatCanGo with a and b pinned; a and b are nobody else's partner, as they pair with
// each other). The tiles S left on, besides a and b, are all still there when a and b go: at
// the first removal of any of them, a, b and all of S are there, and the tile's partner is
// neither a nor b, so the line past S that this removal takes was just found not to exist.
// So when a and b cannot be joined past S, no clearing removes them together. A pair ruled
// out is nobody's partner in the next rounds, which can rule out more; the rounds go on
// until one rules out nothing new. The pairs joinable at the start are not looked at.
bool Search::ruleOutPairs() {
    for (Kind& kind : kinds) {
        refresh(kind);
        if (kind.masked) kind.never.assign(kind.cells.size(), 0);
    }
    for (bool found = true; found && !exhausted;) {
        found = false;
        for (Kind& kind : kinds) {
            if (!kind.masked) continue;
            const std::size_t n = kind.cells.size();
            for (std::size_t i = 0; i < n && !exhausted; ++i) {
                for (std::size_t j = i + 1; j < n && !exhausted; ++j) {
                    if (((kind.joins[i] | kind.never[i]) >> j & 1) != 0) continue;
                    const bool joined = liftWhatCanGo(kind.cells[i], kind.cells[j]);
                    putBackLifted();
                    if (joined || exhausted) continue;
                    kind.never[i] |= uint64_t{1} << j;
                    kind.never[j] |= uint64_t{1} << i;
                    found = true;
                }
            }
            const uint64_t all = n == 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1;
            if (!canPairOff(kind, all) && !exhausted) return false;
        }
    }
    return true;
}

// Whether the tiles in `tiles` (a mask over the kind's cells) can all be paired off by pairs
// not ruled out, joinable or not.
bool Search::canPairOff(const Kind& kind, uint64_t tiles) {
    if (tiles == 0) return true;
    const int first = std::countr_zero(tiles);
    const uint64_t rest = tiles & ~(uint64_t{1} << first);
    for (uint64_t partners = rest & ~kind.never[first]; partners != 0; partners &= partners - 1) {
        if (!spend(1)) return false;
        if (canPairOff(kind, rest & ~(uint64_t{1} << std::countr_zero(partners)))) return true;
    }
    return false;
}

// Brings the kind's tiles on the board and which of them can be joined up to date.
void Search::refresh(Kind& kind) {
    if (kind.version == version) return;
    kind.version = version;
    if (!kind.masked) {
        kind.large.clear();
        for (int32_t cell : kind.cells)
            if (occupied[cell]) kind.large.push_back(cell);
        return;
    }
    const uint64_t live = kind.onBoard;
    if (live != kind.live) kind.fresh = true;
    kind.live = live;

    // Which pairs to search. After a tile was put back: every pair. Otherwise only pairs a
    // cell emptied since the last refresh may have opened a line for. A line that was blocked
    // and is free now runs through such a cell c. Its first segment lies in the first tile's
    // row or column run (the empty positions it reaches straight, ring included), its last in
    // the second tile's, and a middle segment is a column (row) that both tiles' row (column)
    // runs reach. So c lies in one tile's runs, or both tiles' row runs reach c's column, or
    // both column runs reach c's row (noteEmptied, at the time c was emptied: a run that has
    // grown since takes in a cell emptied later). Pairs that show none of this are as they
    // were.
    const std::size_t from = 2 * kind.seen;
    const std::size_t to = 2 * trail.size();
    const bool all = kind.epoch != epoch || !masks;
    if (kind.epoch != epoch) {
        kind.joins.assign(kind.cells.size(), 0);
        kind.epoch = epoch;
        kind.fresh = true;
    }
    kind.seen = trail.size();
    const std::size_t K = static_cast<std::size_t>(&kind - kinds.data());
    // opened[i]: the partners tile i must be searched with again.
    std::array<uint64_t, kMaxMatched> opened;
    if (!all) {
        uint64_t onRuns = 0;
        for (std::size_t e = from; e < to; ++e)
            onRuns |= reach[(e * kinds.size() + K) * 3];
        onRuns &= live;
        bool any = onRuns != 0;
        for (uint64_t l = live; l != 0; l &= l - 1)
            opened[std::countr_zero(l)] = onRuns;
        // Tiles whose runs reach the column (row) of one emptied cell, two or more of them.
        for (std::size_t e = from; e < to; ++e) {
            for (int which = 1; which <= 2; ++which) {
                const uint64_t group = reach[(e * kinds.size() + K) * 3 + which] & live;
                if ((group & (group - 1)) == 0) continue;
                any = true;
                for (uint64_t g = group; g != 0; g &= g - 1)
                    opened[std::countr_zero(g)] |= group;
            }
        }
        if (!any) return;
        // A tile with an emptied cell in its own runs is searched with every partner.
        for (uint64_t o = onRuns; o != 0; o &= o - 1)
            opened[std::countr_zero(o)] = ~uint64_t{0};
    }
    for (uint64_t l = live; l != 0; l &= l - 1) {
        const int i = std::countr_zero(l);
        uint64_t candidates = live & ~kind.joins[i] & (~uint64_t{0} << i) & ~(uint64_t{1} << i);
        if (!all) candidates &= opened[i];
        const int32_t a = kind.cells[i];
        for (; candidates != 0; candidates &= candidates - 1) {
            const int j = std::countr_zero(candidates);
            if (!joinNow(a, kind.cells[j])) {
                if (exhausted) return;
                continue;
            }
            kind.joins[i] |= uint64_t{1} << j;
            kind.joins[j] |= uint64_t{1} << i;
            kind.fresh = true;
        }
    }
}

bool Search::joinNow(int32_t a, int32_t b) {
    if (!spend(1)) return false;
    // Most pairs of a crowded board fail here: a tile with a tile on all four sides (the ring
    // counts as empty) joins only a neighbour.
    const auto boxedIn = [&](int32_t cell) {
        const int32_t x = cell % width;
        const int32_t y = cell / width;
        return x > 0 && y > 0 && x + 1 < width && y + 1 < height && occupied[cell - 1] &&
               occupied[cell + 1] && occupied[cell - width] && occupied[cell + width];
    };
    const int32_t dx = a % width - b % width;
    const int32_t dy = a / width - b / width;
    if (dx * dx + dy * dy != 1 && (boxedIn(a) || boxedIn(b))) return false;
    return board.joins(a % width, a / width, b % width, b / width);
}

// The kind's tiles on the board that are not committed to a partner (masked kinds).
uint64_t Search::freeTiles(const Kind& kind) const {
    return kind.live & ~kind.committed;
}

// Whether the tiles in `tiles` (a mask over the kind's cells) can all be paired off by pairs
// joinable now; if so the pairs are appended to `out`. The lowest tile is paired with each of
// its partners in turn; with many tiles the sets that cannot be paired off are remembered.
bool Search::pairOff(const Kind& kind, uint64_t tiles,
                     std::vector<std::pair<int32_t, int32_t>>& out) {
    if (tiles == 0) return true;
    const int n = std::popcount(tiles);
    if (n >= kMemoFrom && unpairable.contains(tiles)) return false;
    const int first = std::countr_zero(tiles);
    const uint64_t rest = tiles & ~(uint64_t{1} << first);
    for (uint64_t partners = kind.joins[first] & rest; partners != 0; partners &= partners - 1) {
        if (!spend(1)) return false;
        const int second = std::countr_zero(partners);
        out.emplace_back(first, second);
        if (pairOff(kind, rest & ~(uint64_t{1} << second), out)) return true;
        out.pop_back();
        if (exhausted) return false;
    }
    if (n >= kMemoFrom) unpairable.insert(tiles);
    return false;
}

void Search::place(int32_t cell, bool on) {
    occupied[cell] = on ? 1 : 0;
    Kind& kind = kinds[kindOfCell[cell]];
    if (kind.masked) {
        const uint64_t bit = uint64_t{1} << placeInKind[cell];
        kind.onBoard = on ? kind.onBoard | bit : kind.onBoard & ~bit;
    }
    if (!masks) return;
    const int32_t x = cell % width;
    const int32_t y = cell / width;
    if (on) {
        rowBits[y] |= uint64_t{1} << x;
        colBits[x] |= uint64_t{1} << y;
    } else {
        rowBits[y] &= ~(uint64_t{1} << x);
        colBits[x] &= ~(uint64_t{1} << y);
    }
}

void Search::removePair(int32_t a, int32_t b) {
    trail.push_back(Move{a % width, b % width, a / width, b / width, idOfCell[a]});
    board.SetField(a % width, a / width, 0);
    board.SetField(b % width, b / width, 0);
    place(a, false);
    place(b, false);
    if (masks) {
        noteEmptied(2 * trail.size() - 2, a);
        noteEmptied(2 * trail.size() - 1, b);
    }
    key.a ^= cellKeys[a].a ^ cellKeys[b].a;
    key.b ^= cellKeys[a].b ^ cellKeys[b].b;
    if (partner[a] == b) {
        // A commitment carried out is no longer part of the state.
        const Key k = pairKey(a, b);
        key.a ^= k.a;
        key.b ^= k.b;
    }
    kinds[kindOfCell[a]].left -= 2;
    tilesLeft -= 2;
    ++version;
}

void Search::commit(int32_t a, int32_t b) {
    partner[a] = b;
    partner[b] = a;
    if (Kind& kind = kinds[kindOfCell[a]]; kind.masked)
        kind.committed |= uint64_t{1} << placeInKind[a] | uint64_t{1} << placeInKind[b];
    commitments.emplace_back(a, b);
    const Key k = pairKey(a, b);
    key.a ^= k.a;
    key.b ^= k.b;
}

void Search::undoTo(std::size_t removals, std::size_t made) {
    while (trail.size() > removals) {
        const Move m = trail.back();
        trail.pop_back();
        const int32_t a = m.x1 + m.y1 * width;
        const int32_t b = m.x2 + m.y2 * width;
        board.SetField(m.x1, m.y1, m.tile);
        board.SetField(m.x2, m.y2, m.tile);
        place(a, true);
        place(b, true);
        key.a ^= cellKeys[a].a ^ cellKeys[b].a;
        key.b ^= cellKeys[a].b ^ cellKeys[b].b;
        if (partner[a] == b) {
            const Key k = pairKey(a, b);
            key.a ^= k.a;
            key.b ^= k.b;
        }
        kinds[kindOfCell[a]].left += 2;
        tilesLeft += 2;
        ++version;
        ++epoch;
    }
    while (commitments.size() > made) {
        const auto [a, b] = commitments.back();
        commitments.pop_back();
        partner[a] = partner[b] = -1;
        if (Kind& kind = kinds[kindOfCell[a]]; kind.masked)
            kind.committed &= ~(uint64_t{1} << placeInKind[a] | uint64_t{1} << placeInKind[b]);
        const Key k = pairKey(a, b);
        key.a ^= k.a;
        key.b ^= k.b;
    }
}

} // namespace

SolveResult solveClearing(int32_t width, int32_t height, const std::vector<int32_t>& cells,
                          int64_t budget) {
    return Search(width, height, cells, budget).run();
}

RuledOutPairs ruleOutPairs(int32_t width, int32_t height, const std::vector<int32_t>& cells,
                           int64_t budget) {
    return Search(width, height, cells, budget).ruleOutOnly();
}
