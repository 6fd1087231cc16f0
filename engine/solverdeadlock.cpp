// The exact solver's two proofs that tiles are stuck: the deadlock test (tiles none of which
// can be the first to go) and the pair test (pairs no clearing removes together).
#include <algorithm>
#include <array>
#include <bit>

#include "engine/solvermatching.h"
#include "engine/solversearch.h"

using std::int32_t;
using std::int64_t;
using std::uint64_t;

namespace solver {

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
    // A tile taken off costs what a removal does: the cell written, and the masks of the line
    // search brought up to date before the next search.
    const auto lift = [&](int32_t cell) {
        setCell(cell, 0);
        lifted.push_back(cell);
        isLifted[cell] = 1;
        spendParts(kPartsPerTileLifted);
    };
    const auto neighbours = [&](int32_t a, int32_t b) {
        const int32_t dx = a % width - b % width;
        const int32_t dy = a / width - b / width;
        return dx * dx + dy * dy == 1;
    };
    int64_t looked = 0; // pairs looked at since the work was last counted
    const auto joins = [&](int32_t t, bool tBoxedIn, int32_t p) {
        ++looked;
        if (!(isLifted[p] || occupied[p]) || p == pinA || p == pinB) return false;
        // A boxed-in tile on the board joins only a neighbour (a lifted tile's cell is empty).
        if ((tBoxedIn || (occupied[p] && boxedIn(p))) && !neighbours(t, p)) return false;
        // Pairs are ruled out only while ruleOutPairs runs, which always pins two tiles.
        if (pinA >= 0 && neverTogether(t, p)) return false;
        if (!spend(1)) return false;
        ++liftLineSearches;
        if (!lineNow(t, p)) return false;
        lift(t);
        if (!isLifted[p]) lift(p);
        return true;
    };
    lifted.clear();
    for (bool changed = true; changed && !exhausted;) {
        changed = false;
        for (const Kind& kind : kinds) {
            if (kind.left == 0) continue;
            if (!spendParts(kPartsPerTileLooked * static_cast<int64_t>(kind.cells.size()) +
                            kPartsPerPairLooked * looked))
                break;
            looked = 0;
            for (int32_t t : kind.cells) {
                if (!occupied[t] || t == pinA || t == pinB) continue;
                const bool tBoxedIn = boxedIn(t);
                if (partner[t] >= 0) {
                    changed = joins(t, tBoxedIn, partner[t]) || changed;
                    continue;
                }
                if (tBoxedIn) {
                    // Only a neighbour can be its partner.
                    for (const int32_t p : {t - 1, t + 1, t - width, t + width}) {
                        if (idOfCell[p] == kind.id && partner[p] < 0 && joins(t, true, p)) {
                            changed = true;
                            break;
                        }
                    }
                    continue;
                }
                for (int32_t p : kind.cells) {
                    if (p != t && partner[p] < 0 && joins(t, false, p)) {
                        changed = true;
                        break;
                    }
                }
            }
        }
        if (pinA >= 0 && spend(1) && lineNow(pinA, pinB)) return true;
    }
    return false;
}

void Search::putBackLifted() {
    for (int32_t cell : lifted) {
        setCell(cell, idOfCell[cell]);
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
    std::array<uint64_t, kMaxMatched> allowed;
    for (std::size_t i = 0; i < kind.cells.size(); ++i)
        allowed[i] = ~kind.never[i] & ~(uint64_t{1} << i);
    std::array<std::int8_t, 64> mate;
    int64_t steps = 0;
    const bool matched = perfectMatching(allowed.data(), tiles, mate, steps);
    return spendParts(kPartsPerMatchingStep * steps) && matched;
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

StuckTiles Search::stuckOnly() {
    StuckTiles result;
    if (badInput) return result;
    attemptEnd = budget;
    liftWhatCanGo(-1, -1);
    result.complete = !exhausted;
    result.work = std::min(work, budget);
    result.lineSearches = liftLineSearches;
    for (std::size_t cell = 0; cell < occupied.size(); ++cell)
        if (occupied[cell]) result.cells.push_back(static_cast<int32_t>(cell));
    putBackLifted();
    return result;
}

} // namespace solver
