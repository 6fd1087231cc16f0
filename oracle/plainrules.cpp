// PlainRules: the reference rules, one step of the rules per line.
#include "oracle/plainrules.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

using std::int32_t;

namespace oracle {

namespace {

// Kind k of the sorted deal (0 to 35) to its tile id: 1 to 28, then 31, then 37 to 43.
int32_t idOfKind(int32_t k) {
    if (k < 28) return k + 1;
    if (k == 28) return 31;
    return k + 8;
}

} // namespace

void PlainRules::setGridSize(int32_t w, int32_t h) {
    width = std::max(w, 0);
    height = std::max(h, 0);
    field.assign(static_cast<std::size_t>(width) * height, 0);
}

int32_t PlainRules::GetField(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return field[x + y * width];
}

void PlainRules::SetField(int32_t x, int32_t y, int32_t id) {
    if (x >= 0 && y >= 0 && x < width && y < height) field[x + y * width] = id;
}

int32_t PlainRules::tilesLeft() const {
    int32_t count = 0;
    for (int32_t x = 0; x < width; ++x)
        for (int32_t y = 0; y < height; ++y)
            if (GetField(x, y) != 0) ++count;
    return count;
}

// ---------------------------------------------------------------- joining paths

bool PlainRules::canMakePath(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
    if (x1 == x2) {
        for (int32_t y = std::min(y1, y2) + 1; y < std::max(y1, y2); ++y)
            if (GetField(x1, y) != 0) return false;
        return true;
    }
    if (y1 == y2) {
        for (int32_t x = std::min(x1, x2) + 1; x < std::max(x1, x2); ++x)
            if (GetField(x, y1) != 0) return false;
        return true;
    }
    return false;
}

bool PlainRules::findSimplePath(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Path& path) const {
    if (canMakePath(x1, y1, x2, y2)) {
        path[0] = {x1, y1};
        path[1] = {x2, y2};
        return true;
    }
    // Points in one line but blocked get no corner.
    if (x1 == x2 || y1 == y2) return false;

    // Corner A: along the row first.
    if (GetField(x2, y1) == 0 && canMakePath(x1, y1, x2, y1) && canMakePath(x2, y1, x2, y2)) {
        path[0] = {x1, y1};
        path[1] = {x2, y1};
        path[2] = {x2, y2};
        return true;
    }
    // Corner B: along the column first.
    if (GetField(x1, y2) == 0 && canMakePath(x1, y1, x1, y2) && canMakePath(x1, y2, x2, y2)) {
        path[0] = {x1, y1};
        path[1] = {x1, y2};
        path[2] = {x2, y2};
        return true;
    }
    return false;
}

bool PlainRules::findPath(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Path& path) const {
    path = kNoLine;
    if (findSimplePath(x1, y1, x2, y2, path)) return true;

    // Every empty position in line with the first tile, nearest first, up to and including
    // the ring, is tried as the first corner: right, down, left, up.
    static constexpr std::array<History, 4> kDirections{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    for (const History& d : kDirections) {
        int32_t px = x1 + d.x;
        int32_t py = y1 + d.y;
        for (;;) {
            if (GetField(px, py) != 0) break;
            if (px < -1 || px > width || py < -1 || py > height) break;
            if (findSimplePath(px, py, x2, y2, path)) {
                path[3] = path[2];
                path[2] = path[1];
                path[1] = path[0];
                path[0] = {x1, y1};
                return true;
            }
            px += d.x;
            py += d.y;
        }
    }
    path = kNoLine;
    return false;
}

// ---------------------------------------------------------------- hints and solvability

bool PlainRules::getHint_I(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, Path& hint) const {
    x1 = y1 = x2 = y2 = -1;
    Path path;

    // Every tile is tried as the first tile, column by column, and with it every tile of the
    // same id as partner, in the same order.
    for (int32_t x = 0; x < width; ++x) {
        for (int32_t y = 0; y < height; ++y) {
            const int32_t v = GetField(x, y);
            if (v == 0) continue;
            for (int32_t px = 0; px < width; ++px) {
                for (int32_t py = 0; py < height; ++py) {
                    if ((px == x && py == y) || GetField(px, py) != v) continue;
                    if (findPath(x, y, px, py, path)) {
                        hint = path;
                        x1 = x;
                        y1 = y;
                        x2 = px;
                        y2 = py;
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

bool PlainRules::solvable(bool noRestore) {
    std::vector<int32_t> savedField;
    if (!noRestore) savedField = field;

    int32_t x1, y1, x2, y2;
    Path pair{};
    while (getHint_I(x1, y1, x2, y2, pair)) {
        SetField(x1, y1, 0);
        SetField(x2, y2, 0);
    }
    const int32_t left = tilesLeft();

    if (!noRestore) field = std::move(savedField);
    return left == 0;
}

// ---------------------------------------------------------------- dealing

void PlainRules::layOut() {
    const int32_t bands = (height + 3) / 4;
    for (int32_t r = 0; r < bands * width; ++r) {
        const int32_t column = r % width;
        const int32_t top = (r / width) * 4;
        const int32_t id = idOfKind(r % 36);
        for (int32_t y = top; y < std::min(top + 4, height); ++y)
            SetField(column, y, id);
    }
}

void PlainRules::shuffleTiles() {
    const int32_t swaps = width * height * shuffle;
    for (int32_t i = 0; i < swaps; ++i) {
        const int32_t x1 = rng.next() % width;
        const int32_t y1 = rng.next() % height;
        const int32_t x2 = rng.next() % width;
        const int32_t y2 = rng.next() % height;
        const int32_t id = GetField(x1, y1);
        SetField(x1, y1, GetField(x2, y2));
        SetField(x2, y2, id);
    }
}

void PlainRules::repairDeal() {
    const std::size_t cells = field.size();
    std::vector<int32_t> candidate(cells);
    std::vector<int32_t> places(cells);
    std::vector<int32_t> ids(cells);

    for (;;) {
        candidate = field;
        if (solvable(true)) break;

        // `field` holds the tiles the greedy clearing left over; collect them in element order.
        int32_t n = 0;
        for (std::size_t i = 0; i < cells; ++i) {
            if (field[i] != 0) {
                places[n] = static_cast<int32_t>(i);
                ids[n] = field[i];
                ++n;
            }
        }
        field = candidate;

        // Hand the left-over ids out at random over the left-over places.
        while (n > 0) {
            const int32_t r1 = rng.next() % n;
            const int32_t r2 = rng.next() % n;
            field[places[r2]] = ids[r1];
            --n;
            ids[r1] = ids[n];
            places[r2] = places[n];
        }
    }
    field = candidate;
}

bool PlainRules::canDeal() const {
    PlainRules laidOut;
    laidOut.setGridSize(width, height);
    laidOut.layOut();
    std::map<int32_t, int32_t> count;
    for (const int32_t id : laidOut.field)
        ++count[id];
    for (const auto& [id, n] : count)
        if (id != 0 && n % 2 != 0) return false;
    return true;
}

void PlainRules::newGame() {
    if (width > 0 && height > 0 && canDeal()) {
        layOut();
        shuffleTiles();
        repairDeal();
    }
}

} // namespace oracle
