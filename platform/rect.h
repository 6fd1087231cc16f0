// A rectangle whose right and bottom edges are inclusive: (0, 0, 599, 414) covers 600 x 415
// pixels, and Width() is right - left (599 there), one less than the pixel count.
#pragma once

#include "platform/point.h"

#include <algorithm>

class QRect;

namespace platform {

struct Rect {
    float left = 0;
    float top = 0;
    float right = -1;
    float bottom = -1;

    constexpr Rect() = default;
    constexpr Rect(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}
    constexpr Rect(Point leftTop, Point rightBottom)
        : left(leftTop.x), top(leftTop.y), right(rightBottom.x), bottom(rightBottom.y) {}

    // A rectangle is valid when it covers at least one pixel (left <= right, top <= bottom).
    constexpr bool IsValid() const { return left <= right && top <= bottom; }
    constexpr float Width() const { return right - left; }
    constexpr float Height() const { return bottom - top; }
    // Pixel counts: Width() + 1 and Height() + 1, rounded to whole pixels.
    int IntegerWidth() const;
    int IntegerHeight() const;

    constexpr Point LeftTop() const { return {left, top}; }

    constexpr bool Contains(Point p) const {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
    constexpr bool Contains(const Rect& r) const {
        return r.left >= left && r.right <= right && r.top >= top && r.bottom <= bottom;
    }
    // Two rectangles intersect when they share at least one pixel; edges count.
    constexpr bool Intersects(const Rect& r) const {
        return IsValid() && r.IsValid() && r.left <= right && r.right >= left && r.top <= bottom &&
               r.bottom >= top;
    }
    // Intersection and union; the intersection of disjoint rectangles is invalid.
    constexpr Rect operator&(const Rect& r) const {
        return {std::max(left, r.left), std::max(top, r.top), std::min(right, r.right),
                std::min(bottom, r.bottom)};
    }
    constexpr Rect operator|(const Rect& r) const {
        return {std::min(left, r.left), std::min(top, r.top), std::max(right, r.right),
                std::max(bottom, r.bottom)};
    }

    constexpr void OffsetBy(float dx, float dy) {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    constexpr Rect OffsetByCopy(float dx, float dy) const {
        Rect r = *this;
        r.OffsetBy(dx, dy);
        return r;
    }
    // Moves the rectangle so that its left-top corner is (x, y), keeping its size.
    constexpr void OffsetTo(float x, float y) { OffsetBy(x - left, y - top); }
    constexpr Rect OffsetToCopy(float x, float y) const {
        Rect r = *this;
        r.OffsetTo(x, y);
        return r;
    }
    constexpr void InsetBy(float dx, float dy) {
        left += dx;
        right -= dx;
        top += dy;
        bottom -= dy;
    }
    constexpr Rect InsetByCopy(float dx, float dy) const {
        Rect r = *this;
        r.InsetBy(dx, dy);
        return r;
    }

    constexpr bool operator==(const Rect&) const = default;

    // The pixels the rectangle covers as a Qt rectangle (corners rounded to whole pixels),
    // and back: Rect::FromQRect(QRect(0, 0, 600, 415)) is (0, 0, 599, 414).
    QRect ToQRect() const;
    static Rect FromQRect(const QRect& r);
};

} // namespace platform
