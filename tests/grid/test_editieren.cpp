// In-place editing, the value check, clipboard and fill, driven through the
// widgets.
#include "GridWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// Columns: 0 a fixed value column, 1 an index column that can be edited
// (level 1 not leftmost), 2 a value column "z" 0..100 as "#0.00", 3 date,
// 4 time, 5 a list; four data rows.
class EditierenTest : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        // Binds the window before any column list is set. The six-entry lists that follow each
        // give one value per column, in column order.
        window.bind(true);
        // Column 2's width is what TheFillHandleIsTheRight15PercentOfTheCell depends on, since
        // that test asserts a cell width of 900 twips there.
        window.flx->ELSB(liste({12.5, 16.1, 16.1, 20, 15, 15}));
        window.flx->ELST1(liste({"Nr.", "Lfd.", "z", "Datum", "Zeit", "Art"}));
        // Column types: 0 value, 1 index, 4 date, 5 time, 7 list. Only the list type edits in the
        // combo box, and only date and time get the date format check.
        window.flx->ELSTYP(liste({0, 1, 0, 4, 5, 7}));
        // Only column 2 has a format, so a number typed there is shown with two decimals and a
        // comma, e.g. "7" becomes "7,00", while column 1 keeps the text as typed.
        window.flx->ELFORMAT(liste({std::nullopt, std::nullopt, "#0.00", std::nullopt, std::nullopt, std::nullopt}));
        window.flx->ELMIN(liste({0, 0, 0, 0, 0, 0}));
        // Equal bounds, as on columns 0, 3, 4 and 5 here, impose no range: the cases with 5/5 pass
        // any number. Dates and times are still checked for format.
        window.flx->ELMAX(liste({0, 10, 100, 0, 0, 0}));
        // The items offered by the list column's combo box; AListColumnEditsInTheComboBox expects
        // exactly these two.
        window.flx->ELCBO(5, liste({"ab", "cd"}));
        // Row 0 holds the captions, so five rows give four data rows; the append tests expect six
        // after one Enter on the last cell.
        grid().Rows(5);
        window.flx->NUMMERIEREN();
        // The checks on QApplication::focusWidget and the typed keys need the window shown and
        // active.
        window.showActive();
    }

    FlexGrid& grid() { return *window.msgFLX; }
    // The in-place text editor; list columns edit in cboFLX instead.
    QLineEdit& box() { return *window.txtFLX; }

    // Clicks a cell and types a text: the first key goes to the grid, which
    // opens the editor; the others go wherever the focus then is.
    void typeIn(int row, int col, const QString& text)
    {
        // The click makes the cell current, so the key that follows is for that cell.
        input::click(grid(), input::centre(grid(), row, col));
        // Only the grid has the focus before the editor opens, so the first character must go to
        // its focus proxy. The editor then starts with that character alone.
        input::type(grid().focusProxy(), text.left(1));
        // After the first key the focus is in the editor, the text box or the combo box by column
        // type, so the rest of the text is typed there.
        input::type(QApplication::focusWidget(), text.mid(1));
    }

    // Types a text into a cell and presses Enter in the editor.
    void enterIn(int row, int col, const QString& text)
    {
        typeIn(row, col, text);
        // Enter in the editor commits. If the value is refused, the editor stays open and still
        // has the focus.
        input::enter(QApplication::focusWidget());
    }

    void setBounds(const ListVariant::Entry& minimum, const ListVariant::Entry& maximum, int col)
    {
        // These defaults repeat SetUp's ELMIN and ELMAX and must stay in step with them. Each call
        // resets every other column to its default. For example, setBounds(0.5, 100, 2) gives mins
        // {0,0,0.5,0,0,0} and maxs {0,10,100,0,0,0}.
        Entries mins{0, 0, 0, 0, 0, 0}, maxs{0, 10, 100, 0, 0, 0};
        mins[static_cast<std::size_t>(col)] = minimum;
        maxs[static_cast<std::size_t>(col)] = maximum;
        window.flx->ELMIN(liste(mins));
        window.flx->ELMAX(liste(maxs));
    }
};

TEST_F(EditierenTest, ValueCheckBoundsWholeNumbersAndDates)
{
    // %1 and %2 are the bounds as the grid prints them, with a decimal comma: a minimum of 0.5
    // appears as "0,5".
    const QString range = QStringLiteral("Zahlenwert außerhalb der vorgegeben Schranken:\r\nMinimum: %1, Maximum: %2");
    const QString notANumber = QStringLiteral("Eingegebener Wert ist kein gültiges Zahlenformat!");
    const QString notWhole = QStringLiteral("Eingegebener Wert ist keine ganze Zahl!");
    const QString notADate = QStringLiteral("Eingegebener Wert ist kein gültiges Datums- oder Zeitformat!");
    struct Case {
        int col;
        ListVariant::Entry minimum, maximum;
        const char* input;
        QString warning;    // empty: accepted
        const char* title;  // after "MSFlexGrid / "
        const char* cell;   // the cell after an accepted commit
    };
    // An empty Variant as a bound differs from std::nullopt. An empty minimum counts as 0 once a
    // maximum is given; with both empty there are no bounds.
    const Variant empty;
    // The title names the column kind, such as Spalte, Indexspalte, Datumsspalte or Uhrzeitspalte,
    // followed by the column's caption from ELST1.
    const Case cases[] = {
        {2, 0, 100, "150", range.arg(0).arg(100), "Spalte z", nullptr},
        {2, 0, 100, "100", {}, nullptr, "100,00"},
        {2, 0, 100, "-0,5", range.arg(0).arg(100), "Spalte z", nullptr},
        {2, 0, 100, "abc", notANumber, "Spalte z", nullptr},
        {2, 0.5, 100, "0,25", range.arg(QStringLiteral("0,5")).arg(100), "Spalte z", nullptr},
        // The value is checked as the Single it is stored as: equal to the
        // bound there is within, the next Single above is beyond.
        {2, 0, 100, "100,0000001", {}, nullptr, "100,00"},
        {2, 0, 100, "100,00001", range.arg(0).arg(100), "Spalte z", nullptr},
        {2, 0.1, 100, "0,1", {}, nullptr, "0,10"},
        // A number beyond the range of the bounds' type is out of bounds.
        {2, 0, 100, "1e300", range.arg(0).arg(100), "Spalte z", nullptr},
        {2, -100, 100, "-1E+39", range.arg(-100).arg(100), "Spalte z", nullptr},
        {1, 0, 10, "1e300", range.arg(0).arg(10), "Indexspalte Lfd.", nullptr},
        // Without usable bounds any text passes, formatted where it is a number.
        {2, std::nullopt, 100, "abc", {}, nullptr, "abc"},
        {2, empty, empty, "abc", {}, nullptr, "abc"},
        {2, 5, 5, "7", {}, nullptr, "7,00"},
        {2, 10, 0, "abc", {}, nullptr, "abc"},
        // An empty minimum counts as 0.
        {2, empty, 100, "-1", range.arg(0).arg(100), "Spalte z", nullptr},
        {2, empty, 100, "50", {}, nullptr, "50,00"},
        {1, 0, 10, "2,5", notWhole, "Indexspalte Lfd.", nullptr},
        // The bounds come before the whole-number demand.
        {1, 0, 10, "10,5", range.arg(0).arg(10), "Indexspalte Lfd.", nullptr},
        {1, 3, 3, "2,5", {}, nullptr, "2,5"},
        {3, 0, 100, "31.02.2023", notADate, "Datumsspalte Datum", nullptr},
        {3, empty, empty, "31.02.2023", notADate, "Datumsspalte Datum", nullptr},
        {3, 0, 100, "18.06.2003", {}, nullptr, "18.06.2003"},
        {4, 0, 0, "25:00", notADate, "Uhrzeitspalte Zeit", nullptr},
        {4, 0, 0, "12:30", {}, nullptr, "12:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.col << ": " << c.input);
        // Bounds are set first, so each case sees the fixture's defaults plus only its own
        // column's bounds.
        setBounds(c.minimum, c.maximum, c.col);
        // The marker text shows that a refused commit leaves the cell as it was.
        grid().TextMatrix(2, c.col, QStringLiteral("alt"));
        // The expectation is registered before Enter, because the message box appears during the
        // commit.
        if (!c.warning.isEmpty())
            dialogs.expectMsgBox(Dialogs::OK, c.warning, QStringLiteral("MSFlexGrid / ") + QLatin1String(c.title));
        enterIn(2, c.col, QString::fromUtf8(c.input));
        // Fails if an expected box was not shown; in the accepted cases, none may appear.
        dialogs.verifyConsumed();
        if (c.warning.isEmpty()) {
            EXPECT_TRUE(box().isHidden());
            EXPECT_EQ(grid().TextMatrix(2, c.col), QString::fromUtf8(c.cell));
        } else {
            ASSERT_EQ(dialogs.shown.back().icon, Dialogs::Exclamation);
            ASSERT_EQ(dialogs.shown.back().buttons, Dialogs::OKOnly);
            EXPECT_FALSE(box().isHidden()) << "the editor stays open";
            EXPECT_EQ(box().text(), QString::fromUtf8(c.input));
            EXPECT_EQ(grid().TextMatrix(2, c.col), QStringLiteral("alt"));
            // Clearing and committing closes the editor, so the next case starts with no open
            // edit. This leaves the cell empty, as checked below.
            box().clear();
            input::enter(&box()); // an empty text passes unchecked
            EXPECT_TRUE(box().isHidden());
            EXPECT_EQ(grid().TextMatrix(2, c.col), QString());
        }
    }
}

TEST_F(EditierenTest, TheCellGetsTheTextWithItsBlanksWhereNoFormatApplies)
{
    // Column 1 gets bounds 0..10, so " 7 " goes through the check and is kept with its blanks,
    // since that column has no format. In column 2 the same text is formatted to "7,00".
    setBounds(0, 10, 1);
    for (const int col : {1, 2}) {
        // A double-click opens the editor with the cell's text all selected, so the typed text
        // replaces it.
        input::doubleClick(grid(), input::centre(grid(), 1, col));
        input::type(&box(), QStringLiteral(" 7 "));
        input::enter(&box());
    }
    EXPECT_EQ(grid().TextMatrix(1, 1), QStringLiteral(" 7 "));
    EXPECT_EQ(grid().TextMatrix(1, 2), QStringLiteral("7,00"));
}

TEST_F(EditierenTest, ATypedCharacterOrADoubleClickOpensTheEditorOverTheCell)
{
    grid().TextMatrix(1, 2, QStringLiteral("12,50"));
    // A typed character opens the editor with that character only, not the cell's text, and the
    // cursor after it.
    typeIn(1, 2, QStringLiteral("5"));
    EXPECT_FALSE(box().isHidden());
    EXPECT_EQ(QApplication::focusWidget(), &box());
    EXPECT_EQ(box().text(), QStringLiteral("5"));
    EXPECT_EQ(box().cursorPosition(), 1);
    EXPECT_TRUE(box().alignment() & Qt::AlignRight) << "the cell's text is a number";
    EXPECT_EQ(grid().TextMatrix(1, 2), QStringLiteral("12,50")) << "the cell keeps its text until the commit";
    // cellRect is in grid coordinates and the editor is placed in the window, so the rectangle is
    // shifted by the grid's position.
    const QRect cell = grid().cellRect(1, 2).translated(grid().pos());
    EXPECT_EQ(box().geometry(), cell);
    // EZNR and ESNR report the row and column of the cell being edited.
    EXPECT_EQ(window.flx->EZNR(), 1);
    EXPECT_EQ(window.flx->ESNR(), 2);
    input::enter(&box());
    EXPECT_EQ(grid().TextMatrix(1, 2), QStringLiteral("5,00"));

    grid().TextMatrix(1, 2, QStringLiteral("12,50"));

    // Unlike typing, a double-click keeps the cell's text in the editor.
    input::doubleClick(grid(), input::centre(grid(), 1, 2));
    EXPECT_EQ(box().text(), QStringLiteral("12,50"));
    EXPECT_EQ(box().selectedText(), QStringLiteral("12,50"));
    EXPECT_TRUE(box().alignment() & Qt::AlignRight);
    input::enter(&box());

    // A text that isn't a number makes the editor align left.
    grid().TextMatrix(2, 3, QStringLiteral("abc"));
    input::doubleClick(grid(), input::centre(grid(), 2, 3));
    EXPECT_TRUE(box().alignment() & Qt::AlignLeft);
    EXPECT_EQ(window.flx->EZNR(), 2);
    EXPECT_EQ(window.flx->ESNR(), 3);
}

TEST_F(EditierenTest, ControlKeysOpenNoEditor)
{
    input::click(grid(), input::centre(grid(), 1, 2));
    // Each key is sent with its control character as text. None of them may open the text editor
    // or the combo box.
    for (const auto& [code, text] : {std::pair{Qt::Key_Backspace, "\b"}, {Qt::Key_Space, " "}, {Qt::Key_Escape, "\x1b"}}) {
        SCOPED_TRACE(code);
        input::key(grid().focusProxy(), code, QString::fromUtf8(text));
        EXPECT_TRUE(box().isHidden());
        EXPECT_TRUE(window.cboFLX->isHidden());
    }
    // The row count is unchanged, so none of these keys appended a row.
    EXPECT_EQ(grid().Rows(), 5);
}

TEST_F(EditierenTest, AListColumnEditsInTheComboBox)
{
    QComboBox& combo = *window.cboFLX;
    grid().TextMatrix(3, 5, QStringLiteral("ab"));
    // In a list column the typed character is appended to the cell's text: "ab" plus "x" gives
    // "abx", while the text box starts with the character alone.
    typeIn(3, 5, QStringLiteral("x"));
    EXPECT_TRUE(box().isHidden());
    ASSERT_FALSE(combo.isHidden());
    EXPECT_EQ(combo.currentText(), QStringLiteral("abx")) << "the typed character goes after the cell's text";
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(1), QStringLiteral("cd"));
    EXPECT_EQ(combo.geometry().topLeft(), grid().cellRect(3, 5).translated(grid().pos()).topLeft());
    // The combo's text is committed even though "abx" is not one of its items.
    input::enter(QApplication::focusWidget());
    EXPECT_TRUE(combo.isHidden());
    EXPECT_EQ(grid().TextMatrix(3, 5), QStringLiteral("abx"));
}

TEST_F(EditierenTest, TheCommitWritesWhereTheEditBeganWhenTheCurrentCellMoved)
{
    grid().TextMatrix(2, 2, QStringLiteral("9"));
    typeIn(1, 2, QStringLiteral("42"));
    // Clicking another cell commits the open edit to row 1, where it began, not to the newly
    // current row 2, which keeps "9".
    input::click(grid(), input::centre(grid(), 2, 2));
    EXPECT_TRUE(box().isHidden());
    EXPECT_EQ(grid().TextMatrix(1, 2), QStringLiteral("42,00"));
    EXPECT_EQ(grid().TextMatrix(2, 2), QStringLiteral("9"));
    EXPECT_EQ(std::pair(grid().Row(), grid().Col()), std::pair(2, 2));
}

TEST_F(EditierenTest, ScrollingTheGridCommitsTheEdit)
{
    // Forty rows give the grid something to scroll.
    grid().Rows(40);
    typeIn(1, 2, QStringLiteral("3"));
    QWidget* view = input::viewport(grid());
    const QPointF at(view->width() / 2.0, view->height() / 2.0);
    // A wheel delta of -120 is one notch downward.
    QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    // TopRow past 1 shows the scroll took place; the edit still lands in row 1.
    EXPECT_GT(grid().TopRow(), 1);
    EXPECT_TRUE(box().isHidden());
    EXPECT_EQ(grid().TextMatrix(1, 2), QStringLiteral("3,00"));
}

// A refused text is refused again on every click; it stays in its editor,
// selected and with the focus, so that what is typed next replaces it. The
// clicked cell does not stay current: the edited one is current again.
TEST_F(EditierenTest, ARefusedTextIsRefusedAgainOnEveryClickAndTypingReplacesIt)
{
    // Column 5 gets bounds 0..100, so the combo's "x" is refused as not a number. Column 2 keeps
    // its default 0..100.
    setBounds(0, 100, 5);
    // Each case names the editor that must stay open and the cell text after "15" replaces the
    // refused text: formatted in column 2, as typed in the list column.
    const struct {
        int col;
        const char* typed;
        const char* warning;
        QWidget* editor;
        const char* cell;
    } cases[] = {
        {2, "150", "Zahlenwert außerhalb", &box(), "15,00"},
        {5, "x", "kein gültiges Zahlenformat", window.cboFLX, "15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.col);
        const QString warning = QString::fromUtf8(c.warning);
        // The first refusal comes from the Enter inside enterIn.
        dialogs.expectMsgBox(Dialogs::OK, warning);
        enterIn(1, c.col, QString::fromUtf8(c.typed));
        for (int click = 0; click < 2; ++click) {
            // Every click elsewhere repeats the same check and warning, and the edited cell
            // becomes current again.
            dialogs.expectMsgBox(Dialogs::OK, warning);
            input::click(grid(), input::centre(grid(), 3, 2));
            EXPECT_FALSE(c.editor->isHidden());
            EXPECT_EQ(std::pair(grid().Row(), grid().Col()), std::pair(1, c.col));
        }
        dialogs.verifyConsumed();
        // The refused text is selected in the focused editor, so "15" replaces it instead of being
        // appended.
        input::type(QApplication::focusWidget(), QStringLiteral("15"));
        // This click commits, since "15" lies within 0..100.
        input::click(grid(), input::centre(grid(), 3, 2));
        EXPECT_TRUE(c.editor->isHidden());
        EXPECT_EQ(grid().TextMatrix(1, c.col), QString::fromUtf8(c.cell));
    }
}

TEST_F(EditierenTest, EnterOnTheLastCellAppendsARow)
{
    // Columns are scrolled so that column 5 is in view. After the append, LeftCol is expected back
    // at 1.
    grid().LeftCol(3);
    input::click(grid(), input::centre(grid(), 4, 5));
    // Enter goes to the grid itself, with no editor open, on the last row and last column. This
    // appends a row and moves to its first editable cell.
    input::enter(grid().focusProxy());
    EXPECT_EQ(grid().Rows(), 6);
    EXPECT_EQ(std::pair(grid().Row(), grid().Col()), std::pair(5, 1)) << "the first cell that can be edited";
    EXPECT_EQ(grid().LeftCol(), 1);
    EXPECT_EQ(column(grid(), 1), "0 1 2 3 4");
    EXPECT_TRUE(box().isHidden());

    // Anywhere else, or with the switch off, Enter does nothing.
    input::click(grid(), input::centre(grid(), 4, 5));
    // Row 4 is no longer the last row, so Enter does nothing.
    input::enter(grid().focusProxy());
    EXPECT_EQ(grid().Rows(), 6);
    // With EBOH off, even Enter on the true last cell, (5,5), appends nothing.
    window.flx->EBOH(false);
    input::click(grid(), input::centre(grid(), 5, 5));
    input::enter(grid().focusProxy());
    EXPECT_EQ(grid().Rows(), 6);
}

TEST_F(EditierenTest, TheCoupledGridGetsTheAppendedRowToo)
{
    // A second grid with its own clsFLX, column 0 an index column, coupled to the first through
    // EFLXK.
    FlexGrid other(&window);
    other.setGeometry(20, 300, 300, 100);
    other.Cols(2);
    auto coupled = std::make_shared<clsFLX>();
    coupled->EFLX(&other);
    coupled->ELSTYP(liste({1, 0}));
    window.flx->EFLXK(coupled);
    input::click(grid(), input::centre(grid(), 4, 5));
    input::enter(grid().focusProxy());
    // One Enter appends to both grids. The coupled one then has three rows, its row 2 is current
    // and its index column reads "0 1".
    EXPECT_EQ(grid().Rows(), 6);
    EXPECT_EQ(other.Rows(), 3);
    EXPECT_EQ(other.Row(), 2);
    EXPECT_EQ(column(other, 0), "0 1");
}

TEST_F(EditierenTest, TheFillHandleIsTheRight15PercentOfTheCell)
{
    input::click(grid(), input::centre(grid(), 1, 2));
    // 900 twips are 60 pixels here, so the handle's left boundary is 0.85 × 60 = 51 pixels from
    // the cell's left edge.
    ASSERT_EQ(grid().CellWidth(), 900) << "60 pixels: the 85 % line falls on pixel 51";
    const QRect cell = grid().cellRect(1, 2);
    struct Case {
        int x;
        int pointer;
    };
    // Pointer 2 shows only strictly between the 85 % line and the right edge: 51 and 60 give 0,
    // while 52 to 59 give 2.
    const Case cases[] = {
        {cell.left() + 51, 0}, // exactly on the 85 % line
        {cell.left() + 52, 2},
        {cell.left() + 59, 2},
        {cell.left() + 60, 0}, // exactly on the right edge
        {cell.left() + 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x - cell.left());
        input::press(grid(), QPoint(c.x, cell.center().y()));
        EXPECT_EQ(grid().MousePointer(), c.pointer);
        input::release(grid(), QPoint(c.x, cell.center().y()));
        // Releasing the button always resets the pointer to 0.
        EXPECT_EQ(grid().MousePointer(), 0);
    }
}

TEST_F(EditierenTest, TheFillHandleCopiesTheCurrentCellDownAndRight)
{
    grid().TextMatrix(1, 2, QStringLiteral("7,00"));
    grid().TextMatrix(1, 3, QStringLiteral("nicht"));
    // cellRect's right() is left + 59 for a 60-pixel cell, so this point lies at 57, inside the
    // handle past 51.
    const auto handle = [&](int row, int col) {
        const QRect cell = grid().cellRect(row, col);
        return QPoint(cell.right() - 2, cell.center().y());
    };
    input::press(grid(), handle(1, 2));
    // Pointer 2 confirms the press hit the handle and a fill drag has begun.
    ASSERT_EQ(grid().MousePointer(), 2);
    input::dragTo(grid(), input::centre(grid(), 3, 2));
    // The drag spans rows 1 to 4 and columns 2 to 3. The value "7,00" fills column 2 and is
    // offered to column 3.
    input::dragTo(grid(), input::centre(grid(), 4, 3));
    EXPECT_EQ(std::pair(grid().Row(), grid().Col()), std::pair(1, 2)) << "a drag moves the far corner only";
    // The date column refuses the number once, with the check of a typed
    // value, and keeps its cells.
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Eingegebener Wert ist kein gültiges Datums- oder Zeitformat!"),
                         QStringLiteral("MSFlexGrid / Datumsspalte Datum"));
    input::release(grid(), input::centre(grid(), 4, 3));
    dialogs.verifyConsumed();
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(column(grid(), 2), "7,00 7,00 7,00 7,00");
    // Column 3 keeps "nicht" and its three empty cells, which join as "nicht" followed by three
    // spaces.
    EXPECT_EQ(column(grid(), 3), "nicht   ");
    EXPECT_EQ(grid().MousePointer(), 0);

    // A value beyond the column's bounds fills nothing.
    grid().TextMatrix(1, 2, QStringLiteral("150"));
    input::press(grid(), handle(1, 2));
    input::dragTo(grid(), input::centre(grid(), 3, 2));
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Zahlenwert außerhalb der vorgegeben Schranken"));
    input::release(grid(), input::centre(grid(), 3, 2));
    dialogs.verifyConsumed();
    EXPECT_EQ(column(grid(), 2), "150 7,00 7,00 7,00");
    // The cell is restored for the upward drag that follows.
    grid().TextMatrix(1, 2, QStringLiteral("7,00"));

    // Upwards from the current cell nothing is filled.
    grid().TextMatrix(4, 2, QStringLiteral("9,00"));
    // The drag goes from row 4 up to row 2, above the cell it started from, so nothing is copied.
    input::press(grid(), handle(4, 2));
    input::dragTo(grid(), input::centre(grid(), 2, 2));
    input::release(grid(), input::centre(grid(), 2, 2));
    EXPECT_EQ(column(grid(), 2), "7,00 7,00 7,00 9,00");
}

TEST_F(EditierenTest, CopyAndPasteThroughTheClipboard)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    grid().TextMatrix(2, 2, QStringLiteral("x"));
    input::click(grid(), input::centre(grid(), 2, 2));
    // A control key with the Control modifier copies the current cell's text.
    input::key(grid().focusProxy(), Qt::Key_C, QStringLiteral("\x03"), Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), QStringLiteral("x"));

    // A block of two by two, with a line break at the end as spreadsheets
    // write. Each cell gets the check of a typed value: the refused ones
    // keep what they held.
    grid().TextMatrix(4, 2, QStringLiteral("alt"));
    // Tabs separate the cells and CRLF separates the rows. The trailing CRLF yields no third row.
    clipboard->setText(QStringLiteral("12\t01.02.2023\r\n150\tx\r\n"));
    // A click at (3,2) followed by a shift-click at (4,3) selects the two-by-two block the text is
    // pasted into.
    input::press(grid(), input::centre(grid(), 3, 2));
    input::release(grid(), input::centre(grid(), 3, 2));
    input::press(grid(), input::centre(grid(), 4, 3), Qt::ShiftModifier);
    input::release(grid(), input::centre(grid(), 4, 3));
    // The warnings are registered in the order the refusals arise: 150 at (4,2), then x at (4,3).
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Zahlenwert außerhalb der vorgegeben Schranken:\r\nMinimum: 0, "
                                                     "Maximum: 100"),
                         QStringLiteral("MSFlexGrid / Spalte z"));
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Eingegebener Wert ist kein gültiges Datums- oder Zeitformat!"),
                         QStringLiteral("MSFlexGrid / Datumsspalte Datum"));
    input::key(grid().focusProxy(), Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    dialogs.verifyConsumed();
    // Both cells of row 3 pass their checks and hold the pasted texts.
    EXPECT_EQ(grid().TextMatrix(3, 2) + u'|' + grid().TextMatrix(3, 3), QStringLiteral("12|01.02.2023"));
    // Both cells of row 4 are refused. (4,2) keeps "alt" and (4,3) stays empty.
    EXPECT_EQ(grid().TextMatrix(4, 2) + u'|' + grid().TextMatrix(4, 3), QStringLiteral("alt|"));
    EXPECT_EQ(grid().Rows(), 5) << "a paste adds no rows";

    // One selected cell takes only the first cell of the text.
    input::click(grid(), input::centre(grid(), 1, 2));
    input::key(grid().focusProxy(), Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(grid().TextMatrix(1, 2), QStringLiteral("12"));
    // Row 2 is untouched: only the first cell of the text, "12", was used.
    EXPECT_EQ(grid().TextMatrix(2, 2), QStringLiteral("x"));
}

} // namespace
