// Finding (and making when missing) the user's settings directory.
#include "platform/settingsdirectory.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>

namespace platform {

namespace {

bool isDirectory(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Like mkdir -p with mode 0700 for every directory it makes.
bool makeDirectories(const std::string& path) {
    // An existing directory needs no mkdir on any of its parents.
    if (isDirectory(path)) return true;
    // Starts at 1 to skip the leading slash and runs to size() so that the last part is made too:
    // "/a/b" makes "/a", then "/a/b".
    for (std::size_t pos = 1; pos <= path.size(); ++pos) {
        if (pos != path.size() && path[pos] != '/') continue;
        std::string part = path.substr(0, pos);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    // EEXIST is also what mkdir reports for a plain file, so the end result is checked again.
    return isDirectory(path);
}

} // namespace

bool FindSettingsDirectory(std::string* path) {
    std::string dir;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') {
        dir = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || home[0] != '/') return false;
        dir = home;
        if (dir.back() != '/') dir += '/';
        dir += ".config";
    }
    // Trailing slashes go, but a lone "/" stays.
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    if (!makeDirectories(dir)) return false;
    *path = dir;
    return true;
}

} // namespace platform
