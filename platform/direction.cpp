// Right-to-left layouts: mirrored frames and alignments.
#include "platform/direction.h"

#include <QWidget>

namespace platform {

// Turns frames and alignments written for left to right into their visible places. VisualFrame and
// VisualAlignment first ask IsRightToLeft, which takes a null widget as left to right; VisualFrame
// leaves the arithmetic to MirroredIn.
bool IsRightToLeft(const QWidget* widget) {
    return widget && widget->layoutDirection() == Qt::RightToLeft;
}

// In bounds 0 to 99, a frame from 10 to 29 lands at 70 to 89, its width unchanged.
Rect MirroredIn(Rect frame, Rect bounds) {
    const float left = bounds.left + bounds.right - frame.right;
    const float right = bounds.left + bounds.right - frame.left;
    return Rect(left, frame.top, right, frame.bottom);
}

Rect VisualFrame(const QWidget* parent, Rect frame) {
    if (!IsRightToLeft(parent)) return frame;
    return MirroredIn(frame, Rect(0, 0, float(parent->width() - 1), float(parent->height() - 1)));
}

Qt::Alignment VisualAlignment(const QWidget* widget, Qt::Alignment alignment) {
    Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (IsRightToLeft(widget) && !(alignment & Qt::AlignAbsolute)) {
        if (horizontal & Qt::AlignLeft)
            horizontal = (horizontal & ~Qt::AlignLeft) | Qt::AlignRight;
        else if (horizontal & Qt::AlignRight)
            horizontal = (horizontal & ~Qt::AlignRight) | Qt::AlignLeft;
    }
    // Without the absolute flag Qt would swap the sides again under right to left.
    if (horizontal & (Qt::AlignLeft | Qt::AlignRight)) horizontal |= Qt::AlignAbsolute;
    return horizontal | (alignment & Qt::AlignVertical_Mask);
}

} // namespace platform
