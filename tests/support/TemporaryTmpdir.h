#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A temporary folder that stands as the system's temporary folder (TMPDIR)
// while it lives: what the program writes there (documents for the word
// processor) stays in the test's own folder and goes with it.
class TemporaryTmpdir {
public:
    TemporaryTmpdir() : before_(qgetenv("TMPDIR")), hadOne_(qEnvironmentVariableIsSet("TMPDIR"))
    {
        qputenv("TMPDIR", dir_.path().toLocal8Bit());
    }
    // The user's own temporary folder holds again for the tests after this
    // one.
    ~TemporaryTmpdir()
    {
        if (hadOne_)
            qputenv("TMPDIR", before_);
        else
            qunsetenv("TMPDIR");
    }
    TemporaryTmpdir(const TemporaryTmpdir&) = delete;
    TemporaryTmpdir& operator=(const TemporaryTmpdir&) = delete;

    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QByteArray before_;
    bool hadOne_;
    QTemporaryDir dir_;
};
