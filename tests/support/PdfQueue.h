#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QPrinterInfo>
#include <QStringList>
#include <QThread>
#include <pwd.h>
#include <unistd.h>

// The CUPS queue that scripts/test sets up where it can: its cups-pdf
// backend writes every job as a PDF file into the user's folder ~/PDF, in
// the background. Made before the printing, it knows the files already
// there.
class PdfQueue {
public:
    static QString name() { return QStringLiteral("OXA-PDF"); }
    static bool available() { return QPrinterInfo::availablePrinterNames().contains(name()); }

    PdfQueue() : before_(jobs()) {}

    // The files of the jobs sent since, oldest first, once there are count
    // of them or half a minute has passed, each written whole.
    QStringList newJobs(int count) const
    {
        QStringList neu;
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < 30000) {
            neu.clear();
            for (const QString& name : jobs())
                if (!before_.contains(name))
                    neu << folder().filePath(name);
            if (neu.size() >= count)
                break;
            QThread::msleep(200);
        }
        QThread::msleep(500); // the last file written whole
        return neu;
    }

private:
    static QDir folder()
    {
        const passwd* user = getpwuid(getuid());
        return QDir(user ? QString::fromLocal8Bit(user->pw_dir) + QStringLiteral("/PDF") : QString());
    }
    static QStringList jobs()
    {
        return folder().entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time | QDir::Reversed);
    }

    QStringList before_;
};
