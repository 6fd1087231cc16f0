// The hall-of-fame table without any window: ranking, its keys in the settings file, damaged
// ten-entry files (what survives, and the old bytes kept beside the file), a read that writes
// nothing, names kept exactly.
#include "fame/fametable.h"
#include "settings/tpreferences.h"
#include "tests/settings/testfiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Entry i of the ten-entry file below.
FameTable::Entry entry(int i) {
    return {1000 - 50 * i, 100 + i, 1766361600 + i, "18x8", "Player " + std::to_string(i)};
}

// A whole ten-entry file as the game writes it, options first.
std::string tenEntryFile() {
    std::string s = "kelvaro-message 1 'pref'\nint32 \"Size\" 302\nint32 \"Anzahl\" 10\n";
    for (int i = 0; i < 10; ++i) {
        const FameTable::Entry e = entry(i);
        const std::string n = std::to_string(i);
        s += "int32 \"P" + n + "\" " + std::to_string(e.score) + "\n";
        s += "int32 \"I" + n + "\" " + std::to_string(e.time) + "\n";
        s += "int32 \"D" + n + "\" " + std::to_string(e.date) + "\n";
        s += "string \"Z" + n + "\" \"" + e.size + "\"\n";
        s += "string \"N" + n + "\" \"" + e.name + "\"\n";
    }
    return s + "end\n";
}

std::string replaced(std::string s, const std::string& from, const std::string& to) {
    const std::size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

class FameTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/kelvaro-fame-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        root = tmpl;
        dir = root + "/config";
        ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
        ::setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
        file = dir + "/Kelvaro_prefs";
    }
    void TearDown() override { std::system(("rm -rf '" + root + "'").c_str()); }

    std::string root, dir, file;
};

void expectEntry(const FameTable& table, int i, const FameTable::Entry& e) {
    SCOPED_TRACE("entry " + std::to_string(i));
    EXPECT_EQ(table.At(i).score, e.score);
    EXPECT_EQ(table.At(i).time, e.time);
    EXPECT_EQ(table.At(i).date, e.date);
    EXPECT_EQ(table.At(i).size, e.size);
    EXPECT_EQ(table.At(i).name, e.name);
}

// One slip in a valid ten-entry file: every entry whose values survived is shown, a lost field
// reads as its default, and the first save over the file keeps its old bytes beside it.
struct Slip {
    const char* what;
    std::function<std::string(const std::string&)> damage;
    int count;
    std::function<void(std::vector<FameTable::Entry>&)> lost; // the fields the slip costs
};

TEST_F(FameTableTest, DamagedTenEntryFilesKeepEveryValidEntryAndTheirOldBytes) {
    const std::string valid = tenEntryFile();
    const Slip slips[] = {
        {"byte-order mark in front", [](const std::string& s) { return "\xEF\xBB\xBF" + s; }, 10,
         [](auto&) {}},
        {"unescaped quote in a name",
         [](const std::string& s) {
             return replaced(s, "\"Player 3\"", "\"Player \"the fox\" 3\"");
         },
         10, [](auto& e) { e[3].name.clear(); }},
        {"thousands separator in a score",
         [](const std::string& s) { return replaced(s, "\"P0\" 1000", "\"P0\" 1,000"); }, 10,
         [](auto& e) { e[0].score = 0; }},
        {"count line damaged",
         [](const std::string& s) { return replaced(s, "\"Anzahl\" 10", "\"Anzahl\" ten"); }, 10,
         [](auto&) {}},
        {"cut short inside entry 7",
         [](const std::string& s) { return s.substr(0, s.find("\"Player 7") + 4); }, 8,
         [](auto& e) { e[7].name.clear(); }},
        {"binary garbage line in the middle",
         [](const std::string& s) {
             return replaced(s, "int32 \"P5\"",
                             std::string("\x01\xFF\x00zz\n", 6) + "int32 \"P5\"");
         },
         10, [](auto&) {}},
        {"raw control byte in a name, CRLF line ends",
         [](std::string s) {
             s = replaced(s, "Player 4", std::string("Play\x02r 4"));
             std::string crlf;
             for (char c : s)
                 crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
             return crlf;
         },
         10, [](auto& e) { e[4].name.clear(); }},
        {"the name's key given another type",
         [](const std::string& s) {
             return replaced(s, "string \"N2\"", "int32 \"N2\" 5\nstring \"N2\"");
         },
         10, [](auto& e) { e[2].name.clear(); }},
    };
    for (const Slip& slip : slips) {
        SCOPED_TRACE(slip.what);
        std::system(("rm -f '" + dir + "'/*").c_str());
        const std::string old = slip.damage(valid);
        writeFile(file, old);

        FameTable table;
        table.ReadScore();
        std::vector<FameTable::Entry> expected;
        for (int i = 0; i < 10; ++i)
            expected.push_back(entry(i));
        slip.lost(expected);
        ASSERT_EQ(table.Count(), slip.count);
        for (int i = 0; i < slip.count; ++i)
            expectEntry(table, i, expected[std::size_t(i)]);
        EXPECT_EQ(readFile(file), old) << "a read writes nothing";

        // A confirmed new entry: the damaged file is written over, its bytes kept beside it.
        const int rank = table.AddScore(2000, 60, 30, 16, 1766400000);
        ASSERT_EQ(rank, 0);
        table.SetName(rank, "New");
        ASSERT_TRUE(table.WriteScore().ok());
        const std::vector<std::string> files = folderEntries(dir);
        ASSERT_EQ(files.size(), 2u);
        EXPECT_EQ(files[1].rfind("Kelvaro_prefs.damaged-", 0), 0u);
        EXPECT_TRUE(readFile(dir + "/" + files[1]) == old);

        FameTable back;
        back.ReadScore();
        ASSERT_EQ(back.Count(), std::min(slip.count + 1, 10));
        expectEntry(back, 0, {2000, 60, 1766400000, "30x16", "New"});
        for (int i = 1; i < back.Count(); ++i)
            expectEntry(back, i, expected[std::size_t(i - 1)]);
        TPreferences prefs("Kelvaro_prefs");
        EXPECT_EQ(prefs.LoadStatus(), settings::ReadStatus::Whole);
        EXPECT_EQ(prefs.GetInt32("Size", 0), 302); // the options survived the slip too
    }
}

// Reading the table from the menu leaves the file exactly as it was: bytes, inode and time.
TEST_F(FameTableTest, ReadingTheTableWritesNothing) {
    writeFile(file, replaced(tenEntryFile(), "int32 \"Size\"", "# my best games\nint32 \"Size\""));
    const std::string old = readFile(file);
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    FameTable table;
    table.ReadScore();
    EXPECT_EQ(table.Count(), 10);
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(readFile(file), old);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(folderEntries(dir), std::vector<std::string>{"Kelvaro_prefs"});
}

// Names and sizes go to the store with their length, so any text comes back exactly.
TEST_F(FameTableTest, NamesRoundTripExactly) {
    const std::string names[] = {std::string("A\0B", 3), "Line one\nline two", "\"quoted\" \\ \t",
                                 std::string("\0", 1), "M\xC3\xBCller"};
    FameTable table;
    for (const std::string& name : names)
        table.SetName(table.AddScore(10, 5, 14, 6, 1), name);
    ASSERT_TRUE(table.WriteScore().ok());
    FameTable back;
    back.ReadScore();
    ASSERT_EQ(back.Count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(back.At(i).name, names[i]);
}

// The ranking rules on the plain table: ties go below, the tenth drops out of a full table,
// a result that beats nothing takes the first free slot or does not enter.
TEST_F(FameTableTest, RanksWithoutAWindow) {
    FameTable table;
    for (int s : {500, 400, 400, 300})
        table.AddScore(s, 1, 14, 6, 1);
    EXPECT_EQ(table.AddScore(400, 2, 18, 8, 2), 3);
    EXPECT_EQ(table.Count(), 5);
    EXPECT_EQ(table.At(4).score, 300);
    EXPECT_EQ(table.At(3).size, "18x8");
    while (table.Count() < 10)
        table.AddScore(100, 1, 14, 6, 1);
    EXPECT_EQ(table.AddScore(100, 1, 14, 6, 1), -2);
    EXPECT_EQ(table.AddScore(1000, 1, 30, 16, 3), 0);
    EXPECT_EQ(table.Count(), 10);
    EXPECT_EQ(table.At(9).score, 100);
    EXPECT_EQ(table.At(1).score, 500);
    table.Clear();
    EXPECT_EQ(table.Count(), 0);
}

// The keys the table says it keeps are exactly the keys it writes: every key of a ten-entry
// table, and no key of another owner or beyond the tenth entry.
TEST_F(FameTableTest, KeepsExactlyTheKeysItWrites) {
    FameTable table;
    for (int i = 0; i < FameTable::kEntries; ++i)
        table.SetName(table.AddScore(100, 5, 14, 6, 1), "Player");
    {
        TPreferences prefs(TPreferences::kFileName);
        table.Write(prefs);
        for (const std::string& key : prefs.Names())
            EXPECT_TRUE(FameTable::KeepsKey(key)) << key;
        EXPECT_EQ(prefs.Names().size(), 1u + 5u * FameTable::kEntries);
    }
    for (const char* key : {"Size", "Speed", "Level", "P10", "N", "Q0", "p0", "Anzahl0", "", "0P"})
        EXPECT_FALSE(FameTable::KeepsKey(key)) << key;
}

} // namespace
