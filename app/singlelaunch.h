// SingleLaunch: keeps the game to one running copy per user and display, through a lock file
// held for the copy's life and a local socket beside it.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

// The copy that takes the lock (`<name>.lock`, flock) is the running copy and listens on the
// socket `name`. A later copy of the same user on the same display finds the lock taken, asks
// the running copy over the socket to bring its window forward, handing it the token its
// launcher gave it for that, and ends once it has answered. A copy that begins to quit gives the
// lock up first, so a start during its quit waits for the lock and then opens a window of its
// own. Neither the lock nor the socket ever touches a file this user does not own.
class SingleLaunch : public QObject {
    Q_OBJECT
public:
    // What claim() found.
    enum class Claim {
        // This process is the running copy: it holds the lock (and listens, unless something
        // other than a socket of this user is in the socket's place), or no lock can be had at
        // all and the game still starts.
        Running,
        // The running copy answered and was asked to come forward; this copy ends.
        HandedOver,
        // A copy holds the lock but cannot be reached or does not answer within a few seconds;
        // standard error says so, and this copy ends without a window: never two copies.
        Failed,
    };

    // The folder for the lock and the socket: $XDG_RUNTIME_DIR when it is a folder of this user
    // that no other user may write to and this one may; otherwise a private folder of the game's
    // own (made with mode 0700), the same for every copy of this user:
    // "<temporary folder>/org.kelvaro.Kelvaro-<uid>", or "<cache folder>/org.kelvaro.Kelvaro"
    // when that one belongs to someone else. `note` says why the runtime folder was not used
    // (empty when it was); `path` is empty when no folder can be had at all. (Qt itself makes a
    // missing runtime folder, private, when it starts and can: a copy then uses it, as every
    // later copy will.)
    struct Folder {
        QString path;
        QString note;
    };
    static Folder launchFolder();

    // `name` is the socket's path; the lock file is `name` + ".lock". Without a name the place
    // is the default one for this user and display (defaultName), found when claim() runs.
    explicit SingleLaunch(QString name = {}, QObject* parent = nullptr);
    ~SingleLaunch() override;

    // The display given by Qt's -display option, which the game shows on instead of $DISPLAY.
    void SetDisplayArgument(QString display);
    // The token the launcher gave this start for bringing a window forward (Wayland's
    // XDG_ACTIVATION_TOKEN, X11's DESKTOP_STARTUP_ID); the running copy is handed it.
    void SetActivationToken(QString token);

    Claim claim();
    // Stops taking launches: closes the server, removes the socket and gives up the lock.
    void release();

    // "<folder>/org.kelvaro.Kelvaro.<display>.instance" in launchFolder(), without ".<display>"
    // when there is no display; empty when there is no folder. nameIn: the same in `folder`.
    static QString defaultName(const QString& displayArgument = {});
    static QString nameIn(const QString& folder, const QString& displayArgument = {});
    // The display part of the name, the same for every spelling of one display: on Wayland the
    // compositor's socket, "wayland-0" whether WAYLAND_DISPLAY says "wayland-0" or the full path
    // in $XDG_RUNTIME_DIR (a socket elsewhere is named by its path); on X11 the display without
    // its screen number and without a "unix" host: "_0" for ":0", ":0.1" and "unix:0",
    // "localhost_10" for "localhost:10.0"; empty without any display.
    static QString displayName(const QString& displayArgument = {});
    // The token as the socket carries it: 1 to 255 printable ASCII characters without spaces;
    // anything else gives an empty token (the window is then asked forward without one).
    static QString checkedToken(const QString& token);

signals:
    // A later copy was started; the running copy should show its main window, with the later
    // copy's activation token when it had one (else an empty string).
    void activationRequested(const QString& token);

private:
    // True when a running copy of this user answered on the socket and was asked to come
    // forward.
    bool askRunningCopy() const;
    void listen();
    void acceptConnections();
    // Removes the socket at `name` when it is a socket of this user that nothing listens on.
    void removeStaleSocket();

    QString name;
    QString displayArgument;
    QString activationToken;
    QLocalServer server;
    int lockFd = -1;
};
