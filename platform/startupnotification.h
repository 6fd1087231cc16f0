// The end of a launch's startup feedback on X11, for a start that shows no window of its own.
#pragma once

#include <QString>

namespace platform {

// Tells the desktop that the launch with this startup id (DESKTOP_STARTUP_ID, which the launcher
// gives a program it starts when the desktop entry has StartupNotify=true) is complete, so the
// launcher stops showing that the program is starting. Qt does this when the first window of a
// start appears; a start that hands over to a running copy and ends shows none. Sends the
// freedesktop.org startup notification message "remove: ID=<id>" to the root window; does
// nothing off X11, without an id, or where the game was built without libxcb.
void EndStartupNotification(const QString& startupId);

} // namespace platform
