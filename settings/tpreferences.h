// The settings store: a message that loads itself from a settings file when made and writes
// itself back when destroyed, if anything changed. Make one as a local object for one
// operation.
#pragma once

#include "platform/message.h"
#include "settings/settingsfile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class TPreferences : public platform::Message {
public:
    // The game's settings file, in the settings directory: the one file every owner of keys
    // (the options, the hall of fame) keeps its keys in.
    static constexpr const char* kFileName = "Kelvaro_prefs";

    // Loads the named file of the settings directory (platform::FindSettingsDirectory). Without
    // a settings directory the store is inert: reads give their defaults, nothing is written.
    // A missing file leaves the message empty (code 'pref'); of a damaged file every line that
    // can be read is loaded. A file that is there but cannot be read leaves the message empty
    // and is never written over; standard error says so.
    explicit TPreferences(const char* fileName);
    // Saves (see Save) unless nothing changed since the last save or the last Save call; a
    // failure goes to standard error.
    ~TPreferences() override;

    // Writes the message to the file when it differs from what the file holds (what was loaded
    // or last saved), so a store that was only read writes nothing. Before a damaged file is
    // written over, its old bytes are kept beside it (settings::keepDamagedCopy). A message too
    // large for the file keeps the keys of the registered owners (KeepKeysOf), the first value
    // of each, and drops the others, telling standard error. The result says why a save
    // failed; it is ok when nothing needed writing.
    settings::SaveResult Save();

    // The key's value at index 0 if it holds one of this type, else the default. A read never
    // adds the key.
    std::int32_t GetInt32(const char* key, std::int32_t defaultValue) const;
    float GetFloat(const char* key, float defaultValue) const;
    // Replace the key's value at index 0, or add the key. A key that holds another type is
    // given the new type and value. Keys are never removed. Strings are kept with their
    // length, so any text, NUL bytes included, is stored exactly.
    void SetInt32(const char* key, std::int32_t value);
    void SetFloat(const char* key, float value);
    void SetString(const char* key, std::string_view value);

    // The settings file's full path; empty when there is no settings directory.
    const std::string& Path() const { return settingsPath; }
    // How the file read when the store was made.
    settings::ReadStatus LoadStatus() const { return loadStatus; }
    // True when lines of the file could not be read and were skipped.
    bool Damaged() const { return loadStatus == settings::ReadStatus::Recovered; }
    // The owner of the keys found what the file holds unusable (it reads, but means nothing
    // the owner can use): the next save keeps the old bytes beside the file first, as for a
    // damaged file. Changes nothing for a file that is missing, damaged or not to be written.
    void KeepOldCopy();

    // Which keys one owner of the settings file keeps there: true for each of its keys.
    using KeyOwner = bool (*)(std::string_view key);
    // Registers an owner, for every store of the process from now on: when a message is too
    // large for the file, the keys of the registered owners are what a save keeps. The store
    // itself gives no meaning to any key; each owner says which are its own. Registering an
    // owner again changes nothing. Owners are registered at start-up, on the GUI thread,
    // before any store is saved.
    static void KeepKeysOf(KeyOwner owner);
    // True when a registered owner keeps the key.
    static bool KeptKey(std::string_view key);
    // Removes what killed saves of the named file left behind (settings::removeLeftovers).
    static void RemoveLeftovers(const char* fileName);

private:
    std::string settingsPath;
    settings::ReadStatus loadStatus = settings::ReadStatus::Missing;
    // What the file holds as far as this store knows: what was loaded, or what was last saved.
    platform::Message fileContent;
    // The message of the last Save call, so that the destructor does not try it again.
    std::optional<platform::Message> lastTried;
};
