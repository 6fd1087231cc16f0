// Test helpers: board pictures and the hook-recording test board.
#include "tests/engine/testboard.h"

#include <stdexcept>

std::int32_t idOfChar(char c) {
    if (c == '.') return 0;
    if (c >= '1' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c >= 'A' && c <= 'J') return c - 'A' + 36;
    throw std::invalid_argument(std::string("no tile id for '") + c + "'");
}

char charOfId(std::int32_t id) {
    if (id == 0) return '.';
    if (id <= 9) return static_cast<char>('0' + id);
    if (id <= 35) return static_cast<char>('a' + id - 10);
    return static_cast<char>('A' + id - 36);
}

void TestBoard::load(const std::vector<std::string>& picture) {
    const auto h = static_cast<std::int32_t>(picture.size());
    const auto w = h == 0 ? 0 : static_cast<std::int32_t>(picture[0].size());
    setGridSize(w, h);
    for (std::int32_t y = 0; y < h; ++y) {
        if (static_cast<std::int32_t>(picture[y].size()) != w)
            throw std::invalid_argument("board picture rows differ in length");
        for (std::int32_t x = 0; x < w; ++x)
            SetField(x, y, idOfChar(picture[y][x]));
    }
}

std::vector<std::string> TestBoard::picture() const {
    std::vector<std::string> rows;
    for (std::int32_t y = 0; y < height; ++y) {
        std::string row;
        for (std::int32_t x = 0; x < width; ++x)
            row += charOfId(GetField(x, y));
        rows.push_back(row);
    }
    return rows;
}

void TestBoard::updateField(std::int32_t x, std::int32_t y) {
    calls.push_back("update " + std::to_string(x) + " " + std::to_string(y));
    BoardRules::updateField(x, y);
}

void TestBoard::redrawAll() {
    calls.push_back("redrawAll");
    BoardRules::redrawAll();
}

void TestBoard::drawArrow(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    calls.push_back("drawArrow " + std::to_string(x1) + " " + std::to_string(y1) + " " +
                    std::to_string(x2) + " " + std::to_string(y2) + " tiles " +
                    std::to_string(GetField(x1, y1)) + " " + std::to_string(GetField(x2, y2)));
    BoardRules::drawArrow(x1, y1, x2, y2);
}

void TestBoard::undrawArrow() {
    calls.push_back("undrawArrow");
    BoardRules::undrawArrow();
}
