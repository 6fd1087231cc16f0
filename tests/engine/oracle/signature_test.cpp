// The pinned deal signature: any change to dealing, in the engine or in the reference rules,
// changes it and fails here, so that a change of deals is always a stated one.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/dealsignature.h"
#include "engine/game.h"
#include "oracle/plainrules.h"

namespace {

// The digest of the 120 deals of kSignatureSeeds on every size and level, as
// `kelvaro-engine signature` prints it. A change of dealing that is meant must state the new
// value here (and say why the deals changed).
constexpr std::uint64_t kPinnedSignature = 0x203e87fb5e849e45;

std::string hex(std::uint64_t value) {
    char text[19];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

TEST(DealSignature, TheEnginesDealsAreThePinnedOnes) {
    EXPECT_EQ(hex(dealSignature()), hex(kPinnedSignature));
}

// The reference rules deal the same seeds the same way, digested the same way.
TEST(DealSignature, TheReferenceRulesDealsAreThePinnedOnes) {
    DealDigest digest;
    for (std::size_t s = 0; s < Game::size_x.size(); ++s) {
        for (std::int32_t shuffle : kSignatureShuffles) {
            for (std::uint32_t seed : kSignatureSeeds) {
                oracle::PlainRules plain(seed);
                plain.shuffle = shuffle;
                plain.setGridSize(Game::size_x[s], Game::size_y[s]);
                plain.newGame();
                digest.add(plain.width, plain.height, plain.field);
            }
        }
    }
    EXPECT_EQ(hex(digest.value()), hex(kPinnedSignature));
}

// The digest sees every cell: one id moved changes it.
TEST(DealSignature, OneCellChangedChangesTheDigest) {
    std::vector<std::int32_t> cells(14 * 6, 1);
    DealDigest a, b;
    a.add(14, 6, cells);
    cells[83] = 2;
    b.add(14, 6, cells);
    EXPECT_NE(a.value(), b.value());
}

} // namespace
