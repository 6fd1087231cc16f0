// Tests of the grid: accessors at and beyond the edges, resizing and the sizes that cannot be
// dealt, counting, the two setters and the grid's masks following every write.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "codes/options.h"
#include "engine/joining.h"
#include "tests/engine/testboard.h"

namespace {

TEST(Grid, ReadsOutsideTheGridGiveZeroAndWritesThereAreIgnored) {
    Game game = gameOf({"123", "456"});
    const History outside[] = {{-1, 0}, {3, 0}, {0, -1}, {0, 2}, {-1, -1}, {3, 2}, {1000, 1}};
    for (const History& p : outside) {
        EXPECT_EQ(game.GetField(p.x, p.y), 0) << p.x << "," << p.y;
        game.SetField(p.x, p.y, 9);
    }
    EXPECT_EQ(pictureOf(game), (std::vector<std::string>{"123", "456"}));

    // Cell (x, y) is element x + y * width.
    EXPECT_EQ(game.Cells(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(game.GetField(2, 1), 6);
}

TEST(Grid, NeverSizedGameHasNoCells) {
    Game game;
    EXPECT_EQ(game.GetWidth(), 0);
    EXPECT_EQ(game.GetField(0, 0), 0);
    EXPECT_EQ(game.tilesLeft(), 0);
    game.SetField(0, 0, 3);
    EXPECT_EQ(game.tilesLeft(), 0);
}

TEST(Grid, TilesLeftCountsTheOccupiedCells) {
    EXPECT_EQ(gameOf({"1.2", "..3"}).tilesLeft(), 3);
    EXPECT_EQ(gameOf({"...", "..."}).tilesLeft(), 0);
}

TEST(Grid, SettingTheCurrentSizeKeepsTheGame) {
    Game game(3);
    ASSERT_EQ(game.setSize(14, 6), SizeChange::resized);
    game.newGame();
    game.madeMove(0, 0, 1, 0);
    game.SetField(0, 0, 0);
    game.SetField(1, 0, 0);
    const Game before = game;

    EXPECT_EQ(game.setSize(14, 6), SizeChange::unchanged);
    EXPECT_EQ(game.Cells(), before.Cells());
    EXPECT_EQ(game.GetUndoList(), before.GetUndoList());
}

TEST(Grid, ANewSizeEmptiesEveryCellAndIsDealtByNewGame) {
    Game game(3);
    game.setSize(14, 6);
    game.newGame();
    ASSERT_EQ(game.setSize(18, 8), SizeChange::resized);
    EXPECT_EQ(game.GetWidth(), 18);
    EXPECT_EQ(game.GetHeight(), 8);
    EXPECT_EQ(game.Cells(), std::vector<std::int32_t>(18 * 8, 0));
    EXPECT_EQ(game.setSize(18, 8), SizeChange::unchanged);
    ASSERT_TRUE(game.newGame());
    EXPECT_EQ(game.tilesLeft(), 18 * 8);
}

// A size whose lay-out gives some kind an odd number of tiles can never be dealt clearable
// (the repair of the deal would never end): it is refused and the game stays as it was.
TEST(Grid, ASizeThatCannotBeDealtIsRefusedAndChangesNothing) {
    for (const auto& [w, h] : {std::pair{3, 3}, std::pair{2, 3}, std::pair{6, 5}}) {
        Game game(3);
        game.setSize(14, 6);
        game.newGame();
        game.madeMove(0, 0, 1, 0);
        const Game before = game;
        EXPECT_FALSE(Game::canDeal(w, h)) << w << "x" << h;
        EXPECT_EQ(game.setSize(w, h), SizeChange::refused) << w << "x" << h;
        EXPECT_EQ(game.GetWidth(), 14);
        EXPECT_EQ(game.Cells(), before.Cells());
        EXPECT_EQ(game.GetUndoList(), before.GetUndoList());
    }
    // Such a grid set up cell by cell is not dealt on either: newGame says so at once.
    Game odd = gameOf({"1.2", "...", "2.1"});
    EXPECT_FALSE(odd.newGame());
    EXPECT_EQ(pictureOf(odd), (std::vector<std::string>{"1.2", "...", "2.1"}));
}

// Every shipped size, and every small one that canDeal lets through, deals a board the
// greedy clearing empties; the others are exactly those with a kind of odd count.
TEST(Grid, EverySizeTheGameAcceptsIsDealtClearable) {
    for (const kelvaro::SizeOption& size : kelvaro::kSizeOptions)
        EXPECT_TRUE(Game::canDeal(size.columns, size.rows)) << size.columns << "x" << size.rows;
    for (std::int32_t w = 1; w <= 9; ++w) {
        for (std::int32_t h = 1; h <= 9; ++h) {
            Game game(static_cast<std::uint32_t>(w * 10 + h));
            game.SetShuffle(9);
            if (game.setSize(w, h) == SizeChange::refused) continue;
            ASSERT_TRUE(game.newGame()) << w << "x" << h;
            EXPECT_EQ(game.tilesLeft(), w * h) << w << "x" << h;
            EXPECT_TRUE(game.solvable(false)) << w << "x" << h;
        }
    }
}

TEST(Grid, ShuffleAndDelayOnlyStoreTheirValue) {
    Game game(3);
    game.setSize(14, 6);
    game.newGame();
    const auto cells = game.Cells();
    game.SetShuffle(9);
    game.SetDelay(1000);
    EXPECT_EQ(game.GetShuffle(), 9);
    EXPECT_EQ(game.GetDelay(), 1000);
    EXPECT_EQ(game.Cells(), cells);
}

TEST(Grid, ClearDoListEmptiesTheList) {
    MoveList list{{0, 1, 0, 0, 1}, {0, 1, 1, 1, 2}};
    Game::clearDoList(list);
    EXPECT_TRUE(list.empty());
}

// The grid's masks look again only at the blocks of 32 cells written since the last query
// (the last block standing for everything from element 2,016 on), so a write in any block,
// at either end of it, must reach the next query; so must a whole new content and a copy.
TEST(JoinGrid, QueriesSeeEveryWriteWhateverBlockItFallsIn) {
    JoinGrid grid;
    grid.reset(62, 62); // the largest grid the masks hold
    const auto at = [](std::size_t i) {
        return History{static_cast<std::int32_t>(i % 62), static_cast<std::int32_t>(i / 62)};
    };
    const History partner = at(3843);
    grid.SetField(partner.x, partner.y, 5);
    std::int32_t x1, y1, x2, y2;
    ASSERT_FALSE(grid.firstPair(x1, y1, x2, y2, nullptr));
    for (const std::size_t index : {0u, 31u, 32u, 479u, 2015u, 2016u, 3842u}) {
        const History tile = at(index);
        grid.SetField(tile.x, tile.y, 5);
        ASSERT_TRUE(grid.firstPair(x1, y1, x2, y2, nullptr)) << "element " << index;
        EXPECT_EQ((std::set<std::pair<int, int>>{{x1, y1}, {x2, y2}}),
                  (std::set<std::pair<int, int>>{{tile.x, tile.y}, {partner.x, partner.y}}))
            << "element " << index;
        EXPECT_TRUE(JoinGrid(grid).joins(tile.x, tile.y, partner.x, partner.y));
        grid.SetField(tile.x, tile.y, 0);
        EXPECT_FALSE(grid.firstPair(x1, y1, x2, y2, nullptr)) << "element " << index;
    }

    std::vector<std::int32_t> cells(62 * 62, 0);
    cells[100] = cells[3000] = 7;
    grid.SetCells(cells);
    ASSERT_TRUE(grid.firstPair(x1, y1, x2, y2, nullptr));
    EXPECT_EQ(grid.GetField(x1, y1), 7);
    EXPECT_EQ(grid.tilesLeft(), 2);
    // A content of the wrong size is refused.
    grid.SetCells(std::vector<std::int32_t>(5, 1));
    EXPECT_EQ(grid.Cells(), cells);
}

} // namespace
