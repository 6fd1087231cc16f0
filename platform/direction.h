// Right-to-left layouts. The windows place their controls at fixed frames, written as read
// left to right; under a right-to-left layout (the interface language is Arabic, say) every
// frame is mirrored within its parent and every alignment changes sides, so the window is the
// mirror image of its left-to-right self, while each text still reads in its own direction.
// Left to right, frames and alignments stay exactly as written. Views draw in their own
// coordinates, which never mirror (the board is a grid with its own columns).
#pragma once

#include "platform/rect.h"

#include <Qt>

class QWidget;

namespace platform {

// Whether widget lays out right to left (it takes the application's direction from its
// parent or, as a window, when it is made).
bool IsRightToLeft(const QWidget* widget);

// frame mirrored within bounds: the columns bounds.left + d and bounds.right - d change places.
Rect MirroredIn(Rect frame, Rect bounds);

// Where a child written at frame (in parent's coordinates, as read left to right) lies in
// parent: frame itself, or mirrored within the parent's width when the parent lays out right
// to left.
Rect VisualFrame(const QWidget* parent, Rect frame);

// An alignment written for left to right (Qt::AlignLeft: at the start of the line) as widget
// shows it: the sides swapped under a right-to-left layout, and left or right made absolute,
// so that a text keeps its side whatever its own direction (a Latin name in an Arabic table
// sits at the right like the Arabic ones, a Hebrew name in an English one at the left).
Qt::Alignment VisualAlignment(const QWidget* widget, Qt::Alignment alignment);

} // namespace platform
