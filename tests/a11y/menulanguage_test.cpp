// The game started on a desktop in Japanese, Arabic or Russian, end to end: the real
// executable under Xvfb with LANGUAGE set, its menu bar read as a screen reader reads it
// (AT-SPI, on the accessibility bus of a private D-Bus session): the titles and the Game
// menu's items in that language, and their order on the screen, right to left in Arabic.
// Nothing here depends on a font: the texts are read from the tree, the order from the
// extents the game reports.
#include "tests/a11y/atspiclient.h"
#include "tests/e2e/session.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Desktop {
    const char* language; // LANGUAGE
    // The menu titles as the screen reader reads them (the underlined letter's marker gone)
    // and the first item of the Game menu.
    std::vector<std::string> titles;
    std::string undo;
    bool rightToLeft;
};

const Desktop kDesktops[] = {
    {"ja", {"ファイル(F)", "ゲーム(G)", "オプション(O)", "ヘルプ(H)"}, "元に戻す(U)", false},
    {"ar", {"ملف", "لعبة", "خيارات", "مساعدة"}, "تراجع", true},
    {"ru", {"Файл", "Игра", "Настройки", "Справка"}, "Отменить ход", false},
};

// Failure messages name the desktop.
void PrintTo(const Desktop& desktop, std::ostream* out) {
    *out << "LANGUAGE=" << desktop.language;
}

// The zero-width joiners the Arabic labels carry round their underlined letter say nothing.
std::string withoutJoiners(std::string text) {
    const std::string zwj = "\u200d";
    for (std::size_t at; (at = text.find(zwj)) != std::string::npos;)
        text.erase(at, zwj.size());
    return text;
}

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream list(path ? path : "");
    for (std::string folder; std::getline(list, folder, ':');)
        if (access(((folder.empty() ? "." : folder) + "/" + program).c_str(), X_OK) == 0)
            return true;
    return false;
}

std::string missingTools() {
    std::string missing;
    for (const char* program : {"Xvfb", "xwd", "dbus-daemon"})
        if (!onPath(program)) missing += (missing.empty() ? "" : " ") + std::string(program);
    struct stat st {};
    if (stat("/usr/share/dbus-1/services/org.a11y.Bus.service", &st) != 0)
        missing += (missing.empty() ? "" : " ") + std::string("org.a11y.Bus");
    return missing;
}

// One D-Bus session for the program, with its accessibility bus (libatspi connects once).
struct Bus {
    QTemporaryDir dir;
    ChildProcess daemon;
    std::string address;
    std::string error;

    Bus() {
        const std::string socket = dir.path().toStdString() + "/bus";
        address = "unix:path=" + socket;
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

// The left edge of an object on the screen, as the game reports it; nothing without one.
std::optional<int> screenLeft(const Node& node) {
    AtspiComponent* component = atspi_accessible_get_component_iface(node.raw());
    if (!component) return std::nullopt;
    GError* error = nullptr;
    AtspiRect* box = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, &error);
    g_object_unref(component);
    if (error) {
        g_error_free(error);
        return std::nullopt;
    }
    const int left = box->x;
    g_free(box);
    return left;
}

class MenuLanguage : public ::testing::TestWithParam<Desktop> {
protected:
    void SetUp() override {
        static const std::string missing = missingTools();
        if (!missing.empty())
            GTEST_SKIP() << "needs an X server and the accessibility bus; not installed: "
                         << missing << " (scripts/install-deps)";
        ASSERT_TRUE(session.ready()) << session.error();
        ASSERT_TRUE(bus().error.empty()) << bus().error;
        std::string error;
        ASSERT_TRUE(client().connect(bus().address, &error)) << error;
    }
    void TearDown() override {
        if (HasFailure() && app) std::printf("--- accessible tree\n%s", app.dump(6, 8).c_str());
        game.stop();
        session.x().stop();
        if (HasFailure()) std::printf("%s\n", session.logs().c_str());
    }

    Session session;
    ChildProcess game;
    Node app;
};

TEST_P(MenuLanguage, MenuBarSpeaksTheDesktopsLanguage) {
    const Desktop& desktop = GetParam();
    // The desktop's language and nothing else: LANGUAGE first, a neutral locale behind it.
    ASSERT_TRUE(session.startGame(game, {{"LANGUAGE", desktop.language},
                                         {"LANG", "C.UTF-8"},
                                         {"LC_ALL", ""},
                                         {"LC_MESSAGES", ""},
                                         {"DBUS_SESSION_BUS_ADDRESS", bus().address},
                                         {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"},
                                         {"AT_SPI_BUS_ADDRESS", ""}}));
    app = client().application(game.pid(), 15s);
    ASSERT_TRUE(app) << "the game's application is not on the bus";
    Node bar;
    for (auto until = Clock::now() + 10s; Clock::now() < until;) {
        const Node frame = app.findRole("frame", "Kelvaro");
        bar = frame ? frame.findRole("menu bar") : Node();
        if (bar && bar.childCount() == 4 && screenLeft(bar.child(3))) break;
        client().pump(50ms);
    }
    ASSERT_TRUE(bar) << "no menu bar in the main window";

    std::vector<std::string> titles;
    std::vector<int> lefts;
    for (const Node& title : bar.children()) {
        titles.push_back(withoutJoiners(title.name()));
        lefts.push_back(screenLeft(title).value_or(-1));
    }
    EXPECT_EQ(titles, desktop.titles);
    // File comes first in reading order: at the left, or at the right in Arabic.
    ASSERT_EQ(lefts.size(), 4u);
    for (std::size_t i = 0; i + 1 < lefts.size(); ++i) {
        if (desktop.rightToLeft)
            EXPECT_GT(lefts[i], lefts[i + 1]) << titles[i] << " | " << titles[i + 1];
        else
            EXPECT_LT(lefts[i], lefts[i + 1]) << titles[i] << " | " << titles[i + 1];
    }
    // The Game menu's first item, read without opening the menu.
    const Node game = bar.child(1);
    ASSERT_EQ(game.childCount(), 1);
    const Node menu = game.child(0); // the popup menu the title opens
    ASSERT_GT(menu.childCount(), 0);
    EXPECT_EQ(withoutJoiners(menu.child(0).name()), desktop.undo);
}

std::string desktopName(const ::testing::TestParamInfo<Desktop>& info) {
    return info.param.language;
}

INSTANTIATE_TEST_SUITE_P(Desktops, MenuLanguage, ::testing::ValuesIn(kDesktops), desktopName);

} // namespace
