/*
 * Tests the scale-and-options dialog frmKONTEXT11 against a real database. The fixture seeds data
 * set 1 as the active one, with method KE, and data set 2 as a bystander, then writes G0
 * plot-setting rows for pictures 10 and 11 of both. Each test loads the dialog through Form_Load,
 * types into its boxes or clicks its buttons, and reads G0 and A1 back. The boxes show stored
 * scales times ten, and OK stores them divided by ten. Messages go through the fixture's dialogs
 * fake and help requests through frame.calls.
 */
#include "ProjectFixture.h"
#include "TestFrameServices.h"
#include "frmKONTEXT11.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The exact text expected when a box holds no number in the current locale, such as "abc", "1,5,0"
// or, under English, "0,5".
const QString kKeineZahl = QStringLiteral("Eingegebener Wert ist kein gültiges Zahlenformat!");
// The exact text expected when a number falls outside 1E-06..1000000. The cases below show 0, -1,
// 2000000, 1e40 and 0.0000001 getting it, while 1000000 itself passes.
const QString kSchranken =
    QStringLiteral("Zahlenwert außerhalb der vorgegeben Schranken:\r\nMinimum: 1E-06, Maximum: 1000000");

} // namespace

// The dialog on data set 1 with the plot settings of pictures 10 and 11 and
// its row of A1 as each test lays them out.
class Kontext11Test : public ProjectFixture {
protected:
    // After SetUp, a1() reads "1:1:0:0" for data set 1, and the dialog shows 0.5, 12.5 and 2.
    void SetUp() override
    {
        ProjectFixture::SetUp();
        db.run(QStringLiteral("INSERT INTO E1 (ID, KEN, AKT) VALUES (1, 'T1', 1);"
                              "INSERT INTO E1 (ID, KEN, AKT) VALUES (2, 'T2', 0);"
                              "INSERT INTO E2 (ID, BVERF) VALUES (1, 'KE');"
                              "INSERT INTO E2 (ID, BVERF) VALUES (2, 'E0');"
                              "INSERT INTO A1 (ID, BONEU, BO0, BO1, BO2, BO3) VALUES (1, 0, 1, 1, 0, 0);"
                              "INSERT INTO A1 (ID, BONEU, BO0, BO1, BO2, BO3) VALUES (2, 0, 0, 0, 1, 1);"));
        // Length 0.05, earth-pressure scale 1.25 and load scale 0.2 for data set 1.
        massstaebe(0.05, 1.25, 0.2);
    }

    // Rows 10 and 11 of data set 1; data set 2 has rows of its own that no
    // write may touch.
    void massstaebe(double mx, double emsp, double lmsp)
    {
        // Deleting first leaves exactly one row per picture, which erwarteG0 relies on. Picture
        // 10's MX of 0.3 differs from picture 11's so a test can tell which picture the dialog
        // read. Row 11's MSP takes emsp (%2) and row 10's MSP takes lmsp (%3).
        db.run(QStringLiteral("DELETE FROM G0;"
                              "INSERT INTO G0 (ID, IDOBJEKT, MX, MY, MSP) VALUES (1, 10, 0.3, 0.3, %3);"
                              "INSERT INTO G0 (ID, IDOBJEKT, MX, MY, MSP) VALUES (1, 11, %1, %1, %2);"
                              "INSERT INTO G0 (ID, IDOBJEKT, MX, MY, MSP) VALUES (2, 10, 7, 7, 7);"
                              "INSERT INTO G0 (ID, IDOBJEKT, MX, MY, MSP) VALUES (2, 11, 7, 7, 7);")
                   .arg(mx)
                   .arg(emsp)
                   .arg(lmsp));
    }

    // Only method E0 shows the at-rest frame and enables chkBO3, as the option test shows.
    void methode(const char* BVERF)
    {
        db.run(QStringLiteral("UPDATE E2 SET BVERF = '%1' WHERE ID = 1;").arg(QLatin1String(BVERF)));
    }

    // The dialog is neither shown nor active, so these tests drive it only through clicks and
    // typed text, not focus.
    std::unique_ptr<frmKONTEXT11> laden()
    {
        auto dialog = std::make_unique<frmKONTEXT11>(nullptr);
        EXPECT_TRUE(dialog->Form_Load());
        return dialog;
    }

    // The dialog shown and active, so that the focus moves as the user
    // moves it.
    std::unique_ptr<frmKONTEXT11> zeigen()
    {
        auto dialog = laden();
        dialog->show();
        dialog->activateWindow();
        QApplication::processEvents();
        // Later focus checks depend on this window being the active one.
        EXPECT_EQ(QApplication::activeWindow(), dialog.get());
        return dialog;
    }

    // MX, MY and MSP of a picture of data set 1, as the Single values the
    // columns hold; its only row.
    void erwarteG0(int IDOBJEKT, float MX, float MY, float MSP)
    {
        SCOPED_TRACE(IDOBJEKT);
        // toSingle compares at the precision the columns hold, so 0.15 typed as "1,5" matches
        // 0.15f.
        Recordset rs(cnn, QStringLiteral("SELECT MX, MY, MSP FROM G0 WHERE ID = 1 AND IDOBJEKT = %1").arg(IDOBJEKT));
        ASSERT_FALSE(rs.eof());
        EXPECT_FLOAT_EQ(rs.value(0).toSingle(), MX);
        EXPECT_FLOAT_EQ(rs.value(1).toSingle(), MY);
        EXPECT_FLOAT_EQ(rs.value(2).toSingle(), MSP);
        // A second row would mean OK inserted instead of updating.
        rs.MoveNext();
        EXPECT_TRUE(rs.eof());
    }

    QString a1(int ID = 1)
    {
        // One "BO0:BO1:BO2:BO3" group per row, joined by '|', so a duplicated A1 row shows as two
        // groups.
        return rows(QStringLiteral("SELECT BO0, BO1, BO2, BO3 FROM A1 WHERE ID = %1").arg(ID)).join(u'|');
    }

    // Typed over the box's text, as the user types.
    static void tippen(QLineEdit& box, const QString& text)
    {
        box.selectAll();
        box.insert(text);
    }

    // What no OK of data set 1 may change.
    QStringList andereDaten()
    {
        // Data set 2's two G0 rows followed by its A1 row; expected everywhere as "2:10:7:7:7",
        // "2:11:7:7:7", "0:0:1:1".
        return rows(QStringLiteral("SELECT ID, IDOBJEKT, MX, MY, MSP FROM G0 WHERE ID = 2")) << a1(2);
    }

    TestFrameServices frame;
};

// Trailing zeros are dropped: 0.2 shows "2", 120 shows "1200" and 0 shows "0". German uses a comma
// as its separator, yet the text keeps the point.
TEST_F(Kontext11Test, ShowsEachStoredScaleTimesTenToOneDecimalWithAPointInEveryLocale)
{
    struct Fall {
        double gespeichert;
        const char* gezeigt;
    };
    // Halves go to the even digit; Single values just above a half round up.
    const Fall faelle[] = {{0.05, "0.5"}, {0.025, "0.2"}, {0.075, "0.8"}, {0.045, "0.5"},
                           {1.25, "12.5"}, {0.2, "2"},    {120, "1200"},  {0, "0"}};
    // The locale is switched before each dialog is loaded, so formatting is read at Form_Load.
    for (const QLocale& locale : {german, english}) {
        vb::setUserLocale(locale);
        for (const Fall& f : faelle) {
            SCOPED_TRACE(locale.name().toStdString() + " " + std::to_string(f.gespeichert));
            // All three boxes get the same stored value, so one expected text checks every box.
            massstaebe(f.gespeichert, f.gespeichert, f.gespeichert);
            const auto dialog = laden();
            EXPECT_EQ(dialog->txtMX->text(), QLatin1String(f.gezeigt));
            EXPECT_EQ(dialog->txtEMSP->text(), QLatin1String(f.gezeigt));
            EXPECT_EQ(dialog->txtLMSP->text(), QLatin1String(f.gezeigt));
        }
    }
}

// The boxes show 0.5, 12.5 and 2 from the SetUp values.
TEST_F(Kontext11Test, LengthsComeFromPicture11AndMissingRowsReadAsZero)
{
    // Picture 10's own length scale (0.3) is not the one shown.
    auto dialog = laden();
    EXPECT_EQ(dialog->txtMX->text(), QStringLiteral("0.5"));
    EXPECT_EQ(dialog->txtEMSP->text(), QStringLiteral("12.5"));
    EXPECT_EQ(dialog->txtLMSP->text(), QStringLiteral("2"));
    EXPECT_EQ(dialog->SSTab->currentIndex(), 0);
    EXPECT_EQ(dialog->SSTab->tabText(0), QStringLiteral("Maßstäbe"));
    EXPECT_EQ(dialog->SSTab->tabText(1), QStringLiteral("Elemente"));

    // With no rows for data set 1, every box reads 0 and every option box starts unchecked.
    db.run(QStringLiteral("DELETE FROM G0 WHERE ID = 1; DELETE FROM A1 WHERE ID = 1;"));
    dialog = laden();
    for (QLineEdit* box : {dialog->txtMX, dialog->txtEMSP, dialog->txtLMSP})
        EXPECT_EQ(box->text(), QStringLiteral("0"));
    for (QCheckBox* box : {dialog->chkBO0, dialog->chkBO1, dialog->chkBO2, dialog->chkBO3})
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    // The automatic scale shown as 0 is not the user's: OK stores it again.
    dialog->cmdOK->click();
    // OK is accepted although 0 is below the bounds, because unchanged boxes pass. It creates both
    // pictures' rows again with zeros.
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    erwarteG0(11, 0, 0, 0);
    erwarteG0(10, 0, 0, 0);
}

// Trace: German " 1,5 " is trimmed and read as 1.5, giving 0.15. German "0.25" is accepted with a
// point and gives 0.025. An empty box gives 0.
TEST_F(Kontext11Test, OkStoresTheBoxesDividedByTenReadWithPointOrTheLocalesSeparator)
{
    struct Fall {
        const QLocale* locale;
        const char *mx, *emsp, *lmsp;
        float laenge, erddruck, last;
    };
    // The length scale goes to MX and MY of both pictures, the earth-pressure
    // scale to picture 11, the load scale to picture 10; an empty box stores 0.
    const Fall faelle[] = {
        {&german, "0.5", "12,5", "", 0.05f, 1.25f, 0},
        {&german, " 1,5 ", "3", "0.25", 0.15f, 0.3f, 0.025f},
        {&english, "0.5", "12.5", "2", 0.05f, 1.25f, 0.2f},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.locale->name().toStdString() + " " + f.mx);
        vb::setUserLocale(*f.locale);
        // Reset before each case, since the previous OK rewrote data set 1's rows.
        massstaebe(0.05, 1.25, 0.2);
        const auto dialog = laden();
        tippen(*dialog->txtMX, QString::fromUtf8(f.mx));
        tippen(*dialog->txtEMSP, QString::fromUtf8(f.emsp));
        tippen(*dialog->txtLMSP, QString::fromUtf8(f.lmsp));
        dialog->cmdOK->click();
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        erwarteG0(11, f.laenge, f.laenge, f.erddruck);
        erwarteG0(10, f.laenge, f.laenge, f.last);
    }
    // Three OKs in two locales left data set 2 untouched.
    EXPECT_EQ(andereDaten(), QStringList({"2:10:7:7:7", "2:11:7:7:7", "0:0:1:1"}));
}

// Trace: 2, 10 and 5 are stored as 0.2 (MX, MY), 1 (MSP of picture 11) and 0.5 (MSP of picture
// 10).
TEST_F(Kontext11Test, OkCreatesMissingRowsOfThePlotSettingsAndOfA1)
{
    db.run(QStringLiteral("DELETE FROM G0 WHERE ID = 1; DELETE FROM A1 WHERE ID = 1;"));
    // Method E0 enables chkBO3, so setChecked on it sticks.
    methode("E0");
    const auto dialog = laden();
    tippen(*dialog->txtMX, QStringLiteral("2"));
    tippen(*dialog->txtEMSP, QStringLiteral("10"));
    tippen(*dialog->txtLMSP, QStringLiteral("5"));
    // With A1's row gone the box starts unchecked, so this click checks it. BO1 stays 0, giving
    // "1:0:1:1".
    dialog->chkBO0->click();
    dialog->chkBO2->setChecked(true);
    dialog->chkBO3->setChecked(true);
    dialog->cmdOK->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    erwarteG0(11, 0.2f, 0.2f, 1);
    erwarteG0(10, 0.2f, 0.2f, 0.5f);
    EXPECT_EQ(a1(), QStringLiteral("1:0:1:1"));
    EXPECT_EQ(andereDaten(), QStringList({"2:10:7:7:7", "2:11:7:7:7", "0:0:1:1"}));
}

// Under KE, chkBO3 is unchecked and disabled even though A1 holds BO3 = 1.
TEST_F(Kontext11Test, OptionRuleByMethodAndLayerLabelsOnlyWithBoundaries)
{
    // Not at rest: no at-rest frame, no legend, whatever A1 says.
    db.run(QStringLiteral("UPDATE A1 SET BO2 = 1, BO3 = 1 WHERE ID = 1;"));
    auto dialog = laden();
    EXPECT_TRUE(dialog->fraE0->isHidden());
    EXPECT_FALSE(dialog->chkBO3->isChecked());
    EXPECT_FALSE(dialog->chkBO3->isEnabled());
    // The hidden strip-load box keeps its state and is stored as it is.
    EXPECT_TRUE(dialog->chkBO2->isChecked());

    // Unchecking the boundaries unchecks the labels; checking the labels
    // alone is undone at once.
    EXPECT_TRUE(dialog->chkBO1->isChecked());
    // BO1 goes off with BO0, and a lone click on BO1 is undone, so the stored row is "0:0:1:0".
    dialog->chkBO0->click();
    EXPECT_FALSE(dialog->chkBO1->isChecked());
    dialog->chkBO1->click();
    EXPECT_FALSE(dialog->chkBO1->isChecked());
    dialog->cmdOK->click();
    EXPECT_EQ(a1(), QStringLiteral("0:0:1:0"));

    // At rest: the frame shows and the legend can be set.
    methode("E0");
    // The row is now "0:0:1:0". The three clicks check BO0, BO1 and BO3, giving "1:1:1:1".
    dialog = laden();
    EXPECT_FALSE(dialog->fraE0->isHidden());
    EXPECT_EQ(dialog->fraE0->title(), QStringLiteral("Ruhedruck"));
    EXPECT_TRUE(dialog->chkBO3->isEnabled());
    dialog->chkBO0->click();
    dialog->chkBO1->click();
    dialog->chkBO3->click();
    dialog->cmdOK->click();
    EXPECT_EQ(a1(), QStringLiteral("1:1:1:1"));
}

// Each case types only into the earth-pressure box, so one bad box is enough to block OK.
TEST_F(Kontext11Test, OkRefusesAValueThatIsNoScaleAndStoresNothing)
{
    struct Fall {
        const QLocale* locale;
        const char* text;
        const QString* warnung;
    };
    // "0,5" fails only under English; under German the point and the comma both parse. 0.0000001
    // is 1E-07, below the 1E-06 minimum.
    const Fall faelle[] = {
        {&german, "0", &kSchranken},         {&german, "2000000", &kSchranken},  {&german, "-1", &kSchranken},
        {&german, "1e40", &kSchranken},      {&german, "abc", &kKeineZahl},      {&german, "1,5,0", &kKeineZahl},
        {&english, "0,5", &kKeineZahl},      {&english, "0.0000001", &kSchranken},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.locale->name().toStdString() + " " + f.text);
        vb::setUserLocale(*f.locale);
        const auto dialog = laden();
        tippen(*dialog->txtEMSP, QString::fromLatin1(f.text));
        // Starting on the options tab shows that a refused OK brings the scales tab back.
        dialog->SSTab->setCurrentIndex(1);
        // The message box title is the scales tab's caption.
        dialogs.expectMsgBox(Dialogs::OK, *f.warnung, QStringLiteral("Maßstäbe"));
        dialog->cmdOK->click();
        dialogs.verifyConsumed();
        ASSERT_FALSE(dialogs.shown.empty());
        EXPECT_EQ(dialogs.shown.back().icon, Dialogs::Exclamation);
        EXPECT_EQ(dialogs.shown.back().buttons, Dialogs::OKOnly);
        EXPECT_EQ(dialogs.shown.back().text, *f.warnung);
        // Back on the scales tab, the dialog still open, nothing stored.
        EXPECT_EQ(dialog->result(), 0);
        EXPECT_EQ(dialog->SSTab->currentIndex(), 0);
        // The earth-pressure scale of 1.25 is still stored after the refusal.
        erwarteG0(11, 0.05f, 0.05f, 1.25f);
    }
}

// Each box is checked when it loses focus.
TEST_F(Kontext11Test, AScaleBoxCanOnlyBeLeftWithAScaleOrEmpty)
{
    for (const QLocale& locale : {german, english}) {
        SCOPED_TRACE(locale.name().toStdString());
        vb::setUserLocale(locale);
        // The automatic earth-pressure scale, stored as 0.
        massstaebe(0.05, 0, 0.2);
        const auto dialog = zeigen();
        // Shown with the length box chosen, its text selected.
        EXPECT_EQ(dialog->focusWidget(), dialog->txtMX);
        EXPECT_EQ(dialog->txtMX->selectedText(), QStringLiteral("0.5"));

        // A box that shows what is stored may be left, even a 0.
        dialog->txtEMSP->setFocus(Qt::TabFocusReason);
        dialog->txtLMSP->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(QApplication::focusWidget(), dialog->txtLMSP);
        dialog->txtMX->setFocus(Qt::MouseFocusReason);

        // A typed 0 fails on leaving. The focus goes back to the box and its text is selected
        // again for retyping.
        tippen(*dialog->txtMX, QStringLiteral("0"));
        dialogs.expectMsgBox(Dialogs::OK, kSchranken, QStringLiteral("Maßstäbe"));
        dialog->txtEMSP->setFocus(Qt::TabFocusReason);
        dialogs.verifyConsumed();
        EXPECT_EQ(QApplication::focusWidget(), dialog->txtMX);
        EXPECT_EQ(dialog->txtMX->selectedText(), QStringLiteral("0"));

        tippen(*dialog->txtMX, QStringLiteral("x1"));
        dialogs.expectMsgBox(Dialogs::OK, kKeineZahl, QStringLiteral("Maßstäbe"));
        // A mouse move to a check box is refused in the same way as a tab move.
        dialog->chkBO0->setFocus(Qt::MouseFocusReason);
        dialogs.verifyConsumed();
        EXPECT_EQ(QApplication::focusWidget(), dialog->txtMX);

        // A typed scale with either separator, or nothing, may leave.
        for (const QString& gut : {QStringLiteral("0.25"), QStringLiteral("0") + locale.decimalPoint() + QStringLiteral("25"),
                                   QString(), QStringLiteral("1000000")}) {
            tippen(*dialog->txtMX, gut);
            dialog->txtEMSP->setFocus(Qt::TabFocusReason);
            EXPECT_EQ(QApplication::focusWidget(), dialog->txtEMSP) << gut.toStdString();
            // The next value is typed back into the length box.
            dialog->txtMX->setFocus(Qt::BacktabFocusReason);
        }
        dialog->close();
    }
}

TEST_F(Kontext11Test, AbbrechenEscapeAndTheCloseBoxCloseEvenWithAnInvalidBoxAndStoreNothing)
{
    // Three ways to close: Abbrechen, Escape and the close box. None of them may run the focus-out
    // check.
    const auto abbrechen = [](frmKONTEXT11& d) {
        // The press takes the focus to the button first.
        d.cmdABBRECHEN->setFocus(Qt::MouseFocusReason);
        d.cmdABBRECHEN->click();
    };
    const auto escape = [](frmKONTEXT11& d) {
        QKeyEvent taste(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // Escape is sent to the text box itself, so it must reach the dialog while that box has
        // focus.
        QApplication::sendEvent(d.txtMX, &taste);
    };
    const auto schliessen = [](frmKONTEXT11& d) { d.close(); };
    for (const auto& weg : {std::function<void(frmKONTEXT11&)>(abbrechen), std::function<void(frmKONTEXT11&)>(escape),
                            std::function<void(frmKONTEXT11&)>(schliessen)}) {
        const auto dialog = zeigen();
        tippen(*dialog->txtMX, QStringLiteral("abc"));
        tippen(*dialog->txtEMSP, QStringLiteral("3"));
        // The unchecked BO0 is discarded: A1 still reads "1:1:0:0".
        dialog->chkBO0->setChecked(false);
        weg(*dialog);
        EXPECT_TRUE(dialog->isHidden());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_TRUE(dialogs.shown.empty());
        erwarteG0(11, 0.05f, 0.05f, 1.25f);
        EXPECT_EQ(a1(), QStringLiteral("1:1:0:0"));
    }
}

// German's keypad key sends a comma, yet the box holds "0.4".
TEST_F(Kontext11Test, TheKeypadDecimalKeyTypesAPointInEveryLocale)
{
    for (const QLocale& locale : {german, english}) {
        SCOPED_TRACE(locale.name().toStdString());
        vb::setUserLocale(locale);
        const auto dialog = laden();
        dialog->txtMX->clear();
        const auto taste = [&](Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
            QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
            QApplication::sendEvent(dialog->txtMX, &event);
        };
        taste(Qt::Key_0, QStringLiteral("0"), Qt::KeypadModifier);
        // The keypad key gives the locale's separator.
        taste(locale.decimalPoint() == QLatin1String(",") ? Qt::Key_Comma : Qt::Key_Period, locale.decimalPoint(),
              Qt::KeypadModifier);
        taste(Qt::Key_4, QStringLiteral("4"), Qt::KeypadModifier);
        EXPECT_EQ(dialog->txtMX->text(), QStringLiteral("0.4"));
        dialog->cmdOK->click();
        // The length scale also goes to picture 10: 0.4 / 10 = 0.04, while that picture's load
        // scale keeps 0.2.
        erwarteG0(10, 0.04f, 0.04f, 0.2f);
    }
}

// The text box, the check box and the button each raise exactly one "Hilfe" call.
TEST_F(Kontext11Test, F1OpensTheHelpFromAnyControl)
{
    const auto dialog = laden();
    for (QWidget* control : std::initializer_list<QWidget*>{dialog->txtLMSP, dialog->chkBO3, dialog->cmdOK}) {
        frame.calls.clear();
        QKeyEvent taste(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(control, &taste);
        EXPECT_EQ(frame.calls, QStringList{QStringLiteral("Hilfe")}) << control->objectName().toStdString();
    }
}

TEST_F(Kontext11Test, AWriteThatFailsUndoesTheOthersAndKeepsTheDialogOpen)
{
    // The options come last: the scales before them are written by then.
    db.run(QStringLiteral("CREATE TRIGGER gesperrt BEFORE UPDATE ON A1 BEGIN SELECT RAISE(ABORT, 'gesperrt'); END;"));
    const auto dialog = laden();
    tippen(*dialog->txtMX, QStringLiteral("1"));
    dialog->chkBO0->click();
    // The message names the first option column written.
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("kann nicht in die Spalte BO0 der Tabelle A1 gespeichert werden!"));
    dialog->cmdOK->click();
    dialogs.verifyConsumed();
    EXPECT_EQ(dialog->result(), 0);
    // The length 1 would have become 0.1 in both pictures, but both keep their old scales, so the
    // scale writes were rolled back.
    erwarteG0(11, 0.05f, 0.05f, 1.25f);
    erwarteG0(10, 0.3f, 0.3f, 0.2f);
    EXPECT_EQ(a1(), QStringLiteral("1:1:0:0"));
}
