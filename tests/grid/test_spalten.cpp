// Binding a grid and its column model.
#include "GridWindow.h"

#include <gtest/gtest.h>

namespace {

class SpaltenTest : public GridTest {
protected:
    // A grid designed with three columns and four rows, bound.
    void SetUp() override
    {
        GridTest::SetUp();
        // These are set before binding: the bind keeps the three columns but cuts the rows back to
        // a single data row, as the first test checks.
        window.msgFLX->Cols(3);
        window.msgFLX->Rows(4);
        window.bind();
    }

    // Index types and row count as a test gives them, then numbered.
    std::string numbers(const ListVariant& types, int rows)
    {
        window.flx->ELSTYP(types);
        window.msgFLX->Rows(1 + rows);
        window.flx->NUMMERIEREN();
        return shown();
    }

    // The data rows, cells joined by "|", rows by " ".
    std::string shown()
    {
        std::string seen;
        for (int r = 1; r < window.msgFLX->Rows(); ++r)
            seen += (r > 1 ? " " : "") + row(*window.msgFLX, r);
        return seen;
    }

    FlexGrid& grid() { return *window.msgFLX; }
};

TEST_F(SpaltenTest, BindingGivesOneDataRowAndTheDefaultColumns)
{
    ASSERT_EQ(grid().logicalDpiX(), 96) << "the widths below are 15 twips to the pixel";
    EXPECT_EQ(grid().Cols(), 3);
    EXPECT_EQ(grid().Rows(), grid().FixedRows() + 1);
    EXPECT_EQ(grid().FixedCols(), 0);
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        // 15 mm = 850.4 twips, 56.7 pixels: 57 whole pixels of 15 twips.
        EXPECT_EQ(grid().ColWidth(c), 855);
        // Data columns take 7, the right alignment that a later test shows ELA entry 5 keeping;
        // the header row and the tooltip list are numbered from 1.
        EXPECT_EQ(grid().ColAlignment(c), 7);
        EXPECT_EQ(grid().FixedAlignment(c), 4);
        EXPECT_EQ(grid().TextMatrix(0, c), QStringLiteral("I%1").arg(c + 1));
        EXPECT_EQ(window.flx->ELSTTT()(c), Variant(QStringLiteral("SpaltenNr.%1").arg(c + 1)));
        EXPECT_EQ(window.flx->ELSTYP()(c).toInt(), 0);
    }
    EXPECT_TRUE(window.flx->EBOH());
    EXPECT_EQ(window.flx->EDET(), -1);
    EXPECT_EQ(window.flx->EDETE(), QStringLiteral("mm"));
}

TEST_F(SpaltenTest, ColumnSetUpRecreatesOnlyTheListsItOwns)
{
    window.flx->ELST2(liste({"a", "b", "c"}));
    window.flx->ELSELEK(liste({"U1", "U2", "U3"}));
    window.flx->ELFORMAT(liste({"#0", "#0", "#0"}));
    window.flx->ELSB(liste({12.5, 20}));

    // The widths are the list that sets the column count: two entries shrink the grid to two
    // columns.
    EXPECT_EQ(grid().Cols(), 2);
    // 12.5 mm = 708.7 twips, 47.2 pixels; 20 mm = 1133.9 twips, 75.6 pixels.
    EXPECT_EQ(grid().ColWidth(0), 705);
    EXPECT_EQ(grid().ColWidth(1), 1140);
    for (const ListVariant& owned : {window.flx->ELST1(), window.flx->ELSTTT(), window.flx->ELSTYP(),
                                     window.flx->ELFORMAT(), window.flx->ELA(), window.flx->ELMIN(),
                                     window.flx->ELMAX()})
        EXPECT_EQ(owned.UBound(), 1);
    // The owned lists are recreated, so the format set before is gone, while ELST2 and ELSELEK
    // keep their three entries.
    EXPECT_TRUE(window.flx->ELFORMAT()(0).isEmpty());
    EXPECT_EQ(window.flx->ELST2().UBound(), 2);
    EXPECT_EQ(window.flx->ELSELEK().UBound(), 2);
    EXPECT_EQ(grid().Rows(), 2) << "the set-up leaves the rows alone";
    EXPECT_EQ(row(grid(), 0), "I1|I2");
}

TEST_F(SpaltenTest, IndexLevelsFixTheirColumnsFromTheLeft)
{
    // Four columns, so each case's type list fits the grid.
    window.flx->ELSB(liste({15, 15, 15, 15}));
    struct Case {
        Entries types;
        int fixed;
    };
    // The fixed count follows which levels are present, not where they sit: level 1 alone fixes
    // one column, levels 1 to 3 fix three, and level 2 without level 1 fixes none.
    const Case cases[] = {
        {{1, 0, 0, 0}, 1},
        {{1, 2, 0, 0}, 2},
        {{1, 2, 3, 0}, 3},
        {{2, 0, 0, 0}, 0}, // level 2 without level 1
        {{0, 1, 0, 0}, 1}, // column 0 fixed although column 1 holds the numbers
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixed);
        window.flx->ELSTYP(liste(c.types));
        EXPECT_EQ(grid().FixedCols(), c.fixed);
    }
}

TEST_F(SpaltenTest, TheLaterColumnOfALevelWins)
{
    // Both columns are level 1; only column 1 gets the numbers 0 and 1, and column 0 stays empty.
    EXPECT_EQ(numbers(liste({1, 1, 0}), 2), "|0| |1|");
}

TEST_F(SpaltenTest, IndexStartValuesTakeOnlyAnIntegerEmptyOrAListOfTwoOrThree)
{
    window.flx->ELSB(liste({15, 15, 15}));
    window.flx->ELINDEXMIN(i16(5));
    // Given before the types, the start value is cleared by them, though kept.
    EXPECT_EQ(numbers(liste({1, 0, 0}), 2), "0|| 1||");
    EXPECT_EQ(window.flx->ELINDEXMIN().value(), i16(5));

    struct Case {
        ListVariant start;
        std::string numbers;
    };
    // The cases run in order on one grid: each rejected kind leaves the 5 and 6 of the first case
    // in place, yet the getter gives back every value as it was given, accepted or not.
    const Case cases[] = {
        {i16(5), "5|| 6||"},
        {Variant(7), "5|| 6||"},    // a 32-bit integer: unchanged
        {Variant(7.0), "5|| 6||"},  // a floating-point number: unchanged
        {Variant("7"), "5|| 6||"},  // a text: unchanged
        {liste({1, 2, 3, 4}), "5|| 6||"},
        {ListVariant(), "0|| 1||"}, // empty
        {liste({3, 0}), "3|| 4||"},
        {liste({4, 0, 0}), "4|| 5||"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numbers);
        // Setting a start value renumbers at once; no call of NUMMERIEREN is needed.
        window.flx->ELINDEXMIN(c.start);
        EXPECT_EQ(shown(), c.numbers);
        EXPECT_EQ(window.flx->ELINDEXMIN(), c.start);
    }
}

TEST_F(SpaltenTest, IndexEndValuesGiveOneFullCycleOfRows)
{
    window.flx->ELSB(liste({15, 15, 15, 15}));
    window.flx->ELSTYP(liste({1, 2, 3, 0}));
    window.flx->ELINDEXMIN(liste({0, 1, 1}));
    window.flx->ELINDEXMAX(liste({2, 3}));
    // Level 2 takes the 2 values 1 and 2, and level 3 takes the 3 values 1 to 3, so one cycle is 2
    // × 3 = 6 rows; level 1 has no end value and stays at its start of 0.
    EXPECT_EQ(grid().Rows(), grid().FixedRows() + 6);
    EXPECT_EQ(shown(), "0|1|1| 0|1|2| 0|1|3| 0|2|1| 0|2|2| 0|2|3|");

    // The strip-load set-up: two rows per strip.
    window.flx->ELSB(liste({12.5, 12.5, 15, 15, 15}));
    window.flx->ELSTYP(liste({1, 2, 0, 0, 0}));
    window.flx->ELINDEXMIN(liste({0, 0}));
    window.flx->ELINDEXMAX(i16(1));
    // The single end value 1 belongs to level 2: the values 0 and 1 give two rows.
    EXPECT_EQ(grid().Rows(), grid().FixedRows() + 2);
    EXPECT_EQ(column(grid(), 0) + " / " + column(grid(), 1), "0 0 / 0 1");

    // Any other kind renumbers only; empty goes back to a single row.
    grid().Rows(5);
    window.flx->ELINDEXMAX(Variant(0));
    EXPECT_EQ(grid().Rows(), 5);
    // The four data rows are numbered with level 2 still wrapping after 1, the end value set
    // before.
    EXPECT_EQ(column(grid(), 0) + " / " + column(grid(), 1), "0 0 1 1 / 0 1 0 1");
    window.flx->ELINDEXMAX(ListVariant());
    EXPECT_EQ(grid().Rows(), grid().FixedRows() + 1);
}

TEST_F(SpaltenTest, AlignmentEntriesOutsideTheCodesLeaveTheColumn)
{
    window.flx->ELA(liste({1, 5, Variant()}));
    // Entries are translated, not copied: entry 1 gives the grid value 4 and an empty entry gives
    // 1.
    EXPECT_EQ(grid().ColAlignment(0), 4);
    EXPECT_EQ(grid().ColAlignment(1), 7) << "entry 5 keeps the right alignment of the set-up";
    EXPECT_EQ(grid().ColAlignment(2), 1) << "an empty entry aligns left";
}

TEST_F(SpaltenTest, CellAccessTakesTheGridRowFirst)
{
    grid().Rows(3);
    VbArray2<Variant> M;
    M.ReDim(2, 2);
    // Only M(2, 1) holds a text, so its landing in grid row 2, column 1 shows the array is read
    // row first, the same way as the grid.
    M(2, 1) = Variant(QStringLiteral("x"));
    window.flx->EMATRIX(2, 1, M);
    EXPECT_EQ(grid().TextMatrix(2, 1), QStringLiteral("x"));
    EXPECT_EQ(window.flx->EMATRIX(2, 1), QStringLiteral("x"));
}

TEST_F(SpaltenTest, TheCoupledDriverIsMadeOnceWhenAskedFor)
{
    const std::shared_ptr<clsFLX> coupled = window.flx->EFLXK();
    ASSERT_NE(coupled, nullptr);
    // The coupled driver is bound to no grid: its EFLX is null.
    EXPECT_EQ(coupled->EFLX(), nullptr);
    EXPECT_EQ(window.flx->EFLXK(), coupled);
}

TEST_F(SpaltenTest, ACouplingBackToTheDriverIsRefused)
{
    auto second = std::make_shared<clsFLX>();
    // second is coupled to flx, so coupling flx to second would close a loop; it is refused with
    // the same box as a coupling of flx to itself.
    second->EFLXK(window.flx);
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("nicht an sich selbst gekoppelt"), QStringLiteral("MSFlexGrid / FLXK"));
    window.flx->EFLXK(second);
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("nicht an sich selbst gekoppelt"), QStringLiteral("MSFlexGrid / FLXK"));
    window.flx->EFLXK(window.flx);
    EXPECT_NE(window.flx->EFLXK(), second);
}

// Each column a short list lacks fails on its own box; OK goes on.
TEST_F(SpaltenTest, AShortListFailsColumnByColumn)
{
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Fehler in clsFLX, Nr. 9\n"), QStringLiteral("MSFlexGrid / LST1"));
    window.flx->ELST1(liste({"a", "b"}));
    // The two texts given replace the first two headers; the third column keeps its bound header
    // I3.
    EXPECT_EQ(row(grid(), 0), "a|b|I3");

    // A missing entry converts to nothing.
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Fehler in clsFLX, Nr. 13\n"), QStringLiteral("MSFlexGrid / LSB"));
    window.flx->ELSB(ListVariant::list({15, 15, 15, std::nullopt}));
    // The column is added even though its width entry fails with error 13.
    EXPECT_EQ(grid().Cols(), 4);
    dialogs.verifyConsumed();
}

TEST_F(SpaltenTest, AnEndValueListOfOneKeepsTheInnermostEndValue)
{
    window.flx->ELSB(liste({15, 15, 15}));
    window.flx->ELSTYP(liste({1, 2, 3}));
    window.flx->ELINDEXMAX(liste({1, 2}));
    // The start values are 0: level 2 runs 0 to 1 and level 3 runs 0 to 2, giving 2 × 3 rows.
    ASSERT_EQ(grid().Rows(), 1 + 2 * 3);
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Nr. 9\n"), QStringLiteral("MSFlexGrid / ELINDEXMAX"));
    // The one-entry list sets level 2's end to 0 and fails with error 9 on the second entry; after
    // OK level 3 keeps its end of 2, so the grid holds 1 × 3 rows.
    window.flx->ELINDEXMAX(liste({0}));
    EXPECT_EQ(grid().Rows(), 1 + 1 * 3) << "level 3 still ends at 2";
    EXPECT_EQ(column(grid(), 2), "0 1 2");
}

TEST(SpaltenUngebunden, MembersThatReachTheGridFailBeforeBinding)
{
    // Without the fixture, a local dialog script takes the expected boxes.
    ScriptedDialogs dialogs;
    clsFLX flx;
    // Storing lets work unbound.
    flx.ELST2(ListVariant::list({"x"}));
    flx.EDET(3);
    EXPECT_EQ(flx.EDET(), 3);
    // EBOH is false while unbound and true after binding, as the first test shows.
    EXPECT_FALSE(flx.EBOH());
    // Members that reach the grid report error 91, each under its own title, while ELCBO throws
    // instead of showing a box.
    dialogs.expectMsgBox(Dialogs::Cancel, QStringLiteral("Fehler in clsFLX, Nr. 91\n"), QStringLiteral("LSTYP - FlexGrid"));
    flx.ELSTYP(ListVariant::list({1}));
    dialogs.expectMsgBox(Dialogs::Cancel, QStringLiteral("Nr. 91\n"), QStringLiteral("MSFlexGrid / Zeile einfügen"));
    flx.ZEILEEINFUEGEN();
    EXPECT_THROW(flx.ELCBO(0), RuntimeError);
}

} // namespace
