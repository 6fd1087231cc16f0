// JoinGrid: a grid of tiles and the joining rule on it (whether two cells join, along which
// line), the hint scan's search for the first pair that joins, and the greedy clearing.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// One point of a joining path: a cell of the grid, a position of the empty ring round it
// (column -1 or width, row -1 or height), or (-2, -2) for "no point".
struct History {
    std::int32_t x;
    std::int32_t y;

    friend bool operator==(const History&, const History&) = default;
};

// A joining line as four points: the first tile, up to two corners, the second tile; the
// points after the second tile hold (-2, -2). A path whose first point is (-2, -2) holds no
// line. Consecutive points always share a column or a row.
using Path = std::array<History, 4>;

inline constexpr History kNoPoint{-2, -2};
// The path that holds no line.
inline constexpr Path kNoLine{{kNoPoint, kNoPoint, kNoPoint, kNoPoint}};

// The cells of a board and the one rule of the game on them: two tiles can be removed when a
// line of at most three horizontal or vertical segments joins them through empty cells,
// leaving the grid into the empty ring round it if need be. Every caller that asks whether
// two cells join (a move, the hint scan, the end-of-game test, the solvability test, the
// repair of a deal, the exact solver) asks it here.
//
// Cells are addressed by column x (0 .. width-1) and row y (0 .. height-1) and stored row by
// row: cell (x, y) is element x + y * width. Tile id 0 is an empty cell. Reads outside the
// grid give 0, writes outside it are ignored.
//
// The queries are answered from bit masks of the occupancy and of the tiles of every id,
// kept from one query to the next and brought up to date with the cells written since (a
// cache: the answers are those of the cell-by-cell search on the cells as they are). The
// cache makes a query a change of the object, so one grid must not be asked from two threads
// at once; a copy starts without it.
class JoinGrid {
public:
    JoinGrid();
    ~JoinGrid();
    JoinGrid(const JoinGrid& other);
    JoinGrid& operator=(const JoinGrid& other);
    JoinGrid(JoinGrid&&) noexcept;
    JoinGrid& operator=(JoinGrid&&) noexcept;

    // A w x h grid with every cell empty; negative sizes count as 0.
    void reset(std::int32_t w, std::int32_t h);
    std::int32_t GetWidth() const { return width; }
    std::int32_t GetHeight() const { return height; }
    bool inGrid(std::int32_t x, std::int32_t y) const {
        return x >= 0 && y >= 0 && x < width && y < height;
    }

    std::int32_t GetField(std::int32_t x, std::int32_t y) const {
        return inGrid(x, y) ? cells[x + y * width] : 0;
    }
    void SetField(std::int32_t x, std::int32_t y, std::int32_t id) {
        if (inGrid(x, y)) write(x + y * width, id);
    }
    // Every cell, row by row.
    const std::vector<std::int32_t>& Cells() const { return cells; }
    // Replaces every cell; ignored unless `all` has width * height elements.
    void SetCells(std::vector<std::int32_t> all);
    // Lets `change` rewrite the cells as a plain vector of the same size (a shuffle, a
    // repair of the deal).
    template <class Change> void rewriteCells(Change change) {
        change(cells);
        written = kEverything;
    }
    // Number of cells holding a tile.
    std::int32_t tilesLeft() const;

    // True when the cell (x, y) has a tile on each of its four sides (the ring counts as
    // empty). A tile boxed in like this can only be joined to one of those neighbours. (Asked
    // several times per line search, so it reads the cells directly: a cell on the edge or
    // outside the grid has the ring or nothing beside it.)
    bool boxedIn(std::int32_t x, std::int32_t y) const {
        if (x <= 0 || y <= 0 || x >= width - 1 || y >= height - 1) return false;
        const std::int32_t* at = cells.data() + x + y * width;
        return at[-1] != 0 && at[1] != 0 && at[-width] != 0 && at[width] != 0;
    }

    // True when (x1, y1) and (x2, y2) share a column or a row and every cell strictly between
    // them is empty (positions outside the grid count as empty). The end points are not tested.
    bool canMakePath(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) const;
    // A line of one or two segments. On success writes two or three points into `line` from
    // line[0] on and leaves the rest; on failure writes nothing.
    bool findSimplePath(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                        Path& line) const;
    // A line of at most three segments from (x1, y1) to (x2, y2), the first one found in the
    // order of trial: the straight line, the corner along the row first, the corner along the
    // column first, then every empty position in line with the first point as the first
    // corner (right, down, left, up; nearest first, up to and including the ring). On success
    // `line` holds it; on failure `line` is all (-2, -2). Tile ids are not looked at.
    bool findPath(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                  Path& line) const;
    // Whether findPath would succeed, without the line.
    bool joins(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) const;

    // The hint scan: the first tile in column order (leftmost column, then topmost row) that
    // joins a tile of its id, and its first such partner in the same order. On true (x1, y1)
    // is the first tile, (x2, y2) the partner and, when `line` is given, *line the line
    // findPath(x1, y1, x2, y2) finds. On false all four are -1 and *line is untouched.
    bool firstPair(std::int32_t& x1, std::int32_t& y1, std::int32_t& x2, std::int32_t& y2,
                   Path* line) const;
    // The greedy clearing: empties the pair firstPair finds until none is left, and returns
    // the number of tiles left.
    std::int32_t clearGreedily();

private:
    // Cell blocks of 32 elements note that they were written (elements from 2,016 on share
    // the last bit), so that the masks look only at those blocks again.
    static constexpr std::size_t kBlock = 32;
    static constexpr std::uint64_t kEverything = ~std::uint64_t{0};
    void write(std::size_t i, std::int32_t id) {
        cells[i] = id;
        written |= std::uint64_t{1} << std::min<std::size_t>(i / kBlock, 63);
    }

    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::int32_t> cells;

    // The masks, and the blocks of cells written since they were last brought up to date.
    // Null for grids larger than the masks hold and until the first query.
    struct ScanState;
    ScanState* scanState() const;
    mutable std::unique_ptr<ScanState> scan;
    mutable std::uint64_t written = kEverything;

    bool join(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, Path* line) const;
};
