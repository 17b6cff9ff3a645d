// Row insertion and removal down to the empty-table state, through the
// form's row buttons.
#include "GridWindow.h"

#include <gtest/gtest.h>

namespace {

QColor windowBackground()
{
    return QApplication::palette().color(QPalette::Base);
}

// A running number and a value column with the values given.
void configure(clsFLX& flx, FlexGrid& grid, const QStringList& values)
{
    flx.ELSB(liste({12.5, 15}));
    flx.ELSTYP(liste({1, 0}));
    grid.Rows(1 + static_cast<int>(values.size()));
    for (int r = 1; r < grid.Rows(); ++r)
        grid.TextMatrix(r, 1, values[r - 1]);
    flx.NUMMERIEREN();
}

class ZeilenTest : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        window.bind();
        grid().BackColorFixed(QColor(200, 200, 200));
        window.showActive();
    }

    FlexGrid& grid() { return *window.msgFLX; }

    void pick(int row) { input::click(grid(), input::centre(grid(), row, 1)); }
};

TEST_F(ZeilenTest, RemovingARowRenumbersTheRest)
{
    configure(*window.flx, grid(), {"a", "b", "c"});
    pick(2);
    window.cmdW->click();
    EXPECT_EQ(column(grid(), 0), "0 1");
    EXPECT_EQ(column(grid(), 1), "a c");
    EXPECT_TRUE(grid().Enabled());
}

TEST_F(ZeilenTest, InsertingPutsAnEmptyRowAtTheCurrentRow)
{
    configure(*window.flx, grid(), {"a", "b", "c", "d", "e"});
    pick(3);
    window.cmdH->click();
    EXPECT_EQ(column(grid(), 0), "0 1 2 3 4 5");
    EXPECT_EQ(grid().TextMatrix(3, 1), QString());
    EXPECT_EQ(grid().TextMatrix(4, 1), QStringLiteral("c"));
    EXPECT_EQ(grid().TextMatrix(6, 1), QStringLiteral("e"));
}

TEST_F(ZeilenTest, TheLastRowGoesDownToTheEmptyTableAndComesBack)
{
    configure(*window.flx, grid(), {"a", "b"});
    pick(1);
    window.cmdW->click();
    window.cmdW->click();
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_EQ(row(grid(), 1), "|") << "the running number is cleared too";
    EXPECT_EQ(grid().BackColor(), grid().BackColorFixed());
    EXPECT_FALSE(grid().Enabled());

    // A second removal changes nothing further.
    window.cmdW->click();
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_FALSE(grid().Enabled());

    // Inserting adds no row: the cleared row becomes the first one again.
    window.cmdH->click();
    EXPECT_EQ(grid().Rows(), 2);
    EXPECT_TRUE(grid().Enabled());
    EXPECT_EQ(grid().BackColor(), windowBackground());
    EXPECT_EQ(row(grid(), 1), "0|");
    window.cmdH->click();
    EXPECT_EQ(column(grid(), 0), "0 1");
}

// The table accessor leaves a grid with several rows switched off when its
// table has none; the row buttons work on it by its row count.
TEST_F(ZeilenTest, ASwitchedOffGridWithSeveralRowsLosesThemOneByOne)
{
    configure(*window.flx, grid(), {"a", "b", "c"});
    pick(3);
    grid().BackColor(grid().BackColorFixed());
    grid().Enabled(false);
    window.flx->ZEILEENTFERNEN();
    EXPECT_EQ(grid().Rows(), 3);
    EXPECT_FALSE(grid().Enabled());
    window.flx->ZEILEEINFUEGEN();
    EXPECT_EQ(grid().Rows(), 3);
    EXPECT_TRUE(grid().Enabled());
    EXPECT_EQ(column(grid(), 0), "0 1");
}

TEST_F(ZeilenTest, TheCoupledGridFollowsAtItsOwnCurrentRow)
{
    FlexGrid other(&window);
    other.setGeometry(20, 300, 300, 100);
    other.BackColorFixed(QColor(200, 200, 200));
    auto coupled = std::make_shared<clsFLX>();
    coupled->EFLX(&other);
    configure(*coupled, other, {"x"});
    window.flx->EFLXK(coupled);
    configure(*window.flx, grid(), {"a", "b"});

    pick(1);
    window.cmdH->click();
    EXPECT_EQ(column(grid(), 1), " a b");
    EXPECT_EQ(column(other, 1), " x");
    EXPECT_EQ(column(other, 0), "0 1");

    other.Row(2);
    window.cmdW->click();
    EXPECT_EQ(column(grid(), 1), "a b");
    EXPECT_EQ(column(other, 1), "") << "the coupled grid removed its own current row";
    window.cmdW->click();
    EXPECT_TRUE(grid().Enabled());
    EXPECT_FALSE(other.Enabled()) << "one row less brings the coupled grid to its empty table";
}

// A failed step of the own grid still lets the coupled grid have its row.
TEST_F(ZeilenTest, OKAfterAFailedStepGoesOnToTheCoupledGrid)
{
    FlexGrid other(&window);
    auto coupled = std::make_shared<clsFLX>();
    coupled->EFLX(&other);
    configure(*coupled, other, {"x"});
    window.flx->EFLXK(coupled);
    configure(*window.flx, grid(), {"a"});
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Nr. 6\n"), QStringLiteral("MSFlexGrid / LINDEXMIN"));
    window.flx->ELINDEXMIN(Variant(std::int16_t{32767}));
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Nr. 6\n"), QStringLiteral("MSFlexGrid / Zeile einfügen"));
    window.flx->ZEILEEINFUEGEN();
    EXPECT_EQ(grid().Rows(), 3);
    EXPECT_EQ(other.Rows(), 3);
    EXPECT_EQ(column(other, 0), "0 1");
}

} // namespace
