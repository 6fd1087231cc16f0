// The directory where the user's settings files live.
#pragma once

#include <string>

namespace platform {

// $XDG_CONFIG_HOME when it is set to an absolute path, else $HOME/.config. Missing directories
// on the way are created with mode 0700. False when neither variable gives a path or the
// directory cannot be had; *path is then untouched.
bool FindSettingsDirectory(std::string* path);

} // namespace platform
