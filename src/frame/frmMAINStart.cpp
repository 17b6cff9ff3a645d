// The start-up: the frame program's hand-off, the checks, the user's work
// copy of the project database and the start screen.

#include "frmMAIN.h"

#include "Connection.h"
#include "Dialogs.h"
#include "Environment.h"
#include "ErrorBox.h"
#include "EventPump.h"
#include "Files.h"
#include "Length.h"
#include "Recordset.h"
#include "RuntimeError.h"
#include "mdiAUTOSTART.h"

#include <QEvent>
#include <QFileInfo>
#include <QLockFile>
#include <QMdiArea>
#include <QMdiSubWindow>

void frmMAIN::Form_Load()
{
    // The start's boxes let events in. An end asked for meanwhile waits
    // until the start has made the run: until then the work copy and the
    // hand-off row may be another run's or an interrupted one's.
    const EventPump::Command running;
    // Cancel in an error box of the start gives the start up; the program
    // then ends as after a failed check.
    ErrorTrap trap(kPrefix, kProgram);
    if (!trap.step([&] {
            if (environment::beepOn())
                environment::setBeepOn(false);
        }))
        return endStart();
    if (!trap.step([&] {
            SPRACHE_ = environment::isoLanguageName() == QLatin1String("en") ? 1 : 3;
            // Standard buttons and dialogs speak the run's language; without
            // the translations installed they stay English.
            environment::loadQtTranslations(SPRACHE_ == 1 ? QStringLiteral("en") : QStringLiteral("de"));
        }))
        return endStart();
    if (!trap.step([&] { DEZIMALPUNKT_ = environment::decimalSeparator(); }))
        return endStart();
    if (!trap.step([&] {
            if (SPRACHE_ == 1)
                englishCaptions();
        }))
        return endStart();
    if (!trap.step([&] { lockRun(); }) || !runLock_)
        return endStart();

    if (!developmentMode()) {
        if (!trap.step([&] { cnnX_A_->open(DATENBANKPFAD() + QStringLiteral("/ARCHIV.mdb")); }))
            return endStart();
        if (!trap.step([&] { cnnX_V_->open(DATENBANKPFAD() + QStringLiteral("/VORGABE.mdb")); }))
            return endStart();

        std::unique_ptr<Recordset> admin;
        if (!trap.step([&] {
                admin = std::make_unique<Recordset>(*cnnX_A_,
                                                    QStringLiteral("SELECT * FROM [ADMIN] WHERE [BENUTZER]=?"),
                                                    std::vector{Variant(BENUTZER())});
            }))
            return endStart();
        if (!admin || admin->eof()) {
            startMessage(QStringLiteral("Programm OXA kann nur über das Rahmenprogramm ausgeführt werden!"),
                         QStringLiteral("Program OXA can used only via the frame program!"));
            return endStart();
        }
        if (!trap.step([&] {
                admin->MoveFirst();
                admin->setValue(QStringLiteral("PROG"), Variant(kProgram));
                admin->Update();
                handOffTaken_ = true;
            }))
            return endStart();
        if (!trap.step([&] { PROJEKTSPFAD_ = admin->value(QStringLiteral("PROJEKTSPFAD")).toString(); })
            || !trap.step([&] { PROJEKT_ = admin->value(QStringLiteral("PROJEKT")).toString(); })
            || !trap.step([&] { BEARBEITER_ = admin->value(QStringLiteral("BEARBEITER")).toString(); }))
            return endStart();
        admin.reset();

        if (!startChecks())
            return endStart();
    } else {
        PROJEKTSPFAD_ = files::parentFolder(programFolder_);
        PROJEKT_ = QStringLiteral("TE0000.00");
        BEARBEITER_ = BENUTZER();
    }

    if (!trap.step([&] { showPanels(); }))
        return endStart();

    // Without a work copy that opens, the program has nothing to work on:
    // a failure from here to the connection ends it.
    QString source;
    QString workCopy;
    if (!trap.step([&] {
            source = projectDatabase();
            workCopy = XMDBPFAD();
        })
        || workCopy.isEmpty())
        return endStart();
    bool keep = false;
    if (QFileInfo::exists(workCopy)) {
        Dialogs::Result answer = Dialogs::No;
        if (!trap.step([&] {
                answer = Dialogs::current().msgBox(
                    SPRACHE_ == 1 ? QStringLiteral("Program was interuped during the execution!\n"
                                                   "Do you want to save the changes till the interuption?")
                                  : QStringLiteral("Programm wurde während der Ausführung unterbrochen!\n"
                                                   "Soll die bis zum Abbruch vorhandenen Daten gepeichert werden?"),
                    Dialogs::YesNo, Dialogs::Question, kProgram);
            }))
            return endStart();
        // The program's end closes the question unanswered: the interrupted
        // run's changes, which a fresh copy would overwrite, stay for the
        // next start to offer.
        keep = answer == Dialogs::Yes || EventPump::endPending();
    }
    if (!keep) {
        if (!trap.must([&] { files::replaceCopy(source, workCopy); }))
            return endStart();
        workCopyMade_ = true;
    }
    // A kept work copy holds the interrupted run's changes, which the
    // project database lacks: closing offers to save them.
    GEAENDERT = keep;

    if (!trap.must([&] {
            files::checkDatabase(workCopy);
            cnnX_->open(workCopy);
        }))
        return endStart();

    if (!trap.step([&] { DATENSATZANZEIGEN(); }))
        return endStart();
    showStartScreen();
}

bool frmMAIN::startChecks()
{
    if (projectFolder().isEmpty()) {
        startMessage(QStringLiteral("Projektsverzeichnis %1 existiert nicht!").arg(PROJEKT_),
                     QStringLiteral("Project directory %1 dosn't exist!").arg(PROJEKT_));
        return false;
    }
    if (!QFileInfo(files::findCaseInsensitive(programFolder_, kTemplate)).isFile()) {
        startMessage(
            QStringLiteral("Die leere Datenbank OXA.mdb existiert nicht!\nMontrax muß neu installiert werden!"),
            QStringLiteral("The empty database OXA.mdb dosn't exist!\nMontrax has to be installed again!"));
        return false;
    }
    return true;
}

void frmMAIN::lockRun()
{
    auto lock = std::make_unique<QLockFile>(XMDBPFAD() + QStringLiteral(".lock"));
    // A run holds its lock for as long as its process runs, however long
    // that is; only the lock of a process that is gone is taken over.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        runLock_ = std::move(lock);
        return;
    }
    if (lock->error() != QLockFile::LockFailedError)
        throw RuntimeError(RuntimeError::PathFileAccess,
                           QStringLiteral("Die Sperrdatei %1 kann nicht angelegt werden.").arg(lock->fileName()));
    startMessage(QStringLiteral("OXA läuft für diesen Benutzer bereits.\n"
                                "Bitte arbeiten Sie im geöffneten Programm weiter."),
                 QStringLiteral("OXA is already running for this user.\n"
                                "Please go on working in the open program."));
}

void frmMAIN::startMessage(const QString& german, const QString& english)
{
    Dialogs::current().msgBox(SPRACHE_ == 1 ? english : german, Dialogs::OKOnly, Dialogs::Exclamation, kProgram);
}

void frmMAIN::endStart()
{
    // A start that gives up leaves things as it found them: the hand-off
    // row names the frame program again, and a work copy that is a mere
    // copy of the project database goes.
    ErrorTrap trap(kPrefix, kProgram);
    if (handOffTaken_)
        trap.step([&] { setProgramInHandOff(kFrameProgram); });
    cnnX_->close();
    cnnX_V_->close();
    cnnX_A_->close();
    if (workCopyMade_)
        trap.step([&] { removeWorkCopy(); });
    endProgram();
}

void frmMAIN::setProgramInHandOff(const QString& program)
{
    Recordset admin(*cnnX_A_, QStringLiteral("SELECT [BENUTZER],[PROG] FROM [ADMIN] WHERE [BENUTZER]=?"),
                    {Variant(BENUTZER())});
    if (!admin.eof()) {
        admin.MoveFirst();
        admin.setValue(QStringLiteral("PROG"), Variant(program));
        admin.Update();
    }
    admin.Close();
}

void frmMAIN::removeWorkCopy()
{
    files::removeDatabase(XMDBPFAD());
}

void frmMAIN::showStartScreen()
{
    showMaximized();
    startScreen_ = new mdiAUTOSTART;
    startWindow_ = mdiClient->addWindowWithoutControlBox(startScreen_, Qt::FramelessWindowHint);
    startWindow_->setObjectName(QStringLiteral("mdiAUTOSTART"));
    mdiClient->startfenster(startWindow_);
    startWindow_->installEventFilter(this);
    const QSize inner = mdiClient->viewport()->size();
    const double dpi = logicalDpiX();
    startScreen_->Form_Load(Length::pixels(inner.width(), dpi), Length::pixels(inner.height(), dpi));
    EventPump::doEvents();
    startWindow_->showMaximized();
}

bool frmMAIN::eventFilter(QObject* watched, QEvent* event)
{
    // The start screen has no close box; only the end of the program
    // closes it.
    if (watched == startWindow_ && event->type() == QEvent::Close && !unloading_) {
        event->ignore();
        return true;
    }
    // Nor has the input form: only the main window closes it.
    if (event->type() == QEvent::Close && !unloading_ && !eingabeSchliessen_
        && qobject_cast<QMdiSubWindow*>(watched) && watched->objectName() == QLatin1String("mdiEINGABE")) {
        event->ignore();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
