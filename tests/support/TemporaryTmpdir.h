#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A temporary folder that stands as the system's temporary folder (TMPDIR)
// while it lives: what the program writes there (documents for the word
// processor) stays in the test's own folder and goes with it.
class TemporaryTmpdir {
public:
    TemporaryTmpdir() { qputenv("TMPDIR", dir_.path().toLocal8Bit()); }
    ~TemporaryTmpdir() { qunsetenv("TMPDIR"); }
    TemporaryTmpdir(const TemporaryTmpdir&) = delete;
    TemporaryTmpdir& operator=(const TemporaryTmpdir&) = delete;

    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};
