#include "frmMAIN.h"

#include "Checked.h"
#include "Connection.h"
#include "Dialogs.h"
#include "Environment.h"
#include "ErrorBox.h"
#include "Files.h"
#include "Recordset.h"
#include "RuntimeError.h"
#include "Settings.h"
#include "StatusPanel.h"
#include "Twips.h"
#include "Wait.h"
#include "frmINFO.h"
#include "mdiAUTOSTART.h"
#include "vb.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProcess>
#include <QProgressBar>
#include <QScopeGuard>
#include <QStatusBar>
#include <QUrl>

namespace {

const QString kPrefix = QStringLiteral("Fehler in frmMAIN, Nr. ");
// The program's short name: it titles the boxes of the start and the end,
// names the files beside the program and marks the hand-off row.
const QString kProgram = QStringLiteral("OXA");
// The frame program's short name, written back into the hand-off row.
const QString kFrameProgram = QStringLiteral("MONTRAX");
const QString kTemplate = QStringLiteral("OXA.mdb");

// Error numbers users know from the error box for files.
constexpr long kBadFileName = 52;
// No program can be started to show a document.
constexpr long kCannotStartApplication = 429;
// A printer dialog the user cancelled: one of the errors the command panels
// end on silently.
constexpr long kPrintCancelled = 32755;

// The user name and the project name come from outside the program and
// become folder names: a separator or a dot folder in them would lead the
// program's files elsewhere.
bool isFolderName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0));
}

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

frmMAIN::frmMAIN(const QString& programFolder, QWidget* parent)
    : QMainWindow(parent)
    , programFolder_(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder)
    , cnnX_(std::make_unique<Connection>())
    , cnnX_V_(std::make_unique<Connection>())
    , cnnX_A_(std::make_unique<Connection>())
{
    setObjectName(QStringLiteral("frmMAIN"));
    setWindowTitle(QStringLiteral("Montrax"));
    mdiClient = new QMdiArea(this);
    setCentralWidget(mdiClient);
    createMenus();
    createStatusBar();
    previousContext_ = RunContext::installed() ? &RunContext::current() : nullptr;
    RunContext::install(this);
}

frmMAIN::~frmMAIN()
{
    if (RunContext::installed() && &RunContext::current() == this)
        RunContext::install(previousContext_);
}

void frmMAIN::createMenus()
{
    const auto item = [this](QMenu* menu, const QString& caption, const char* name) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    const auto menu = [this](QMenu* parentMenu, const QString& caption, const char* name) {
        QMenu* m = parentMenu ? parentMenu->addMenu(caption) : menuBar()->addMenu(caption);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };

    mnuDATEI = menu(nullptr, QStringLiteral("&Datei"), "mnuDATEI");
    mnuNEU = item(mnuDATEI, QStringLiteral("&Neu"), "mnuNEU");
    mnuOEFFNEN = item(mnuDATEI, QStringLiteral("&Öffnen"), "mnuOEFFNEN");
    mnuAUSWAHL = item(mnuDATEI, QStringLiteral("&Auswahl"), "mnuAUSWAHL");
    mnuLOESCHEN = item(mnuDATEI, QStringLiteral("&Löschen"), "mnuLOESCHEN");
    mnuDATEI->addSeparator();
    mnuEXPIMP = item(mnuDATEI, QStringLiteral("&Export-Import"), "mnuEXPIMP");
    mnuEXPINF = item(mnuDATEI, QStringLiteral("Export-&Inf.system"), "mnuEXPINF");
    // No information system is coupled to this program.
    mnuEXPINF->setEnabled(false);
    mnuDATEI->addSeparator();
    mnuSPEICHERN = item(mnuDATEI, QStringLiteral("&Speichern"), "mnuSPEICHERN");
    mnuDATEI->addSeparator();
    mnuSCHLIESSEN = item(mnuDATEI, QStringLiteral("&Schließen"), "mnuSCHLIESSEN");
    mnuBEENDEN = item(mnuDATEI, QStringLiteral("&Beenden"), "mnuBEENDEN");

    mnuAUSWERTEN = menu(nullptr, QStringLiteral("&Auswerten"), "mnuAUSWERTEN");
    mnuEINGABEGRAFIK = item(mnuAUSWERTEN, QStringLiteral("&Eingabegrafik"), "mnuEINGABEGRAFIK");
    mnuBERECHNEN = item(mnuAUSWERTEN, QStringLiteral("&Berechnen"), "mnuBERECHNEN");
    mnuMBERECHNEN = item(mnuAUSWERTEN, QStringLiteral("&MBerechnen"), "mnuMBERECHNEN");
    mnuFBERECHNEN = item(mnuAUSWERTEN, QStringLiteral("&FBerechnen"), "mnuFBERECHNEN");
    mnuNEUBERECHNEN = item(mnuAUSWERTEN, QStringLiteral("&Neuberechnen"), "mnuNEUBERECHNEN");
    mnuEINGABEGRAFIK->setEnabled(false);
    mnuMBERECHNEN->setEnabled(false);
    mnuFBERECHNEN->setEnabled(false);

    mnuEXTRAS = menu(nullptr, QStringLiteral("E&xtras"), "mnuEXTRAS");
    mnuVVORGABEN = item(mnuEXTRAS, QStringLiteral("&Vorgaben"), "mnuVVORGABEN");
    mnuVEVORGABEN = item(mnuEXTRAS, QStringLiteral("&Elektronikvorgaben"), "mnuVEVORGABEN");
    mnuWERKZEUGE = menu(mnuEXTRAS, QStringLiteral("&Werkzeuge"), "mnuWERKZEUGE");
    mnuTEXT = item(mnuWERKZEUGE, QStringLiteral("&Text"), "mnuTEXT");
    mnuPOLYGON = item(mnuWERKZEUGE, QStringLiteral("&Polygon"), "mnuPOLYGON");
    mnuKREIS = item(mnuWERKZEUGE, QStringLiteral("&Kreisbogen"), "mnuKREIS");
    // Presets and drawing tools have no command in this program; their
    // items are shown but can't be chosen.
    mnuVVORGABEN->setEnabled(false);
    mnuVEVORGABEN->setEnabled(false);
    mnuWERKZEUGE->menuAction()->setEnabled(false);
    mnuEXTRAS->addSeparator();
    mnuKOMPRIMIEREN = item(mnuEXTRAS, QStringLiteral("&Komprimieren"), "mnuKOMPRIMIEREN");

    mnuFRAGEZEICHEN = menu(nullptr, QStringLiteral("&?"), "mnuFRAGEZEICHEN");
    mnuHILFE = item(mnuFRAGEZEICHEN, QStringLiteral("&Hilfe"), "mnuHILFE");
    mnuREADME = item(mnuFRAGEZEICHEN, QStringLiteral("&ReadMe"), "mnuREADME");
    mnuHINWEISE = item(mnuFRAGEZEICHEN, QStringLiteral("Hin&weise"), "mnuHINWEISE");
    mnuFRAGEZEICHEN->addSeparator();
    mnuINFO = item(mnuFRAGEZEICHEN, QStringLiteral("&Info"), "mnuINFO");

    connect(mnuSPEICHERN, &QAction::triggered, this, &frmMAIN::mnuSPEICHERN_Click);
    connect(mnuSCHLIESSEN, &QAction::triggered, this, &frmMAIN::mnuSCHLIESSEN_Click);
    connect(mnuBEENDEN, &QAction::triggered, this, &frmMAIN::mnuBEENDEN_Click);
    connect(mnuKOMPRIMIEREN, &QAction::triggered, this, &frmMAIN::mnuKOMPRIMIEREN_Click);
    connect(mnuFRAGEZEICHEN, &QMenu::aboutToShow, this, &frmMAIN::mnuFRAGEZEICHEN_Click);
    connect(mnuHILFE, &QAction::triggered, this, &frmMAIN::mnuHILFE_Click);
    connect(mnuREADME, &QAction::triggered, this,
            [this] { openDocument(QStringLiteral("OXA.doc"), QStringLiteral("?/ReadMe")); });
    connect(mnuHINWEISE, &QAction::triggered, this,
            [this] { openDocument(QStringLiteral("OXA_H.doc"), QStringLiteral("?/Hinweise")); });
    connect(mnuINFO, &QAction::triggered, this, &frmMAIN::mnuINFO_Click);
}

void frmMAIN::createStatusBar()
{
    stbMAIN = new QStatusBar(this);
    stbMAIN->setObjectName(QStringLiteral("stbMAIN"));
    stbMAIN->setSizeGripEnabled(false);
    setStatusBar(stbMAIN);

    const std::array<QString, 15> texts{
        QStringLiteral("Projektspfad/"), QStringLiteral("Projekt"), QStringLiteral("/"),
        QStringLiteral("Programm"), QStringLiteral("/"), QStringLiteral("Datensatz"), QString(),
        QStringLiteral("OK"), QStringLiteral("Abbrechen"), QStringLiteral("Anzeigen"), QStringLiteral("Drucken"),
        QStringLiteral("Kopie"), QStringLiteral("Word"), QStringLiteral("AutoCAD"), QStringLiteral("Schließen")};
    const std::array<QString, 8> commandTips{
        QStringLiteral("Eingabedaten speichern"), QStringLiteral("Eingabedaten verwerfen"),
        QStringLiteral("Ausgabeseite anzeigen"), QStringLiteral("Ausgabeseite drucken"),
        QStringLiteral("Bildschirmkopie speichern"), QStringLiteral("Ausgabeseite in ein Word-Dokument übertragen"),
        QStringLiteral("Ausgabeseite in eine AutoCAD-Zeichnung übertragen"),
        QStringLiteral("Zurück zum Startbildschirm")};

    for (int index = 1; index <= 15; ++index) {
        auto* panel = new StatusPanel(index, stbMAIN);
        panel->Text(texts[index - 1]);
        panels_[index - 1] = panel;
        if (index >= 8) {
            panel->ToolTipText(commandTips[index - 8]);
            panel->setAlignment(Qt::AlignCenter);
            panel->setFixedWidth(twips::toPixels(2293, *panel));
            panel->setBevel(StatusPanel::Bevel::Raised);
            panel->setVisible(false);
        }
        stbMAIN->addWidget(panel, index == 7 ? 1 : 0);
        connect(panel, &StatusPanel::mouseDown, this, &frmMAIN::stbMAIN_MouseDown);
        connect(panel, &StatusPanel::clicked, this, &frmMAIN::stbMAIN_PanelClick);
    }
}

StatusPanel* frmMAIN::Panels(int index) const
{
    if (index < 1 || index > 15)
        throw RuntimeError(RuntimeError::Subscript, QStringLiteral("Das Feld %1 gibt es nicht.").arg(index));
    return panels_[index - 1];
}

void frmMAIN::englishCaptions()
{
    setWindowTitle(QStringLiteral("Montrax"));
    mnuDATEI->setTitle(QStringLiteral("&File"));
    mnuNEU->setText(QStringLiteral("&New"));
    mnuOEFFNEN->setText(QStringLiteral("&Open"));
    mnuAUSWAHL->setText(QStringLiteral("&Select"));
    mnuLOESCHEN->setText(QStringLiteral("&Delete"));
    mnuSCHLIESSEN->setText(QStringLiteral("&Done"));
    mnuSPEICHERN->setText(QStringLiteral("&Save"));
    mnuBEENDEN->setText(QStringLiteral("&Quit"));
    mnuAUSWERTEN->setTitle(QStringLiteral("&Evaluate"));
    mnuEINGABEGRAFIK->setText(QStringLiteral("&Graphics of Input Data"));
    mnuBERECHNEN->setText(QStringLiteral("&Calculate"));
    mnuMBERECHNEN->setText(QStringLiteral("Calculate &Multiple"));
    mnuFBERECHNEN->setText(QStringLiteral("Calculate &Next"));
    mnuNEUBERECHNEN->setText(QStringLiteral("Calculate &First"));
    mnuEXTRAS->setTitle(QStringLiteral("Tools"));
    mnuVVORGABEN->setText(QStringLiteral("Preset Data"));
    mnuVEVORGABEN->setText(QStringLiteral("Preset Electronic Data"));
    mnuWERKZEUGE->setTitle(QStringLiteral("Grafic Tools"));
    mnuTEXT->setText(QStringLiteral("Text"));
    mnuPOLYGON->setText(QStringLiteral("Polygon"));
    mnuKREIS->setText(QStringLiteral("Circle"));
    mnuKOMPRIMIEREN->setText(QStringLiteral("Compact Database"));
    mnuHILFE->setText(QStringLiteral("Help"));
    Panels(9)->Text(QStringLiteral("Cancel"));
    Panels(10)->Text(QStringLiteral("Show"));
    Panels(11)->Text(QStringLiteral("Print"));
    Panels(12)->Text(QStringLiteral("Copy"));
    Panels(15)->Text(QStringLiteral("Close"));
    Panels(8)->ToolTipText(QStringLiteral("Save input-data"));
    Panels(9)->ToolTipText(QStringLiteral("Discard input-data"));
    Panels(10)->ToolTipText(QStringLiteral("Show another page"));
    Panels(11)->ToolTipText(QStringLiteral("Print loaded pages"));
    Panels(12)->ToolTipText(QStringLiteral("Save Screenshot"));
    Panels(13)->ToolTipText(QStringLiteral("Send current page to word"));
    Panels(14)->ToolTipText(QStringLiteral("Send current page to AutoCAD"));
    Panels(15)->ToolTipText(QStringLiteral("Back to the front window"));
}

// --- run values -----------------------------------------------------------

Connection* frmMAIN::cnnX()
{
    return cnnX_.get();
}

Connection* frmMAIN::cnnX_V()
{
    return cnnX_V_->isOpen() ? cnnX_V_.get() : nullptr;
}

QString frmMAIN::BENUTZER() const
{
    try {
        return environment::userName();
    } catch (const RuntimeError&) {
        return QStringLiteral("UNBEK.");
    }
}

void frmMAIN::setProgress(int value)
{
    if (startScreen_)
        startScreen_->pgbBERECHNEN->setValue(value);
}

void frmMAIN::showProgress(bool visible)
{
    if (startScreen_)
        startScreen_->pgbBERECHNEN->setVisible(visible);
}

QString frmMAIN::DATENBANKPFAD() const
{
    return settings::value(kFrameProgram, QStringLiteral("Extras"), QStringLiteral("Datenbankpfad"));
}

QString frmMAIN::XMDBPFAD() const
{
    const QString user = BENUTZER();
    if (!isFolderName(user))
        throw RuntimeError(kBadFileName,
                           QStringLiteral("Der Benutzername %1 taugt nicht als Ordnername.").arg(user));
    const QString folder =
        files::joinPath({files::parentFolder(programFolder_), QStringLiteral("BENUTZER"), user});
    if (!QDir().mkpath(folder))
        throw RuntimeError(RuntimeError::PathFileAccess, QStringLiteral("Der Ordner %1 kann nicht angelegt werden.").arg(folder));
    return files::joinPath({folder, kTemplate});
}

bool frmMAIN::developmentMode() const
{
    return programFolder_.contains(QLatin1String("SOURCE"), Qt::CaseInsensitive);
}

QString frmMAIN::projectFolder() const
{
    if (PROJEKTSPFAD_.isEmpty() || !isFolderName(PROJEKT_))
        return {};
    const QString folder = files::findCaseInsensitive(PROJEKTSPFAD_, PROJEKT_);
    return QFileInfo(folder).isDir() ? folder : QString();
}

QString frmMAIN::projectDatabase() const
{
    if (!isFolderName(PROJEKT_))
        throw RuntimeError(kBadFileName,
                           QStringLiteral("Der Projektname %1 taugt nicht als Ordnername.").arg(PROJEKT_));
    QString folder = projectFolder();
    if (folder.isEmpty())
        folder = files::joinPath({PROJEKTSPFAD_, PROJEKT_});
    const QString file = files::findCaseInsensitive(folder, kTemplate);
    return file.isEmpty() ? files::joinPath({folder, kTemplate}) : file;
}

QString frmMAIN::shortenedFolderText(const QString& path)
{
    const QChar separator = u'/';
    QString s = path;
    if (s.size() > 20) {
        qsizetype i = 2;
        while (s.size() > 20) {
            if (i < 1) {
                // No separator left to cut at: the path's end is what tells
                // projects apart.
                s = s.right(20);
                break;
            }
            s = s.mid(i - 1);
            const qsizetype next = s.indexOf(separator, 2);
            i = next < 0 ? 0 : next + 1;
        }
        s = QStringLiteral(" ... ") + s;
    }
    return s + separator;
}

// --- start-up -------------------------------------------------------------

void frmMAIN::Form_Load()
{
    starting_ = true;
    // Cancel in an error box of the start gives the start up; the program
    // then ends as after a failed check.
    ErrorTrap trap(kPrefix, kProgram);
    if (!trap.step([&] {
            if (environment::beepOn())
                environment::setBeepOn(false);
        }))
        return endStart();
    if (!trap.step([&] { SPRACHE_ = environment::isoLanguageName() == QLatin1String("en") ? 1 : 3; }))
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
        keep = answer == Dialogs::Yes;
    }
    if (!keep) {
        bool copied = false;
        trap.step([&] {
            files::replaceCopy(source, workCopy);
            copied = true;
        });
        if (!copied)
            return endStart();
        workCopyMade_ = true;
    }
    // A kept work copy holds the interrupted run's changes, which the
    // project database lacks: closing offers to save them.
    GEAENDERT = keep;

    bool opened = false;
    trap.step([&] {
        files::checkDatabase(workCopy);
        cnnX_->open(workCopy);
        opened = true;
    });
    if (!opened)
        return endStart();

    if (!trap.step([&] { DATENSATZANZEIGEN(); }))
        return endStart();
    showStartScreen();
    starting_ = false;
    if (closeWhenStarted_)
        closeFor(*closeWhenStarted_);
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

void frmMAIN::showPanels()
{
    Panels(1)->Text(shortenedFolderText(PROJEKTSPFAD_));
    Panels(1)->ToolTipText(PROJEKTSPFAD_);
    Panels(2)->Text(PROJEKT_);
    Panels(2)->ToolTipText(BEARBEITER_);
    Panels(4)->Text(kProgram);
    Panels(4)->ToolTipText(QStringLiteral("Velmora"));
}

void frmMAIN::DATENSATZANZEIGEN()
{
    Recordset rs(*cnnX_, QStringLiteral("SELECT [KEN],[KOM] FROM [E1] WHERE [AKT]=true ORDER BY [KEN]"));
    StatusPanel* panel = Panels(6);
    if (rs.eof()) {
        panel->Text(QStringLiteral("-"));
        panel->ToolTipText(QString());
    } else if (rs.RecordCount() == 1) {
        panel->Text(rs.value(0).text());
        panel->ToolTipText(rs.value(1).text());
    } else {
        QStringList names;
        for (; !rs.eof(); rs.MoveNext())
            names << rs.value(0).text();
        panel->Text(names.first() + QStringLiteral(",..."));
        panel->ToolTipText(names.join(QStringLiteral(", ")));
    }
    rs.Close();
}

void frmMAIN::showStartScreen()
{
    showMaximized();
    startScreen_ = new mdiAUTOSTART;
    startWindow_ = mdiClient->addSubWindow(startScreen_, Qt::FramelessWindowHint);
    startWindow_->setObjectName(QStringLiteral("mdiAUTOSTART"));
    startWindow_->installEventFilter(this);
    const QSize inner = mdiClient->viewport()->size();
    startScreen_->Form_Load(twips::fromPixels(inner.width(), *this), twips::fromPixels(inner.height(), *this));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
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
    return QMainWindow::eventFilter(watched, event);
}

// --- closing --------------------------------------------------------------

void frmMAIN::closeFor(QueryUnloadConstants mode)
{
    unloadMode_ = mode;
    close();
}

void frmMAIN::mnuBEENDEN_Click()
{
    ZURUECK = false;
    closeFor(vbFormCode);
}

void frmMAIN::mnuSCHLIESSEN_Click()
{
    ZURUECK = true;
    closeFor(vbFormCode);
}

void frmMAIN::closeEvent(QCloseEvent* event)
{
    if (ended_) {
        event->accept();
        return;
    }
    const int mode = unloadMode_;
    unloadMode_ = vbFormControlMenu;
    if (starting_) {
        // The start's boxes let events in. A close asked for meanwhile
        // waits until the start has made the run: until then the work copy
        // and the hand-off row may be another run's or an interrupted one's.
        closeWhenStarted_ = static_cast<QueryUnloadConstants>(mode);
        event->ignore();
        return;
    }
    int Cancel = 0;
    Form_QueryUnload(Cancel, mode);
    if (Cancel != 0) {
        event->ignore();
        return;
    }
    event->accept();
    Form_Unload(mode);
}

void frmMAIN::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    if ((UnloadMode == vbFormControlMenu || UnloadMode == vbFormCode) && GEAENDERT) {
        const Dialogs::Result answer = Dialogs::current().msgBox(
            SPRACHE_ == 1 ? QStringLiteral("Do you want to save changes to project %1?").arg(PROJEKT_)
                          : QStringLiteral("Sollen die Änderungen in Projekt %1 gespeichert werden?").arg(PROJEKT_),
            Dialogs::YesNoCancel, Dialogs::Question, mnuBEENDEN->text());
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

void frmMAIN::closeChildWindows(const std::function<bool(const QString&)>& which)
{
    for (QMdiSubWindow* window : mdiClient->subWindowList()) {
        const QString name = window->objectName().isEmpty() && window->widget() ? window->widget()->objectName()
                                                                                : window->objectName();
        if (which(name))
            window->close();
    }
}

// --- saving and compacting ------------------------------------------------

void frmMAIN::mnuSPEICHERN_Click()
{
    ErrorTrap trap(kPrefix, mnuSPEICHERN->text());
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
                    Dialogs::YesNo, Dialogs::Question, mnuSPEICHERN->text(),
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
    bool copied = false;
    trap.step([&] {
        const QString workCopy = XMDBPFAD();
        // Only a sound database takes the project database's place.
        files::checkDatabase(workCopy);
        files::replaceCopy(workCopy, projectDatabase());
        copied = true;
    });
    if (copied)
        GEAENDERT = false;
}

void frmMAIN::mnuKOMPRIMIEREN_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    ErrorTrap trap(kPrefix, mnuKOMPRIMIEREN->text());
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
        bool compacted = false;
        if (!trap.step([&] {
                compactInto(p, t);
                compacted = true;
            })
            || !compacted)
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
                Dialogs::OKOnly, Dialogs::Information, mnuKOMPRIMIEREN->text());
        });
    }();
    reconnectWorkCopy(p);
}

void frmMAIN::reconnectWorkCopy(const QString& path)
{
    try {
        cnnX_->open(path);
    } catch (const RuntimeError& error) {
        // Without its database the program can do nothing more; it ends,
        // and the work copy stays for the next start to offer.
        Dialogs::current().msgBox(
            (SPRACHE_ == 1 ? QStringLiteral("The work copy %1 can't be opened again; OXA ends. "
                                            "The next start offers its data.")
                           : QStringLiteral("Die Arbeitskopie %1 kann nicht wieder geöffnet werden; OXA wird beendet. "
                                            "Der nächste Start bietet ihre Daten an."))
                    .arg(path)
                + u'\n' + error.description(),
            Dialogs::OKOnly, Dialogs::Critical, kProgram);
        keepWorkCopy_ = true;
        closeFor(vbAppWindows);
    }
}

// --- help and documents ---------------------------------------------------

void frmMAIN::mnuFRAGEZEICHEN_Click()
{
    const auto present = [this](const QString& name) {
        return QFileInfo(files::findCaseInsensitive(programFolder_, name)).isFile();
    };
    mnuHILFE->setEnabled(present(QStringLiteral("OXA.hlp")));
    mnuREADME->setEnabled(present(QStringLiteral("OXA.doc")));
    mnuHINWEISE->setEnabled(present(QStringLiteral("OXA_H.doc")));
    mnuINFO->setEnabled(true);
}

QString frmMAIN::helpFile() const
{
    const QString file = files::findCaseInsensitive(programFolder_, QStringLiteral("OXA.HLP"));
    return file.isEmpty() ? files::joinPath({programFolder_, QStringLiteral("OXA.HLP")}) : file;
}

void frmMAIN::mnuHILFE_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const QString path = helpFile();
    if (QFileInfo(path).isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    Dialogs::current().msgBox(SPRACHE_ == 1
                                  ? QStringLiteral("The help file %1 can't be opened.").arg(path)
                                  : QStringLiteral("Die Hilfedatei %1 kann nicht geöffnet werden.").arg(path),
                              Dialogs::OKOnly, Dialogs::Exclamation, QStringLiteral("?/Hilfe"));
}

void frmMAIN::openDocument(const QString& fileName, const QString& title)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    ErrorTrap trap(kPrefix, title);
    trap.step([&] {
        const QString path = files::findCaseInsensitive(programFolder_, fileName);
        if (path.isEmpty())
            throw RuntimeError(RuntimeError::FileNotFound,
                               QStringLiteral("Datei nicht gefunden: %1")
                                   .arg(files::joinPath({programFolder_, fileName})));
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
            throw RuntimeError(kCannotStartApplication,
                               QStringLiteral("Für %1 ist kein Programm zum Öffnen eingerichtet.").arg(path));
    });
}

void frmMAIN::mnuINFO_Click()
{
    frmINFO box(*startScreen_, this);
    box.exec();
}

// --- command panels -------------------------------------------------------

void frmMAIN::stbMAIN_MouseDown(StatusPanel* panel)
{
    if (panel->Index() >= 8 && panel->Index() <= 15)
        panel->setBevel(StatusPanel::Bevel::Inset);
    Wait::milliseconds(250);
}

void frmMAIN::stbMAIN_PanelClick(StatusPanel* PANEL)
{
    const int index = PANEL->Index();
    const QString title = PANEL->Text();
    const auto step = [&](auto&& f) {
        try {
            f();
            return true;
        } catch (const RuntimeError& error) {
            if (error.number() == RuntimeError::InvalidPropertyValue || error.number() == kPrintCancelled)
                return false;
            return ErrorBox::show(kPrefix, error, title);
        }
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto tail = qScopeGuard([&] {
        if (index >= 8 && index <= 15)
            PANEL->setBevel(StatusPanel::Bevel::Raised);
        QApplication::restoreOverrideCursor();
    });

    switch (index) {
    case 9: // Abbrechen: the input form goes without saving.
        if (!step([&] { closeChildWindows([](const QString& name) { return name == QLatin1String("mdiEINGABE"); }); }))
            return;
        if (!step([&] {
                Panels(8)->hide();
                Panels(9)->hide();
            }))
            return;
        step([&] {
            mnuDATEI->menuAction()->setEnabled(true);
            mnuAUSWERTEN->menuAction()->setEnabled(true);
            mnuEXTRAS->menuAction()->setEnabled(true);
        });
        break;
    case 15: // Schließen: back to the start screen.
        if (!step([&] {
                closeChildWindows([](const QString& name) { return name != QLatin1String("mdiAUTOSTART"); });
            }))
            return;
        if (!step([&] {
                for (int i = 10; i <= 15; ++i)
                    Panels(i)->hide();
            }))
            return;
        step([&] {
            mnuDATEI->menuAction()->setEnabled(true);
            mnuEXTRAS->menuAction()->setEnabled(true);
        });
        break;
    default:
        break;
    }
}
