#include "ScriptWithStandIns.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <csignal>
#include <sys/stat.h>

namespace {

// A stand-in daemon waits reading a pipe that nobody writes to: it has no
// child that would outlive it.
const QByteArray waits = "read -rt 30 <> \"$STAND_INS/never\"\n";

const QString ready = QStringLiteral("print queue OXA-PDF ready");

// Runs scripts/print-queue against stand-ins of CUPS: a daemon cupsd that
// notes its number in the folder's list of daemons and waits; lpstat, whose
// scheduler runs while a daemon of the list does, answering in the
// desktop's language; lpadmin, that sets up the queue; and sudo.
class PrintQueueScript : public ScriptWithStandIns {
protected:
    void SetUp() override
    {
        ScriptWithStandIns::SetUp();
        ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("never"))).constData(), 0600), 0);
        ASSERT_TRUE(QDir().mkpath(logs()));
        daemon("echo $$ >> \"$STAND_INS/daemons\"\n" + waits);
        tool(QStringLiteral("lpstat"),
             pickLanguage + "case \"$1\" in\n"
                            "  -r)\n"
                            "    running=0\n"
                            "    for pid in $(cat \"$STAND_INS/daemons\" 2>/dev/null); do\n"
                            "      [[ $(tr '\\0' ' ' <\"/proc/$pid/cmdline\" 2>/dev/null) == *\"$STAND_INS/cupsd\"* ]] "
                            "&& running=1\n"
                            "    done\n"
                            "    case \"$language:$running\" in\n"
                            "      de*:1) echo 'Zeitplandienst läuft';;\n"
                            "      de*:0) echo 'Zeitplandienst läuft nicht';;\n"
                            "      *:1) echo 'scheduler is running';;\n"
                            "      *) echo 'scheduler is not running';;\n"
                            "    esac;;\n"
                            "  -p) [ -e \"$STAND_INS/queue\" ];;\n"
                            "esac\n");
        tool(QStringLiteral("lpadmin"), "echo \"$*\" >> \"$STAND_INS/queue\"\n");
        tool(QStringLiteral("sudo"), "exec \"$@\"\n");
        // The script gives its daemon five tries a second apart to answer.
        tool(QStringLiteral("sleep"), "command -p sleep 0.3\n");
    }

    void TearDown() override
    {
        for (const qint64 pid : daemons())
            if (isDaemon(pid))
                ::kill(static_cast<pid_t>(pid), SIGTERM);
        const QDeadlineTimer deadline(5000);
        for (const qint64 pid : daemons())
            while (isDaemon(pid) && !deadline.hasExpired())
                QThread::msleep(10);
        for (const qint64 pid : daemons())
            EXPECT_FALSE(isDaemon(pid)) << "the daemon " << pid << " still runs";
        someoneElses_.waitForFinished();
    }

    void daemon(const QByteArray& body) { tool(QStringLiteral("cupsd"), body); }

    int run() { return ScriptWithStandIns::run(QStringLiteral("print-queue"), {logs()}); }

    QString logs() const { return path(QStringLiteral("logs")); }
    QString pidFile() const { return logs() + QStringLiteral("/cupsd.pid"); }

    QString pidFileText() const
    {
        QFile file(pidFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QStringLiteral("<none>");
    }

    void writePidFile(qint64 pid) const
    {
        QFile file(pidFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::number(pid) + '\n');
    }

    // The numbers of the daemons started, in their order.
    QList<qint64> daemons() const
    {
        QList<qint64> pids;
        QFile file(path(QStringLiteral("daemons")));
        if (file.open(QIODevice::ReadOnly))
            for (const QByteArray& line : file.readAll().split('\n'))
                if (!line.isEmpty())
                    pids << line.toLongLong();
        return pids;
    }

    // Whether the process runs the stand-in daemon (an ended one that is
    // not yet reaped has no command line).
    bool isDaemon(qint64 pid) const
    {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        return cmdline.open(QIODevice::ReadOnly)
            && cmdline.readAll().replace('\0', ' ').contains(QFile::encodeName(path(QStringLiteral("cupsd"))));
    }

    static QString comm(qint64 pid)
    {
        QFile file(QStringLiteral("/proc/%1/comm").arg(pid));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
    }

    // Starts a daemon as someone else would, and waits until it runs.
    qint64 startDaemon(QProcess& process)
    {
        process.setProcessEnvironment(environment());
        process.start(path(QStringLiteral("cupsd")), {QStringLiteral("-f")});
        EXPECT_TRUE(process.waitForStarted());
        const QDeadlineTimer deadline(5000);
        while (!daemons().contains(process.processId()) && !deadline.hasExpired())
            QThread::msleep(10);
        EXPECT_TRUE(isDaemon(process.processId()));
        return process.processId();
    }

    qint64 startSomeoneElsesDaemon() { return startDaemon(someoneElses_); }

    // The number of a daemon that has ended since.
    qint64 endedDaemon()
    {
        QProcess process;
        const qint64 pid = startDaemon(process);
        process.kill();
        EXPECT_TRUE(process.waitForFinished());
        return pid;
    }

    QStringList shown() const { return output_.split(u'\n', Qt::SkipEmptyParts); }

    QString started(qint64 pid) const
    {
        return QStringLiteral("started the CUPS daemon: cupsd, process %1 (its number is in %2)").arg(pid).arg(pidFile());
    }

private:
    QProcess someoneElses_;
};

class PrintQueueDesktop : public PrintQueueScript,
                          public ::testing::WithParamInterface<ScriptWithStandIns::Desktop> {};

// lpstat answers in the desktop's language: the script asks it in C.
TEST_P(PrintQueueDesktop, StartsItsDaemonWhereNoneRunsAndUsesItTheNextTime)
{
    desktop(GetParam());
    ASSERT_EQ(run(), 0) << errors_.toStdString();
    ASSERT_EQ(daemons().size(), 1) << output_.toStdString();
    const qint64 pid = daemons().first();
    EXPECT_EQ(shown(), QStringList({started(pid), ready}));
    EXPECT_EQ(pidFileText(), QString::number(pid));
    EXPECT_EQ(comm(pid), QStringLiteral("cupsd"));

    ASSERT_EQ(run(), 0) << errors_.toStdString();
    EXPECT_EQ(shown(), QStringList({QStringLiteral("the CUPS daemon that an earlier run started is used: cupsd, "
                                                   "process %1 (its number is in %2)")
                                        .arg(pid)
                                        .arg(pidFile()),
                                    ready}));
    EXPECT_EQ(daemons().size(), 1);
    EXPECT_EQ(pidFileText(), QString::number(pid));

    QFile queue(path(QStringLiteral("queue")));
    ASSERT_TRUE(queue.open(QIODevice::ReadOnly));
    EXPECT_EQ(queue.readAll(), "-p OXA-PDF -v cups-pdf:/ -E -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd\n");
}

INSTANTIATE_TEST_SUITE_P(Desktop, PrintQueueDesktop, ::testing::ValuesIn(ScriptWithStandIns::desktops()),
                         rowName<ScriptWithStandIns::Desktop>);

// The pid file of an earlier run names a process that is no daemon of ours.
struct StalePidFile {
    const char* name;
    bool ended; // the daemon ended; else its number now belongs to another process
    bool someoneElsesDaemonRuns;
};

void PrintTo(const StalePidFile& file, std::ostream* os)
{
    *os << file.name;
}

class PrintQueueStalePidFile : public PrintQueueScript, public ::testing::WithParamInterface<StalePidFile> {};

TEST_P(PrintQueueStalePidFile, GoesAndNamesNoOtherProcess)
{
    const qint64 stale = GetParam().ended ? endedDaemon() : QCoreApplication::applicationPid();
    writePidFile(stale);
    if (GetParam().someoneElsesDaemonRuns) {
        const qint64 others = startSomeoneElsesDaemon();
        ASSERT_EQ(run(), 0) << errors_.toStdString();
        EXPECT_EQ(shown(), QStringList({QStringLiteral("the CUPS daemon that already runs here is used and left alone"), ready}));
        EXPECT_FALSE(QFile::exists(pidFile())) << pidFileText().toStdString();
        EXPECT_EQ(daemons().last(), others) << "no daemon was to be started";
        EXPECT_TRUE(isDaemon(others));
    } else {
        const auto before = daemons().size();
        ASSERT_EQ(run(), 0) << errors_.toStdString();
        ASSERT_EQ(daemons().size(), before + 1) << output_.toStdString();
        const qint64 pid = daemons().last();
        EXPECT_EQ(shown(), QStringList({started(pid), ready}));
        EXPECT_EQ(pidFileText(), QString::number(pid));
    }
}

INSTANTIATE_TEST_SUITE_P(
    PidFile, PrintQueueStalePidFile,
    ::testing::Values(StalePidFile{"OfAnEndedDaemon", true, false},
                      StalePidFile{"OfAnEndedDaemonWhileSomeoneElsesRuns", true, true},
                      StalePidFile{"OfANumberReused", false, false},
                      StalePidFile{"OfANumberReusedWhileSomeoneElsesDaemonRuns", false, true}),
    rowName<StalePidFile>);

// A daemon that ends at once could not be started; one that leaves the
// process it was started as for another runs, but that is not the process
// the file would name. Neither is claimed, and no file is left.
TEST_F(PrintQueueScript, ADaemonThatEndsAtOnceCouldNotBeStarted)
{
    daemon("echo 'cupsd: Unable to bind to port 631' >&2\nexit 1\n");
    ASSERT_EQ(run(), 0) << errors_.toStdString();
    EXPECT_EQ(shown(), QStringList({QStringLiteral("the CUPS daemon could not be started (log: %1/cupsd.log)").arg(logs()),
                                    ready}));
    EXPECT_FALSE(QFile::exists(pidFile())) << pidFileText().toStdString();
    QFile log(logs() + QStringLiteral("/cupsd.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), "cupsd: Unable to bind to port 631\n");
}

TEST_F(PrintQueueScript, ADaemonThatGoesOnAsAnotherProcessIsNotClaimed)
{
    daemon("(" + waits + ") </dev/null >/dev/null 2>&1 &\necho $! >> \"$STAND_INS/daemons\"\n");
    ASSERT_EQ(run(), 0) << errors_.toStdString();
    ASSERT_EQ(daemons().size(), 1);
    EXPECT_TRUE(isDaemon(daemons().first()));
    EXPECT_FALSE(output_.contains(QStringLiteral("started the CUPS daemon"))) << output_.toStdString();
    EXPECT_FALSE(output_.contains(QStringLiteral("earlier run"))) << output_.toStdString();
    EXPECT_FALSE(QFile::exists(pidFile())) << pidFileText().toStdString();
}

} // namespace
