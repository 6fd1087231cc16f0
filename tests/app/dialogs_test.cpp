// The game's dialogs on the desktop: every window opens inside the screen's available area (the
// hall of fame too, wherever the main window is), and the about box and the hall of fame are
// children of the main window for the window system. Also the window icon at every size.
#include "apptesthelpers.h"

#include "about/aboutwindow.h"
#include "codes/messagecodes.h"
#include "fame/famewnd.h"
#include "platform/screen.h"
#include "platform/window.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace {

using platform::Rect;

template <typename W> W* openWindowOf() {
    for (platform::Window* w : platform::Window::Windows())
        if (auto* found = dynamic_cast<W*>(w); found && found->isVisible()) return found;
    return nullptr;
}

// Where Show puts a window: inside the available area with its frame, or where it was.
TEST(WindowPlacement, ShowMovesAWindowIntoTheAvailableAreaOnlyWhereItReachesOut) {
    const struct {
        const char* what;
        Rect frame;
        Rect available;
        platform::FrameInsets insets;
        float left, top;
    } cases[] = {
        {"inside: stays", Rect(50, 130, 440, 340), Rect(0, 0, 1279, 1023), {}, 50, 130},
        {"off the left", Rect(-10, 130, 380, 340), Rect(0, 0, 1279, 1023), {}, 0, 130},
        {"off the left, with a frame",
         Rect(-10, 130, 380, 340),
         Rect(0, 0, 1279, 1023),
         {4, 24, 4, 4},
         4,
         130},
        {"off the bottom right", Rect(1000, 900, 1390, 1110), Rect(0, 0, 1279, 1023), {}, 889, 813},
        {"under a top panel",
         Rect(300, 10, 610, 210),
         Rect(0, 32, 1279, 1023),
         {0, 20, 0, 0},
         300,
         52},
        {"larger than the area",
         Rect(100, 100, 900, 700),
         Rect(0, 0, 639, 479),
         {2, 20, 2, 2},
         2,
         20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::SetScreenForTesting(1280, 1024, c.available, c.insets);
        auto* window = new platform::Window(c.frame, "test", platform::B_MODAL_WINDOW,
                                            platform::B_NOT_RESIZABLE);
        window->Show();
        EXPECT_EQ(window->Frame().left, c.left);
        EXPECT_EQ(window->Frame().top, c.top);
        EXPECT_EQ(window->Frame().Width(), c.frame.Width());
        delete window;
    }
    platform::ClearScreenSizeForTesting();
}

// The hall of fame opens 50 pixels left of the main window; with the main window 40 pixels
// from the screen's edge that was 10 pixels off the screen, cutting off Rank and Reset.
TEST_F(AppTest, HallOfFameNearTheScreensLeftEdgeOpensInsideTheScreen) {
    const struct {
        const char* what;
        platform::FrameInsets insets;
        float left;
    } cases[] = {
        // The offscreen platform frames a window with 2 pixels, and puts one whose frame is off
        // the screen's edge just inside it.
        {"the offscreen platform's frame", {2, 2, 2, 2}, 2},
        {"a frame of 5 pixels", {5, 25, 5, 5}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::SetScreenForTesting(1280, 1024, Rect(0, 0, 1279, 1023), c.insets);
        window = new TMainWindow(Rect(40, 100, 639, 514));
        window->Show();
        settle();
        ASSERT_EQ(window->Frame().left, 40);
        command(MSG_HALL_OF_FAME);
        FameWnd* fame = openWindowOf<FameWnd>();
        ASSERT_NE(fame, nullptr);
        EXPECT_EQ(fame->Frame().left, c.left);
        EXPECT_EQ(fame->Frame().top, window->Frame().top + 30);
        delete fame;
        delete window;
        window = nullptr;
        settle();
    }
}

// Each is a child of the main window for the window system (on X11 WM_TRANSIENT_FOR, on Wayland
// xdg_toplevel.set_parent), so it stays over the window it blocks and is placed by it.
TEST_F(AppTest, AboutBoxAndHallOfFameAreChildrenOfTheMainWindow) {
    app->ReadyToRun(); // the application's own main window
    window = app->MainWindow();
    ASSERT_NE(window, nullptr);
    settle();
    ASSERT_NE(window->windowHandle(), nullptr);

    command(MSG_HALL_OF_FAME);
    FameWnd* fame = openWindowOf<FameWnd>();
    ASSERT_NE(fame, nullptr);
    EXPECT_EQ(fame->ParentWindow(), window);
    ASSERT_NE(fame->windowHandle(), nullptr);
    EXPECT_EQ(fame->windowHandle()->transientParent(), window->windowHandle());
    delete fame;

    app->AboutRequested();
    settle();
    TAboutWindow* about = openWindowOf<TAboutWindow>();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->ParentWindow(), window);
    ASSERT_NE(about->windowHandle(), nullptr);
    EXPECT_EQ(about->windowHandle()->transientParent(), window->windowHandle());
    // Still where it always opened, the screen being large enough.
    EXPECT_EQ(about->Frame(), Rect(300, 200, 610, 400));
    delete about;
}

// The window icon holds every size it is drawn at, each a picture of its own size: the window
// system (X11's _NET_WM_ICON, a taskbar, Alt+Tab) takes the one it shows without scaling.
TEST_F(AppTest, WindowIconHasEverySizeFrom16To256) {
    const QIcon icon = QApplication::windowIcon();
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(),
              [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
    EXPECT_EQ(
        sizes,
        (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {96, 96}, {128, 128}, {256, 256}}));
    for (const QSize& size : sizes) {
        const QImage picture = icon.pixmap(size, 1.0).toImage();
        EXPECT_EQ(picture.size(), size);
        EXPECT_EQ(picture.devicePixelRatio(), 1.0);
    }
    // The sizes are different pictures, not one scaled: 16 and 32 differ from 256 scaled down.
    const QImage large = icon.pixmap(QSize(256, 256), 1.0).toImage();
    const QImage small = icon.pixmap(QSize(32, 32), 1.0).toImage();
    EXPECT_NE(small.convertToFormat(QImage::Format_ARGB32),
              large.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  .convertToFormat(QImage::Format_ARGB32));
}

} // namespace
