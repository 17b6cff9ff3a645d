// Saving the work copy back into the project and compacting it.

#include "frmMAIN.h"

#include "Checked.h"
#include "Connection.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "EventPump.h"
#include "Files.h"
#include "RuntimeError.h"
#include "vb.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

namespace {

// The size of a file in MB of a million bytes, to one decimal.
float sizeMB(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        throw RuntimeError(RuntimeError::FileNotFound, QStringLiteral("Datei nicht gefunden: %1").arg(path));
    return vb::CSng(vb::roundHalfEven(static_cast<double>(info.size()) / 1e6, 1));
}

// The compaction's scratch file beside the work copy: the file name up to
// its ".mdb", then "TEMP.mdb".
QString scratchPath(const QString& workCopy)
{
    const QFileInfo info(workCopy);
    const QString name = info.fileName();
    const qsizetype dot = name.indexOf(QLatin1String(".mdb"), 0, Qt::CaseInsensitive);
    return files::joinPath({info.path(), (dot < 0 ? name : name.left(dot)) + QStringLiteral("TEMP.mdb")});
}

// Writes a compact copy of the database at source into target; a copy
// that fails half-way is removed again.
void compactInto(const QString& source, const QString& target)
{
    files::removeDatabase(target);
    try {
        Connection database(source);
        database.execute(QStringLiteral("VACUUM INTO ?"), {Variant(target)});
    } catch (const RuntimeError&) {
        QFile::remove(target);
        throw;
    }
}

// Puts the complete file source in the place of target in one step, so
// that target is always either the old or the new file; a source that
// can't take its place is removed.
void renameOver(const QString& source, const QString& target)
{
    try {
        files::moveOver(source, target);
    } catch (const RuntimeError&) {
        QFile::remove(source);
        throw;
    }
}

} // namespace

void frmMAIN::mnuSPEICHERN_Click()
{
    const EventPump::Command running;
    ErrorTrap trap(kPrefix, befehlsTitel(*mnuSPEICHERN));
    float size = 0.0f;
    if (!trap.step([&] { size = sizeMB(XMDBPFAD()); }))
        return;
    if (size > 10.0f && (SPRACHE_ == 1 || SPRACHE_ == 3)) {
        Dialogs::Result answer = Dialogs::No;
        if (!trap.step([&] {
                const QString s = vb::singleToText(size);
                answer = Dialogs::current().msgBoxWithHelp(
                    SPRACHE_ == 1 ? QStringLiteral("Database reaches %1 MB! \nDo you want to compact the file?").arg(s)
                                  : QStringLiteral("Datenbank hat %1 MB erreicht! \nSoll die Datei komprimiert werden?")
                                        .arg(s),
                    Dialogs::YesNo, Dialogs::Question, befehlsTitel(*mnuSPEICHERN),
                    helpFile());
            }))
            return;
        if (answer == Dialogs::Yes)
            mnuKOMPRIMIEREN_Click();
        // The compaction could not open the work copy again and has ended
        // the program: the file is nothing to save.
        if (keepWorkCopy_)
            return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    if (trap.must([&] {
            const QString workCopy = XMDBPFAD();
            // Only a sound database takes the project database's place.
            files::checkDatabase(workCopy);
            files::replaceCopy(workCopy, projectDatabase());
        }))
        GEAENDERT = false;
}

void frmMAIN::mnuKOMPRIMIEREN_Click()
{
    const EventPump::Command running;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    ErrorTrap trap(kPrefix, befehlsTitel(*mnuKOMPRIMIEREN));
    QString p = cnnX_->path();
    QString t;
    float b = 0.0f;
    float a = 0.0f;
    float r = 0.0f;
    [&] {
        if (!trap.step([&] {
                p = XMDBPFAD();
                t = scratchPath(p);
            }))
            return;
        if (!trap.step([&] { b = sizeMB(p); }))
            return;
        if (!trap.step([&] { cnnX_->close(); }))
            return;
        // The work copy is replaced only by a complete compact copy; when
        // the compaction fails it stays as it was.
        if (!trap.must([&] { compactInto(p, t); }))
            return;
        if (!trap.step([&] { renameOver(t, p); }))
            return;
        if (!trap.step([&] { a = sizeMB(p); }))
            return;
        if (!trap.step([&] { r = vb::CSng(vb::roundHalfEven(checked::div((b - a) * 100.0f, b), 1)); }))
            return;
        trap.step([&] {
            const QString percent = vb::singleToText(r);
            const QString after = vb::singleToText(a);
            Dialogs::current().msgBox(
                SPRACHE_ == 1 ? QStringLiteral("Database was compact about %1 % to %2 MB!").arg(percent, after)
                              : QStringLiteral("Datenbank wurde um %1 % auf %2 MB komprimiert !").arg(percent, after),
                Dialogs::OKOnly, Dialogs::Information, befehlsTitel(*mnuKOMPRIMIEREN));
        });
    }();
    reconnectWorkCopy(p);
}

void frmMAIN::reconnectWorkCopy(const QString& path)
{
    // Without its database the program can do nothing more; it ends, and
    // the work copy stays for the next start to offer.
    ErrorTrap trap(
        [this, &path] {
            return (SPRACHE_ == 1 ? QStringLiteral("The work copy %1 can't be opened again; OXA ends. "
                                                   "The next start offers its data.")
                                  : QStringLiteral("Die Arbeitskopie %1 kann nicht wieder geöffnet werden; "
                                                   "OXA wird beendet. Der nächste Start bietet ihre Daten an."))
                       .arg(path)
                + u'\n' + kPrefix;
        },
        kProgram);
    if (trap.okOnly().must([&] { cnnX_->open(path); }))
        return;
    keepWorkCopy_ = true;
    unloadFor(vbAppWindows);
}
