// The option tables: every code, label and value as the game has always had them, the
// defaults, and the look-ups by code, by board size and by level name.
#include "codes/options.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The label as the menu shows it: without the mnemonic marker.
std::string shown(const char* label) {
    std::string text;
    // Every '&' is dropped, wherever it stands, so the expected labels need not say which letter
    // is the mnemonic.
    for (const char* c = label; *c; ++c)
        if (*c != '&') text += *c;
    return text;
}

TEST(Options, SizesAreTheFiveBoardsWithTheirCodes) {
    const struct {
        std::uint32_t code;
        const char* label;
        std::int32_t columns, rows;
    } expected[] = {{300, "14x6", 14, 6},
                    {301, "18x8", 18, 8},
                    {302, "24x12", 24, 12},
                    {303, "26x14", 26, 14},
                    {304, "30x16", 30, 16}};
    // Fatal, because the loop indexes the option table by the length of the expected one; a
    // shorter table would be read past its end. It also catches an option added without a line
    // here.
    ASSERT_EQ(kelvaro::kSizeOptions.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const kelvaro::SizeOption& o = kelvaro::kSizeOptions[i];
        EXPECT_EQ(o.code, expected[i].code);
        EXPECT_EQ(shown(o.label), expected[i].label);
        EXPECT_EQ(o.columns, expected[i].columns);
        EXPECT_EQ(o.rows, expected[i].rows);
        // Compares addresses: the look-up has to return the table's own entry for these
        // dimensions, not merely an equal one.
        EXPECT_EQ(kelvaro::sizeOptionFor(o.columns, o.rows), &o);
    }
}

TEST(Options, SpeedsAreTheFiveLineDelays) {
    const struct {
        std::uint32_t code;
        const char* label;
        // Milliseconds, so the faster speed has the smaller number.
        std::int32_t delay;
    } expected[] = {{306, "Very fast", 125},
                    {307, "Fast", 250},
                    {308, "Medium", 500},
                    {309, "Slow", 750},
                    {310, "Very slow", 1000}};
    ASSERT_EQ(kelvaro::kSpeedOptions.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(kelvaro::kSpeedOptions[i].code, expected[i].code);
        EXPECT_EQ(shown(kelvaro::kSpeedOptions[i].label), expected[i].label);
        EXPECT_EQ(kelvaro::kSpeedOptions[i].delayMs, expected[i].delay);
    }
}

TEST(Options, LevelsAreTheThreeShuffleFactors) {
    const struct {
        std::uint32_t code;
        const char* label;
        // The lower-case key that levelOptionNamed takes, apart from the label shown in the menu.
        const char* name;
        std::int32_t shuffle;
    } expected[] = {
        {311, "Easy", "easy", 1}, {312, "Medium", "medium", 5}, {313, "Hard", "hard", 9}};
    ASSERT_EQ(kelvaro::kLevelOptions.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const kelvaro::LevelOption& o = kelvaro::kLevelOptions[i];
        EXPECT_EQ(o.code, expected[i].code);
        EXPECT_EQ(shown(o.label), expected[i].label);
        // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(o.name, expected[i].name);
        EXPECT_EQ(o.shuffle, expected[i].shuffle);
        EXPECT_EQ(kelvaro::levelOptionNamed(o.name), &o);
    }
}

TEST(Options, DefaultsAreEighteenByEightAtMediumSpeedAndLevel) {
    // The three codes are entries of the tables above: 301 is 18x8, 308 is the delay of 500 ms,
    // and 312 is the shuffle factor 5.
    EXPECT_EQ(kelvaro::kDefaultSizeCode, 301u);
    EXPECT_EQ(kelvaro::kDefaultSpeedCode, 308u);
    EXPECT_EQ(kelvaro::kDefaultLevelCode, 312u);
}

// A code finds its own option only; the codes between and around the tables find none, so a
// stored code outside them falls back to the default.
TEST(Options, LookUpsFindOnlyTheTablesOwnEntries) {
    std::set<std::int64_t> codes;
    // The range holds all three tables, 300 to 313, with a wide margin on both sides, so an entry
    // found outside them would raise the count below.
    for (std::int64_t code = 0; code <= 400; ++code) {
        const bool size = kelvaro::sizeOption(code) != nullptr;
        const bool speed = kelvaro::speedOption(code) != nullptr;
        const bool level = kelvaro::levelOption(code) != nullptr;
        // The tables may not overlap: a code that two look-ups accept would be ambiguous.
        EXPECT_LE(int(size) + int(speed) + int(level), 1) << code;
        // The option is dereferenced only once it is known to be there.
        if (size) {
            EXPECT_EQ(kelvaro::sizeOption(code)->code, code);
        }
        if (size || speed || level) codes.insert(code);
    }
    // Five sizes, five speeds and three levels.
    EXPECT_EQ(codes.size(), 13u);
    // 299 and 314 lie just outside the tables and 305 in the gap between sizes and speeds. -301
    // would match if the sign were lost, and 301 plus 2 to the 32nd would become 301 if the code
    // were cut to 32 bits before comparing.
    for (const std::int64_t code :
         {std::int64_t{299}, std::int64_t{305}, std::int64_t{314}, std::int64_t{-301},
          std::int64_t{301} + (std::int64_t{1} << 32)})
        EXPECT_FALSE(kelvaro::sizeOption(code) || kelvaro::speedOption(code) ||
                     kelvaro::levelOption(code))
            << code;
    // The rows fit the 14x6 board but the columns do not: both must match, and no nearest board is
    // offered.
    EXPECT_EQ(kelvaro::sizeOptionFor(15, 6), nullptr);
    // This is the label's spelling; the name is "easy", and the look-up minds the case.
    EXPECT_EQ(kelvaro::levelOptionNamed("Easy"), nullptr);
    EXPECT_EQ(kelvaro::levelOptionNamed(""), nullptr);
}

} // namespace
