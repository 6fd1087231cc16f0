// Quitting the running application, by the menu and by closing the main window: both end the
// loop and write the options in force.
#include "apptesthelpers.h"

#include "codes/messagecodes.h"
#include "view/board.h"

#include "platform/platformcodes.h"

#include <QAction>
#include <QCoreApplication>
#include <QTimer>

namespace {

enum class QuitBy { Menu, CloseButton };

// "Menu" or "CloseButton", in gtest's messages and as the test's name.
void PrintTo(QuitBy way, std::ostream* os) {
    *os << (way == QuitBy::Menu ? "Menu" : "CloseButton");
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
        if (GetParam() == QuitBy::Menu)
            main->ItemFor(MSG_QUIT)->trigger();
        else
            main->close();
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

INSTANTIATE_TEST_SUITE_P(QuitWays, QuitTest, ::testing::Values(QuitBy::Menu, QuitBy::CloseButton),
                         ::testing::PrintToStringParamName());

} // namespace
