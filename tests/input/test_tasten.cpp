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

// A click as the window system delivers it: the clicked control takes the
// focus first, then gets the press and the release.
void klick(QWidget* ziel, QWidget* fokus, QPoint wo)
{
    if (fokus->focusPolicy() & Qt::ClickFocus)
        fokus->setFocus(Qt::MouseFocusReason);
    input::mouse(ziel, QEvent::MouseButtonPress, wo, Qt::LeftButton, Qt::LeftButton);
    input::mouse(ziel, QEvent::MouseButtonRelease, wo, Qt::LeftButton, Qt::NoButton);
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
    QWidget* ansicht = input::viewport(grenzen);
    const int zeilen = grenzen.Rows();
    const auto zurueckImSchluessel = [&] {
        QApplication::processEvents();
        dialogs.verifyConsumed();
        EXPECT_TRUE(form->txtKEN->hasFocus());
        EXPECT_TRUE(form->txtFLX[0]->isHidden());
        EXPECT_EQ(grenzen.Rows(), zeilen);
    };

    form->txtKEN->setFocus();
    QApplication::processEvents();
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Datensatzkennzeichnung fehlt!"), QStringLiteral("Datenfehler"));
    const QPoint zelle = input::inView(grenzen, input::centre(grenzen, 1, 1));
    klick(ansicht, grenzen.focusProxy(), zelle);
    input::mouse(ansicht, QEvent::MouseButtonDblClick, zelle, Qt::LeftButton, Qt::LeftButton);
    input::mouse(ansicht, QEvent::MouseButtonRelease, zelle, Qt::LeftButton, Qt::NoButton);
    zurueckImSchluessel();

    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Datensatzkennzeichnung fehlt!"));
    klick(form->cmdH[0], form->cmdH[0], form->cmdH[0]->rect().center());
    zurueckImSchluessel();

    // With a key the same clicks do what they are for.
    form->txtKEN->setText(QStringLiteral("K1"));
    klick(form->cmdH[0], form->cmdH[0], form->cmdH[0]->rect().center());
    EXPECT_EQ(grenzen.Rows(), zeilen + 1);
}

// The grid events as the form wires them, driven through the form's own
// widgets: each reaches the grid of its own index and does its work.
TEST_F(TastenTest, GridEventsOfTheFormReachTheirGrid)
{
    form->show();
    form->activateWindow();
    form->SSTab->setCurrentIndex(2);
    QApplication::processEvents();
    FlexGrid& boden = *form->msgFLX[3];
    QLineEdit& editor = *form->txtFLX[3];
    boden.TextMatrix(1, 1, QStringLiteral("18,00"));
    boden.TextMatrix(1, 4, QStringLiteral("30,0"));
    form->txtKEN->setText(QStringLiteral("K1"));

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
