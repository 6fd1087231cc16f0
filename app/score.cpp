// The score of a cleared board.
#include "app/score.h"

#include <cmath>

namespace score {

int getScore(int w, int h, int t, bool cheated) {
    if (cheated) return 0;
    // A board cannot be cleared within its first second; a time of 0 or less (a clock set
    // back) is counted as that one second instead of dividing by zero.
    if (t <= 0) t = 1;
    const double a = double(w * h);
    const double root = std::sqrt(a / 84.0);
    // The order of the operations is part of the result: at whole-number boundaries it
    // decides which side of the integer the truncation lands on.
    const double rate = ((a / t) / 0.14) * 100.0;
    return int(root * rate);
}

} // namespace score
