// Test helpers: game positions drawn as text pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/game.h"

// A board picture is one string per row, one character per cell: '.' is empty, '1' to '9'
// are ids 1 to 9, 'a' to 'z' ids 10 to 35 and 'A' to 'J' ids 36 to 45.
std::int32_t idOfChar(char c);
char charOfId(std::int32_t id);

// Makes the grid the size of the picture (any size, without dealing) and fills it.
void load(Game& game, const std::vector<std::string>& picture);
// A game holding the picture, its generator seeded with 1.
Game gameOf(const std::vector<std::string>& picture);
std::vector<std::string> pictureOf(const Game& game);

// The path that holds no line.
constexpr Path kNoPath = kNoLine;

// Whether findPath joins the two positions, the line aside.
inline bool joins(const Game& game, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                  std::int32_t y2) {
    Path line;
    return game.findPath(x1, y1, x2, y2, line);
}
