// TilePainter: the tile body with its bevel, and the picture of every face.
#include "tilepainter.h"

#include "inks.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int W = TilePainter::faceWidth;
constexpr int H = TilePainter::faceHeight;

// The drawable face, inside the bevel: pixels 2..34 across, 2..50 down.
const QRectF inner(2, 2, 33, 49);
constexpr double cx = 18.5;
constexpr double cy = 26.5;

const char* const cjkFamily = "WenQuanYi Micro Hei";
const char* const latinFamily = "DejaVu Sans";

QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// A device pixel's centre in sheet pixels, shifted so that at density 1 it is the pixel's own
// index: the body's diagonals and shading are measured there, its straight edges by the sheet
// pixel the device pixel falls in.
double centreAt(int device, int density) {
    return (device + 0.5) / density - 0.5;
}

} // namespace

bool TilePainter::inCorner(int x, int y, int density) {
    const double u = centreAt(x, density), v = centreAt(y, density);
    return u + v <= 3 || (W - 1 - u) + (H - 1 - v) <= 3;
}

bool TilePainter::checkFonts(QString* problem) {
    const QStringList families = QFontDatabase::families();
    for (const char* family : {cjkFamily, latinFamily}) {
        if (!families.contains(QString::fromLatin1(family))) {
            *problem = QStringLiteral("font \"%1\" is not installed").arg(family);
            return false;
        }
    }
    return true;
}

QFont TilePainter::cjkFont(double pixels) {
    QFont f(QString::fromLatin1(cjkFamily));
    f.setPixelSize(int(std::lround(pixels)));
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont TilePainter::latinFont(double pixels, bool bold, bool condensed) {
    QFont f(QString::fromLatin1(latinFamily));
    f.setPixelSize(int(std::lround(pixels)));
    f.setBold(bold);
    if (condensed) f.setStretch(QFont::Condensed);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// The tile without a picture: a 1-pixel rim, a 3-pixel side (the tile's thickness) along the
// right and bottom, and the ivory face with a light top-left and a shaded bottom-right bevel.
// The two cut corners are pure black so the felt shows through them on the board.
// At a higher density the straight rims and sides are as many device pixels wide as the
// density, and the diagonals (the cut corners and the rims along them) and the shading are
// measured at each device pixel's centre, so they come out finer rather than stepped.
QImage TilePainter::tileBody(int density) {
    QImage img(W * density, H * density, QImage::Format_RGB32);
    for (int dy = 0; dy < img.height(); ++dy)
        for (int dx = 0; dx < img.width(); ++dx) {
            const int x = dx / density, y = dy / density; // the sheet pixel
            const double u = centreAt(dx, density), v = centreAt(dy, density);
            const double d1 = u + v;
            const double d2 = (W - 1 - u) + (H - 1 - v);
            QColor c;
            if (d1 <= 3 || d2 <= 3)
                c = QColor(0, 0, 0);
            else if (d1 <= 4 || x == 0 || y == 0)
                c = inks::rimLight;
            else if (d2 <= 4 || x == W - 1 || y == H - 1)
                c = inks::rimDark;
            else if (x >= W - 4 || y >= H - 4) {
                // The side: the bottom face of the block is a little darker than the right.
                const bool bottom = y >= H - 4 && (H - 1 - v) <= (W - 1 - u);
                c = mix(inks::sideTop, inks::sideBottom, v / H);
                if (bottom) c = mix(c, inks::sideBottom, 0.45);
                if (x == W - 4 || y == H - 4) c = c.darker(112);
            } else if (d1 <= 5 || x == 1 || y == 1)
                c = inks::faceLight;
            else if (x == W - 5 || y == H - 5)
                c = inks::faceShade;
            else {
                c = mix(inks::faceTop, inks::faceBottom, v / H);
                // A soft glow towards the top left makes the face read as slightly domed.
                const double glow = std::max(0.0, 1.0 - d1 / 30.0);
                c = mix(c, inks::faceLight, glow * 0.35);
            }
            img.setPixel(dx, dy, c.rgb());
        }
    return img;
}

void TilePainter::setCorners(QImage& face, int density) {
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x) {
            if (inCorner(x, y, density))
                face.setPixel(x, y, qRgb(0, 0, 0));
            else if ((face.pixel(x, y) & 0xffffff) == 0)
                face.setPixel(x, y, qRgb(1, 1, 1)); // only the corners are pure black
        }
}

QImage TilePainter::paintSheet(const QImage& felt, int density) {
    QImage sheet(W * columns * density, H * rows * density, QImage::Format_RGB32);
    QPainter p(&sheet);
    for (int i = 0; i < faceCount; ++i)
        p.drawImage(QPoint((i % columns) * W * density, (i / columns) * H * density),
                    paintFace(i, felt, density));
    return sheet;
}

QImage TilePainter::paintFace(int index, const QImage& felt, int density) {
    if (index == 35 || index == 43) {
        QImage black(W * density, H * density, QImage::Format_RGB32);
        black.fill(qRgb(0, 0, 0));
        return black;
    }
    if (index == 44)
        return felt.copy(0, 0, W * density, H * density).convertToFormat(QImage::Format_RGB32);

    QImage face = tileBody(density);
    {
        QPainter p(&face);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Everything below is drawn in sheet pixels.
        p.scale(density, density);
        p.setClipRect(inner);
        TilePainter t(p);
        if (index < 9)
            t.characters(index + 1);
        else if (index < 18)
            t.circles(index - 8);
        else if (index < 27)
            t.bamboos(index - 17);
        else if (index == 27)
            t.winter();
        else if (index == 28)
            t.autumn();
        else if (index == 29)
            t.spring();
        else if (index == 30)
            t.summer();
        else if (index < 35)
            t.wind(index - 31);
        else if (index == 36)
            t.greenDragon();
        else if (index == 37)
            t.redDragon();
        else if (index == 38)
            t.whiteDragon();
        else if (index == 39)
            t.bambooFlower();
        else if (index == 40)
            t.orchid();
        else if (index == 41)
            t.plum();
        else
            t.chrysanthemum();
    }
    setCorners(face, density);
    return face;
}

// ---- building blocks ------------------------------------------------------------------

// Text as an outline centred on its own ink (not on the font's line box), so characters of
// different shapes sit optically in the same place. `embolden` strokes the outline too.
void TilePainter::glyph(const QString& text, const QFont& font, QPointF centre, const QColor& ink,
                        double embolden) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    // Whole-pixel placement keeps horizontal and vertical strokes sharp.
    const QPointF shift = centre - box.center();
    path.translate(std::round(shift.x()), std::round(shift.y()));
    p.fillPath(path, ink);
    if (embolden > 0)
        p.strokePath(path, QPen(ink, embolden, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// The small index in the top-left corner of the face (numbers, wind and dragon letters).
void TilePainter::indexMark(const QString& text, const QColor& ink) {
    p.save();
    p.setFont(latinFont(8, true, false));
    p.setPen(ink);
    p.drawText(QRectF(3, 3, 8, 9), Qt::AlignCenter, text);
    p.restore();
}

// The name under a flower picture.
void TilePainter::label(const QString& text, const QColor& ink) {
    p.save();
    p.setFont(latinFont(8, true, true));
    p.setPen(ink);
    p.drawText(QRectF(2, 41, 33, 10), Qt::AlignHCenter | Qt::AlignVCenter, text);
    p.restore();
}

// A circle-suit dot: a coloured disc with an ivory ring, a coloured heart and an ivory eye;
// bigger dots get a ring of notches on the outer band.
void TilePainter::dot(QPointF c, double r, const QColor& ink) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ink.darker(135));
    p.drawEllipse(c, r, r);
    p.setBrush(ink);
    p.drawEllipse(c, r - 0.7, r - 0.7);
    p.setBrush(inks::ivory);
    p.drawEllipse(c, r * 0.64, r * 0.64);
    p.setBrush(ink);
    p.drawEllipse(c, r * 0.44, r * 0.44);
    if (r >= 5) {
        p.setBrush(inks::ivory);
        p.drawEllipse(c, r * 0.16, r * 0.16);
    }
    if (r >= 6.0) {
        p.setBrush(inks::ivory);
        for (int k = 0; k < 8; ++k) {
            const double a = k * M_PI / 4 + M_PI / 8;
            p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * (r * 0.82), r * 0.07 + 0.35,
                          r * 0.07 + 0.35);
        }
    }
    p.restore();
}

// The one large circle: a blue rim, a wreath of green petals, a red flower at the heart.
void TilePainter::bigCircle(QPointF c) {
    p.save();
    p.setPen(Qt::NoPen);
    const double R = 15.0;
    p.setBrush(inks::darkBlue);
    p.drawEllipse(c, R, R);
    p.setBrush(inks::blue);
    p.drawEllipse(c, R - 0.8, R - 0.8);
    p.setBrush(inks::ivory);
    p.drawEllipse(c, R - 2.6, R - 2.6);
    // Petals of the wreath, pointing outwards.
    for (int k = 0; k < 12; ++k) {
        p.save();
        p.translate(c);
        p.rotate(k * 30.0);
        p.setBrush(k % 2 ? inks::green : inks::darkGreen);
        p.drawEllipse(QPointF(0, -8.6), 1.9, 3.2);
        p.restore();
    }
    p.setBrush(inks::darkRed);
    p.drawEllipse(c, 5.6, 5.6);
    p.setBrush(inks::red);
    p.drawEllipse(c, 5.0, 5.0);
    // A six-petalled ivory star in the red heart.
    for (int k = 0; k < 6; ++k) {
        p.save();
        p.translate(c);
        p.rotate(k * 60.0);
        p.setBrush(inks::ivory);
        p.drawEllipse(QPointF(0, -2.7), 0.9, 1.7);
        p.restore();
    }
    p.setBrush(inks::red);
    p.drawEllipse(c, 1.3, 1.3);
    p.restore();
}

// One bamboo stick, vertical unless turned by `angle` degrees: a rounded stem with a light
// streak and three joints.
void TilePainter::stick(QPointF c, double length, double width, const QColor& ink, double angle) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    const double hl = length / 2;
    const double hw = width / 2;
    p.setPen(QPen(ink.darker(170), 0.8));
    p.setBrush(ink);
    p.drawRoundedRect(QRectF(-hw, -hl, width, length), hw * 0.8, hw * 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(ink.lighter(150));
    p.drawRoundedRect(QRectF(-hw * 0.45, -hl + 1.2, hw * 0.5, length - 2.4), 0.4, 0.4);
    // Joints: a dark band a little wider than the stem, at both ends and in the middle.
    p.setBrush(ink.darker(170));
    for (double y : {-hl + 1.0, 0.0, hl - 1.0}) {
        p.drawRoundedRect(QRectF(-hw - 0.5, y - 0.7, width + 1.0, 1.4), 0.6, 0.6);
    }
    p.restore();
}

// Bamboo 1: a bird on a bamboo perch, a peacock-like tail sweeping down behind it.
void TilePainter::bird() {
    p.save();
    p.setPen(Qt::NoPen);
    // Tail feathers, each with an eye at its tip.
    for (int k = 0; k < 4; ++k) {
        p.save();
        p.translate(15.5, 31);
        p.rotate(36 + k * 16);
        p.setBrush(k % 2 ? inks::darkGreen : inks::green);
        p.drawEllipse(QPointF(0, 5.5), 1.7, 6.0);
        p.setBrush(inks::gold);
        p.drawEllipse(QPointF(0, 10.3), 1.9, 2.1);
        p.setBrush(inks::blue);
        p.drawEllipse(QPointF(0, 10.3), 1.1, 1.3);
        p.restore();
    }
    // The perch, over the tail.
    stick(QPointF(20, 44.5), 25, 4.2, inks::green, 90);
    // Legs.
    p.setPen(QPen(inks::darkRed, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20.5, 34.5), QPointF(19.5, 42.5));
    p.drawLine(QPointF(24, 34), QPointF(25, 42.5));
    p.setPen(Qt::NoPen);
    // Body: a teardrop from the neck down to the tail.
    QPainterPath body;
    body.moveTo(26, 15.5);
    body.cubicTo(33.5, 20, 32.5, 33, 23, 36);
    body.cubicTo(18.5, 37.2, 14.5, 35, 12.5, 31.5);
    body.cubicTo(15.5, 27, 19.5, 20.5, 26, 15.5);
    p.fillPath(body, inks::darkGreen);
    p.save();
    p.translate(0.6, 0.2);
    p.scale(0.96, 0.96);
    p.translate(0.5, 1.0);
    p.fillPath(body, inks::green);
    p.restore();
    // Golden breast.
    p.save();
    p.translate(27.6, 26);
    p.rotate(-18);
    p.setBrush(inks::gold);
    p.drawEllipse(QPointF(0, 0), 2.9, 6.4);
    p.restore();
    // Wing with two feather lines.
    QPainterPath wing;
    wing.moveTo(24, 21);
    wing.cubicTo(26, 27, 23, 33, 15.5, 33.5);
    wing.cubicTo(17, 28, 19.5, 23, 24, 21);
    p.fillPath(wing, inks::darkGreen);
    p.setPen(QPen(inks::lightGreen, 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(22.5, 25), QPointF(18, 31));
    p.drawLine(QPointF(23.8, 28), QPointF(20.5, 32));
    p.setPen(Qt::NoPen);
    // Head with crest, beak and eye.
    p.setPen(QPen(inks::red, 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(25.5, 9.5), QPointF(23.5, 5.0));
    p.drawLine(QPointF(27.0, 9.0), QPointF(27.0, 4.2));
    p.drawLine(QPointF(28.5, 9.5), QPointF(30.5, 5.2));
    p.setPen(Qt::NoPen);
    p.setBrush(inks::red);
    for (QPointF tip : {QPointF(23.5, 5.0), QPointF(27.0, 4.2), QPointF(30.5, 5.2)})
        p.drawEllipse(tip, 0.9, 0.9);
    p.setBrush(inks::darkRed);
    p.drawEllipse(QPointF(27.2, 13.2), 4.6, 4.6);
    p.setBrush(inks::red);
    p.drawEllipse(QPointF(27.0, 13.0), 4.1, 4.1);
    QPainterPath beak;
    beak.moveTo(30.8, 11.8);
    beak.lineTo(34.8, 13.6);
    beak.lineTo(30.8, 15.0);
    beak.closeSubpath();
    p.fillPath(beak, inks::gold);
    p.setBrush(inks::ivory);
    p.drawEllipse(QPointF(28.4, 12.3), 1.4, 1.4);
    p.setBrush(inks::black);
    p.drawEllipse(QPointF(28.6, 12.3), 0.75, 0.75);
    p.restore();
}

// A framed little painting: sky fading downwards over a strip of ground.
void TilePainter::panel(const QColor& skyTop, const QColor& skyBottom, const QColor& ground,
                        double horizon) {
    const QRectF frame(4.5, 4.5, 28, 45);
    QLinearGradient sky(0, frame.top(), 0, horizon);
    sky.setColorAt(0, skyTop);
    sky.setColorAt(1, skyBottom);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRect(frame);
    p.setBrush(ground);
    QPainterPath hill;
    hill.moveTo(frame.left(), horizon + 1);
    hill.cubicTo(frame.left() + 9, horizon - 2.5, frame.right() - 9, horizon - 1.0, frame.right(),
                 horizon + 1.5);
    hill.lineTo(frame.bottomRight());
    hill.lineTo(frame.bottomLeft());
    hill.closeSubpath();
    p.drawPath(hill);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(inks::darkBark, 1.0));
    p.drawRect(frame);
    p.restore();
}

// A tree trunk with its main boughs; bare trees get thinner twigs as well.
void TilePainter::trunk(const QColor& ink, bool bare) {
    p.save();
    p.setClipRect(QRectF(5, 5, 27, 44));
    QPainterPath stem;
    stem.moveTo(16.0, 44.5);
    stem.cubicTo(17.0, 38, 16.5, 33, 18.0, 26);
    stem.lineTo(19.6, 26);
    stem.cubicTo(19.4, 33, 20.5, 38, 22.0, 44.5);
    stem.closeSubpath();
    p.fillPath(stem, ink);
    QPen bough(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(bough);
    p.drawLine(QPointF(18.6, 27), QPointF(11, 17));
    p.drawLine(QPointF(18.8, 27), QPointF(27, 16));
    p.drawLine(QPointF(18.8, 27), QPointF(19.2, 12));
    if (bare) {
        p.setPen(QPen(ink, 0.9, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(11, 17), QPointF(8.5, 11.5));
        p.drawLine(QPointF(11, 17), QPointF(7, 17.5));
        p.drawLine(QPointF(14.5, 22), QPointF(13, 14.5));
        p.drawLine(QPointF(27, 16), QPointF(29.5, 10.5));
        p.drawLine(QPointF(27, 16), QPointF(30.5, 18));
        p.drawLine(QPointF(23, 21.5), QPointF(24.5, 13));
        p.drawLine(QPointF(19.2, 12), QPointF(16.5, 8));
        p.drawLine(QPointF(19.2, 12), QPointF(21.5, 7.5));
    }
    p.restore();
}

// A pointed leaf growing from `base` in the direction `angle` (degrees, 0 = to the right).
void TilePainter::leaf(QPointF base, double angle, double length, const QColor& ink,
                       double breadth) {
    p.save();
    p.translate(base);
    p.rotate(angle);
    QPainterPath shape;
    shape.moveTo(0, 0);
    shape.quadTo(length * 0.5, -length * 0.24 * breadth, length, 0);
    shape.quadTo(length * 0.5, length * 0.18 * breadth, 0, 0);
    p.fillPath(shape, ink);
    p.restore();
}

// Leaves scattered over an ellipse: `count` small discs in the given colours, placed by a fixed
// sequence so every run draws the same crown.
void TilePainter::foliage(QPointF centre, double rx, double ry,
                          std::initializer_list<QColor> colours, int count, unsigned seed,
                          double size) {
    const std::vector<QColor> ink(colours);
    std::uint32_t state = seed * 747796405u + 2891336453u;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 24);
    };
    p.save();
    p.setPen(Qt::NoPen);
    for (int k = 0; k < count; ++k) {
        // Uniform over the ellipse: the square root spreads the radius evenly over the area.
        const double a = next() * 2 * M_PI;
        const double d = std::sqrt(next());
        const QPointF at = centre + QPointF(std::cos(a) * rx * d, std::sin(a) * ry * d);
        p.setBrush(ink[std::size_t(next() * double(ink.size())) % ink.size()]);
        const double r = size * (0.7 + 0.5 * next());
        p.drawEllipse(at, r, r * 0.85);
    }
    p.restore();
}

void TilePainter::blossom(QPointF c, double r, const QColor& petal, const QColor& heart) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(petal);
    for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * M_PI / 5 - M_PI / 2;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * (r * 0.55), r * 0.5, r * 0.5);
    }
    p.setBrush(heart);
    p.drawEllipse(c, r * 0.3, r * 0.3);
    p.restore();
}

// ---- the suits ----------------------------------------------------------------------------

void TilePainter::characters(int n) {
    static const std::array<const char*, 9> numerals = {"一", "二", "三", "四", "五",
                                                        "六", "七", "八", "九"};
    indexMark(QString::number(n), inks::black);
    glyph(QString::fromUtf8(numerals[n - 1]), cjkFont(17), QPointF(20.5, 15.5), inks::black, 0.9);
    glyph(QString::fromUtf8("萬"), cjkFont(24), QPointF(cx, 37.5), inks::red, 0.45);
}

void TilePainter::circles(int n) {
    using P = QPointF;
    const QColor& B = inks::blue;
    const QColor& G = inks::green;
    const QColor& R = inks::red;
    switch (n) {
    case 1:
        bigCircle(P(cx, cy));
        break;
    case 2:
        dot(P(cx, 14.5), 8.0, G);
        dot(P(cx, 38.5), 8.0, B);
        break;
    case 3:
        dot(P(9.8, 10.8), 6.6, B);
        dot(P(cx, cy), 6.6, R);
        dot(P(27.2, 42.2), 6.6, G);
        break;
    case 4:
        dot(P(11, 16), 7.0, B);
        dot(P(26, 16), 7.0, G);
        dot(P(11, 37), 7.0, G);
        dot(P(26, 37), 7.0, B);
        break;
    case 5:
        dot(P(10.5, 11), 6.4, B);
        dot(P(26.5, 11), 6.4, G);
        dot(P(cx, cy), 6.4, R);
        dot(P(10.5, 42), 6.4, G);
        dot(P(26.5, 42), 6.4, B);
        break;
    case 6:
        dot(P(11.5, 10), 5.6, G);
        dot(P(25.5, 10), 5.6, G);
        for (double y : {28.0, 42.0})
            for (double x : {11.5, 25.5})
                dot(P(x, y), 5.6, R);
        break;
    case 7:
        dot(P(9, 8), 4.9, G);
        dot(P(cx, 13), 4.9, G);
        dot(P(28, 18), 4.9, G);
        for (double y : {31.0, 43.5})
            for (double x : {12.0, 25.0})
                dot(P(x, y), 4.9, R);
        break;
    case 8:
        for (double y : {8.0, 19.7, 31.4, 43.1})
            for (double x : {11.8, 25.2})
                dot(P(x, y), 5.1, B);
        break;
    case 9: {
        const std::array<QColor, 3> rowInk = {G, R, B};
        for (int r = 0; r < 3; ++r)
            for (double x : {8.4, cx, 28.6})
                dot(P(x, 10.5 + 16 * r), 5.0, rowInk[r]);
        break;
    }
    }
}

void TilePainter::bamboos(int n) {
    using P = QPointF;
    const QColor& G = inks::green;
    const QColor& R = inks::red;
    const QColor& B = inks::blue;
    switch (n) {
    case 1:
        bird();
        break;
    case 2:
        stick(P(cx, 15), 19, 6, G);
        stick(P(cx, 38), 19, 6, G);
        break;
    case 3:
        stick(P(cx, 15), 19, 6, G);
        stick(P(12, 38), 19, 6, G);
        stick(P(25, 38), 19, 6, G);
        break;
    case 4:
        for (double y : {15.0, 38.0}) {
            stick(P(11.5, y), 19, 6, G);
            stick(P(25.5, y), 19, 6, B);
        }
        break;
    case 5:
        for (double y : {14.5, 38.5}) {
            stick(P(9.5, y), 18, 5.6, G);
            stick(P(27.5, y), 18, 5.6, G);
        }
        stick(P(cx, cy), 18, 5.6, R);
        break;
    case 6:
        for (double y : {15.0, 38.0})
            for (double x : {9.0, cx, 28.0})
                stick(P(x, y), 19, 5.4, G);
        break;
    case 7:
        stick(P(cx, 9.5), 13.5, 5.2, R);
        for (double y : {25.5, 42.0})
            for (double x : {9.0, cx, 28.0})
                stick(P(x, y), 14.5, 5.2, G);
        break;
    case 8:
        // Two rows of four; the middle pair of each row leans together like a letter.
        for (int half = 0; half < 2; ++half) {
            const double y = half == 0 ? 14.5 : 38.5;
            const double lean = half == 0 ? 22.0 : -22.0;
            stick(P(6.8, y), 19, 4.8, G);
            stick(P(30.2, y), 19, 4.8, G);
            stick(P(14.2, y), 19.5, 4.8, B, lean);
            stick(P(22.8, y), 19.5, 4.8, B, -lean);
        }
        break;
    case 9:
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                stick(P(9.0 + 9.5 * c, 10.5 + 16 * r), 14.5, 5.2, c == 1 ? R : G);
        break;
    }
}

// ---- seasons --------------------------------------------------------------------------------

void TilePainter::winter() {
    panel(QColor(176, 198, 226), inks::winterSky, inks::snow, 40);
    trunk(inks::darkBark, true);
    p.save();
    p.setPen(QPen(inks::snow, 1.1, Qt::SolidLine, Qt::RoundCap));
    // Snow lying along the boughs.
    p.drawLine(QPointF(10.5, 15.8), QPointF(14.5, 20.5));
    p.drawLine(QPointF(22.5, 20.0), QPointF(26.6, 14.8));
    p.drawLine(QPointF(18.3, 12.5), QPointF(18.4, 17.5));
    p.drawLine(QPointF(7.5, 10.8), QPointF(9.2, 13.0));
    p.drawLine(QPointF(28.8, 9.8), QPointF(29.9, 11.8));
    p.setPen(Qt::NoPen);
    p.setBrush(inks::snow);
    for (QPointF f : {QPointF(8, 26), QPointF(13, 31), QPointF(29, 24), QPointF(25, 33),
                      QPointF(9, 37), QPointF(30, 37), QPointF(14, 8), QPointF(24, 8)})
        p.drawEllipse(f, 0.9, 0.9);
    // A drift round the foot of the trunk.
    p.drawEllipse(QPointF(19, 43.5), 7, 2.2);
    p.restore();
}

void TilePainter::autumn() {
    panel(QColor(250, 226, 180), QColor(252, 240, 214), QColor(170, 120, 60), 41);
    trunk(inks::bark, false);
    // A round crown of leaves turning from red through orange to gold, darker underneath.
    foliage(QPointF(18.8, 17), 11.5, 9.5, {inks::autumnRed, inks::autumnRed.darker(115)}, 60, 7,
            2.3);
    foliage(QPointF(18.8, 15.5), 10.5, 8.0,
            {inks::orange, inks::autumnRed, inks::orange.darker(108)}, 70, 11, 2.0);
    foliage(QPointF(17.5, 13), 8.0, 6.0, {inks::gold, inks::orange, inks::yellow}, 45, 5, 1.7);
    p.save();
    p.setPen(Qt::NoPen);
    // Falling leaves.
    p.setBrush(inks::autumnRed);
    p.drawEllipse(QPointF(8, 35), 1.3, 0.9);
    p.drawEllipse(QPointF(28.5, 36.5), 1.3, 0.9);
    p.setBrush(inks::orange);
    p.drawEllipse(QPointF(25, 41.5), 1.4, 0.9);
    p.drawEllipse(QPointF(11.5, 43), 1.4, 0.9);
    p.restore();
}

void TilePainter::spring() {
    panel(QColor(214, 234, 246), QColor(240, 246, 236), QColor(150, 200, 110), 41);
    trunk(inks::darkBark, true);
    const QPointF flowers[] = {{8.5, 11.5}, {11, 17},   {13.5, 14},  {17, 8.5},   {21.5, 8},
                               {19.5, 13},  {24, 13.5}, {29, 11},    {28, 17},    {30.5, 18.5},
                               {15, 21},    {23, 20.5}, {7.5, 17.5}, {12.5, 9.5}, {26.5, 8.5}};
    int k = 0;
    for (QPointF f : flowers)
        blossom(f, 3.0, (k++ % 3 == 0) ? inks::palePink : inks::pink, inks::darkRed);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(inks::pink);
    p.drawEllipse(QPointF(10, 40), 1.0, 0.8);
    p.drawEllipse(QPointF(27, 42), 1.0, 0.8);
    p.restore();
}

void TilePainter::summer() {
    panel(QColor(120, 180, 236), QColor(196, 226, 248), QColor(70, 160, 60), 41);
    trunk(inks::bark, false);
    p.save();
    p.setPen(Qt::NoPen);
    // A full round crown, darker underneath, with light catching the top.
    p.setBrush(inks::darkLeaf);
    p.drawEllipse(QPointF(18.5, 19), 12.5, 11);
    p.restore();
    foliage(QPointF(18.5, 18), 11, 9.5, {inks::leaf, inks::darkLeaf, inks::leaf.darker(110)}, 90, 3,
            2.1);
    foliage(QPointF(16.5, 13.5), 7, 5, {inks::lightGreen, inks::leaf}, 30, 9, 1.7);
    p.save();
    p.setPen(Qt::NoPen);
    // The sun.
    p.setBrush(inks::yellow);
    p.drawEllipse(QPointF(29, 8.5), 2.4, 2.4);
    p.restore();
}

// ---- honours ---------------------------------------------------------------------------------

void TilePainter::wind(int which) {
    static const std::array<const char*, 4> letters = {"N", "S", "E", "W"};
    static const std::array<const char*, 4> chars = {"北", "南", "東", "西"};
    indexMark(QString::fromLatin1(letters[which]), inks::blue);
    glyph(QString::fromUtf8(chars[which]), cjkFont(25), QPointF(cx + 0.5, 30), inks::black, 0.6);
}

void TilePainter::greenDragon() {
    indexMark(QStringLiteral("F"), inks::green);
    glyph(QString::fromUtf8("發"), cjkFont(26), QPointF(cx + 0.5, 30), inks::green, 0.6);
}

void TilePainter::redDragon() {
    indexMark(QStringLiteral("C"), inks::red);
    glyph(QString::fromUtf8("中"), cjkFont(29), QPointF(cx + 0.5, 30), inks::red, 0.9);
}

void TilePainter::whiteDragon() {
    indexMark(QStringLiteral("P"), inks::blue);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(inks::blue, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(QRectF(8, 13, 23, 35));
    p.setPen(QPen(inks::blue, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(QRectF(11.5, 16.5, 16, 28));
    p.restore();
}

// ---- flowers ---------------------------------------------------------------------------------

void TilePainter::bambooFlower() {
    p.save();
    p.setClipRect(QRectF(2, 2, 33, 39));
    stick(QPointF(13, 22), 40, 3.4, inks::green, 6);
    stick(QPointF(23, 25), 36, 3.0, inks::darkGreen, -8);
    leaf(QPointF(14, 12), -30, 12, inks::leaf);
    leaf(QPointF(14, 12), -5, 11, inks::darkLeaf);
    leaf(QPointF(12, 21), 200, 11, inks::leaf);
    leaf(QPointF(12, 21), 170, 9, inks::darkLeaf);
    leaf(QPointF(22, 17), -40, 11, inks::leaf);
    leaf(QPointF(23.5, 31), 15, 10, inks::darkLeaf);
    leaf(QPointF(23.5, 31), -15, 11, inks::leaf);
    p.restore();
    label(QStringLiteral("bamboo"), inks::darkRed);
}

void TilePainter::orchid() {
    p.save();
    p.setClipRect(QRectF(2, 2, 33, 39));
    // Long arching leaves from one clump.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(inks::darkLeaf, 1.4, Qt::SolidLine, Qt::RoundCap));
    QPainterPath leaves;
    leaves.moveTo(18, 40);
    leaves.cubicTo(14, 30, 8, 26, 4, 28);
    leaves.moveTo(18, 40);
    leaves.cubicTo(20, 28, 26, 22, 33, 24);
    leaves.moveTo(18, 40);
    leaves.cubicTo(17, 30, 13, 18, 10, 14);
    p.drawPath(leaves);
    p.setPen(QPen(inks::leaf, 1.0, Qt::SolidLine, Qt::RoundCap));
    QPainterPath stalk;
    stalk.moveTo(19, 40);
    stalk.cubicTo(21, 30, 24, 18, 22, 8);
    p.drawPath(stalk);
    // Blooms: five narrow purple petals round a yellow lip.
    auto bloom = [&](QPointF c, double r) {
        p.setPen(Qt::NoPen);
        for (int k = 0; k < 5; ++k) {
            p.save();
            p.translate(c);
            p.rotate(k * 72.0);
            p.setBrush(k == 0 ? inks::purple.lighter(125) : inks::purple);
            p.drawEllipse(QPointF(0, -r * 0.6), r * 0.32, r * 0.62);
            p.restore();
        }
        p.setBrush(inks::yellow);
        p.drawEllipse(c, r * 0.22, r * 0.22);
    };
    bloom(QPointF(22.5, 9.5), 6.0);
    bloom(QPointF(28, 18.5), 4.6);
    bloom(QPointF(12.5, 21), 4.6);
    p.restore();
    label(QStringLiteral("orchid"), inks::darkRed);
}

void TilePainter::plum() {
    p.save();
    p.setClipRect(QRectF(2, 2, 33, 39));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(inks::darkBark, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath branch;
    branch.moveTo(5, 39);
    branch.lineTo(11, 30);
    branch.lineTo(10, 22);
    branch.lineTo(17, 14);
    branch.lineTo(27, 9);
    p.drawPath(branch);
    p.setPen(QPen(inks::darkBark, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(11, 30), QPointF(22, 27));
    p.drawLine(QPointF(22, 27), QPointF(30, 30));
    p.drawLine(QPointF(17, 14), QPointF(16, 6));
    p.restore();
    blossom(QPointF(27, 9), 5.2, inks::red, inks::yellow);
    blossom(QPointF(17.5, 15), 4.6, inks::pink, inks::yellow);
    blossom(QPointF(22.5, 27), 5.2, inks::red, inks::yellow);
    blossom(QPointF(10, 22), 4.2, inks::pink, inks::yellow);
    blossom(QPointF(30, 30.5), 3.6, inks::pink, inks::yellow);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(inks::darkRed);
    p.drawEllipse(QPointF(16, 6), 1.4, 1.4);
    p.drawEllipse(QPointF(12, 33), 1.3, 1.3);
    p.restore();
    label(QStringLiteral("plum"), inks::darkRed);
}

void TilePainter::chrysanthemum() {
    p.save();
    p.setClipRect(QRectF(2, 2, 33, 39));
    // Stem and leaves.
    p.setPen(QPen(inks::darkLeaf, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18.5, 24), QPointF(17.5, 40));
    p.setPen(Qt::NoPen);
    leaf(QPointF(18, 33), 195, 11, inks::leaf, 1.9);
    leaf(QPointF(18, 36), -12, 11, inks::darkLeaf, 1.9);
    leaf(QPointF(18.2, 28), -35, 8, inks::leaf, 1.6);
    // The bloom: rings of narrow petals, longest outside, curling in to a tight heart.
    const QPointF c(18.5, 16.5);
    struct Ring {
        int petals;
        double reach, width;
        const QColor* ink;
        const QColor* alternate;
    };
    const Ring rings[] = {{20, 11.0, 1.3, &inks::orange, &inks::gold},
                          {16, 8.2, 1.4, &inks::gold, &inks::yellow},
                          {12, 5.4, 1.4, &inks::yellow, &inks::gold},
                          {8, 3.0, 1.2, &inks::orange, &inks::orange}};
    int ringIndex = 0;
    for (const Ring& ring : rings) {
        for (int k = 0; k < ring.petals; ++k) {
            p.save();
            p.translate(c);
            p.rotate(k * 360.0 / ring.petals + ringIndex * 11.0);
            p.setBrush(k % 2 ? *ring.ink : *ring.alternate);
            p.drawEllipse(QPointF(0, -ring.reach * 0.55), ring.width, ring.reach * 0.48);
            p.restore();
        }
        ++ringIndex;
    }
    p.restore();
    label(QStringLiteral("Mum"), inks::darkRed);
}
