// The exact solver on positions no deal makes but a careful tester builds: few kinds with many
// copies, dense boards of 2 to 10 kinds, crossed 2x2 blocks, stripes and random fills, at the
// five board sizes and at odd ones. Per family: how many positions, how many the solver calls
// clearable, not clearable and undecided, how many of those the greedy clearing fails are left
// undecided, and the time of a decision (median, 99th percentile, worst).
//
// The positions of a family and size: boards drawn from the engine's own generator with fixed
// seeds, each followed by the positions of a random game played from it where the greedy
// clearing fails (until --count of those), so every run decides the same positions and the
// hard ones are many. Every clearing sequence is replayed with findPath and must empty the
// board; every "no" is checked: by an exhaustive search of every order of removals on
// positions of at most 20 tiles, otherwise by the solver again at four times the budget, which
// must not find a clearing. A wrong answer makes the program fail.
//
//   kelvaro_bench_solver_families [--count N] [--budget W] [--family NAME] [--size WxH]
//                                 [--by-size yes] [--print-undecided yes] [--print-slowest N]
//
// --by-size yes adds a row per family and size; --print-undecided yes writes every position
// the greedy clearing fails and the solver leaves undecided to standard error, in the grid
// format kelvaro-engine solve reads. --print-slowest N writes the N positions whose unit of
// work took longest (of those that needed 20,000 units or more) the same way, each after a
// line with its time per unit: what the calibration of the unit looks at.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/game.h"
#include "engine/randomgenerator.h"
#include "engine/solver.h"

namespace {

using Cells = std::vector<std::int32_t>;

struct Size {
    std::int32_t w;
    std::int32_t h;
};

// The five board sizes, then odd ones: a board of odd area, narrow and wide ones, one row
// and one column.
constexpr Size kSizes[] = {{14, 6}, {18, 8}, {24, 12}, {26, 14}, {30, 16},
                           {7, 5},  {13, 7}, {29, 15}, {1, 16},  {30, 1}};

// Numbers from the engine's generator, with a few shapes of draw.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : rng(seed) {}
    // From lo to hi, both included.
    int between(int lo, int hi) { return lo + static_cast<int>(rng.next() % (hi - lo + 1)); }
    double unit() { return static_cast<double>(rng.next()) / 2147483648.0; }
    template <typename T> void shuffle(std::vector<T>& v) {
        for (std::size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[static_cast<std::size_t>(rng.next()) % i]);
    }

private:
    RandomGenerator rng;
};

// `ids` (an even number of each) on random cells of a w x h board, the rest empty.
Cells scatter(Draw& draw, Size s, std::vector<std::int32_t> ids) {
    Cells cells(static_cast<std::size_t>(s.w) * s.h, 0);
    ids.resize(std::min(ids.size(), cells.size()));
    std::copy(ids.begin(), ids.end(), cells.begin());
    draw.shuffle(cells);
    return cells;
}

// Takes one tile of every id that is on an odd number of cells off the board, so that no
// position is unclearable for that reason alone (those are answered at once).
void evenOut(Draw& draw, Cells& cells) {
    std::vector<std::vector<std::size_t>> at(64);
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i] != 0) at[static_cast<std::size_t>(cells[i])].push_back(i);
    for (const auto& tiles : at)
        if (tiles.size() % 2 == 1)
            cells[tiles[static_cast<std::size_t>(
                draw.between(0, static_cast<int>(tiles.size()) - 1))]] = 0;
}

// Kinds of `copies` tiles each, as many as fill 50 to 100 % of the cells (at most 45, the ids
// a grid may hold), on random cells: few kinds for a board of this size, many of each.
Cells fewKinds(Draw& draw, Size s, int copies) {
    const int cells = s.w * s.h;
    const int kinds =
        std::clamp(static_cast<int>((0.5 + 0.5 * draw.unit()) * cells) / copies, 1, 45);
    std::vector<std::int32_t> ids;
    for (int k = 0; k < kinds; ++k)
        ids.insert(ids.end(), static_cast<std::size_t>(copies), 1 + k);
    return scatter(draw, s, ids);
}

// 2 to 10 kinds filling 60 to 100 % of the cells: on every other board the pairs are dealt
// round the kinds (counts as even as can be), on the others each pair's kind is drawn.
Cells denseFewKinds(Draw& draw, Size s) {
    const int kinds = draw.between(2, 10);
    const bool drawn = draw.between(0, 1) == 1;
    const int cells = s.w * s.h;
    const int tiles = static_cast<int>((0.6 + 0.4 * draw.unit()) * cells + 0.5) / 2 * 2;
    std::vector<std::int32_t> ids;
    const int first = draw.between(0, kinds - 1);
    for (int p = 0; p < tiles / 2; ++p)
        ids.insert(ids.end(), 2, 1 + (drawn ? draw.between(0, kinds - 1) : (first + p) % kinds));
    return scatter(draw, s, ids);
}

// 2x2 blocks X Y / Y X of two kinds (of 2 to 12, mostly few), each block there with a chance
// of 50 to 100 %; a board one cell wide or high gets runs X Y X Y instead.
Cells crossedBlocks(Draw& draw, Size s) {
    Cells cells(static_cast<std::size_t>(s.w) * s.h, 0);
    const int kinds = draw.between(2, draw.between(2, 12));
    const double present = 0.5 + 0.5 * draw.unit();
    const auto pickTwo = [&](std::int32_t& x, std::int32_t& y) {
        x = draw.between(1, kinds);
        y = 1 + (x + draw.between(0, kinds - 2)) % kinds;
    };
    if (s.w == 1 || s.h == 1) {
        const int n = s.w * s.h;
        for (int i = 0; i + 3 < n; i += 4) {
            if (draw.unit() >= present) continue;
            std::int32_t x, y;
            pickTwo(x, y);
            for (int k = 0; k < 4; ++k)
                cells[static_cast<std::size_t>(i + k)] = k % 2 == 0 ? x : y;
        }
        return cells;
    }
    for (int by = 0; by + 1 < s.h; by += 2) {
        for (int bx = 0; bx + 1 < s.w; bx += 2) {
            if (draw.unit() >= present) continue;
            std::int32_t x, y;
            pickTwo(x, y);
            const auto at = [&](int dx, int dy) -> std::int32_t& {
                return cells[static_cast<std::size_t>(bx + dx + (by + dy) * s.w)];
            };
            at(0, 0) = at(1, 1) = x;
            at(1, 0) = at(0, 1) = y;
        }
    }
    return cells;
}

// Stripes of 2 to 8 kinds in turn, one or two cells wide, along the rows, the columns or the
// diagonals; then up to 30 % of the tiles taken out, and the odd counts evened out.
Cells stripes(Draw& draw, Size s) {
    Cells cells(static_cast<std::size_t>(s.w) * s.h, 0);
    const int kinds = draw.between(2, 8);
    const int width = draw.between(1, 2);
    const int along = draw.between(0, 2);
    const int first = draw.between(0, kinds - 1);
    for (int y = 0; y < s.h; ++y) {
        for (int x = 0; x < s.w; ++x) {
            const int stripe = (along == 0 ? y : along == 1 ? x : x + y) / width;
            cells[static_cast<std::size_t>(x + y * s.w)] = 1 + (first + stripe) % kinds;
        }
    }
    const double out = 0.3 * draw.unit();
    for (std::int32_t& c : cells)
        if (draw.unit() < out) c = 0;
    evenOut(draw, cells);
    return cells;
}

// 36 kinds on 10 to 90 % of the cells, each pair of a kind drawn at random.
Cells randomFill(Draw& draw, Size s) {
    const int cells = s.w * s.h;
    const int tiles = static_cast<int>((0.1 + 0.8 * draw.unit()) * cells + 0.5) / 2 * 2;
    std::vector<std::int32_t> ids;
    for (int p = 0; p < tiles / 2; ++p)
        ids.insert(ids.end(), 2, draw.between(1, 36));
    return scatter(draw, s, ids);
}

struct Family {
    const char* name;
    Cells (*make)(Draw&, Size);
};

const Family kFamilies[] = {
    {"few kinds, 8 copies", [](Draw& d, Size s) { return fewKinds(d, s, 8); }},
    {"few kinds, 12 copies", [](Draw& d, Size s) { return fewKinds(d, s, 12); }},
    {"2-10 kinds, 60-100 %", denseFewKinds},
    {"crossed 2x2 blocks", crossedBlocks},
    {"stripes", stripes},
    {"random fill 10-90 %", randomFill},
};

// Whether the two tiles can be joined, the line aside.
bool joins(const Game& board, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    Path line;
    return board.findPath(x1, y1, x2, y2, line);
}

void load(Game& board, Size s, const Cells& cells) {
    board.setGridSize(s.w, s.h);
    for (std::int32_t i = 0; i < s.w * s.h; ++i)
        board.SetField(i % s.w, i / s.w, cells[static_cast<std::size_t>(i)]);
}

bool greedyClears(Size s, const Cells& cells) {
    Game board;
    load(board, s, cells);
    return board.solvable(false);
}

// The positions of one family and size: each drawn position, and after it the positions of
// a random game played from it (each move drawn from all joinable pairs) where the greedy
// clearing fails, until `wanted` such positions are found (or 10 times as many games drawn).
std::vector<Cells> positionsOf(std::size_t family, std::size_t size, int wanted) {
    const Size s = kSizes[size];
    std::vector<Cells> positions;
    int greedyFails = 0;
    for (int game = 0; greedyFails < wanted && game < 10 * wanted; ++game) {
        Draw draw(static_cast<std::uint32_t>(1'000'003 * (family + 1) + 1'009 * size + game));
        Cells cells = kFamilies[family].make(draw, s);
        positions.push_back(cells);
        greedyFails += greedyClears(s, cells) ? 0 : 1;
        Game board;
        load(board, s, cells);
        for (;;) {
            std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
            for (std::int32_t a = 0; a < s.w * s.h; ++a) {
                const std::int32_t id = cells[static_cast<std::size_t>(a)];
                if (id == 0) continue;
                for (std::int32_t b = a + 1; b < s.w * s.h; ++b)
                    if (cells[static_cast<std::size_t>(b)] == id &&
                        joins(board, a % s.w, a / s.w, b % s.w, b / s.w))
                        pairs.emplace_back(a, b);
            }
            if (pairs.empty() || greedyFails >= wanted) break;
            const auto [a, b] = pairs[static_cast<std::size_t>(
                draw.between(0, static_cast<int>(pairs.size()) - 1))];
            board.SetField(a % s.w, a / s.w, 0);
            board.SetField(b % s.w, b / s.w, 0);
            cells[static_cast<std::size_t>(a)] = cells[static_cast<std::size_t>(b)] = 0;
            if (!board.solvable(false)) {
                positions.push_back(cells);
                ++greedyFails;
            }
        }
    }
    return positions;
}

bool replayClears(Size s, const Cells& cells, const std::vector<Move>& sequence) {
    Game board;
    load(board, s, cells);
    for (const Move& m : sequence) {
        if (m.tile == 0 || board.GetField(m.x1, m.y1) != m.tile ||
            board.GetField(m.x2, m.y2) != m.tile || !joins(board, m.x1, m.y1, m.x2, m.y2))
            return false;
        board.SetField(m.x1, m.y1, 0);
        board.SetField(m.x2, m.y2, 0);
    }
    return board.tilesLeft() == 0;
}

// Every order of removals, each set of tiles left looked at once (tiles as bits of a mask).
bool clearableByExhaustiveSearch(Game& board, const std::vector<std::int32_t>& tiles,
                                 std::uint64_t left, std::unordered_set<std::uint64_t>& seen) {
    if (left == 0) return true;
    if (!seen.insert(left).second) return false;
    const std::int32_t w = board.GetWidth();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if ((left >> i & 1) == 0) continue;
        const std::int32_t a = tiles[i];
        const std::int32_t id = board.GetField(a % w, a / w);
        for (std::size_t j = i + 1; j < tiles.size(); ++j) {
            const std::int32_t b = tiles[j];
            if ((left >> j & 1) == 0 || board.GetField(b % w, b / w) != id ||
                !joins(board, a % w, a / w, b % w, b / w))
                continue;
            board.SetField(a % w, a / w, 0);
            board.SetField(b % w, b / w, 0);
            const bool cleared = clearableByExhaustiveSearch(
                board, tiles, left & ~(std::uint64_t{1} << i | std::uint64_t{1} << j), seen);
            board.SetField(a % w, a / w, id);
            board.SetField(b % w, b / w, id);
            if (cleared) return true;
        }
    }
    return false;
}

// Whether a "no" stands: small positions are searched exhaustively, larger ones solved again
// with four times the budget.
bool noStands(Size s, const Cells& cells, std::int64_t budget) {
    std::vector<std::int32_t> tiles;
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i] != 0) tiles.push_back(static_cast<std::int32_t>(i));
    if (tiles.size() <= 20) {
        Game board;
        load(board, s, cells);
        std::unordered_set<std::uint64_t> seen;
        return !clearableByExhaustiveSearch(board, tiles, (std::uint64_t{1} << tiles.size()) - 1,
                                            seen);
    }
    return solveClearing(s.w, s.h, cells, 4 * budget).answer != Clearing::clearable;
}

// The processor time this thread has used, in milliseconds: unlike the wall clock, it does
// not count the time other programs on a busy machine take the core away.
double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

struct Tally {
    int count = 0;
    int answers[3] = {0, 0, 0}; // by Clearing: clearable, not clearable, undecided
    int greedyFails = 0;
    int greedyFailsUndecided = 0;
    int wrong = 0;
    std::vector<double> ms; // processor time per decision
    double worstWallMs = 0;
    std::vector<double> nsPerUnit; // decisions with at least 20,000 units of work
    std::int64_t mostWork = 0;

    void add(const Tally& t) {
        count += t.count;
        for (int k = 0; k < 3; ++k)
            answers[k] += t.answers[k];
        greedyFails += t.greedyFails;
        greedyFailsUndecided += t.greedyFailsUndecided;
        wrong += t.wrong;
        ms.insert(ms.end(), t.ms.begin(), t.ms.end());
        worstWallMs = std::max(worstWallMs, t.worstWallMs);
        nsPerUnit.insert(nsPerUnit.end(), t.nsPerUnit.begin(), t.nsPerUnit.end());
        mostWork = std::max(mostWork, t.mostWork);
    }
};

void printRow(const std::string& name, const Tally& t) {
    std::printf("| %s | %d | %d | %d | %d | %d | %d | %d | %.3f | %.2f | %.1f | %.1f | %lld | "
                "%.0f / %.0f |\n",
                name.c_str(), t.count, t.answers[0], t.answers[1], t.answers[2], t.greedyFails,
                t.greedyFailsUndecided, t.wrong, percentile(t.ms, 0.5), percentile(t.ms, 0.99),
                t.ms.empty() ? 0.0 : *std::max_element(t.ms.begin(), t.ms.end()), t.worstWallMs,
                static_cast<long long>(t.mostWork), percentile(t.nsPerUnit, 0.5),
                t.nsPerUnit.empty() ? 0.0
                                    : *std::max_element(t.nsPerUnit.begin(), t.nsPerUnit.end()));
}

void printGrid(Size s, const Cells& cells) {
    std::fprintf(stderr, "%d %d\n", s.w, s.h);
    for (std::int32_t y = 0; y < s.h; ++y)
        for (std::int32_t x = 0; x < s.w; ++x)
            std::fprintf(stderr, "%d%c", cells[static_cast<std::size_t>(x + y * s.w)],
                         x + 1 == s.w ? '\n' : ' ');
    std::fprintf(stderr, "\n");
}

} // namespace

int main(int argc, char** argv) {
    int count = 40;
    std::int64_t budget = kDefaultSolveBudget;
    std::string onlyFamily;
    std::string onlySize;
    bool bySize = false;
    bool printUndecided = false;
    std::size_t printSlowest = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const char* value = argv[i + 1];
        if (option == "--count") count = std::atoi(value);
        if (option == "--budget") budget = std::strtoll(value, nullptr, 10);
        if (option == "--family") onlyFamily = value;
        if (option == "--size") onlySize = value;
        if (option == "--by-size") bySize = std::strcmp(value, "yes") == 0;
        if (option == "--print-undecided") printUndecided = std::strcmp(value, "yes") == 0;
        if (option == "--print-slowest") printSlowest = std::strtoul(value, nullptr, 10);
    }
    std::printf("budget %lld, up to %d positions the greedy clearing fails per family and size\n\n",
                static_cast<long long>(budget), count);
    std::printf("| family | positions | clearable | not clearable | undecided | greedy fails | "
                "greedy fails, undecided | wrong | median ms | 99th pct ms | worst ms | worst ms "
                "(wall) | most work | ns per unit, median / worst |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    Tally all;
    std::vector<std::pair<std::string, Tally>> sizeRows;
    struct Slow {
        double nsPerUnit;
        std::int64_t work;
        Size size;
        Cells cells;
    };
    std::vector<Slow> slowest;
    for (std::size_t f = 0; f < std::size(kFamilies); ++f) {
        const Family& family = kFamilies[f];
        if (!onlyFamily.empty() && onlyFamily != family.name) continue;
        Tally familyTally;
        for (std::size_t z = 0; z < std::size(kSizes); ++z) {
            const Size s = kSizes[z];
            const std::string sizeName = std::to_string(s.w) + "x" + std::to_string(s.h);
            if (!onlySize.empty() && onlySize != sizeName) continue;
            Tally t;
            const std::vector<Cells> positions = positionsOf(f, z, count);
            for (std::size_t k = 0; k < positions.size(); ++k) {
                const Cells& cells = positions[k];
                const bool greedy = greedyClears(s, cells);
                const auto wallStart = std::chrono::steady_clock::now();
                const double start = threadMs();
                const SolveResult r = solveClearing(s.w, s.h, cells, budget);
                const double ms = threadMs() - start;
                const double wallMs = std::chrono::duration<double, std::milli>(
                                          std::chrono::steady_clock::now() - wallStart)
                                          .count();
                ++t.count;
                ++t.answers[static_cast<int>(r.answer)];
                t.ms.push_back(ms);
                t.worstWallMs = std::max(t.worstWallMs, wallMs);
                if (r.work >= 20'000) {
                    const double ns = ms * 1e6 / static_cast<double>(r.work);
                    t.nsPerUnit.push_back(ns);
                    if (printSlowest > 0) {
                        slowest.push_back({ns, r.work, s, cells});
                        std::sort(slowest.begin(), slowest.end(), [](const Slow& a, const Slow& b) {
                            return a.nsPerUnit > b.nsPerUnit;
                        });
                        if (slowest.size() > printSlowest) slowest.pop_back();
                    }
                }
                if (r.answer != Clearing::undecided) t.mostWork = std::max(t.mostWork, r.work);
                if (!greedy) {
                    ++t.greedyFails;
                    if (r.answer == Clearing::undecided) {
                        ++t.greedyFailsUndecided;
                        if (printUndecided) printGrid(s, cells);
                    }
                }
                const bool wrong =
                    (r.answer == Clearing::clearable && !replayClears(s, cells, r.sequence)) ||
                    (r.answer == Clearing::notClearable && (greedy || !noStands(s, cells, budget)));
                if (wrong) {
                    ++t.wrong;
                    std::fprintf(stderr, "%s %s, position %zu: a wrong answer\n", family.name,
                                 sizeName.c_str(), k);
                    printGrid(s, cells);
                }
            }
            familyTally.add(t);
            sizeRows.emplace_back(std::string(family.name) + ", " + sizeName, t);
        }
        printRow(family.name, familyTally);
        std::fflush(stdout);
        all.add(familyTally);
    }
    printRow("all", all);
    if (bySize) {
        std::printf("\n| family, size | positions | clearable | not clearable | undecided | greedy "
                    "fails | greedy fails, undecided | wrong | median ms | 99th pct ms | worst "
                    "ms | worst ms (wall) | most work | ns per unit, median / worst |\n");
        std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
        for (const auto& [name, t] : sizeRows)
            printRow(name, t);
    }
    for (const Slow& slow : slowest) {
        std::fprintf(stderr, "%.1f ns per unit, %lld units\n", slow.nsPerUnit,
                     static_cast<long long>(slow.work));
        printGrid(slow.size, slow.cells);
    }
    return all.wrong == 0 ? 0 : 1;
}
