// The settings store: a message that loads itself from a settings file when made and writes
// itself back, whole, when destroyed. Make one as a local object for one operation.
#pragma once

#include "platform/message.h"

#include <cstdint>
#include <string>

class TPreferences : public platform::Message {
public:
    // Loads the named file of the settings directory (platform::FindSettingsDirectory). Without
    // a settings directory the store is inert: reads give their defaults, nothing is written.
    // A missing or unreadable file leaves the message empty (code 'pref').
    explicit TPreferences(const char* fileName);
    // Writes the whole message back (see settings/FORMAT.md for how the file is replaced).
    ~TPreferences() override;

    // The key's value at index 0 if it holds one of this type, else the default. A read never
    // adds the key.
    std::int32_t GetInt32(const char* key, std::int32_t defaultValue) const;
    float GetFloat(const char* key, float defaultValue) const;
    // Replace the key's value at index 0, or add the key. A key that holds another type is
    // given the new type and value. Keys are never removed.
    void SetInt32(const char* key, std::int32_t value);
    void SetFloat(const char* key, float value);
    void SetString(const char* key, const char* value);

    // The settings file's full path; empty when there is no settings directory.
    const std::string& Path() const { return settingsPath; }

private:
    std::string settingsPath;
};
