// A view: a child widget that draws into its own backing image. All drawing, from Draw or
// from anywhere else, lands on that image at once; the widget only copies the image to the
// screen. Invalidate refills a rectangle with the view's background and calls Draw for it at
// once; Flush puts what was drawn on the screen. A view attached to a bitmap draws into the
// bitmap instead.
//
// Geometry is in pixels of the game (rectangles, points, pen sizes); the backing image holds
// the screen's device pixels: at a display scale of 2 a 600 x 415 view draws into 1200 x 830.
// Pixel x covers the device pixels whose centres lie in it, and bitmaps of the view's pixel
// ratio are copied one to one.
#pragma once

#include "platform/color.h"
#include "platform/interfacedefs.h"
#include "platform/point.h"
#include "platform/rect.h"

#include <QFont>
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class QMouseEvent;
class QPainter;

namespace platform {

class Bitmap;
class Window;

class View : public QWidget {
public:
    // frame: in the parent's coordinates, edges inclusive. resizingMode: B_FOLLOW_...;
    // flags: B_WILL_DRAW, B_PULSE_NEEDED, ... The view is not shown until added to a window
    // or another view (AddChild), or attached to a bitmap (Bitmap::AddChild).
    View(Rect frame, const char* name, std::uint32_t resizingMode, std::uint32_t flags);
    ~View() override;

    // Hooks. Draw: paint the update rectangle (drawing is clipped to it when the platform calls
    // Draw). MouseDown: a button was pressed at where (view coordinates); GetMouse tells which
    // buttons. Pulse: the window's pulse, for views with B_PULSE_NEEDED. AttachedToWindow: the
    // view was added to a window. FrameResized: the view's size changed.
    virtual void Draw(Rect update);
    virtual void MouseDown(Point where);
    // KeyDown: a key was pressed while the view had the keyboard focus (views made with
    // B_NAVIGABLE): key is one of B_LEFT_ARROW ... B_SPACE, B_ENTER (Return and Enter alike),
    // modifiers holds B_SHIFT_KEY when Shift was held. Other keys go to the parent widget.
    // Like a press, it runs in line with the window's messages.
    virtual void KeyDown(std::uint32_t key, std::uint32_t modifiers);
    virtual void Pulse() {}
    virtual void AttachedToWindow() {}
    virtual void FrameResized(float width, float height);
    // The view's pixel ratio changed (it moved to a screen of another display scale); the
    // whole view is redrawn right after.
    virtual void PixelRatioChanged() {}

    // Adds a child view or a Qt widget at its frame (view coordinates).
    void AddChild(View* view);
    void AddChild(QWidget* widget, Rect frame, std::uint32_t resizingMode = B_FOLLOW_NONE);

    // The window the view is in, or null.
    platform::Window* Window() const;
    // Bounds (0, 0, width-1, height-1) and frame in the parent's coordinates, edges inclusive.
    Rect Bounds() const;
    Rect Frame() const;
    void ResizeTo(float width, float height);
    std::uint32_t Flags() const { return flags_; }
    std::uint32_t ResizingMode() const { return resizingMode_; }

    // The position of the pointer (view coordinates) and the buttons of the press being handled
    // (within MouseDown: the buttons of that press; otherwise the buttons held now).
    void GetMouse(Point* location, std::uint32_t* buttons) const;

    // Refills the rectangle (default: the bounds) with the background and calls Draw for it.
    void Invalidate(Rect update);
    void Invalidate();
    // Puts what was drawn so far on the screen.
    void Flush();

    // Background: the view colour, or a bitmap tiled from the view's top-left corner, which
    // covers the view colour. The view keeps a copy of the bitmap.
    void SetViewColor(Color color);
    void SetViewColor(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        SetViewColor(Color{r, g, b, a});
    }
    void SetViewBitmap(const Bitmap* bitmap);
    void ClearViewBitmap();

    // Drawing state.
    void SetHighColor(Color color) { highColor_ = color; }
    Color HighColor() const { return highColor_; }
    void SetHighColor(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        highColor_ = Color{r, g, b, a};
    }
    void SetLowColor(Color color) { lowColor_ = color; }
    void SetLowColor(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        lowColor_ = Color{r, g, b, a};
    }
    void SetPenSize(float size) { penSize_ = size; }
    void SetDrawingMode(drawing_mode mode) { mode_ = mode; }

    // Drawing, in the current mode. StrokeLine: a line of the pen size in the high colour
    // through the centres of the pixels a and b; its ends are square, so a 6-pixel stroke
    // from (10, 10) to (100, 10) covers columns 7 to 102 and rows 7 to 12.
    void StrokeLine(Point a, Point b);
    void FillRect(Rect rect, pattern p = B_SOLID_HIGH);
    // Draws the source rectangle of the bitmap scaled into the destination rectangle.
    void DrawBitmap(const Bitmap* bitmap, Rect source, Rect destination);
    void DrawBitmap(const Bitmap* bitmap, Rect destination);
    void DrawBitmap(const Bitmap* bitmap, Point leftTop);

    // Text: UTF-8, in the high colour and the current mode, in the application's font at the
    // size set here (in pixels; 12 at first), bold or not. A string starts at `baseline`'s x
    // and stands on its y.
    void SetFontSize(float pixels);
    void SetFontBold(bool bold);
    struct FontHeight {
        float ascent = 0;  // above the baseline
        float descent = 0; // below it
        float leading = 0; // between two lines
    };
    FontHeight GetFontHeight() const;
    float StringWidth(std::string_view text) const;
    void DrawString(std::string_view text, Point baseline);

    // The views among the children of parent (all descendants when recursive), in tree order.
    static std::vector<View*> ChildViews(const QWidget* parent, bool recursive = false);

    // The image this view draws into: its backing image (the view's size in device pixels), or
    // the bitmap it is attached to. Tests read pixels here.
    const QImage& Image() const;
    // Device pixels per pixel of that image: the display scale of the view's screen.
    float PixelRatio() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend class Bitmap;
    friend class Window;
    class DevicePainter;

    static QImage newBacking(QSize size, float ratio);
    static QRect deviceRect(const QRect& r, float ratio);
    QRect logicalBounds() const;
    Point pressPoint(const QMouseEvent* event) const;
    QImage& target();
    void fillBackground(const QRect& r);
    void fillDevice(const QRect& deviceRect);
    const QImage& texture(float ratio);
    void materializePending();
    bool claimPending(const QRect& deviceRect);
    void preparePainter(QPainter& p) const;
    void preparePainter(QPainter& p, float deviceRatio) const;
    void touch(const QRect& r);
    bool drawBitmapMaxUnscaled(const QImage& source, const QRect& src, const QRect& dst);
    void syncBackingSize();
    void attachedToWindowTree();
    void drawFirstTime();
    void press(QMouseEvent* event);
    void deliverPress(Point where, std::uint32_t buttons);

    std::uint32_t resizingMode_;
    std::uint32_t flags_;
    QImage backing_;
    Bitmap* bitmap_ = nullptr; // the bitmap this view is attached to
    QImage viewBitmap_;
    QImage viewTexture_; // viewBitmap_ in device pixels of viewTextureRatio_
    float viewTextureRatio_ = 0;
    Color viewColor_{255, 255, 255, 255};
    Color highColor_{0, 0, 0, 255};
    Color lowColor_{255, 255, 255, 255};
    float penSize_ = 1;
    QFont font_;
    drawing_mode mode_ = B_OP_COPY;
    std::optional<QRect> clip_;
    // The background Invalidate has still to paint, in device pixels, less the blended draws
    // that stood in for it (Invalidate explains).
    struct PendingBlend {
        QImage source; // shares the pixels of the bitmap drawn, which may go meanwhile
        QPoint offset; // source pixel = device pixel + offset
        QRect rect;    // device pixels
    };
    struct PendingBackground {
        bool active = false;
        QRect rect;
        std::vector<QRect> done;
        std::vector<PendingBlend> blends;
        std::vector<std::vector<int>> buckets; // indices into done, by 128-pixel squares
        int columns = 0;
    } pending_;
    QRect dirty_;       // bounding rectangle of what was drawn since the last Flush
    int drawDepth_ = 0; // > 0 while Invalidate runs Draw
    std::optional<std::uint32_t> pressButtons_;
    bool drawn_ = false;
    bool attached_ = false;
};

} // namespace platform
