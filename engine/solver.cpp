// The exact solver: the search that branches on who pairs with whom, its safe removals, its
// attempts and its budget; and the entry points of solver.h.
#include "engine/solver.h"

#include <algorithm>
#include <bit>

#include "engine/solversearch.h"

using std::int32_t;
using std::int64_t;
using std::uint64_t;

namespace solver {

bool Search::spend(int64_t amount) {
    work += amount;
    if (work > std::min(budget, attemptEnd)) exhausted = true;
    return !exhausted;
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
    checkPosition();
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
        for (int32_t a : kinds[k].largeLive) {
            if (partner[a] >= 0) continue;
            partners.clear();
            std::size_t joined = 0;
            for (int32_t b : kinds[k].largeLive) {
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
                for (int32_t a : kind.largeLive) {
                    const int32_t b = partner[a];
                    if (b > a && joinNow(a, b)) pairs.emplace_back(a, b);
                    if (exhausted) return;
                }
            } else {
                if (!kind.joinsChanged && freeTiles(kind) == kind.quietFree) continue;
                uint64_t committed = kind.joinsLive & ~freeTiles(kind);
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
                kind.joinsChanged = false;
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

} // namespace solver

SolveResult solveClearing(int32_t width, int32_t height, const std::vector<int32_t>& cells,
                          int64_t budget) {
    return solver::Search(width, height, cells, budget).run();
}

RuledOutPairs ruleOutPairs(int32_t width, int32_t height, const std::vector<int32_t>& cells,
                           int64_t budget) {
    return solver::Search(width, height, cells, budget).ruleOutOnly();
}

StuckTiles stuckTiles(int32_t width, int32_t height, const std::vector<int32_t>& cells,
                      int64_t budget) {
    return solver::Search(width, height, cells, budget).stuckOnly();
}
