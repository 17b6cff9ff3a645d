#include "ExpectError.h"
#include "FlexGrid.h"

#include <QAbstractScrollArea>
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

// Mouse and key events as the user sends them to the grid's view.
QWidget* viewOf(FlexGrid& grid)
{
    return static_cast<QAbstractScrollArea*>(grid.focusProxy())->viewport();
}

void mouse(FlexGrid& grid, QEvent::Type type, QPoint at, Qt::MouseButtons buttons,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* view = viewOf(grid);
    const QPoint local = view->mapFrom(&grid, at);
    const Qt::MouseButton button = type == QEvent::MouseMove    ? Qt::NoButton
                                   : buttons == Qt::RightButton ? Qt::RightButton
                                                                : Qt::LeftButton;
    QMouseEvent event(type, local, view->mapToGlobal(local), button, buttons, modifiers);
    QCoreApplication::sendEvent(view, &event);
}

void click(FlexGrid& grid, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    mouse(grid, QEvent::MouseButtonPress, at, Qt::LeftButton, modifiers);
    mouse(grid, QEvent::MouseButtonRelease, at, Qt::NoButton, modifiers);
}

void key(FlexGrid& grid, int code, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, code, modifiers, text);
    QCoreApplication::sendEvent(grid.focusProxy(), &event);
}

std::tuple<int, int, int, int> selection(const FlexGrid& grid)
{
    return {grid.Row(), grid.Col(), grid.RowSel(), grid.ColSel()};
}

TEST(FlexGridTest, FixedCellsNeverBecomeCurrentOrSelected)
{
    FlexGrid grid;
    grid.resize(400, 200);
    grid.Rows(4);
    grid.Cols(3);
    grid.show();
    EXPECT_EQ(std::pair(grid.Row(), grid.Col()), std::pair(1, 1)) << "the first data cell is current";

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
    EXPECT_EQ(selection(grid), std::tuple(2, 2, 3, 1));
    // Setting the current cell makes the selection that cell.
    grid.Row(3);
    EXPECT_EQ(selection(grid), std::tuple(3, 2, 3, 2));

    // The user: a click or a drag onto a fixed cell leaves the current cell;
    // the cell the left button went down on is the program's to read.
    for (const auto& [row, col] : {std::pair{0, 1}, {2, 0}}) {
        click(grid, grid.cellRect(row, col).center());
        EXPECT_EQ(std::pair(grid.Row(), grid.Col()), std::pair(3, 2));
        EXPECT_EQ(std::pair(grid.MouseRow(), grid.MouseCol()), std::pair(row, col));
    }
    mouse(grid, QEvent::MouseButtonPress, grid.cellRect(2, 2).center(), Qt::LeftButton);
    mouse(grid, QEvent::MouseMove, grid.cellRect(0, 0).center(), Qt::LeftButton);
    mouse(grid, QEvent::MouseButtonRelease, grid.cellRect(0, 0).center(), Qt::NoButton);
    EXPECT_EQ(selection(grid), std::tuple(2, 2, 1, 1));
    EXPECT_EQ(std::pair(grid.MouseRow(), grid.MouseCol()), std::pair(2, 2)) << "where the drag began";
    // Another button, or the left one beyond the cells, went down on none.
    const QPoint unterDenZeilen(grid.cellRect(3, 1).center().x(), grid.cellRect(3, 1).bottom() + 20);
    for (const auto& [at, button] : {std::pair{grid.cellRect(2, 0).center(), Qt::RightButton},
                                     {unterDenZeilen, Qt::LeftButton}}) {
        click(grid, grid.cellRect(2, 0).center());
        mouse(grid, QEvent::MouseButtonPress, at, button);
        EXPECT_EQ(std::pair(grid.MouseRow(), grid.MouseCol()), std::pair(-1, -1));
        mouse(grid, QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
    EXPECT_EQ(selection(grid), std::tuple(2, 2, 1, 1));

    // A fixed area that grows over the current cell moves it to the first
    // data cell; one that covers every row leaves none current.
    grid.FixedRows(3);
    EXPECT_EQ(selection(grid), std::tuple(3, 2, 3, 1));
    grid.FixedRows(4);
    EXPECT_EQ(grid.Row(), -1);
}

// The current cell is the anchor: a drag or Shift moves the far corner.
TEST(FlexGridTest, TheSelectionGrowsFromTheCurrentCell)
{
    FlexGrid grid;
    grid.resize(400, 300);
    grid.Rows(6);
    grid.Cols(4);
    grid.show();
    mouse(grid, QEvent::MouseButtonPress, grid.cellRect(2, 1).center(), Qt::LeftButton);
    mouse(grid, QEvent::MouseMove, grid.cellRect(4, 3).center(), Qt::LeftButton);
    mouse(grid, QEvent::MouseButtonRelease, grid.cellRect(4, 3).center(), Qt::NoButton);
    EXPECT_EQ(selection(grid), std::tuple(2, 1, 4, 3));
    key(grid, Qt::Key_Up, {}, Qt::ShiftModifier);
    EXPECT_EQ(selection(grid), std::tuple(2, 1, 3, 3));
    key(grid, Qt::Key_Down);
    EXPECT_EQ(selection(grid), std::tuple(3, 1, 3, 1));
    click(grid, grid.cellRect(5, 2).center(), Qt::ShiftModifier);
    EXPECT_EQ(selection(grid), std::tuple(3, 1, 5, 2));
    key(grid, Qt::Key_Left);
    EXPECT_EQ(selection(grid), std::tuple(3, 1, 3, 1)) << "the first data column stops the cursor";
}

TEST(FlexGridTest, ClipIsTheSelectedBlockAsText)
{
    FlexGrid grid;
    grid.Rows(4);
    grid.Cols(4);
    for (int r = 1; r < 4; ++r)
        for (int c = 1; c < 4; ++c)
            grid.TextMatrix(r, c, QStringLiteral("%1%2").arg(r).arg(c));
    grid.Row(2);
    grid.Col(3);
    grid.RowSel(1);
    grid.ColSel(2);
    EXPECT_EQ(grid.Clip(), QStringLiteral("12\t13\r22\t23"));

    // Spread from the block's top left cell; what the text lacks stays,
    // what lies beyond the block is dropped.
    grid.Clip(QStringLiteral("a\tb\tc\r\nd\r\ne\n"));
    EXPECT_EQ(grid.Clip(), QStringLiteral("a\tb\rd\t23"));
    EXPECT_EQ(grid.TextMatrix(3, 2), QStringLiteral("32"));
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("11"));
}

TEST(FlexGridTest, RowsAreInsertedAndRemovedButNeverTheLastDataRow)
{
    FlexGrid grid;
    grid.Rows(3);
    grid.Cols(3);
    grid.TextMatrix(1, 1, QStringLiteral("a"));
    grid.TextMatrix(2, 1, QStringLiteral("b"));
    grid.Row(2);
    grid.AddItem(QStringLiteral("0\tx\ty\tz"), 2);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(2, 0) + grid.TextMatrix(2, 1) + grid.TextMatrix(2, 2), QStringLiteral("0xy"));
    EXPECT_EQ(grid.TextMatrix(3, 1), QStringLiteral("b"));
    grid.AddItem(QString(), 4);
    EXPECT_EQ(grid.Rows(), 5);
    expectError(RuntimeError::Subscript, [&] { grid.AddItem(QString(), 0); });
    expectError(RuntimeError::Subscript, [&] { grid.AddItem(QString(), 6); });

    grid.Row(4);
    grid.RemoveItem(4);
    EXPECT_EQ(grid.Row(), 3) << "the current row stays within the grid";
    grid.RemoveItem(1);
    grid.RemoveItem(1);
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("b"));
    expectError(RuntimeError::InvalidCall, [&] { grid.RemoveItem(1); });
    expectError(RuntimeError::Subscript, [&] { grid.RemoveItem(0); });
    EXPECT_EQ(grid.Rows(), 2);
}

// Fixed rows and columns stay in place; the others scroll by whole rows and
// columns.
TEST(FlexGridTest, ScrollingHidesWholeRowsAndColumnsBehindTheFixedOnes)
{
    FlexGrid grid;
    grid.resize(300, 200);
    grid.Rows(30);
    grid.Cols(12);
    grid.show();
    int scrolls = 0;
    QObject::connect(&grid, &FlexGrid::Scroll, [&] { ++scrolls; });
    const int rowHeight = grid.RowHeight(1), colWidth = grid.ColWidth(1);
    const QRect fixedCorner = grid.cellRect(0, 0);
    const QPoint firstData = grid.cellRect(1, 1).topLeft();

    grid.TopRow(5);
    grid.LeftCol(4);
    EXPECT_EQ(scrolls, 2);
    EXPECT_EQ(grid.cellRect(0, 0), fixedCorner);
    EXPECT_EQ(grid.cellRect(5, 4).topLeft(), firstData) << "row 5 and column 4 follow the fixed ones";
    EXPECT_FALSE(grid.RowIsVisible(4));
    EXPECT_TRUE(grid.RowIsVisible(5));
    EXPECT_TRUE(grid.RowIsVisible(0));
    EXPECT_FALSE(grid.ColIsVisible(3));
    EXPECT_TRUE(grid.ColIsVisible(0));
    EXPECT_EQ(grid.RowHeight(2), rowHeight) << "a row scrolled away keeps its height";
    EXPECT_EQ(grid.ColWidth(2), colWidth);

    // No further than the last row and column allow.
    grid.TopRow(29);
    EXPECT_LT(grid.TopRow(), 29);
    EXPECT_TRUE(grid.RowIsVisible(29));
    expectError(RuntimeError::InvalidPropertyValue, [&] { grid.TopRow(0); });

    // The cursor keys and the cell geometry bring the current cell into view.
    grid.TopRow(1);
    grid.Row(1);
    for (int i = 0; i < 20; ++i)
        key(grid, Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 21);
    EXPECT_TRUE(grid.RowIsVisible(21));
    grid.TopRow(1);
    EXPECT_FALSE(grid.RowIsVisible(21));
    EXPECT_GT(grid.CellTop(), 0);
    EXPECT_TRUE(grid.RowIsVisible(21));

    // A shape change keeps the scroll position where it can.
    const int top = grid.TopRow();
    grid.RemoveItem(2);
    EXPECT_EQ(grid.TopRow(), top);
    EXPECT_EQ(grid.RowHeight(3), rowHeight);
}

TEST(FlexGridTest, LengthsAreTwipsOfWholePixels)
{
    FlexGrid grid;
    ASSERT_EQ(grid.logicalDpiX(), 96) << "15 twips to the pixel";
    grid.Cols(3);
    grid.ColWidth(1, 850);
    EXPECT_EQ(grid.ColWidth(1), 855) << "57 pixels";
    grid.RowHeight(0, 300);
    EXPECT_EQ(grid.RowHeight(0), 300);
    expectError(RuntimeError::InvalidPropertyValue, [&] { grid.ColWidth(1, -1); });
    expectError(RuntimeError::Subscript, [&] { grid.ColWidth(3, 100); });

    grid.move(30, 45);
    EXPECT_EQ(std::pair(grid.Left(), grid.Top()), std::pair(450, 675));
    grid.Row(1);
    grid.Col(1);
    const QRect cell = grid.cellRect(1, 1);
    EXPECT_EQ(grid.CellLeft(), cell.left() * 15);
    EXPECT_EQ(grid.CellWidth(), cell.width() * 15);

    // A new font gives every row the height of a line of it.
    QFont font = grid.Font();
    font.setPointSize(20);
    grid.Font(font);
    EXPECT_GT(grid.RowHeight(1), 20 * 20) << "20 points are 400 twips";
}

TEST(FlexGridTest, AlignmentAndPointerTakeOnlyTheirCodes)
{
    FlexGrid grid;
    grid.ColAlignment(1, 7);
    grid.FixedAlignment(1, 4);
    EXPECT_EQ(grid.ColAlignment(1), 7);
    EXPECT_EQ(grid.FixedAlignment(1), 4);
    expectError(RuntimeError::InvalidPropertyValue, [&] { grid.ColAlignment(1, 9); });
    grid.MousePointer(2);
    EXPECT_EQ(grid.MousePointer(), 2);
    expectError(RuntimeError::InvalidPropertyValue, [&] { grid.MousePointer(11); });
    EXPECT_EQ(grid.MousePointer(), 2);
}

// The view's events reach the grid's users in the order and units they
// expect: positions in twips of the grid, a click after its mouse-up, a
// double click's second press no mouse-down of its own.
TEST(FlexGridTest, MouseAndKeyEventsArriveAsTheGridsOwn)
{
    FlexGrid grid;
    grid.resize(300, 200);
    grid.Rows(4);
    grid.show();
    std::vector<std::string> seen;
    const auto record = [&](const char* name) {
        return [&seen, name](int button, int shift, float x, float y) {
            seen.push_back(std::string(name) + " " + std::to_string(button) + " " + std::to_string(shift) + " "
                           + std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)));
        };
    };
    QObject::connect(&grid, &FlexGrid::MouseDown, record("down"));
    QObject::connect(&grid, &FlexGrid::MouseUp, record("up"));
    QObject::connect(&grid, &FlexGrid::Click, [&] { seen.push_back("click"); });
    QObject::connect(&grid, &FlexGrid::DblClick, [&] { seen.push_back("dblclick"); });
    QObject::connect(&grid, &FlexGrid::KeyPress, [&](int code) { seen.push_back("key " + std::to_string(code)); });

    const QPoint at = grid.cellRect(2, 1).topLeft() + QPoint(4, 3);
    const std::string where = " " + std::to_string(at.x() * 15) + " " + std::to_string(at.y() * 15);
    click(grid, at, Qt::ShiftModifier);
    mouse(grid, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    mouse(grid, QEvent::MouseButtonRelease, at, Qt::NoButton);
    key(grid, Qt::Key_5, QStringLiteral("5"));
    key(grid, Qt::Key_Return, QStringLiteral("\r"));
    key(grid, Qt::Key_Down);
    key(grid, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    const std::vector<std::string> expected{"down 1 1" + where, "up 1 1" + where, "click", "dblclick",
                                            "up 1 0" + where,   "key 53",         "key 13", "key 1"};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(selection(grid), std::tuple(2, 1, 2, 1)) << "select-all is no key of the grid";
}

} // namespace
