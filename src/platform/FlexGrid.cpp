#include "FlexGrid.h"

#include "RuntimeError.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

// Keeps fixed cells out of the current cell and the selection, however the
// view tries to put them there (click, keys, select all).
class FlexGrid::DataCellSelection : public QItemSelectionModel {
public:
    DataCellSelection(QAbstractItemModel* model, const FlexGrid& grid) : QItemSelectionModel(model), grid_(grid) {}

    void setCurrentIndex(const QModelIndex& index, SelectionFlags command) override
    {
        if (index.isValid() && grid_.isFixed(index.row(), index.column()))
            return;
        QItemSelectionModel::setCurrentIndex(index, command);
    }

    void select(const QModelIndex& index, SelectionFlags command) override
    {
        select(QItemSelection(index, index), command);
    }

    void select(const QItemSelection& selection, SelectionFlags command) override
    {
        QItemSelection data;
        for (const QItemSelectionRange& range : selection) {
            const int top = std::max(range.top(), grid_.fixedRows_);
            const int left = std::max(range.left(), grid_.fixedCols_);
            if (top <= range.bottom() && left <= range.right())
                data.select(model()->index(top, left), model()->index(range.bottom(), range.right()));
        }
        QItemSelectionModel::select(data, command);
    }

private:
    const FlexGrid& grid_;
};

// The view inside the grid. Fixed cells are painted by the delegate from the
// grid's colour, so recolouring or moving the fixed area costs nothing per
// cell.
class FlexGrid::Table : public QTableWidget {
public:
    explicit Table(FlexGrid& grid) : QTableWidget(2, 2, &grid), grid_(grid)
    {
        horizontalHeader()->hide();
        verticalHeader()->hide();
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setTabKeyNavigation(false);
        setSelectionMode(QAbstractItemView::ContiguousSelection);
        setItemDelegate(new FixedCellDelegate(grid_, this));
        QItemSelectionModel* standard = selectionModel();
        setSelectionModel(new DataCellSelection(model(), grid_));
        delete standard;
    }

    void keyboardSearch(const QString&) override
    {
        // Typing goes to the program's own editor, not to a jump between rows.
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Copying is the program's own command, with its own cell range.
        if (event->matches(QKeySequence::Copy)) {
            event->ignore();
            return;
        }
        QTableWidget::keyPressEvent(event);
    }

private:
    class FixedCellDelegate : public QStyledItemDelegate {
    public:
        FixedCellDelegate(const FlexGrid& grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}

        void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
        {
            if (grid_.isFixed(index.row(), index.column()))
                painter->fillRect(option.rect, grid_.backColorFixed_);
            QStyledItemDelegate::paint(painter, option, index);
        }

    private:
        const FlexGrid& grid_;
    };

    FlexGrid& grid_;
};

FlexGrid::FlexGrid(QWidget* parent)
    : QWidget(parent), table_(new Table(*this)), backColorFixed_(palette().color(QPalette::Button))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    setFocusProxy(table_);
}

FlexGrid::~FlexGrid() = default;

int FlexGrid::Rows() const
{
    return table_->rowCount();
}

void FlexGrid::Rows(int rows)
{
    if (rows < fixedRows_)
        throw RuntimeError(RuntimeError::InvalidCall,
                           QStringLiteral("Ungültige Zeilenzahl %1 (feste Zeilen: %2)").arg(rows).arg(fixedRows_));
    table_->setRowCount(rows);
}

int FlexGrid::Cols() const
{
    return table_->columnCount();
}

void FlexGrid::Cols(int cols)
{
    if (cols < fixedCols_)
        throw RuntimeError(RuntimeError::InvalidCall,
                           QStringLiteral("Ungültige Spaltenzahl %1 (feste Spalten: %2)").arg(cols).arg(fixedCols_));
    table_->setColumnCount(cols);
}

void FlexGrid::FixedRows(int rows)
{
    if (rows < 0 || rows > Rows())
        throw RuntimeError(RuntimeError::InvalidCall, QStringLiteral("Ungültige Zahl fester Zeilen %1").arg(rows));
    fixedRows_ = rows;
    leaveFixedCells();
}

void FlexGrid::FixedCols(int cols)
{
    if (cols < 0 || cols > Cols())
        throw RuntimeError(RuntimeError::InvalidCall, QStringLiteral("Ungültige Zahl fester Spalten %1").arg(cols));
    fixedCols_ = cols;
    leaveFixedCells();
}

void FlexGrid::leaveFixedCells()
{
    const QModelIndex current = table_->currentIndex();
    if (current.isValid() && isFixed(current.row(), current.column()))
        table_->selectionModel()->clear();
    else
        table_->selectionModel()->select(table_->selectionModel()->selection(), QItemSelectionModel::ClearAndSelect);
    table_->viewport()->update();
}

void FlexGrid::checkCell(int row, int col) const
{
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols())
        throw RuntimeError(RuntimeError::Subscript,
                           QStringLiteral("Zelle (%1, %2) außerhalb der Tabelle").arg(row).arg(col));
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    checkCell(row, col);
    const QTableWidgetItem* cell = table_->item(row, col);
    return cell ? cell->text() : QString();
}

void FlexGrid::TextMatrix(int row, int col, const QString& text)
{
    checkCell(row, col);
    QTableWidgetItem* cell = table_->item(row, col);
    if (!cell) {
        cell = new QTableWidgetItem;
        table_->setItem(row, col, cell);
    }
    cell->setText(text);
}

int FlexGrid::Row() const
{
    return table_->currentIndex().isValid() ? table_->currentRow() : -1;
}

int FlexGrid::Col() const
{
    return table_->currentIndex().isValid() ? table_->currentColumn() : -1;
}

namespace {

[[noreturn]] void refuseCell(const char* what, int value)
{
    throw RuntimeError(RuntimeError::InvalidPropertyValue,
                       QStringLiteral("Ungültiger Wert %1 für %2: keine Datenzelle").arg(value).arg(QLatin1String(what)));
}

} // namespace

void FlexGrid::Row(int row)
{
    const int col = Col() >= 0 ? Col() : fixedCols_;
    if (row < fixedRows_ || row >= Rows() || col >= Cols())
        refuseCell("Row", row);
    table_->setCurrentCell(row, col, QItemSelectionModel::ClearAndSelect);
}

void FlexGrid::Col(int col)
{
    const int row = Row() >= 0 ? Row() : fixedRows_;
    if (col < fixedCols_ || col >= Cols() || row >= Rows())
        refuseCell("Col", col);
    table_->setCurrentCell(row, col, QItemSelectionModel::ClearAndSelect);
}

int FlexGrid::RowSel() const
{
    const QList<QTableWidgetSelectionRange> ranges = table_->selectedRanges();
    if (ranges.isEmpty())
        return Row();
    const QTableWidgetSelectionRange& range = ranges.front();
    return range.topRow() == Row() ? range.bottomRow() : range.topRow();
}

int FlexGrid::ColSel() const
{
    const QList<QTableWidgetSelectionRange> ranges = table_->selectedRanges();
    if (ranges.isEmpty())
        return Col();
    const QTableWidgetSelectionRange& range = ranges.front();
    return range.leftColumn() == Col() ? range.rightColumn() : range.leftColumn();
}

void FlexGrid::RowSel(int row)
{
    if (Row() < 0 || row < fixedRows_ || row >= Rows())
        refuseCell("RowSel", row);
    const int colSel = ColSel();
    table_->clearSelection();
    table_->setRangeSelected(QTableWidgetSelectionRange(std::min(Row(), row), std::min(Col(), colSel),
                                                        std::max(Row(), row), std::max(Col(), colSel)),
                             true);
}

void FlexGrid::ColSel(int col)
{
    if (Col() < 0 || col < fixedCols_ || col >= Cols())
        refuseCell("ColSel", col);
    const int rowSel = RowSel();
    table_->clearSelection();
    table_->setRangeSelected(QTableWidgetSelectionRange(std::min(Row(), rowSel), std::min(Col(), col),
                                                        std::max(Row(), rowSel), std::max(Col(), col)),
                             true);
}

QColor FlexGrid::BackColor() const
{
    return table_->palette().color(QPalette::Base);
}

void FlexGrid::BackColor(const QColor& color)
{
    QPalette p = table_->palette();
    p.setColor(QPalette::Base, color);
    table_->setPalette(p);
}

void FlexGrid::BackColorFixed(const QColor& color)
{
    backColorFixed_ = color;
    table_->viewport()->update();
}

QRect FlexGrid::cellRect(int row, int col) const
{
    checkCell(row, col);
    return table_->visualRect(table_->model()->index(row, col))
        .translated(table_->viewport()->mapTo(this, QPoint(0, 0)));
}
