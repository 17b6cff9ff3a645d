/*
 * Copies, moves, deletes and checks the program's database files, and builds paths, raising a
 * RuntimeError with a German message when a step fails. Each helper that replaces or deletes a
 * file first deletes the journal files named after it, through removeJournals and removeFile.
 * replaceCopy reads the source in chunks into a QSaveFile, so a copy that fails leaves the target
 * untouched.
 */
#include "Files.h"

#include "Connection.h"
#include "RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace files {

namespace {

[[noreturn]] void copyFailed(const QString& source, const QString& target, const QString& reason)
{
    throw RuntimeError(RuntimeError::PathFileAccess,
                       QStringLiteral("Kopieren von %1 nach %2 fehlgeschlagen: %3").arg(source, target, reason));
}

// A file that is already gone counts as removed; only a failed removal of an existing file raises
// the error.
void removeFile(const QString& path)
{
    QFile file(path);
    if (file.exists() && !file.remove())
        throw RuntimeError(RuntimeError::PathFileAccess,
                           QStringLiteral("Die Datei %1 kann nicht gelöscht werden: %2").arg(path, file.errorString()));
}

void removeJournals(const QString& database)
{
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        removeFile(database + QLatin1String(suffix));
}

} // namespace

// A direct lookup comes first. Otherwise the folder's entries, hidden and system ones included,
// are scanned in name order, and the first one that matches without regard to case wins: with
// entries "Proj.db" and "proj.DB", a search for "PROJ.db" returns "Proj.db".
QString findCaseInsensitive(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    if (dir.exists(name))
        return dir.filePath(name);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

void replaceCopy(const QString& source, const QString& target)
{
    if (!QFileInfo(source).isFile())
        throw RuntimeError(RuntimeError::FileNotFound, QStringLiteral("Datei nicht gefunden: %1").arg(source));
    const QString folder = parentFolder(target);
    if (!QFileInfo(folder).isDir())
        throw RuntimeError(RuntimeError::PathNotFound, QStringLiteral("Pfad nicht gefunden: %1").arg(folder));

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        copyFailed(source, target, in.errorString());
    // QSaveFile writes beside the target and renames over it only on commit;
    // without a commit it removes its temporary file.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        copyFailed(source, target, out.errorString());
    // Reads of 1 << 20 = 1048576 bytes keep memory use bounded for large files; a 2.5 MiB file
    // takes three reads.
    constexpr qint64 chunkSize = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(chunkSize);
        // An empty read counts as a failure only when the device reports an error; at the end of
        // the file, atEnd stops the loop instead.
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            copyFailed(source, target, in.errorString());
        if (out.write(chunk) != chunk.size())
            copyFailed(source, target, out.errorString());
    }
    // The old target's journals go only once the new file is complete: a
    // copy that fails leaves the old file as it was, journal and all.
    removeJournals(target);
    if (!out.commit())
        copyFailed(source, target, out.errorString());
}

void moveOver(const QString& source, const QString& target)
{
    // The journals go before the rename, so the moved file is never paired with a journal of the
    // file it replaces.
    removeJournals(target);
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        throw RuntimeError(RuntimeError::PathFileAccess,
                           QStringLiteral("%1 kann nicht durch %2 ersetzt werden: %3").arg(target, source, reason));
    }
}

void removeDatabase(const QString& path)
{
    removeJournals(path);
    removeFile(path);
}

void checkDatabase(const QString& path)
{
    // A temporary Connection opens the file and runs its check; any error comes from
    // checkIntegrity.
    Connection(path).checkIntegrity();
}

void refuseSymbolicLink(const QString& path)
{
    if (QFileInfo(path).isSymLink())
        throw RuntimeError(RuntimeError::PathFileAccess,
                           QStringLiteral("Pfad/Datei-Zugriffsfehler: %1 ist eine symbolische Verknüpfung und wird "
                                          "nicht überschrieben.")
                               .arg(path));
}

QString parentFolder(const QString& path)
{
    // cleanPath first folds "..", "." and a trailing slash, so "data/sub/../p.db" gives "data" and
    // "data/sub/" gives "data".
    return QFileInfo(QDir::cleanPath(path)).path();
}

QString joinPath(std::initializer_list<QString> parts)
{
    QString joined;
    for (const QString& part : parts) {
        if (part.isEmpty())
            continue;
        // A joint gets one '/' when at most one side supplies it: {"a/", "/b", "c"} gives "a/b/c".
        if (joined.isEmpty())
            joined = part;
        else if (joined.endsWith(u'/'))
            joined += part.startsWith(u'/') ? part.mid(1) : part;
        else
            joined += part.startsWith(u'/') ? part : u'/' + part;
    }
    return joined;
}

} // namespace files
