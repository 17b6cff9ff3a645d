#include "ScriptWithStandIns.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// Runs scripts/setup against stand-ins of the package tools: every package
// counts as missing, and apt-get answers as the test says, writing each call
// into a log.
class SetupScript : public ScriptWithStandIns {
protected:
    void SetUp() override
    {
        ScriptWithStandIns::SetUp();
        tool(QStringLiteral("dpkg-query"), "exit 1\n");
        tool(QStringLiteral("sudo"), "exec \"$@\"\n");
        // The waits between tries are the script's own business: none here.
        tool(QStringLiteral("sleep"), "exit 0\n");
    }

    // apt-get: its calls go into the log; an update fails for the lock the
    // first lockedUpdates times, then it does what rest says. It speaks as
    // gettext makes apt speak.
    void aptGet(int lockedUpdates, const QByteArray& rest = "exit 0\n")
    {
        tool(QStringLiteral("apt-get"),
             "echo \"$*\" >> \"$STAND_INS/calls\"\n"
             "count=\"$STAND_INS/updates\"\n" +
                 pickLanguage +
                 "case \" $* \" in *\" update \"*)\n"
                 "  n=$(cat \"$count\" 2>/dev/null || echo 0); echo $((n + 1)) > \"$count\"\n"
                 "  if [ \"$n\" -lt " +
                 QByteArray::number(lockedUpdates) +
                 " ]; then\n"
                 "    case \"$language\" in\n"
                 "      de*) echo 'E: Sperre /var/lib/apt/lists/lock konnte nicht erlangt werden. Sie wird von Prozess 4711 (apt-get) gehalten.' >&2;;\n"
                 "      *) echo 'E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4711 (apt-get)' >&2;;\n"
                 "    esac\n"
                 "    exit 100\n"
                 "  fi;;\n"
                 "esac\n" +
                 rest);
    }

    int run(QProcess::ProcessChannelMode channels = QProcess::SeparateChannels,
            const std::function<void(const QString&)>& seen = {})
    {
        return ScriptWithStandIns::run(QStringLiteral("setup"), {}, channels, seen);
    }

    QStringList calls() const
    {
        QFile log(path(QStringLiteral("calls")));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
};

class SetupScriptLanguage : public SetupScript, public ::testing::WithParamInterface<ScriptWithStandIns::Desktop> {};

// apt names a held lock in the desktop's language; the set-up knows it in
// every one.
TEST_P(SetupScriptLanguage, WaitsForAnotherPackageManagerThatHoldsTheLock)
{
    desktop(GetParam());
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

INSTANTIATE_TEST_SUITE_P(Desktop, SetupScriptLanguage, ::testing::ValuesIn(ScriptWithStandIns::desktops()),
                         rowName<ScriptWithStandIns::Desktop>);

TEST_F(SetupScript, AnyOtherFailureEndsItAtOnceWithItsStatus)
{
    aptGet(0, "case \" $* \" in *\" install \"*) echo 'E: Unable to locate package' >&2; exit 100;; esac\n");
    EXPECT_EQ(run(), 100);
    EXPECT_EQ(calls().size(), 2) << calls().join(u'\n').toStdString();
    EXPECT_TRUE(errors_.contains(QStringLiteral("Unable to locate package"))) << errors_.toStdString();
    EXPECT_FALSE(errors_.contains(QStringLiteral("holds its lock")));
}

// How apt-get tells of its wait for another package manager's lock of the
// installation: its progress line, quiet on its output (no end of line until
// the wait is over) or with carriage returns, on its output or its errors.
struct InstallWait {
    const char* name;
    const char* progress;
};

void PrintTo(const InstallWait& wait, std::ostream* os)
{
    *os << wait.name;
}

class SetupScriptInstallWait : public SetupScript, public ::testing::WithParamInterface<InstallWait> {};

// The installation goes on only once the set-up has said that it waits: the
// word comes while apt waits, once, on a line of its own (the test command
// shows the set-up's lines that begin "another package manager").
TEST_P(SetupScriptInstallWait, SaysOnceAsItComesThatItWaitsForAnotherPackageManager)
{
    aptGet(0, "case \" $* \" in *\" install \"*)\n"
              "  wait='Waiting for cache lock: Could not get lock /var/lib/dpkg/lock-frontend. "
              "It is held by process 4711 (apt-get)'\n"
              "  progress() { " +
                  QByteArray(GetParam().progress) +
                  "; }\n"
                  "  progress 1\n  " +
                  waitFor(QStringLiteral("shown")) +
                  " || { echo 'E: the wait went unsaid while it lasted' >&2; exit 100; }\n"
                  "  progress 2; progress 3\n"
                  "  printf '\\nReading package lists...\\n';;\n"
                  "esac\n");
    const QRegularExpression said(
        QStringLiteral("(^|\n)another package manager holds its lock: waiting for it \\(at most 600 s\\)\n"));
    const int status = run(QProcess::MergedChannels, markWhenShown(said, QStringLiteral("shown")));
    EXPECT_EQ(status, 0) << output_.toStdString();
    EXPECT_EQ(calls().size(), 2) << "the installation was to be tried once: " << output_.toStdString();
    EXPECT_TRUE(output_.contains(said)) << output_.toStdString();
    EXPECT_EQ(output_.count(QStringLiteral("another package manager")), 1) << output_.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Progress, SetupScriptInstallWait,
    ::testing::Values(
        InstallWait{"QuietOnItsOutput", "[ \"$1\" -gt 1 ] || printf '%s...' \"$wait\""},
        InstallWait{"CarriageReturnsOnItsOutput", "printf '\\r%s... %s/600s\\r' \"$wait\" \"$1\""},
        InstallWait{"CarriageReturnsOnItsErrors", "printf '\\r%s... %s/600s\\r' \"$wait\" \"$1\" >&2"}),
    rowName<InstallWait>);

} // namespace
