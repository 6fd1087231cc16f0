// BoardReader: recognises the board from a screenshot, cell by cell, against the tile sheet.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// A board position as the test sees it: tile ids row by row, 0 for an empty cell.
struct Grid {
    int width = 0;
    int height = 0;
    std::vector<int> ids;

    Grid() = default;
    Grid(int w, int h) : width(w), height(h), ids(static_cast<size_t>(w * h), 0) {}
    int at(int x, int y) const { return ids[static_cast<size_t>(x + y * width)]; }
    int& at(int x, int y) { return ids[static_cast<size_t>(x + y * width)]; }
    int at(QPoint p) const { return at(p.x(), p.y()); }
    int& at(QPoint p) { return at(p.x(), p.y()); }
    int tilesLeft() const;
    bool operator==(const Grid&) const = default;
};

// What one cell shows: felt only (id 0), or face id-1 of the sheet, plain or lightened.
struct CellLook {
    int id = -1; // -1: matches nothing well enough
    bool lit = false;
    int mismatches = 0; // pixels that differ from the best candidate
    int runnerUp = 0;   // the same count for the second-best candidate
};

// The board as read from one screenshot.
struct BoardLook {
    Grid grid;
    std::vector<bool> lit; // row by row, like grid.ids
    int unrecognised = 0;  // cells that matched no candidate clearly
    bool isLit(QPoint p) const { return lit[static_cast<size_t>(p.x() + p.y() * grid.width)]; }
};

// The board draws each face over the tiled felt, keeping per channel the lighter of the two,
// and a highlighted face is the face plus 50 per channel first. The reader renders every
// candidate the same way over the felt under the cell and keeps the one that differs in the
// fewest pixels. Pixels of the red joining line are left out of the comparison, so a tile
// under a line is still recognised. Works at scale 1.0 (40 x 56 cells), the scale of the 14x6
// and 18x8 boards on a 1280 x 1024 screen; on a screen with a display scale of 2 or 3 it reads
// the board in device pixels against the sheet and felt of that density (80 x 112 cells at 2).
class BoardReader {
public:
    static constexpr int kTileWidth = 40;
    static constexpr int kTileHeight = 56;
    static constexpr int kMargin = 20;
    static constexpr int kFaces = 45;

    // Reads tile.png and bgnd.png from the resource folder (tile@2x.png and bgnd@2x.png for
    // a display scale of 2); false when either is missing.
    bool load(const QString& resourceDir, int displayScale = 1);
    int scale() const { return density; }

    // The screen position of the board view's top-left pixel inside `window`: the view spans
    // the window's width and starts below the menu bar, whose height is found by matching
    // the felt of the top margin.
    std::optional<QPoint> findBoardOrigin(const QImage& shot, const QRect& window) const;

    CellLook readCell(const QImage& shot, QPoint origin, int x, int y) const;
    BoardLook read(const QImage& shot, QPoint origin, int width, int height) const;

    // Screen point of the centre of cell (x, y).
    QPoint cellCentre(QPoint origin, int x, int y) const;
    // Screen point where the joining line passes a path point; -1 and width/height are the
    // border ring round the grid. At display scale 1.
    static QPoint pathPoint(QPoint origin, QPoint point, int width, int height);
    // Share (0..1) of the points along the line through `points` that show the line's red.
    static double redAlong(const QImage& shot, QPoint origin, const std::vector<QPoint>& points,
                           int width, int height);

    // Pixels of the view's rectangle `view` (view coordinates, screen pixels) that do not show
    // the felt; pixels off the screen count as not showing it.
    int feltMismatches(const QImage& shot, QPoint origin, const QRect& view) const;

    QRgb felt(int viewX, int viewY) const {
        return bgnd.pixel(viewX % bgnd.width(), viewY % bgnd.height());
    }

private:
    int density = 1;
    int tileWidth = kTileWidth; // in screen pixels
    int tileHeight = kTileHeight;
    int margin = kMargin;
    QImage sheet;
    QImage bgnd;
    std::array<QImage, kFaces> plain;
    std::array<QImage, kFaces> lightened;
    std::array<bool, kFaces> drawable{}; // all-black faces leave only felt and are skipped
};
