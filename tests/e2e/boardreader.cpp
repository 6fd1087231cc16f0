// BoardReader: cell-by-cell comparison of a screenshot with faces rendered over the felt.
#include "tests/e2e/boardreader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// A screen pixel further than this from the expected colour in any channel is a mismatch.
constexpr int kTolerance = 10;

// Both the cell comparison, which skips these pixels, and redAlong, which counts them, depend on
// these limits.
bool isLineRed(QRgb c) {
    return qRed(c) >= 200 && qGreen(c) <= 60 && qBlue(c) <= 60;
}

// Black in a face therefore lets the felt through: face (0, 0, 0) over felt (20, 90, 40) gives
// (20, 90, 40).
QRgb lighterOf(QRgb a, QRgb b) {
    return qRgb(std::max(qRed(a), qRed(b)), std::max(qGreen(a), qGreen(b)),
                std::max(qBlue(a), qBlue(b)));
}

// A difference of exactly 10 still counts as equal, and alpha is ignored.
bool differs(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) > kTolerance ||
           std::abs(qGreen(a) - qGreen(b)) > kTolerance ||
           std::abs(qBlue(a) - qBlue(b)) > kTolerance;
}

} // namespace

int Grid::tilesLeft() const {
    return static_cast<int>(std::count_if(ids.begin(), ids.end(), [](int id) { return id != 0; }));
}

// Must succeed before any other member that compares pixels is used, since it sets both the images
// and the cell sizes in screen pixels.
bool BoardReader::load(const QString& resourceDir, int displayScale) {
    density = displayScale;
    tileWidth = kTileWidth * density;
    tileHeight = kTileHeight * density;
    margin = kMargin * density;
    const QString suffix = density > 1 ? QStringLiteral("@%1x.png").arg(density) : ".png";
    sheet = QImage(resourceDir + "/tile" + suffix).convertToFormat(QImage::Format_RGB32);
    bgnd = QImage(resourceDir + "/bgnd" + suffix).convertToFormat(QImage::Format_RGB32);
    // An image that failed to load has width 0, so the size check also catches a missing sheet. At
    // scale 1 the sheet must be at least 360 x 280 for its 9 x 5 faces.
    if (sheet.width() < 9 * tileWidth || sheet.height() < 5 * tileHeight || bgnd.isNull())
        return false;
    for (int f = 0; f < kFaces; ++f) {
        // Faces lie row by row, nine to a row: f = 10 is column 1, row 1, at (40, 56) at scale 1.
        plain[f] = sheet.copy((f % 9) * tileWidth, (f / 9) * tileHeight, tileWidth, tileHeight);
        lightened[f] = plain[f];
        bool anyLight = false;
        for (int y = 0; y < tileHeight; ++y) {
            // scanLine detaches the shared image data first, so plain[f] keeps its original
            // pixels.
            auto* line = reinterpret_cast<QRgb*>(lightened[f].scanLine(y));
            for (int x = 0; x < tileWidth; ++x) {
                const QRgb c = line[x];
                // The mask drops the alpha byte, which is set in RGB32 pixels and would make black
                // look non-zero.
                anyLight = anyLight || (c & 0xffffff) != 0;
                line[x] = qRgb(std::min(qRed(c) + 50, 255), std::min(qGreen(c) + 50, 255),
                               std::min(qBlue(c) + 50, 255));
            }
        }
        // An all-black face would render exactly like bare felt and tie with the empty candidate,
        // so no empty cell could have a clear winner.
        drawable[f] = anyLight;
    }
    return true;
}

std::optional<QPoint> BoardReader::findBoardOrigin(const QImage& shot, const QRect& window) const {
    // The top margin is 20 rows of pure felt across the whole view; only the true offset
    // lines the screen up with the felt texture.
    const int allowed = window.width() * margin / 100; // 1% of the strip's pixels
    // Tries offsets from the window's top downwards and returns the first that fits, looking at
    // fewer than 100 rows per unit of scale.
    for (int dy = 0; dy < 100 * density && window.top() + dy + margin < shot.height(); ++dy) {
        int mismatches = 0;
        // Both loops stop as soon as the limit is passed, so a wrong offset is usually dropped
        // after a few pixels.
        for (int vy = 0; vy < margin && mismatches <= allowed; ++vy)
            for (int vx = 0; vx < window.width() && mismatches <= allowed; ++vx) {
                const QPoint s(window.left() + vx, window.top() + dy + vy);
                if (!shot.rect().contains(s) || differs(shot.pixel(s), felt(vx, vy))) ++mismatches;
            }
        if (mismatches <= allowed) return QPoint(window.left(), window.top() + dy);
    }
    return std::nullopt;
}

int BoardReader::feltMismatches(const QImage& shot, QPoint origin, const QRect& view) const {
    int mismatches = 0;
    for (int vy = view.top(); vy <= view.bottom(); ++vy)
        for (int vx = view.left(); vx <= view.right(); ++vx) {
            const QPoint s = origin + QPoint(vx, vy);
            // These tests come first because felt() and pixel() need coordinates inside their
            // images; the || chain stops before calling them.
            if (vx < 0 || vy < 0 || !shot.rect().contains(s) ||
                differs(shot.pixel(s), felt(vx, vy)))
                ++mismatches;
        }
    return mismatches;
}

// Collects the cell's screen pixels and the felt beneath them once, then scores bare felt and each
// drawable face, plain and lightened, against them.
CellLook BoardReader::readCell(const QImage& shot, QPoint origin, int x, int y) const {
    const int vx0 = margin + x * tileWidth;
    const int vy0 = margin + y * tileHeight;
    const int cellPixels = tileWidth * tileHeight;
    std::vector<QRgb> screen(static_cast<size_t>(cellPixels));
    std::vector<QRgb> under(static_cast<size_t>(cellPixels));
    std::vector<bool> compared(static_cast<size_t>(cellPixels));
    for (int py = 0; py < tileHeight; ++py)
        for (int px = 0; px < tileWidth; ++px) {
            const int i = px + py * tileWidth;
            const QPoint s = origin + QPoint(vx0 + px, vy0 + py);
            // A pixel off the screenshot is read as black and still compared, so a cell that is
            // cut off tends to match badly.
            screen[size_t(i)] = shot.rect().contains(s) ? shot.pixel(s) : 0;
            under[size_t(i)] = felt(vx0 + px, vy0 + py);
            compared[size_t(i)] = !isLineRed(screen[size_t(i)]);
        }

    CellLook look;
    int best = std::numeric_limits<int>::max();
    int second = std::numeric_limits<int>::max();
    // Counts mismatches against one candidate, giving up once it cannot rank in the top two.
    auto consider = [&](const QImage* face, int id, bool lit) {
        int mismatches = 0;
        // Stopping at `second` leaves mismatches equal to it, so neither branch below records the
        // candidate.
        for (int i = 0; i < cellPixels && mismatches < second; ++i) {
            if (!compared[size_t(i)]) continue;
            // i runs row by row: at a tile width of 40, i = 85 is row 2, column 5.
            const QRgb expected =
                face ? lighterOf(reinterpret_cast<const QRgb*>(
                                     face->constScanLine(i / tileWidth))[i % tileWidth],
                                 under[size_t(i)])
                     : under[size_t(i)];
            mismatches += differs(screen[size_t(i)], expected);
        }
        if (mismatches < best) {
            // The old best moves down to second before it is overwritten; otherwise the runner-up
            // count would be lost.
            second = best;
            best = mismatches;
            look.id = id;
            look.lit = lit;
        } else if (mismatches < second) {
            second = mismatches;
        }
    };
    consider(nullptr, 0, false);
    for (int f = 0; f < kFaces; ++f) {
        if (!drawable[f]) continue;
        // Ids are face index plus one, which leaves 0 for the empty cell.
        consider(&plain[f], f + 1, false);
        consider(&lightened[f], f + 1, true);
    }
    look.mismatches = best;
    look.runnerUp = second;
    // A clear winner differs in few pixels and in far fewer than any other candidate.
    if (best > cellPixels / 6 || best * 2 >= second) look.id = -1;
    // At scale 1 a cell has 2240 pixels, so best may be at most 373; a best of 100 also needs a
    // runner-up of at least 201. When the match is rejected only id changes, while lit and both
    // counts still describe the best candidate.
    return look;
}

BoardLook BoardReader::read(const QImage& shot, QPoint origin, int width, int height) const {
    BoardLook look;
    look.grid = Grid(width, height);
    look.lit.assign(static_cast<size_t>(width * height), false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const CellLook cell = readCell(shot, origin, x, y);
            // The cell keeps id 0 in the grid, the same as an empty one, so a caller must check
            // `unrecognised` to tell them apart.
            if (cell.id < 0) {
                ++look.unrecognised;
                continue;
            }
            look.grid.at(x, y) = cell.id;
            look.lit[static_cast<size_t>(x + y * width)] = cell.lit;
        }
    return look;
}

// Uses the loaded scale: at scale 1, cell (2, 1) has its centre at origin + (120, 104).
QPoint BoardReader::cellCentre(QPoint origin, int x, int y) const {
    return origin +
           QPoint(margin + x * tileWidth + tileWidth / 2, margin + y * tileHeight + tileHeight / 2);
}

QPoint BoardReader::pathPoint(QPoint origin, QPoint p, int width, int height) {
    // The ring lines lie 10 pixels from the view's left and top edges; the right and bottom
    // ones are placed from the tile size, so they are not mirror images of the other two.
    int x = kMargin + p.x() * kTileWidth + kTileWidth / 2;
    // On a board 14 cells wide, p.x() == 14 gives 14 * 40 + 10 + 20 = 590, where the formula for
    // inner cells would give 600.
    if (p.x() == -1)
        x = 10;
    else if (p.x() == width)
        x = p.x() * kTileWidth + 10 + kTileWidth / 2;
    int y = kMargin + p.y() * kTileHeight + kTileHeight / 2;
    // The bottom ring adds 5 where the right one adds 10: with 6 rows, y is 6 * 56 + 5 + 28 = 369.
    if (p.y() == -1)
        y = 10;
    else if (p.y() == height)
        y = p.y() * kTileHeight + 5 + kTileHeight / 2;
    return origin + QPoint(x, y);
}

double BoardReader::redAlong(const QImage& shot, QPoint origin, const std::vector<QPoint>& points,
                             int width, int height) {
    int samples = 0;
    int red = 0;
    // Each pair of neighbouring points is one segment. Fewer than two points give no samples, and
    // the result is 0.
    for (size_t k = 0; k + 1 < points.size(); ++k) {
        const QPoint a = pathPoint(origin, points[k], width, height);
        const QPoint b = pathPoint(origin, points[k + 1], width, height);
        // Samples lie about 3 pixels apart: a 40-pixel segment has 13 steps and 14 samples. The
        // minimum of 1 avoids dividing by zero when both points coincide.
        const int steps = std::max(1, (b - a).manhattanLength() / 3);
        for (int i = 0; i <= steps; ++i) {
            // Multiplying before dividing keeps rounding from building up: 40 / 13 rounds to 3,
            // which would end the segment at 39 instead of 40.
            const QPoint s = a + (b - a) * i / steps;
            ++samples;
            // A sample off the screen counts as not red but stays in the total, so it lowers the
            // share.
            red += shot.rect().contains(s) && isLineRed(shot.pixel(s));
        }
    }
    return samples ? double(red) / samples : 0.0;
}
