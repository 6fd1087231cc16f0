// Pause in the main window: the item and its keys, what waits while paused and what still
// works, what ends a pause, the pause of a minimised or hidden window, and the score of a game
// that was paused.
#include "apptesthelpers.h"

#include "codes/messagecodes.h"
#include "fame/famewnd.h"
#include "platform/platformcodes.h"
#include "view/board.h"

#include <QTest>

namespace {

std::vector<FameWnd*> fameWindows() {
    std::vector<FameWnd*> found;
    for (platform::Window* w : platform::Window::Windows())
        if (auto* fame = dynamic_cast<FameWnd*>(w)) found.push_back(fame);
    return found;
}

// What a command may change of the game.
struct GameState {
    std::vector<std::int32_t> cells;
    MoveList undo, redo;
    bool cheated;
    friend bool operator==(const GameState&, const GameState&) = default;
};

GameState stateOf(TMainWindow* window) {
    const Game& game = window->BoardView()->GetGame();
    return {game.Cells(), game.GetUndoList(), game.GetRedoList(), window->Cheated()};
}

TEST_F(AppTest, PauseItemPAndPauseKeysPauseAndGoOn) {
    openWindow();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    Board* board = window->BoardView();
    QAction* pause = window->ItemFor(MSG_PAUSE);
    ASSERT_NE(pause, nullptr);

    const auto expectPaused = [&](bool paused, const char* after) {
        settle();
        EXPECT_EQ(board->IsPaused(), paused) << after;
        EXPECT_EQ(pause->isChecked(), paused) << after;
    };
    QTest::keyClick(window, Qt::Key_P);
    expectPaused(true, "P");
    QTest::keyClick(window, Qt::Key_P);
    expectPaused(false, "P again");
    QTest::keyClick(window, Qt::Key_Pause);
    expectPaused(true, "Pause");
    QTest::keyClick(window, Qt::Key_Pause);
    expectPaused(false, "Pause again");
    pause->trigger();
    expectPaused(true, "the item");
    // A press on the board goes on, and the item follows.
    QTest::mouseClick(board, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    expectPaused(false, "a press on the board");
    pause->trigger();
    expectPaused(true, "the item");
    pause->trigger();
    expectPaused(false, "the item again");
}

TEST_F(AppTest, WhilePausedEveryPlayCommandIsDisabledAndDoesNothing) {
    openWindow();
    Board* board = window->BoardView();
    ASSERT_TRUE(removeOnePair(window));
    ASSERT_TRUE(removeOnePair(window));
    board->undo(); // something to undo and to redo, and no cheat yet
    settle();
    command(MSG_PAUSE);
    ASSERT_TRUE(board->IsPaused());
    const GameState paused = stateOf(window);
    ASSERT_TRUE(board->canUndo() && board->canRedo() && !window->Cheated());

    AlertCatcher alerts;
    for (std::uint32_t code : {MSG_UNDO, MSG_REDO, MSG_HINT, MSG_RESTART, MSG_SOLVABLE}) {
        EXPECT_FALSE(window->ItemFor(code)->isEnabled()) << code;
        command(code); // posted directly, past the disabled item
        EXPECT_EQ(stateOf(window), paused) << code;
        EXPECT_TRUE(board->IsPaused()) << code;
        EXPECT_EQ(board->GetPath()[0].x, -2) << code; // no hint's line
    }
    EXPECT_TRUE(alerts.Alerts().empty());

    command(MSG_PAUSE);
    for (std::uint32_t code : {MSG_UNDO, MSG_REDO, MSG_HINT, MSG_RESTART, MSG_SOLVABLE})
        EXPECT_TRUE(window->ItemFor(code)->isEnabled()) << code;
}

TEST_F(AppTest, WhilePausedRulesAboutAndTheHallOfFameOpen) {
    openWindow();
    command(MSG_PAUSE);
    AlertCatcher alerts;
    command(MSG_RULES);
    ASSERT_EQ(alerts.Alerts().size(), 1u);
    EXPECT_EQ(alerts.Alerts()[0].title, "Info");
    const std::size_t windows = platform::Window::Windows().size();
    command(B_ABOUT_REQUESTED);
    EXPECT_EQ(platform::Window::Windows().size(), windows + 1);
    command(MSG_HALL_OF_FAME);
    EXPECT_EQ(fameWindows().size(), 1u);
    EXPECT_TRUE(window->BoardView()->IsPaused());
    for (std::uint32_t code : {MSG_QUIT, MSG_NEW_GAME, MSG_HALL_OF_FAME, MSG_RULES})
        EXPECT_TRUE(window->ItemFor(code)->isEnabled()) << code;
}

TEST_F(AppTest, NewGameAndAnotherSizeEndThePauseTheSameSizeDoesNot) {
    openWindow();
    Board* board = window->BoardView();
    ASSERT_TRUE(removeOnePair(window));
    const struct {
        std::uint32_t code;
        bool goesOn;
    } cases[] = {{MSG_NEW_GAME, true}, {300, true}, {300, false}, {312, true}};
    for (const auto& c : cases) {
        command(MSG_PAUSE);
        ASSERT_TRUE(board->IsPaused());
        command(c.code);
        EXPECT_EQ(board->IsPaused(), !c.goesOn) << c.code;
        EXPECT_EQ(window->ItemFor(MSG_PAUSE)->isChecked(), !c.goesOn) << c.code;
        if (board->IsPaused()) command(MSG_PAUSE);
    }
}

TEST_F(AppTest, MinimisingOrHidingPausesLosingTheFocusDoesNot) {
    openWindow();
    Board* board = window->BoardView();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    // Another window takes the focus: the game goes on.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    settle();
    EXPECT_FALSE(board->IsPaused());

    window->showMinimized();
    settle();
    EXPECT_TRUE(board->IsPaused());
    EXPECT_TRUE(window->ItemFor(MSG_PAUSE)->isChecked());
    // Shown again it stays paused until the player goes on.
    window->showNormal();
    settle();
    EXPECT_TRUE(board->IsPaused());
    command(MSG_PAUSE);
    EXPECT_FALSE(board->IsPaused());

    window->Hide();
    settle();
    EXPECT_TRUE(board->IsPaused());
}

// 30 s played, a break of 10 minutes, 10 s more: the game scores 40 s.
TEST_F(AppTest, PausedTimeIsNotScored) {
    openWindow();
    Board* board = window->BoardView();
    std::int64_t clockMs = 1'700'000'000'000;
    board->SetClock([&clockMs] { return clockMs; });
    command(MSG_NEW_GAME); // dealt on that clock
    clearBoard(window);
    placeRows(board, {{1, 1}});
    clockMs += 30'000;
    command(MSG_PAUSE);
    clockMs += 600'000;
    command(MSG_PAUSE);
    clockMs += 10'000;
    board->Marked(0, 0);
    board->Marked(1, 0);
    settle();

    const std::vector<FameWnd*> fame = fameWindows();
    ASSERT_EQ(fame.size(), 1u);
    EXPECT_EQ(fame[0]->Time(fame[0]->NewRank()), 40);
    EXPECT_EQ(fame[0]->NewScore(), window->getScore(18, 8, 40));
}

} // namespace
