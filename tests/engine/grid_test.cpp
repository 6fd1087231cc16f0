// Tests of the grid: accessors at and beyond the edges, resizing, counting, the two setters
// and the grid's masks following every write.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/joining.h"
#include "tests/engine/testboard.h"

namespace {

TEST(Grid, ReadsOutsideTheGridGiveZeroAndWritesThereAreIgnored) {
    TestBoard board({"123", "456"});
    for (std::int32_t y = 0; y < 2; ++y)
        for (std::int32_t x = 0; x < 3; ++x)
            board.SetMarked(x, y, true);
    const std::vector<std::uint8_t> allOn(6, 1);

    const History outside[] = {{-1, 0}, {3, 0}, {0, -1}, {0, 2}, {-1, -1}, {3, 2}, {1000, 1}};
    for (const History& p : outside) {
        EXPECT_EQ(board.GetField(p.x, p.y), 0) << p.x << "," << p.y;
        EXPECT_FALSE(board.GetMarked(p.x, p.y)) << p.x << "," << p.y;
        board.SetField(p.x, p.y, 9);
        board.SetMarked(p.x, p.y, false);
    }
    EXPECT_EQ(board.picture(), (std::vector<std::string>{"123", "456"}));
    EXPECT_EQ(board.highlights(), allOn);

    // Cell (x, y) is element x + y * width.
    EXPECT_EQ(board.cells(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(board.GetField(2, 1), 6);
}

TEST(Grid, NeverSizedBoardHasNoCells) {
    TestBoard board;
    EXPECT_EQ(board.GetWidth(), 0);
    EXPECT_FALSE(board.GetMarked(0, 0));
    EXPECT_EQ(board.GetField(0, 0), 0);
    EXPECT_EQ(board.tilesLeft(), 0);
    board.SetField(0, 0, 3);
    EXPECT_EQ(board.tilesLeft(), 0);
    EXPECT_EQ(board.GetMarkX(), -1);
    EXPECT_EQ(board.GetPath(), kNoPath);
}

TEST(Grid, TilesLeftCountsTheOccupiedCells) {
    EXPECT_EQ(TestBoard({"1.2", "..3"}).tilesLeft(), 3);
    EXPECT_EQ(TestBoard({"...", "..."}).tilesLeft(), 0);
}

TEST(Grid, SettingTheCurrentSizeKeepsTheGame) {
    TestBoard board(3);
    board.setSize(14, 6);
    board.madeMove(0, 0, 1, 0);
    board.SetField(0, 0, 0);
    board.SetField(1, 0, 0);
    board.SetMarked(2, 2, true);
    const auto cells = board.cells();
    board.calls.clear();

    board.setSize(14, 6);
    EXPECT_EQ(board.cells(), cells);
    EXPECT_TRUE(board.canUndo());
    EXPECT_TRUE(board.GetMarked(2, 2));
    EXPECT_TRUE(board.calls.empty());
}

TEST(Grid, ANewSizeEmptiesEveryCellAndFlag) {
    TestBoard board(3);
    board.setSize(14, 6);
    board.SetMarked(0, 0, true);
    ASSERT_TRUE(board.setGridSize(18, 8));
    EXPECT_EQ(board.GetWidth(), 18);
    EXPECT_EQ(board.GetHeight(), 8);
    EXPECT_EQ(board.cells(), std::vector<std::int32_t>(18 * 8, 0));
    EXPECT_EQ(board.highlights(), std::vector<std::uint8_t>(18 * 8, 0));
    EXPECT_FALSE(board.setGridSize(18, 8));

    // setSize deals on the new grid.
    board.setSize(24, 12);
    EXPECT_EQ(board.tilesLeft(), 24 * 12);
}

TEST(Grid, ShuffleAndDelayOnlyStoreTheirValue) {
    TestBoard board(3);
    board.setSize(14, 6);
    const auto cells = board.cells();
    board.calls.clear();
    board.SetShuffle(9);
    board.SetDelay(1000);
    EXPECT_EQ(board.GetShuffle(), 9);
    EXPECT_EQ(board.GetDelay(), 1000);
    EXPECT_EQ(board.cells(), cells);
    EXPECT_TRUE(board.calls.empty());
}

TEST(Grid, ClearDoListEmptiesTheList) {
    TestBoard board({"11", "22"});
    MoveList list{{0, 1, 0, 0, 1}, {0, 1, 1, 1, 2}};
    board.clearDoList(list);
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
