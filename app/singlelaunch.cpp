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
#include <cstdint>
#include <cstdio>
#include <cstring>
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
// The same when something other than this user's socket is in the socket's place, so that the
// running copy cannot be reached: long enough for a copy that is quitting to give up its lock.
constexpr int kWaitForUnreachableCopyMs = 1000;
constexpr int kRetryMs = 50;
// A later copy's request is one line, "activate" or "activate <token>"; the answer is "ok".
constexpr const char kActivate[] = "activate";
constexpr const char kAnswer[] = "ok\n";
constexpr int kMaxRequestBytes = 1024;
constexpr int kMaxTokenLength = 255;

// Only a copy run by this same user may hand over a launch or be handed one.
bool peerIsThisUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return false;
    return peer.uid == geteuid();
}

// Something at the path that this copy cannot reach the running copy through: anything but a
// socket of this user.
bool isInTheWay(const QString& path) {
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 &&
           (!S_ISSOCK(st.st_mode) || st.st_uid != geteuid());
}

QString safeForFileName(QString text) {
    for (QChar& c : text)
        if (!c.isLetterOrNumber() && c != u'-' && c != u'.' && c != u'_') c = u'_';
    return text;
}

// Why a folder may not hold the lock and the socket, or an empty text when it may: a folder of
// this user that no other user may write to and that this one may write to.
QString unfitness(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    struct stat st;
    if (::stat(path.constData(), &st) != 0)
        return QStringLiteral("cannot be used (%1)").arg(QString::fromLocal8Bit(strerror(errno)));
    if (!S_ISDIR(st.st_mode)) return QStringLiteral("is not a folder");
    if (st.st_uid != geteuid()) return QStringLiteral("belongs to another user");
    if (st.st_mode & (S_IWGRP | S_IWOTH)) return QStringLiteral("may be written by other users");
    if (::access(path.constData(), W_OK | X_OK) != 0) return QStringLiteral("cannot be written");
    return {};
}

// Makes the folder, or takes it when it is there already, as a folder of this user that only
// this user may enter (mode 0700). False when it is something else: a link, a file, another
// user's folder.
bool privateFolder(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st;
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid())
        return false;
    // This user's own folder with a wider mode: made private again.
    if ((st.st_mode & 077) != 0 && ::chmod(path.constData(), 0700) != 0) return false;
    return ::access(path.constData(), W_OK | X_OK) == 0;
}

// A short digest of a path, for a socket's name (FNV-1a, 32 bits, as 8 hex digits).
QString digest(const QString& text) {
    std::uint32_t hash = 2166136261u;
    for (const char byte : text.toUtf8()) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 16777619u;
    }
    return QStringLiteral("%1").arg(hash, 8, 16, QLatin1Char('0'));
}

// A folder's path with links and "." and ".." resolved where it exists.
QString canonicalFolder(const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
}

// libwayland connects to WAYLAND_DISPLAY ("wayland-0" when unset) in XDG_RUNTIME_DIR, or to
// the path itself when it is absolute: both spellings of one socket give one name.
QString waylandDisplayName() {
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty()) display = QStringLiteral("wayland-0");
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!QDir::isAbsolutePath(display)) {
        if (runtime.isEmpty()) return safeForFileName(display);
        display = QDir(runtime).filePath(display);
    }
    const QFileInfo socket(QDir::cleanPath(display));
    const QString folder = canonicalFolder(socket.absolutePath());
    if (!runtime.isEmpty() && folder == canonicalFolder(runtime))
        return safeForFileName(socket.fileName());
    // A socket elsewhere: its name and a digest of its folder, short enough for a socket path.
    return safeForFileName(socket.fileName()) + QLatin1Char('-') + digest(folder);
}

// An X display is "[host]:number[.screen]". The screen number does not make another display, and
// a "unix" host is the local socket, as no host is.
QString x11DisplayName(const QString& display) {
    const int colon = display.lastIndexOf(u':');
    if (colon < 0) return safeForFileName(display);
    QString host = display.left(colon);
    QString number = display.mid(colon + 1);
    const int dot = number.indexOf(u'.');
    if (dot >= 0) number.truncate(dot);
    if (host == QLatin1String("unix")) host.clear();
    return safeForFileName(host + QLatin1Char(':') + number);
}

} // namespace

SingleLaunch::SingleLaunch(QString name, QObject* parent) : QObject(parent), name(std::move(name)) {
    connect(&server, &QLocalServer::newConnection, this, &SingleLaunch::acceptConnections);
}

SingleLaunch::~SingleLaunch() {
    release();
}

void SingleLaunch::SetDisplayArgument(QString display) {
    displayArgument = std::move(display);
}

void SingleLaunch::SetActivationToken(QString token) {
    activationToken = checkedToken(token);
}

QString SingleLaunch::checkedToken(const QString& token) {
    if (token.isEmpty() || token.size() > kMaxTokenLength) return {};
    for (const QChar c : token)
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7f) return {};
    return token;
}

QString SingleLaunch::displayName(const QString& displayArgument) {
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland"))) return waylandDisplayName();
    // Qt's -display names the X display only where Qt shows the game through X.
    QString display = platform == QLatin1String("xcb") && !displayArgument.isEmpty()
                          ? displayArgument
                          : qEnvironmentVariable("DISPLAY");
    if (!display.isEmpty()) return x11DisplayName(display);
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return waylandDisplayName();
    return {};
}

SingleLaunch::Folder SingleLaunch::launchFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString why;
    if (runtime.isEmpty()) {
        why = QStringLiteral("XDG_RUNTIME_DIR is not set");
    } else {
        const QString unfit = unfitness(runtime);
        if (unfit.isEmpty()) return {runtime, {}};
        why = QStringLiteral("the runtime folder %1 %2").arg(runtime, unfit);
    }
    // The temporary folder is this machine's own, unlike a home folder that several machines
    // may share; someone else's folder of that name there leaves the cache folder.
    QStringList candidates{
        QDir(QDir::tempPath()).filePath(QStringLiteral("org.kelvaro.Kelvaro-%1").arg(geteuid()))};
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!QDir::isAbsolutePath(cache) && !qEnvironmentVariableIsEmpty("HOME"))
        cache = QDir(qEnvironmentVariable("HOME")).filePath(QStringLiteral(".cache"));
    if (QDir::isAbsolutePath(cache)) {
        QDir().mkpath(cache);
        candidates.append(QDir(cache).filePath(QStringLiteral("org.kelvaro.Kelvaro")));
    }
    for (const QString& folder : candidates)
        if (privateFolder(folder))
            return {folder, why + QStringLiteral(", so the lock and the socket that keep the "
                                                 "game to one copy are in %1")
                                      .arg(folder)};
    return {{},
            why + QStringLiteral(", and no private folder could be made for the lock and the "
                                 "socket: a second start opens a second copy")};
}

QString SingleLaunch::defaultName(const QString& displayArgument) {
    return nameIn(launchFolder().path, displayArgument);
}

QString SingleLaunch::nameIn(const QString& folder, const QString& displayArgument) {
    if (folder.isEmpty()) return {};
    const QString display = displayName(displayArgument);
    return QDir(folder).filePath(
        display.isEmpty() ? QStringLiteral("org.kelvaro.Kelvaro.instance")
                          : QStringLiteral("org.kelvaro.Kelvaro.%1.instance").arg(display));
}

SingleLaunch::Claim SingleLaunch::claim() {
    if (name.isEmpty()) {
        // The default place; said once, at the start, when it is not the runtime folder.
        const Folder folder = launchFolder();
        if (!folder.note.isEmpty())
            std::fprintf(stderr, "kelvaro: %s\n", folder.note.toLocal8Bit().constData());
        name = nameIn(folder.path, displayArgument);
        if (name.isEmpty()) return Claim::Running;
    }

    const QByteArray lockPath = QFile::encodeName(name + QStringLiteral(".lock"));
    lockFd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    struct stat st;
    if (lockFd >= 0 &&
        (::fstat(lockFd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid())) {
        // Not ours to lock (another user's file where others may write).
        ::close(lockFd);
        lockFd = -1;
    }
    if (lockFd < 0) {
        // Without a lock the socket alone keeps the copies apart, as far as it can.
        if (askRunningCopy()) return Claim::HandedOver;
        listen();
        return Claim::Running;
    }

    const QDeadlineTimer deadline(kWaitForRunningCopyMs);
    const QDeadlineTimer unreachable(kWaitForUnreachableCopyMs);
    while (::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            // A file system without locks: the socket alone, as above.
            ::close(lockFd);
            lockFd = -1;
            if (askRunningCopy()) return Claim::HandedOver;
            listen();
            return Claim::Running;
        }
        // Another copy holds the lock. It answers once its loop runs; while it quits it gives
        // the lock up, and this copy takes it.
        if (askRunningCopy()) {
            ::close(lockFd);
            lockFd = -1;
            return Claim::HandedOver;
        }
        if (deadline.hasExpired() || (unreachable.hasExpired() && isInTheWay(name))) {
            std::fprintf(stderr, "kelvaro: another copy of the game runs on this display but "
                                 "does not answer; not starting a second one\n");
            ::close(lockFd);
            lockFd = -1;
            return Claim::Failed;
        }
        QThread::msleep(kRetryMs);
    }
    listen();
    return Claim::Running;
}

// With the lock held, no other copy listens on the socket: one that is there was left by a copy
// that crashed. Anything else in its place, or another user's socket, is left alone, and the
// lock alone keeps the copies apart.
void SingleLaunch::listen() {
    if (isInTheWay(name)) {
        std::fprintf(stderr,
                     "kelvaro: %s is not a socket of this user; a second start will not bring "
                     "this window forward\n",
                     QFile::encodeName(name).constData());
        return;
    }
    if (lockFd >= 0) removeStaleSocket();
    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server.listen(name) && server.serverError() == QAbstractSocket::AddressInUseError &&
        lockFd < 0) {
        // Without a lock: a copy may have started listening just now; otherwise the socket is
        // stale and goes.
        if (askRunningCopy()) return;
        removeStaleSocket();
        server.listen(name);
    }
}

void SingleLaunch::removeStaleSocket() {
    const QByteArray path = QFile::encodeName(name);
    struct stat st;
    if (::lstat(path.constData(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == geteuid())
        ::unlink(path.constData());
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
    QByteArray request(kActivate);
    if (!activationToken.isEmpty()) request += ' ' + activationToken.toLatin1();
    running.write(request + '\n');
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
        if (!peerIsThisUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        const auto handle = [this, socket] {
            // The request may come in pieces; it is one short line.
            QByteArray request = socket->property("request").toByteArray() + socket->readAll();
            const int end = request.indexOf('\n');
            if (end < 0) {
                if (request.size() > kMaxRequestBytes)
                    socket->abort();
                else
                    socket->setProperty("request", request);
                return;
            }
            request.truncate(end);
            socket->setProperty("request", QByteArray());
            QString token;
            if (request.startsWith(QByteArray(kActivate) + ' '))
                token = checkedToken(QString::fromLatin1(request.mid(int(sizeof kActivate))));
            else if (request != kActivate)
                return;
            if (!server.isListening()) return;
            emit activationRequested(token);
            socket->write(kAnswer);
            socket->flush();
        };
        connect(socket, &QLocalSocket::readyRead, this, handle);
        // The request may have arrived together with the connection.
        if (socket->bytesAvailable() > 0) handle();
    }
}
