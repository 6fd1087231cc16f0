// The game where no thread can be started (a process or user at its limit of threads): with
// pthread_create failing from the first moment, and from the moment the first board is drawn,
// the game changes an option, redraws at a display scale of 2, answers "Is game solvable?" on
// a position the greedy clearing cannot clear, and quits with the option written, without a
// crash and without a wait for a thread that never starts.
//
// Each case runs this program again as the game, with the library failthreads preloaded
// (its KELVARO_FAIL_THREADS chooses when creations fail) and QT_SCALE_FACTOR=2.
#include "apptesthelpers.h"

#include "codes/messagecodes.h"
#include "platform/screen.h"
#include "settings/tpreferences.h"
#include "tests/e2e/childprocess.h"
#include "view/board.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kPlayFlag = "--play-without-threads";

// --- The game's side: runs in the child process.

// Fails the run with a line on standard error.
[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "game: %s\n", what.c_str());
    std::fflush(stderr);
    std::_Exit(2);
}

void createFile(const std::string& path) {
    std::ofstream(path).put('x');
    if (::access(path.c_str(), F_OK) != 0) fail("cannot create " + path);
}

// Plays once the loop has opened the main window. trigger: the file whose presence makes
// thread creation fail, created once the first board is drawn; empty when creations fail
// from the start.
int play(const std::string& trigger) {
    TApp app;
    platform::SetScreenSizeForTesting(1280, 1024);
    bool played = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        TMainWindow* main = app.MainWindow();
        if (!main) return;
        poll.stop();
        settleQueues();
        Board* board = main->BoardView();
        if (board->PixelRatio() != 2) fail("the display scale is not 2");
        if (board->tilesLeft() != 18 * 8) fail("the first board was not dealt");
        if (!trigger.empty()) createFile(trigger);

        // 30x16 at scale 0.8 is more than two million device pixels: a redraw large enough
        // to be shared out among threads.
        main->ItemFor(304)->trigger(); // Size 30x16
        main->ItemFor(310)->trigger(); // Speed Very slow
        settleQueues();
        if (board->GetWidth() != 30) fail("the size did not change");
        board->Invalidate();
        const QImage withoutThreads = board->Image().copy();

        if (!trigger.empty()) {
            // The same redraw with threads at hand gives the same pixels.
            std::remove(trigger.c_str());
            board->Invalidate();
            if (board->Image() != withoutThreads) fail("the redraw without threads differs");
            createFile(trigger);
        }

        // "Is game solvable?" where the greedy clearing gets stuck, so the exact search
        // decides: pairing the 1 at (0, 0) with the one at (2, 2) clears it.
        clearBoard(main);
        const std::int32_t rows[4][4] = {{1, 2, 0, 0}, {0, 3, 4, 4}, {3, 1, 1, 3}, {2, 0, 3, 1}};
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                board->SetField(x, y, rows[y][x]);
        if (board->solvable(false)) fail("the greedy clearing clears the position");
        {
            AlertCatcher alerts;
            main->PostMessage(MSG_SOLVABLE);
            settleQueues();
            if (alerts.Alerts().size() != 1) fail("no answer to \"Is game solvable?\"");
            if (alerts.Alerts()[0].text != "This game is solveable")
                fail("the answer was \"" + alerts.Alerts()[0].text + "\"");
        }
        played = true;
        main->ItemFor(MSG_QUIT)->trigger();
    });
    poll.start();
    QTimer::singleShot(20000, [] { fail("the game did not quit"); });
    app.Run();
    if (!played) fail("the game quit before it was played");
    return 0;
}

// --- The test's side.

struct FailureCase {
    const char* name;
    bool fromTheStart; // else from the first board on
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class NoThreads : public ::testing::TestWithParam<FailureCase> {};

std::string selfPath() {
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, std::size_t(n)) : std::string();
}

off_t fileSize(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? st.st_size : 0;
}

TEST_P(NoThreads, TheGameRedrawsAtScaleTwoAnswersTheSearchAndQuitsWithTheOptionWritten) {
    const FailureCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string root = dir.path().toStdString();
    const std::string trigger = root + "/threads-fail";
    const std::string refusals = root + "/refused";
    std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
    // A sanitizer's runtime wants to come first; here the library must.
    asan += std::string(asan.empty() ? "" : ":") + "verify_asan_link_order=0";
    const Environment env = {
        {"LD_PRELOAD", KELVARO_FAIL_THREADS_LIBRARY},
        {"KELVARO_FAIL_THREADS", c.fromTheStart ? "always" : "while:" + trigger},
        {"KELVARO_FAIL_THREADS_LOG", refusals},
        {"ASAN_OPTIONS", asan},
        {"QT_QPA_PLATFORM", "offscreen"},
        {"QT_SCALE_FACTOR", "2"},
        {"XDG_CONFIG_HOME", root},
    };
    const std::vector<std::string> argv = {selfPath(), kPlayFlag,
                                           c.fromTheStart ? std::string() : trigger};
    const RunResult run = runProgram(argv, env, {}, std::chrono::seconds(60));

    EXPECT_EQ(run.status, 0) << "(-1: it hung, 134: it aborted)\n" << run.err;
    // Creations were refused, so the game met the failure and went on.
    EXPECT_GT(fileSize(refusals), 0);
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    TPreferences prefs("Kelvaro_prefs");
    EXPECT_EQ(prefs.GetInt32("Size", -1), 304);
    EXPECT_EQ(prefs.GetInt32("Speed", -1), 310);
}

INSTANTIATE_TEST_SUITE_P(ThreadCreationFails, NoThreads,
                         ::testing::Values(FailureCase{"FromTheFirstMoment", true},
                                           FailureCase{"AfterTheFirstBoard", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], kPlayFlag) == 0) return play(argv[2]);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
