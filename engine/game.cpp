// Game: the rules of one game position: grid, deals, history and moves.
#include "engine/game.h"

#include <algorithm>
#include <ctime>
#include <utility>

using std::int32_t;

namespace {

// Kind k of the sorted deal (0 to 35) to its tile id: 1 to 28, then 31, then 37 to 43.
int32_t idOfKind(int32_t k) {
    if (k < 28) return k + 1;
    if (k == 28) return 31;
    return k + 8;
}

constexpr int32_t kKinds = 36;
constexpr int32_t kBandRows = 4;

int32_t now() {
    return static_cast<int32_t>(std::time(nullptr));
}

} // namespace

Game::Game(std::uint32_t seed) : startTime(now()), rng(seed) {}

// ---------------------------------------------------------------- grid

SizeChange Game::setSize(int32_t w, int32_t h) {
    w = std::max(w, 0);
    h = std::max(h, 0);
    if (w == GetWidth() && h == GetHeight()) return SizeChange::unchanged;
    if (!canDeal(w, h)) return SizeChange::refused;
    grid.reset(w, h);
    return SizeChange::resized;
}

bool Game::canDeal(int32_t w, int32_t h) {
    // Run r of the lay-out (layOut) holds kind r mod 36 in every cell of its part of a
    // column: four rows, or what is left of the height in the last band.
    std::array<int32_t, kKinds> count{};
    const int32_t bands = (std::max(h, 0) + kBandRows - 1) / kBandRows;
    for (int32_t r = 0; r < bands * std::max(w, 0); ++r)
        count[r % kKinds] += std::min(kBandRows, h - (r / w) * kBandRows);
    return std::all_of(count.begin(), count.end(), [](int32_t n) { return n % 2 == 0; });
}

// ---------------------------------------------------------------- solvability

bool Game::solvable(bool noRestore) {
    std::vector<int32_t> saved;
    if (!noRestore) saved = grid.Cells();
    const int32_t left = grid.clearGreedily();
    if (!noRestore) grid.SetCells(std::move(saved));
    return left == 0;
}

// ---------------------------------------------------------------- dealing

void Game::layOut() {
    // Runs are the parts of a column within one band of four rows, numbered band by band and
    // within a band from the left; the kind advances by one per run, not per tile.
    const int32_t width = GetWidth();
    const int32_t height = GetHeight();
    const int32_t bands = (height + kBandRows - 1) / kBandRows;
    for (int32_t r = 0; r < bands * width; ++r) {
        const int32_t column = r % width;
        const int32_t top = (r / width) * kBandRows;
        const int32_t id = idOfKind(r % kKinds);
        for (int32_t y = top; y < std::min(top + kBandRows, height); ++y)
            SetField(column, y, id);
    }
}

namespace {

// n % d for a fixed divisor d, by two multiplications instead of a division (the direct
// remainder method of Lemire, Kaser and Kurz, exact for every 32-bit n and d > 0). The
// shuffle takes four remainders per swap, up to 17,280 per deal, and the divisions were a
// good part of its time.
class Remainder {
public:
    explicit Remainder(std::uint32_t d) : divisor(d), inverse(~std::uint64_t{0} / d + 1) {}
    std::int32_t of(std::int32_t n) const {
        const std::uint64_t fraction = inverse * static_cast<std::uint32_t>(n);
        return static_cast<std::int32_t>((static_cast<unsigned __int128>(fraction) * divisor) >>
                                         64);
    }

private:
    std::uint64_t divisor;
    std::uint64_t inverse; // 2^64 / d rounded up
};

} // namespace

void Game::shuffleTiles() {
    // The draws are random() values, never negative, and every cell drawn is in the grid.
    const int32_t width = GetWidth();
    const int32_t height = GetHeight();
    const Remainder column(static_cast<std::uint32_t>(width));
    const Remainder row(static_cast<std::uint32_t>(height));
    const int32_t swaps = width * height * shuffle;
    grid.rewriteCells([&](std::vector<int32_t>& cells) {
        for (int32_t i = 0; i < swaps; ++i) {
            const int32_t x1 = column.of(rng.next());
            const int32_t y1 = row.of(rng.next());
            const int32_t x2 = column.of(rng.next());
            const int32_t y2 = row.of(rng.next());
            std::swap(cells[x1 + y1 * width], cells[x2 + y2 * width]);
        }
    });
}

// Until the greedy clearing empties the board, the tiles it leaves over are handed out anew
// over their places. Only a board whose ids all come an even number of times can ever be
// cleared, so newGame calls this only where canDeal holds.
void Game::repairDeal() {
    const std::size_t cells = grid.Cells().size();
    std::vector<int32_t> candidate(cells);
    std::vector<int32_t> places(cells);
    std::vector<int32_t> ids(cells);

    for (;;) {
        candidate = grid.Cells();
        if (grid.clearGreedily() == 0) break;

        // The grid now holds the tiles the greedy clearing left over; collect them in
        // element order.
        int32_t n = 0;
        const std::vector<int32_t>& left = grid.Cells();
        for (std::size_t i = 0; i < cells; ++i) {
            if (left[i] != 0) {
                places[n] = static_cast<int32_t>(i);
                ids[n] = left[i];
                ++n;
            }
        }

        // Hand the left-over ids out at random over the left-over places of the candidate;
        // the tiles the clearing did remove keep their cells.
        while (n > 0) {
            const int32_t r1 = rng.next() % n;
            const int32_t r2 = rng.next() % n;
            candidate[places[r2]] = ids[r1];
            --n;
            ids[r1] = ids[n];
            places[r2] = places[n];
        }
        grid.SetCells(candidate);
    }
    grid.SetCells(std::move(candidate));
}

bool Game::newGame() {
    clearDoList(undoList);
    clearDoList(redoList);
    // Without a grid there is nothing to lay out or shuffle (and the shuffle's draws would
    // divide by a zero width); a grid that cannot be dealt would be repaired for ever.
    const bool deal = GetWidth() > 0 && GetHeight() > 0 && canDeal(GetWidth(), GetHeight());
    if (deal) {
        layOut();
        shuffleTiles();
        repairDeal();
    }
    startTime = now();
    return deal;
}

bool Game::SetDeal(std::vector<int32_t> deal) {
    if (deal.size() != grid.Cells().size()) return false;
    clearDoList(undoList);
    clearDoList(redoList);
    grid.SetCells(std::move(deal));
    return true;
}

// ---------------------------------------------------------------- move history

Move Game::madeMove(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const Move m{x1, x2, y1, y2, GetField(x1, y1)};
    undoList.push_back(m);
    clearDoList(redoList);
    return m;
}

std::optional<Move> Game::undo() {
    if (undoList.empty()) return std::nullopt;
    const Move m = undoList.back();
    undoList.pop_back();
    SetField(m.x1, m.y1, m.tile);
    SetField(m.x2, m.y2, m.tile);
    redoList.push_front(m);
    return m;
}

std::optional<Move> Game::redo() {
    if (redoList.empty()) return std::nullopt;
    const Move m = redoList.front();
    redoList.pop_front();
    SetField(m.x1, m.y1, 0);
    SetField(m.x2, m.y2, 0);
    undoList.push_back(m);
    return m;
}

// ---------------------------------------------------------------- a move

PairRemoval Game::interpretPair(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
    PairRemoval r;
    r.move = Move{x1, x2, y1, y2, 0};
    const int32_t id = GetField(x1, y1);
    if (id == 0 || GetField(x2, y2) == 0 || (x1 == x2 && y1 == y2)) {
        r.refusal = PairRefusal::notTwoTiles;
    } else if (GetField(x2, y2) != id) {
        r.refusal = PairRefusal::differentKinds;
    } else if (!findPath(x1, y1, x2, y2, r.line)) {
        r.refusal = PairRefusal::noLine;
    } else {
        r.refusal = PairRefusal::none;
        r.move.tile = id;
    }
    return r;
}

bool Game::executePair(const PairRemoval& removal) {
    const Move& m = removal.move;
    if (!removal.removable() || GetField(m.x1, m.y1) != m.tile || GetField(m.x2, m.y2) != m.tile)
        return false;
    madeMove(m.x1, m.y1, m.x2, m.y2);
    SetField(m.x1, m.y1, 0);
    SetField(m.x2, m.y2, 0);
    return true;
}

PairRemoval Game::removePair(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const PairRemoval removal = interpretPair(x1, y1, x2, y2);
    executePair(removal);
    return removal;
}
