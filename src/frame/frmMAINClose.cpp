// The closing: the question whether to save, the restart of the frame
// program and the hand-back of the project.

#include "frmMAIN.h"

#include "Connection.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "EventPump.h"
#include "Files.h"
#include "mdiEINGABE.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLockFile>
#include <QPointer>
#include <QProcess>
#include <utility>

void frmMAIN::closeFor(QueryUnloadConstants mode)
{
    if (mode == vbFormCode) {
        unloadFor(mode);
        return;
    }
    // The window system's end waits for the running command: cut off in
    // the middle, a command could leave the work copy half-written.
    EventPump::requestEnd([window = QPointer<frmMAIN>(this), mode] {
        if (window)
            window->unloadFor(mode);
    });
}

void frmMAIN::unloadFor(QueryUnloadConstants mode)
{
    unloadMode_ = mode;
    close();
}

void frmMAIN::closeEvent(QCloseEvent* event)
{
    if (ended_) {
        event->accept();
        return;
    }
    event->ignore();
    const auto mode = static_cast<QueryUnloadConstants>(std::exchange(unloadMode_, vbFormControlMenu));
    if (mode == vbFormControlMenu && EventPump::busy()) {
        // The close box, like any click, waits until the running command
        // is over.
        closeFor(mode);
        return;
    }
    // An error that gets past the closing's own traps keeps the program
    // open: going on could delete unsaved changes with the work copy.
    atSlotBoundary([&] {
        const EventPump::Command running;
        int Cancel = 0;
        Form_QueryUnload(Cancel, mode);
        if (Cancel != 0)
            return;
        event->accept();
        Form_Unload(mode);
    });
}

void frmMAIN::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    const bool gefragt = UnloadMode == vbFormControlMenu || UnloadMode == vbFormCode;
    // Input typed into the form and not yet saved would go with the form.
    auto* eingabe = qobject_cast<mdiEINGABE*>(loadedForm(QStringLiteral("mdiEINGABE")));
    if (gefragt && eingabe && eingabe->GEAENDERT()) {
        const QString title = befehlsTitel(*mnuBEENDEN);
        const QString KEN = eingabe->txtKEN->text().trimmed();
        const QString frage = SPRACHE_ == 1
            ? (KEN.isEmpty() ? QStringLiteral("Do you want to save the input of the new file?")
                             : QStringLiteral("Do you want to save the input of file %1?").arg(KEN))
            : (KEN.isEmpty() ? QStringLiteral("Soll die Eingabe des neuen Datensatzes gespeichert werden?")
                             : QStringLiteral("Soll die Eingabe des Datensatzes %1 gespeichert werden?").arg(KEN));
        const Dialogs::Result answer =
            Dialogs::current().msgBox(frage, Dialogs::YesNoCancel, Dialogs::Question, title);
        if (answer == Dialogs::Cancel) {
            Cancel = 1;
            return;
        }
        if (answer == Dialogs::Yes) {
            // As panel OK: a save that is refused keeps the program open.
            ErrorTrap trap(kPrefix, title);
            const bool gespeichert = EINGABEOK(title, trap);
            sanduhrAus();
            if (!gespeichert) {
                Cancel = 1;
                return;
            }
        }
    }
    if (gefragt && GEAENDERT) {
        const Dialogs::Result answer = Dialogs::current().msgBox(
            SPRACHE_ == 1 ? QStringLiteral("Do you want to save changes to project %1?").arg(PROJEKT_)
                          : QStringLiteral("Sollen die Änderungen in Projekt %1 gespeichert werden?").arg(PROJEKT_),
            Dialogs::YesNoCancel, Dialogs::Question, befehlsTitel(*mnuBEENDEN));
        if (answer == Dialogs::Cancel) {
            Cancel = 1;
            return;
        }
        if (answer == Dialogs::Yes) {
            mnuSPEICHERN_Click();
            // The changes did not reach the project database: closing now
            // would delete them with the work copy. A work copy that could
            // not be opened again ends the program, and stays.
            if (GEAENDERT && !keepWorkCopy_) {
                Cancel = 1;
                return;
            }
        }
    }
    restartFrame_ = UnloadMode == vbFormControlMenu || ZURUECK;
}

void frmMAIN::Form_Unload(int UnloadMode)
{
    unloading_ = true;
    // Changes that were never copied back stay in the work copy when the
    // session ends without asking; the next start offers them.
    const bool keepWorkCopy =
        keepWorkCopy_ || (GEAENDERT && (UnloadMode == vbAppWindows || UnloadMode == vbAppTaskManager));
    ErrorTrap trap(kPrefix, kProgram);
    [&] {
        if (!trap.step([&] {
                closeChildWindows([](const QString&) { return true; });
                for (QWidget* window : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    if (window->isWindow())
                        window->close();
            }))
            return;
        if (!developmentMode()) {
            if (!trap.step([&] { setProgramInHandOff(kFrameProgram); }))
                return;
            if (!trap.step([&] {
                    cnnX_A_->close();
                    cnnX_V_->close();
                }))
                return;
        }
        if (!trap.step([&] { cnnX_->close(); }))
            return;
        if (!keepWorkCopy)
            trap.step([&] { removeWorkCopy(); });
    }();
    // The run ends before the frame program starts, which may start this
    // program again at once; and the frame program starts only after the
    // hand-off row names it again.
    endProgram();
    if (restartFrame_)
        startFrameProgram();
}

void frmMAIN::startFrameProgram()
{
    const QString folder = files::parentFolder(programFolder_);
    const QString program = files::findCaseInsensitive(folder, QStringLiteral("MONTRAX.exe"));
    if (!program.isEmpty() && QFileInfo(program).isFile())
        QProcess::startDetached(program, {}, folder);
}

void frmMAIN::endProgram()
{
    runLock_.reset();
    ended_ = true;
    emit programEnded();
}
