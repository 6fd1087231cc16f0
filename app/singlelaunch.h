// SingleLaunch: keeps the game to one running copy per user and display, through a lock file
// held for the copy's life and a local socket beside it.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

// The copy that takes the lock (`<name>.lock`, flock) is the running copy and listens on the
// socket `name`. A later copy of the same user on the same display finds the lock taken, asks
// the running copy over the socket to bring its window forward, and ends once it has answered.
// A copy that begins to quit gives the lock up first, so a start during its quit waits for the
// lock and then opens a window of its own.
class SingleLaunch : public QObject {
    Q_OBJECT
public:
    // `name` is the socket's path; the lock file is `name` + ".lock".
    explicit SingleLaunch(QString name = defaultName(), QObject* parent = nullptr);
    ~SingleLaunch() override;

    // True when this process is now the running copy (it holds the lock; it also listens
    // unless something other than a socket is in the socket's place), and when no lock file
    // can be had at all (the game still starts). False when the running copy answered and was
    // asked to come forward, or when a copy holds the lock and does not answer within a few
    // seconds (standard error then says so): never two copies.
    bool claim();
    // Stops taking launches: closes the server, removes the socket and gives up the lock.
    void release();

    // $XDG_RUNTIME_DIR/org.kelvaro.Kelvaro.<display>.instance when the per-user runtime
    // directory exists, else a name in the temporary directory that carries the user id. The
    // display is the one the game shows on (the Wayland display, else the X display without
    // its screen number), made safe for a file name; without any display it is left out.
    static QString defaultName();
    // The display part of the name: "_0" for ":0" and ":0.1", "wayland-1", or empty.
    static QString displayName();

signals:
    // A later copy was started; the running copy should show its main window.
    void activationRequested();

private:
    // True when a running copy of this user answered on the socket and was asked to come
    // forward.
    bool askRunningCopy() const;
    void listen();
    void acceptConnections();

    QString name;
    QLocalServer server;
    int lockFd = -1;
};
