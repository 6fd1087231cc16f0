// Tests of the exact solver: against an exhaustive search on small grids, on positions the
// greedy clearing gets wrong, on positions it must prove unclearable, and within its budget.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/randomgenerator.h"
#include "engine/solver.h"
#include "tests/engine/testboard.h"

namespace {

// Every order of removals, each position looked at once: whether any order clears the board.
// With `together` (element indexes), only the orders that remove those two tiles as one pair.
bool clearableByExhaustiveSearch(Game& board, std::set<std::vector<std::int32_t>>& seen,
                                 std::pair<std::int32_t, std::int32_t> together = {-1, -1}) {
    if (board.tilesLeft() == 0) return true;
    if (!seen.insert(board.Cells()).second) return false;
    const auto [p, q] = together;
    const std::int32_t w = board.GetWidth();
    const std::int32_t n = w * board.GetHeight();
    for (std::int32_t a = 0; a < n; ++a) {
        const std::int32_t id = board.GetField(a % w, a / w);
        if (id == 0) continue;
        for (std::int32_t b = a + 1; b < n; ++b) {
            if (board.GetField(b % w, b / w) != id || !joins(board, a % w, a / w, b % w, b / w))
                continue;
            const bool touches = a == p || a == q || b == p || b == q;
            if (touches && !((a == p && b == q) || (a == q && b == p))) continue;
            board.SetField(a % w, a / w, 0);
            board.SetField(b % w, b / w, 0);
            const bool cleared = clearableByExhaustiveSearch(board, seen, together);
            board.SetField(a % w, a / w, id);
            board.SetField(b % w, b / w, id);
            if (cleared) return true;
        }
    }
    return false;
}

bool clearableByExhaustiveSearch(const std::vector<std::string>& picture,
                                 std::pair<std::int32_t, std::int32_t> together = {-1, -1}) {
    Game board = gameOf(picture);
    std::set<std::vector<std::int32_t>> seen;
    return clearableByExhaustiveSearch(board, seen, together);
}

SolveResult solve(const std::vector<std::string>& picture,
                  std::int64_t budget = kDefaultSolveBudget) {
    const Game board = gameOf(picture);
    return solveClearing(board.GetWidth(), board.GetHeight(), board.Cells(), budget);
}

// Replays the sequence on the picture: every pair holds its tile id on both cells and can be
// joined when its turn comes, and the board ends empty. Empty when all is well, else what went
// wrong.
std::string replay(const std::vector<std::string>& picture, const std::vector<Move>& sequence) {
    Game board = gameOf(picture);
    for (std::size_t k = 0; k < sequence.size(); ++k) {
        const Move& m = sequence[k];
        const std::string where = "pair " + std::to_string(k) + " (" + std::to_string(m.x1) + ", " +
                                  std::to_string(m.y1) + ")-(" + std::to_string(m.x2) + ", " +
                                  std::to_string(m.y2) + ")";
        if (m.tile == 0 || board.GetField(m.x1, m.y1) != m.tile ||
            board.GetField(m.x2, m.y2) != m.tile)
            return where + " is not two tiles of id " + std::to_string(m.tile);
        if (!joins(board, m.x1, m.y1, m.x2, m.y2)) return where + " cannot be joined";
        board.SetField(m.x1, m.y1, 0);
        board.SetField(m.x2, m.y2, 0);
    }
    if (board.tilesLeft() != 0) return std::to_string(board.tilesLeft()) + " tiles are left";
    return {};
}

bool greedyClears(const std::vector<std::string>& picture) {
    Game board = gameOf(picture);
    return board.solvable(false);
}

// A random w x h picture as a small deal: the cells filled with `kinds` ids (each on an even
// number of cells, as near to the same number as that allows), shuffled, and then up to a
// quarter of the tiles taken out in random pairs of one id.
std::vector<std::string> randomPicture(RandomGenerator& rng, int w, int h, int kinds) {
    const int cells = w * h;
    std::vector<char> ids;
    for (int p = 0; p < cells / 2; ++p) {
        const char id = static_cast<char>('1' + p % kinds);
        ids.push_back(id);
        ids.push_back(id);
    }
    ids.resize(static_cast<std::size_t>(cells), '.');
    for (int i = cells - 1; i > 0; --i)
        std::swap(ids[i], ids[rng.next() % (i + 1)]);
    const int takeOut = static_cast<int>(rng.next() % (cells / 8 + 1));
    for (int p = 0; p < takeOut; ++p) {
        const char id = static_cast<char>('1' + rng.next() % kinds);
        for (int k = 0; k < 2; ++k) {
            std::vector<int> at;
            for (int i = 0; i < cells; ++i)
                if (ids[i] == id) at.push_back(i);
            if (at.size() < 2) break;
            ids[at[rng.next() % at.size()]] = '.';
        }
    }
    std::vector<std::string> rows(h);
    for (int y = 0; y < h; ++y)
        rows[y].assign(ids.begin() + y * w, ids.begin() + (y + 1) * w);
    return rows;
}

std::string text(const std::vector<std::string>& picture) {
    std::string s;
    for (const std::string& row : picture)
        s += "\n  " + row;
    return s;
}

struct GridShape {
    int w, h, kinds, count;
};

// "5x4With5Kinds", in gtest's messages and as the test's name.
void PrintTo(const GridShape& g, std::ostream* os) {
    *os << g.w << "x" << g.h << "With" << g.kinds << "Kinds";
}

class AgainstExhaustiveSearch : public testing::TestWithParam<GridShape> {};

// Every answer on random small positions is the exhaustive search's, every clearing replays,
// and the positions include many where the greedy clearing fails although some order clears.
TEST_P(AgainstExhaustiveSearch, SameAnswerAndEveryClearingReplays) {
    const GridShape shape = GetParam();
    RandomGenerator rng(static_cast<std::uint32_t>(shape.w * 100 + shape.h));
    int greedyWrong = 0;
    int unclearable = 0;
    for (int k = 0; k < shape.count; ++k) {
        const auto picture = randomPicture(rng, shape.w, shape.h, shape.kinds);
        const bool expected = clearableByExhaustiveSearch(picture);
        const SolveResult r = solve(picture);
        ASSERT_NE(r.answer, Clearing::undecided) << text(picture);
        ASSERT_EQ(r.answer == Clearing::clearable, expected) << text(picture);
        if (r.answer == Clearing::clearable) {
            ASSERT_EQ(replay(picture, r.sequence), "") << text(picture);
            if (!greedyClears(picture)) ++greedyWrong;
        } else {
            EXPECT_TRUE(r.sequence.empty());
            ++unclearable;
        }
    }
    EXPECT_GT(greedyWrong, shape.count / 100);
    EXPECT_GT(unclearable, shape.count / 100);
}

INSTANTIATE_TEST_SUITE_P(SmallGrids, AgainstExhaustiveSearch,
                         testing::Values(GridShape{4, 4, 4, 1500}, GridShape{5, 4, 5, 1500},
                                         GridShape{6, 4, 6, 800}),
                         testing::PrintToStringParamName());

// Whether the tiles of `id` can all be paired off by lines joinable on the picture as it is.
bool pairsOffNow(const std::vector<std::string>& picture, char id) {
    Game board = gameOf(picture);
    std::vector<std::int32_t> tiles;
    for (std::int32_t i = 0; i < board.GetWidth() * board.GetHeight(); ++i)
        if (board.Cells()[i] == idOfChar(id)) tiles.push_back(i);
    const std::int32_t w = board.GetWidth();
    // Pair the first tile with each partner in turn (a handful of tiles: plain recursion).
    const auto pairOff = [&](auto& self, std::vector<std::int32_t> rest) -> bool {
        if (rest.empty()) return true;
        const std::int32_t a = rest[0];
        for (std::size_t j = 1; j < rest.size(); ++j) {
            const std::int32_t b = rest[j];
            if (!joins(board, a % w, a / w, b % w, b / w)) continue;
            std::vector<std::int32_t> others(rest.begin() + 1, rest.end());
            others.erase(others.begin() + static_cast<std::ptrdiff_t>(j - 1));
            if (self(self, others)) return true;
        }
        return false;
    };
    return !tiles.empty() && pairOff(pairOff, tiles);
}

// The rule the solver's safe removals rest on: when every tile of a kind can be paired off by
// lines joinable now, removing the whole kind never turns a clearable position into one that
// cannot be cleared. Checked with the exhaustive search on every such kind of many positions.
TEST(SafeRemoval, RemovingAKindThatPairsOffNowKeepsAPositionClearable) {
    RandomGenerator rng(7);
    int applied = 0;
    for (int k = 0; k < 1500; ++k) {
        const auto picture = randomPicture(rng, 5, 4, 3);
        if (!clearableByExhaustiveSearch(picture)) continue;
        for (char id = '1'; id <= '3'; ++id) {
            if (!pairsOffNow(picture, id)) continue;
            auto without = picture;
            for (std::string& row : without)
                std::replace(row.begin(), row.end(), id, '.');
            ASSERT_TRUE(clearableByExhaustiveSearch(without))
                << "without " << id << ":" << text(picture);
            ++applied;
        }
    }
    EXPECT_GT(applied, 500);
}

struct Fixture {
    const char* name;
    std::vector<std::string> picture;
};

void PrintTo(const Fixture& f, std::ostream* os) {
    *os << f.name;
}

// Positions the greedy clearing cannot clear, although an order of removals does.
const std::vector<Fixture> kGreedyFails = {
    // The scan first takes the 3s at (0, 2) and (1, 1), and then pairs the 1 at (0, 0) with
    // its first partner in column order, the 1 at (1, 2), through the cells they left. That
    // leaves the other two 1s, (2, 2) and (3, 3), crossed with the 3s at (3, 2) and
    // (2, 3): each pair then needs the other gone first. Pairing (0, 0) with (2, 2) and
    // (1, 2) with (3, 3) clears the board.
    {"TheScansFirstPairingLeavesACrossedBlock", {"12..", ".344", "3113", "2.31"}},
};

// Positions no order of removals can clear.
const std::vector<Fixture> kUnclearable = {
    // Each pair of a crossed block needs four segments while the other pair is there.
    {"CrossedPairsBlockEachOther", {"....", ".12.", ".21.", "...."}},
    // An id on an odd number of cells can never leave the board completely.
    {"AnOddCountOfOneId", {"11.", "1.."}},
    // The 3s can go, but the crossed block above them stays crossed: its tiles still have
    // their other pair beside them and below them.
    {"TheOnlyMoveLeavesACrossedBlock", {"....", ".12.", ".21.", ".33."}},
};

class GreedyFails : public testing::TestWithParam<Fixture> {};

TEST_P(GreedyFails, SolverFindsAClearingThatReplays) {
    const Fixture& f = GetParam();
    ASSERT_FALSE(greedyClears(f.picture));
    const SolveResult r = solve(f.picture);
    ASSERT_EQ(r.answer, Clearing::clearable);
    EXPECT_EQ(replay(f.picture, r.sequence), "");
}

INSTANTIATE_TEST_SUITE_P(HandMade, GreedyFails, testing::ValuesIn(kGreedyFails),
                         [](const testing::TestParamInfo<Fixture>& info) {
                             return std::string(info.param.name);
                         });

class Unclearable : public testing::TestWithParam<Fixture> {};

TEST_P(Unclearable, SolverProvesIt) {
    const Fixture& f = GetParam();
    ASSERT_FALSE(clearableByExhaustiveSearch(f.picture));
    const SolveResult r = solve(f.picture);
    EXPECT_EQ(r.answer, Clearing::notClearable);
    EXPECT_TRUE(r.sequence.empty());
}

INSTANTIATE_TEST_SUITE_P(HandMade, Unclearable, testing::ValuesIn(kUnclearable),
                         [](const testing::TestParamInfo<Fixture>& info) {
                             return std::string(info.param.name);
                         });

RuledOutPairs ruleOut(const std::vector<std::string>& picture) {
    const Game board = gameOf(picture);
    return ruleOutPairs(board.GetWidth(), board.GetHeight(), board.Cells());
}

// A pair of cells as "(x1, y1)-(x2, y2)", for comparing and for the messages.
std::string pairText(const std::vector<std::string>& picture,
                     std::pair<std::int32_t, std::int32_t> p) {
    const std::int32_t w = static_cast<std::int32_t>(picture.front().size());
    return "(" + std::to_string(p.first % w) + ", " + std::to_string(p.first / w) + ")-(" +
           std::to_string(p.second % w) + ", " + std::to_string(p.second / w) + ")";
}

// Every ruled-out pair is one that no order of removals can take off together, and a position
// with an id that cannot be paired off is one that no order of removals clears. Empty when all
// is well, else the first claim the exhaustive search refutes.
std::string refutedClaim(const std::vector<std::string>& picture, const RuledOutPairs& r) {
    for (const auto& pair : r.pairs)
        if (clearableByExhaustiveSearch(picture, pair))
            return "some clearing removes " + pairText(picture, pair) + " together";
    if (r.unpairable && clearableByExhaustiveSearch(picture)) return "the position is clearable";
    return {};
}

struct PairFixture {
    const char* name;
    std::vector<std::string> picture;
    std::vector<std::string> ruledOut; // as pairText writes them, in the order found
    bool unpairable;
};

void PrintTo(const PairFixture& f, std::ostream* os) {
    *os << f.name;
}

const std::vector<PairFixture> kPairFixtures = {
    // The 1 at (1, 0) gets out only by the ring above it, and from there it reaches another 1
    // only once the 3 at (0, 0) or the 2 at (2, 0) is gone. While it and any partner stay,
    // nothing else can go (the 2s, the 3s and the other two 1s each need some of the others
    // gone first), so no 1 can ever be its partner and the 1s cannot be paired off.
    {"ATileNoPartnerCanEverReach",
     {"312", "131", "2.1"},
     {"(1, 0)-(0, 1)", "(1, 0)-(2, 1)", "(1, 0)-(2, 2)", "(0, 1)-(2, 1)", "(0, 1)-(2, 2)"},
     true},
    // Of the 1s, only the pairing (0, 0)-(2, 0) with (1, 1)-(2, 2) is left, which is fine; but
    // the 2 at (3, 1) is left without any partner.
    {"OneKindKeepsAPairingTheOtherNone",
     {"1214", "2132", "4213"},
     {"(0, 0)-(1, 1)", "(0, 0)-(2, 2)", "(2, 0)-(1, 1)", "(2, 0)-(2, 2)", "(1, 0)-(3, 1)",
      "(1, 0)-(1, 2)", "(0, 1)-(3, 1)", "(0, 1)-(1, 2)", "(3, 1)-(1, 2)"},
     true},
    // Three pairings of the 1s are ruled out, and the one left clears the board: the rule
    // prunes a clearable position without proving anything wrong.
    {"RulesOutPairingsOfAClearablePosition",
     {"123", "231", "1.1"},
     {"(0, 0)-(2, 1)", "(0, 0)-(2, 2)", "(2, 1)-(0, 2)"},
     false},
};

class SolverRuleOutPairs : public testing::TestWithParam<PairFixture> {};

TEST_P(SolverRuleOutPairs, FiresAndTheExhaustiveSearchAgrees) {
    const PairFixture& f = GetParam();
    const RuledOutPairs r = ruleOut(f.picture);
    ASSERT_TRUE(r.complete);
    std::vector<std::string> found;
    for (const auto& pair : r.pairs)
        found.push_back(pairText(f.picture, pair));
    EXPECT_EQ(found, f.ruledOut);
    EXPECT_EQ(r.unpairable, f.unpairable);
    EXPECT_EQ(refutedClaim(f.picture, r), "") << text(f.picture);
    EXPECT_EQ(clearableByExhaustiveSearch(f.picture), !f.unpairable);
}

INSTANTIATE_TEST_SUITE_P(HandMade, SolverRuleOutPairs, testing::ValuesIn(kPairFixtures),
                         [](const testing::TestParamInfo<PairFixture>& info) {
                             return std::string(info.param.name);
                         });

// On random small positions, no pair ruled out is removed together by any clearing and no
// position called unpairable is clearable; and the rule does rule out pairs on many of them.
TEST(SolverRuleOutPairs, EveryClaimHoldsAgainstTheExhaustiveSearch) {
    RandomGenerator rng(2026);
    int fired = 0;
    int unpairable = 0;
    for (const GridShape shape : {GridShape{3, 3, 3, 600}, GridShape{4, 3, 3, 600},
                                  GridShape{4, 4, 4, 400}, GridShape{5, 4, 5, 200}}) {
        for (int k = 0; k < shape.count; ++k) {
            const auto picture = randomPicture(rng, shape.w, shape.h, shape.kinds);
            const RuledOutPairs r = ruleOut(picture);
            ASSERT_TRUE(r.complete) << text(picture);
            ASSERT_EQ(refutedClaim(picture, r), "") << text(picture);
            fired += r.pairs.empty() ? 0 : 1;
            // Positions with an id on an odd number of cells are unpairable from the start.
            std::string tiles;
            for (const std::string& row : picture)
                tiles += row;
            const bool even = std::all_of(tiles.begin(), tiles.end(), [&](char c) {
                return c == '.' || std::count(tiles.begin(), tiles.end(), c) % 2 == 0;
            });
            unpairable += r.unpairable && even ? 1 : 0;
        }
    }
    EXPECT_GT(fired, 100);
    EXPECT_GT(unpairable, 5);
}

// The two positions of the solver's benchmark (18x8) that once took more than the default
// budget: the pair rule proves both unclearable, well within it.
TEST(SolverBudget, TheBenchmarksHardestUnclearablePositionsAreDecided) {
    const std::vector<std::string> before = {
        ".Fi8H.o1l65pnbDc..", "f1djb.DfCsFaE..3eo", ".qn5h1r3373dFenlBG", ".fnksok.FdGCrh9mla",
        ".6kr7Bj.gGDbe7BmvC", "8dbEGh2.85cvmfCgma", "Dejgsai..8vc91gjl4", "Bo4vkpq.sih257Hirc"};
    std::vector<std::string> after = before;
    after[0][7] = '.';
    after[2][5] = '.';
    for (const auto& picture : {before, after}) {
        const SolveResult r = solve(picture);
        EXPECT_EQ(r.answer, Clearing::notClearable) << text(picture);
        EXPECT_LE(r.work, kDefaultSolveBudget / 2);
        EXPECT_TRUE(ruleOut(picture).unpairable);
    }
}

TEST(SolverEdges, AnEmptyBoardIsClearedByNoRemovals) {
    const SolveResult r = solveClearing(3, 2, std::vector<std::int32_t>(6, 0));
    EXPECT_EQ(r.answer, Clearing::clearable);
    EXPECT_TRUE(r.sequence.empty());
}

TEST(SolverEdges, CellsThatDoNotFitTheSizeAreUndecided) {
    EXPECT_EQ(solveClearing(3, 2, std::vector<std::int32_t>(5, 0)).answer, Clearing::undecided);
    EXPECT_EQ(solveClearing(-1, 2, std::vector<std::int32_t>(2, 1)).answer, Clearing::undecided);
}

// A whole board with a single id: every tile is one kind. The search stays within its budget
// and answers; a budget too small for it leaves the answer open instead of guessing.
TEST(SolverBudget, RunningOutOfWorkIsUndecidedNeverAGuess) {
    const std::vector<std::string> full(8, std::string(18, '1'));
    const SolveResult enough = solve(full);
    ASSERT_EQ(enough.answer, Clearing::clearable);
    EXPECT_EQ(replay(full, enough.sequence), "");
    EXPECT_LE(enough.work, kDefaultSolveBudget);

    const SolveResult tight = solve(full, 10);
    EXPECT_EQ(tight.answer, Clearing::undecided);
    EXPECT_TRUE(tight.sequence.empty());
    EXPECT_LE(tight.work, 10);
}

} // namespace
