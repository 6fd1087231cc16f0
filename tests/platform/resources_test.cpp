// Resources: lookup by type code and id, decoding, and quiet failure.
#include "platform/resources.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace {
constexpr std::uint32_t kTestType = 0x54455354; // 'TEST', the fixtures of this test
}

TEST(Resources, PicturesDecodeByTypeAndIdAndMissingOrBadOnesGiveNoBitmap) {
    // The path holds the type code in lowercase hex and the id in decimal.
    EXPECT_EQ(platform::ResourcePath(platform::B_PNG_TYPE, 1), ":/kelvaro/504e4720/1");

    std::unique_ptr<platform::Bitmap> pixels(platform::GetBitmap(kTestType, 7));
    // Stops here on null, since the checks below dereference the pointer.
    ASSERT_NE(pixels, nullptr);
    // Rect edges are inclusive, so 3 x 2 pixels give a right edge of 2 and a bottom edge of 1.
    EXPECT_EQ(pixels->Bounds(), platform::Rect(0, 0, 2, 1));
    const QRgb expected[2][3] = {{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)},
                                 {qRgb(0, 0, 0), qRgb(128, 128, 128), qRgb(255, 255, 255)}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(pixels->Image().pixel(x, y), expected[y][x]) << x << "," << y;

    std::string bytes;
    EXPECT_TRUE(platform::LoadResource(kTestType, 7, &bytes));
    // A PNG file starts with the byte 0x89, so the letters sit at offsets 1 to 3.
    EXPECT_EQ(bytes.substr(1, 3), "PNG");

    // GetBitmap returns null both for data it cannot decode and for a missing id; HasResource
    // tells the two apart.
    EXPECT_TRUE(platform::HasResource(kTestType, 8)); // present but not a picture
    EXPECT_EQ(platform::GetBitmap(kTestType, 8), nullptr);
    EXPECT_FALSE(platform::HasResource(kTestType, 9));
    EXPECT_EQ(platform::GetBitmap(kTestType, 9), nullptr);
    EXPECT_FALSE(platform::LoadResource(kTestType, 9, &bytes));
}

// The game's own pictures, compiled in by the resource target.
TEST(Resources, TheGamesPicturesAreCompiledIn) {
    struct Picture {
        std::uint32_t type;
        std::int32_t id;
        int width, height;
    };
    const Picture pictures[] = {
        {platform::B_PNG_TYPE, 1, 287, 287},
        {platform::B_PNG_TYPE, 2, 360, 280},
        {platform::B_ICON_TYPE, 101, 32, 32},
    };
    for (const Picture& p : pictures) {
        // The unique_ptr frees each bitmap at the end of its turn.
        std::unique_ptr<platform::Bitmap> b(platform::GetBitmap(p.type, p.id));
        // The streamed id tells which picture failed.
        ASSERT_NE(b, nullptr) << p.id;
        EXPECT_EQ(b->Image().width(), p.width) << p.id;
        EXPECT_EQ(b->Image().height(), p.height) << p.id;
    }
}
