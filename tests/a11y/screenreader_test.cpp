// The game as a screen reader meets it: the real executable under Xvfb, its accessible objects
// read over AT-SPI (libatspi, on the accessibility bus of a private D-Bus session), its events
// followed, and the keyboard (xdotool) as the only input. The deal is read from the screen
// once, to hold the cells' names to it; the whole game at the end is played from the names
// alone.
#include "tests/a11y/atspiclient.h"
#include "tests/e2e/enginetool.h"
#include "tests/e2e/session.h"
#include "tests/e2e/settingsfile.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// The kinds as the player hears them, by tile id (face id - 1 of the tile sheet): the names
// the cells must carry, written out here on their own so that the test holds the game to them.
const std::array<std::string, 45> kKinds = {"Character 1",
                                            "Character 2",
                                            "Character 3",
                                            "Character 4",
                                            "Character 5",
                                            "Character 6",
                                            "Character 7",
                                            "Character 8",
                                            "Character 9",
                                            "Circle 1",
                                            "Circle 2",
                                            "Circle 3",
                                            "Circle 4",
                                            "Circle 5",
                                            "Circle 6",
                                            "Circle 7",
                                            "Circle 8",
                                            "Circle 9",
                                            "Bamboo 1",
                                            "Bamboo 2",
                                            "Bamboo 3",
                                            "Bamboo 4",
                                            "Bamboo 5",
                                            "Bamboo 6",
                                            "Bamboo 7",
                                            "Bamboo 8",
                                            "Bamboo 9",
                                            "Season Winter",
                                            "Season Autumn",
                                            "Season Spring",
                                            "Season Summer",
                                            "Wind North",
                                            "Wind South",
                                            "Wind East",
                                            "Wind West",
                                            "Blank",
                                            "Dragon Green",
                                            "Dragon Red",
                                            "Dragon White",
                                            "Flower Bamboo",
                                            "Flower Orchid",
                                            "Flower Plum",
                                            "Flower Chrysanthemum",
                                            "Blank",
                                            "Felt"};

std::string kindName(int id) {
    return id >= 1 && id <= int(kKinds.size()) ? kKinds[size_t(id - 1)] : "?";
}

std::string place(QPoint cell) {
    return "row " + std::to_string(cell.y() + 1) + ", column " + std::to_string(cell.x() + 1);
}

// The name a cell must have.
std::string cellName(int id, QPoint cell) {
    return (id == 0 ? std::string("empty") : kindName(id)) + ", " + place(cell);
}

// A cell's name read back: the tile id and the place it names; nothing when it reads otherwise.
struct ReadCell {
    int id = -1;
    QPoint cell;
};
std::optional<ReadCell> parseCell(const std::string& name) {
    static const std::regex pattern(R"(^(.+), row ([0-9]+), column ([0-9]+)$)");
    std::smatch m;
    if (!std::regex_match(name, m, pattern)) return std::nullopt;
    ReadCell read;
    read.cell = QPoint(std::stoi(m[3]) - 1, std::stoi(m[2]) - 1);
    if (m[1] == "empty") {
        read.id = 0;
        return read;
    }
    for (size_t i = 0; i < kKinds.size(); ++i)
        if (kKinds[i] == m[1]) {
            read.id = int(i) + 1;
            return read;
        }
    return std::nullopt;
}

bool onPath(const std::string& program) {
    if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    std::stringstream list(path ? path : "");
    for (std::string folder; std::getline(list, folder, ':');)
        if (access(((folder.empty() ? "." : folder) + "/" + program).c_str(), X_OK) == 0)
            return true;
    return false;
}

// What these tests need and may not find, separated by spaces; empty when all is there.
std::string missingTools() {
    std::string missing;
    for (const char* program : {"Xvfb", "xdotool", "xwd", "xprop", "dbus-daemon"})
        if (!onPath(program)) missing += (missing.empty() ? "" : " ") + std::string(program);
    // The accessibility bus is started by the session bus from this service file.
    struct stat st {};
    if (stat("/usr/share/dbus-1/services/org.a11y.Bus.service", &st) != 0)
        missing += (missing.empty() ? "" : " ") + std::string("org.a11y.Bus");
    return missing;
}

// One D-Bus session for the whole test program, with its accessibility bus: libatspi connects
// once per process, so every game of the program runs on this one session.
struct Bus {
    QTemporaryDir dir;
    ChildProcess daemon;
    std::string address;
    std::string error;

    Bus() {
        const std::string socket = dir.path().toStdString() + "/bus";
        address = "unix:path=" + socket;
        // No display for the bus: the accessibility bus is found through the session bus.
        if (!daemon.start(
                {"dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=" + address},
                {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}},
                dir.path().toStdString() + "/dbus.log")) {
            error = "dbus-daemon did not start";
            return;
        }
        struct stat st {};
        for (auto until = Clock::now() + 5s; Clock::now() < until;) {
            if (stat(socket.c_str(), &st) == 0) return;
            std::this_thread::sleep_for(20ms);
        }
        error = "dbus-daemon made no socket";
    }
};

Bus& bus() {
    static Bus b;
    return b;
}

AtSpiClient& client() {
    static AtSpiClient c;
    return c;
}

bool isNotification(const AtEvent& e) {
    return e.type == "object:state-changed:showing" && e.detail1 == 1 &&
           e.sourceRole == "notification";
}

bool isFocus(const AtEvent& e) {
    return e.type == "focus:";
}

class ScreenReader : public ::testing::Test {
protected:
    void SetUp() override {
        static const std::string missing = missingTools();
        if (!missing.empty())
            GTEST_SKIP()
                << "needs an X server, its tools and the accessibility bus; not installed: "
                << missing
                << " (packages xvfb xdotool x11-utils x11-apps dbus-daemon at-spi2-core; "
                   "scripts/install-deps)";
        ASSERT_TRUE(session.ready()) << session.error();
        ASSERT_TRUE(bus().error.empty()) << bus().error;
        std::string error;
        ASSERT_TRUE(client().connect(bus().address, &error)) << error;
        static const bool listening =
            (client().listen(
                 {"object:state-changed:", "object:property-change:", "focus:", "window:"}),
             true);
        (void)listening;
        client().forget();
    }

    void TearDown() override {
        if (HasFailure()) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            const std::string shot =
                std::string(KELVARO_E2E_ARTIFACTS) + "/" + info->name() + ".png";
            if (session.x().screenshot().save(QString::fromStdString(shot)))
                std::printf("screen at the failure: %s\n", shot.c_str());
            if (app) std::printf("--- accessible tree\n%s", app.dump(4, 8).c_str());
        }
        game.stop();
        session.x().stop();
        if (HasFailure()) std::printf("%s\n", session.logs().c_str());
    }

    // Starts the game (on the settings file already in the session's folder, if any) and
    // waits for its application, its main window and a dealt board of w x h in the tree.
    ::testing::AssertionResult startGame(int w = 18, int h = 8) {
        const std::string browser = session.folder() + "/browser";
        {
            std::ofstream script(browser);
            script << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> " << session.folder() << "/opened.txt\n";
        }
        chmod(browser.c_str(), 0700);
        if (!session.startGame(game, {{"DBUS_SESSION_BUS_ADDRESS", bus().address},
                                      {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"},
                                      {"AT_SPI_BUS_ADDRESS", ""},
                                      {"DEFAULT_BROWSER", browser},
                                      {"BROWSER", browser}}))
            return ::testing::AssertionFailure() << "the game did not start";
        app = client().application(game.pid(), 15s);
        if (!app)
            return ::testing::AssertionFailure() << "the game's application is not on the bus";
        for (auto until = Clock::now() + 10s; Clock::now() < until;) {
            frame = app.findRole("frame", "Kelvaro");
            board = frame ? frame.findRole("table") : Node();
            if (board && board.rows() == h && board.columns() == w &&
                board.name() == boardName(w, h, w * h))
                break;
            client().pump(50ms);
        }
        if (!board || board.rows() != h)
            return ::testing::AssertionFailure() << "no " << w << "x" << h << " board in the tree";
        window = session.x().waitForWindow("^Kelvaro$", 5s);
        if (!window || !session.x().focus(window))
            return ::testing::AssertionFailure() << "the main window cannot take the keys";
        client().settle(300ms);
        return ::testing::AssertionSuccess();
    }

    static std::string boardName(int w, int h, int left) {
        return "Board, " + std::to_string(w) + " by " + std::to_string(h) + ", " +
               std::to_string(left) + " tiles left";
    }

    // The board as its cells' names say, row by row; a cell that reads otherwise fails.
    ::testing::AssertionResult readGrid(Grid& grid) {
        const int w = board.columns(), h = board.rows();
        grid = Grid(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::string name = board.cell(y, x).name();
                const auto read = parseCell(name);
                if (!read || read->cell != QPoint(x, y))
                    return ::testing::AssertionFailure()
                           << "cell (" << x << ", " << y << ") is named '" << name << "'";
                grid.at(x, y) = read->id;
            }
        return ::testing::AssertionSuccess();
    }

    // Keys, then the announcement they lead to: the first notification's name, and how many
    // notifications came in all (a screen reader speaks each) until none came for `quiet`.
    struct Said {
        std::string text;
        int count = 0;
    };
    Said keysAndAnnouncement(const std::string& keys,
                             std::chrono::milliseconds quiet = std::chrono::milliseconds(250)) {
        client().forget();
        session.x().key(keys);
        Said said;
        if (const auto first = client().waitFor(isNotification, 3s)) {
            said.text = first->sourceName;
            said.count = 1;
        }
        for (const AtEvent& e : client().settle(quiet))
            said.count += isNotification(e);
        return said;
    }

    // Moves the frame from `from` to `to` with the arrow keys (the frame must be shown) and
    // waits for the focus to arrive there; the frame's new cell.
    ::testing::AssertionResult moveFrame(QPoint& from, QPoint to) {
        const int w = board.columns(), h = board.rows();
        std::string keys;
        auto steps = [](int a, int b, int n, const char* forward, const char* back) {
            const int ahead = ((b - a) % n + n) % n;
            std::string k;
            const bool goBack = n - ahead < ahead;
            for (int i = 0; i < (goBack ? n - ahead : ahead); ++i)
                k += std::string(goBack ? back : forward) + " ";
            return k;
        };
        keys += steps(from.x(), to.x(), w, "Right", "Left");
        keys += steps(from.y(), to.y(), h, "Down", "Up");
        if (keys.empty()) return ::testing::AssertionSuccess();
        client().forget();
        session.x().key(keys);
        const std::string wanted = place(to);
        const auto arrived = client().waitFor(
            [&](const AtEvent& e) {
                return isFocus(e) && e.sourceName.size() >= wanted.size() &&
                       e.sourceName.compare(e.sourceName.size() - wanted.size(), wanted.size(),
                                            wanted) == 0;
            },
            5s);
        if (!arrived)
            return ::testing::AssertionFailure()
                   << "no focus on the cell at " << wanted << " after '" << keys << "'";
        from = to;
        return ::testing::AssertionSuccess();
    }

    // Shows the frame (the first arrow key), on the top-left cell at first.
    ::testing::AssertionResult showFrame(QPoint& frameCell) {
        client().forget();
        session.x().key("Right");
        const auto focus = client().waitFor(isFocus, 3s);
        if (!focus) return ::testing::AssertionFailure() << "the first arrow key focused no cell";
        const auto read = parseCell(focus->sourceName);
        if (!read) return ::testing::AssertionFailure() << "focus on '" << focus->sourceName << "'";
        frameCell = read->cell;
        return ::testing::AssertionSuccess();
    }

    // The first two cells of one kind that no line joins, by the engine.
    std::optional<std::pair<QPoint, QPoint>> unjoinable(const Grid& grid) {
        for (int a = 0; a < grid.width * grid.height; ++a)
            for (int b = a + 1; b < grid.width * grid.height; ++b) {
                const QPoint p(a % grid.width, a / grid.width), q(b % grid.width, b / grid.width);
                if (grid.at(p) == 0 || grid.at(p) != grid.at(q)) continue;
                const PathAnswer answer = engine.path(grid, p, q);
                if (answer.ok && !answer.joinable) return std::make_pair(p, q);
            }
        return std::nullopt;
    }

    Session session;
    EngineTool engine{KELVARO_ENGINE_TOOL};
    ChildProcess game;
    Node app;
    Node frame;
    Node board;
    WindowId window = 0;
};

// What a screen reader finds first: the main window, its status line and the board, a table
// with one cell per grid cell, each named after the tile the screen shows there.
TEST_F(ScreenReader, TheBoardIsATableOfTheDealWithNamedCells) {
    ASSERT_TRUE(startGame());
    MainWindow w;
    BoardLook look;
    ASSERT_TRUE(session.waitForDealtBoard(18, 8, 10s, w, look)) << "no dealt board on the screen";

    EXPECT_EQ(frame.role(), "frame");
    EXPECT_EQ(board.childCount(), 18 * 8);
    EXPECT_EQ(board.name(), "Board, 18 by 8, 144 tiles left");
    EXPECT_NE(board.description().find("arrow keys"), std::string::npos) << board.description();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 18; ++x) {
            const Node cell = board.cell(y, x);
            ASSERT_TRUE(cell) << "no cell at row " << y << ", column " << x;
            EXPECT_EQ(cell.role(), "table cell");
            EXPECT_EQ(cell.name(), cellName(look.grid.at(x, y), QPoint(x, y)));
            EXPECT_EQ(board.positionOf(y * 18 + x), std::make_optional(std::make_pair(y, x)));
            // Row by row: the board's children in reading order.
            EXPECT_EQ(board.child(y * 18 + x), cell);
        }

    const Node status = frame.findRole("status bar");
    ASSERT_TRUE(status);
    const Node time = status.findRole("label", "Your time");
    const Node mode = status.findRole("label", "Cheat mode");
    ASSERT_TRUE(time);
    ASSERT_TRUE(mode);
    EXPECT_TRUE(frame.findRole("notification")) << "no announcer in the main window";

    // The clock goes on, readable on demand, without a word: no event from the time label.
    client().forget();
    client().pump(2600ms);
    const std::vector<AtEvent> events = client().settle(100ms);
    for (const AtEvent& e : events)
        EXPECT_FALSE(e.source == time) << "the clock sent " << e.type;
    const std::regex clock(R"(^Your time: [0-9]{2}:[0-9]{2}:[0-9]{2}$)");
    EXPECT_TRUE(std::regex_match(time.text().value_or(""), clock)) << time.text().value_or("");
    EXPECT_EQ(mode.text(), std::optional<std::string>(""));

    // The trimmed tree, for whoever wants to see it.
    std::ofstream(std::string(KELVARO_E2E_ARTIFACTS) + "/accessible-tree.txt") << app.dump(4, 6);
}

// The frame's moves are focus moves: each arrow key, Home and End focus the cell the frame is
// on, wrapping round at the edges, and the cell left behind is no longer focused.
TEST_F(ScreenReader, ArrowKeysMoveTheFocusToTheFramedCell) {
    ASSERT_TRUE(startGame());
    QPoint at;
    ASSERT_TRUE(showFrame(at));
    EXPECT_EQ(at, QPoint(0, 0));
    struct Step {
        const char* key;
        QPoint cell;
    };
    const Step steps[] = {{"Right", {1, 0}}, {"Down", {1, 1}},    {"Left", {0, 1}},
                          {"Left", {17, 1}}, {"Up", {17, 0}},     {"Up", {17, 7}},
                          {"Home", {0, 7}},  {"Page_Up", {0, 0}}, {"End", {17, 0}}};
    Node before = board.cell(0, 0);
    for (const Step& step : steps) {
        client().forget();
        session.x().key(step.key);
        const auto focus = client().waitFor(isFocus, 3s);
        ASSERT_TRUE(focus) << "no focus event after " << step.key;
        const Node cell = board.cell(step.cell.y(), step.cell.x());
        EXPECT_EQ(focus->source, cell) << step.key << " focused '" << focus->sourceName << "'";
        EXPECT_TRUE(cell.is(ATSPI_STATE_FOCUSED)) << step.key;
        EXPECT_FALSE(before.is(ATSPI_STATE_FOCUSED)) << "the cell left by " << step.key;
        before = cell;
    }

    // A pause hides the position from the screen reader as from the eye, and says so.
    EXPECT_EQ(keysAndAnnouncement("Pause").text, "Paused — press P to go on");
    EXPECT_EQ(board.name(), "Board, 18 by 8, paused");
    EXPECT_EQ(board.cell(0, 0).name(), "hidden, row 1, column 1");
    EXPECT_EQ(keysAndAnnouncement("Pause").text, "The game goes on");
    EXPECT_EQ(board.name(), boardName(18, 8, 144));
}

// Space on two joinable tiles: each step said once, the two cells named empty afterwards and
// the board's name counting the tiles left.
TEST_F(ScreenReader, SpaceOnAJoinablePairRemovesItAndSaysSo) {
    ASSERT_TRUE(startGame());
    Grid grid;
    ASSERT_TRUE(readGrid(grid));
    const HintAnswer hint = engine.hint(grid);
    ASSERT_TRUE(hint.ok && hint.hint) << hint.error;
    const QPoint first = hint.hint->first, second = hint.hint->second;
    const std::string kind = kindName(grid.at(first));

    QPoint at;
    ASSERT_TRUE(showFrame(at));
    ASSERT_TRUE(moveFrame(at, first));
    Said said = keysAndAnnouncement("space");
    EXPECT_EQ(said.text, kind + " chosen");
    EXPECT_EQ(said.count, 1);
    EXPECT_TRUE(board.cell(first.y(), first.x()).is(ATSPI_STATE_SELECTED));

    ASSERT_TRUE(moveFrame(at, second));
    said = keysAndAnnouncement("space");
    EXPECT_EQ(said.text, kind + " and " + kind + " removed, 142 tiles left");
    EXPECT_EQ(said.count, 1);
    EXPECT_EQ(board.cell(first.y(), first.x()).name(), cellName(0, first));
    EXPECT_EQ(board.cell(second.y(), second.x()).name(), cellName(0, second));
    EXPECT_FALSE(board.cell(first.y(), first.x()).is(ATSPI_STATE_SELECTED));
    EXPECT_EQ(board.name(), "Board, 18 by 8, 142 tiles left");
}

// Pairs the rules refuse, a hint with Cheat mode, and the answer of "Is game solvable?":
// each told once, in words.
TEST_F(ScreenReader, RefusedPairsHintsAndTheSolvableAnswerAreSaid) {
    ASSERT_TRUE(startGame());
    Grid grid;
    ASSERT_TRUE(readGrid(grid));
    QPoint at;
    ASSERT_TRUE(showFrame(at));

    // Two kinds: the choice moves to the second tile.
    QPoint other(1, 0);
    while (grid.at(other) == grid.at(QPoint(0, 0)))
        other.rx()++;
    ASSERT_TRUE(moveFrame(at, QPoint(0, 0)));
    EXPECT_EQ(keysAndAnnouncement("space").text, kindName(grid.at(QPoint(0, 0))) + " chosen");
    ASSERT_TRUE(moveFrame(at, other));
    Said said = keysAndAnnouncement("space");
    EXPECT_EQ(said.text, kindName(grid.at(QPoint(0, 0))) + " and " + kindName(grid.at(other)) +
                             " do not match. " + kindName(grid.at(other)) + " chosen");
    EXPECT_EQ(said.count, 1);
    EXPECT_TRUE(board.cell(other.y(), other.x()).is(ATSPI_STATE_SELECTED));
    EXPECT_EQ(keysAndAnnouncement("space").text, kindName(grid.at(other)) + " no longer chosen");

    // One kind that no line joins: the first tile stays chosen.
    const auto pair = unjoinable(grid);
    ASSERT_TRUE(pair) << "every pair of this deal can be joined";
    const std::string kind = kindName(grid.at(pair->first));
    ASSERT_TRUE(moveFrame(at, pair->first));
    keysAndAnnouncement("space");
    ASSERT_TRUE(moveFrame(at, pair->second));
    said = keysAndAnnouncement("space");
    EXPECT_EQ(said.text, kind + " and " + kind + ": no line joins them");
    EXPECT_EQ(said.count, 1);
    EXPECT_TRUE(board.cell(pair->first.y(), pair->first.x()).is(ATSPI_STATE_SELECTED));

    ASSERT_TRUE(moveFrame(at, pair->first));
    EXPECT_EQ(keysAndAnnouncement("space").text, kind + " no longer chosen");

    // A hint names the pair the engine finds first, and Cheat mode comes on with it.
    const HintAnswer hint = engine.hint(grid);
    ASSERT_TRUE(hint.ok && hint.hint) << hint.error;
    said = keysAndAnnouncement("ctrl+h");
    EXPECT_EQ(said.text, "Hint: " + kindName(grid.at(hint.hint->first)) + " at " +
                             place(hint.hint->first) + " and " + place(hint.hint->second) +
                             ". Cheat mode: this game scores 0");
    EXPECT_EQ(said.count, 1);
    const Node first = board.cell(hint.hint->first.y(), hint.hint->first.x());
    EXPECT_EQ(first.description(), "highlighted");
    EXPECT_EQ(frame.findRole("label", "Cheat mode").text(),
              std::optional<std::string>("Cheat mode"));
    // A second hint: Cheat mode is on already and is not said again.
    said = keysAndAnnouncement("ctrl+h");
    EXPECT_EQ(said.text.find("Cheat mode"), std::string::npos) << said.text;

    // Game > Is game solvable? by its menu letters: the answer comes as an alert.
    client().forget();
    session.x().key("alt+g i");
    Node alert;
    for (auto until = Clock::now() + 10s; !alert && Clock::now() < until; client().pump(50ms))
        alert =
            app.find([](const Node& n) { return n.role() == "alert" || n.role() == "dialog"; }, 2);
    ASSERT_TRUE(alert) << "no alert for Is game solvable?";
    const Node answer = alert.find([](const Node& n) {
        return n.role() == "label" && n.name().find("solveable") != std::string::npos;
    });
    ASSERT_TRUE(answer) << alert.dump();
    EXPECT_EQ(answer.name(), "This game is solveable");
    const WindowId box = session.x().waitForWindow("^Information$", 3s);
    ASSERT_NE(box, 0u);
    session.x().focus(box);
    session.x().key("Return");
}

// The hall of fame as a table read row by row under its titles, Reset's question answered
// No by Return, and Escape closing the window.
TEST_F(ScreenReader, TheHallOfFameIsATableAndEscapeClosesIt) {
    const std::string config = session.configHome() + "/Kelvaro_prefs";
    std::ofstream(config) << "kelvaro-message 1 'pref'\n"
                             "int32 \"Anzahl\" 2\n"
                             "int32 \"P0\" 1520\nint32 \"I0\" 215\nint32 \"D0\" 0\n"
                             "string \"Z0\" \"18x8\"\nstring \"N0\" \"Anna\"\n"
                             "int32 \"P1\" 0\nint32 \"I1\" 3725\nint32 \"D1\" 0\n"
                             "string \"Z1\" \"30x16\"\nstring \"N1\" \"Bo\"\n"
                             "end\n";
    ASSERT_TRUE(startGame());
    session.x().key("ctrl+f");
    Node fame, table;
    for (auto until = Clock::now() + 5s; !table && Clock::now() < until; client().pump(50ms)) {
        fame = app.findRole("dialog", "Kelva-Fame");
        table = fame ? fame.findRole("table") : Node();
    }
    ASSERT_TRUE(table) << "no table in the hall of fame";
    ASSERT_EQ(table.rows(), 10);
    ASSERT_EQ(table.columns(), 6);
    const char* titles[] = {"Rank", "Score", "Time", "Size", "Player", "Date"};
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(table.columnHeader(column).name(), titles[column]);
    const std::vector<std::vector<std::string>> rows = {
        {"1", "1520", "00:03:35", "18x8", "Anna", ""},
        {"2", "0", "01:02:05", "30x16", "Bo", ""},
        {"3", "no entry", "", "", "", ""},
        {"10", "no entry", "", "", "", ""}};
    for (const auto& row : rows) {
        const int r = std::stoi(row[0]) - 1;
        for (int column = 0; column < 6; ++column)
            EXPECT_EQ(table.cell(r, column).name(), row[size_t(column)])
                << "row " << r + 1 << ", column " << titles[column];
    }

    // Reset asks; Return answers No, the default.
    const WindowId window = session.x().waitForWindow("^Kelva-Fame$", 3s);
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(session.x().focus(window));
    const Node reset = fame.findRole("push button", "Reset");
    ASSERT_TRUE(reset);
    ASSERT_TRUE(reset.act("Press"));
    Node question;
    for (auto until = Clock::now() + 5s; !question && Clock::now() < until; client().pump(50ms))
        question = app.find(
            [](const Node& n) {
                return n.role() == "label" &&
                       n.name() == "Clear all ten entries of the hall of fame?";
            },
            4);
    ASSERT_TRUE(question) << "Reset asked nothing";
    const Node dialog = question.parent();
    const Node no = dialog.findRole("push button", "No");
    ASSERT_TRUE(no);
    EXPECT_TRUE(no.is(ATSPI_STATE_IS_DEFAULT));
    const WindowId asking = session.x().waitForWindow("^Reset the hall of fame$", 3s);
    ASSERT_NE(asking, 0u);
    ASSERT_TRUE(session.x().focus(asking));
    session.x().key("Return");
    for (auto until = Clock::now() + 5s;
         session.x().findWindows("^Reset the hall of fame$").size();)
        if (Clock::now() > until) break;
    EXPECT_EQ(table.cell(0, 4).name(), "Anna") << "No cleared the table";

    ASSERT_TRUE(session.x().focus(window));
    session.x().key("Escape");
    bool closed = false;
    for (auto until = Clock::now() + 5s; !closed && Clock::now() < until; client().pump(50ms))
        closed = session.x().findWindows("^Kelva-Fame$").empty() &&
                 !app.findRole("dialog", "Kelva-Fame");
    EXPECT_TRUE(closed) << "Escape left the hall of fame open";
    const SettingsFile stored = SettingsFile::read(config);
    EXPECT_EQ(stored.int32("Anzahl"), 2);
}

// The about box's links: focusable links named by their addresses, reached with Tab and
// opened with Return and Space; the icon a named picture; the text readable.
TEST_F(ScreenReader, TheAboutLinksAreFocusableNamedLinks) {
    ASSERT_TRUE(startGame());
    session.x().key("ctrl+b");
    Node about;
    for (auto until = Clock::now() + 5s; !about && Clock::now() < until; client().pump(50ms))
        about = app.findRole("dialog", "About");
    ASSERT_TRUE(about) << "no About dialog";
    std::vector<Node> links;
    about.find([&](const Node& n) {
        if (n.role() == "link") links.push_back(n);
        return false;
    });
    ASSERT_EQ(links.size(), 2u) << about.dump();
    const Node text =
        about.find([](const Node& n) { return n.text().has_value() && n.role() != "link"; });
    ASSERT_TRUE(text);
    const std::string all = text.text().value_or("");
    EXPECT_NE(all.find("Version"), std::string::npos) << all;
    for (const Node& link : links) {
        EXPECT_TRUE(link.is(ATSPI_STATE_FOCUSABLE));
        EXPECT_EQ(link.name().rfind("http", 0), 0u) << link.name();
        EXPECT_NE(all.find(link.name()), std::string::npos) << link.name();
    }
    EXPECT_TRUE(about.findRole("image", "The Kelvaro icon"));

    const WindowId window = session.x().waitForWindow("^About$", 3s);
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(session.x().focus(window));
    for (size_t i = 0; i < links.size(); ++i) {
        client().forget();
        session.x().key("Tab");
        const auto focus = client().waitFor(isFocus, 3s);
        ASSERT_TRUE(focus) << "Tab focused nothing";
        EXPECT_EQ(focus->source, links[i])
            << "Tab focused " << focus->sourceRole << " '" << focus->sourceName << "'";
        session.x().key(i == 0 ? "Return" : "space");
    }
    std::string opened;
    for (auto until = Clock::now() + 5s; Clock::now() < until;) {
        std::ifstream in(session.folder() + "/opened.txt");
        std::stringstream s;
        s << in.rdbuf();
        opened = s.str();
        if (opened == links[0].name() + "\n" + links[1].name() + "\n") break;
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_EQ(opened, links[0].name() + "\n" + links[1].name() + "\n");
    session.x().key("Escape");
}

// A screen-reader user's game: the 14x6 board chosen by the menu's letters, every pair
// found from the cells' names alone and taken with the arrow keys and Space, until the board
// is clear and the hall of fame takes the player's name.
TEST_F(ScreenReader, AWholeSmallGameIsPlayedFromTheNamesAndTheKeys) {
    ASSERT_TRUE(startGame());
    session.x().key("alt+o s 1");
    for (auto until = Clock::now() + 10s; Clock::now() < until; client().pump(50ms))
        if (board.name() == boardName(14, 6, 84)) break;
    ASSERT_EQ(board.name(), boardName(14, 6, 84));
    ASSERT_EQ(board.rows(), 6);
    ASSERT_EQ(board.columns(), 14);

    QPoint at;
    ASSERT_TRUE(showFrame(at));
    std::string last;
    for (int left = 84; left > 0; left -= 2) {
        Grid grid;
        ASSERT_TRUE(readGrid(grid));
        ASSERT_EQ(grid.tilesLeft(), left);
        const HintAnswer hint = engine.hint(grid);
        ASSERT_TRUE(hint.ok && hint.hint) << "no pair with " << left << " tiles left";
        const std::string kind = kindName(grid.at(hint.hint->first));
        ASSERT_TRUE(moveFrame(at, hint.hint->first));
        ASSERT_EQ(keysAndAnnouncement("space", 0ms).text, kind + " chosen");
        ASSERT_TRUE(moveFrame(at, hint.hint->second));
        last = keysAndAnnouncement("space", 0ms).text;
        const std::string expected =
            left > 2
                ? kind + " and " + kind + " removed, " + std::to_string(left - 2) + " tiles left"
                : kind + " and " + kind + " removed, the board is clear";
        ASSERT_EQ(last, expected);
    }

    const WindowId fame = session.x().waitForWindow("^Kelva-Fame$", 5s);
    ASSERT_NE(fame, 0u) << "no hall of fame after the last pair";
    ASSERT_TRUE(session.x().focus(fame));
    // The name field has the focus, named for what it wants.
    Node field;
    for (auto until = Clock::now() + 5s; !field && Clock::now() < until; client().pump(50ms))
        field =
            app.find([](const Node& n) { return n.is(ATSPI_STATE_FOCUSED) && n.role() == "text"; });
    ASSERT_TRUE(field) << "nothing focused in the hall of fame";
    EXPECT_EQ(field.name(), "Your name");
    session.x().type("Kim Reader");
    session.x().key("Return");
    for (auto until = Clock::now() + 10s; Clock::now() < until; client().pump(50ms))
        if (board.name() == boardName(14, 6, 84)) break;
    EXPECT_EQ(board.name(), boardName(14, 6, 84)) << "no new deal after the name";
    const SettingsFile stored = SettingsFile::read(session.settingsFile());
    EXPECT_EQ(stored.string("N0"), std::optional<std::string>("Kim Reader"));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
