#include "ExpectError.h"
#include "FlexGrid.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <tuple>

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

// Fixed cells show BackColorFixed however they are made, recoloured or
// become fixed; a row that stops being fixed shows the grid's own colour.
TEST(FlexGridTest, FixedCellsTakeBackColorFixed)
{
    const QColor grey(200, 200, 200), red(255, 0, 0), white(Qt::white);
    FlexGrid grid;
    grid.resize(300, 200);
    grid.Rows(3);
    grid.BackColor(white);
    grid.BackColorFixed(grey);
    grid.TextMatrix(1, 1, QStringLiteral("x"));
    // The colour at a cell's corner, clear of its text and its grid lines.
    auto colours = [&] {
        const QImage image = grid.grab().toImage();
        std::string seen;
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 2; ++c) {
                const QColor colour = image.pixelColor(grid.cellRect(r, c).topLeft() + QPoint(3, 3));
                seen += colour == grey ? 'g' : colour == red ? 'r' : colour == white ? '.' : '?';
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

TEST(FlexGridTest, FixedCellsNeverBecomeCurrentOrSelected)
{
    FlexGrid grid;
    grid.resize(400, 200);
    grid.Rows(4);
    grid.Cols(3);
    grid.show();
    EXPECT_EQ(grid.Row(), -1) << "no current cell until one is chosen";

    // Programmatic: a fixed or missing cell is refused.
    for (const auto& [row, col] : {std::pair{0, 1}, {1, 0}, {4, 1}, {1, 3}}) {
        SCOPED_TRACE(testing::Message() << row << ", " << col);
        expectError(RuntimeError::InvalidPropertyValue, [&, r = row, c = col] {
            grid.Row(r);
            grid.Col(c);
        });
    }
    grid.Row(2);
    grid.Col(2);
    grid.RowSel(3);
    grid.ColSel(1);
    EXPECT_EQ(std::tuple(grid.Row(), grid.Col(), grid.RowSel(), grid.ColSel()), std::tuple(2, 2, 3, 1));

    // The user: a click on a fixed cell leaves the current cell, and
    // selecting everything selects data cells only.
    QWidget* view = grid.childAt(grid.cellRect(0, 1).center());
    ASSERT_NE(view, nullptr);
    for (const QPoint cell : {grid.cellRect(0, 1).center(), grid.cellRect(2, 0).center()}) {
        const QPoint at = view->mapFrom(&grid, cell);
        QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(view, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, view->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(view, &release);
        EXPECT_EQ(std::pair(grid.Row(), grid.Col()), std::pair(2, 2));
    }
    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QCoreApplication::sendEvent(grid.focusProxy(), &selectAll);
    EXPECT_GE(std::min(grid.Row(), grid.RowSel()), 1);
    EXPECT_GE(std::min(grid.Col(), grid.ColSel()), 1);

    // A fixed area that grows over the current cell takes it away.
    grid.FixedRows(3);
    EXPECT_EQ(grid.Row(), -1);
}

} // namespace
