// The colours the pictures are painted with.
//
// The board draws a face over the felt keeping, per channel, the lighter of the two, and a
// highlighted face has every channel raised by 50 first. So the felt is the floor of every
// ink: a channel below the felt's shows felt. The felt is a deep green (red 12..21, green
// 40..60, blue 19..32), and each coloured ink keeps its main channel far above that floor,
// so red, green and blue stay true under the blend; "black" ink comes out as the felt itself,
// a near-black green, which is what dark ink on a tile should look like on this table.
#pragma once

#include <QColor>

namespace inks {

// Tile body.
inline const QColor faceTop{250, 244, 226};
inline const QColor faceBottom{236, 226, 198};
inline const QColor faceLight{255, 253, 244};
inline const QColor faceShade{218, 204, 172};
inline const QColor sideTop{214, 186, 136};
inline const QColor sideBottom{168, 134, 88};
inline const QColor rimLight{168, 146, 110};
inline const QColor rimDark{104, 80, 50};

// Ink.
inline const QColor black{22, 26, 34};
inline const QColor red{214, 34, 30};
inline const QColor darkRed{160, 24, 24};
inline const QColor green{22, 138, 66};
inline const QColor darkGreen{14, 92, 44};
inline const QColor lightGreen{96, 184, 96};
inline const QColor blue{30, 76, 190};
inline const QColor darkBlue{24, 48, 140};
inline const QColor ivory{250, 244, 226};

// Paintings.
inline const QColor bark{110, 70, 40};
inline const QColor darkBark{80, 52, 30};
inline const QColor snow{248, 250, 255};
inline const QColor winterSky{206, 220, 236};
inline const QColor pink{236, 120, 160};
inline const QColor palePink{250, 196, 214};
inline const QColor orange{232, 120, 28};
inline const QColor gold{236, 178, 30};
inline const QColor autumnRed{196, 52, 28};
inline const QColor leaf{52, 150, 60};
inline const QColor darkLeaf{26, 104, 46};
inline const QColor purple{150, 60, 170};
inline const QColor yellow{246, 206, 40};

} // namespace inks
