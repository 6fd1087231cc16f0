// The screen lock: the screen savers' ActiveChanged(true) on a bus of the test's own pauses
// the game; its end, and other signals, do not.
#include "apptesthelpers.h"

#include "app/screenlock.h"
#include "codes/messagecodes.h"
#include "view/board.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {

// A message bus of the test's own, ended with the test.
class PrivateBus {
public:
    // Each early return leaves address empty, and ready() reads that as no bus, so a missing or
    // failing daemon shows up there and not as an exception.
    PrivateBus() {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (program.isEmpty()) return;
        // With --nofork the daemon stays this QProcess's own child, so the destructor's kill()
        // reaches it. --print-address=1 writes the address to stdout, where readLine() picks it
        // up.
        daemon.start(program, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                               QStringLiteral("--print-address=1"),
                               QStringLiteral("--address=unix:tmpdir=") + QDir::tempPath()});
        if (!daemon.waitForStarted(5000)) return;
        // Waits for a whole line, as a read may bring only part of one: at most 100 rounds of 50
        // ms, about 5 seconds.
        for (int i = 0; i < 100 && !daemon.canReadLine(); ++i)
            daemon.waitForReadyRead(50);
        address = QString::fromUtf8(daemon.readLine()).trimmed();
    }
    ~PrivateBus() {
        // Qt keeps connections by name for the whole process, so they outlive this object unless
        // dropped here.
        for (const QString& name : names)
            QDBusConnection::disconnectFromBus(name);
        daemon.kill();
        daemon.waitForFinished(5000);
    }
    bool ready() const { return !address.isEmpty(); }
    // Each caller needs a name of its own: connectToBus() hands back the existing connection when
    // a name is already in use.
    QDBusConnection connect(const QString& name) {
        names.append(name);
        return QDBusConnection::connectToBus(address, name);
    }

private:
    QProcess daemon;
    QString address;
    QStringList names;
};

// The ASSERT in here ends only this helper; the calling test runs on and notices a lost signal by
// its count.
void emitActiveChanged(QDBusConnection& bus, const char* interface, bool active) {
    QDBusMessage signal =
        QDBusMessage::createSignal(QStringLiteral("/ScreenSaver"), QString::fromLatin1(interface),
                                   QStringLiteral("ActiveChanged"));
    signal << active;
    ASSERT_TRUE(bus.send(signal));
}

TEST(ScreenLock, EveryScreenSaversActiveChangedTrueIsALockAndNothingElseIs) {
    PrivateBus bus;
    if (!bus.ready()) GTEST_SKIP() << "needs dbus-daemon (package dbus-daemon)";
    QDBusConnection listener = bus.connect(QStringLiteral("kelvaro-lock-listener"));
    QDBusConnection sender = bus.connect(QStringLiteral("kelvaro-lock-sender"));
    ASSERT_TRUE(listener.isConnected() && sender.isConnected());
    ScreenLock lock;
    // Must come before the first emit: the bus does not keep signals for later subscribers.
    ASSERT_TRUE(lock.Listen(listener));
    QSignalSpy locks(&lock, &ScreenLock::locked);

    int expected = 0;
    // The list ends with a null pointer. Waiting after each signal ties a failure to the interface
    // that caused it.
    for (const char* const* name = ScreenLock::kInterfaces; *name; ++name) {
        emitActiveChanged(sender, *name, true);
        ++expected;
        EXPECT_TRUE(QTest::qWaitFor([&] { return locks.count() == expected; }, 3000)) << *name;
    }
    // Also catches an empty list, with which the loop would pass without testing anything.
    EXPECT_EQ(expected, 5);
    // The screen coming back, and a signal of another interface, are no lock.
    emitActiveChanged(sender, "org.freedesktop.ScreenSaver", false);
    emitActiveChanged(sender, "org.example.NotAScreenSaver", true);
    // A last lock, so that the two above have surely been delivered (in order) when it is.
    emitActiveChanged(sender, "org.gnome.ScreenSaver", true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return locks.count() > expected; }, 3000));
    EXPECT_EQ(locks.count(), expected + 1);
}

TEST(ScreenLock, WithoutASessionBusNothingIsTried) {
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // Without an address, D-Bus may still look for a socket named bus in the runtime folder, so
    // that points to a folder that is not there.
    qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toUtf8() + "/kelvaro-no-bus-here");
    ScreenLock lock;
    // EXPECT, not ASSERT, so that a failure still reaches the lines that restore the environment.
    EXPECT_FALSE(lock.ListenOnSessionBus());
    if (!address.isEmpty()) qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    qputenv("XDG_RUNTIME_DIR", runtime);
}

TEST_F(AppTest, ALockedScreenPausesTheGame) {
    openWindow();
    auto* lock = window->findChild<ScreenLock*>();
    ASSERT_NE(lock, nullptr);
    // Emitted by hand, so no bus is needed. No events are processed before the checks, so the
    // pause has to happen within the emit.
    emit lock->locked();
    EXPECT_TRUE(window->BoardView()->IsPaused());
    EXPECT_TRUE(window->ItemFor(MSG_PAUSE)->isChecked());
}

} // namespace
