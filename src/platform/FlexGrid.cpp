#include "FlexGrid.h"

#include "RuntimeError.h"

#include <QHeaderView>
#include <QKeyEvent>

FlexGrid::FlexGrid(QWidget* parent)
    : QTableWidget(2, 2, parent), backColorFixed_(palette().color(QPalette::Button))
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    paintFixedCells();
}

void FlexGrid::keyboardSearch(const QString&)
{
    // Typing goes to the program's own editor, not to a jump between rows.
}

void FlexGrid::keyPressEvent(QKeyEvent* event)
{
    // Copying is the program's own command, with its own cell range.
    if (event->matches(QKeySequence::Copy)) {
        event->ignore();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void FlexGrid::Rows(int rows)
{
    if (rows < fixedRows_)
        throw RuntimeError(RuntimeError::InvalidCall,
                           QStringLiteral("Ungültige Zeilenzahl %1 (feste Zeilen: %2)").arg(rows).arg(fixedRows_));
    setRowCount(rows);
    paintFixedCells();
}

void FlexGrid::Cols(int cols)
{
    if (cols < fixedCols_)
        throw RuntimeError(RuntimeError::InvalidCall,
                           QStringLiteral("Ungültige Spaltenzahl %1 (feste Spalten: %2)").arg(cols).arg(fixedCols_));
    setColumnCount(cols);
    paintFixedCells();
}

void FlexGrid::FixedRows(int rows)
{
    if (rows < 0 || rows > rowCount())
        throw RuntimeError(RuntimeError::InvalidCall, QStringLiteral("Ungültige Zahl fester Zeilen %1").arg(rows));
    fixedRows_ = rows;
    paintFixedCells();
}

void FlexGrid::FixedCols(int cols)
{
    if (cols < 0 || cols > columnCount())
        throw RuntimeError(RuntimeError::InvalidCall, QStringLiteral("Ungültige Zahl fester Spalten %1").arg(cols));
    fixedCols_ = cols;
    paintFixedCells();
}

void FlexGrid::checkCell(int row, int col) const
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
        throw RuntimeError(RuntimeError::Subscript,
                           QStringLiteral("Zelle (%1, %2) außerhalb der Tabelle").arg(row).arg(col));
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    checkCell(row, col);
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->text() : QString();
}

void FlexGrid::TextMatrix(int row, int col, const QString& text)
{
    checkCell(row, col);
    QTableWidgetItem* cell = item(row, col);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, col, cell);
        if (row < fixedRows_ || col < fixedCols_)
            cell->setBackground(backColorFixed_);
    }
    cell->setText(text);
}

QColor FlexGrid::BackColor() const
{
    return palette().color(QPalette::Base);
}

void FlexGrid::BackColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

void FlexGrid::BackColorFixed(const QColor& color)
{
    backColorFixed_ = color;
    paintFixedCells();
}

// Data cells have no colour of their own, so a cell that stops being fixed
// goes back to the grid's BackColor.
void FlexGrid::paintFixedCells()
{
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* cell = item(r, c))
                cell->setBackground(r < fixedRows_ || c < fixedCols_ ? QBrush(backColorFixed_) : QBrush());
}
