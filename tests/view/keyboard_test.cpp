// Keyboard play: the frame's moves, Space and Return as the primary press, Shift+Space as the
// secondary one, the frame's pixels, and what hides it or moves it.
#include "tests/view/boardfixture.h"

#include <QTest>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

class KeyboardFixture : public BoardFixture {
protected:
    // An 18 x 8 board of tiles that cannot reach each other, with a joinable pair A, A2 of
    // kind 1 at (4, 3) and (5, 3), a tile B of kind 2 at (6, 5) with its partner B2 walled
    // in at (2, 6), and an empty cell E at (1, 0).
    void layOut() {
        sizeBoard(18, 8);
        board->newGame();
        fillCheckerboard();
        place(4, 3, 1);
        place(5, 3, 1);
        place(6, 5, 2);
        place(2, 6, 2);
        place(1, 0, 0);
        redraw();
    }

    void press(const std::vector<Key>& keys) {
        for (const Key& k : keys) {
            QTest::keyClick(board, k.key, k.modifiers);
            pump();
        }
    }
};

// Keys that move the frame from the top-left cell to (x, y), the frame already shown.
std::vector<Key> moveTo(int x, int y) {
    std::vector<Key> keys;
    for (int i = 0; i < x; ++i)
        keys.push_back({Qt::Key_Right});
    for (int i = 0; i < y; ++i)
        keys.push_back({Qt::Key_Down});
    return keys;
}

std::vector<Key> join(std::vector<std::vector<Key>> parts) {
    std::vector<Key> keys;
    for (const auto& part : parts)
        keys.insert(keys.end(), part.begin(), part.end());
    return keys;
}

const Key kShow{Qt::Key_Right}; // the first arrow key: it only shows the frame
const Key kSpace{Qt::Key_Space};

TEST_F(KeyboardFixture, KeySequencesLeadToTheirCellsAndSelections) {
    const Cell kNone{-1, -1};
    const struct {
        const char* what;
        std::vector<Key> keys;
        bool shown;
        Cell frame;
        Cell selected;
        std::set<Cell> lit;
        int tilesRemoved;
    } cases[] = {
        {"no key: no frame", {}, false, {0, 0}, kNone, {}, 0},
        {"the first arrow only shows the frame", {kShow}, true, {0, 0}, kNone, {}, 0},
        {"the first Home only shows it too", {{Qt::Key_End}}, true, {0, 0}, kNone, {}, 0},
        {"right moves one cell", {kShow, {Qt::Key_Right}}, true, {1, 0}, kNone, {}, 0},
        {"down moves one cell", {kShow, {Qt::Key_Down}}, true, {0, 1}, kNone, {}, 0},
        {"left wraps to the row's end", {kShow, {Qt::Key_Left}}, true, {17, 0}, kNone, {}, 0},
        {"up wraps to the column's end", {kShow, {Qt::Key_Up}}, true, {0, 7}, kNone, {}, 0},
        {"right wraps back to the row's start",
         join({{kShow, {Qt::Key_End}, {Qt::Key_Right}}}),
         true,
         {0, 0},
         kNone,
         {},
         0},
        {"End and Home go to the row's ends",
         join({{kShow}, moveTo(3, 2), {{Qt::Key_End}}}),
         true,
         {17, 2},
         kNone,
         {},
         0},
        {"Home", join({{kShow}, moveTo(3, 2), {{Qt::Key_Home}}}), true, {0, 2}, kNone, {}, 0},
        {"PageDown goes to the column's end",
         join({{kShow}, moveTo(3, 2), {{Qt::Key_PageDown}}}),
         true,
         {3, 7},
         kNone,
         {},
         0},
        {"PageUp to its start",
         join({{kShow}, moveTo(3, 2), {{Qt::Key_PageUp}}}),
         true,
         {3, 0},
         kNone,
         {},
         0},
        {"Space without the frame does nothing",
         {kSpace, {Qt::Key_Return}},
         false,
         {0, 0},
         kNone,
         {},
         0},
        {"Space selects the framed tile",
         join({{kShow}, moveTo(4, 3), {kSpace}}),
         true,
         {4, 3},
         {4, 3},
         {{4, 3}},
         0},
        {"Space again deselects it",
         join({{kShow}, moveTo(4, 3), {kSpace, kSpace}}),
         true,
         {4, 3},
         kNone,
         {},
         0},
        {"the frame moves over an empty cell, and Space there does nothing",
         join({{kShow},
               moveTo(4, 3),
               {kSpace},
               {{Qt::Key_PageUp}, {Qt::Key_Home}},
               moveTo(1, 0),
               {kSpace}}),
         true,
         {1, 0},
         {4, 3},
         {{4, 3}},
         0},
        {"Return on the partner removes the pair",
         join({{kShow}, moveTo(4, 3), {kSpace, {Qt::Key_Right}, {Qt::Key_Return}}}),
         true,
         {5, 3},
         kNone,
         {{4, 3}, {5, 3}},
         2},
        {"the keypad's Enter acts as Return",
         join({{kShow}, moveTo(4, 3), {kSpace, {Qt::Key_Right}, {Qt::Key_Enter}}}),
         true,
         {5, 3},
         kNone,
         {{4, 3}, {5, 3}},
         2},
        {"another kind moves the selection",
         join({{kShow},
               moveTo(4, 3),
               {kSpace, {Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_Down}, {Qt::Key_Down}, kSpace}}),
         true,
         {6, 5},
         {6, 5},
         {{6, 5}},
         0},
        {"a partner that cannot be joined leaves the selection",
         join({{kShow}, moveTo(6, 5), {kSpace}, {{Qt::Key_Home}}, moveTo(2, 1), {kSpace}}),
         true,
         {2, 6},
         {6, 5},
         {{6, 5}},
         0},
        {"Shift+Space highlights the kind and drops the selection",
         join({{kShow},
               moveTo(4, 3),
               {kSpace},
               {{Qt::Key_Right},
                {Qt::Key_Right},
                {Qt::Key_Down},
                {Qt::Key_Down},
                {Qt::Key_Space, Qt::ShiftModifier}}}),
         true,
         {6, 5},
         kNone,
         {{6, 5}, {2, 6}},
         0},
        {"a primary press after Shift+Space clears the kind's highlights",
         join({{kShow},
               moveTo(6, 5),
               {{Qt::Key_Space, Qt::ShiftModifier},
                {Qt::Key_Up},
                {Qt::Key_Up},
                {Qt::Key_Left},
                kSpace}}),
         true,
         {5, 3},
         {5, 3},
         {{5, 3}},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        layOut();
        const std::int32_t before = board->tilesLeft();
        press(c.keys);
        EXPECT_EQ(board->FocusShown(), c.shown);
        EXPECT_EQ(Cell(board->FocusX(), board->FocusY()), c.frame);
        EXPECT_EQ(Cell(board->GetMarkX(), board->GetMarkY()), c.selected);
        EXPECT_EQ(highlighted(), c.lit);
        EXPECT_EQ(before - board->tilesLeft(), c.tilesRemoved);
        // Leave the next case a hidden frame on the top-left cell.
        click(1, 1);
        press({kShow, {Qt::Key_PageUp}, {Qt::Key_Home}});
        click(1, 1);
    }
}

// The frame changes the pixels of its cell's three outer rings only, black, white and black,
// over a face and over the felt alike; the next mouse press gives back the board's own pixels.
TEST_F(KeyboardFixture, FrameCoversOnlyItsRingsAndGoesAtTheNextPress) {
    layOut();
    for (const Cell& cell : {Cell{4, 3}, Cell{1, 0}}) { // a face, an empty cell
        SCOPED_TRACE(std::to_string(cell.first) + "," + std::to_string(cell.second));
        const QImage plain = image();
        press(join({{kShow}, moveTo(cell.first, cell.second)}));
        const QImage framed = image();
        const platform::Rect r = board->CellRect(cell.first, cell.second);
        const auto ring = [&](int x, int y) {
            const int d =
                std::min({x - int(r.left), int(r.right) - x, y - int(r.top), int(r.bottom) - y});
            return d < 0 ? -1 : d; // -1: outside the cell
        };
        int changed = 0;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                const int d = ring(x, y);
                const QRgb shown = framed.pixel(x, y);
                if (d == 0 || d == 3) {
                    ASSERT_EQ(shown, qRgb(0, 0, 0)) << x << "," << y;
                } else if (d == 1 || d == 2) {
                    ASSERT_EQ(shown, qRgb(255, 255, 255)) << x << "," << y;
                } else {
                    ASSERT_EQ(shown, plain.pixel(x, y)) << x << "," << y;
                }
                changed += shown != plain.pixel(x, y);
            }
        }
        EXPECT_GT(changed, 100);

        click(1, 1); // in the margin: nothing but the frame changes
        EXPECT_FALSE(board->FocusShown());
        EXPECT_EQ(image(), plain);
        press({kShow}); // shown again where it was
        EXPECT_EQ(Cell(board->FocusX(), board->FocusY()), cell);
        EXPECT_EQ(image(), framed);
        click(1, 1);
        press({kShow, {Qt::Key_PageUp}, {Qt::Key_Home}});
        click(1, 1);
    }
}

// The frame keeps its cell through undo, redo, a new deal and a size change (clamped into the
// smaller grid), and it is drawn again after each of them.
TEST_F(KeyboardFixture, FrameSurvivesUndoRedoNewDealsAndSizeChanges) {
    layOut();
    press(join({{kShow}, moveTo(4, 3), {kSpace, {Qt::Key_Right}, kSpace}}));
    ASSERT_EQ(board->GetField(5, 3), 0);
    const auto frameDrawn = [this] {
        const platform::Rect r = board->CellRect(board->FocusX(), board->FocusY());
        return image().pixel(int(r.left), int(r.top)) == qRgb(0, 0, 0) &&
               image().pixel(int(r.left) + 1, int(r.top) + 1) == qRgb(255, 255, 255);
    };
    board->undo();
    EXPECT_EQ(board->GetField(5, 3), 1);
    EXPECT_TRUE(board->FocusShown());
    EXPECT_EQ(Cell(board->FocusX(), board->FocusY()), Cell(5, 3));
    EXPECT_TRUE(frameDrawn());
    board->redo();
    EXPECT_EQ(Cell(board->FocusX(), board->FocusY()), Cell(5, 3));
    EXPECT_TRUE(frameDrawn());
    board->newGame();
    EXPECT_EQ(Cell(board->FocusX(), board->FocusY()), Cell(5, 3));
    EXPECT_TRUE(frameDrawn());

    press({{Qt::Key_End}, {Qt::Key_PageDown}});
    ASSERT_EQ(Cell(board->FocusX(), board->FocusY()), Cell(17, 7));
    board->setSize(14, 6);
    EXPECT_TRUE(board->FocusShown());
    EXPECT_EQ(Cell(board->FocusX(), board->FocusY()), Cell(13, 5));
    EXPECT_TRUE(frameDrawn());
    press({{Qt::Key_Right}}); // wraps within the new grid
    EXPECT_EQ(Cell(board->FocusX(), board->FocusY()), Cell(0, 5));
}

// Keys with Ctrl or Alt belong to the menus, and a view without keyboard navigation passes
// every key on.
TEST_F(KeyboardFixture, CommandKeysAreNotTheBoards) {
    layOut();
    press({{Qt::Key_Right, Qt::ControlModifier}, {Qt::Key_Space, Qt::AltModifier}});
    EXPECT_FALSE(board->FocusShown());
    EXPECT_EQ(board->focusPolicy(), Qt::StrongFocus);
}

} // namespace
