// The engine against the plain reference rules in one run: deals, hint scans on mid-game
// positions and the end-of-game test after a move, with the ratios printed at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/game.h"
#include "oracle/plainrules.h"

namespace {

using Clock = std::chrono::steady_clock;

// The two implementations behind one small interface, so that every benchmark runs the same
// code on both.
class PlainSide {
public:
    static constexpr const char* kName = "plain";
    void setSize(std::int32_t w, std::int32_t h) { rules.setGridSize(w, h); }
    void setLevel(std::int32_t shuffle) { rules.shuffle = shuffle; }
    void deal(std::uint32_t seed) {
        rules.rng.seed(seed);
        rules.newGame();
    }
    bool hint() {
        std::int32_t x1, y1, x2, y2;
        return rules.getHint_I(x1, y1, x2, y2, line);
    }
    bool join(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
        return rules.findPath(x1, y1, x2, y2, line);
    }
    void setField(std::int32_t x, std::int32_t y, std::int32_t id) { rules.SetField(x, y, id); }
    const std::vector<std::int32_t>& cells() const { return rules.field; }
    void load(const std::vector<std::int32_t>& cells) { rules.field = cells; }

private:
    oracle::PlainRules rules;
    Path line{};
};

class EngineSide {
public:
    static constexpr const char* kName = "engine";
    void setSize(std::int32_t w, std::int32_t h) { rules.setGridSize(w, h); }
    void setLevel(std::int32_t shuffle) { rules.SetShuffle(shuffle); }
    void deal(std::uint32_t seed) {
        rules.seedRandom(seed);
        rules.newGame();
    }
    bool hint() {
        std::int32_t x1, y1, x2, y2;
        return rules.getHint_I(x1, y1, x2, y2, line);
    }
    bool join(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
        return rules.findPath(x1, y1, x2, y2, line);
    }
    void setField(std::int32_t x, std::int32_t y, std::int32_t id) { rules.SetField(x, y, id); }
    std::vector<std::int32_t> cells() const {
        std::vector<std::int32_t> all;
        for (std::int32_t y = 0; y < rules.GetHeight(); ++y)
            for (std::int32_t x = 0; x < rules.GetWidth(); ++x)
                all.push_back(rules.GetField(x, y));
        return all;
    }
    // Through SetField, as the game changes cells.
    void load(const std::vector<std::int32_t>& cells) {
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(cells.size()); ++i)
            rules.SetField(i % rules.GetWidth(), i / rules.GetWidth(), cells[i]);
    }

private:
    Game rules;
    Path line{};
};

struct Size {
    std::int32_t w, h;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// ---------------------------------------------------------------- positions

// A random game on a hard deal: each move removes a randomly chosen tile with a randomly
// chosen partner it can be joined to, as a player might. Uses the plain rules, so both sides
// are timed on the same positions.
struct PlayedGame {
    std::vector<std::int32_t> start;
    std::vector<std::pair<std::int32_t, std::int32_t>> moves; // element indexes
};

PlayedGame playGame(Size size, std::uint32_t seed) {
    oracle::PlainRules rules;
    rules.setGridSize(size.w, size.h);
    rules.shuffle = 9;
    rules.rng.seed(seed);
    rules.newGame();
    PlayedGame game{rules.field, {}};
    RandomGenerator pick(seed);
    const std::int32_t cells = size.w * size.h;
    Path line;
    for (;;) {
        std::vector<std::pair<std::int32_t, std::int32_t>> joinable;
        for (std::int32_t a = 0; a < cells; ++a)
            for (std::int32_t b = a + 1; b < cells; ++b)
                if (rules.field[a] != 0 && rules.field[a] == rules.field[b] &&
                    rules.findPath(a % size.w, a / size.w, b % size.w, b / size.w, line))
                    joinable.push_back({a, b});
        if (joinable.empty()) break;
        const auto move = joinable[pick.next() % joinable.size()];
        rules.field[move.first] = rules.field[move.second] = 0;
        game.moves.push_back(move);
    }
    return game;
}

// Mid-game positions: hard deals of seeds 1 to 10, each after a quarter, half and three
// quarters of its moves.
std::vector<std::vector<std::int32_t>> midGamePositions(Size size) {
    std::vector<std::vector<std::int32_t>> positions;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        const PlayedGame game = playGame(size, seed);
        for (const int quarters : {1, 2, 3}) {
            std::vector<std::int32_t> cells = game.start;
            const std::size_t made = game.moves.size() * quarters / 4;
            for (std::size_t m = 0; m < made; ++m)
                cells[game.moves[m].first] = cells[game.moves[m].second] = 0;
            positions.push_back(cells);
        }
    }
    return positions;
}

// ---------------------------------------------------------------- benchmarks

// Deals of seeds 1, 2, 3, ... one after another, each seeded afresh. Mean time per deal.
template <class Side> void dealMean(benchmark::State& state, Size size, std::int32_t shuffle) {
    Side side;
    side.setSize(size.w, size.h);
    side.setLevel(shuffle);
    std::uint32_t seed = 0;
    for (auto _ : state) {
        side.deal(1 + seed++ % 1000);
        benchmark::DoNotOptimize(side.cells().data());
    }
}

// Every deal of seeds 1 to `seeds`, each timed: the median and the slowest as counters (ms).
template <class Side>
void dealSeeds(benchmark::State& state, Size size, std::int32_t shuffle, std::uint32_t seeds) {
    Side side;
    side.setSize(size.w, size.h);
    side.setLevel(shuffle);
    std::vector<double> times;
    for (auto _ : state) {
        times.clear();
        for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
            const auto start = Clock::now();
            side.deal(seed);
            times.push_back(since(start));
        }
    }
    state.counters["median_ms"] = median(times);
    state.counters["max_ms"] = *std::max_element(times.begin(), times.end());
}

// getHint_I on each of the mid-game positions in turn: one scan after the position is
// loaded, then 20 timed ones. The counter is the mean time of one timed scan. (The cost of a
// scan right after a move, changes included, is what AfterMove measures.)
template <class Side> void hintMidGame(benchmark::State& state, Size size) {
    constexpr int kScans = 20;
    const auto positions = midGamePositions(size);
    Side side;
    side.setSize(size.w, size.h);
    double total = 0;
    for (auto _ : state) {
        for (const auto& cells : positions) {
            side.load(cells);
            side.hint(); // the engine brings its masks up to date with the new cells here
            const auto start = Clock::now();
            for (int i = 0; i < kScans; ++i)
                benchmark::DoNotOptimize(side.hint());
            total += since(start);
        }
    }
    state.counters["per_scan_us"] =
        total * 1000 / static_cast<double>(state.iterations() * positions.size() * kScans);
}

// findPath between every two tiles of the same id: on a full hard deal (quarters 0, where
// nearly every search ends at the neighbouring tiles) or on the mid-game positions. The
// counter is the mean time of one search.
template <class Side> void joinAll(benchmark::State& state, Size size, bool fullBoard) {
    std::vector<std::vector<std::int32_t>> positions;
    if (fullBoard) {
        PlainSide dealer;
        dealer.setSize(size.w, size.h);
        dealer.setLevel(9);
        dealer.deal(1);
        positions.push_back(dealer.cells());
    } else {
        positions = midGamePositions(size);
    }
    // The pairs of each position, made before anything is timed.
    std::vector<std::vector<std::array<std::int32_t, 4>>> pairs(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        for (std::int32_t a = 0; a < size.w * size.h; ++a)
            for (std::int32_t b = 0; b < size.w * size.h; ++b)
                if (a != b && positions[i][a] != 0 && positions[i][a] == positions[i][b])
                    pairs[i].push_back({a % size.w, a / size.w, b % size.w, b / size.w});
    Side side;
    side.setSize(size.w, size.h);
    double total = 0;
    std::size_t searches = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < positions.size(); ++i) {
            side.load(positions[i]);
            side.hint(); // brings the engine's masks up to date, as a move on the board would
            const auto start = Clock::now();
            for (const auto& [x1, y1, x2, y2] : pairs[i])
                benchmark::DoNotOptimize(side.join(x1, y1, x2, y2));
            total += since(start);
            searches += pairs[i].size();
        }
    }
    state.counters["per_search_us"] = total * 1000 / static_cast<double>(searches);
}

// The end-of-game test as the board makes it: a move empties two cells, then one getHint_I.
// Whole random games of hard deals of seeds 1 to 10; each move timed, the median and the
// slowest as counters (microseconds).
template <class Side> void afterMove(benchmark::State& state, Size size) {
    std::vector<PlayedGame> games;
    for (std::uint32_t seed = 1; seed <= 10; ++seed)
        games.push_back(playGame(size, seed));
    std::vector<double> times;
    for (auto _ : state) {
        times.clear();
        for (const PlayedGame& game : games) {
            Side side;
            side.setSize(size.w, size.h);
            side.load(game.start);
            side.hint();
            for (const auto& [a, b] : game.moves) {
                const auto start = Clock::now();
                side.setField(a % size.w, a / size.w, 0);
                side.setField(b % size.w, b / size.w, 0);
                benchmark::DoNotOptimize(side.hint());
                times.push_back(since(start) * 1000);
            }
        }
    }
    state.counters["median_us"] = median(times);
    state.counters["max_us"] = *std::max_element(times.begin(), times.end());
}

// ---------------------------------------------------------------- registration and ratios

constexpr Size kLargest{30, 16};

template <class Side> void registerSide() {
    const std::string side = Side::kName;
    const std::pair<const char*, std::int32_t> levels[] = {{"easy", 1}, {"medium", 5}, {"hard", 9}};
    for (const auto& [level, shuffle] : levels) {
        benchmark::RegisterBenchmark(("Deal30x16/" + std::string(level) + "/" + side).c_str(),
                                     dealMean<Side>, kLargest, shuffle)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(
            ("DealSeeds1to1000_30x16/" + std::string(level) + "/" + side).c_str(), dealSeeds<Side>,
            kLargest, shuffle, 1000)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    for (const Size size : {Size{24, 12}, Size{30, 16}}) {
        const std::string name = std::to_string(size.w) + "x" + std::to_string(size.h);
        benchmark::RegisterBenchmark(("HintMidGame" + name + "/" + side).c_str(), hintMidGame<Side>,
                                     size)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark(("FindPathFullBoard30x16/" + side).c_str(), joinAll<Side>,
                                 kLargest, true)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("FindPathMidGame30x16/" + side).c_str(), joinAll<Side>, kLargest,
                                 false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("AfterMove30x16/" + side).c_str(), afterMove<Side>, kLargest)
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
}

// Keeps what the console shows and prints, at the end, each plain figure over the engine's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // With --benchmark_repetitions the least figure of the repetitions is kept: on a
        // shared machine every disturbance only ever adds time.
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const bool first = !figures.contains(run.run_name.function_name);
            Figures& f = figures[run.run_name.function_name];
            f.time =
                first ? run.GetAdjustedRealTime() : std::min(f.time, run.GetAdjustedRealTime());
            for (const auto& [key, counter] : run.counters)
                f.counters[key] = first ? counter.value : std::min(f.counters[key], counter.value);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const {
        std::printf("\nplain / engine (how many times faster the engine is):\n");
        for (const auto& [name, plain] : figures) {
            const std::size_t cut = name.rfind("/plain");
            if (cut == std::string::npos) continue;
            const std::string what = name.substr(0, cut);
            const auto engine = figures.find(what + "/engine");
            if (engine == figures.end()) continue;
            std::printf("  %-34s", what.c_str());
            if (plain.counters.empty()) {
                std::printf(" time %7.1fx", plain.time / engine->second.time);
            }
            for (const auto& [key, value] : plain.counters) {
                const auto other = engine->second.counters.find(key);
                if (other != engine->second.counters.end() && other->second > 0)
                    std::printf("  %s %7.1fx", key.c_str(), value / other->second);
            }
            std::printf("\n");
        }
        std::printf("\nengine figures:\n");
        for (const auto& [name, f] : figures) {
            if (name.size() < 7 || name.compare(name.size() - 7, 7, "/engine") != 0) continue;
            std::printf("  %-34s", name.c_str());
            if (f.counters.empty()) std::printf("  time %.4g %s", f.time, "(unit as above)");
            for (const auto& [key, value] : f.counters)
                std::printf("  %s %.4g", key.c_str(), value);
            std::printf("\n");
        }
    }

private:
    struct Figures {
        double time = 0;
        std::map<std::string, double> counters;
    };
    std::map<std::string, Figures> figures;
};

} // namespace

int main(int argc, char** argv) {
    registerSide<PlainSide>();
    registerSide<EngineSide>();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
