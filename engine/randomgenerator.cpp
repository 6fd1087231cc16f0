// The game's random source: seeding and drawing, bit for bit as the C library does it.
#include "engine/randomgenerator.h"

void RandomGenerator::seed(std::uint32_t s) {
    if (s == 0) s = 1;
    // The table is filled with the "minimal standard" sequence 16807^i * seed mod (2^31 - 1),
    // computed with Schrage's method so that nothing overflows. The C library does this on a
    // signed 32-bit word, so a seed of 2^31 or more starts from a negative number; the same
    // arithmetic is kept here to get the same table.
    auto word = static_cast<std::int32_t>(s);
    state[0] = s;
    for (int i = 1; i < kDegree; ++i) {
        const std::int64_t hi = word / 127773;
        const std::int64_t lo = word % 127773;
        word = static_cast<std::int32_t>(16807 * lo - 2836 * hi);
        if (word < 0) word += 2147483647;
        state[i] = static_cast<std::uint32_t>(word);
    }
    front = kSeparation;
    rear = 0;
    // The first ten rounds of the table are thrown away to stir the seed in.
    for (int i = 0; i < kDegree * 10; ++i)
        next();
}

std::int32_t RandomGenerator::next() {
    // Unsigned addition wraps modulo 2^32; the lowest bit is the least random and is dropped.
    state[front] += state[rear];
    const std::uint32_t value = state[front];
    front = front + 1 == kDegree ? 0 : front + 1;
    rear = rear + 1 == kDegree ? 0 : rear + 1;
    return static_cast<std::int32_t>(value >> 1);
}
