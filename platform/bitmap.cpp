// 32-bit bitmaps and the views attached to them.
#include "platform/bitmap.h"

#include "platform/view.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Holds a premultiplied ARGB image with bounds in game pixels and links it to at most one view. An
// unusable size or a null image leaves the image null and the bounds at their default. The link is
// stored on both sides, so AddChild and RemoveChild set or clear both ends, and the destructor
// clears the view's.
Bitmap::Bitmap(Rect bounds, float pixelRatio) {
    const int w = bounds.IntegerWidth(), h = bounds.IntegerHeight();
    if (w > 0 && h > 0 && pixelRatio > 0) {
        // The device pixels whose centres lie in the bounds, as a view counts them.
        const int dw = std::max(1, int(std::floor(w * double(pixelRatio) + 0.5)));
        // A height of 39 at ratio 1.25 is 48.75 and becomes 49 device pixels; the minimum of 1
        // prevents an empty image.
        const int dh = std::max(1, int(std::floor(h * double(pixelRatio) + 0.5)));
        image_ = QImage(dw, dh, QImage::Format_ARGB32_Premultiplied);
        image_.setDevicePixelRatio(pixelRatio);
        image_.fill(QColor(0, 0, 0, 255));
        bounds_ = Rect(0, 0, float(w - 1), float(h - 1));
    }
}

Bitmap::Bitmap(const QImage& image)
    : image_(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)) {
    if (!image_.isNull()) {
        const QSizeF size = image_.deviceIndependentSize();
        bounds_ =
            Rect(0, 0, float(std::lround(size.width())) - 1, float(std::lround(size.height())) - 1);
    }
}

Bitmap::~Bitmap() {
    if (child_) child_->bitmap_ = nullptr;
}

void Bitmap::AddChild(View* view) {
    if (!view || view == child_) return;
    if (child_) RemoveChild(child_);
    // Otherwise the other bitmap's child_ would go on pointing at this view.
    if (view->bitmap_) view->bitmap_->RemoveChild(view);
    child_ = view;
    view->bitmap_ = this;
    view->resize(bounds_.IntegerWidth(), bounds_.IntegerHeight());
}

bool Bitmap::RemoveChild(View* view) {
    if (!view || view != child_) return false;
    view->bitmap_ = nullptr;
    child_ = nullptr;
    return true;
}

} // namespace platform
