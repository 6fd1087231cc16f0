// The command line: Qt's own options pass (with their values), --help and --version ask for
// their texts, anything else is an error naming the argument; the display of -display is kept.
#include "app/commandline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Action = CommandLine::Action;

// The rows also fix how the rules combine. A bad argument wins over --help before it, while
// --version followed by --help stays Version. After "--" even --help is refused. "-styles" must
// not pass as a longer "-style", and the "=" form that passes for the style options is refused for
// "-platform". In error texts a quote becomes \', a newline becomes \x0a, and an argument of 50
// characters is cut to 40 plus "...".
TEST(CommandLine, QtsOptionsPassAndEverythingElseIsRefused) {
    const struct {
        std::vector<std::string> arguments;
        Action action;
        std::string error;
        std::string display;
    } cases[] = {
        {{}, Action::Run, "", ""},
        {{"-style", "fusion", "-reverse"}, Action::Run, "", ""},
        {{"--style=windows", "-stylesheet=a.qss"}, Action::Run, "", ""},
        {{"-platform", "wayland", "-platformtheme", "gtk3"}, Action::Run, "", ""},
        {{"--platform", "offscreen"}, Action::Run, "", ""},
        {{"-display", ":3.0"}, Action::Run, "", ":3.0"},
        {{"--display", "unix:1"}, Action::Run, "", "unix:1"},
        {{"-session", "10d5ee", "-name", "kelvaro", "-nograb"}, Action::Run, "", ""},
        {{"-qmljsdebugger=port:1234"}, Action::Run, "", ""},
        {{"--help"}, Action::Help, "", ""},
        {{"-h"}, Action::Help, "", ""},
        {{"--version"}, Action::Version, "", ""},
        {{"--version", "--help"}, Action::Version, "", ""},
        {{"-reverse", "--help"}, Action::Help, "", ""},
        {{"--frobnicate"}, Action::Error, "unknown argument '--frobnicate'", ""},
        {{"game.txt"}, Action::Error, "unknown argument 'game.txt'", ""},
        {{"-"}, Action::Error, "unknown argument '-'", ""},
        {{"--"}, Action::Run, "", ""},
        {{"--", "--help"}, Action::Error, "unknown argument '--help'", ""},
        {{"-styles", "x"}, Action::Error, "unknown argument '-styles'", ""},
        {{"-platform=wayland"}, Action::Error, "unknown argument '-platform=wayland'", ""},
        {{"--help", "--bogus"}, Action::Error, "unknown argument '--bogus'", ""},
        {{"-style"}, Action::Error, "the option '-style' needs a value", ""},
        {{"it's\n"}, Action::Error, "unknown argument 'it\\'s\\x0a'", ""},
        {{std::string(50, 'a')},
         Action::Error,
         "unknown argument '" + std::string(40, 'a') + "...'",
         ""},
    };
    for (const auto& c : cases) {
        // Each argument gets its own brackets, as in [-style][fusion][-reverse], so a failure
        // shows where one ends and the next begins.
        std::string shown;
        for (const auto& a : c.arguments)
            shown += "[" + a + "]";
        SCOPED_TRACE(shown);
        const CommandLine line = CommandLine::Parse(c.arguments);
        // All three fields are compared for every row, so a successful parse must also leave the
        // error empty, and a row without a display option must leave x11Display empty.
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.error, c.error);
        EXPECT_EQ(line.x11Display, c.display);
    }
}

TEST(CommandLine, HelpStartsWithTheUsageAndVersionNamesTheRelease) {
    // rfind with position 0 can match only at the very start, so 0 means that the help begins with
    // the usage text; a match further on would give npos.
    EXPECT_EQ(CommandLine::Help().rfind(CommandLine::Usage(), 0), 0u);
    // The version is joined to its neighbours as adjacent string literals, so KELVARO_VERSION has
    // to be defined as a quoted string.
    EXPECT_EQ(CommandLine::Version(), "kelvaro " KELVARO_VERSION "\n");
}

} // namespace
