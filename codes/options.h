// The game's three options, board size, line speed and level: one table each of the command
// code, the menu label and what the option stands for. The menus, the check of stored codes,
// kelvaro-engine, the engine's board sizes and the tests all read these tables.
#pragma once

#include "codes/messagecodes.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kelvaro {

// Marks a label for the translation tools, which read it as QT_TRANSLATE_NOOP(context, text)
// (lupdate's -tr-function-alias); it stands for the text itself. The labels carry their menu
// mnemonics: the letter after "&".
constexpr const char* translatable(const char* /*context*/, const char* text) {
    return text;
}

struct SizeOption {
    std::uint32_t code;
    const char* label;
    std::int32_t columns;
    std::int32_t rows;
};

struct SpeedOption {
    std::uint32_t code;
    const char* label;
    std::int32_t delayMs; // how long a joining line stays on the board
};

struct LevelOption {
    std::uint32_t code;
    const char* label;
    const char* name;     // as kelvaro-engine's --level spells it
    std::int32_t shuffle; // the board's shuffle factor: how thoroughly a deal is shuffled
};

inline constexpr std::array<SizeOption, 5> kSizeOptions{{
    {MSG_SIZE_BASE + 0, translatable("Options", "&14x6"), 14, 6},
    {MSG_SIZE_BASE + 1, translatable("Options", "1&8x8"), 18, 8},
    {MSG_SIZE_BASE + 2, translatable("Options", "&24x12"), 24, 12},
    {MSG_SIZE_BASE + 3, translatable("Options", "2&6x14"), 26, 14},
    {MSG_SIZE_BASE + 4, translatable("Options", "&30x16"), 30, 16},
}};

inline constexpr std::array<SpeedOption, 5> kSpeedOptions{{
    {MSG_SPEED_BASE + 0, translatable("Options", "&Very fast"), 125},
    {MSG_SPEED_BASE + 1, translatable("Options", "&Fast"), 250},
    {MSG_SPEED_BASE + 2, translatable("Options", "&Medium"), 500},
    {MSG_SPEED_BASE + 3, translatable("Options", "&Slow"), 750},
    {MSG_SPEED_BASE + 4, translatable("Options", "V&ery slow"), 1000},
}};

inline constexpr std::array<LevelOption, 3> kLevelOptions{{
    {MSG_LEVEL_BASE + 0, translatable("Options", "&Easy"), "easy", 1},
    {MSG_LEVEL_BASE + 1, translatable("Options", "&Medium"), "medium", 5},
    {MSG_LEVEL_BASE + 2, translatable("Options", "&Hard"), "hard", 9},
}};

// What the game uses when the settings hold no code, or a code that names no option: 18x8,
// Medium speed, Medium level.
inline constexpr std::uint32_t kDefaultSizeCode = kSizeOptions[1].code;
inline constexpr std::uint32_t kDefaultSpeedCode = kSpeedOptions[2].code;
inline constexpr std::uint32_t kDefaultLevelCode = kLevelOptions[1].code;

// The option of a table with the given command code, or null when no option has it.
template <typename Option, std::size_t N>
constexpr const Option* findOption(const std::array<Option, N>& table, std::int64_t code) {
    for (const Option& option : table)
        if (option.code == code) return &option;
    return nullptr;
}

constexpr const SizeOption* sizeOption(std::int64_t code) {
    return findOption(kSizeOptions, code);
}
constexpr const SpeedOption* speedOption(std::int64_t code) {
    return findOption(kSpeedOptions, code);
}
constexpr const LevelOption* levelOption(std::int64_t code) {
    return findOption(kLevelOptions, code);
}

// The size option of a board of columns x rows, or null.
constexpr const SizeOption* sizeOptionFor(std::int64_t columns, std::int64_t rows) {
    for (const SizeOption& option : kSizeOptions)
        if (option.columns == columns && option.rows == rows) return &option;
    return nullptr;
}

// The level option kelvaro-engine names so, or null.
constexpr const LevelOption* levelOptionNamed(std::string_view name) {
    for (const LevelOption& option : kLevelOptions)
        if (name == option.name) return &option;
    return nullptr;
}

// The columns and the rows of the five sizes, in the table's order, as the engine keeps them.
constexpr std::array<std::int32_t, kSizeOptions.size()> sizeColumns() {
    std::array<std::int32_t, kSizeOptions.size()> columns{};
    for (std::size_t i = 0; i < kSizeOptions.size(); ++i)
        columns[i] = kSizeOptions[i].columns;
    return columns;
}
constexpr std::array<std::int32_t, kSizeOptions.size()> sizeRows() {
    std::array<std::int32_t, kSizeOptions.size()> rows{};
    for (std::size_t i = 0; i < kSizeOptions.size(); ++i)
        rows[i] = kSizeOptions[i].rows;
    return rows;
}

} // namespace kelvaro
