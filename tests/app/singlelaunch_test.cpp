// One running copy per user and display: a second launch finds the first, asks it to come
// forward and is told to end; a socket left by a crashed copy does not stop the next launch;
// a copy that has begun to quit takes no more launches; the name carries the display.
#include "app/singlelaunch.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The running copy, with an event loop of its own in another thread, so that this thread can
// play the later copy.
class RunningCopy {
public:
    explicit RunningCopy(const QString& name) {
        thread.start();
        worker.moveToThread(&thread);
        QMetaObject::invokeMethod(
            &worker,
            [this, name] {
                launch = std::make_unique<SingleLaunch>(name);
                QObject::connect(launch.get(), &SingleLaunch::activationRequested, launch.get(),
                                 [this] { ++activations; });
                claimed = launch->claim();
            },
            Qt::BlockingQueuedConnection);
    }
    ~RunningCopy() {
        QMetaObject::invokeMethod(
            &worker, [this] { launch.reset(); }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }
    void release() {
        QMetaObject::invokeMethod(
            &worker, [this] { launch->release(); }, Qt::BlockingQueuedConnection);
    }

    bool claimed = false;
    std::atomic<int> activations{0};

private:
    QThread thread;
    QObject worker;
    std::unique_ptr<SingleLaunch> launch;
};

TEST(SingleLaunch, SecondLaunchAsksTheFirstToComeForward) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = QDir(dir.path()).filePath("instance");

    RunningCopy first(name);
    ASSERT_TRUE(first.claimed);
    SingleLaunch second(name);
    EXPECT_FALSE(second.claim());
    SingleLaunch third(name);
    EXPECT_FALSE(third.claim());
    EXPECT_EQ(first.activations, 2);
}

// A copy that has begun to quit answers no more and gives up its lock: the next launch runs.
TEST(SingleLaunch, LaunchDuringAQuitRunsItsOwnCopy) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = QDir(dir.path()).filePath("instance");
    RunningCopy first(name);
    ASSERT_TRUE(first.claimed);
    first.release();
    EXPECT_FALSE(QFile::exists(name));
    SingleLaunch next(name);
    EXPECT_TRUE(next.claim());
    EXPECT_EQ(first.activations, 0);
}

// A socket left by a copy that was killed: nothing listens, so the next launch takes it over.
TEST(SingleLaunch, StaleSocketIsReplaced) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = QDir(dir.path()).filePath("instance");
    const QByteArray path = QFile::encodeName(name);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.constData());
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(fd); // the file stays, with no one behind it

    RunningCopy launch(name);
    EXPECT_TRUE(launch.claimed);
    SingleLaunch second(name);
    EXPECT_FALSE(second.claim());
    EXPECT_EQ(launch.activations, 1);
}

// Something other than a socket at the socket's path: the lock alone keeps it to one copy,
// and the later copy gives up at once instead of waiting.
TEST(SingleLaunch, DirectoryAtTheSocketPathStillGivesOneCopy) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = QDir(dir.path()).filePath("instance");
    ASSERT_TRUE(QDir(dir.path()).mkdir("instance"));
    RunningCopy first(name);
    EXPECT_TRUE(first.claimed);
    SingleLaunch second(name);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(second.claim());
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_TRUE(QFileInfo(name).isDir());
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

TEST(SingleLaunch, DefaultNameIsPerUserAndDisplay) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    qunsetenv("WAYLAND_DISPLAY");
    struct Case {
        const char* display;
        const char* part;
    };
    for (const Case& c : {Case{":0", "_0"}, Case{":0.1", "_0"},
                          Case{"localhost:10.0", "localhost_10"}, Case{"", ""}}) {
        qputenv("DISPLAY", c.display);
        EXPECT_EQ(SingleLaunch::displayName(), QString::fromLatin1(c.part)) << c.display;
    }
    qputenv("DISPLAY", ":3");
    EXPECT_EQ(SingleLaunch::defaultName(),
              QDir(runtime.path()).filePath("org.kelvaro.Kelvaro._3.instance"));
    qunsetenv("DISPLAY");
    EXPECT_EQ(SingleLaunch::defaultName(),
              QDir(runtime.path()).filePath("org.kelvaro.Kelvaro.instance"));
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_TRUE(SingleLaunch::defaultName().endsWith(QString::number(getuid())));
    qputenv("DISPLAY", ":3");
    EXPECT_TRUE(SingleLaunch::defaultName().endsWith(QString::number(getuid()) + "-_3"));
    qunsetenv("DISPLAY");
}

} // namespace
