// The four-character message codes compare as the big-endian numbers of their characters.
#include "app/messagecodes.h"
#include "platform/platformcodes.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct FourCharCase {
    const char* name;
    std::uint32_t code;
    std::uint32_t expected;
};

TEST(MessageCodes, FourCharacterCodesAreBigEndianCharacters) {
    const FourCharCase cases[] = {
        {"MSG_TIME", MSG_TIME, 0x54696D65},
        {"MSG_END_OF_GAME", MSG_END_OF_GAME, 0x456F4761},
        {"MSG_FAME_OK", MSG_FAME_OK, 0x6D444F4B},
        {"MSG_FAME_RESET", MSG_FAME_RESET, 0x46616D52},
        {"MSG_ABOUT_OK", MSG_ABOUT_OK, 0x41624F4B},
        {"MSG_PREFERENCES", MSG_PREFERENCES, 0x70726566},
        {"B_QUIT_REQUESTED", B_QUIT_REQUESTED, kelvaro::fourCharCode("_QRQ")},
        {"B_ABOUT_REQUESTED", B_ABOUT_REQUESTED, kelvaro::fourCharCode("_ABR")},
    };
    for (const FourCharCase& c : cases)
        EXPECT_EQ(c.code, c.expected) << c.name;
}

TEST(MessageCodes, CharactersAboveAsciiDoNotSignExtend) {
    // A byte with the top bit set must stay in its own byte of the code.
    EXPECT_EQ(kelvaro::fourCharCode("\xFF\x01\x80\x7F"), 0xFF01807Fu);
}

} // namespace
