// The entry point: reads the command line, then runs the game or hands over to the copy that
// already runs.
#include "app/app.h"
#include "app/commandline.h"

#include <QString>

#include <cstdio>
#include <string>

namespace {

// Help and version go to standard output; a text that cannot be written there (a closed pipe,
// a full disk) is an error, as a script reading it must not take a cut text for the whole.
int print(const std::string& text) {
    const bool written = std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
    if (written) return 0;
    std::fprintf(stderr, "kelvaro: the text could not be written to standard output\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // Before any window system is opened: --help and --version work without a display.
    const CommandLine line = CommandLine::Parse(argc, argv);
    switch (line.action) {
    case CommandLine::Action::Help:
        return print(CommandLine::Help());
    case CommandLine::Action::Version:
        return print(CommandLine::Version());
    case CommandLine::Action::Error:
        std::fprintf(stderr, "kelvaro: %s\n%s", line.error.c_str(), CommandLine::Usage().c_str());
        return 2;
    case CommandLine::Action::Run:
        break;
    }
    // The launcher's tokens for bringing a window forward, read before Qt's X11 plugin takes
    // DESKTOP_STARTUP_ID out of the environment.
    TApp::LaunchDetails launch;
    launch.line = &line;
    launch.waylandToken = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    launch.x11StartupId = qEnvironmentVariable("DESKTOP_STARTUP_ID");

    auto* app = new TApp(&argc, argv);
    int status = 0;
    switch (app->claimLaunch(launch)) {
    case SingleLaunch::Claim::Running:
        app->Run();
        break;
    case SingleLaunch::Claim::HandedOver:
        app->EndLaunchFeedback(launch);
        break;
    case SingleLaunch::Claim::Failed:
        // No window and no hand-over: a launcher must be able to tell (standard error says why).
        app->EndLaunchFeedback(launch);
        status = 1;
        break;
    }
    delete app;
    return status;
}
