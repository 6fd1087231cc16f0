// Session: one X server, a fresh home for the game, and the game's windows read from outside.
#pragma once

#include "tests/e2e/boardreader.h"
#include "tests/e2e/childprocess.h"
#include "tests/e2e/xserver.h"

#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace std::chrono_literals;

// The main window as the test found it on the screen.
struct MainWindow {
    WindowId id = 0;
    QRect frame;  // screen rectangle
    QPoint board; // screen position of the board view's top-left pixel
};

// A window of the game and its screen rectangle.
struct ShownWindow {
    WindowId id = 0;
    QRect frame;
};

// Everything one test needs: private settings, runtime and temporary folders (so the game
// starts with no settings and its single-launch socket is the test's own), an Xvfb screen of
// 1280 x 1024, and helpers that look at the game only through screenshots. At a display scale
// of 2 the screen has twice as many pixels each way and the game runs with QT_SCALE_FACTOR=2,
// so it has the same room in its own pixels.
class Session {
public:
    static constexpr int kScreenWidth = 1280;
    static constexpr int kScreenHeight = 1024;

    explicit Session(int displayScale = 1);
    bool ready() const { return setupError.empty(); }
    const std::string& error() const { return setupError; }

    XServer& x() { return server; }
    const BoardReader& reader() const { return faces; }
    Environment gameEnvironment() const;
    std::string configHome() const { return root + "/config"; }
    // The settings file the game wrote, or empty when there is none.
    std::string settingsFile() const;
    // The logs of the X server and of every game started, for a failure message.
    std::string logs() const;

    // Starts one copy of the game, with `extra` added to its environment; its output goes to
    // the game log.
    bool startGame(ChildProcess& game, const Environment& extra = {}) const;
    // A folder of the test's own, removed with the session.
    std::string folder() const { return root; }

    // Polls screenshots until `done` accepts one or the timeout passes; the last screenshot.
    std::optional<QImage> waitForScreen(const std::function<bool(const QImage&)>& done,
                                        std::chrono::milliseconds timeout) const;

    // Waits for the main window to show a completely dealt board of w x h cells and fills
    // `window` and `look`.
    bool waitForDealtBoard(int w, int h, std::chrono::milliseconds timeout, MainWindow& window,
                           BoardLook& look) const;

    // Waits for the main window to show exactly `expected` (with any tiles removed), and fills
    // `window` and `look`.
    bool waitForShownBoard(const Grid& expected, std::chrono::milliseconds timeout,
                           MainWindow& window, BoardLook& look) const;

    void clickCell(const MainWindow& window, QPoint cell, int button = 1) const;

    // Boxes of the menu titles in the menu bar, left to right, in screen pixels.
    std::vector<QRect> menuTitles(const QImage& shot, const MainWindow& window) const;
    // Visible windows of the game other than `window` (menus, dialogs), with their frames.
    std::vector<ShownWindow> otherWindows(pid_t game, WindowId window) const;
    // Dark pixels (text) in the right half of the status line.
    static int statusInkRight(const QImage& shot, const MainWindow& window);

private:
    // Waits for the main window's board of w x h cells to be read as `shown` accepts.
    bool waitForBoardRead(int w, int h, std::chrono::milliseconds timeout, MainWindow& window,
                          BoardLook& look,
                          const std::function<bool(const BoardLook&)>& shown) const;

    QTemporaryDir temp;
    std::string root;
    std::string setupError;
    XServer server;
    BoardReader faces;
    int displayScale = 1;
};

// Peak resident memory of a running process in KiB (VmHWM), or -1.
long peakRssKiB(pid_t pid);
