// SettingsFile: reads the game's settings file from outside, as the tests check it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

// The named int32 and string fields of the one message in the settings file.
struct SettingsFile {
    bool valid = false;
    std::string error;
    std::map<std::string, int32_t> ints;
    std::map<std::string, std::string> strings;

    static SettingsFile read(const std::string& path);
    std::optional<int32_t> int32(const std::string& key) const;
    std::optional<std::string> string(const std::string& key) const;
};
