// The game clock on the window's pulse, the line's display time, and the end of a game.
#include "tests/view/boardfixture.h"

#include <ctime>

using platform::Message;

namespace {

// Whole seconds: a test may cross a second boundary between setting the start and reading the
// clock, which is why the checks accept two neighbouring values such as 75 and 76.
std::int32_t now() {
    return std::int32_t(std::time(nullptr));
}

std::vector<std::int32_t> timesOf(const std::vector<Message>& messages, std::uint32_t code) {
    std::vector<std::int32_t> times;
    for (const Message& m : messages) {
        if (m.what != code) continue;
        // A message without the field fails the check and leaves -1 in the list, so the number of
        // times still equals the number of messages.
        std::int32_t t = -1;
        EXPECT_TRUE(m.FindInt32(kTimeField, &t));
        times.push_back(t);
    }
    return times;
}

class ClockFixture : public BoardFixture {
protected:
    // Calls the board directly, with no timer and no waiting; each pulse counts as 125 ms.
    // Whatever the pulses post is seen only after pump().
    void pulses(int n) {
        for (int i = 0; i < n; ++i)
            board->Pulse();
    }
    // A board with one joinable pair at (0, 0) and (1, 0), and, when `stuck`, four tiles
    // that can never be removed.
    void layOutLastPair(bool stuck) {
        sizeBoard(18, 8);
        clearBoard();
        place(0, 0, 1);
        place(1, 0, 1);
        // Equal kinds sit diagonally in a 2 x 2 block. A line from (5, 5) can leave only left or
        // up and must reach (6, 6) from the right or below, which takes three corners, while a
        // path's four points allow two.
        if (stuck) {
            place(5, 5, 3);
            place(6, 5, 4);
            place(5, 6, 4);
            place(6, 6, 3);
        }
        redraw();
    }
};

} // namespace

TEST_F(ClockFixture, EveryTenthPulsePostsTheGamesSeconds) {
    sizeBoard(18, 8);
    // Moving the start back makes the game 75 seconds old without waiting.
    board->game.SetStartTime(now() - 75);
    pulses(9);
    EXPECT_TRUE(timesOf(pump(), MSG_TIME).empty());
    // Nine pulses make 1125 ms; the tenth posts the time and sets the count back to 0.
    EXPECT_EQ(board->PulseTime(), 9 * 125);
    pulses(1);
    auto times = timesOf(pump(), MSG_TIME);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_GE(times[0], 75);
    EXPECT_LE(times[0], 76);
    EXPECT_EQ(board->PulseTime(), 0);
    pulses(20);
    // The list still holds the first message, so twenty more pulses bring it to 1 + 2 = 3.
    EXPECT_EQ(timesOf(pump(), MSG_TIME).size(), 3u);
}

// Seven pulses before the deal and three after it make ten. Had the deal reset the count, it would
// stand at three and nothing would be posted.
TEST_F(ClockFixture, ADealDoesNotRestartThePulseCount) {
    sizeBoard(18, 8);
    pulses(7);
    board->newGame();
    pulses(3);
    EXPECT_EQ(timesOf(pump(), MSG_TIME).size(), 1u);
}

TEST_F(ClockFixture, AnEmptyBoardReportsTheFixedPlayingTime) {
    layOutLastPair(false);
    board->game.SetStartTime(now() - 75);
    clickCell(0, 0);
    clickCell(1, 0);
    ASSERT_EQ(board->tilesLeft(), 0);
    // The time was fixed when the last pair went; everything below compares with this value.
    const std::int32_t played = board->GetGameTime();
    EXPECT_GE(played, 75);
    EXPECT_LE(played, 76);
    board->game.SetStartTime(now() - 500); // the clock no longer looks at the start
    pulses(30);
    // Thirty pulses give three messages, all with the fixed time; a clock still reading the start
    // would report about 500. getCurrentTime() does still read it.
    EXPECT_EQ(timesOf(pump(), MSG_TIME), std::vector<std::int32_t>(3, played));
    EXPECT_EQ(board->getTimeForGame(), played);
    EXPECT_GE(board->getCurrentTime(), 500);
}

TEST_F(ClockFixture, RemovingTheLastPairPostsTheEndOfTheGame) {
    for (bool stuck : {false, true}) {
        // The same window serves both rounds, so the first round's end message would otherwise be
        // counted in the second.
        window->received.clear();
        layOutLastPair(stuck);
        board->game.SetStartTime(now() - 42);
        clickCell(0, 0);
        // The first click only chooses a tile, so nothing can have ended yet.
        EXPECT_TRUE(timesOf(pump(), MSG_END_OF_GAME).empty());
        clickCell(1, 0);
        const auto ends = timesOf(pump(), MSG_END_OF_GAME);
        ASSERT_EQ(ends.size(), 1u) << stuck;
        EXPECT_GE(ends[0], 42);
        EXPECT_LE(ends[0], 43);
        EXPECT_EQ(board->GetGameTime(), ends[0]);
        EXPECT_EQ(board->tilesLeft(), stuck ? 4 : 0);
        // The removal's line is still on the screen when the window hears of it.
        EXPECT_TRUE(board->GetPath()[0].x != -2);
    }
    // On the stuck board the clock goes on counting from the deal.
    board->game.SetStartTime(now() - 300);
    // The loop's last round was the stuck one, so four tiles remain and the time is not fixed. Ten
    // pulses are enough for one message.
    pulses(10);
    const auto times = timesOf(pump(), MSG_TIME);
    ASSERT_FALSE(times.empty());
    EXPECT_GE(times.back(), 300);
}

TEST_F(ClockFixture, ARemovalWithMovesLeftDoesNotEndTheGame) {
    layOutLastPair(false);
    // This pair can still be joined with one corner, (8, 2) to (9, 2) to (9, 5), so a move is left
    // after the first pair goes.
    place(8, 2, 6);
    place(9, 5, 6);
    clickCell(0, 0);
    clickCell(1, 0);
    EXPECT_EQ(board->tilesLeft(), 2);
    EXPECT_TRUE(timesOf(pump(), MSG_END_OF_GAME).empty());
}

TEST_F(ClockFixture, TheLineOfARemovalLastsTheDelayInPulses) {
    const struct {
        std::int32_t delay;
        int pulses;
    } cases[] = {{125, 1}, {250, 2}, {500, 4}, {750, 6}, {1000, 8}};
    for (const auto& c : cases) {
        layOutLastPair(true);
        // The delay is set before the clicks because the line takes its countdown from it when it
        // is drawn.
        board->SetDelay(c.delay);
        clickCell(0, 0);
        clickCell(1, 0);
        ASSERT_EQ(board->ArrowTime(), c.delay);
        // With a delay of 500, three pulses leave 125 ms and the line stays; the fourth uses them
        // up and erases it. Pixel (60, 48) is halfway between the two tile centres, (40, 48) and
        // (80, 48).
        pulses(c.pulses - 1);
        EXPECT_TRUE(board->GetPath()[0].x != -2) << c.delay;
        EXPECT_TRUE(isLineRed(image().pixel(60, 48))) << c.delay;
        pulses(1);
        EXPECT_EQ(board->GetPath()[0], (History{-2, -2})) << c.delay;
        EXPECT_FALSE(board->GetMarked(0, 0));
        // The line and both removed tiles are gone from the screen.
        const QImage after = image().copy();
        redraw();
        EXPECT_EQ(image(), after) << c.delay;
    }
}

TEST_F(ClockFixture, ALineNotCountingDownIsLeftAlone) {
    layOutLastPair(false);
    // The path is set directly, without drawArrow(), so no countdown starts.
    board->path = Path{{{0, 0}, {1, 0}, {-2, -2}, {-2, -2}}};
    // Neither zero nor a negative time may count down: a pulse that subtracted anyway would change
    // ArrowTime(), and one that erased the line would show up in `draws`.
    for (std::int32_t left : {0, -125}) {
        board->arrowTime = left;
        board->draws.clear();
        pulses(20);
        EXPECT_EQ(board->GetPath()[1], (History{1, 0}));
        EXPECT_EQ(board->ArrowTime(), left);
        EXPECT_TRUE(board->draws.empty());
    }
}
