/*
 * Test fixture that runs bash scripts from the source tree under a chosen locale, with its own
 * tools ahead on PATH. SetUp exports a temporary folder as STAND_INS and prepends it to PATH;
 * tool() writes executable scripts there and desktop() sets LANG, LANGUAGE and LC_ALL, both before
 * run(). run() polls the script's output and hands it to a callback, such as one from
 * markWhenShown, whose mark file a tool can await with waitFor.
 */
#include "ScriptWithStandIns.h"

#include <QDeadlineTimer>
#include <QFile>

const std::vector<ScriptWithStandIns::Desktop>& ScriptWithStandIns::desktops()
{
    // A function-local static built on the first call, so the returned reference stays valid.
    static const std::vector<Desktop> all{
        {"English", "C.UTF-8", "", ""},
        {"German", "de_DE.UTF-8", "de", ""},
        {"GermanThenEnglish", "en_US.UTF-8", "de:en", ""},
        {"GermanInEveryCategory", "de_DE.UTF-8", "", "de_DE.UTF-8"},
    };
    return all;
}

// The locale follows LC_ALL, then LC_MESSAGES, then LANG, then C, and a C or POSIX locale forces
// the language to C whatever LANGUAGE says.
const QByteArray ScriptWithStandIns::pickLanguage = "locale=${LC_ALL:-${LC_MESSAGES:-${LANG:-C}}}\n"
                                                    "language=${LANGUAGE:-$locale}\n"
                                                    "case \"$locale\" in C|C.*|POSIX) language=C;; esac\n";

QByteArray ScriptWithStandIns::waitFor(const QString& name)
{
    const QByteArray file = "\"$STAND_INS/" + name.toUtf8() + '"';
    // Polls up to 100 times at 0.05 s, about five seconds, and yields the file's existence as its
    // status; command -p sleep bypasses any tool named sleep in the folder.
    return "{ for _ in $(seq 100); do [ -e " + file + " ] && break; command -p sleep 0.05; done; [ -e " + file +
           " ]; }";
}

std::function<void(const QString&)> ScriptWithStandIns::markWhenShown(const QRegularExpression& shown,
                                                                     const QString& name) const
{
    return [shown, file = path(name)](const QString& output) {
        QFile mark(file);
        // The mark file is created the first time the pattern appears in the output so far, and
        // later calls leave it alone.
        if (output.contains(shown) && !mark.exists()) {
            ASSERT_TRUE(mark.open(QIODevice::WriteOnly)) << file.toStdString();
        }
    };
}

void ScriptWithStandIns::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    environment_.insert(QStringLiteral("STAND_INS"), dir_.path());
    environment_.insert(QStringLiteral("PATH"), dir_.path() + u':' + environment_.value(QStringLiteral("PATH")));
}

void ScriptWithStandIns::tool(const QString& name, const QByteArray& body)
{
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/bash\n" + body);
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void ScriptWithStandIns::desktop(const Desktop& desktop)
{
    environment_.insert(QStringLiteral("LANG"), QString::fromUtf8(desktop.locale));
    environment_.insert(QStringLiteral("LANGUAGE"), QString::fromUtf8(desktop.languages));
    // LC_MESSAGES outranks LANG in pickLanguage, so an inherited value is removed, and an empty
    // everyCategory removes LC_ALL for the same reason.
    environment_.remove(QStringLiteral("LC_MESSAGES"));
    if (*desktop.everyCategory)
        environment_.insert(QStringLiteral("LC_ALL"), QString::fromUtf8(desktop.everyCategory));
    else
        environment_.remove(QStringLiteral("LC_ALL"));
}

int ScriptWithStandIns::run(const QString& script, const QStringList& arguments,
                            QProcess::ProcessChannelMode channels,
                            const std::function<void(const QString&)>& seen)
{
    QProcess process;
    process.setProcessEnvironment(environment_);
    process.setProcessChannelMode(channels);
    process.start(QStringLiteral("bash"), QStringList{QStringLiteral(OXA_SOURCE_DIR "/scripts/") + script} + arguments);
    QByteArray output;
    QByteArray errors;
    const QDeadlineTimer deadline(60000);
    bool finished = false;
    while (!finished && !deadline.hasExpired()) {
        // Waiting in 50 ms slices lets the callback react while the script still runs, and the
        // read after the final wait collects the last output.
        finished = process.waitForFinished(50);
        const QByteArray more = process.readAllStandardOutput();
        if (channels == QProcess::SeparateChannels)
            errors += process.readAllStandardError();
        output += more;
        // The callback gets all output so far, not just the new part.
        if (!more.isEmpty() && seen)
            seen(QString::fromUtf8(output));
    }
    output_ = QString::fromUtf8(output);
    errors_ = QString::fromUtf8(errors);
    // The process is killed and reaped before returning -1, so it does not outlive the QProcess.
    if (!finished) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << script.toStdString() << " ran past its minute: " << output_.toStdString();
        return -1;
    }
    return process.exitCode();
}

void PrintTo(const ScriptWithStandIns::Desktop& desktop, std::ostream* os)
{
    *os << desktop.name;
}
