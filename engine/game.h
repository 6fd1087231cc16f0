// Game: one game position as a plain value (cells, size, history, clock, level) and every
// rule that reads or changes it: the grid, the joining line, hints, solvability, dealing,
// the move history and the interpretation of a move.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "codes/options.h"
#include "engine/joining.h"
#include "engine/move.h"
#include "engine/randomgenerator.h"

// What a size change did.
enum class SizeChange {
    unchanged, // the size asked for is the current one: nothing changed
    resized,   // a new grid of that size, every cell empty (not dealt yet)
    refused,   // no deal of that size can ever be cleared (canDeal is false): nothing changed
};

// Why a pair of cells cannot be removed.
enum class PairRefusal {
    none,           // it can be removed
    notTwoTiles,    // a cell is empty or outside the grid, or both name one cell
    differentKinds, // the two tiles have different ids
    noLine,         // no line of at most three segments joins them
};

// A pair of cells interpreted as a move: whether it can be removed, and if not why; if so,
// the removal as the history records it (the cell given first first) and the joining line.
struct PairRemoval {
    PairRefusal refusal = PairRefusal::notTwoTiles;
    Move move{};         // the two cells as given and, when removable, the id both hold
    Path line = kNoLine; // the line findPath finds between them; no line unless removable

    bool removable() const { return refusal == PairRefusal::none; }
};

// The game position. A plain value: copying a Game copies the position, and nothing in it
// knows of a screen. Operations that change the position return what they did (the move
// recorded, undone or redone; whether a deal was made; how the size changed), so a view can
// draw from the answer.
//
// Cells are addressed by column x (0 .. width-1, left to right) and row y (0 .. height-1, top
// to bottom) and stored row by row: cell (x, y) is element x + y * width. Tile id 0 is an
// empty cell; two tiles match when their ids are equal. Reads outside the grid give 0, writes
// outside it are ignored.
//
// Which side a field belongs to: would a player expect it back on undo? The cells and the
// history are game state, and with them the game's start time and the two settings that
// belong to the game (the level's shuffle, the time a line stays shown). The selection, the
// highlights, the line now shown and the finished game's time are what the view shows; they
// live in the view.
class Game {
public:
    // The five board sizes, columns x rows, as the size options have them.
    static constexpr std::array<std::int32_t, 5> size_x = kelvaro::sizeColumns();
    static constexpr std::array<std::int32_t, 5> size_y = kelvaro::sizeRows();

    // A game without a grid until the first setSize; the random generator is seeded with
    // `seed` and the start time is the current time.
    explicit Game(std::uint32_t seed = 1);

    // --- Grid

    std::int32_t GetWidth() const { return grid.GetWidth(); }
    std::int32_t GetHeight() const { return grid.GetHeight(); }
    std::int32_t GetField(std::int32_t x, std::int32_t y) const { return grid.GetField(x, y); }
    void SetField(std::int32_t x, std::int32_t y, std::int32_t id) { grid.SetField(x, y, id); }
    // Every cell, row by row.
    const std::vector<std::int32_t>& Cells() const { return grid.Cells(); }
    // Replaces every cell; ignored unless `cells` has width * height elements.
    void SetCells(std::vector<std::int32_t> cells) { grid.SetCells(std::move(cells)); }
    // Number of cells holding a tile (0 when there is no grid).
    std::int32_t tilesLeft() const { return grid.tilesLeft(); }
    // Store the shuffle factor of the level (1, 5 or 9) for the next deal. No check, no deal.
    void SetShuffle(std::int32_t n) { shuffle = n; }
    std::int32_t GetShuffle() const { return shuffle; }
    // Store the milliseconds a joining line stays visible. No check.
    void SetDelay(std::int32_t ms) { delay = ms; }
    std::int32_t GetDelay() const { return delay; }
    // Delete every record of `list` and make it empty.
    static void clearDoList(MoveList& list) { list.clear(); }

    // The grid part of a size change: the current size changes nothing (no new grid, no
    // deal); a size on which no deal could be cleared is refused and changes nothing either;
    // any other size gives a w x h grid with every cell empty, to be dealt by newGame.
    // Negative sizes count as 0.
    SizeChange setSize(std::int32_t w, std::int32_t h);
    // A w x h grid of any size with every cell empty, for a position set up cell by cell (a
    // picture in a test, a grid read by a tool). newGame deals on it only where canDeal.
    void setGridSize(std::int32_t w, std::int32_t h) { grid.reset(w, h); }
    // Whether a w x h board can be dealt: its lay-out gives every kind an even number of
    // tiles. Otherwise some id has an odd count, no deal of it can ever be cleared, and the
    // repair of a deal would never end (3 x 3 and 2 x 3, for example).
    static bool canDeal(std::int32_t w, std::int32_t h);

    // --- Joining paths (the rule itself is JoinGrid's)

    bool canMakePath(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) const {
        return grid.canMakePath(x1, y1, x2, y2);
    }
    // A line of one or two segments into `line` (two or three points from line[0] on, the
    // rest left); on failure nothing is written.
    bool findSimplePath(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                        Path& line) const {
        return grid.findSimplePath(x1, y1, x2, y2, line);
    }
    // A line of at most three segments from the tile at (x1, y1) to the tile at (x2, y2). On
    // success `line` holds it; on failure `line` is all (-2, -2). Tile ids are not looked at.
    bool findPath(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                  Path& line) const {
        return grid.findPath(x1, y1, x2, y2, line);
    }

    // --- Hints and solvability

    // Find a removable pair in column order (the first tile that can be joined to a tile of
    // its id, then its first such partner). On true (x1, y1) is the first tile, (x2, y2) the
    // partner and `hint` the line exactly as findPath(x1, y1, x2, y2) finds it. On false all
    // four are -1 and `hint` is untouched. Changes nothing.
    bool getHint_I(std::int32_t& x1, std::int32_t& y1, std::int32_t& x2, std::int32_t& y2,
                   Path& hint) const {
        return grid.firstPair(x1, y1, x2, y2, &hint);
    }
    // Greedy clearing: remove the pair getHint_I finds until none is left; true when the board
    // ends empty. With noRestore false the cells are put back afterwards; with noRestore true
    // they keep only the tiles the clearing did not remove. The history is not touched.
    bool solvable(bool noRestore);

    // --- Dealing

    // Deal a fresh, clearable game on the current grid: both lists emptied, the lay-out,
    // the shuffle and the repair, the start time set to now. True when it dealt; false when
    // there is no grid or the grid cannot be dealt (canDeal), which only resets the history
    // and the start time and leaves the cells as they are.
    bool newGame();
    // The first step of newGame: the sorted pattern (bands of four rows; run r is column
    // r mod width of band r div width and holds kind r mod 36). Changes nothing else.
    void layOut();
    // A game dealt elsewhere (a kept game read back, to be replayed): the cells of the deal
    // and both lists emptied; the size, the start time and everything else stay. False, and
    // nothing changes, unless `deal` has width * height cells.
    bool SetDeal(std::vector<std::int32_t> deal);
    // Seed the random generator (as srandom does); every later deal continues this sequence.
    void seedRandom(std::uint32_t seed) { rng.seed(seed); }

    // --- Move history

    // Record the removal of (x1, y1) and (x2, y2), the tile id read from (x1, y1) (0 outside
    // the grid), at the end of the undo list, and empty the redo list; returns the record.
    // Call it before the cells are emptied. Changes no cell.
    Move madeMove(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    // Take back the most recent removal: both tiles back, the record to the front of the
    // redo list. Returns the move taken back; nothing when the undo list is empty.
    std::optional<Move> undo();
    // Make the next undone removal again: both cells emptied, the record to the end of the
    // undo list. Returns the move made; nothing when the redo list is empty.
    std::optional<Move> redo();
    bool canUndo() const { return !undoList.empty(); }
    bool canRedo() const { return !redoList.empty(); }
    const MoveList& GetUndoList() const { return undoList; }
    const MoveList& GetRedoList() const { return redoList; }

    // --- A move: interpreted first, then executed

    // Whether the pair (x1, y1), (x2, y2) can be removed: two different cells of the grid
    // holding the same tile, joined by findPath; and if so, the removal and its line.
    PairRemoval interpretPair(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                              std::int32_t y2) const;
    // Carry out a removable pair interpreted on this very position: the removal recorded
    // (madeMove) and both cells emptied. True when it was carried out; a pair that is not
    // removable, or whose cells no longer hold its tile, changes nothing.
    bool executePair(const PairRemoval& removal);
    // Both steps at once; returns the interpretation (carried out when removable).
    PairRemoval removePair(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

    // --- Clock

    // time() at which the current game started.
    std::int32_t GetStartTime() const { return startTime; }
    // Sets it, for a game that started earlier than now (a test, a restored game).
    void SetStartTime(std::int32_t seconds) { startTime = seconds; }

private:
    void shuffleTiles();
    void repairDeal();

    // Game state. Invariant: each record lies in at most one list, and the cells hold every
    // id an even number of times after a deal and after every later move, undo and redo.
    JoinGrid grid;              // the cells and the size; whether and how two cells join
    MoveList undoList;          // removals that can be undone, oldest first
    MoveList redoList;          // undone removals, the next one to redo first
    std::int32_t startTime = 0; // time() at which the current game started
    std::int32_t delay = 0;     // ms a joining line stays visible
    std::int32_t shuffle = 1;   // shuffle factor of the level: 1, 5 or 9
    RandomGenerator rng;        // the one random sequence every deal continues
};
