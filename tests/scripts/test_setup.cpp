#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs scripts/setup against stand-ins of the package tools in a folder of
// the test's own: every package counts as missing, and apt-get answers as
// the test says, writing each call into a log.
class SetupScript : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        tool(QStringLiteral("dpkg-query"), "exit 1\n");
        tool(QStringLiteral("sudo"), "exec \"$@\"\n");
        // The waits between tries are the script's own business: none here.
        tool(QStringLiteral("sleep"), "exit 0\n");
    }

    // apt-get: its calls go into the log; an update fails for the lock the
    // first lockedUpdates times, then it does what rest says.
    void aptGet(int lockedUpdates, const QByteArray& rest = "exit 0\n")
    {
        tool(QStringLiteral("apt-get"),
             "echo \"$*\" >> \"" + dir_.filePath(QStringLiteral("calls")).toUtf8() + "\"\n"
             "count=\"" + dir_.filePath(QStringLiteral("updates")).toUtf8() + "\"\n"
             "case \" $* \" in *\" update \"*)\n"
             "  n=$(cat \"$count\" 2>/dev/null || echo 0); echo $((n + 1)) > \"$count\"\n"
             "  if [ \"$n\" -lt " + QByteArray::number(lockedUpdates) + " ]; then\n"
             "    echo 'E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4711 (apt-get)' >&2\n"
             "    exit 100\n"
             "  fi;;\n"
             "esac\n" + rest);
    }

    int run()
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"), dir_.path() + u':' + env.value(QStringLiteral("PATH")));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral("bash"), {QStringLiteral(OXA_SOURCE_DIR "/scripts/setup")});
        EXPECT_TRUE(process.waitForFinished(60000));
        errors_ = QString::fromUtf8(process.readAllStandardError());
        return process.exitCode();
    }

    QStringList calls() const
    {
        QFile log(dir_.filePath(QStringLiteral("calls")));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    QString errors_;

private:
    void tool(const QString& name, const QByteArray& body)
    {
        QFile file(dir_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/usr/bin/env bash\n" + body);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QTemporaryDir dir_;
};

TEST_F(SetupScript, WaitsForAnotherPackageManagerThatHoldsTheLock)
{
    aptGet(3);
    EXPECT_EQ(run(), 0) << errors_.toStdString();
    const QStringList log = calls();
    ASSERT_EQ(log.size(), 5) << log.join(u'\n').toStdString();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(log[i].endsWith(QStringLiteral(" update -q"))) << log[i].toStdString();
    // The installation waits for the lock itself.
    EXPECT_TRUE(log[4].startsWith(QStringLiteral("-o DPkg::Lock::Timeout=600 install -y")))
        << log[4].toStdString();
    EXPECT_TRUE(log[4].contains(QStringLiteral(" qt6-base-dev "))) << log[4].toStdString();
    EXPECT_EQ(errors_.count(QStringLiteral("another package manager holds its lock")), 1)
        << errors_.toStdString();
}

TEST_F(SetupScript, AnyOtherFailureEndsItAtOnceWithItsStatus)
{
    aptGet(0, "case \" $* \" in *\" install \"*) echo 'E: Unable to locate package' >&2; exit 100;; esac\n");
    EXPECT_EQ(run(), 100);
    EXPECT_EQ(calls().size(), 2) << calls().join(u'\n').toStdString();
    EXPECT_TRUE(errors_.contains(QStringLiteral("Unable to locate package"))) << errors_.toStdString();
    EXPECT_FALSE(errors_.contains(QStringLiteral("holds its lock")));
}

} // namespace
