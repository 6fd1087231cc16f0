// The exact solver: safe whole-kind removals, branching on the joinable pairs, and a table of
// the positions proved unclearable.
#include "engine/solver.h"

#include <algorithm>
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
// position stays clearable if it was. Such removals are made until none applies; only then
// does the search branch, on the joinable pairs left, most constrained first.
//
// Positions are identified by the set of occupied cells (the ids are those of the starting
// position), hashed incrementally as tiles leave and return; the positions proved
// unclearable are remembered, since many orders of the same removals meet again. The board
// is one BoardRules worked in place: a removal empties two cells and goes on a trail, and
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

// Kinds with at most this many tiles left are paired off by the matching search below (its
// sets of tiles are 64-bit masks); larger ones are only branched on.
constexpr std::size_t kMaxMatched = 64;
// Pairing searches over more tiles than this remember the sets that cannot be paired off.
constexpr int kMemoFrom = 10;

class Search {
public:
    Search(int32_t w, int32_t h, const std::vector<int32_t>& cells, int64_t budget);
    SolveResult run();

private:
    // The tiles of one id, and what was last worked out about them.
    struct Kind {
        int32_t id = 0;
        std::vector<int32_t> cells;  // every tile of this id at the start, element indexes
        int32_t left = 0;            // how many of them are on the board now
        uint64_t version = 0;        // `version` of the board when `live` and `joins` were made
        std::vector<int32_t> live;   // the tiles on the board then, element indexes
        std::vector<uint64_t> joins; // bit j of joins[i]: live i and j can be joined now
    };

    bool clearFromHere();
    void propagate();
    bool deadlocked();
    void refresh(Kind& kind);
    bool joinable(const Kind& kind, int32_t i, int32_t j);
    uint64_t freeTiles(const Kind& kind) const;
    bool pairOff(const Kind& kind, uint64_t tiles, std::vector<std::pair<int32_t, int32_t>>& out);
    void removePair(int32_t a, int32_t b);
    void commit(int32_t a, int32_t b);
    void undoTo(std::size_t removals, std::size_t commitments);
    bool spend(int64_t amount);
    Key pairKey(int32_t a, int32_t b) const;

    BoardRules board;
    int32_t width;
    int32_t height;
    int64_t budget;
    int64_t work = 0;
    bool exhausted = false;
    bool badInput = false;

    std::vector<Kind> kinds;
    std::vector<int32_t> kindOfCell; // index into kinds, -1 for an empty cell at the start
    std::vector<int32_t> idOfCell;
    std::vector<Key> cellKeys;
    // The state's identity: the occupied cells, and the commitments still waiting.
    Key key;
    int32_t tilesLeft = 0;
    uint64_t version = 1;         // changes with every removal and every tile put back
    std::vector<Move> trail;      // the removals made, in order
    std::vector<int32_t> partner; // per cell: the tile it is committed to, -1 when free
    std::vector<std::pair<int32_t, int32_t>> commitments; // in the order made
    std::unordered_set<Key, KeyHash> unclearable;
    std::unordered_set<uint64_t> unpairable; // tile sets of one pairing search
    std::vector<int32_t> lifted;             // tiles deadlocked() took off the board
    std::vector<std::uint8_t> isLifted;      // per cell: among `lifted`
};

Search::Search(int32_t w, int32_t h, const std::vector<int32_t>& cells, int64_t workBudget)
    : width(w), height(h), budget(workBudget) {
    if (w <= 0 || h <= 0 || cells.size() != static_cast<std::size_t>(w) * h) {
        badInput = !(cells.empty() && (w <= 0 || h <= 0));
        width = height = 0;
        return;
    }
    board.setGridSize(w, h);
    idOfCell = cells;
    isLifted.assign(cells.size(), 0);
    partner.assign(cells.size(), -1);
    kindOfCell.assign(cells.size(), -1);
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
        kind.cells.push_back(static_cast<int32_t>(i));
        ++kind.left;
        kindOfCell[i] = it->second;
        key.a ^= cellKeys[i].a;
        key.b ^= cellKeys[i].b;
        ++tilesLeft;
    }
}

bool Search::spend(int64_t amount) {
    work += amount;
    if (work > budget) exhausted = true;
    return !exhausted;
}

Key Search::pairKey(int32_t a, int32_t b) const {
    // Order-free, and unlike either cell's own key.
    return {std::rotl(cellKeys[a].a, 17) * cellKeys[b].a +
                cellKeys[a].a * std::rotl(cellKeys[b].a, 17),
            std::rotl(cellKeys[a].b, 29) ^ std::rotl(cellKeys[b].b, 29) ^ 0x5bd1e995};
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
    const bool cleared = clearFromHere();
    result.work = std::min(work, budget);
    if (cleared) {
        result.answer = Clearing::clearable;
        result.sequence = trail;
    } else {
        result.answer = exhausted ? Clearing::undecided : Clearing::notClearable;
    }
    return result;
}

// True when the removals on the trail clear the board. False when the state reached is not
// clearable (trail and commitments are then as they were on entry) or the budget ran out.
//
// A state is the position and a set of commitments: pairs of tiles that the search has
// decided to remove together, when they can be joined. Given the commitments, removing a
// committed pair as soon as it is joinable is always right, and so is a safe removal of
// the free tiles of a kind; so the search never branches on the order of removals, only
// on who pairs with whom: one free tile of a kind that has a joinable pair, with each free
// tile of its kind in turn.
bool Search::clearFromHere() {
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
    int bestFree = 0;
    for (const Kind& kind : kinds) {
        if (kind.left == 0 || kind.live.size() > kMaxMatched) continue;
        const uint64_t free = freeTiles(kind);
        const int count = std::popcount(free);
        if (count == 0 || (tile >= 0 && count >= bestFree)) continue;
        int chosen = -1;
        int fewest = 65;
        for (uint64_t f = free; f != 0; f &= f - 1) {
            const int i = std::countr_zero(f);
            const int joined = std::popcount(kind.joins[i] & free);
            if (joined > 0 && joined < fewest) {
                fewest = joined;
                chosen = i;
            }
        }
        if (chosen < 0) continue;
        tile = kind.live[chosen];
        bestFree = count;
        partners.clear();
        const uint64_t others = free & ~(uint64_t{1} << chosen);
        const uint64_t now = kind.joins[chosen] & others;
        for (const uint64_t group : {now, others & ~now})
            for (uint64_t f = group; f != 0; f &= f - 1)
                partners.push_back(kind.live[std::countr_zero(f)]);
    }
    // A kind with more tiles than the masks hold is searched pair by pair.
    for (std::size_t k = 0; tile < 0 && k < kinds.size(); ++k) {
        const Kind& kind = kinds[k];
        if (kind.live.size() <= kMaxMatched) continue;
        for (int32_t a : kind.live) {
            if (partner[a] >= 0) continue;
            partners.clear();
            std::size_t joined = 0;
            for (int32_t b : kind.live) {
                if (b == a || partner[b] >= 0) continue;
                partners.push_back(b);
                if (!spend(1)) return false;
                if (board.findPath(a % width, a / width, b % width, b / width))
                    std::swap(partners[joined++], partners.back());
            }
            if (joined == 0) continue;
            tile = a;
            break;
        }
    }
    if (tile < 0) return fail();
    if (deadlocked()) return exhausted ? false : fail();

    for (const int32_t other : partners) {
        commit(tile, other);
        if (clearFromHere()) return true;
        if (exhausted) return false;
        undoTo(trail.size(), commitments.size() - 1);
    }
    return fail();
}

// Makes every removal that cannot be wrong, until none is left: committed pairs that can be
// joined, the free tiles of a kind when they can all be paired off by lines joinable now (a
// safe removal), and a kind's last two free tiles are committed to each other.
void Search::propagate() {
    std::vector<std::pair<int32_t, int32_t>> pairs;
    for (bool removed = true; removed;) {
        removed = false;
        for (Kind& kind : kinds) {
            if (kind.left == 0) continue;
            refresh(kind);
            if (exhausted) return;
            pairs.clear();
            const auto n = static_cast<int32_t>(kind.live.size());
            for (int32_t i = 0; i < n; ++i) {
                const int32_t p = partner[kind.live[i]];
                if (p < kind.live[i]) continue;
                const auto j = static_cast<int32_t>(
                    std::find(kind.live.begin(), kind.live.end(), p) - kind.live.begin());
                if (joinable(kind, i, j)) pairs.emplace_back(i, j);
                if (exhausted) return;
            }
            const uint64_t free = freeTiles(kind);
            if (std::popcount(free) == 2) {
                const int i = std::countr_zero(free);
                const int j = std::countr_zero(free & (free - 1));
                if (joinable(kind, i, j))
                    pairs.emplace_back(i, j);
                else
                    commit(kind.live[i], kind.live[j]);
            } else if (free != 0) {
                // A free tile without any free partner now cannot be paired off: the common
                // case, seen at once.
                bool everyOneJoins = true;
                for (uint64_t f = free; f != 0 && everyOneJoins; f &= f - 1)
                    everyOneJoins = (kind.joins[std::countr_zero(f)] & free) != 0;
                const std::size_t committed = pairs.size();
                unpairable.clear();
                if (everyOneJoins && !pairOff(kind, free, pairs)) pairs.resize(committed);
                if (exhausted) return;
            }
            if (pairs.empty()) continue;
            // Each pair was joinable before any of them went, so it still is after.
            const std::vector<int32_t> live = kind.live;
            for (const auto& [i, j] : pairs)
                removePair(live[i], live[j]);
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
    const auto onBoard = [&](int32_t cell) {
        return board.GetField(cell % width, cell / width) != 0;
    };
    const auto lift = [&](int32_t cell) {
        board.SetField(cell % width, cell / width, 0);
        lifted.push_back(cell);
        isLifted[cell] = 1;
    };
    const auto joins = [&](int32_t t, int32_t p) {
        if (!(isLifted[p] || onBoard(p)) || !spend(1)) return false;
        if (!board.findPath(t % width, t / width, p % width, p / width)) return false;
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
                if (!onBoard(t)) continue;
                if (partner[t] >= 0) {
                    changed = joins(t, partner[t]) || changed;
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
    }
    const bool dead = static_cast<int32_t>(lifted.size()) < tilesLeft;
    for (int32_t cell : lifted) {
        board.SetField(cell % width, cell / width, idOfCell[cell]);
        isLifted[cell] = 0;
    }
    return dead;
}

// Brings the kind's live tiles and which of them can be joined up to date with the board.
void Search::refresh(Kind& kind) {
    if (kind.version == version) return;
    kind.live.clear();
    for (int32_t cell : kind.cells)
        if (board.GetField(cell % width, cell / width) != 0) kind.live.push_back(cell);
    const auto n = static_cast<int32_t>(kind.live.size());
    kind.joins.assign(n <= static_cast<int32_t>(kMaxMatched) ? n : 0, 0);
    kind.version = version;
    if (n > static_cast<int32_t>(kMaxMatched)) return;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t a = kind.live[i];
        for (int32_t j = i + 1; j < n; ++j) {
            if (!spend(1)) return;
            const int32_t b = kind.live[j];
            if (!board.findPath(a % width, a / width, b % width, b / width)) continue;
            kind.joins[i] |= uint64_t{1} << j;
            kind.joins[j] |= uint64_t{1} << i;
        }
    }
}

bool Search::joinable(const Kind& kind, int32_t i, int32_t j) {
    if (kind.live.size() <= kMaxMatched) return (kind.joins[i] >> j & 1) != 0;
    const int32_t a = kind.live[i];
    const int32_t b = kind.live[j];
    return spend(1) && board.findPath(a % width, a / width, b % width, b / width);
}

// The live tiles of the kind not committed to a partner, as a mask over kind.live.
uint64_t Search::freeTiles(const Kind& kind) const {
    uint64_t free = 0;
    for (std::size_t i = 0; i < kind.joins.size(); ++i)
        if (partner[kind.live[i]] < 0) free |= uint64_t{1} << i;
    return free;
}

// Whether the live tiles in `tiles` (a mask over kind.live) can all be paired off by pairs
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

void Search::removePair(int32_t a, int32_t b) {
    trail.push_back(Move{a % width, b % width, a / width, b / width, idOfCell[a]});
    board.SetField(a % width, a / width, 0);
    board.SetField(b % width, b / width, 0);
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
    }
    while (commitments.size() > made) {
        const auto [a, b] = commitments.back();
        commitments.pop_back();
        partner[a] = partner[b] = -1;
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
