// The tile kinds by name, as a player says them: one name per face of the tile sheet.
#pragma once

#include <QString>

#include <cstdint>

namespace tilekinds {

// Faces on the tile sheet, in its order: characters 1 to 9, circles 1 to 9, bamboo 1 to 9,
// the four seasons (winter, autumn, spring, summer), the four winds (north, south, east,
// west), a blank face, the three dragons (green, red, white), the four flowers (bamboo,
// orchid, plum, chrysanthemum), a second blank face and the felt. The picture generator draws
// them in this order (tools/art/tilepainter.cpp, TilePainter::paintFace); a tile id t shows
// face t - 1.
constexpr int kFaces = 45;

// The English name of a face ("Bamboo 3", "Wind East"), as written for translation in the
// context "TileKind"; null for a number that is no face.
const char* FaceName(int face);

// The name of the kind of tile id `id` in the interface language; "Tile <id>" for an id
// without a face. Not for 0, the empty cell.
QString KindName(std::int32_t id);

} // namespace tilekinds
