// The game's command line: --help and --version of its own, and Qt's options, which Qt takes.
#pragma once

#include <string>
#include <vector>

struct CommandLine {
    enum class Action { Run, Help, Version, Error };

    Action action = Action::Run;
    // For Error: what is wrong, in one line.
    std::string error;
    // The display of Qt's -display option (X11), or empty when none is given.
    std::string x11Display;

    // Reads the arguments after the program's name. Qt's own options (those of every platform
    // Qt runs on, with their values) are accepted and left to Qt, which takes them from the
    // command line itself; --help and --version ask for their texts (the first one given wins);
    // anything else is an error. The game takes no other arguments.
    static CommandLine Parse(const std::vector<std::string>& arguments);
    static CommandLine Parse(int argc, char** argv);

    // "Usage: kelvaro [--help] [--version] [QT-OPTION]...", with its newline.
    static std::string Usage();
    // The usage line, what the game is, its options and the Qt options most asked for.
    static std::string Help();
    // "kelvaro <version>", with its newline.
    static std::string Version();
};
