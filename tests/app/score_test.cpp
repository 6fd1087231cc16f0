// The score formula, called without any window: size and speed, truncation at whole-number
// boundaries, the order of the operations, times that play cannot give, and cheating.
#include "app/score.h"

#include <gtest/gtest.h>

namespace {

struct ScoreCase {
    int w, h, t;
    int score;
};

TEST(Score, FollowsSizeAndSpeedWithTruncationAtBoundaries) {
    const ScoreCase cases[] = {
        {18, 8, 600, 224},
        {24, 12, 1200, 317},
        {26, 14, 1500, 360},
        {30, 16, 3600, 227},
        {14, 6, 84, 714},
        // 0.14 is stored slightly too large: whole results come out one lower.
        {14, 6, 200, 299},
        // Dividing by t before 0.14 matters: A * 100 / (0.14 * t) would give 500.
        {14, 6, 120, 499},
        // A time of 0 or less counts as one second (truncated one below 60000).
        {14, 6, 0, 59999},
        {14, 6, -5, 59999},
        {14, 6, 1, 59999},
    };
    for (const ScoreCase& c : cases) {
        EXPECT_EQ(score::getScore(c.w, c.h, c.t, false), c.score)
            << c.w << "x" << c.h << " " << c.t;
        EXPECT_EQ(score::getScore(c.w, c.h, c.t, true), 0) << c.w << "x" << c.h << " " << c.t;
    }
}

} // namespace
