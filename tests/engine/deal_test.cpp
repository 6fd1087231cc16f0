// Tests of dealing: the lay-out pattern, the tile counts, the clearable deal and the reset state.
#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "codes/options.h"
#include "tests/engine/testboard.h"

namespace {

using Counts = std::map<std::int32_t, int>;

Counts countIds(const Game& b) {
    Counts counts;
    for (std::int32_t y = 0; y < b.GetHeight(); ++y)
        for (std::int32_t x = 0; x < b.GetWidth(); ++x)
            ++counts[b.GetField(x, y)];
    return counts;
}

// Tiles per id of each board size, as ranges of ids with their count.
struct IdRange {
    std::int32_t first, last;
    int count;
};
struct SizeCase {
    std::int32_t w, h;
    std::vector<IdRange> ids;
};
const std::vector<SizeCase> kSizes = {
    {14, 6, {{1, 14, 4}, {15, 28, 2}}},
    {18, 8, {{1, 28, 4}, {31, 31, 4}, {37, 43, 4}}},
    {24, 12, {{1, 28, 8}, {31, 31, 8}, {37, 43, 8}}},
    {26, 14, {{1, 6, 12}, {7, 28, 10}, {31, 31, 10}, {37, 39, 10}, {40, 43, 8}}},
    {30, 16, {{1, 12, 16}, {13, 28, 12}, {31, 31, 12}, {37, 43, 12}}},
};

Counts expectedCounts(const SizeCase& s) {
    Counts counts;
    for (const IdRange& r : s.ids)
        for (std::int32_t id = r.first; id <= r.last; ++id)
            counts[id] = r.count;
    return counts;
}

std::string sizeName(const SizeCase& s) {
    return std::to_string(s.w) + "x" + std::to_string(s.h);
}

TEST(LayOut, EveryBoardSizeGetsTheTileCountsOfItsSize) {
    for (const SizeCase& s : kSizes) {
        Game board;
        board.setGridSize(s.w, s.h);
        board.layOut();
        EXPECT_EQ(countIds(board), expectedCounts(s)) << sizeName(s);
    }
}

TEST(LayOut, RunsOfFourRowsAdvanceTheKindPerRun) {
    struct Column {
        std::int32_t w, h, x;
        std::string ids; // the column from the top, one character per cell
    };
    // 'j' is id 19, 's' id 28, 'v' id 31, 'H' id 43.
    const Column columns[] = {
        {18, 8, 0, "1111jjjj"},           // id 1, then id 19
        {18, 8, 17, "iiiiHHHH"},          // id 18, then id 43
        {14, 6, 0, "1111ff"},             // id 1, then id 15 in the two-row band
        {14, 6, 13, "eeeess"},            // id 14, then id 28
        {30, 16, 28, "vvvvnnnnhhhhbbbb"}, // runs 28, 58, 88, 118: ids 31, 23, 17, 11
    };
    for (const Column& c : columns) {
        Game board;
        board.setGridSize(c.w, c.h);
        board.layOut();
        std::string got;
        for (std::int32_t y = 0; y < c.h; ++y)
            got += charOfId(board.GetField(c.x, y));
        EXPECT_EQ(got, c.ids) << c.w << "x" << c.h << " column " << c.x;
    }
}

TEST(LayOut, SmallestBoardUsesOnlyTheFirst28Ids) {
    Game board;
    board.setGridSize(14, 6);
    board.layOut();
    for (const auto& [id, count] : countIds(board))
        EXPECT_TRUE(id >= 1 && id <= 28) << id;
}

// ----------------------------------------------------------------------------------------
// Deals of every size and level over many seeds.

// 200 seeds of every size and level, in two halves so that they run in parallel.
struct DealCase {
    SizeCase size;
    std::int32_t shuffle;
    std::uint32_t firstSeed;
};

// "18x8_shuffle5_seeds101", in gtest's messages and as the test's name.
void PrintTo(const DealCase& c, std::ostream* os) {
    *os << sizeName(c.size) << "_shuffle" << c.shuffle << "_seeds" << c.firstSeed;
}

class Deals : public testing::TestWithParam<DealCase> {};

TEST_P(Deals, EveryDealIsClearableKeepsTheCountsAndStartsAFreshGame) {
    const DealCase& c = GetParam();
    const Counts expected = expectedCounts(c.size);
    for (std::uint32_t seed = c.firstSeed; seed < c.firstSeed + 100; ++seed) {
        Game board(seed);
        board.SetShuffle(c.shuffle);
        board.setGridSize(c.size.w, c.size.h);
        // Leave some history of a game behind that the deal must reset.
        board.madeMove(0, 0, 1, 0);
        board.undo();
        board.madeMove(0, 0, 1, 0);

        ASSERT_TRUE(board.newGame()) << "seed " << seed;
        ASSERT_EQ(board.tilesLeft(), c.size.w * c.size.h) << "seed " << seed;
        ASSERT_EQ(countIds(board), expected) << "seed " << seed;
        ASSERT_FALSE(board.canUndo());
        ASSERT_FALSE(board.canRedo());

        const auto deal = board.Cells();
        ASSERT_TRUE(board.solvable(false)) << "seed " << seed;
        ASSERT_EQ(board.Cells(), deal);

        // The same seed gives the same deal.
        Game again(seed);
        again.SetShuffle(c.shuffle);
        again.setSize(c.size.w, c.size.h);
        again.newGame();
        for (std::int32_t i = 0; i < c.size.w * c.size.h; ++i)
            ASSERT_EQ(again.GetField(i % c.size.w, i / c.size.w), deal[i]) << "seed " << seed;
    }
}

std::vector<DealCase> dealCases() {
    std::vector<DealCase> cases;
    for (const SizeCase& s : kSizes)
        for (const kelvaro::LevelOption& level : kelvaro::kLevelOptions)
            for (std::uint32_t firstSeed : {1u, 101u})
                cases.push_back({s, level.shuffle, firstSeed});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(AllSizesAndLevels, Deals, testing::ValuesIn(dealCases()),
                         testing::PrintToStringParamName());

TEST(Deal, IsTheShuffledLayOutWhenThatIsClearable) {
    // Replays the shuffle with a generator of the same seed: w*h*shuffle swaps, each drawing
    // x1, y1, x2, y2 in this order. When the result is clearable the repair has nothing to do.
    int checked = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        Game expected;
        expected.setGridSize(14, 6);
        expected.layOut();
        RandomGenerator rng(seed);
        for (int i = 0; i < 14 * 6 * 5; ++i) {
            const auto x1 = rng.next() % 14, y1 = rng.next() % 6;
            const auto x2 = rng.next() % 14, y2 = rng.next() % 6;
            const auto id = expected.GetField(x1, y1);
            expected.SetField(x1, y1, expected.GetField(x2, y2));
            expected.SetField(x2, y2, id);
        }
        if (!expected.solvable(false)) continue;
        Game board(seed);
        board.SetShuffle(5);
        board.setSize(14, 6);
        board.newGame();
        EXPECT_EQ(pictureOf(board), pictureOf(expected)) << "seed " << seed;
        ++checked;
    }
    EXPECT_GT(checked, 5);
}

TEST(Deal, EachDealContinuesTheOneRandomSequence) {
    Game twice(7);
    twice.setSize(18, 8);
    twice.newGame();
    const auto first = twice.Cells();
    twice.newGame();
    EXPECT_NE(twice.Cells(), first);

    Game once(7);
    once.setSize(18, 8);
    once.newGame();
    EXPECT_EQ(once.Cells(), first);

    // Reseeding starts the sequence again.
    twice.seedRandom(7);
    twice.newGame();
    EXPECT_EQ(twice.Cells(), first);

    // A copy of a game deals on from where the original stood.
    Game copy = twice;
    twice.newGame();
    copy.newGame();
    EXPECT_EQ(copy.Cells(), twice.Cells());
}

TEST(Deal, WithoutAGridOnlyResetsTheGame) {
    Game board;
    board.madeMove(0, 0, 1, 0);
    board.SetStartTime(5);
    EXPECT_FALSE(board.newGame());
    EXPECT_EQ(board.tilesLeft(), 0);
    EXPECT_FALSE(board.canUndo());
    EXPECT_GT(board.GetStartTime(), 5);
}

TEST(Deal, KeepsLevelAndDelayAndSetsTheStartTime) {
    Game board;
    board.SetShuffle(9);
    board.SetDelay(750);
    board.setSize(14, 6);
    const auto before = static_cast<std::int32_t>(std::time(nullptr));
    board.newGame();
    const auto after = static_cast<std::int32_t>(std::time(nullptr));
    EXPECT_EQ(board.GetShuffle(), 9);
    EXPECT_EQ(board.GetDelay(), 750);
    EXPECT_GE(board.GetStartTime(), before);
    EXPECT_LE(board.GetStartTime(), after);
}

} // namespace
