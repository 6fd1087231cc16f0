// Mouse play: mapping clicks to cells, the selection state machine, the secondary click.
#include "tests/view/boardfixture.h"

#include <set>
#include <string>
#include <utility>

using platform::B_PRIMARY_MOUSE_BUTTON;
using platform::B_SECONDARY_MOUSE_BUTTON;

namespace {

class MouseFixture : public BoardFixture {
protected:
    Cell selection() const { return {board->GetMarkX(), board->GetMarkY()}; }
    bool lineShown() const { return board->GetPath()[0].x != -2; }

    // An 18 x 8 board full of tiles that cannot reach each other, with in its middle: A and
    // A2 of one kind side by side, A3 of that kind walled in, B of another kind, E empty.
    void layOutPlayfield() {
        sizeBoard(18, 8);
        board->newGame(); // no history from an earlier layout
        fillCheckerboard();
        place(A.first, A.second, 1);
        place(A2.first, A2.second, 1);
        place(A3.first, A3.second, 1);
        place(B.first, B.second, 2);
        place(B2.first, B2.second, 2);
        place(E.first, E.second, 0);
        redraw();
    }
    static constexpr Cell A{4, 3}, A2{5, 3}, A3{8, 4}, B{6, 5}, B2{2, 6}, E{10, 6};
    static constexpr Cell kNone{-1, -1};
};

} // namespace

TEST_F(MouseFixture, ClicksMapToCellsThroughTheMargin) {
    sizeBoard(18, 8);
    const struct {
        float x, y;
        int column, row;
    } cases[] = {
        {20, 20, 0, 0},     {59, 75, 0, 0},         {60, 20, 1, 0},    {19, 40, -1, 0},
        {19.9f, 20, -1, 0}, {0, 0, -1, -1},         {739, 467, 17, 7}, {740, 468, 18, 8},
        {759, 487, 18, 8},  {300.7f, 130.2f, 7, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(board->ColumnAt(c.x), c.column) << c.x;
        EXPECT_EQ(board->RowAt(c.y), c.row) << c.y;
    }
    // Real presses: one in the cell selects it, one in the margin selects nothing.
    const struct {
        int x, y;
        Cell selected;
    } presses[] = {{20, 20, {0, 0}}, {59, 75, {0, 0}},  {60, 20, {1, 0}},
                   {19, 40, kNone},  {740, 100, kNone}, {100, 470, kNone}};
    for (const auto& p : presses) {
        board->markX = board->markY = -1;
        for (int x = 0; x < 18; ++x)
            for (int y = 0; y < 8; ++y)
                board->SetMarked(x, y, false);
        click(float(p.x), float(p.y));
        EXPECT_EQ(selection(), p.selected) << p.x << "," << p.y;
    }
}

TEST_F(MouseFixture, SelectionStateMachine) {
    const struct Row {
        const char* name;
        std::vector<Cell> before; // clicks that lead to the state
        Cell click;
        Cell selected;
        std::set<Cell> highlighted;
        bool removed;
    } rows[] = {
        {"none, empty cell", {}, E, kNone, {}, false},
        {"none, tile", {}, A, A, {A}, false},
        {"selected, empty cell", {A}, E, A, {A}, false},
        {"selected, the same tile", {A}, A, kNone, {}, false},
        {"selected, another kind", {A}, B, B, {B}, false},
        {"selected, same kind, joinable", {A}, A2, kNone, {A, A2}, true},
        {"selected, same kind, walled in", {A}, A3, A, {A}, false},
    };
    for (const Row& r : rows) {
        layOutPlayfield();
        for (Cell c : r.before)
            clickCell(c.first, c.second);
        clickCell(r.click.first, r.click.second);
        EXPECT_EQ(selection(), r.selected) << r.name;
        EXPECT_EQ(highlighted(), r.highlighted) << r.name;
        EXPECT_EQ(lineShown(), r.removed) << r.name;
        EXPECT_EQ(board->canUndo(), r.removed) << r.name;
        EXPECT_EQ(board->tilesLeft(), 18 * 8 - 1 - (r.removed ? 2 : 0)) << r.name;
        if (r.removed) {
            // Both tiles left the grid at once but stay on the screen, lit, under the line.
            EXPECT_EQ(board->GetField(A.first, A.second), 0);
            EXPECT_EQ(board->GetField(A2.first, A2.second), 0);
            EXPECT_TRUE(isLineRed(image().pixel(220, 216))); // between the two centres
        }
        EXPECT_EQ(board->GetField(A3.first, A3.second), 1) << r.name;
    }
}

TEST_F(MouseFixture, ClickingOneTileThriceSelectsDeselectsAndSelects) {
    layOutPlayfield();
    clickCell(A.first, A.second);
    EXPECT_EQ(selection(), A);
    clickCell(A.first, A.second);
    EXPECT_EQ(selection(), kNone);
    EXPECT_EQ(highlighted(), std::set<Cell>{});
    clickCell(A.first, A.second);
    EXPECT_EQ(selection(), A);
    EXPECT_EQ(highlighted(), std::set<Cell>{A});
}

TEST_F(MouseFixture, AFailedMatchKeepsTheSelectionForTheNextOne) {
    layOutPlayfield();
    const QImage before = [&] {
        clickCell(A.first, A.second);
        return image().copy();
    }();
    clickCell(A3.first, A3.second);
    EXPECT_EQ(image(), before);
    EXPECT_FALSE(lineShown());
    clickCell(A2.first, A2.second);
    EXPECT_EQ(board->GetField(A.first, A.second), 0);
    EXPECT_EQ(board->GetField(A2.first, A2.second), 0);
}

TEST_F(MouseFixture, AClickOnACellErasesTheShownLineFirst) {
    layOutPlayfield();
    clickCell(A.first, A.second);
    clickCell(A2.first, A2.second);
    ASSERT_TRUE(lineShown());
    clickCell(E.first, E.second); // an empty cell: nothing else happens
    EXPECT_FALSE(lineShown());
    EXPECT_EQ(highlighted(), std::set<Cell>{});
    const QImage after = image().copy();
    redraw();
    EXPECT_EQ(image(), after); // the removed tiles and the line are gone from the screen
}

TEST_F(MouseFixture, APrimaryClickInTheMarginClearsAHintButNotTheSelection) {
    sizeBoard(18, 8); // view 760 x 488: the grid is x 20..739, y 20..467
    const QPoint margins[] = {{5, 5}, {750, 100}, {100, 478}, {750, 478}};
    for (QPoint at : margins) {
        for (bool selectedIsInHint : {false, true}) {
            clearBoard();
            place(0, 4, 9);
            place(1, 4, 9);
            place(6, 6, 2);
            redraw();
            const Cell selected = selectedIsInHint ? Cell{0, 4} : Cell{6, 6};
            clickCell(selected.first, selected.second);
            board->getHint();
            ASSERT_TRUE(board->GetMarked(1, 4));

            click(float(at.x()), float(at.y()));
            EXPECT_EQ(selection(), selected) << at.x() << "," << at.y();
            EXPECT_EQ(highlighted(), std::set<Cell>{selected}) << at.x() << "," << at.y();
            // The line is still held and counts down; the click did not erase it.
            EXPECT_TRUE(lineShown()) << at.x() << "," << at.y();
            EXPECT_EQ(board->ArrowTime(), 2000);
        }
    }
}

TEST_F(MouseFixture, ASecondaryClickHighlightsEveryTileOfTheKind) {
    sizeBoard(18, 8); // a deal: every kind four times
    clickCell(0, 0);
    const int id = board->GetField(9, 5);
    std::set<Cell> kind;
    for (int x = 0; x < 18; ++x)
        for (int y = 0; y < 8; ++y)
            if (board->GetField(x, y) == id) kind.insert({x, y});
    ASSERT_EQ(kind.size(), 4u);

    clickCell(9, 5, B_SECONDARY_MOUSE_BUTTON);
    EXPECT_EQ(selection(), kNone);
    EXPECT_EQ(highlighted(), kind);
    const QImage lit = image().copy();
    redraw();
    EXPECT_EQ(image(), lit); // each changed cell was redrawn with its new highlight

    // The next primary click first clears them all, then acts on its cell.
    Cell other{0, 0};
    while (board->GetField(other.first, other.second) == id)
        ++other.first;
    clickCell(other.first, other.second);
    EXPECT_EQ(highlighted(), std::set<Cell>{other});
    EXPECT_EQ(selection(), other);
}

TEST_F(MouseFixture, ASecondaryClickOnNoTileChangesNothing) {
    layOutPlayfield();
    clickCell(A.first, A.second);
    const QImage before = image().copy();
    clickCell(E.first, E.second, B_SECONDARY_MOUSE_BUTTON);
    click(5, 5, B_SECONDARY_MOUSE_BUTTON);
    EXPECT_EQ(selection(), A);
    EXPECT_EQ(highlighted(), std::set<Cell>{A});
    EXPECT_EQ(image(), before);
}

TEST_F(MouseFixture, BothButtonsActAsPrimaryThenSecondary) {
    const struct {
        const char* name;
        Cell click; // with both buttons, while A is selected
        std::set<Cell> highlighted;
        bool removed;
    } cases[] = {
        // The primary action moves the selection to B, the secondary one then drops it and
        // lights every tile of B's kind.
        {"another kind", B, {B, B2}, false},
        // The primary action removes the pair; the secondary one then finds an empty cell and
        // does nothing, so the pair stays lit under its line and A3 is not lit.
        {"A's partner", A2, {A, A2}, true},
    };
    for (const auto& c : cases) {
        layOutPlayfield();
        clickCell(A.first, A.second);
        clickCell(c.click.first, c.click.second, B_PRIMARY_MOUSE_BUTTON | B_SECONDARY_MOUSE_BUTTON);
        EXPECT_EQ(selection(), kNone) << c.name;
        EXPECT_EQ(highlighted(), c.highlighted) << c.name;
        EXPECT_EQ(lineShown(), c.removed) << c.name;
        EXPECT_EQ(board->canUndo(), c.removed) << c.name;
    }
}

TEST_F(MouseFixture, UndoAndRedoRedrawTheCellsTheyChange) {
    layOutPlayfield();
    const QImage dealt = image().copy();
    clickCell(A.first, A.second);
    clickCell(A2.first, A2.second);
    ASSERT_TRUE(lineShown());

    // Undo erases the line first and puts the pair back on the screen.
    board->undo();
    EXPECT_FALSE(lineShown());
    EXPECT_EQ(board->GetField(A.first, A.second), 1);
    EXPECT_EQ(image(), dealt);

    board->redo();
    EXPECT_EQ(board->GetField(A2.first, A2.second), 0);
    const QImage removed = image().copy();
    redraw();
    EXPECT_EQ(image(), removed);
    EXPECT_NE(removed, dealt);
}
