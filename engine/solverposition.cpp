// The exact solver's position and its trail: the cells, the kinds, the state's key, removals,
// commitments and taking them back.
#include <algorithm>
#include <bit>
#include <cassert>
#include <unordered_map>

#include "engine/solversearch.h"

using std::int32_t;
using std::int64_t;
using std::uint64_t;

namespace solver {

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
    // The kinds in the order of their first tiles, counted first so that each kind's list of
    // tiles is made once at its size.
    std::unordered_map<int32_t, int32_t> kindOfId;
    std::vector<int32_t> ids;
    std::vector<std::size_t> count;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cellKeys[i] = {splitMix(seed), splitMix(seed)};
        const int32_t id = cells[i];
        if (id == 0) continue;
        auto [it, added] = kindOfId.emplace(id, static_cast<int32_t>(ids.size()));
        if (added) {
            ids.push_back(id);
            count.push_back(0);
        }
        kindOfCell[i] = it->second;
        ++count[it->second];
        key ^= cellKeys[i];
        ++tilesLeft;
    }
    kinds.resize(ids.size());
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        kinds[k].id = ids[k];
        kinds[k].cells.reserve(count[k]);
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (kindOfCell[i] < 0) continue;
        Kind& kind = kinds[kindOfCell[i]];
        placeInKind[i] = static_cast<int32_t>(kind.cells.size());
        kind.cells.push_back(static_cast<int32_t>(i));
        ++kind.left;
    }
    bitInKind.assign(cells.size(), 0);
    for (Kind& kind : kinds) {
        kind.masked = kind.cells.size() <= kMaxMatched;
        for (std::size_t k = 0; kind.masked && k < kind.cells.size(); ++k)
            bitInKind[kind.cells[k]] = uint64_t{1} << k;
    }
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i] != 0) setCell(static_cast<int32_t>(i), cells[i]);
    // Left as it comes: noteEmptied writes each entry before refresh reads it.
    if (masks) reach.reset(new uint64_t[static_cast<std::size_t>(tilesLeft) * kinds.size() * 3]);
}

// Keeps `occupied`, the kind's `onBoard` and the row and column masks for one cell.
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

// Puts the tile `id` on the cell (0 empties it), on the board of the joining rule and in the
// masks; the trail, the key and the counts are the callers'.
void Search::setCell(int32_t cell, int32_t id) {
    board.SetField(cell % width, cell / width, id);
    place(cell, id != 0);
}

void Search::removePair(int32_t a, int32_t b) {
    trail.push_back(Move{a % width, b % width, a / width, b / width, idOfCell[a]});
    setCell(a, 0);
    setCell(b, 0);
    if (masks) {
        noteEmptied(2 * trail.size() - 2, a);
        noteEmptied(2 * trail.size() - 1, b);
        spendParts(2 * (kPartsPerLineNoted * (width + height) +
                        kPartsPerKindNoted * static_cast<int64_t>(kinds.size())));
    }
    key ^= cellKeys[a];
    key ^= cellKeys[b];
    // A commitment carried out is no longer part of the state.
    if (partner[a] == b) key ^= pairKey(a, b);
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
    key ^= pairKey(a, b);
}

// Takes back the removals after the first `removals` of the trail, then the commitments after
// the first `made`.
void Search::undoTo(std::size_t removals, std::size_t made) {
    while (trail.size() > removals) {
        const Move m = trail.back();
        trail.pop_back();
        const int32_t a = m.x1 + m.y1 * width;
        const int32_t b = m.x2 + m.y2 * width;
        setCell(a, m.tile);
        setCell(b, m.tile);
        key ^= cellKeys[a];
        key ^= cellKeys[b];
        if (partner[a] == b) key ^= pairKey(a, b);
        kinds[kindOfCell[a]].left += 2;
        tilesLeft += 2;
        ++version;
        if (!masks) ++epoch;
    }
    forgetJoinsAfter(trail.size());
    while (commitments.size() > made) {
        const auto [a, b] = commitments.back();
        commitments.pop_back();
        partner[a] = partner[b] = -1;
        if (Kind& kind = kinds[kindOfCell[a]]; kind.masked)
            kind.committed &= ~(uint64_t{1} << placeInKind[a] | uint64_t{1} << placeInKind[b]);
        key ^= pairKey(a, b);
    }
}

// A commitment's share of the key: the same for (a, b) and (b, a), and unlike any cell's own
// key or a sum of them.
Key Search::pairKey(int32_t a, int32_t b) const {
    const uint64_t lo = std::min(cellKeys[a].a, cellKeys[b].a);
    const uint64_t hi = std::max(cellKeys[a].a, cellKeys[b].a);
    uint64_t mix = lo ^ std::rotl(hi, 23);
    const uint64_t first = splitMix(mix);
    mix ^= std::min(cellKeys[a].b, cellKeys[b].b);
    return {first, splitMix(mix)};
}

// Debug builds: everything the position keeps incrementally, against the same worked out
// from the trail and the commitments. (No lifted tiles may be off the board.)
void Search::checkPosition() const {
#ifndef NDEBUG
    std::vector<std::uint8_t> on(idOfCell.size(), 0);
    for (std::size_t i = 0; i < on.size(); ++i)
        on[i] = idOfCell[i] != 0 ? 1 : 0;
    for (const Move& m : trail) {
        on[static_cast<std::size_t>(m.x1 + m.y1 * width)] = 0;
        on[static_cast<std::size_t>(m.x2 + m.y2 * width)] = 0;
    }
    Key expected;
    int32_t count = 0;
    std::vector<int32_t> left(kinds.size(), 0);
    std::vector<uint64_t> onBoard(kinds.size(), 0);
    for (std::size_t i = 0; i < on.size(); ++i) {
        const auto cell = static_cast<int32_t>(i);
        assert(occupied[i] == on[i]);
        assert((board.GetField(cell % width, cell / width) != 0) == (on[i] != 0));
        if (masks) {
            assert((rowBits[cell / width] >> (cell % width) & 1) == on[i]);
            assert((colBits[cell % width] >> (cell / width) & 1) == on[i]);
        }
        if (on[i] == 0) continue;
        expected ^= cellKeys[i];
        ++count;
        ++left[kindOfCell[i]];
        onBoard[kindOfCell[i]] |= uint64_t{1} << (placeInKind[i] % 64);
    }
    std::vector<uint64_t> committed(kinds.size(), 0);
    for (const auto& [a, b] : commitments) {
        assert(partner[a] == b && partner[b] == a);
        if (on[a] != 0 && on[b] != 0) expected ^= pairKey(a, b);
        committed[kindOfCell[a]] |= uint64_t{1} << (placeInKind[a] % 64);
        committed[kindOfCell[a]] |= uint64_t{1} << (placeInKind[b] % 64);
    }
    assert(key == expected);
    assert(tilesLeft == count);
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        assert(kinds[k].left == left[k]);
        if (!kinds[k].masked) continue;
        assert(kinds[k].onBoard == onBoard[k]);
        assert(kinds[k].committed == committed[k]);
    }
#endif
}

} // namespace solver
