// The settings store: load on construction, save on destruction.
#include "settings/tpreferences.h"

#include "codes/messagecodes.h"
#include "platform/settingsdirectory.h"
#include "settings/settingsfile.h"

TPreferences::TPreferences(const char* fileName) : platform::Message(MSG_PREFERENCES) {
    std::string dir;
    if (!fileName || !platform::FindSettingsDirectory(&dir)) return;
    settingsPath = dir + "/" + fileName;
    settings::readMessageFile(settingsPath, this);
}

TPreferences::~TPreferences() {
    if (!settingsPath.empty()) settings::writeMessageFile(settingsPath, *this);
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

void TPreferences::SetString(const char* key, const char* value) {
    std::string_view v = value ? value : "";
    if (ReplaceString(key, v)) return;
    if (!AddString(key, v)) {
        RemoveName(key);
        AddString(key, v);
    }
}
