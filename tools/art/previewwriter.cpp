// PreviewWriter: renders the sheet with the board's blend so the pictures can be judged.
#include "previewwriter.h"

#include <QDir>
#include <QPainter>

#include <algorithm>
#include <array>

namespace {

struct Scale {
    const char* name;
    int w, h;
};

// The cell sizes the board uses at its scales 1.0, 0.8, 0.6 and 0.4.
constexpr std::array<Scale, 4> scales = {
    {{"100", 40, 56}, {"080", 32, 44}, {"060", 24, 33}, {"040", 16, 22}}};
constexpr int margin = 20;

} // namespace

// Covers the whole uninitialised image with felt repeated from the top left corner. The widest
// board is 400 pixels and main's felt 287, so a join between two repeats is in view there.
QImage PreviewWriter::feltBoard(const QImage& felt, int w, int h) {
    QImage board(w, h, QImage::Format_RGB32);
    QPainter p(&board);
    p.drawTiledPixmap(QRect(0, 0, w, h), QPixmap::fromImage(felt));
    return board;
}

// Keeps the lighter value of each channel: ink (22, 26, 34) over felt (16, 50, 26) gives (22, 50,
// 34). The face must lie wholly inside the target, which write ensures by sizing the board from
// the same cells and margin.
void PreviewWriter::drawMax(QImage& target, const QImage& face, int left, int top) {
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x) {
            const QRgb a = target.pixel(left + x, top + y);
            const QRgb b = face.pixel(x, y);
            target.setPixel(left + x, top + y,
                            qRgb(std::max(qRed(a), qRed(b)), std::max(qGreen(a), qGreen(b)),
                                 std::max(qBlue(a), qBlue(b))));
        }
}

// Raises a copy, so the caller's face stays as it was. The cap at 255 matters because qRgb keeps
// only the low eight bits of a channel: 236 + 50 would come out as 30.
QImage PreviewWriter::lighten(const QImage& face) {
    QImage out = face.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = out.pixel(x, y);
            out.setPixel(x, y,
                         qRgb(std::min(255, qRed(c) + 50), std::min(255, qGreen(c) + 50),
                              std::min(255, qBlue(c) + 50)));
        }
    return out;
}

// Faces lie nine to a row, so index 13 is column 4 of row 1 and is copied from (160, 56).
QImage PreviewWriter::cut(const QImage& sheet, int index, int w, int h) {
    const QImage face = sheet.copy((index % 9) * 40, (index / 9) * 56, 40, 56);
    if (w == 40 && h == 56) return face;
    // As the board cuts its faces: the sheet drawn into the cell with bilinear filtering.
    QImage cell(w, h, QImage::Format_RGB32);
    QPainter p(&cell);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(0, 0, w, h), face, QRectF(0, 0, 40, 56));
    return cell;
}

bool PreviewWriter::write(const QImage& sheet, const QImage& felt, const QString& dir) {
    if (!QDir().mkpath(dir)) return false;
    for (const Scale& s : scales) {
        for (bool highlighted : {false, true}) {
            QImage board = feltBoard(felt, 2 * margin + 9 * s.w, 2 * margin + 5 * s.h);
            for (int i = 0; i < 45; ++i) {
                QImage face = cut(sheet, i, s.w, s.h);
                // Lightened before the blend, so the felt's own values are not raised.
                if (highlighted) face = lighten(face);
                drawMax(board, face, margin + (i % 9) * s.w, margin + (i / 9) * s.h);
            }
            const QString base =
                dir + QStringLiteral("/scale-%1%2")
                          .arg(QString::fromLatin1(s.name), highlighted ? "-lit" : "");
            if (!board.save(base + ".png")) return false;
            // The fast transformation repeats pixels without blending them, so each becomes a
            // sharp 3 x 3 block.
            if (!board.scaled(board.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                     .save(base + "-x3.png"))
                return false;
        }
    }
    return true;
}

bool PreviewWriter::writeIcons(const QList<QImage>& icons, const QString& dir) {
    if (!QDir().mkpath(dir)) return false;
    // Enlarge the small ones so their pixels can be judged; 256 stays as it is.
    auto zoom = [](int size) { return size <= 32 ? 4 : size <= 64 ? 2 : 1; };
    // A first pass finds the picture's size, with 10 pixels before the first icon and after each
    // one. For main's seven sizes the enlarged widths add up to 896, so width becomes 976 and
    // height 256.
    int width = 10, height = 0;
    for (const QImage& icon : icons) {
        width += icon.width() * zoom(icon.width()) + 10;
        height = std::max(height, icon.height() * zoom(icon.width()));
    }
    // Each band holds the enlarged row from 10 down and the row at actual size from height + 20,
    // with 256 pixels kept for it. A height of 256 gives a band of 552.
    const int band = height + 20 + 256 + 20;
    QImage out(width, 2 * band, QImage::Format_RGB32);
    QPainter p(&out);
    p.fillRect(0, 0, width, band, QColor(236, 236, 236));
    p.fillRect(0, band, width, band, QColor(44, 46, 52));
    for (int ground = 0; ground < 2; ++ground) {
        int x = 10;
        for (const QImage& icon : icons) {
            const int z = zoom(icon.width());
            p.drawImage(
                x, ground * band + 10,
                icon.scaled(icon.size() * z, Qt::IgnoreAspectRatio, Qt::FastTransformation));
            p.drawImage(x, ground * band + height + 20, icon);
            x += icon.width() * z + 10;
        }
    }
    p.end();
    return out.save(dir + QStringLiteral("/icons.png"));
}
