// Board sizing and tile faces: the scale search, the window it gives, cut and lightened faces.
#include "tests/view/boardfixture.h"

#include <ostream>
#include <string>

using platform::Rect;

namespace {

struct ScaleCase {
    int screenWidth, screenHeight;
    int w, h;
    float tileWidth, tileHeight;
    int right, bottom; // the window's bounds: (0, 0)-(right, bottom)
};

// "18x8_on_1024x768": the board size and the screen, the test's name.
std::string caseName(const ScaleCase& c) {
    return std::to_string(c.w) + "x" + std::to_string(c.h) + "_on_" +
           std::to_string(c.screenWidth) + "x" + std::to_string(c.screenHeight);
}

void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << caseName(c);
}

class ScaleSearch : public BoardFixture, public ::testing::WithParamInterface<ScaleCase> {};

} // namespace

TEST_P(ScaleSearch, PicksTheLargestScaleThatFitsAndResizesTheWindow) {
    const ScaleCase c = GetParam();
    sizeBoard(c.w, c.h, c.screenWidth, c.screenHeight);
    EXPECT_EQ(board->TileWidth(), c.tileWidth);
    EXPECT_EQ(board->TileHeight(), c.tileHeight);
    EXPECT_EQ(window->Bounds(), Rect(0, 0, c.right, c.bottom));
    // The board follows the window: the grid plus a 20-pixel margin on each side.
    EXPECT_EQ(board->Bounds().IntegerWidth(), c.right + 1);
    for (int f = 0; f < Board::kFaceCount; ++f) {
        ASSERT_NE(board->Tile(f), nullptr) << f;
        EXPECT_EQ(board->Tile(f)->Bounds(), Rect(0, 0, c.tileWidth - 1, c.tileHeight - 1));
    }
    EXPECT_EQ(board->tilesLeft(), c.w * c.h); // a deal followed
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScaleSearch,
    ::testing::Values(
        // 1024 x 768: frame 1023 x 767.
        ScaleCase{1024, 768, 14, 6, 40, 56, 599, 414},
        ScaleCase{1024, 768, 18, 8, 40, 56, 759, 526},
        ScaleCase{1024, 768, 24, 12, 40, 56, 999, 750},
        ScaleCase{1024, 768, 26, 14, 32, 44, 871, 694},
        ScaleCase{1024, 768, 30, 16, 24, 33, 759, 606},
        // 640 x 480.
        ScaleCase{640, 480, 14, 6, 40, 56, 599, 414}, ScaleCase{640, 480, 18, 8, 32, 44, 615, 430},
        ScaleCase{640, 480, 24, 12, 24, 33, 615, 474},
        ScaleCase{640, 480, 26, 14, 16, 22, 455, 386},
        ScaleCase{640, 480, 30, 16, 16, 22, 519, 430},
        // Equality fits: 24 * 40 + 39 = 999 on a frame 999 wide; one pixel less does not.
        ScaleCase{1000, 768, 24, 12, 40, 56, 999, 750},
        ScaleCase{999, 768, 24, 12, 32, 44, 807, 606},
        // The height decides: 8 * 56 + 78 = 526 on a frame of 526, and on one of 525.
        ScaleCase{1024, 527, 18, 8, 40, 56, 759, 526},
        ScaleCase{1024, 526, 18, 8, 32, 44, 615, 430},
        // 0.2 is the smallest scale; 30 x 16 fits it from 280 x 255 on.
        ScaleCase{280, 255, 30, 16, 8, 11, 279, 254},
        // Too small even for 0.2: the tiles stay 8 x 11, the window is larger than the screen.
        ScaleCase{100, 80, 30, 16, 8, 11, 279, 254}),
    [](const auto& info) { return caseName(info.param); });

TEST_F(BoardFixture, TheWindowOfTheStartSizeIsTheMainWindowsStartFrame) {
    sizeBoard(14, 6);
    EXPECT_EQ(window->Bounds(), Rect(0, 0, 599, 414));
}

TEST_F(BoardFixture, TheCurrentSizeAgainKeepsGameFacesAndWindow) {
    sizeBoard(18, 8);
    clickCell(0, 0);
    std::vector<std::int32_t> cells;
    for (int x = 0; x < 18; ++x)
        for (int y = 0; y < 8; ++y)
            cells.push_back(board->GetField(x, y));
    board->SetField(3, 3, 0); // a change no new deal would keep
    const platform::Bitmap* face = board->Tile(0);
    // A smaller screen now would change the scale, if the size were taken again.
    platform::SetScreenSizeForTesting(640, 480);
    board->setSize(18, 8);
    pump();
    EXPECT_EQ(board->Tile(0), face);
    EXPECT_EQ(board->TileWidth(), 40);
    EXPECT_EQ(window->Bounds(), Rect(0, 0, 759, 526));
    EXPECT_EQ(board->GetField(3, 3), 0);
    EXPECT_EQ(board->GetField(4, 4), cells[4 * 8 + 4]);
    EXPECT_EQ(board->tilesLeft(), 18 * 8 - 1);
    // What the player sees stays too: the selected tile and its highlight.
    EXPECT_EQ(board->GetMarkX(), 0);
    EXPECT_TRUE(board->GetMarked(0, 0));
}

TEST_F(BoardFixture, FacesAtScaleOneArePixelCopiesOfTheSheet) {
    const QImage& s = sheet();
    board->loadTiles(1.0f);
    for (int f = 0; f < Board::kFaceCount; ++f) {
        const QImage face = board->Tile(f)->Image().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(face.size(), QSize(40, 56));
        EXPECT_EQ(face, s.copy(40 * (f % 9), 56 * (f / 9), 40, 56)) << "face " << f;
    }
}

TEST_F(BoardFixture, EveryLoadRemakesAllFacesAtTheNewSize) {
    sheet();
    board->loadTiles(1.0f);
    board->loadTiles(0.6f);
    EXPECT_EQ(board->TileWidth(), 24);
    EXPECT_EQ(board->TileHeight(), 33);
    for (int f = 0; f < Board::kFaceCount; ++f)
        EXPECT_EQ(board->Tile(f)->Bounds(), Rect(0, 0, 23, 32)) << f;
    // Scaled down, a face is still the face of its own place on the sheet: the all-black
    // faces stay black and the others do not.
    auto centre = [&](int f) { return board->Tile(f)->Image().pixel(12, 16) & 0xffffff; };
    EXPECT_EQ(centre(35), 0u);
    EXPECT_EQ(centre(43), 0u);
    EXPECT_NE(centre(0), 0u);
    EXPECT_NE(centre(44), 0u);
}

TEST_F(BoardFixture, LightenAddsFiftyToEveryChannelUpTo255) {
    sheet();
    board->loadTiles(1.0f);
    for (int f : {0, 13, 35, 44}) {
        const platform::Bitmap* face = board->Tile(f);
        const auto lit = board->lighten(face);
        ASSERT_EQ(lit->Bounds(), face->Bounds());
        for (int y = 0; y < 56; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(lit->Image().pixel(x, y), plus50(face->Image().pixel(x, y)))
                    << "face " << f << " at " << x << "," << y;
    }
    // A black corner becomes dark grey before it meets the felt.
    EXPECT_EQ(board->lighten(board->Tile(0))->Image().pixel(0, 0), qRgb(50, 50, 50));
}

TEST_F(BoardFixture, WithoutTileSheetFacesAreBlankTilesAndTheGamePlays) {
    board->tileSheet.reset();
    sizeBoard(14, 6);
    const QImage felt = feltImage();
    for (int f = 0; f < Board::kFaceCount; ++f)
        ASSERT_EQ(board->Tile(f)->Bounds(), Rect(0, 0, 39, 55));
    // Tiles stand out from the felt, and a highlighted one from a plain one.
    const QRgb plain = image().pixel(40, 48);
    EXPECT_NE(plain, felt.pixel(40, 48));
    clearBoard();
    place(0, 0, 1);
    place(1, 0, 1);
    place(5, 5, 2);
    redraw();
    clickCell(0, 0);
    EXPECT_NE(image().pixel(40, 48), plain);
    clickCell(1, 0);
    EXPECT_EQ(board->tilesLeft(), 1);
}

TEST_F(BoardFixture, WithoutFeltTheTilesStillStandOutFromTheBackground) {
    const QImage& s = sheet();
    sizeBoard(18, 8);
    board->ClearViewBitmap();
    clearBoard();
    place(0, 0, 1);
    redraw();
    // The plain background is dark, so the lighter-wins drawing keeps the face's light body.
    const QRgb background = image().pixel(5, 5);
    const QRgb body = s.pixel(20, 50);
    EXPECT_EQ(image().pixel(40, 70), maxRgb(background, body));
    EXPECT_NE(image().pixel(40, 70), background);
    EXPECT_LT(qGray(background), qGray(body));
}

namespace {

// A screen, the part of it windows may use, the window system's frame and where the window
// is; what the board makes of them.
struct OnScreenCase {
    const char* name;
    int screenWidth, screenHeight;
    Rect available;
    platform::FrameInsets frame;
    float x, y; // the window's content, before the size command
    int w, h;
    float tileWidth;
    float expectedX, expectedY;
};

void PrintTo(const OnScreenCase& c, std::ostream* os) {
    *os << c.name;
}

class AlwaysOnScreen : public BoardFixture, public ::testing::WithParamInterface<OnScreenCase> {};

constexpr platform::FrameInsets kNoFrame{};
constexpr platform::FrameInsets kTitleBar{4, 30, 4, 4};

} // namespace

TEST_P(AlwaysOnScreen, TheWholeWindowLiesInTheAvailableArea) {
    const OnScreenCase& c = GetParam();
    window->MoveTo(c.x, c.y);
    platform::SetScreenForTesting(c.screenWidth, c.screenHeight, c.available, c.frame);
    board->seedRandom(7);
    board->setSize(c.w, c.h);
    pump();
    EXPECT_EQ(board->TileWidth(), c.tileWidth);
    const Rect content = window->Frame();
    EXPECT_EQ(content.Width() + 1, c.w * c.tileWidth + 40);
    EXPECT_EQ(content.LeftTop(), platform::Point(c.expectedX, c.expectedY));
    const Rect outer(content.left - c.frame.left, content.top - c.frame.top,
                     content.right + c.frame.right, content.bottom + c.frame.bottom);
    if (c.tileWidth > 8) { // the smallest tiles may still give a window larger than the area
        EXPECT_GE(outer.left, c.available.left);
        EXPECT_GE(outer.top, c.available.top);
        EXPECT_LE(outer.right, c.available.right);
        EXPECT_LE(outer.bottom, c.available.bottom);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, AlwaysOnScreen,
    ::testing::Values(
        // Where the window already fits, nothing changes: 760 x 527 at (100, 100).
        OnScreenCase{"fits_where_it_is", 1280, 1024, Rect(0, 0, 1279, 1023), kNoFrame, 100, 100, 18,
                     8, 40, 100, 100},
        // 30 x 16 is 1240 x 975: it fits the screen, not at (100, 100), so it moves.
        OnScreenCase{"moved_not_shrunk", 1280, 1024, Rect(0, 0, 1279, 1023), kNoFrame, 100, 100, 30,
                     16, 40, 40, 49},
        // A bottom panel of 48 pixels and a title bar: up until the frame's bottom touches it.
        OnScreenCase{"above_a_bottom_panel", 1920, 1080, Rect(0, 0, 1919, 1031), kTitleBar, 100,
                     100, 30, 16, 40, 100, 53},
        // A top panel: the title bar goes below it, not under it.
        OnScreenCase{"below_a_top_panel", 1920, 1080, Rect(0, 27, 1919, 1079), kTitleBar, 0, 0, 18,
                     8, 40, 4, 57},
        // Panel and frame leave too little height for 24 x 12 at 1.0 (751 + 34 > 741).
        OnScreenCase{"smaller_tiles_for_panel_and_frame", 1024, 768, Rect(0, 27, 1023, 767),
                     kTitleBar, 100, 100, 24, 12, 32, 100, 100},
        OnScreenCase{"small_screen", 640, 480, Rect(0, 0, 639, 479), kNoFrame, 100, 100, 14, 6, 40,
                     40, 65},
        OnScreenCase{"off_the_top_left", 1280, 1024, Rect(0, 0, 1279, 1023), kTitleBar, -50, -20,
                     18, 8, 40, 4, 30},
        // Even 0.2 is too large: the frame's top-left corner goes to the area's.
        OnScreenCase{"too_small_even_for_the_smallest_tiles", 200, 150, Rect(0, 0, 199, 149),
                     kTitleBar, 100, 100, 30, 16, 8, 4, 30}),
    [](const auto& info) { return std::string(info.param.name); });
