// The exact solver: the search that branches on who pairs with whom, its safe removals, its
// attempts and its budget; and the entry points of solver.h.
#include "engine/solver.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/solvermatching.h"
#include "engine/solversearch.h"

using std::int32_t;
using std::int64_t;
using std::uint64_t;

namespace solver {

// Every tile back and every commitment forgotten; the work spent, the states proved
// unclearable and the join sets of the starting position stay.
void Search::startOver() {
    undoTo(0, 0);
    exhausted = false;
    ++version;
}

SolveResult Search::run(bool quickSearches) {
    SolveResult result;
    if (badInput) return result;
    const auto answer = [&](Clearing found, SolveStep step) {
        result.stages.push_back({step, std::min(work, budget)});
        result.answer = found;
        result.work = std::min(work, budget);
        if (found == Clearing::clearable && result.sequence.empty()) result.sequence = trail;
        return result;
    };
    // Tiles leave in pairs of one id: an odd count of some id can never be cleared.
    const bool even = std::all_of(kinds.begin(), kinds.end(),
                                  [](const Kind& k) { return k.cells.size() % 2 == 0; });
    if (!even) {
        result.answer = Clearing::notClearable;
        return result;
    }
    attemptEnd = budget;
    if (!spendParts(kPartsToStart +
                    kPartsPerTileAndKind * tilesLeft * static_cast<int64_t>(kinds.size())))
        return answer(Clearing::undecided, SolveStep::greedy);
    if (quickSearches) {
        if (clearGreedily(result.sequence)) return answer(Clearing::clearable, SolveStep::greedy);
        result.sequence.clear();
        if (exhausted) return answer(Clearing::undecided, SolveStep::greedy);
        result.stages.push_back({SolveStep::greedy, work});
    }
    // A first guess that goes wrong high up can cost a depth-first search a great deal of
    // work before it comes back to it, and which position suffers depends on the order of
    // trial. So each search starts over a few times with a limit of work: the quick search
    // with a new random order each time, the exact search in the order of trial and then with
    // ties broken at random (a fixed sequence, so answers repeat); the last attempt of the
    // exact search runs to the end of the budget. The states proved unclearable are kept from
    // one attempt to the next: a proof found in one holds in all. A search that ends without
    // running out of work has looked at every way that was left: the position is then not
    // clearable. One that runs out proves nothing, and neither does the budget's end.
    for (std::size_t attempt = 0;; ++attempt) {
        if (quickSearches && attempt < kQuickSearches.size()) {
            startOver();
            attemptEnd = std::min(budget, work + kQuickSearches[attempt]);
            shuffle = 0x2545f4914f6cdd1d * (attempt + 1);
            if (quickFromHere()) return answer(Clearing::clearable, SolveStep::quickSearch);
            if (!exhausted) return answer(Clearing::notClearable, SolveStep::quickSearch);
            result.stages.push_back({SolveStep::quickSearch, std::min(work, budget)});
            if (work >= budget) return answer(Clearing::undecided, SolveStep::quickSearch);
        }
        startOver();
        const bool last = attempt == kAttempts.size();
        attemptEnd = last ? budget : std::min(budget, work + kAttempts[attempt]);
        shuffle = attempt == 0 || last ? 0 : 0x9e3779b97f4a7c15 * attempt;
        if (clearFromHere(false)) return answer(Clearing::clearable, SolveStep::exactSearch);
        if (!exhausted) return answer(Clearing::notClearable, SolveStep::exactSearch);
        if (last || work >= budget) return answer(Clearing::undecided, SolveStep::exactSearch);
        result.stages.push_back({SolveStep::exactSearch, work});
        // Most positions are decided within the first few attempts. For the others, the
        // pairs no clearing can remove together are ruled out once, with a limit of work: a
        // kind that can then not be paired off at all proves the position unclearable. (The
        // pairs found are forgotten again otherwise, so the attempts after search as before.)
        if (attempt + 1 == kRuleOutAfter) {
            startOver();
            attemptEnd = std::min(budget, work + kRuleOutWork);
            const bool pairable = ruleOutPairs();
            if (!pairable && !exhausted) return answer(Clearing::notClearable, SolveStep::pairTest);
            if (work >= budget) return answer(Clearing::undecided, SolveStep::pairTest);
            result.stages.push_back({SolveStep::pairTest, work});
            for (Kind& kind : kinds)
                kind.never.clear();
        }
    }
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
    if (unclearable.contains(key) ||
        !spendParts(kPartsPerUnit + kPartsPerKindAtANode * static_cast<int64_t>(kinds.size())))
        return false;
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
    // The free tiles of its kind, the joinable ones first: partnerStack from `first` on (the
    // nodes below this one put theirs after them, and take them off again on return).
    const std::size_t first = partnerStack.size();
    const struct TakeOff {
        std::vector<int32_t>& stack;
        std::size_t size;
        ~TakeOff() { stack.resize(size); }
    } takeOff{partnerStack, first};
    std::size_t joinedNow = 0; // how many of them can be joined to it now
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
        partnerStack.resize(first);
        const uint64_t others = free & ~(uint64_t{1} << chosen);
        const uint64_t now = kind.joins[chosen] & others;
        joinedNow = static_cast<std::size_t>(std::popcount(now));
        for (const uint64_t group : {now, others & ~now})
            for (uint64_t f = group; f != 0; f &= f - 1)
                partnerStack.push_back(kind.cells[std::countr_zero(f)]);
        if (shuffle != 0) {
            // Each group in a random order, the joinable partners still first.
            int32_t* partners = partnerStack.data() + first;
            const auto mix = [&](std::size_t from, std::size_t to) {
                for (std::size_t q = to; q > from + 1; --q)
                    std::swap(partners[q - 1], partners[from + splitMix(shuffle) % (q - from)]);
            };
            mix(0, joinedNow);
            mix(joinedNow, partnerStack.size() - first);
        }
    }
    for (std::size_t k = 0; tile < 0 && k < kinds.size(); ++k) {
        if (kinds[k].left == 0 || kinds[k].masked) continue;
        for (int32_t a : kinds[k].largeLive) {
            if (partner[a] >= 0) continue;
            partnerStack.resize(first);
            std::size_t joined = 0;
            for (int32_t b : kinds[k].largeLive) {
                if (b == a || partner[b] >= 0) continue;
                partnerStack.push_back(b);
                if (joinNow(a, b)) std::swap(partnerStack[first + joined++], partnerStack.back());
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
    const std::size_t end = partnerStack.size();
    for (std::size_t p = first; p < end; ++p) {
        const int32_t other = partnerStack[p];
        const std::size_t here = trail.size();
        commit(tile, other);
        // A partner joinable now goes at once, as propagate would take it first anyway.
        if (joinedNow > 0) {
            --joinedNow;
            removePair(tile, other);
        }
        if (clearFromHere(p != first)) return true;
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
            if (!spendParts(kPartsPerKindLookedAt)) return;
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
                    std::array<std::int8_t, 64> mate;
                    int64_t steps = 0;
                    const bool matched =
                        everyOneJoins && perfectMatching(kind.joins.data(), free, mate, steps);
                    if (!spendParts(kPartsPerMatchingStep * steps)) return;
                    for (uint64_t f = matched ? free : 0; f != 0; f &= f - 1) {
                        const int i = std::countr_zero(f);
                        if (i < mate[i]) pairs.emplace_back(kind.cells[i], kind.cells[mate[i]]);
                    }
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

} // namespace solver

SolveResult solveClearing(int32_t width, int32_t height, const std::vector<int32_t>& cells,
                          int64_t budget) {
    return solver::Search(width, height, cells, budget).run(true);
}

SolveResult exactSearch(int32_t width, int32_t height, const std::vector<int32_t>& cells,
                        int64_t budget) {
    return solver::Search(width, height, cells, budget).run(false);
}

RuledOutPairs ruleOutPairs(int32_t width, int32_t height, const std::vector<int32_t>& cells,
                           int64_t budget) {
    return solver::Search(width, height, cells, budget).ruleOutOnly();
}

StuckTiles stuckTiles(int32_t width, int32_t height, const std::vector<int32_t>& cells,
                      int64_t budget) {
    return solver::Search(width, height, cells, budget).stuckOnly();
}
