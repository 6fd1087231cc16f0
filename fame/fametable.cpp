// The hall of fame's table: ranking, and reading and writing its keys.
#include "fame/fametable.h"

#include "settings/tpreferences.h"

#include <algorithm>

namespace {

constexpr const char* kCountKey = "Anzahl";
// The first letters of an entry's keys: score, time, date, size, name.
constexpr std::string_view kEntryPrefixes = "PIDZN";

} // namespace

std::string FameTable::Key(char prefix, int i) {
    return prefix + std::to_string(i);
}

bool FameTable::KeepsKey(std::string_view key) {
    if (key == kCountKey) return true;
    // Entry indexes are 0 to 9: one digit.
    return key.size() == 2 && kEntryPrefixes.find(key[0]) != std::string_view::npos &&
           key[1] >= '0' && key[1] <= '9';
}

void FameTable::Read(const TPreferences& prefs) {
    std::int32_t stored = 0;
    const bool counted = prefs.FindInt32(kCountKey, &stored);
    // A damaged file may hold any count; the table never addresses more than its slots.
    count = counted ? std::clamp<std::int32_t>(stored, 0, kEntries) : 0;
    if (prefs.Damaged()) {
        // The entries end with the last one that has a surviving line: the lines after the
        // damage may be gone, and so may the count's own line.
        std::int32_t surviving = 0;
        for (int i = 0; i < kEntries; ++i)
            for (char prefix : kEntryPrefixes)
                if (prefs.GetInfo(Key(prefix, i), nullptr, nullptr)) surviving = i + 1;
        count = counted ? std::min(count, surviving) : surviving;
    }
    for (int i = 0; i < count; ++i) {
        Entry& e = entries[std::size_t(i)];
        e.score = prefs.GetInt32(Key('P', i).c_str(), 0);
        e.time = prefs.GetInt32(Key('I', i).c_str(), 0);
        e.date = prefs.GetInt32(Key('D', i).c_str(), 0);
        e.size.clear();
        prefs.FindString(Key('Z', i), &e.size);
        e.name.clear();
        prefs.FindString(Key('N', i), &e.name);
    }
}

void FameTable::Write(TPreferences& prefs) const {
    prefs.SetInt32(kCountKey, count);
    for (int i = 0; i < count; ++i) {
        const Entry& e = entries[std::size_t(i)];
        prefs.SetInt32(Key('P', i).c_str(), e.score);
        prefs.SetInt32(Key('I', i).c_str(), e.time);
        prefs.SetInt32(Key('D', i).c_str(), e.date);
        prefs.SetString(Key('Z', i).c_str(), e.size);
        prefs.SetString(Key('N', i).c_str(), e.name);
    }
}

void FameTable::ReadScore() {
    TPreferences prefs(TPreferences::kFileName);
    Read(prefs);
}

settings::SaveResult FameTable::WriteScore() const {
    TPreferences prefs(TPreferences::kFileName);
    Write(prefs);
    return prefs.Save();
}

int FameTable::AddScore(int score, int time, int width, int height, std::int32_t now) {
    int rank = -2;
    // The table is sorted, so walking up from the last entry moves down exactly the entries
    // that score below the result and stops rank at the highest of them. The tenth entry has
    // nowhere to go and is overwritten.
    for (int i = count - 1; i >= 0; --i) {
        if (entries[std::size_t(i)].score < score) {
            if (i != kEntries - 1) entries[std::size_t(i) + 1] = entries[std::size_t(i)];
            rank = i;
        }
    }
    if (rank == -2 && count < kEntries) rank = count;
    if (rank == -2) return rank;

    Entry& e = entries[std::size_t(rank)];
    e.score = score;
    e.time = time;
    e.date = now;
    e.size = std::to_string(width) + "x" + std::to_string(height);
    // The name is typed in the window and stored on OK.
    e.name.clear();
    if (count < kEntries) ++count;
    return rank;
}
