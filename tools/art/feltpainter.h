// FeltPainter: the green felt that covers the board, a texture that tiles without a seam.
#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

class FeltPainter {
public:
    // A felt of size x size pixels that repeats seamlessly in both directions: every
    // ingredient is periodic in the picture's own size. At a density of 2 or 3 the same felt
    // is drawn with that many device pixels per felt pixel (size * density across): the
    // noise is measured at each device pixel's centre, the fibres interpolated between the
    // felt pixels, so it is finer, not enlarged.
    static QImage paint(int size, std::uint32_t seed, int density = 1);

private:
    FeltPainter(int size, std::uint32_t seed);

    // Smooth noise in -1..1 with `cells` lattice cells across the picture, wrapping round.
    double valueNoise(const std::vector<double>& lattice, int cells, double x, double y) const;
    std::vector<double> lattice(int cells);
    double random01();

    int size;
    std::uint64_t state;
};
