// KeptGame: a game in progress taken from a game, and checked and replayed onto one.
#include "engine/keptgame.h"

#include "codes/options.h"

#include <algorithm>
#include <map>

using std::int32_t;

bool isDamage(KeptGameCheck check) {
    switch (check) {
    case KeptGameCheck::restorable:
    case KeptGameCheck::notStarted:
    case KeptGameCheck::finished:
        return false;
    default:
        return true;
    }
}

const char* describe(KeptGameCheck check) {
    switch (check) {
    case KeptGameCheck::restorable:
        return "a game in progress";
    case KeptGameCheck::notStarted:
        return "no pair was removed";
    case KeptGameCheck::finished:
        return "the game is over";
    case KeptGameCheck::unknownSize:
        return "no board has its size";
    case KeptGameCheck::unknownLevel:
        return "no level has its code";
    case KeptGameCheck::wrongCellCount:
        return "its cells are not those of its board size";
    case KeptGameCheck::notADeal:
        return "its deal is not the tiles of its board";
    case KeptGameCheck::brokenHistory:
        return "its history does not replay";
    case KeptGameCheck::cellsDisagree:
        return "its cells are not its deal with its history replayed";
    case KeptGameCheck::badTime:
        return "its time is negative";
    }
    return "it cannot be read";
}

namespace {

bool pairLeft(const Game& game) {
    int32_t x1, y1, x2, y2;
    Path line;
    return game.getHint_I(x1, y1, x2, y2, line);
}

// How many tiles of each id a w x h board is dealt: its lay-out's.
std::map<int32_t, int32_t> tilesOfBoard(int32_t w, int32_t h) {
    Game layout;
    layout.setGridSize(w, h);
    layout.layOut();
    std::map<int32_t, int32_t> count;
    for (int32_t id : layout.Cells())
        ++count[id];
    return count;
}

std::map<int32_t, int32_t> tilesOf(const std::vector<int32_t>& cells) {
    std::map<int32_t, int32_t> count;
    for (int32_t id : cells)
        ++count[id];
    return count;
}

// Makes each removal of `moves` on `game` as the player made it; false at the first one the
// rules do not allow where it stands (the cells, the tile, the joining line).
bool replay(Game& game, const MoveList& moves) {
    for (const Move& m : moves) {
        const PairRemoval removal = game.interpretPair(m.x1, m.y1, m.x2, m.y2);
        if (!removal.removable() || removal.move != m || !game.executePair(removal)) return false;
    }
    return true;
}

} // namespace

bool worthKeeping(const Game& game) {
    return game.canUndo() && pairLeft(game);
}

KeptGame keptGameOf(const Game& game, int32_t sizeCode, int32_t levelCode, std::int64_t playedMs,
                    bool cheated) {
    Game dealt = game;
    while (dealt.undo()) {
    }
    return KeptGame{sizeCode,           levelCode,          dealt.Cells(), game.Cells(),
                    game.GetUndoList(), game.GetRedoList(), playedMs,      cheated};
}

KeptGameCheck restoreKeptGame(const KeptGame& kept, Game& game) {
    const kelvaro::SizeOption* size = kelvaro::sizeOption(kept.sizeCode);
    if (!size) return KeptGameCheck::unknownSize;
    const kelvaro::LevelOption* level = kelvaro::levelOption(kept.levelCode);
    if (!level) return KeptGameCheck::unknownLevel;
    const std::size_t cellCount = std::size_t(size->columns) * std::size_t(size->rows);
    if (kept.deal.size() != cellCount || kept.cells.size() != cellCount)
        return KeptGameCheck::wrongCellCount;
    if (kept.playedMs < 0) return KeptGameCheck::badTime;
    // Each removal takes two tiles: longer lists cannot replay (and are not tried).
    if (kept.undoList.size() + kept.redoList.size() > cellCount / 2)
        return KeptGameCheck::brokenHistory;
    if (tilesOf(kept.deal) != tilesOfBoard(size->columns, size->rows))
        return KeptGameCheck::notADeal;

    // The replay works on a copy, so that a kept game that fails halfway changes nothing.
    Game replayed = game;
    if (replayed.setSize(size->columns, size->rows) == SizeChange::refused ||
        !replayed.SetDeal(kept.deal))
        return KeptGameCheck::wrongCellCount;
    if (!replay(replayed, kept.undoList)) return KeptGameCheck::brokenHistory;
    if (replayed.Cells() != kept.cells) return KeptGameCheck::cellsDisagree;
    // The redo list: its removals made one after the other from here, then taken back, which
    // leaves them in the redo list in the order kept.
    if (!replay(replayed, kept.redoList)) return KeptGameCheck::brokenHistory;
    for (std::size_t i = 0; i < kept.redoList.size(); ++i)
        replayed.undo();

    if (!replayed.canUndo()) return KeptGameCheck::notStarted;
    if (!pairLeft(replayed)) return KeptGameCheck::finished;
    replayed.SetShuffle(level->shuffle);
    game = std::move(replayed);
    return KeptGameCheck::restorable;
}
