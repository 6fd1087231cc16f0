// The game on a real X server (Xvfb), checked through the properties of its windows and the
// messages it sends: the window icon holds every size it is drawn at, the about box is
// transient for the main window, a second start with any spelling of the display hands over,
// and a start that hands over ends its launch's startup feedback.
#include "tests/e2e/childprocess.h"
#include "tests/e2e/xserver.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

class X11Session : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool", "xprop"})
            if (QStandardPaths::findExecutable(tool).isEmpty())
                GTEST_SKIP() << tool << " is not installed (scripts/install-deps installs it)";
        ASSERT_TRUE(work.isValid());
        ASSERT_TRUE(QDir(work.path()).mkdir("runtime") && QDir(work.path()).mkdir("config"));
        ASSERT_TRUE(server.start(QSize(1280, 1024)));
        ASSERT_TRUE(game.start({KELVARO_EXECUTABLE}, environment(server.display()), log()));
        mainWindow = server.waitForWindow("^Kelvaro$", 10s);
        ASSERT_NE(mainWindow, 0u) << "no main window";
    }

    void TearDown() override {
        game.stop();
        server.stop();
    }

    std::string log() const { return work.path().toStdString() + "/game.log"; }

    Environment environment(const std::string& display) const {
        const std::string dir = work.path().toStdString();
        return {{"QT_QPA_PLATFORM", "xcb"},
                {"DISPLAY", display},
                {"WAYLAND_DISPLAY", ""},
                {"XDG_RUNTIME_DIR", dir + "/runtime"},
                {"XDG_CONFIG_HOME", dir + "/config"},
                {"HOME", dir},
                {"LANGUAGE", ""},
                {"LC_ALL", "C.UTF-8"}};
    }

    std::string property(WindowId window, const std::string& name) const {
        std::string out;
        // Without -len xprop cuts a long property short (the icon shows only two sizes).
        server.run({"xprop", "-len", "100000000", "-id", std::to_string(window), name}, &out);
        return out;
    }

    QTemporaryDir work;
    XServer server{QDir::tempPath().toStdString()};
    ChildProcess game;
    WindowId mainWindow = 0;
};

// _NET_WM_ICON holds one picture per size; each is a picture of its own size, not the 32 px
// icon given three times.
TEST_F(X11Session, WindowIconHoldsEverySizeFrom16To256) {
    const std::string icon = property(mainWindow, "_NET_WM_ICON");
    std::set<int> sizes;
    const QRegularExpression picture(QStringLiteral("Icon \\((\\d+) x (\\d+)\\)"));
    for (auto it = picture.globalMatch(QString::fromStdString(icon)); it.hasNext();) {
        const auto match = it.next();
        EXPECT_EQ(match.captured(1), match.captured(2));
        sizes.insert(match.captured(1).toInt());
    }
    EXPECT_EQ(sizes, (std::set<int>{16, 32, 48, 64, 96, 128, 256})) << icon.substr(0, 200);
}

TEST_F(X11Session, AboutBoxIsTransientForTheMainWindow) {
    ASSERT_TRUE(server.focus(mainWindow));
    ASSERT_TRUE(server.key("ctrl+b"));
    const WindowId about = server.waitForWindow("^About$", 10s);
    ASSERT_NE(about, 0u) << "Ctrl+B opened no about box";
    const std::string transient = property(about, "WM_TRANSIENT_FOR");
    char id[32];
    std::snprintf(id, sizeof id, "0x%lx", mainWindow);
    EXPECT_NE(transient.find(id), std::string::npos) << transient << " (main window " << id << ")";
}

// ":N", ":N.0" and "unix:N" are one display: each later start hands over and ends with 0.
TEST_F(X11Session, EverySpellingOfTheDisplayHandsOver) {
    const std::string number = server.display().substr(1);
    for (const std::string& display : {":" + number, ":" + number + ".0", "unix:" + number}) {
        SCOPED_TRACE(display);
        const RunResult second = runProgram({KELVARO_EXECUTABLE}, environment(display), {}, 20s);
        EXPECT_EQ(second.status, 0) << second.err;
        EXPECT_EQ(server.findWindows("^Kelvaro$").size(), 1u);
    }
    EXPECT_EQ(game.waitFor(0ms), std::nullopt) << "the running copy ended";
}

// The startup notification messages sent to the root window, as a launcher reads them: each a
// _NET_STARTUP_INFO_BEGIN client message and _NET_STARTUP_INFO ones of 20 bytes each, up to the
// terminating NUL.
class StartupMessages {
public:
    explicit StartupMessages(const std::string& display)
        : connection(xcb_connect(display.c_str(), nullptr)) {
        if (xcb_connection_has_error(connection)) return;
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        begin = atom("_NET_STARTUP_INFO_BEGIN");
        more = atom("_NET_STARTUP_INFO");
        xcb_flush(connection);
    }
    ~StartupMessages() { xcb_disconnect(connection); }

    // The messages completed until the timeout, or until one has come.
    std::vector<std::string> wait(std::chrono::milliseconds timeout) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (done.empty() && std::chrono::steady_clock::now() < end) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
                take(event);
                std::free(event);
            }
            std::this_thread::sleep_for(10ms);
        }
        return done;
    }

private:
    xcb_atom_t atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    }

    void take(const xcb_generic_event_t* event) {
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return;
        const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (message->format != 8 || (message->type != begin && message->type != more)) return;
        if (message->type == begin) partial.clear();
        for (const std::uint8_t byte : message->data.data8) {
            if (byte == 0) {
                done.push_back(partial);
                partial.clear();
                return;
            }
            partial += char(byte);
        }
    }

    xcb_connection_t* connection;
    xcb_window_t root = 0;
    xcb_atom_t begin = XCB_ATOM_NONE;
    xcb_atom_t more = XCB_ATOM_NONE;
    std::string partial;
    std::vector<std::string> done;
};

// A launcher started the game with a startup id (the desktop entry asks for startup
// notification); the start hands over and shows no window, so it says the launch is complete,
// and the launcher stops showing that the game is starting.
TEST_F(X11Session, HandedOverStartEndsItsLaunchFeedback) {
    StartupMessages messages(server.display());
    Environment env = environment(server.display());
    // Longer than one message of 20 bytes, with a character the protocol quotes.
    env["DESKTOP_STARTUP_ID"] = "launcher-1234-\"-host_TIME5678";
    const RunResult second = runProgram({KELVARO_EXECUTABLE}, env, {}, 20s);
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(messages.wait(5s),
              std::vector<std::string>{"remove: ID=\"launcher-1234-\\\"-host_TIME5678\""});
}

} // namespace
