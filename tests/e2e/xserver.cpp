// XServer: starts Xvfb on a free display and wraps xdotool and xwd.
#include "tests/e2e/xserver.h"

#include "tests/e2e/xwdimage.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <sstream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Reads the display number Xvfb writes to the -displayfd pipe once it accepts clients.
std::optional<int> readDisplayNumber(int fd, std::chrono::milliseconds timeout) {
    // The number can arrive in pieces, so only the newline proves it is complete: "1" may be the
    // start of "12".
    std::string text;
    const auto deadline = Clock::now() + timeout;
    while (text.find('\n') == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // This must come before poll, which takes a negative timeout as "wait forever".
        if (left.count() <= 0) return std::nullopt;
        pollfd p{fd, POLLIN, 0};
        // A timeout or an interrupted poll goes round again, and the deadline check above ends the
        // loop.
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        char c[32];
        const ssize_t n = read(fd, c, sizeof c);
        // End of file means no process holds the write end any more, so no number can come.
        if (n <= 0) return std::nullopt;
        text.append(c, static_cast<size_t>(n));
    }
    try {
        // stoi stops at the newline, so "12\n" gives 12. It throws when there are no leading
        // digits or the number does not fit an int.
        return std::stoi(text);
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

// Has to succeed before the other calls, since `name` is set only at its end and they pass it on
// as the display.
bool XServer::start(QSize screen) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    // A 1280 by 720 screen gives "1280x720x24". The depth of 24 suits decodeXwd, which takes only
    // 24 or 32 bits per pixel.
    const std::string size =
        std::to_string(screen.width()) + "x" + std::to_string(screen.height()) + "x24";
    // Without -noreset the server would reset itself whenever its last client leaves, and each
    // xdotool or xwd call is a short-lived client.
    const bool started = server.start({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                       size, "-nolisten", "tcp", "-noreset"},
                                      {}, dir + "/xvfb.log", fds[1]);
    // While this process kept its own copy of the write end, a dying server would not show as end
    // of file, and the read would wait the full 15 seconds.
    close(fds[1]);
    const auto number =
        started ? readDisplayNumber(fds[0], std::chrono::seconds(15)) : std::nullopt;
    close(fds[0]);
    if (!number) {
        server.stop();
        return false;
    }
    name = ":" + std::to_string(*number);
    return true;
}

QImage XServer::screenshot() const {
    const RunResult r = runProgram({"xwd", "-root", "-silent", "-display", name}, {});
    if (r.status != 0) return {};
    return decodeXwd(r.out);
}

QImage XServer::screenshot(WindowId window) const {
    const RunResult r =
        runProgram({"xwd", "-id", std::to_string(window), "-silent", "-display", name}, {});
    if (r.status != 0) return {};
    return decodeXwd(r.out);
}

bool XServer::xdotool(const std::vector<std::string>& args, std::string* out) const {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    return run(argv, out);
}

bool XServer::run(const std::vector<std::string>& argv, std::string* out) const {
    const RunResult r = runProgram(argv, environment());
    // Filled even when the program fails, so the output is meaningful only together with the
    // result.
    if (out) *out = r.out;
    return r.status == 0;
}

std::vector<WindowId> XServer::findWindows(const std::string& titleRegex) const {
    std::string out;
    std::vector<WindowId> windows;
    // A failed call and a search without a match look the same to the caller: an empty list.
    if (!xdotool({"search", "--onlyvisible", "--name", titleRegex}, &out)) return windows;
    std::istringstream lines(out);
    WindowId id = 0;
    while (lines >> id)
        windows.push_back(id);
    return windows;
}

WindowId XServer::waitForWindow(const std::string& titleRegex,
                                std::chrono::milliseconds timeout) const {
    const auto deadline = Clock::now() + timeout;
    // Searches at least once, even with a zero timeout. The clock is read only after the pause, so
    // the call can overrun by a search and a pause.
    do {
        const auto windows = findWindows(titleRegex);
        // With several matches, the last one listed wins.
        if (!windows.empty()) return windows.back();
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    } while (Clock::now() < deadline);
    return 0;
}

std::optional<QRect> XServer::geometry(WindowId window) const {
    std::string out;
    if (!xdotool({"getwindowgeometry", "--shell", std::to_string(window)}, &out))
        return std::nullopt;
    // Lines of KEY=VALUE: WINDOW, X, Y, WIDTH, HEIGHT, SCREEN.
    int x = 0, y = 0, w = -1, h = -1;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq);
        const int value = std::atoi(line.c_str() + eq + 1);
        if (key == "X")
            x = value;
        else if (key == "Y")
            y = value;
        else if (key == "WIDTH")
            w = value;
        else if (key == "HEIGHT")
            h = value;
    }
    // Width and height start at -1 to show that they were never reported. A missing X or Y goes
    // unnoticed and stays 0.
    if (w < 0 || h < 0) return std::nullopt;
    return QRect(x, y, w, h);
}

bool XServer::moveMouse(QPoint p) const {
    return xdotool({"mousemove", std::to_string(p.x()), std::to_string(p.y())});
}

bool XServer::click(QPoint p, int button) const {
    // One xdotool process runs both commands in order, so the pointer is in place before the
    // button goes down.
    return xdotool({"mousemove", std::to_string(p.x()), std::to_string(p.y()), "click",
                    std::to_string(button)});
}

bool XServer::focus(WindowId window) const {
    // Without a window manager nobody hands out the keyboard focus: set it directly.
    return xdotool({"windowfocus", "--sync", std::to_string(window)});
}

bool XServer::key(const std::string& keys) const {
    std::vector<std::string> args{"key", "--delay", "30"};
    // Splits at white space: "Down Right Return" becomes three keys pressed in turn, while
    // "ctrl+h" stays one chord.
    std::istringstream words(keys);
    std::string k;
    while (words >> k)
        args.push_back(k);
    return xdotool(args);
}

bool XServer::type(const std::string& text) const {
    return xdotool({"type", "--delay", "30", text});
}
