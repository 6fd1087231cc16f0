// SettingsFile: a small reader of the settings text format, independent of the game's own.
#include "tests/e2e/settingsfile.h"

#include <fstream>
#include <sstream>

namespace {

// A quoted string with backslash escapes, starting at `pos` (which must be at the quote).
bool readQuoted(const std::string& line, size_t& pos, std::string& out) {
    if (pos >= line.size() || line[pos] != '"') return false;
    out.clear();
    // Steps over the opening quote first. On success `pos` ends just past the closing quote, which
    // is where read() goes on to look for the value.
    for (++pos; pos < line.size(); ++pos) {
        const char c = line[pos];
        if (c == '"') {
            ++pos;
            return true;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++pos >= line.size()) return false;
        switch (line[pos]) {
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'x':
            // Both hex digits must lie within the line. With "\x41", `pos` is at the x, the digits
            // give 65, or 'A', and adding 2 leaves `pos` on the last digit for the loop to step
            // past.
            if (pos + 2 >= line.size()) return false;
            out += static_cast<char>(std::stoi(line.substr(pos + 1, 2), nullptr, 16));
            pos += 2;
            break;
        default:
            // This also covers an escaped quote or backslash, which stands for itself and does not
            // end the string.
            out += line[pos];
        }
    }
    // The line ran out before a closing quote.
    return false;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The line without the blanks round it (and without a CR before the LF).
std::string trimmed(const std::string& line) {
    size_t begin = 0, end = line.size();
    while (begin < end && isBlank(line[begin]))
        ++begin;
    // Stopping at `begin` makes an all-blank line come out empty.
    while (end > begin && isBlank(line[end - 1]))
        --end;
    return line.substr(begin, end - begin);
}

// May leave `pos` at the end of the line, which readQuoted checks for and substr accepts.
void skipBlanks(const std::string& line, size_t& pos) {
    while (pos < line.size() && isBlank(line[pos]))
        ++pos;
}

} // namespace

// `valid` is set only on reaching the end line. After an error, the fields read so far stay in the
// maps, so check `valid` before using them.
SettingsFile SettingsFile::read(const std::string& path) {
    SettingsFile file;
    std::ifstream in(path);
    if (path.empty() || !in) {
        file.error = "no settings file";
        return file;
    }
    std::string line;
    if (!std::getline(in, line) || trimmed(line).rfind("kelvaro-message", 0) != 0) {
        file.error = "not a settings file: " + line;
        return file;
    }
    // Lines of `type "name" value` up to the end line; blank lines and # comments between.
    while (std::getline(in, line)) {
        line = trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        if (line == "end") {
            file.valid = true;
            return file;
        }
        const auto space = line.find_first_of(" \t");
        if (space == std::string::npos) {
            file.error = "bad line: " + line;
            return file;
        }
        const std::string type = line.substr(0, space);
        // For `int32 "width" 12`, the type ends at 5, the name is read from the quote on, and "12"
        // remains for the value.
        size_t pos = space;
        skipBlanks(line, pos);
        std::string name, text;
        if (!readQuoted(line, pos, name)) {
            file.error = "bad name: " + line;
            return file;
        }
        skipBlanks(line, pos);
        if (type == "int32") {
            try {
                // An empty, non-numeric or too large value makes stoi throw, which becomes the
                // error below. If a name is repeated, emplace keeps the first value, for strings
                // as well.
                file.ints.emplace(name, std::stoi(line.substr(pos)));
            } catch (...) {
                file.error = "bad int32: " + line;
                return file;
            }
        } else if (type == "string") {
            if (!readQuoted(line, pos, text)) {
                file.error = "bad string: " + line;
                return file;
            }
            file.strings.emplace(name, text);
        }
    }
    file.error = "no end line";
    return file;
}

// An empty result means the key is absent, which keeps it apart from a stored 0.
std::optional<int32_t> SettingsFile::int32(const std::string& key) const {
    const auto it = ints.find(key);
    return it == ints.end() ? std::nullopt : std::optional<int32_t>(it->second);
}

std::optional<std::string> SettingsFile::string(const std::string& key) const {
    const auto it = strings.find(key);
    return it == strings.end() ? std::nullopt : std::optional<std::string>(it->second);
}
