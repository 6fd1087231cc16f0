// Session: the test's private folders and X server, and reading the game's windows.
#include "tests/e2e/session.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// A file that cannot be opened gives an empty string, so a missing log does not stop a failure
// message from being built.
std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The weights add up to 1000, so the result stays within 0 to 255. Pure red gives 299 * 255 / 1000
// = 76, which counts as dark against the limit of 110 used below.
int luminance(QRgb c) {
    return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000;
}

} // namespace

// Setup stops at the first failure and leaves the reason in setupError, which makes ready() false.
// The member order matters: temp must exist before root and server take its path, and since
// members are destroyed in reverse, server goes before the folder is removed.
Session::Session(int scale)
    : root(temp.path().toStdString()), server(temp.path().toStdString()), displayScale(scale) {
    if (!temp.isValid()) {
        setupError = "no temporary directory";
        return;
    }
    // Mode 0700 because XDG_RUNTIME_DIR must be accessible to its owner alone.
    for (const char* sub : {"config", "runtime", "tmp", "home"})
        if (mkdir((root + "/" + sub).c_str(), 0700) != 0) {
            setupError = std::string("cannot create ") + sub;
            return;
        }
    if (!faces.load(QStringLiteral(KELVARO_RESOURCE_DIR), displayScale)) {
        setupError = "cannot read the tile sheet and the felt in " KELVARO_RESOURCE_DIR;
        return;
    }
    // The screen grows with the scale, for example 2560 x 2048 at scale 2.
    if (!server.start(QSize(kScreenWidth * displayScale, kScreenHeight * displayScale)))
        setupError = "Xvfb did not start: " + readAll(root + "/xvfb.log");
}

Environment Session::gameEnvironment() const {
    Environment env = server.environment();
    // These four point into the folders made by the constructor, so the session must be ready
    // before a game uses them.
    env["XDG_CONFIG_HOME"] = root + "/config";
    env["XDG_RUNTIME_DIR"] = root + "/runtime";
    env["TMPDIR"] = root + "/tmp";
    env["HOME"] = root + "/home";
    env["QT_QPA_PLATFORM"] = "xcb";
    // Keep the look independent of the machine's desktop settings.
    env["QT_QPA_PLATFORMTHEME"] = "";
    env["QT_STYLE_OVERRIDE"] = "";
    env["QT_SCALE_FACTOR"] = std::to_string(displayScale);
    env["QT_AUTO_SCREEN_SCALE_FACTOR"] = "0";
    env["WAYLAND_DISPLAY"] = "";
    return env;
}

std::string Session::settingsFile() const {
    // The search goes through subfolders, so the file may lie at any depth below the config
    // folder. The empty result for no match is what SettingsFile::read reports as "no settings
    // file".
    QDirIterator it(QString::fromStdString(configHome()), {QStringLiteral("Kelvaro_prefs")},
                    QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next().toStdString() : std::string();
}

std::string Session::logs() const {
    return "--- Xvfb log\n" + readAll(root + "/xvfb.log") + "--- game log\n" +
           readAll(root + "/game.log");
}

bool Session::startGame(ChildProcess& game, const Environment& extra) const {
    Environment env = gameEnvironment();
    // Applied last, so a value in `extra` wins over the session's own setting of the same name.
    for (const auto& [name, value] : extra)
        env[name] = value;
    return game.start({KELVARO_EXECUTABLE}, env, root + "/game.log");
}

std::optional<QImage> Session::waitForScreen(const std::function<bool(const QImage&)>& done,
                                             std::chrono::milliseconds timeout) const {
    const auto deadline = Clock::now() + timeout;
    std::optional<QImage> last;
    // The deadline is checked after each try, so even a zero timeout gets one screenshot. The
    // steady clock keeps the wait unaffected by changes to the system time.
    do {
        QImage shot = server.screenshot();
        if (!shot.isNull()) {
            const bool accepted = done(shot);
            // The image is moved only after `done` has looked at it, because `shot` must not be
            // used afterwards.
            last = std::move(shot);
            if (accepted) return last;
        }
        std::this_thread::sleep_for(20ms);
    } while (Clock::now() < deadline);
    return std::nullopt;
}

bool Session::waitForDealtBoard(int w, int h, std::chrono::milliseconds timeout, MainWindow& window,
                                BoardLook& look) const {
    // Both conditions are needed: an 18 x 8 board passes with 144 tiles and no unrecognised cell,
    // while a half-dealt one keeps the polling going.
    return waitForBoardRead(w, h, timeout, window, look, [w, h](const BoardLook& l) {
        return l.unrecognised == 0 && l.grid.tilesLeft() == w * h;
    });
}

bool Session::waitForShownBoard(const Grid& expected, std::chrono::milliseconds timeout,
                                MainWindow& window, BoardLook& look) const {
    // An empty cell whose felt some face also matches there is left undecided (read as 0); a
    // tile the reader cannot tell reads as 0 too, and so differs from what is expected.
    return waitForBoardRead(expected.width, expected.height, timeout, window, look,
                            [&expected](const BoardLook& l) { return l.grid == expected; });
}

bool Session::waitForBoardRead(int w, int h, std::chrono::milliseconds timeout, MainWindow& window,
                               BoardLook& look,
                               const std::function<bool(const BoardLook&)>& shown) const {
    const auto deadline = Clock::now() + timeout;
    do {
        // The id is looked up until found and then kept, also across calls with the same `window`.
        // Pass a fresh MainWindow after starting another game, or the old id is used again.
        if (!window.id) window.id = server.waitForWindow("^Kelvaro$", 50ms);
        const auto frame = window.id ? server.geometry(window.id) : std::nullopt;
        // A window that still has the width of another board size is skipped and polled again, so
        // a resize in progress is not read as the new board.
        if (frame && frame->width() == (w * BoardReader::kTileWidth + 40) * faces.scale()) {
            const QImage shot = server.screenshot();
            // The origin and the cells come from the same screenshot, so the board cannot move
            // between finding and reading it.
            const auto origin = faces.findBoardOrigin(shot, *frame);
            if (origin) {
                // `look` is overwritten on every read, so after a timeout it holds the last board
                // read, if any. The frame and board position are filled in only on success.
                look = faces.read(shot, *origin, w, h);
                if (shown(look)) {
                    window.frame = *frame;
                    window.board = *origin;
                    return true;
                }
            }
        }
        std::this_thread::sleep_for(20ms);
    } while (Clock::now() < deadline);
    return false;
}

// `window` must come from a wait that returned true, since that is what sets the board position
// the click is worked out from.
void Session::clickCell(const MainWindow& window, QPoint cell, int button) const {
    server.click(faces.cellCentre(window.board, cell.x(), cell.y()), button);
}

std::vector<QRect> Session::menuTitles(const QImage& shot, const MainWindow& window) const {
    // The menu bar fills the rows above the board view. Its titles are dark text on a light
    // bar: columns holding dark pixels, grouped into words across gaps of a few pixels.
    const int top = window.frame.top();
    const int bottom = window.board.y() - 1;
    std::vector<QRect> titles;
    int start = -1, lastInk = -1;
    // Up to six blank columns stay within one title: after ink in column 14, ink in column 21
    // continues the word, while ink in column 22 starts a new one.
    constexpr int kWordGap = 6;
    // Columns past the right edge read no pixels and count as blank, so a title that ends near the
    // edge can still be closed.
    for (int x = window.frame.left(); x <= window.frame.right() + kWordGap; ++x) {
        bool ink = false;
        for (int y = top; y < bottom && x <= window.frame.right(); ++y)
            ink = ink || luminance(shot.pixel(x, y)) < 110;
        if (ink) {
            if (start < 0) start = x;
            lastInk = x;
        } else if (start >= 0 && x - lastInk > kWordGap) {
            // The box ends at the last dark column, not at `x`, which is already past the gap.
            titles.emplace_back(QPoint(start, top), QPoint(lastInk, bottom));
            start = -1;
        }
    }
    return titles;
}

std::vector<ShownWindow> Session::otherWindows(pid_t game, WindowId window) const {
    std::string out;
    std::vector<ShownWindow> frames;
    // A failed search gives an empty list, the same as finding no other window.
    if (!server.xdotool({"search", "--onlyvisible", "--pid", std::to_string(game)}, &out))
        return frames;
    std::istringstream ids(out);
    WindowId id = 0;
    // A window can vanish between the search and the geometry call, so one without a frame is left
    // out, as are windows a single pixel wide.
    while (ids >> id)
        if (id != window)
            if (const auto frame = server.geometry(id); frame && frame->width() > 1)
                frames.push_back({id, *frame});
    return frames;
}

// The result is a pixel count, not text. For a frame with left 100 and width 640, columns 420 to
// 735 are counted, which keeps clear of the right border.
int Session::statusInkRight(const QImage& shot, const MainWindow& window) {
    // The status line is the bottom 18 rows; the mode text is right-aligned in its right half.
    const QRect f = window.frame;
    int ink = 0;
    for (int y = f.bottom() - 16; y <= f.bottom() - 1; ++y)
        for (int x = f.left() + f.width() / 2; x <= f.right() - 4; ++x)
            ink += luminance(shot.pixel(x, y)) < 110;
    return ink;
}

// The process must still be running, as its status file is read live. For a line such as "VmHWM:
// 51234 kB", atol starts after the six-character label, skips the blanks and stops at the unit,
// giving 51234. A missing file or line gives -1.
long peakRssKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}
