// How much room a text needs in a font, for windows whose controls have fixed places: the
// places stay, and a control grows where the desktop's font or a language needs more.
#pragma once

#include <QSize>
#include <QSizeF>

class QFont;
class QPushButton;
class QString;

namespace platform {

// One line of text in a font: as wide as its glyphs advance and as high as the tallest of the
// fonts that draw it. A text in another script is drawn by a fallback font (a Chinese text in
// a Latin interface font), which is often taller than the font asked for.
QSizeF LineSize(const QFont& font, const QString& text);

// The size a push button needs to show its whole label in its own font and style, but never
// less than minimum: the label's line and the style's margin and frame round it.
QSize ButtonSize(const QPushButton* button, QSize minimum);

} // namespace platform
