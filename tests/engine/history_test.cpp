// Tests of the move history: recording, undo, redo, restart, and what they ask the view to do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/testboard.h"

namespace {

using Calls = std::vector<std::string>;

// Plays a removal as the board view does (removePair: record it, show the line, empty both
// cells) and forgets its line, as the view does once the line has been shown.
void play(TestBoard& board, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    ASSERT_TRUE(board.removePair(x1, y1, x2, y2));
    ASSERT_FALSE(board.calls.empty());
    ASSERT_EQ(board.calls.back().rfind("drawArrow", 0), 0u);
    board.calls.pop_back();
    board.clearHistory();
}

const std::vector<std::string> kStart = {"1.22", "1.33"};

TEST(History, UndoAndRedoWithNothingToDoChangeNothing) {
    TestBoard board(kStart);
    board.setPath({{{0, 0}, {0, 1}, {-2, -2}, {-2, -2}}});
    board.undo();
    board.redo();
    EXPECT_EQ(board.picture(), kStart);
    EXPECT_EQ(board.GetPath(), (Path{{{0, 0}, {0, 1}, {-2, -2}, {-2, -2}}}));
    EXPECT_TRUE(board.calls.empty());
    EXPECT_FALSE(board.canUndo());
    EXPECT_FALSE(board.canRedo());
}

TEST(History, MadeMoveRecordsTheFirstTilesIdAndChangesNoCell) {
    TestBoard board(kStart);
    board.madeMove(2, 0, 3, 0);
    board.madeMove(9, 0, 0, 0); // first cell outside the grid: tile 0
    EXPECT_EQ(board.GetUndoList(), (MoveList{{2, 3, 0, 0, 2}, {9, 0, 0, 0, 0}}));
    EXPECT_EQ(board.picture(), kStart);
    EXPECT_TRUE(board.calls.empty());
}

TEST(History, UndoPutsThePairBackAndRedoTakesItAgain) {
    TestBoard board(kStart);
    board.select(3, 1);
    play(board, 2, 0, 3, 0);
    EXPECT_TRUE(board.canUndo());
    EXPECT_FALSE(board.canRedo());

    board.undo();
    EXPECT_EQ(board.picture(), kStart);
    EXPECT_FALSE(board.canUndo());
    EXPECT_TRUE(board.canRedo());
    EXPECT_EQ(board.calls, (Calls{"undrawArrow", "update 2 0", "update 3 0"}));

    board.calls.clear();
    board.redo();
    EXPECT_EQ(board.picture(), (std::vector<std::string>{"1...", "1.33"}));
    EXPECT_TRUE(board.canUndo());
    EXPECT_FALSE(board.canRedo());
    EXPECT_EQ(board.calls, (Calls{"undrawArrow", "update 2 0", "update 3 0"}));

    // The selection is the view's; neither touches it.
    EXPECT_EQ(board.GetMarkX(), 3);
    EXPECT_EQ(board.GetMarkY(), 1);
}

TEST(History, ANewMoveAfterUndoDropsTheRedoList) {
    TestBoard board(kStart);
    play(board, 2, 0, 3, 0);
    board.undo();
    ASSERT_TRUE(board.canRedo());
    play(board, 2, 1, 3, 1);
    EXPECT_FALSE(board.canRedo());
    EXPECT_EQ(board.GetUndoList(), (MoveList{{2, 3, 1, 1, 3}}));
}

TEST(History, UndoneMovesAreRedoneInTheOrderFirstMade) {
    TestBoard board(kStart);
    play(board, 2, 0, 3, 0);
    play(board, 3, 1, 2, 1);
    play(board, 0, 0, 0, 1);
    const Move m1{2, 3, 0, 0, 2}, m2{3, 2, 1, 1, 3}, m3{0, 0, 0, 1, 1};
    ASSERT_EQ(board.GetUndoList(), (MoveList{m1, m2, m3}));

    board.undo();
    board.undo();
    EXPECT_EQ(board.GetUndoList(), (MoveList{m1}));
    EXPECT_EQ(board.GetRedoList(), (MoveList{m2, m3}));
    EXPECT_EQ(board.picture(), (std::vector<std::string>{"1...", "1.33"}));

    board.redo();
    board.redo();
    EXPECT_EQ(board.GetUndoList(), (MoveList{m1, m2, m3}));
    EXPECT_TRUE(board.GetRedoList().empty());
    EXPECT_EQ(board.tilesLeft(), 0);
}

TEST(History, RestartOnADealUndoesEveryRemovalAndKeepsThemForRedo) {
    TestBoard board(11);
    board.setSize(18, 8);
    const auto deal = board.cells();

    // Play the greedy order for a while, as a player following the hints would.
    MoveList made;
    for (int i = 0; i < 20; ++i) {
        std::int32_t x1, y1, x2, y2;
        Path line;
        ASSERT_TRUE(board.getHint_I(x1, y1, x2, y2, line));
        made.push_back({x1, x2, y1, y2, board.GetField(x1, y1)});
        play(board, x1, y1, x2, y2);
    }
    const auto played = board.cells();

    board.calls.clear();
    int undos = 0;
    do {
        board.undo();
        ++undos;
    } while (board.canUndo());
    EXPECT_EQ(undos, 20);
    EXPECT_EQ(board.cells(), deal);
    EXPECT_EQ(board.GetRedoList(), made);
    EXPECT_EQ(board.calls.size(), 20u * 3);

    for (int i = 0; i < 20; ++i)
        board.redo();
    EXPECT_EQ(board.cells(), played);
    EXPECT_EQ(board.GetUndoList(), made);
}

TEST(History, UndoWithALineShownErasesTheLineFirst) {
    // The pair 2-2 was just removed through the ring above; its line is still shown and its
    // end tiles are still highlighted.
    TestBoard board({"1.b.1", "cdefg"});
    board.SetField(0, 0, 2);
    board.SetField(4, 0, 2);
    ASSERT_TRUE(board.findPath(0, 0, 4, 0));
    ASSERT_EQ(board.GetPath(), (Path{{{0, 0}, {0, -1}, {4, -1}, {4, 0}}}));
    board.madeMove(0, 0, 4, 0);
    board.SetMarked(0, 0, true);
    board.SetMarked(4, 0, true);
    board.SetMarked(2, 1, true); // not on the line: stays
    board.SetField(0, 0, 0);
    board.SetField(4, 0, 0);

    board.undo();
    EXPECT_EQ(board.picture(), (std::vector<std::string>{"2.b.2", "cdefg"}));
    EXPECT_EQ(board.GetPath(), kNoPath);
    EXPECT_FALSE(board.GetMarked(0, 0));
    EXPECT_FALSE(board.GetMarked(4, 0));
    EXPECT_TRUE(board.GetMarked(2, 1));
    // Every position of the line is redrawn (the corners twice), then the two restored cells.
    EXPECT_EQ(board.calls, (Calls{"undrawArrow", "update 0 -1", "update 0 0", "update 0 -1",
                                  "update 1 -1", "update 2 -1", "update 3 -1", "update 4 -1",
                                  "update 4 -1", "update 4 0", "update 0 0", "update 4 0"}));
}

TEST(History, ErasingWithoutALineDoesNothing) {
    TestBoard board(kStart);
    board.SetMarked(0, 0, true);
    board.BoardRules::undrawArrow();
    EXPECT_TRUE(board.GetMarked(0, 0));
    EXPECT_TRUE(board.calls.empty());
}

// One move: the line is found and left in the path, the removal recorded with the first tile
// first, the line shown while both tiles are still there, then both cells emptied (no
// redraw: the view keeps them until it erases the line). A later move empties the redo list.
TEST(RemovePair, RecordsShowsThenEmpties) {
    TestBoard board({"1.22", "1.33"});
    play(board, 2, 0, 3, 0);
    board.undo();
    ASSERT_TRUE(board.canRedo());
    board.calls.clear();
    ASSERT_TRUE(board.removePair(3, 1, 2, 1));
    EXPECT_EQ(board.GetUndoList(), (MoveList{{3, 2, 1, 1, 3}}));
    EXPECT_FALSE(board.canRedo());
    EXPECT_EQ(board.GetPath(), (Path{{{3, 1}, {2, 1}, {-2, -2}, {-2, -2}}}));
    EXPECT_EQ(board.calls, (Calls{"drawArrow 3 1 2 1 tiles 3 3"}));
    EXPECT_EQ(board.picture(), (std::vector<std::string>{"1.22", "1..."}));
}

struct RefusedPair {
    const char* name;
    History first, second;
};

class RemovePairRefuses : public testing::TestWithParam<RefusedPair> {};

// Anything the rules do not allow changes nothing but the path, which then holds no line.
TEST_P(RemovePairRefuses, AndChangesNothing) {
    const RefusedPair& c = GetParam();
    // The 1s at (3, 2) and (4, 3) are crossed with two 2s: a line between them needs four
    // segments.
    const std::vector<std::string> start = {"1.22..", "1.33..", "...12.", "...21.", "......"};
    TestBoard board(start);
    play(board, 2, 1, 3, 1);
    board.undo();
    ASSERT_TRUE(board.canRedo());
    board.calls.clear();
    board.setPath({{{0, 0}, {0, 1}, {-2, -2}, {-2, -2}}});
    EXPECT_FALSE(board.removePair(c.first.x, c.first.y, c.second.x, c.second.y));
    EXPECT_EQ(board.picture(), start);
    EXPECT_EQ(board.GetPath(), kNoPath);
    EXPECT_FALSE(board.canUndo());
    EXPECT_TRUE(board.canRedo());
    EXPECT_TRUE(board.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(History, RemovePairRefuses,
                         testing::Values(RefusedPair{"TwoDifferentIds", {0, 0}, {2, 0}},
                                         RefusedPair{"OneCellTwice", {0, 0}, {0, 0}},
                                         RefusedPair{"TwoEmptyCells", {1, 0}, {1, 1}},
                                         RefusedPair{"ACellOutsideTheGrid", {0, 0}, {0, 5}},
                                         RefusedPair{"ALineOfFourSegments", {3, 2}, {4, 3}}),
                         [](const testing::TestParamInfo<RefusedPair>& info) {
                             return std::string(info.param.name);
                         });

TEST(History, NewGameForgetsTheHistory) {
    TestBoard board(5);
    board.setSize(14, 6);
    std::int32_t x1, y1, x2, y2;
    Path line;
    ASSERT_TRUE(board.getHint_I(x1, y1, x2, y2, line));
    play(board, x1, y1, x2, y2);
    board.undo();
    ASSERT_TRUE(board.canRedo());
    board.newGame();
    EXPECT_FALSE(board.canUndo());
    EXPECT_FALSE(board.canRedo());
}

} // namespace
