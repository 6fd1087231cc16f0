// Tests of the perfect matching behind the solver's safe removals, against trying every
// pairing on small graphs.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/randomgenerator.h"
#include "engine/solvermatching.h"

namespace {

using solver::perfectMatching;

// Whether the vertices can be paired off along the edges: the lowest with each neighbour in
// turn.
bool pairsOffByTrial(const std::vector<std::uint64_t>& adjacent, std::uint64_t vertices) {
    if (vertices == 0) return true;
    const int v = std::countr_zero(vertices);
    const std::uint64_t rest = vertices & ~(std::uint64_t{1} << v);
    for (std::uint64_t n = adjacent[v] & rest; n != 0; n &= n - 1)
        if (pairsOffByTrial(adjacent, rest & ~(std::uint64_t{1} << std::countr_zero(n))))
            return true;
    return false;
}

// Empty when `mate` pairs off every vertex of the set along an edge, else what is wrong.
std::string mateFault(const std::vector<std::uint64_t>& adjacent, std::uint64_t vertices,
                      const std::array<std::int8_t, 64>& mate) {
    for (std::uint64_t s = vertices; s != 0; s &= s - 1) {
        const int v = std::countr_zero(s);
        const int u = mate[v];
        if (u < 0 || u >= 64 || (vertices >> u & 1) == 0)
            return "vertex " + std::to_string(v) + " has no partner in the set";
        if (mate[u] != v)
            return "vertices " + std::to_string(v) + " and " + std::to_string(u) +
                   " do not name each other";
        if ((adjacent[v] >> u & 1) == 0)
            return "vertices " + std::to_string(v) + " and " + std::to_string(u) +
                   " are not joined by an edge";
    }
    return {};
}

// Random graphs of up to 14 vertices at every density, on subsets of their vertices: the
// answer is the exhaustive one, and a matching found pairs every vertex along an edge. The
// graphs include odd cycles of every size, where a matching that never shrinks a blossom
// misses augmenting paths.
TEST(PerfectMatching, AnswersAsTryingEveryPairingAndPairsAlongEdges) {
    RandomGenerator rng(64);
    int found = 0;
    int none = 0;
    for (int k = 0; k < 20000; ++k) {
        const int n = 2 + static_cast<int>(rng.next() % 13);
        const int density = 5 + static_cast<int>(rng.next() % 60);
        std::vector<std::uint64_t> adjacent(64, 0);
        for (int a = 0; a < n; ++a) {
            for (int b = a + 1; b < n; ++b) {
                if (static_cast<int>(rng.next() % 100) >= density) continue;
                adjacent[a] |= std::uint64_t{1} << b;
                adjacent[b] |= std::uint64_t{1} << a;
            }
        }
        const std::uint64_t all = (std::uint64_t{1} << n) - 1;
        const std::uint64_t vertices = all & (rng.next() % 4 == 0 ? rng.next() : all);
        std::array<std::int8_t, 64> mate{};
        std::int64_t steps = 0;
        const bool matched = perfectMatching(adjacent.data(), vertices, mate, steps);
        ASSERT_EQ(matched, pairsOffByTrial(adjacent, vertices)) << "graph " << k;
        if (matched) {
            ASSERT_EQ(mateFault(adjacent, vertices, mate), "") << "graph " << k;
            ++found;
        } else {
            ++none;
        }
    }
    EXPECT_GT(found, 2000);
    EXPECT_GT(none, 2000);
}

// Two triangles joined by one edge (0-1-2, 3-4-5, 2-3) pair off only as 0-1, 2-3, 4-5.
// Sixty-four vertices in a ring, the most the masks hold, pair off; an odd ring of 63 with a
// lone vertex does not.
TEST(PerfectMatching, OddCyclesAndTheLargestGraphs) {
    const auto edge = [](std::vector<std::uint64_t>& adj, int a, int b) {
        adj[a] |= std::uint64_t{1} << b;
        adj[b] |= std::uint64_t{1} << a;
    };
    std::array<std::int8_t, 64> mate{};
    std::int64_t steps = 0;

    std::vector<std::uint64_t> triangles(64, 0);
    for (const auto& [a, b] : {std::pair{0, 1}, {1, 2}, {0, 2}, {3, 4}, {4, 5}, {3, 5}, {2, 3}})
        edge(triangles, a, b);
    ASSERT_TRUE(perfectMatching(triangles.data(), 0x3f, mate, steps));
    EXPECT_EQ(mateFault(triangles, 0x3f, mate), "");
    EXPECT_EQ(mate[2], 3);

    std::vector<std::uint64_t> ring(64, 0);
    for (int v = 0; v < 64; ++v)
        edge(ring, v, (v + 1) % 64);
    ASSERT_TRUE(perfectMatching(ring.data(), ~std::uint64_t{0}, mate, steps));
    EXPECT_EQ(mateFault(ring, ~std::uint64_t{0}, mate), "");

    std::vector<std::uint64_t> oddRing(64, 0);
    for (int v = 0; v < 63; ++v)
        edge(oddRing, v, (v + 1) % 63);
    EXPECT_FALSE(perfectMatching(oddRing.data(), ~std::uint64_t{0}, mate, steps));
}

} // namespace
