// SingleLaunch: keeps the game to one running copy per user through a local socket.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

// The first copy of the game listens on a per-user local socket. A later copy finds it
// listening, asks it to bring its window forward and then exits instead of opening a second
// window.
class SingleLaunch : public QObject {
    Q_OBJECT
public:
    // `name` is a socket path or a bare name (which Qt places in the temporary directory).
    explicit SingleLaunch(QString name = defaultName(), QObject* parent = nullptr);

    // True when this process is now the running copy (or when the socket cannot be had, so the
    // game still starts); false when another copy answered and was asked to come forward.
    bool claim();

    // $XDG_RUNTIME_DIR/org.kelvaro.Kelvaro.instance when the per-user runtime directory
    // exists, else a name carrying the user id.
    static QString defaultName();

signals:
    // A later copy was started; the running copy should show its main window.
    void activationRequested();

private:
    // True when a running copy answered on the socket and was asked to come forward.
    bool askRunningCopy() const;
    void acceptConnections();

    QString name;
    QLocalServer server;
};
