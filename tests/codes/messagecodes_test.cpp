// The message codes: commands by menu, four-character codes as the big-endian numbers of their
// characters.
#include "codes/messagecodes.h"
#include "codes/options.h"
#include "platform/platformcodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The name serves only the failure message, since the code alone would print as a bare number.
struct CodeCase {
    const char* name;
    std::uint32_t code;
    std::uint32_t expected;
};

TEST(MessageCodes, FourCharacterCodesAreBigEndianCharacters) {
    // The first character is the highest byte: 'T' 0x54, 'i' 0x69, 'm' 0x6D and 'e' 0x65 make
    // 0x54696D65. The numbers are written out, not computed, so they check the packing
    // independently.
    const CodeCase cases[] = {
        {"MSG_TIME", MSG_TIME, 0x54696D65},
        {"MSG_END_OF_GAME", MSG_END_OF_GAME, 0x456F4761},
        {"MSG_FAME_OK", MSG_FAME_OK, 0x6D444F4B},
        {"MSG_FAME_RESET", MSG_FAME_RESET, 0x46616D52},
        {"MSG_ABOUT_OK", MSG_ABOUT_OK, 0x41624F4B},
        {"MSG_PREFERENCES", MSG_PREFERENCES, 0x70726566},
        {"B_QUIT_REQUESTED", B_QUIT_REQUESTED, 0x5F515251},
        {"B_ABOUT_REQUESTED", B_ABOUT_REQUESTED, 0x5F414252},
    };
    for (const CodeCase& c : cases)
        EXPECT_EQ(c.code, c.expected) << c.name;
}

TEST(MessageCodes, CommandsAreGroupedByMenu) {
    const CodeCase cases[] = {
        {"MSG_QUIT", MSG_QUIT, 101},
        {"MSG_UNDO", MSG_UNDO, 201},
        {"MSG_REDO", MSG_REDO, 202},
        {"MSG_HALL_OF_FAME", MSG_HALL_OF_FAME, 203},
        {"MSG_RESTART", MSG_RESTART, 204},
        {"MSG_NEW_GAME", MSG_NEW_GAME, 205},
        {"MSG_HINT", MSG_HINT, 206},
        {"MSG_SOLVABLE", MSG_SOLVABLE, 207},
        {"MSG_PAUSE", MSG_PAUSE, 208},
        {"MSG_SIZE_BASE", MSG_SIZE_BASE, 300},
        {"MSG_SPEED_BASE", MSG_SPEED_BASE, 306},
        {"MSG_LEVEL_BASE", MSG_LEVEL_BASE, 311},
        {"MSG_RULES", MSG_RULES, 401},
    };
    for (const CodeCase& c : cases)
        EXPECT_EQ(c.code, c.expected) << c.name;
}

TEST(MessageCodes, NoTwoMessagesShareACode) {
    // The three _BASE codes are left out on purpose: 300, 306 and 311 are also the first codes of
    // the option tables added below, and would count as duplicates.
    std::vector<std::uint32_t> codes = {
        MSG_QUIT,        MSG_UNDO,         MSG_REDO,         MSG_HALL_OF_FAME, MSG_RESTART,
        MSG_NEW_GAME,    MSG_HINT,         MSG_SOLVABLE,     MSG_PAUSE,        MSG_RULES,
        MSG_TIME,        MSG_END_OF_GAME,  MSG_FAME_OK,      MSG_FAME_RESET,   MSG_ABOUT_OK,
        MSG_PREFERENCES, B_QUIT_REQUESTED, B_ABOUT_REQUESTED};
    // Taking the codes from the tables brings a newly added option into the check by itself.
    for (const auto& size : kelvaro::kSizeOptions)
        codes.push_back(size.code);
    for (const auto& speed : kelvaro::kSpeedOptions)
        codes.push_back(speed.code);
    for (const auto& level : kelvaro::kLevelOptions)
        codes.push_back(level.code);
    // Both checks below need the order: adjacent_find sees equal codes only side by side, and
    // binary_search works only on a sorted range.
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end());
    // 305 stays unused.
    EXPECT_FALSE(std::binary_search(codes.begin(), codes.end(), 305u));
}

// Where char is signed, 0x80 widens to 0xFFFFFF80, and its upper bits could spoil the bytes of the
// characters before it.
TEST(MessageCodes, CharactersAboveAsciiDoNotSignExtend) {
    // A byte with the top bit set must stay in its own byte of the code.
    EXPECT_EQ(kelvaro::fourCharCode("\xFF\x01\x80\x7F"), 0xFF01807Fu);
}

} // namespace
