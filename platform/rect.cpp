// Conversions between the platform's inclusive rectangles and Qt's.
#include "platform/rect.h"

#include <QRect>

#include <cmath>

namespace platform {

// The difference is rounded once, then the inclusive last column is added: edges 0 and 599 give
// 600, and the default rectangle (0 to -1) gives 0.
int Rect::IntegerWidth() const {
    return int(std::lround(right - left)) + 1;
}
int Rect::IntegerHeight() const {
    return int(std::lround(bottom - top)) + 1;
}

QRect Rect::ToQRect() const {
    // QRect's two-point constructor also takes inclusive corners, so no 1 is added.
    return QRect(QPoint(int(std::lround(left)), int(std::lround(top))),
                 QPoint(int(std::lround(right)), int(std::lround(bottom))));
}

Rect Rect::FromQRect(const QRect& r) {
    return Rect(float(r.left()), float(r.top()), float(r.right()), float(r.bottom()));
}

} // namespace platform
