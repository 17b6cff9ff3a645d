// Keys of the input form and the data-set key check.
#include "EingabeFixture.h"
#include "UserInput.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

void taste(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text = {})
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &down);
}

using TastenTest = EingabeTest;

TEST_F(TastenTest, CtrlSSavesThroughPanelOkAndAltQEnds)
{
    taste(form->txtKEN, Qt::Key_S, Qt::ControlModifier);
    taste(form->msgFLX[3]->focusProxy(), Qt::Key_S, Qt::ControlModifier);
    taste(form->cboETYP, Qt::Key_Q, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(frame.calls, (QStringList{"panel 8", "panel 8", "Beenden"}));
}

// A key the form takes as a command ends there: nothing of it reaches the
// text box, the grid or the grid's editor that has the focus.
TEST_F(TastenTest, CommandKeysTypeNothingIntoTheFocusedControl)
{
    zeigen(2);
    const auto altQ = [](QWidget* ziel) { taste(ziel, Qt::Key_Q, Qt::AltModifier, QStringLiteral("q")); };
    const auto ctrlS = [](QWidget* ziel) { taste(ziel, Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13")); };

    form->txtPV->setText(QStringLiteral("22"));
    altQ(form->txtPV);
    ctrlS(form->txtPV);
    EXPECT_EQ(form->txtPV->text(), QStringLiteral("22"));

    FlexGrid& boden = *form->msgFLX[3];
    QLineEdit& editor = *form->txtFLX[3];
    input::click(boden, input::centre(boden, 1, 1));
    altQ(boden.focusProxy());
    taste(boden.focusProxy(), Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    EXPECT_TRUE(editor.isHidden()) << "no key of a command opens the editor";
    input::type(boden.focusProxy(), QStringLiteral("1"));
    input::type(&editor, QStringLiteral("9"));
    altQ(&editor);
    ctrlS(&editor);
    EXPECT_EQ(editor.text(), QStringLiteral("19"));
    input::enter(&editor);
    EXPECT_EQ(boden.TextMatrix(1, 1), QStringLiteral("19,00"));
    EXPECT_EQ(frame.calls, (QStringList{"Beenden", "panel 8", "Beenden", "Beenden", "panel 8"}));
}

// Tab and Shift+Tab leave a cell's editor with its value for the next or
// the one before in reading order, Up and Down for the row above or below.
// From the grid's last (first) cell Tab (Shift+Tab) goes on to the next
// (previous) control; Up and Down stop at the edge and the cell stays
// current. On a current cell with no editor open the keys move alike. A
// refused value keeps the editor where it is, whichever key and row.
TEST_F(TastenTest, KeysThatLeaveACellKeepItsValueAndMoveOn)
{
    zeigen(2);
    FlexGrid& boden = *form->msgFLX[3];
    QLineEdit& editor = *form->txtFLX[3];
    boden.Rows(3); // two layers
    QWidget* const imGrid = boden.focusProxy();
    QWidget* const davor = form->txtFGA; // the control before the soil grid
    const struct {
        int row, col;      // the cell clicked first; 0: the current one
        const char* typed; // empty: the key goes to the grid, no editor open
        int key;
        QString text;
        int toRow, toCol;  // the current cell afterwards
        const char* cell;  // what the cell the key left holds
        QWidget* focus;    // where the focus is afterwards
    } schritte[] = {
        {1, 1, "18", Qt::Key_Tab, "\t", 1, 2, "18,00", imGrid},
        {0, 0, "0", Qt::Key_Tab, "\t", 1, 3, "0,00", imGrid},
        {0, 0, "5", Qt::Key_Backtab, {}, 1, 2, "5,00", imGrid},
        {0, 0, "7", Qt::Key_Down, {}, 2, 2, "7,00", imGrid},
        {0, 0, "6", Qt::Key_Down, {}, 2, 2, "6,00", imGrid},
        {0, 0, "4", Qt::Key_Up, {}, 1, 2, "4,00", imGrid},
        {0, 0, "3", Qt::Key_Up, {}, 1, 2, "3,00", imGrid},
        {1, 6, "20", Qt::Key_Tab, "\t", 2, 1, "20,0", imGrid},
        {0, 0, "17", Qt::Key_Backtab, {}, 1, 6, "17,00", imGrid},
        {2, 6, "15", Qt::Key_Tab, "\t", 2, 6, "15,0", form->cmdH[3]},
        {1, 1, "16", Qt::Key_Backtab, {}, 1, 1, "16,00", davor},
        // No editor open.
        {1, 1, "", Qt::Key_Tab, "\t", 1, 2, "16,00", imGrid},
        {0, 0, "", Qt::Key_Tab, "\t", 1, 3, "3,00", imGrid},
        {0, 0, "", Qt::Key_Backtab, {}, 1, 2, "5,00", imGrid},
        {0, 0, "", Qt::Key_Down, {}, 2, 2, "3,00", imGrid},
        {0, 0, "", Qt::Key_Down, {}, 2, 2, "4,00", imGrid},
        {0, 0, "", Qt::Key_Up, {}, 1, 2, "4,00", imGrid},
        {0, 0, "", Qt::Key_Up, {}, 1, 2, "3,00", imGrid},
        {1, 6, "", Qt::Key_Tab, "\t", 2, 1, "20,0", imGrid},
        {0, 0, "", Qt::Key_Backtab, {}, 1, 6, "17,00", imGrid},
        {2, 6, "", Qt::Key_Tab, "\t", 2, 6, "15,0", form->cmdH[3]},
        {1, 1, "", Qt::Key_Backtab, {}, 1, 1, "16,00", davor},
        // Down (Up) out of an editor stops at the cell Tab (Shift+Tab) leaves
        // the grid from; the keys go on from there.
        {2, 6, "14", Qt::Key_Down, {}, 2, 6, "14,0", imGrid},
        {0, 0, "", Qt::Key_Tab, "\t", 2, 6, "14,0", form->cmdH[3]},
        {1, 1, "13", Qt::Key_Up, {}, 1, 1, "13,00", imGrid},
        {0, 0, "", Qt::Key_Backtab, {}, 1, 1, "13,00", davor},
    };
    for (const auto& s : schritte) {
        SCOPED_TRACE(testing::Message() << "(" << s.row << ", " << s.col << ") " << s.typed << " then key " << s.key);
        if (s.row > 0)
            input::click(boden, input::centre(boden, s.row, s.col));
        const int zeile = boden.Row(), spalte = boden.Col();
        const QString typed = QString::fromLatin1(s.typed);
        input::type(boden.focusProxy(), typed.left(1));
        input::type(&editor, typed.mid(1));
        const Qt::KeyboardModifiers shift = s.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
        input::key(QApplication::focusWidget(), s.key, s.text, shift);
        EXPECT_TRUE(editor.isHidden());
        EXPECT_EQ(boden.TextMatrix(zeile, spalte), QString::fromLatin1(s.cell));
        EXPECT_EQ(boden.Row(), s.toRow);
        EXPECT_EQ(boden.Col(), s.toCol);
        EXPECT_EQ(QApplication::focusWidget(), s.focus);
    }

    // Refused in the second row too, where Up and Shift+Tab have a row to
    // move to, and at the cells where Tab and Shift+Tab leave the grid: the
    // focus stays in the editor.
    const struct {
        int row, col;
        int key;
        QString text;
    } verweigert[] = {
        {1, 4, Qt::Key_Tab, "\t"},  {1, 4, Qt::Key_Down, {}}, {2, 4, Qt::Key_Tab, "\t"},
        {2, 4, Qt::Key_Backtab, {}}, {2, 4, Qt::Key_Up, {}},   {2, 4, Qt::Key_Down, {}},
        {2, 6, Qt::Key_Tab, "\t"},  {1, 1, Qt::Key_Backtab, {}},
    };
    for (const auto& v : verweigert) {
        SCOPED_TRACE(testing::Message() << "(" << v.row << ", " << v.col << "), key " << v.key);
        input::click(boden, input::centre(boden, v.row, v.col));
        input::type(boden.focusProxy(), QStringLiteral("1"));
        input::type(&editor, QStringLiteral("50"));
        dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Zahlenwert außerhalb der vorgegeben Schranken"));
        const Qt::KeyboardModifiers shift = v.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
        input::key(&editor, v.key, v.text, shift);
        dialogs.verifyConsumed();
        EXPECT_FALSE(editor.isHidden());
        EXPECT_EQ(editor.text(), QStringLiteral("150"));
        EXPECT_EQ(boden.Row(), v.row);
        EXPECT_EQ(boden.Col(), v.col);
        EXPECT_EQ(QApplication::focusWidget(), &editor);
        input::key(&editor, Qt::Key_Escape, QStringLiteral("\x1b"));
    }
}

// The user's own example: a value, Tab, Tab past the next cell, two more
// values with Tab, Shift+Tab back past two cells to one more value. Each
// value reaches the data set in its own field, the skipped ones keep theirs.
TEST_F(TastenTest, TabPastACellKeepsWhatIsTypedNext)
{
    zeigen(2);
    fuellen(3, {{"0", "18,00", "9,00", "0,00", "30,0", "0,00", "20,0"}});
    FlexGrid& boden = *form->msgFLX[3];
    input::click(boden, input::centre(boden, 1, 1));
    tippen(QStringLiteral("17\t\t3\t4\t"));
    for (int i = 0; i < 3; ++i)
        shiftTab();
    tippen(QStringLiteral("8\t"));
    EXPECT_TRUE(form->txtFLX[3]->isHidden());
    ASSERT_TRUE(form->OK(1));
    EXPECT_EQ(abfrage("SELECT GAZ, GAX, C, PH, AD, DE FROM E4_1 WHERE ID=1 ORDER BY I1"), "17:8:3:4:0:20");
}

// The user's own example on the last cell: a value, Tab, one more digit,
// Ctrl+S. Tab takes the value into its cell and the focus on to the row
// button after the grid, where the digit types nothing; the data set gets
// the value.
TEST_F(TastenTest, TabFromTheLastCellKeepsItsValueFromWhatIsTypedNext)
{
    zeigen(2);
    fuellen(3, {{"0", "19,00", "10,00", "5,00", "30,0", "2,00", "20,0"}});
    FlexGrid& boden = *form->msgFLX[3];
    input::click(boden, input::centre(boden, 1, 6));
    tippen(QStringLiteral("18\t5"));
    EXPECT_EQ(QApplication::focusWidget(), form->cmdH[3]);
    EXPECT_TRUE(form->txtFLX[3]->isHidden());
    EXPECT_EQ(boden.Rows(), 2);
    EXPECT_EQ(boden.TextMatrix(1, 6), QStringLiteral("18,0"));
    input::key(QApplication::focusWidget(), Qt::Key_S, QStringLiteral("\x13"), Qt::ControlModifier);
    EXPECT_EQ(frame.calls, QStringList{"panel 8"});
    // What the panel does: what an editor still holds belongs to the save.
    ASSERT_TRUE(form->EINGABEUEBERNEHMEN());
    ASSERT_TRUE(form->OK(1));
    EXPECT_EQ(abfrage("SELECT I1, GAZ, GAX, C, PH, AD, DE FROM E4_1 WHERE ID=1 ORDER BY I1"), "0:19:10:5:30:2:18");
}

// Ctrl+Tab and Ctrl+Shift+Tab on a grid are the tab control's: they turn
// to the next or the previous page, and the grid's current cell and its
// value stay as they are.
TEST_F(TastenTest, CtrlTabOnAGridTurnsThePageAndLeavesTheCell)
{
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        int page;
    } tasten[] = {
        {Qt::Key_Tab, Qt::ControlModifier, 3},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1},
    };
    for (const auto& t : tasten) {
        SCOPED_TRACE(testing::Message() << "key " << t.key);
        zeigen(2);
        fuellen(3, {{"0", "19,00", "10,00", "5,00", "30,0", "2,00", "20,0"}});
        FlexGrid& boden = *form->msgFLX[3];
        input::click(boden, input::centre(boden, 1, 3));
        input::key(boden.focusProxy(), t.key, QStringLiteral("\t"), t.modifiers);
        EXPECT_EQ(form->SSTab->currentIndex(), t.page);
        EXPECT_TRUE(form->txtFLX[3]->isHidden());
        EXPECT_EQ(boden.Row(), 1);
        EXPECT_EQ(boden.Col(), 3);
        EXPECT_EQ(boden.TextMatrix(1, 3), QStringLiteral("5,00"));
    }
}

TEST_F(TastenTest, KeypadDecimalKeyTypesTheUsersSeparator)
{
    for (const QString& separator : {QStringLiteral(","), QStringLiteral(".")}) {
        context.dezimalpunkt = separator;
        form->txtPV->setText(QStringLiteral("2"));
        form->txtPV->setCursorPosition(1);
        taste(form->txtPV, Qt::Key_Period, Qt::KeypadModifier, QStringLiteral("."));
        taste(form->txtPV, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        EXPECT_EQ(form->txtPV->text(), QStringLiteral("2") + separator + u'5');
    }
}

TEST_F(TastenTest, EmptyKeyKeepsTheFocusAndIsRefusedInBothLanguages)
{
    form->show();
    form->activateWindow();
    form->txtKEN->setFocus();
    QApplication::processEvents();
    form->txtKEN->setText(QStringLiteral("   "));
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Datensatzkennzeichnung fehlt!"), QStringLiteral("Datenfehler"));
    form->txtKOM->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    dialogs.verifyConsumed();
    EXPECT_TRUE(form->txtKEN->hasFocus());

    form->txtKEN->setText(QStringLiteral("A1"));
    form->txtKOM->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(form->txtKOM->hasFocus());

    context.sprache = 1;
    form = std::make_unique<mdiEINGABE>();
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("File name is missing!"), QStringLiteral("Data error"));
    EXPECT_FALSE(form->KENPRUEFEN());
}

// With an empty key, a click elsewhere in the form is refused by the key
// check: the focus stays in the key box and the click does nothing where it
// landed (no editor, no row, no paste).
TEST_F(TastenTest, AClickTheKeyCheckRefusesDoesNothingWhereItLanded)
{
    form->show();
    form->activateWindow();
    form->SSTab->setCurrentIndex(1);
    QApplication::processEvents();
    FlexGrid& grenzen = *form->msgFLX[0];
    const int zeilen = grenzen.Rows();
    const auto zurueckImSchluessel = [&] {
        QApplication::processEvents();
        dialogs.verifyConsumed();
        EXPECT_TRUE(form->txtKEN->hasFocus());
        EXPECT_TRUE(form->txtFLX[0]->isHidden());
        EXPECT_EQ(grenzen.Rows(), zeilen);
        EXPECT_EQ(grenzen.Row(), 1);
    };

    form->txtKEN->setFocus();
    QApplication::processEvents();
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Datensatzkennzeichnung fehlt!"), QStringLiteral("Datenfehler"));
    // A cell other than the current one: it does not become current.
    ASSERT_EQ(grenzen.Row(), 1);
    input::doubleClick(grenzen, input::centre(grenzen, 2, 1));
    zurueckImSchluessel();

    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Datensatzkennzeichnung fehlt!"));
    input::click(form->cmdH[0]);
    zurueckImSchluessel();

    // With a key the same clicks do what they are for.
    form->txtKEN->setText(QStringLiteral("K1"));
    input::click(form->cmdH[0]);
    EXPECT_EQ(grenzen.Rows(), zeilen + 1);
}

// The grid events as the form wires them, driven through the form's own
// widgets: each reaches the grid of its own index and does its work.
TEST_F(TastenTest, GridEventsOfTheFormReachTheirGrid)
{
    zeigen(2);
    FlexGrid& boden = *form->msgFLX[3];
    QLineEdit& editor = *form->txtFLX[3];
    boden.TextMatrix(1, 1, QStringLiteral("18,00"));
    boden.TextMatrix(1, 4, QStringLiteral("30,0"));

    // A double click opens the editor over the cell with its text; Enter
    // commits, formatted by the column.
    input::doubleClick(boden, input::centre(boden, 1, 1));
    ASSERT_FALSE(editor.isHidden());
    EXPECT_EQ(editor.text(), QStringLiteral("18,00"));
    editor.setText(QStringLiteral("19"));
    input::enter(&editor);
    EXPECT_TRUE(editor.isHidden());
    EXPECT_EQ(boden.TextMatrix(1, 1), QStringLiteral("19,00"));

    // A key typed on the grid opens the editor with that key.
    input::click(boden, input::centre(boden, 1, 4));
    input::type(boden.focusProxy(), QStringLiteral("3"));
    ASSERT_FALSE(editor.isHidden());
    EXPECT_EQ(editor.text(), QStringLiteral("3"));
    input::type(&editor, QStringLiteral("2"));
    input::enter(&editor);
    EXPECT_EQ(boden.TextMatrix(1, 4), QStringLiteral("32,0"));

    // Ctrl+C and the copy button copy the current cell; Ctrl+V and the
    // paste button paste into it.
    QClipboard* ablage = QGuiApplication::clipboard();
    input::click(boden, input::centre(boden, 1, 1));
    input::key(boden.focusProxy(), Qt::Key_C, QStringLiteral("\x03"), Qt::ControlModifier);
    EXPECT_EQ(ablage->text(), QStringLiteral("19,00"));
    input::click(boden, input::centre(boden, 1, 4));
    form->cmdK[3]->click();
    EXPECT_EQ(ablage->text(), QStringLiteral("32,0"));
    ablage->setText(QStringLiteral("21"));
    input::click(boden, input::centre(boden, 1, 1));
    input::key(boden.focusProxy(), Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(boden.TextMatrix(1, 1), QStringLiteral("21"));
    ablage->setText(QStringLiteral("33"));
    input::click(boden, input::centre(boden, 1, 4));
    form->cmdE[3]->click();
    EXPECT_EQ(boden.TextMatrix(1, 4), QStringLiteral("33"));

    // The row buttons insert a row at the current one and remove it again.
    const int zeilen = boden.Rows();
    input::click(boden, input::centre(boden, 1, 1));
    form->cmdH[3]->click();
    EXPECT_EQ(boden.Rows(), zeilen + 1);
    EXPECT_EQ(boden.TextMatrix(2, 1), QStringLiteral("21")) << "the row moved down";
    input::click(boden, input::centre(boden, 1, 1));
    form->cmdW[3]->click();
    EXPECT_EQ(boden.Rows(), zeilen);
    EXPECT_EQ(boden.TextMatrix(1, 1), QStringLiteral("21"));
}

TEST_F(TastenTest, RemovingSoilLayersAdjustsOnlyAtTheNextGridAction)
{
    form->msgFLX[0]->Row(2);
    form->cmdW[0]->click();
    EXPECT_EQ(form->msgFLX[0]->Rows(), 2);
    form->cmdE[1]->click(); // paste into another grid: the adjustment runs
    EXPECT_EQ(form->msgFLX[0]->Rows(), 3);
}

} // namespace
