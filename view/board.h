// Board: the on-screen game board (tile faces, sizing, drawing, mouse play, clock) showing
// the one game it owns.
#pragma once

#include "engine/game.h"
#include "engine/keptgame.h"
#include "platform/bitmap.h"
#include "platform/point.h"
#include "platform/rect.h"
#include "platform/view.h"
#include "view/boardaccessible.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The board view. It owns one Game (the cells, the history, the clock's start, the level)
// and holds what the player sees of it: the selected tile, the highlights, the joining line
// shown and the keyboard's frame. It cuts the tile faces at the scale that fits the screen,
// paints them on the felt, shows the red joining line, turns clicks into selections and
// moves, and runs the game clock on the window's pulse. The game's operations are reachable
// through the board by their own names; where the screen must follow (an undo, a new deal)
// the board's version also draws it.
//
// Pixel geometry: a margin of BOARD_MARGIN pixels round the grid; cell (x, y) covers
// (20 + x * tileWidth, 20 + y * tileHeight) to (19 + (x + 1) * tileWidth,
// 19 + (y + 1) * tileHeight), both ends included. The same rectangle serves the ring
// positions round the grid (x = -1 or width, y = -1 or height); it then lies in or beyond
// the margin.
//
// The window round the board: its content is the grid with a BOARD_MARGIN on every side,
// plus whatever the window shows above and below the board (SetWindowChrome), so a w x h grid
// of tiles tw x th makes a window w * tw + 40 wide and h * th + 40 + above + below high. The
// board sizes and places its window so that the window, the window system's frame included,
// lies inside the screen's available area.
//
// What the window must do: add the board as a child (AttachedToWindow sets the felt), tell it
// its chrome heights, set a pulse rate of 125 ms, and handle MSG_TIME and MSG_END_OF_GAME
// (int32 field kTimeField, in seconds), which the board posts to its window.
class Board : public platform::View {
public:
    static constexpr int BOARD_MARGIN = 20;
    static constexpr int kFaceCount = 45; // faces on the tile sheet, 9 columns x 5 rows
    static constexpr int kSheetColumns = 9;
    static constexpr int kSheetRows = 5;
    static constexpr int kFaceWidth = 40; // a face on the sheet, and a cell at scale 1.0
    static constexpr int kFaceHeight = 56;
    static constexpr std::int32_t kPulseMs = 125;        // what one pulse adds to the timers
    static constexpr std::int32_t kHintMs = 2000;        // how long a hint stays on the screen
    static constexpr std::int32_t kClockPeriodMs = 1199; // a clock message once this is passed

    // frame: in the parent window's coordinates. Reads the tile sheet; no grid until setSize.
    explicit Board(platform::Rect frame);
    ~Board() override;

    // --- View hooks
    void AttachedToWindow() override;
    void Draw(platform::Rect update) override;
    void MouseDown(platform::Point where) override;
    void KeyDown(std::uint32_t key, std::uint32_t modifiers) override;
    void Pulse() override;
    // A new display scale: the felt and the faces are taken again at its density.
    void PixelRatioChanged() override;

    // --- Tile faces and sizing

    // Cuts the 45 faces from the tile sheet at the scale and sets tileWidth and tileHeight
    // (40 x 56 at 1.0, otherwise both truncated). Without a tile sheet the faces are blank.
    // Always true. On a screen with a display scale the faces hold the cell's device pixels,
    // cut from the sheet whose density is the nearest at or above the one they need (scale
    // times the view's pixel ratio), so a face is only ever scaled down.
    bool loadTiles(float scale);
    // A new face: every channel of `face` plus 50, clamped at 255.
    std::unique_ptr<platform::Bitmap> lighten(const platform::Bitmap* face) const;
    // Makes the board w x h, picks the largest scale of 1.0, 0.8, ... 0.2 at which the window
    // fits the screen's available area, cuts the faces, resizes the window, moves it into the
    // available area where it reaches out of it, and deals. The current size changes nothing,
    // and neither does a size that cannot be dealt (Game::canDeal): the answer says which.
    SizeChange setSize(std::int32_t w, std::int32_t h);
    // Restores a kept game (restoreKeptGame): the grid, the history and the level's shuffle
    // as kept, the board fitted to its size as setSize fits it, nothing selected, and the clock
    // going on from the kept time. A kept game that is not restorable changes nothing; the
    // answer says why.
    KeptGameCheck restoreGame(const KeptGame& kept);
    // Pixel rows the window shows above the board (the menu bar) and below it (the status
    // line); both 0 until set, for a board alone in its window.
    void SetWindowChrome(int above, int below);
    // The window's content size, in pixels, for a w x h grid of tileWidth x tileHeight cells.
    float WindowWidthFor(std::int32_t w, float tileWidth) const;
    float WindowHeightFor(std::int32_t h, float tileHeight) const;

    // --- Drawing and the joining line

    // Sets or clears one cell's highlight and shows it: painted at once when set, invalidated
    // when cleared. A flag already as asked does nothing.
    void ChangeMarked(std::int32_t x, std::int32_t y, bool on);
    // Has one cell (or ring position) refilled with felt and redrawn, and flushes.
    void updateField(std::int32_t x, std::int32_t y);
    // Invalidates the whole view.
    void redrawAll();
    // Highlights both end tiles and strokes the line held in `path`; arrowTime = delay.
    void drawArrow(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    // Erases the line held in `path`: clears the highlight of every cell it passes (end tiles
    // included), redraws every position it passes and what its pen covered, and forgets it.
    // With no line it does nothing.
    void undrawArrow();
    // The centre of a path point in view pixels, where the line turns.
    platform::Point midCoord(std::int32_t x, std::int32_t y) const;
    // Shows a removable pair and its line for 2000 ms; nothing when there is none.
    void getHint();

    // --- Mouse

    // The primary-button action on a cell of the grid: select, deselect, move the selection
    // or remove the pair; posts MSG_END_OF_GAME when no move is left after a removal.
    void Marked(std::int32_t x, std::int32_t y);
    // Called after Marked removed a pair, once the board is as the move left it, so the window
    // can bring what depends on the history (Undo, Redo) up to date.
    void SetMoveHandler(std::function<void()> handler) { moveHandler = std::move(handler); }

    // --- Keyboard

    // The keyboard plays through a frame on one cell. The first arrow key (or Home, End,
    // PageUp, PageDown) shows it, on the top-left cell at first; later ones move it one cell
    // at a time, over empty cells too, wrapping round at the edges; Home and End go to the
    // row's ends, PageUp and PageDown to the column's. Space or Return presses the framed cell
    // as the primary button does, Shift+Space as the secondary one. The next mouse press hides
    // the frame; it keeps its cell through undo, redo, new deals and size changes (clamped
    // into the grid), and the next moving key shows it there again.
    bool FocusShown() const { return focusShown; }
    std::int32_t FocusX() const { return focusX; }
    std::int32_t FocusY() const { return focusY; }

    // --- The game, by the names of its operations

    const Game& GetGame() const { return game; }
    std::int32_t GetWidth() const { return game.GetWidth(); }
    std::int32_t GetHeight() const { return game.GetHeight(); }
    std::int32_t GetField(std::int32_t x, std::int32_t y) const { return game.GetField(x, y); }
    // Stores a tile; draws nothing.
    void SetField(std::int32_t x, std::int32_t y, std::int32_t id) { game.SetField(x, y, id); }
    std::int32_t tilesLeft() const { return game.tilesLeft(); }
    void SetShuffle(std::int32_t n) { game.SetShuffle(n); }
    void SetDelay(std::int32_t ms) { game.SetDelay(ms); }
    void seedRandom(std::uint32_t seed) { game.seedRandom(seed); }
    // Whether the two tiles join; `path` then holds the line, else no line. Draws nothing.
    bool findPath(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
        return game.findPath(x1, y1, x2, y2, path);
    }
    // Forgets the line in `path` without erasing it from the screen.
    void clearHistory() { path = kNoLine; }
    bool getHint_I(std::int32_t& x1, std::int32_t& y1, std::int32_t& x2, std::int32_t& y2,
                   Path& hint) const {
        return game.getHint_I(x1, y1, x2, y2, hint);
    }
    bool solvable(bool noRestore) { return game.solvable(noRestore); }
    Move madeMove(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
        return game.madeMove(x1, y1, x2, y2);
    }
    bool canUndo() const { return game.canUndo(); }
    bool canRedo() const { return game.canRedo(); }
    // A new deal: the selection, the highlights and the line are dropped (the line without
    // being erased), the game deals, and the whole view is redrawn.
    void newGame();
    // Take back the last removal: the line now shown is erased, the game undoes, and the two
    // cells are redrawn, the first then the second. Nothing when nothing can be undone.
    void undo();
    // Make the next undone removal again, drawn as undo draws. Nothing when nothing is undone.
    void redo();

    // --- What the player sees

    // The highlight flag of a cell: false outside the grid; a write there is ignored.
    bool GetMarked(std::int32_t x, std::int32_t y) const;
    void SetMarked(std::int32_t x, std::int32_t y, bool flag);
    // The selected tile, both -1 when none.
    std::int32_t GetMarkX() const { return markX; }
    std::int32_t GetMarkY() const { return markY; }
    // The joining line shown (or just found by findPath); no line when its first x is -2.
    const Path& GetPath() const { return path; }
    // Seconds the last finished game took.
    std::int32_t GetGameTime() const { return gameTime; }

    // --- Clock

    // The clock counts the time played: the time since the deal less the time paused. It reads
    // the wall clock in milliseconds; without a pause it shows what time() minus the game's
    // start time gives.

    // Seconds of the game as the clock shows them: the seconds played while tiles are left,
    // the fixed playing time once the board is empty.
    std::int32_t getTimeForGame() const;
    // Seconds played since the deal, whatever the board holds.
    std::int32_t getCurrentTime() const;
    // Milliseconds played since the deal; they stand still while the game is paused.
    std::int64_t PlayedMs() const;
    // The clock goes on from `ms` played (a restored game); it keeps running or standing as
    // it does.
    void SetPlayedMs(std::int64_t ms);
    // Where the clock reads the time: milliseconds since 1970 (the system clock) unless a test
    // gives another. A new clock takes effect at the next deal or SetPlayedMs.
    using Clock = std::function<std::int64_t()>;
    void SetClock(Clock clock) { wallClock = std::move(clock); }

    // --- Pause

    // While paused the board shows only the felt and, in its middle, kPausedText; no tile, no
    // selection, no line, no keyboard frame. Presses and keys play nothing and the clock stands
    // still. Pausing erases a line now shown (and the highlights along it); the selection and
    // the other highlights come back when the game goes on, and every pixel with them. A press
    // on the paused board goes on and then tells the pause handler.
    void SetPaused(bool paused);
    bool IsPaused() const { return pausedSince >= 0; }
    void SetPauseHandler(std::function<void()> handler) { pauseHandler = std::move(handler); }
    // What the paused board says, in English; it is shown in the interface language.
    static const char kPausedText[];
    // The text as drawn, and the rectangle it is drawn in (empty without a grid).
    std::string PausedText() const;
    platform::Rect PausedTextFrame();

    // --- Read access for the window and tests

    // The rectangle of cell (x, y) (or of a ring position), edges inclusive.
    platform::Rect CellRect(std::int32_t x, std::int32_t y) const;
    // The column (or row) a view coordinate falls in: -1 in the left (top) margin, width
    // (height) or more in the right (bottom) one.
    std::int32_t ColumnAt(float x) const;
    std::int32_t RowAt(float y) const;
    float TileWidth() const { return tileWidth; }
    float TileHeight() const { return tileHeight; }
    const platform::Bitmap* Tile(int face) const;
    const platform::Bitmap* TileSheet() const { return tileSheet.get(); }
    // The sheet the faces are cut from for `density` device pixels per sheet pixel: the plain
    // one up to 1, the 2x or 3x one above (the plain one when those cannot be read).
    const platform::Bitmap* SheetFor(float density);
    std::int32_t ArrowTime() const { return arrowTime; }
    std::int32_t PulseTime() const { return pulseTime; }

protected:
    // The framed cell gets the accessibility focus back with the keyboard focus.
    void focusInEvent(QFocusEvent* event) override;

    Game game; // the game shown

    // What the player sees, not game state: undo leaves it alone. Invariants: `marks` has
    // one flag per cell; markX and markY are both -1 or name a cell.
    std::int32_t markX = -1; // the selected tile, both -1 when none
    std::int32_t markY = -1;
    std::vector<std::uint8_t> marks; // highlight flag per cell (drawn lightened), 0 or 1
    Path path = kNoLine;             // the joining line on the screen
    std::int32_t gameTime = 0;       // seconds the last finished game took

    // The faces at the current scale, index = face number (tile id - 1): a draw cache, remade
    // by every loadTiles. Null until the first one.
    std::array<std::unique_ptr<platform::Bitmap>, kFaceCount> tiles;
    // The tile sheet at its own size, or null when it could not be read.
    std::unique_ptr<platform::Bitmap> tileSheet;
    // The sheet drawn at two and three device pixels per pixel, read when first needed.
    std::array<std::unique_ptr<platform::Bitmap>, 2> denseSheets;
    std::array<bool, 2> denseSheetsRead{};
    float scale = 1;     // the scale of the faces now cut
    float tileWidth = 0; // size of a cell and of a face, always a whole number
    float tileHeight = 0;
    std::int32_t pulseTime = 0; // ms of pulses towards the next clock message
    std::int32_t arrowTime = 0; // ms before the shown line is erased; <= 0: none counting
    int chromeAbove = 0;        // the window's rows above the board (menu bar)
    int chromeBelow = 0;        // and below it (status line)

private:
    std::function<void()> moveHandler;
    std::function<void()> pauseHandler;
    // The clock (PlayedMs): played = now - start - unplayedMs, with "now" the moment the pause
    // began while paused (pausedSince, -1 when not paused). unplayedMs gathers the paused time
    // since the deal, and the part of a second that a restored game's start time cannot hold.
    Clock wallClock;
    std::int64_t unplayedMs = 0;
    std::int64_t pausedSince = -1;
    std::int64_t nowMs() const;
    // Fits the notice's font to the board's width and gives where its baseline starts.
    platform::Point placePausedText();
    // What a screen reader is told: the board as a table, the moves in words.
    std::unique_ptr<BoardAccessibility> accessibility;
    // The keyboard's cell and whether its frame is shown: what the player sees, not game
    // state, so undo and new deals leave it alone.
    std::int32_t focusX = 0;
    std::int32_t focusY = 0;
    bool focusShown = false;

    // A press of the primary or the secondary button on (cx, cy), which may lie outside the
    // grid (the margin): what MouseDown does for each button, and what the keys do.
    void primaryPress(std::int32_t cx, std::int32_t cy);
    void secondaryPress(std::int32_t cx, std::int32_t cy);
    bool isCell(std::int32_t x, std::int32_t y) const;
    // Redraws the two cells of a move, the first then the second.
    void redrawCells(const Move& m);
    void setFocusShown(bool shown);
    void drawFocusFrame();

    // The grid's part of a size change: faces cut at the largest scale that fits the screen,
    // the window resized and moved into the screen, the highlights and the frame fitted.
    void fitToScreen();
    void postTime(std::uint32_t code, std::int32_t seconds);
    static std::int32_t cellIndex(float coordinate, float cellSize);
};
