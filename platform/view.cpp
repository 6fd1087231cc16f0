// Views: the backing image, the background, drawing in the four modes, and mouse presses
// delivered in line with the window's messages.
#include "platform/view.h"

#include "platform/bitmap.h"
#include "platform/window.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <thread>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform {

namespace {

// The lighter-wins blends of a row (defined with the bitmap drawing below).
void maxRow(std::uint8_t* __restrict dst, const std::uint8_t* __restrict src, int bytes);
void maxRowOver(std::uint8_t* __restrict dst, const std::uint8_t* __restrict src,
                const std::uint8_t* __restrict under, int bytes);

// The platform's code of a key, or 0 for a key a view does not get.
std::uint32_t platformKey(int key) {
    switch (key) {
    case Qt::Key_Left:
        return B_LEFT_ARROW;
    case Qt::Key_Right:
        return B_RIGHT_ARROW;
    case Qt::Key_Up:
        return B_UP_ARROW;
    case Qt::Key_Down:
        return B_DOWN_ARROW;
    case Qt::Key_Home:
        return B_HOME;
    case Qt::Key_End:
        return B_END;
    case Qt::Key_PageUp:
        return B_PAGE_UP;
    case Qt::Key_PageDown:
        return B_PAGE_DOWN;
    case Qt::Key_Space:
        return B_SPACE;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return B_ENTER;
    default:
        return 0;
    }
}

std::uint32_t platformButtons(Qt::MouseButtons b) {
    std::uint32_t r = 0;
    if (b & Qt::LeftButton) r |= B_PRIMARY_MOUSE_BUTTON;
    if (b & Qt::RightButton) r |= B_SECONDARY_MOUSE_BUTTON;
    return r;
}

QPainter::CompositionMode compositionMode(drawing_mode m) {
    switch (m) {
    case B_OP_COPY:
        return QPainter::CompositionMode_Source;
    case B_OP_OVER:
        return QPainter::CompositionMode_SourceOver;
    case B_OP_ADD:
        return QPainter::CompositionMode_Plus;
    case B_OP_MAX:
        return QPainter::CompositionMode_Lighten;
    }
    return QPainter::CompositionMode_Source;
}

} // namespace

View::View(Rect frame, const char* name, std::uint32_t resizingMode, std::uint32_t flags)
    : resizingMode_(resizingMode), flags_(flags) {
    if (name) setObjectName(QString::fromUtf8(name));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(flags & B_NAVIGABLE ? Qt::StrongFocus : Qt::NoFocus);
    QRect g = frame.ToQRect();
    setGeometry(g);
    backing_ = newBacking(g.size().expandedTo(QSize(0, 0)), float(devicePixelRatioF()));
    backing_.fill(viewColor_.ToQColor());
    font_ = QGuiApplication::font();
    font_.setPixelSize(12);
}

QImage View::newBacking(QSize size, float ratio) {
    QImage image(std::max(0, int(std::lround(size.width() * ratio))),
                 std::max(0, int(std::lround(size.height() * ratio))), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

float View::PixelRatio() const {
    return float(Image().devicePixelRatio());
}

// A device pixel belongs to the pixel its centre lies in, a centre on the edge between two
// pixels to the one before it, as Qt's painter fills shapes: pixel x covers the device pixels
// from floor(x * ratio + 0.5) up to, not including, floor((x + 1) * ratio + 0.5). At ratio 1
// that is pixel x itself.
QRect View::deviceRect(const QRect& r, float ratio) {
    if (ratio == 1) return r;
    auto edge = [ratio](int v) { return int(std::floor(v * double(ratio) + 0.5)); };
    return QRect(QPoint(edge(r.left()), edge(r.top())),
                 QPoint(edge(r.right() + 1) - 1, edge(r.bottom() + 1) - 1));
}

QRect View::logicalBounds() const {
    if (bitmap_) return bitmap_->Bounds().ToQRect();
    return QRect(QPoint(0, 0), size());
}

View::~View() {
    if (bitmap_) bitmap_->child_ = nullptr;
}

void View::Draw(Rect) {}

void View::MouseDown(Point) {}

void View::KeyDown(std::uint32_t, std::uint32_t) {}

void View::FrameResized(float, float) {}

void View::AddChild(View* view) {
    QRect g = view->geometry();
    view->setParent(this);
    view->setGeometry(g);
    view->show();
    if (attached_) {
        view->attachedToWindowTree();
        if (drawn_) view->drawFirstTime();
    }
}

void View::AddChild(QWidget* widget, Rect frame, std::uint32_t resizingMode) {
    widget->setParent(this);
    widget->setGeometry(frame.ToQRect());
    platform::Window::SetResizingMode(widget, resizingMode);
    widget->show();
}

std::vector<View*> View::ChildViews(const QWidget* parent, bool recursive) {
    // View has no meta-object of its own, so findChildren<View*> would match every widget.
    std::vector<View*> views;
    for (QWidget* w : parent->findChildren<QWidget*>(recursive ? Qt::FindChildrenRecursively
                                                               : Qt::FindDirectChildrenOnly))
        if (auto* v = dynamic_cast<View*>(w)) views.push_back(v);
    return views;
}

void View::attachedToWindowTree() {
    std::vector<View*> views{this};
    for (View* v : ChildViews(this, true))
        views.push_back(v);
    for (View* v : views) {
        if (!v->attached_) {
            v->attached_ = true;
            v->AttachedToWindow();
        }
    }
}

void View::drawFirstTime() {
    std::vector<QPointer<View>> views{this};
    for (View* v : ChildViews(this, true))
        views.push_back(v);
    for (const auto& v : views)
        if (v && !v->drawn_) v->Invalidate();
}

platform::Window* View::Window() const {
    return dynamic_cast<platform::Window*>(window());
}

Rect View::Bounds() const {
    if (bitmap_) return bitmap_->Bounds();
    return Rect(0, 0, float(width() - 1), float(height() - 1));
}

Rect View::Frame() const {
    return Rect::FromQRect(geometry());
}

void View::ResizeTo(float w, float h) {
    resize(int(std::lround(w)) + 1, int(std::lround(h)) + 1);
    syncBackingSize();
}

void View::GetMouse(Point* location, std::uint32_t* buttons) const {
    if (location) {
        QPoint p = mapFromGlobal(QCursor::pos());
        *location = Point(float(p.x()), float(p.y()));
    }
    if (buttons)
        *buttons =
            pressButtons_ ? *pressButtons_ : platformButtons(QGuiApplication::mouseButtons());
}

void View::Invalidate() {
    Invalidate(Bounds());
}

// The background is not painted at once when it is a tiled bitmap: faces drawn in the
// lighter-wins mode over a part of it that nothing has touched yet are noted, and when Draw
// returns (or as soon as anything else is drawn) they are blended with the tiles directly and
// whatever they leave uncovered gets the background. Each device pixel is then written once
// rather than twice, which is most of a full redraw's time. The result is the same as filling
// first.
void View::Invalidate(Rect rect) {
    QRect q = rect.ToQRect() & logicalBounds();
    if (q.isEmpty()) return;
    materializePending();
    if (!bitmap_ && !viewBitmap_.isNull() && !backing_.isNull()) {
        pending_.active = true;
        pending_.rect = deviceRect(q, float(backing_.devicePixelRatio())) & backing_.rect();
        pending_.done.clear();
        for (auto& bucket : pending_.buckets)
            bucket.clear();
    } else {
        fillBackground(q);
    }
    drawn_ = true;
    auto saved = clip_;
    clip_ = saved ? (*saved & q) : q;
    ++drawDepth_;
    Draw(Rect::FromQRect(q));
    --drawDepth_;
    clip_ = saved;
    materializePending();
    touch(q);
}

// The device pixels of the pending background that no blended draw covered: swept in bands
// of rows within which the same draws are crossed, the gaps between them filled.
void View::materializePending() {
    if (!pending_.active) return;
    pending_.active = false;
    const QRect area = pending_.rect;
    if (area.isEmpty()) return;
    std::vector<int> edges{area.top(), area.bottom() + 1};
    for (const QRect& d : pending_.done) {
        edges.push_back(d.top());
        edges.push_back(d.bottom() + 1);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<std::pair<int, int>> spans;
    std::vector<QRect> gaps;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const int top = edges[i], bottom = edges[i + 1] - 1;
        if (top < area.top() || bottom > area.bottom()) continue;
        spans.clear();
        for (const QRect& d : pending_.done)
            if (d.top() <= top && d.bottom() >= bottom) spans.emplace_back(d.left(), d.right());
        std::sort(spans.begin(), spans.end());
        int x = area.left();
        for (const auto& [left, right] : spans) {
            if (left > x) gaps.emplace_back(QPoint(x, top), QPoint(left - 1, bottom));
            x = std::max(x, right + 1);
        }
        if (x <= area.right()) gaps.emplace_back(QPoint(x, top), QPoint(area.right(), bottom));
    }

    // The blends and the background between them, band of rows by band of rows: a large area
    // is shared out among a few threads, each writing rows no other one touches.
    const QImage& tiles = texture(float(backing_.devicePixelRatio()));
    std::uint8_t* bits = backing_.bits();
    const qsizetype stride = backing_.bytesPerLine();
    const std::uint8_t* tileBits = tiles.constBits();
    const qsizetype tileStride = tiles.bytesPerLine();
    const int tw = tiles.width(), th = tiles.height();
    const auto& blends = pending_.blends;
    auto band = [&](int first, int last) {
        for (const QRect& gap : gaps)
            for (int y = std::max(first, gap.top()); y <= std::min(last, gap.bottom()); ++y) {
                std::uint8_t* d = bits + y * stride;
                const std::uint8_t* row = tileBits + (y % th) * tileStride;
                for (int x = gap.left(); x <= gap.right();) {
                    const int from = x % tw;
                    const int n = std::min(gap.right() + 1 - x, tw - from);
                    std::memcpy(d + x * 4, row + from * 4, std::size_t(n) * 4);
                    x += n;
                }
            }
        for (const PendingBlend& b : blends) {
            const std::uint8_t* src = b.source.constBits();
            const qsizetype srcStride = b.source.bytesPerLine();
            for (int y = std::max(first, b.rect.top()); y <= std::min(last, b.rect.bottom()); ++y) {
                std::uint8_t* d = bits + y * stride + b.rect.left() * 4;
                const std::uint8_t* sp =
                    src + (y + b.offset.y()) * srcStride + (b.rect.left() + b.offset.x()) * 4;
                const std::uint8_t* row = tileBits + (y % th) * tileStride;
                for (int x = b.rect.left(); x <= b.rect.right();) {
                    const int from = x % tw;
                    const int n = std::min(b.rect.right() + 1 - x, tw - from);
                    const int at = (x - b.rect.left()) * 4;
                    maxRowOver(d + at, sp + at, row + from * 4, n * 4);
                    x += n;
                }
            }
        }
    };
    // Starting threads costs about as much as blending a million pixels, so only large areas
    // (a whole board on a screen with a display scale) are shared out.
    constexpr qint64 kPixelsPerThread = 1 << 19;
    constexpr qint64 kSharedFrom = 1 << 21;
    const qint64 pixels = qint64(area.width()) * area.height();
    const int threads =
        pixels < kSharedFrom
            ? 1
            : int(std::clamp<qint64>(
                  std::min<qint64>(pixels / kPixelsPerThread, std::thread::hardware_concurrency()),
                  1, 8));
    if (threads == 1) {
        band(area.top(), area.bottom());
    } else {
        const int rows = area.height();
        auto firstRow = [&](int t) { return area.top() + rows * t / threads; };
        std::vector<std::thread> helpers;
        int started = 1;
        for (; started < threads; ++started) {
            try {
                helpers.emplace_back(band, firstRow(started), firstRow(started + 1) - 1);
            } catch (const std::system_error&) {
                // No thread can be started now (the process or the user is at a limit): the
                // bands of the helpers that did not start are blended here, the same pixels.
                break;
            }
        }
        band(area.top(), firstRow(1) - 1);
        if (started < threads) band(firstRow(started), area.bottom());
        for (std::thread& helper : helpers)
            helper.join();
    }
    pending_.done.clear();
    pending_.blends.clear();
}

// Whether a blended draw of the device rectangle r may stand in for the background under it:
// r lies in the pending area and overlaps no earlier blended draw (found through a coarse grid
// of buckets, so a redraw of hundreds of faces stays linear).
bool View::claimPending(const QRect& r) {
    if (!pending_.active || !pending_.rect.contains(r)) return false;
    constexpr int kBucket = 128;
    const int columns = (backing_.width() + kBucket - 1) / kBucket;
    const int rows = (backing_.height() + kBucket - 1) / kBucket;
    if (pending_.columns != columns || int(pending_.buckets.size()) != columns * rows) {
        pending_.columns = columns;
        pending_.buckets.assign(std::size_t(columns * rows), {});
        for (std::size_t i = 0; i < pending_.done.size(); ++i) {
            const QRect& d = pending_.done[i];
            for (int by = d.top() / kBucket; by <= d.bottom() / kBucket; ++by)
                for (int bx = d.left() / kBucket; bx <= d.right() / kBucket; ++bx)
                    pending_.buckets[std::size_t(by * columns + bx)].push_back(int(i));
        }
    }
    for (int by = r.top() / kBucket; by <= r.bottom() / kBucket; ++by)
        for (int bx = r.left() / kBucket; bx <= r.right() / kBucket; ++bx)
            for (int i : pending_.buckets[std::size_t(by * columns + bx)])
                if (pending_.done[std::size_t(i)].intersects(r)) return false;
    const int index = int(pending_.done.size());
    pending_.done.push_back(r);
    for (int by = r.top() / kBucket; by <= r.bottom() / kBucket; ++by)
        for (int bx = r.left() / kBucket; bx <= r.right() / kBucket; ++bx)
            pending_.buckets[std::size_t(by * columns + bx)].push_back(index);
    return true;
}

// Drawing inside Draw stays within the invalidated rectangle, which Invalidate marks once, so
// a redraw of hundreds of faces does not mark hundreds of rectangles.
void View::touch(const QRect& r) {
    if (drawDepth_ > 0 || r.isEmpty()) return;
    update(r);
    dirty_ |= r;
}

void View::Flush() {
    materializePending();
    if (dirty_.isEmpty()) return;
    QRect r = dirty_;
    dirty_ = QRect();
    if (isVisible() && !bitmap_) repaint(r);
}

void View::SetViewColor(Color color) {
    viewColor_ = color;
}

void View::SetViewBitmap(const Bitmap* bitmap) {
    viewBitmap_ = bitmap && bitmap->IsValid() ? bitmap->Image().copy() : QImage();
    viewTexture_ = QImage();
}

void View::ClearViewBitmap() {
    viewBitmap_ = QImage();
    viewTexture_ = QImage();
}

QImage& View::target() {
    return bitmap_ ? bitmap_->image_ : backing_;
}

const QImage& View::Image() const {
    return bitmap_ ? bitmap_->image_ : backing_;
}

// Paints in device pixels for as long as it lives: the image's own ratio is set aside, so
// rectangles and positions given to the painter are device pixels.
class View::DevicePainter {
public:
    explicit DevicePainter(QImage& image) : image(image), ratio(image.devicePixelRatio()) {
        image.setDevicePixelRatio(1);
        painter.begin(&image);
    }
    ~DevicePainter() {
        painter.end();
        image.setDevicePixelRatio(ratio);
    }
    QImage& image;
    const qreal ratio;
    QPainter painter;
};

void View::fillBackground(const QRect& r) {
    materializePending();
    QImage& img = target();
    if (img.isNull()) return;
    fillDevice(deviceRect(r, float(img.devicePixelRatio())));
}

// The background bitmap in device pixels: as it is when its ratio is the view's, else scaled
// to that ratio. It is anchored at the view's (0, 0) and repeats every texture width.
const QImage& View::texture(float ratio) {
    if (viewTexture_.isNull() || viewTextureRatio_ != ratio) {
        const QSizeF size = viewBitmap_.deviceIndependentSize() * ratio;
        viewTexture_ = viewBitmap_.devicePixelRatio() == ratio
                           ? viewBitmap_
                           : viewBitmap_.scaled(QSize(int(std::lround(size.width())),
                                                      int(std::lround(size.height()))),
                                                Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        viewTexture_ = viewTexture_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        viewTexture_.setDevicePixelRatio(1);
        viewTextureRatio_ = ratio;
    }
    return viewTexture_;
}

void View::fillDevice(const QRect& d) {
    QImage& img = target();
    if (img.isNull() || d.isEmpty()) return;
    const float ratio = float(img.devicePixelRatio());
    const QImage& tiles = viewBitmap_.isNull() ? viewBitmap_ : texture(ratio);
    DevicePainter dp(img);
    QPainter& p = dp.painter;
    p.setCompositionMode(QPainter::CompositionMode_Source);
    if (tiles.isNull())
        p.fillRect(d, viewColor_.ToQColor());
    else
        p.fillRect(d, QBrush(tiles));
}

void View::preparePainter(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setCompositionMode(compositionMode(mode_));
    if (clip_) p.setClipRect(*clip_);
}

void View::preparePainter(QPainter& p, float deviceRatio) const {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setCompositionMode(compositionMode(mode_));
    if (clip_) p.setClipRect(deviceRect(*clip_, deviceRatio));
}

// In the copy mode an opaque image (a view's backing image) takes the colour itself, not the
// colour premultiplied by its alpha.
static QColor drawingColor(Color c, drawing_mode mode, const QImage& target) {
    if (mode == B_OP_COPY && !target.hasAlphaChannel()) c.alpha = 255;
    return c.ToQColor();
}

void View::StrokeLine(Point a, Point b) {
    materializePending();
    QImage& img = target();
    if (img.isNull()) return;
    QPainter p(&img);
    preparePainter(p);
    float width = penSize_ > 0 ? penSize_ : 1;
    // A point names a pixel's centre. A pen of odd width is centred on that pixel; one of even
    // width has as many rows (or columns) on either side of the pixel's top-left corner, which
    // is how a 6-pixel line through row 10 covers rows 7 to 12.
    double shift = int(std::lround(width)) % 2 == 1 ? 0.5 : 0.0;
    QPen pen(drawingColor(highColor_, mode_, img), width, Qt::SolidLine, Qt::SquareCap,
             Qt::MiterJoin);
    QPointF qa(a.x + shift, a.y + shift), qb(b.x + shift, b.y + shift);
    if (qa == qb) {
        // A line of no length is the square of its caps. Qt's one-pixel pen puts such a dot
        // on the pixel below and to the right, so the square is filled instead.
        p.fillRect(QRectF(qa.x() - width / 2, qa.y() - width / 2, width, width), pen.color());
    } else {
        p.setPen(pen);
        p.drawLine(qa, qb);
    }
    int extra = int(std::ceil(width)) + 1;
    QRect touched =
        QRectF(qa, qb).normalized().toAlignedRect().adjusted(-extra, -extra, extra, extra);
    touch(touched);
}

void View::FillRect(Rect rect, pattern pat) {
    if (!rect.IsValid()) return;
    materializePending();
    QImage& img = target();
    if (img.isNull()) return;
    const QColor colour = drawingColor(pat == B_SOLID_LOW ? lowColor_ : highColor_, mode_, img);
    const float ratio = float(img.devicePixelRatio());
    QRect q = rect.ToQRect();
    DevicePainter dp(img);
    QPainter& p = dp.painter;
    preparePainter(p, ratio);
    p.fillRect(deviceRect(q, ratio), colour);
    touch(q);
}

namespace {

bool isWhole(float v) {
    return v == std::floor(v);
}

// Per byte, the larger of the two: for 32-bit pixels that is the lighter of each channel.
// Sixteen bytes at a time with one vector instruction where the processor has it (every
// x86-64 does).
void maxRow(std::uint8_t* __restrict dst, const std::uint8_t* __restrict src, int bytes) {
    int i = 0;
#ifdef __SSE2__
    for (; i + 16 <= bytes; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_max_epu8(a, b));
    }
#endif
    for (; i < bytes; ++i)
        dst[i] = src[i] > dst[i] ? src[i] : dst[i];
}

// The same with the background taken from `under` instead of dst, which is only written.
void maxRowOver(std::uint8_t* __restrict dst, const std::uint8_t* __restrict src,
                const std::uint8_t* __restrict under, int bytes) {
    int i = 0;
#ifdef __SSE2__
    for (; i + 16 <= bytes; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(under + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_max_epu8(a, b));
    }
#endif
    for (; i < bytes; ++i)
        dst[i] = src[i] > under[i] ? src[i] : under[i];
}

} // namespace

// B_OP_MAX without scaling is how the board draws every face, hundreds per redraw: blend the
// rows directly rather than through QPainter's general composition.
// src and dst are in device pixels of the source and of the view's image.
bool View::drawBitmapMaxUnscaled(const QImage& source, const QRect& src, const QRect& dst) {
    QImage& img = target();
    auto fast = [](QImage::Format f) {
        return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32_Premultiplied;
    };
    if (!fast(img.format()) || !fast(source.format()) || src.size() != dst.size()) return false;
    QRect visible = dst & img.rect();
    if (clip_) visible &= deviceRect(*clip_, float(img.devicePixelRatio()));
    visible &= source.rect().translated(dst.topLeft() - src.topLeft());
    if (visible.isEmpty()) return true;
    QPoint offset = src.topLeft() - dst.topLeft();
    // Over background that is still to be painted: noted, and blended with the background
    // tiles row by row when the background is painted (materializePending).
    if (claimPending(visible)) {
        pending_.blends.push_back({source, offset, visible});
        return true;
    }
    materializePending();
    // Row pointers from the first row on: scanLine would check for sharing on every row.
    std::uint8_t* dstBits = img.bits();
    const qsizetype dstStride = img.bytesPerLine();
    const std::uint8_t* srcBits = source.constBits();
    const qsizetype srcStride = source.bytesPerLine();
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        auto* d = dstBits + y * dstStride + visible.left() * 4;
        const auto* sp = srcBits + (y + offset.y()) * srcStride + (visible.left() + offset.x()) * 4;
        maxRow(d, sp, visible.width() * 4);
    }
    return true;
}

void View::DrawBitmap(const Bitmap* bitmap, Rect source, Rect destination) {
    if (!bitmap || !bitmap->IsValid() || !source.IsValid() || !destination.IsValid()) return;
    QImage& img = target();
    if (img.isNull()) return;
    const float ratio = float(img.devicePixelRatio());
    const float sourceRatio = bitmap->PixelRatio();
    const bool whole = isWhole(source.left) && isWhole(source.top) && isWhole(source.right) &&
                       isWhole(source.bottom) && isWhole(destination.left) &&
                       isWhole(destination.top) && isWhole(destination.right) &&
                       isWhole(destination.bottom);
    // Both rectangles in device pixels: a bitmap of the view's ratio drawn at its own size is
    // copied pixel for pixel.
    QRectF src(source.left * sourceRatio, source.top * sourceRatio,
               (source.Width() + 1) * sourceRatio, (source.Height() + 1) * sourceRatio);
    if (whole && isWhole(float(src.left())) && isWhole(float(src.top())) &&
        isWhole(float(src.width())) && isWhole(float(src.height()))) {
        const QRect dst = deviceRect(destination.ToQRect(), ratio);
        const QRect srcPixels = src.toRect();
        if (mode_ == B_OP_MAX && drawBitmapMaxUnscaled(bitmap->Image(), srcPixels, dst)) {
            touch(destination.ToQRect());
            return;
        }
        materializePending();
        DevicePainter dp(img);
        QPainter& p = dp.painter;
        preparePainter(p, ratio);
        QImage pixels = bitmap->Image();
        pixels.setDevicePixelRatio(1);
        p.setRenderHint(QPainter::SmoothPixmapTransform, srcPixels.size() != dst.size());
        p.drawImage(QRectF(dst), pixels, QRectF(srcPixels));
        touch(destination.ToQRect());
        return;
    }
    materializePending();
    QPainter p(&img);
    preparePainter(p);
    QRectF dst(destination.left, destination.top, destination.Width() + 1,
               destination.Height() + 1);
    p.setRenderHint(QPainter::SmoothPixmapTransform, src.size() != dst.size() * qreal(ratio));
    p.drawImage(dst, bitmap->Image(), src);
    QRect touched = dst.toAlignedRect();
    touch(touched);
}

void View::SetFontSize(float pixels) {
    font_.setPixelSize(std::max(1, int(std::lround(pixels))));
}

void View::SetFontBold(bool bold) {
    font_.setBold(bold);
}

View::FontHeight View::GetFontHeight() const {
    const QFontMetricsF metrics(font_);
    return FontHeight{float(metrics.ascent()), float(metrics.descent()), float(metrics.leading())};
}

float View::StringWidth(std::string_view text) const {
    return float(QFontMetricsF(font_).horizontalAdvance(
        QString::fromUtf8(text.data(), qsizetype(text.size()))));
}

void View::DrawString(std::string_view text, Point baseline) {
    materializePending();
    QImage& img = target();
    if (img.isNull() || text.empty()) return;
    const QString s = QString::fromUtf8(text.data(), qsizetype(text.size()));
    QPainter p(&img);
    preparePainter(p);
    // Glyphs are smoothed; the geometry of everything else stays exact.
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(font_);
    p.setPen(drawingColor(highColor_, mode_, img));
    p.drawText(QPointF(baseline.x, baseline.y), s);
    const QRectF box = QFontMetricsF(font_).boundingRect(s).translated(baseline.x, baseline.y);
    touch(box.toAlignedRect().adjusted(-2, -2, 2, 2));
}

void View::DrawBitmap(const Bitmap* bitmap, Rect destination) {
    if (bitmap) DrawBitmap(bitmap, bitmap->Bounds(), destination);
}

void View::DrawBitmap(const Bitmap* bitmap, Point leftTop) {
    if (bitmap) DrawBitmap(bitmap, bitmap->Bounds().OffsetToCopy(leftTop.x, leftTop.y));
}

void View::paintEvent(QPaintEvent* event) {
    if (bitmap_) return;
    if (!drawn_) drawFirstTime();
    if (backing_.devicePixelRatio() != devicePixelRatioF()) syncBackingSize();
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const qreal ratio = backing_.devicePixelRatio();
    for (const QRect& r : event->region())
        p.drawImage(QRectF(r), backing_,
                    QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio));
}

bool View::event(QEvent* event) {
    // Shown on, or moved to, a screen of another display scale: the backing image follows.
    if ((event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show) &&
        !bitmap_ && backing_.devicePixelRatio() != devicePixelRatioF())
        syncBackingSize();
    return QWidget::event(event);
}

void View::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    syncBackingSize();
}

// Gives the backing image the view's size: the old picture stays, the uncovered parts get
// the background and are drawn, and the children follow by their resizing modes.
// A display scale change redraws everything at the new ratio, after PixelRatioChanged.
void View::syncBackingSize() {
    if (bitmap_) return;
    const float ratio = float(devicePixelRatioF());
    const bool newRatio = backing_.devicePixelRatio() != ratio;
    const QSize oldSize = backing_.deviceIndependentSize().toSize();
    if (!newRatio && oldSize == size()) return;
    QImage old = backing_;
    backing_ = newBacking(size(), ratio);
    if (backing_.isNull()) return;
    fillBackground(QRect(QPoint(0, 0), size()));
    if (!old.isNull() && !newRatio) {
        QPainter p(&backing_);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, old);
    }
    if (oldSize != size()) {
        Window::LayoutChildren(this, oldSize.width(), oldSize.height());
        FrameResized(float(width() - 1), float(height() - 1));
    }
    if (newRatio) {
        PixelRatioChanged();
        if (drawn_) {
            Invalidate();
            update();
        }
        return;
    }
    if (drawn_) {
        if (width() > oldSize.width())
            Invalidate(Rect(float(oldSize.width()), 0, float(width() - 1), float(height() - 1)));
        if (height() > oldSize.height())
            Invalidate(Rect(0, float(oldSize.height()), float(width() - 1), float(height() - 1)));
    }
}

void View::mousePressEvent(QMouseEvent* event) {
    press(event);
}

void View::mouseDoubleClickEvent(QMouseEvent* event) {
    press(event);
}

// A press is queued in line with the window's messages, so it waits while the window is busy
// or blocked, and MouseDown runs as the window's handler.
void View::press(QMouseEvent* event) {
    event->accept();
    const Point where = pressPoint(event);
    std::uint32_t buttons = platformButtons(event->buttons() | event->button());
    platform::Window* w = Window();
    if (!w) {
        deliverPress(where, buttons);
        return;
    }
    QPointer<View> self(this);
    w->post([self, where, buttons] {
        if (self) self->deliverPress(where, buttons);
    });
}

// Where a press is: the pixel (view coordinates) in which the centre of the device pixel it
// hit lies, the pixel whose picture was drawn there at any display scale. The event's own position
// is rounded to whole pixels (at a scale of 2, a press on device pixel 119 of a view says 60, the
// next pixel); the position within the window is not, so the press is taken from there when the two
// agree to within that rounding (an event sent straight to the view, as tests do, has no position
// within the window of its own).
Point View::pressPoint(const QMouseEvent* event) const {
    QPointF local = event->position();
    const QPointF fromWindow = event->scenePosition() - QPointF(mapTo(window(), QPoint(0, 0)));
    if (std::abs(fromWindow.x() - local.x()) <= 0.5 && std::abs(fromWindow.y() - local.y()) <= 0.5)
        local = fromWindow;
    const double ratio = backing_.devicePixelRatio();
    // The device pixel (a hair's tolerance for positions such as 59.999), then the pixel its
    // centre lies in (deviceRect's rule).
    auto centre = [ratio](double v) {
        return std::ceil((std::floor(v * ratio + 1e-4) + 0.5) / ratio) - 1;
    };
    return Point(float(centre(local.x())), float(centre(local.y())));
}

// A key is queued in line with the window's messages like a press. Only a navigable view takes
// keys (others get here only with keys their Qt children passed on, for the window's default
// button); keys with a command modifier (Ctrl, Alt, Meta) belong to the menus' shortcuts.
void View::keyPressEvent(QKeyEvent* event) {
    const std::uint32_t key = platformKey(event->key());
    const Qt::KeyboardModifiers commands =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key == 0 || commands || !(flags_ & B_NAVIGABLE)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    const std::uint32_t modifiers =
        event->modifiers() & Qt::ShiftModifier ? std::uint32_t(B_SHIFT_KEY) : 0u;
    platform::Window* w = Window();
    if (!w) {
        KeyDown(key, modifiers);
        return;
    }
    QPointer<View> self(this);
    w->post([self, key, modifiers] {
        if (self) self->KeyDown(key, modifiers);
    });
}

void View::deliverPress(Point where, std::uint32_t buttons) {
    pressButtons_ = buttons;
    MouseDown(where);
    pressButtons_.reset();
}

} // namespace platform
