// Keys of the input form and the data-set key check.
#include "EingabeFixture.h"
#include "UserInput.h"

#include <QApplication>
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

TEST_F(TastenTest, RemovingSoilLayersAdjustsOnlyAtTheNextGridAction)
{
    form->msgFLX[0]->Row(2);
    form->cmdW[0]->click();
    EXPECT_EQ(form->msgFLX[0]->Rows(), 2);
    form->cmdE[1]->click(); // paste into another grid: the adjustment runs
    EXPECT_EQ(form->msgFLX[0]->Rows(), 3);
}

} // namespace
