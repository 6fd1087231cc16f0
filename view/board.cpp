// Board: tile faces and sizing, drawing and the joining line, mouse play and the clock.
#include "view/board.h"

#include "codes/messagecodes.h"
#include "platform/accessibility.h"
#include "platform/interfacedefs.h"
#include "platform/message.h"
#include "platform/resources.h"
#include "platform/screen.h"
#include "platform/window.h"

#include <sys/times.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include <QCoreApplication>

using platform::Bitmap;
using platform::Point;
using platform::Rect;
using std::int32_t;

namespace {

constexpr std::int32_t kFeltId = 1;      // ('PNG ', 1): the felt, tiled over the view
constexpr std::int32_t kTileSheetId = 2; // ('PNG ', 2): the tile sheet

// Shown under the faces when the felt picture cannot be read. Faces are drawn keeping the
// lighter of face and background, so a light background would wash every tile out.
constexpr platform::Color kFallbackFelt{0, 96, 40, 255};
// A face when the tile sheet cannot be read: a plain beige tile, dark enough that its
// highlighted version still looks lighter.
constexpr platform::Color kBlankFace{196, 184, 152, 255};
constexpr std::uint8_t kLightenBy = 50;
constexpr platform::Color kLineColor{255, 0, 0, 255};
constexpr float kLinePen = 6.0f;
constexpr platform::Color kFrameDark{0, 0, 0, 255};
constexpr platform::Color kFrameLight{255, 255, 255, 255};
// Where the joining line runs through the ring: the left and top lines at a fixed distance
// from the view's edge; the right and bottom ones at x * tileWidth + 10 + tileWidth / 2 and
// y * tileHeight + 5 + tileHeight / 2, so they move with the tile size.
constexpr float kRingLineInset = 10;
constexpr float kRightRingOffset = 10;
constexpr float kBottomRingOffset = 5;

std::uint32_t processTimesSeed() {
    struct tms t;
    return static_cast<std::uint32_t>(times(&t));
}

std::int64_t systemClockMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// a / b rounded down, for any sign of a (b > 0).
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b < 0 ? 1 : 0);
}

constexpr platform::Color kPausedTextColor{255, 255, 255, 255};
constexpr float kPausedTextSize = 18; // pixels, on a board wide enough for it
constexpr float kPausedTextMinSize = 6;

Rect faceBounds(float w, float h) {
    return Rect(0, 0, w - 1, h - 1);
}

} // namespace

Board::Board(Rect frame)
    : View(frame, "", platform::B_FOLLOW_ALL_SIDES,
           platform::B_WILL_DRAW | platform::B_PULSE_NEEDED | platform::B_NAVIGABLE),
      game(processTimesSeed()), accessibility(std::make_unique<BoardAccessibility>(*this)) {
    SetViewColor(kFallbackFelt);
    tileSheet.reset(platform::GetBitmap(platform::B_PNG_TYPE, kTileSheetId));
}

Board::~Board() = default;

// ---------------------------------------------------------------- faces and sizing

void Board::AttachedToWindow() {
    // The window's announcer is there from the start, for the screen reader to find.
    platform::Announcer::Of(this);
    // The view keeps its own copy of the felt; ours goes at once.
    std::unique_ptr<Bitmap> felt(platform::GetBitmap(platform::B_PNG_TYPE, kFeltId, PixelRatio()));
    if (felt) SetViewBitmap(felt.get());
}

void Board::PixelRatioChanged() {
    AttachedToWindow();
    if (tiles[0]) loadTiles(scale);
}

const Bitmap* Board::SheetFor(float density) {
    if (!tileSheet || density <= 1) return tileSheet.get();
    const int dense = density <= 2 ? 2 : 3;
    for (int d = dense; d <= platform::kMaxResourceDensity; ++d) {
        const int i = d - 2;
        if (!denseSheetsRead[i]) {
            denseSheetsRead[i] = true;
            std::unique_ptr<Bitmap> sheet(
                platform::GetBitmap(platform::B_PNG_TYPE, kTileSheetId, float(d)));
            // Only a sheet of this very density and of the plain sheet's layout will do.
            if (sheet && sheet->PixelRatio() == float(d) && sheet->Bounds() == tileSheet->Bounds())
                denseSheets[i] = std::move(sheet);
        }
        if (denseSheets[i]) return denseSheets[i].get();
    }
    return tileSheet.get();
}

bool Board::loadTiles(float newScale) {
    for (auto& face : tiles)
        face.reset();
    scale = newScale;

    if (scale == 1.0f) {
        tileWidth = kFaceWidth;
        tileHeight = kFaceHeight;
    } else {
        // Never below one pixel, so that a cell always has an area and clicks map to cells.
        tileWidth = std::max(1.0f, std::trunc(kFaceWidth * scale));
        tileHeight = std::max(1.0f, std::trunc(kFaceHeight * scale));
    }

    const Rect source(0, 0, kFaceWidth - 1, kFaceHeight - 1);
    const Rect destination = faceBounds(tileWidth, tileHeight);
    const float ratio = PixelRatio();
    const Bitmap* sheet = SheetFor(tileWidth / kFaceWidth * ratio);
    // One off-screen view draws every face, attached to each new bitmap in turn.
    View painter(destination, "", platform::B_FOLLOW_NONE, platform::B_WILL_DRAW);
    for (int i = 0; i < kSheetColumns; ++i) {
        for (int j = 0; j < kSheetRows; ++j) {
            auto face = std::make_unique<Bitmap>(destination, ratio);
            face->AddChild(&painter);
            if (sheet) {
                painter.DrawBitmap(sheet, source.OffsetByCopy(kFaceWidth * i, kFaceHeight * j),
                                   destination);
            } else {
                painter.SetHighColor(kBlankFace);
                painter.FillRect(destination);
            }
            face->RemoveChild(&painter);
            tiles[j * kSheetColumns + i] = std::move(face);
        }
    }
    return true;
}

std::unique_ptr<Bitmap> Board::lighten(const Bitmap* face) const {
    const Rect bounds = faceBounds(tileWidth, tileHeight);
    auto lit = std::make_unique<Bitmap>(bounds, face ? face->PixelRatio() : PixelRatio());
    View painter(bounds, "", platform::B_FOLLOW_NONE, platform::B_WILL_DRAW);
    lit->AddChild(&painter);
    painter.SetHighColor(kLightenBy, kLightenBy, kLightenBy, 255);
    painter.FillRect(bounds);
    painter.SetDrawingMode(platform::B_OP_ADD);
    if (face) painter.DrawBitmap(face, bounds);
    lit->RemoveChild(&painter);
    return lit;
}

void Board::SetWindowChrome(int above, int below) {
    chromeAbove = std::max(0, above);
    chromeBelow = std::max(0, below);
}

float Board::WindowWidthFor(int32_t w, float cellWidth) const {
    return w * cellWidth + 2 * BOARD_MARGIN;
}

float Board::WindowHeightFor(int32_t h, float cellHeight) const {
    return h * cellHeight + 2 * BOARD_MARGIN + chromeAbove + chromeBelow;
}

SizeChange Board::setSize(int32_t newWidth, int32_t newHeight) {
    const SizeChange change = game.setSize(newWidth, newHeight);
    if (change != SizeChange::resized) return change;
    fitToScreen();
    newGame();
    return change;
}

KeptGameCheck Board::restoreGame(const KeptGame& kept) {
    const int32_t oldWidth = GetWidth();
    const int32_t oldHeight = GetHeight();
    const KeptGameCheck check = restoreKeptGame(kept, game);
    if (check != KeptGameCheck::restorable) return check;
    if (GetWidth() != oldWidth || GetHeight() != oldHeight || tileWidth == 0) fitToScreen();
    // What the player saw of the game before goes with it.
    markX = markY = -1;
    std::fill(marks.begin(), marks.end(), 0);
    clearHistory();
    SetPlayedMs(kept.playedMs);
    redrawAll();
    return check;
}

void Board::fitToScreen() {
    const int32_t w = GetWidth();
    const int32_t h = GetHeight();
    marks.assign(static_cast<std::size_t>(w) * h, 0);

    // The room the window can have: the screen's available area less the window system's
    // frame round the window. The window's position does not count: where only the position
    // keeps the window from fitting, it is moved rather than given smaller tiles.
    platform::Window* window = Window();
    const Rect area = platform::ScreenAvailableFrame(window);
    const platform::FrameInsets frame = platform::WindowFrameInsets(window);
    const float roomWidth = area.Width() + 1 - frame.left - frame.right;
    const float roomHeight = area.Height() + 1 - frame.top - frame.bottom;
    // The scales 1.0, 0.8, 0.6, 0.4, 0.2 by repeated subtraction, as doubles: the truncated
    // sizes must come out as 40x56, 32x44, 24x33, 16x22, 8x11. The search stops at 0.2; a
    // screen too small even for that gets the smallest tiles and a window larger than itself.
    auto fits = [&](double scale) {
        const auto a = static_cast<float>(static_cast<int32_t>(kFaceWidth * scale));
        const auto b = static_cast<float>(static_cast<int32_t>(kFaceHeight * scale));
        if (WindowWidthFor(w, a) > roomWidth) return false;
        return WindowHeightFor(h, b) <= roomHeight;
    };
    double scale = 1.0;
    for (int step = 1; step < 5 && !fits(scale); ++step)
        scale -= 0.2;

    loadTiles(static_cast<float>(scale));
    // The keyboard's cell stays where it was, as far as the new grid reaches.
    focusX = std::max(0, std::min(focusX, w - 1));
    focusY = std::max(0, std::min(focusY, h - 1));
    if (window) {
        window->ResizeTo(WindowWidthFor(w, tileWidth) - 1, WindowHeightFor(h, tileHeight) - 1);
        // Into the screen's available area, frame included, where it reaches out of it.
        window->MoveOnScreen();
    }
}

// ---------------------------------------------------------------- drawing

Rect Board::CellRect(int32_t x, int32_t y) const {
    const float left = BOARD_MARGIN + x * tileWidth;
    const float top = BOARD_MARGIN + y * tileHeight;
    return Rect(left, top, left + tileWidth - 1, top + tileHeight - 1);
}

const Bitmap* Board::Tile(int face) const {
    if (face < 0 || face >= kFaceCount) return nullptr;
    return tiles[face].get();
}

void Board::Draw(Rect update) {
    if (IsPaused()) {
        // Nothing of the game: the felt (already there) and the notice.
        const Point baseline = placePausedText();
        SetHighColor(kPausedTextColor);
        SetDrawingMode(platform::B_OP_OVER);
        DrawString(PausedText(), baseline);
        SetDrawingMode(platform::B_OP_COPY);
        return;
    }
    for (int32_t x = 0; x < GetWidth(); ++x) {
        for (int32_t y = 0; y < GetHeight(); ++y) {
            const int32_t id = GetField(x, y);
            if (id == 0) continue;
            const Rect cell = CellRect(x, y);
            if (!cell.Intersects(update)) continue;
            const Bitmap* face = Tile(id - 1);
            if (!face) continue; // an id without a face, or no faces cut yet
            // A face pixel replaces the felt only where it is lighter: the black corners and
            // the all-black faces let the felt show through.
            SetDrawingMode(platform::B_OP_MAX);
            if (GetMarked(x, y)) {
                const auto lit = lighten(face);
                DrawBitmap(lit.get(), cell);
            } else {
                DrawBitmap(face, cell);
            }
            SetDrawingMode(platform::B_OP_COPY);
        }
    }
    if (focusShown && CellRect(focusX, focusY).Intersects(update)) drawFocusFrame();
    // Whatever is drawn anew may have changed what the cells tell a screen reader.
    accessibility->Changed();
}

// The keyboard's frame lies inside its cell's rectangle, over the face or the felt: a black,
// a white and a black ring, so that it shows on light faces, dark faces and the felt alike.
// The cell's other pixels stay as they are drawn.
void Board::drawFocusFrame() {
    const platform::Color before = HighColor();
    const int white = tileWidth >= 24 && tileHeight >= 24 ? 2 : 1;
    const int rings[] = {1, white, 1};
    const platform::Color colours[] = {kFrameDark, kFrameLight, kFrameDark};
    Rect ring = CellRect(focusX, focusY);
    for (int i = 0; i < 3 && ring.IsValid(); ++i) {
        const float t = float(rings[i]) - 1;
        SetHighColor(colours[i]);
        FillRect(Rect(ring.left, ring.top, ring.right, ring.top + t));
        FillRect(Rect(ring.left, ring.bottom - t, ring.right, ring.bottom));
        FillRect(Rect(ring.left, ring.top, ring.left + t, ring.bottom));
        FillRect(Rect(ring.right - t, ring.top, ring.right, ring.bottom));
        ring.InsetBy(float(rings[i]), float(rings[i]));
    }
    SetHighColor(before);
}

void Board::ChangeMarked(int32_t x, int32_t y, bool on) {
    if (GetMarked(x, y) == on) return;
    SetMarked(x, y, on);
    if (on) {
        // The lightened face goes straight over the plain one; no refill needed.
        Draw(CellRect(x, y));
        Flush();
    } else {
        updateField(x, y);
    }
}

void Board::updateField(int32_t x, int32_t y) {
    Invalidate(CellRect(x, y));
    Flush();
}

void Board::redrawAll() {
    Invalidate();
    Flush();
}

namespace {

// The right (bottom) ring line at `line`, for a grid whose last cell ends at pixel `gridEnd`:
// the line keeps its place while the pen stays off the cells, and otherwise runs through the
// middle of the margin. The pen covers pixels line - pen / 2 to line + pen / 2 - 1.
float ringLine(float line, float gridEnd) {
    const float marginStart = gridEnd + 1;
    if (line - kLinePen / 2 >= marginStart) return line;
    return marginStart + Board::BOARD_MARGIN / 2;
}

} // namespace

Point Board::midCoord(int32_t x, int32_t y) const {
    // The left and top ring lines keep 10 pixels from the view's edge; the right and bottom
    // ones move with the tile size, as far as the margin lets them: at small tiles the
    // formula would put them over the last column or row, which they are to go round.
    const int32_t width = GetWidth();
    const int32_t height = GetHeight();
    const float gridRight = BOARD_MARGIN + width * tileWidth - 1;
    const float gridBottom = BOARD_MARGIN + height * tileHeight - 1;
    float px;
    if (x == -1)
        px = kRingLineInset;
    else if (x == width)
        px = ringLine(x * tileWidth + kRightRingOffset + tileWidth / 2, gridRight);
    else
        px = BOARD_MARGIN + x * tileWidth + tileWidth / 2;
    float py;
    if (y == -1)
        py = kRingLineInset;
    else if (y == height)
        py = ringLine(y * tileHeight + kBottomRingOffset + tileHeight / 2, gridBottom);
    else
        py = BOARD_MARGIN + y * tileHeight + tileHeight / 2;
    return Point(px, py);
}

void Board::drawArrow(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    ChangeMarked(x1, y1, true);
    ChangeMarked(x2, y2, true);
    SetHighColor(kLineColor);
    SetPenSize(kLinePen);
    // path: the first tile, up to two corners, the second tile; x == -2 ends it.
    if (path[1].x != -2) {
        for (int k = 0; k < 3; ++k) {
            StrokeLine(midCoord(path[k].x, path[k].y), midCoord(path[k + 1].x, path[k + 1].y));
            if (k + 2 > 3 || path[k + 2].x == -2) break;
        }
    }
    Flush();
    arrowTime = game.GetDelay();
}

void Board::undrawArrow() {
    if (path[0].x == -2) return;
    const Path shown = path;
    clearHistory();
    if (shown[1].x == -2) return;
    // Every position the line passes, end tiles and corners included, loses its highlight
    // and is redrawn (a corner twice, as it ends one segment and starts the next).
    for (int k = 0; k < 3 && shown[k + 1].x != -2; ++k) {
        const History a = shown[k];
        const History b = shown[k + 1];
        if (a.y == b.y) {
            for (int32_t x = std::min(a.x, b.x); x <= std::max(a.x, b.x); ++x) {
                SetMarked(x, a.y, false);
                updateField(x, a.y);
            }
        } else {
            for (int32_t y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y) {
                SetMarked(a.x, y, false);
                updateField(a.x, y);
            }
        }
    }
    // Near the right and bottom ring the stroke can lie partly over cells that are not on
    // the path (at the smaller scales it runs over the last row or column); redraw what the
    // pen covered so that no red is left behind.
    const float reach = std::ceil(kLinePen / 2) + 1;
    for (int k = 0; k < 3 && shown[k + 1].x != -2; ++k) {
        const Point a = midCoord(shown[k].x, shown[k].y);
        const Point b = midCoord(shown[k + 1].x, shown[k + 1].y);
        Invalidate(
            Rect(std::floor(std::min(a.x, b.x) - reach), std::floor(std::min(a.y, b.y) - reach),
                 std::ceil(std::max(a.x, b.x) + reach), std::ceil(std::max(a.y, b.y) + reach)));
    }
    Flush();
}

void Board::newGame() {
    markX = markY = -1;
    std::fill(marks.begin(), marks.end(), 0);
    // The line is forgotten, not erased: the redraw of the whole view paints over it.
    clearHistory();
    game.newGame();
    // The board's clock governs: the game starts at this whole second by it (as time() gives
    // it), with nothing paused yet.
    const std::int64_t now = nowMs();
    game.SetStartTime(static_cast<int32_t>(floorDiv(now, 1000)));
    unplayedMs = 0;
    if (IsPaused()) pausedSince = now;
    redrawAll();
    accessibility->Dealt();
}

void Board::undo() {
    if (!game.canUndo()) return;
    undrawArrow();
    const Move m = *game.undo();
    redrawCells(m);
    accessibility->Undone(m.tile);
}

void Board::redo() {
    if (!game.canRedo()) return;
    undrawArrow();
    const Move m = *game.redo();
    redrawCells(m);
    accessibility->Redone(m.tile);
}

void Board::redrawCells(const Move& m) {
    updateField(m.x1, m.y1);
    updateField(m.x2, m.y2);
}

void Board::getHint() {
    int32_t x1, y1, x2, y2;
    Path hint;
    if (!getHint_I(x1, y1, x2, y2, hint)) {
        accessibility->NoHint();
        return;
    }
    undrawArrow();
    path = hint;
    drawArrow(x1, y1, x2, y2);
    arrowTime = kHintMs; // a hint stays up whatever the display speed
    accessibility->Hint(x1, y1, x2, y2);
}

// ---------------------------------------------------------------- mouse

int32_t Board::cellIndex(float coordinate, float cellSize) {
    if (cellSize < 1) return -1;
    // Truncated towards zero, then measured from the margin; the left or top margin is -1.
    const long v = static_cast<long>(std::clamp(coordinate, -1.0e6f, 1.0e6f)) - BOARD_MARGIN;
    if (v < 0) return -1;
    return static_cast<int32_t>(v / static_cast<long>(cellSize));
}

int32_t Board::ColumnAt(float x) const {
    return cellIndex(x, tileWidth);
}

int32_t Board::RowAt(float y) const {
    return cellIndex(y, tileHeight);
}

void Board::MouseDown(Point where) {
    Point location;
    std::uint32_t buttons = 0;
    GetMouse(&location, &buttons);
    // The mouse takes over from the keyboard: its frame goes.
    setFocusShown(false);
    if (IsPaused()) {
        // Any press on the paused board goes on, and plays nothing.
        SetPaused(false);
        if (pauseHandler) pauseHandler();
        return;
    }
    const int32_t cx = ColumnAt(where.x);
    const int32_t cy = RowAt(where.y);
    if (buttons & platform::B_PRIMARY_MOUSE_BUTTON) primaryPress(cx, cy);
    if (buttons & platform::B_SECONDARY_MOUSE_BUTTON) secondaryPress(cx, cy);
    accessibility->Update();
}

void Board::primaryPress(int32_t cx, int32_t cy) {
    // Stale highlights (a hint, a right click) go; only the selected tile keeps its own.
    for (int32_t x = 0; x < GetWidth(); ++x)
        for (int32_t y = 0; y < GetHeight(); ++y)
            if (!(x == markX && y == markY) && GetMarked(x, y)) ChangeMarked(x, y, false);
    if (isCell(cx, cy)) Marked(cx, cy);
}

void Board::secondaryPress(int32_t cx, int32_t cy) {
    const int32_t id = isCell(cx, cy) ? GetField(cx, cy) : 0;
    if (id == 0) return;
    markX = markY = -1;
    int count = 0;
    for (int32_t x = 0; x < GetWidth(); ++x) {
        for (int32_t y = 0; y < GetHeight(); ++y) {
            const bool wanted = GetField(x, y) == id;
            count += wanted;
            if (GetMarked(x, y) == wanted) continue;
            SetMarked(x, y, wanted);
            Invalidate(CellRect(x, y));
            Flush();
        }
    }
    accessibility->Highlighted(id, count);
}

bool Board::isCell(int32_t x, int32_t y) const {
    return x >= 0 && y >= 0 && x < GetWidth() && y < GetHeight();
}

bool Board::GetMarked(int32_t x, int32_t y) const {
    return isCell(x, y) && marks[static_cast<std::size_t>(x + y * GetWidth())] != 0;
}

void Board::SetMarked(int32_t x, int32_t y, bool flag) {
    if (isCell(x, y)) marks[static_cast<std::size_t>(x + y * GetWidth())] = flag ? 1 : 0;
}

// ---------------------------------------------------------------- keyboard

void Board::KeyDown(std::uint32_t key, std::uint32_t modifiers) {
    const int32_t width = GetWidth();
    const int32_t height = GetHeight();
    if (width <= 0 || height <= 0 || IsPaused()) return;
    int32_t x = focusX;
    int32_t y = focusY;
    switch (key) {
    case platform::B_LEFT_ARROW:
        x = (x + width - 1) % width;
        break;
    case platform::B_RIGHT_ARROW:
        x = (x + 1) % width;
        break;
    case platform::B_UP_ARROW:
        y = (y + height - 1) % height;
        break;
    case platform::B_DOWN_ARROW:
        y = (y + 1) % height;
        break;
    case platform::B_HOME:
        x = 0;
        break;
    case platform::B_END:
        x = width - 1;
        break;
    case platform::B_PAGE_UP:
        y = 0;
        break;
    case platform::B_PAGE_DOWN:
        y = height - 1;
        break;
    case platform::B_SPACE:
    case platform::B_ENTER:
        // The framed cell is pressed as with the mouse; without the frame nothing is aimed at.
        if (!focusShown) return;
        if (key == platform::B_SPACE && (modifiers & platform::B_SHIFT_KEY))
            secondaryPress(focusX, focusY);
        else
            primaryPress(focusX, focusY);
        return;
    default:
        return;
    }
    // The first moving key only shows the frame, where it was last (the top-left cell at first).
    if (!focusShown) {
        setFocusShown(true);
        accessibility->Update();
        return;
    }
    if (x == focusX && y == focusY) return;
    const Rect old = CellRect(focusX, focusY);
    focusX = x;
    focusY = y;
    Invalidate(old);
    Invalidate(CellRect(focusX, focusY));
    Flush();
    accessibility->Update();
}

void Board::focusInEvent(QFocusEvent* event) {
    View::focusInEvent(event);
    accessibility->FocusIn();
}

void Board::setFocusShown(bool shown) {
    if (focusShown == shown) return;
    focusShown = shown;
    if (GetWidth() <= 0 || GetHeight() <= 0) return;
    Invalidate(CellRect(focusX, focusY));
    Flush();
}

void Board::Marked(int32_t x, int32_t y) {
    undrawArrow();
    const int32_t id = GetField(x, y);
    if (id == 0) return;

    if (markX == -1) {
        markX = x;
        markY = y;
        ChangeMarked(x, y, true);
        accessibility->Chosen(x, y);
        return;
    }
    if (x == markX && y == markY) {
        markX = markY = -1;
        ChangeMarked(x, y, false);
        accessibility->Unchosen(x, y);
        return;
    }
    if (id != GetField(markX, markY)) {
        const int32_t oldX = markX;
        const int32_t oldY = markY;
        ChangeMarked(markX, markY, false);
        markX = x;
        markY = y;
        ChangeMarked(x, y, true);
        accessibility->Mismatch(oldX, oldY, x, y);
        return;
    }

    // Interpreted first: a pair that cannot be removed leaves everything as it was. Then the
    // line is drawn while both tiles are still there, and the move carried out; the two tiles
    // stay on the screen, highlighted, until the line is erased.
    const PairRemoval removal = game.interpretPair(markX, markY, x, y);
    path = removal.line;
    if (!removal.removable()) {
        accessibility->NoLine(markX, markY, x, y);
        return;
    }
    drawArrow(markX, markY, x, y);
    game.executePair(removal);
    markX = markY = -1;
    accessibility->Removed(id);

    int32_t hx1, hy1, hx2, hy2;
    Path hint;
    if (!getHint_I(hx1, hy1, hx2, hy2, hint)) {
        gameTime = getCurrentTime();
        postTime(MSG_END_OF_GAME, gameTime);
    }
    if (moveHandler) moveHandler();
}

// ---------------------------------------------------------------- clock

void Board::postTime(std::uint32_t code, int32_t seconds) {
    platform::Window* window = Window();
    if (!window) return;
    platform::Message message(code);
    message.AddInt32(kTimeField, seconds);
    window->PostMessage(message);
}

void Board::Pulse() {
    pulseTime += kPulseMs;
    if (pulseTime > kClockPeriodMs) {
        pulseTime = 0;
        postTime(MSG_TIME, getTimeForGame());
    }
    if (arrowTime > 0) {
        arrowTime -= kPulseMs;
        if (arrowTime <= 0) undrawArrow();
    }
    View::Pulse();
}

int32_t Board::getTimeForGame() const {
    return tilesLeft() != 0 ? getCurrentTime() : gameTime;
}

int32_t Board::getCurrentTime() const {
    const std::int64_t seconds = floorDiv(PlayedMs(), 1000);
    return static_cast<int32_t>(std::clamp<std::int64_t>(
        seconds, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

std::int64_t Board::nowMs() const {
    return wallClock ? wallClock() : systemClockMs();
}

std::int64_t Board::PlayedMs() const {
    const std::int64_t now = IsPaused() ? pausedSince : nowMs();
    return now - std::int64_t(game.GetStartTime()) * 1000 - unplayedMs;
}

void Board::SetPlayedMs(std::int64_t ms) {
    // The start time holds whole seconds; the rest of a second goes to unplayedMs.
    const std::int64_t now = IsPaused() ? pausedSince : nowMs();
    const std::int64_t start = floorDiv(now - ms, 1000);
    game.SetStartTime(static_cast<int32_t>(start));
    unplayedMs = now - ms - start * 1000;
}

// ---------------------------------------------------------------- pause

const char Board::kPausedText[] = QT_TRANSLATE_NOOP("Board", "Paused — press P to go on");

std::string Board::PausedText() const {
    return QCoreApplication::translate("Board", kPausedText).toStdString();
}

void Board::SetPaused(bool paused) {
    if (paused == IsPaused()) return;
    const std::int64_t now = nowMs();
    if (paused) {
        // A line shown now would come back with the tiles only to vanish at once.
        undrawArrow();
        pausedSince = now;
    } else {
        // The whole pause is taken off, whatever the wall clock did meanwhile (set back or
        // on): the time played goes on exactly from where it stood.
        unplayedMs += now - pausedSince;
        pausedSince = -1;
    }
    redrawAll();
    accessibility->Paused(paused);
}

Point Board::placePausedText() {
    const std::string text = PausedText();
    const Rect bounds = Bounds();
    const float room = bounds.Width() + 1 - 2 * BOARD_MARGIN;
    float size = kPausedTextSize;
    SetFontBold(true);
    SetFontSize(size);
    while (size > kPausedTextMinSize && StringWidth(text) > room)
        SetFontSize(--size);
    const platform::View::FontHeight height = GetFontHeight();
    const float x = bounds.left + (bounds.Width() + 1 - StringWidth(text)) / 2;
    const float y = bounds.top + (bounds.Height() + 1 + height.ascent - height.descent) / 2;
    return Point(std::floor(x), std::floor(y));
}

Rect Board::PausedTextFrame() {
    const Point baseline = placePausedText();
    const platform::View::FontHeight height = GetFontHeight();
    return Rect(baseline.x, baseline.y - height.ascent, baseline.x + StringWidth(PausedText()),
                baseline.y + height.descent);
}
