#include "Controls.h"
#include "ExpectError.h"
#include "FlexGrid.h"
#include "ProjectFixture.h"
#include "clsDATEN.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

namespace {

// A grid with one fixed row and one fixed column, number 2 of its control
// array, and an accessor of the wall-back table of data set 7.
class GridTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        data.emplace();
        data->ETABELLE(QStringLiteral("E3_3"));
        data->ESPIDW(7);
        grid.Cols(3);
        grid.BackColorFixed(QColor(200, 200, 200));
        controls::setControlIndex(grid, 2);
    }

    // Data rows from row 1 on, one text per row in grid column col.
    void fill(int col, const QStringList& texts)
    {
        grid.Rows(1 + static_cast<int>(texts.size()));
        for (int r = 1; r < grid.Rows(); ++r)
            grid.TextMatrix(r, col, texts[r - 1]);
    }

    // The texts of a grid column from row 0 on, joined by " | ".
    std::string cells(int col)
    {
        QStringList texts;
        for (int r = 0; r < grid.Rows(); ++r)
            texts << grid.TextMatrix(r, col);
        return texts.join(QStringLiteral(" | ")).toStdString();
    }

    // Every row of a query on one line, the rows separated by " | ".
    std::string table(const QString& sql) { return rows(sql).join(QStringLiteral(" | ")).toStdString(); }

    std::string wallBack() { return table(QStringLiteral("SELECT ID, I1, XW FROM E3_3 ORDER BY rowid")); }

    // Table rows of data set 7 with I1 and XW = 10 * I1, from I1 1 on, and
    // one row of data set 8 that no call may touch.
    void storeRows(int n)
    {
        QString sql = QStringLiteral("INSERT INTO E3_3 (ID, I1, XW) VALUES (8,1,80)");
        for (int i = 1; i <= n; ++i)
            sql += QStringLiteral(",(7,%1,%2)").arg(i).arg(10 * i);
        db.run(sql + u';');
    }

    std::optional<clsDATEN> data;
    FlexGrid grid;
};

// As the input form saves a grid: the running number into I1, then the
// other columns, all with the same selection, lined up by the table's order.
TEST_F(GridTest, SavingUpdatesTheSelectedRowsInOrderThenAppendsOrDeletes)
{
    for (const int stored : {3, 7}) {
        SCOPED_TRACE(stored);
        db.run(QStringLiteral("DELETE FROM E3_3;"));
        storeRows(stored);
        const QString firstThree = QStringLiteral("SELECT rowid FROM E3_3 WHERE ID=7 ORDER BY rowid LIMIT 3");
        const std::string kept = table(firstThree);
        fill(0, {"1", "2", "3", "4", "5"});
        fill(1, {"0,5", "1", "1,5", "2", "2,5"});
        ASSERT_TRUE(data->DFTF(QStringLiteral("I1"), grid, QStringLiteral("0")));
        ASSERT_TRUE(data->DFTFM(QStringLiteral("XW"), grid, QStringLiteral("1")));
        EXPECT_EQ(wallBack(), "8:1:80 | 7:1:0,5 | 7:2:1 | 7:3:1,5 | 7:4:2 | 7:5:2,5");
        // The rows that were there are updated, not replaced.
        EXPECT_EQ(table(firstThree), kept);
    }
}

TEST_F(GridTest, BlankCellsAreStoredAsNullAndEveryDataRowBecomesATableRow)
{
    fill(1, {"", "   ", " 2,5 "});
    ASSERT_TRUE(data->DFTF(QStringLiteral("XW"), grid, QStringLiteral("1")));
    EXPECT_EQ(wallBack(), "7:0:<Null> | 7:0:<Null> | 7:0:2,5");
}

TEST_F(GridTest, SavingADisabledGridDeletesTheSelectedRows)
{
    storeRows(3);
    fill(1, {"1", "2"});
    grid.Enabled(false);
    ASSERT_TRUE(data->DFTF(QStringLiteral("XW"), grid, QStringLiteral("1")));
    EXPECT_EQ(wallBack(), "8:1:80");
}

TEST_F(GridTest, AGridOnASwitchedOffPageIsSavedAsItStands)
{
    // The input form switches whole tab pages off; the grids on them keep
    // their tables.
    storeRows(3);
    QWidget page;
    grid.setParent(&page);
    page.setEnabled(false);
    fill(0, {"1", "2"});
    fill(1, {"1", "2"});
    ASSERT_TRUE(grid.Enabled());
    ASSERT_TRUE(data->DFTF(QStringLiteral("XW"), grid, QStringLiteral("1")));
    EXPECT_EQ(wallBack(), "8:1:80 | 7:1:1 | 7:2:2");
    grid.setParent(nullptr);
}

TEST_F(GridTest, TextKeysAreWrittenIntoEverySavedRow)
{
    data->ETABELLE(QStringLiteral("G2_2"));
    data->ESPK1(QStringLiteral("KEN"));
    db.run(QStringLiteral("INSERT INTO G2_2 (ID, KEN, PX) VALUES (7,'Bild',1),(7,'',2),(7,'Rahmen',3);"));
    fill(1, {"4", "5"});
    data->ESPK1W(QStringLiteral("Bild"));
    ASSERT_TRUE(data->DFTF(QStringLiteral("PX"), grid, QStringLiteral("1")));
    // An empty key selects and marks its own rows, so saving twice keeps
    // them; the empty key may be stored as empty text or as Null.
    data->ESPK1W(QString());
    ASSERT_TRUE(data->DFTF(QStringLiteral("PX"), grid, QStringLiteral("1")));
    ASSERT_TRUE(data->DFTF(QStringLiteral("PX"), grid, QStringLiteral("1")));
    EXPECT_EQ(table(QStringLiteral("SELECT ID, IFNULL(KEN, ''), PX FROM G2_2 ORDER BY IFNULL(KEN, ''), rowid")),
              "7::4 | 7::5 | 7:Bild:4 | 7:Bild:5 | 7:Rahmen:3");
}

TEST_F(GridTest, FillingGreysAndDisablesForNoRowsAndEnablesForRows)
{
    fill(1, {"a", "b"});
    ASSERT_TRUE(data->DTFF(QStringLiteral("XW"), grid, QStringLiteral("1"), {}, 0));
    EXPECT_FALSE(grid.Enabled());
    EXPECT_EQ(grid.BackColor(), grid.BackColorFixed());
    EXPECT_EQ(cells(1), " | a | b");

    storeRows(1);
    ASSERT_TRUE(data->DTFF(QStringLiteral("XW"), grid, QStringLiteral("1"), {}, 0));
    EXPECT_TRUE(grid.Enabled());
    EXPECT_EQ(grid.BackColor(), QApplication::palette().color(QPalette::Base));
    EXPECT_EQ(cells(1), " | 10 | b");
}

TEST_F(GridTest, FillingStartsBelowTheFixedRowsOrBelowRowZnr)
{
    struct Case {
        std::optional<std::int16_t> ZNR; // none: DTFFM
        const char* shown;
    };
    const Case cases[] = {
        {std::nullopt, " | 10 | 20 | alt | alt | alt | alt"},
        {0, " | 10 | 20 | alt | alt | alt | alt"},
        {1, " | 10 | 20 | alt | alt | alt | alt"},
        {3, " | alt | alt | alt | 10 | 20 | alt"},
    };
    storeRows(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ZNR.value_or(-1));
        fill(1, QStringList(6, QStringLiteral("alt")));
        ASSERT_TRUE(c.ZNR ? data->DTFF(QStringLiteral("XW"), grid, QStringLiteral("1"), {}, *c.ZNR)
                          : data->DTFFM(QStringLiteral("XW"), grid, QStringLiteral("1")));
        EXPECT_EQ(cells(1), c.shown);
    }
}

TEST_F(GridTest, FillingGrowsAGridThatIsTooShortAndKeepsTheRestOfALongerOne)
{
    storeRows(3);
    fill(1, {"alt"});
    ASSERT_TRUE(data->DTFFM(QStringLiteral("XW"), grid, QStringLiteral("1")));
    EXPECT_EQ(cells(1), " | 10 | 20 | 30");

    fill(1, QStringList(9, QStringLiteral("alt")));
    ASSERT_TRUE(data->DTFFM(QStringLiteral("XW"), grid, QStringLiteral("1")));
    EXPECT_EQ(cells(1), " | 10 | 20 | 30 | alt | alt | alt | alt | alt | alt");
}

TEST_F(GridTest, AStoredNullLeavesItsCellAndTheNextValueGoesBelow)
{
    db.run(QStringLiteral("INSERT INTO E3_3 (ID, I1, XW) VALUES (7,3,30),(7,1,10),(7,2,NULL);"));
    fill(1, {"a", "b", "c"});
    ASSERT_TRUE(data->DTFF(QStringLiteral("XW"), grid, QStringLiteral("1"), {"I1"}, 0));
    EXPECT_EQ(cells(1), " | 10 | b | 30");
}

TEST_F(GridTest, AnEmptyTableStaysEmptyThroughFillingAndSaving)
{
    fill(1, {"1", "2"});
    ASSERT_TRUE(data->DTFFM(QStringLiteral("XW"), grid, QStringLiteral("1")));
    ASSERT_TRUE(data->DFTFM(QStringLiteral("XW"), grid, QStringLiteral("1")));
    EXPECT_EQ(wallBack(), "");
}

TEST_F(GridTest, ACellTheColumnRefusesNamesTheGridAndOkGoesOn)
{
    storeRows(1);
    fill(1, {"1", "abc", "3"});
    dialogs.expectMsgBox(Dialogs::OK,
                         QStringLiteral("Werte der Spalte XW der Tabelle E3_3 können nicht in die Spalte 1\n"
                                        "der FlexGrid-Tabelle 2 geschrieben werden!\n"
                                        "Fehler in clsDATEN, Nr. -2147217913\n"),
                         QStringLiteral("Datenfehler"));
    // The rest is written, but the grid was not saved as typed.
    EXPECT_FALSE(data->DFTF(QStringLiteral("XW"), grid, QStringLiteral("1")));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].buttons, Dialogs::OKCancel);
    EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Exclamation);
    // The refused row is still appended with its keys.
    EXPECT_EQ(wallBack(), "8:1:80 | 7:1:1 | 7:0:<Null> | 7:0:3");
}

TEST_F(GridTest, CancelInTheBoxStopsAndKeepsTheRowsSavedBefore)
{
    storeRows(4);
    fill(1, {"1", "abc", "3"});
    dialogs.expectMsgBox(Dialogs::Cancel, QStringLiteral("der FlexGrid-Tabelle 2 geschrieben werden!"));
    EXPECT_FALSE(data->DFTF(QStringLiteral("XW"), grid, QStringLiteral("1")));
    EXPECT_EQ(wallBack(), "8:1:80 | 7:1:1 | 7:2:20 | 7:3:30 | 7:4:40");
}

// Without the grid's values nothing is written: a grid that can't be read
// must never empty its table.
TEST_F(GridTest, AColumnThatCantBeReadWritesNothing)
{
    struct Case {
        const char* SPNR;
        int rows;
        long error;
    };
    const Case cases[] = {
        {"1", 1, RuntimeError::Subscript}, // no data rows
        {"9", 3, RuntimeError::Subscript},
        {"x", 3, RuntimeError::TypeMismatch},
    };
    storeRows(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.SPNR);
        grid.Rows(c.rows);
        dialogs.expectMsgBox(Dialogs::OK,
                             QStringLiteral("können nicht in die Spalte %1\nder FlexGrid-Tabelle 2 geschrieben werden!\n"
                                            "Fehler in clsDATEN, Nr. %2\n")
                                 .arg(QString::fromLatin1(c.SPNR))
                                 .arg(c.error));
        EXPECT_FALSE(data->DFTF(QStringLiteral("XW"), grid, QString::fromLatin1(c.SPNR)));
        dialogs.verifyConsumed();
        EXPECT_EQ(wallBack(), "8:1:80 | 7:1:10 | 7:2:20");
    }
}

TEST_F(GridTest, ASelectionThatCantBeOpenedFailsAfterTheBox)
{
    storeRows(1);
    fill(1, {"1"});
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("geschrieben werden!\nFehler in clsDATEN, Nr. -2147217904\n"));
    EXPECT_FALSE(data->DFTF(QStringLiteral("NOPE"), grid, QStringLiteral("1")));
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("eingelesen werden!\nFehler in clsDATEN, Nr. -2147217904\n"));
    EXPECT_FALSE(data->DTFF(QStringLiteral("NOPE"), grid, QStringLiteral("1"), {}, 0));
    EXPECT_EQ(wallBack(), "8:1:80 | 7:1:10");
    EXPECT_TRUE(grid.Enabled());
    EXPECT_EQ(cells(1), " | 1");
}

TEST_F(GridTest, AGridOutsideAControlArrayRaises343FromTheBox)
{
    FlexGrid lone;
    lone.TextMatrix(1, 1, QStringLiteral("abc"));
    expectError(RuntimeError::NotAControlArray, [&] { data->DFTF(QStringLiteral("XW"), lone, QStringLiteral("1")); });
    EXPECT_TRUE(dialogs.shown.empty());
}

// Other handlers must not run in the middle of a transfer.
TEST_F(GridTest, NoWindowEventsRunDuringATransfer)
{
    storeRows(3);
    fill(1, {"1", "2", "3", "4"});
    bool ran = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] { ran = true; });
    timer.start(0);
    ASSERT_TRUE(data->DFTFM(QStringLiteral("XW"), grid, QStringLiteral("1")));
    ASSERT_TRUE(data->DTFFM(QStringLiteral("XW"), grid, QStringLiteral("1")));
    EXPECT_FALSE(ran);
}

} // namespace
