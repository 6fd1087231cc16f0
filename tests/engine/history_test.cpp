// Tests of the move history (recording, undo, redo, restart) and of a move interpreted and
// carried out.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/engine/testboard.h"

namespace {

// Plays a removal as the board view does: interpreted, then carried out.
void play(Game& game, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    const PairRemoval removal = game.interpretPair(x1, y1, x2, y2);
    ASSERT_TRUE(removal.removable());
    ASSERT_TRUE(game.executePair(removal));
}

const std::vector<std::string> kStart = {"1.22", "1.33"};

TEST(History, UndoAndRedoWithNothingToDoChangeNothing) {
    Game game = gameOf(kStart);
    EXPECT_EQ(game.undo(), std::nullopt);
    EXPECT_EQ(game.redo(), std::nullopt);
    EXPECT_EQ(pictureOf(game), kStart);
    EXPECT_FALSE(game.canUndo());
    EXPECT_FALSE(game.canRedo());
}

TEST(History, MadeMoveRecordsTheFirstTilesIdAndChangesNoCell) {
    Game game = gameOf(kStart);
    EXPECT_EQ(game.madeMove(2, 0, 3, 0), (Move{2, 3, 0, 0, 2}));
    game.madeMove(9, 0, 0, 0); // first cell outside the grid: tile 0
    EXPECT_EQ(game.GetUndoList(), (MoveList{{2, 3, 0, 0, 2}, {9, 0, 0, 0, 0}}));
    EXPECT_EQ(pictureOf(game), kStart);
}

TEST(History, UndoPutsThePairBackAndRedoTakesItAgain) {
    Game game = gameOf(kStart);
    play(game, 2, 0, 3, 0);
    EXPECT_TRUE(game.canUndo());
    EXPECT_FALSE(game.canRedo());

    // Each answers with the move it applied, the cells the view must redraw.
    EXPECT_EQ(game.undo(), (Move{2, 3, 0, 0, 2}));
    EXPECT_EQ(pictureOf(game), kStart);
    EXPECT_FALSE(game.canUndo());
    EXPECT_TRUE(game.canRedo());

    EXPECT_EQ(game.redo(), (Move{2, 3, 0, 0, 2}));
    EXPECT_EQ(pictureOf(game), (std::vector<std::string>{"1...", "1.33"}));
    EXPECT_TRUE(game.canUndo());
    EXPECT_FALSE(game.canRedo());
}

TEST(History, ANewMoveAfterUndoDropsTheRedoList) {
    Game game = gameOf(kStart);
    play(game, 2, 0, 3, 0);
    game.undo();
    ASSERT_TRUE(game.canRedo());
    play(game, 2, 1, 3, 1);
    EXPECT_FALSE(game.canRedo());
    EXPECT_EQ(game.GetUndoList(), (MoveList{{2, 3, 1, 1, 3}}));
}

TEST(History, UndoneMovesAreRedoneInTheOrderFirstMade) {
    Game game = gameOf(kStart);
    play(game, 2, 0, 3, 0);
    play(game, 3, 1, 2, 1);
    play(game, 0, 0, 0, 1);
    const Move m1{2, 3, 0, 0, 2}, m2{3, 2, 1, 1, 3}, m3{0, 0, 0, 1, 1};
    ASSERT_EQ(game.GetUndoList(), (MoveList{m1, m2, m3}));

    EXPECT_EQ(game.undo(), m3);
    EXPECT_EQ(game.undo(), m2);
    EXPECT_EQ(game.GetUndoList(), (MoveList{m1}));
    EXPECT_EQ(game.GetRedoList(), (MoveList{m2, m3}));
    EXPECT_EQ(pictureOf(game), (std::vector<std::string>{"1...", "1.33"}));

    EXPECT_EQ(game.redo(), m2);
    EXPECT_EQ(game.redo(), m3);
    EXPECT_EQ(game.GetUndoList(), (MoveList{m1, m2, m3}));
    EXPECT_TRUE(game.GetRedoList().empty());
    EXPECT_EQ(game.tilesLeft(), 0);
}

TEST(History, RestartOnADealUndoesEveryRemovalAndKeepsThemForRedo) {
    Game game(11);
    game.setSize(18, 8);
    game.newGame();
    const auto deal = game.Cells();

    // Play the greedy order for a while, as a player following the hints would.
    MoveList made;
    for (int i = 0; i < 20; ++i) {
        std::int32_t x1, y1, x2, y2;
        Path line;
        ASSERT_TRUE(game.getHint_I(x1, y1, x2, y2, line));
        made.push_back({x1, x2, y1, y2, game.GetField(x1, y1)});
        play(game, x1, y1, x2, y2);
    }
    const auto played = game.Cells();

    MoveList undone;
    do {
        const std::optional<Move> m = game.undo();
        ASSERT_TRUE(m.has_value());
        undone.push_front(*m);
    } while (game.canUndo());
    EXPECT_EQ(undone, made);
    EXPECT_EQ(game.Cells(), deal);
    EXPECT_EQ(game.GetRedoList(), made);

    for (int i = 0; i < 20; ++i)
        game.redo();
    EXPECT_EQ(game.Cells(), played);
    EXPECT_EQ(game.GetUndoList(), made);
}

TEST(History, NewGameForgetsTheHistory) {
    Game game(5);
    game.setSize(14, 6);
    game.newGame();
    std::int32_t x1, y1, x2, y2;
    Path line;
    ASSERT_TRUE(game.getHint_I(x1, y1, x2, y2, line));
    play(game, x1, y1, x2, y2);
    game.undo();
    ASSERT_TRUE(game.canRedo());
    game.newGame();
    EXPECT_FALSE(game.canUndo());
    EXPECT_FALSE(game.canRedo());
}

// One move: interpreted (the pair, its line, its tile), then carried out: the removal
// recorded with the first tile first and both cells emptied. A later move empties the redo
// list. A copy of the game is a position of its own.
TEST(RemovePair, InterpretsThenRecordsAndEmpties) {
    Game game = gameOf({"1.22", "1.33"});
    play(game, 2, 0, 3, 0);
    game.undo();
    ASSERT_TRUE(game.canRedo());
    const Game before = game;

    const PairRemoval removal = game.interpretPair(3, 1, 2, 1);
    EXPECT_EQ(removal.refusal, PairRefusal::none);
    EXPECT_EQ(removal.move, (Move{3, 2, 1, 1, 3}));
    EXPECT_EQ(removal.line, (Path{{{3, 1}, {2, 1}, {-2, -2}, {-2, -2}}}));
    EXPECT_EQ(pictureOf(game), kStart) << "interpreting changes nothing";

    ASSERT_TRUE(game.executePair(removal));
    EXPECT_EQ(game.GetUndoList(), (MoveList{{3, 2, 1, 1, 3}}));
    EXPECT_FALSE(game.canRedo());
    EXPECT_EQ(pictureOf(game), (std::vector<std::string>{"1.22", "1..."}));
    // Carried out once only: its cells no longer hold its tile.
    EXPECT_FALSE(game.executePair(removal));
    EXPECT_EQ(game.GetUndoList().size(), 1u);

    EXPECT_EQ(pictureOf(before), kStart);
    EXPECT_TRUE(before.canRedo());
}

struct RefusedPair {
    const char* name;
    History first, second;
    PairRefusal why;
};

class RemovePairRefuses : public testing::TestWithParam<RefusedPair> {};

// Anything the rules do not allow is refused with its reason and changes nothing.
TEST_P(RemovePairRefuses, WithTheReasonAndChangesNothing) {
    const RefusedPair& c = GetParam();
    // The 1s at (3, 2) and (4, 3) are crossed with two 2s: a line between them needs four
    // segments.
    const std::vector<std::string> start = {"1.22..", "1.33..", "...12.", "...21.", "......"};
    Game game = gameOf(start);
    play(game, 2, 1, 3, 1);
    game.undo();
    ASSERT_TRUE(game.canRedo());
    const PairRemoval removal = game.removePair(c.first.x, c.first.y, c.second.x, c.second.y);
    EXPECT_FALSE(removal.removable());
    EXPECT_EQ(removal.refusal, c.why);
    EXPECT_EQ(removal.line, kNoPath);
    EXPECT_EQ(pictureOf(game), start);
    EXPECT_FALSE(game.canUndo());
    EXPECT_TRUE(game.canRedo());
    EXPECT_FALSE(game.executePair(removal));
}

INSTANTIATE_TEST_SUITE_P(
    History, RemovePairRefuses,
    testing::Values(RefusedPair{"TwoDifferentIds", {0, 0}, {2, 0}, PairRefusal::differentKinds},
                    RefusedPair{"OneCellTwice", {0, 0}, {0, 0}, PairRefusal::notTwoTiles},
                    RefusedPair{"TwoEmptyCells", {1, 0}, {1, 1}, PairRefusal::notTwoTiles},
                    RefusedPair{"AnEmptySecondCell", {0, 0}, {1, 0}, PairRefusal::notTwoTiles},
                    RefusedPair{"ACellOutsideTheGrid", {0, 0}, {0, 5}, PairRefusal::notTwoTiles},
                    RefusedPair{"ALineOfFourSegments", {3, 2}, {4, 3}, PairRefusal::noLine}),
    [](const testing::TestParamInfo<RefusedPair>& info) { return std::string(info.param.name); });

} // namespace
