#include "Connection.h"
#include "Length.h"
#include "LocaleTest.h"
#include "Recordset.h"
#include "ScriptedDialogs.h"
#include "ShownText.h"
#include "TestRunContext.h"
#include "frmEXPIMP.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QKeySequence>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeView>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// A run in a folder of its own:
//   projekte/PRJ1/OXA.mdb       the current project as last saved: A, B, ALT
//   projekte/TE0000.00/OXA.mdb  another project: X, A
//   projekte/LEER/              a folder without a project
//   projekte/KAPUTT/oxa.mdb     a file that is no database
//   projekte/OHNE/OXA.mdb       a database without data-set table
//   BENUTZER/U/OXA.mdb          the work copy: A, B, M
class FrmExpImpTest : public LocaleTest {
protected:
    void SetUp() override
    {
        LocaleTest::SetUp();
        vb::setUserLocale(german);
        ASSERT_TRUE(dir.isValid());
        projects = dir.filePath(QStringLiteral("projekte"));
        for (const char* folder : {"PRJ1", "TE0000.00", "LEER", "KAPUTT", "OHNE"})
            QDir().mkpath(projects + u'/' + QString::fromLatin1(folder));
        QDir().mkpath(dir.filePath(QStringLiteral("BENUTZER/U")));
        workCopy = dir.filePath(QStringLiteral("BENUTZER/U/OXA.mdb"));

        makeProject(project(QStringLiteral("PRJ1")),
                    "INSERT INTO E1 VALUES (1,'A','erste',1),(2,'B',NULL,0),(3,'ALT','alt',0);"
                    "INSERT INTO E2 (ID, ETYP) VALUES (3,'AE');");
        makeProject(project(QStringLiteral("TE0000.00")),
                    "INSERT INTO E1 VALUES (4,'X','fremd',1),(9,'A','fremdes A',0);"
                    "INSERT INTO E2 (ID, ETYP) VALUES (4,'PE');");
        makeProject(workCopy, "INSERT INTO E1 VALUES (1,'A','erste',1),(2,'B',NULL,0),(5,'M','Vorlage',0);"
                              "INSERT INTO E2 (ID, ETYP) VALUES (1,'AE'),(2,'EE');");
        QFile junk(projects + QStringLiteral("/KAPUTT/oxa.mdb"));
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write("keine Datenbank, nur Text\n");
        junk.close();
        run(projects + QStringLiteral("/OHNE/OXA.mdb"), "CREATE TABLE T (X Long);");

        cnnX.open(workCopy);
        context.connectionX = &cnnX;
        context.projekt = QStringLiteral("PRJ1");
        context.projektspfad = projects;
    }

    QString project(const QString& name) const { return projects + u'/' + name + QStringLiteral("/OXA.mdb"); }

    static void run(const QString& path, const char* sql)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
        const std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << message;
    }

    static void makeProject(const QString& path, const char* rows)
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral(OXA_TEMPLATE_DB), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        run(path, rows);
    }

    std::unique_ptr<frmEXPIMP> load()
    {
        return std::make_unique<frmEXPIMP>(Tag, workCopy, project(QStringLiteral("PRJ1")), nullptr);
    }

    static QStringList entries(const QListWidget& list)
    {
        QStringList texts;
        for (int row = 0; row < list.count(); ++row)
            texts << list.item(row)->text();
        return texts;
    }

    static QStringList chosen(const QListWidget& list)
    {
        QStringList texts;
        for (int row = 0; row < list.count(); ++row)
            if (list.item(row)->isSelected())
                texts << list.item(row)->text();
        return texts;
    }

    static void choose(QListWidget& list, const QStringList& texts)
    {
        list.clearSelection();
        for (int row = 0; row < list.count(); ++row)
            if (texts.contains(list.item(row)->text()))
                list.item(row)->setSelected(true);
    }

    // ID:KEN:ETYP of every data set of a database file, by key.
    static QStringList dataSets(const QString& path)
    {
        Connection cnn(path);
        Recordset rs(cnn, QStringLiteral("SELECT E1.ID, E1.KEN, E2.ETYP FROM E1 LEFT JOIN E2 ON E1.ID = E2.ID "
                                         "ORDER BY E1.KEN"));
        QStringList rows;
        for (; !rs.eof(); rs.MoveNext())
            rows << rs.value(0).text() + u':' + rs.value(1).text() + u':' + rs.value(2).text();
        return rows;
    }

    static QByteArray digest(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }

    QTemporaryDir dir;
    QString projects;
    QString workCopy;
    Connection cnnX;
    TestRunContext context;
    ScriptedDialogs dialogs;
    QString Tag = QStringLiteral("vorher");
};

TEST_F(FrmExpImpTest, LoadsCaptionsByLanguageAndTheCurrentProjectsDataSets)
{
    struct Case {
        std::int16_t sprache;
        QString current, external, close;
    };
    for (const Case& c : {Case{3, QStringLiteral("Aktuelles Projekt: PRJ1"), QStringLiteral("Externes Projekt"),
                               QStringLiteral("Schließen")},
                          Case{1, QStringLiteral("Selected Projekt: PRJ1"), QStringLiteral("External Project"),
                               QStringLiteral("Quit")}}) {
        context.sprache = c.sprache;
        const auto box = load();
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Export/Import"));
        EXPECT_EQ(box->fraIMP->title(), c.current);
        EXPECT_EQ(box->fraEXP->title(), c.external);
        EXPECT_EQ(box->cmdSCHLIESSEN->text(), c.close);
        // The data set "M" is never listed.
        EXPECT_EQ(entries(*box->lstIMP), (QStringList{"A (erste)", "B ()"}));
        // The folder of the project folders holds no project of its own.
        EXPECT_EQ(box->dirEXPModel->filePath(box->dirEXP->currentIndex()), projects);
        EXPECT_EQ(box->lstEXP->count(), 0);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// A project's name shows in its frame's caption as typed: an "&" in it is
// no shortcut key.
TEST_F(FrmExpImpTest, ProjectNamesShowInTheFramesAsTyped)
{
    const QString external = projects + QStringLiteral("/F&E.00");
    QDir().mkpath(external);
    ASSERT_TRUE(QFile::copy(project(QStringLiteral("TE0000.00")), external + QStringLiteral("/OXA.mdb")));
    context.projekt = QStringLiteral("Bau & Co");
    const struct {
        std::int16_t sprache;
        QString current, external;
    } cases[] = {{3, QStringLiteral("Aktuelles Projekt: Bau & Co"), QStringLiteral("Projekt F&E")},
                 {1, QStringLiteral("Selected Projekt: Bau & Co"), QStringLiteral("Project F&E")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sprache);
        context.sprache = c.sprache;
        const auto box = load();
        box->chooseFolder(external);
        for (const auto& [frame, caption] : {std::pair{box->fraIMP, c.current}, std::pair{box->fraEXP, c.external}}) {
            EXPECT_EQ(shownCaption(frame->title()).toStdString(), caption.toStdString());
            EXPECT_TRUE(QKeySequence::mnemonic(frame->title()).isEmpty()) << caption.toStdString();
        }
    }
}

// The tree opens at the root of the file system; the chosen folder (the
// projects folder, deep below) is scrolled into view once the dialog shows,
// its name readable from its first letter, and the tree scrolled no further
// right than that needs, so that the folders it lies in show as far as the
// width allows.
TEST_F(FrmExpImpTest, TheChosenFolderIsInViewWhenTheDialogShows)
{
    // Deep below, with many folders before it on every level.
    QString tief = dir.filePath(QStringLiteral("tief"));
    for (const char* ebene : {"a", "b", "c", "d", "e"}) {
        for (int i = 0; i < 12; ++i)
            QDir().mkpath(tief + QStringLiteral("/0%1").arg(i, 2, 10, QLatin1Char('0')));
        tief += u'/' + QString::fromLatin1(ebene);
    }
    const QString lang = tief + QStringLiteral("/Projekte der Stützwände am Hang über der Bundesstraße");
    for (const QString& ordner : {tief, lang}) {
        SCOPED_TRACE(ordner.toStdString());
        QDir().mkpath(ordner + QStringLiteral("/PRJ1"));
        QFile::copy(project(QStringLiteral("PRJ1")), ordner + QStringLiteral("/PRJ1/OXA.mdb"));
        context.projektspfad = ordner;
        auto box = std::make_unique<frmEXPIMP>(Tag, workCopy, ordner + QStringLiteral("/PRJ1/OXA.mdb"), nullptr);
        QTreeView& baum = *box->dirEXP;
        QFileSystemModel& modell = *box->dirEXPModel;
        const auto inSicht = [&] { return baum.viewport()->rect().intersects(baum.visualRect(baum.currentIndex())); };
        QStringList gelesen;
        QObject::connect(&modell, &QFileSystemModel::directoryLoaded, box.get(),
                         [&](const QString& pfad) { gelesen << pfad; });
        // Read means reported and, for the chosen folder's own level, every
        // folder in the model: the model inserts what it read a moment later.
        QDir oben(ordner);
        oben.cdUp();
        const int geschwister = static_cast<int>(oben.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
        const auto allesGelesen = [&] {
            if (modell.rowCount(baum.currentIndex().parent()) != geschwister)
                return false;
            for (QDir ebene(ordner);; ebene.cdUp()) {
                if (!gelesen.contains(ebene.path()))
                    return false;
                if (ebene.isRoot())
                    return true;
            }
        };
        box->show();
        ASSERT_EQ(modell.filePath(baum.currentIndex()), ordner);
        // The tree reads the folders in the background, each of which can
        // push the chosen one down or widen the tree: it stays in view
        // meanwhile.
        QElapsedTimer uhr;
        uhr.start();
        while (!allesGelesen() && uhr.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_TRUE(allesGelesen()) << gelesen.join(u' ').toStdString();
        // The model sorts what it has read a moment later, which moves the
        // chosen folder without inserting a row. Whether that sort comes
        // after the last folder read, or another read scrolls the tree
        // after it, is left to chance; so the model is sorted here, the
        // other way round and back, and the tree looked at as soon as the
        // dialog has seen the sort, before anything else can scroll it. The
        // rows stand in the order they were read until the model has sorted
        // them: the first sort puts them in the order the others turn round.
        modell.sort(0, Qt::AscendingOrder);
        QCoreApplication::sendPostedEvents(box.get(), QEvent::MetaCall);
        for (const Qt::SortOrder folge : {Qt::DescendingOrder, Qt::AscendingOrder}) {
            const int vorher = baum.currentIndex().row();
            modell.sort(0, folge);
            ASSERT_NE(baum.currentIndex().row(), vorher) << "the sort moves the chosen folder";
            QCoreApplication::sendPostedEvents(box.get(), QEvent::MetaCall);
            EXPECT_TRUE(inSicht()) << "sorted " << (folge == Qt::AscendingOrder ? "ascending" : "descending");
        }
        const QRect zeile = baum.visualRect(baum.currentIndex());
        const int name = baum.sizeHintForIndex(baum.currentIndex()).width();
        const int sicht = baum.viewport()->width();
        EXPECT_TRUE(inSicht());
        EXPECT_GE(zeile.left(), 0) << "its name from its first letter on";
        if (ordner == tief) {
            EXPECT_LE(zeile.left() + name, sicht) << "the whole of a short name";
            EXPECT_TRUE(baum.horizontalScrollBar()->value() == 0 || zeile.left() + name >= sicht - 1)
                << "no further right than the end of its name needs";
        } else {
            ASSERT_GT(name, sicht);
            EXPECT_EQ(zeile.left(), 0) << "a long name from its first letter";
        }
        box->reject();
    }
}

TEST_F(FrmExpImpTest, ChoosingAFolderOpensItsProjectUntilAnotherOneIsFound)
{
    auto box = load();
    box->chooseFolder(projects + QStringLiteral("/TE0000.00"));
    EXPECT_EQ(entries(*box->lstEXP), (QStringList{"A (fremdes A)", "X (fremd)"}));
    EXPECT_EQ(box->fraEXP->title(), QStringLiteral("Projekt TE0000"));

    // A folder without a project empties the list; the project stays the
    // external one, and an export still goes into it.
    box->chooseFolder(projects + QStringLiteral("/LEER"));
    EXPECT_EQ(box->lstEXP->count(), 0);
    EXPECT_EQ(box->fraEXP->title(), QStringLiteral("Projekt TE0000"));
    choose(*box->lstIMP, {QStringLiteral("B ()")});
    box->cmdEXP->click();
    EXPECT_EQ(entries(*box->lstEXP), (QStringList{"A (fremdes A)", "B ()", "X (fremd)"}));
    EXPECT_EQ(dataSets(project(QStringLiteral("TE0000.00"))), (QStringList{"9:A:", "10:B:EE", "4:X:PE"}));

    // The work copy's own folder is never opened.
    box->chooseFolder(QFileInfo(workCopy).path());
    EXPECT_EQ(box->lstEXP->count(), 0);
    EXPECT_EQ(box->fraEXP->title(), QStringLiteral("Projekt TE0000"));
}

TEST_F(FrmExpImpTest, UnusableFoldersAreReportedAndKeepTheExternalProject)
{
    auto box = load();
    // Before any external project: reported, and closing reports nothing.
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Fehler in frmEXPIMP, Nr. "), QStringLiteral("Export/Import"));
    box->chooseFolder(projects + QStringLiteral("/KAPUTT"));
    EXPECT_EQ(box->lstEXP->count(), 0);
    EXPECT_EQ(box->fraEXP->title(), QStringLiteral("Externes Projekt"));
    EXPECT_EQ(dialogs.shown.back().buttons, Dialogs::OKOnly);

    box->chooseFolder(projects + QStringLiteral("/TE0000.00"));
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("keine Tabelle E1"), QStringLiteral("Export/Import"));
    box->chooseFolder(projects + QStringLiteral("/OHNE"));
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Fehler in frmEXPIMP, Nr. "), QStringLiteral("Export/Import"));
    box->chooseFolder(projects + QStringLiteral("/KAPUTT"));
    EXPECT_EQ(box->lstEXP->count(), 0);
    EXPECT_EQ(box->fraEXP->title(), QStringLiteral("Projekt TE0000"));
    EXPECT_EQ(box->cnnEXP().path(), project(QStringLiteral("TE0000.00")));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(FrmExpImpTest, ExportNeedsAnExternalProjectOtherThanTheCurrentOne)
{
    auto box = load();
    choose(*box->lstIMP, {QStringLiteral("A (erste)")});
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Es ist kein externes Projekt geöffnet."),
                         QStringLiteral("Export/Import"));
    box->cmdEXP->click();

    // The current project's own file, also reached through a link: listed
    // and open to import, but it takes no export.
    const QString link = dir.filePath(QStringLiteral("verweis"));
    ASSERT_TRUE(QFile::link(projects + QStringLiteral("/PRJ1"), link));
    const QByteArray saved = digest(project(QStringLiteral("PRJ1")));
    for (const QString& folder : {projects + QStringLiteral("/PRJ1"), link}) {
        box->chooseFolder(folder);
        EXPECT_EQ(entries(*box->lstEXP), (QStringList{"A (erste)", "ALT (alt)", "B ()"})) << folder.toStdString();
        dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("In das aktuelle Projekt kann nicht exportiert werden"),
                             QStringLiteral("Export/Import"));
        box->cmdEXP->click();
        dialogs.verifyConsumed();
        EXPECT_EQ(digest(project(QStringLiteral("PRJ1"))), saved);
    }

    choose(*box->lstEXP, {QStringLiteral("ALT (alt)")});
    box->cmdIMP->click();
    EXPECT_EQ(dataSets(workCopy), (QStringList{"1:A:AE", "6:ALT:AE", "2:B:EE", "5:M:"}));
}

TEST_F(FrmExpImpTest, EachCopyRefillsTheTargetListAndKeepsTheSourceChoice)
{
    auto box = load();
    box->chooseFolder(projects + QStringLiteral("/TE0000.00"));

    choose(*box->lstEXP, {QStringLiteral("A (fremdes A)"), QStringLiteral("X (fremd)")});
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Datensatz A ist bereits vorhanden!"), QStringLiteral("OXA"));
    box->cmdIMP->click();
    EXPECT_EQ(entries(*box->lstIMP), (QStringList{"A (erste)", "B ()", "X (fremd)"}));
    EXPECT_TRUE(chosen(*box->lstIMP).isEmpty());
    EXPECT_EQ(chosen(*box->lstEXP), (QStringList{"A (fremdes A)", "X (fremd)"}));
    EXPECT_EQ(dataSets(workCopy), (QStringList{"1:A:AE", "2:B:EE", "5:M:", "6:X:PE"}));

    choose(*box->lstIMP, {QStringLiteral("B ()")});
    box->cmdEXP->click();
    EXPECT_EQ(entries(*box->lstEXP), (QStringList{"A (fremdes A)", "B ()", "X (fremd)"}));
    EXPECT_TRUE(chosen(*box->lstEXP).isEmpty());
    EXPECT_EQ(chosen(*box->lstIMP), QStringList{"B ()"});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(FrmExpImpTest, EmptyCurrentProjectOffersNothingToExport)
{
    cnnX.execute(QStringLiteral("DELETE FROM E1 WHERE KEN<>'M'"));
    auto box = load();
    EXPECT_EQ(entries(*box->lstIMP), QStringList{"<leer>"});
    box->chooseFolder(projects + QStringLiteral("/TE0000.00"));
    const QByteArray before = digest(project(QStringLiteral("TE0000.00")));
    choose(*box->lstIMP, {QStringLiteral("<leer>")});
    box->cmdEXP->click();
    EXPECT_EQ(digest(project(QStringLiteral("TE0000.00"))), before);
}

TEST_F(FrmExpImpTest, ClosingReportsOkOnceAnExternalProjectWasOpen)
{
    struct Case {
        const char* what;
        std::function<void(frmEXPIMP&)> act;
        QString tag;
    };
    const std::vector<Case> cases{
        {"nothing opened", [](frmEXPIMP&) {}, QStringLiteral("vorher")},
        {"opened", [this](frmEXPIMP& box) { box.chooseFolder(projects + QStringLiteral("/TE0000.00")); },
         QStringLiteral("OK")},
        {"opened, then a folder without project",
         [this](frmEXPIMP& box) {
             box.chooseFolder(projects + QStringLiteral("/TE0000.00"));
             box.chooseFolder(projects + QStringLiteral("/LEER"));
         },
         QStringLiteral("OK")},
    };
    for (const Case& c : cases) {
        for (const bool closeBox : {false, true}) {
            Tag = QStringLiteral("vorher");
            auto box = load();
            box->show();
            c.act(*box);
            if (closeBox)
                box->close();
            else
                box->cmdSCHLIESSEN->click();
            EXPECT_FALSE(box->isVisible());
            EXPECT_EQ(Tag, c.tag) << c.what << (closeBox ? " (close box)" : "");
            EXPECT_FALSE(box->cnnEXP().isOpen()) << c.what;
        }
    }
}

TEST_F(FrmExpImpTest, LaidOutInTwipsWithOneFolderTree)
{
    const auto box = load();
    const auto px = [&box](double twips) { return Length::twips(twips).roundedPixels(box->logicalDpiX()); };
    const auto rect = [&px](double left, double top, double width, double height) {
        return QRect(px(left), px(top), px(width), px(height));
    };
    EXPECT_EQ(box->size(), QSize(px(8535), px(5205)));
    EXPECT_EQ(box->fraEXP->geometry(), rect(120, 150, 3540, 4935));
    // The drive list's place and the folder list's together.
    EXPECT_EQ(box->dirEXP->geometry(), rect(270, 480, 3015, 2010));
    EXPECT_EQ(box->lstEXP->geometry(), rect(270, 2670, 3015, 1860));
    EXPECT_EQ(box->fraIMP->geometry(), rect(3900, 150, 4500, 4365));
    EXPECT_EQ(box->lstIMP->geometry(), rect(240, 450, 4035, 3660));
    EXPECT_EQ(box->cmdEXP->geometry(), rect(3960, 4680, 675, 400));
    EXPECT_EQ(box->cmdIMP->geometry(), rect(4710, 4680, 675, 400));
    EXPECT_EQ(box->cmdSCHLIESSEN->geometry(), rect(6810, 4650, 1600, 400));
    EXPECT_EQ(box->cmdEXP->toolTip(), QStringLiteral("Export"));
    EXPECT_EQ(box->cmdIMP->toolTip(), QStringLiteral("Import"));
    EXPECT_TRUE(box->cmdSCHLIESSEN->isDefault());
    EXPECT_EQ(box->lstEXP->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(box->lstIMP->selectionMode(), QAbstractItemView::ExtendedSelection);
}

} // namespace
