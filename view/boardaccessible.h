// What a screen reader is told about the board: the board as a table of cells, each named by
// its tile and place, and the moves of the game in words.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class Board;
class QAccessibleEvent;

// The board's side of accessibility. Its accessible interface (installed with Qt the first
// time a board is made) is a table of height rows and width columns, one cell per grid cell,
// row by row: a cell is named by its tile and its place ("Bamboo 3, row 2, column 5", "empty,
// row 2, column 5"; rows and columns counted from 1); it is focused while the keyboard's frame
// is on it and the board has the keyboard focus, selected while its tile is the one chosen
// first, and described as "highlighted" while a hint or a right click marks its tile. The
// board is named after its size and the tiles left ("Board, 18 by 8, 142 tiles left") and
// described by how it is played with the keys. While the game is paused the cells are named
// "hidden" and the board "paused", as the screen shows nothing of the position.
//
// The board tells it what happens: Update after anything changed (it compares with what it
// told last time and sends the events for the difference: the cells' names, selection and
// highlights, the board's name, and the accessibility focus to the framed cell); Changed to
// have Update run once the event loop turns; and the moves, which are said in words through
// the window's announcer (platform::Announcer) once the events are out.
class BoardAccessibility {
    Q_DECLARE_TR_FUNCTIONS(BoardAccessibility)

public:
    explicit BoardAccessibility(Board& board);
    BoardAccessibility(const BoardAccessibility&) = delete;
    BoardAccessibility& operator=(const BoardAccessibility&) = delete;

    // Sends the events for whatever changed since the last time.
    void Update();
    // Has Update run when the event loop turns (once, however often it is asked).
    void Changed();
    // The board got the keyboard focus: the framed cell, if the frame is shown, gets the
    // accessibility focus again.
    void FocusIn();

    // The moves, each said once.
    void Chosen(std::int32_t x, std::int32_t y);
    void Unchosen(std::int32_t x, std::int32_t y);
    // A tile of another kind than the chosen one: the choice moves to it.
    void Mismatch(std::int32_t chosenX, std::int32_t chosenY, std::int32_t x, std::int32_t y);
    // A second tile of the chosen kind that no line joins to the first.
    void NoLine(std::int32_t chosenX, std::int32_t chosenY, std::int32_t x, std::int32_t y);
    // A pair of `id` was removed; the board tells the tiles left.
    void Removed(std::int32_t id);
    // A hint: the pair it shows, or none.
    void Hint(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    void NoHint();
    // Every tile of `id` highlighted (a right click, Shift+Space).
    void Highlighted(std::int32_t id, int count);
    // The game paused or going on; while paused every cell is named "hidden".
    void Paused(bool paused);
    // A removal taken back or made again (only the last of a run is said), and a new deal.
    void Undone(std::int32_t id);
    void Redone(std::int32_t id);
    void Dealt();

    // Sees every event the boards send, before Qt hands it on (for tests, since Qt passes
    // events on only while assistive technology listens); an empty function ends it.
    static void SetObserverForTesting(std::function<void(QAccessibleEvent*)> observer);

    // The texts, in the interface language.
    static QString CellName(std::int32_t id, std::int32_t x, std::int32_t y);
    static QString BoardName(std::int32_t width, std::int32_t height, std::int32_t tilesLeft);
    static QString HiddenCellName(std::int32_t x, std::int32_t y);
    static QString PausedBoardName(std::int32_t width, std::int32_t height);
    static QString BoardDescription();
    static QString HighlightedText();

private:
    static constexpr std::int32_t kHidden = -1; // what a cell holds while the game is paused
    struct Cell {
        std::int32_t id = 0;
        bool highlighted = false;
        bool operator==(const Cell&) const = default;
    };

    void say(const QString& message, const QString& kind = QString());
    void sendFocus();

    Board& board;
    // What the events told last time.
    std::int32_t width = -1;
    std::int32_t height = -1;
    std::vector<Cell> cells;
    std::int32_t selected = -1; // the chosen tile's index, -1 for none
    QString name;
    std::int32_t focus = -1; // the cell that got the accessibility focus, -1 for none
    bool queued = false;
};
