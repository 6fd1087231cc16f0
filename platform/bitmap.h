// A 32-bit RGB bitmap. A view attached to it (AddChild) draws into its pixels.
#pragma once

#include "platform/rect.h"

#include <QImage>

namespace platform {

class View;

// A bitmap has bounds in pixels of the game's geometry and may hold more device pixels than
// that: at a pixel ratio of 2 a bitmap of bounds (0, 0, 39, 55) holds 80 x 112 pixels, and
// drawing it into a 40 x 56 rectangle of a view of the same ratio copies them one to one.
class Bitmap {
public:
    // A bitmap of bounds (0, 0, width-1, height-1), filled with opaque black, holding
    // pixelRatio device pixels per pixel (rounded to whole device pixels). Every bitmap
    // accepts views.
    explicit Bitmap(Rect bounds, float pixelRatio = 1);
    // A copy of an image, converted to 32-bit premultiplied ARGB (opaque images stay opaque);
    // its device pixel ratio is the bitmap's pixel ratio.
    explicit Bitmap(const QImage& image);
    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    Rect Bounds() const { return bounds_; }
    float PixelRatio() const { return float(image_.devicePixelRatio()); }
    bool IsValid() const { return !image_.isNull(); }

    // Attaches a view: it takes the bitmap's size, and everything it draws lands in the
    // bitmap. A view is attached to one bitmap at a time; RemoveChild detaches it.
    void AddChild(View* view);
    bool RemoveChild(View* view);

    // The device pixels (Format_ARGB32_Premultiplied), with the pixel ratio as their device
    // pixel ratio.
    const QImage& Image() const { return image_; }
    QImage& Image() { return image_; }

private:
    QImage image_;
    Rect bounds_;
    friend class View;
    View* child_ = nullptr;
};

} // namespace platform
