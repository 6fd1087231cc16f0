// The board at a display scale: run once per device pixel ratio (QT_SCALE_FACTOR 1, 1.5, 2
// and 3), it checks the device pixels of faces, cells, felt, line and the about box's icon,
// and that a press on the first or last device pixel of a cell selects that cell.
#include "tests/view/boardfixture.h"

#include "about/picview.h"
#include "platform/resources.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include <cmath>
#include <memory>

namespace {

// Where pixel `logical` starts in device pixels: a device pixel belongs to the pixel its
// centre lies in, a centre on an edge to the pixel before it.
int deviceEdge(double logical, double ratio) {
    return int(std::floor(logical * ratio + 0.5));
}

class DisplayScale : public BoardFixture {
protected:
    double ratio() const { return board->PixelRatio(); }

    // A press on device pixel (dx, dy) of the board's image, as the window system delivers it:
    // the position within the window exact, the view's own position rounded to whole pixels.
    void pressDevicePixel(int dx, int dy) {
        const double r = ratio();
        const QPointF offset(board->mapTo(window.get(), QPoint(0, 0)));
        const QPointF exact(dx / r, dy / r);
        const QPointF rounded(std::round(exact.x()), std::round(exact.y()));
        QMouseEvent press(QEvent::MouseButtonPress, rounded, exact + offset,
                          board->mapToGlobal(rounded), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(board, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, rounded, exact + offset,
                            board->mapToGlobal(rounded), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(board, &release);
        pump();
    }

    // The cell a press on device pixel (dx, dy) selects: a board with one tile per cell, so
    // that the first press selects whatever cell it hits.
    std::pair<int, int> selectedBy(int dx, int dy) {
        board->markX = board->markY = -1;
        pressDevicePixel(dx, dy);
        const std::pair<int, int> hit{board->markX, board->markY};
        if (hit.first != -1) pressDevicePixel(dx, dy); // deselect again
        return hit;
    }
};

// The tests that hold only at some display scales. CTest runs each only where it applies
// (tests/view/CMakeLists.txt); run by hand elsewhere, they skip.
class DisplayScaleWholeRatio : public DisplayScale {};
class DisplayScaleFractionalRatio : public DisplayScale {};
class DisplayScaleTwoScreens : public DisplayScale {};

} // namespace

TEST_F(DisplayScale, TheBackingImageAndTheFacesHoldDevicePixels) {
    sizeBoard(18, 8);
    const double r = ratio();
    EXPECT_EQ(r, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
    // The geometry stays in pixels of the game: 40 x 56 cells, a 760 x 527 window.
    EXPECT_EQ(board->TileWidth(), 40);
    EXPECT_EQ(window->Bounds(), platform::Rect(0, 0, 759, 526));
    EXPECT_EQ(image().width(), deviceEdge(board->Bounds().IntegerWidth(), r));
    EXPECT_EQ(image().height(), deviceEdge(board->Bounds().IntegerHeight(), r));
    for (int f = 0; f < Board::kFaceCount; ++f) {
        EXPECT_EQ(board->Tile(f)->Bounds(), platform::Rect(0, 0, 39, 55));
        EXPECT_EQ(board->Tile(f)->Image().size(), QSize(deviceEdge(40, r), deviceEdge(56, r)));
    }
}

// At a whole ratio the faces are the sheet of that density, copied pixel for pixel, and a cell
// on the board is that face over the felt of that density, the lighter of the two winning.
TEST_F(DisplayScaleWholeRatio, CellsAreTheDenseSheetOverTheDenseFeltPixelForPixel) {
    const double r = ratio();
    if (r != std::floor(r)) GTEST_SKIP() << "only whole ratios have a sheet of their own";
    const int d = int(r);
    const std::unique_ptr<platform::Bitmap> sheetBitmap(
        platform::GetBitmap(platform::B_PNG_TYPE, 2, float(d)));
    const std::unique_ptr<platform::Bitmap> feltBitmap(
        platform::GetBitmap(platform::B_PNG_TYPE, 1, float(d)));
    ASSERT_TRUE(sheetBitmap && feltBitmap);
    ASSERT_EQ(sheetBitmap->PixelRatio(), d);
    const QImage sheet = sheetBitmap->Image().convertToFormat(QImage::Format_RGB32);
    const QImage felt = feltBitmap->Image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(sheet.size(), QSize(360 * d, 280 * d));

    sizeBoard(18, 8);
    clearBoard();
    const int cells[][3] = {{0, 0, 1}, {17, 7, 45}, {6, 3, 14}, {9, 4, 36}, {12, 5, 40}};
    for (const auto& c : cells)
        place(c[0], c[1], c[2]);
    redraw();
    const QImage board = image().convertToFormat(QImage::Format_RGB32);
    for (const auto& c : cells) {
        const int face = c[2] - 1;
        const int left = (20 + 40 * c[0]) * d, top = (20 + 56 * c[1]) * d;
        for (int y = 0; y < 56 * d; ++y)
            for (int x = 0; x < 40 * d; ++x) {
                const QRgb want =
                    maxRgb(felt.pixel((left + x) % felt.width(), (top + y) % felt.height()),
                           sheet.pixel(40 * d * (face % 9) + x, 56 * d * (face / 9) + y));
                ASSERT_EQ(board.pixel(left + x, top + y), want)
                    << "face " << face << " at device pixel " << x << "," << y;
            }
    }
    // The margin is the felt of that density, from the view's top-left corner.
    for (int y = 0; y < 20 * d; y += 3)
        for (int x = 0; x < board.width(); x += 7)
            ASSERT_EQ(board.pixel(x, y), felt.pixel(x % felt.width(), y % felt.height()));
}

// At 1.5 the faces come from the 2x sheet scaled down, not from the plain one scaled up.
TEST_F(DisplayScaleFractionalRatio, FacesAreTheDenserSheetScaledDown) {
    const double r = ratio();
    if (r == std::floor(r)) GTEST_SKIP() << "for fractional ratios";
    const std::unique_ptr<platform::Bitmap> dense(
        platform::GetBitmap(platform::B_PNG_TYPE, 2, float(r)));
    ASSERT_TRUE(dense);
    ASSERT_EQ(dense->PixelRatio(), 2.0f);
    sizeBoard(18, 8);
    const QImage plain = board->TileSheet()->Image().convertToFormat(QImage::Format_RGB32);
    const QImage sheet = dense->Image().convertToFormat(QImage::Format_RGB32);
    for (int f : {0, 13, 40}) {
        const QImage face = board->Tile(f)->Image().convertToFormat(QImage::Format_RGB32);
        const QImage fromDense =
            sheet.copy(80 * (f % 9), 112 * (f / 9), 80, 112)
                .scaled(face.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage fromPlain =
            plain.copy(40 * (f % 9), 56 * (f / 9), 40, 56)
                .scaled(face.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Mean difference per channel from each candidate; the face is the denser one's.
        auto difference = [&](const QImage& other) {
            double sum = 0;
            for (int y = 0; y < face.height(); ++y)
                for (int x = 0; x < face.width(); ++x) {
                    const QRgb a = face.pixel(x, y), b = other.pixel(x, y);
                    sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                           std::abs(qBlue(a) - qBlue(b));
                }
            return sum / (3.0 * face.width() * face.height());
        };
        EXPECT_LT(difference(fromDense), 2.0) << "face " << f;
        EXPECT_LT(difference(fromDense), difference(fromPlain)) << "face " << f;
    }
}

// A press maps to the cell whose picture is drawn at the device pixel pressed: the first and
// the last device pixel of a cell select it, the pixels just outside select its neighbours.
TEST_F(DisplayScale, APressOnTheFirstOrLastDevicePixelOfACellSelectsThatCell) {
    sizeBoard(18, 8);
    const double r = ratio();
    fillCheckerboard();
    for (auto [cx, cy] : {std::pair{0, 0}, {5, 3}, {17, 7}, {9, 6}}) {
        const platform::Rect cell = board->CellRect(cx, cy);
        const int first = deviceEdge(cell.left, r), last = deviceEdge(cell.right + 1, r) - 1;
        const int firstRow = deviceEdge(cell.top, r), lastRow = deviceEdge(cell.bottom + 1, r) - 1;
        // The cell's face really is drawn there: its rim is lighter than any felt.
        EXPECT_GT(qGray(image().pixel(first + 3, firstRow + int(3 * r))), 100);
        EXPECT_EQ(selectedBy(first, firstRow), std::pair(cx, cy));
        EXPECT_EQ(selectedBy(last, lastRow), std::pair(cx, cy));
        EXPECT_EQ(selectedBy(first, lastRow), std::pair(cx, cy));
        EXPECT_EQ(selectedBy(last, firstRow), std::pair(cx, cy));
        if (cx < 17) {
            EXPECT_EQ(selectedBy(last + 1, firstRow), std::pair(cx + 1, cy));
        }
        if (cx > 0) {
            EXPECT_EQ(selectedBy(first - 1, firstRow), std::pair(cx - 1, cy));
        }
        if (cy < 7) {
            EXPECT_EQ(selectedBy(first, lastRow + 1), std::pair(cx, cy + 1));
        }
    }
    // The margin selects nothing.
    EXPECT_EQ(selectedBy(deviceEdge(20, r) - 1, deviceEdge(20, r)), std::pair(-1, -1));
}

// The joining line is as wide as ever in pixels of the game: 6 pixels, 6 times the ratio in
// device pixels, through the same place.
TEST_F(DisplayScale, TheJoiningLineIsSixPixelsWideAtEveryRatio) {
    sizeBoard(18, 8);
    clearBoard();
    const double r = ratio();
    place(0, 0, 5);
    place(0, 3, 5);
    board->path = Path{{{0, 0}, {-1, 0}, {-1, 3}, {0, 3}}};
    board->drawArrow(0, 0, 0, 3);
    // The left ring line at X = 10 covers pixels 7 to 12.
    const int y = deviceEdge(120, r);
    for (int x = 0; x < deviceEdge(20, r); ++x) {
        const bool inside = x >= deviceEdge(7, r) && x < deviceEdge(13, r);
        EXPECT_EQ(isLineRed(image().pixel(x, y)), inside) << "device column " << x;
    }
}

// The about box's icon is the one drawn at the screen's density: at a whole ratio its device
// pixels are copied one to one wherever the icon is opaque.
TEST(DisplayScaleAbout, TheIconIsTheOneOfTheScreensDensity) {
    TPicView view(platform::Rect(0, 0, 310, 200));
    view.Invalidate();
    const double r = view.PixelRatio();
    const std::unique_ptr<platform::Bitmap> icon(
        platform::GetBitmap(platform::B_ICON_TYPE, 101, float(r)));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->Bounds(), platform::Rect(0, 0, 31, 31));
    EXPECT_EQ(icon->Image().width(), 32 * std::min(3, int(std::ceil(r))));
    if (r != std::floor(r)) return;
    const QImage pixels = icon->Image().convertToFormat(QImage::Format_ARGB32);
    const QImage drawn = view.Image().convertToFormat(QImage::Format_ARGB32);
    const int d = int(r);
    int opaque = 0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb c = pixels.pixel(x, y);
            if (qAlpha(c) != 255) continue;
            ++opaque;
            ASSERT_EQ(drawn.pixel(15 * d + x, 6 * d + y), c) << x << "," << y;
        }
    EXPECT_GT(opaque, pixels.width() * pixels.height() / 4);
}

// On a desktop with two screens of different display scales (run with the offscreen platform
// configured for a screen of scale 1 and one of scale 2 beside it), moving the window from one
// to the other redraws the board at the new density: faces and felt from the 2x pictures.
TEST_F(DisplayScaleTwoScreens, MovingToAScreenOfAnotherScaleRedrawsAtItsDensity) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() != 2 || screens[1]->devicePixelRatio() != 2)
        GTEST_SKIP() << "needs a screen of scale 1 and one of scale 2";
    sizeBoard(18, 8);
    ASSERT_EQ(ratio(), 1);
    clearBoard();
    place(3, 2, 1);
    redraw();
    window->MoveTo(float(screens[1]->geometry().left() + 100), 100);
    for (int i = 0; i < 20 && ratio() != 2; ++i)
        QCoreApplication::processEvents();
    ASSERT_EQ(ratio(), 2);
    EXPECT_EQ(board->Tile(0)->Image().size(), QSize(80, 112));
    const std::unique_ptr<platform::Bitmap> sheet(platform::GetBitmap(platform::B_PNG_TYPE, 2, 2));
    const std::unique_ptr<platform::Bitmap> felt(platform::GetBitmap(platform::B_PNG_TYPE, 1, 2));
    ASSERT_TRUE(sheet && felt);
    const QImage s = sheet->Image().convertToFormat(QImage::Format_RGB32);
    const QImage f = felt->Image().convertToFormat(QImage::Format_RGB32);
    const QImage shown = image().convertToFormat(QImage::Format_RGB32);
    const int left = (20 + 3 * 40) * 2, top = (20 + 2 * 56) * 2;
    for (int y = 0; y < 112; ++y)
        for (int x = 0; x < 80; ++x)
            ASSERT_EQ(
                shown.pixel(left + x, top + y),
                maxRgb(f.pixel((left + x) % f.width(), (top + y) % f.height()), s.pixel(x, y)))
                << x << "," << y;
}
