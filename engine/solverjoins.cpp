// The exact solver's join sets: which tiles of a kind can be joined now, kept up to date from
// one removal to the next by searching again only the pairs an emptied cell may have opened.
#include <algorithm>
#include <array>
#include <bit>
#include <cassert>

#include "engine/solversearch.h"

using std::int32_t;
using std::int64_t;
using std::uint64_t;

namespace solver {

// Works out, for the cell just emptied (entry e of the emptied cells), the tiles whose lines
// may run through it now; see `reach`.
void Search::noteEmptied(std::size_t e, int32_t cell) {
    const std::size_t perCell = 3 * kinds.size();
    uint64_t* masksOf = reach.get() + e * perCell;
    std::fill(masksOf, masksOf + perCell, 0);
    // (Kinds too large for the masks search every pair anyway: their tiles' bits are 0.)
    const auto mark = [&](int32_t x, int32_t y, int which) {
        const int32_t t = x + y * width;
        masksOf[3 * kindOfCell[t] + which] |= bitInKind[t];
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

// Brings the kind's join set up to date with the position (see Kind).
void Search::refresh(Kind& kind) {
    if (kind.joinsVersion == version) return;
    kind.joinsVersion = version;
    if (!kind.masked) {
        kind.largeLive.clear();
        for (int32_t cell : kind.cells)
            if (occupied[cell]) kind.largeLive.push_back(cell);
        return;
    }
    const uint64_t live = kind.onBoard;
    const std::size_t K = static_cast<std::size_t>(&kind - kinds.data());
    // A refresh that starts from nothing is noted as such: taking it back leaves nothing.
    if (masks)
        joinNotes.push_back({static_cast<std::uint32_t>(trail.size()),
                             static_cast<std::uint32_t>(kind.joinsTrail),
                             static_cast<std::uint16_t>(K),
                             static_cast<std::int8_t>(kind.joinsEpoch != epoch ? -2 : -1), -1});
    if (live != kind.joinsLive) kind.joinsChanged = true;
    kind.joinsLive = live;

    // Which pairs to search. From nothing: every pair. Otherwise only pairs a cell emptied
    // since the last refresh may have opened a line for. A line that was blocked
    // and is free now runs through such a cell c. Its first segment lies in the first tile's
    // row or column run (the empty positions it reaches straight, ring included), its last in
    // the second tile's, and a middle segment is a column (row) that both tiles' row (column)
    // runs reach. So c lies in one tile's runs, or both tiles' row runs reach c's column, or
    // both column runs reach c's row (noteEmptied, at the time c was emptied: a run that has
    // grown since takes in a cell emptied later). Pairs that show none of this are as they
    // were.
    const std::size_t from = 2 * kind.joinsTrail;
    const std::size_t to = 2 * trail.size();
    if (!spendParts(kPartsPerRefresh + kPartsPerEmptiedCell * static_cast<int64_t>(to - from) +
                    kPartsPerLiveTile * kind.left)) {
        kind.joinsEpoch = ~uint64_t{0};
        return;
    }
    const bool all = kind.joinsEpoch != epoch || !masks;
    if (kind.joinsEpoch != epoch) {
        kind.joins.assign(kind.cells.size(), 0);
        kind.joinsEpoch = epoch;
        kind.joinsChanged = true;
    }
    kind.joinsTrail = trail.size();
    // The partners tile i must be searched with again: every one for a tile in `onRuns` (an
    // emptied cell in its own runs); otherwise those in onRuns, and for a tile in `grouped`
    // also shared[i], the tiles whose runs reach the column (row) of one emptied cell with it
    // (two or more of them). shared[i] is written only for the tiles in grouped.
    uint64_t onRuns = 0;
    uint64_t grouped = 0;
    std::array<uint64_t, kMaxMatched> shared;
    if (!all) {
        // The masks of emptied cell e for this kind: reach[e * perCell + 3 * K + 0..2].
        const std::size_t perCell = 3 * kinds.size();
        const uint64_t* ofKind = reach.get() + 3 * K;
        for (std::size_t e = from; e < to; ++e) {
            const uint64_t* masksOfCell = ofKind + e * perCell;
            onRuns |= masksOfCell[0];
            for (int which = 1; which <= 2; ++which) {
                const uint64_t group = masksOfCell[which] & live;
                if ((group & (group - 1)) == 0) continue;
                for (uint64_t g = group; g != 0; g &= g - 1) {
                    const int i = std::countr_zero(g);
                    if ((grouped >> i & 1) == 0) shared[i] = 0;
                    shared[i] |= group;
                }
                grouped |= group;
            }
        }
        onRuns &= live;
        if (onRuns == 0 && grouped == 0) {
            checkJoins(kind);
            return;
        }
    }
    for (uint64_t l = live; l != 0; l &= l - 1) {
        const int i = std::countr_zero(l);
        uint64_t candidates = live & ~kind.joins[i] & (~uint64_t{0} << i) & ~(uint64_t{1} << i);
        if (!all && (onRuns >> i & 1) == 0)
            candidates &= onRuns | ((grouped >> i & 1) != 0 ? shared[i] : 0);
        const int32_t a = kind.cells[i];
        for (; candidates != 0; candidates &= candidates - 1) {
            const int j = std::countr_zero(candidates);
            if (!joinNow(a, kind.cells[j])) {
                if (exhausted) {
                    // Cut off half way: the set holds for no position. It is worked out anew
                    // when next asked.
                    kind.joinsEpoch = ~uint64_t{0};
                    return;
                }
                continue;
            }
            kind.joins[i] |= uint64_t{1} << j;
            kind.joins[j] |= uint64_t{1} << i;
            kind.joinsChanged = true;
            if (masks)
                joinNotes.push_back({static_cast<std::uint32_t>(trail.size()), 0,
                                     static_cast<std::uint16_t>(K), static_cast<std::int8_t>(i),
                                     static_cast<std::int8_t>(j)});
        }
    }
    checkJoins(kind);
}

// Takes back what the refreshes made after the trail was `removals` long found: the join sets
// are again those of the shorter trail, and refresh goes on from there. (What was found on a
// longer trail may not hold with the tiles put back; what was found on this one or a shorter
// one still does, as the cells emptied then are empty still.)
void Search::forgetJoinsAfter(std::size_t removals) {
    while (!joinNotes.empty() && joinNotes.back().trailLength > removals) {
        const JoinNote note = joinNotes.back();
        joinNotes.pop_back();
        Kind& kind = kinds[note.kind];
        kind.joinsVersion = 0;
        kind.joinsChanged = true;
        if (note.i < 0) {
            kind.joinsTrail = note.joinsTrail;
            if (note.i == -2) kind.joinsEpoch = ~uint64_t{0};
        } else {
            kind.joins[note.i] &= ~(uint64_t{1} << note.j);
            kind.joins[note.j] &= ~(uint64_t{1} << note.i);
        }
    }
}

// Whether tiles a and b can be joined now, for a unit of work. (The joining rule turns a pair
// with a tile boxed in on all four sides down at once unless the two are neighbours, which is
// the fate of most pairs on a crowded board; such a pair takes about a third of the time, but
// telling it apart here would cost as much again.)
bool Search::joinNow(int32_t a, int32_t b) {
    return spend(1) && lineNow(a, b);
}

// The kind's tiles on the board that are not committed to a partner (masked kinds).
uint64_t Search::freeTiles(const Kind& kind) const {
    return kind.joinsLive & ~kind.committed;
}

// Debug builds: a refresh that ran to its end left the join set exact (see Kind), which is
// what the incremental search again of only the opened pairs has to get right.
void Search::checkJoins(Kind& kind) {
#ifndef NDEBUG
    assert(kind.joinsLive == kind.onBoard);
    for (uint64_t l = kind.joinsLive; l != 0; l &= l - 1) {
        const int i = std::countr_zero(l);
        for (uint64_t m = l & (l - 1); m != 0; m &= m - 1) {
            const int j = std::countr_zero(m);
            const bool joined = lineNow(kind.cells[i], kind.cells[j]);
            assert(((kind.joins[i] >> j) & 1) == (joined ? 1u : 0u));
            assert(((kind.joins[j] >> i) & 1) == (joined ? 1u : 0u));
        }
    }
#else
    (void)kind;
#endif
}

} // namespace solver
