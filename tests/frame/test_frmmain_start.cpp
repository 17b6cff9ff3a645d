#include "FrameFixture.h"

#include "StatusPanel.h"
#include "mdiAUTOSTART.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLockFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QProgressBar>
#include <QMenu>
#include <functional>
#include <utility>

namespace {

using FrmMainStart = FrameFixture;

TEST_F(FrmMainStart, TakesTheHandOffAndWorksOnACopyOfTheProject)
{
    frmMAIN& main = start();

    ASSERT_FALSE(main.ended());
    EXPECT_EQ(prog(), QStringLiteral("OXA"));
    EXPECT_EQ(main.PROJEKT(), QStringLiteral("PRJ1"));
    EXPECT_EQ(main.PROJEKTSPFAD(), projects);
    EXPECT_EQ(main.BEARBEITER(), QStringLiteral("ING. MUSTER"));
    EXPECT_EQ(main.SPRACHE(), 3);
    EXPECT_EQ(main.DEZIMALPUNKT(), QStringLiteral(","));
    EXPECT_FALSE(environment::beepOn());

    // The run works on the user's work copy, never on the project itself.
    ASSERT_TRUE(QFileInfo::exists(workCopy()));
    EXPECT_EQ(main.XMDBPFAD(), workCopy());
    ASSERT_TRUE(main.cnnX()->isOpen());
    EXPECT_EQ(main.cnnX()->path(), workCopy());
    EXPECT_EQ(names(workCopy()), QStringLiteral("BSP1"));
    ASSERT_NE(main.cnnX_V(), nullptr);
    EXPECT_TRUE(main.cnnX_V()->hasTable(QStringLiteral("OXA_VE1")));

    EXPECT_EQ(main.Panels(2)->Text(), QStringLiteral("PRJ1"));
    EXPECT_EQ(main.Panels(2)->ToolTipText(), QStringLiteral("ING. MUSTER"));
    EXPECT_EQ(main.Panels(1)->ToolTipText(), projects);
    EXPECT_EQ(main.Panels(4)->Text(), QStringLiteral("OXA"));
    EXPECT_EQ(main.Panels(4)->ToolTipText(), QStringLiteral("Velmora"));
    EXPECT_EQ(main.Panels(6)->Text(), QStringLiteral("BSP1"));
    EXPECT_EQ(main.Panels(6)->ToolTipText(), QStringLiteral("Stützwand"));
    for (int i = 8; i <= 15; ++i)
        EXPECT_TRUE(main.Panels(i)->isHidden()) << "panel " << i;

    // Idle: only the start screen is open, and the user can't close it.
    ASSERT_EQ(main.mdiClient->subWindowList().size(), 1);
    QMdiSubWindow* startWindow = main.mdiClient->subWindowList().first();
    EXPECT_EQ(startWindow->objectName(), QStringLiteral("mdiAUTOSTART"));
    EXPECT_TRUE(startWindow->isVisible());
    startWindow->close();
    EXPECT_TRUE(startWindow->isVisible());
    EXPECT_TRUE(main.startScreen()->pgbBERECHNEN->isHidden());
}

TEST_F(FrmMainStart, ProgramFolderUnderSourceRunsWithoutTheHandOff)
{
    // No archive, no setting: development mode needs neither.
    QFile::remove(archive());
    settings::setValue(QStringLiteral("MONTRAX"), QStringLiteral("Extras"), QStringLiteral("Datenbankpfad"), {});
    const QString source = root + QStringLiteral("/source");
    const QString folder = source + QStringLiteral("/bin");
    QDir().mkpath(folder);
    QDir().mkpath(source + QStringLiteral("/TE0000.00"));
    ASSERT_TRUE(QFile::copy(projectDatabase(), source + QStringLiteral("/TE0000.00/OXA.mdb")));

    frmMAIN& main = start(folder);

    ASSERT_FALSE(main.ended());
    EXPECT_EQ(main.PROJEKT(), QStringLiteral("TE0000.00"));
    EXPECT_EQ(main.PROJEKTSPFAD(), source);
    EXPECT_EQ(main.BEARBEITER(), user);
    EXPECT_EQ(main.cnnX_V(), nullptr);
    const QString copy = source + QStringLiteral("/BENUTZER/") + user + QStringLiteral("/OXA.mdb");
    EXPECT_EQ(main.cnnX()->path(), copy);

    main.close();
    EXPECT_TRUE(main.ended());
    EXPECT_FALSE(QFileInfo::exists(copy));
}

// What goes wrong before the program has a work copy to work on.
struct StartFailure {
    const char* name;
    std::function<void(FrameFixture&)> prepare;
    // The boxes shown, in order: text fragment and the user's answer.
    std::vector<std::pair<QString, Dialogs::Result>> boxes;
    // PROG of the hand-off row afterwards.
    QString prog;
};

void PrintTo(const StartFailure& failure, std::ostream* os)
{
    *os << failure.name;
}

class FrmMainStartFailure : public FrameFixture, public ::testing::WithParamInterface<StartFailure> {};

TEST_P(FrmMainStartFailure, EndsWithItsMessageAndLeavesNothingBehind)
{
    const StartFailure& failure = GetParam();
    failure.prepare(*this);
    const bool hasProject = QFileInfo::exists(projectDatabase());
    const QByteArray project = hasProject ? digest(projectDatabase()) : QByteArray();
    for (const auto& [text, answer] : failure.boxes)
        dialogs.expectMsgBox(answer, text, QStringLiteral("OXA"));

    frmMAIN& main = start();

    EXPECT_TRUE(main.ended());
    EXPECT_FALSE(main.isVisible());
    EXPECT_FALSE(QFileInfo::exists(workCopy()));
    EXPECT_FALSE(QFileInfo::exists(runLock()));
    if (hasProject) {
        EXPECT_EQ(digest(projectDatabase()), project) << "the project file is left as it was";
    }
    if (QFileInfo::exists(archive())) {
        EXPECT_EQ(prog(), failure.prog);
    }
}

const QString frameMessage = QStringLiteral("Programm OXA kann nur über das Rahmenprogramm ausgeführt werden!");
const QString folderMessage = QStringLiteral("existiert nicht!");
const QString errorBox = QStringLiteral("Fehler in frmMAIN, Nr. ");
const QString unreadable = QStringLiteral("ist keine lesbare Datenbank oder beschädigt");

void setProject(FrameFixture& f, const QString& name)
{
    FrameFixture::run(f.archive(), QStringLiteral("UPDATE ADMIN SET PROJEKT='%1'").arg(name).toUtf8());
}

INSTANTIATE_TEST_SUITE_P(
    , FrmMainStartFailure,
    ::testing::Values(
        StartFailure{"NoHandOffRow", [](FrameFixture& f) { FrameFixture::run(f.archive(), "DELETE FROM ADMIN"); },
                     {{frameMessage, Dialogs::OK}}, QStringLiteral("<none>")},
        StartFailure{"NoSettingsValue",
                     [](FrameFixture&) {
                         settings::setValue(QStringLiteral("MONTRAX"), QStringLiteral("Extras"),
                                            QStringLiteral("Datenbankpfad"), {});
                     },
                     // Archive, presets and the hand-off query fail in turn.
                     {{errorBox, Dialogs::OK}, {errorBox, Dialogs::OK}, {errorBox, Dialogs::OK},
                      {frameMessage, Dialogs::OK}},
                     QStringLiteral("MONTRAX")},
        StartFailure{"NoArchive", [](FrameFixture& f) { QFile::remove(f.archive()); },
                     {{errorBox, Dialogs::OK}, {errorBox, Dialogs::OK}, {frameMessage, Dialogs::OK}}, {}},
        StartFailure{"CancelInTheFirstErrorBox", [](FrameFixture& f) { QFile::remove(f.archive()); },
                     {{errorBox, Dialogs::Cancel}}, {}},
        StartFailure{"ProjectFolderMissing", [](FrameFixture& f) { setProject(f, QStringLiteral("PRJ9")); },
                     {{QStringLiteral("Projektsverzeichnis PRJ9 existiert nicht!"), Dialogs::OK}},
                     QStringLiteral("MONTRAX")},
        StartFailure{"ProjectNameLeavingTheFolder", [](FrameFixture& f) { setProject(f, QStringLiteral("..")); },
                     {{QStringLiteral("Projektsverzeichnis .. existiert nicht!"), Dialogs::OK}},
                     QStringLiteral("MONTRAX")},
        StartFailure{"ProjectNameWithSeparator",
                     [](FrameFixture& f) { setProject(f, QStringLiteral("../projekte/PRJ1")); },
                     {{folderMessage, Dialogs::OK}}, QStringLiteral("MONTRAX")},
        StartFailure{"TemplateMissing", [](FrameFixture& f) { QFile::remove(f.program + QStringLiteral("/OXA.mdb")); },
                     {{QStringLiteral("Die leere Datenbank OXA.mdb existiert nicht!\n"
                                      "Montrax muß neu installiert werden!"),
                       Dialogs::OK}},
                     QStringLiteral("MONTRAX")},
        StartFailure{"ProjectDatabaseMissing", [](FrameFixture& f) { QFile::remove(f.projectDatabase()); },
                     {{errorBox + QStringLiteral("53"), Dialogs::OK}}, QStringLiteral("MONTRAX")},
        StartFailure{"ProjectDatabaseDamaged",
                     [](FrameFixture& f) {
                         QFile file(f.projectDatabase());
                         ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                         file.write("no database");
                     },
                     {{errorBox, Dialogs::OK}}, QStringLiteral("MONTRAX")},
        StartFailure{"ProjectDatabaseEmpty",
                     [](FrameFixture& f) {
                         QFile file(f.projectDatabase());
                         ASSERT_TRUE(file.resize(0));
                     },
                     {{unreadable, Dialogs::OK}}, QStringLiteral("MONTRAX")},
        // A page of a table the start does not read: only a check of the
        // whole file finds it.
        StartFailure{"ProjectDatabaseWithADamagedPage",
                     [](FrameFixture& f) { faults::damageTable(f.projectDatabase(), QStringLiteral("A2")); },
                     {{unreadable, Dialogs::OK}}, QStringLiteral("MONTRAX")}),
    [](const ::testing::TestParamInfo<StartFailure>& param) { return std::string(param.param.name); });

TEST_F(FrmMainStart, InterruptedRunKeptWithYesIsOfferedForSaving)
{
    QDir().mkpath(QFileInfo(workCopy()).path());
    ASSERT_TRUE(QFile::copy(projectDatabase(), workCopy()));
    run(workCopy(), "INSERT INTO E1 (ID, KEN, AKT) VALUES (2, 'ALT', 0);");
    dialogs.expectMsgBox(Dialogs::Yes, QStringLiteral("Programm wurde während der Ausführung unterbrochen!\n"),
                         QStringLiteral("OXA"));

    frmMAIN& main = start();
    ASSERT_FALSE(main.ended());
    EXPECT_EQ(names(workCopy()), QStringLiteral("ALT,BSP1"));

    // The kept changes are not yet in the project: closing asks.
    dialogs.expectMsgBox(Dialogs::No, QStringLiteral("Sollen die Änderungen in Projekt PRJ1 gespeichert werden?"),
                         QStringLiteral("Beenden"));
    main.mnuBEENDEN_Click();
    EXPECT_TRUE(main.ended());
    EXPECT_EQ(names(projectDatabase()), QStringLiteral("BSP1"));
}

TEST_F(FrmMainStart, InterruptedRunAnsweredNoStartsFromTheProject)
{
    QDir().mkpath(QFileInfo(workCopy()).path());
    ASSERT_TRUE(QFile::copy(projectDatabase(), workCopy()));
    run(workCopy(), "INSERT INTO E1 (ID, KEN, AKT) VALUES (2, 'ALT', 0);");
    dialogs.expectMsgBox(Dialogs::No, QStringLiteral("unterbrochen"), QStringLiteral("OXA"));

    frmMAIN& main = start();
    ASSERT_FALSE(main.ended());
    EXPECT_EQ(names(workCopy()), QStringLiteral("BSP1"));

    main.mnuBEENDEN_Click(); // nothing changed: no question
    EXPECT_TRUE(main.ended());
}

TEST_F(FrmMainStart, DamagedWorkCopyKeptWithYesEndsTheStartAndStays)
{
    QDir().mkpath(QFileInfo(workCopy()).path());
    ASSERT_TRUE(QFile::copy(projectDatabase(), workCopy()));
    faults::damageTable(workCopy(), QStringLiteral("A2"));
    const QByteArray kept = digest(workCopy());
    const QByteArray project = digest(projectDatabase());
    dialogs.expectMsgBox(Dialogs::Yes, QStringLiteral("unterbrochen"), QStringLiteral("OXA"));
    dialogs.expectMsgBox(Dialogs::OK, unreadable, QStringLiteral("OXA"));

    frmMAIN& main = start();

    EXPECT_TRUE(main.ended());
    EXPECT_EQ(prog(), QStringLiteral("MONTRAX"));
    // The interrupted run's data stay for a later look; nothing reached the project.
    EXPECT_EQ(digest(workCopy()), kept);
    EXPECT_EQ(digest(projectDatabase()), project);
}

// A journal beside the work copy belongs to the file it was written for.
// An interrupted run's journal is rolled back into its own work copy when
// that is kept, and never into a fresh copy of the project.
TEST_F(FrmMainStart, InterruptedRunsJournalRecoversTheKeptCopy)
{
    QDir().mkpath(QFileInfo(workCopy()).path());
    ASSERT_TRUE(QFile::copy(projectDatabase(), workCopy()));
    run(workCopy(), "INSERT INTO E1 (ID, KEN, AKT) VALUES (2, 'ALT', 0);");
    faults::leaveHotJournal(workCopy(), "UPDATE E1 SET KEN='HALB' WHERE KEN='ALT';");
    dialogs.expectMsgBox(Dialogs::Yes, QStringLiteral("unterbrochen"), QStringLiteral("OXA"));

    frmMAIN& main = start();

    ASSERT_FALSE(main.ended());
    EXPECT_EQ(names(workCopy()), QStringLiteral("ALT,BSP1")) << "the half-done change is rolled back";
    EXPECT_FALSE(QFileInfo::exists(workCopy() + QStringLiteral("-journal")));
}

TEST_F(FrmMainStart, StaleJournalNeverRollsIntoAFreshWorkCopy)
{
    // An old work copy with a journal of its own, from a run that broke off.
    const QString old = root + QStringLiteral("/alt.mdb");
    ASSERT_TRUE(QFile::copy(projectDatabase(), old));
    run(old, "INSERT INTO E1 (ID, KEN, AKT) VALUES (2, 'ALT', 0);");
    faults::leaveHotJournal(old, "UPDATE E1 SET KEN='HALB' WHERE KEN='ALT';");
    const QString staleJournal = old + QStringLiteral("-journal");
    const QString journal = workCopy() + QStringLiteral("-journal");

    // Answered No, the old work copy is replaced by the project's.
    QDir().mkpath(QFileInfo(workCopy()).path());
    ASSERT_TRUE(QFile::copy(old, workCopy()));
    ASSERT_TRUE(QFile::copy(staleJournal, journal));
    dialogs.expectMsgBox(Dialogs::No, QStringLiteral("unterbrochen"), QStringLiteral("OXA"));
    {
        frmMAIN& main = start();
        ASSERT_FALSE(main.ended());
        EXPECT_EQ(names(workCopy()), QStringLiteral("BSP1"));
        EXPECT_FALSE(QFileInfo::exists(journal));

        // A journal beside the work copy when the run ends goes with it.
        ASSERT_TRUE(QFile::copy(staleJournal, journal));
        main.close();
        ASSERT_TRUE(main.ended());
        EXPECT_FALSE(QFileInfo::exists(workCopy()));
        EXPECT_FALSE(QFileInfo::exists(journal));
        frm.reset();
    }

    // The next start copies the project afresh, and it stays the project's.
    frmMAIN& main = start();
    ASSERT_FALSE(main.ended());
    EXPECT_EQ(names(workCopy()), QStringLiteral("BSP1"));
    EXPECT_EQ(scalar(workCopy(), QStringLiteral("PRAGMA quick_check")), QStringLiteral("ok"));
}

TEST_F(FrmMainStart, SecondStartForTheSameUserEndsWithoutTouchingTheFirstRun)
{
    frmMAIN& first = start();
    ASSERT_FALSE(first.ended());
    first.cnnX()->execute(QStringLiteral("INSERT INTO E1 (ID, KEN, AKT) VALUES (2, 'NEU', 0)"));
    const QByteArray workCopyBefore = digest(workCopy());

    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("OXA läuft für diesen Benutzer bereits."), QStringLiteral("OXA"));
    {
        frmMAIN second(program);
        second.Form_Load();
        EXPECT_TRUE(second.ended());
        EXPECT_FALSE(second.isVisible());
    }
    dialogs.verifyConsumed();

    // The first run goes on as before, its hand-off and work copy intact.
    EXPECT_EQ(prog(), QStringLiteral("OXA"));
    EXPECT_EQ(digest(workCopy()), workCopyBefore);
    ASSERT_TRUE(first.cnnX()->isOpen());
    EXPECT_EQ(names(workCopy()), QStringLiteral("BSP1,NEU"));

    // Once the first run has ended, the next start runs.
    first.close();
    ASSERT_TRUE(first.ended());
    EXPECT_FALSE(QFileInfo::exists(runLock()));
    frm.reset();
    EXPECT_FALSE(start().ended());
}

TEST_F(FrmMainStart, TerminationDuringTheStartWaitsForTheStartsEnd)
{
    // During a second start's message: the first run is left alone.
    frmMAIN& first = start();
    ASSERT_FALSE(first.ended());
    const QByteArray firstsWorkCopy = digest(workCopy());
    {
        DialogsLettingEventsIn boxes;
        frmMAIN second(program);
        boxes.whileNextBoxShown = [&second] { second.closeFor(frmMAIN::vbAppTaskManager); };
        boxes.expectMsgBox(Dialogs::OK, QStringLiteral("bereits"), QStringLiteral("OXA"));
        second.Form_Load();
        EXPECT_TRUE(second.ended());
    }
    EXPECT_EQ(prog(), QStringLiteral("OXA"));
    EXPECT_EQ(digest(workCopy()), firstsWorkCopy);
    ASSERT_TRUE(first.cnnX()->isOpen());
    first.close();
    ASSERT_TRUE(first.ended());
    frm.reset();

    // During the interrupted-run question: the kept work copy is the run's
    // once the answer is in, and a termination keeps its unsaved changes.
    // The termination itself closes the question as its cancel does, No:
    // unanswered, the work copy stays as well, for the next start to ask.
    QDir().mkpath(QFileInfo(workCopy()).path());
    ASSERT_TRUE(QFile::copy(projectDatabase(), workCopy()));
    run(workCopy(), "INSERT INTO E1 (ID, KEN, AKT) VALUES (2, 'ALT', 0);");
    for (const Dialogs::Result answer : {Dialogs::Yes, Dialogs::No}) {
        SCOPED_TRACE(answer == Dialogs::Yes ? "Yes" : "No, as the termination closes the question");
        frm.reset();
        DialogsLettingEventsIn boxes;
        frm = std::make_unique<frmMAIN>(program);
        boxes.whileNextBoxShown = [this] { frm->closeFor(frmMAIN::vbAppTaskManager); };
        boxes.expectMsgBox(answer, QStringLiteral("unterbrochen"), QStringLiteral("OXA"));
        frm->Form_Load();
        EXPECT_FALSE(frm->ended()) << "the start runs to its end";
        EXPECT_TRUE(frm->cnnX()->isOpen());
        runEventLoop();
        EXPECT_TRUE(frm->ended());
        EXPECT_EQ(prog(), QStringLiteral("MONTRAX"));
        ASSERT_TRUE(QFileInfo::exists(workCopy()));
        EXPECT_EQ(names(workCopy()), QStringLiteral("ALT,BSP1"));
        EXPECT_FALSE(QFileInfo::exists(runLock()));
    }
}

// Writes a run's lock as the lock file writes it, naming the process pid as
// its owner, and dates it back by age seconds. The system holds no lock on
// the file, as after its owner died, or on a file system where its locks
// do not reach.
void writeRunLock(const QString& path, qint64 pid, int age)
{
    QDir().mkpath(QFileInfo(path).path());
    {
        QLockFile probe(path);
        ASSERT_TRUE(probe.tryLock(0));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = file.readAll().split('\n');
        file.close();
        probe.unlock();
        lines[0] = QByteArray::number(pid);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lines.join('\n'));
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime));
    }
    qint64 owner = 0;
    QString host;
    QString application;
    ASSERT_TRUE(QLockFile(path).getLockInfo(&owner, &host, &application));
    ASSERT_EQ(owner, pid);
}

qint64 lockOwner(const QString& path)
{
    qint64 owner = 0;
    QString host;
    QString application;
    return QLockFile(path).getLockInfo(&owner, &host, &application) ? owner : 0;
}

TEST_F(FrmMainStart, LockOfARunThatStillRunsHoldsHoweverOld)
{
    // The other run is this very process, so that it surely still runs; it
    // started an hour ago.
    writeRunLock(runLock(), QCoreApplication::applicationPid(), 3600);

    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("bereits"), QStringLiteral("OXA"));
    frmMAIN& main = start();
    EXPECT_TRUE(main.ended());
    EXPECT_EQ(prog(), QStringLiteral("MONTRAX"));
    EXPECT_FALSE(QFileInfo::exists(workCopy()));
    EXPECT_TRUE(QFileInfo::exists(runLock())) << "the other run's lock stays";
}

TEST_F(FrmMainStart, LockOfARunThatBrokeOffIsTakenOver)
{
    // A run that broke off left its work copy and its lock; its process
    // is gone.
    QProcess gone;
    gone.start(QStringLiteral("true"), {});
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 deadPid = gone.processId();
    ASSERT_TRUE(gone.waitForFinished());
    writeRunLock(runLock(), deadPid, 0);
    ASSERT_TRUE(QFile::copy(projectDatabase(), workCopy()));

    dialogs.expectMsgBox(Dialogs::No, QStringLiteral("unterbrochen"), QStringLiteral("OXA"));
    frmMAIN& main = start();
    ASSERT_FALSE(main.ended());
    EXPECT_EQ(prog(), QStringLiteral("OXA"));
    EXPECT_EQ(lockOwner(runLock()), QCoreApplication::applicationPid());
}

TEST_F(FrmMainStart, CaptionsFollowTheUsersLanguage)
{
    struct Case {
        QLocale locale;
        std::int16_t SPRACHE;
        QString decimal;
        QStringList captions; // in the order read below
    };
    const QStringList unchanged{QStringLiteral("&Export-Import"), QStringLiteral("Export-&Inf.system"),
                                QStringLiteral("&?"), QStringLiteral("&ReadMe"), QStringLiteral("Hin&weise"),
                                QStringLiteral("&Info"), QStringLiteral("OK"), QStringLiteral("Word"),
                                QStringLiteral("AutoCAD")};
    const std::vector<Case> cases{
        {english, 1, QStringLiteral("."),
         {QStringLiteral("&File"), QStringLiteral("&New"), QStringLiteral("&Open"), QStringLiteral("&Select"),
          QStringLiteral("&Delete"), QStringLiteral("&Done"), QStringLiteral("&Save"), QStringLiteral("&Quit"),
          QStringLiteral("&Evaluate"), QStringLiteral("&Graphics of Input Data"), QStringLiteral("&Calculate"),
          QStringLiteral("Calculate &Multiple"), QStringLiteral("Calculate &Next"), QStringLiteral("Calculate &First"),
          QStringLiteral("Tools"), QStringLiteral("Preset Data"), QStringLiteral("Preset Electronic Data"),
          QStringLiteral("Grafic Tools"), QStringLiteral("Text"), QStringLiteral("Polygon"), QStringLiteral("Circle"),
          QStringLiteral("Compact Database"), QStringLiteral("Help"), QStringLiteral("Cancel"), QStringLiteral("Show"),
          QStringLiteral("Print"), QStringLiteral("Copy"), QStringLiteral("Close"), QStringLiteral("Save input-data"),
          QStringLiteral("Discard input-data"), QStringLiteral("Show another page"),
          QStringLiteral("Print loaded pages"), QStringLiteral("Save Screenshot"),
          QStringLiteral("Send current page to word"), QStringLiteral("Send current page to AutoCAD"),
          QStringLiteral("Back to the front window")}},
        {german, 3, QStringLiteral(","),
         {QStringLiteral("&Datei"), QStringLiteral("&Neu"), QStringLiteral("&Öffnen"), QStringLiteral("&Auswahl"),
          QStringLiteral("&Löschen"), QStringLiteral("&Schließen"), QStringLiteral("&Speichern"),
          QStringLiteral("&Beenden"), QStringLiteral("&Auswerten"), QStringLiteral("&Eingabegrafik"),
          QStringLiteral("&Berechnen"), QStringLiteral("&MBerechnen"), QStringLiteral("&FBerechnen"),
          QStringLiteral("&Neuberechnen"), QStringLiteral("E&xtras"), QStringLiteral("&Vorgaben"),
          QStringLiteral("&Elektronikvorgaben"), QStringLiteral("&Werkzeuge"), QStringLiteral("&Text"),
          QStringLiteral("&Polygon"), QStringLiteral("&Kreisbogen"), QStringLiteral("&Komprimieren"),
          QStringLiteral("&Hilfe"), QStringLiteral("Abbrechen"), QStringLiteral("Anzeigen"),
          QStringLiteral("Drucken"), QStringLiteral("Kopie"), QStringLiteral("Schließen"),
          QStringLiteral("Eingabedaten speichern"), QStringLiteral("Eingabedaten verwerfen"),
          QStringLiteral("Ausgabeseite anzeigen"), QStringLiteral("Ausgabeseite drucken"),
          QStringLiteral("Bildschirmkopie speichern"), QStringLiteral("Ausgabeseite in ein Word-Dokument übertragen"),
          QStringLiteral("Ausgabeseite in eine AutoCAD-Zeichnung übertragen"),
          QStringLiteral("Zurück zum Startbildschirm")}},
        // Any language but English is German.
        {QLocale(QLocale::French, QLocale::France), 3, QStringLiteral(","), {QStringLiteral("&Datei")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        vb::setUserLocale(c.locale);
        frmMAIN& main = start();
        ASSERT_FALSE(main.ended());
        EXPECT_EQ(main.SPRACHE(), c.SPRACHE);
        EXPECT_EQ(main.DEZIMALPUNKT(), c.decimal);
        EXPECT_EQ(main.windowTitle(), QStringLiteral("Montrax"));
        const QStringList captions{
            main.mnuDATEI->title(), main.mnuNEU->text(), main.mnuOEFFNEN->text(), main.mnuAUSWAHL->text(),
            main.mnuLOESCHEN->text(), main.mnuSCHLIESSEN->text(), main.mnuSPEICHERN->text(), main.mnuBEENDEN->text(),
            main.mnuAUSWERTEN->title(), main.mnuEINGABEGRAFIK->text(), main.mnuBERECHNEN->text(),
            main.mnuMBERECHNEN->text(), main.mnuFBERECHNEN->text(), main.mnuNEUBERECHNEN->text(),
            main.mnuEXTRAS->title(), main.mnuVVORGABEN->text(), main.mnuVEVORGABEN->text(),
            main.mnuWERKZEUGE->title(), main.mnuTEXT->text(), main.mnuPOLYGON->text(), main.mnuKREIS->text(),
            main.mnuKOMPRIMIEREN->text(), main.mnuHILFE->text(), main.Panels(9)->Text(), main.Panels(10)->Text(),
            main.Panels(11)->Text(), main.Panels(12)->Text(), main.Panels(15)->Text(),
            main.Panels(8)->ToolTipText(), main.Panels(9)->ToolTipText(), main.Panels(10)->ToolTipText(),
            main.Panels(11)->ToolTipText(), main.Panels(12)->ToolTipText(), main.Panels(13)->ToolTipText(),
            main.Panels(14)->ToolTipText(), main.Panels(15)->ToolTipText()};
        EXPECT_EQ(captions.mid(0, c.captions.size()), c.captions);
        const QStringList kept{main.mnuEXPIMP->text(), main.mnuEXPINF->text(), main.mnuFRAGEZEICHEN->title(),
                               main.mnuREADME->text(), main.mnuHINWEISE->text(), main.mnuINFO->text(),
                               main.Panels(8)->Text(), main.Panels(13)->Text(), main.Panels(14)->Text()};
        EXPECT_EQ(kept, unchanged);
        // Qt's own buttons and dialogs speak the run's language.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"),
                  c.SPRACHE == 1 ? QStringLiteral("&Yes") : QStringLiteral("&Ja"));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  c.SPRACHE == 1 ? QStringLiteral("Cancel") : QStringLiteral("Abbrechen"));
        main.close();
        ASSERT_TRUE(main.ended());
    }
}

TEST(FrmMainPanelOne, ShortensLongProjectFoldersAtASeparator)
{
    const std::vector<std::pair<QString, QString>> cases{
        {QStringLiteral("/data/Projekte"), QStringLiteral("/data/Projekte/")},
        {QStringLiteral("C:/Daten/Projekte/Nordhang"), QStringLiteral(" ... /Projekte/Nordhang/")},
        {QStringLiteral("/home/Daten/Projekte/Nordhang"), QStringLiteral(" ... /Projekte/Nordhang/")},
        // 20 characters stay; 21 without a separator lose the first.
        {QStringLiteral("abcdefghijklmnopqrst"), QStringLiteral("abcdefghijklmnopqrst/")},
        {QStringLiteral("abcdefghijklmnopqrstu"), QStringLiteral(" ... bcdefghijklmnopqrstu/")},
        // No separator left to cut at: the end of the path remains.
        {QStringLiteral("0123456789012345678901234567890"), QStringLiteral(" ... 12345678901234567890/")},
    };
    for (const auto& [path, shown] : cases)
        EXPECT_EQ(frmMAIN::shortenedFolderText(path), shown) << path.toStdString();
}

TEST_F(FrmMainStart, PanelSixShowsTheActiveDataSets)
{
    struct Case {
        const char* rows;
        QString text;
        QString tip;
    };
    const std::vector<Case> cases{
        {"", QStringLiteral("-"), QString()},
        {"INSERT INTO E1 VALUES (2, 'B', NULL, 1);", QStringLiteral("B"), QString()},
        {"INSERT INTO E1 VALUES (2, 'B', 'zwei', 1); INSERT INTO E1 VALUES (3, 'a', 'drei', 1);"
         "INSERT INTO E1 VALUES (4, 'C', 'vier', 0);",
         QStringLiteral("a,..."), QStringLiteral("a, B")},
        {"INSERT INTO E1 VALUES (2, 'X', '<b>fett</b>', 1);", QStringLiteral("X"), QStringLiteral("<b>fett</b>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        run(projectDatabase(), QByteArray("DELETE FROM E1;") + c.rows);
        frmMAIN& main = start();
        ASSERT_FALSE(main.ended());
        EXPECT_EQ(main.Panels(6)->Text(), c.text);
        EXPECT_EQ(main.Panels(6)->ToolTipText(), c.tip);
        main.close();
        ASSERT_TRUE(main.ended());
    }
}

} // namespace
