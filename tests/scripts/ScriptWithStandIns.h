#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

// Runs one of the scripts against stand-ins of the tools it calls: bash
// scripts in a folder of the test's own, put first on PATH, which find that
// folder through STAND_INS.
class ScriptWithStandIns : public ::testing::Test {
public:
    // The language of a desktop: its locale, the list of languages of its
    // messages, and the locale of every category (LC_ALL) where one is set.
    struct Desktop {
        const char* name;
        const char* locale;
        const char* languages;
        const char* everyCategory;
    };

    // English, German, German before English, and German in every category.
    static const std::vector<Desktop>& desktops();

protected:
    void SetUp() override;

    // A stand-in of a tool, run by bash. Its process bears the tool's name,
    // as the kernel names a script whose first line names the interpreter
    // itself.
    void tool(const QString& name, const QByteArray& body);

    // The lines of a stand-in that set `language` to the language it speaks,
    // as gettext picks it: that of LANGUAGE (its first), else that of the
    // locale of messages, unless that locale is C.
    static const QByteArray pickLanguage;

    // A shell command that waits up to five seconds for a file of the folder
    // to appear (with the real sleep), and fails if it doesn't.
    static QByteArray waitFor(const QString& name);

    // For run's seen: makes the folder's file `name` once the output holds
    // a match of `shown`, for a stand-in that waits for it.
    std::function<void(const QString&)> markWhenShown(const QRegularExpression& shown, const QString& name) const;

    QString path(const QString& name) const { return dir_.filePath(name); }
    void desktop(const Desktop& desktop);
    QProcessEnvironment environment() const { return environment_; }

    // Runs bash on a script of the source tree, keeping its output and
    // errors; seen is called with the output so far each time more comes.
    int run(const QString& script, const QStringList& arguments,
            QProcess::ProcessChannelMode channels = QProcess::SeparateChannels,
            const std::function<void(const QString&)>& seen = {});

    QString output_;
    QString errors_;

private:
    QTemporaryDir dir_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
};

void PrintTo(const ScriptWithStandIns::Desktop& desktop, std::ostream* os);

// The name of a test of a table whose rows have a name.
template <typename Row>
std::string rowName(const ::testing::TestParamInfo<Row>& row)
{
    return row.param.name;
}
