// The built game launched twice for one user: the second start hands over to the running
// copy and ends at once, while the first keeps running.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

class Launch : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        ASSERT_TRUE(config.isValid());
        env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("XDG_CONFIG_HOME", config.path());
    }

    void start(QProcess& game) {
        game.setProcessEnvironment(env);
        game.setProgram(QStringLiteral(KELVARO_EXECUTABLE));
        game.start();
        ASSERT_TRUE(game.waitForStarted(5000));
    }

    // The running copy listens once its socket is there.
    bool waitForListener() const {
        const QString socket = QDir(runtime.path()).filePath("org.kelvaro.Kelvaro.instance");
        for (int i = 0; i < 500; ++i) {
            if (QFileInfo::exists(socket)) return true;
            QThread::msleep(10);
        }
        return false;
    }

    QTemporaryDir runtime;
    QTemporaryDir config;
    QProcessEnvironment env;
};

TEST_F(Launch, SecondStartEndsAtOnceAndTheFirstRunsOn) {
    QProcess first;
    start(first);
    ASSERT_TRUE(waitForListener());

    QProcess second;
    start(second);
    EXPECT_TRUE(second.waitForFinished(5000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);

    EXPECT_EQ(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished(5000);

    // A copy that was killed leaves its socket behind; the next start still runs.
    QProcess third;
    start(third);
    EXPECT_FALSE(third.waitForFinished(1500));
    EXPECT_EQ(third.state(), QProcess::Running);
    third.kill();
    third.waitForFinished(5000);
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
