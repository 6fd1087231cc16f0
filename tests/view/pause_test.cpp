// The paused board: only the felt and the notice, no play, a clock that stands still; and the
// board as it was once the game goes on.
#include "tests/view/boardfixture.h"

namespace {

class PauseFixture : public BoardFixture {
protected:
    // The board's clock, moved by hand: ms since 1970.
    std::int64_t clockMs = 1'700'000'000'000;
    int pauseHandled = 0;

    void SetUp() override {
        BoardFixture::SetUp();
        board->SetClock([this] { return clockMs; });
        board->SetPauseHandler([this] { ++pauseHandled; });
        sizeBoard(18, 8); // deals, on the clock above
    }

    // Pulses for ms of board time, the clock moving with them; the clock texts posted.
    std::vector<std::int32_t> pulseFor(int ms) {
        for (int t = 0; t < ms; t += Board::kPulseMs) {
            clockMs += Board::kPulseMs;
            board->Pulse();
        }
        std::vector<std::int32_t> times;
        for (const platform::Message& m : pump()) {
            std::int32_t t = -1;
            if (m.what == MSG_TIME && m.FindInt32(kTimeField, &t)) times.push_back(t);
        }
        window->received.clear();
        return times;
    }
};

TEST_F(PauseFixture, PausedBoardShowsTheFeltAndTheNoticeAndNoTile) {
    const QImage felt = feltImage();
    clickCell(3, 2); // a selected tile, drawn lightened
    ASSERT_EQ(board->GetMarkX(), 3);
    const QImage playing = image().copy();

    board->SetPaused(true);
    const QImage paused = image().copy();
    // Every pixel off the notice is felt; the notice itself is drawn.
    platform::Rect notice = board->PausedTextFrame();
    notice.InsetBy(-3, -3);
    int offFelt = 0, inked = 0;
    for (int y = 0; y < paused.height(); ++y)
        for (int x = 0; x < paused.width(); ++x) {
            const bool inNotice = notice.Contains(platform::Point(float(x), float(y)));
            if (!inNotice) offFelt += paused.pixel(x, y) != felt.pixel(x, y);
            if (inNotice) inked += paused.pixel(x, y) != felt.pixel(x, y);
        }
    EXPECT_EQ(offFelt, 0);
    EXPECT_GT(inked, 100);
    EXPECT_LT(notice.Width(), float(paused.width()));

    // Going on brings back every pixel, the selection's included.
    board->SetPaused(false);
    EXPECT_EQ(image(), playing);
    EXPECT_EQ(board->GetMarkX(), 3);

    // What the tiles are makes no difference to the paused board.
    board->SetPaused(true);
    clearBoard();
    redraw();
    EXPECT_EQ(image(), paused);
}

TEST_F(PauseFixture, NoticeFitsTheSmallestBoard) {
    // 14x6 on a screen that gives it 8 x 11 tiles: a board 152 pixels wide.
    sizeBoard(14, 6, 200, 200);
    ASSERT_EQ(board->TileWidth(), 8);
    board->SetPaused(true);
    const platform::Rect notice = board->PausedTextFrame();
    EXPECT_GE(notice.left, 0);
    EXPECT_LE(notice.right, board->Bounds().right);
}

TEST_F(PauseFixture, PausingErasesTheShownLineAndKeepsItGone) {
    clearBoard();
    place(0, 0, 5);
    place(1, 0, 5);
    place(4, 4, 6);
    place(5, 4, 6);
    redraw();
    clickCell(0, 0);
    clickCell(1, 0); // removed; the line is shown
    ASSERT_NE(board->GetPath()[0].x, -2);
    board->SetPaused(true);
    EXPECT_EQ(board->GetPath()[0].x, -2);
    board->SetPaused(false);
    const QImage felt = feltImage();
    for (int x = 0; x < 2; ++x) {
        const platform::Rect cell = board->CellRect(x, 0);
        EXPECT_EQ(image().pixel(int(cell.left) + 20, int(cell.top) + 28),
                  felt.pixel(int(cell.left) + 20, int(cell.top) + 28));
    }
}

TEST_F(PauseFixture, PausedBoardPlaysNothingAndAPressGoesOn) {
    clickCell(3, 2);
    const std::vector<std::int32_t> before = board->GetGame().Cells();
    board->SetPaused(true);
    // Keys: no frame, no press.
    for (std::uint32_t key : {platform::B_RIGHT_ARROW, platform::B_SPACE, platform::B_ENTER})
        board->KeyDown(key, 0);
    EXPECT_FALSE(board->FocusShown());
    EXPECT_EQ(board->GetMarkX(), 3);
    EXPECT_EQ(pauseHandled, 0);

    // A press anywhere goes on and plays nothing, whichever button.
    for (std::uint32_t buttons :
         {platform::B_PRIMARY_MOUSE_BUTTON, platform::B_SECONDARY_MOUSE_BUTTON}) {
        board->SetPaused(true);
        clickCell(4, 2, buttons);
        EXPECT_FALSE(board->IsPaused());
        EXPECT_EQ(board->GetMarkX(), 3);
        EXPECT_EQ(board->GetGame().Cells(), before);
        EXPECT_EQ(highlighted(), (std::set<Cell>{{3, 2}}));
    }
    EXPECT_EQ(pauseHandled, 2);
    // Playing again: the next press plays.
    clickCell(3, 2);
    EXPECT_EQ(board->GetMarkX(), -1);
}

TEST_F(PauseFixture, ClockStandsStillWhilePausedAndGoesOnWhereItStopped) {
    EXPECT_EQ(board->getCurrentTime(), 0);
    pulseFor(5000);
    EXPECT_EQ(board->getCurrentTime(), 5);

    board->SetPaused(true);
    // Three seconds of pulses: every clock message says 5.
    const std::vector<std::int32_t> paused = pulseFor(3000);
    ASSERT_GE(paused.size(), 2u);
    for (std::int32_t t : paused)
        EXPECT_EQ(t, 5);
    EXPECT_EQ(board->PlayedMs(), 5000);

    board->SetPaused(false);
    pulseFor(2000);
    EXPECT_EQ(board->PlayedMs(), 7000);
    EXPECT_EQ(board->getTimeForGame(), 7);

    // A second pause adds up with the first, and the time played goes on from where it stood
    // even when the wall clock was set back meanwhile.
    board->SetPaused(true);
    clockMs -= 60'000;
    board->SetPaused(false);
    EXPECT_EQ(board->PlayedMs(), 7000);

    // A new deal starts at 0, also while paused.
    board->SetPaused(true);
    board->newGame();
    pulseFor(1000);
    EXPECT_EQ(board->PlayedMs(), 0);
}

TEST_F(PauseFixture, LastPairAfterAPauseReportsThePlayedTime) {
    clearBoard();
    place(0, 0, 1);
    place(1, 0, 1);
    redraw();
    pulseFor(10'000);
    board->SetPaused(true);
    clockMs += 100'000; // a long break
    board->SetPaused(false);
    pulseFor(2000);
    clickCell(0, 0);
    clickCell(1, 0);
    ASSERT_EQ(board->tilesLeft(), 0);
    EXPECT_EQ(board->GetGameTime(), 12);
    int ends = 0;
    for (const platform::Message& m : pump()) {
        std::int32_t t = -1;
        if (m.what != MSG_END_OF_GAME) continue;
        ++ends;
        EXPECT_TRUE(m.FindInt32(kTimeField, &t));
        EXPECT_EQ(t, 12);
    }
    EXPECT_EQ(ends, 1);
}

TEST_F(PauseFixture, SetPlayedMsGoesOnFromTheGivenTime) {
    clockMs += 250; // the clock between two whole seconds
    board->SetPlayedMs(754'321);
    EXPECT_EQ(board->PlayedMs(), 754'321);
    EXPECT_EQ(board->getCurrentTime(), 754);
    pulseFor(1000);
    EXPECT_EQ(board->PlayedMs(), 755'321);
    // Set while paused it stands there until the game goes on.
    board->SetPaused(true);
    board->SetPlayedMs(42'000);
    pulseFor(1000);
    EXPECT_EQ(board->PlayedMs(), 42'000);
    board->SetPaused(false);
    pulseFor(1000);
    EXPECT_EQ(board->PlayedMs(), 43'000);
}

} // namespace
