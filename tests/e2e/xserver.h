// XServer: a private Xvfb display with the synthetic input and screenshots the tests use.
#pragma once

#include "tests/e2e/childprocess.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

using WindowId = unsigned long;

// One Xvfb server on a display number it picks itself (-displayfd), so several test runs on
// one machine never collide. Input goes in through XTEST (xdotool), pictures come out of the
// frame buffer (xwd); nothing here talks to the game in any other way.
class XServer {
public:
    // Writes the server's log beside the other logs of the test in `workDir`.
    explicit XServer(std::string workDir) : dir(std::move(workDir)) {}

    bool start(QSize screen);
    void stop() { server.stop(); }
    // ":N", and the environment that points a client at this display.
    const std::string& display() const { return name; }
    Environment environment() const { return {{"DISPLAY", name}}; }

    // The whole screen; a null image when the dump failed.
    QImage screenshot() const;
    // One window's own contents. Menus need this: their pixels do not show in a dump of the
    // whole screen.
    QImage screenshot(WindowId window) const;

    // Visible windows whose title matches the regular expression, in stacking order.
    std::vector<WindowId> findWindows(const std::string& titleRegex) const;
    // Polls for a matching window until the timeout; 0 when none showed up.
    WindowId waitForWindow(const std::string& titleRegex, std::chrono::milliseconds timeout) const;
    // The window's rectangle in screen pixels.
    std::optional<QRect> geometry(WindowId window) const;

    // Mouse and keyboard, one xdotool call each; false when xdotool failed.
    bool click(QPoint screenPoint, int button = 1) const;
    bool moveMouse(QPoint screenPoint) const;
    bool focus(WindowId window) const;
    bool key(const std::string& keys) const; // e.g. "ctrl+h", "Down Right Return"
    bool type(const std::string& text) const;
    bool xdotool(const std::vector<std::string>& args, std::string* out = nullptr) const;
    // Any other X client run against this display, e.g. xprop.
    bool run(const std::vector<std::string>& argv, std::string* out = nullptr) const;

private:
    std::string dir;
    std::string name;
    ChildProcess server;
};
