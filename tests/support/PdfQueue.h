#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinterInfo>
#include <QString>
#include <QThread>
#include <QUuid>
#include <algorithm>
#include <pwd.h>
#include <unistd.h>

// The CUPS queue that scripts/test sets up where it can: its cups-pdf
// backend writes every job as a PDF file into the user's folder ~/PDF, in
// the background, named after the job's title. Two test runs of one user
// may print there at once: a test finds its own job by a title no other
// run gives.
class PdfQueue {
public:
    static QString name() { return QStringLiteral("OXA-PDF"); }
    static bool available() { return QPrinterInfo::availablePrinterNames().contains(name()); }

    // A word for the titles of this run's jobs that no other run prints.
    static QString uniqueWord()
    {
        return QStringLiteral("T") + QUuid::createUuid().toString(QUuid::Id128).left(7).toUpper();
    }

    // The file of the job whose title holds title, once the backend has
    // written it whole or half a minute has passed; nothing when none came.
    // The backend writes a space of the title as "_" and codes other
    // characters than ASCII letters and digits: title is plain ASCII.
    static QString job(const QString& title)
    {
        QString wort = title;
        wort.replace(u' ', u'_');
        QElapsedTimer uhr;
        uhr.start();
        QString pfad;
        while (uhr.elapsed() < 30000) {
            if (pfad.isEmpty()) {
                const QStringList files = folder().entryList({u'*' + wort + QStringLiteral("*.pdf")}, QDir::Files);
                if (!files.isEmpty())
                    pfad = folder().filePath(files.first());
            }
            // The file appears as the backend starts to write it, which on a
            // busy machine takes a while: it is whole once it ends as a PDF
            // does.
            if (!pfad.isEmpty() && ganz(pfad))
                return pfad;
            QThread::msleep(200);
        }
        return pfad;
    }

private:
    static bool ganz(const QString& pfad)
    {
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly) || datei.size() == 0)
            return false;
        datei.seek(std::max<qint64>(0, datei.size() - 64));
        return datei.readAll().contains("%%EOF");
    }

    static QDir folder()
    {
        const passwd* user = getpwuid(getuid());
        return QDir(user ? QString::fromLocal8Bit(user->pw_dir) + QStringLiteral("/PDF") : QString());
    }
};
