// Benchmarks of the rules engine: deals, the hint scan on mid-game positions, the line search.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "codes/options.h"
#include "engine/game.h"

namespace {

// Benchmark arguments: the index of the board size (0 = 14x6 ... 4 = 30x16), the shuffle.
void setLabel(benchmark::State& state, std::size_t size) {
    state.SetLabel(std::to_string(Game::size_x[size]) + "x" + std::to_string(Game::size_y[size]));
}

// One deal after another on one board, as the game deals them.
void BM_Deal(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    Game board(1);
    board.SetShuffle(static_cast<std::int32_t>(state.range(1)));
    board.setSize(Game::size_x[size], Game::size_y[size]);
    board.newGame();
    for (auto _ : state) {
        board.newGame();
        benchmark::DoNotOptimize(board.GetField(0, 0));
    }
    setLabel(state, size);
}
BENCHMARK(BM_Deal)
    ->ArgsProduct({{0, 1, 2, 3, 4},
                   {kelvaro::kLevelOptions[0].shuffle, kelvaro::kLevelOptions[1].shuffle,
                    kelvaro::kLevelOptions[2].shuffle}})
    ->ArgNames({"size", "shuffle"})
    ->Unit(benchmark::kMillisecond);

// A mid-game position as a player makes it: a hard deal of the given seed with `removed`
// pairs taken out, each the first joinable partner of a randomly chosen tile.
void playRandomly(Game& board, std::uint32_t seed, int removed) {
    RandomGenerator pick(seed);
    const std::int32_t w = board.GetWidth(), h = board.GetHeight();
    while (removed > 0) {
        const std::int32_t x = pick.next() % w, y = pick.next() % h;
        const std::int32_t id = board.GetField(x, y);
        if (id == 0) continue;
        for (std::int32_t p = 0; p < w * h; ++p) {
            const std::int32_t px = p % w, py = p / w;
            Path line;
            if ((px != x || py != y) && board.GetField(px, py) == id &&
                board.findPath(x, y, px, py, line)) {
                board.SetField(x, y, 0);
                board.SetField(px, py, 0);
                --removed;
                break;
            }
        }
    }
}

// One scan, as after every move (the end-of-game test) or for the Get hint command. Each
// size has positions with a quarter, half and three quarters of the pairs removed.
void BM_Hint(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    const auto seed = static_cast<std::uint32_t>(state.range(1));
    const std::int32_t pairs = Game::size_x[size] * Game::size_y[size] / 2;
    Game board(seed);
    board.SetShuffle(9);
    board.setSize(Game::size_x[size], Game::size_y[size]);
    board.newGame();
    playRandomly(board, seed, static_cast<int>(pairs * state.range(2) / 4));
    for (auto _ : state) {
        std::int32_t x1, y1, x2, y2;
        Path line;
        benchmark::DoNotOptimize(board.getHint_I(x1, y1, x2, y2, line));
    }
    setLabel(state, size);
}
BENCHMARK(BM_Hint)
    ->ArgsProduct({{2, 4}, {1, 2}, {1, 2, 3}})
    ->ArgNames({"size", "seed", "quarters"})
    ->Unit(benchmark::kMicrosecond);

// The slowest scan: a position without any removable pair, where every tile is tried with
// every partner. The position is what the greedy clearing leaves of a shuffled lay-out that
// it cannot clear (the first such seed).
void BM_HintNoPair(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    const std::int32_t w = Game::size_x[size], h = Game::size_y[size];
    Game board;
    board.setGridSize(w, h);
    for (std::uint32_t seed = 1;; ++seed) {
        board.layOut();
        RandomGenerator rng(seed);
        for (std::int32_t i = 0; i < w * h * 9; ++i) {
            const std::int32_t x1 = rng.next() % w, y1 = rng.next() % h;
            const std::int32_t x2 = rng.next() % w, y2 = rng.next() % h;
            const std::int32_t id = board.GetField(x1, y1);
            board.SetField(x1, y1, board.GetField(x2, y2));
            board.SetField(x2, y2, id);
        }
        if (!board.solvable(true)) break;
    }
    for (auto _ : state) {
        std::int32_t x1, y1, x2, y2;
        Path line;
        benchmark::DoNotOptimize(board.getHint_I(x1, y1, x2, y2, line));
    }
    state.SetLabel(std::to_string(board.tilesLeft()) + " tiles left");
}
BENCHMARK(BM_HintNoPair)->Arg(2)->Arg(4)->ArgName("size")->Unit(benchmark::kMicrosecond);

// The line search between every two tiles of the same id on a full 30x16 deal (most
// searches end at the neighbouring tiles; the pairs that touch are joined at once).
void BM_FindPathFullBoard(benchmark::State& state) {
    Game board(1);
    board.SetShuffle(9);
    board.setSize(30, 16);
    board.newGame();
    std::vector<std::pair<History, History>> pairs;
    for (std::int32_t a = 0; a < 30 * 16; ++a)
        for (std::int32_t b = 0; b < 30 * 16; ++b)
            if (a != b && board.GetField(a % 30, a / 30) == board.GetField(b % 30, b / 30))
                pairs.push_back({{a % 30, a / 30}, {b % 30, b / 30}});
    Path line;
    for (auto _ : state)
        for (const auto& [a, b] : pairs)
            benchmark::DoNotOptimize(board.findPath(a.x, a.y, b.x, b.y, line));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * pairs.size()));
}
BENCHMARK(BM_FindPathFullBoard)->Unit(benchmark::kMillisecond);

} // namespace
