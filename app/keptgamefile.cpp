// The file of the game in progress: a kept game to and from a message, and read at start.
#include "app/keptgamefile.h"

#include "codes/messagecodes.h"
#include "codes/options.h"
#include "settings/tpreferences.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>

namespace keptgame {

namespace {

constexpr const char* kSizeKey = "Size";
constexpr const char* kLevelKey = "Level";
constexpr const char* kPlayedKey = "PlayedMs";
constexpr const char* kCheatedKey = "Cheated";
constexpr const char* kDealKey = "Deal";
constexpr const char* kCellsKey = "Cells";
constexpr const char* kUndoKey = "Undo";
constexpr const char* kRedoKey = "Redo";
// Both KeepsKey and the test for an empty message in fromMessage go through this list, so a new
// key must be added here as well as to the reading and writing code.
constexpr std::array<const char*, 8> kKeys = {kSizeKey, kLevelKey, kPlayedKey, kCheatedKey,
                                              kDealKey, kCellsKey, kUndoKey,   kRedoKey};

// addMoves writes this many values for each removal, and readMoves cuts the list back into groups
// of the same length.
constexpr std::size_t kFieldsPerMove = 5;
// The cells of the largest board; no list of cells is longer, no history has more removals
// than half of them.
constexpr int kMaxCells = [] {
    int most = 0;
    for (const kelvaro::SizeOption& size : kelvaro::kSizeOptions)
        most = std::max(most, int(size.columns * size.rows));
    return most;
}();

// Flattens the removals into one run of values under a single key, so two removals become ten
// int32. An empty list adds nothing and leaves the key out, which readMoves accepts.
void addMoves(platform::Message& m, const char* key, const MoveList& moves) {
    for (const Move& move : moves)
        for (std::int32_t v : {move.x1, move.x2, move.y1, move.y2, move.tile})
            m.AddInt32(key, v);
}

// One int32 value under the key; false (and *why) when it is missing or not one int32.
bool readOne(const platform::Message& m, const char* key, std::int32_t* value, std::string* why) {
    platform::Message::Type type;
    int count = 0;
    // The type and count are looked at only once GetInfo has succeeded, as they are not set
    // before. A key that holds two values is refused too, rather than read by its first.
    if (!m.GetInfo(key, &type, &count) || type != platform::Message::Type::Int32 || count != 1) {
        *why = std::string("\"") + key + "\" is not one int32";
        return false;
    }
    return m.FindInt32(key, value);
}

// The int32 values under the key, at most `limit` of them; a missing key gives none when
// `optional`.
bool readList(const platform::Message& m, const char* key, int limit, bool optional,
              std::vector<std::int32_t>* values, std::string* why) {
    platform::Message::Type type;
    int count = 0;
    if (!m.GetInfo(key, &type, &count)) {
        // The values are left as they were, so readMoves, which passes an empty list, ends up with
        // no removals.
        if (optional) return true;
        *why = std::string("\"") + key + "\" is missing";
        return false;
    }
    // The count is checked before the resize below, so an overlong list is refused before memory
    // is taken for it.
    if (type != platform::Message::Type::Int32 || count > limit) {
        *why = std::string("\"") + key + "\" is not a list of at most " + std::to_string(limit) +
               " int32";
        return false;
    }
    values->resize(std::size_t(count));
    for (int i = 0; i < count; ++i)
        m.FindInt32(key, i, &(*values)[std::size_t(i)]);
    return true;
}

bool readMoves(const platform::Message& m, const char* key, MoveList* moves, std::string* why) {
    std::vector<std::int32_t> v;
    // The limit counts values, not removals: a largest board of 100 cells would allow 50 removals,
    // thus 250 values.
    if (!readList(m, key, kMaxCells / 2 * int(kFieldsPerMove), true, &v, why)) return false;
    // Seven values would leave two over, and the loop below would then read past the end of the
    // list.
    if (v.size() % kFieldsPerMove != 0) {
        *why = std::string("\"") + key + "\" does not hold five int32 per removal";
        return false;
    }
    moves->clear();
    for (std::size_t i = 0; i < v.size(); i += kFieldsPerMove)
        moves->push_back(Move{v[i], v[i + 1], v[i + 2], v[i + 3], v[i + 4]});
    return true;
}

} // namespace

// Compares the text itself, case included: "Size" is a key, "size" is not.
bool KeepsKey(std::string_view key) {
    return std::find(kKeys.begin(), kKeys.end(), key) != kKeys.end();
}

platform::Message toMessage(const std::optional<KeptGame>& kept) {
    platform::Message m(MSG_PREFERENCES);
    if (!kept) return m;
    m.AddInt32(kSizeKey, kept->sizeCode);
    m.AddInt32(kLevelKey, kept->levelCode);
    // Clamped while still 64 bits wide: 3000000000 becomes 2147483647 instead of wrapping to a
    // negative number, and a negative time becomes 0.
    m.AddInt32(kPlayedKey, std::int32_t(std::clamp<std::int64_t>(
                               kept->playedMs, 0, std::numeric_limits<std::int32_t>::max())));
    m.AddInt32(kCheatedKey, kept->cheated ? 1 : 0);
    for (std::int32_t id : kept->deal)
        m.AddInt32(kDealKey, id);
    for (std::int32_t id : kept->cells)
        m.AddInt32(kCellsKey, id);
    addMoves(m, kUndoKey, kept->undoList);
    addMoves(m, kRedoKey, kept->redoList);
    return m;
}

// A single key is enough to count as a game, so a message with only "Size" is damaged, not
// nothing. Only types and counts are checked here, along with the 0 or 1 of "Cheated"; whether the
// cells fit the size is not compared.
Read fromMessage(const platform::Message& message, KeptGame* kept, std::string* why) {
    if (std::none_of(kKeys.begin(), kKeys.end(), [&](const char* key) {
            platform::Message::Type type;
            int count;
            return message.GetInfo(key, &type, &count);
        }))
        return Read::nothing;
    KeptGame k;
    std::int32_t played = 0, cheated = 0;
    // The chain stops at the first field that fails, so the reason given is about that one.
    if (!readOne(message, kSizeKey, &k.sizeCode, why) ||
        !readOne(message, kLevelKey, &k.levelCode, why) ||
        !readOne(message, kPlayedKey, &played, why) ||
        !readOne(message, kCheatedKey, &cheated, why) ||
        !readList(message, kDealKey, kMaxCells, false, &k.deal, why) ||
        !readList(message, kCellsKey, kMaxCells, false, &k.cells, why) ||
        !readMoves(message, kUndoKey, &k.undoList, why) ||
        !readMoves(message, kRedoKey, &k.redoList, why))
        return Read::damaged;
    // Without this check a 2 would pass as false in the comparison below.
    if (cheated != 0 && cheated != 1) {
        *why = "\"Cheated\" is neither 0 nor 1";
        return Read::damaged;
    }
    k.playedMs = played;
    k.cheated = cheated == 1;
    *kept = std::move(k);
    return Read::game;
}

// Beyond the restorable and the damaged game there is a third outcome: a game that is over or
// never started leaves `nothing` and `damaged` both false and `game` empty.
AtStart readAtStart() {
    AtStart start;
    TPreferences file(kFileName);
    KeptGame kept;
    std::string why;
    const Read read = fromMessage(file, &kept, &why);
    // A file that reads but holds no game is none; one whose lines cannot be read is a kept
    // game that was damaged.
    if (read == Read::nothing && !file.Damaged()) return start;
    start.nothing = false;
    // Reading found no keys, yet the return above was not taken, so the file itself is damaged.
    if (read == Read::nothing) {
        why = "its lines cannot be read";
    } else if (read == Read::game) {
        // Restored into a throwaway game just to get the verdict; what is handed on is the kept
        // game, not this one.
        Game scratch;
        const KeptGameCheck check = restoreKeptGame(kept, scratch);
        if (check == KeptGameCheck::restorable) {
            start.game = std::move(kept);
            return start;
        }
        if (!isDamage(check)) return start; // over, or never started: a new game, quietly
        why = describe(check);
    }
    // Three paths meet here, each with its reason in `why`: unreadable lines, fields that
    // fromMessage refused, and a game that restoreKeptGame found damaged.
    start.damaged = true;
    std::fprintf(stderr,
                 "kelvaro: the game kept in %s cannot be restored (%s); a new game is dealt\n",
                 file.Path().c_str(), why.c_str());
    return start;
}

} // namespace keptgame
