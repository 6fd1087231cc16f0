// Tests of the joining rule: straight segments, the line search and the path it leaves.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "tests/engine/testboard.h"

namespace {

struct PathCase {
    const char* name;
    std::vector<std::string> picture;
    History from, to;
    bool joined;
    Path expected;
};

// A case prints as its name, in gtest's messages as in the test's name.
void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

// Hand-worked lines; every picture holds the two end tiles and whatever blocks the others.
const std::vector<PathCase> kPathCases = {
    {"NeighboursInARowJoinStraight",
     {"....", ".11.", "...."},
     {1, 1},
     {2, 1},
     true,
     {{{1, 1}, {2, 1}, {-2, -2}, {-2, -2}}}},
    {"NeighboursInAColumnJoinStraight",
     {"...", ".1.", ".1.", "..."},
     {1, 2},
     {1, 1},
     true,
     {{{1, 2}, {1, 1}, {-2, -2}, {-2, -2}}}},
    {"BlockedRowGoesThroughTheRingAbove",
     {"..1b.1.", "..cccc.", "......."},
     {2, 0},
     {5, 0},
     true,
     {{{2, 0}, {2, -1}, {5, -1}, {5, 0}}}},
    {"BlockedColumnGoesThroughTheRingLeft",
     {"1c.", "b..", "b..", "b..", "b..", "1.."},
     {0, 0},
     {0, 5},
     true,
     {{{0, 0}, {-1, 0}, {-1, 5}, {0, 5}}}},
    {"BothCornersFreeTakesTheRowFirst",
     {"1..", "...", "..1"},
     {0, 0},
     {2, 2},
     true,
     {{{0, 0}, {2, 0}, {2, 2}, {-2, -2}}}},
    {"BothCornersFreeFromTheOtherEnd",
     {"1..", "...", "..1"},
     {2, 2},
     {0, 0},
     true,
     {{{2, 2}, {0, 2}, {0, 0}, {-2, -2}}}},
    {"OneCornerBeatsThreeSegments",
     {"1.b", "...", "..1"},
     {0, 0},
     {2, 2},
     true,
     {{{0, 0}, {0, 2}, {2, 2}, {-2, -2}}}},
    {"ThreeSegmentsTryRightFirstAndNearestFirst",
     {".....", "1..b.", ".....", "c..1.", "....."},
     {0, 1},
     {3, 3},
     true,
     {{{0, 1}, {1, 1}, {1, 3}, {3, 3}}}},
    {"ThreeSegmentsTryDownBeforeLeft",
     {"....", "b.1c", "....", "1.d."},
     {2, 1},
     {0, 3},
     true,
     {{{2, 1}, {2, 2}, {0, 2}, {0, 3}}}},
    {"ProbePassesEmptyCellsOutToTheRing",
     {"...", ".1.", "..b", ".c1"},
     {1, 1},
     {2, 3},
     true,
     {{{1, 1}, {3, 1}, {3, 3}, {2, 3}}}},
    {"FourSegmentsAreNotEnough",
     {".....", ".x1x.", ".x.x.", ".x..y", ".xxx1"},
     {2, 1},
     {4, 4},
     false,
     kNoPath},
    {"EnclosedTileCannotBeJoined", {".b.", "b1b", ".b.", "..1"}, {1, 1}, {2, 3}, false, kNoPath},
};

class PathCases : public testing::TestWithParam<PathCase> {};

TEST_P(PathCases, FindPathLeavesTheExpectedLine) {
    const PathCase& c = GetParam();
    const Game board = gameOf(c.picture);
    Path line{{{7, 7}, {7, 7}, {7, 7}, {7, 7}}};
    const auto before = board.Cells();
    EXPECT_EQ(board.findPath(c.from.x, c.from.y, c.to.x, c.to.y, line), c.joined);
    EXPECT_EQ(line, c.expected);
    EXPECT_EQ(board.Cells(), before);
}

INSTANTIATE_TEST_SUITE_P(Lines, PathCases, testing::ValuesIn(kPathCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CanMakePath, TestsOnlyTheCellsStrictlyBetween) {
    const Game board = gameOf({"1.b1", "....", "c..."});
    struct Case {
        std::int32_t x1, y1, x2, y2;
        bool straight;
    };
    const Case cases[] = {
        {0, 0, 0, 0, true},    // one point
        {0, 0, 1, 0, true},    // neighbours: nothing between, the tiles themselves not tested
        {0, 0, 2, 0, true},    // (1, 0) is empty; the end tile at (2, 0) is not tested
        {0, 0, 3, 0, false},   // (2, 0) is in the way
        {3, 0, 0, 0, false},   // the same, from the other end
        {0, -1, 0, 3, false},  // (0, 0) and (0, 2) in the way
        {-1, -1, 4, -1, true}, // the ring row above the grid
        {-1, -1, -1, 3, true}, // the ring column left of the grid
        {1, 0, 3, 2, false},   // neither a row nor a column
        {-1, 2, 4, 2, false},  // (0, 2) in the way
        {5, 0, 5, 9, true},    // far outside the grid counts as empty
    };
    for (const Case& c : cases)
        EXPECT_EQ(board.canMakePath(c.x1, c.y1, c.x2, c.y2), c.straight)
            << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
}

TEST(FindSimplePath, WritesOnlyThePointsOfItsLine) {
    const Game board = gameOf({"1..", "...", "..1"});
    const Path marker{{{7, 7}, {8, 8}, {9, 9}, {6, 6}}};

    Path line = marker;
    ASSERT_TRUE(board.findSimplePath(0, 0, 0, 2, line));
    EXPECT_EQ(line, (Path{{{0, 0}, {0, 2}, {9, 9}, {6, 6}}}));

    line = marker;
    ASSERT_TRUE(board.findSimplePath(0, 0, 2, 2, line));
    EXPECT_EQ(line, (Path{{{0, 0}, {2, 0}, {2, 2}, {6, 6}}}));

    // A blocked line in one row gets no corner, and a failure writes nothing.
    const Game blocked = gameOf({"1b1", "...", "..."});
    line = marker;
    EXPECT_FALSE(blocked.findSimplePath(0, 0, 2, 0, line));
    EXPECT_EQ(line, marker);
}

// ----------------------------------------------------------------------------------------
// The line search against an independent one: a breadth-first search over (position,
// direction) on the grid with its ring, counting segments. Random positions come from deals
// with random tiles taken out.

int fewestSegments(const Game& b, History from, History to) {
    const int w = b.GetWidth() + 2;
    const int h = b.GetHeight() + 2;
    const std::array<History, 4> dirs{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    auto index = [&](int x, int y, int d) { return ((y + 1) * w + (x + 1)) * 4 + d; };
    std::vector<int> segments(static_cast<std::size_t>(w) * h * 4, 1 << 20);
    std::deque<std::array<int, 3>> queue;
    for (int d = 0; d < 4; ++d) {
        segments[index(from.x, from.y, d)] = 1;
        queue.push_back({from.x, from.y, d});
    }
    int best = 1 << 20;
    while (!queue.empty()) {
        const auto [x, y, d] = queue.front();
        queue.pop_front();
        const int s = segments[index(x, y, d)];
        // Carry on straight (same segment) or turn (one more segment), 0-1 BFS.
        for (int nd = 0; nd < 4; ++nd) {
            const int nx = x + dirs[nd].x;
            const int ny = y + dirs[nd].y;
            if (nx < -1 || ny < -1 || nx > b.GetWidth() || ny > b.GetHeight()) continue;
            const int ns = s + (nd == d ? 0 : 1);
            if (nx == to.x && ny == to.y) {
                best = std::min(best, ns);
                continue;
            }
            if (b.GetField(nx, ny) != 0) continue;
            if (ns < segments[index(nx, ny, nd)]) {
                segments[index(nx, ny, nd)] = ns;
                if (nd == d)
                    queue.push_front({nx, ny, nd});
                else
                    queue.push_back({nx, ny, nd});
            }
        }
    }
    return best;
}

// A path is a line of straight segments through empty positions of the grid and ring, from
// the first tile to the second, followed by (-2, -2) points only.
::testing::AssertionResult isValidLine(const Game& b, const Path& p, History from, History to) {
    if (!(p[0] == from)) return ::testing::AssertionFailure() << "does not start at the first tile";
    int n = 1;
    while (n < 4 && p[n].x != -2)
        ++n;
    for (int k = n; k < 4; ++k)
        if (!(p[k] == History{-2, -2}))
            return ::testing::AssertionFailure() << "point " << k << " after the end";
    if (n < 2 || !(p[n - 1] == to))
        return ::testing::AssertionFailure() << "does not end at the second tile";
    for (int k = 0; k + 1 < n; ++k) {
        if (p[k].x != p[k + 1].x && p[k].y != p[k + 1].y)
            return ::testing::AssertionFailure() << "segment " << k << " is not straight";
        if (!b.canMakePath(p[k].x, p[k].y, p[k + 1].x, p[k + 1].y))
            return ::testing::AssertionFailure() << "segment " << k << " is blocked";
        if (k > 0 && b.GetField(p[k].x, p[k].y) != 0)
            return ::testing::AssertionFailure() << "corner " << k << " holds a tile";
        if (p[k].x < -1 || p[k].y < -1 || p[k].x > b.GetWidth() || p[k].y > b.GetHeight())
            return ::testing::AssertionFailure() << "point " << k << " beyond the ring";
    }
    return ::testing::AssertionSuccess();
}

TEST(FindPath, AgreesWithAnIndependentSearchOnRandomPositions) {
    RandomGenerator pick(99);
    int joined = 0, refused = 0;
    for (std::size_t s = 0; s < Game::size_x.size(); ++s) {
        Game board(static_cast<std::uint32_t>(s + 1));
        board.setSize(Game::size_x[s], Game::size_y[s]);
        const int w = board.GetWidth(), h = board.GetHeight();
        for (int round = 0; round < 30; ++round) {
            board.newGame();
            // Take out a random share of the tiles, from none to nearly all.
            const int removals = pick.next() % (w * h);
            for (int i = 0; i < removals; ++i)
                board.SetField(pick.next() % w, pick.next() % h, 0);
            for (int trial = 0; trial < 200; ++trial) {
                const History a{pick.next() % w, pick.next() % h};
                const History c{pick.next() % w, pick.next() % h};
                if (a == c || board.GetField(a.x, a.y) == 0 || board.GetField(c.x, c.y) == 0)
                    continue;
                const bool expected = fewestSegments(board, a, c) <= 3;
                Path line;
                ASSERT_EQ(board.findPath(a.x, a.y, c.x, c.y, line), expected)
                    << "size " << w << "x" << h << " from " << a.x << "," << a.y << " to " << c.x
                    << "," << c.y;
                if (expected) {
                    ++joined;
                    ASSERT_TRUE(isValidLine(board, line, a, c));
                } else {
                    ++refused;
                    ASSERT_EQ(line, kNoPath);
                }
                // Whether a pair joins does not depend on which tile comes first.
                ASSERT_EQ(board.findPath(c.x, c.y, a.x, a.y, line), expected);
            }
        }
    }
    // Both answers must have been exercised for the comparison to mean anything.
    EXPECT_GT(joined, 1000);
    EXPECT_GT(refused, 1000);
}

} // namespace
