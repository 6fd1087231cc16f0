// BoardRules: the rules of the game on a JoinGrid: hints, solvability, dealing, history.
#include "engine/boardrules.h"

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

} // namespace

// ---------------------------------------------------------------- grid

int32_t BoardRules::GetField(int32_t x, int32_t y) const {
    return grid.GetField(x, y);
}

void BoardRules::SetField(int32_t x, int32_t y, int32_t id) {
    grid.SetField(x, y, id);
}

bool BoardRules::GetMarked(int32_t x, int32_t y) const {
    if (!inGrid(x, y)) return false;
    return marks[x + y * width] != 0;
}

void BoardRules::SetMarked(int32_t x, int32_t y, bool flag) {
    if (inGrid(x, y)) marks[x + y * width] = flag ? 1 : 0;
}

int32_t BoardRules::tilesLeft() const {
    return grid.tilesLeft();
}

void BoardRules::SetShuffle(int32_t n) {
    shuffle = n;
}

void BoardRules::SetDelay(int32_t ms) {
    delay = ms;
}

void BoardRules::clearDoList(MoveList& list) {
    list.clear();
}

bool BoardRules::setGridSize(int32_t w, int32_t h) {
    w = std::max(w, 0);
    h = std::max(h, 0);
    if (w == width && h == height) return false;
    width = w;
    height = h;
    grid.reset(w, h);
    marks.assign(static_cast<std::size_t>(w) * h, 0);
    return true;
}

void BoardRules::setSize(int32_t w, int32_t h) {
    if (setGridSize(w, h)) newGame();
}

// ---------------------------------------------------------------- construction

BoardRules::BoardRules(std::uint32_t seed) : rng(seed) {
    path.fill(kNoPoint);
    startTime = static_cast<int32_t>(std::time(nullptr));
}

BoardRules::~BoardRules() {
    clearDoList(undoList);
    clearDoList(redoList);
}

// ---------------------------------------------------------------- joining paths

bool BoardRules::canMakePath(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
    return grid.canMakePath(x1, y1, x2, y2);
}

bool BoardRules::findSimplePath(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return grid.findSimplePath(x1, y1, x2, y2, path);
}

bool BoardRules::findPath(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return grid.findPath(x1, y1, x2, y2, path);
}

void BoardRules::clearHistory() {
    path.fill(kNoPoint);
}

// ---------------------------------------------------------------- hints and solvability

bool BoardRules::getHint_I(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, Path& hint) {
    return grid.firstPair(x1, y1, x2, y2, &hint);
}

bool BoardRules::solvable(bool noRestore) {
    std::vector<int32_t> savedField;
    if (!noRestore) savedField = grid.Cells();
    const int32_t left = grid.clearGreedily();
    if (!noRestore) grid.SetCells(std::move(savedField));
    return left == 0;
}

// ---------------------------------------------------------------- dealing

void BoardRules::seedRandom(std::uint32_t seed) {
    rng.seed(seed);
}

void BoardRules::layOut() {
    // Runs are the parts of a column within one band of four rows, numbered band by band and
    // within a band from the left; the kind advances by one per run, not per tile.
    const int32_t bands = (height + 3) / 4;
    for (int32_t r = 0; r < bands * width; ++r) {
        const int32_t column = r % width;
        const int32_t top = (r / width) * 4;
        const int32_t id = idOfKind(r % 36);
        for (int32_t y = top; y < std::min(top + 4, height); ++y)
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

void BoardRules::shuffleTiles() {
    // The draws are random() values, never negative, and every cell drawn is in the grid.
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

void BoardRules::repairDeal() {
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

void BoardRules::newGame() {
    markX = -1;
    markY = -1;
    std::fill(marks.begin(), marks.end(), 0);
    clearDoList(undoList);
    clearDoList(redoList);
    clearHistory();

    // Without a grid there is nothing to lay out or shuffle (and the shuffle's draws would
    // divide by a zero width).
    if (width > 0 && height > 0) {
        layOut();
        shuffleTiles();
        repairDeal();
    }

    startTime = static_cast<int32_t>(std::time(nullptr));
    redrawAll();
}

// ---------------------------------------------------------------- move history

void BoardRules::madeMove(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    undoList.push_back(Move{x1, x2, y1, y2, GetField(x1, y1)});
    clearDoList(redoList);
}

void BoardRules::undo() {
    if (undoList.empty()) return;
    undrawArrow();
    const Move m = undoList.back();
    undoList.pop_back();
    SetField(m.x1, m.y1, m.tile);
    SetField(m.x2, m.y2, m.tile);
    updateField(m.x1, m.y1);
    updateField(m.x2, m.y2);
    redoList.push_front(m);
}

void BoardRules::redo() {
    if (redoList.empty()) return;
    undrawArrow();
    const Move m = redoList.front();
    redoList.pop_front();
    SetField(m.x1, m.y1, 0);
    SetField(m.x2, m.y2, 0);
    updateField(m.x1, m.y1);
    updateField(m.x2, m.y2);
    undoList.push_back(m);
}

bool BoardRules::removePair(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const int32_t id = GetField(x1, y1);
    if (id == 0 || (x1 == x2 && y1 == y2) || GetField(x2, y2) != id || !findPath(x1, y1, x2, y2)) {
        clearHistory();
        return false;
    }
    madeMove(x1, y1, x2, y2);
    drawArrow(x1, y1, x2, y2);
    SetField(x1, y1, 0);
    SetField(x2, y2, 0);
    return true;
}

bool BoardRules::canUndo() const {
    return !undoList.empty();
}

bool BoardRules::canRedo() const {
    return !redoList.empty();
}

// ---------------------------------------------------------------- view hooks

void BoardRules::updateField(int32_t, int32_t) {}

void BoardRules::redrawAll() {}

void BoardRules::drawArrow(int32_t, int32_t, int32_t, int32_t) {}

void BoardRules::undrawArrow() {
    if (path[0].x == -2) return;
    if (path[1].x != -2) {
        for (int k = 0; k < 3 && path[k + 1].x != -2; ++k) {
            const History a = path[k];
            const History b = path[k + 1];
            if (a.y == b.y) {
                for (int32_t x = std::min(a.x, b.x); x <= std::max(a.x, b.x); ++x) {
                    SetMarked(x, a.y, false);
                    updateField(x, a.y);
                }
            } else {
                for (int32_t y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y) {
                    SetMarked(a.x, y, false);
                    updateField(a.x, y);
                }
            }
        }
    }
    clearHistory();
}
