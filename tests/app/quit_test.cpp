// Quitting the running application, by the menu, by closing the main window and by the
// signals a logout, a closed terminal or Ctrl+C send: each ends the loop and writes the options
// in force.
#include "apptesthelpers.h"

#include "codes/messagecodes.h"
#include "view/board.h"

#include "platform/platformcodes.h"

#include <QAction>
#include <QCoreApplication>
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

} // namespace
