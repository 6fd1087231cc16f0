// The exact solver on positions where the greedy clearing fails: how many it proves clearable
// or unclearable, how many it leaves undecided, and how long each decision takes.
//
// The positions come from random legal play of hard deals (seeds 1, 2, ... on every size):
// after every removal of a game the position is kept when the greedy clearing does not empty
// it, until a size has --positions of them. The play draws from the engine's own generator,
// seeded per game, so every run times the same positions. Every clearing sequence is
// replayed with findPath and must empty the board.
//
//   kelvaro_bench_solver [--positions N] [--budget W] [--size WxH] [--print-undecided yes]
//                        [--exact-only yes]
//
// With --exact-only yes, the positions are decided by exactSearch, the exact search without
// the quick searches solveClearing tries first.
// With --print-undecided yes, every position left undecided goes to standard error as a grid
// that kelvaro-engine solve reads.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/randomgenerator.h"
#include "engine/solver.h"

namespace {

struct Position {
    std::int32_t width;
    std::int32_t height;
    std::vector<std::int32_t> cells;
};

// Every joinable pair of the position, in column order of the first tile.
std::vector<Move> joinablePairs(const Game& board) {
    std::vector<Move> pairs;
    Path line;
    const std::int32_t w = board.GetWidth();
    const std::int32_t h = board.GetHeight();
    for (std::int32_t a = 0; a < w * h; ++a) {
        const std::int32_t id = board.GetField(a % w, a / w);
        if (id == 0) continue;
        for (std::int32_t b = a + 1; b < w * h; ++b)
            if (board.GetField(b % w, b / w) == id &&
                board.findPath(a % w, a / w, b % w, b / w, line))
                pairs.push_back(Move{a % w, b % w, a / w, b / w, id});
    }
    return pairs;
}

std::vector<Position> greedyFailingPositions(std::int32_t w, std::int32_t h, std::size_t wanted) {
    std::vector<Position> found;
    Game board;
    board.SetShuffle(9);
    board.setGridSize(w, h);
    for (std::uint32_t seed = 1; found.size() < wanted; ++seed) {
        board.seedRandom(seed);
        board.newGame();
        RandomGenerator play(seed);
        for (;;) {
            const std::vector<Move> pairs = joinablePairs(board);
            if (pairs.empty()) break;
            const Move& m = pairs[static_cast<std::size_t>(play.next()) % pairs.size()];
            board.SetField(m.x1, m.y1, 0);
            board.SetField(m.x2, m.y2, 0);
            if (!board.solvable(false)) {
                found.push_back({w, h, board.Cells()});
                if (found.size() == wanted) break;
            }
        }
    }
    return found;
}

bool replayClears(const Position& p, const std::vector<Move>& sequence) {
    Game board;
    board.setGridSize(p.width, p.height);
    for (std::int32_t i = 0; i < p.width * p.height; ++i)
        board.SetField(i % p.width, i / p.width, p.cells[i]);
    for (const Move& m : sequence) {
        const PairRemoval removal = board.removePair(m.x1, m.y1, m.x2, m.y2);
        if (!removal.removable() || removal.move.tile != m.tile) return false;
    }
    return board.tilesLeft() == 0;
}

// The processor time this thread has used, in milliseconds: unlike the wall clock, it does
// not count the time other programs on a busy machine take the core away.
double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double percentile(const std::vector<double>& sorted, double q) {
    if (sorted.empty()) return 0;
    const auto i = static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(i, sorted.size() - 1)];
}

} // namespace

int main(int argc, char** argv) {
    std::size_t wanted = 1000;
    std::int64_t budget = kDefaultSolveBudget;
    std::string only; // one size, as WxH
    bool printUndecided = false;
    bool exactOnly = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--size") == 0) only = argv[i + 1];
        if (std::strcmp(argv[i], "--print-undecided") == 0)
            printUndecided = std::strcmp(argv[i + 1], "yes") == 0;
        if (std::strcmp(argv[i], "--exact-only") == 0)
            exactOnly = std::strcmp(argv[i + 1], "yes") == 0;
        if (std::strcmp(argv[i], "--positions") == 0)
            wanted = std::strtoul(argv[i + 1], nullptr, 10);
        else if (std::strcmp(argv[i], "--budget") == 0)
            budget = std::strtoll(argv[i + 1], nullptr, 10);
    }
    std::printf("| size | greedy fails | clearable | not clearable | undecided | median ms | "
                "99th pct ms | worst ms | worst ms (processor) | most work decided |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
    bool allReplayed = true;
    for (std::size_t s = 0; s < Game::size_x.size(); ++s) {
        const std::int32_t w = Game::size_x[s];
        const std::int32_t h = Game::size_y[s];
        if (!only.empty() && only != std::to_string(w) + "x" + std::to_string(h)) continue;
        const std::vector<Position> positions = greedyFailingPositions(w, h, wanted);
        std::vector<double> times;
        std::vector<double> cpuTimes;
        int counts[3] = {0, 0, 0};
        std::int64_t mostWork = 0;
        for (const Position& p : positions) {
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = threadMs();
            const SolveResult r = exactOnly ? exactSearch(p.width, p.height, p.cells, budget)
                                            : solveClearing(p.width, p.height, p.cells, budget);
            cpuTimes.push_back(threadMs() - cpuStart);
            const auto end = std::chrono::steady_clock::now();
            times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            ++counts[static_cast<int>(r.answer)];
            if (r.answer != Clearing::undecided) mostWork = std::max(mostWork, r.work);
            if (printUndecided && r.answer == Clearing::undecided) {
                // In the grid format kelvaro-engine reads.
                std::fprintf(stderr, "%d %d\n", p.width, p.height);
                for (std::int32_t y = 0; y < p.height; ++y)
                    for (std::int32_t x = 0; x < p.width; ++x)
                        std::fprintf(stderr, "%d%c", p.cells[x + y * p.width],
                                     x + 1 == p.width ? '\n' : ' ');
                std::fprintf(stderr, "\n");
            }
            if (r.answer == Clearing::clearable && !replayClears(p, r.sequence)) {
                allReplayed = false;
                std::fprintf(stderr, "%dx%d: a clearing sequence does not replay\n", w, h);
            }
        }
        std::sort(times.begin(), times.end());
        std::sort(cpuTimes.begin(), cpuTimes.end());
        std::printf("| %dx%d | %zu | %d | %d | %d | %.3f | %.3f | %.3f | %.3f | %lld |\n", w, h,
                    positions.size(), counts[0], counts[1], counts[2], percentile(times, 0.5),
                    percentile(times, 0.99), times.empty() ? 0.0 : times.back(),
                    cpuTimes.empty() ? 0.0 : cpuTimes.back(), static_cast<long long>(mostWork));
        std::printf("cpu median %.3f\n", percentile(cpuTimes, 0.5));
        std::fflush(stdout);
    }
    return allReplayed ? 0 : 1;
}
