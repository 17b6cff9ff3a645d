#include "ExpectError.h"
#include "FlexGrid.h"

#include <gtest/gtest.h>

namespace {

TEST(FlexGridTest, CellsOutsideTheGridAreError9)
{
    FlexGrid grid; // 2 x 2
    grid.TextMatrix(1, 1, QStringLiteral("x"));
    for (const auto& [row, col] : {std::pair{2, 0}, {0, 2}, {-1, 0}, {0, -1}}) {
        SCOPED_TRACE(testing::Message() << row << ", " << col);
        expectError(RuntimeError::Subscript, [&] { grid.TextMatrix(row, col); });
        expectError(RuntimeError::Subscript, [&] { grid.TextMatrix(row, col, QStringLiteral("y")); });
    }
    EXPECT_EQ(grid.TextMatrix(1, 1).toStdString(), "x");
}

TEST(FlexGridTest, RowsCantGoBelowTheFixedRows)
{
    FlexGrid grid;
    grid.Rows(4);
    grid.FixedRows(2);
    expectError(RuntimeError::InvalidCall, [&] { grid.Rows(1); });
    EXPECT_EQ(grid.Rows(), 4);
    grid.Rows(2);
    EXPECT_EQ(grid.Rows(), 2);
}

// Fixed cells show BackColorFixed whenever they are made, recoloured or
// become fixed; a row that stops being fixed shows the grid's own colour.
TEST(FlexGridTest, FixedCellsTakeBackColorFixed)
{
    const QColor grey(200, 200, 200);
    const QColor red(255, 0, 0);
    FlexGrid grid;
    grid.Rows(3);
    grid.BackColorFixed(grey);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            grid.TextMatrix(r, c, QStringLiteral("x"));
    auto colours = [&] {
        std::string seen;
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 2; ++c) {
                const QBrush brush = grid.item(r, c)->background();
                seen += brush.style() == Qt::NoBrush ? '.' : brush.color() == grey ? 'g' : brush.color() == red ? 'r' : '?';
            }
            seen += ' ';
        }
        return seen;
    };
    EXPECT_EQ(colours(), "gg g. g. ");
    grid.FixedRows(2);
    EXPECT_EQ(colours(), "gg gg g. ");
    grid.BackColorFixed(red);
    EXPECT_EQ(colours(), "rr rr r. ");
    grid.FixedRows(1);
    EXPECT_EQ(colours(), "rr r. r. ");
}

} // namespace
