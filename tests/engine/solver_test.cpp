// Tests of the exact solver: against an exhaustive search on small grids, on positions the
// greedy clearing gets wrong, on positions it must prove unclearable, and within its budget.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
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

SolveResult solveExactly(const std::vector<std::string>& picture,
                         std::int64_t budget = kDefaultSolveBudget) {
    const Game board = gameOf(picture);
    return exactSearch(board.GetWidth(), board.GetHeight(), board.Cells(), budget);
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

// Clearable positions of real play (hard deals, then random removals) that the greedy
// clearing fails, on which the search comes back to the same cells under other commitments:
// a state proved unclearable with one set of commitments is clearable with another, so the
// table of unclearable states must tell them apart.
const std::vector<Fixture> kRevisitedUnderOtherCommitments = {
    {"HardDealOfSeed39On14x6After9Removals",
     {"1emdp28h3.....", "e3cbdaeigjb..5", "kao4.cn..r6q.b", "gd89.k6..539fh", "l4eq1a5b7m3.ra",
      "i2ldfn7j5...op"}},
    {"HardDealOfSeed38On14x6After5Removals",
     {"pc79nb34f82.e.", ".6rla5ed444.og", "ael1jscd7qpjok", "13si8ena81chf.", "36821adr7bbgd.",
      "..h5i3qbkc97.."}},
    {"HardDealOfSeed111On14x6After6Removals",
     {"i.2jsc1ahn.8ge", "13nc53821j4opd", "b4b83b7a9b8csk", "af9r.pelq4cd25", "fe....mqho27a1",
      "i.g.l.ek3.4mr."}},
    {"HardDealOfSeed133On18x8After50Removals",
     {"..6E..........2a..", "r.............c3..", ".......r..i..HfkH.", ".......393E..8...h",
      "..F.....a.3sco.1Es", "..o....6h.19q2q.8.", "..........fkidE...", "..........d..F...."}},
    {"HardDealOfSeed16On18x8After40Removals",
     {".v.Bg2a....Hbn6cCi", ".1E..........vE.vB", "sD9b.......D.bG.j5", "q.7h......qCG5hDr6",
      "..ml1.r...2m3j.svC", "g.........cHF7.D.l", "............C9.a.F", ".b...3....i..n...."}},
    {"HardDealOfSeed63On18x8After37Removals",
     {"e....FBg.....l....", "68.3..f3........v.", "bD.l.Hnf.G.EDkf...", "pbD..7.k.C..Bk..dk",
      "j6..rq..j...eq..Ee", "G.9aC19.vs..nfem51", "r.5r..H.7.....DFa.", "d.sm.g8..r....p..."}},
    {"HardDealOfSeed118On26x14After139Removals",
     {"............D.............", "..G.....F......q..1.......", "...............B..k..p8B..",
      "6f..........s..9..c..dq...", "e...........i.....85.6El8.", "............p..cD7C6Fd.n..",
      "....h.......jn.brD2Hj...f.", "..1.........sfsv9hpso...F4", "..c........ae5v6.c..D....p",
      "b2..F......3E.4l.f7r......", "....o..........b.k..b.....", "............H..3.i.......G",
      "...........C...8....a.....", ".........................."}},
};

class RevisitedUnderOtherCommitments : public testing::TestWithParam<Fixture> {};

// The exact search on its own as well: the quick searches before it may clear a position
// without ever coming back to a state.
TEST_P(RevisitedUnderOtherCommitments, SolverFindsAClearingThatReplays) {
    const Fixture& f = GetParam();
    ASSERT_FALSE(greedyClears(f.picture));
    for (const SolveResult& r : {solve(f.picture), solveExactly(f.picture)}) {
        ASSERT_EQ(r.answer, Clearing::clearable) << text(f.picture);
        EXPECT_EQ(replay(f.picture, r.sequence), "");
    }
}

INSTANTIATE_TEST_SUITE_P(RealPlay, RevisitedUnderOtherCommitments,
                         testing::ValuesIn(kRevisitedUnderOtherCommitments),
                         [](const testing::TestParamInfo<Fixture>& info) {
                             return std::string(info.param.name);
                         });

StuckTiles stuck(const std::vector<std::string>& picture) {
    const Game board = gameOf(picture);
    return stuckTiles(board.GetWidth(), board.GetHeight(), board.Cells());
}

// The deadlock rule written plainly: take off, one at a time, any tile that can be joined past
// the tiles still on to another tile of its id, on the board or already taken off. The tiles
// left, in order, are stuck. (Taking tiles off only opens lines, so the order does not matter.)
std::vector<std::int32_t> stuckByThePlainRule(const std::vector<std::string>& picture) {
    Game board = gameOf(picture);
    const std::vector<std::int32_t> ids = board.Cells();
    const std::int32_t w = board.GetWidth();
    const auto n = static_cast<std::int32_t>(ids.size());
    for (bool changed = true; changed;) {
        changed = false;
        for (std::int32_t t = 0; t < n; ++t) {
            if (board.GetField(t % w, t / w) == 0) continue;
            for (std::int32_t p = 0; p < n; ++p) {
                if (p == t || ids[p] != ids[t] || !joins(board, t % w, t / w, p % w, p / w))
                    continue;
                board.SetField(t % w, t / w, 0);
                board.SetField(p % w, p / w, 0);
                changed = true;
                break;
            }
        }
    }
    std::vector<std::int32_t> left;
    for (std::int32_t t = 0; t < n; ++t)
        if (board.GetField(t % w, t / w) != 0) left.push_back(t);
    return left;
}

// Full boards of the five sizes on which no two tiles of one id can be joined: nothing can
// ever go. (Each side of the ring holds at most one tile of an id, and no two tiles of an id
// are neighbours.)
const std::vector<Fixture> kNothingJoins = {
    {"Full14x6",
     {"c7bn38214l9e6r", "mdjh89i3i5s49a", "dep4qp2b56oecd", "fd1351ga182c6l", "4785s7bo6ak937",
      "kjfbganrqhcem2"}},
    {"Full18x8",
     {"lzx1bd9igp742cvoej", "ntdwvhp1ogfg5tsn4i", "A29en57aAqd5nyjuyw", "um8b3is2m8lkxhr6qs",
      "tzylt34zp9s5v6f48e", "muowdqca3kjArxhx1r", "if7umfq6ca3zveb6k9", "brwg1aopky2hclAj87"}},
    {"Full24x12",
     {"by9vr7aswguoinqx8pzm5lh6", "4afrdy675lah3rj3Aslighpx", "8me4gwivc1759hqkjw4duldn",
      "ryte1fwbo3smf4acvxu6nmc2", "vmsuedmdb9jatwljt2ywmal1", "tn2nfb8tofzhpey2s36v1dht",
      "3v5j4uq73pvA2fAzju4gn1Ak", "63c1r5gbq1i9giy8d7wkocsu", "9a6Al8k6or8b7ezqve2c9p95",
      "xwrxgApfhk4zq7xc65psm81A", "zj5koebnxtbilcygok2izqh8", "yonqArjf37ae4zxd2uk9ipts"}},
    {"Full26x14",
     {"ik2wgAqz65pfyx3r918jochatd", "3xalrcb4a72i1kv8fk58etAt3s", "b7x1v6euxny7i9escstczjq9rp",
      "fdzqlh21shbynh5k5l28j4w7wu", "2p1fyxnap1yk65ofor46uh4ufv", "msebiA96zdgy8mjhp19zmu6Ahb",
      "zq5rm8apgnelplqwgmbvx7f9lx", "cor3Adt1ejsi4qkivb94va2tmf", "g2nAakorcu2md3cdup3owgtns7",
      "Agwgdgs6q3wi1l7ceq4v742plj", "6ordl38u5szfwh8oduytj8ojmA", "4kinp2e1wAkrnbjyv5enbkzm4a",
      "xcxio7yda1tqj9qh2zm3v65yc9", "h23za9rsf5ien6vb1u87xlwtAg"}},
    {"Full30x16",
     {"lkosjwcadbfr8vepA2n3xugzt65h4m", "malmc5mpzx89r8rw13jmptena1xoub",
      "cmvqupz5i27f2Aw6m6hxcyf5e89hkj", "n2c3o8jtv7q96pthz96dlsjAububiw",
      "scljktvdiflfob12A6343m852xhuo6", "i1vi6rk84hdxhkna2b1awie4qa7jga",
      "ev6gmi5xsy5ebqh45a9kq96koiafjn", "7jd74gkb8A9sktgsnezo9kshw1otyx",
      "AluAhmtu2pb3rufld7dAa79yn845xc", "zAcjq1dln35joioiqegzs92k35w371",
      "tr46n2larAv4fmcnmil1pydhnvjs5g", "3yrq4sa7ebo3bi8ytfgpzl82gkthme",
      "wpAegdcoy3n7x4n9w19kq7y7fg7c25", "dfrfl1s4zuqu2jol6bwg1vegx1evj3",
      "x98ycynda9ro8hkiwqb6rpvzd4cpfz", "h6rw15e8tAyc24iagmpqzvfl7bsu3d"}},
};

// Boards on which some tiles can go and some cannot.
const std::vector<Fixture> kSomeTilesGo = {
    // The 1s at (6, 2) and (7, 2) are neighbours, boxed in; once they are gone the 2s above
    // and below them, the 3s and the 4s beside them join straight through their cells; the
    // rest of the full board stays.
    {"ABoxedInPairOpensAPlusShapedHole",
     {"57c9ndpf6glqeb", "p8egqe2389ar85", "jfmbg4114khim7", "b7fd5s23h9i68h", "cfhadbdcor6i5a",
      "ga6nie9ok7cjls"}},
    // Real play (a hard deal, then random removals): some tiles stuck, many not.
    {"RealPlay14x6Seed23",
     {"21dg7ah3dik4..", "acro9mf7c926on", "43dbrq.p11j9ce", "bd55...6h4libg", "2b237el515cn8k",
      ".8.f.3.4mp9jq7"}},
    {"RealPlay18x8Seed3",
     {".Fi8H.o.l65pnbD...", ".1djb.DfCsFaE..3e.", ".qn5h.r..73dFenlBG", "..nks.k.FdGCrh9ml.",
      ".6kr7Bj.gGDbe7BmvC", "8dbEGh2..5cvmfCgm.", "Dejgsai...vc91gjl4", "Bo4vkpq.s.h257H.r."}},
    {"RealPlay24x12Seed26",
     {"........................", "..............b.........", ".......j................",
      ".......h7D2.............", "...v..mqr...............", "...5.FiDhg.....7........",
      "..p9.67rGa.9.36s....9...", "...8fsEhklndpgFa........", "..ol5.2Be9Eoqhli........",
      "....e.fbj3.dl.B.........", "7..G8.k..n..m...v.......", "........................"}},
    {"RealPlay30x16Seed54",
     {"..............................", ".........E....................",
      "....7.........................", "..............................",
      "........mr..a.........k.....h3", "........eF4.3........Ga.......",
      "...C...fd8hbp..8......c.......", "...b...q7f..1sE.....l..rB.....",
      "........p...s1c4n.......gG..n.", "...n..3m....dga.3.......e.....",
      "..Fa................q.........", "......kln........C............",
      "..............................", "..............B...............",
      "..............................", ".............................."}},
};

class DeadlockTest : public testing::TestWithParam<Fixture> {};

TEST_P(DeadlockTest, StuckTilesAreThoseThePlainRuleLeaves) {
    const Fixture& f = GetParam();
    const StuckTiles r = stuck(f.picture);
    ASSERT_TRUE(r.complete);
    EXPECT_EQ(r.cells, stuckByThePlainRule(f.picture)) << text(f.picture);
}

INSTANTIATE_TEST_SUITE_P(NothingJoins, DeadlockTest, testing::ValuesIn(kNothingJoins),
                         [](const testing::TestParamInfo<Fixture>& info) {
                             return std::string(info.param.name);
                         });
INSTANTIATE_TEST_SUITE_P(SomeTilesGo, DeadlockTest, testing::ValuesIn(kSomeTilesGo),
                         [](const testing::TestParamInfo<Fixture>& info) {
                             return std::string(info.param.name);
                         });

// A tile with a tile on all four sides can leave only into a neighbour's cell, so the test
// gives a pair to the line search only when neither tile is boxed in or the two are
// neighbours. Where nothing joins, one round tries every such pair once and nothing else.
TEST(DeadlockTest, ABoxedInTileGoesToTheLineSearchOnlyWithANeighbour) {
    for (const Fixture& f : kNothingJoins) {
        const Game board = gameOf(f.picture);
        const std::vector<std::int32_t> ids = board.Cells();
        const std::int32_t w = board.GetWidth();
        const std::int32_t h = board.GetHeight();
        const auto boxedIn = [&](std::int32_t c) {
            const std::int32_t x = c % w;
            const std::int32_t y = c / w;
            return x > 0 && y > 0 && x + 1 < w && y + 1 < h;
        };
        std::int64_t expected = 0;
        for (std::int32_t t = 0; t < w * h; ++t) {
            for (std::int32_t p = 0; p < w * h; ++p) {
                const std::int32_t dx = t % w - p % w;
                const std::int32_t dy = t / w - p / w;
                if (p != t && ids[p] == ids[t] &&
                    ((!boxedIn(t) && !boxedIn(p)) || dx * dx + dy * dy == 1))
                    ++expected;
            }
        }
        const StuckTiles r = stuck(f.picture);
        EXPECT_EQ(r.cells.size(), ids.size()) << f.name;
        EXPECT_EQ(r.lineSearches, expected) << f.name;
    }
}

// A full 14x6 board from real play that the greedy clearing fails: clearable, and on the way
// the exact search on its own runs every kind of step, the pair test included.
const std::vector<std::string> kFull14x6 = {"8l3158cka2gkao", "3ng5f51c9o3l4c", "3hhe3ka3ab7fl7",
                                            "8h4hm54jdoagoe", "7imf2jgjo8hd1l", "cf4ikb7ojhna91"};
// Four kinds with 22 to 54 tiles each on a full 18x8 board: nearly every order of removals
// clears it, but not the greedy clearing's.
const std::vector<std::string> kFourKinds18x8 = {
    "333214431343313441", "332341343134134314", "421341122113133223", "243114211231312332",
    "211342341211233311", "123124432111323311", "111132343221141111", "111123432312411111"};

const std::vector<Fixture> kHardForTheGreedyClearing = {
    {"AFull14x6BoardFromRealPlay", kFull14x6},
    {"FourKindsOnAFull18x8Board", kFourKinds18x8},
};

class HardForTheGreedyClearing : public testing::TestWithParam<Fixture> {};

TEST_P(HardForTheGreedyClearing, BothSearchesClearItWellWithinTheBudget) {
    const Fixture& f = GetParam();
    ASSERT_FALSE(greedyClears(f.picture));
    for (const SolveResult& r : {solve(f.picture), solveExactly(f.picture)}) {
        ASSERT_EQ(r.answer, Clearing::clearable) << text(f.picture);
        EXPECT_EQ(replay(f.picture, r.sequence), "");
        EXPECT_LE(r.work, kDefaultSolveBudget / 4);
    }
}

INSTANTIATE_TEST_SUITE_P(Grids, HardForTheGreedyClearing,
                         testing::ValuesIn(kHardForTheGreedyClearing),
                         [](const testing::TestParamInfo<Fixture>& info) {
                             return std::string(info.param.name);
                         });

// Empty when the answer at a smaller budget is one the whole search allows: undecided, or
// the same answer (with a clearing that replays); else what is wrong.
std::string answerFault(const std::vector<std::string>& picture, const SolveResult& part,
                        Clearing whole, std::int64_t budget) {
    const std::string at = " at a budget of " + std::to_string(budget);
    if (part.work > budget) return "more work than the budget" + at;
    if (part.answer == Clearing::undecided) return {};
    if (part.answer != whole) return "another answer than the whole search's" + at;
    if (part.answer == Clearing::clearable && !replay(picture, part.sequence).empty())
        return "a clearing that does not replay" + at;
    return {};
}

// Where a step ends (a quick search, an attempt of the exact search, the pair test) the
// budget may run out exactly as the step finishes without a proof; the answer must then be
// undecided, never the step's "not found". Every budget from two below to two above the end
// of every step, for the full 14x6 board (clearable; the exact search alone reaches the pair
// test) and the hardest unclearable 18x8 position of the benchmark (proved by the pair test).
TEST(SolverBudget, AroundTheEndOfEveryStepTheAnswerIsUndecidedOrTheWholeSearchs) {
    const std::vector<std::string> unclearable18x8 = {
        ".Fi8H.o1l65pnbDc..", "f1djb.DfCsFaE..3eo", ".qn5h1r3373dFenlBG", ".fnksok.FdGCrh9mla",
        ".6kr7Bj.gGDbe7BmvC", "8dbEGh2.85cvmfCgma", "Dejgsai..8vc91gjl4", "Bo4vkpq.sih257Hirc"};
    int pairTestEnds = 0;
    for (const auto& picture : {kFull14x6, unclearable18x8}) {
        for (const auto search : {&solve, &solveExactly}) {
            const SolveResult whole = search(picture, kDefaultSolveBudget);
            ASSERT_NE(whole.answer, Clearing::undecided) << text(picture);
            ASSERT_GE(whole.stages.size(), 2u);
            for (const SolveStage& stage : whole.stages) {
                pairTestEnds += stage.step == SolveStep::pairTest ? 1 : 0;
                for (std::int64_t b = std::max<std::int64_t>(1, stage.workAtEnd - 2);
                     b <= stage.workAtEnd + 2; ++b)
                    ASSERT_EQ(answerFault(picture, search(picture, b), whole.answer, b), "")
                        << text(picture);
            }
        }
    }
    EXPECT_GE(pairTestEnds, 2);
}

// Positions of real play (hard deals, then random removals) that the greedy clearing fails,
// from 14x6 and 18x8, with the whole search's answer: at random smaller budgets the answer is
// undecided or that one, and a clearing replays. So a "no" comes only with the end of a proof.
TEST(SolverBudget, AtARandomBudgetTheAnswerIsUndecidedOrTheWholeSearchs) {
    RandomGenerator rng(21);
    int positions = 0;
    int noBeforeTheEnd = 0;
    int yesBeforeTheEnd = 0;
    for (const auto& [w, h, wanted] : {std::tuple{14, 6, 200}, std::tuple{18, 8, 100}}) {
        Game board;
        board.SetShuffle(9);
        board.setGridSize(w, h);
        int found = 0;
        for (std::uint32_t seed = 1; found < wanted; ++seed) {
            board.seedRandom(seed);
            board.newGame();
            for (int move = 0; found < wanted; ++move) {
                std::int32_t x1, y1, x2, y2;
                Path line;
                if (!board.getHint_I(x1, y1, x2, y2, line)) break;
                // A random joinable pair of a random tile's id, else the hint's.
                const std::int32_t a = static_cast<std::int32_t>(rng.next() % (w * h));
                for (std::int32_t b = 0; b < w * h; ++b) {
                    const std::int32_t id = board.GetField(a % w, a / w);
                    if (b != a && id != 0 && board.GetField(b % w, b / w) == id &&
                        joins(board, a % w, a / w, b % w, b / w)) {
                        x1 = a % w, y1 = a / w, x2 = b % w, y2 = b / w;
                        break;
                    }
                }
                board.SetField(x1, y1, 0);
                board.SetField(x2, y2, 0);
                const std::vector<std::string> picture = pictureOf(board);
                if (move % 3 != 0 || greedyClears(picture)) continue;
                ++found;
                ++positions;
                const SolveResult whole = solve(picture);
                ASSERT_NE(whole.answer, Clearing::undecided) << text(picture);
                for (int k = 0; k < 3; ++k) {
                    const std::int64_t b = 1 + static_cast<std::int64_t>(rng.next()) % whole.work;
                    const auto search = k == 2 ? &solveExactly : &solve;
                    const SolveResult part = search(picture, b);
                    ASSERT_EQ(answerFault(picture, part, whole.answer, b), "") << text(picture);
                    noBeforeTheEnd += part.answer == Clearing::notClearable && b < whole.work;
                    yesBeforeTheEnd += part.answer == Clearing::clearable && b < whole.work;
                }
            }
        }
    }
    EXPECT_EQ(positions, 300);
    EXPECT_GT(noBeforeTheEnd, 10);
    EXPECT_GT(yesBeforeTheEnd, 10);
}

// A position the greedy clearing clears (every deal is one) is answered by it, with the
// hint scan's pairs in order, for a small share of the budget.
TEST(SolverQuickSearches, AGreedyClearingIsTheAnswerAtOnce) {
    for (std::size_t s = 0; s < Game::size_x.size(); ++s) {
        Game board;
        board.SetShuffle(9);
        board.setGridSize(Game::size_x[s], Game::size_y[s]);
        board.seedRandom(7);
        ASSERT_TRUE(board.newGame());
        const std::vector<std::string> picture = pictureOf(board);
        const SolveResult r = solve(picture);
        ASSERT_EQ(r.answer, Clearing::clearable);
        ASSERT_EQ(r.stages.size(), 1u);
        EXPECT_EQ(r.stages.front().step, SolveStep::greedy);
        EXPECT_LE(r.work, kDefaultSolveBudget / 100);
        EXPECT_EQ(replay(picture, r.sequence), "");
        std::int32_t x1, y1, x2, y2;
        Path line;
        ASSERT_TRUE(board.getHint_I(x1, y1, x2, y2, line));
        EXPECT_EQ(r.sequence.front(), (Move{x1, x2, y1, y2, board.GetField(x1, y1)}));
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
