#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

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
    // first lockedUpdates times, then it does what rest says. It speaks as
    // gettext makes apt speak: in the language of LANGUAGE, unless the
    // locale of its messages is C.
    void aptGet(int lockedUpdates, const QByteArray& rest = "exit 0\n")
    {
        tool(QStringLiteral("apt-get"),
             "echo \"$*\" >> \"" + dir_.filePath(QStringLiteral("calls")).toUtf8() + "\"\n"
             "count=\"" + dir_.filePath(QStringLiteral("updates")).toUtf8() + "\"\n"
             "locale=${LC_ALL:-${LC_MESSAGES:-${LANG:-C}}}\n"
             "language=${LANGUAGE:-$locale}\n"
             "case \"$locale\" in C|C.*|POSIX) language=C;; esac\n"
             "case \" $* \" in *\" update \"*)\n"
             "  n=$(cat \"$count\" 2>/dev/null || echo 0); echo $((n + 1)) > \"$count\"\n"
             "  if [ \"$n\" -lt " + QByteArray::number(lockedUpdates) + " ]; then\n"
             "    case \"$language\" in\n"
             "      de*) echo 'E: Sperre /var/lib/apt/lists/lock konnte nicht erlangt werden. Sie wird von Prozess 4711 (apt-get) gehalten.' >&2;;\n"
             "      *) echo 'E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4711 (apt-get)' >&2;;\n"
             "    esac\n"
             "    exit 100\n"
             "  fi;;\n"
             "esac\n" + rest);
    }

    // The desktop's language for the set-up's run: the locale and, where
    // given, the list of languages of its messages.
    void desktop(const QString& locale, const QString& languages)
    {
        environment_.insert(QStringLiteral("LANG"), locale);
        environment_.insert(QStringLiteral("LANGUAGE"), languages);
        environment_.remove(QStringLiteral("LC_ALL"));
        environment_.remove(QStringLiteral("LC_MESSAGES"));
    }

    int run()
    {
        QProcess process;
        QProcessEnvironment env = environment_;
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
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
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

struct Desktop {
    const char* name;
    const char* locale;
    const char* languages;
};

void PrintTo(const Desktop& desktop, std::ostream* os)
{
    *os << desktop.name;
}

class SetupScriptLanguage : public SetupScript, public ::testing::WithParamInterface<Desktop> {};

// apt names a held lock in the desktop's language; the set-up knows it in
// every one.
TEST_P(SetupScriptLanguage, WaitsForAnotherPackageManagerThatHoldsTheLock)
{
    desktop(QString::fromUtf8(GetParam().locale), QString::fromUtf8(GetParam().languages));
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

INSTANTIATE_TEST_SUITE_P(Desktop, SetupScriptLanguage,
                         ::testing::Values(Desktop{"English", "C.UTF-8", ""},
                                           Desktop{"German", "de_DE.UTF-8", "de"},
                                           Desktop{"GermanThenEnglish", "en_US.UTF-8", "de:en"}),
                         [](const ::testing::TestParamInfo<Desktop>& fall) { return std::string(fall.param.name); });

TEST_F(SetupScript, AnyOtherFailureEndsItAtOnceWithItsStatus)
{
    aptGet(0, "case \" $* \" in *\" install \"*) echo 'E: Unable to locate package' >&2; exit 100;; esac\n");
    EXPECT_EQ(run(), 100);
    EXPECT_EQ(calls().size(), 2) << calls().join(u'\n').toStdString();
    EXPECT_TRUE(errors_.contains(QStringLiteral("Unable to locate package"))) << errors_.toStdString();
    EXPECT_FALSE(errors_.contains(QStringLiteral("holds its lock")));
}

} // namespace
