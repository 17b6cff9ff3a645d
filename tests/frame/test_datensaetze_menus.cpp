#include "FrameFixture.h"
#include "StatusPanel.h"
#include "frmAUSWAHL.h"
#include "frmEXPIMP.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>

namespace {

// The data-set commands of the file menu on a started run. The project
// holds the demo data set BSP1 (1), computed, with plot settings, and the
// data sets ZWEI (2) and VORL (0, active).
class DatensaetzeMenus : public FrameFixture {
public:
    void SetUp() override
    {
        FrameFixture::SetUp();
        run(projectDatabase(), "DELETE FROM E1;");
        runScript(projectDatabase(), "demo.sql");
        QProcess calc;
        calc.start(QStringLiteral(OXA_BIN_DIR "/oxa-calc"), {projectDatabase(), QStringLiteral("1")});
        ASSERT_TRUE(calc.waitForFinished(60000));
        ASSERT_EQ(calc.exitCode(), 0) << calc.readAllStandardError().toStdString();
        run(projectDatabase(), "INSERT INTO G0 (ID, IDOBJEKT, MX) VALUES (1, 10, 50), (1, 11, 100);"
                               "INSERT INTO A11 (ID, I1, E0S) VALUES (1, 0, 2.5);"
                               "INSERT INTO E1 (ID, KEN, KOM, AKT) VALUES (2, 'ZWEI', 'zwei', 0), (0, 'VORL', NULL, 1);"
                               "INSERT INTO E2 (ID, ETYP) VALUES (2, 'AE'), (0, 'AE');"
                               "INSERT INTO A1 (ID, BONEU) VALUES (2, 1), (0, 1);");
    }

    // Rows of the work copy's tables that hold data-set key id.
    int rowsWithKey(std::int32_t id) const
    {
        Connection cnn(workCopy());
        Recordset tables(cnn, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"));
        int count = 0;
        for (; !tables.eof(); tables.MoveNext()) {
            Recordset rs(cnn, QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE ID=?").arg(tables.value(0).toString()),
                         {Variant(id)});
            count += rs.value(0).toLong();
        }
        return count;
    }

    static QString activeKeys(const QString& path)
    {
        Connection cnn(path);
        Recordset rs(cnn, QStringLiteral("SELECT group_concat(KEN) FROM (SELECT KEN FROM E1 WHERE AKT ORDER BY KEN)"));
        return rs.value(0).text();
    }
};

TEST_F(DatensaetzeMenus, AuswahlMakesTheChosenDataSetActiveAndMarksTheProjectChanged)
{
    frmMAIN& main = start();
    answerChoice(QStringLiteral("Datei/Auswahl"), QStringLiteral("ZWEI"));
    main.mnuAUSWAHL->trigger();
    EXPECT_EQ(main.Tag, QStringLiteral("OK"));
    EXPECT_EQ(activeKeys(workCopy()), QStringLiteral("VORL,ZWEI")) << "the key 0 row keeps its flag";
    EXPECT_EQ(main.Panels(6)->Text(), QStringLiteral("VORL,..."));
    EXPECT_EQ(main.Panels(6)->ToolTipText(), QStringLiteral("VORL, ZWEI"));
    EXPECT_TRUE(closeAskedToSave(main));
}

TEST_F(DatensaetzeMenus, AuswahlCancelledChangesNothing)
{
    frmMAIN& main = start();
    const QString panel = main.Panels(6)->Text();
    answerChoice(QStringLiteral("Datei/Auswahl"), QString());
    main.mnuAUSWAHL->trigger();
    EXPECT_EQ(main.Tag, QStringLiteral("Abbrechen"));
    EXPECT_EQ(main.Panels(6)->Text(), panel);
    EXPECT_FALSE(closeAskedToSave(main));
}

TEST_F(DatensaetzeMenus, LoeschenLeavesNoRowOfTheDemoDataSetInAnyTable)
{
    frmMAIN& main = start();
    ASSERT_GT(rowsWithKey(1), 20) << "inputs, results and plot settings of the computed demo";
    const int others = rowsWithKey(2) + rowsWithKey(0);

    // BSP1 is chosen; VORL, with key 0, is active as well and asked about
    // second: Cancel keeps it.
    answerChoice(QStringLiteral("Datei/Löschen"), QStringLiteral("BSP1"));
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Datensatz BSP1 wird gelöscht!"), QStringLiteral("Löschen"));
    dialogs.expectMsgBox(Dialogs::Cancel, QStringLiteral("Datensatz VORL wird gelöscht!"), QStringLiteral("Löschen"));
    main.mnuLOESCHEN->trigger();
    dialogs.verifyConsumed();

    EXPECT_EQ(rowsWithKey(1), 0);
    EXPECT_EQ(rowsWithKey(2) + rowsWithKey(0), others);
    EXPECT_EQ(names(workCopy()), QStringLiteral("VORL,ZWEI"));
    EXPECT_EQ(main.Panels(6)->Text(), QStringLiteral("VORL"));
    EXPECT_TRUE(closeAskedToSave(main));
}

TEST_F(DatensaetzeMenus, LoeschenInEnglishAndWithEveryDeletionCancelledStillMarksTheProject)
{
    vb::setUserLocale(english);
    frmMAIN& main = start();
    answerChoice(QStringLiteral("File/Delete"), QStringLiteral("ZWEI"));
    dialogs.expectMsgBox(Dialogs::Cancel, QStringLiteral("File ZWEI will be deleted!"), QStringLiteral("Delete"));
    dialogs.expectMsgBox(Dialogs::Cancel, QStringLiteral("File VORL will be deleted!"), QStringLiteral("Delete"));
    main.mnuLOESCHEN->trigger();
    dialogs.verifyConsumed();
    EXPECT_EQ(names(workCopy()), QStringLiteral("BSP1,VORL,ZWEI"));
    EXPECT_EQ(main.Panels(6)->Text(), QStringLiteral("VORL,..."));
    dialogs.answerAllWithOk();
    const std::size_t before = dialogs.shown.size();
    main.close();
    ASSERT_GT(dialogs.shown.size(), before);
    EXPECT_TRUE(dialogs.shown[before].text.contains(QStringLiteral("Do you want to save changes")));
}

TEST_F(DatensaetzeMenus, LoeschenCancelledInTheDialogDeletesNothing)
{
    frmMAIN& main = start();
    answerChoice(QStringLiteral("Datei/Löschen"), QString());
    main.mnuLOESCHEN->trigger();
    EXPECT_EQ(names(workCopy()), QStringLiteral("BSP1,VORL,ZWEI"));
    EXPECT_FALSE(closeAskedToSave(main));
}

TEST_F(DatensaetzeMenus, ExportImportMarksTheProjectOnlyOnItsOwnAnswer)
{
    frmMAIN& main = start();
    // An answer left from an earlier dialog is no answer of this one.
    main.Tag = QStringLiteral("OK");
    dialogs.expectForm([&main](QDialog& form) {
        EXPECT_EQ(form.objectName(), QStringLiteral("frmEXPIMP"));
        EXPECT_FALSE(main.mnuDATEI->menuAction()->isEnabled());
        EXPECT_FALSE(main.mnuAUSWERTEN->menuAction()->isEnabled());
        EXPECT_FALSE(main.mnuEXTRAS->menuAction()->isEnabled());
        form.reject();
        return form.result();
    });
    main.mnuEXPIMP->trigger();
    EXPECT_TRUE(main.mnuDATEI->menuAction()->isEnabled());
    EXPECT_TRUE(main.mnuAUSWERTEN->menuAction()->isEnabled());
    EXPECT_TRUE(main.mnuEXTRAS->menuAction()->isEnabled());
    EXPECT_FALSE(closeAskedToSave(main));
}

TEST_F(DatensaetzeMenus, ImportedDataSetLandsInTheWorkCopyUnderANewKey)
{
    QDir().mkpath(projects + QStringLiteral("/PRJ2"));
    const QString other = projects + QStringLiteral("/PRJ2/OXA.mdb");
    ASSERT_TRUE(QFile::copy(QStringLiteral(OXA_TEMPLATE_DB), other));
    QFile::setPermissions(other, QFile::ReadOwner | QFile::WriteOwner);
    run(other, "INSERT INTO E1 (ID, KEN, KOM, AKT) VALUES (1, 'FREMD', 'aus PRJ2', 0);"
               "INSERT INTO E2 (ID, ETYP) VALUES (1, 'PE');");
    frmMAIN& main = start();
    dialogs.expectForm([this](QDialog& form) {
        auto& box = dynamic_cast<frmEXPIMP&>(form);
        EXPECT_EQ(box.fraIMP->title(), QStringLiteral("Aktuelles Projekt: PRJ1"));
        box.chooseFolder(projects + QStringLiteral("/PRJ2"));
        box.lstEXP->item(0)->setSelected(true);
        box.cmdIMP->click();
        box.cmdSCHLIESSEN->click();
        return box.result();
    });
    main.mnuEXPIMP->trigger();
    EXPECT_EQ(main.Tag, QStringLiteral("OK"));
    EXPECT_EQ(scalar(workCopy(), QStringLiteral("SELECT E2.ETYP || E1.ID FROM E1 JOIN E2 ON E1.ID = E2.ID "
                                                "WHERE E1.KEN = 'FREMD'")),
              QStringLiteral("PE3"));
    EXPECT_TRUE(main.mnuDATEI->menuAction()->isEnabled());
    EXPECT_TRUE(closeAskedToSave(main));
}

} // namespace
