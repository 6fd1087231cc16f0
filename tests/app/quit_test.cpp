// Quitting the running application, by the menu, by closing the main window and by the
// signals a logout, a closed terminal or Ctrl+C send: each ends the loop and writes the options
// in force.
#include "apptesthelpers.h"

#include "codes/messagecodes.h"
#include "view/board.h"

#include "platform/platformcodes.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>

#include <csignal>
#include <unistd.h>

namespace {

enum class QuitBy { Menu, CloseButton, TermSignal, HangUpSignal, InterruptSignal };

// The way's name, in gtest's messages and as the test's name.
void PrintTo(QuitBy way, std::ostream* os) {
    switch (way) {
    case QuitBy::Menu:
        *os << "Menu";
        break;
    case QuitBy::CloseButton:
        *os << "CloseButton";
        break;
    case QuitBy::TermSignal:
        *os << "TermSignal";
        break;
    case QuitBy::HangUpSignal:
        *os << "HangUpSignal";
        break;
    case QuitBy::InterruptSignal:
        *os << "InterruptSignal";
        break;
    }
}

class QuitTest : public AppTest, public ::testing::WithParamInterface<QuitBy> {};

TEST_P(QuitTest, EndsTheLoopAndWritesTheMarkedOptions) {
    bool played = false;
    platform::Rect startFrame;
    // Plays once the application's loop has opened the main window.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        TMainWindow* main = app->MainWindow();
        if (!main) return;
        poll.stop();
        startFrame = main->Frame();
        settle();
        main->ItemFor(304)->trigger(); // Size 30x16
        main->ItemFor(310)->trigger(); // Speed Very slow
        main->ItemFor(311)->trigger(); // Level Easy
        settle();
        played = main->BoardView()->GetWidth() == 30;
        switch (GetParam()) {
        case QuitBy::Menu:
            main->ItemFor(MSG_QUIT)->trigger();
            break;
        case QuitBy::CloseButton:
            main->close();
            break;
        case QuitBy::TermSignal:
            ::kill(::getpid(), SIGTERM);
            break;
        case QuitBy::HangUpSignal:
            ::kill(::getpid(), SIGHUP);
            break;
        case QuitBy::InterruptSignal:
            ::kill(::getpid(), SIGINT);
            break;
        }
    });
    poll.start();
    // Ends a loop that the quit failed to end, so the test fails instead of hanging.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
    app->Run();

    EXPECT_TRUE(played);
    EXPECT_EQ(startFrame.LeftTop(), platform::Point(100, 100));
    EXPECT_EQ(app->MainWindow(), nullptr); // destroyed with the loop's end
    EXPECT_TRUE(platform::Window::Windows().empty());
    const StoredOptions stored = storedOptions();
    EXPECT_EQ(stored.size, 304);
    EXPECT_EQ(stored.speed, 310);
    EXPECT_EQ(stored.level, 311);
}

INSTANTIATE_TEST_SUITE_P(QuitWays, QuitTest,
                         ::testing::Values(QuitBy::Menu, QuitBy::CloseButton, QuitBy::TermSignal,
                                           QuitBy::HangUpSignal, QuitBy::InterruptSignal),
                         ::testing::PrintToStringParamName());

// SIGTERM while "Is game solvable?" waits for the exact search on a position the greedy
// clearing cannot clear: the game quits in order within a second, whatever the search has
// still to do, shows no answer and writes the options. The search's thread is held before it
// searches until the game has quit, as a search that takes long would be (HeldSearchThread).
TEST_F(AppTest, TermSignalDuringTheExactSearchQuitsInOrderWithinASecond) {
    HeldSearchThread search;
    AlertCatcher alerts;
    bool greedyFails = false;
    QElapsedTimer sinceSignal;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        TMainWindow* main = app->MainWindow();
        if (!main) return;
        if (!main->BoardView()->GetWidth()) return; // the first game is not dealt yet
        if (!greedyFails) {
            main->ItemFor(304)->trigger(); // Size 30x16
            main->ItemFor(310)->trigger(); // Speed Very slow
            main->ItemFor(311)->trigger(); // Level Easy
            settle();
            clearBoard(main);
            placeRows(main->BoardView(), {{1, 2, 0, 0}, {0, 3, 4, 4}, {3, 1, 1, 3}, {2, 0, 3, 1}});
            greedyFails = !main->BoardView()->solvable(false);
            main->SetSearchThread(search.Starter());
            main->ItemFor(MSG_SOLVABLE)->trigger();
            return;
        }
        if (!search.Started() || sinceSignal.isValid()) return;
        poll.stop();
        sinceSignal.start();
        ::kill(::getpid(), SIGTERM);
    });
    poll.start();
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
    app->Run();
    const qint64 quitMs = sinceSignal.isValid() ? sinceSignal.elapsed() : -1;
    RecordProperty("quit_ms", std::to_string(quitMs));

    // The search goes on to its end on its own and tells no one.
    EXPECT_TRUE(search.WaitForEnd());
    EXPECT_TRUE(greedyFails);
    ASSERT_GE(quitMs, 0) << "the search never started";
    EXPECT_LT(quitMs, 1000);
    EXPECT_TRUE(alerts.Alerts().empty());
    EXPECT_EQ(app->MainWindow(), nullptr);
    EXPECT_TRUE(platform::Window::Windows().empty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    const StoredOptions stored = storedOptions();
    EXPECT_EQ(stored.size, 304);
    EXPECT_EQ(stored.speed, 310);
    EXPECT_EQ(stored.level, 311);
}

} // namespace
