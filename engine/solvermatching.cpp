// Edmonds' blossom algorithm for a perfect matching, on up to 64 vertices held as bit masks.
#include "engine/solvermatching.h"

#include <bit>

using std::int32_t;
using std::int64_t;
using std::uint64_t;

namespace solver {

namespace {

// The search for an augmenting path from one free vertex. The search tree alternates between
// outer vertices (the root, and the partners of the vertices reached) and inner ones (reached
// along an edge not in the matching); `parent` of an inner vertex is the outer vertex it was
// reached from. An edge between two outer vertices closes an odd cycle (a blossom), which is
// shrunk: every vertex of it gets the cycle's base as its `base` and counts as outer from then
// on. An edge from an outer vertex to a free vertex ends the search with an augmenting path.
class Augment {
public:
    Augment(const uint64_t* adjacent, uint64_t vertices, std::array<std::int8_t, 64>& mate)
        : adj(adjacent), set(vertices), mate(mate) {}

    // Grows the matching by one augmenting path from `root` (a free vertex); false when there
    // is none, and then no matching ever covers `root`.
    bool from(int root, int64_t& steps) {
        for (uint64_t s = set; s != 0; s &= s - 1) {
            const int v = std::countr_zero(s);
            parent[v] = -1;
            base[v] = static_cast<std::int8_t>(v);
        }
        outer = uint64_t{1} << root;
        int queue[64];
        int head = 0;
        int tail = 0;
        queue[tail++] = root;
        while (head < tail) {
            const int v = queue[head++];
            for (uint64_t n = adj[v] & set; n != 0; n &= n - 1) {
                ++steps;
                const int to = std::countr_zero(n);
                if (base[v] == base[to] || mate[v] == to) continue;
                if (to == root || (mate[to] >= 0 && parent[mate[to]] >= 0)) {
                    // Both ends are outer: shrink the blossom.
                    const int b = commonBase(v, to);
                    uint64_t inBlossom = 0;
                    markPath(v, b, to, inBlossom);
                    markPath(to, b, v, inBlossom);
                    for (uint64_t s = set; s != 0; s &= s - 1) {
                        const int u = std::countr_zero(s);
                        ++steps;
                        if ((inBlossom >> base[u] & 1) == 0) continue;
                        base[u] = static_cast<std::int8_t>(b);
                        if ((outer >> u & 1) == 0) {
                            outer |= uint64_t{1} << u;
                            queue[tail++] = u;
                        }
                    }
                } else if (parent[to] < 0) {
                    parent[to] = static_cast<std::int8_t>(v);
                    if (mate[to] < 0) {
                        flip(to);
                        return true;
                    }
                    outer |= uint64_t{1} << mate[to];
                    queue[tail++] = mate[to];
                }
            }
        }
        return false;
    }

private:
    // The base of the innermost blossom or tree vertex both a and b lead down to.
    int commonBase(int a, int b) const {
        uint64_t seen = 0;
        for (;;) {
            a = base[a];
            seen |= uint64_t{1} << a;
            if (mate[a] < 0) break;
            a = parent[mate[a]];
        }
        for (;;) {
            b = base[b];
            if ((seen >> b & 1) != 0) return b;
            b = parent[mate[b]];
        }
    }

    // Walks from v down to the blossom's base b, noting the bases passed and pointing the
    // inner vertices on the way back along the cycle (so a path through the blossom can be
    // followed either way round).
    void markPath(int v, int b, int child, uint64_t& inBlossom) {
        while (base[v] != b) {
            inBlossom |= uint64_t{1} << base[v] | uint64_t{1} << base[mate[v]];
            parent[v] = static_cast<std::int8_t>(child);
            child = mate[v];
            v = parent[mate[v]];
        }
    }

    // Swaps the matched and unmatched edges along the path that ends at the free vertex v.
    void flip(int v) {
        while (v >= 0) {
            const int p = parent[v];
            const int next = mate[p];
            mate[v] = static_cast<std::int8_t>(p);
            mate[p] = static_cast<std::int8_t>(v);
            v = next;
        }
    }

    const uint64_t* adj;
    uint64_t set;
    std::array<std::int8_t, 64>& mate;
    std::int8_t parent[64];
    std::int8_t base[64];
    uint64_t outer = 0;
};

} // namespace

bool perfectMatching(const uint64_t* adjacent, uint64_t vertices, std::array<std::int8_t, 64>& mate,
                     int64_t& steps) {
    if (std::popcount(vertices) % 2 != 0) return false;
    for (uint64_t s = vertices; s != 0; s &= s - 1)
        mate[std::countr_zero(s)] = -1;
    // A greedy matching first (each free vertex with its first free neighbour), which leaves
    // few vertices for the augmenting paths.
    for (uint64_t s = vertices; s != 0; s &= s - 1) {
        const int v = std::countr_zero(s);
        if (mate[v] >= 0) continue;
        for (uint64_t n = adjacent[v] & vertices & ~(uint64_t{1} << v); n != 0; n &= n - 1) {
            ++steps;
            const int u = std::countr_zero(n);
            if (mate[u] >= 0) continue;
            mate[v] = static_cast<std::int8_t>(u);
            mate[u] = static_cast<std::int8_t>(v);
            break;
        }
    }
    Augment augment(adjacent, vertices, mate);
    for (uint64_t s = vertices; s != 0; s &= s - 1) {
        const int v = std::countr_zero(s);
        if (mate[v] < 0 && !augment.from(v, steps)) return false;
    }
    return true;
}

} // namespace solver
