// JoinGrid: the joining rule, written once over a small query interface on the grid and run
// on the cells or on bit masks of them; the hint scan and the greedy clearing on the masks.
#include "engine/joining.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <utility>

using std::int32_t;

// ---------------------------------------------------------------- the line search

// The line search is written once, over a small query interface on the grid, and run on one of
// two views of it: the cells themselves (any grid size), or bit masks of row and column
// occupancy, in which every straight-segment test is one AND. Both give the same answers. For
// two tiles on a grid the masks hold, findPath and the hint scan use the faster test of the
// scan state below and run this search only for other arguments.

namespace {

// A row of the grid with the ring position at each end fits in one 64-bit word.
constexpr int32_t kMaxMaskSide = 62;
// Tile ids the per-id masks hold (every dealt id and every face of the tile sheet).
constexpr int32_t kMaxId = 63;

// Bits lo..hi of a word, both included (0 <= lo <= hi <= 63).
constexpr std::uint64_t bitsFromTo(int32_t lo, int32_t hi) {
    return (~std::uint64_t{0} >> (63 - hi)) & (~std::uint64_t{0} << lo);
}

// The grid read cell by cell, for any size.
struct CellGrid {
    const std::vector<int32_t>& field;
    int32_t width;
    int32_t height;

    bool occupied(int32_t x, int32_t y) const {
        return x >= 0 && y >= 0 && x < width && y < height && field[x + y * width] != 0;
    }
    // Every cell strictly between (xa, y) and (xb, y) is empty.
    bool rowClear(int32_t y, int32_t xa, int32_t xb) const {
        for (int32_t x = std::min(xa, xb) + 1; x < std::max(xa, xb); ++x)
            if (occupied(x, y)) return false;
        return true;
    }
    // Every cell strictly between (x, ya) and (x, yb) is empty.
    bool colClear(int32_t x, int32_t ya, int32_t yb) const {
        for (int32_t y = std::min(ya, yb) + 1; y < std::max(ya, yb); ++y)
            if (occupied(x, y)) return false;
        return true;
    }
};

// The grid's occupancy as bit masks, for grids of up to kMaxMaskSide columns and rows.
// Bit x + 1 of rows[y] is set when cell (x, y) holds a tile, and bit y + 1 of cols[x] when it
// does; bit 0 and bit width + 1 (height + 1) stand for the ring and are always clear. So the
// cells strictly between two positions of a row are one contiguous run of bits.
struct MaskGrid {
    int32_t width = 0;
    int32_t height = 0;
    std::array<std::uint64_t, kMaxMaskSide> rows;
    std::array<std::uint64_t, kMaxMaskSide> cols;

    static bool fits(int32_t w, int32_t h) {
        return w > 0 && h > 0 && w <= kMaxMaskSide && h <= kMaxMaskSide;
    }

    void reset(int32_t w, int32_t h) {
        width = w;
        height = h;
        rows.fill(0);
        cols.fill(0);
    }
    void set(int32_t x, int32_t y) {
        rows[y] |= std::uint64_t{1} << (x + 1);
        cols[x] |= std::uint64_t{1} << (y + 1);
    }
    void clear(int32_t x, int32_t y) {
        rows[y] &= ~(std::uint64_t{1} << (x + 1));
        cols[x] &= ~(std::uint64_t{1} << (y + 1));
    }

    bool occupied(int32_t x, int32_t y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return false;
        return (rows[y] >> (x + 1) & 1) != 0;
    }
    bool rowClear(int32_t y, int32_t xa, int32_t xb) const {
        if (y < 0 || y >= height) return true;
        return runClear(rows[y], xa, xb, width);
    }
    bool colClear(int32_t x, int32_t ya, int32_t yb) const {
        if (x < 0 || x >= width) return true;
        return runClear(cols[x], ya, yb, height);
    }

private:
    // No bit set for the positions strictly between a and b; positions outside the grid are
    // empty, so the run is first cut to the ring (wide arithmetic: callers may pass anything).
    static bool runClear(std::uint64_t line, int32_t a, int32_t b, int32_t size) {
        const std::int64_t lo = std::max<std::int64_t>(std::min(a, b), -1);
        const std::int64_t hi = std::min<std::int64_t>(std::max(a, b), size);
        if (hi - lo <= 1) return true;
        return (line & bitsFromTo(static_cast<int32_t>(lo) + 2, static_cast<int32_t>(hi))) == 0;
    }
};

template <class Grid>
bool segmentClear(const Grid& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (x1 == x2) return g.colClear(x1, y1, y2);
    if (y1 == y2) return g.rowClear(y1, x1, x2);
    return false;
}

// A line of one or two segments; writes its points from p[0] on and leaves the rest.
template <class Grid>
bool simplePath(const Grid& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Path& p) {
    if (segmentClear(g, x1, y1, x2, y2)) {
        p[0] = {x1, y1};
        p[1] = {x2, y2};
        return true;
    }
    // Points in one line but blocked get no corner.
    if (x1 == x2 || y1 == y2) return false;

    // Corner A: along the row first.
    if (!g.occupied(x2, y1) && g.rowClear(y1, x1, x2) && g.colClear(x2, y1, y2)) {
        p[0] = {x1, y1};
        p[1] = {x2, y1};
        p[2] = {x2, y2};
        return true;
    }
    // Corner B: along the column first.
    if (!g.occupied(x1, y2) && g.colClear(x1, y1, y2) && g.rowClear(y2, x1, x2)) {
        p[0] = {x1, y1};
        p[1] = {x1, y2};
        p[2] = {x2, y2};
        return true;
    }
    return false;
}

// A line of at most three segments, in the order of trial of the rules: the direct lines,
// then every empty position in line with the first tile as the first corner (right, down,
// left, up; nearest first, up to and including the ring). On failure p is all (-2, -2).
template <class Grid>
bool threeSegmentPath(const Grid& g, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Path& p) {
    p.fill(kNoPoint);
    if (simplePath(g, x1, y1, x2, y2, p)) return true;

    static constexpr std::array<History, 4> kDirections{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    for (const History& d : kDirections) {
        int32_t px = x1 + d.x;
        int32_t py = y1 + d.y;
        for (;;) {
            if (g.occupied(px, py)) break;
            if (px < -1 || px > g.width || py < -1 || py > g.height) break;
            if (simplePath(g, px, py, x2, y2, p)) {
                // The points written start at the probe point; move them one place on and put
                // the first tile in front.
                p[3] = p[2];
                p[2] = p[1];
                p[1] = p[0];
                p[0] = {x1, y1};
                return true;
            }
            px += d.x;
            py += d.y;
        }
    }
    p.fill(kNoPoint);
    return false;
}

} // namespace

// ---------------------------------------------------------------- the scan state

// The position as the hint scan and the line search read it: the occupancy masks, which tiles
// are open (not boxed in on all four sides), the open tiles of every id column by column, and
// which neighbours hold the same id. It is kept from query to query and brought up to date at
// the start of each: the grid notes which blocks of cells were written since the last query,
// and only those are compared with the copy the masks were made from. So the state follows
// every way the cells change (a move, a deal, undo and redo, a restore) without any of them
// having to tell it, and a query on an unchanged position reads no cell at all.
//
// Three facts make the scan cheap while it finds exactly the pair of the cell-by-cell scan:
//
// - Whether two tiles can be joined does not depend on which is passed first, and every tile
//   before the current first tile (in column order) has already been tried and joins nothing.
//   So only the partners after the first tile can succeed, and the scan tries only those.
//
// - A tile boxed in on all four sides (the ring counts as empty) joins only a neighbour. So a
//   boxed-in first tile needs looking at only when the cell below it or right of it holds its
//   id, and of its partners only the open ones and the cell to its right are tried.
//
// - Two tiles A and B can be joined by at most three segments exactly when there is a column c
//   that A reaches along its row and B along its row, and column c is clear between the two
//   rows (a line row, column, row), or a row r that both reach along their columns, clear
//   between the two columns (column, row, column). The straight lines and the one-corner
//   lines are the cases c or r through A or B. "Reaches along its row" is the run of empty
//   positions round the tile, ring included, so the test is a few mask operations, and one
//   mask test first tells whether the two runs share a column (row) at all. The same masks
//   also give the line the search would leave (lineFromMasks).
//
// Grids wider or taller than kMaxMaskSide, and tiles with ids outside 1..kMaxId, are scanned
// cell by cell instead.
struct JoinGrid::ScanState {
    MaskGrid grid;
    std::vector<int32_t> cells; // the grid's cells as the masks show them
    // The open tiles by id: bit y + 1 of openById[id * width + x] is set when cell (x, y)
    // holds an open tile of that id (1..kMaxId), and bit x of openColumns[id] when column x
    // holds any.
    std::vector<std::uint64_t> openById;
    std::array<std::uint64_t, kMaxId + 1> openColumns{};
    // Bit y + 1 of open[x] is set when cell (x, y) holds a tile that is not boxed in: one of
    // its four neighbours is empty or the ring.
    std::array<std::uint64_t, kMaxMaskSide> open{};
    // Bit y + 1 of sameBelow[x] (sameRight[x]) is set when cell (x, y) holds a tile and the
    // cell below it (to its right) holds the same id: two neighbours that always join.
    std::array<std::uint64_t, kMaxMaskSide> sameBelow{};
    std::array<std::uint64_t, kMaxMaskSide> sameRight{};
    int32_t foreign = 0; // tiles with an id outside 1..kMaxId: the scan then goes cell by cell

    // Make the state agree with `field`: only the blocks of cells written since the last
    // query (bit b: elements 32b to 32b + 31; bit 63: from element 2,016 to the end) are
    // compared with the copy, and only the cells that differ are taken in.
    void sync(const std::vector<int32_t>& field, std::uint64_t blocks, int32_t w, int32_t h) {
        if (grid.width != w || grid.height != h || cells.size() != field.size()) {
            build(field, w, h);
            return;
        }
        const int32_t* now = field.data();
        const auto size = static_cast<int32_t>(cells.size());
        for (; blocks != 0; blocks &= blocks - 1) {
            const int32_t block = std::countr_zero(blocks);
            constexpr auto kBlock = static_cast<int32_t>(JoinGrid::kBlock);
            const int32_t from = block * kBlock;
            const int32_t to = block == 63 ? size : std::min(from + kBlock, size);
            for (int32_t i = from; i < to; ++i)
                if (now[i] != cells[i]) set(i % w, i / w, now[i]);
        }
    }

    // The state of a new grid, made from its cells at once: what set() would leave after
    // taking in every cell, at a fraction of the cost (a solver or a copy of a grid makes one
    // for every position it is given).
    void build(const std::vector<int32_t>& field, int32_t w, int32_t h) {
        grid.reset(w, h);
        cells = field;
        openById.assign(static_cast<std::size_t>(kMaxId + 1) * w, 0);
        openColumns.fill(0);
        open.fill(0);
        sameBelow.fill(0);
        sameRight.fill(0);
        foreign = 0;
        // (A grid moved from has no cells left at all.)
        if (cells.size() != static_cast<std::size_t>(w) * h) return;
        for (int32_t y = 0; y < h; ++y) {
            for (int32_t x = 0; x < w; ++x) {
                const int32_t id = cells[x + y * w];
                if (id == 0) continue;
                grid.set(x, y);
                if (id < 0 || id > kMaxId) ++foreign;
                const std::uint64_t bit = std::uint64_t{1} << (y + 1);
                if (y + 1 < h && cells[x + (y + 1) * w] == id) sameBelow[x] |= bit;
                if (x + 1 < w && cells[x + 1 + y * w] == id) sameRight[x] |= bit;
            }
        }
        // Open: a tile with an empty cell or the ring beside it (the column's bits shifted
        // give the cells above and below).
        for (int32_t x = 0; x < w; ++x) {
            const std::uint64_t column = grid.cols[x];
            const std::uint64_t left = x > 0 ? grid.cols[x - 1] : 0;
            const std::uint64_t right = x + 1 < w ? grid.cols[x + 1] : 0;
            open[x] = column & ~(column << 1 & column >> 1 & left & right);
            for (std::uint64_t o = open[x]; o != 0; o &= o - 1)
                flipOpen(x, std::countr_zero(o) - 1);
        }
    }

    // Cell (x, y) now holds `id`.
    void set(int32_t x, int32_t y, int32_t id) {
        int32_t& cell = cells[x + y * grid.width];
        const std::uint64_t bit = std::uint64_t{1} << (y + 1);
        if (cell < 0 || cell > kMaxId) --foreign;
        if (id < 0 || id > kMaxId) ++foreign;
        // The old tile leaves the open masks, the new one joins them below if it is open.
        if ((open[x] & bit) != 0) {
            flipOpen(x, y);
            open[x] &= ~bit;
        }
        if (id == 0)
            grid.clear(x, y);
        else
            grid.set(x, y);
        cell = id;
        const auto same = [&](int32_t nx, int32_t ny) {
            return id != 0 && nx >= 0 && ny >= 0 && nx < grid.width && ny < grid.height &&
                   cells[nx + ny * grid.width] == id;
        };
        const auto mark = [](std::uint64_t& mask, std::uint64_t b, bool on) {
            mask = on ? mask | b : mask & ~b;
        };
        mark(sameBelow[x], bit, same(x, y + 1));
        mark(sameRight[x], bit, same(x + 1, y));
        if (y > 0) mark(sameBelow[x], bit >> 1, same(x, y - 1));
        if (x > 0) mark(sameRight[x - 1], bit, same(x - 1, y));
        // The cell and its neighbours may have become boxed in or open: those in this column
        // and the columns on either side.
        for (int32_t c = std::max(x - 1, 0); c <= std::min(x + 1, grid.width - 1); ++c) {
            const std::uint64_t column = grid.cols[c];
            const std::uint64_t left = c > 0 ? grid.cols[c - 1] : 0;
            const std::uint64_t right = c + 1 < grid.width ? grid.cols[c + 1] : 0;
            const std::uint64_t now = column & ~(column << 1 & column >> 1 & left & right);
            for (std::uint64_t flips = now ^ open[c]; flips != 0; flips &= flips - 1)
                flipOpen(c, std::countr_zero(flips) - 1);
            open[c] = now;
        }
    }

    // The tile at (x, y) has turned open or boxed in (or arrived or left while open): flip
    // its bit in the open masks of its id.
    void flipOpen(int32_t x, int32_t y) {
        const int32_t id = cells[x + y * grid.width];
        if (id < 1 || id > kMaxId) return;
        std::uint64_t& column = openById[id * grid.width + x];
        column ^= std::uint64_t{1} << (y + 1);
        if (column != 0)
            openColumns[id] |= std::uint64_t{1} << x;
        else
            openColumns[id] &= ~(std::uint64_t{1} << x);
    }

    // The first tile in column order that joins a tile of its id, and its first such partner;
    // with `line` given, also the line findPath leaves for the two. Needs foreign == 0.
    bool findPair(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, Path* line) const {
        const int32_t width = grid.width;
        const auto pair = [&](int32_t ax, int32_t ay, int32_t bx, int32_t by) {
            x1 = ax;
            y1 = ay;
            x2 = bx;
            y2 = by;
            return true;
        };
        // Two neighbours: the line is the one segment between them.
        const auto neighbours = [&](int32_t ax, int32_t ay, int32_t bx, int32_t by) {
            if (line != nullptr) *line = {{{ax, ay}, {bx, by}, kNoPoint, kNoPoint}};
            return pair(ax, ay, bx, by);
        };
        for (int32_t x = 0; x < width; ++x) {
            // A tile boxed in on all four sides joins only a neighbour, and of its neighbours
            // only the one below and the one to the right come later; so such a tile needs
            // looking at only when one of those two holds its id.
            const std::uint64_t tiles = open[x] | sameBelow[x] | sameRight[x];
            for (std::uint64_t bits = tiles; bits != 0; bits &= bits - 1) {
                const std::uint64_t tileBit = bits & (0 - bits);
                const auto y = static_cast<int32_t>(std::countr_zero(bits)) - 1;
                // The tile below comes first in column order; next to this one, it joins it.
                if ((sameBelow[x] & tileBit) != 0) return neighbours(x, y, x, y + 1);
                const bool rightToo = (sameRight[x] & tileBit) != 0;
                if ((open[x] & tileBit) == 0) return neighbours(x, y, x + 1, y);
                const int32_t id = cells[x + y * width];
                // The partners after this tile in column order: lower in its column, then in
                // the columns to the right. Until the board thins out most of them are boxed
                // in; a boxed-in partner joins only a neighbour, and as it comes later in
                // column order that neighbour would be the cell above it or left of it. So
                // only the open partners are tried, and the cell to the right.
                std::uint64_t below = openById[id * width + x] & (~std::uint64_t{0} << (y + 2));
                std::uint64_t columnsRight = openColumns[id] & (~std::uint64_t{0} << (x + 1));
                if (rightToo) columnsRight |= std::uint64_t{1} << (x + 1);
                if (below == 0 && columnsRight == 0) continue;

                const FirstTile first = firstTile(x, y);
                int32_t px = x;
                for (;;) {
                    for (; below != 0; below &= below - 1) {
                        const auto py = static_cast<int32_t>(std::countr_zero(below)) - 1;
                        // On a crowded board most partners' runs do not reach the first
                        // tile's columns or rows at all; one mask test each tells.
                        const bool rowsMeet = (grid.rows[py] & first.pastRowRun &
                                               ((std::uint64_t{2} << px) - 1)) == 0;
                        const std::uint64_t bBit = std::uint64_t{2} << py;
                        const bool colsMeet =
                            (grid.cols[px] & ((first.pastColRun & (bBit - 1)) |
                                              (first.beforeColRun & (0 - (bBit << 1))))) == 0;
                        if (!rowsMeet && !colsMeet) continue;
                        if (!joinsLater(first, px, py, rowsMeet, colsMeet)) continue;
                        if (line != nullptr)
                            pairLine(first.rowRun, first.colRun, x, y, px, py, line);
                        return pair(x, y, px, py);
                    }
                    if (columnsRight == 0) break;
                    px = static_cast<int32_t>(std::countr_zero(columnsRight));
                    columnsRight &= columnsRight - 1;
                    below = openById[id * width + px];
                    if (rightToo && px == x + 1) below |= tileBit;
                }
            }
        }
        return false;
    }

    // Whether two different tiles can be joined, and if so (with `line` given) the line
    // findPath leaves for them (for any two tiles; their ids do not matter).
    bool joinTiles(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Path* line) const {
        const FirstTile a = firstTile(x1, y1);
        return pairLine(a.rowRun, a.colRun, x1, y1, x2, y2, line);
    }

    // Whether two tiles join, the first tile's row and column runs (cut to the ring) given,
    // and (with `line` given) the line findPath leaves for them; no line (every point
    // kNoPoint) when they do not.
    bool pairLine(std::uint64_t rowRun, std::uint64_t colRun, int32_t x1, int32_t y1, int32_t x2,
                  int32_t y2, Path* line) const {
        const std::uint64_t columns =
            clearAcross(rowRun & runMask(grid.rows[y2], x2 + 1), grid.width, grid.cols, y1, y2);
        const std::uint64_t rowsClear =
            clearAcross(colRun & runMask(grid.cols[x2], y2 + 1), grid.height, grid.rows, x1, x2);
        if (columns == 0 && rowsClear == 0) {
            if (line != nullptr) *line = kNoLine;
            return false;
        }
        if (line != nullptr) lineFromMasks(x1, y1, x2, y2, columns, rowsClear, *line);
        return true;
    }

    // Of the positions `both` of a row (column) of `size` positions, those whose column (row),
    // given as `across`, is empty strictly between positions `from` and `to` of it: the
    // ring's two always, every one when `from` and `to` are the same or neighbours, else
    // those whose line across has no tile in between.
    static std::uint64_t clearAcross(std::uint64_t both, int32_t size,
                                     const std::array<std::uint64_t, kMaxMaskSide>& across,
                                     int32_t from, int32_t to) {
        const int32_t lo = std::min(from, to);
        const int32_t hi = std::max(from, to);
        if (hi - lo <= 1) return both;
        const std::uint64_t ring = both & ringBits(size);
        const std::uint64_t between = bitsFromTo(lo + 2, hi);
        std::uint64_t clear = ring;
        for (std::uint64_t inside = both & ~ring; inside != 0; inside &= inside - 1) {
            const int32_t bit = std::countr_zero(inside);
            if ((across[bit - 1] & between) == 0) clear |= std::uint64_t{1} << bit;
        }
        return clear;
    }

private:
    // A first tile with the runs of empty positions it reaches along its row and its
    // column, as masks (the tile's own bit included, cut to the ring), and the bits beyond
    // each end of the runs: a partner's row run meets the first tile's columns only if no
    // tile lies between, and that is one mask test.
    struct FirstTile {
        int32_t x;
        int32_t y;
        std::uint64_t rowRun;
        std::uint64_t colRun;
        std::uint64_t pastRowRun;   // the bits after the row run
        std::uint64_t pastColRun;   // the bits after the column run
        std::uint64_t beforeColRun; // the bits before the column run
    };
    FirstTile firstTile(int32_t x, int32_t y) const {
        const std::uint64_t rowRun = runMask(grid.rows[y], x + 1) & bitsFromTo(0, grid.width + 1);
        const std::uint64_t colRun = runMask(grid.cols[x], y + 1) & bitsFromTo(0, grid.height + 1);
        // For a run of bits r, r | (r - 1) is every bit up to its last one.
        return {x,
                y,
                rowRun,
                colRun,
                ~(rowRun | (rowRun - 1)),
                ~(colRun | (colRun - 1)),
                (colRun & (0 - colRun)) - 1};
    }

    // Whether the first tile joins the tile at (bx, by), no further left than it, given
    // whether their row runs share a column at all (rowsMeet) and their column runs a row
    // (colsMeet): then a shared column joins them when it is clear between the two rows: at
    // once for the ring's columns and when the rows are neighbours, else by a test of that
    // column's mask. Then the same for rows and columns swapped. This is clearAcross(...) != 0
    // for both, stopping at the first clear column or row: the hint scan's innermost test,
    // where going through clearAcross costs about a tenth more instructions per scan.
    [[gnu::always_inline]] bool joinsLater(const FirstTile& a, int32_t bx, int32_t by,
                                           bool rowsMeet, bool colsMeet) const {
        if (rowsMeet) {
            const std::uint64_t columns = a.rowRun & runMask(grid.rows[by], bx + 1);
            if ((columns & ringBits(grid.width)) != 0) return true;
            const int32_t top = std::min(a.y, by);
            const int32_t bottom = std::max(a.y, by);
            if (columns != 0 && bottom - top <= 1) return true;
            const std::uint64_t between = bitsFromTo(top + 2, bottom);
            for (std::uint64_t c = columns; c != 0; c &= c - 1)
                if ((grid.cols[std::countr_zero(c) - 1] & between) == 0) return true;
        }
        if (colsMeet) {
            const std::uint64_t rowsBoth = a.colRun & runMask(grid.cols[bx], by + 1);
            if ((rowsBoth & ringBits(grid.height)) != 0) return true;
            if (rowsBoth != 0 && bx - a.x <= 1) return true;
            const std::uint64_t between = bitsFromTo(a.x + 2, bx);
            for (std::uint64_t r = rowsBoth; r != 0; r &= r - 1)
                if ((grid.rows[std::countr_zero(r) - 1] & between) == 0) return true;
        }
        return false;
    }

    // The bits of the ring's two positions in a row (size = width) or a column (height).
    static std::uint64_t ringBits(int32_t size) {
        return std::uint64_t{1} | std::uint64_t{1} << (size + 1);
    }

    // The run of empty positions round `bit` of a row or column mask, `bit` included, as a
    // mask; it reaches past the ring's bit when the run takes in the ring.
    static std::uint64_t runMask(std::uint64_t line, int32_t bit) {
        const std::uint64_t after = line & (~std::uint64_t{0} << (bit + 1));
        const std::uint64_t before = line & ((std::uint64_t{1} << bit) - 1);
        // Up to the first tile after the bit, from just past the last tile before it.
        return ((after & (0 - after)) - 1) & (~std::uint64_t{0} << (64 - std::countl_zero(before)));
    }

    // The line findPath leaves for two tiles that can be joined, read off the masks of the
    // columns and the rows through which they join (clearAcross). With c a column of the first
    // mask and r a row of the second, the search's order of trial becomes: the straight line
    // (c or r through both tiles), the corner in A's row (c = B's column), the corner in A's
    // column (c = A's column), then the first corners P in line with A: the nearest c right of
    // A (line A, P, (c, y2), B), the nearest r below, the nearest c left, the nearest r above.
    void lineFromMasks(int32_t x1, int32_t y1, int32_t x2, int32_t y2, std::uint64_t columns,
                       std::uint64_t rowsClear, Path& p) const {
        const std::uint64_t x1Bit = std::uint64_t{1} << (x1 + 1);
        const std::uint64_t y1Bit = std::uint64_t{1} << (y1 + 1);
        p.fill(kNoPoint);
        if ((x1 == x2 && (columns & x1Bit) != 0) || (y1 == y2 && (rowsClear & y1Bit) != 0)) {
            p[0] = {x1, y1};
            p[1] = {x2, y2};
            return;
        }
        if (x1 != x2 && y1 != y2) {
            if ((columns >> (x2 + 1) & 1) != 0) {
                p = {{{x1, y1}, {x2, y1}, {x2, y2}, kNoPoint}};
                return;
            }
            if ((columns & x1Bit) != 0) {
                p = {{{x1, y1}, {x1, y2}, {x2, y2}, kNoPoint}};
                return;
            }
        }
        const auto column = [&](std::uint64_t bits, bool nearestAbove) {
            const int32_t bit = nearestAbove ? std::countr_zero(bits) : 63 - std::countl_zero(bits);
            p = {{{x1, y1}, {bit - 1, y1}, {bit - 1, y2}, {x2, y2}}};
        };
        const auto row = [&](std::uint64_t bits, bool nearestAbove) {
            const int32_t bit = nearestAbove ? std::countr_zero(bits) : 63 - std::countl_zero(bits);
            p = {{{x1, y1}, {x1, bit - 1}, {x2, bit - 1}, {x2, y2}}};
        };
        if (const std::uint64_t right = columns & (~std::uint64_t{0} << (x1 + 2)); right != 0)
            return column(right, true);
        if (const std::uint64_t down = rowsClear & (~std::uint64_t{0} << (y1 + 2)); down != 0)
            return row(down, true);
        if (const std::uint64_t left = columns & (x1Bit - 1); left != 0) return column(left, false);
        if (const std::uint64_t up = rowsClear & (y1Bit - 1); up != 0) return row(up, false);
        // Not reached for tiles that can be joined; the search proper settles it anyway.
        threeSegmentPath(grid, x1, y1, x2, y2, p);
    }
};

// ---------------------------------------------------------------- the grid

JoinGrid::JoinGrid() = default;
JoinGrid::~JoinGrid() = default;
JoinGrid::JoinGrid(JoinGrid&&) noexcept = default;
JoinGrid& JoinGrid::operator=(JoinGrid&&) noexcept = default;

// A copy takes the cells; it makes its masks anew at its first query.
JoinGrid::JoinGrid(const JoinGrid& other)
    : width(other.width), height(other.height), cells(other.cells) {}

JoinGrid& JoinGrid::operator=(const JoinGrid& other) {
    if (this != &other) {
        width = other.width;
        height = other.height;
        cells = other.cells;
        written = kEverything;
    }
    return *this;
}

void JoinGrid::reset(int32_t w, int32_t h) {
    width = std::max(w, 0);
    height = std::max(h, 0);
    cells.assign(static_cast<std::size_t>(width) * height, 0);
    written = kEverything;
}

void JoinGrid::SetCells(std::vector<int32_t> all) {
    if (all.size() != cells.size()) return;
    cells = std::move(all);
    written = kEverything;
}

int32_t JoinGrid::tilesLeft() const {
    return static_cast<int32_t>(cells.size() - std::count(cells.begin(), cells.end(), 0));
}

JoinGrid::ScanState* JoinGrid::scanState() const {
    // Nothing written since the last query (which made the masks for this size): they hold.
    // The common case of the solver's line searches, so it comes first.
    if (written == 0 && scan) return scan.get();
    // Grids larger than the masks hold are searched cell by cell.
    if (!MaskGrid::fits(width, height)) return nullptr;
    if (!scan) scan = std::make_unique<ScanState>();
    scan->sync(cells, std::exchange(written, 0), width, height);
    return scan.get();
}

// ---------------------------------------------------------------- joining

bool JoinGrid::canMakePath(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
    return segmentClear(CellGrid{cells, width, height}, x1, y1, x2, y2);
}

bool JoinGrid::findSimplePath(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Path& line) const {
    return simplePath(CellGrid{cells, width, height}, x1, y1, x2, y2, line);
}

bool JoinGrid::findPath(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Path& line) const {
    return join(x1, y1, x2, y2, &line);
}

bool JoinGrid::joins(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
    return join(x1, y1, x2, y2, nullptr);
}

bool JoinGrid::join(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Path* line) const {
    const bool tiles = GetField(x1, y1) != 0 && GetField(x2, y2) != 0;
    // On a full board most searches are over before they start: a boxed-in tile joins only a
    // neighbour. A few cell reads tell, with no need to bring the masks up to date first.
    if (tiles && std::abs(x1 - x2) + std::abs(y1 - y2) > 1 &&
        (boxedIn(x1, y1) || boxedIn(x2, y2))) {
        if (line != nullptr) *line = kNoLine;
        return false;
    }
    Path scratch;
    Path& p = line != nullptr ? *line : scratch;
    if (const ScanState* state = scanState()) {
        // Two different tiles, as a move or the solver asks: the scan's own test. Anything
        // else (an empty cell, a ring position, one cell twice) gets the search proper.
        if (tiles && (x1 != x2 || y1 != y2)) return state->joinTiles(x1, y1, x2, y2, line);
        return threeSegmentPath(state->grid, x1, y1, x2, y2, p);
    }
    return threeSegmentPath(CellGrid{cells, width, height}, x1, y1, x2, y2, p);
}

// ---------------------------------------------------------------- the hint scan

bool JoinGrid::firstPair(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, Path* line) const {
    x1 = y1 = x2 = y2 = -1;
    if (const ScanState* state = scanState(); state != nullptr && state->foreign == 0)
        return state->findPair(x1, y1, x2, y2, line);

    // Cell by cell, for grids and ids the masks do not hold: every tile is tried as the first
    // tile, column by column, and with it every tile of the same id as partner, in the same
    // order.
    const CellGrid grid{cells, width, height};
    Path found;
    for (int32_t x = 0; x < width; ++x) {
        for (int32_t y = 0; y < height; ++y) {
            const int32_t v = GetField(x, y);
            if (v == 0) continue;
            for (int32_t px = 0; px < width; ++px) {
                for (int32_t py = 0; py < height; ++py) {
                    if ((px == x && py == y) || GetField(px, py) != v) continue;
                    if (threeSegmentPath(grid, x, y, px, py, found)) {
                        if (line != nullptr) *line = found;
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

int32_t JoinGrid::clearGreedily() {
    int32_t x1, y1, x2, y2;
    if (ScanState* state = scanState(); state != nullptr && state->foreign == 0) {
        // The pairs are taken out of the masks and the cells together, so the masks stay in
        // step without a comparison per pair.
        while (state->findPair(x1, y1, x2, y2, nullptr)) {
            cells[x1 + y1 * width] = 0;
            cells[x2 + y2 * width] = 0;
            state->set(x1, y1, 0);
            state->set(x2, y2, 0);
        }
    } else {
        while (firstPair(x1, y1, x2, y2, nullptr)) {
            SetField(x1, y1, 0);
            SetField(x2, y2, 0);
        }
    }
    return tilesLeft();
}
