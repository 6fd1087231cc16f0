// The deal signature: the engine's deals of the fixed seeds, digested.
#include "engine/dealsignature.h"

#include "engine/game.h"

// Deals a new game for every size, shuffle factor and seed and folds the grids into one running
// hash, so the order of loops, cells and bytes is part of the result.
void DealDigest::addWord(std::int32_t word) {
    const auto bits = static_cast<std::uint32_t>(word);
    for (int shift = 0; shift < 32; shift += 8) {
        hash ^= (bits >> shift) & 0xff;
        hash *= 0x100000001b3;
    }
}

void DealDigest::add(std::int32_t width, std::int32_t height,
                     const std::vector<std::int32_t>& cells) {
    // The size goes in first, so the same cells in another shape feed different bytes.
    addWord(width);
    addWord(height);
    for (std::int32_t id : cells)
        addWord(id);
}

std::uint64_t dealSignature() {
    static_assert(Game::size_x.size() * kSignatureShuffles.size() * kSignatureSeeds.size() ==
                  kSignatureDeals);
    DealDigest digest;
    for (std::size_t s = 0; s < Game::size_x.size(); ++s) {
        for (std::int32_t shuffle : kSignatureShuffles) {
            for (std::uint32_t seed : kSignatureSeeds) {
                // A new Game starts the random sequence at the seed; a reused one would continue
                // it from the previous deal.
                Game game(seed);
                game.SetShuffle(shuffle);
                game.setSize(Game::size_x[s], Game::size_y[s]);
                // setSize leaves every cell empty; the deal happens here, with the stored factor
                // setting the number of swaps.
                game.newGame();
                digest.add(game.GetWidth(), game.GetHeight(), game.Cells());
            }
        }
    }
    return digest.value();
}
