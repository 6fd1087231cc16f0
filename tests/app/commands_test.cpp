// The Game and Options commands: undo, redo, restart, new game and hint with the cheat flag
// and its status text; size, speed and level commands.
#include "apptesthelpers.h"

#include "codes/messagecodes.h"
#include "codes/options.h"
#include "view/board.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <functional>

namespace {

TEST_F(AppTest, UndoCheatsOnlyWhenItUndoesSomething) {
    openWindow();
    command(MSG_UNDO); // a fresh deal: nothing to undo
    EXPECT_FALSE(window->Cheated());
    EXPECT_EQ(window->ModeText(), "");

    // Copied before the pair is removed, so the comparison after the undo shows that both tiles
    // came back to their own cells, not just that the count is right.
    const std::vector<std::int32_t> dealt = cells(window);
    ASSERT_TRUE(removeOnePair(window));
    command(MSG_UNDO);
    EXPECT_TRUE(window->Cheated());
    EXPECT_EQ(window->ModeText(), "Cheat mode");
    EXPECT_EQ(cells(window), dealt);

    // Redo brings the pair back off the board and leaves the flag alone.
    command(MSG_REDO);
    // One pair of the 144 tiles is gone again, which leaves 142.
    EXPECT_EQ(window->BoardView()->tilesLeft(), 18 * 8 - 2);
    EXPECT_TRUE(window->Cheated());

    command(MSG_NEW_GAME);
    EXPECT_FALSE(window->Cheated());
    EXPECT_EQ(window->ModeText(), "");
    EXPECT_EQ(window->BoardView()->tilesLeft(), 18 * 8);
}

// Undo is enabled exactly when there is something to undo and Redo when there is something to
// redo, after every kind of step that changes the history.
TEST_F(AppTest, UndoAndRedoAreEnabledExactlyWhenTheyWouldDoSomething) {
    openWindow();
    QAction* undo = window->ItemFor(MSG_UNDO);
    QAction* redo = window->ItemFor(MSG_REDO);
    ASSERT_NE(undo, nullptr);
    ASSERT_NE(redo, nullptr);
    // A failed ASSERT_TRUE leaves only this lambda, so the failure is recorded and the table goes
    // on with its next step.
    const auto move = [this] { ASSERT_TRUE(removeOnePair(window)); };
    const auto send = [this](std::uint32_t code) { return [this, code] { command(code); }; };
    // Each step starts from the state the previous one left, so the order matters. After two
    // moves, one undo leaves one move on each side and the second leaves both to redo. Restart
    // also hands its moves to the redo list, which is why redo still works after it, until a new
    // move drops that list.
    const struct {
        const char* step;
        std::function<void()> run;
        bool undoOn;
        bool redoOn;
    } steps[] = {
        {"a fresh deal", [] {}, false, false},
        {"a move", move, true, false},
        {"a second move", move, true, false},
        {"undo", send(MSG_UNDO), true, true},
        {"undo of the last", send(MSG_UNDO), false, true},
        {"redo", send(MSG_REDO), true, true},
        {"restart", send(MSG_RESTART), false, true},
        {"redo after restart", send(MSG_REDO), true, true},
        {"a move drops the redo list", move, true, false},
        {"new game", send(MSG_NEW_GAME), false, false},
        {"a move again", move, true, false},
        {"another size deals", send(300), false, false},
        {"a move on 14x6", move, true, false},
        {"a level deals", send(313), false, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.run();
        // The menu items are compared with the same expectations as the board's own canUndo and
        // canRedo, so a failure tells whether the history or only the menu's state is off.
        EXPECT_EQ(undo->isEnabled(), s.undoOn);
        EXPECT_EQ(redo->isEnabled(), s.redoOn);
        EXPECT_EQ(window->BoardView()->canUndo(), s.undoOn);
        EXPECT_EQ(window->BoardView()->canRedo(), s.redoOn);
    }
}

// F10 opens the first menu, as on the desktop's other applications.
TEST_F(AppTest, FTenOpensTheFileMenu) {
    openWindow();
    window->activateWindow();
    // Key events need an active window, so the test stops here if the window system does not
    // activate it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_F10);
    QMenu* file = window->MenuBar()->actions().constFirst()->menu();
    EXPECT_TRUE(file->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), file);
    QTest::keyClick(file, Qt::Key_Escape);
    // The menu bar can keep its keyboard selection after the menu closes, so it gets an Escape of
    // its own.
    QTest::keyClick(window->MenuBar(), Qt::Key_Escape);
    EXPECT_FALSE(file->isVisible());
}

TEST_F(AppTest, HintCheatsEvenWithoutAPair) {
    openWindow();
    command(MSG_HINT);
    EXPECT_TRUE(window->Cheated());
    EXPECT_EQ(window->ModeText(), "Cheat mode");

    // The new game clears the flag set by the first hint; without it the last check would pass on
    // the old status text.
    command(MSG_NEW_GAME);
    clearBoard(window);
    command(MSG_HINT);
    EXPECT_EQ(window->ModeText(), "Cheat mode");
}

// Two moves are made so that the size of the redo list shows that restart keeps the whole history
// for redo, not just the last move.
TEST_F(AppTest, RestartGoesBackToTheDealAndKeepsTheFlag) {
    openWindow();
    const std::vector<std::int32_t> dealt = cells(window);
    ASSERT_TRUE(removeOnePair(window));
    ASSERT_TRUE(removeOnePair(window));
    command(MSG_RESTART);
    EXPECT_EQ(cells(window), dealt);
    EXPECT_FALSE(window->BoardView()->canUndo());
    EXPECT_EQ(window->BoardView()->GetGame().GetRedoList().size(), 2u);
    EXPECT_FALSE(window->Cheated()); // restart alone is no cheat

    ASSERT_TRUE(removeOnePair(window));
    command(MSG_UNDO);
    // If the undo had not set the flag, the checks after the second restart would say nothing
    // about keeping it, so the test stops here.
    ASSERT_TRUE(window->Cheated());
    command(MSG_RESTART);
    EXPECT_TRUE(window->Cheated());
    EXPECT_EQ(window->ModeText(), "Cheat mode");
}

TEST_F(AppTest, SizeCommandDealsOnlyForAnotherSizeAndKeepsTheFlag) {
    openWindow();
    // Removing a pair makes the board differ from a fresh deal and gives it something to undo, so
    // an unwanted deal by the first size command would show up below.
    ASSERT_TRUE(removeOnePair(window));
    command(MSG_HINT);
    const std::vector<std::int32_t> inPlay = cells(window);

    command(MSG_SIZE_BASE + 1); // the size in force
    EXPECT_EQ(cells(window), inPlay);
    EXPECT_TRUE(window->BoardView()->canUndo());

    // Triggering the item takes the menu's path instead of posting the code directly, so the test
    // has to settle the queues itself.
    window->ItemFor(MSG_SIZE_BASE + 2)->trigger(); // 24x12, chosen from the menu
    settle();
    EXPECT_EQ(window->SizeCode(), 302);
    EXPECT_EQ(window->BoardView()->GetWidth(), 24);
    EXPECT_EQ(window->BoardView()->GetHeight(), 12);
    EXPECT_EQ(window->BoardView()->tilesLeft(), 24 * 12);
    EXPECT_EQ(window->BoardView()->Frame().Height(), 12 * 56 + 39);
    // The expected width is 24 * 40 + 39 = 999 and the board's height 12 * 56 + 39 = 711. With a
    // menu bar and status strip of 39 rows together the bottom is 750, which fits the 1280x1024
    // test screen. The window has also moved from (100, 100) to the origin.
    EXPECT_EQ(window->Bounds(),
              platform::Rect(0, 0, 24 * 40 + 39, 12 * 56 + 39 + float(chromeHeight(window))));
    // Unlike MSG_NEW_GAME, the deal that comes with another size leaves the cheat flag set.
    EXPECT_TRUE(window->Cheated());
    EXPECT_EQ(window->ModeText(), "Cheat mode");
    EXPECT_TRUE(window->ItemFor(302)->isChecked());
    EXPECT_FALSE(window->ItemFor(301)->isChecked());
}

// The default level has to come first, while it is still the one in force: this shows that
// choosing the current level deals again, where choosing the current size does nothing.
TEST_F(AppTest, EveryLevelCommandDealsAndClearsTheFlag) {
    openWindow();
    // The level already marked first, then every level of the table.
    std::vector<std::pair<std::uint32_t, std::int32_t>> cases{
        {kelvaro::kDefaultLevelCode, kelvaro::levelOption(kelvaro::kDefaultLevelCode)->shuffle}};
    for (const kelvaro::LevelOption& level : kelvaro::kLevelOptions)
        cases.emplace_back(level.code, level.shuffle);
    for (const auto& [code, shuffle] : cases) {
        // Each round first makes a move and takes a hint, so that there is a history and a flag
        // for the level command to clear.
        ASSERT_TRUE(removeOnePair(window));
        command(MSG_HINT);
        ASSERT_TRUE(window->Cheated());
        command(code);
        EXPECT_EQ(window->LevelCode(), std::int32_t(code));
        EXPECT_EQ(window->BoardView()->GetGame().GetShuffle(), shuffle) << code;
        EXPECT_EQ(window->BoardView()->tilesLeft(), 18 * 8) << code;
        EXPECT_FALSE(window->BoardView()->canUndo()) << code;
        EXPECT_FALSE(window->Cheated()) << code;
        EXPECT_EQ(window->ModeText(), "") << code;
    }
}

TEST_F(AppTest, SpeedCommandSetsTheLineDelayAndTheGameGoesOn) {
    openWindow();
    ASSERT_TRUE(removeOnePair(window));
    const std::vector<std::int32_t> inPlay = cells(window);
    for (const kelvaro::SpeedOption& speed : kelvaro::kSpeedOptions) {
        command(speed.code);
        EXPECT_EQ(window->SpeedCode(), std::int32_t(speed.code));
        EXPECT_EQ(window->BoardView()->GetGame().GetDelay(), speed.delayMs);
    }
    // Compared once after all speeds: the same cells, with the removed pair still missing, show
    // that none of them dealt a new game.
    EXPECT_EQ(cells(window), inPlay);
}

// Ctrl+H must set the status text before Ctrl+N can be seen to clear it, as the text is also empty
// in a fresh window.
TEST_F(AppTest, CommandLetterTriggersItsCommand) {
    openWindow();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_H, Qt::ControlModifier);
    settle();
    EXPECT_EQ(window->ModeText(), "Cheat mode");
    QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
    settle();
    EXPECT_EQ(window->ModeText(), "");
}

// The board, size and speed must all stay as they were when the window opened, so a code that no
// command uses must not be taken for a neighbouring size or speed.
TEST_F(AppTest, UnusedCodeGoesToTheDefaultHandling) {
    openWindow();
    const std::vector<std::int32_t> inPlay = cells(window);
    command(305);
    EXPECT_EQ(cells(window), inPlay);
    EXPECT_EQ(window->SizeCode(), 301);
    EXPECT_EQ(window->SpeedCode(), 308);
}

} // namespace
