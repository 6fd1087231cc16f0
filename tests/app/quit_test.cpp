// Quitting the running application, by the menu, by closing the main window and by the
// signals a logout, a closed terminal or Ctrl+C send: each ends the loop and writes the options
// in force, and a win whose name box is open is kept.
#include "apptesthelpers.h"

#include "codes/messagecodes.h"
#include "fame/famewnd.h"
#include "settings/tpreferences.h"
#include "view/board.h"

#include "platform/platformcodes.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <optional>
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

// A signal while the hall of fame's name box is open, after a cleared board: the new entry is
// kept with the name typed so far (an empty one when nothing was typed), and it is in the file
// before the options are written.
struct NameBoxCase {
    const char* name;
    int signal;
    const char* typed;
};

class QuitWithTheNameBoxOpen : public AppTest, public ::testing::WithParamInterface<NameBoxCase> {};

TEST_P(QuitWithTheNameBoxOpen, KeepsTheEntryWithTheNameTypedSoFarWrittenBeforeTheOptions) {
    const NameBoxCase& c = GetParam();
    const QString typed = QString::fromLatin1(c.typed);
    QPointer<FameWnd> fame;
    std::int32_t score = -1;
    // What the file held when the options had just been written.
    std::optional<std::string> nameWithTheOptions;
    std::int32_t sizeWithTheOptions = -1;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        TMainWindow* main = app->MainWindow();
        if (!main || !main->BoardView()->GetWidth()) return;
        poll.stop();
        main->ItemFor(300)->trigger(); // Size 14x6
        settle();
        clearBoard(main);
        platform::Message end(MSG_END_OF_GAME);
        end.AddInt32(kTimeField, 75);
        main->PostMessage(end);
        settle();
        for (platform::Window* w : platform::Window::Windows())
            if (auto* f = dynamic_cast<FameWnd*>(w)) fame = f;
        if (!fame || !fame->NameControl()) return;
        score = fame->Score(fame->NewRank());
        QTest::keyClicks(fame->NameControl(), typed);
        // The main window writes the options as it goes.
        QObject::connect(main, &QObject::destroyed, [&] {
            TPreferences prefs(TPreferences::kFileName);
            std::string name;
            if (prefs.FindString("N0", &name)) nameWithTheOptions = name;
            sizeWithTheOptions = prefs.GetInt32("Size", -1);
        });
        ::kill(::getpid(), c.signal);
    });
    poll.start();
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
    app->Run();

    ASSERT_GT(score, 0) << "no name box opened for the cleared board";
    EXPECT_TRUE(fame.isNull());
    EXPECT_TRUE(platform::Window::Windows().empty());
    EXPECT_EQ(sizeWithTheOptions, 300);
    EXPECT_EQ(nameWithTheOptions, std::optional<std::string>(c.typed));
    TPreferences prefs(TPreferences::kFileName);
    EXPECT_EQ(prefs.GetInt32("Anzahl", -1), 1);
    EXPECT_EQ(prefs.GetInt32("P0", -1), score);
    EXPECT_EQ(prefs.GetInt32("I0", -1), 75);
    std::string name, size;
    EXPECT_TRUE(prefs.FindString("N0", &name));
    EXPECT_EQ(name, c.typed);
    EXPECT_TRUE(prefs.FindString("Z0", &size));
    EXPECT_EQ(size, "14x6");
    EXPECT_EQ(storedOptions().size, 300);
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitWithTheNameBoxOpen,
                         ::testing::Values(NameBoxCase{"TermSignal", SIGTERM, "Ann"},
                                           NameBoxCase{"HangUpSignal", SIGHUP, ""},
                                           NameBoxCase{"InterruptSignal", SIGINT, "Zoe B."}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
