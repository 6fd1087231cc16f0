// Perfect matchings on graphs of up to 64 vertices held as bit masks: whether the tiles of one
// kind can all be paired off along the pairs that may go together.
#pragma once

#include <array>
#include <cstdint>

namespace solver {

// Whether the vertices in `vertices` (bit v for vertex v, v < 64) can all be paired off along
// edges between them: bit u of adjacent[v] is set when u and v may be paired (the masks must
// be symmetric; bits outside `vertices` are ignored). On true, mate[v] is v's partner for
// every vertex v of the set. Edmonds' blossom algorithm: a maximum matching is grown one
// augmenting path at a time, odd cycles shrunk to their base, so the answer takes a number of
// steps polynomial in the vertices (at most about 64^3) whatever the graph, and `steps` is
// increased by the edges it looked at, as a measure of the time it took.
bool perfectMatching(const std::uint64_t* adjacent, std::uint64_t vertices,
                     std::array<std::int8_t, 64>& mate, std::int64_t& steps);

} // namespace solver
