// The game's command line: --help and --version of its own, and Qt's options, which Qt takes.
#include "app/commandline.h"

#include "about/abouttext.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace {

// Qt's command-line options in Qt 6 (QGuiApplication, QApplication and the X11 platform),
// without their leading dash. Qt also takes each with two dashes. An option that is not for the
// platform in use stays on the command line, and Qt ignores it; the game does too.
constexpr std::array<std::string_view, 16> kQtOptionsWithValue = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "icon",          "title",  "name",
    "visual"};
constexpr std::array<std::string_view, 5> kQtFlags = {"reverse", "widgetcount", "testability",
                                                      "nograb", "dograb"};
// Given as "-option=value" only.
constexpr std::array<std::string_view, 3> kQtOptionsWithEquals = {"style", "stylesheet",
                                                                  "qmljsdebugger"};

template <std::size_t N>
bool among(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// An argument as an error line shows it: quoted, with control characters and bytes outside
// printable ASCII escaped, cut after 40 characters, so that no argument can garble a terminal.
std::string quoted(std::string_view argument) {
    std::string text = "'";
    std::size_t shown = 0;
    for (const char c : argument) {
        if (++shown > 40) {
            text += "...";
            break;
        }
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\'' || c == '\\') {
            text += '\\';
            text += c;
        } else if (byte < 0x20 || byte >= 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            text += escaped;
        } else {
            text += c;
        }
    }
    return text + "'";
}

} // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // "--" ends the options, as it does for every program; the game takes no other
        // arguments.
        if (argument == "--" && !optionsEnded) {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded) {
            line.action = Action::Error;
            line.error = "unknown argument " + quoted(argument);
            return line;
        }
        if (argument == "--help" || argument == "-h") {
            if (line.action == Action::Run) line.action = Action::Help;
            continue;
        }
        if (argument == "--version") {
            if (line.action == Action::Run) line.action = Action::Version;
            continue;
        }
        // Qt's option name: one or two leading dashes.
        std::string_view name = argument;
        if (name.size() > 1 && name[0] == '-')
            name.remove_prefix(name[1] == '-' ? 2 : 1);
        else
            name = {};
        const std::size_t equals = name.find('=');
        if (!name.empty() && equals != std::string_view::npos &&
            among(kQtOptionsWithEquals, name.substr(0, equals)))
            continue;
        if (!name.empty() && among(kQtFlags, name)) continue;
        if (!name.empty() && among(kQtOptionsWithValue, name)) {
            if (i + 1 >= arguments.size()) {
                line.action = Action::Error;
                line.error = "the option " + quoted(argument) + " needs a value";
                return line;
            }
            if (name == "display") line.x11Display = arguments[i + 1];
            ++i;
            continue;
        }
        line.action = Action::Error;
        line.error = "unknown argument " + quoted(argument);
        return line;
    }
    return line;
}

CommandLine CommandLine::Parse(int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i] ? argv[i] : "");
    return Parse(arguments);
}

std::string CommandLine::Usage() {
    return "Usage: kelvaro [--help] [--version] [QT-OPTION]...\n";
}

std::string CommandLine::Help() {
    return Usage() +
           "Kelvaro, a tile-matching puzzle: clear the board by joining pairs of matching "
           "tiles.\n"
           "\n"
           "  --help               show this help and exit\n"
           "  --version            show the version and exit\n"
           "\n"
           "Qt's own options go to Qt, among them:\n"
           "  -platform NAME       the window system: wayland, xcb (X11), offscreen ...\n"
           "  -platformtheme NAME  the desktop's theme plugin\n"
           "  -style NAME          the widget style: Fusion, Windows ...\n"
           "  -reverse             lay the windows out from right to left\n"
           "  -display DISPLAY     the X display to show the game on (X11)\n"
           "  -session ID          the session to restore (given by a session manager)\n"
           "\n"
           "One copy runs per user and display; starting it again brings its window to the\n"
           "front. The manual page kelvaro(6) tells more.\n";
}

std::string CommandLine::Version() {
    return std::string("kelvaro ") + kelvaro::kAboutVersion + "\n";
}
