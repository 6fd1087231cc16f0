// The built game launched again and again for one user: whatever the timing, a stale socket,
// or a directory in the socket's place, exactly one copy runs per display; a start during a
// slow quit runs a copy of its own; a start on another display runs there.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kPairs = 50;

class Launch : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        base = QProcessEnvironment::systemEnvironment();
        base.insert("QT_QPA_PLATFORM", "offscreen");
        base.insert("XDG_CONFIG_HOME", config.path());
        base.insert("DISPLAY", ":71");
        base.remove("WAYLAND_DISPLAY");
    }

    std::unique_ptr<QProcess> start(const QString& runtime, const QString& display = ":71") {
        auto game = std::make_unique<QProcess>();
        QProcessEnvironment env = base;
        env.insert("XDG_RUNTIME_DIR", runtime);
        env.insert("DISPLAY", display);
        game->setProcessEnvironment(env);
        game->setProgram(QStringLiteral(KELVARO_EXECUTABLE));
        game->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        game->start();
        EXPECT_TRUE(game->waitForStarted(5000));
        return game;
    }

    static QString socketIn(const QString& runtime, const char* display = "_71") {
        return QDir(runtime).filePath(
            QStringLiteral("org.kelvaro.Kelvaro.%1.instance").arg(display));
    }

    // The running copy listens once its socket is there.
    static bool waitForListener(const QString& socket) {
        for (int i = 0; i < 1000; ++i) {
            if (QFileInfo(socket).exists()) return true;
            QThread::msleep(10);
        }
        return false;
    }

    // Of two copies started together, one ends by itself (exit 0) and the other runs on.
    static void expectOneRunning(QProcess& a, QProcess& b, const std::string& what) {
        QElapsedTimer clock;
        clock.start();
        while (a.state() == QProcess::Running && b.state() == QProcess::Running &&
               clock.elapsed() < 15000) {
            a.waitForFinished(20);
            b.waitForFinished(20);
        }
        QProcess& ended = a.state() == QProcess::Running ? b : a;
        QProcess& runs = a.state() == QProcess::Running ? a : b;
        EXPECT_EQ(ended.state(), QProcess::NotRunning) << what << ": both copies run";
        EXPECT_EQ(ended.exitStatus(), QProcess::NormalExit) << what;
        EXPECT_EQ(ended.exitCode(), 0) << what;
        // The one left keeps its window open.
        EXPECT_FALSE(runs.waitForFinished(300)) << what << ": no copy runs";
    }

    static void stop(QProcess& game) {
        if (game.state() == QProcess::NotRunning) return;
        game.kill();
        game.waitForFinished(5000);
    }

    QTemporaryDir config;
    QProcessEnvironment base;
};

TEST_F(Launch, SecondStartEndsAtOnceAndTheFirstRunsOn) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    auto first = start(runtime.path());
    ASSERT_TRUE(waitForListener(socketIn(runtime.path())));

    auto second = start(runtime.path());
    EXPECT_TRUE(second->waitForFinished(5000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);

    // A copy that was killed leaves its socket behind; the next start still runs.
    stop(*first);
    auto third = start(runtime.path());
    EXPECT_FALSE(third->waitForFinished(1500));
    EXPECT_EQ(third->state(), QProcess::Running);
    stop(*third);
}

// Two copies started at the same moment, many times over: with a fresh runtime folder, with
// a stale socket left by a killed copy, and with a directory where the socket should be.
enum class Leftover { Nothing, StaleSocket, Directory };

class PairedStarts : public Launch, public ::testing::WithParamInterface<Leftover> {};

TEST_P(PairedStarts, EndWithExactlyOneCopy) {
    // Pairs run a few at a time, each in a runtime folder of its own.
    constexpr int kAtOnce = 5;
    for (int batch = 0; batch < kPairs / kAtOnce && !HasFailure(); ++batch) {
        std::vector<std::unique_ptr<QTemporaryDir>> runtimes;
        std::vector<std::unique_ptr<QProcess>> games;
        for (int pair = 0; pair < kAtOnce; ++pair) {
            runtimes.push_back(std::make_unique<QTemporaryDir>());
            const QString runtime = runtimes.back()->path();
            ASSERT_TRUE(runtimes.back()->isValid());
            const QString socket = socketIn(runtime);
            if (GetParam() == Leftover::StaleSocket) {
                const QByteArray path = QFile::encodeName(socket);
                const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                sockaddr_un address{};
                address.sun_family = AF_UNIX;
                std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.constData());
                ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
                ::close(fd);
            } else if (GetParam() == Leftover::Directory) {
                ASSERT_TRUE(QDir().mkpath(socket));
            }
            games.push_back(start(runtime));
            games.push_back(start(runtime));
        }
        for (int pair = 0; pair < kAtOnce; ++pair)
            expectOneRunning(*games[2 * pair], *games[2 * pair + 1],
                             "pair " + std::to_string(batch * kAtOnce + pair));
        for (auto& game : games)
            stop(*game);
    }
}

INSTANTIATE_TEST_SUITE_P(Leftovers, PairedStarts,
                         ::testing::Values(Leftover::Nothing, Leftover::StaleSocket,
                                           Leftover::Directory),
                         [](const auto& info) {
                             switch (info.param) {
                             case Leftover::Nothing:
                                 return "FreshRuntimeFolder";
                             case Leftover::StaleSocket:
                                 return "StaleSocket";
                             case Leftover::Directory:
                                 return "DirectoryAtTheSocketPath";
                             }
                             return "";
                         });

// A copy that quits slowly (a large settings file to write) stops taking launches first: a
// start during its quit opens a copy of its own, and the quitting one still saves.
TEST_F(Launch, StartDuringASlowQuitRunsItsOwnCopy) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    {
        // Almost 4 MiB of bytes that the file holds raw and a save writes four times larger,
        // and a size the game falls back from, so the quit has a large file to write.
        QFile prefs(QDir(config.path()).filePath("Kelvaro_prefs"));
        ASSERT_TRUE(prefs.open(QIODevice::WriteOnly));
        prefs.write("kelvaro-message 1 'pref'\nint32 \"Size\" 299\nstring \"Notes\" \"");
        prefs.write(QByteArray(4 * 1024 * 1024 - 64, '\x7F'));
        prefs.write("\"\nend\n");
    }
    const QString socket = socketIn(runtime.path());
    auto first = start(runtime.path());
    ASSERT_TRUE(waitForListener(socket));
    QThread::msleep(300); // the first copy's loop runs

    ASSERT_EQ(::kill(pid_t(first->processId()), SIGTERM), 0);
    // The quit begins with the socket going away; the save comes after.
    QElapsedTimer clock;
    clock.start();
    while (QFileInfo(socket).exists() && clock.elapsed() < 5000)
        QThread::msleep(1);
    ASSERT_FALSE(QFileInfo(socket).exists()) << "the quitting copy kept its socket";
    auto second = start(runtime.path());
    // The quitting copy is still saving while the new one starts.
    EXPECT_EQ(first->state(), QProcess::Running) << "the quit was not slow enough to overlap";

    EXPECT_TRUE(first->waitForFinished(10000));
    EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first->exitCode(), 0);
    EXPECT_FALSE(second->waitForFinished(1500)) << "the start during the quit opened nothing";
    EXPECT_EQ(second->state(), QProcess::Running);
    stop(*second);

    QFile prefs(QDir(config.path()).filePath("Kelvaro_prefs"));
    ASSERT_TRUE(prefs.open(QIODevice::ReadOnly));
    const QByteArray saved = prefs.readAll();
    EXPECT_TRUE(saved.contains("int32 \"Size\" 301\n")) << "the quitting copy did not save";
    EXPECT_TRUE(saved.contains(QByteArray(1024, '\x7F').replace("\x7F", "\\x7F")));
}

// One user on two displays: a copy on each; a third start on the first display hands over.
TEST_F(Launch, EveryDisplayHasItsOwnCopy) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    auto first = start(runtime.path(), ":71");
    ASSERT_TRUE(waitForListener(socketIn(runtime.path(), "_71")));
    auto other = start(runtime.path(), ":72.0");
    ASSERT_TRUE(waitForListener(socketIn(runtime.path(), "_72")));
    EXPECT_FALSE(other->waitForFinished(500));
    auto again = start(runtime.path(), ":71.0");
    EXPECT_TRUE(again->waitForFinished(5000));
    EXPECT_EQ(again->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_EQ(other->state(), QProcess::Running);
    stop(*first);
    stop(*other);
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
