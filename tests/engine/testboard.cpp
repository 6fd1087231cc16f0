// Test helpers: game positions drawn as text pictures.
#include "tests/engine/testboard.h"

#include <stdexcept>

// The three ranges follow on from each other so that charOfId can undo them: 'c' gives 2 + 10 = 12
// and 'J' gives 9 + 36 = 45. '0' throws like any other unlisted character, because an empty cell
// is written '.'.
std::int32_t idOfChar(char c) {
    if (c == '.') return 0;
    if (c >= '1' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c >= 'A' && c <= 'J') return c - 'A' + 36;
    throw std::invalid_argument(std::string("no tile id for '") + c + "'");
}

// Expects an id from 0 to 45 and does not check it: 46 would give 'K', which idOfChar rejects.
char charOfId(std::int32_t id) {
    if (id == 0) return '.';
    if (id <= 9) return static_cast<char>('0' + id);
    if (id <= 35) return static_cast<char>('a' + id - 10);
    return static_cast<char>('A' + id - 36);
}

void load(Game& game, const std::vector<std::string>& picture) {
    const auto h = static_cast<std::int32_t>(picture.size());
    // The first row sets the width, and an empty picture has no picture[0] to read.
    const auto w = h == 0 ? 0 : static_cast<std::int32_t>(picture[0].size());
    game.setGridSize(w, h);
    for (std::int32_t y = 0; y < h; ++y) {
        // Tested before the row's cells are read, so a short row is not indexed past its end. A
        // throw here leaves the grid resized and the earlier rows filled.
        if (static_cast<std::int32_t>(picture[y].size()) != w)
            throw std::invalid_argument("board picture rows differ in length");
        for (std::int32_t x = 0; x < w; ++x)
            game.SetField(x, y, idOfChar(picture[y][x]));
    }
}

Game gameOf(const std::vector<std::string>& picture) {
    Game game;
    load(game, picture);
    return game;
}

// Walks y, then x, as load does, so the rows can be compared directly with a picture; height 0
// gives no rows.
std::vector<std::string> pictureOf(const Game& game) {
    std::vector<std::string> rows;
    for (std::int32_t y = 0; y < game.GetHeight(); ++y) {
        std::string row;
        for (std::int32_t x = 0; x < game.GetWidth(); ++x)
            row += charOfId(game.GetField(x, y));
        rows.push_back(row);
    }
    return rows;
}
