// Tests of the hint scan (its order and what it leaves alone) and of the greedy solvability test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/testboard.h"

namespace {

// An empty w x h picture with the given cells filled.
struct Tile {
    std::int32_t x, y;
    char id;
};
std::vector<std::string> emptyPicture(int w, int h, const std::vector<Tile>& tiles) {
    std::vector<std::string> rows(h, std::string(w, '.'));
    for (const Tile& t : tiles)
        rows[t.y][t.x] = t.id;
    return rows;
}

// Put `id` at (x, y) and fill its four neighbours with the next four ids of `walls`, each of
// which occurs only once on the board, so the tile cannot be joined to anything.
void boxIn(std::vector<std::string>& rows, int x, int y, char id, const char*& walls) {
    rows[y][x] = id;
    rows[y - 1][x] = *walls++;
    rows[y + 1][x] = *walls++;
    rows[y][x - 1] = *walls++;
    rows[y][x + 1] = *walls++;
}

struct HintCase {
    const char* name;
    std::vector<std::string> picture;
    History first, partner;
};

// A case prints as its name, in gtest's messages as in the test's name.
void PrintTo(const HintCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<HintCase> hintCases() {
    std::vector<HintCase> cases = {
        {"ColumnZeroIsScannedFirst",
         emptyPicture(6, 6, {{3, 0, '7'}, {3, 1, '7'}, {0, 4, '9'}, {1, 4, '9'}}),
         {0, 4},
         {1, 4}},
        {"PartnersAreTriedInColumnOrder",
         emptyPicture(6, 6, {{0, 0, '5'}, {2, 0, '5'}, {0, 3, '5'}, {5, 5, '5'}}),
         {0, 0},
         {0, 3}},
        // The first tile in column order that joins nothing is passed over; its id's other
        // tiles still pair with each other.
        {"ATileThatJoinsNothingIsPassedOver",
         {".b.....", "c1d....", ".e.....", "...1..1"},
         {3, 3},
         {6, 3}},
    };

    // Four tiles of id 1 that join nothing, then two more that join each other, later in
    // column order. Every tile is tried as first tile, however many of its id came before.
    std::vector<std::string> rows(16, std::string(30, '.'));
    const char* walls = "23456789abcdefgh";
    for (int k = 0; k < 4; ++k)
        boxIn(rows, 2 + 3 * k, 2, '1', walls);
    rows[5][20] = '1';
    rows[5][21] = '1';
    cases.push_back({"EveryTileOfAnIdIsTriedAsFirstTile", rows, {20, 5}, {21, 5}});
    return cases;
}

class HintCases : public testing::TestWithParam<HintCase> {};

TEST_P(HintCases, FindsThePairOfTheScanOrderAndLeavesTheBoardAlone) {
    const HintCase& c = GetParam();
    const Game board = gameOf(c.picture);
    const auto cells = board.Cells();

    std::int32_t x1 = 9, y1 = 9, x2 = 9, y2 = 9;
    Path hint = kNoPath;
    ASSERT_TRUE(board.getHint_I(x1, y1, x2, y2, hint));
    EXPECT_EQ((History{x1, y1}), c.first);
    EXPECT_EQ((History{x2, y2}), c.partner);
    EXPECT_EQ(board.Cells(), cells);

    // The hint's line is the line findPath gives for that pair.
    Path line;
    ASSERT_TRUE(board.findPath(x1, y1, x2, y2, line));
    EXPECT_EQ(hint, line);
}

INSTANTIATE_TEST_SUITE_P(Scan, HintCases, testing::ValuesIn(hintCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Hint, NoPairGivesMinusOneAndLeavesTheHintAlone) {
    const std::vector<std::vector<std::string>> pictures = {
        emptyPicture(14, 6, {}),
        {"....", ".12.", ".21.", "...."}, // two pairs crossed: neither can be joined
        {"1234"},                         // no id twice
    };
    for (const auto& picture : pictures) {
        const Game board = gameOf(picture);
        std::int32_t x1 = 5, y1 = 5, x2 = 5, y2 = 5;
        const Path untouched{{{3, 3}, {3, 4}, {-2, -2}, {-2, -2}}};
        Path hint = untouched;
        EXPECT_FALSE(board.getHint_I(x1, y1, x2, y2, hint)) << picture[0];
        EXPECT_EQ(x1, -1);
        EXPECT_EQ(y1, -1);
        EXPECT_EQ(x2, -1);
        EXPECT_EQ(y2, -1);
        EXPECT_EQ(hint, untouched);
    }
}

TEST(Hint, NoGridFindsNothing) {
    Game board;
    std::int32_t x1, y1, x2, y2;
    Path hint = kNoPath;
    EXPECT_FALSE(board.getHint_I(x1, y1, x2, y2, hint));
    EXPECT_TRUE(board.solvable(false));
}

// ----------------------------------------------------------------------------------------

struct SolvableCase {
    const char* name;
    std::vector<std::string> picture;
    bool cleared;
    std::vector<std::string> leftOver; // what the greedy clearing leaves
};

void PrintTo(const SolvableCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<SolvableCase> kSolvableCases = {
    {"EmptyBoard", {"....", "...."}, true, {"....", "...."}},
    {"NestedPairs", {".1221.", "..33.."}, true, {"......", "......"}},
    {"CrossedPairsStay",
     {"......", ".12.4.", ".21.4.", "......"},
     false,
     {"......", ".12...", ".21...", "......"}},
};

class SolvableCases : public testing::TestWithParam<SolvableCase> {};

TEST_P(SolvableCases, GreedyClearingResult) {
    const SolvableCase& c = GetParam();
    {
        Game board = gameOf(c.picture);
        board.madeMove(0, 0, 1, 0);
        const MoveList history = board.GetUndoList();
        EXPECT_EQ(board.solvable(false), c.cleared);
        EXPECT_EQ(pictureOf(board), c.picture);
        EXPECT_EQ(board.GetUndoList(), history);
    }
    {
        Game board = gameOf(c.picture);
        EXPECT_EQ(board.solvable(true), c.cleared);
        EXPECT_EQ(pictureOf(board), c.leftOver);
    }
}

INSTANTIATE_TEST_SUITE_P(Greedy, SolvableCases, testing::ValuesIn(kSolvableCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
