// 32-bit bitmaps and the views attached to them.
#include "platform/bitmap.h"

#include "platform/view.h"

namespace platform {

Bitmap::Bitmap(Rect bounds) {
    int w = bounds.IntegerWidth(), h = bounds.IntegerHeight();
    if (w > 0 && h > 0) {
        image_ = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
        image_.fill(QColor(0, 0, 0, 255));
    }
}

Bitmap::Bitmap(const QImage& image)
    : image_(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)) {}

Bitmap::~Bitmap() {
    if (child_) child_->bitmap_ = nullptr;
}

Rect Bitmap::Bounds() const {
    return Rect(0, 0, float(image_.width() - 1), float(image_.height() - 1));
}

void Bitmap::AddChild(View* view) {
    if (!view || view == child_) return;
    if (child_) RemoveChild(child_);
    if (view->bitmap_) view->bitmap_->RemoveChild(view);
    child_ = view;
    view->bitmap_ = this;
    view->resize(image_.size());
}

bool Bitmap::RemoveChild(View* view) {
    if (!view || view != child_) return false;
    view->bitmap_ = nullptr;
    child_ = nullptr;
    return true;
}

} // namespace platform
