// The settings store: loading, defaults, saving only what changed and by replacement, damaged
// files and their kept copies, odd folders, limits, leftovers, the documented example.
#include "settings/settingsfile.h"
#include "settings/tpreferences.h"
#include "tests/settings/testfiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Two owners of keys, as the game has them: the keys the tests store.
bool optionsKeep(std::string_view key) {
    return key == "Size" || key == "Speed" || key == "Level";
}
bool tableKeeps(std::string_view key) {
    return key == "Anzahl" || key == "N0";
}

// Every test gets a fresh settings directory of its own, and the owners above.
class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        TPreferences::KeepKeysOf(&optionsKeep);
        TPreferences::KeepKeysOf(&tableKeeps);
        char tmpl[] = "/tmp/kelvaro-settings-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        root = tmpl;
        dir = root + "/config";
        ::setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
        ::setenv("HOME", root.c_str(), 1);
        file = dir + "/Kelvaro_prefs";
    }
    void TearDown() override {
        ::chmod(dir.c_str(), 0700);
        std::string cmd = "rm -rf '" + root + "'";
        (void)std::system(cmd.c_str());
    }

    std::string root, dir, file;
};

// The message a valid file holds, read the way the game reads it.
platform::Message loadFile(const std::string& path) {
    platform::Message m;
    EXPECT_EQ(settings::readMessageFile(path, &m).status, settings::ReadStatus::Whole)
        << readFile(path);
    return m;
}

struct stat statOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

} // namespace

TEST_F(Settings, FirstRunReadsDefaultsAndLeavesAnEmptyPrefMessage) {
    {
        TPreferences prefs("Kelvaro_prefs");
        EXPECT_EQ(prefs.Path(), file);
        EXPECT_EQ(prefs.GetInt32("Size", 301), 301);
        EXPECT_EQ(prefs.GetInt32("Speed", 308), 308);
        EXPECT_EQ(prefs.GetInt32("Level", 312), 312);
        EXPECT_EQ(prefs.GetInt32("Anzahl", 0), 0);
        EXPECT_FLOAT_EQ(prefs.GetFloat("F", 2.5f), 2.5f);
        EXPECT_FALSE(prefs.HasInt32("Size")); // reads add nothing
    }
    struct stat st;
    ASSERT_EQ(::stat(dir.c_str(), &st), 0); // the directory was made, private
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_FALSE(exists(file)); // a store that was only read writes nothing
    {
        TPreferences prefs("Kelvaro_prefs");
        prefs.SetInt32("Size", 301);
    }
    EXPECT_EQ(readFile(file), "kelvaro-message 1 'pref'\nint32 \"Size\" 301\nend\n");
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(folderEntries(dir), std::vector<std::string>{"Kelvaro_prefs"});
}

TEST_F(Settings, ValuesPersistAndAKeyOfAnotherTypeReadsAsTheDefault) {
    {
        TPreferences prefs("Kelvaro_prefs");
        prefs.SetInt32("Size", 304);
        prefs.SetInt32("Size", 303); // replaces index 0
        prefs.SetString("N0", "Anna");
        prefs.SetFloat("F", 0.25f);
    }
    TPreferences prefs("Kelvaro_prefs");
    EXPECT_EQ(prefs.GetInt32("Size", 301), 303);
    int count = 0;
    ASSERT_TRUE(prefs.GetInfo("Size", nullptr, &count));
    EXPECT_EQ(count, 1);
    std::string name;
    EXPECT_TRUE(prefs.FindString("N0", &name));
    EXPECT_EQ(name, "Anna");
    EXPECT_EQ(prefs.GetFloat("F", 1), 0.25f);
    EXPECT_EQ(prefs.GetInt32("N0", -5), -5);     // a string asked for as int32
    EXPECT_EQ(prefs.GetFloat("Size", 9.f), 9.f); // an int32 asked for as float
    EXPECT_EQ(prefs.GetInt32("F", 7), 7);
}

TEST_F(Settings, SettingAKeyOfAnotherTypeKeepsTheNewValue) {
    ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
    writeFile(file, "kelvaro-message 1 'pref'\nstring \"Size\" \"big\"\nend\n");
    {
        TPreferences prefs("Kelvaro_prefs");
        EXPECT_EQ(prefs.GetInt32("Size", 301), 301);
        prefs.SetInt32("Size", 302);
    }
    TPreferences prefs("Kelvaro_prefs");
    EXPECT_EQ(prefs.GetInt32("Size", 301), 302);
}

TEST_F(Settings, ObjectsOneAfterTheOtherKeepEachOthersKeysOverlappingOnesTheLast) {
    {
        TPreferences options("Kelvaro_prefs");
        options.SetInt32("Size", 304);
    }
    {
        TPreferences fame("Kelvaro_prefs");
        fame.SetInt32("Anzahl", 1);
        fame.SetString("N0", "a very long name that will be shortened");
    }
    {
        TPreferences fame("Kelvaro_prefs");
        fame.SetString("N0", "Bo"); // shorter than before
    }
    {
        TPreferences both("Kelvaro_prefs");
        EXPECT_EQ(both.GetInt32("Size", 0), 304);
        EXPECT_EQ(both.GetInt32("Anzahl", 0), 1);
        std::string n;
        EXPECT_TRUE(both.FindString("N0", &n));
        EXPECT_EQ(n, "Bo");
    }
    {
        auto first = std::make_unique<TPreferences>("Kelvaro_prefs");
        auto second = std::make_unique<TPreferences>("Kelvaro_prefs");
        first->SetInt32("Level", 311);
        second->SetInt32("Speed", 306);
        first.reset();
        second.reset(); // destroyed last: its content wins, the Level change is lost
    }
    TPreferences after("Kelvaro_prefs");
    EXPECT_EQ(after.GetInt32("Speed", 0), 306);
    EXPECT_EQ(after.GetInt32("Level", 312), 312);
    EXPECT_EQ(after.GetInt32("Size", 0), 304);
}

// Reading, or setting the values the file already holds, leaves the file as it is: same
// bytes (the player's comment with them), same inode, same time; a real change rewrites it.
TEST_F(Settings, OnlyAChangedValueRewritesTheFile) {
    ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
    const std::string old =
        "kelvaro-message 1 'pref'\n# hand-edited\n  int32   \"Size\"  300\r\nend\nold tail";
    writeFile(file, old);
    const struct timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), past, 0), 0);
    const struct stat before = statOf(file);
    {
        TPreferences prefs("Kelvaro_prefs");
        EXPECT_EQ(prefs.GetInt32("Size", 301), 300);
    }
    {
        TPreferences prefs("Kelvaro_prefs");
        prefs.SetInt32("Size", 300);
        EXPECT_TRUE(prefs.Save().ok());
    }
    const struct stat after = statOf(file);
    EXPECT_EQ(readFile(file), old);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(folderEntries(dir), std::vector<std::string>{"Kelvaro_prefs"});
    {
        TPreferences prefs("Kelvaro_prefs");
        prefs.SetInt32("Size", 302);
    }
    EXPECT_EQ(readFile(file), "kelvaro-message 1 'pref'\nint32 \"Size\" 302\nend\n");
}

TEST_F(Settings, StringsKeepTheirLengthAndEveryByte) {
    const std::string name("A\0B\n\x7F\t\"\\\xFF end", 14);
    {
        TPreferences prefs("Kelvaro_prefs");
        prefs.SetString("N0", name);
    }
    TPreferences prefs("Kelvaro_prefs");
    std::string back;
    ASSERT_TRUE(prefs.FindString("N0", &back));
    EXPECT_EQ(back, name);
    EXPECT_EQ(back.size(), 14u);
}

TEST_F(Settings, WithoutASettingsDirectoryTheStoreIsInert) {
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("HOME");
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(::chdir(root.c_str()), 0);
    for (int run = 0; run < 2; ++run) {
        TPreferences prefs("Kelvaro_prefs");
        EXPECT_TRUE(prefs.Path().empty());
        EXPECT_EQ(prefs.GetInt32("Size", 301), 301);
        prefs.SetInt32("Size", 304);
    }
    EXPECT_TRUE(folderEntries(root).empty()); // nothing written anywhere
    ASSERT_EQ(::chdir(cwd), 0);

    // A relative XDG_CONFIG_HOME is ignored in favour of $HOME/.config.
    ::setenv("XDG_CONFIG_HOME", "relative/dir", 1);
    ::setenv("HOME", root.c_str(), 1);
    {
        TPreferences prefs("Kelvaro_prefs");
        prefs.SetInt32("Size", 304);
    }
    EXPECT_TRUE(exists(root + "/.config/Kelvaro_prefs"));

    // A settings directory that cannot be made (a file is in the way).
    writeFile(root + "/plainfile", "x");
    ::setenv("XDG_CONFIG_HOME", (root + "/plainfile/sub").c_str(), 1);
    TPreferences prefs("Kelvaro_prefs");
    EXPECT_TRUE(prefs.Path().empty());
}

// Runs body in a child process and returns its exit status. Unprivileged: without root's
// right to write anything, since a permission test means nothing to root otherwise.
int runInChild(const std::function<int()>& body, bool unprivileged) {
    pid_t pid = ::fork();
    if (pid == 0) {
        if (unprivileged && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(99);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

// Odd folders and files, as a player without special rights meets them. A file that may be
// written in a folder that may not is rewritten in place (same inode); everything else fails
// with its reason and leaves the old bytes exactly as they were.
TEST_F(Settings, OddFoldersAndFilesSaveInPlaceOrFailLeavingTheOldBytes) {
    using settings::SaveError;
    const std::string whole = "kelvaro-message 1 'pref'\nint32 \"Size\" 302\nend\n";
    const std::string damaged =
        "kelvaro-message 1 'pref'\nint32 \"Size\" 302\nint32 \"P0\" 1,000\n";
    struct Case {
        const char* what;
        mode_t dirMode;
        std::optional<mode_t> fileMode; // none: no file; 0: a directory in its place
        std::string old;
        SaveError expected;
        std::int32_t sizeRead;
    };
    const Case cases[] = {
        {"writable file in a read-only folder", 0555, 0666, whole, SaveError::None, 302},
        {"read-only file in a writable folder", 0777, 0444, whole, SaveError::NoPermission, 302},
        {"read-only file in a read-only folder", 0555, 0444, whole, SaveError::NoPermission, 302},
        {"file that may be written but not read", 0777, 0222, whole, SaveError::Unreadable, 301},
        {"directory in the file's place", 0777, 0, "", SaveError::NotAFile, 301},
        {"no file in a read-only folder", 0555, std::nullopt, "", SaveError::NoPermission, 301},
        {"damaged file in a read-only folder: no room for the copy", 0555, 0666, damaged,
         SaveError::NoPermission, 302},
    };
    ::chmod(root.c_str(), 0755);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::system(("rm -rf '" + dir + "'").c_str());
        ASSERT_EQ(::mkdir(dir.c_str(), 0755), 0);
        if (c.fileMode && *c.fileMode == 0) {
            ASSERT_EQ(::mkdir(file.c_str(), 0777), 0);
        } else if (c.fileMode) {
            writeFile(file, c.old);
            ASSERT_EQ(::chmod(file.c_str(), *c.fileMode), 0);
        }
        ASSERT_EQ(::chmod(dir.c_str(), c.dirMode), 0);
        const ino_t inode = c.fileMode ? statOf(file).st_ino : 0;

        const int status = runInChild(
            [&c] {
                TPreferences prefs("Kelvaro_prefs");
                if (prefs.GetInt32("Size", 301) != c.sizeRead) return 90;
                prefs.SetInt32("Size", 304);
                return int(prefs.Save().error);
            },
            true);
        ::chmod(dir.c_str(), 0755);
        EXPECT_EQ(status, int(c.expected));
        if (c.expected == SaveError::None) {
            EXPECT_EQ(loadFile(file).GetInfo("Size", nullptr, nullptr), true);
            platform::Message saved = loadFile(file);
            std::int32_t size = 0;
            EXPECT_TRUE(saved.FindInt32("Size", &size));
            EXPECT_EQ(size, 304);
            EXPECT_EQ(statOf(file).st_ino, inode);
            EXPECT_EQ(statOf(file).st_mode & 0777, *c.fileMode);
        } else if (c.fileMode && *c.fileMode != 0) {
            ::chmod(file.c_str(), 0600);
            EXPECT_EQ(readFile(file), c.old);
            EXPECT_EQ(statOf(file).st_ino, inode);
        }
        std::vector<std::string> expectedEntries;
        if (c.fileMode) expectedEntries.push_back("Kelvaro_prefs");
        EXPECT_EQ(folderEntries(dir), expectedEntries);
    }
}

TEST_F(Settings, FailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    {
        TPreferences prefs("Kelvaro_prefs");
        prefs.SetInt32("Size", 302);
    }
    const std::string old = readFile(file);
    // A file size limit makes the write of a large message fail half-way, like a full disk.
    int status = runInChild(
        [] {
            std::signal(SIGXFSZ, SIG_IGN);
            struct rlimit lim = {4096, 4096};
            if (::setrlimit(RLIMIT_FSIZE, &lim) != 0) return 2;
            TPreferences prefs("Kelvaro_prefs");
            if (prefs.GetInt32("Size", 0) != 302) return 1;
            prefs.SetString("N0", std::string(100000, 'x').c_str());
            return 0;
        },
        false);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile(file), old);
    EXPECT_EQ(folderEntries(dir), std::vector<std::string>{"Kelvaro_prefs"});
}

// Both kinds of temporary file the save uses (unnamed, and named where the file system has no
// unnamed ones) replace the file keeping its permissions, and a write that fails half-way
// leaves the old file and no temporary file.
TEST_F(Settings, BothKindsOfTemporaryFileReplaceTheFileOrLeaveItExactly) {
    using settings::TemporaryFile;
    ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
    for (TemporaryFile kind : {TemporaryFile::UnnamedWherePossible, TemporaryFile::Named}) {
        SCOPED_TRACE(kind == TemporaryFile::Named ? "named" : "unnamed");
        const std::string old = "kelvaro-message 1 'pref'\nint32 \"Size\" 302\nend\n";
        writeFile(file, old);
        ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
        const std::string next = "kelvaro-message 1 'pref'\nint32 \"Size\" 303\nend\n";
        EXPECT_TRUE(settings::writeMessageFile(file, next, false, kind).ok());
        EXPECT_EQ(readFile(file), next);
        EXPECT_EQ(statOf(file).st_mode & 0777, 0640u);
        EXPECT_EQ(folderEntries(dir), std::vector<std::string>{"Kelvaro_prefs"});

        const int status = runInChild(
            [&] {
                std::signal(SIGXFSZ, SIG_IGN);
                struct rlimit lim = {4096, 4096};
                if (::setrlimit(RLIMIT_FSIZE, &lim) != 0) return 2;
                const settings::SaveResult r =
                    settings::writeMessageFile(file, std::string(100000, 'x'), false, kind);
                return r.error == settings::SaveError::TooLarge ? 0 : 1;
            },
            false);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(readFile(file), next);
        EXPECT_EQ(folderEntries(dir), std::vector<std::string>{"Kelvaro_prefs"});
    }
}

TEST_F(Settings, SavingThroughASymbolicLinkKeepsTheLink) {
    ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
    const std::string target = root + "/real_prefs";
    writeFile(target, "kelvaro-message 1 'pref'\nend\n");
    ASSERT_EQ(::symlink(target.c_str(), file.c_str()), 0);
    {
        TPreferences prefs("Kelvaro_prefs");
        prefs.SetInt32("Level", 313);
    }
    struct stat st;
    ASSERT_EQ(::lstat(file.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(loadFile(target).GetInfo("Level", nullptr, nullptr), true);
}

// Bad files of every kind: every line that can be read is kept, and before a save writes over
// a damaged file its old bytes are kept beside it. A FIFO or a device is neither read nor
// replaced.
TEST_F(Settings, BadFilesKeepTheirReadableLinesAndTheirOldBytes) {
    using settings::ReadStatus;
    struct Fixture {
        const char* what;
        std::function<void(const std::string& file)> make;
        ReadStatus status;
        std::int32_t size; // "Size" as read
    };
    const std::string valid = "kelvaro-message 1 'pref'\nint32 \"Size\" 304\nend\n";
    const Fixture fixtures[] = {
        {"empty", [](const std::string& f) { writeFile(f, ""); }, ReadStatus::Missing, 301},
        {"truncated in its last value",
         [&](const std::string& f) { writeFile(f, valid.substr(0, valid.size() - 5)); },
         ReadStatus::Recovered, 301},
        {"cut after a whole line",
         [&](const std::string& f) { writeFile(f, valid.substr(0, valid.size() - 4)); },
         ReadStatus::Recovered, 304},
        {"cut inside a string",
         [](const std::string& f) { writeFile(f, "kelvaro-message 1 'pref'\nstring \"N0\" \"An"); },
         ReadStatus::Recovered, 301},
        {"binary",
         [](const std::string& f) {
             std::string b;
             for (int i = 0; i < 4096; ++i)
                 b += char((i * 7919) & 0xFF);
             writeFile(f, b);
         },
         ReadStatus::Recovered, 301},
        {"another program's file",
         [](const std::string& f) { writeFile(f, "[General]\nSize=304\n"); }, ReadStatus::Recovered,
         301},
        {"byte-order mark before the header",
         [&](const std::string& f) { writeFile(f, "\xEF\xBB\xBF" + valid); }, ReadStatus::Recovered,
         304},
        {"header of a future version",
         [](const std::string& f) {
             writeFile(f, "kelvaro-message 2 'pref'\nint32 \"Size\" 304\nend\n");
         },
         ReadStatus::Recovered, 304},
        {"damage after good lines",
         [](const std::string& f) {
             writeFile(f, "kelvaro-message 1 'pref'\nint32 \"Size\" 304\nint32 \"Speed\" x\nend\n");
         },
         ReadStatus::Recovered, 304},
        {"a name with two types keeps the first",
         [](const std::string& f) {
             writeFile(f, "kelvaro-message 1 'pref'\nint32 \"Size\" 304\nstring \"Size\" \"x\"\n"
                          "end\n");
         },
         ReadStatus::Recovered, 304},
        {"50 MB without an end line",
         [](const std::string& f) {
             int fd = ::open(f.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
             std::string head = "kelvaro-message 1 'pref'\nint32 \"Size\" 304\nstring \"N0\" \"";
             (void)!::write(fd, head.data(), head.size());
             (void)!::ftruncate(fd, 50 * 1024 * 1024); // the rest reads as zero bytes
             ::close(fd);
         },
         ReadStatus::Recovered, 304},
        {"too many values",
         [](const std::string& f) {
             std::string s = "kelvaro-message 1 'pref'\n";
             for (int i = 0; i <= 65536; ++i)
                 s += "int32 \"Size\" 304\n";
             writeFile(f, s + "end\n");
         },
         ReadStatus::Recovered, 304},
        {"a FIFO", [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         ReadStatus::NotAFile, 301},
        {"a link to an endless device",
         [](const std::string& f) { ASSERT_EQ(::symlink("/dev/zero", f.c_str()), 0); },
         ReadStatus::NotAFile, 301},
    };
    for (const Fixture& fx : fixtures) {
        SCOPED_TRACE(fx.what);
        std::system(("rm -rf '" + dir + "'").c_str());
        ::mkdir(dir.c_str(), 0700);
        fx.make(file);
        struct stat st;
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        const std::string old = S_ISREG(st.st_mode) ? readFile(file) : "";
        {
            TPreferences prefs("Kelvaro_prefs");
            EXPECT_EQ(prefs.LoadStatus(), fx.status);
            EXPECT_EQ(prefs.GetInt32("Size", 301), fx.size);
            EXPECT_EQ(prefs.GetInt32("Speed", 308), 308);
            EXPECT_EQ(prefs.what, 0x70726566u);
            prefs.SetInt32("Level", 311);
            EXPECT_EQ(prefs.Save().ok(), fx.status != ReadStatus::NotAFile);
        }
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        if (!S_ISREG(st.st_mode)) continue; // a FIFO or device is never replaced by a save
        platform::Message saved = loadFile(file);
        std::int32_t level = 0, size = 301;
        EXPECT_TRUE(saved.FindInt32("Level", &level));
        EXPECT_EQ(level, 311);
        saved.FindInt32("Size", &size);
        EXPECT_EQ(size, fx.size);
        std::vector<std::string> entries = folderEntries(dir);
        if (fx.status == ReadStatus::Recovered) {
            ASSERT_EQ(entries.size(), 2u);
            EXPECT_EQ(entries[0], "Kelvaro_prefs");
            EXPECT_EQ(entries[1].rfind("Kelvaro_prefs.damaged-", 0), 0u) << entries[1];
            EXPECT_EQ(entries[1].size(),
                      std::string("Kelvaro_prefs.damaged-20261222-104700").size());
            EXPECT_TRUE(readFile(dir + "/" + entries[1]) == old);
            EXPECT_EQ(statOf(dir + "/" + entries[1]).st_mode & 0777, 0600u);
        } else {
            EXPECT_EQ(entries, std::vector<std::string>{"Kelvaro_prefs"});
        }
    }
}

// A damaged file that nothing changes is not touched and gets no copy; of the copies made by
// many saves over damaged files, the newest three stay.
TEST_F(Settings, DamagedFileIsCopiedOnlyWhenWrittenOverAndThreeCopiesStay) {
    ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
    const std::string damaged =
        "kelvaro-message 1 'pref'\nint32 \"Size\" 1,000\nint32 \"Level\" 313\n";
    writeFile(file, damaged);
    {
        TPreferences prefs("Kelvaro_prefs");
        EXPECT_TRUE(prefs.Damaged());
        prefs.SetInt32("Level", 313);
    }
    EXPECT_EQ(readFile(file), damaged);
    EXPECT_EQ(folderEntries(dir), std::vector<std::string>{"Kelvaro_prefs"});

    // Older copies, and a file that only looks like one.
    for (const char* name :
         {"Kelvaro_prefs.damaged-20200101-000000", "Kelvaro_prefs.damaged-20200101-000000-2",
          "Kelvaro_prefs.damaged-20200101-000000-10", "Kelvaro_prefs.damaged-20210101-000000",
          "Kelvaro_prefs.damaged-notes"})
        writeFile(dir + "/" + name, name);
    {
        TPreferences prefs("Kelvaro_prefs");
        prefs.SetInt32("Size", 300);
    }
    std::vector<std::string> entries = folderEntries(dir);
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0], "Kelvaro_prefs");
    EXPECT_EQ(entries[1], "Kelvaro_prefs.damaged-20200101-000000-10");
    EXPECT_EQ(entries[2], "Kelvaro_prefs.damaged-20210101-000000");
    EXPECT_EQ(entries[4], "Kelvaro_prefs.damaged-notes");
    EXPECT_EQ(readFile(dir + "/" + entries[3]), damaged);
    TPreferences prefs("Kelvaro_prefs");
    EXPECT_FALSE(prefs.Damaged());
    EXPECT_EQ(prefs.GetInt32("Size", 0), 300);
    EXPECT_EQ(prefs.GetInt32("Level", 0), 313);
}

// Whatever the reader accepts, the writer writes back: strings that escaping makes four or
// two times larger, and a file at the value limit to which the game adds its own keys (then
// only the keys of the registered owners are kept, the first value of each).
TEST_F(Settings, EveryReadableFileCanBeWrittenBack) {
    ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
    const auto header = std::string("kelvaro-message 1 'pref'\n");
    const std::string deletes(1200 * 1024, '\x7F');
    const std::string tabs(2200 * 1024, '\t');
    for (const std::string* big : {&deletes, &tabs}) {
        writeFile(file, header + "string \"Notes\" \"" + *big + "\"\nend\n");
        {
            TPreferences prefs("Kelvaro_prefs");
            ASSERT_EQ(prefs.LoadStatus(), settings::ReadStatus::Whole);
            prefs.SetInt32("Size", 304);
            EXPECT_TRUE(prefs.Save().ok());
        }
        TPreferences prefs("Kelvaro_prefs");
        ASSERT_EQ(prefs.LoadStatus(), settings::ReadStatus::Whole);
        std::string back;
        EXPECT_TRUE(prefs.FindString("Notes", &back));
        EXPECT_TRUE(back == *big);
        EXPECT_EQ(prefs.GetInt32("Size", 0), 304);
    }

    std::string full = header;
    for (std::size_t i = 0; i + 2 < platform::Message::kMaxValues; ++i)
        full += "int32 \"x\" 1\n";
    full += "int32 \"Size\" 302\nint32 \"Size\" 303\nend\n";
    writeFile(file, full);
    {
        TPreferences prefs("Kelvaro_prefs");
        ASSERT_EQ(prefs.LoadStatus(), settings::ReadStatus::Whole);
        prefs.SetInt32("Speed", 306);
        prefs.SetInt32("Anzahl", 1);
        prefs.SetString("N0", "Anna");
        EXPECT_TRUE(prefs.Save().ok());
    }
    TPreferences prefs("Kelvaro_prefs");
    EXPECT_EQ(prefs.LoadStatus(), settings::ReadStatus::Whole);
    EXPECT_FALSE(prefs.HasInt32("x"));
    EXPECT_EQ(prefs.GetInt32("Size", 0), 302);
    EXPECT_EQ(prefs.GetInt32("Speed", 0), 306);
    EXPECT_EQ(prefs.GetInt32("Anzahl", 0), 1);
    std::string name;
    EXPECT_TRUE(prefs.FindString("N0", &name));
    EXPECT_EQ(name, "Anna");
}

// Gives the file an age of two minutes.
void makeOld(const std::string& path) {
    const struct timespec old[2] = {{std::time(nullptr) - 120, 0}, {std::time(nullptr) - 120, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), old, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// Saves leave no temporary file. What killed saves left (.Kelvaro_prefs.saving-XXXXXX) is
// removed at start-up once it is older than a minute, and no other name is ever taken for it:
// a player's own copies of the file stay, however old they are and however many starts and
// saves follow.
TEST_F(Settings, LeftoversOfKilledSavesGoOnceAMinuteOldAndNothingElseEver) {
    {
        TPreferences prefs("Kelvaro_prefs");
        prefs.SetInt32("Size", 302);
    }
    EXPECT_EQ(folderEntries(dir), std::vector<std::string>{"Kelvaro_prefs"});
    const std::vector<std::string> leftovers = {".Kelvaro_prefs.saving-a1B2c3",
                                                ".Kelvaro_prefs.saving-ZZZZZZ"};
    const std::vector<std::string> kept = {
        // The player's copies.
        "Kelvaro_prefs.backup", "Kelvaro_prefs.old", "Kelvaro_prefs.bak1", "Kelvaro_prefs.save01",
        "Kelvaro_prefs.a1B2c3", "Kelvaro_prefs.damaged-20200101-000000",
        // Near misses of the pattern.
        "Kelvaro_prefs.saving-a1B2c3", ".Kelvaro_prefs.saving-a1B2c",
        ".Kelvaro_prefs.saving-a1B2c3d", ".Kelvaro_prefs.saving-a1B2-3",
        ".Other_prefs.saving-a1B2c3", "Other_prefs.a1B2c3"};
    const std::string young = ".Kelvaro_prefs.saving-young1"; // perhaps a running save's
    const std::string folder = ".Kelvaro_prefs.saving-dir123";
    for (const std::string& name : leftovers)
        writeFile(dir + "/" + name, "partial");
    for (const std::string& name : kept)
        writeFile(dir + "/" + name, "mine");
    writeFile(dir + "/" + young, "partial");
    ASSERT_EQ(::mkdir((dir + "/" + folder).c_str(), 0700), 0);
    for (const std::string& name : leftovers)
        makeOld(dir + "/" + name);
    for (const std::string& name : kept)
        makeOld(dir + "/" + name);
    makeOld(dir + "/" + folder);

    std::vector<std::string> expected = kept;
    expected.insert(expected.end(), {"Kelvaro_prefs", young, folder});
    std::sort(expected.begin(), expected.end());
    for (int start = 1; start <= 5; ++start) {
        SCOPED_TRACE(start);
        TPreferences::RemoveLeftovers("Kelvaro_prefs");
        EXPECT_EQ(folderEntries(dir), expected);
        TPreferences prefs("Kelvaro_prefs");
        prefs.SetInt32("Size", 300 + start % 2);
    }
    EXPECT_EQ(readFile(dir + "/Kelvaro_prefs.backup"), "mine");
}

// Where the settings file is a link, saves go to the folder it points into, and the clean-up
// leaves that folder alone: only the settings folder itself is cleaned.
TEST_F(Settings, LeftoversAreRemovedOnlyInTheSettingsFolderItself) {
    ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
    const std::string elsewhere = root + "/elsewhere";
    ASSERT_EQ(::mkdir(elsewhere.c_str(), 0700), 0);
    writeFile(elsewhere + "/real_prefs", "kelvaro-message 1 'pref'\nend\n");
    ASSERT_EQ(::symlink((elsewhere + "/real_prefs").c_str(), file.c_str()), 0);
    {
        TPreferences prefs("Kelvaro_prefs");
        prefs.SetInt32("Level", 313);
    }
    EXPECT_EQ(folderEntries(elsewhere), std::vector<std::string>{"real_prefs"});
    EXPECT_EQ(folderEntries(dir), std::vector<std::string>{"Kelvaro_prefs"});

    for (const char* name :
         {".real_prefs.saving-a1B2c3", ".Kelvaro_prefs.saving-a1B2c3", "real_prefs.backup"}) {
        writeFile(elsewhere + "/" + name, "theirs");
        makeOld(elsewhere + "/" + name);
    }
    writeFile(dir + "/.Kelvaro_prefs.saving-a1B2c3", "partial");
    makeOld(dir + "/.Kelvaro_prefs.saving-a1B2c3");
    TPreferences::RemoveLeftovers("Kelvaro_prefs");
    EXPECT_EQ(folderEntries(dir), std::vector<std::string>{"Kelvaro_prefs"});
    EXPECT_EQ(folderEntries(elsewhere),
              (std::vector<std::string>{".Kelvaro_prefs.saving-a1B2c3", ".real_prefs.saving-a1B2c3",
                                        "real_prefs", "real_prefs.backup"}));
}

TEST_F(Settings, TheDocumentedExampleLoads) {
    std::string doc = readFile(std::string(KELVARO_SOURCE_DIR) + "/settings/FORMAT.md");
    std::size_t start = doc.find("```\nkelvaro-message");
    ASSERT_NE(start, std::string::npos);
    start += 4;
    std::size_t end = doc.find("```", start);
    ASSERT_NE(end, std::string::npos);
    ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
    writeFile(file, doc.substr(start, end - start));

    TPreferences prefs("Kelvaro_prefs");
    EXPECT_EQ(prefs.GetInt32("Size", 301), 302);
    EXPECT_EQ(prefs.GetInt32("Level", 312), 313);
    EXPECT_EQ(prefs.GetInt32("Anzahl", 0), 2);
    EXPECT_EQ(prefs.GetInt32("I1", 0), 3725);
    std::string s;
    EXPECT_TRUE(prefs.FindString("N0", &s));
    EXPECT_EQ(s, "Anna \"the fox\" M\xC3\xBCller");
    EXPECT_TRUE(prefs.FindString("N1", &s));
    EXPECT_EQ(s, "Line one\nline two");
    EXPECT_TRUE(prefs.FindString("Z1", &s));
    EXPECT_EQ(s, "30x16");
    EXPECT_EQ(prefs.GetFloat("Volume", 0), 0.75f);
}

// A store that cannot save when it goes (the options at quit) says so on standard error, with
// the file and the reason; one that had nothing to save says nothing.
TEST_F(Settings, FailedSaveOnDestructionGoesToStandardError) {
    ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(file.c_str(), 0700), 0); // a folder in the file's place
    ::testing::internal::CaptureStderr();
    { TPreferences prefs("Kelvaro_prefs"); }
    {
        TPreferences prefs("Kelvaro_prefs");
        prefs.SetInt32("Size", 304);
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "kelvaro: the settings could not be saved to " + file +
                       ": something other than a file is in its place\n");
}
