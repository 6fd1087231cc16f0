// TilePainter: draws the 45 tile faces and lays them out as the 9 x 5 tile sheet.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <initializer_list>

class QPainter;

class TilePainter {
public:
    static constexpr int faceWidth = 40;
    static constexpr int faceHeight = 56;
    static constexpr int columns = 9;
    static constexpr int rows = 5;
    static constexpr int faceCount = columns * rows;

    // Fails (returns false, with a message) when a font the faces need is not installed, so a
    // substitute font never slips into the committed pictures.
    static bool checkFonts(QString* problem);

    // The sheet at `density` device pixels per sheet pixel (1, 2 or 3): 360 x 280 at 1, face
    // i at column i % 9, row i / 9. `felt` is the felt of the same density.
    static QImage paintSheet(const QImage& felt, int density = 1);
    // One face, 40 x 56 times the density; `felt` is the texture face 44 is cut from.
    static QImage paintFace(int index, const QImage& felt, int density = 1);

    // Whether device pixel (x, y) of a face at this density lies in one of the two cut
    // corners: at density 1 the pixels with x + y <= 3 and (39 - x) + (55 - y) <= 3, at
    // higher densities the same triangles measured at the device pixels' centres.
    static bool inCorner(int x, int y, int density);

private:
    explicit TilePainter(QPainter& p) : p(p) {}

    static QImage tileBody(int density);
    static void setCorners(QImage& face, int density);

    void characters(int n);
    void circles(int n);
    void bamboos(int n);
    void winter();
    void autumn();
    void spring();
    void summer();
    void wind(int which);
    void greenDragon();
    void redDragon();
    void whiteDragon();
    void bambooFlower();
    void orchid();
    void plum();
    void chrysanthemum();

    // Building blocks.
    void glyph(const QString& text, const QFont& font, QPointF centre, const QColor& ink,
               double embolden = 0.0);
    void indexMark(const QString& text, const QColor& ink);
    void label(const QString& text, const QColor& ink);
    void dot(QPointF centre, double r, const QColor& ink);
    void bigCircle(QPointF centre);
    void stick(QPointF centre, double length, double width, const QColor& ink, double angle = 0.0);
    void bird();
    void panel(const QColor& skyTop, const QColor& skyBottom, const QColor& ground, double horizon);
    void trunk(const QColor& ink, bool bare);
    void leaf(QPointF base, double angle, double length, const QColor& ink, double breadth = 1.0);
    void foliage(QPointF centre, double rx, double ry, std::initializer_list<QColor> colours,
                 int count, unsigned seed, double size);
    void blossom(QPointF centre, double r, const QColor& petal, const QColor& heart);

    static QFont cjkFont(double pixels);
    static QFont latinFont(double pixels, bool bold, bool condensed);

    QPainter& p;
};
