// One running copy per user: a second launch finds the first, asks it to come forward and is
// told to end; a socket left by a crashed copy does not stop the next launch.
#include "app/singlelaunch.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(SingleLaunch, SecondLaunchAsksTheFirstToComeForward) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = QDir(dir.path()).filePath("instance");

    SingleLaunch first(name);
    QSignalSpy activated(&first, &SingleLaunch::activationRequested);
    ASSERT_TRUE(first.claim());

    SingleLaunch second(name);
    EXPECT_FALSE(second.claim());
    EXPECT_TRUE(activated.wait(2000));
    EXPECT_EQ(activated.count(), 1);

    // Only the first copy listens: a third launch reaches it too.
    SingleLaunch third(name);
    EXPECT_FALSE(third.claim());
    EXPECT_TRUE(activated.wait(2000));
}

TEST(SingleLaunch, StaleSocketFileIsReplaced) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = QDir(dir.path()).filePath("instance");
    {
        QFile stale(name);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    SingleLaunch launch(name);
    EXPECT_TRUE(launch.claim());
    SingleLaunch second(name);
    EXPECT_FALSE(second.claim());
}

// A socket of the same name bound by another user (possible in the shared temporary
// directory) must not swallow the launch: the game starts on its own.
TEST(SingleLaunch, SocketOfAnotherUserIsNotHandedTheLaunch) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to listen as another user";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
    const QByteArray path = QDir(dir.path()).filePath("instance").toLocal8Bit();

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        // The other user's copy: listens and accepts, and would take any request.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(1);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.constData());
        if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) _exit(1);
        chmod(path.constData(), 0777);
        listen(fd, 8);
        if (write(ready[1], "k", 1) != 1) _exit(1);
        for (;;) {
            const int client = accept(fd, nullptr, nullptr);
            if (client >= 0) close(client);
        }
    }
    close(ready[1]);
    char byte = 0;
    const bool listening = read(ready[0], &byte, 1) == 1;
    close(ready[0]);

    bool claimed = false;
    if (listening) {
        SingleLaunch launch(QString::fromLocal8Bit(path));
        claimed = launch.claim();
    }
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    ASSERT_TRUE(listening);
    EXPECT_TRUE(claimed);
}

TEST(SingleLaunch, DefaultNameIsPerUser) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    EXPECT_EQ(SingleLaunch::defaultName(),
              QDir(runtime.path()).filePath("org.kelvaro.Kelvaro.instance"));
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_TRUE(SingleLaunch::defaultName().endsWith(QString::number(getuid())));
}

} // namespace
