#include "ScriptWithStandIns.h"

#include <QFile>

namespace {

// The lines the test command shows of the set-up.
const QString waitShown = QStringLiteral("^another package manager");

// Runs scripts/logged on a stand-in command that does what the test says.
class LoggedScript : public ScriptWithStandIns {
protected:
    int logged(bool show, const QByteArray& command, const std::function<void(const QString&)>& seen = {})
    {
        tool(QStringLiteral("command"), command);
        QStringList arguments{log(), path(QStringLiteral("command"))};
        if (show)
            arguments = QStringList{QStringLiteral("--show"), waitShown} + arguments;
        return run(QStringLiteral("logged"), arguments, QProcess::SeparateChannels, seen);
    }

    QString log() const { return path(QStringLiteral("command.log")); }

    QString logged() const
    {
        QFile file(log());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<no log>");
    }
};

struct Outcome {
    const char* name;
    bool show;
    const char* command;
    int status;
    // What the run shows, LOG standing for the log's path.
    const char* shown;
    const char* logged;
};

void PrintTo(const Outcome& outcome, std::ostream* os)
{
    *os << outcome.name;
}

class LoggedOutcome : public LoggedScript, public ::testing::WithParamInterface<Outcome> {};

// The whole output goes into the log; the run shows the lines asked for,
// and where the command fails the end of its output, ending with the
// command's status.
TEST_P(LoggedOutcome, ShowsWhatWasAskedAndTheEndOfAFailure)
{
    const Outcome& outcome = GetParam();
    EXPECT_EQ(logged(outcome.show, outcome.command), outcome.status) << errors_.toStdString();
    EXPECT_EQ(output_, QString::fromUtf8(outcome.shown).replace(QStringLiteral("LOG"), log()));
    EXPECT_EQ(logged(), QString::fromUtf8(outcome.logged));
}

const char* const failure = "echo compiling\necho 'error: no such file' >&2\nexit 3\n";

INSTANTIATE_TEST_SUITE_P(
    Command, LoggedOutcome,
    ::testing::Values(
        Outcome{"SucceedsWithoutALineToShow", true, "echo compiling\necho 'warning: unused' >&2\n", 0, "",
                "compiling\nwarning: unused\n"},
        Outcome{"FailsWithoutALineToShow", true, failure, 3,
                "compiling\nerror: no such file\nfailed (exit status 3); the whole output is in LOG\n",
                "compiling\nerror: no such file\n"},
        Outcome{"FailsUnshown", false, failure, 3,
                "compiling\nerror: no such file\nfailed (exit status 3); the whole output is in LOG\n",
                "compiling\nerror: no such file\n"},
        Outcome{"FailsAfterAShownLine", true,
                "echo 'another package manager holds its lock'\necho 'E: held too long' >&2\nexit 100\n", 100,
                "another package manager holds its lock\n"
                "another package manager holds its lock\nE: held too long\n"
                "failed (exit status 100); the whole output is in LOG\n",
                "another package manager holds its lock\nE: held too long\n"}),
    rowName<Outcome>);

// A line asked for shows while the command still runs, and only it.
TEST_F(LoggedScript, ShowsALineAsItComes)
{
    const QString line = QStringLiteral("another package manager holds its lock: waiting for it");
    const int status = logged(true,
                              "echo '" + line.toUtf8() + "'\necho 'still waiting'\n" + waitFor(QStringLiteral("shown")) +
                                  " || exit 7\necho 'installed'\n",
                              markWhenShown(QRegularExpression(QRegularExpression::escape(line)),
                                            QStringLiteral("shown")));
    EXPECT_EQ(status, 0) << output_.toStdString();
    EXPECT_EQ(output_, line + u'\n');
}

} // namespace
