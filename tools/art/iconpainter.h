// IconPainter: the application icon, a matched pair of tiles joined by a red line.
#pragma once

#include <QImage>
#include <QString>

class QPainter;

class IconPainter {
public:
    // The icon as a transparent square picture of size x size pixels; the geometry is snapped
    // to whole pixels at each size, so the small icons stay crisp.
    static QImage paint(int size);
    // The same drawing as a scalable SVG file, 256 units square.
    static bool writeSvg(const QString& fileName);

private:
    static void draw(QPainter& p, double size, bool snap);
};
