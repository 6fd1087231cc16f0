// The solver's quick searches, tried before and between the exact search's attempts: the
// greedy clearing, and a depth-first search over removals in a random order.
#include <algorithm>
#include <bit>

#include "engine/joining.h"
#include "engine/solversearch.h"

using std::int32_t;
using std::int64_t;
using std::uint64_t;

namespace solver {

// The greedy clearing, as the game's solvability test runs it: the pair the hint scan finds,
// removed, until none is left. True when it empties the board; `sequence` then holds its
// removals. Works on a grid of its own: the search's position is not touched.
bool Search::clearGreedily(std::vector<Move>& sequence) {
    JoinGrid grid;
    grid.reset(width, height);
    grid.SetCells(idOfCell);
    // A hint scan per pair and one more, each about a tile's worth of mask operations. The
    // grid's own clearing tells first whether the board ends empty, without the pairs; the
    // pairs are then found again one scan at a time.
    const int64_t scans = tilesLeft / 2 + 1;
    if (!spendParts(scans * (kPartsPerScan + kPartsPerTileScanned * tilesLeft / 2))) return false;
    JoinGrid probe = grid;
    if (probe.clearGreedily() != 0) return false;
    int32_t x1, y1, x2, y2;
    while (grid.firstPair(x1, y1, x2, y2, nullptr)) {
        sequence.push_back(Move{x1, x2, y1, y2, grid.GetField(x1, y1)});
        grid.SetField(x1, y1, 0);
        grid.SetField(x2, y2, 0);
    }
    return true;
}

// True when the removals on the trail clear the board; false when the state is not clearable
// (trail and commitments are then as they were on entry) or the work ran out.
//
// A plain depth-first search over the order of removals: every pair of free tiles that can be
// joined now is a move, tried in a random order (drawn from `shuffle`), and the safe removals
// of propagate follow every move. It needs no commitments of its own, but keeps those
// propagate makes (a kind's last two free tiles). Where nearly every order clears the board
// (few kinds with many tiles each), it finds a clearing at once where the exact search may
// spend its budget on the safe removals and the deadlock tests. A state it has tried every
// move of is proved unclearable, as in the exact search, and the two share the table.
bool Search::quickFromHere() {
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

    std::vector<std::pair<int32_t, int32_t>> moves;
    for (const Kind& kind : kinds) {
        if (kind.left == 0) continue;
        if (kind.masked) {
            const uint64_t free = freeTiles(kind);
            for (uint64_t f = free; f != 0; f &= f - 1) {
                const int i = std::countr_zero(f);
                for (uint64_t j = kind.joins[i] & free & (~uint64_t{1} << i); j != 0; j &= j - 1)
                    moves.emplace_back(kind.cells[i], kind.cells[std::countr_zero(j)]);
            }
            continue;
        }
        for (std::size_t i = 0; i < kind.largeLive.size(); ++i) {
            const int32_t a = kind.largeLive[i];
            if (partner[a] >= 0) continue;
            for (std::size_t j = i + 1; j < kind.largeLive.size(); ++j) {
                const int32_t b = kind.largeLive[j];
                if (partner[b] < 0 && joinNow(a, b)) moves.emplace_back(a, b);
                if (exhausted) return false;
            }
        }
    }
    if (!spendParts(kPartsPerMove * static_cast<int64_t>(moves.size()))) return false;
    for (std::size_t q = moves.size(); q > 1; --q)
        std::swap(moves[q - 1], moves[splitMix(shuffle) % q]);

    for (const auto& [a, b] : moves) {
        const std::size_t here = trail.size();
        removePair(a, b);
        if (quickFromHere()) return true;
        if (exhausted) return false;
        undoTo(here, commitments.size());
    }
    return fail();
}

} // namespace solver
