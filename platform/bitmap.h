// A 32-bit RGB bitmap. A view attached to it (AddChild) draws into its pixels.
#pragma once

#include "platform/rect.h"

#include <QImage>

namespace platform {

class View;

class Bitmap {
public:
    // A bitmap of bounds (0, 0, width-1, height-1), filled with opaque black. Every bitmap
    // accepts views.
    explicit Bitmap(Rect bounds);
    // A copy of an image, converted to 32-bit premultiplied ARGB (opaque images stay opaque).
    explicit Bitmap(const QImage& image);
    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    Rect Bounds() const;
    bool IsValid() const { return !image_.isNull(); }

    // Attaches a view: it takes the bitmap's size, and everything it draws lands in the
    // bitmap. A view is attached to one bitmap at a time; RemoveChild detaches it.
    void AddChild(View* view);
    bool RemoveChild(View* view);

    // The pixels (Format_ARGB32_Premultiplied).
    const QImage& Image() const { return image_; }
    QImage& Image() { return image_; }

private:
    QImage image_;
    friend class View;
    View* child_ = nullptr;
};

} // namespace platform
