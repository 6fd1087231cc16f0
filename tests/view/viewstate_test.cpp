// What the board keeps of its own beside the game: highlights, the selection and the line
// shown, and how a size change, a deal, undo and redo treat them and draw.
#include "tests/view/boardfixture.h"

#include <vector>

using platform::Rect;

namespace {

class ViewStateFixture : public BoardFixture {
protected:
    Cell selection() const { return {board->GetMarkX(), board->GetMarkY()}; }
    bool lineShown() const { return board->GetPath()[0].x != -2; }
    std::vector<std::int32_t> cells() const { return board->GetGame().Cells(); }
    bool anyRed() const {
        const QImage shot = image();
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (isLineRed(shot.pixel(x, y))) return true;
        return false;
    }

    // A 14 x 6 board holding only: the pair of 2s at P1 and P2 with the tile T of kind 11
    // between them, a pair of 5s at H1 and H2, and a single tile S of kind 7.
    void layOutPairs() {
        sizeBoard(14, 6);
        board->newGame();
        clearBoard();
        place(P1.first, P1.second, 2);
        place(P2.first, P2.second, 2);
        place(T.first, T.second, 11);
        place(H1.first, H1.second, 5);
        place(H2.first, H2.second, 5);
        place(S.first, S.second, 7);
        redraw();
    }
    static constexpr Cell P1{0, 0}, P2{4, 0}, T{2, 0}, H1{9, 4}, H2{9, 5}, S{12, 2};
};

} // namespace

TEST_F(ViewStateFixture, HighlightsAreFalseOutsideTheGridAndIgnoreWritesThere) {
    // Never sized: no cells, no selection, no line.
    EXPECT_FALSE(board->GetMarked(0, 0));
    EXPECT_EQ(selection(), (Cell{-1, -1}));
    EXPECT_FALSE(lineShown());

    sizeBoard(14, 6);
    for (int x = 0; x < 14; ++x)
        for (int y = 0; y < 6; ++y)
            board->SetMarked(x, y, true);
    const Cell outside[] = {{-1, 0}, {14, 0}, {0, -1}, {0, 6}, {-1, -1}, {14, 6}, {1000, 1}};
    for (const Cell& c : outside) {
        EXPECT_FALSE(board->GetMarked(c.first, c.second)) << c.first << "," << c.second;
        board->SetMarked(c.first, c.second, true);
        board->SetMarked(c.first, c.second, false);
    }
    EXPECT_EQ(highlighted().size(), 14u * 6u);
}

TEST_F(ViewStateFixture, ANewSizeDropsTheSelectionAndEveryHighlight) {
    sizeBoard(14, 6);
    clickCell(3, 3);
    board->SetMarked(13, 5, true);
    ASSERT_EQ(highlighted().size(), 2u);
    EXPECT_EQ(board->setSize(18, 8), SizeChange::resized);
    pump();
    EXPECT_TRUE(highlighted().empty());
    EXPECT_EQ(selection(), (Cell{-1, -1}));
    EXPECT_EQ(board->tilesLeft(), 18 * 8);
}

// A size on which no deal could be cleared (some kind would get an odd number of tiles) is
// refused at once, and the board, the game and the window stay exactly as they were.
TEST_F(ViewStateFixture, ASizeThatCannotBeDealtIsRefusedAndTheBoardStaysAsItWas) {
    sizeBoard(14, 6);
    clickCell(3, 3);
    const std::vector<std::int32_t> dealt = cells();
    const Rect bounds = window->Bounds();
    const QImage shown = image().copy();
    for (const Cell& size : {Cell{3, 3}, Cell{2, 3}}) {
        board->draws.clear();
        EXPECT_EQ(board->setSize(size.first, size.second), SizeChange::refused);
        pump();
        EXPECT_EQ(board->GetWidth(), 14);
        EXPECT_EQ(board->GetHeight(), 6);
        EXPECT_EQ(cells(), dealt);
        EXPECT_EQ(selection(), (Cell{3, 3}));
        EXPECT_EQ(highlighted(), (std::set<Cell>{{3, 3}}));
        EXPECT_EQ(window->Bounds(), bounds);
        EXPECT_EQ(board->TileWidth(), 40);
        EXPECT_TRUE(board->draws.empty());
        EXPECT_EQ(image(), shown);
    }
}

// A new deal drops the selection, the highlights and the line (the line without erasing it:
// the whole view is redrawn), so nothing of the last game is highlighted in the new one.
TEST_F(ViewStateFixture, ANewDealDropsTheSelectionTheHighlightsAndTheLine) {
    layOutPairs();
    board->SetDelay(1000);
    clickCell(S.first, S.second);
    board->getHint();
    ASSERT_TRUE(lineShown());
    ASSERT_FALSE(highlighted().empty());
    board->newGame();
    pump();
    EXPECT_FALSE(lineShown());
    EXPECT_TRUE(highlighted().empty());
    EXPECT_EQ(selection(), (Cell{-1, -1}));
    EXPECT_EQ(board->tilesLeft(), 14 * 6);
    EXPECT_FALSE(anyRed());
}

// Undo erases the line now shown (the highlights along it go, others stay), puts the pair
// back and redraws its two cells, the first then the second; redo takes the pair again,
// drawn the same way. Neither touches the selection.
TEST_F(ViewStateFixture, UndoAndRedoEraseTheLineRedrawTheTwoCellsAndKeepTheSelection) {
    layOutPairs();
    board->SetDelay(1000);
    clickCell(P1.first, P1.second);
    clickCell(P2.first, P2.second);
    ASSERT_EQ(board->GetField(P1.first, P1.second), 0);
    clickCell(S.first, S.second); // erases the removal's line and selects S
    board->getHint();             // the line between the 5s, highlighted
    ASSERT_TRUE(lineShown());
    ASSERT_EQ(highlighted(), (std::set<Cell>{S, H1, H2}));

    board->draws.clear();
    board->undo();
    EXPECT_FALSE(lineShown());
    EXPECT_EQ(highlighted(), (std::set<Cell>{S}));
    EXPECT_EQ(selection(), S);
    EXPECT_EQ(board->GetField(P1.first, P1.second), 2);
    EXPECT_EQ(board->GetField(P2.first, P2.second), 2);
    ASSERT_GE(board->draws.size(), 2u);
    EXPECT_EQ(board->draws[board->draws.size() - 2], board->CellRect(P1.first, P1.second));
    EXPECT_EQ(board->draws.back(), board->CellRect(P2.first, P2.second));
    EXPECT_FALSE(anyRed());
    const QImage undone = image().copy();
    redraw();
    EXPECT_EQ(image(), undone);

    board->draws.clear();
    board->redo();
    EXPECT_EQ(board->GetField(P1.first, P1.second), 0);
    EXPECT_EQ(board->GetField(P2.first, P2.second), 0);
    EXPECT_EQ(selection(), S);
    EXPECT_EQ(board->draws, (std::vector<Rect>{board->CellRect(P1.first, P1.second),
                                               board->CellRect(P2.first, P2.second)}));
}

TEST_F(ViewStateFixture, UndoAndRedoWithNothingToDoDrawNothingAndKeepTheLine) {
    layOutPairs();
    board->getHint();
    const Path shown = board->GetPath();
    ASSERT_TRUE(lineShown());
    board->draws.clear();
    board->undo();
    board->redo();
    EXPECT_EQ(board->GetPath(), shown);
    EXPECT_TRUE(board->draws.empty());
    EXPECT_EQ(highlighted(), (std::set<Cell>{P1, P2}));
}

// The hint scan and the solvability test are the game's: they leave what the player sees
// alone, the line shown, the highlights and the selection, and draw nothing.
TEST_F(ViewStateFixture, HintScanAndSolvabilityTestLeaveTheViewAlone) {
    layOutPairs();
    clickCell(S.first, S.second);
    board->getHint();
    const Path shown = board->GetPath();
    const std::set<Cell> lit = highlighted();
    const std::vector<std::int32_t> before = cells();
    board->draws.clear();

    std::int32_t x1, y1, x2, y2;
    Path hint;
    EXPECT_TRUE(board->getHint_I(x1, y1, x2, y2, hint));
    EXPECT_FALSE(board->solvable(false));
    EXPECT_EQ(board->GetPath(), shown);
    EXPECT_EQ(highlighted(), lit);
    EXPECT_EQ(selection(), S);
    EXPECT_EQ(cells(), before);
    EXPECT_TRUE(board->draws.empty());
}
