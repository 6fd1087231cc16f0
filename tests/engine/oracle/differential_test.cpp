// The engine against the plain reference rules: identical deals for every size and level, and
// identical lines, hints and greedy clearings on random positions of every board size.
//
// The counts are quick by default. With KELVARO_DIFF_LONG=1 in the environment every size and
// level is dealt for 1,000 seeds and every board size gets 100,000 random positions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "codes/options.h"
#include "engine/game.h"
#include "oracle/plainrules.h"

namespace {

bool longRun() {
    const char* value = std::getenv("KELVARO_DIFF_LONG");
    return value != nullptr && std::string(value) == "1";
}

struct Size {
    std::int32_t w, h;
};
constexpr Size kSizes[] = {{14, 6}, {18, 8}, {24, 12}, {26, 14}, {30, 16}};

std::string sizeName(Size s) {
    return std::to_string(s.w) + "x" + std::to_string(s.h);
}

// "18x8", in gtest's messages and as the test's name.
void PrintTo(Size s, std::ostream* os) {
    *os << sizeName(s);
}

// The grid as text, one line per row, for failure messages.
std::string picture(const std::vector<std::int32_t>& field, std::int32_t w) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        text += std::to_string(field[i]);
        text += (i + 1) % static_cast<std::size_t>(w) == 0 ? "\n" : " ";
    }
    return text;
}

// The engine's hint scan answers as the reference's does: found or not, the pair and its line.
void expectSameHint(const Game& board, const oracle::PlainRules& plain, const std::string& where) {
    std::int32_t p[4], e[4];
    Path plainHint{}, engineHint{};
    const bool plainFound = plain.getHint_I(p[0], p[1], p[2], p[3], plainHint);
    const bool engineFound = board.getHint_I(e[0], e[1], e[2], e[3], engineHint);
    ASSERT_EQ(engineFound, plainFound) << where;
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(e[i], p[i]) << where << " hint coordinate " << i;
    ASSERT_EQ(engineHint, plainHint) << where;
}

// ---------------------------------------------------------------- deals

struct DealCase {
    Size size;
    std::int32_t shuffle;
};

// "18x8_shuffle5", in gtest's messages and as the test's name.
void PrintTo(const DealCase& c, std::ostream* os) {
    *os << sizeName(c.size) << "_shuffle" << c.shuffle;
}

class SameDeals : public testing::TestWithParam<DealCase> {};

TEST_P(SameDeals, EverySeedDealsTheSameGridAndUsesTheSameRandomNumbers) {
    const auto [size, shuffle] = GetParam();
    const std::uint32_t seeds = longRun() ? 1000 : 150;

    oracle::PlainRules plain;
    plain.setGridSize(size.w, size.h);
    plain.shuffle = shuffle;
    Game board;
    board.SetShuffle(shuffle);
    ASSERT_EQ(board.setSize(size.w, size.h), SizeChange::resized);

    for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
        // Every other deal goes on with the random sequence of the deal before, so it is the
        // same only if both drew the same number of random numbers for that one.
        if (seed % 2 == 1) {
            plain.rng.seed(seed);
            board.seedRandom(seed);
        }
        plain.newGame();
        ASSERT_TRUE(board.newGame()) << "seed " << seed;
        ASSERT_EQ(board.Cells(), plain.field) << "seed " << seed;
    }
}

std::vector<DealCase> dealCases() {
    std::vector<DealCase> cases;
    for (const Size s : kSizes)
        for (const kelvaro::LevelOption& level : kelvaro::kLevelOptions)
            cases.push_back({s, level.shuffle});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(AllSizesAndLevels, SameDeals, testing::ValuesIn(dealCases()),
                         testing::PrintToStringParamName());

// Which sizes can be dealt at all: the engine's count of the lay-out's kinds against the
// reference's lay-out, id by id, on every grid up to 40 x 40.
TEST(DealableSizes, AreThoseOfTheReference) {
    int refused = 0;
    for (std::int32_t w = 0; w <= 40; ++w) {
        for (std::int32_t h = 0; h <= 40; ++h) {
            oracle::PlainRules plain;
            plain.setGridSize(w, h);
            ASSERT_EQ(Game::canDeal(w, h), plain.canDeal()) << w << "x" << h;
            refused += plain.canDeal() ? 0 : 1;
        }
    }
    EXPECT_GT(refused, 100);
}

// ---------------------------------------------------------------- random positions

// Runs the engine and the reference side by side on one position after another: a deal, then
// random removals (mostly pairs that can be joined, sometimes any two tiles of one id, now
// and then two tiles of different ids), until the board is empty; then a new deal.
class Positions {
public:
    Positions(std::int32_t w, std::int32_t h, std::uint32_t seed) : random(seed) {
        plain.setGridSize(w, h);
        board.setGridSize(w, h);
        deal();
    }

    // Both grids hold the same, new position.
    void next() {
        if (tiles().empty() || removals++ > 10000) {
            deal();
            return;
        }
        const int kind = pick(20);
        if (kind < 16 && removeJoinablePair()) return;
        if (kind < 19 && removeAnyPair(true)) return;
        removeAnyPair(false);
    }

    // Compares findPath on tiles and on a few other positions (empty cells, the ring).
    void compareLines(const std::string& where) {
        const std::vector<std::int32_t> all = tiles();
        for (int i = 0; i < 6 && all.size() >= 2; ++i) {
            const std::int32_t a = all[pick(all.size())];
            const std::int32_t b = all[pick(all.size())];
            compareLine(a % w(), a / w(), b % w(), b / w(), where);
        }
        for (int i = 0; i < 2; ++i) {
            compareLine(pick(w() + 2) - 1, pick(h() + 2) - 1, pick(w() + 2) - 1, pick(h() + 2) - 1,
                        where);
        }
    }

    void compareHint(const std::string& where) {
        ASSERT_NO_FATAL_FAILURE(expectSameHint(board, plain, where));
    }

    void compareClearing(const std::string& where) {
        const std::vector<std::int32_t> before = board.Cells();
        ASSERT_EQ(board.solvable(false), plainCopy().solvable(false)) << where;
        ASSERT_EQ(board.Cells(), before) << where;

        oracle::PlainRules cleared = plainCopy();
        Game engineCleared = board;
        ASSERT_EQ(engineCleared.solvable(true), cleared.solvable(true)) << where;
        ASSERT_EQ(engineCleared.Cells(), cleared.field) << where;
        ASSERT_EQ(board.Cells(), before) << where << " (a copy is a position of its own)";
    }

    std::string describe(long index) const {
        return "position " + std::to_string(index) + ":\n" + picture(board.Cells(), w());
    }

private:
    std::int32_t w() const { return plain.width; }
    std::int32_t h() const { return plain.height; }

    std::int32_t pick(std::size_t n) {
        return static_cast<std::int32_t>(
            std::uniform_int_distribution<std::size_t>(0, n - 1)(random));
    }

    void deal() {
        const auto seed = static_cast<std::uint32_t>(random());
        plain.shuffle = kelvaro::kLevelOptions[pick(kelvaro::kLevelOptions.size())].shuffle;
        plain.rng.seed(seed);
        plain.newGame();
        board.SetCells(plain.field);
        removals = 0;
    }

    std::vector<std::int32_t> tiles() const {
        std::vector<std::int32_t> all;
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(plain.field.size()); ++i)
            if (plain.field[i] != 0) all.push_back(i);
        return all;
    }

    void remove(std::int32_t a, std::int32_t b) {
        plain.field[a] = plain.field[b] = 0;
        board.SetField(a % w(), a / w(), 0);
        board.SetField(b % w(), b / w(), 0);
    }

    // A random tile and a random partner of its id that the reference can join to it.
    bool removeJoinablePair() {
        std::vector<std::int32_t> all = tiles();
        std::shuffle(all.begin(), all.end(), random);
        for (std::size_t i = 0; i < all.size() && i < 40; ++i) {
            std::vector<std::int32_t> partners;
            for (const std::int32_t t : all)
                if (t != all[i] && plain.field[t] == plain.field[all[i]]) partners.push_back(t);
            std::shuffle(partners.begin(), partners.end(), random);
            for (const std::int32_t t : partners) {
                Path line;
                if (plain.findPath(all[i] % w(), all[i] / w(), t % w(), t / w(), line)) {
                    remove(all[i], t);
                    return true;
                }
            }
        }
        return false;
    }

    bool removeAnyPair(bool sameId) {
        const std::vector<std::int32_t> all = tiles();
        if (all.size() < 2) return false;
        const std::int32_t a = all[pick(all.size())];
        std::vector<std::int32_t> partners;
        for (const std::int32_t t : all)
            if (t != a && (!sameId || plain.field[t] == plain.field[a])) partners.push_back(t);
        if (partners.empty()) return false;
        remove(a, partners[pick(partners.size())]);
        return true;
    }

    void compareLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                     const std::string& where) {
        Path plainLine, engineLine;
        const bool plainJoined = plain.findPath(x1, y1, x2, y2, plainLine);
        const bool engineJoined = board.findPath(x1, y1, x2, y2, engineLine);
        const std::string pair = " findPath(" + std::to_string(x1) + ", " + std::to_string(y1) +
                                 ", " + std::to_string(x2) + ", " + std::to_string(y2) + ")";
        ASSERT_EQ(engineJoined, plainJoined) << where << pair;
        ASSERT_EQ(engineLine, plainLine) << where << pair;
    }

    oracle::PlainRules plainCopy() const {
        oracle::PlainRules copy;
        copy.setGridSize(w(), h());
        copy.field = plain.field;
        return copy;
    }

    std::mt19937 random;
    oracle::PlainRules plain;
    Game board;
    int removals = 0;
};

class RandomPositions : public testing::TestWithParam<Size> {};

TEST_P(RandomPositions, LinesHintsAndClearingsMatchTheReference) {
    const Size size = GetParam();
    const long count = longRun() ? 100000 : 3000;
    // The greedy clearing of the reference is slow; it is compared on every fourth position
    // in the quick run and on every position in the long one.
    const long clearingEvery = longRun() ? 1 : 4;

    Positions positions(size.w, size.h, static_cast<std::uint32_t>(size.w * 100 + size.h));
    for (long i = 0; i < count; ++i) {
        positions.next();
        const std::string where = positions.describe(i);
        positions.compareLines(where);
        positions.compareHint(where);
        if (i % clearingEvery == 0) positions.compareClearing(where);
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(AllSizes, RandomPositions, testing::ValuesIn(kSizes),
                         testing::PrintToStringParamName());

// ---------------------------------------------------------------- every way the cells change

// The engine keeps what its scans read from one call to the next; whatever changes the cells
// in between, its answers must be those of the reference on the cells as they are.
TEST(ScanState, FollowsEveryChangeOfTheCells) {
    std::mt19937 random(11);
    const auto pick = [&](std::int32_t n) {
        return std::uniform_int_distribution<std::int32_t>(0, n - 1)(random);
    };
    Game board;
    board.SetShuffle(5);
    board.setSize(18, 8);
    board.newGame();
    for (int step = 0; step < 3000; ++step) {
        const std::int32_t w = board.GetWidth(), h = board.GetHeight();
        std::string what;
        std::int32_t x1, y1, x2, y2;
        Path line{};
        switch (pick(11)) {
        case 0:
            what = "SetField";
            board.SetField(pick(w), pick(h), pick(4) == 0 ? 0 : 1 + pick(45));
            break;
        case 1: {
            what = "all cells replaced";
            std::vector<std::int32_t> all = board.Cells();
            for (int i = 0; i < 5; ++i)
                all[static_cast<std::size_t>(pick(w * h))] = pick(3) == 0 ? 0 : 1 + pick(45);
            board.SetCells(std::move(all));
            break;
        }
        case 2:
        case 3:
        case 4:
            what = "a move";
            if (board.getHint_I(x1, y1, x2, y2, line) &&
                !board.removePair(x1, y1, x2, y2).removable())
                FAIL() << "the hint's pair could not be removed at step " << step;
            break;
        case 5:
            what = "undo";
            board.undo();
            break;
        case 6:
            what = "redo";
            board.redo();
            break;
        case 7:
            what = "newGame";
            board.seedRandom(static_cast<std::uint32_t>(step));
            board.newGame();
            break;
        case 8: {
            what = "setSize";
            const auto size = kSizes[pick(5)];
            if (board.setSize(size.w, size.h) == SizeChange::resized) board.newGame();
            break;
        }
        case 9:
            what = "solvable";
            board.solvable(pick(2) == 0);
            break;
        default:
            what = "an id no deal uses";
            board.SetField(pick(w), pick(h), pick(2) == 0 ? 100 : -7);
            break;
        }

        oracle::PlainRules plain;
        plain.setGridSize(board.GetWidth(), board.GetHeight());
        plain.field = board.Cells();
        const std::string where = "step " + std::to_string(step) + " after " + what + ":\n" +
                                  picture(board.Cells(), board.GetWidth());
        ASSERT_NO_FATAL_FAILURE(expectSameHint(board, plain, where));
        for (int i = 0; i < 4; ++i) {
            const std::int32_t a = pick(board.GetWidth() * board.GetHeight());
            const std::int32_t b = pick(board.GetWidth() * board.GetHeight());
            const std::int32_t bw = board.GetWidth();
            Path engineLine, plainLine;
            ASSERT_EQ(board.findPath(a % bw, a / bw, b % bw, b / bw, engineLine),
                      plain.findPath(a % bw, a / bw, b % bw, b / bw, plainLine))
                << where;
            ASSERT_EQ(engineLine, plainLine) << where;
        }
        if (step % 10 == 0) {
            const std::vector<std::int32_t> before = board.Cells();
            ASSERT_EQ(board.solvable(false), plain.solvable(false)) << where;
            ASSERT_EQ(board.Cells(), before) << where;
        }
    }
}

// Single cells written anywhere on the largest grid the masks hold, the
// last elements included, are seen by the next scan.
TEST(ScanState, FollowsSingleWritesAnywhereOnTheLargestGrid) {
    std::mt19937 random(5);
    Game board;
    board.setGridSize(62, 62);
    oracle::PlainRules plain;
    plain.setGridSize(62, 62);
    for (int step = 0; step < 2000; ++step) {
        const auto i = std::uniform_int_distribution<std::size_t>(0, 62 * 62 - 1)(random);
        const std::int32_t id = random() % 3 == 0 ? 0 : 1 + static_cast<std::int32_t>(random() % 4);
        board.SetField(static_cast<std::int32_t>(i % 62), static_cast<std::int32_t>(i / 62), id);
        plain.field[i] = id;
        ASSERT_NO_FATAL_FAILURE(expectSameHint(board, plain, "step " + std::to_string(step)));
    }
}

// ---------------------------------------------------------------- positions off the masks

// Grids wider or taller than the masks hold, and ids outside the per-id lists, are scanned
// cell by cell; they must give the same answers too.
struct OddCase {
    const char* name;
    Size size;
    std::vector<std::int32_t> ids; // dealt in pairs at random cells
};

void PrintTo(const OddCase& c, std::ostream* os) {
    *os << c.name;
}

class OddPositions : public testing::TestWithParam<OddCase> {};

TEST_P(OddPositions, AnswerAsTheReferenceDoes) {
    const OddCase& c = GetParam();
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        oracle::PlainRules plain;
        plain.setGridSize(c.size.w, c.size.h);
        Game board;
        board.setGridSize(c.size.w, c.size.h);
        std::vector<std::int32_t> cells(plain.field.size());
        for (std::size_t i = 0; i < cells.size(); ++i)
            cells[i] = static_cast<std::int32_t>(i);
        std::shuffle(cells.begin(), cells.end(), random);
        // About a third of the grid in pairs of ids, the rest empty.
        for (std::size_t i = 0; i + 1 < cells.size() / 3; i += 2) {
            const std::int32_t id = c.ids[(i / 2) % c.ids.size()];
            plain.field[cells[i]] = plain.field[cells[i + 1]] = id;
        }
        board.SetCells(plain.field);
        const std::string where = std::string(c.name) + " round " + std::to_string(round);

        ASSERT_NO_FATAL_FAILURE(expectSameHint(board, plain, where));
        for (int i = 0; i < 20; ++i) {
            const std::int32_t a = cells[random() % cells.size()];
            const std::int32_t b = cells[random() % cells.size()];
            Path engineLine, plainLine;
            ASSERT_EQ(
                board.findPath(a % c.size.w, a / c.size.w, b % c.size.w, b / c.size.w, engineLine),
                plain.findPath(a % c.size.w, a / c.size.w, b % c.size.w, b / c.size.w, plainLine))
                << where;
            ASSERT_EQ(engineLine, plainLine) << where;
        }
        ASSERT_EQ(board.solvable(true), plain.solvable(true)) << where;
        ASSERT_EQ(board.Cells(), plain.field) << where;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OddPositions,
    testing::Values(OddCase{"WiderThanTheMasks", {70, 6}, {1, 2, 3, 4, 5}},
                    OddCase{"TallerThanTheMasks", {5, 66}, {7, 8, 9}},
                    OddCase{"IdsOutsideTheLists", {20, 10}, {64, 100, -3, 1, 2}},
                    OddCase{"LargestMaskGrid", {62, 62}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}),
    [](const testing::TestParamInfo<OddCase>& info) { return info.param.name; });

} // namespace
