// SingleLaunch: keeps the game to one running copy per user through a local socket.
#include "app/singlelaunch.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>

#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kConnectTimeoutMs = 1000;
constexpr const char kActivate[] = "activate\n";

} // namespace

SingleLaunch::SingleLaunch(QString name, QObject* parent) : QObject(parent), name(std::move(name)) {
    connect(&server, &QLocalServer::newConnection, this, &SingleLaunch::acceptConnections);
}

QString SingleLaunch::defaultName() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return QDir(runtime).filePath("org.kelvaro.Kelvaro.instance");
    return QStringLiteral("org.kelvaro.Kelvaro-%1").arg(getuid());
}

bool SingleLaunch::claim() {
    if (askRunningCopy()) return false;

    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server.listen(name) && server.serverError() == QAbstractSocket::AddressInUseError) {
        // Another copy may have started listening just now; otherwise the socket file was
        // left by a copy that crashed, is stale and goes.
        if (askRunningCopy()) return false;
        QLocalServer::removeServer(name);
        server.listen(name);
    }
    return true;
}

// The socket may live in the shared temporary directory, where another user could have
// bound the name first. Only a copy run by this same user may be handed the launch.
static bool peerIsThisUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return false;
    return peer.uid == getuid();
}

bool SingleLaunch::askRunningCopy() const {
    QLocalSocket running;
    running.connectToServer(name);
    if (!running.waitForConnected(kConnectTimeoutMs)) return false;
    if (!peerIsThisUser(running)) return false;
    running.write(kActivate);
    running.waitForBytesWritten(kConnectTimeoutMs);
    running.disconnectFromServer();
    return true;
}

void SingleLaunch::acceptConnections() {
    while (QLocalSocket* socket = server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->readAll().contains("activate")) emit activationRequested();
        });
        // The request may have arrived together with the connection.
        if (socket->bytesAvailable() > 0 && socket->readAll().contains("activate"))
            emit activationRequested();
    }
}
