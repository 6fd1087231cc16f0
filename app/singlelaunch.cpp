// SingleLaunch: one running copy per user and display, through a lock file and a local socket.
#include "app/singlelaunch.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr int kAnswerTimeoutMs = 2000;
// How long a new copy waits for a copy that holds the lock to answer or to quit.
constexpr int kWaitForRunningCopyMs = 10000;
// The same when something other than a socket is in the socket's place, so that the running
// copy cannot be reached: long enough for a copy that is quitting to give up its lock.
constexpr int kWaitForUnreachableCopyMs = 1000;
constexpr int kRetryMs = 50;
constexpr const char kActivate[] = "activate\n";
constexpr const char kAnswer[] = "ok\n";

// The socket may live in the shared temporary directory, where another user could have
// bound the name first. Only a copy run by this same user may be handed the launch.
bool peerIsThisUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return false;
    return peer.uid == getuid();
}

bool isOtherThanSocket(const QString& path) {
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISSOCK(st.st_mode);
}

QString safeForFileName(QString text) {
    for (QChar& c : text)
        if (!c.isLetterOrNumber() && c != u'-' && c != u'.' && c != u'_') c = u'_';
    return text;
}

} // namespace

SingleLaunch::SingleLaunch(QString name, QObject* parent) : QObject(parent), name(std::move(name)) {
    connect(&server, &QLocalServer::newConnection, this, &SingleLaunch::acceptConnections);
}

SingleLaunch::~SingleLaunch() {
    release();
}

QString SingleLaunch::displayName() {
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    QString display = qEnvironmentVariable(wayland ? "WAYLAND_DISPLAY" : "DISPLAY");
    if (display.isEmpty() && wayland) display = QStringLiteral("wayland-0");
    if (display.isEmpty()) display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (!wayland) {
        // ":0.1" is screen 1 of the X display ":0": one display, one game.
        const int colon = display.lastIndexOf(u':');
        const int dot = display.indexOf(u'.', colon + 1);
        if (colon >= 0 && dot > colon) display.truncate(dot);
    }
    return safeForFileName(display);
}

QString SingleLaunch::defaultName() {
    const QString display = displayName();
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return QDir(runtime).filePath(
            display.isEmpty() ? QStringLiteral("org.kelvaro.Kelvaro.instance")
                              : QStringLiteral("org.kelvaro.Kelvaro.%1.instance").arg(display));
    QString bare = QStringLiteral("org.kelvaro.Kelvaro-%1").arg(getuid());
    if (!display.isEmpty()) bare += QLatin1Char('-') + display;
    return QDir(QDir::tempPath()).filePath(bare);
}

bool SingleLaunch::claim() {
    const QByteArray lockPath = QFile::encodeName(name + QStringLiteral(".lock"));
    lockFd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    struct stat st;
    if (lockFd >= 0 &&
        (::fstat(lockFd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid())) {
        // Not ours to lock (another user's file in the shared temporary directory).
        ::close(lockFd);
        lockFd = -1;
    }
    if (lockFd < 0) {
        // Without a lock the socket alone keeps the copies apart, as far as it can.
        if (askRunningCopy()) return false;
        listen();
        return true;
    }

    const QDeadlineTimer deadline(kWaitForRunningCopyMs);
    const QDeadlineTimer unreachable(kWaitForUnreachableCopyMs);
    while (::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            // A file system without locks: the socket alone, as above.
            ::close(lockFd);
            lockFd = -1;
            if (askRunningCopy()) return false;
            listen();
            return true;
        }
        // Another copy holds the lock. It answers once its loop runs; while it quits it gives
        // the lock up, and this copy takes it.
        if (askRunningCopy()) {
            ::close(lockFd);
            lockFd = -1;
            return false;
        }
        if (deadline.hasExpired() || (unreachable.hasExpired() && isOtherThanSocket(name))) {
            std::fprintf(stderr, "kelvaro: another copy of the game runs on this display but "
                                 "does not answer; not starting a second one\n");
            ::close(lockFd);
            lockFd = -1;
            return false;
        }
        QThread::msleep(kRetryMs);
    }
    listen();
    return true;
}

// With the lock held, no other copy listens on the socket: one that is there was left by a copy
// that crashed. Anything else in its place is left alone, and the lock alone keeps the copies
// apart.
void SingleLaunch::listen() {
    const QByteArray path = QFile::encodeName(name);
    struct stat st;
    if (::lstat(path.constData(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode)) {
            std::fprintf(stderr,
                         "kelvaro: %s is not a socket; a second start will not bring this "
                         "window forward\n",
                         path.constData());
            return;
        }
        if (lockFd >= 0) QLocalServer::removeServer(name);
    }
    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server.listen(name) && server.serverError() == QAbstractSocket::AddressInUseError &&
        lockFd < 0) {
        // Without a lock: a copy may have started listening just now; otherwise the socket is
        // stale and goes.
        if (askRunningCopy()) return;
        QLocalServer::removeServer(name);
        server.listen(name);
    }
}

void SingleLaunch::release() {
    if (server.isListening()) server.close(); // also removes the socket file
    if (lockFd >= 0) {
        ::close(lockFd); // gives up the lock
        lockFd = -1;
    }
}

bool SingleLaunch::askRunningCopy() const {
    QLocalSocket running;
    running.connectToServer(name);
    if (!running.waitForConnected(kConnectTimeoutMs)) return false;
    if (!peerIsThisUser(running)) return false;
    running.write(kActivate);
    if (!running.waitForBytesWritten(kConnectTimeoutMs)) return false;
    // Only an answer says the window will come forward: a copy that is quitting answers no
    // more, and then this one must run.
    QByteArray answer;
    const QDeadlineTimer deadline(kAnswerTimeoutMs);
    while (!answer.contains('\n') && !deadline.hasExpired()) {
        if (running.bytesAvailable() == 0 &&
            !running.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
            break;
        answer += running.readAll();
    }
    running.disconnectFromServer();
    return answer == kAnswer;
}

void SingleLaunch::acceptConnections() {
    while (QLocalSocket* socket = server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        const auto handle = [this, socket] {
            if (!socket->readAll().contains("activate") || !server.isListening()) return;
            emit activationRequested();
            socket->write(kAnswer);
            socket->flush();
        };
        connect(socket, &QLocalSocket::readyRead, this, handle);
        // The request may have arrived together with the connection.
        if (socket->bytesAvailable() > 0) handle();
    }
}
