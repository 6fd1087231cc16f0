// Tests of the grid: accessors at and beyond the edges, resizing, counting, the two setters
// and the record the cells keep of what was written.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/cellarray.h"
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

// The cells note which blocks of 32 were written (the last bit standing for everything from
// element 2,016 on), so that the hint scan can look at those alone.
TEST(CellArray, NotesTheBlocksWritten) {
    CellArray cells;
    cells.assign(3844, 0); // the largest grid the scan's masks hold, 62 x 62
    EXPECT_EQ(cells.takeChanges(), ~std::uint64_t{0}) << "a new content counts as all written";
    EXPECT_EQ(cells.takeChanges(), 0u);

    const struct {
        std::size_t index;
        int block;
    } writes[] = {{0, 0}, {31, 0}, {32, 1}, {479, 14}, {2015, 62}, {2016, 63}, {3843, 63}};
    for (const auto& w : writes) {
        cells[w.index] = 5;
        EXPECT_EQ(cells.takeChanges(), std::uint64_t{1} << w.block) << "element " << w.index;
        EXPECT_EQ(cells[w.index], 5);
    }

    // Reads note nothing; a chained assignment notes both elements.
    const CellArray& view = cells;
    EXPECT_EQ(view[100] + static_cast<std::int32_t>(cells[200]), 0);
    EXPECT_EQ(cells.takeChanges(), 0u);
    cells[1] = cells[64] = 7;
    EXPECT_EQ(cells.takeChanges(), 0b101u);
    EXPECT_EQ(cells[1], 7);

    // Whole assignments and bulk rewrites count as everything written.
    CellArray copy;
    copy = cells;
    EXPECT_EQ(copy.takeChanges(), ~std::uint64_t{0});
    EXPECT_EQ(copy, cells);
    cells.takeChanges();
    cells = std::vector<std::int32_t>(3844, 1);
    EXPECT_EQ(cells.takeChanges(), ~std::uint64_t{0});
    cells.rewrite([](std::vector<std::int32_t>& v) { v[7] = 2; });
    EXPECT_EQ(cells.takeChanges(), ~std::uint64_t{0});
    EXPECT_EQ(cells[7], 2);
}

} // namespace
