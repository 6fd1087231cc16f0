// The game in a Wayland session of its own: weston's headless backend with the test's compositor
// module (the activation protocol and a keyboard), the game on Qt's Wayland plugin, watched
// through its WAYLAND_DEBUG lines and its files. The main window carries the application id; a
// second start with any spelling of the display hands over and the running copy activates with
// the launcher's token; the about box and the hall of fame are children of the main window;
// SIGTERM quits in order with the options written.
#include "tests/desktop/waylandlog.h"
#include "tests/e2e/childprocess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Linux key codes, as the compositor module presses them.
constexpr int kKeyEscape = 1;
constexpr int kKeyEnter = 28;
constexpr int kKeyLeftCtrl = 29;
constexpr int kKeyF = 33;
constexpr int kKeyB = 48;

const QString kSocket = QStringLiteral("wayland-kelvaro-test");

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

std::string text(const QString& s) {
    return s.toStdString();
}

QString fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class WaylandSession : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("weston").isEmpty())
            GTEST_SKIP() << "weston is not installed (scripts/install-deps installs it)";
        if (std::string(KELVARO_TEST_COMPOSITOR).empty())
            GTEST_SKIP() << "the test's compositor module was not built: it needs "
                            "libweston-10-dev, libwayland-bin and wayland-protocols "
                            "(scripts/install-deps installs them)";
        const QString plugin =
            QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqwayland-generic.so";
        if (!QFileInfo::exists(plugin))
            GTEST_SKIP() << "Qt's Wayland plugin is not installed (qt6-wayland; "
                            "scripts/install-deps installs it)";
        ASSERT_TRUE(temporary.isValid());
        runtime = work.filePath("runtime");
        config = work.filePath("config");
        keys = work.filePath("keys");
        ASSERT_TRUE(QDir().mkdir(runtime) && QDir().mkdir(config));
        ASSERT_EQ(chmod(QFile::encodeName(runtime).constData(), 0700), 0);
        ASSERT_EQ(mkfifo(QFile::encodeName(keys).constData(), 0600), 0);

        ASSERT_TRUE(compositor.start(
            {"weston", "--backend=headless-backend.so", "--socket=" + text(kSocket),
             "--idle-time=0", "--no-config", "--width=1280", "--height=1024",
             "--modules=" KELVARO_TEST_COMPOSITOR},
            {{"XDG_RUNTIME_DIR", text(runtime)},
             {"KELVARO_TEST_KEYS", text(keys)},
             {"KELVARO_TEST_ACTIVATIONS", text(work.filePath("activations"))},
             {"WAYLAND_DISPLAY", ""},
             {"DISPLAY", ""}},
            text(work.filePath("weston.log"))));
        ASSERT_TRUE(waitUntil(
            [this] {
                return QFileInfo::exists(QDir(runtime).filePath(kSocket)) &&
                       fileText(work.filePath("weston.log")).contains("test seat are ready");
            },
            15s))
            << text(fileText(work.filePath("weston.log")));
    }

    void TearDown() override {
        game.stop();
        compositor.stop();
        if (HasFailure()) {
            std::cout << "---- weston\n"
                      << text(fileText(work.filePath("weston.log"))) << "---- the game\n"
                      << text(fileText(gameLog()).right(20000)) << "----\n";
        }
    }

    QString gameLog() const { return work.filePath("game.log"); }

    // The session's environment for a copy of the game: Qt's Wayland plugin on the test's
    // compositor, English texts, folders of the test's own, the protocol on standard error.
    Environment environment(const QString& display, const std::string& token = {}) const {
        return {{"QT_QPA_PLATFORM", "wayland"},
                {"WAYLAND_DISPLAY", text(display)},
                {"DISPLAY", ""},
                {"XDG_RUNTIME_DIR", text(runtime)},
                {"XDG_CONFIG_HOME", text(config)},
                {"HOME", text(work.path())},
                {"LANGUAGE", ""},
                {"LC_ALL", "C.UTF-8"},
                {"XDG_ACTIVATION_TOKEN", token},
                {"WAYLAND_DEBUG", "1"}};
    }

    void startGame() {
        ASSERT_TRUE(game.start({KELVARO_EXECUTABLE}, environment(kSocket), text(gameLog())));
    }

    WaylandLog log() const {
        WaylandLog read;
        read.read(gameLog());
        return read;
    }

    // Waits until the toplevel with this title is there and has the keyboard; its index, or -1.
    int waitForFocus(const QString& title) const {
        int found = -1;
        waitUntil(
            [&] {
                const WaylandLog now = log();
                found = now.find(title);
                return found >= 0 && now.keyboardFocus() == found;
            },
            15s);
        return log().keyboardFocus() == found ? found : -1;
    }

    bool activatedWith(const std::string& token, int toplevel) const {
        const WaylandLog now = log();
        for (const WaylandLog::Activation& a : now.activations())
            if (text(a.token) == token && a.toplevel == toplevel) return true;
        return false;
    }

    // Presses the keys in order and releases them in the opposite order, on the window that has
    // the keyboard.
    void type(std::initializer_list<int> chord) const {
        QByteArray lines;
        for (const int key : chord)
            lines += "press " + QByteArray::number(key) + "\n";
        for (auto key = std::rbegin(chord); key != std::rend(chord); ++key)
            lines += "release " + QByteArray::number(*key) + "\n";
        QFile fifo(keys);
        ASSERT_TRUE(fifo.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        ASSERT_EQ(fifo.write(lines), lines.size());
    }

    // A second start, run to its end: its exit status and what it said (with its protocol).
    RunResult startAgain(const QString& display, const std::string& token) const {
        return runProgram({KELVARO_EXECUTABLE}, environment(display, token), {}, 20s);
    }

    QTemporaryDir temporary;
    QDir work{temporary.path()};
    QString runtime;
    QString config;
    QString keys;
    ChildProcess compositor;
    ChildProcess game;
};

TEST_F(WaylandSession, EverySpellingOfTheDisplayHandsOverAndTheRunningCopyUsesItsToken) {
    startGame();
    const int main = waitForFocus("Kelvaro");
    ASSERT_GE(main, 0) << "no main window got the keyboard";
    EXPECT_EQ(text(log().toplevels()[main].appId), "org.kelvaro.Kelvaro");

    const struct {
        const char* what;
        QString display;
    } spellings[] = {
        {"the socket's name", kSocket},
        {"its path", QDir(runtime).filePath(kSocket)},
        {"its path through a dot", runtime + "/./" + kSocket},
    };
    int n = 0;
    for (const auto& spelling : spellings) {
        SCOPED_TRACE(spelling.what);
        const std::string token = "launcher-token-" + std::to_string(++n);
        const RunResult second = startAgain(spelling.display, token);
        EXPECT_EQ(second.status, 0) << second.err;
        EXPECT_EQ(second.err.find("get_toplevel"), std::string::npos)
            << "the second start opened a window of its own";
        // The running copy asked the compositor to activate its main window, with the token.
        EXPECT_TRUE(waitUntil([&] { return activatedWith(token, main); }, 5s));
        EXPECT_TRUE(fileText(work.filePath("activations"))
                        .contains(QString::fromStdString("activate " + token + "\n")));
    }
    int mainWindows = 0;
    const WaylandLog now = log();
    for (const WaylandLog::Toplevel& t : now.toplevels())
        mainWindows += t.title == "Kelvaro";
    EXPECT_EQ(mainWindows, 1);
    EXPECT_EQ(game.waitFor(0ms), std::nullopt) << "the running copy ended";
}

TEST_F(WaylandSession, AboutBoxAndHallOfFameAreChildrenOfTheMainWindow) {
    startGame();
    const int main = waitForFocus("Kelvaro");
    ASSERT_GE(main, 0) << "no main window got the keyboard";

    type({kKeyLeftCtrl, kKeyB});
    const int about = waitForFocus("About");
    ASSERT_GE(about, 0) << "Ctrl+B opened no about box";
    EXPECT_EQ(log().toplevels()[about].parent, main);
    EXPECT_EQ(text(log().toplevels()[about].appId), "org.kelvaro.Kelvaro");
    // A start while the box is open: the box, which holds the input, takes the activation.
    const RunResult second = startAgain(kSocket, "launcher-token-about");
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_TRUE(waitUntil([&] { return activatedWith("launcher-token-about", about); }, 5s));

    type({kKeyEscape});
    ASSERT_GE(waitForFocus("Kelvaro"), 0) << "the main window did not get the keyboard back";
    EXPECT_LT(log().find("About"), 0) << "Escape left the about box open";

    type({kKeyLeftCtrl, kKeyF});
    const int fame = waitForFocus("Kelva-Fame");
    ASSERT_GE(fame, 0) << "Ctrl+F opened no hall of fame";
    EXPECT_EQ(log().toplevels()[fame].parent, main);
    type({kKeyEnter});
    EXPECT_TRUE(waitUntil([&] { return log().find("Kelva-Fame") < 0; }, 5s))
        << "Return left the hall of fame open";
}

TEST_F(WaylandSession, SigtermQuitsInOrderWithTheOptionsWritten) {
    startGame();
    const int main = waitForFocus("Kelvaro");
    ASSERT_GE(main, 0) << "no main window got the keyboard";
    ASSERT_FALSE(QFileInfo::exists(QDir(config).filePath("Kelvaro_prefs")));

    ASSERT_EQ(::kill(game.pid(), SIGTERM), 0);
    EXPECT_EQ(game.waitFor(10s), std::optional<int>(0));
    // The window went in order, and the options were written.
    EXPECT_TRUE(log().toplevels()[main].destroyed);
    const QString prefs = fileText(QDir(config).filePath("Kelvaro_prefs"));
    for (const char* key : {"int32 \"Size\" 301", "int32 \"Speed\" 308", "int32 \"Level\" 312"})
        EXPECT_TRUE(prefs.contains(key)) << key << " missing from:\n" << text(prefs);
    // The lock and the socket went with it.
    EXPECT_FALSE(
        QFileInfo::exists(QDir(runtime).filePath("org.kelvaro.Kelvaro." + kSocket + ".instance")));
}

} // namespace
