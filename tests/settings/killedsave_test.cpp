// Crash safety of the settings save: a writer is killed with SIGKILL at random moments of its
// saves, hundreds of times, and after every kill the file holds exactly one whole message a
// save wrote (the old or the new one, never a mixture), and killed saves leave next to no
// temporary files, which the start-up clean-up then removes.
#include "settings/tpreferences.h"
#include "tests/settings/testfiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <iostream>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kKills = 300;
constexpr std::size_t kPayloadSize = 256 * 1024; // makes each save last long enough to hit

// The text a save of generation g stores: any mixture of two generations shows.
std::string payload(std::int32_t g) {
    std::string s(kPayloadSize, 'a');
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = char('a' + (std::size_t(g) * 7 + i / 4096) % 26);
    return s;
}

// One save, one generation further than the file holds.
bool saveOnce() {
    TPreferences prefs("Kelvaro_prefs");
    const std::int32_t g = prefs.GetInt32("Gen", 0) + 1;
    prefs.SetInt32("Gen", g);
    prefs.SetString("Payload", payload(g));
    prefs.SetInt32("Check", g);
    return prefs.Save().ok();
}

// Says it is ready on the pipe, then saves forever.
[[noreturn]] void saveForever(int ready) {
    if (::write(ready, "r", 1) != 1) ::_exit(4);
    for (;;)
        if (!saveOnce()) ::_exit(3);
}

TEST(KilledSave, FileIsAlwaysOneWholeSaveAndLeftoversGo) {
    char tmpl[] = "/tmp/kelvaro-killed-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const std::string root = tmpl;
    const std::string dir = root + "/config";
    ::setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    const std::string file = dir + "/Kelvaro_prefs";
    {
        TPreferences prefs("Kelvaro_prefs");
        prefs.SetInt32("Gen", 0);
        prefs.SetString("Payload", payload(0));
        prefs.SetInt32("Check", 0);
    }

    // The kills fall anywhere within the first two saves of each writer, however fast this
    // build saves (a sanitizer build is several times slower).
    const auto timed = std::chrono::steady_clock::now();
    constexpr int kTimedSaves = 5;
    for (int i = 0; i < kTimedSaves; ++i)
        ASSERT_TRUE(saveOnce());
    const auto saveUs = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now() - timed)
                            .count() /
                        kTimedSaves;
    std::mt19937 random(12345);
    std::uniform_int_distribution<long> delayUs(0, 2 * saveUs);

    const auto start = std::chrono::steady_clock::now();
    std::int32_t lastGeneration = kTimedSaves;
    int advanced = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) saveForever(ready[1]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        ::usleep(useconds_t(delayUs(random)));
        ::kill(writer, SIGKILL);
        int status = 0;
        ::waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;

        // Whatever moment the kill came at, the file is one whole message of one generation.
        TPreferences prefs("Kelvaro_prefs");
        ASSERT_EQ(prefs.LoadStatus(), settings::ReadStatus::Whole) << "after kill " << kill;
        const std::int32_t g = prefs.GetInt32("Gen", -1);
        std::string text;
        ASSERT_TRUE(prefs.FindString("Payload", &text));
        ASSERT_TRUE(text == payload(g)) << "generation " << g << " after kill " << kill;
        ASSERT_EQ(prefs.GetInt32("Check", -1), g);
        ASSERT_GE(g, lastGeneration);
        if (g > lastGeneration) ++advanced;
        lastGeneration = g;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::vector<std::string> left = folderEntries(dir);
    int leftovers = int(left.size()) - 1;
    std::cout << kKills << " kills in " << seconds << " s (one save " << saveUs << " us), "
              << lastGeneration << " saves completed, the file moved on after " << advanced
              << " kills, " << leftovers << " temporary files left\n";
    // Unnamed temporary files leave litter only when a kill falls between naming and renaming.
    EXPECT_LE(leftovers, kKills / 30);
    EXPECT_GT(advanced, kKills / 10); // the kills did fall inside saves, not only before them

    // Once older than a minute, the start-up clean-up removes them all.
    const struct timespec old[2] = {{std::time(nullptr) - 120, 0}, {std::time(nullptr) - 120, 0}};
    for (const std::string& name : left)
        if (name != "Kelvaro_prefs") ::utimensat(AT_FDCWD, (dir + "/" + name).c_str(), old, 0);
    TPreferences::RemoveLeftovers("Kelvaro_prefs");
    EXPECT_EQ(folderEntries(dir), std::vector<std::string>{"Kelvaro_prefs"});

    std::system(("rm -rf '" + root + "'").c_str());
}

} // namespace
