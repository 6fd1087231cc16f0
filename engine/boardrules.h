// BoardRules: the rules side of the game board (grid, joining paths, hints, solvability,
// dealing and the move history), without any drawing.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "codes/options.h"
#include "engine/joining.h"
#include "engine/move.h"
#include "engine/randomgenerator.h"

// The game position and every rule that reads or changes it.
//
// Cells are addressed by column x (0 .. width-1, left to right) and row y (0 .. height-1, top
// to bottom) and stored row by row: cell (x, y) is element x + y * width of `field` and
// `marks`. Tile id 0 is an empty cell; two tiles match when their ids are equal. Reads outside
// the grid give 0 or false, writes outside the grid are ignored.
//
// The board view derives from this class. Where a rule wants something shown (one cell
// redrawn, the whole board redrawn, the joining line on the screen erased) it calls one of
// the three virtual hooks below; their base versions do only the rules part, so the engine
// runs and is tested without any display.
class BoardRules {
public:
    // The five board sizes, columns x rows, as the size options have them.
    static constexpr std::array<std::int32_t, 5> size_x = kelvaro::sizeColumns();
    static constexpr std::array<std::int32_t, 5> size_y = kelvaro::sizeRows();

    // A board without a grid until the first setSize; the random generator is seeded with
    // `seed` and startTime is the current time.
    explicit BoardRules(std::uint32_t seed = 1);
    virtual ~BoardRules();
    BoardRules(const BoardRules&) = delete;
    BoardRules& operator=(const BoardRules&) = delete;

    // --- Grid

    std::int32_t GetField(std::int32_t x, std::int32_t y) const;
    void SetField(std::int32_t x, std::int32_t y, std::int32_t id);
    bool GetMarked(std::int32_t x, std::int32_t y) const;
    void SetMarked(std::int32_t x, std::int32_t y, bool flag);
    // Number of cells holding a tile (0 when there is no grid).
    std::int32_t tilesLeft() const;
    // Store the shuffle factor of the level (1, 5 or 9) for the next deal. No check, no deal.
    void SetShuffle(std::int32_t n);
    // Store the milliseconds a joining line stays visible. No check, no redraw.
    void SetDelay(std::int32_t ms);
    // Delete every record of `list` and make it empty.
    void clearDoList(MoveList& list);

    // The grid part of a size change. Returns false and changes nothing when the size is the
    // current one; otherwise makes a w x h grid with every cell empty and every highlight
    // off and returns true. Negative sizes are taken as 0. It does not deal.
    bool setGridSize(std::int32_t w, std::int32_t h);
    // Change the board size: setGridSize, then, only if the size changed, newGame. The view
    // overrides it to fit the board to the screen between the two steps.
    virtual void setSize(std::int32_t w, std::int32_t h);

    // --- Joining paths

    // True when (x1, y1) and (x2, y2) share a column or a row and every cell strictly between
    // them is empty (positions outside the grid count as empty). The end points are not tested.
    bool canMakePath(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) const;
    // A line of one or two segments. On success writes two or three points into `path`
    // from path[0] on and leaves the rest; on failure writes nothing.
    bool findSimplePath(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    // A line of at most three segments from the tile at (x1, y1) to the tile at (x2, y2).
    // On success `path` holds it; on failure `path` is all (-2, -2). Tile ids are not looked at.
    bool findPath(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    // Forget the line: all four points of `path` become (-2, -2). Draws nothing.
    void clearHistory();

    // --- Hints and solvability

    // Find a removable pair in column order (the first tile that can be joined to a tile of
    // its id, then its first such partner). On true (x1, y1) is the first tile, (x2, y2) the
    // partner and `hint` the line exactly as findPath(x1, y1, x2, y2) leaves it. On false all
    // four are -1 and `hint` is untouched. `path`, `field` and `marks` are left as they were.
    bool getHint_I(std::int32_t& x1, std::int32_t& y1, std::int32_t& x2, std::int32_t& y2,
                   Path& hint);
    // Greedy clearing: remove the pair getHint_I finds until none is left; true when the board
    // ends empty. With noRestore false the position is put back afterwards; with noRestore
    // true `field` keeps only the tiles the clearing did not remove. Draws nothing.
    bool solvable(bool noRestore);

    // --- Dealing

    // Deal a fresh, clearable game on the current grid and reset selection, highlights, path
    // and history; startTime becomes the current time. Ends with redrawAll().
    void newGame();
    // The first step of newGame: the sorted pattern (bands of four rows; run r is column
    // r mod width of band r div width and holds kind r mod 36). Changes nothing else.
    void layOut();
    // Seed the random generator (as srandom does); every later deal continues this sequence.
    void seedRandom(std::uint32_t seed);

    // --- Move history

    // Record the removal of (x1, y1) and (x2, y2); call it before the cells are emptied, since
    // the tile id is read from (x1, y1). Empties the redo list. Changes no cell.
    void madeMove(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    // Take back the most recent removal: undrawArrow(), both tiles back, updateField() on the
    // first cell then the second, record to the front of the redo list. No-op when empty.
    void undo();
    // Make the next undone removal again: undrawArrow(), both cells emptied, updateField() on
    // the first then the second, record to the end of the undo list. No-op when empty.
    void redo();
    bool canUndo() const;
    bool canRedo() const;

    // --- A move

    // Remove the pair (x1, y1), (x2, y2) if the rules allow it: two different cells of the
    // grid holding the same tile, joined by findPath. Then the line is left in `path`, the
    // removal is recorded with the first tile first (madeMove), the line is shown (drawArrow)
    // while both tiles are still there, and both cells are emptied without a redraw (the view
    // keeps the two tiles on the screen until it erases the line); true. Otherwise `path`
    // holds no line, nothing else changes, and the answer is false.
    bool removePair(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

    // --- View hooks. The engine calls these; the view overrides them.

    // Have one cell (or a ring position) redrawn. Base: nothing. Called by undo and redo for
    // each cell they change and by the base undrawArrow for every position the line passes.
    virtual void updateField(std::int32_t x, std::int32_t y);
    // Have the whole board redrawn. Base: nothing. Called once at the end of newGame.
    virtual void redrawAll();
    // Show the joining line held in `path` from the tile at (x1, y1) to the one at (x2, y2),
    // both still on the board. Base: nothing. Called by removePair.
    virtual void drawArrow(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    // Erase the joining line held in `path`. Base: if there is a line, walk its segments,
    // clear the highlight of every grid cell it passes (end tiles included) and call
    // updateField on each position, then clearHistory. With no line it does nothing. Called
    // by undo and redo before they change the cells.
    virtual void undrawArrow();

    // --- Read access to the state, for the view's callers, tools and tests

    std::int32_t GetWidth() const { return width; }
    std::int32_t GetHeight() const { return height; }
    std::int32_t GetMarkX() const { return markX; }
    std::int32_t GetMarkY() const { return markY; }
    const Path& GetPath() const { return path; }
    std::int32_t GetShuffle() const { return shuffle; }
    std::int32_t GetDelay() const { return delay; }
    std::int32_t GetStartTime() const { return startTime; }
    std::int32_t GetGameTime() const { return gameTime; }
    const MoveList& GetUndoList() const { return undoList; }
    const MoveList& GetRedoList() const { return redoList; }
    const std::vector<std::int32_t>& cells() const { return grid.Cells(); }

protected:
    // The game position. The view reads and writes these directly (selection, highlights,
    // path, clock), keeping the invariants: `grid` is width x height, `marks` has
    // width * height elements, and markX/markY are both -1 or name a cell.
    std::int32_t startTime = 0; // time() at which the current game started
    std::int32_t gameTime = 0;  // seconds the finished game took (set by the view)
    MoveList undoList;          // removals that can be undone, oldest first
    MoveList redoList;          // undone removals, the next one to redo first
    std::int32_t markX = -1;    // selected tile, -1 when none
    std::int32_t markY = -1;
    Path path;                       // the current joining line
    std::vector<std::uint8_t> marks; // highlight flag per cell, 0 or 1
    JoinGrid grid;                   // tile id per cell, 0 = empty, and the joining rule
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t delay = 0;   // ms a joining line stays visible
    std::int32_t shuffle = 1; // shuffle factor of the level: 1, 5 or 9

    RandomGenerator rng; // the one random sequence of this board

private:
    bool inGrid(std::int32_t x, std::int32_t y) const { return grid.inGrid(x, y); }
    void shuffleTiles();
    void repairDeal();
};
