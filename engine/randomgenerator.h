// The game's random source: the C library's srandom()/random() sequence, reproduced exactly.
#pragma once

#include <array>
#include <cstdint>

// An additive feedback generator with the same state, seeding and output as glibc's
// random() in its default configuration (a 31-word table, taps 3 apart). A seed gives the
// same numbers on every system, so a deal can be reproduced from its seed alone.
//
// A default-made generator is seeded with 1, which is also the C library's state before
// its first srandom() call.
class RandomGenerator {
public:
    RandomGenerator() { seed(1); }
    explicit RandomGenerator(std::uint32_t s) { seed(s); }

    // The same as srandom(s); seed 0 is treated as 1, as the C library does.
    void seed(std::uint32_t s);

    // The same as the next random() call: a number from 0 to 2^31 - 1.
    std::int32_t next();

private:
    static constexpr int kDegree = 31;    // words of state
    static constexpr int kSeparation = 3; // distance between the two taps

    std::array<std::uint32_t, kDegree> state{};
    int front = kSeparation; // the word that is added to and returned
    int rear = 0;            // the word added to it
};
