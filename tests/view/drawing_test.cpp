// Board drawing: faces on the felt, highlights, one-cell updates, the joining line and hints.
#include "tests/view/boardfixture.h"

#include "platform/resources.h"

#include <ostream>
#include <set>
#include <string>

using platform::Point;
using platform::Rect;

namespace {

// The face pixel of face f at (x, y) inside the face.
QRgb facePixel(const QImage& sheet, int f, int x, int y) {
    return sheet.pixel(40 * (f % 9) + x, 56 * (f / 9) + y);
}

} // namespace

TEST_F(BoardFixture, DrawPaintsExactlyTheTilesOnTheFelt) {
    const QImage& s = sheet();
    sizeBoard(18, 8);
    const QImage felt = feltImage();
    clearBoard();
    // A plain face, the three filler faces (two all black, one felt-like) and a highlight.
    const struct {
        int x, y, id;
        bool marked;
    } tiles[] = {{0, 0, 1, false},   {5, 2, 36, false}, {6, 2, 44, false},
                 {17, 7, 45, false}, {9, 4, 20, true},  {3, 6, 31, false}};
    for (const auto& t : tiles) {
        place(t.x, t.y, t.id);
        board->SetMarked(t.x, t.y, t.marked);
    }
    redraw();

    const QImage img = image();
    QImage expected = felt;
    for (const auto& t : tiles) {
        // At scale 1.0 cell (x, y) starts at (20 + 40x, 20 + 56y).
        for (int y = 0; y < 56; ++y)
            for (int x = 0; x < 40; ++x) {
                const int px = 20 + 40 * t.x + x, py = 20 + 56 * t.y + y;
                QRgb face = facePixel(s, t.id - 1, x, y);
                if (t.marked) face = plus50(face);
                expected.setPixel(px, py, maxRgb(felt.pixel(px, py), face));
            }
    }
    ASSERT_EQ(img.size(), expected.size());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ASSERT_EQ(img.pixel(x, y), expected.pixel(x, y)) << "at " << x << "," << y;

    // The felt shows through the black corners and through the two all-black faces.
    EXPECT_EQ(img.pixel(20, 20), felt.pixel(20, 20));
    EXPECT_EQ(img.pixel(59, 75), felt.pixel(59, 75));
    EXPECT_EQ(img.copy(board->CellRect(5, 2).ToQRect()),
              felt.copy(board->CellRect(5, 2).ToQRect()));
    EXPECT_EQ(img.copy(board->CellRect(6, 2).ToQRect()),
              felt.copy(board->CellRect(6, 2).ToQRect()));
}

TEST_F(BoardFixture, TheFeltIsTiledOverTheViewFromItsTopLeft) {
    const std::unique_ptr<platform::Bitmap> feltPicture(
        platform::GetBitmap(platform::B_PNG_TYPE, 1));
    ASSERT_NE(feltPicture, nullptr);
    const QImage felt = feltPicture->Image().convertToFormat(QImage::Format_RGB32);
    sizeBoard(18, 8);
    clearBoard();
    const QImage img = image();
    ASSERT_GT(img.width(), felt.width()); // the view is large enough to show the repeat
    ASSERT_GT(img.height(), felt.height());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ASSERT_EQ(img.pixel(x, y), felt.pixel(x % felt.width(), y % felt.height()))
                << "at " << x << "," << y;
}

TEST_F(BoardFixture, AnUpdateRectangleRepaintsOnlyTheCellsItTouches) {
    const QImage& s = sheet();
    sizeBoard(18, 8);
    clearBoard();
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 3; ++y)
            place(x, y, 1 + x + 4 * y);
    redraw();
    // Paint the view black, so that what Draw paints in the max mode is the face itself.
    auto blackOut = [&] {
        board->SetHighColor(0, 0, 0);
        board->FillRect(board->Bounds());
    };
    const QImage black = [&] {
        blackOut();
        return image().copy();
    }();

    struct Case {
        const char* name;
        Rect update;
        std::vector<std::pair<int, int>> cells; // the cells painted
    } cases[] = {
        {"one cell", board->CellRect(1, 1), {{1, 1}}},
        {"one pixel of a cell", Rect(59, 75, 59, 75), {{0, 0}}},
        {"the corner of four cells", Rect(59, 75, 60, 76), {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        {"the margin only", Rect(0, 0, 19, 400), {}},
        {"an empty cell", board->CellRect(8, 5), {}},
    };
    for (const Case& c : cases) {
        blackOut();
        board->Draw(c.update);
        QImage expected = black;
        for (auto [cx, cy] : c.cells) {
            const Rect r = board->CellRect(cx, cy);
            for (int y = 0; y < 56; ++y)
                for (int x = 0; x < 40; ++x)
                    expected.setPixel(int(r.left) + x, int(r.top) + y,
                                      facePixel(s, board->GetField(cx, cy) - 1, x, y));
        }
        EXPECT_EQ(image(), expected) << c.name;
    }
}

TEST_F(BoardFixture, ChangeMarkedPaintsOnceWhenSetAndRefillsWhenCleared) {
    sheet();
    sizeBoard(18, 8);
    clearBoard();
    place(4, 3, 7);
    redraw();
    const QImage plain = image().copy();
    const Rect cell = board->CellRect(4, 3);

    board->draws.clear();
    board->ChangeMarked(4, 3, true);
    EXPECT_EQ(board->draws, std::vector<Rect>{cell});
    EXPECT_TRUE(board->GetMarked(4, 3));
    const QImage lit = image().copy();
    EXPECT_NE(lit, plain);
    board->ChangeMarked(4, 3, true); // already set: nothing drawn
    EXPECT_EQ(board->draws.size(), 1u);

    // Painting the highlight over the plain face gives the same as drawing it afresh.
    redraw();
    EXPECT_EQ(image(), lit);

    board->draws.clear();
    board->ChangeMarked(4, 3, false);
    EXPECT_EQ(board->draws, std::vector<Rect>{cell}); // through the invalidation
    EXPECT_EQ(image(), plain);
    board->ChangeMarked(4, 3, false);
    EXPECT_EQ(board->draws.size(), 1u);
}

TEST_F(BoardFixture, MidCoordPutsRingLinesTenPixelsOutOnTheLeftAndTop) {
    struct Case {
        int w, h, screenWidth, screenHeight;
        int x, y;
        Point expected;
    } cases[] = {
        // Scale 1.0, cells of 40 x 56.
        {18, 8, 1024, 768, 0, 0, {40, 48}},
        {18, 8, 1024, 768, 3, 2, {160, 160}},
        {18, 8, 1024, 768, -1, 2, {10, 160}},
        {18, 8, 1024, 768, 3, -1, {160, 10}},
        {18, 8, 1024, 768, 18, 8, {750, 481}},
        // Scale 0.8, cells of 32 x 44: the right and bottom lines move with the tile size.
        {26, 14, 1024, 768, 26, 14, {858, 643}},
        // Scale 0.6, cells of 24 x 33: there they would touch the last column and row (742 and
        // 549.5), so they run through the middle of the margin.
        {30, 16, 1024, 768, 0, 0, {32, 36.5f}},
        {30, 16, 1024, 768, 30, 16, {750, 558}},
        {30, 16, 1024, 768, -1, -1, {10, 10}},
    };
    for (const Case& c : cases) {
        sizeBoard(c.w, c.h, c.screenWidth, c.screenHeight);
        EXPECT_EQ(board->midCoord(c.x, c.y), c.expected) << c.x << "," << c.y;
    }
}

namespace {

struct LineCase {
    const char* name;
    Path path;
    std::vector<QPoint> red;    // on the line
    std::vector<QPoint> notRed; // just beside it
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class JoiningLine : public BoardFixture, public ::testing::WithParamInterface<LineCase> {};

// The end tiles of a path: its first point and the last one before the (-2, -2) points.
std::pair<History, History> ends(const Path& p) {
    int last = 1;
    while (last < 3 && p[last + 1].x != -2)
        ++last;
    return {p[0], p[last]};
}

} // namespace

// On an 18 x 8 board at scale 1.0: cell centres at (40x + 40, 56y + 48), the ring lines at
// X = 10, Y = 10, X = 750 (right) and Y = 481 (bottom). A 6-pixel line through row r covers
// rows r - 3 to r + 2.
TEST_P(JoiningLine, RunsThroughTheCentresOfItsPoints) {
    const LineCase& c = GetParam();
    sizeBoard(18, 8);
    clearBoard();
    const auto [a, b] = ends(c.path);
    place(a.x, a.y, 5);
    place(b.x, b.y, 5);
    redraw();
    board->SetDelay(750);
    board->path = c.path;
    board->drawArrow(a.x, a.y, b.x, b.y);

    EXPECT_TRUE(board->GetMarked(a.x, a.y));
    EXPECT_TRUE(board->GetMarked(b.x, b.y));
    EXPECT_EQ(board->ArrowTime(), 750);
    const QImage img = image();
    for (QPoint p : c.red)
        EXPECT_TRUE(isLineRed(img.pixel(p))) << c.name << ": red at " << p.x() << "," << p.y();
    for (QPoint p : c.notRed)
        EXPECT_FALSE(isLineRed(img.pixel(p))) << c.name << ": not red at " << p.x() << "," << p.y();
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, JoiningLine,
    ::testing::Values(LineCase{"neighbours",
                               Path{{{2, 3}, {3, 3}, {-2, -2}, {-2, -2}}},
                               {{120, 216}, {140, 213}, {160, 218}},
                               {{140, 212}, {140, 219}, {100, 216}, {180, 216}}},
                      LineCase{"one corner",
                               Path{{{1, 1}, {4, 1}, {4, 3}, {-2, -2}}},
                               {{100, 104}, {200, 150}, {200, 216}},
                               {{100, 107}, {203, 150}, {100, 216}}},
                      LineCase{"ring above",
                               Path{{{2, 0}, {2, -1}, {5, -1}, {5, 0}}},
                               {{180, 7}, {180, 12}, {120, 30}, {240, 30}},
                               {{180, 6}, {180, 13}, {180, 30}}},
                      LineCase{"ring left",
                               Path{{{0, 0}, {-1, 0}, {-1, 5}, {0, 5}}},
                               {{7, 150}, {12, 150}, {25, 48}, {25, 328}},
                               {{6, 150}, {13, 150}, {25, 150}}},
                      LineCase{"ring below",
                               Path{{{2, 7}, {2, 8}, {5, 8}, {5, 7}}},
                               {{180, 478}, {180, 483}, {120, 470}},
                               {{180, 477}, {180, 484}}},
                      LineCase{"ring right",
                               Path{{{17, 1}, {18, 1}, {18, 4}, {17, 4}}},
                               {{747, 200}, {752, 200}, {740, 104}},
                               {{746, 200}, {753, 200}}}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

namespace {

struct UndrawCase {
    const char* name;
    int w, h, screenWidth, screenHeight;
    Path path;
    std::vector<std::pair<int, int>> blockers; // tiles the line goes round
    std::set<std::pair<int, int>> passed;      // the grid cells the line passes
};

void PrintTo(const UndrawCase& c, std::ostream* os) {
    *os << c.name;
}

class UndrawLine : public BoardFixture, public ::testing::WithParamInterface<UndrawCase> {};

} // namespace

TEST_P(UndrawLine, ErasesTheLineAndClearsTheHighlightsAlongIt) {
    const UndrawCase& c = GetParam();
    sheet();
    sizeBoard(c.w, c.h, c.screenWidth, c.screenHeight);
    clearBoard();
    const auto [a, b] = ends(c.path);
    place(a.x, a.y, 5);
    place(b.x, b.y, 5);
    for (auto [x, y] : c.blockers)
        place(x, y, 9);
    // Every cell starts highlighted, so that the cells whose highlight goes are exactly the
    // ones the erasing touched.
    for (int x = 0; x < c.w; ++x)
        for (int y = 0; y < c.h; ++y)
            board->SetMarked(x, y, true);
    redraw();
    board->path = c.path;
    board->drawArrow(a.x, a.y, b.x, b.y);
    // As after a removal: the end tiles are gone from the grid but still on the screen.
    board->SetField(a.x, a.y, 0);
    board->SetField(b.x, b.y, 0);

    board->undrawArrow();

    for (const History& p : board->GetPath())
        EXPECT_EQ(p, (History{-2, -2}));
    std::set<std::pair<int, int>> cleared;
    for (int x = 0; x < c.w; ++x)
        for (int y = 0; y < c.h; ++y)
            if (!board->GetMarked(x, y)) cleared.insert({x, y});
    EXPECT_EQ(cleared, c.passed);
    // Nothing of the line or the removed tiles is left: the view is what a fresh redraw of
    // the position paints.
    const QImage after = image().copy();
    redraw();
    EXPECT_EQ(after, image());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, UndrawLine,
    ::testing::Values(UndrawCase{"neighbours",
                                 18,
                                 8,
                                 1024,
                                 768,
                                 Path{{{2, 3}, {3, 3}, {-2, -2}, {-2, -2}}},
                                 {},
                                 {{2, 3}, {3, 3}}},
                      UndrawCase{"one corner",
                                 18,
                                 8,
                                 1024,
                                 768,
                                 Path{{{1, 1}, {4, 1}, {4, 3}, {-2, -2}}},
                                 {},
                                 {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}}},
                      // Leftwards and upwards: every cell from the smaller to the larger end.
                      UndrawCase{
                          "two corners backwards",
                          18,
                          8,
                          1024,
                          768,
                          Path{{{6, 5}, {3, 5}, {3, 2}, {1, 2}}},
                          {},
                          {{6, 5}, {5, 5}, {4, 5}, {3, 5}, {3, 4}, {3, 3}, {3, 2}, {2, 2}, {1, 2}}},
                      UndrawCase{"ring above",
                                 18,
                                 8,
                                 1024,
                                 768,
                                 Path{{{2, 0}, {2, -1}, {5, -1}, {5, 0}}},
                                 {{3, 0}, {4, 0}},
                                 {{2, 0}, {5, 0}}},
                      UndrawCase{"ring right at 0.6",
                                 30,
                                 16,
                                 1024,
                                 768,
                                 Path{{{29, 3}, {30, 3}, {30, 6}, {29, 6}}},
                                 {{29, 4}, {29, 5}},
                                 {{29, 3}, {29, 6}}},
                      // At 16 x 22 the bottom ring line runs over the last row's tiles.
                      UndrawCase{"ring below at 0.4",
                                 26,
                                 14,
                                 640,
                                 480,
                                 Path{{{2, 13}, {2, 14}, {5, 14}, {5, 13}}},
                                 {{3, 13}, {4, 13}},
                                 {{2, 13}, {5, 13}}}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ' || ch == '.') ch = '_';
        return n;
    });

TEST_F(BoardFixture, UndrawArrowWithoutALineDoesNothing) {
    sizeBoard(18, 8);
    board->SetMarked(3, 3, true);
    board->draws.clear();
    const QImage before = image().copy();
    board->undrawArrow();
    EXPECT_TRUE(board->draws.empty());
    EXPECT_EQ(image(), before);
    EXPECT_TRUE(board->GetMarked(3, 3));
}

TEST_F(BoardFixture, AHintShowsTheFoundPairWithoutTouchingTheSelection) {
    sizeBoard(18, 8);
    clearBoard();
    place(0, 4, 9);
    place(1, 4, 9);
    place(3, 0, 7);
    place(3, 1, 8);
    place(6, 6, 2);
    redraw();
    clickCell(6, 6);
    int32_t x1, y1, x2, y2;
    Path hint;
    ASSERT_TRUE(board->getHint_I(x1, y1, x2, y2, hint));

    for (int delay : {125, 1000}) {
        board->SetDelay(delay);
        board->getHint();
        EXPECT_EQ(board->GetPath(), hint);
        EXPECT_TRUE(board->GetMarked(0, 4));
        EXPECT_TRUE(board->GetMarked(1, 4));
        EXPECT_EQ(board->ArrowTime(), 2000) << delay;
        EXPECT_EQ(board->GetMarkX(), 6);
        EXPECT_EQ(board->GetMarkY(), 6);
        EXPECT_EQ(board->tilesLeft(), 5);
        EXPECT_TRUE(isLineRed(image().pixel(60, 272)));
        // Fifteen pulses leave it, the sixteenth (2000 ms) erases it.
        for (int i = 0; i < 15; ++i)
            board->Pulse();
        EXPECT_EQ(board->GetPath()[0], (History{0, 4})) << delay;
        board->Pulse();
        EXPECT_EQ(board->GetPath()[0], (History{-2, -2})) << delay;
        EXPECT_FALSE(board->GetMarked(0, 4));
        EXPECT_FALSE(isLineRed(image().pixel(60, 272)));
    }
}

TEST_F(BoardFixture, AHintReplacesTheLineShownBefore) {
    sizeBoard(18, 8);
    clearBoard();
    place(0, 4, 9);
    place(1, 4, 9);
    place(10, 2, 3);
    place(11, 2, 3);
    redraw();
    board->path = Path{{{10, 2}, {11, 2}, {-2, -2}, {-2, -2}}};
    board->drawArrow(10, 2, 11, 2);
    board->getHint();
    EXPECT_EQ(board->GetPath()[0], (History{0, 4}));
    EXPECT_FALSE(board->GetMarked(10, 2));
    EXPECT_FALSE(isLineRed(image().pixel(460, 160)));
}

TEST_F(BoardFixture, AHintOnAStuckBoardLeavesTheScreenAlone) {
    sizeBoard(18, 8);
    clearBoard();
    // A 2 x 2 checkerboard of two kinds: no pair can be joined.
    place(0, 0, 3);
    place(1, 0, 4);
    place(0, 1, 4);
    place(1, 1, 3);
    redraw();
    // An older line still shown stays.
    board->path = Path{{{0, 0}, {1, 0}, {-2, -2}, {-2, -2}}};
    board->drawArrow(0, 0, 1, 0);
    board->SetDelay(125);
    const QImage before = image().copy();
    const int32_t arrow = board->ArrowTime();
    board->getHint();
    EXPECT_EQ(image(), before);
    EXPECT_EQ(board->GetPath()[1], (History{1, 0}));
    EXPECT_EQ(board->ArrowTime(), arrow);
}

namespace {

struct RingCase {
    int w, h, screenWidth, screenHeight;
    float tileWidth;
};

// "tiles_24px", in gtest's messages and as the test's name.
void PrintTo(const RingCase& c, std::ostream* os) {
    *os << "tiles_" << int(c.tileWidth) << "px";
}

class RingLine : public BoardFixture, public ::testing::WithParamInterface<RingCase> {};

} // namespace

// At every scale a line through the right and the bottom ring stays in the margin: no red on
// any cell of the grid, and red between the grid and the view's edge.
TEST_P(RingLine, StaysOffTheCellsItGoesRound) {
    const RingCase c = GetParam();
    sizeBoard(c.w, c.h, c.screenWidth, c.screenHeight);
    ASSERT_EQ(board->TileWidth(), c.tileWidth);
    clearBoard();
    const int right = c.w - 1, bottom = c.h - 1;
    const Path paths[] = {
        Path{{{right, 1}, {c.w, 1}, {c.w, 3}, {right, 3}}},
        Path{{{1, bottom}, {1, c.h}, {4, c.h}, {4, bottom}}},
    };
    for (const Path& path : paths) {
        const auto [a, b] = ends(path);
        board->path = path;
        board->drawArrow(a.x, a.y, b.x, b.y);
    }
    const QImage img = image();
    int redInMargin = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (!isLineRed(img.pixel(x, y))) continue;
            const int column = board->ColumnAt(float(x)), row = board->RowAt(float(y));
            const bool inGrid = column >= 0 && column < c.w && row >= 0 && row < c.h;
            // The strokes start and end at the centres of the end tiles; only those may be red.
            const bool endTile = (column == right && (row == 1 || row == 3)) ||
                                 (row == bottom && (column == 1 || column == 4));
            ASSERT_TRUE(!inGrid || endTile) << "red at " << x << "," << y;
            if (!inGrid) ++redInMargin;
        }
    EXPECT_GT(redInMargin, 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, RingLine,
                         ::testing::Values(RingCase{18, 8, 1024, 768, 40},
                                           RingCase{26, 14, 1024, 768, 32},
                                           RingCase{30, 16, 1024, 768, 24},
                                           RingCase{26, 14, 640, 480, 16},
                                           RingCase{30, 16, 280, 255, 8}),
                         ::testing::PrintToStringParamName());
