// End-to-end tests: the real game in a real X server, played with synthetic mouse and keys.
#include "tests/e2e/enginetool.h"
#include "tests/e2e/session.h"
#include "tests/e2e/settingsfile.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

struct ColumnOrder {
    bool operator()(QPoint a, QPoint b) const {
        return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y();
    }
};
using CellSet = std::set<QPoint, ColumnOrder>;

std::map<int, int> countIds(const Grid& grid) {
    std::map<int, int> counts;
    for (int id : grid.ids)
        if (id) ++counts[id];
    return counts;
}

std::vector<QPoint> cellsOf(const Grid& grid, int id) {
    std::vector<QPoint> cells;
    for (int x = 0; x < grid.width; ++x)
        for (int y = 0; y < grid.height; ++y)
            if (grid.at(x, y) == id) cells.emplace_back(x, y);
    return cells;
}

std::vector<QPoint> litCells(const BoardLook& look) {
    std::vector<QPoint> cells;
    for (int x = 0; x < look.grid.width; ++x)
        for (int y = 0; y < look.grid.height; ++y)
            if (look.isLit({x, y})) cells.emplace_back(x, y);
    return cells;
}

std::string describe(QPoint p) {
    return "(" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")";
}

// A key of the desktop entry in the source tree, or empty.
std::string desktopEntryValue(const std::string& key) {
    std::ifstream entry(KELVARO_RESOURCE_DIR "/org.kelvaro.Kelvaro.desktop");
    std::string line;
    while (std::getline(entry, line))
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return {};
}

// The title the window system shows for a window (its _NET_WM_NAME), or empty.
std::string shownTitle(const XServer& x, WindowId window) {
    std::string out;
    if (!x.run({"xprop", "-id", std::to_string(window), "_NET_WM_NAME"}, &out)) return {};
    const auto first = out.find('"');
    const auto last = out.rfind('"');
    return first != std::string::npos && last > first ? out.substr(first + 1, last - first - 1)
                                                      : std::string();
}

void recordFigures(long startupMs, long peakKiB) {
    std::printf("[ figures  ] start-up to dealt board: %ld ms, peak RSS: %ld KiB\n", startupMs,
                peakKiB);
    ::testing::Test::RecordProperty("startup_ms", std::to_string(startupMs));
    ::testing::Test::RecordProperty("peak_rss_kib", std::to_string(peakKiB));
    std::ofstream(KELVARO_E2E_FIGURES)
        << "startup_ms " << startupMs << "\npeak_rss_kib " << peakKiB << "\n";
}

// The programs of the X server and its tools that these tests run and are not on PATH,
// separated by spaces; empty when all are there.
std::string missingXPrograms() {
    const char* path = std::getenv("PATH");
    std::vector<std::string> folders;
    std::stringstream list(path ? path : "");
    for (std::string folder; std::getline(list, folder, ':');)
        folders.push_back(folder.empty() ? "." : folder);
    std::string missing;
    for (const char* program : {"Xvfb", "xdotool", "xwd", "xprop"}) {
        const bool found = std::any_of(folders.begin(), folders.end(), [&](const auto& folder) {
            return access((folder + "/" + program).c_str(), X_OK) == 0;
        });
        if (!found) missing += (missing.empty() ? "" : " ") + std::string(program);
    }
    return missing;
}

class EndToEnd : public ::testing::Test {
protected:
    explicit EndToEnd(int displayScale = 1) : session(displayScale) {}

    // Without an X server to start there is nothing to play on: the test is skipped, so that
    // a plain ctest on a machine without Xvfb reports it as such rather than as a failure.
    void SetUp() override {
        static const std::string missing = missingXPrograms();
        if (!missing.empty())
            GTEST_SKIP() << "needs an X server and its tools; not installed: " << missing
                         << " (packages xvfb xdotool x11-apps x11-utils; scripts/install-deps)";
        ASSERT_TRUE(session.ready()) << session.error();
    }

    void TearDown() override {
        if (HasFailure()) {
            // Keep what the screen showed for whoever reads the failure.
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            const std::string path =
                std::string(KELVARO_E2E_ARTIFACTS) + "/" + info->name() + ".png";
            if (session.x().screenshot().save(QString::fromStdString(path)))
                std::printf("screen at the failure: %s\n", path.c_str());
        }
        second.stop();
        game.stop();
        session.x().stop();
        if (HasFailure()) std::printf("%s\n", session.logs().c_str());
    }

    // Screenshots until the board shows `expected` with nothing highlighted except `lit`.
    bool waitForBoard(const MainWindow& w, const Grid& expected, const CellSet& lit,
                      std::chrono::milliseconds timeout, BoardLook* seen = nullptr) {
        BoardLook look;
        const bool shown =
            session
                .waitForScreen(
                    [&](const QImage& shot) {
                        look =
                            session.reader().read(shot, w.board, expected.width, expected.height);
                        const auto on = litCells(look);
                        return look.grid == expected && CellSet(on.begin(), on.end()) == lit;
                    },
                    timeout)
                .has_value();
        if (seen) *seen = look;
        return shown;
    }

    // The first pair of one kind (by id, then in column order) that the engine cannot join.
    std::optional<std::pair<QPoint, QPoint>> unjoinablePair(const Grid& grid) {
        for (const auto& [id, count] : countIds(grid)) {
            const auto cells = cellsOf(grid, id);
            for (size_t i = 0; i < cells.size(); ++i)
                for (size_t j = i + 1; j < cells.size(); ++j) {
                    const PathAnswer answer = engine.path(grid, cells[i], cells[j]);
                    if (answer.ok && !answer.joinable) return std::make_pair(cells[i], cells[j]);
                }
        }
        return std::nullopt;
    }

    // Opens the menu with the given title index, then points at its first item so that the
    // item's submenu opens; the submenu, or nothing.
    std::optional<ShownWindow> openFirstSubmenu(const MainWindow& w, size_t title) {
        const auto titles = session.menuTitles(session.x().screenshot(), w);
        if (titles.size() != 4) return std::nullopt; // File, Game, Options, Help
        session.x().click(titles[title].center());
        std::vector<ShownWindow> popups;
        for (auto until = Clock::now() + 3s; popups.empty() && Clock::now() < until;) {
            std::this_thread::sleep_for(20ms);
            popups = session.otherWindows(game.pid(), w.id);
        }
        if (popups.size() != 1) return std::nullopt;
        const QRect menu = popups.front().frame;
        session.x().moveMouse(
            QPoint(menu.left() + menu.width() / 3, menu.top() + menu.height() / 6));
        for (auto until = Clock::now() + 3s; Clock::now() < until;) {
            std::this_thread::sleep_for(20ms);
            for (const ShownWindow& p : session.otherWindows(game.pid(), w.id))
                if (p.frame.left() > menu.left() + menu.width() / 2) return p;
        }
        return std::nullopt;
    }

    // Options > Size > 14x6 with the mouse, then the new 14x6 deal read back into w and look.
    ::testing::AssertionResult chooseSmallBoard(MainWindow& w, BoardLook& look) {
        const auto sizes = openFirstSubmenu(w, 2);
        if (!sizes) return ::testing::AssertionFailure() << "the Options > Size menu did not open";
        const QRect items = sizes->frame; // five items of equal height: 14x6 is the first
        session.x().click(
            QPoint(items.left() + items.width() / 3, items.top() + items.height() / 10));
        if (!session.waitForDealtBoard(14, 6, 5s, w, look))
            return ::testing::AssertionFailure() << "no 14x6 deal after Options > Size > 14x6";
        return ::testing::AssertionSuccess();
    }

    // The main window of a w x h board at scale 1.0 as the game lays it out, read from the
    // screen: at (100, 100), as wide as the board view, which holds w x h cells of 40 x 56
    // within a margin of 20 pixels of felt all round, exactly, with the menu bar above it and
    // the status line below. Those two are as high as the window makes them with the desktop's
    // font (at least 21 and 18 rows), so their heights are taken from the window. At a display
    // scale of 2 every length is twice that on the screen.
    ::testing::AssertionResult laidOut(const MainWindow& w, int columns, int rows) {
        const int s = session.reader().scale();
        const int width = (columns * BoardReader::kTileWidth + 2 * BoardReader::kMargin) * s;
        const int height = (rows * BoardReader::kTileHeight + 2 * BoardReader::kMargin) * s;
        const int margin = BoardReader::kMargin * s;
        const int menuBar = w.board.y() - w.frame.top();
        const int statusLine = w.frame.bottom() - (w.board.y() + height - 1);
        auto failure = [&] {
            return ::testing::AssertionFailure()
                   << "window " << w.frame.x() << "," << w.frame.y() << " " << w.frame.width()
                   << "x" << w.frame.height() << ", board at " << w.board.x() << "," << w.board.y()
                   << ", menu bar " << menuBar << " rows, status line " << statusLine << " rows: ";
        };
        if (w.frame.topLeft() != QPoint(100, 100) * s) return failure() << "not at (100, 100)";
        if (w.frame.width() != width || w.board.x() != w.frame.left())
            return failure() << "the board view is not the window's width of " << width;
        if (menuBar < 21 * s) return failure() << "the menu bar is lower than 21 rows";
        if (statusLine < 18 * s) return failure() << "the status line is lower than 18 rows";
        // The margins are felt all round the cells, and the rows just above and below the view
        // are not: the view is exactly `height` rows high.
        const QImage shot = session.x().screenshot();
        const BoardReader& reader = session.reader();
        const int ring =
            reader.feltMismatches(shot, w.board, QRect(0, 0, width, margin)) +
            reader.feltMismatches(shot, w.board, QRect(0, height - margin, width, margin)) +
            reader.feltMismatches(shot, w.board, QRect(0, margin, margin, height - 2 * margin)) +
            reader.feltMismatches(shot, w.board,
                                  QRect(width - margin, margin, margin, height - 2 * margin));
        if (ring != 0) return failure() << ring << " pixels of the margins are not felt";
        for (const int row : {-1, height})
            if (reader.feltMismatches(shot, w.board, QRect(0, row, width, 1)) < width * 9 / 10)
                return failure() << "view row " << row << " shows the felt";
        return ::testing::AssertionSuccess();
    }

    // The settings file the game left, with its size, speed and level checked.
    SettingsFile expectStoredOptions(std::int32_t size, std::int32_t speed, std::int32_t level) {
        const SettingsFile settings = SettingsFile::read(session.settingsFile());
        EXPECT_TRUE(settings.valid) << settings.error;
        EXPECT_EQ(settings.int32("Size"), size);
        EXPECT_EQ(settings.int32("Speed"), speed);
        EXPECT_EQ(settings.int32("Level"), level);
        return settings;
    }

    Session session;
    EngineTool engine{KELVARO_ENGINE_TOOL};
    ChildProcess game;
    ChildProcess second;
};

// The first start: the window, the dealt board read back from the screen, and the mouse and
// key actions of a game in progress.
TEST_F(EndToEnd, FirstStartDealsTheBoardAndAnswersMouseAndKeys) {
    const auto started = Clock::now();
    ASSERT_TRUE(session.startGame(game));
    MainWindow w;
    BoardLook look;
    ASSERT_TRUE(session.waitForDealtBoard(18, 8, 15s, w, look))
        << "no complete 18x8 board on the screen; unrecognised cells: " << look.unrecognised;
    const long startupMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();

    // The window sits at (100, 100) around the 18x8 board.
    EXPECT_TRUE(laidOut(w, 18, 8));

    // The window's class is the one the desktop entry names, so a desktop matches the running
    // window to the entry and its icon.
    std::string wmClass;
    ASSERT_TRUE(session.x().run({"xprop", "-id", std::to_string(w.id), "WM_CLASS"}, &wmClass));
    const std::string entryClass = desktopEntryValue("StartupWMClass");
    ASSERT_FALSE(entryClass.empty());
    EXPECT_NE(wmClass.find("\"" + entryClass + "\""), std::string::npos) << wmClass;
    EXPECT_EQ(shownTitle(session.x(), w.id), "Kelvaro");

    // 144 tiles, each of the 36 dealt kinds four times.
    const Grid dealt = look.grid;
    const auto counts = countIds(dealt);
    EXPECT_EQ(counts.size(), 36u);
    for (const auto& [id, count] : counts) {
        EXPECT_EQ(count % 2, 0) << "id " << id;
        EXPECT_EQ(count, 4) << "id " << id;
    }
    EXPECT_EQ(session.statusInkRight(session.x().screenshot(), w), 0) << "cheat mode at start";

    // A joinable pair: highlighted with its line right after the second click, gone after
    // the path delay.
    const HintAnswer first = engine.hint(dealt);
    ASSERT_TRUE(first.ok && first.hint) << first.error;
    const Hint pair = *first.hint;
    session.clickCell(w, pair.first);
    session.clickCell(w, pair.second);
    Grid board = dealt;
    board.at(pair.first) = board.at(pair.second) = 0;
    // Until the line is erased both tiles stay on the screen, highlighted, under the line.
    bool lineSeen = false;
    session.waitForScreen(
        [&](const QImage& shot) {
            const BoardLook l = session.reader().read(shot, w.board, 18, 8);
            lineSeen = BoardReader::redAlong(shot, w.board, pair.path, 18, 8) > 0.9 &&
                       l.grid == dealt && l.isLit(pair.first) && l.isLit(pair.second);
            return lineSeen;
        },
        400ms);
    EXPECT_TRUE(lineSeen) << "no highlighted pair under a red line from " << describe(pair.first)
                          << " to " << describe(pair.second);
    EXPECT_TRUE(waitForBoard(w, board, {}, 3s)) << "the pair did not vanish";

    // A pair of one kind that cannot be joined: the first stays selected, both stay.
    const auto stuck = unjoinablePair(board);
    ASSERT_TRUE(stuck);
    session.clickCell(w, stuck->first);
    session.clickCell(w, stuck->second);
    std::this_thread::sleep_for(300ms); // the second click has long been handled by then
    BoardLook seen;
    EXPECT_TRUE(waitForBoard(w, board, {stuck->first}, 2s, &seen))
        << "after " << describe(stuck->first) << " and " << describe(stuck->second)
        << " the board changed or the selection moved";
    session.clickCell(w, stuck->first); // deselect
    EXPECT_TRUE(waitForBoard(w, board, {}, 2s));

    // A right click highlights every tile of the clicked kind and nothing else.
    const QPoint probe = stuck->first;
    const auto kind = cellsOf(board, board.at(probe));
    session.clickCell(w, probe, 3);
    EXPECT_TRUE(waitForBoard(w, board, CellSet(kind.begin(), kind.end()), 2s, &seen))
        << litCells(seen).size() << " cells lit, expected " << kind.size();
    session.x().click(w.board + QPoint(5, 5)); // a click in the margin clears the highlights
    EXPECT_TRUE(waitForBoard(w, board, {}, 2s));

    // Ctrl+H shows the engine's hint, with its line, and turns on "Cheat mode".
    const HintAnswer expectedHint = engine.hint(board);
    ASSERT_TRUE(expectedHint.ok && expectedHint.hint) << expectedHint.error;
    const Hint hint = *expectedHint.hint;
    ASSERT_TRUE(session.x().focus(w.id));
    session.x().key("ctrl+h");
    int ink = 0;
    const auto hinted = session.waitForScreen(
        [&](const QImage& shot) {
            const BoardLook l = session.reader().read(shot, w.board, 18, 8);
            const auto on = litCells(l);
            ink = Session::statusInkRight(shot, w);
            return l.grid == board &&
                   CellSet(on.begin(), on.end()) == CellSet{hint.first, hint.second} &&
                   BoardReader::redAlong(shot, w.board, hint.path, 18, 8) > 0.9 && ink > 20;
        },
        1500ms);
    EXPECT_TRUE(hinted) << "hint " << describe(hint.first) << "-" << describe(hint.second)
                        << " not shown, status ink " << ink;

    // Remove the hinted pair too, then take both removals back: Ctrl+Z, then Ctrl+U.
    session.clickCell(w, hint.first);
    session.clickCell(w, hint.second);
    Grid afterTwo = board;
    afterTwo.at(hint.first) = afterTwo.at(hint.second) = 0;
    ASSERT_TRUE(waitForBoard(w, afterTwo, {}, 3s)) << "the hinted pair was not removed";
    session.x().key("ctrl+z");
    EXPECT_TRUE(waitForBoard(w, board, {}, 2s)) << "Ctrl+Z did not bring the pair back";
    session.x().key("ctrl+u");
    EXPECT_TRUE(waitForBoard(w, dealt, {}, 2s)) << "Ctrl+U did not bring the first pair back";

    const long peakKiB = peakRssKiB(game.pid());
    recordFigures(startupMs, peakKiB);

    // Ctrl+Q ends the game and writes the options it started with.
    session.x().key("ctrl+q");
    EXPECT_EQ(game.waitFor(5s), std::optional<int>(0));
    expectStoredOptions(301, 308, 312);
}

// The small board from the menu, a whole game to the hall of fame, and a second start that
// comes back with the remembered size.
TEST_F(EndToEnd, SmallBoardIsPlayedToTheHallOfFameAndRemembered) {
    ASSERT_TRUE(session.startGame(game));
    MainWindow w;
    BoardLook look;
    ASSERT_TRUE(session.waitForDealtBoard(18, 8, 15s, w, look));

    ASSERT_TRUE(chooseSmallBoard(w, look));
    EXPECT_TRUE(laidOut(w, 14, 6));
    for (const auto& [id, count] : countIds(look.grid))
        EXPECT_EQ(count, id <= 14 ? 4 : 2) << "id " << id;

    // Play the deal to the end, always removing the pair the engine's hint finds.
    Grid board = look.grid;
    for (int moves = 0; board.tilesLeft() > 0; ++moves) {
        ASSERT_LT(moves, 42);
        const HintAnswer next = engine.hint(board);
        ASSERT_TRUE(next.ok && next.hint)
            << "stuck with " << board.tilesLeft() << " tiles " << next.error;
        session.clickCell(w, next.hint->first);
        session.clickCell(w, next.hint->second);
        const Grid before = board;
        board.at(next.hint->first) = board.at(next.hint->second) = 0;
        // The pair is highlighted under its line or already gone.
        const bool taken = session
                               .waitForScreen(
                                   [&](const QImage& shot) {
                                       for (QPoint p : {next.hint->first, next.hint->second}) {
                                           const CellLook c = session.reader().readCell(
                                               shot, w.board, p.x(), p.y());
                                           if (!(c.id == 0 || (c.id == before.at(p) && c.lit)))
                                               return false;
                                       }
                                       return true;
                                   },
                                   2s)
                               .has_value();
        ASSERT_TRUE(taken) << "move " << moves << " " << describe(next.hint->first) << "-"
                           << describe(next.hint->second) << " not taken";
    }

    // The cleared board opens the hall of fame 50 pixels left of and 30 below the window.
    const WindowId fame = session.x().waitForWindow("^Kelva-Fame$", 5s);
    ASSERT_NE(fame, 0u) << "no hall of fame after the last pair";
    // Shown as its own title, with nothing of the application's name appended.
    EXPECT_EQ(shownTitle(session.x(), fame), "Kelva-Fame");
    EXPECT_EQ(session.x().geometry(fame).value_or(QRect()).topLeft(), QPoint(50, 130));
    ASSERT_TRUE(session.x().focus(fame));
    session.x().type("Kim Tester");
    session.x().key("Return");
    std::optional<std::string> stored;
    for (auto until = Clock::now() + 5s; !stored && Clock::now() < until;) {
        const SettingsFile s = SettingsFile::read(session.settingsFile());
        if (s.valid && s.int32("Anzahl") == 1)
            stored = s.string("N0");
        else
            std::this_thread::sleep_for(50ms);
    }
    EXPECT_EQ(stored, std::optional<std::string>("Kim Tester"));
    // OK deals the next game.
    EXPECT_TRUE(session.waitForDealtBoard(14, 6, 5s, w, look)) << "no new deal after OK";

    ASSERT_TRUE(session.x().focus(w.id));
    session.x().key("ctrl+q");
    ASSERT_EQ(game.waitFor(5s), std::optional<int>(0));
    SettingsFile settings = expectStoredOptions(300, 308, 312);
    ASSERT_TRUE(settings.valid);
    EXPECT_EQ(settings.string("Z0"), std::optional<std::string>("14x6"));

    // The next start reads the size back: a 14x6 board, and 14x6 marked in the menu.
    ASSERT_TRUE(session.startGame(game));
    w = MainWindow();
    ASSERT_TRUE(session.waitForDealtBoard(14, 6, 15s, w, look)) << "second start not on 14x6";
    EXPECT_TRUE(laidOut(w, 14, 6));
    const auto menu = openFirstSubmenu(w, 2);
    ASSERT_TRUE(menu);
    // Give the menu time to paint, then look at the mark column left of the five items.
    std::vector<int> marks;
    session.waitForScreen(
        [&](const QImage&) {
            const QImage shot = session.x().screenshot(menu->id);
            marks.clear();
            for (int item = 0; item < 5 && !shot.isNull(); ++item) {
                int dark = 0;
                const int top = shot.height() * item / 5;
                const int bottom = shot.height() * (item + 1) / 5;
                for (int y = top + 2; y < bottom - 2; ++y)
                    for (int x = 2; x < 22; ++x)
                        dark += qGray(shot.pixel(x, y)) < 110;
                marks.push_back(dark);
            }
            return marks.size() == 5 && marks[0] > 0;
        },
        2s);
    ASSERT_EQ(marks.size(), 5u);
    EXPECT_GT(marks[0], 0) << "14x6 not marked";
    for (int item = 1; item < 5; ++item)
        EXPECT_LT(marks[item] * 2, marks[0]) << "item " << item << " marked as well";
    session.x().key("Escape Escape");
    std::this_thread::sleep_for(200ms);
    ASSERT_TRUE(session.x().focus(w.id));
    session.x().key("ctrl+q");
    EXPECT_EQ(game.waitFor(5s), std::optional<int>(0));
}

// A logout sends SIGTERM: the game quits in order and the size chosen in this session is in
// the file.
TEST_F(EndToEnd, TermSignalAfterASizeChangeWritesTheSize) {
    ASSERT_TRUE(session.startGame(game));
    MainWindow w;
    BoardLook look;
    ASSERT_TRUE(session.waitForDealtBoard(18, 8, 15s, w, look));
    ASSERT_TRUE(chooseSmallBoard(w, look));

    ASSERT_EQ(::kill(game.pid(), SIGTERM), 0);
    ASSERT_EQ(game.waitFor(5s), std::optional<int>(0)) << "the game did not quit on SIGTERM";
    expectStoredOptions(300, 308, 312);
}

// The keyboard alone: the menus by their mnemonics (Options > Size > 14x6, Options > Speed >
// Very fast), then a whole 14x6 game played with the frame, arrows, Home, PageUp and Space,
// to the hall of fame.
TEST_F(EndToEnd, SmallBoardIsClearedByKeyboardOnly) {
    ASSERT_TRUE(session.startGame(game));
    MainWindow w;
    BoardLook look;
    ASSERT_TRUE(session.waitForDealtBoard(18, 8, 15s, w, look));
    ASSERT_TRUE(session.x().focus(w.id));
    const auto keys = [this](const std::string& sequence) {
        ASSERT_TRUE(session.x().key(sequence)) << sequence;
        std::this_thread::sleep_for(150ms); // a menu opens before the next key
    };
    keys("alt+o");
    keys("s");
    keys("1");
    ASSERT_TRUE(session.waitForDealtBoard(14, 6, 5s, w, look)) << "Alt+O S 1 gave no 14x6 deal";
    keys("alt+o");
    keys("p");
    keys("v");

    // The first arrow key shows the frame on the top-left cell; from there the frame takes the
    // shorter way round to each tile, wrapping at the edges where that is shorter.
    keys("Right");
    QPoint frame(0, 0);
    const auto pressCell = [&](QPoint cell) {
        std::string sequence;
        const auto steps = [&sequence](int from, int to, int size, const char* forward,
                                       const char* back) {
            const int ahead = (to - from + size) % size;
            for (int i = 0; i < std::min(ahead, size - ahead); ++i)
                sequence += std::string(ahead <= size - ahead ? forward : back) + " ";
        };
        steps(frame.x(), cell.x(), 14, "Right", "Left");
        steps(frame.y(), cell.y(), 6, "Down", "Up");
        frame = cell;
        ASSERT_TRUE(session.x().key(sequence + "space")) << sequence;
    };
    Grid board = look.grid;
    for (int moves = 0; board.tilesLeft() > 0; ++moves) {
        ASSERT_LT(moves, 42);
        const HintAnswer next = engine.hint(board);
        ASSERT_TRUE(next.ok && next.hint)
            << "stuck with " << board.tilesLeft() << " tiles " << next.error;
        pressCell(next.hint->first);
        pressCell(next.hint->second);
        board.at(next.hint->first) = board.at(next.hint->second) = 0;
        // The frame now lies on the second tile; the first one's cell turns to felt once the
        // pair is removed and its line erased (while selected it shows lightened).
        CellLook first, second;
        const auto sent = Clock::now();
        // The last pair clears the board, and the hall of fame opens over the board's top left
        // at once, before the line and the two tiles are erased. Where it covers the first
        // tile's cell it is moved beside the main window, so that the cell is seen empty
        // before the test goes on.
        const bool last = board.tilesLeft() == 0;
        const QRect firstCell(w.board + QPoint(BoardReader::kMargin, BoardReader::kMargin) +
                                  QPoint(next.hint->first.x() * BoardReader::kTileWidth,
                                         next.hint->first.y() * BoardReader::kTileHeight),
                              QSize(BoardReader::kTileWidth, BoardReader::kTileHeight));
        const auto uncover = [&] {
            for (const WindowId fame : session.x().findWindows("^Kelva-Fame$")) {
                const auto frame = session.x().geometry(fame);
                if (!frame || !frame->intersects(firstCell)) continue;
                session.x().xdotool({"windowmove", std::to_string(fame),
                                     std::to_string(w.frame.right() + 20),
                                     std::to_string(w.frame.top())});
            }
        };
        const bool taken =
            session
                .waitForScreen(
                    [&](const QImage& shot) {
                        if (last) uncover();
                        const QPoint a = next.hint->first, b = next.hint->second;
                        first = session.reader().readCell(shot, w.board, a.x(), a.y());
                        second = session.reader().readCell(shot, w.board, b.x(), b.y());
                        // Felt matched exactly; a face that matches the felt there as
                        // well leaves the reader undecided (-1), which still means felt.
                        return first.id == 0 || (first.id == -1 && first.mismatches == 0);
                    },
                    5s)
                .has_value();
        ASSERT_TRUE(taken)
            << "move " << moves << " " << describe(next.hint->first) << "-"
            << describe(next.hint->second) << " not taken: first " << first.id
            << (first.lit ? " lit" : "") << " second " << second.id << (second.lit ? " lit" : "")
            << " after "
            << std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent).count()
            << " ms, mismatches " << first.mismatches << "/" << first.runnerUp;
    }

    const WindowId fame = session.x().waitForWindow("^Kelva-Fame$", 5s);
    ASSERT_NE(fame, 0u) << "no hall of fame after the last pair";
    ASSERT_TRUE(session.x().focus(fame));
    session.x().key("Return"); // OK, with an empty name
    std::optional<std::int32_t> entries;
    for (auto until = Clock::now() + 5s; entries != 1 && Clock::now() < until;) {
        std::this_thread::sleep_for(50ms);
        entries = SettingsFile::read(session.settingsFile()).int32("Anzahl");
    }
    EXPECT_EQ(entries, std::optional<std::int32_t>(1)) << "the result was not stored";
    ASSERT_TRUE(session.x().focus(w.id));
    session.x().key("ctrl+q");
    ASSERT_EQ(game.waitFor(5s), std::optional<int>(0));
    const SettingsFile settings = SettingsFile::read(session.settingsFile());
    ASSERT_TRUE(settings.valid) << settings.error;
    EXPECT_EQ(settings.int32("Size"), 300);
    EXPECT_EQ(settings.int32("Speed"), 306);
    EXPECT_EQ(settings.int32("Anzahl"), 1);
}

// The keys that take the keyboard's frame from one cell to another of a w x h board, the
// shorter way round each axis.
std::string keysFromTo(QPoint from, QPoint to, int w, int h) {
    std::string sequence;
    const auto steps = [&sequence](int a, int b, int size, const char* forward, const char* back) {
        const int ahead = (b - a + size) % size;
        for (int i = 0; i < std::min(ahead, size - ahead); ++i)
            sequence += std::string(ahead <= size - ahead ? forward : back) + " ";
    };
    steps(from.x(), to.x(), w, "Right", "Left");
    steps(from.y(), to.y(), h, "Down", "Up");
    return sequence;
}

// The game in progress outlives the program: three pairs removed with the keyboard, Ctrl+Q,
// and the next start shows the same board; its Ctrl+U takes the third pair back.
TEST_F(EndToEnd, GameInProgressComesBackAfterCtrlQ) {
    ASSERT_TRUE(session.startGame(game));
    MainWindow w;
    BoardLook look;
    ASSERT_TRUE(session.waitForDealtBoard(18, 8, 15s, w, look));
    ASSERT_TRUE(session.x().focus(w.id));
    ASSERT_TRUE(session.x().key("Right")); // shows the frame on the top-left cell
    QPoint frame(0, 0);
    Grid board = look.grid;
    Grid beforeThird;
    for (int pair = 0; pair < 3; ++pair) {
        const HintAnswer next = engine.hint(board);
        ASSERT_TRUE(next.ok && next.hint) << next.error;
        std::string keys = keysFromTo(frame, next.hint->first, 18, 8) + "space " +
                           keysFromTo(next.hint->first, next.hint->second, 18, 8) + "space";
        frame = next.hint->second;
        ASSERT_TRUE(session.x().key(keys)) << keys;
        beforeThird = board;
        board.at(next.hint->first) = board.at(next.hint->second) = 0;
        const bool taken =
            session
                .waitForScreen(
                    [&](const QImage& shot) {
                        const CellLook c = session.reader().readCell(
                            shot, w.board, next.hint->first.x(), next.hint->first.y());
                        return c.id == 0 || (c.id == -1 && c.mismatches == 0);
                    },
                    5s)
                .has_value();
        ASSERT_TRUE(taken) << "pair " << pair << " was not removed";
    }
    session.x().key("ctrl+q");
    ASSERT_EQ(game.waitFor(5s), std::optional<int>(0));

    ASSERT_TRUE(session.startGame(game));
    MainWindow again;
    BoardLook shown;
    EXPECT_TRUE(session.waitForShownBoard(board, 15s, again, shown))
        << "the next start does not show the board left at the quit";
    ASSERT_TRUE(session.x().focus(again.id));
    session.x().key("ctrl+u");
    EXPECT_TRUE(waitForBoard(again, beforeThird, {}, 3s))
        << "Ctrl+U did not bring the third pair back";
    session.x().key("ctrl+q");
    EXPECT_EQ(game.waitFor(5s), std::optional<int>(0));
}

// Starting the game while it runs leaves the one window and the second process ends.
TEST_F(EndToEnd, SecondStartLeavesOneWindow) {
    ASSERT_TRUE(session.startGame(game));
    MainWindow w;
    BoardLook look;
    ASSERT_TRUE(session.waitForDealtBoard(18, 8, 15s, w, look));
    ASSERT_TRUE(session.startGame(second));
    EXPECT_EQ(second.waitFor(10s), std::optional<int>(0)) << "the second copy did not end cleanly";
    EXPECT_EQ(session.x().findWindows("^Kelvaro$").size(), 1u);
    EXPECT_TRUE(game.running());
}

// The game on a screen with a display scale of 2 (QT_SCALE_FACTOR=2 on a 2560 x 2048 screen,
// the room of 1280 x 1024 in the game's pixels): the board is read back in device pixels
// against the 2x sheet and felt, and a pair is removed by clicking the cells' device pixels.
class EndToEndAtDisplayScale2 : public EndToEnd {
protected:
    EndToEndAtDisplayScale2() : EndToEnd(2) {}
};

TEST_F(EndToEndAtDisplayScale2, TheBoardIsDrawnInDevicePixelsAndAPairIsRemoved) {
    ASSERT_TRUE(session.startGame(game));
    MainWindow w;
    BoardLook look;
    ASSERT_TRUE(session.waitForDealtBoard(18, 8, 15s, w, look))
        << "no complete 18x8 board at 2x on the screen; unrecognised cells: " << look.unrecognised;
    // The window of the 18x8 board at scale 1.0 at (100, 100), twice as large on the screen.
    EXPECT_TRUE(laidOut(w, 18, 8));

    // Drawn from the 2x sheet, not enlarged from the plain one: every pixel of every cell is
    // the 2x face over the 2x felt.
    const QImage shot = session.x().screenshot();
    int mismatches = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 18; ++x)
            mismatches += session.reader().readCell(shot, w.board, x, y).mismatches;
    EXPECT_EQ(mismatches, 0);

    const Grid dealt = look.grid;
    const HintAnswer answer = engine.hint(dealt);
    ASSERT_TRUE(answer.ok && answer.hint) << answer.error;
    const Hint pair = *answer.hint;
    session.clickCell(w, pair.first);
    session.clickCell(w, pair.second);
    Grid board = dealt;
    board.at(pair.first) = board.at(pair.second) = 0;
    EXPECT_TRUE(waitForBoard(w, board, {}, 3s)) << "the pair " << describe(pair.first) << "-"
                                                << describe(pair.second) << " was not removed";
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
