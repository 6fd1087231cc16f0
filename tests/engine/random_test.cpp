// Tests that the random generator gives exactly the C library's srandom()/random() sequence.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/randomgenerator.h"

namespace {

TEST(RandomGenerator, MatchesTheCLibrarySequence) {
    // Seed 0 is taken as 1; seeds of 2^31 and more start the table from a negative word.
    const unsigned seeds[] = {0u, 1u, 2u, 42u, 127773u, 2147483647u, 2147483648u, 4294967295u};
    for (unsigned seed : seeds) {
        RandomGenerator rng(seed);
        srandom(seed);
        for (int i = 0; i < 150000; ++i)
            ASSERT_EQ(rng.next(), random()) << "seed " << seed << ", draw " << i;
    }
}

TEST(RandomGenerator, ReseedingRestartsTheSequence) {
    RandomGenerator rng;
    srandom(1); // a fresh generator is seeded with 1, like the C library before srandom
    const long first = random();
    EXPECT_EQ(rng.next(), first);
    rng.next();
    rng.seed(1);
    EXPECT_EQ(rng.next(), first);
}

} // namespace
