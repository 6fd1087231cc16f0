// FeltPainter: mottled, fibrous green felt built from wrapping noise.
#include "feltpainter.h"

#include <algorithm>
#include <cmath>

FeltPainter::FeltPainter(int size, std::uint32_t seed)
    : size(size), state(seed * 2654435761u + 1) {}

double FeltPainter::random01() {
    // A fixed 64-bit linear congruential step, so the picture is the same on every machine.
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return double(state >> 11) / double(1ull << 53);
}

std::vector<double> FeltPainter::lattice(int cells) {
    std::vector<double> values(std::size_t(cells) * std::size_t(cells));
    for (double& v : values)
        v = random01() * 2.0 - 1.0;
    return values;
}

double FeltPainter::valueNoise(const std::vector<double>& values, int cells, double x,
                               double y) const {
    const double u = x * cells / size;
    const double v = y * cells / size;
    const int i0 = int(std::floor(u));
    const int j0 = int(std::floor(v));
    const double fu = u - i0;
    const double fv = v - j0;
    const double su = fu * fu * (3 - 2 * fu);
    const double sv = fv * fv * (3 - 2 * fv);
    auto at = [&](int i, int j) {
        i = ((i % cells) + cells) % cells;
        j = ((j % cells) + cells) % cells;
        return values[std::size_t(j) * cells + i];
    };
    const double top = at(i0, j0) + (at(i0 + 1, j0) - at(i0, j0)) * su;
    const double bottom = at(i0, j0 + 1) + (at(i0 + 1, j0 + 1) - at(i0, j0 + 1)) * su;
    return top + (bottom - top) * sv;
}

QImage FeltPainter::paint(int size, std::uint32_t seed, int density) {
    FeltPainter p(size, seed);
    const int n = size;
    auto wrap = [n](int i) { return ((i % n) + n) % n; };

    // Fine fuzz: white noise softened by a wrapping blur that is longer along a slowly
    // turning fibre direction, so the surface looks brushed rather than sandy.
    std::vector<double> white(std::size_t(n) * n);
    for (double& w : white)
        w = p.random01() * 2.0 - 1.0;
    const auto dirLattice = p.lattice(5);
    std::vector<double> fuzz(white.size());
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double angle = p.valueNoise(dirLattice, 5, x, y) * 3.14159;
            const double dx = std::cos(angle);
            const double dy = std::sin(angle);
            double sum = 0;
            for (int k = -2; k <= 2; ++k) {
                const int sx = wrap(x + int(std::lround(k * dx)));
                const int sy = wrap(y + int(std::lround(k * dy)));
                sum += white[std::size_t(sy) * n + sx];
            }
            fuzz[std::size_t(y) * n + x] = sum / 2.2;
        }

    // Mottling at two sizes, and a hue drift between bluish and yellowish green.
    const auto coarse = p.lattice(7);
    const auto medium = p.lattice(17);
    const auto hue = p.lattice(4);

    // The fuzz between felt pixels, wrapping round; at a felt pixel itself its own value.
    auto fuzzAt = [&](double x, double y) {
        const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
        const double fx = x - x0, fy = y - y0;
        auto at = [&](int i, int j) { return fuzz[std::size_t(wrap(j)) * n + wrap(i)]; };
        if (fx == 0 && fy == 0) return at(x0, y0);
        const double top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
        const double bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
        return top + (bottom - top) * fy;
    };

    QImage img(n * density, n * density, QImage::Format_RGB32);
    for (int dy = 0; dy < img.height(); ++dy)
        for (int dx = 0; dx < img.width(); ++dx) {
            // The device pixel's centre in felt pixels; at density 1 the pixel's own index.
            const double x = (dx + 0.5) / density - 0.5;
            const double y = (dy + 0.5) / density - 0.5;
            const double mottle =
                0.65 * p.valueNoise(coarse, 7, x, y) + 0.35 * p.valueNoise(medium, 17, x, y);
            const double f = std::clamp(fuzzAt(x, y), -1.0, 1.0);
            const double light = 1.0 + 0.12 * mottle + 0.10 * f;
            const double h = p.valueNoise(hue, 4, x, y);
            const double r = (16 + 3 * h) * light;
            const double g = 50 * light;
            const double b = (26 - 3 * h) * light;
            img.setPixel(dx, dy,
                         qRgb(std::clamp(int(std::lround(r)), 1, 255),
                              std::clamp(int(std::lround(g)), 1, 255),
                              std::clamp(int(std::lround(b)), 1, 255)));
        }
    return img;
}
