// IconPainter: two ivory tiles, each showing one ornamental circle, joined over the top by the
// red three-segment line the game draws between a removed pair.
#include "iconpainter.h"

#include "inks.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace {

QRectF snapped(QRectF r, bool snap) {
    if (!snap) return r;
    return QRectF(QPointF(std::round(r.left()), std::round(r.top())),
                  QPointF(std::round(r.right()), std::round(r.bottom())));
}

// One tile: a dark rim, the thickness along the right and bottom, the ivory face, and on the
// face a blue-ringed circle with a red heart.
void tile(QPainter& p, QRectF r, double unit, bool snap) {
    const double side = std::max(1.0, snap ? std::round(r.width() * 0.1) : r.width() * 0.1);
    const double rim = std::max(1.0, snap ? std::round(unit * 3) : unit * 3);
    const double corner = std::max(1.0, r.width() * 0.08);
    p.setPen(Qt::NoPen);
    p.setBrush(inks::rimDark);
    p.drawRoundedRect(r, corner, corner);
    QLinearGradient sideGrad(r.topLeft(), r.bottomRight());
    sideGrad.setColorAt(0, inks::sideTop);
    sideGrad.setColorAt(1, inks::sideBottom);
    const QRectF body = r.adjusted(rim, rim, -rim, -rim);
    p.setBrush(sideGrad);
    p.drawRoundedRect(body, corner * 0.7, corner * 0.7);
    const QRectF face = snapped(body.adjusted(0, 0, -side, -side), snap);
    QLinearGradient faceGrad(face.topLeft(), face.bottomLeft());
    faceGrad.setColorAt(0, inks::faceLight);
    faceGrad.setColorAt(1, inks::faceBottom);
    p.setBrush(faceGrad);
    p.drawRoundedRect(face, corner * 0.6, corner * 0.6);

    const QPointF c = face.center();
    const double R = face.width() * 0.36;
    p.setBrush(inks::blue);
    p.drawEllipse(c, R, R);
    if (R >= 3) {
        p.setBrush(inks::ivory);
        p.drawEllipse(c, R * 0.68, R * 0.68);
    }
    p.setBrush(inks::red);
    p.drawEllipse(c, R * 0.46, R * 0.46);
    if (R >= 6) {
        p.setBrush(inks::ivory);
        p.drawEllipse(c, R * 0.14, R * 0.14);
    }
}

} // namespace

void IconPainter::draw(QPainter& p, double s, bool snap) {
    p.setRenderHint(QPainter::Antialiasing);
    const double u = s / 256.0;
    // Two tiles, staggered: one at the top left, its partner at the bottom right.
    QRectF first = snapped(QRectF(4 * u, 4 * u, 104 * u, 146 * u), snap);
    QRectF second = snapped(QRectF(148 * u, 106 * u, 104 * u, 146 * u), snap);
    if (snap && s <= 16) {
        // Too few pixels to scale down to: tiles of 8 x 11 pixels, hand placed.
        first = QRectF(0, 0, 8, 11);
        second = QRectF(8, 5, 8, 11);
    }
    tile(p, first, u, snap);
    tile(p, second, u, snap);

    // The joining line, as the game draws it between a removed pair: out of the first tile to
    // the right, then down into the second.
    double pen = std::max(2.0, 18 * u);
    double rim = std::max(1.0, 3 * u);
    double y = snap && s <= 16 ? 3.0 : first.top() + first.height() * 0.45;
    double x = second.left() + second.width() * 0.45;
    if (snap) {
        // Whole-pixel widths, centred so the edges fall on pixel boundaries.
        pen = std::round(pen);
        rim = std::round(rim);
        const double offset = int(pen) % 2 ? 0.5 : 0.0;
        y = std::floor(y) + offset;
        x = std::floor(x) + offset;
    }
    QPainterPath line;
    line.moveTo(first.right() - 6 * u, y);
    line.lineTo(x, y);
    line.lineTo(x, second.top() + 6 * u);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(inks::darkRed, pen + 2 * rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(line);
    p.setPen(QPen(QColor(236, 30, 30), pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(line);
}

QImage IconPainter::paint(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    draw(p, size, true);
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

bool IconPainter::writeSvg(const QString& fileName) {
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(256, 256));
    svg.setViewBox(QRectF(0, 0, 256, 256));
    svg.setTitle(QStringLiteral("Kelvaro"));
    svg.setDescription(QStringLiteral("Two matching tiles joined by a red line"));
    QPainter p;
    if (!p.begin(&svg)) return false;
    draw(p, 256, false);
    if (!p.end()) return false;
    // The generator states the size in millimetres; icon themes expect plain pixels.
    QString text = QString::fromUtf8(buffer.data());
    text.replace(QRegularExpression(QStringLiteral(R"(width="[0-9.]+mm" height="[0-9.]+mm")")),
                 QStringLiteral(R"(width="256" height="256")"));
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(text.toUtf8()) == text.toUtf8().size();
}
