// Test helpers: boards drawn as text pictures, and a board that records the view hooks it gets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/boardrules.h"

// A board picture is one string per row, one character per cell: '.' is empty, '1' to '9'
// are ids 1 to 9, 'a' to 'z' ids 10 to 35 and 'A' to 'J' ids 36 to 45.
std::int32_t idOfChar(char c);
char charOfId(std::int32_t id);

// BoardRules with its protected state opened up for tests, and a log of the hook calls:
// "update x y", "redrawAll", "undrawArrow", "drawArrow ...".
class TestBoard : public BoardRules {
public:
    using BoardRules::BoardRules;
    explicit TestBoard(const std::vector<std::string>& picture) { load(picture); }

    // Make the grid the size of the picture (without dealing) and fill it.
    void load(const std::vector<std::string>& picture);
    std::vector<std::string> picture() const;
    std::vector<std::uint8_t> highlights() const { return marks; }

    void select(std::int32_t x, std::int32_t y) {
        markX = x;
        markY = y;
    }
    void setPath(const Path& p) { path = p; }

    void updateField(std::int32_t x, std::int32_t y) override;
    void redrawAll() override;
    void undrawArrow() override;
    // Logged as "drawArrow x1 y1 x2 y2 tiles A B", with the ids the two cells hold then.
    void drawArrow(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;

    std::vector<std::string> calls;
};

// The path that holds no line.
constexpr Path kNoPath{{{-2, -2}, {-2, -2}, {-2, -2}, {-2, -2}}};
