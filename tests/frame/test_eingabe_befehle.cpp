// "Neu", "Öffnen" and the command panel "OK" around the input form.
#include "FlexGrid.h"
#include "FrameFixture.h"
#include "StatusPanel.h"
#include "UserInput.h"
#include "mdiEINGABE.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProcess>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <optional>

namespace {

class EingabeBefehle : public FrameFixture {
public:
    void TearDown() override
    {
        dialogs.verifyConsumed();
        FrameFixture::TearDown();
    }

    mdiEINGABE* eingabe() const
    {
        return qobject_cast<mdiEINGABE*>(frm ? frm->loadedForm(QStringLiteral("mdiEINGABE")) : nullptr);
    }

    // The frame's input mode: the form loaded, panels 8 and 9 shown, the
    // file, evaluation and extras menus disabled; or none of it.
    void expectInputMode(bool on)
    {
        runEventLoop();
        EXPECT_EQ(eingabe() != nullptr, on);
        EXPECT_EQ(frm->Panels(8)->isVisibleTo(frm.get()), on);
        EXPECT_EQ(frm->Panels(9)->isVisibleTo(frm.get()), on);
        for (QMenu* menu : {frm->mnuDATEI, frm->mnuAUSWERTEN, frm->mnuEXTRAS})
            EXPECT_EQ(menu->menuAction()->isEnabled(), !on) << menu->objectName().toStdString();
        EXPECT_FALSE(QApplication::overrideCursor());
    }

    // A choice dialog that answers "OK" and leaves AKT as the test set it.
    void answerOkAsIs()
    {
        dialogs.expectForm([this](QDialog&) {
            frm->Tag = QStringLiteral("OK");
            return int(QDialog::Accepted);
        });
    }

    static void fuellen(FlexGrid& g, const std::vector<QStringList>& rows)
    {
        g.Enabled(true);
        g.Rows(g.FixedRows() + static_cast<int>(rows.size()));
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                g.TextMatrix(g.FixedRows() + static_cast<int>(r), c, rows[r][c]);
    }

    static QStringList spalte(const FlexGrid& g, int col)
    {
        QStringList texts;
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            texts << g.TextMatrix(r, col);
        return texts;
    }

    // Rows of a work-copy query, each row's values joined by "|".
    QStringList rows(const QString& sql, const std::vector<Variant>& values = {}) const
    {
        Connection cnn(workCopy());
        Recordset rs(cnn, sql, values);
        QStringList out;
        for (; !rs.eof(); rs.MoveNext()) {
            QStringList row;
            for (int i = 0; i < rs.fieldCount(); ++i)
                row << rs.value(i).text();
            out << row.join(u'|');
        }
        return out;
    }

    // The program started on a project that holds the demo data set alone.
    frmMAIN& demoStarten()
    {
        run(projectDatabase(), "DELETE FROM E1;");
        runScript(projectDatabase(), "demo.sql");
        return start();
    }

    // Opens the demo data set BSP1 in the form, shown with the focus in it.
    mdiEINGABE& demoOeffnen(frmMAIN& main)
    {
        answerChoice(QStringLiteral("Datei/Öffnen"), QStringLiteral("BSP1"));
        main.mnuOEFFNEN->trigger();
        EXPECT_TRUE(eingabe());
        main.activateWindow();
        runEventLoop();
        return *eingabe();
    }

    // The demo data set on the page of the soil layers, its key emptied by
    // keys as a user does.
    mdiEINGABE& mitLeeremSchluessel(frmMAIN& main)
    {
        mdiEINGABE& form = demoOeffnen(main);
        form.SSTab->setCurrentIndex(2);
        runEventLoop();
        input::click(form.txtKEN);
        input::key(main.focusWidget(), Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
        input::key(main.focusWidget(), Qt::Key_Backspace, QStringLiteral("\b"));
        EXPECT_EQ(form.txtKEN->text(), QString());
        return form;
    }

    // The demo data set with the layer boundaries z 0 / 3 / 5 and its one
    // soil layer, opened in the form on a page.
    mdiEINGABE& dreiGrenzenOeffnen(frmMAIN& main, int seite)
    {
        run(workCopy(), "DELETE FROM E3_2 WHERE ID = 1;"
                        "INSERT INTO E3_2 (ID, I1, Z) VALUES (1, 0, 0), (1, 1, 3), (1, 2, 5);"
                        "DELETE FROM E4_1 WHERE ID = 1;"
                        "INSERT INTO E4_1 (ID, I1, GAZ, GAX, C, PH, AD, DE) VALUES (1, 0, 18, 0, 0, 30, 0, 20);");
        mdiEINGABE& form = demoOeffnen(main);
        form.SSTab->setCurrentIndex(seite);
        runEventLoop();
        return form;
    }

    // Clicks a grid cell and types a text, as a user does: the first key
    // goes to the grid, which opens its editor, the rest to the editor.
    static void eintippen(FlexGrid& grid, int row, int col, const QString& text)
    {
        input::click(grid, input::centre(grid, row, col));
        input::type(grid.focusProxy(), text.left(1));
        input::type(QApplication::focusWidget(), text.mid(1));
    }

    // The demo data set typed into the form: active earth pressure by the
    // conventional theory, a 5 m wall in sand, no loads.
    static void demoEintippen(mdiEINGABE& f, const QString& key)
    {
        f.txtKEN->setText(key);
        f.txtKOM->setText(QStringLiteral("getippt"));
        f.cboETYP->setCurrentIndex(0);
        f.cboBVERF->setCurrentIndex(0);
        f.cboGEOFL->setCurrentIndex(0);
        f.cboGEOSCH->setCurrentIndex(0);
        f.txtKA->setText(QStringLiteral("0,5"));
        f.txtBEK->setText(QStringLiteral("0"));
        f.txtNY->setText(QStringLiteral("10"));
        f.txtMAXDETH->setText(QStringLiteral("180"));
        f.txtEFR->setText(QStringLiteral("2"));
        f.txtZKONST->setText(QStringLiteral("0"));
        f.txtP->setText(QStringLiteral("0"));
        f.txtBE->setText(QStringLiteral("0"));
        f.txtAL->setText(QStringLiteral("0"));
        fuellen(*f.msgFLX[0], {{"0", "0,00"}, {"1", "5,00"}});
        fuellen(*f.msgFLX[3], {{"0", "18,00", "0,00", "0,00", "30,0", "0,00", "20,0"}});
        f.txtFGA->setText(QStringLiteral("1"));
        f.txtKAHMIN->setText(QStringLiteral("0,2"));
        f.txtDEXMAX->setText(QString());
        f.txtPV->setText(QStringLiteral("0"));
        f.txtPH->setText(QStringLiteral("0"));
        for (QLineEdit* box : {f.txtGAGAZ, f.txtGAGAX, f.txtGAC, f.txtGAPH, f.txtGAA, f.txtGADE})
            box->setText(QStringLiteral("1"));
    }
};

TEST_F(EingabeBefehle, NeuShowsAnEmptyMaximisedFormInInputModeAndAbbrechenEndsIt)
{
    frmMAIN& main = start();
    main.mnuNEU->trigger();
    expectInputMode(true);
    ASSERT_TRUE(eingabe());
    EXPECT_TRUE(eingabe()->txtKEN->text().isEmpty());
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(eingabe()->parentWidget())->isMaximized());
    EXPECT_EQ(main.Panels(6)->Text(), QStringLiteral("-"));
    EXPECT_TRUE(main.Panels(6)->ToolTipText().isEmpty());

    main.stbMAIN_PanelClick(9);
    expectInputMode(false);
    EXPECT_EQ(names(workCopy()), QStringLiteral("BSP1"));
}

TEST_F(EingabeBefehle, PanelOkSavesANewDataSetAsTheOnlyActiveOneAndEndsInputMode)
{
    frmMAIN& main = start();
    run(workCopy(), "INSERT INTO E1 (ID, KEN, AKT) VALUES (5, NULL, 1); INSERT INTO A1 (ID, BONEU) VALUES (9, 1);");
    main.mnuNEU->trigger();
    ASSERT_TRUE(eingabe());
    eingabe()->txtKEN->setText(QStringLiteral("NEU"));
    eingabe()->txtKOM->setText(QStringLiteral("neu getippt"));
    main.stbMAIN_PanelClick(8);

    expectInputMode(false);
    // The new key is past every key in use, also those of other tables; a
    // data set without a name loses its flag too.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID, KEN, KOM, AKT FROM E1 ORDER BY ID")),
              (QStringList{"1|BSP1|Stützwand|Falsch", "5|||Falsch", "10|NEU|neu getippt|Wahr"}));
    EXPECT_EQ(main.Panels(6)->Text(), QStringLiteral("NEU"));
    EXPECT_EQ(main.Panels(6)->ToolTipText(), QStringLiteral("neu getippt"));
    EXPECT_EQ(main.Panels(8)->bevel(), StatusPanel::Bevel::Raised);
    EXPECT_TRUE(closeAskedToSave(main));
}

TEST_F(EingabeBefehle, OverwritingKeepsTheIdAndNoLeavesEverythingAsItWas)
{
    frmMAIN& main = start();
    main.mnuNEU->trigger();
    eingabe()->txtKEN->setText(QStringLiteral("BSP1"));
    eingabe()->txtKOM->setText(QStringLiteral("neu"));
    dialogs.expectMsgBox(Dialogs::No, QStringLiteral("Soll der vorhandene Datensatz BSP1 überschrieben werden?"),
                         QStringLiteral("OK"));
    main.stbMAIN_PanelClick(8);
    expectInputMode(true);
    EXPECT_EQ(rows(QStringLiteral("SELECT ID, KOM, AKT FROM E1")), QStringList{"1|Stützwand|Wahr"});
    EXPECT_FALSE(dialogs.shown.back().waitCursor) << "the question comes before the hourglass";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    dialogs.expectMsgBox(Dialogs::Yes, QStringLiteral("überschrieben"));
    main.stbMAIN_PanelClick(8);
    expectInputMode(false);
    EXPECT_EQ(rows(QStringLiteral("SELECT ID, KOM, AKT FROM E1")), QStringList{"1|neu|Wahr"});
}

// A write the database refuses half-way through an overwrite: the old data
// set stays whole (its head row included, which the overwrite deletes
// first), the other data sets keep their flags, and the form stays open with
// what was typed. Cases: the refused table, and the answer to its box.
TEST_F(EingabeBefehle, FailedOverwriteLeavesTheOldDataSetWholeAndTheFormOpen)
{
    frmMAIN& main = start();
    run(workCopy(), "INSERT INTO E1 (ID, KEN, AKT) VALUES (2, 'ANDERS', 1);"
                    "INSERT INTO E4_1 (ID, I1, GAZ, PH) VALUES (1, 0, 18, 30);");
    const QStringList vorher = rows(QStringLiteral("SELECT * FROM E1 ORDER BY ID"));
    const QStringList kennwerte = rows(QStringLiteral("SELECT * FROM E4_1"));
    main.mnuNEU->trigger();
    mdiEINGABE* form = eingabe();
    form->txtKEN->setText(QStringLiteral("BSP1"));
    form->txtKOM->setText(QStringLiteral("geändert"));
    // One soil row more than stored: the second is inserted.
    fuellen(*form->msgFLX[3], {{"0", "19,00", "0,00", "0,00", "32,0", "0,00", "20,0"},
                               {"1", "20,00", "0,00", "0,00", "35,0", "0,00", "20,0"}});

    struct Fall {
        const char* tabelle;
        const char* meldung;
        Dialogs::Result antwort;
    };
    // OK in a grid's box writes the grid's other rows, but the save as a
    // whole has failed and goes back.
    for (const Fall& fall : {Fall{"E4_1", "verweigert", Dialogs::Cancel}, Fall{"E4_1", "verweigert", Dialogs::OK},
                             Fall{"E1", "Spalte KEN der Tabelle E1", Dialogs::OK},
                             Fall{"E1", "Spalte KEN der Tabelle E1", Dialogs::Cancel}}) {
        SCOPED_TRACE(fall.tabelle);
        run(workCopy(), QByteArray("CREATE TRIGGER verweigern BEFORE INSERT ON ") + fall.tabelle
                            + " BEGIN SELECT RAISE(ABORT, 'verweigert'); END;");
        dialogs.expectMsgBox(Dialogs::Yes, QStringLiteral("überschrieben"));
        dialogs.expectMsgBox(fall.antwort, QString::fromUtf8(fall.meldung));
        main.stbMAIN_PanelClick(8);
        dialogs.verifyConsumed();
        expectInputMode(true);
        EXPECT_EQ(eingabe(), form);
        EXPECT_EQ(form->txtKOM->text(), QStringLiteral("geändert"));
        EXPECT_EQ(rows(QStringLiteral("SELECT * FROM E1 ORDER BY ID")), vorher);
        EXPECT_EQ(rows(QStringLiteral("SELECT * FROM E4_1")), kennwerte);
        EXPECT_EQ(main.Panels(6)->Text(), QStringLiteral("-"));
        run(workCopy(), "DROP TRIGGER verweigern;");
    }
    // The failed saves left the project as it was.
    main.stbMAIN_PanelClick(9);
    EXPECT_FALSE(closeAskedToSave(main));
}

TEST_F(EingabeBefehle, EmptyKeyIsRefusedByPanelOkAndCtrlS)
{
    frmMAIN& main = start();
    main.mnuNEU->trigger();
    mdiEINGABE* form = eingabe();
    form->txtKEN->setText(QStringLiteral("   "));
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Datensatzkennzeichnung fehlt!"), QStringLiteral("Datenfehler"));
    main.stbMAIN_PanelClick(8);
    dialogs.verifyConsumed();
    expectInputMode(true);

    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Datensatzkennzeichnung fehlt!"));
    QKeyEvent ctrlS(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier);
    QApplication::sendEvent(form->txtKEN, &ctrlS);
    dialogs.verifyConsumed();
    expectInputMode(true);
    EXPECT_EQ(names(workCopy()), QStringLiteral("BSP1"));

    // With a key, Ctrl+S saves as the panel does.
    form->txtKEN->setText(QStringLiteral("TASTE"));
    QApplication::sendEvent(form->txtKEN, &ctrlS);
    expectInputMode(false);
    EXPECT_EQ(names(workCopy()), QStringLiteral("BSP1,TASTE"));
}

TEST_F(EingabeBefehle, OeffnenOpensOnlyExactlyOneActiveDataSet)
{
    frmMAIN& main = start();
    run(workCopy(), "INSERT INTO E1 (ID, KEN, AKT) VALUES (2, 'ZWEI', 0), (0, 'VORL', 0);"
                    "INSERT INTO E2 (ID, ETYP, BVERF, NY) VALUES (2, 'AE', 'KE', 7);");

    // Cancelled in the dialog: nothing opens, no message.
    answerChoice(QStringLiteral("Datei/Öffnen"), QString());
    main.mnuOEFFNEN->trigger();
    expectInputMode(false);

    struct Fall {
        const char* aktiv;
        const char* meldung;
    };
    for (const Fall& fall : {Fall{"0", "Es gibt keinen aktuellen Datensatz!"},
                             Fall{"1,2", "Es kann nur ein aktueller Datensatz geöffnet werden!"}}) {
        run(workCopy(), QByteArray("UPDATE E1 SET AKT = (ID IN (") + fall.aktiv + "));");
        // OK asks again; the second dialog is cancelled.
        answerOkAsIs();
        dialogs.expectMsgBox(Dialogs::OK, QString::fromUtf8(fall.meldung), QStringLiteral("Öffnen"));
        answerChoice(QStringLiteral("Datei/Öffnen"), QString());
        main.mnuOEFFNEN->trigger();
        dialogs.verifyConsumed();
        expectInputMode(false);

        answerOkAsIs();
        dialogs.expectMsgBox(Dialogs::Cancel, QString::fromUtf8(fall.meldung));
        main.mnuOEFFNEN->trigger();
        dialogs.verifyConsumed();
        expectInputMode(false);
    }

    answerChoice(QStringLiteral("Datei/Öffnen"), QStringLiteral("ZWEI"));
    main.mnuOEFFNEN->trigger();
    expectInputMode(true);
    ASSERT_TRUE(eingabe());
    EXPECT_EQ(eingabe()->txtKEN->text(), QStringLiteral("ZWEI"));
    EXPECT_EQ(eingabe()->txtNY->text(), QStringLiteral("7"));
    EXPECT_EQ(main.Panels(6)->Text(), QStringLiteral("ZWEI"));
}

// A data set typed in and saved with "OK" shows in panel 6, comes back with
// "Öffnen" as typed, and computes to the results of the same data set
// written straight into the tables.
TEST_F(EingabeBefehle, TypedDataSetSavesReopensAndComputesLikeTheSameDataSetInTheTables)
{
    frmMAIN& main = demoStarten();

    main.mnuNEU->trigger();
    ASSERT_TRUE(eingabe());
    demoEintippen(*eingabe(), QStringLiteral("TIPP"));
    main.stbMAIN_PanelClick(8);
    expectInputMode(false);
    EXPECT_EQ(main.Panels(6)->Text(), QStringLiteral("TIPP"));
    const QStringList id = rows(QStringLiteral("SELECT ID FROM E1 WHERE KEN='TIPP'"));
    ASSERT_EQ(id, QStringList{"2"});

    answerChoice(QStringLiteral("Datei/Öffnen"), QStringLiteral("TIPP"));
    main.mnuOEFFNEN->trigger();
    expectInputMode(true);
    mdiEINGABE* form = eingabe();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->txtKOM->text(), QStringLiteral("getippt"));
    EXPECT_EQ(form->cboETYP->currentIndex(), 0);
    EXPECT_EQ(form->cboBVERF->currentIndex(), 0);
    EXPECT_EQ(form->txtKAHMIN->text(), QStringLiteral("0,2"));
    EXPECT_EQ(spalte(*form->msgFLX[0], 1), (QStringList{"0,00", "5,00"}));
    EXPECT_EQ(spalte(*form->msgFLX[3], 1), QStringList{"18,00"});
    EXPECT_EQ(spalte(*form->msgFLX[3], 4), QStringList{"30,0"});
    EXPECT_EQ(spalte(*form->msgFLX[3], 6), QStringList{"20,0"});
    main.stbMAIN_PanelClick(9);
    expectInputMode(false);

    for (const char* dataSet : {"1", "2"}) {
        QProcess calc;
        calc.start(QStringLiteral(OXA_BIN_DIR "/oxa-calc"), {workCopy(), QString::fromLatin1(dataSet)});
        ASSERT_TRUE(calc.waitForFinished(60000));
        ASSERT_EQ(calc.exitCode(), 0) << calc.readAllStandardError().toStdString();
    }
    for (const QString& table : {QStringLiteral("A2"), QStringLiteral("A3")}) {
        const QString sql = QStringLiteral("SELECT * FROM [%1] WHERE ID=? ORDER BY 2, 3").arg(table);
        QStringList direkt = rows(sql, {Variant(std::int32_t{1})});
        QStringList getippt = rows(sql, {Variant(std::int32_t{2})});
        ASSERT_FALSE(direkt.isEmpty()) << table.toStdString();
        for (QStringList* list : {&direkt, &getippt})
            for (QString& row : *list)
                row = row.section(u'|', 1);
        EXPECT_EQ(getippt, direkt) << table.toStdString();
    }
    // Coulomb's K_a for the demo wall gives the resultant 66.90 kN/m.
    const QString er = rows(QStringLiteral("SELECT ER FROM A3 WHERE ID=2")).value(0);
    EXPECT_NEAR(QString(er).replace(u',', u'.').toDouble(), 66.90, 0.05) << er.toStdString();
}

// A value still in a cell's editor belongs to the save, whichever way it
// is started; a value the grid's check refuses keeps the form, its editor
// and the stored data set as they were.
TEST_F(EingabeBefehle, WhatIsStillTypedInAGridCellIsSavedWithTheForm)
{
    frmMAIN& main = demoStarten();
    const auto ctrlS = [] { input::key(QApplication::focusWidget(), Qt::Key_S, {}, Qt::ControlModifier); };
    const auto panelOk = [&] { main.stbMAIN_PanelClick(8); };
    const auto tabPanelOk = [&] {
        input::key(QApplication::focusWidget(), Qt::Key_Tab, QStringLiteral("\t"));
        panelOk();
    };
    const struct {
        const char* name;
        int grid, row, col;
        const char* typed;
        std::function<void()> save;
        const char* sql;
        const char* stored;
    } faelle[] = {
        {"unit weight, Ctrl+S in the editor", 3, 1, 1, "19", ctrlS, "SELECT GAZ FROM E4_1 WHERE ID = 1", "19"},
        {"wall foot, panel OK", 0, 2, 1, "7", panelOk, "SELECT Z FROM E3_2 WHERE ID = 1 AND I1 = 1", "7"},
        {"friction angle, Tab, panel OK", 3, 1, 4, "28", tabPanelOk, "SELECT PH FROM E4_1 WHERE ID = 1", "28"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        mdiEINGABE& form = demoOeffnen(main);
        eintippen(*form.msgFLX[f.grid], f.row, f.col, QString::fromLatin1(f.typed));
        dialogs.expectMsgBox(Dialogs::Yes, QStringLiteral("überschrieben"));
        f.save();
        dialogs.verifyConsumed();
        expectInputMode(false);
        EXPECT_EQ(rows(QString::fromLatin1(f.sql)), QStringList{QString::fromLatin1(f.stored)});
    }

    // 150° is no friction angle: the check's warning, and nothing is saved.
    // Typed where the user sees the soil layers.
    mdiEINGABE& form = demoOeffnen(main);
    form.SSTab->setCurrentIndex(2);
    runEventLoop();
    eintippen(*form.msgFLX[3], 1, 4, QStringLiteral("150"));
    // The box names the column as it reads, without its markup.
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Zahlenwert außerhalb der vorgegeben Schranken"),
                         QStringLiteral("MSFlexGrid / Spalte φ"));
    panelOk();
    dialogs.verifyConsumed();
    expectInputMode(true);
    EXPECT_FALSE(form.txtFLX[3]->isHidden());
    EXPECT_EQ(form.txtFLX[3]->text(), QStringLiteral("150"));
    EXPECT_EQ(rows(QStringLiteral("SELECT PH FROM E4_1 WHERE ID = 1")), QStringList{"28"});
}

// Tab from the grid's last cell in the form as the frame hosts it: the
// value goes with Ctrl+S into the data set, and the digit typed after Tab
// reaches the row button after the grid, neither the cell nor the key.
TEST_F(EingabeBefehle, TabFromTheLastCellGoesOnToTheNextControlOfTheHostedForm)
{
    frmMAIN& main = demoStarten();
    mdiEINGABE& form = demoOeffnen(main);
    form.SSTab->setCurrentIndex(2);
    runEventLoop();
    FlexGrid& boden = *form.msgFLX[3];
    ASSERT_EQ(boden.Rows() - boden.FixedRows(), 1);
    eintippen(boden, 1, 6, QStringLiteral("15"));
    input::key(QApplication::focusWidget(), Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_EQ(QApplication::focusWidget(), form.cmdH[3]);
    input::type(QApplication::focusWidget(), QStringLiteral("5"));
    dialogs.expectMsgBox(Dialogs::Yes, QStringLiteral("überschrieben"));
    input::key(QApplication::focusWidget(), Qt::Key_S, {}, Qt::ControlModifier);
    dialogs.verifyConsumed();
    expectInputMode(false);
    EXPECT_EQ(rows(QStringLiteral("SELECT KEN FROM E1")), QStringList{"BSP1"});
    EXPECT_EQ(rows(QStringLiteral("SELECT I1, GAZ, GAX, C, PH, AD, DE FROM E4_1 WHERE ID = 1")),
              QStringList{"0|18|0|0|30|0|15"});
}

// A grid without rows is grey and takes no focus. A click on it takes the
// focus from the text box the user left, so that a digit typed for the
// grid lands nowhere: p_h keeps its value, and Ctrl+S, typed where the
// focus is now, saves it so. "Zeile einfügen" makes the grid's first row,
// and a digit typed into it lands in the grid.
TEST_F(EingabeBefehle, AClickOnAGridWithoutRowsTakesTheFocusFromTheTextBox)
{
    frmMAIN& main = demoStarten();
    const auto fokus = [&main]() -> QWidget* {
        QWidget* widget = QApplication::focusWidget();
        return widget ? widget : &main;
    };
    const auto lasten = [&](mdiEINGABE& form) -> FlexGrid& {
        form.SSTab->setCurrentIndex(3);
        runEventLoop();
        FlexGrid& streifen = *form.msgFLX[4];
        EXPECT_FALSE(streifen.Enabled()) << "the demo data set has no strip loads";
        QTest::mouseClick(form.txtPH, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), form.txtPH);
        QWidget* view = input::viewport(streifen);
        QTest::mouseClick(view, Qt::LeftButton, {}, view->rect().center());
        EXPECT_NE(QApplication::focusWidget(), form.txtPH);
        return streifen;
    };

    mdiEINGABE& form = demoOeffnen(main);
    lasten(form);
    QTest::keyClick(fokus(), Qt::Key_7);
    EXPECT_EQ(form.txtPH->text(), QStringLiteral("0"));
    dialogs.expectMsgBox(Dialogs::Yes, QStringLiteral("überschrieben"));
    QTest::keyClick(fokus(), Qt::Key_S, Qt::ControlModifier);
    dialogs.verifyConsumed();
    expectInputMode(false);
    EXPECT_EQ(rows(QStringLiteral("SELECT PV, PH FROM E5_1 WHERE ID = 1")), QStringList{"0|0"});
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM E5_2 WHERE ID = 1")), QStringList{"0"});

    mdiEINGABE& wieder = demoOeffnen(main);
    FlexGrid& streifen = lasten(wieder);
    const int leer = streifen.Rows();
    QTest::mouseClick(wieder.cmdH[4], Qt::LeftButton);
    EXPECT_TRUE(streifen.Enabled());
    EXPECT_EQ(streifen.Rows(), leer) << "the cleared rows are the first strip's";
    EXPECT_EQ(spalte(streifen, 1), (QStringList{"0", "1"})) << "its left and right edge";
    eintippen(streifen, streifen.FixedRows(), 2, QStringLiteral("7"));
    EXPECT_FALSE(wieder.txtFLX[4]->isHidden());
    EXPECT_EQ(wieder.txtFLX[4]->text(), QStringLiteral("7"));
    EXPECT_EQ(wieder.txtPH->text(), QStringLiteral("0"));
    main.stbMAIN_PanelClick(9);
    expectInputMode(false);

    // Out of the emptied key box, the click is refused by the key check
    // like any other, and the focus goes back to the key box.
    mdiEINGABE& ohneSchluessel = mitLeeremSchluessel(main);
    ohneSchluessel.SSTab->setCurrentIndex(3);
    runEventLoop();
    ASSERT_EQ(QApplication::focusWidget(), ohneSchluessel.txtKEN);
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Datensatzkennzeichnung fehlt!"), QStringLiteral("Datenfehler"));
    QWidget* view = input::viewport(*ohneSchluessel.msgFLX[4]);
    QTest::mouseClick(view, Qt::LeftButton, {}, view->rect().center());
    runEventLoop();
    dialogs.verifyConsumed();
    EXPECT_EQ(QApplication::focusWidget(), ohneSchluessel.txtKEN);
}

// A loaded strip whose right edge is left empty, or typed left of its left
// edge or on it, is refused by "Neuberechnen" naming the strip and both
// edges, and the results stay; typed the right way round it computes.
TEST_F(EingabeBefehle, AStripRunningRightToLeftIsRefusedByNeuberechnen)
{
    frmMAIN& main = demoStarten();
    const auto speichern = [&](const QString& links, const QString& rechts) {
        mdiEINGABE& form = demoOeffnen(main);
        form.SSTab->setCurrentIndex(3);
        runEventLoop();
        FlexGrid& streifen = *form.msgFLX[4];
        if (!streifen.Enabled())
            QTest::mouseClick(form.cmdH[4], Qt::LeftButton);
        const int zeile = streifen.FixedRows();
        eintippen(streifen, zeile, 2, links);
        eintippen(streifen, zeile, 3, QStringLiteral("20"));
        if (!rechts.isEmpty())
            eintippen(streifen, zeile + 1, 2, rechts);
        eintippen(streifen, zeile + 1, 3, QStringLiteral("20"));
        dialogs.expectMsgBox(Dialogs::Yes, QStringLiteral("überschrieben"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        dialogs.verifyConsumed();
        expectInputMode(false);
    };
    const auto ergebnis = [&] { return rows(QStringLiteral("SELECT ER, ERH, ZR FROM A3 WHERE ID = 1")); };
    main.mnuNEUBERECHNEN->trigger();
    const QStringList ohneStreifen = ergebnis();
    ASSERT_EQ(ohneStreifen.size(), 1);

    const struct {
        const char* links;
        const char* rechts;
        const char* meldung;
    } verkehrt[] = {
        {"0", "", "Streifenlast Nr. 0: Der rechte Rand ist leer, der linke liegt bei x = 0 m"},
        {"5", "", "Streifenlast Nr. 0: Der rechte Rand ist leer, der linke liegt bei x = 5 m; der rechte Rand muss "
                  "rechts vom linken liegen."},
        {"5", "3", "Streifenlast Nr. 0: Der rechte Rand (x = 3 m) liegt links vom linken Rand (x = 5 m)"},
        {"2", "2", "Streifenlast Nr. 0: Der rechte Rand liegt wie der linke bei x = 2 m"},
    };
    for (const auto& v : verkehrt) {
        SCOPED_TRACE(testing::Message() << v.links << " to " << v.rechts);
        speichern(QString::fromLatin1(v.links), QString::fromLatin1(v.rechts));
        dialogs.expectMsgBox(Dialogs::OK, QString::fromUtf8(v.meldung), QStringLiteral("Hinweis"));
        main.mnuNEUBERECHNEN->trigger();
        dialogs.verifyConsumed();
        EXPECT_EQ(ergebnis(), ohneStreifen);
    }

    speichern(QStringLiteral("1"), QStringLiteral("3"));
    EXPECT_EQ(rows(QStringLiteral("SELECT I2, XPS, PVS FROM E5_3 WHERE ID = 1 ORDER BY I1, I2")),
              (QStringList{"0|1|20", "1|3|20"}));
    main.mnuNEUBERECHNEN->trigger();
    const QStringList mitStreifen = ergebnis();
    ASSERT_EQ(mitStreifen.size(), 1);
    EXPECT_GT(mitStreifen[0].section(u'|', 0, 0).replace(u',', u'.').toDouble(),
              ohneStreifen[0].section(u'|', 0, 0).replace(u',', u'.').toDouble());
}

// The hosted form has no control box: its close button, Ctrl+F4 and a close
// from outside leave it and the input mode alone; panel OK and "Abbrechen"
// are the ways out.
TEST_F(EingabeBefehle, TheFormHasNoControlBoxAndOnlyItsPanelsCloseIt)
{
    frmMAIN& main = start();
    main.mnuNEU->trigger();
    mdiEINGABE* form = eingabe();
    ASSERT_TRUE(form);
    form->txtKEN->setText(QStringLiteral("GETIPPT"));
    auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isMaximized());
    for (const Qt::WindowType knopf : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                       Qt::WindowMaximizeButtonHint, Qt::WindowSystemMenuHint})
        EXPECT_FALSE(window->windowFlags().testFlag(knopf)) << knopf;

    EXPECT_FALSE(window->close());
    input::key(window, Qt::Key_F4, {}, Qt::ControlModifier);
    main.mdiClient->closeActiveSubWindow();
    main.mdiClient->closeAllSubWindows();
    expectInputMode(true);
    EXPECT_EQ(eingabe(), form);
    EXPECT_EQ(form->txtKEN->text(), QStringLiteral("GETIPPT"));

    main.stbMAIN_PanelClick(9);
    expectInputMode(false);
}

// Ending the program (Alt+Q in the form, "Beenden", the close box) with
// input in the form that is not saved asks about that input first: Ja saves
// it as panel OK does and a refused save keeps the program open, Nein drops
// it, Abbrechen stays. A form as it was opened asks nothing.
TEST_F(EingabeBefehle, EndingWithUnsavedInputAsksWhetherToSaveIt)
{
    {
        // Opened and left as it was: the end asks nothing.
        frmMAIN& main = start();
        answerChoice(QStringLiteral("Datei/Öffnen"), QStringLiteral("BSP1"));
        main.mnuOEFFNEN->trigger();
        ASSERT_TRUE(eingabe());
        main.mnuBEENDEN->trigger();
        runEventLoop();
        EXPECT_TRUE(main.ended());
        frm.reset();
    }

    const auto altQ = [this](frmMAIN&) { input::key(eingabe()->txtKOM, Qt::Key_Q, {}, Qt::AltModifier); };
    const auto beenden = [](frmMAIN& main) { main.mnuBEENDEN->trigger(); };
    const auto schliessfeld = [](frmMAIN& main) { main.close(); };
    const struct {
        const char* name;
        const char* KEN;
        Dialogs::Result antwort;
        std::function<void(frmMAIN&)> beenden;
        bool beendet;
        const char* projekt; // the project's data sets after the end
    } faelle[] = {
        {"Ja, Alt+Q", "NEU", Dialogs::Yes, altQ, true, "BSP1,NEU"},
        {"Ja, close box", "NEU", Dialogs::Yes, schliessfeld, true, "BSP1,NEU"},
        {"Nein", "NEU", Dialogs::No, beenden, true, "BSP1"},
        {"Ja without a key", "", Dialogs::Yes, beenden, false, nullptr},
        {"Abbrechen", "NEU", Dialogs::Cancel, altQ, false, nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        run(projectDatabase(), "DELETE FROM E1 WHERE KEN = 'NEU';");
        frmMAIN& main = start();
        main.mnuNEU->trigger();
        ASSERT_TRUE(eingabe());
        eingabe()->txtKEN->setText(QString::fromLatin1(f.KEN));
        eingabe()->txtKOM->setText(QStringLiteral("Entwurf"));
        const QString frage = *f.KEN ? QStringLiteral("Soll die Eingabe des Datensatzes NEU gespeichert werden?")
                                     : QStringLiteral("Soll die Eingabe des neuen Datensatzes gespeichert werden?");
        dialogs.expectMsgBox(f.antwort, frage, QStringLiteral("Beenden"));
        if (f.antwort == Dialogs::Yes && *f.KEN)
            dialogs.expectMsgBox(Dialogs::Yes, QStringLiteral("Änderungen in Projekt PRJ1"), QStringLiteral("Beenden"));
        if (f.antwort == Dialogs::Yes && !*f.KEN)
            dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Datensatzkennzeichnung fehlt!"));
        f.beenden(main);
        runEventLoop();
        dialogs.verifyConsumed();
        EXPECT_EQ(main.ended(), f.beendet);
        if (f.beendet) {
            EXPECT_EQ(names(projectDatabase()), QString::fromLatin1(f.projekt));
        } else {
            expectInputMode(true);
            EXPECT_EQ(eingabe()->txtKEN->text(), QString::fromLatin1(f.KEN));
            main.stbMAIN_PanelClick(9);
            dialogs.answerAllWithOk();
            main.close();
            EXPECT_TRUE(main.ended());
        }
        frm.reset();
    }
}

// Every field of the form goes to its own column and comes back into its
// own control: each gets a value no other field has, is saved with panel
// OK, checked in its column, and compared after "Öffnen".
TEST_F(EingabeBefehle, EveryFieldRoundTripsThroughItsOwnColumn)
{
    frmMAIN& main = start();
    main.mnuNEU->trigger();
    mdiEINGABE& f = *eingabe();
    dialogs.answerAllWithOk(); // the variant rules' refusals and warnings on the way
    // Passive pressure by the conventional theory: lists first, as their
    // rules may reset what the other fields show.
    f.cboBVERF->setCurrentIndex(0);
    f.cboETYP->setCurrentIndex(1);
    f.cboBVERF->setCurrentIndex(0);
    f.chkAE->setChecked(true);
    f.cboNU->setCurrentIndex(1);
    f.cboSTLE0->setCurrentIndex(1);

    const struct {
        QLineEdit* box;
        const char* spalte; // table.column
        const char* wert;
    } felder[] = {
        {f.txtKEN, "E1.KEN", "RUND"},      {f.txtKOM, "E1.KOM", "Rundreise"}, {f.txtKA, "E2.KA", "0,51"},
        {f.txtBEK, "E2.BEK", "11,5"},      {f.txtDEK, "E2.DEK", "12,5"},       {f.txtNY, "E2.NY", "13"},
        {f.txtMAXDETH, "E2.MAXDETH", "14,5"}, {f.txtEFR, "E2.EFR", "1,75"},     {f.txtZKONST, "E2.ZKONST", "2,25"},
        {f.txtP, "E2.P", "31,5"},          {f.txtBE, "E3_1.BE", "3,5"},        {f.txtAL, "E3_1.AL", "4,5"},
        {f.txtFGA, "E4_2.FGA", "1,05"},    {f.txtKAHMIN, "E4_2.KAHMIN", "0,22"}, {f.txtDEXMAX, "E4_2.DEXMAX", "0,35"},
        {f.txtPV, "E5_1.PV", "5,5"},       {f.txtPH, "E5_1.PH", "6,5"},        {f.txtGAGAZ, "E6.GAGAZ", "1,11"},
        {f.txtGAGAX, "E6.GAGAX", "1,12"},  {f.txtGAC, "E6.GAC", "1,13"},       {f.txtGAPH, "E6.GAPH", "1,14"},
        {f.txtGAA, "E6.GAA", "1,15"},      {f.txtGADE, "E6.GADE", "1,16"},
    };
    for (const auto& feld : felder)
        feld.box->setText(QString::fromUtf8(feld.wert));
    // Grid by grid: the table and its columns in grid order, and the rows.
    const struct {
        int grid;
        const char* tabelle;
        QStringList spalten;
        std::vector<QStringList> zeilen;
    } grids[] = {
        {0, "E3_2", {"I1", "Z"}, {{"0", "0,50"}, {"1", "2,75"}, {"2", "6,25"}}},
        {1, "E3_3", {"I1", "XW", "ZW"}, {{"0", "0,10", "0,20"}, {"1", "0,30", "0,40"}}},
        {2, "E3_4", {"I1", "XG", "ZG"}, {{"0", "1,10", "1,20"}}},
        {3, "E4_1", {"I1", "GAZ", "GAX", "C", "PH", "AD", "DE"},
         {{"0", "18,10", "18,20", "1,30", "31,4", "0,60", "20,7"}, {"1", "19,10", "19,20", "2,30", "32,4", "0,70", "21,7"}}},
        {4, "E5_2", {"I1", "I2", "XPS", "PVS", "PHS"}, {{"0", "0", "1,50", "10,50", "2,50"}, {"0", "1", "3,50", "12,50", "3,50"}}},
    };
    for (const auto& g : grids)
        fuellen(*f.msgFLX[g.grid], g.zeilen);

    main.stbMAIN_PanelClick(8);
    expectInputMode(false);
    const QString id = rows(QStringLiteral("SELECT ID FROM E1 WHERE KEN = 'RUND'")).value(0);
    ASSERT_FALSE(id.isEmpty());

    // A number as the form shows it and as the file holds it.
    const auto zahl = [](const QString& text) { return QString(text).replace(u',', u'.').toDouble(); };
    const auto gespeichert = [&](const QString& tabelle, const QString& spalte, const QString& ordnung = QStringLiteral("1")) {
        return rows(QStringLiteral("SELECT [%1] FROM [%2] WHERE ID = %3 ORDER BY %4").arg(spalte, tabelle, id, ordnung));
    };
    for (const auto& feld : felder) {
        const QStringList wo = QString::fromLatin1(feld.spalte).split(u'.');
        const QStringList wert = gespeichert(wo[0], wo[1]);
        SCOPED_TRACE(feld.spalte);
        ASSERT_EQ(wert.size(), 1);
        if (wo[0] == QLatin1String("E1"))
            EXPECT_EQ(wert[0], QString::fromUtf8(feld.wert));
        else
            EXPECT_NEAR(zahl(wert[0]), zahl(QString::fromUtf8(feld.wert)), 1e-5);
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT ETYP, BVERF, GEOFL, GEOSCH, NVERF, MINE, NU, STLE0, ZKORR FROM E2 WHERE ID = ")
                   + id),
              QStringList{"PE|KE|E|H|0|1|4|1|0,5"});
    for (const auto& g : grids)
        for (int c = 0; c < g.spalten.size(); ++c) {
            SCOPED_TRACE(QStringLiteral("%1.%2").arg(QLatin1String(g.tabelle), g.spalten[c]).toStdString());
            const QStringList wert = gespeichert(QString::fromLatin1(g.tabelle), g.spalten[c],
                                                 g.grid == 4 ? QStringLiteral("I1, I2") : QStringLiteral("I1"));
            ASSERT_EQ(wert.size(), static_cast<qsizetype>(g.zeilen.size()));
            for (std::size_t r = 0; r < g.zeilen.size(); ++r)
                EXPECT_NEAR(zahl(wert[static_cast<qsizetype>(r)]), zahl(g.zeilen[r][c]), 1e-5) << r;
        }

    // Opened again, each control shows its own value.
    answerChoice(QStringLiteral("Datei/Öffnen"), QStringLiteral("RUND"));
    main.mnuOEFFNEN->trigger();
    mdiEINGABE& o = *eingabe();
    EXPECT_EQ(o.cboETYP->currentIndex(), 1);
    EXPECT_EQ(o.cboBVERF->currentIndex(), 0);
    EXPECT_TRUE(o.chkAE->isChecked());
    EXPECT_EQ(o.cboNU->currentIndex(), 1);
    EXPECT_EQ(o.cboSTLE0->currentIndex(), 1);
    const QLineEdit* neu[] = {o.txtKEN,    o.txtKOM,    o.txtKA,     o.txtBEK,   o.txtDEK,    o.txtNY,
                              o.txtMAXDETH, o.txtEFR,   o.txtZKONST, o.txtP,     o.txtBE,     o.txtAL,
                              o.txtFGA,    o.txtKAHMIN, o.txtDEXMAX, o.txtPV,    o.txtPH,     o.txtGAGAZ,
                              o.txtGAGAX,  o.txtGAC,    o.txtGAPH,   o.txtGAA,   o.txtGADE};
    static_assert(std::size(neu) == std::size(felder));
    for (std::size_t i = 0; i < std::size(felder); ++i) {
        SCOPED_TRACE(felder[i].spalte);
        if (i < 2)
            EXPECT_EQ(neu[i]->text(), QString::fromUtf8(felder[i].wert));
        else
            EXPECT_NEAR(zahl(neu[i]->text()), zahl(QString::fromUtf8(felder[i].wert)), 1e-5);
    }
    for (const auto& g : grids) {
        const FlexGrid& grid = *o.msgFLX[g.grid];
        ASSERT_EQ(grid.Rows() - grid.FixedRows(), static_cast<int>(g.zeilen.size())) << g.tabelle;
        for (std::size_t r = 0; r < g.zeilen.size(); ++r)
            for (int c = 0; c < g.spalten.size(); ++c)
                EXPECT_NEAR(zahl(grid.TextMatrix(grid.FixedRows() + static_cast<int>(r), c)), zahl(g.zeilen[r][c]), 1e-5)
                    << g.tabelle << " " << g.spalten[c].toStdString() << " " << r;
    }
}

// Escape drops what was typed into a cell's editor: the cell keeps its value
// and the next click stores nothing.
TEST_F(EingabeBefehle, EscapeLeavesTheCellAsItWas)
{
    frmMAIN& main = demoStarten();
    mdiEINGABE& form = demoOeffnen(main);
    FlexGrid& boden = *form.msgFLX[3];
    const QString vorher = boden.TextMatrix(1, 4);
    input::doubleClick(boden, input::centre(boden, 1, 4));
    ASSERT_FALSE(form.txtFLX[3]->isHidden());
    input::type(QApplication::focusWidget(), QStringLiteral("28"));
    input::key(QApplication::focusWidget(), Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_TRUE(form.txtFLX[3]->isHidden());
    input::click(boden, input::centre(boden, 1, 1));
    EXPECT_EQ(boden.TextMatrix(1, 4), vorher);
    EXPECT_TRUE(form.txtFLX[3]->isHidden());
}

// A click on a row number picks the row that "Zeile entfernen" removes, as a
// move out of the edited cell does: a value still in the editor goes into
// its cell first; a value the check refuses keeps the editor and the row
// until the user types one it takes. The removal and the value reach the
// data set.
TEST_F(EingabeBefehle, AClickOnARowNumberPicksTheRowThatZeileEntfernenRemoves)
{
    frmMAIN& main = start();
    const struct {
        const char* name;
        const char* verweigert; // typed into the cell of z 6,00 before the click, refused
        const char* getippt;    // typed into that cell then, taken by the click
        const char* z;          // the boundaries left in the grid
        const char* e3_2;       // and stored: I1|Z
    } faelle[] = {
        {"no editor open", nullptr, nullptr, "0,00 6,00", "0|0 1|6"},
        {"a value in the editor", nullptr, "7", "0,00 7,00", "0|0 1|7"},
        {"a value the check refuses, then one it takes", "150", "7", "0,00 7,00", "0|0 1|7"},
    };
    int nummer = 0;
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString kennung = QStringLiteral("ZEILE%1").arg(++nummer);
        main.mnuNEU->trigger();
        ASSERT_TRUE(eingabe());
        mdiEINGABE& form = *eingabe();
        input::click(form.txtKEN);
        input::type(QApplication::focusWidget(), kennung);
        form.SSTab->setCurrentIndex(1);
        runEventLoop();
        FlexGrid& schichten = *form.msgFLX[0];
        QLineEdit& editor = *form.txtFLX[0];
        input::click(schichten, input::centre(schichten, 2, 1));
        input::click(form.cmdH[0]);
        for (const auto& [zeile, z] : {std::pair{1, "0"}, {2, "2,5"}, {3, "6"}}) {
            eintippen(schichten, zeile, 1, QString::fromLatin1(z));
            input::enter(QApplication::focusWidget());
        }
        ASSERT_EQ(spalte(schichten, 0), (QStringList{"0", "1", "2"}));
        ASSERT_EQ(spalte(schichten, 1), (QStringList{"0,00", "2,50", "6,00"}));
        ASSERT_EQ(schichten.Row(), 3);

        const QPoint nummer1 = input::centre(schichten, 2, 0);
        if (fall.verweigert) {
            eintippen(schichten, 3, 1, QString::fromLatin1(fall.verweigert));
            dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Zahlenwert außerhalb der vorgegeben Schranken"),
                                 QStringLiteral("MSFlexGrid / Spalte z"));
            input::click(schichten, nummer1);
            dialogs.verifyConsumed();
            EXPECT_FALSE(editor.isHidden());
            EXPECT_EQ(editor.text(), QString::fromLatin1(fall.verweigert));
            EXPECT_EQ(QApplication::focusWidget(), &editor);
            EXPECT_EQ(schichten.Row(), 3);
            EXPECT_EQ(schichten.TextMatrix(3, 1), QStringLiteral("6,00"));
            input::type(QApplication::focusWidget(), QString::fromLatin1(fall.getippt));
        } else if (fall.getippt) {
            eintippen(schichten, 3, 1, QString::fromLatin1(fall.getippt));
        }
        input::click(schichten, nummer1);
        EXPECT_TRUE(editor.isHidden());
        EXPECT_EQ(schichten.Row(), 2);
        EXPECT_EQ(schichten.Col(), 1);
        input::click(form.cmdW[0]);
        EXPECT_EQ(spalte(schichten, 0).join(u' ').toStdString(), "0 1");
        EXPECT_EQ(spalte(schichten, 1).join(u' ').toStdString(), fall.z);

        input::key(QApplication::focusWidget(), Qt::Key_S, QStringLiteral("\x13"), Qt::ControlModifier);
        expectInputMode(false);
        const QString grenzen =
            QStringLiteral("SELECT I1, Z FROM E3_2 WHERE ID = (SELECT ID FROM E1 WHERE KEN = ?) ORDER BY I1");
        EXPECT_EQ(rows(grenzen, {Variant(kennung)}).join(u' ').toStdString(), fall.e3_2);
    }
}

// Scripted dialogs after whose message boxes no window is active again: the
// window system gives the activation back to none, as the offscreen
// platform does after a real box. The main window's controls still get
// the keys and clicks sent to them, but no focus event comes.
class DialogsLeavingNoWindowActive : public ScriptedDialogs {
protected:
    Result showMsgBox(const QString& text, Buttons buttons, Icon icon, const QString& title) override
    {
        const Result result = ScriptedDialogs::showMsgBox(text, buttons, icon, title);
        QApplication::setActiveWindow(nullptr);
        return result;
    }
};

// The user's sequence around the warning of an empty key: the click that
// would leave the empty key box is refused and does nothing where it
// landed; every key and click after it acts as usual, and Ctrl+S stores
// what they did under the key typed after the warning. So whether the box
// gives the main window its activation back or not.
TEST_F(EingabeBefehle, AfterTheEmptyKeyWarningEveryKeyAndClickActsAsUsual)
{
    frmMAIN& main = demoStarten();
    // Where the user's keys go: the main window's focus widget, whether the
    // window is active or not.
    const auto tastatur = [&main] { return main.focusWidget(); };
    const auto zelle = [](mdiEINGABE& f) {
        FlexGrid& boden = *f.msgFLX[3];
        input::click(boden, input::centre(boden, 1, 1));
    };
    const auto einfuegen = [](mdiEINGABE& f) { input::click(f.cmdH[3]); };
    const struct {
        const char* name;
        std::function<void(mdiEINGABE&)> verweigert; // the click the warning refuses
        std::function<void(mdiEINGABE&)> dann;       // what the user does after typing the key
        const char* schichten; // the rows of I1, GAZ, GAX, C, PH, AD, DE stored for W2
    } faelle[] = {
        {"γz typed into its cell", zelle,
         [&](mdiEINGABE& f) {
             FlexGrid& boden = *f.msgFLX[3];
             input::doubleClick(boden, input::centre(boden, 1, 1));
             ASSERT_FALSE(f.txtFLX[3]->isHidden());
             input::type(tastatur(), QStringLiteral("19"));
             input::enter(tastatur());
         },
         "0|19|0|0|30|0|20"},
        {"Zeile einfügen", zelle, einfuegen, "0|||||| 1|18|0|0|30|0|20"},
        {"Zeile einfügen refused, then clicked", einfuegen, einfuegen, "0|||||| 1|18|0|0|30|0|20"},
        {"Zeile einfügen, Zeile entfernen of the old layer", zelle,
         [&](mdiEINGABE& f) {
             einfuegen(f);
             FlexGrid& boden = *f.msgFLX[3];
             ASSERT_EQ(boden.Rows() - boden.FixedRows(), 2);
             input::click(boden, input::centre(boden, 2, 1));
             input::click(f.cmdW[3]);
         },
         "0||||||"},
    };
    for (const bool aktivDanach : {true, false}) {
        for (const auto& fall : faelle) {
            SCOPED_TRACE(testing::Message() << fall.name << (aktivDanach ? "" : ", no window active after the box"));
            run(workCopy(), "DELETE FROM E1 WHERE KEN = 'W2';");
            mdiEINGABE& form = mitLeeremSchluessel(main);
            FlexGrid& boden = *form.msgFLX[3];

            std::optional<DialogsLeavingNoWindowActive> ohneAktivierung;
            ScriptedDialogs& boxes = aktivDanach ? dialogs : ohneAktivierung.emplace();
            boxes.expectMsgBox(Dialogs::OK, QStringLiteral("Datensatzkennzeichnung fehlt!"),
                               QStringLiteral("Datenfehler"));
            fall.verweigert(form);
            runEventLoop();
            boxes.verifyConsumed();
            EXPECT_EQ(tastatur(), form.txtKEN);
            EXPECT_TRUE(form.txtFLX[3]->isHidden());
            EXPECT_EQ(boden.Rows() - boden.FixedRows(), 1);

            input::type(tastatur(), QStringLiteral("W2"));
            EXPECT_EQ(form.txtKEN->text(), QStringLiteral("W2"));
            fall.dann(form);
            input::key(tastatur(), Qt::Key_S, QStringLiteral("\x13"), Qt::ControlModifier);
            expectInputMode(false);
            EXPECT_EQ(rows(QStringLiteral("SELECT I1, GAZ, GAX, C, PH, AD, DE FROM E4_1 WHERE ID = "
                                          "(SELECT ID FROM E1 WHERE KEN = 'W2') ORDER BY I1"))
                          .join(u' ')
                          .toStdString(),
                      fall.schichten);
            if (eingabe())
                main.stbMAIN_PanelClick(9);
            // The user comes back to the program.
            QApplication::setActiveWindow(&main);
        }
    }
}

// Tab and Shift+Tab from an empty key box move the focus within the form as
// the frame hosts it, and are refused as a click there is: the warning once,
// the focus stays in the key box, and the keys after it act as usual; with
// the key typed, the same key moves on to the next (previous) control of the
// form. So whether the box gives the main window its activation back or not.
TEST_F(EingabeBefehle, TabAndShiftTabFromAnEmptyKeyAreRefusedInTheHostedForm)
{
    frmMAIN& main = demoStarten();
    const auto tastatur = [&main] { return main.focusWidget(); };
    const struct {
        const char* name;
        int taste;
        const char* text;
        Qt::KeyboardModifiers modifiers;
        std::function<QWidget*(mdiEINGABE&)> danach; // where the key leads once the key box holds a key
    } richtungen[] = {
        {"Tab", Qt::Key_Tab, "\t", Qt::NoModifier, [](mdiEINGABE& f) -> QWidget* { return f.txtKOM; }},
        // The key box comes first in the form; before it comes the last
        // control of the page, round the form.
        {"Shift+Tab", Qt::Key_Backtab, "", Qt::ShiftModifier, [](mdiEINGABE& f) -> QWidget* { return f.cmdE[3]; }},
    };
    for (const bool aktivDanach : {true, false}) {
        for (const auto& richtung : richtungen) {
            SCOPED_TRACE(testing::Message() << richtung.name << (aktivDanach ? "" : ", no window active after the box"));
            const auto druecken = [&] {
                input::key(tastatur(), richtung.taste, QString::fromLatin1(richtung.text), richtung.modifiers);
                runEventLoop();
            };
            mdiEINGABE& form = mitLeeremSchluessel(main);

            std::optional<DialogsLeavingNoWindowActive> ohneAktivierung;
            ScriptedDialogs& boxes = aktivDanach ? dialogs : ohneAktivierung.emplace();
            boxes.expectMsgBox(Dialogs::OK, QStringLiteral("Datensatzkennzeichnung fehlt!"),
                               QStringLiteral("Datenfehler"));
            druecken();
            boxes.verifyConsumed();
            EXPECT_EQ(tastatur(), form.txtKEN);

            input::type(tastatur(), QStringLiteral("W2"));
            EXPECT_EQ(form.txtKEN->text(), QStringLiteral("W2"));
            druecken();
            EXPECT_EQ(tastatur(), richtung.danach(form));
            main.stbMAIN_PanelClick(9);
            expectInputMode(false);
            // The user comes back to the program.
            QApplication::setActiveWindow(&main);
        }
    }
}

// Ctrl+Tab and Ctrl+Shift+Tab turn the page of the form as the frame hosts
// it, from whatever control has the focus, and the form stays in front: a
// value still in a cell's editor goes into its cell first, so that Ctrl+S
// stores it.
TEST_F(EingabeBefehle, CtrlTabTurnsThePageOfTheHostedFormAndKeepsItInFront)
{
    frmMAIN& main = demoStarten();
    const auto gamma19 = [](mdiEINGABE& f) { eintippen(*f.msgFLX[3], 1, 1, QStringLiteral("19")); };
    const struct {
        const char* name;
        int seite;                              // the page the user is on
        std::function<void(mdiEINGABE&)> zuvor; // where the user puts the focus, what he types
        int taste;
        int danach;      // the page afterwards
        const char* gaz; // γz stored by Ctrl+S afterwards
    } faelle[] = {
        {"γz typed into its cell", 2, gamma19, Qt::Key_Tab, 3, "19"},
        {"γz typed into its cell, Ctrl+Shift+Tab", 2, gamma19, Qt::Key_Backtab, 1, "19"},
        {"grid cell", 2, [](mdiEINGABE& f) { input::click(*f.msgFLX[3], input::centre(*f.msgFLX[3], 1, 4)); },
         Qt::Key_Tab, 3, "18"},
        {"list box", 0, [](mdiEINGABE& f) { f.cboETYP->setFocus(Qt::TabFocusReason); }, Qt::Key_Tab, 1, "18"},
        {"text box", 2, [](mdiEINGABE& f) { f.txtFGA->setFocus(Qt::TabFocusReason); }, Qt::Key_Backtab, 1, "18"},
        {"key box", 1, [](mdiEINGABE& f) { f.txtKEN->setFocus(Qt::TabFocusReason); }, Qt::Key_Tab, 2, "18"},
        // The demo data set is computed deterministically: its last page is
        // disabled, and the turn goes round the form over it.
        {"last enabled page", 4, [](mdiEINGABE& f) { f.txtGAGAZ->setFocus(Qt::TabFocusReason); }, Qt::Key_Tab, 0,
         "18"},
        {"first page, Ctrl+Shift+Tab", 0, [](mdiEINGABE& f) { f.cboETYP->setFocus(Qt::TabFocusReason); },
         Qt::Key_Backtab, 4, "18"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        mdiEINGABE& form = demoOeffnen(main);
        form.SSTab->setCurrentIndex(fall.seite);
        runEventLoop();
        ASSERT_FALSE(form.SSTab->isTabEnabled(5)) << "the probabilistic page of a deterministic data set";
        fall.zuvor(form);
        const bool zurueck = fall.taste == Qt::Key_Backtab;
        input::withCtrl(fall.taste, zurueck ? QString() : QStringLiteral("\t"),
                        zurueck ? Qt::ShiftModifier : Qt::NoModifier);
        runEventLoop();
        EXPECT_EQ(form.SSTab->currentIndex(), fall.danach);
        EXPECT_EQ(main.ActiveForm(), &form);
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(form.txtFLX[3]->isHidden());
        EXPECT_TRUE(form.isAncestorOf(QApplication::focusWidget()));

        dialogs.expectMsgBox(Dialogs::Yes, QStringLiteral("überschrieben"));
        input::key(QApplication::focusWidget(), Qt::Key_S, QStringLiteral("\x13"), Qt::ControlModifier);
        dialogs.verifyConsumed();
        expectInputMode(false);
        EXPECT_EQ(rows(QStringLiteral("SELECT GAZ FROM E4_1 WHERE ID = 1")), QStringList{fall.gaz});
        run(workCopy(), "UPDATE E4_1 SET GAZ = 18 WHERE ID = 1;");
    }

    // 150° is no friction angle: the check's warning, and the page and the
    // editor stay.
    mdiEINGABE& form = demoOeffnen(main);
    form.SSTab->setCurrentIndex(2);
    runEventLoop();
    eintippen(*form.msgFLX[3], 1, 4, QStringLiteral("150"));
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Zahlenwert außerhalb der vorgegeben Schranken"));
    input::withCtrl(Qt::Key_Tab, QStringLiteral("\t"));
    runEventLoop();
    dialogs.verifyConsumed();
    EXPECT_EQ(form.SSTab->currentIndex(), 2);
    EXPECT_EQ(main.ActiveForm(), &form);
    EXPECT_FALSE(form.txtFLX[3]->isHidden());
    EXPECT_EQ(form.txtFLX[3]->text(), QStringLiteral("150"));
}

// The layer boundaries and the soil layers of the demo data set as stored:
// I1|Z and I1|GAZ|GAX|C|PH|AD|DE.
constexpr const char* kGrenzenSql = "SELECT I1, Z FROM E3_2 WHERE ID = 1 ORDER BY I1";
constexpr const char* kSchichtenSql = "SELECT I1, GAZ, GAX, C, PH, AD, DE FROM E4_1 WHERE ID = 1 ORDER BY I1";

// Every data row of a grid, its cells joined by "|", the rows by " ", and
// whether the grid is switched on.
std::string zeilen(const FlexGrid& g)
{
    QStringList out;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        QStringList zellen;
        for (int c = 0; c < g.Cols(); ++c)
            zellen << g.TextMatrix(r, c);
        out << zellen.join(u'|');
    }
    out << (g.Enabled() ? QStringLiteral("an") : QStringLiteral("aus"));
    return out.join(u' ').toStdString();
}

// "Zeile entfernen", "Zeile einfügen", "Einfügen" and Ctrl+V on the grid
// after a value the check refuses do nothing: the warning, every row as it
// was, the editor on its cell with the focus. The value typed then goes
// into that cell alone, and the save stores every other field as it was. On
// the middle and the last of three layer boundaries and on the only soil
// layer.
TEST_F(EingabeBefehle, ARowCommandOrAPasteAfterARefusedValueDoesNothing)
{
    frmMAIN& main = demoStarten();
    const auto knopf = [](std::array<QPushButton*, 5> mdiEINGABE::*knoepfe) {
        return [knoepfe](mdiEINGABE& form, int n) { input::click((form.*knoepfe)[n]); };
    };
    // The focus taken from the editor by a click on the control before the
    // grid and brought back to the grid by Tab; the editor keeps its value
    // until Ctrl+V on the grid itself.
    const auto ctrlVAufDemGrid = [](mdiEINGABE& form, int n) {
        QWidget* davor = form.msgFLX[n]->focusProxy()->previousInFocusChain();
        while (!davor->isVisible() || !(davor->focusPolicy() & Qt::TabFocus))
            davor = davor->previousInFocusChain();
        input::click(davor);
        input::key(QApplication::focusWidget(), Qt::Key_Tab, QStringLiteral("\t"));
        EXPECT_EQ(QApplication::focusWidget(), form.msgFLX[n]->focusProxy());
        EXPECT_FALSE(form.txtFLX[n]->isHidden());
        input::withCtrl(Qt::Key_V, QStringLiteral("\x16"));
    };
    const struct {
        const char* name;
        std::function<void(mdiEINGABE&, int)> geben;
    } befehle[] = {
        {"Zeile entfernen", knopf(&mdiEINGABE::cmdW)},
        {"Zeile einfügen", knopf(&mdiEINGABE::cmdH)},
        {"Einfügen", knopf(&mdiEINGABE::cmdE)},
        {"Ctrl+V on the grid", ctrlVAufDemGrid},
    };
    const struct {
        const char* getippt;
        const char* warnung;
    } verweigert[] = {
        {"150", "Zahlenwert außerhalb der vorgegeben Schranken"},
        {"abc", "Eingegebener Wert ist kein gültiges Zahlenformat!"},
    };
    const struct {
        const char* name;
        int grid, seite, row, col;
        const char* titel;
        const char* richtig;   // typed after the warning
        const char* grenzen;   // E3_2 stored afterwards
        const char* schichten; // E4_1 stored afterwards
    } zellen[] = {
        {"middle boundary", 0, 1, 2, 1, "MSFlexGrid / Spalte z", "4", "0|0 1|4 2|5", "0|18|0|0|30|0|20"},
        {"last boundary", 0, 1, 3, 1, "MSFlexGrid / Spalte z", "6", "0|0 1|3 2|6", "0|18|0|0|30|0|20"},
        {"only soil layer", 3, 2, 1, 4, "MSFlexGrid / Spalte φ", "28", "0|0 1|3 2|5", "0|18|0|0|28|0|20"},
    };
    for (const auto& zelle : zellen)
        for (const auto& befehl : befehle)
            for (const auto& wert : verweigert) {
                SCOPED_TRACE(testing::Message() << zelle.name << ", " << wert.getippt << ", " << befehl.name);
                mdiEINGABE& form = dreiGrenzenOeffnen(main, zelle.seite);
                FlexGrid& grid = *form.msgFLX[zelle.grid];
                QLineEdit& editor = *form.txtFLX[zelle.grid];
                const std::string vorher = zeilen(grid);
                QGuiApplication::clipboard()->setText(QStringLiteral("77"));

                eintippen(grid, zelle.row, zelle.col, QString::fromLatin1(wert.getippt));
                dialogs.expectMsgBox(Dialogs::OK, QString::fromUtf8(wert.warnung), QString::fromUtf8(zelle.titel));
                befehl.geben(form, zelle.grid);
                dialogs.verifyConsumed();
                EXPECT_EQ(zeilen(grid), vorher);
                EXPECT_FALSE(editor.isHidden());
                EXPECT_EQ(editor.text(), QString::fromLatin1(wert.getippt));
                const QRect zellenrahmen = grid.cellRect(zelle.row, zelle.col).translated(grid.pos());
                EXPECT_TRUE(zellenrahmen.contains(editor.geometry().center())) << "the editor over its cell";
                EXPECT_EQ(QApplication::focusWidget(), &editor);
                EXPECT_EQ(grid.Row(), zelle.row);
                EXPECT_EQ(grid.Col(), zelle.col);

                input::type(QApplication::focusWidget(), QString::fromLatin1(zelle.richtig));
                input::enter(QApplication::focusWidget());
                EXPECT_TRUE(editor.isHidden());
                dialogs.expectMsgBox(Dialogs::Yes, QStringLiteral("überschrieben"));
                input::key(QApplication::focusWidget(), Qt::Key_S, QStringLiteral("\x13"), Qt::ControlModifier);
                dialogs.verifyConsumed();
                expectInputMode(false);
                EXPECT_EQ(rows(QString::fromLatin1(kGrenzenSql)).join(u' ').toStdString(), zelle.grenzen);
                EXPECT_EQ(rows(QString::fromLatin1(kSchichtenSql)).join(u' ').toStdString(), zelle.schichten);
                if (eingabe())
                    main.stbMAIN_PanelClick(9);
            }
}

// A value the check refuses keeps the cell being edited current when the
// click that started the check went to another cell: once the value is
// corrected, the row commands act on the row being edited.
TEST_F(EingabeBefehle, AClickOnAnotherCellWithARefusedValueKeepsTheEditedRowForTheRowCommands)
{
    frmMAIN& main = demoStarten();
    const struct {
        const char* name;
        std::array<QPushButton*, 5> mdiEINGABE::*knoepfe;
        const char* z;    // the boundaries left in the grid
        const char* e3_2; // and stored
    } faelle[] = {
        {"Zeile entfernen", &mdiEINGABE::cmdW, "0,00 5,00", "0|0 1|5"},
        {"Zeile einfügen", &mdiEINGABE::cmdH, "0,00  4,00 5,00", "0|0 1| 2|4 3|5"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        mdiEINGABE& form = dreiGrenzenOeffnen(main, 1);
        FlexGrid& grenzen = *form.msgFLX[0];
        QLineEdit& editor = *form.txtFLX[0];

        eintippen(grenzen, 2, 1, QStringLiteral("150"));
        dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Zahlenwert außerhalb der vorgegeben Schranken"),
                             QStringLiteral("MSFlexGrid / Spalte z"));
        input::click(grenzen, input::centre(grenzen, 3, 1));
        dialogs.verifyConsumed();
        EXPECT_FALSE(editor.isHidden());
        EXPECT_EQ(QApplication::focusWidget(), &editor);
        EXPECT_EQ(grenzen.Row(), 2);
        EXPECT_EQ(grenzen.Col(), 1);

        input::type(QApplication::focusWidget(), QStringLiteral("4"));
        input::enter(QApplication::focusWidget());
        input::click((form.*fall.knoepfe)[0]);
        EXPECT_EQ(spalte(grenzen, 1).join(u' ').toStdString(), fall.z);
        dialogs.expectMsgBox(Dialogs::Yes, QStringLiteral("überschrieben"));
        input::key(QApplication::focusWidget(), Qt::Key_S, QStringLiteral("\x13"), Qt::ControlModifier);
        dialogs.verifyConsumed();
        expectInputMode(false);
        EXPECT_EQ(rows(QString::fromLatin1(kGrenzenSql)).join(u' ').toStdString(), fall.e3_2);
    }
}

// A value typed into a layer boundary, then another page turned to by
// mouse: the save (Ctrl+S, panel OK) and Ctrl+Tab bring the boundary's page
// to the front before they check the value, so that a warning shows beside
// its cell, and the editor keeps the focus. A value the check takes goes
// into its cell; Ctrl+Tab then turns on from the page the user was on.
TEST_F(EingabeBefehle, AValueLeftOnAnotherPageIsCheckedWithItsPageInFront)
{
    frmMAIN& main = demoStarten();
    const auto ctrlS = [&main] {
        input::key(main.focusWidget(), Qt::Key_S, QStringLiteral("\x13"), Qt::ControlModifier);
    };
    const auto panelOk = [&main] { main.stbMAIN_PanelClick(8); };
    const auto ctrlTab = [] { input::withCtrl(Qt::Key_Tab, QStringLiteral("\t")); };
    const struct {
        const char* name;
        bool geprueft; // the value refused once before the page was turned
        std::function<void()> taste;
        bool speichert; // or turns the page
    } faelle[] = {
        {"Ctrl+S", false, ctrlS, true},
        {"Ctrl+S after a warning", true, ctrlS, true},
        {"panel OK", false, panelOk, true},
        {"panel OK after a warning", true, panelOk, true},
        {"Ctrl+Tab", false, ctrlTab, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        mdiEINGABE& form = dreiGrenzenOeffnen(main, 1);
        FlexGrid& grenzen = *form.msgFLX[0];
        QLineEdit& editor = *form.txtFLX[0];
        const auto seiteZeigen = [&](int seite) {
            QTabBar& reiter = *form.SSTab->tabBar();
            const QPoint at = reiter.tabRect(seite).center();
            input::mouse(&reiter, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
            input::mouse(&reiter, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
            runEventLoop();
            EXPECT_EQ(form.SSTab->currentIndex(), seite);
        };

        eintippen(grenzen, 2, 1, QStringLiteral("150"));
        if (fall.geprueft) {
            dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Schranken"), QStringLiteral("MSFlexGrid / Spalte z"));
            input::enter(QApplication::focusWidget());
            dialogs.verifyConsumed();
        }
        seiteZeigen(3);
        {
            DialogsLettingEventsIn boxes;
            boxes.whileNextBoxShown = [&] {
                EXPECT_EQ(form.SSTab->currentIndex(), 1) << "the page shown with the warning";
                EXPECT_TRUE(editor.isVisible());
            };
            boxes.expectMsgBox(Dialogs::OK, QStringLiteral("Schranken"), QStringLiteral("MSFlexGrid / Spalte z"));
            fall.taste();
            runEventLoop();
        }
        expectInputMode(true);
        EXPECT_EQ(form.SSTab->currentIndex(), 1);
        EXPECT_EQ(editor.text(), QStringLiteral("150"));
        EXPECT_EQ(QApplication::focusWidget(), &editor);

        // Corrected, then left on another page again.
        input::type(QApplication::focusWidget(), QStringLiteral("4"));
        seiteZeigen(3);
        if (!fall.speichert) {
            fall.taste();
            runEventLoop();
            EXPECT_EQ(form.SSTab->currentIndex(), 4);
            EXPECT_TRUE(editor.isHidden());
            EXPECT_EQ(grenzen.TextMatrix(2, 1), QStringLiteral("4,00"));
        }
        dialogs.expectMsgBox(Dialogs::Yes, QStringLiteral("überschrieben"));
        (fall.speichert ? fall.taste : ctrlS)();
        dialogs.verifyConsumed();
        expectInputMode(false);
        EXPECT_EQ(rows(QString::fromLatin1(kGrenzenSql)).join(u' ').toStdString(), "0|0 1|4 2|5");
    }
}

} // namespace
