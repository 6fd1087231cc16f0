// The names of the tile kinds, in the order of the faces on the tile sheet.
#include "view/tilekinds.h"

#include <QCoreApplication>

#include <array>

namespace tilekinds {

namespace {

// Group first, then the member, so that the first word a player hears tells the group.
constexpr std::array<const char*, kFaces> kNames = {
    QT_TRANSLATE_NOOP("TileKind", "Character 1"),
    QT_TRANSLATE_NOOP("TileKind", "Character 2"),
    QT_TRANSLATE_NOOP("TileKind", "Character 3"),
    QT_TRANSLATE_NOOP("TileKind", "Character 4"),
    QT_TRANSLATE_NOOP("TileKind", "Character 5"),
    QT_TRANSLATE_NOOP("TileKind", "Character 6"),
    QT_TRANSLATE_NOOP("TileKind", "Character 7"),
    QT_TRANSLATE_NOOP("TileKind", "Character 8"),
    QT_TRANSLATE_NOOP("TileKind", "Character 9"),
    QT_TRANSLATE_NOOP("TileKind", "Circle 1"),
    QT_TRANSLATE_NOOP("TileKind", "Circle 2"),
    QT_TRANSLATE_NOOP("TileKind", "Circle 3"),
    QT_TRANSLATE_NOOP("TileKind", "Circle 4"),
    QT_TRANSLATE_NOOP("TileKind", "Circle 5"),
    QT_TRANSLATE_NOOP("TileKind", "Circle 6"),
    QT_TRANSLATE_NOOP("TileKind", "Circle 7"),
    QT_TRANSLATE_NOOP("TileKind", "Circle 8"),
    QT_TRANSLATE_NOOP("TileKind", "Circle 9"),
    QT_TRANSLATE_NOOP("TileKind", "Bamboo 1"),
    QT_TRANSLATE_NOOP("TileKind", "Bamboo 2"),
    QT_TRANSLATE_NOOP("TileKind", "Bamboo 3"),
    QT_TRANSLATE_NOOP("TileKind", "Bamboo 4"),
    QT_TRANSLATE_NOOP("TileKind", "Bamboo 5"),
    QT_TRANSLATE_NOOP("TileKind", "Bamboo 6"),
    QT_TRANSLATE_NOOP("TileKind", "Bamboo 7"),
    QT_TRANSLATE_NOOP("TileKind", "Bamboo 8"),
    QT_TRANSLATE_NOOP("TileKind", "Bamboo 9"),
    QT_TRANSLATE_NOOP("TileKind", "Season Winter"),
    QT_TRANSLATE_NOOP("TileKind", "Season Autumn"),
    QT_TRANSLATE_NOOP("TileKind", "Season Spring"),
    QT_TRANSLATE_NOOP("TileKind", "Season Summer"),
    QT_TRANSLATE_NOOP("TileKind", "Wind North"),
    QT_TRANSLATE_NOOP("TileKind", "Wind South"),
    QT_TRANSLATE_NOOP("TileKind", "Wind East"),
    QT_TRANSLATE_NOOP("TileKind", "Wind West"),
    QT_TRANSLATE_NOOP("TileKind", "Blank"),
    QT_TRANSLATE_NOOP("TileKind", "Dragon Green"),
    QT_TRANSLATE_NOOP("TileKind", "Dragon Red"),
    QT_TRANSLATE_NOOP("TileKind", "Dragon White"),
    QT_TRANSLATE_NOOP("TileKind", "Flower Bamboo"),
    QT_TRANSLATE_NOOP("TileKind", "Flower Orchid"),
    QT_TRANSLATE_NOOP("TileKind", "Flower Plum"),
    QT_TRANSLATE_NOOP("TileKind", "Flower Chrysanthemum"),
    QT_TRANSLATE_NOOP("TileKind", "Blank"),
    QT_TRANSLATE_NOOP("TileKind", "Felt"),
};

} // namespace

// The result points into a string literal, so it stays valid for the whole run and the caller must
// not free it. The text is still English: the table only marks its entries for translation, and
// KindName does the lookup.
const char* FaceName(int face) {
    // Both ends need the check, since std::array's operator[] has none of its own. Faces 0 to 44
    // pass; -1 and 45 give null.
    if (face < 0 || face >= kFaces) return nullptr;
    return kNames[std::size_t(face)];
}

// The lookup runs on each call, so a string kept by the caller doesn't follow a later change of
// translator.
QString KindName(std::int32_t id) {
    // Ids count from 1 and faces from 0: id 21 becomes face 20, "Bamboo 3". The context must match
    // the one in the table's marks, or the translation isn't found and the English text comes
    // back.
    if (const char* name = FaceName(id - 1)) return QCoreApplication::translate("TileKind", name);
    // Reached when FaceName gives null, as for id 46, which yields "Tile 46" in English. The
    // number goes in after translation, so one entry serves all ids and a translator can move %1.
    return QCoreApplication::translate("TileKind", "Tile %1").arg(id);
}

} // namespace tilekinds
