// The hall of fame's table: the ten best results, how a new result is ranked in, and the
// table's keys in the settings file. No window: the hall-of-fame window shows and edits it.
#pragma once

#include "settings/settingsfile.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class TPreferences;

class FameTable {
public:
    static constexpr int kEntries = 10;

    struct Entry {
        std::int32_t score = 0;
        std::int32_t time = 0; // seconds
        std::int32_t date = 0; // seconds since 1970; 0: no date
        std::string size;      // "<width>x<height>"
        std::string name;      // any text, NUL bytes and line breaks included
    };

    // The table in a settings store: "Anzahl" and, per entry i, "P<i>", "I<i>", "D<i>", "Z<i>",
    // "N<i>"; a missing field reads as 0 or empty. A stored count is clamped into 0..10. In a
    // damaged file the table ends with the last entry that has a surviving line (also when the
    // count's own line was lost). Writing leaves the keys of entries from count on as they were.
    void Read(const TPreferences& prefs);
    void Write(TPreferences& prefs) const;
    // The same with the settings file itself; WriteScore says why a save failed.
    void ReadScore();
    settings::SaveResult WriteScore() const;

    // Ranks a result into the table: below every entry with an equal or higher score, into the
    // first free slot when it beats none, and not at all into a full table it does not beat.
    // The new entry gets the date now and an empty name. Returns its index, or -2 when the
    // result did not enter.
    int AddScore(int score, int time, int width, int height, std::int32_t now);

    int Count() const { return count; }
    // Empties the table (its stored entry keys stay until overwritten).
    void Clear() { count = 0; }
    const Entry& At(int i) const { return entries.at(std::size_t(i)); }
    void SetName(int i, std::string name) { entries.at(std::size_t(i)).name = std::move(name); }

    // The settings key of entry i: "P0" ... "P9" and likewise for I, D, Z and N.
    static std::string Key(char prefix, int i);
    // True for the keys the table keeps in the settings file: "Anzahl" and "P0" to "N9"
    // (TPreferences::KeepKeysOf).
    static bool KeepsKey(std::string_view key);

private:
    std::int32_t count = 0;
    std::array<Entry, kEntries> entries;
};
