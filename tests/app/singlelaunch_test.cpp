// One running copy per user and display: a second launch finds the first, asks it to come
// forward with its launcher's token and is told to end; a socket left by a crashed copy does
// not stop the next launch; a copy that has begun to quit takes no more launches; another
// user's socket is neither used nor removed; the name carries the display, however it is spelt;
// the lock and the socket live in the runtime folder only when it is private to the user.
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
#include <mutex>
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
                                 [this](const QString& token) {
                                     const std::lock_guard<std::mutex> hold(lock);
                                     tokens.append(token);
                                     ++activations;
                                 });
                claimed = launch->claim() == SingleLaunch::Claim::Running;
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

    QStringList Tokens() {
        const std::lock_guard<std::mutex> hold(lock);
        return tokens;
    }

    bool claimed = false;
    std::atomic<int> activations{0};

private:
    std::mutex lock;
    QStringList tokens;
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
    EXPECT_EQ(second.claim(), SingleLaunch::Claim::HandedOver);
    SingleLaunch third(name);
    EXPECT_EQ(third.claim(), SingleLaunch::Claim::HandedOver);
    EXPECT_EQ(first.activations, 2);
}

// The launcher's token goes to the running copy, which needs it to be raised where focus
// stealing is prevented. Only a token a line can carry goes; otherwise the request goes
// without one.
TEST(SingleLaunch, LaunchersTokenIsHandedToTheRunningCopy) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = QDir(dir.path()).filePath("instance");
    RunningCopy first(name);
    ASSERT_TRUE(first.claimed);
    const struct {
        QString given;
        QString handed;
    } cases[] = {
        {"kwin-1234_TIME5678", "kwin-1234_TIME5678"},
        {"", ""},
        {"two words", ""},
        {"a\\backslash", "a\\backslash"},
        {"line\nbreak", ""},
        {QString(255, 'x'), QString(255, 'x')},
        {QString(256, 'x'), ""},
        {QString::fromUtf8("caf\u00e9"), ""},
    };
    QStringList expected;
    for (const auto& c : cases) {
        SingleLaunch later(name);
        later.SetActivationToken(c.given);
        EXPECT_EQ(later.claim(), SingleLaunch::Claim::HandedOver) << c.given.toStdString();
        expected.append(c.handed);
    }
    EXPECT_EQ(first.Tokens(), expected);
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
    EXPECT_EQ(next.claim(), SingleLaunch::Claim::Running);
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
    EXPECT_EQ(second.claim(), SingleLaunch::Claim::HandedOver);
    EXPECT_EQ(launch.activations, 1);
}

// Something other than a socket at the socket's path: the lock alone keeps it to one copy,
// and the later copy gives up at once instead of waiting, and says it failed.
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
    EXPECT_EQ(second.claim(), SingleLaunch::Claim::Failed);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_TRUE(QFileInfo(name).isDir());
}

// A socket of the same name bound by another user (possible in a folder others may write to)
// must not swallow the launch: the game starts on its own, and leaves that socket alone.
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

    SingleLaunch::Claim claimed = SingleLaunch::Claim::Failed;
    struct stat after {};
    if (listening) {
        SingleLaunch launch(QString::fromLocal8Bit(path));
        claimed = launch.claim();
        lstat(path.constData(), &after);
    }
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    ASSERT_TRUE(listening);
    EXPECT_EQ(claimed, SingleLaunch::Claim::Running);
    EXPECT_TRUE(S_ISSOCK(after.st_mode));
    EXPECT_EQ(after.st_uid, 65534u) << "the other user's socket was replaced";
}

// Every spelling of one display gives one name, so that the copies started with either find
// each other; another display gives another name.
TEST(SingleLaunch, DisplayNameIsTheSameForEverySpellingOfADisplay) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    ASSERT_TRUE(QDir(runtime.path()).mkdir("sub"));
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    const QString in = runtime.path();
    const struct {
        const char* what;
        QString x11;
        QString wayland; // used without an X display (the tests' platform is offscreen)
        QString name;
    } cases[] = {
        {"X display", ":0", "", "_0"},
        {"its screen 0", ":0.0", "", "_0"},
        {"its screen 1", ":0.1", "", "_0"},
        {"its local socket", "unix:0", "", "_0"},
        {"its local socket, screen 1", "unix:0.1", "", "_0"},
        {"another X display", ":3", "", "_3"},
        {"a display over TCP", "localhost:10.0", "", "localhost_10"},
        {"Wayland by name", "", "wayland-0", "wayland-0"},
        {"Wayland by path", "", in + "/wayland-0", "wayland-0"},
        {"Wayland by a path with a dot", "", in + "/sub/../wayland-0", "wayland-0"},
        {"another Wayland display", "", "wayland-1", "wayland-1"},
        {"no display", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        qputenv("DISPLAY", c.x11.toUtf8());
        qputenv("WAYLAND_DISPLAY", c.wayland.toUtf8());
        if (c.wayland.isEmpty()) qunsetenv("WAYLAND_DISPLAY");
        EXPECT_EQ(SingleLaunch::displayName(), c.name);
    }
    // A compositor's socket outside the runtime folder is another display, whatever its name.
    qunsetenv("DISPLAY");
    qputenv("WAYLAND_DISPLAY", QDir(elsewhere.path()).filePath("wayland-0").toUtf8());
    const QString outside = SingleLaunch::displayName();
    EXPECT_TRUE(outside.startsWith("wayland-0-")) << outside.toStdString();
    EXPECT_EQ(outside.size(), QString("wayland-0-").size() + 8);
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("XDG_RUNTIME_DIR");
}

TEST(SingleLaunch, DefaultNameIsPerUserAndDisplay) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("DISPLAY", ":3");
    EXPECT_EQ(SingleLaunch::defaultName(),
              QDir(runtime.path()).filePath("org.kelvaro.Kelvaro._3.instance"));
    qunsetenv("DISPLAY");
    EXPECT_EQ(SingleLaunch::defaultName(),
              QDir(runtime.path()).filePath("org.kelvaro.Kelvaro.instance"));
    qunsetenv("XDG_RUNTIME_DIR");
}

// The runtime folder holds the lock and the socket only when it is this user's, no one else may
// write to it and this user may; otherwise a private folder of the game's own does, the same
// for every copy, and the note says why.
TEST(SingleLaunch, RuntimeFolderIsUsedOnlyWhenItIsPrivateToTheUser) {
    QTemporaryDir temporary; // the private folder's parent
    QTemporaryDir cache;
    QTemporaryDir base;
    ASSERT_TRUE(temporary.isValid() && cache.isValid() && base.isValid());
    const QByteArray savedTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporary.path().toUtf8());
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    const QString own =
        QDir(temporary.path()).filePath(QStringLiteral("org.kelvaro.Kelvaro-%1").arg(geteuid()));
    const QString file = QDir(base.path()).filePath("file");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    struct Case {
        const char* what;
        mode_t mode; // 0: not made
        bool otherOwner;
        bool used;
        const char* note;
    };
    const Case cases[] = {
        {"private", 0700, false, true, ""},
        {"readable by others", 0755, false, true, ""},
        {"world-writable without the sticky bit", 0777, false, false,
         "may be written by other users"},
        {"world-writable with the sticky bit", 01777, false, false,
         "may be written by other users"},
        {"group-writable", 0770, false, false, "may be written by other users"},
        {"another user's", 0700, true, false, "belongs to another user"},
        {"missing", 0, false, false, "cannot be used"},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.otherOwner && geteuid() != 0) {
            std::printf("skipped: another user's folder needs root\n");
            continue;
        }
        const QString runtime = QDir(base.path()).filePath(QString::number(i++));
        if (c.mode != 0) {
            ASSERT_TRUE(QDir().mkdir(runtime));
            ASSERT_EQ(chmod(QFile::encodeName(runtime).constData(), c.mode), 0);
            if (c.otherOwner) {
                ASSERT_EQ(chown(QFile::encodeName(runtime).constData(), 65534, 65534), 0);
            }
        }
        qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
        const SingleLaunch::Folder folder = SingleLaunch::launchFolder();
        if (c.used) {
            EXPECT_EQ(folder.path, runtime);
            EXPECT_TRUE(folder.note.isEmpty()) << folder.note.toStdString();
            continue;
        }
        EXPECT_EQ(folder.path, own);
        EXPECT_TRUE(folder.note.contains(runtime)) << folder.note.toStdString();
        EXPECT_TRUE(folder.note.contains(c.note)) << folder.note.toStdString();
        EXPECT_TRUE(folder.note.contains(own)) << folder.note.toStdString();
        struct stat st;
        ASSERT_EQ(lstat(QFile::encodeName(own).constData(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 07777, 0700u);
        EXPECT_EQ(st.st_uid, geteuid());
    }

    // Not set, or a file: the same private folder.
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(SingleLaunch::launchFolder().path, own);
    EXPECT_TRUE(SingleLaunch::launchFolder().note.contains("XDG_RUNTIME_DIR is not set"));
    qputenv("XDG_RUNTIME_DIR", file.toUtf8());
    EXPECT_EQ(SingleLaunch::launchFolder().path, own);
    EXPECT_TRUE(SingleLaunch::launchFolder().note.contains("is not a folder"));

    // The private folder made wider by someone is made private again; one that another user
    // made first leaves the cache folder.
    ASSERT_EQ(chmod(QFile::encodeName(own).constData(), 0777), 0);
    EXPECT_EQ(SingleLaunch::launchFolder().path, own);
    struct stat st;
    ASSERT_EQ(lstat(QFile::encodeName(own).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(QFile::encodeName(own).constData(), 65534, 65534), 0);
        EXPECT_EQ(SingleLaunch::launchFolder().path,
                  QDir(cache.path()).filePath("org.kelvaro.Kelvaro"));
    }

    qunsetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_CACHE_HOME");
    if (savedTmp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", savedTmp);
}

} // namespace
