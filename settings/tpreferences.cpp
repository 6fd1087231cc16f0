// The settings store: load on construction, save on destruction when something changed.
#include "settings/tpreferences.h"

#include "codes/messagecodes.h"
#include "platform/settingsdirectory.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The owners of keys registered with KeepKeysOf, in the order they came.
std::vector<TPreferences::KeyOwner>& keyOwners() {
    static std::vector<TPreferences::KeyOwner> owners;
    return owners;
}

// A file that cannot be read is named on standard error once per run, not once per store (of
// any thread: the game in progress is saved in a thread of its own).
void reportUnreadable(const std::string& path, int error) {
    static std::atomic<bool> reported = false;
    if (reported.exchange(true)) return;
    std::fprintf(stderr,
                 "kelvaro: cannot read the settings file %s (%s); running with the default "
                 "settings, and the file is left as it is\n",
                 path.c_str(), std::strerror(error));
}

} // namespace

TPreferences::TPreferences(const char* fileName)
    : platform::Message(MSG_PREFERENCES), fileContent(MSG_PREFERENCES) {
    std::string dir;
    if (!fileName || !platform::FindSettingsDirectory(&dir)) return;
    settingsPath = dir + "/" + fileName;
    const settings::ReadResult read = settings::readMessageFile(settingsPath, this);
    loadStatus = read.status;
    if (loadStatus == settings::ReadStatus::Unreadable) reportUnreadable(settingsPath, read.error);
    fileContent = *this;
}

TPreferences::~TPreferences() {
    if (*this == fileContent || (lastTried && *this == *lastTried)) return;
    const settings::SaveResult saved = Save();
    if (!saved.ok())
        std::fprintf(stderr, "kelvaro: the settings could not be saved to %s: %s\n",
                     settingsPath.empty() ? "the settings folder" : settingsPath.c_str(),
                     saved.describe().c_str());
}

settings::SaveResult TPreferences::Save() {
    using settings::ReadStatus;
    using settings::SaveError;
    lastTried = *this;
    if (*this == fileContent) return {};
    if (settingsPath.empty()) return {SaveError::NoFolder, 0};
    if (loadStatus == ReadStatus::Unreadable) return {SaveError::Unreadable, 0};
    if (loadStatus == ReadStatus::NotAFile) return {SaveError::NotAFile, 0};

    std::string data;
    if (!Flatten(&data)) {
        // Beyond the file's limits (only a file grown by hand or by another program gets
        // there): the keys of the game's own owners are what matters, and of each the game
        // reads only the first value.
        platform::Message own(what);
        for (const std::string& name : Names()) {
            if (!KeptKey(name)) continue;
            std::int32_t n;
            float f;
            std::string s;
            if (FindInt32(name, &n)) own.AddInt32(name, n);
            if (FindFloat(name, &f)) own.AddFloat(name, f);
            if (FindString(name, &s)) own.AddString(name, s);
        }
        if (!own.Flatten(&data)) return {SaveError::TooLarge, 0};
        std::fprintf(stderr,
                     "kelvaro: the settings in %s are beyond the file's limits; only the "
                     "game's own keys are kept\n",
                     settingsPath.c_str());
    }
    const settings::SaveResult result =
        settings::writeMessageFile(settingsPath, data, loadStatus == ReadStatus::Recovered);
    if (result.ok()) {
        fileContent = *this;
        loadStatus = ReadStatus::Whole;
    }
    return result;
}

std::int32_t TPreferences::GetInt32(const char* key, std::int32_t defaultValue) const {
    std::int32_t v;
    return FindInt32(key, &v) ? v : defaultValue;
}

float TPreferences::GetFloat(const char* key, float defaultValue) const {
    float v;
    return FindFloat(key, &v) ? v : defaultValue;
}

// A key holding another type (only a hand-edited or damaged file has one) takes the new type,
// so that the caller's value is kept rather than silently dropped.
void TPreferences::SetInt32(const char* key, std::int32_t value) {
    if (ReplaceInt32(key, value)) return;
    if (!AddInt32(key, value)) {
        RemoveName(key);
        AddInt32(key, value);
    }
}

void TPreferences::SetFloat(const char* key, float value) {
    if (ReplaceFloat(key, value)) return;
    if (!AddFloat(key, value)) {
        RemoveName(key);
        AddFloat(key, value);
    }
}

void TPreferences::SetString(const char* key, std::string_view value) {
    if (ReplaceString(key, value)) return;
    if (!AddString(key, value)) {
        RemoveName(key);
        AddString(key, value);
    }
}

void TPreferences::KeepOldCopy() {
    if (loadStatus == settings::ReadStatus::Whole) loadStatus = settings::ReadStatus::Recovered;
}

void TPreferences::KeepKeysOf(KeyOwner owner) {
    std::vector<KeyOwner>& owners = keyOwners();
    if (owner && std::find(owners.begin(), owners.end(), owner) == owners.end())
        owners.push_back(owner);
}

bool TPreferences::KeptKey(std::string_view key) {
    const std::vector<KeyOwner>& owners = keyOwners();
    return std::any_of(owners.begin(), owners.end(), [key](KeyOwner owner) { return owner(key); });
}

void TPreferences::RemoveLeftovers(const char* fileName) {
    std::string dir;
    if (fileName && platform::FindSettingsDirectory(&dir))
        settings::removeLeftovers(dir + "/" + fileName);
}
