// The deal signature: one number that changes whenever any deal of a fixed set of seeds does.
#pragma once

#include "codes/options.h"

#include <array>
#include <cstdint>
#include <vector>

// The seeds of the signature. Each deal of the signature is dealt on a fresh board: seeded
// with one of these, sized, and dealt once at a level.
constexpr std::array<std::uint32_t, 8> kSignatureSeeds{1,    2,     3,         42,
                                                       1000, 65535, 123456789, 4294967295};
// The shuffle factors of the three levels (Easy, Medium, Hard), in the order they are dealt.
constexpr std::array<std::int32_t, 3> kSignatureShuffles{kelvaro::kLevelOptions[0].shuffle,
                                                         kelvaro::kLevelOptions[1].shuffle,
                                                         kelvaro::kLevelOptions[2].shuffle};

// A 64-bit FNV-1a digest of deals, fed one grid after another (its size, then its ids row by
// row, each as four bytes, least significant first).
class DealDigest {
public:
    void add(std::int32_t width, std::int32_t height, const std::vector<std::int32_t>& cells);
    std::uint64_t value() const { return hash; }

private:
    void addWord(std::int32_t word);
    std::uint64_t hash = 0xcbf29ce484222325;
};

// The signature of the engine's dealing: every board size (in the order of Game::size_x),
// within it every level, within it every seed of kSignatureSeeds, into one DealDigest.
std::uint64_t dealSignature();
// How many deals the signature takes in.
constexpr std::size_t kSignatureDeals = 5 * kSignatureShuffles.size() * kSignatureSeeds.size();
