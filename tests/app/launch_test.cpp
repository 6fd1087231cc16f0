// The built game launched again and again for one user: whatever the timing, a stale socket,
// or a directory in the socket's place, exactly one copy runs per display; a start during a
// slow quit runs a copy of its own; a start on another display runs there; a start that can
// neither hand over nor open a window says so and fails; a runtime folder that is not private
// to the user is left alone for a private folder of the game's own. And the command line:
// --help and --version, Qt's own options, and anything else refused.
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
#include <sys/stat.h>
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

    // Of two copies started together, one ends by itself (with the status given: 0 when it
    // handed over, 1 when it could not) and the other runs on.
    static void expectOneRunning(QProcess& a, QProcess& b, const std::string& what,
                                 int endedStatus = 0) {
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
        EXPECT_EQ(ended.exitCode(), endedStatus) << what;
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
        // With a directory in the socket's place the later copy cannot hand over: it ends
        // with status 1.
        const int endedStatus = GetParam() == Leftover::Directory ? 1 : 0;
        for (int pair = 0; pair < kAtOnce; ++pair)
            expectOneRunning(*games[2 * pair], *games[2 * pair + 1],
                             "pair " + std::to_string(batch * kAtOnce + pair), endedStatus);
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

// A running copy that cannot answer (stopped): the later start waits, says so, and fails with
// status 1 instead of claiming success, since it opened nothing.
TEST_F(Launch, StartThatCannotHandOverFailsWithStatusOne) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    auto first = start(runtime.path());
    ASSERT_TRUE(waitForListener(socketIn(runtime.path())));
    QThread::msleep(300); // the first copy's loop runs
    ASSERT_EQ(::kill(pid_t(first->processId()), SIGSTOP), 0);

    auto second = std::make_unique<QProcess>();
    QProcessEnvironment env = base;
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    second->setProcessEnvironment(env);
    second->start(QStringLiteral(KELVARO_EXECUTABLE), {});
    const bool ended = second->waitForFinished(20000);
    ::kill(pid_t(first->processId()), SIGCONT);
    ASSERT_TRUE(ended);
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 1);
    EXPECT_TRUE(second->readAllStandardError().contains("does not answer"));
    EXPECT_EQ(first->state(), QProcess::Running);
    stop(*first);
}

// A runtime folder that other users may write to, that is not the user's, that the user cannot
// write to, or that is missing: the game leaves it alone, says so once, and keeps its lock and
// socket in a private folder of its own (mode 0700 in the temporary folder), the same for every
// copy, so that the later start still hands over. As root the game runs as another user
// (nobody), so that the folders can belong to someone else.
enum class RuntimeFault { WorldWritable, OtherUsers, ReadOnly, Missing, Unset };

class UnfitRuntimeFolder : public Launch, public ::testing::WithParamInterface<RuntimeFault> {
protected:
    // The player: nobody when the test runs as root, else the test's own user.
    static uid_t player() { return geteuid() == 0 ? 65534 : geteuid(); }

    static void giveToPlayer(const QString& path, mode_t mode) {
        const QByteArray p = QFile::encodeName(path);
        ASSERT_EQ(::chown(p.constData(), player(), player() == geteuid() ? getegid() : 65534), 0);
        ASSERT_EQ(::chmod(p.constData(), mode), 0);
    }

    std::unique_ptr<QProcess> startAsPlayer(const QProcessEnvironment& env) {
        auto game = std::make_unique<QProcess>();
        game->setProcessEnvironment(env);
        if (geteuid() == 0)
            game->start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", "--",
                                    QStringLiteral(KELVARO_EXECUTABLE)});
        else
            game->start(QStringLiteral(KELVARO_EXECUTABLE), {});
        EXPECT_TRUE(game->waitForStarted(5000));
        return game;
    }
};

TEST_P(UnfitRuntimeFolder, IsLeftForAPrivateFolderOfTheGamesOwn) {
    const RuntimeFault fault = GetParam();
    if (fault == RuntimeFault::OtherUsers && geteuid() != 0)
        GTEST_SKIP() << "a folder of another user needs the test to run as root";
    if (fault == RuntimeFault::ReadOnly && player() == 0)
        GTEST_SKIP() << "root writes to a read-only folder";
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    giveToPlayer(work.path(), 0755);
    // A missing runtime folder that could be made, Qt makes when the game starts; this one
    // cannot be made.
    const QString runtime =
        QDir(work.path())
            .filePath(fault == RuntimeFault::Missing ? "no-such-folder/runtime" : "runtime");
    const QString temporary = QDir(work.path()).filePath("tmp");
    const QString config = QDir(work.path()).filePath("config");
    for (const QString& folder : {temporary, config}) {
        ASSERT_TRUE(QDir().mkdir(folder));
        giveToPlayer(folder, 0700);
    }
    if (fault != RuntimeFault::Missing && fault != RuntimeFault::Unset) {
        ASSERT_TRUE(QDir().mkdir(runtime));
        switch (fault) {
        case RuntimeFault::WorldWritable:
            giveToPlayer(runtime, 0777); // no sticky bit
            break;
        case RuntimeFault::OtherUsers:
            ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), 0755), 0); // root's
            break;
        case RuntimeFault::ReadOnly:
            giveToPlayer(runtime, 0500);
            break;
        default:
            break;
        }
    }
    QProcessEnvironment env = base;
    env.insert("XDG_CONFIG_HOME", config);
    env.insert("HOME", work.path());
    env.insert("TMPDIR", temporary);
    env.remove("XDG_CACHE_HOME");
    if (fault == RuntimeFault::Unset)
        env.remove("XDG_RUNTIME_DIR");
    else
        env.insert("XDG_RUNTIME_DIR", runtime);

    const QString own =
        QDir(temporary).filePath(QStringLiteral("org.kelvaro.Kelvaro-%1").arg(player()));
    auto first = startAsPlayer(env);
    // What a copy said on standard error; a running one is given a moment to say it.
    const auto said = [](QProcess& game) {
        QString text;
        for (int i = 0; i < 20 && !text.contains('\n'); ++i) {
            if (game.state() == QProcess::Running) game.waitForReadyRead(100);
            text += QString::fromLocal8Bit(game.readAllStandardError());
        }
        return text;
    };
    ASSERT_TRUE(waitForListener(QDir(own).filePath("org.kelvaro.Kelvaro._71.instance")))
        << said(*first).toStdString();
    QThread::msleep(300); // the first copy's loop runs
    auto second = startAsPlayer(env);
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(second->exitCode(), 0) << "the second start did not hand over";
    EXPECT_EQ(first->state(), QProcess::Running);

    // Each start said once where the lock and the socket are instead, and why.
    for (QProcess* game : {first.get(), second.get()}) {
        const QString text = said(*game);
        EXPECT_EQ(text.count(own), 1) << text.toStdString();
        EXPECT_EQ(text.count("kelvaro: "), 1) << text.toStdString();
    }
    struct stat st;
    ASSERT_EQ(::lstat(QFile::encodeName(own).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(st.st_uid, player());
    // Nothing of the game's in the folder it left alone.
    if (QFileInfo(runtime).isDir()) {
        EXPECT_TRUE(
            QDir(runtime)
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                .isEmpty());
    }
    stop(*first);
}

INSTANTIATE_TEST_SUITE_P(Faults, UnfitRuntimeFolder,
                         ::testing::Values(RuntimeFault::WorldWritable, RuntimeFault::OtherUsers,
                                           RuntimeFault::ReadOnly, RuntimeFault::Missing,
                                           RuntimeFault::Unset),
                         [](const auto& info) {
                             switch (info.param) {
                             case RuntimeFault::WorldWritable:
                                 return "WorldWritableWithoutStickyBit";
                             case RuntimeFault::OtherUsers:
                                 return "OwnedByAnotherUser";
                             case RuntimeFault::ReadOnly:
                                 return "ReadOnly";
                             case RuntimeFault::Missing:
                                 return "Missing";
                             case RuntimeFault::Unset:
                                 return "NotSet";
                             }
                             return "";
                         });

// The command line, as a user or a desktop gives it.
struct GameRun {
    int status = -1;
    QString out;
    QString err;
};

GameRun runGame(const QStringList& arguments, const QProcessEnvironment& env) {
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(KELVARO_EXECUTABLE), arguments);
    GameRun run;
    if (!game.waitForStarted(5000) || !game.waitForFinished(10000)) {
        game.kill();
        game.waitForFinished(5000);
        return run;
    }
    run.status = game.exitStatus() == QProcess::NormalExit ? game.exitCode() : -1;
    run.out = QString::fromLocal8Bit(game.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(game.readAllStandardError());
    return run;
}

// --help and --version print and end, without any display; anything that is neither theirs
// nor Qt's is refused with the usage line and status 2, before a window system is opened.
TEST_F(Launch, HelpVersionAndUnknownArgumentsNeedNoDisplay) {
    QProcessEnvironment env = base;
    env.remove("DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    const GameRun help = runGame({"--help"}, env);
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: kelvaro ")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("-platform NAME")) << help.out.toStdString();
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();

    const GameRun version = runGame({"--version"}, env);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "kelvaro " KELVARO_VERSION "\n");

    const struct {
        QStringList arguments;
        QString said;
    } refused[] = {
        {{"--frobnicate"}, "kelvaro: unknown argument '--frobnicate'\n"},
        {{"game.txt"}, "kelvaro: unknown argument 'game.txt'\n"},
        {{"-style", "fusion", "-x"}, "kelvaro: unknown argument '-x'\n"},
        {{"-platform"}, "kelvaro: the option '-platform' needs a value\n"},
        {{"\x1b[2J"}, "kelvaro: unknown argument '\\x1b[2J'\n"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const GameRun run = runGame(c.arguments, env);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.said + "Usage: kelvaro [--help] [--version] [QT-OPTION]...\n");
        EXPECT_TRUE(run.out.isEmpty());
    }

    // A text that cannot be written is no success.
    QProcess full;
    full.setProcessEnvironment(env);
    full.setStandardOutputFile("/dev/full");
    full.start(QStringLiteral(KELVARO_EXECUTABLE), {"--help"});
    ASSERT_TRUE(full.waitForFinished(10000));
    EXPECT_EQ(full.exitCode(), 2);
}

// Qt's own options reach Qt: without any display, "-platform offscreen" alone lets the game
// start (and run until it is ended); a style Qt does not know is Qt's to report.
TEST_F(Launch, QtsOwnOptionsReachQt) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QProcessEnvironment env = base;
    env.remove("QT_QPA_PLATFORM");
    env.remove("DISPLAY");
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(KELVARO_EXECUTABLE),
               {"-platform", "offscreen", "-style", "no-such-style", "-reverse"});
    ASSERT_TRUE(game.waitForStarted(5000));
    EXPECT_FALSE(game.waitForFinished(1500)) << game.readAllStandardError().toStdString();
    EXPECT_EQ(game.state(), QProcess::Running);
    ::kill(pid_t(game.processId()), SIGTERM);
    ASSERT_TRUE(game.waitForFinished(5000));
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_TRUE(game.readAllStandardError().contains("no-such-style"));
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
