// One running copy per user: a second launch finds the first, asks it to come forward and is
// told to end; a socket left by a crashed copy does not stop the next launch.
#include "app/singlelaunch.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
