// The score of a cleared board: cells cleared per second, weighted by the board's size.
#pragma once

namespace score {

// The score of a w x h board cleared in t seconds; 0 when undo or a hint was used (cheated).
// A time of 0 or less, which play cannot give, counts as one second.
int getScore(int w, int h, int t, bool cheated);

} // namespace score
