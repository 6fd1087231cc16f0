// ScreenLock: tells when the desktop locks the screen or starts its screen saver, as the
// desktop's screen saver announces it on the session bus.
#pragma once

#include <QDBusConnection>
#include <QObject>

// The screen savers of the desktops (GNOME, KDE and the freedesktop.org name, Xfce, MATE,
// Cinnamon) emit ActiveChanged(true) on their own interface when the screen is locked or
// blanked. Any sender and object path counts: a stray signal only pauses the game.
class ScreenLock : public QObject {
    Q_OBJECT
public:
    explicit ScreenLock(QObject* parent = nullptr);

    // Listens on this bus; false when it is not connected or refuses the match.
    bool Listen(QDBusConnection bus);
    // The session bus, where the desktop names one (DBUS_SESSION_BUS_ADDRESS, or the user's
    // bus in XDG_RUNTIME_DIR); without one nothing is tried, so no bus is started for the game.
    bool ListenOnSessionBus();

    // The interfaces listened to.
    static const char* const kInterfaces[];

signals:
    // The screen was locked or blanked.
    void locked();

private slots:
    void activeChanged(bool active);
};
