// PreviewWriter: the tile sheet as the board shows it, on the felt at every board scale.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

class PreviewWriter {
public:
    // Writes, for each board scale, the 45 faces laid out 9 x 5 on the felt as the board
    // draws them (normal, and highlighted: +50 per channel), plus a 3x enlargement of each.
    // Returns false when a file cannot be written.
    static bool write(const QImage& sheet, const QImage& felt, const QString& dir);
    // Writes icons.png: every icon at its own size and enlarged, on a light and a dark ground.
    static bool writeIcons(const QList<QImage>& icons, const QString& dir);

    // The board's way of putting a face on the felt: per channel the lighter of the two wins.
    static void drawMax(QImage& target, const QImage& face, int left, int top);
    // The highlighted face: every channel raised by 50, clamped at 255.
    static QImage lighten(const QImage& face);
    // A face cut from the sheet and scaled to a cell of w x h pixels.
    static QImage cut(const QImage& sheet, int index, int w, int h);
    // The felt repeated over a w x h picture from its top-left corner.
    static QImage feltBoard(const QImage& felt, int w, int h);
};
