// Views: inclusive rectangles, stroke coverage, drawing modes, bitmaps, backgrounds,
// Invalidate and Draw, resizing, mouse presses.
#include "platform/bitmap.h"
#include "platform/screen.h"
#include "platform/view.h"
#include "testsupport.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using platform::Bitmap;
using platform::Color;
using platform::Point;
using platform::Rect;
using platform::View;

namespace {

QRgb rgb(int r, int g, int b) {
    return qRgb(r, g, b);
}

// A view that records its Draw calls and paints its whole bounds in one colour on each.
class PaintingView : public View {
public:
    explicit PaintingView(Rect frame, std::uint32_t mode = platform::B_FOLLOW_NONE)
        : View(frame, "painter", mode, platform::B_WILL_DRAW) {}
    void Draw(Rect update) override {
        updates.push_back(update);
        SetHighColor(paint);
        FillRect(Bounds());
    }
    void MouseDown(Point where) override {
        std::uint32_t buttons = 0;
        GetMouse(nullptr, &buttons);
        presses.push_back({where, buttons});
        if (window) window->codes.push_back(0xABCD);
    }
    void AttachedToWindow() override { ++attached; }

    std::vector<Rect> updates;
    std::vector<std::pair<Point, std::uint32_t>> presses;
    Color paint{10, 20, 30, 255};
    RecordingWindow* window = nullptr;
    int attached = 0;
};

// The rows (or columns) of a column (row) of the image where the pixel has the given colour.
std::vector<int> rowsWith(const QImage& img, int x, QRgb c) {
    std::vector<int> rows;
    for (int y = 0; y < img.height(); ++y)
        if ((img.pixel(x, y) & 0xFFFFFF) == (c & 0xFFFFFF)) rows.push_back(y);
    return rows;
}
std::vector<int> colsWith(const QImage& img, int y, QRgb c) {
    std::vector<int> cols;
    for (int x = 0; x < img.width(); ++x)
        if ((img.pixel(x, y) & 0xFFFFFF) == (c & 0xFFFFFF)) cols.push_back(x);
    return cols;
}
std::vector<int> range(int a, int b) {
    std::vector<int> r;
    for (int i = a; i <= b; ++i)
        r.push_back(i);
    return r;
}

} // namespace

TEST(Rect, RightAndBottomEdgesAreInclusive) {
    Rect r(0, 0, 599, 414);
    EXPECT_EQ(r.Width(), 599);
    EXPECT_EQ(r.IntegerWidth(), 600);
    EXPECT_EQ(r.IntegerHeight(), 415);
    EXPECT_EQ(r.ToQRect(), QRect(0, 0, 600, 415));
    EXPECT_EQ(Rect::FromQRect(QRect(100, 100, 600, 415)), Rect(100, 100, 699, 514));
    EXPECT_TRUE(r.Contains(Point(599, 414)));
    EXPECT_FALSE(r.Contains(Point(600, 0)));
    EXPECT_TRUE(Rect(20, 20, 59, 75).Intersects(Rect(59, 75, 80, 80))); // a shared corner pixel
    EXPECT_FALSE(Rect(20, 20, 59, 75).Intersects(Rect(60, 20, 99, 75)));
    EXPECT_TRUE(Rect(5, 5, 5, 5).IsValid()); // one pixel
    EXPECT_FALSE(Rect().IsValid());
    EXPECT_FALSE((Rect(0, 0, 9, 9) & Rect(10, 0, 19, 9)).IsValid());
}

TEST(Window, FrameBoundsMoveAndResizeUseInclusiveEdges) {
    RecordingWindow w(Rect(100, 100, 699, 514), platform::B_TITLED_WINDOW,
                      platform::B_NOT_RESIZABLE | platform::B_NOT_ZOOMABLE);
    EXPECT_EQ(w.Frame(), Rect(100, 100, 699, 514));
    EXPECT_EQ(w.Bounds(), Rect(0, 0, 599, 414));
    EXPECT_EQ(w.size(), QSize(600, 415));
    w.ResizeTo(999, 750);
    EXPECT_EQ(w.Bounds(), Rect(0, 0, 999, 750));
    w.MoveBy(300, 200);
    EXPECT_EQ(w.Frame(), Rect(400, 300, 1399, 1050));
    w.Show();
    w.ResizeTo(759, 606); // works on a shown, not resizable window too
    EXPECT_EQ(w.Bounds(), Rect(0, 0, 759, 606));
}

TEST(Screen, FrameIsTheScreenWithInclusiveEdgesAndTestsCanSetIt) {
    platform::SetScreenSizeForTesting(1024, 768);
    EXPECT_EQ(platform::ScreenFrame(), Rect(0, 0, 1023, 767));
    RecordingWindow w;
    EXPECT_EQ(platform::ScreenFrame(&w).Width(), 1023);
    platform::SetScreenSizeForTesting(640, 480);
    EXPECT_EQ(platform::ScreenFrame(&w).Height(), 479);
    platform::ClearScreenSizeForTesting();
    Rect real = platform::ScreenFrame(&w);
    EXPECT_TRUE(real.IsValid());
}

TEST(View, StrokeCoverageFollowsPixelCentres) {
    struct Case {
        float pen;
        Point a, b;
        std::vector<int> rowsAtX50; // for horizontal lines
        std::vector<int> colsAtY50; // for vertical lines
    };
    const Case cases[] = {
        {6, {10, 10}, {100, 10}, range(7, 12), {}},  {1, {10, 20}, {100, 20}, {20}, {}},
        {3, {10, 20}, {100, 20}, range(19, 21), {}}, {6, {50, 10}, {50, 100}, {}, range(47, 52)},
        {1, {40, 10}, {40, 100}, {}, {40}},
    };
    for (const Case& c : cases) {
        View v(Rect(0, 0, 119, 119), "", platform::B_FOLLOW_NONE, platform::B_WILL_DRAW);
        v.SetViewColor(0, 0, 0);
        v.Invalidate();
        v.SetHighColor(255, 0, 0);
        v.SetPenSize(c.pen);
        v.StrokeLine(c.a, c.b);
        if (!c.rowsAtX50.empty()) {
            EXPECT_EQ(rowsWith(v.Image(), 50, rgb(255, 0, 0)), c.rowsAtX50) << c.pen;
        }
        if (!c.colsAtY50.empty()) {
            EXPECT_EQ(colsWith(v.Image(), 50, rgb(255, 0, 0)), c.colsAtY50) << c.pen;
        }
    }
    // A line from a point to itself is the square its ends would have: exactly these pixels.
    const struct {
        float pen;
        int first, last; // rows and columns of the square
    } dots[] = {{1, 10, 10}, {2, 9, 10}, {3, 9, 11}, {6, 7, 12}};
    for (const auto& d : dots) {
        View v(Rect(0, 0, 19, 19), "", platform::B_FOLLOW_NONE, platform::B_WILL_DRAW);
        v.SetViewColor(0, 0, 0);
        v.Invalidate();
        v.SetHighColor(255, 0, 0);
        v.SetPenSize(d.pen);
        v.StrokeLine(Point(10, 10), Point(10, 10));
        for (int x = 0; x < 20; ++x) {
            const std::vector<int> want =
                x >= d.first && x <= d.last ? range(d.first, d.last) : std::vector<int>{};
            EXPECT_EQ(rowsWith(v.Image(), x, rgb(255, 0, 0)), want) << d.pen << " column " << x;
        }
    }

    // Square ends: a 6-pixel line reaches 3 pixels past each end point, so an L of two
    // strokes has a full corner.
    View v(Rect(0, 0, 119, 119), "", platform::B_FOLLOW_NONE, platform::B_WILL_DRAW);
    v.SetViewColor(0, 0, 0);
    v.Invalidate();
    v.SetHighColor(255, 0, 0);
    v.SetPenSize(6);
    v.StrokeLine(Point(10, 10), Point(100, 10));
    EXPECT_EQ(colsWith(v.Image(), 10, rgb(255, 0, 0)), range(7, 102));
    v.StrokeLine(Point(100, 10), Point(100, 80));
    for (int y = 7; y <= 12; ++y)
        for (int x = 97; x <= 102; ++x)
            EXPECT_EQ(v.Image().pixel(x, y) & 0xFFFFFF, rgb(255, 0, 0) & 0xFFFFFF) << x << "," << y;
}

TEST(View, DrawingModesCombineChannelsAsDocumented) {
    struct Case {
        platform::drawing_mode mode;
        Color dst, src;
        Color expected;
    };
    const Case cases[] = {
        {platform::B_OP_COPY, {10, 200, 30, 255}, {100, 100, 100, 255}, {100, 100, 100, 255}},
        {platform::B_OP_COPY, {10, 200, 30, 255}, {100, 100, 100, 0}, {100, 100, 100, 255}},
        {platform::B_OP_ADD, {10, 200, 30, 255}, {50, 50, 50, 255}, {60, 250, 80, 255}},
        {platform::B_OP_ADD, {210, 205, 0, 255}, {50, 50, 50, 255}, {255, 255, 50, 255}},
        {platform::B_OP_MAX, {10, 200, 30, 255}, {100, 100, 100, 255}, {100, 200, 100, 255}},
        {platform::B_OP_MAX, {0, 128, 0, 255}, {0, 0, 0, 255}, {0, 128, 0, 255}},
        {platform::B_OP_OVER, {0, 0, 0, 255}, {200, 100, 50, 255}, {200, 100, 50, 255}},
        {platform::B_OP_OVER, {0, 0, 0, 255}, {200, 100, 50, 0}, {0, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        // Through FillRect on a view's backing image...
        View v(Rect(0, 0, 9, 9), "", platform::B_FOLLOW_NONE, platform::B_WILL_DRAW);
        v.SetViewColor(c.dst);
        v.Invalidate();
        v.SetDrawingMode(c.mode);
        v.SetHighColor(c.src);
        v.FillRect(Rect(2, 2, 5, 5));
        QColor got = v.Image().pixelColor(3, 3);
        EXPECT_EQ(Color::FromQColor(got), c.expected) << int(c.mode);
        EXPECT_EQ(Color::FromQColor(v.Image().pixelColor(6, 6)), c.dst) << "outside the rect";

        // ...and through DrawBitmap of an opaque bitmap (alpha 0 only matters with a colour).
        if (c.src.alpha != 255) continue;
        Bitmap src(Rect(0, 0, 3, 3));
        src.Image().fill(c.src.ToQColor());
        View w(Rect(0, 0, 9, 9), "", platform::B_FOLLOW_NONE, platform::B_WILL_DRAW);
        w.SetViewColor(c.dst);
        w.Invalidate();
        w.SetDrawingMode(c.mode);
        w.DrawBitmap(&src, Point(2, 2));
        EXPECT_EQ(Color::FromQColor(w.Image().pixelColor(5, 5)), c.expected) << int(c.mode);
        EXPECT_EQ(Color::FromQColor(w.Image().pixelColor(6, 6)), c.dst);
    }
}

TEST(View, FillRectCoversTheInclusiveRectangle) {
    View v(Rect(0, 0, 19, 19), "", platform::B_FOLLOW_NONE, platform::B_WILL_DRAW);
    v.SetViewColor(0, 0, 0);
    v.Invalidate();
    v.SetHighColor(255, 255, 255);
    v.SetLowColor(0, 0, 255);
    v.FillRect(Rect(2, 3, 4, 7));
    EXPECT_EQ(colsWith(v.Image(), 5, qRgb(255, 255, 255)), range(2, 4));
    EXPECT_EQ(rowsWith(v.Image(), 3, qRgb(255, 255, 255)), range(3, 7));
    v.FillRect(Rect(10, 10, 10, 10), platform::B_SOLID_LOW); // one pixel, in the low colour
    EXPECT_EQ(v.Image().pixel(10, 10), qRgb(0, 0, 255));
    EXPECT_EQ(v.Image().pixel(11, 10), qRgb(0, 0, 0));
}

TEST(Bitmap, ViewAttachedToABitmapDrawsScaledIntoIt) {
    // A 4 x 2 source: left half red, right half blue.
    Bitmap sheet(Rect(0, 0, 3, 1));
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            sheet.Image().setPixel(x, y, x < 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));

    // Source rectangle (2, 0)-(3, 1), the blue half, copied 1:1 keeps its pixels exactly.
    Bitmap face(Rect(0, 0, 1, 1));
    View drawer(face.Bounds(), "", platform::B_FOLLOW_NONE, platform::B_WILL_DRAW);
    face.AddChild(&drawer);
    EXPECT_EQ(drawer.Bounds(), Rect(0, 0, 1, 1));
    drawer.DrawBitmap(&sheet, Rect(2, 0, 3, 1), drawer.Bounds());
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y)
            EXPECT_EQ(face.Image().pixel(x, y), qRgb(0, 0, 255));
    EXPECT_TRUE(face.RemoveChild(&drawer));
    EXPECT_FALSE(face.RemoveChild(&drawer));

    // The whole sheet scaled into 8 x 4: the left half red, the right half blue.
    Bitmap big(Rect(0, 0, 7, 3));
    big.AddChild(&drawer);
    drawer.DrawBitmap(&sheet, sheet.Bounds(), drawer.Bounds());
    EXPECT_EQ(qRed(big.Image().pixel(0, 0)), 255);
    EXPECT_EQ(qBlue(big.Image().pixel(7, 3)), 255);
    EXPECT_EQ(qBlue(big.Image().pixel(0, 0)), 0);
    big.RemoveChild(&drawer);

    // A new bitmap is opaque black; the lightening of a face: (50, 50, 50) then ADD.
    Bitmap light(Rect(0, 0, 1, 1));
    EXPECT_EQ(light.Image().pixel(0, 0), qRgb(0, 0, 0));
    light.AddChild(&drawer);
    drawer.SetHighColor(50, 50, 50);
    drawer.FillRect(drawer.Bounds());
    drawer.SetDrawingMode(platform::B_OP_ADD);
    drawer.DrawBitmap(&face, drawer.Bounds());
    EXPECT_EQ(light.Image().pixel(0, 0), qRgb(50, 50, 255));
}

TEST(View, InvalidateRefillsTheBackgroundAndDrawsClippedAtOnce) {
    // The tile: 3 x 2, every pixel its own colour.
    Bitmap tile(Rect(0, 0, 2, 1));
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y)
            tile.Image().setPixel(x, y, qRgb(x * 80, y * 80, 7));

    struct Marker : View {
        using View::View;
        std::vector<Rect> updates;
        void Draw(Rect update) override {
            updates.push_back(update);
            SetHighColor(255, 0, 255);
            FillRect(Rect(0, 0, 5, 5)); // clipped to the update rectangle
        }
    } v(Rect(0, 0, 19, 19), "", platform::B_FOLLOW_ALL_SIDES, platform::B_WILL_DRAW);
    v.SetViewBitmap(&tile);
    v.Invalidate(Rect(4, 4, 11, 9));
    ASSERT_EQ(v.updates.size(), 1u);
    EXPECT_EQ(v.updates[0], Rect(4, 4, 11, 9));
    EXPECT_EQ(v.Image().pixel(5, 5), qRgb(255, 0, 255)); // drawn inside the rect
    EXPECT_NE(v.Image().pixel(3, 3), qRgb(255, 0, 255)); // but clipped to it
    // The tiling is anchored at the view's top-left corner.
    for (int x = 6; x <= 11; ++x)
        for (int y = 6; y <= 9; ++y)
            EXPECT_EQ(v.Image().pixel(x, y), qRgb((x % 3) * 80, (y % 2) * 80, 7));

    // Drawing outside Draw lands on the image at once; a refill covers it again.
    v.SetHighColor(1, 2, 3);
    v.FillRect(Rect(12, 12, 15, 15));
    EXPECT_EQ(v.Image().pixel(13, 13), qRgb(1, 2, 3));
    v.Invalidate(Rect(13, 13, 13, 13));
    EXPECT_EQ(v.Image().pixel(13, 13), qRgb((13 % 3) * 80, (13 % 2) * 80, 7));
    EXPECT_EQ(v.Image().pixel(12, 12), qRgb(1, 2, 3));
    // Outside the view: nothing to draw.
    v.Invalidate(Rect(30, 30, 40, 40));
    EXPECT_EQ(v.updates.size(), 2u);
    // Without a bitmap the view colour is the background.
    v.ClearViewBitmap();
    v.SetViewColor(9, 9, 9);
    v.Invalidate(Rect(18, 18, 19, 19));
    EXPECT_EQ(v.Image().pixel(19, 19), qRgb(9, 9, 9));
}

TEST(View, FirstShowDrawsAndChildrenFollowTheirResizingModes) {
    RecordingWindow w(Rect(0, 0, 599, 414));
    auto* board = new PaintingView(Rect(0, 20, 599, 396), platform::B_FOLLOW_ALL_SIDES);
    auto* status = new QWidget;
    auto* fixed = new PaintingView(Rect(5, 5, 14, 14));
    w.AddChild(board);
    w.AddChild(status, Rect(-2, 396, 601, 416),
               platform::B_FOLLOW_LEFT_RIGHT | platform::B_FOLLOW_BOTTOM);
    w.AddChild(fixed);
    // Plain Qt widgets inside a view and inside a plain widget, and a view inside that view.
    board->AddChild(new QLabel("text"), Rect(10, 100, 60, 120));
    auto* inner = new PaintingView(Rect(100, 100, 109, 109));
    board->AddChild(inner);
    new QLabel("status", status);
    EXPECT_EQ(board->attached, 1);
    EXPECT_EQ(inner->attached, 1);
    EXPECT_TRUE(board->updates.empty());
    EXPECT_EQ(board->Window(), &w);
    w.Show();
    ASSERT_EQ(board->updates.size(), 1u);
    EXPECT_EQ(board->updates[0], Rect(0, 0, 599, 376));
    EXPECT_EQ(inner->updates.size(), 1u);

    board->paint = Color{200, 0, 0, 255};
    w.ResizeTo(999, 750);
    EXPECT_EQ(board->Frame(), Rect(0, 20, 999, 732));
    EXPECT_EQ(board->Image().size(), QSize(1000, 713));
    EXPECT_EQ(status->geometry(), QRect(-2, 732, 1004, 21));
    EXPECT_EQ(fixed->Frame(), Rect(5, 5, 14, 14));
    // The old picture stays where it was; the uncovered part was drawn.
    EXPECT_EQ(board->Image().pixel(10, 10), qRgb(10, 20, 30));
    EXPECT_EQ(board->Image().pixel(900, 700), qRgb(200, 0, 0));
    EXPECT_EQ(board->Image().pixel(10, 700), qRgb(200, 0, 0));

    w.ResizeTo(599, 414); // shrinking works the same way
    EXPECT_EQ(board->Frame(), Rect(0, 20, 599, 396));
    EXPECT_EQ(board->Image().size(), QSize(600, 377));
}

// Right to left a window is the mirror image of its left-to-right self: every child's frame
// is mirrored within its parent, a view's children within the view, before and after a
// resize, whichever edges the child follows (one that follows the left edge keeps its
// distance from the right one).
TEST(View, RightToLeftMirrorsChildrenAndTheEdgesTheyFollow) {
    const std::uint32_t modes[] = {
        platform::B_FOLLOW_NONE, platform::B_FOLLOW_RIGHT | platform::B_FOLLOW_TOP,
        platform::B_FOLLOW_LEFT_RIGHT | platform::B_FOLLOW_TOP,
        platform::B_FOLLOW_TOP}; // the last follows neither edge: it stays centred
    for (const std::uint32_t mode : modes) {
        SCOPED_TRACE(mode);
        // The frames of a widget and a view in the window and of a widget in the view, each
        // with the width of its parent, at first and after the window grew by 100 pixels.
        struct Placed {
            QRect frame;
            int parentWidth;
        };
        const auto place = [mode](Qt::LayoutDirection direction) {
            RecordingWindow w(Rect(0, 0, 199, 99));
            w.setLayoutDirection(direction);
            auto* widget = new QWidget;
            w.AddChild(widget, Rect(10, 10, 59, 29), mode);
            auto* view = new PaintingView(Rect(10, 40, 59, 59), mode);
            w.AddChild(view);
            auto* inner = new QWidget;
            view->AddChild(inner, Rect(2, 2, 11, 11), mode);
            std::vector<Placed> placed;
            const auto record = [&] {
                placed.push_back({widget->geometry(), w.width()});
                placed.push_back({view->geometry(), w.width()});
                placed.push_back({inner->geometry(), view->width()});
            };
            record();
            w.ResizeTo(299, 99);
            record();
            return placed;
        };
        const std::vector<Placed> leftToRight = place(Qt::LeftToRight);
        const std::vector<Placed> rightToLeft = place(Qt::RightToLeft);
        ASSERT_EQ(leftToRight.size(), rightToLeft.size());
        for (std::size_t i = 0; i < leftToRight.size(); ++i) {
            const QRect l = leftToRight[i].frame;
            ASSERT_EQ(leftToRight[i].parentWidth, rightToLeft[i].parentWidth);
            const QRect mirror(leftToRight[i].parentWidth - l.x() - l.width(), l.y(), l.width(),
                               l.height());
            EXPECT_EQ(rightToLeft[i].frame, mirror) << i;
        }
        // Left to right nothing moved from where it was written.
        EXPECT_EQ(leftToRight[0].frame, Rect(10, 10, 59, 29).ToQRect());
        EXPECT_EQ(leftToRight[2].frame, Rect(2, 2, 11, 11).ToQRect());
    }
}

TEST(View, MousePressesArriveInLineWithMessagesWithTheirButtons) {
    RecordingWindow w(Rect(0, 0, 199, 199));
    auto* v = new PaintingView(Rect(0, 0, 199, 199));
    v->window = &w;
    w.AddChild(v);
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.PostMessage(1);
    QTest::mousePress(v, Qt::RightButton, Qt::NoModifier, QPoint(60, 76));
    QTest::mouseRelease(v, Qt::RightButton, Qt::NoModifier, QPoint(60, 76));
    // A quick second click reaches a widget as a double-click event instead of a press.
    QTest::mouseClick(v, Qt::LeftButton, Qt::NoModifier, QPoint(21, 22));
    QPointF at(21, 22);
    QMouseEvent dclick(QEvent::MouseButtonDblClick, at, v->mapToGlobal(at), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(v, &dclick);
    ASSERT_TRUE(pumpUntil([&] { return v->presses.size() >= 3; }));
    // The message posted before the press is handled first.
    ASSERT_GE(w.codes.size(), 2u);
    EXPECT_EQ(w.codes[0], 1u);
    EXPECT_EQ(w.codes[1], 0xABCDu);
    EXPECT_EQ(v->presses[0].first, Point(60, 76));
    EXPECT_EQ(v->presses[0].second, platform::B_SECONDARY_MOUSE_BUTTON);
    EXPECT_EQ(v->presses[1].second, platform::B_PRIMARY_MOUSE_BUTTON);
    // A double click is two presses.
    pumpFor(50);
    ASSERT_EQ(v->presses.size(), 3u);
    EXPECT_EQ(v->presses[2].first, Point(21, 22));
    EXPECT_EQ(v->presses[2].second, platform::B_PRIMARY_MOUSE_BUTTON);
}

TEST(View, MaxModeBitmapDrawHonoursSourceRectEdgesAndClip) {
    // Source 8 x 6 of varied colours; its (2, 1)-(6, 5) part goes to (-2, 3) of a 10 x 10
    // view, partly off the left edge, during a Draw clipped to (0, 0)-(9, 5).
    Bitmap sheet(Rect(0, 0, 7, 5));
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 6; ++y)
            sheet.Image().setPixel(x, y, qRgb(x * 30, y * 40, (x * y * 17) % 256));
    const QRgb bg = qRgb(100, 100, 100);

    struct Drawer : View {
        using View::View;
        const Bitmap* sheet = nullptr;
        void Draw(Rect) override {
            SetDrawingMode(platform::B_OP_MAX);
            DrawBitmap(sheet, Rect(2, 1, 6, 5), Rect(-2, 3, 2, 7));
        }
    } v(Rect(0, 0, 9, 9), "", platform::B_FOLLOW_NONE, platform::B_WILL_DRAW);
    v.sheet = &sheet;
    v.SetViewColor(100, 100, 100);
    v.Invalidate(Rect(0, 0, 9, 5));
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) {
            QRgb want = y <= 5 ? bg : qRgb(255, 255, 255); // below the clip: never filled
            if (x <= 2 && y >= 3 && y <= 5) {
                QRgb s = sheet.Image().pixel(x + 4, y - 2);
                want =
                    qRgb(std::max(qRed(s), 100), std::max(qGreen(s), 100), std::max(qBlue(s), 100));
            }
            EXPECT_EQ(v.Image().pixel(x, y), want) << x << "," << y;
        }
    }
}

namespace {

// A view whose Draw runs a script of drawing calls, over a tiled background.
class ScriptView : public View {
public:
    explicit ScriptView(Rect frame)
        : View(frame, "", platform::B_FOLLOW_NONE, platform::B_WILL_DRAW) {}
    void Draw(Rect) override {
        if (script) script(*this);
    }
    std::function<void(View&)> script;
};

} // namespace

// Invalidate blends lighter-wins bitmaps with the background tiles directly and paints the
// rest of the background afterwards; whatever the order of the calls, the picture is the one
// of filling first and drawing after.
TEST(View, DeferredBackgroundGivesThePictureOfFillingFirst) {
    QImage tiles(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            tiles.setPixel(x, y, qRgb(20 + 9 * x, 40 + 11 * y, 90 - 5 * x));
    const Bitmap felt(tiles);
    QImage pixels(6, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            pixels.setPixel(x, y, qRgb(30 * x, 200 - 40 * y, 60 + 20 * (x + y) % 160));
    const Bitmap face(pixels);
    auto faceAt = [&](View& v, float x, float y) {
        v.SetDrawingMode(platform::B_OP_MAX);
        v.DrawBitmap(&face, Rect(x, y, x + 5, y + 3));
        v.SetDrawingMode(platform::B_OP_COPY);
    };
    const std::pair<const char*, std::function<void(View&)>> scripts[] = {
        {"faces side by side", [&](View& v) { faceAt(v, 2, 2), faceAt(v, 8, 2), faceAt(v, 2, 6); }},
        {"a face over another",
         [&](View& v) { faceAt(v, 2, 2), faceAt(v, 5, 4), faceAt(v, 20, 9); }},
        {"a fill over a face",
         [&](View& v) {
             faceAt(v, 20, 3);
             v.SetHighColor(200, 10, 10);
             v.FillRect(Rect(22, 5, 23, 9));
             faceAt(v, 12, 10);
         }},
        {"a line over a face",
         [&](View& v) {
             faceAt(v, 4, 4);
             v.SetHighColor(255, 0, 0);
             v.SetPenSize(2);
             v.StrokeLine(Point(1, 6), Point(28, 6));
         }},
    };
    for (const auto& [name, script] : scripts) {
        ScriptView deferred(Rect(0, 0, 31, 15));
        deferred.SetViewBitmap(&felt);
        deferred.script = script;
        deferred.Invalidate();
        ScriptView direct(Rect(0, 0, 31, 15));
        direct.SetViewBitmap(&felt);
        direct.Invalidate(); // the background alone
        script(direct);      // outside Invalidate: drawn straight over it
        EXPECT_EQ(deferred.Image(), direct.Image()) << name;
    }
}
