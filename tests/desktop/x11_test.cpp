// The game on a real X server (Xvfb), checked through the properties of its windows: the window
// icon holds every size it is drawn at, the about box is transient for the main window, and a
// second start with any spelling of the display hands over.
#include "tests/e2e/childprocess.h"
#include "tests/e2e/xserver.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <set>
#include <string>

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

} // namespace
