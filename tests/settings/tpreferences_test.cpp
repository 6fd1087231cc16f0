// The settings store: loading, defaults, saving by replacement, bad files, the documented
// example.
#include "settings/settingsfile.h"
#include "settings/tpreferences.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, const std::string& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << data;
}

bool exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

std::vector<std::string> directoryEntries(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (dirent* e = ::readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                names.push_back(e->d_name);
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Every test gets a fresh settings directory of its own.
class Settings : public ::testing::Test {
protected:
    void SetUp() override {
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
    EXPECT_TRUE(settings::readMessageFile(path, &m)) << readFile(path);
    return m;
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
        EXPECT_FALSE(exists(file));
    }
    struct stat st;
    ASSERT_EQ(::stat(dir.c_str(), &st), 0); // the directory was made, private
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(readFile(file), "kelvaro-message 1 'pref'\nend\n");
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(directoryEntries(dir), std::vector<std::string>{"Kelvaro_prefs"});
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

TEST_F(Settings, ReadingRewritesTheFileWithWhatItLoaded) {
    ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
    writeFile(file,
              "kelvaro-message 1 'pref'\n# hand-edited\n  int32   \"Size\"  300\r\nend\nold tail");
    {
        TPreferences prefs("Kelvaro_prefs");
        EXPECT_EQ(prefs.GetInt32("Size", 301), 300);
    }
    EXPECT_EQ(readFile(file), "kelvaro-message 1 'pref'\nint32 \"Size\" 300\nend\n");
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
    EXPECT_TRUE(directoryEntries(root).empty()); // nothing written anywhere
    ASSERT_EQ(::chdir(cwd), 0);

    // A relative XDG_CONFIG_HOME is ignored in favour of $HOME/.config.
    ::setenv("XDG_CONFIG_HOME", "relative/dir", 1);
    ::setenv("HOME", root.c_str(), 1);
    { TPreferences prefs("Kelvaro_prefs"); }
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

TEST_F(Settings, ReadOnlyDirectoryOrFileKeepsTheOldFileExactly) {
    ASSERT_EQ(::mkdir(dir.c_str(), 0755), 0);
    const std::string old = "kelvaro-message 1 'pref'\nint32 \"Size\" 302\nend\nstale tail";
    writeFile(file, old);
    ::chmod(root.c_str(), 0755);
    ::chmod(file.c_str(), 0644);

    // Reads the old value and tries to save a new one.
    const auto changeSize = [] {
        TPreferences prefs("Kelvaro_prefs");
        if (prefs.GetInt32("Size", 0) != 302) return 1;
        prefs.SetInt32("Size", 304);
        return 0;
    };

    // The directory and the file belong to someone else: neither can be written.
    int status = runInChild(changeSize, true);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile(file), old);
    EXPECT_EQ(directoryEntries(dir), std::vector<std::string>{"Kelvaro_prefs"});

    // A writable directory but a read-only file: the file is still left alone.
    ::chmod(dir.c_str(), 0777);
    status = runInChild(changeSize, true);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile(file), old);
    EXPECT_EQ(directoryEntries(dir), std::vector<std::string>{"Kelvaro_prefs"});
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
    EXPECT_EQ(directoryEntries(dir), std::vector<std::string>{"Kelvaro_prefs"});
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

TEST_F(Settings, BadFilesReadAsDefaultsAndTheNextSaveWritesAValidFile) {
    struct Fixture {
        const char* what;
        std::function<void(const std::string& file)> make;
    };
    const std::string valid = "kelvaro-message 1 'pref'\nint32 \"Size\" 304\nend\n";
    const Fixture fixtures[] = {
        {"empty", [](const std::string& f) { writeFile(f, ""); }},
        {"truncated",
         [&](const std::string& f) { writeFile(f, valid.substr(0, valid.size() - 5)); }},
        {"cut inside a string",
         [](const std::string& f) {
             writeFile(f, "kelvaro-message 1 'pref'\nstring \"N0\" \"An");
         }},
        {"binary",
         [](const std::string& f) {
             std::string b;
             for (int i = 0; i < 4096; ++i)
                 b += char((i * 7919) & 0xFF);
             writeFile(f, b);
         }},
        {"another program's file",
         [](const std::string& f) { writeFile(f, "[General]\nSize=304\n"); }},
        {"header of a future version",
         [](const std::string& f) {
             writeFile(f, "kelvaro-message 2 'pref'\nint32 \"Size\" 304\nend\n");
         }},
        {"damage after good lines",
         [](const std::string& f) {
             writeFile(f, "kelvaro-message 1 'pref'\nint32 \"Size\" 304\nint32 \"Speed\" x\nend\n");
         }},
        {"50 MB without an end line",
         [](const std::string& f) {
             int fd = ::open(f.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
             std::string head = "kelvaro-message 1 'pref'\nstring \"N0\" \"";
             (void)!::write(fd, head.data(), head.size());
             (void)!::ftruncate(fd, 50 * 1024 * 1024); // the rest reads as zero bytes
             ::close(fd);
         }},
        {"too many values",
         [](const std::string& f) {
             std::string s = "kelvaro-message 1 'pref'\n";
             for (int i = 0; i <= 65536; ++i)
                 s += "int32 \"Size\" 304\n";
             writeFile(f, s + "end\n");
         }},
        {"a FIFO", [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
        {"a link to an endless device",
         [](const std::string& f) { ASSERT_EQ(::symlink("/dev/zero", f.c_str()), 0); }},
    };
    for (const Fixture& fx : fixtures) {
        SCOPED_TRACE(fx.what);
        ::mkdir(dir.c_str(), 0700);
        ::unlink(file.c_str());
        fx.make(file);
        {
            TPreferences prefs("Kelvaro_prefs");
            EXPECT_EQ(prefs.GetInt32("Size", 301), 301);
            EXPECT_EQ(prefs.GetInt32("Speed", 308), 308);
            EXPECT_TRUE(prefs.IsEmpty());
            EXPECT_EQ(prefs.what, 0x70726566u);
            prefs.SetInt32("Level", 311);
        }
        struct stat st;
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        if (!S_ISREG(st.st_mode)) continue; // a FIFO or device is never replaced by a save
        platform::Message saved = loadFile(file);
        std::int32_t level = 0;
        EXPECT_TRUE(saved.FindInt32("Level", &level));
        EXPECT_EQ(level, 311);
        EXPECT_EQ(saved.CountNames(), 1);
    }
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
