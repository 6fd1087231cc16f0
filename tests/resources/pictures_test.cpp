// Tests of the committed pictures: sizes, the tile sheet's black corners, the felt's seams,
// the ink colours under the board's blend, and that the dealt faces can be told apart.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int faceW = 40;
constexpr int faceH = 56;

QString resource(const char* name) {
    return QStringLiteral(KELVARO_RESOURCES_DIR "/") + QString::fromLatin1(name);
}

QImage load(const char* name) {
    QImage img(resource(name));
    return img.isNull() ? img : img.convertToFormat(QImage::Format_ARGB32);
}

QImage face(const QImage& sheet, int index) {
    return sheet.copy((index % 9) * faceW, (index / 9) * faceH, faceW, faceH);
}

// A face scaled into a cell of the given size the way the board cuts its faces: the sheet's
// face drawn into the cell with bilinear filtering.
QImage scaledFace(const QImage& face, QSize size) {
    if (size == face.size()) return face;
    QImage cell(size, QImage::Format_ARGB32);
    cell.fill(Qt::black);
    QPainter p(&cell);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), face, QRectF(face.rect()));
    return cell;
}

bool isBlack(QRgb c) {
    return qRed(c) == 0 && qGreen(c) == 0 && qBlue(c) == 0;
}

bool inCorner(int x, int y) {
    return x + y <= 3 || (faceW - 1 - x) + (faceH - 1 - y) <= 3;
}

// The 36 faces a deal uses: tile kinds 0..27 show faces 0..27, kind 28 face 30, kinds 29..35
// faces 36..42.
std::vector<int> dealtFaces() {
    std::vector<int> faces;
    for (int k = 0; k < 36; ++k)
        faces.push_back(k <= 27 ? k : k == 28 ? 30 : k + 7);
    return faces;
}

// The board's blend: per channel the lighter of face and felt.
QImage overFelt(const QImage& face, QRgb felt) {
    QImage out = face.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = out.pixel(x, y);
            out.setPixel(x, y,
                         qRgb(std::max(qRed(c), qRed(felt)), std::max(qGreen(c), qGreen(felt)),
                              std::max(qBlue(c), qBlue(felt))));
        }
    return out;
}

// The lightest value of each channel anywhere in the felt: the worst case for ink.
QRgb feltCeiling(const QImage& felt) {
    int r = 0, g = 0, b = 0;
    for (int y = 0; y < felt.height(); ++y)
        for (int x = 0; x < felt.width(); ++x) {
            const QRgb c = felt.pixel(x, y);
            r = std::max(r, qRed(c));
            g = std::max(g, qGreen(c));
            b = std::max(b, qBlue(c));
        }
    return qRgb(r, g, b);
}

QRgb feltMean(const QImage& felt) {
    double r = 0, g = 0, b = 0;
    for (int y = 0; y < felt.height(); ++y)
        for (int x = 0; x < felt.width(); ++x) {
            const QRgb c = felt.pixel(x, y);
            r += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
        }
    const double n = double(felt.width()) * felt.height();
    return qRgb(int(r / n), int(g / n), int(b / n));
}

// How abruptly the picture changes between column x and column x + 1 (wrapping round):
// the mean absolute difference, over rows and channels, between the means of the four
// columns ending at x and the four columns starting at x + 1. Averaging over four columns
// looks past the fibre-sized noise at the coarser structure a seam would break.
double stepAfterColumn(const QImage& img, int x) {
    const int n = img.width();
    double total = 0;
    for (int y = 0; y < img.height(); ++y) {
        std::array<double, 3> left{}, right{};
        for (int k = 0; k < 4; ++k) {
            const QRgb a = img.pixel(((x - k) % n + n) % n, y);
            const QRgb b = img.pixel((x + 1 + k) % n, y);
            left[0] += qRed(a), left[1] += qGreen(a), left[2] += qBlue(a);
            right[0] += qRed(b), right[1] += qGreen(b), right[2] += qBlue(b);
        }
        for (int c = 0; c < 3; ++c)
            total += std::abs(left[c] - right[c]) / 4.0;
    }
    return total / (3.0 * img.height());
}

// Whether the seam where the last column meets the first is no more abrupt than nine in ten
// of the picture's own column boundaries.
bool seamlessAcross(const QImage& img) {
    std::vector<double> inside;
    for (int x = 0; x + 1 < img.width(); ++x)
        inside.push_back(stepAfterColumn(img, x));
    std::sort(inside.begin(), inside.end());
    return stepAfterColumn(img, img.width() - 1) <= inside[inside.size() * 9 / 10];
}

QImage transposed(const QImage& img) {
    QImage t(img.height(), img.width(), img.format());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            t.setPixel(y, x, img.pixel(x, y));
    return t;
}

double rmsDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const double dr = qRed(p) - qRed(q), dg = qGreen(p) - qGreen(q),
                         db = qBlue(p) - qBlue(q);
            sum += dr * dr + dg * dg + db * db;
        }
    return std::sqrt(sum / (3.0 * a.width() * a.height()));
}

class Pictures : public ::testing::Test {
protected:
    void SetUp() override {
        sheet = load("tile.png");
        felt = load("bgnd.png");
        ASSERT_FALSE(sheet.isNull()) << "tile.png does not load";
        ASSERT_FALSE(felt.isNull()) << "bgnd.png does not load";
    }
    QImage sheet;
    QImage felt;
};

TEST_F(Pictures, HaveTheirSizes) {
    EXPECT_EQ(sheet.size(), QSize(360, 280));
    EXPECT_EQ(felt.size(), QSize(287, 287));
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const std::string name = "icons/kelvaro-" + std::to_string(size) + ".png";
        const QImage icon = load(name.c_str());
        ASSERT_FALSE(icon.isNull()) << name;
        EXPECT_EQ(icon.size(), QSize(size, size)) << name;
    }
}

TEST_F(Pictures, EveryTileFaceHasExactlyItsTwentyBlackCornerPixels) {
    for (int i = 0; i < 45; ++i) {
        if (i == 35 || i == 43 || i == 44) continue;
        const QImage f = face(sheet, i);
        int black = 0;
        for (int y = 0; y < faceH; ++y)
            for (int x = 0; x < faceW; ++x) {
                const bool b = isBlack(f.pixel(x, y));
                black += b;
                EXPECT_EQ(b, inCorner(x, y)) << "face " << i << " pixel (" << x << ", " << y << ")";
            }
        EXPECT_EQ(black, 20) << "face " << i;
    }
}

TEST_F(Pictures, FillerFacesAreBlackAndTheLastIsGreenFelt) {
    for (int i : {35, 43}) {
        const QImage f = face(sheet, i);
        int black = 0;
        for (int y = 0; y < faceH; ++y)
            for (int x = 0; x < faceW; ++x)
                black += isBlack(f.pixel(x, y));
        EXPECT_EQ(black, faceW * faceH) << "face " << i;
    }
    const QRgb m = feltMean(face(sheet, 44));
    EXPECT_GT(qGreen(m), qRed(m) + 10);
    EXPECT_GT(qGreen(m), qBlue(m) + 10);
}

// A tile is light beige: the band round its face, inside the rim and the bevel, where no
// picture reaches, is nearly all warm and light.
TEST_F(Pictures, TileFacesAreBeige) {
    for (int i = 0; i < 43; ++i) {
        if (i == 35) continue;
        const QImage f = face(sheet, i);
        int band = 0, beige = 0;
        for (int y = 1; y <= 51; ++y)
            for (int x = 1; x <= 35; ++x) {
                if (x + y <= 5 || (x > 3 && y > 3 && x < 33 && y < 49)) continue;
                const QRgb c = f.pixel(x, y);
                ++band;
                beige += qRed(c) >= 200 && qGreen(c) >= 180 && qBlue(c) >= 140 &&
                         qRed(c) >= qBlue(c) + 10;
            }
        EXPECT_GE(beige, band * 9 / 10) << "face " << i;
    }
}

TEST_F(Pictures, FeltIsDarkGreen) {
    const QRgb m = feltMean(felt);
    EXPECT_GT(qGreen(m), qRed(m) + 15);
    EXPECT_GT(qGreen(m), qBlue(m) + 10);
    EXPECT_LT(qGray(m), 80) << "too light for the tiles to stand out";
}

TEST_F(Pictures, FeltEdgesContinueEachOther) {
    EXPECT_TRUE(seamlessAcross(felt)) << "left and right edges";
    EXPECT_TRUE(seamlessAcross(transposed(felt))) << "top and bottom edges";
}

// The seam measure itself: the felt with a gentle brightness ramp across it (a jump of 10 at
// the seam, barely 0.2 between neighbouring columns) must be caught.
TEST_F(Pictures, SeamMeasureCatchesABrokenSeam) {
    QImage ramp = felt;
    for (int y = 0; y < ramp.height(); ++y)
        for (int x = 0; x < ramp.width(); ++x) {
            const QRgb c = ramp.pixel(x, y);
            const int d = x * 10 / (ramp.width() - 1);
            ramp.setPixel(x, y,
                          qRgb(std::min(255, qRed(c) + d), std::min(255, qGreen(c) + d),
                               std::min(255, qBlue(c) + d)));
        }
    EXPECT_FALSE(seamlessAcross(ramp));
    EXPECT_TRUE(seamlessAcross(transposed(ramp)));
}

// Under the board's blend, even over the lightest spot of the felt and at the smallest cell
// size that shows detail, each suit keeps its ink colour.
TEST_F(Pictures, InkColoursSurviveTheFelt) {
    auto red = [](QRgb c) { return qRed(c) >= 170 && qGreen(c) <= 110 && qBlue(c) <= 110; };
    auto green = [](QRgb c) {
        return qGreen(c) >= 110 && qGreen(c) >= qRed(c) + 50 && qGreen(c) >= qBlue(c) + 30;
    };
    auto blue = [](QRgb c) {
        return qBlue(c) >= 150 && qBlue(c) >= qRed(c) + 60 && qBlue(c) >= qGreen(c) + 40;
    };
    struct Case {
        int first, last;
        const char* ink;
        std::function<bool(QRgb)> has;
    };
    const Case cases[] = {{0, 8, "red", red},
                          {9, 9, "blue", blue},
                          {10, 10, "green", green},
                          {11, 17, "red or blue", [&](QRgb c) { return red(c) || blue(c); }},
                          {18, 26, "green", green},
                          {36, 36, "green", green},
                          {37, 37, "red", red},
                          {38, 38, "blue", blue}};
    const QRgb ceiling = feltCeiling(felt);
    for (const Case& c : cases)
        for (int i = c.first; i <= c.last; ++i)
            for (QSize size : {QSize(40, 56), QSize(24, 33)}) {
                const QImage shown = overFelt(scaledFace(face(sheet, i), size), ceiling);
                int inked = 0;
                for (int y = 0; y < shown.height(); ++y)
                    for (int x = 0; x < shown.width(); ++x)
                        inked += c.has(shown.pixel(x, y));
                EXPECT_GE(inked, size.width() * size.height() / 60)
                    << "face " << i << " at " << size.width() << " x " << size.height() << " lacks "
                    << c.ink << " ink";
            }
}

// The 36 faces a deal uses, each scaled to the 24 x 33 cell of scale 0.6 as the board scales
// them and blended onto the felt's mean colour, differ pairwise by a root-mean-square channel
// difference of at least 12 (of 255) over the whole cell.
TEST_F(Pictures, DealtFacesDifferAtScale06) {
    const QRgb base = feltMean(felt);
    std::vector<QImage> shown;
    const std::vector<int> faces = dealtFaces();
    for (int i : faces)
        shown.push_back(overFelt(scaledFace(face(sheet, i), QSize(24, 33)), base));
    double closest = 1e9;
    int closestA = -1, closestB = -1;
    for (std::size_t a = 0; a < faces.size(); ++a)
        for (std::size_t b = a + 1; b < faces.size(); ++b) {
            const double d = rmsDifference(shown[a], shown[b]);
            if (d < closest) {
                closest = d;
                closestA = faces[a];
                closestB = faces[b];
            }
            EXPECT_GE(d, 12.0) << "faces " << faces[a] << " and " << faces[b];
        }
    std::printf("closest pair of dealt faces at 24 x 33: %d and %d, RMS %.1f\n", closestA, closestB,
                closest);
}

TEST(Icons, AreTransparentAroundAnOpaqueMotif) {
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const std::string name = "icons/kelvaro-" + std::to_string(size) + ".png";
        const QImage icon = load(name.c_str());
        ASSERT_FALSE(icon.isNull()) << name;
        int clear = 0, opaque = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const int a = qAlpha(icon.pixel(x, y));
                clear += a == 0;
                opaque += a == 255;
            }
        EXPECT_EQ(qAlpha(icon.pixel(size - 1, 0)), 0) << name;
        EXPECT_EQ(qAlpha(icon.pixel(0, size - 1)), 0) << name;
        EXPECT_GT(clear, size * size / 10) << name;
        EXPECT_GT(opaque, size * size / 3) << name;
    }
}

TEST(Icons, SvgIsWellFormedWithASquareViewBox) {
    QFile file(resource("icons/kelvaro.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), QStringLiteral("svg"));
    const QStringList box =
        xml.attributes().value("viewBox").toString().split(' ', Qt::SkipEmptyParts);
    ASSERT_EQ(box.size(), 4);
    EXPECT_EQ(box[2], box[3]);
    while (!xml.atEnd())
        xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

} // namespace

namespace {

// The pictures drawn at two and three device pixels per pixel, for screens with a display
// scale: the same pictures, in the same places, finer.
class DensePictures : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        d = GetParam();
        const std::string n = std::to_string(d);
        sheet = load(("tile@" + n + "x.png").c_str());
        felt = load(("bgnd@" + n + "x.png").c_str());
        plainSheet = load("tile.png");
        plainFelt = load("bgnd.png");
        ASSERT_FALSE(sheet.isNull() || felt.isNull() || plainSheet.isNull() || plainFelt.isNull());
    }
    QImage denseFace(int index) const {
        return sheet.copy((index % 9) * faceW * d, (index / 9) * faceH * d, faceW * d, faceH * d);
    }
    // A dense face brought down to 40 x 56 by averaging each d x d block.
    QImage reduced(const QImage& dense) const {
        QImage small(dense.width() / d, dense.height() / d, QImage::Format_ARGB32);
        for (int y = 0; y < small.height(); ++y)
            for (int x = 0; x < small.width(); ++x) {
                int r = 0, g = 0, b = 0;
                for (int j = 0; j < d; ++j)
                    for (int i = 0; i < d; ++i) {
                        const QRgb c = dense.pixel(x * d + i, y * d + j);
                        r += qRed(c), g += qGreen(c), b += qBlue(c);
                    }
                const int n = d * d;
                small.setPixel(x, y, qRgb(r / n, g / n, b / n));
            }
        return small;
    }
    int d = 2;
    QImage sheet, felt, plainSheet, plainFelt;
};

// A device pixel of a dense face is in a cut corner when its centre, measured in pixels of
// the plain face, lies in one of the two corner triangles.
bool inDenseCorner(int x, int y, int d) {
    const double u = (x + 0.5) / d - 0.5, v = (y + 0.5) / d - 0.5;
    return u + v <= 3 || (faceW - 1 - u) + (faceH - 1 - v) <= 3;
}

} // namespace

TEST_P(DensePictures, AreThePlainPicturesTimesTheDensity) {
    EXPECT_EQ(sheet.size(), QSize(360 * d, 280 * d));
    EXPECT_EQ(felt.size(), QSize(287 * d, 287 * d));
    const std::string icon = "icons/kelvaro-" + std::to_string(32 * d) + ".png";
    EXPECT_EQ(load(icon.c_str()).size(), QSize(32 * d, 32 * d)) << icon;
}

TEST_P(DensePictures, OnlyTheCutCornersArePureBlack) {
    for (int i = 0; i < 45; ++i) {
        if (i == 35 || i == 43 || i == 44) continue;
        const QImage f = denseFace(i);
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x)
                ASSERT_EQ(isBlack(f.pixel(x, y)), inDenseCorner(x, y, d))
                    << "face " << i << " device pixel (" << x << ", " << y << ")";
    }
    for (int i : {35, 43}) {
        const QImage f = denseFace(i);
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x)
                ASSERT_TRUE(isBlack(f.pixel(x, y))) << "face " << i;
    }
}

// Each dense face, brought down to the plain size, is its own plain face and no other.
TEST_P(DensePictures, EveryFaceShowsThePlainFacesPicture) {
    std::vector<QImage> plain;
    for (int i = 0; i < 45; ++i)
        plain.push_back(face(plainSheet, i));
    for (int i = 0; i < 45; ++i) {
        if (i == 35 || i == 43) continue;
        const QImage small = reduced(denseFace(i));
        const double own = rmsDifference(small, plain[std::size_t(i)]);
        EXPECT_LT(own, 30) << "face " << i;
        for (int j = 0; j < 45; ++j) {
            if (j == i || j == 35 || j == 43) continue;
            EXPECT_LT(own, rmsDifference(small, plain[std::size_t(j)]))
                << "face " << i << " looks more like face " << j;
        }
    }
}

TEST_P(DensePictures, FeltIsThePlainFeltFinerAndSeamless) {
    EXPECT_TRUE(seamlessAcross(felt)) << "left and right edges";
    EXPECT_TRUE(seamlessAcross(transposed(felt))) << "top and bottom edges";
    EXPECT_LT(rmsDifference(reduced(felt), plainFelt), 6);
}

INSTANTIATE_TEST_SUITE_P(Densities, DensePictures, ::testing::Values(2, 3),
                         [](const auto& info) { return std::to_string(info.param) + "x"; });
