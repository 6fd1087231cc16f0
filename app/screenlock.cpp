// ScreenLock: the screen savers' ActiveChanged signal on the session bus.
#include "app/screenlock.h"

#include <QFileInfo>

// The closing nullptr ends the loop in Listen, which keeps no count, so a new name goes before it.
const char* const ScreenLock::kInterfaces[] = {
    "org.freedesktop.ScreenSaver", "org.gnome.ScreenSaver", "org.mate.ScreenSaver",
    "org.cinnamon.ScreenSaver",    "org.xfce.ScreenSaver",  nullptr,
};

ScreenLock::ScreenLock(QObject* parent) : QObject(parent) {}

bool ScreenLock::Listen(QDBusConnection bus) {
    if (!bus.isConnected()) return false;
    bool listening = false;
    // Each name is tried even after one has succeeded, since |= does not short-circuit; one
    // accepted match is enough for true. SLOT names activeChanged as text, so a changed name or
    // parameter fails only at run time.
    for (const char* const* name = kInterfaces; *name; ++name)
        listening |= bus.connect(QString(), QString(), QString::fromLatin1(*name),
                                 QStringLiteral("ActiveChanged"), this, SLOT(activeChanged(bool)));
    return listening;
}

bool ScreenLock::ListenOnSessionBus() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const bool userBus = !runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists();
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") && !userBus) return false;
    return Listen(QDBusConnection::sessionBus());
}

void ScreenLock::activeChanged(bool active) {
    // ActiveChanged(false), the end of the lock or blanking, emits nothing.
    if (active) emit locked();
}
