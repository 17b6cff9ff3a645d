/*
 * Implements a spreadsheet-like grid on top of a QTableWidget, with fixed leading rows and
 * columns, one current cell plus a far selection corner, and scroll bars of its own. Scrolling
 * hides whole rows and columns between the fixed area and TopRow or LeftCol, and keeps their sizes
 * in hiddenHeights_ and hiddenWidths_ so size queries still see them. Each shape change first
 * unhides what it could disturb and ends in normalize, which clamps the cell, the selection and
 * the scroll position and applies them again. The inner Table forwards input to the grid, which
 * turns it into mouse, click, key and Scroll signals, with positions and sizes in twips.
 */
#include "FlexGrid.h"

#include "Length.h"
#include "RuntimeError.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

[[noreturn]] void refuse(const char* what, int value)
{
    throw RuntimeError(RuntimeError::InvalidPropertyValue,
                       QStringLiteral("Ungültiger Wert %1 für %2").arg(value).arg(QLatin1String(what)));
}

// Differs from refuse only in its message, which says that the value names no data cell.
[[noreturn]] void refuseCell(const char* what, int value)
{
    throw RuntimeError(RuntimeError::InvalidPropertyValue,
                       QStringLiteral("Ungültiger Wert %1 für %2: keine Datenzelle").arg(value).arg(QLatin1String(what)));
}

// Alignment codes 0 to 8 take the horizontal part from the quotient and the vertical part from the
// remainder. Code 5 gives 5/3 = 1, centred, and 5%3 = 2, bottom; the default 1 is left and
// vertically centred. The setters keep codes within 0..8, so both tables are indexed in range.
Qt::Alignment alignmentFlags(int alignment)
{
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[alignment / 3] | vertical[alignment % 3];
}

// Mouse buttons as bits: left 1, right 2, middle 4; left and right held together give 3.
int vbButtons(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) | (buttons & Qt::MiddleButton ? 4 : 0);
}

// Modifier keys as bits: Shift 1, Ctrl 2, Alt 4; Ctrl+Shift gives 3.
int vbShift(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
           | (modifiers & Qt::AltModifier ? 4 : 0);
}

} // namespace

// The view inside the grid. It never moves the current cell, selects or
// scrolls by itself: its mouse, key and wheel events go to the grid, which
// keeps the current cell, the selection and the scroll position. Fixed cells
// are painted by the delegate from the grid's colour, so recolouring or
// moving the fixed area costs nothing per cell.
class FlexGrid::Table : public QTableWidget {
public:
    explicit Table(FlexGrid& grid) : QTableWidget(2, 2, &grid), grid_(grid)
    {
        horizontalHeader()->hide();
        verticalHeader()->hide();
        // A minimum section size of 0 lets ColWidth and RowHeight set a width or height of zero.
        horizontalHeader()->setMinimumSectionSize(0);
        verticalHeader()->setMinimumSectionSize(0);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setTabKeyNavigation(false);
        // Without auto-scroll, a drag near the edge does not move the view, which has to stay at
        // its origin.
        setAutoScroll(false);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setItemDelegate(new CellDelegate(grid_, this));
        // Tracking on the viewport delivers moves with no button held, so a MouseMove is emitted
        // for every move.
        viewport()->setMouseTracking(true);
    }

    void keyboardSearch(const QString&) override
    {
        // Typing goes to the program's own editor, not to a jump between rows.
    }

    // When the base view asks for a cell to be brought into view, the grid scrolls instead; fixed
    // cells are never scrolled, and the hint is ignored because showCell scrolls only as far as
    // needed.
    void scrollTo(const QModelIndex& index, ScrollHint) override
    {
        if (index.isValid() && !grid_.isFixed(index.row(), index.column()))
            grid_.showCell(index.row(), index.column());
    }

    // The keys the grid leaves alone (Tab, function keys) as any view has them.
    void standardKeyPress(QKeyEvent* event) { QTableWidget::keyPressEvent(event); }

protected:
    // Returning no index stops the base class's key handling from moving the current cell;
    // keyPress moves it instead.
    QModelIndex moveCursor(CursorAction, Qt::KeyboardModifiers) override { return {}; }
    void keyPressEvent(QKeyEvent* event) override { grid_.keyPress(event); }
    void mousePressEvent(QMouseEvent* event) override { grid_.mousePress(event); }
    void mouseMoveEvent(QMouseEvent* event) override { grid_.mouseMove(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { grid_.mouseRelease(event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { grid_.mouseDoubleClick(event); }
    void wheelEvent(QWheelEvent* event) override { grid_.wheel(event); }

    void updateGeometries() override
    {
        // Scrolling is the grid's hiding of whole rows and columns; the
        // view itself stays at its origin.
        QTableWidget::updateGeometries();
        verticalScrollBar()->setRange(0, 0);
        horizontalScrollBar()->setRange(0, 0);
    }

    // A new size changes how many rows and columns fit, so normalize recomputes the last scroll
    // positions and the scroll bars.
    void resizeEvent(QResizeEvent* event) override
    {
        QTableWidget::resizeEvent(event);
        grid_.normalize();
    }

private:
    class CellDelegate : public QStyledItemDelegate {
    public:
        CellDelegate(const FlexGrid& grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}

        void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
        {
            // The fixed colour is painted under the default drawing, so text and focus marks still
            // show over it.
            if (grid_.isFixed(index.row(), index.column()))
                painter->fillRect(option.rect, grid_.backColorFixed_);
            QStyledItemDelegate::paint(painter, option, index);
        }

    protected:
        void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
        {
            QStyledItemDelegate::initStyleOption(option, index);
            const auto col = static_cast<std::size_t>(index.column());
            // Columns beyond the alignment vectors keep the style's alignment. Any other cell
            // takes its column's fixed or data alignment, depending on whether the cell is fixed.
            if (col < grid_.colAlignment_.size())
                option->displayAlignment = alignmentFlags(grid_.isFixed(index.row(), index.column())
                                                              ? grid_.fixedAlignment_[col]
                                                              : grid_.colAlignment_[col]);
        }

    private:
        const FlexGrid& grid_;
    };

    FlexGrid& grid_;
};

FlexGrid::FlexGrid(QWidget* parent)
    : QWidget(parent), table_(new Table(*this)), vertical_(new QScrollBar(Qt::Vertical, this)),
      horizontal_(new QScrollBar(Qt::Horizontal, this)), backColorFixed_(palette().color(QPalette::Button))
{
    // The table sits with the vertical bar to its right and the horizontal bar below. Both bars
    // start hidden; updateScrollBars shows a bar only when there is something to scroll.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(table_, 0, 0);
    layout->addWidget(vertical_, 0, 1);
    layout->addWidget(horizontal_, 1, 0);
    vertical_->hide();
    horizontal_->hide();
    setFocusProxy(table_);
    // One entry for each of the table's two starting columns.
    colAlignment_.assign(2, 1);
    fixedAlignment_.assign(2, 1);
    // Moving a bar sets TopRow or LeftCol. updateScrollBars sets the bars back with their signals
    // blocked, so this does not loop.
    connect(vertical_, &QScrollBar::valueChanged, this, [this](int row) { TopRow(row); });
    connect(horizontal_, &QScrollBar::valueChanged, this, [this](int col) { LeftCol(col); });
    // Setting the font sizes every row from it and runs normalize, which sets up the current cell,
    // the selection and the scroll bars for the starting shape.
    Font(table_->font());
}

FlexGrid::~FlexGrid() = default;

// --- Shape ------------------------------------------------------------------

int FlexGrid::Rows() const
{
    return table_->rowCount();
}

void FlexGrid::Rows(int rows)
{
    if (rows < fixedRows_)
        throw RuntimeError(RuntimeError::InvalidCall,
                           QStringLiteral("Ungültige Zeilenzahl %1 (feste Zeilen: %2)").arg(rows).arg(fixedRows_));
    // Rows that are about to go must not be among the hidden ones, or hiddenHeights_ would keep
    // entries for rows that no longer exist. With one fixed row and rows 1..5 hidden, Rows(4)
    // first unhides rows 5 and 4.
    unscrollRowsFrom(rows);
    table_->setRowCount(rows);
    normalize();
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
    // Columns are unhidden completely before the count changes. New columns get alignment 1: left
    // and vertically centred.
    unscroll();
    table_->setColumnCount(cols);
    colAlignment_.resize(static_cast<std::size_t>(cols), 1);
    fixedAlignment_.resize(static_cast<std::size_t>(cols), 1);
    normalize();
}

void FlexGrid::FixedRows(int rows)
{
    if (rows < 0 || rows > Rows())
        throw RuntimeError(RuntimeError::InvalidCall, QStringLiteral("Ungültige Zahl fester Zeilen %1").arg(rows));
    // hiddenHeights_ is indexed from the first row after the fixed ones, so every row is unhidden
    // before fixedRows_ changes. normalize then hides rows again from the clamped TopRow.
    unscroll();
    fixedRows_ = rows;
    normalize();
    // Cells that changed between fixed and data need repainting with their new colour and
    // alignment.
    table_->viewport()->update();
}

void FlexGrid::FixedCols(int cols)
{
    if (cols < 0 || cols > Cols())
        throw RuntimeError(RuntimeError::InvalidCall, QStringLiteral("Ungültige Zahl fester Spalten %1").arg(cols));
    unscroll();
    fixedCols_ = cols;
    normalize();
    table_->viewport()->update();
}

void FlexGrid::AddItem(const QString& item, int index)
{
    // index may equal Rows() to append a row; positions among the fixed rows are refused.
    if (index < fixedRows_ || index > Rows())
        throw RuntimeError(RuntimeError::Subscript, QStringLiteral("Ungültige Zeile %1 für AddItem").arg(index));
    // Inserting among the hidden rows would shift them against their saved heights, so the rows
    // from index on are shown first.
    unscrollRowsFrom(index);
    table_->insertRow(index);
    // Cells are separated by tabs. Cells past the last column are dropped and empty ones create no
    // item, so "a\t\tc" in a three-column grid sets columns 0 and 2.
    const QStringList cells = item.split(QLatin1Char('\t'));
    for (int c = 0; c < std::min(static_cast<int>(cells.size()), Cols()); ++c)
        if (!cells[c].isEmpty())
            TextMatrix(index, c, cells[c]);
    normalize();
}

void FlexGrid::RemoveItem(int index)
{
    if (index < fixedRows_ || index >= Rows())
        throw RuntimeError(RuntimeError::Subscript, QStringLiteral("Ungültige Zeile %1 für RemoveItem").arg(index));
    // RemoveItem never removes the last data row.
    if (Rows() == fixedRows_ + 1)
        throw RuntimeError(RuntimeError::InvalidCall, QStringLiteral("Die letzte Datenzeile kann nicht entfernt werden"));
    unscrollRowsFrom(index);
    table_->removeRow(index);
    normalize();
}

void FlexGrid::normalize()
{
    // The current cell and the far corner are clamped into the data area. A far corner of -1, left
    // over from a time without data cells, takes the current cell. With no data cells, all four
    // become -1, which showSelection and Clip treat as no current cell.
    if (hasDataCells()) {
        row_ = std::clamp(row_, fixedRows_, Rows() - 1);
        col_ = std::clamp(col_, fixedCols_, Cols() - 1);
        rowSel_ = rowSel_ < 0 ? row_ : std::clamp(rowSel_, fixedRows_, Rows() - 1);
        colSel_ = colSel_ < 0 ? col_ : std::clamp(colSel_, fixedCols_, Cols() - 1);
    } else {
        row_ = col_ = rowSel_ = colSel_ = -1;
    }
    const int top = topRow_, left = leftCol_;
    // The scroll position may not pass the last top row or left column, so a shrink or resize that
    // frees space pulls the view back. The max keeps the clamp range valid.
    topRow_ = std::clamp(topRow_, fixedRows_, std::max(fixedRows_, lastTopRow()));
    leftCol_ = std::clamp(leftCol_, fixedCols_, std::max(fixedCols_, lastLeftCol()));
    scrollRows(topRow_);
    scrollCols(leftCol_);
    updateScrollBars();
    showSelection();
    // Scroll is emitted only when clamping actually moved the view.
    if (topRow_ != top || leftCol_ != left)
        emit Scroll();
}

void FlexGrid::showSelection()
{
    QItemSelectionModel* selection = table_->selectionModel();
    if (row_ < 0) {
        selection->clear();
        return;
    }
    const QAbstractItemModel* model = table_->model();
    // NoUpdate sets the focus cell without touching the selection. The next calls select the block
    // between the current cell and the far corner.
    selection->setCurrentIndex(model->index(row_, col_), QItemSelectionModel::NoUpdate);
    selection->select(QItemSelection(model->index(std::min(row_, rowSel_), std::min(col_, colSel_)),
                                     model->index(std::max(row_, rowSel_), std::max(col_, colSel_))),
                      QItemSelectionModel::ClearAndSelect);
    // The current cell shows as the cell with the focus, the rest of the
    // block as selected.
    selection->select(model->index(row_, col_), QItemSelectionModel::Deselect);
}

// --- Cells ------------------------------------------------------------------

void FlexGrid::checkCell(int row, int col) const
{
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols())
        throw RuntimeError(RuntimeError::Subscript,
                           QStringLiteral("Zelle (%1, %2) außerhalb der Tabelle").arg(row).arg(col));
}

void FlexGrid::checkRow(int row) const
{
    if (row < 0 || row >= Rows())
        throw RuntimeError(RuntimeError::Subscript, QStringLiteral("Zeile %1 außerhalb der Tabelle").arg(row));
}

void FlexGrid::checkCol(int col) const
{
    if (col < 0 || col >= Cols())
        throw RuntimeError(RuntimeError::Subscript, QStringLiteral("Spalte %1 außerhalb der Tabelle").arg(col));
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

QString FlexGrid::Text() const
{
    return TextMatrix(row_, col_);
}

void FlexGrid::Text(const QString& text)
{
    TextMatrix(row_, col_, text);
}

QString FlexGrid::Clip() const
{
    if (row_ < 0)
        return {};
    QStringList lines;
    // Rows of the block become lines joined by carriage returns, with cells separated by tabs,
    // whichever corner is current. A block over rows 2..3 and columns 1..2 that holds a, b and c,
    // d gives "a\tb\rc\td".
    for (int r = std::min(row_, rowSel_); r <= std::max(row_, rowSel_); ++r) {
        QStringList cells;
        for (int c = std::min(col_, colSel_); c <= std::max(col_, colSel_); ++c)
            cells << TextMatrix(r, c);
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\r'));
}

void FlexGrid::Clip(const QString& text)
{
    Clip(text, [](int, int, QString&) { return true; });
}

// Pastes from the block's top-left corner and never past the block: text beyond its rows or
// columns is dropped, and accept may change or refuse each cell. With a 2x2 block,
// "1\t2\t3\n4\t5\n6\n" loses its trailing empty line and keeps two of its three lines and two of
// the first line's three cells, setting 1, 2, 4 and 5.
void FlexGrid::Clip(const QString& text, const std::function<bool(int row, int col, QString& text)>& accept)
{
    if (row_ < 0)
        return;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineBreak);
    // A text copied elsewhere often ends with a line break after its last row.
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.pop_back();
    const int top = std::min(row_, rowSel_), left = std::min(col_, colSel_);
    const int rows = std::min(static_cast<int>(lines.size()), std::max(row_, rowSel_) - top + 1);
    for (int i = 0; i < rows; ++i) {
        const QStringList cells = lines[i].split(QLatin1Char('\t'));
        const int cols = std::min(static_cast<int>(cells.size()), std::max(col_, colSel_) - left + 1);
        for (int j = 0; j < cols; ++j) {
            QString cell = cells[j];
            if (accept(top + i, left + j, cell))
                TextMatrix(top + i, left + j, cell);
        }
    }
}

// --- Current cell and selection ---------------------------------------------

void FlexGrid::Row(int row)
{
    // Setting Row or Col moves the current cell and collapses the selection to it; only data cells
    // are accepted.
    if (!hasDataCells() || row < fixedRows_ || row >= Rows())
        refuseCell("Row", row);
    moveCurrent(row, col_);
}

void FlexGrid::Col(int col)
{
    if (!hasDataCells() || col < fixedCols_ || col >= Cols())
        refuseCell("Col", col);
    moveCurrent(row_, col);
}

void FlexGrid::RowSel(int row)
{
    // The far corner needs a current cell to pair with; the selection becomes the block between
    // the two.
    if (row_ < 0 || row < fixedRows_ || row >= Rows())
        refuseCell("RowSel", row);
    moveFarCorner(row, colSel_);
}

void FlexGrid::ColSel(int col)
{
    if (col_ < 0 || col < fixedCols_ || col >= Cols())
        refuseCell("ColSel", col);
    moveFarCorner(rowSel_, col);
}

void FlexGrid::moveCurrent(int row, int col)
{
    row_ = rowSel_ = row;
    col_ = colSel_ = col;
    showSelection();
}

void FlexGrid::moveFarCorner(int row, int col)
{
    rowSel_ = row;
    colSel_ = col;
    showSelection();
}

// --- Scrolling ----------------------------------------------------------------

void FlexGrid::TopRow(int row)
{
    if (row < fixedRows_ || row >= Rows())
        refuse("TopRow", row);
    // Any data row is accepted, then lowered to lastTopRow so the last rows fill the view rather
    // than leave space below. With data rows 1..9 and room for four, TopRow(8) gives 6.
    row = std::min(row, lastTopRow());
    if (row == topRow_)
        return;
    topRow_ = row;
    scrollRows(row);
    updateScrollBars();
    emit Scroll();
}

void FlexGrid::LeftCol(int col)
{
    if (col < fixedCols_ || col >= Cols())
        refuse("LeftCol", col);
    col = std::min(col, lastLeftCol());
    if (col == leftCol_)
        return;
    leftCol_ = col;
    scrollCols(col);
    updateScrollBars();
    emit Scroll();
}

void FlexGrid::unscroll()
{
    scrollRows(fixedRows_);
    scrollCols(fixedCols_);
}

// Rows only need unhiding when row lies inside the hidden run; rows after the run are not hidden.
void FlexGrid::unscrollRowsFrom(int row)
{
    if (row < fixedRows_ + static_cast<int>(hiddenHeights_.size()))
        scrollRows(row);
}

void FlexGrid::scrollRows(int top)
{
    // hiddenHeights_[i] holds the height that row fixedRows_ + i had when it was hidden, and
    // exactly the rows from fixedRows_ to top - 1 are hidden. With one fixed row, scrollRows(4)
    // hides rows 1, 2 and 3. Rows are hidden and shown only at the end of the run, so the vector
    // works as a stack.
    const auto wanted = static_cast<std::size_t>(std::max(0, top - fixedRows_));
    while (hiddenHeights_.size() < wanted) {
        const int row = fixedRows_ + static_cast<int>(hiddenHeights_.size());
        // The height is read before hiding, so rowPixels can still report it while the row is
        // hidden.
        hiddenHeights_.push_back(table_->rowHeight(row));
        table_->setRowHidden(row, true);
    }
    while (hiddenHeights_.size() > wanted) {
        hiddenHeights_.pop_back();
        table_->setRowHidden(fixedRows_ + static_cast<int>(hiddenHeights_.size()), false);
    }
}

void FlexGrid::scrollCols(int left)
{
    // Columns follow the same scheme as rows, with hiddenWidths_ holding the widths.
    const auto wanted = static_cast<std::size_t>(std::max(0, left - fixedCols_));
    while (hiddenWidths_.size() < wanted) {
        const int col = fixedCols_ + static_cast<int>(hiddenWidths_.size());
        hiddenWidths_.push_back(table_->columnWidth(col));
        table_->setColumnHidden(col, true);
    }
    while (hiddenWidths_.size() > wanted) {
        hiddenWidths_.pop_back();
        table_->setColumnHidden(fixedCols_ + static_cast<int>(hiddenWidths_.size()), false);
    }
}

namespace {

// The highest first scrolling section such that the sections from it to the
// last fit beside the fixed ones; sizes in pixels.
template <typename Size>
int lastFirstSection(int fixed, int count, int available, Size size)
{
    // The fixed sizes are taken from the room first. With one fixed 20-pixel row, 100 pixels of
    // room and rows of 20 pixels, 80 pixels remain.
    for (int f = 0; f < fixed; ++f)
        available -= size(f);
    int first = count - 1;
    if (first < fixed)
        return fixed;
    // Sections are added backwards from the last while they fit. With count 10 in the example
    // above, rows 9, 8, 7 and 6 fit, so the result is 6. A last section larger than the room still
    // gives count - 1.
    int used = size(first);
    while (first - 1 >= fixed && used + size(first - 1) <= available) {
        --first;
        used += size(first);
    }
    return first;
}

} // namespace

int FlexGrid::lastTopRow() const
{
    // rowPixels counts hidden rows at their saved height, so the result does not depend on the
    // current scroll position.
    return lastFirstSection(fixedRows_, Rows(), table_->viewport()->height(),
                            [this](int row) { return rowPixels(row); });
}

int FlexGrid::lastLeftCol() const
{
    return lastFirstSection(fixedCols_, Cols(), table_->viewport()->width(),
                            [this](int col) { return colPixels(col); });
}

// Counts only rows shown whole from TopRow on, stopping at the first row cut by the bottom edge.
// This is the page size for the scroll bar and for Page Up and Page Down.
int FlexGrid::rowsInView() const
{
    int count = 0;
    for (int row = topRow_; row < Rows() && RowIsVisible(row); ++row)
        ++count;
    return count;
}

void FlexGrid::updateScrollBars()
{
    // Signals are blocked so that setting the value does not call TopRow or LeftCol back. A bar
    // whose range is a single value is hidden.
    const auto update = [](QScrollBar* bar, int first, int last, int value, int page) {
        const QSignalBlocker blocker(bar);
        bar->setRange(first, std::max(first, last));
        bar->setPageStep(std::max(1, page));
        bar->setValue(value);
        bar->setVisible(last > first);
    };
    update(vertical_, fixedRows_, lastTopRow(), topRow_, rowsInView());
    // A column counts when it is at least partly shown, unlike rows, which must show whole.
    int colsInView = 0;
    for (int col = leftCol_; col < Cols() && ColIsVisible(col); ++col)
        ++colsInView;
    update(horizontal_, fixedCols_, lastLeftCol(), leftCol_, colsInView);
}

void FlexGrid::showCell(int row, int col)
{
    // Returns the first section to show so that index is in view. An index before first becomes
    // the new first. Otherwise sections before index are added while they fit, stopping at first,
    // so a cell already in view gives first and causes no scroll. With first 3, rows of 20 pixels
    // and 80 pixels of room, index 10 gives 7, which puts row 10 at the bottom.
    const auto firstToShow = [](int index, int first, int fixedSize, int available, auto size) {
        if (index < first)
            return index;
        int start = index;
        int used = size(index);
        available -= fixedSize;
        while (start - 1 >= first && used + size(start - 1) <= available) {
            --start;
            used += size(start);
        }
        return start;
    };
    if (row >= fixedRows_ && row < Rows()) {
        int fixedHeight = 0;
        // Fixed rows are never hidden by scrolling, so their header heights are their real
        // heights.
        for (int r = 0; r < fixedRows_; ++r)
            fixedHeight += table_->rowHeight(r);
        const int top = firstToShow(row, topRow_, fixedHeight, table_->viewport()->height(),
                                    [this](int r) { return rowPixels(r); });
        if (top != topRow_)
            TopRow(top);
    }
    if (col >= fixedCols_ && col < Cols()) {
        int fixedWidth = 0;
        for (int c = 0; c < fixedCols_; ++c)
            fixedWidth += table_->columnWidth(c);
        const int left = firstToShow(col, leftCol_, fixedWidth, table_->viewport()->width(),
                                     [this](int c) { return colPixels(c); });
        if (left != leftCol_)
            LeftCol(left);
    }
}

bool FlexGrid::RowIsVisible(int row) const
{
    checkRow(row);
    // A row scrolled off above is hidden and reports false; any other row counts only if it fits
    // whole within the viewport.
    if (table_->isRowHidden(row))
        return false;
    const int top = table_->rowViewportPosition(row);
    return top >= 0 && top + table_->rowHeight(row) <= table_->viewport()->height();
}

bool FlexGrid::ColIsVisible(int col) const
{
    checkCol(col);
    // Any column that overlaps the viewport counts as visible, even when cut off at the right
    // edge.
    if (table_->isColumnHidden(col))
        return false;
    const int left = table_->columnViewportPosition(col);
    return left < table_->viewport()->width() && left + table_->columnWidth(col) > 0;
}

// --- Geometry -------------------------------------------------------------------

int FlexGrid::toTwipsX(int pixels) const
{
    // Pixels become twips at the grid's logical resolution, rounded to whole twips. A twip is
    // 1/1440 inch, so at 96 dots per inch, 10 pixels are 150 twips.
    return static_cast<int>(std::lround(Length::pixels(pixels, logicalDpiX()).twips()));
}

int FlexGrid::toTwipsY(int pixels) const
{
    return static_cast<int>(std::lround(Length::pixels(pixels, logicalDpiY()).twips()));
}

int FlexGrid::toPixelsX(int twips) const
{
    return Length::twips(twips).roundedPixels(logicalDpiX());
}

int FlexGrid::toPixelsY(int twips) const
{
    return Length::twips(twips).roundedPixels(logicalDpiY());
}

int FlexGrid::colPixels(int col) const
{
    // A column hidden for scrolling reports the width it had before, so ColWidth and the scroll
    // limits see its real width.
    const int hidden = col - fixedCols_;
    if (hidden >= 0 && hidden < static_cast<int>(hiddenWidths_.size()))
        return hiddenWidths_[static_cast<std::size_t>(hidden)];
    return table_->columnWidth(col);
}

int FlexGrid::rowPixels(int row) const
{
    const int hidden = row - fixedRows_;
    if (hidden >= 0 && hidden < static_cast<int>(hiddenHeights_.size()))
        return hiddenHeights_[static_cast<std::size_t>(hidden)];
    return table_->rowHeight(row);
}

int FlexGrid::ColWidth(int col) const
{
    checkCol(col);
    return toTwipsX(colPixels(col));
}

void FlexGrid::ColWidth(int col, int twips)
{
    checkCol(col);
    if (twips < 0)
        refuse("ColWidth", twips);
    const int pixels = toPixelsX(twips);
    // A column hidden for scrolling also gets the new width in its saved entry. normalize then
    // clamps the scroll position again, since the last left column may move.
    const int hidden = col - fixedCols_;
    if (hidden >= 0 && hidden < static_cast<int>(hiddenWidths_.size()))
        hiddenWidths_[static_cast<std::size_t>(hidden)] = pixels;
    // A hidden column keeps the width for when it shows again.
    table_->horizontalHeader()->resizeSection(col, pixels);
    normalize();
}

int FlexGrid::RowHeight(int row) const
{
    checkRow(row);
    return toTwipsY(rowPixels(row));
}

void FlexGrid::RowHeight(int row, int twips)
{
    checkRow(row);
    if (twips < 0)
        refuse("RowHeight", twips);
    const int pixels = toPixelsY(twips);
    const int hidden = row - fixedRows_;
    if (hidden >= 0 && hidden < static_cast<int>(hiddenHeights_.size()))
        hiddenHeights_[static_cast<std::size_t>(hidden)] = pixels;
    table_->verticalHeader()->resizeSection(row, pixels);
    normalize();
}

int FlexGrid::CellLeft()
{
    // The current cell is scrolled into view first, so the result is the position of a shown cell,
    // measured from the grid's top-left corner. Without a current cell, checkCell raises the
    // subscript error.
    showCell(row_, col_);
    return toTwipsX(cellRect(row_, col_).left());
}

int FlexGrid::CellTop()
{
    showCell(row_, col_);
    return toTwipsY(cellRect(row_, col_).top());
}

int FlexGrid::CellWidth()
{
    showCell(row_, col_);
    return toTwipsX(cellRect(row_, col_).width());
}

int FlexGrid::CellHeight()
{
    showCell(row_, col_);
    return toTwipsY(cellRect(row_, col_).height());
}

int FlexGrid::Left() const
{
    // Position and size of the whole grid in twips; Left and Top are relative to the parent
    // widget.
    return toTwipsX(x());
}

int FlexGrid::Top() const
{
    return toTwipsY(y());
}

int FlexGrid::Width() const
{
    return toTwipsX(width());
}

int FlexGrid::Height() const
{
    return toTwipsY(height());
}

QRect FlexGrid::cellRect(int row, int col) const
{
    checkCell(row, col);
    // visualRect gives viewport coordinates; the viewport's offset within the grid turns them into
    // grid coordinates.
    return table_->visualRect(table_->model()->index(row, col))
        .translated(table_->viewport()->mapTo(this, QPoint(0, 0)));
}

// --- Look -------------------------------------------------------------------------

int FlexGrid::ColAlignment(int col) const
{
    checkCol(col);
    return colAlignment_[static_cast<std::size_t>(col)];
}

void FlexGrid::ColAlignment(int col, int alignment)
{
    checkCol(col);
    // Codes above 8 would index past the tables in alignmentFlags.
    if (alignment < 0 || alignment > 8)
        refuse("ColAlignment", alignment);
    colAlignment_[static_cast<std::size_t>(col)] = alignment;
    table_->viewport()->update();
}

int FlexGrid::FixedAlignment(int col) const
{
    checkCol(col);
    return fixedAlignment_[static_cast<std::size_t>(col)];
}

void FlexGrid::FixedAlignment(int col, int alignment)
{
    checkCol(col);
    if (alignment < 0 || alignment > 8)
        refuse("FixedAlignment", alignment);
    fixedAlignment_[static_cast<std::size_t>(col)] = alignment;
    table_->viewport()->update();
}

QColor FlexGrid::BackColor() const
{
    return table_->palette().color(QPalette::Base);
}

void FlexGrid::BackColor(const QColor& color)
{
    // The data area's colour lives in the table's palette, while the fixed colour lives in
    // backColorFixed_ and is painted by the delegate.
    QPalette p = table_->palette();
    p.setColor(QPalette::Base, color);
    table_->setPalette(p);
}

void FlexGrid::BackColorFixed(const QColor& color)
{
    backColorFixed_ = color;
    table_->viewport()->update();
}

QColor FlexGrid::ForeColor() const
{
    return table_->palette().color(QPalette::Text);
}

void FlexGrid::ForeColor(const QColor& color)
{
    QPalette p = table_->palette();
    p.setColor(QPalette::Text, color);
    table_->setPalette(p);
}

QFont FlexGrid::Font() const
{
    return table_->font();
}

void FlexGrid::Font(const QFont& font)
{
    table_->setFont(font);
    // A line of the font with a little air above and below it.
    const int height = table_->fontMetrics().height() + 4;
    // Every row is unhidden first, so all rows, including those scrolled off, get the new height.
    // normalize then takes the saved heights afresh when it hides rows again.
    unscroll();
    table_->verticalHeader()->setDefaultSectionSize(height);
    for (int row = 0; row < Rows(); ++row)
        table_->verticalHeader()->resizeSection(row, height);
    normalize();
}

void FlexGrid::MousePointer(int pointer)
{
    // Only 0, the default pointer, and 2, a cross, are accepted. Any other code raises the
    // property error and leaves the pointer as it was.
    if (pointer == 0)
        table_->viewport()->unsetCursor();
    else if (pointer == 2)
        table_->viewport()->setCursor(Qt::CrossCursor);
    else
        refuse("MousePointer", pointer);
    mousePointer_ = pointer;
}

// --- Events -------------------------------------------------------------------------

void FlexGrid::mouseEvent(void (FlexGrid::*signal)(int, int, float, float), QMouseEvent* event)
{
    // The position is taken in the viewport and mapped into grid coordinates before it becomes
    // twips.
    const QPoint at = table_->viewport()->mapTo(this, event->position().toPoint());
    // A move reports every button held; a press or release reports only the button that changed,
    // so releasing the right button while the left is held reports 2.
    const int buttons = vbButtons(signal == &FlexGrid::MouseMove ? event->buttons() : event->button());
    emit(this->*signal)(buttons, vbShift(event->modifiers()), static_cast<float>(toTwipsX(at.x())),
                        static_cast<float>(toTwipsY(at.y())));
}

void FlexGrid::mousePress(QMouseEvent* event)
{
    afterDoubleClick_ = false;
    // The table takes the focus even when the press is on a fixed cell.
    table_->setFocus(Qt::MouseFocusReason);
    const QModelIndex index = table_->indexAt(event->position().toPoint());
    // Only a left press on a cell is recorded in mouseRow_ and mouseCol_; any other press stores
    // -1. A press on a fixed cell is recorded but moves neither the current cell nor the
    // selection, and it starts no drag.
    const bool left = event->button() == Qt::LeftButton && index.isValid();
    mouseRow_ = left ? index.row() : -1;
    mouseCol_ = left ? index.column() : -1;
    if (left && !isFixed(index.row(), index.column())) {
        if (event->modifiers() & Qt::ShiftModifier)
            moveFarCorner(index.row(), index.column());
        else
            moveCurrent(index.row(), index.column());
        dragging_ = true;
    }
    // MouseDown comes after the current cell has moved, so its handlers see the new cell.
    mouseEvent(&FlexGrid::MouseDown, event);
}

void FlexGrid::mouseMove(QMouseEvent* event)
{
    if (dragging_ && (event->buttons() & Qt::LeftButton)) {
        const QPoint at = event->position().toPoint();
        const int row = table_->rowAt(at.y()), col = table_->columnAt(at.x());
        // Outside the cells, rowAt or columnAt gives -1 and the corner stays put; over a fixed
        // cell, the corner is pushed to the first data row or column.
        if (row >= 0 && col >= 0)
            moveFarCorner(std::max(row, fixedRows_), std::max(col, fixedCols_));
    }
    mouseEvent(&FlexGrid::MouseMove, event);
}

void FlexGrid::mouseRelease(QMouseEvent* event)
{
    dragging_ = false;
    // MouseUp is always emitted before Click.
    mouseEvent(&FlexGrid::MouseUp, event);
    if (!afterDoubleClick_)
        emit Click();
    afterDoubleClick_ = false;
}

void FlexGrid::mouseDoubleClick(QMouseEvent*)
{
    // The second press of a double click is no mouse-down of its own; its
    // release is a mouse-up without a click.
    afterDoubleClick_ = true;
    emit DblClick();
}

void FlexGrid::keyPress(QKeyEvent* event)
{
    // Copying is the program's own command, with its own cell range.
    if (event->matches(QKeySequence::Copy)) {
        // An ignored key event goes on to the parent widget.
        event->ignore();
        return;
    }
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // With Shift held, the keys move the far corner from where it is and so extend the block;
    // without Shift, they move the current cell.
    int row = shift ? rowSel_ : row_, col = shift ? colSel_ : col_;
    switch (event->key()) {
    case Qt::Key_Up: --row; break;
    case Qt::Key_Down: ++row; break;
    case Qt::Key_Left: --col; break;
    case Qt::Key_Right: ++col; break;
    // A page is the number of rows shown whole, and at least one.
    case Qt::Key_PageUp: row -= std::max(1, rowsInView()); break;
    case Qt::Key_PageDown: row += std::max(1, rowsInView()); break;
    // Home goes to the first data column, and with Ctrl also to the first data row; End goes
    // likewise to the last.
    case Qt::Key_Home:
        col = fixedCols_;
        if (ctrl)
            row = fixedRows_;
        break;
    case Qt::Key_End:
        col = Cols() - 1;
        if (ctrl)
            row = Rows() - 1;
        break;
    default:
        // Tab moves the focus on; Delete types no character.
        if (!event->text().isEmpty() && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab
            && event->key() != Qt::Key_Delete) {
            event->accept();
            // Only the first character's code is passed on.
            emit KeyPress(event->text().at(0).unicode());
        } else {
            // The base view handles the rest; since moveCursor returns no index, it never moves
            // the current cell.
            table_->standardKeyPress(event);
        }
        return;
    }
    event->accept();
    // The key is taken even without data cells, but then there is nothing to move.
    if (!hasDataCells())
        return;
    // Moves stop at the edges of the data area, so Up from the first data row stays there.
    row = std::clamp(row, fixedRows_, Rows() - 1);
    col = std::clamp(col, fixedCols_, Cols() - 1);
    if (shift)
        moveFarCorner(row, col);
    else
        moveCurrent(row, col);
    // The cell just moved to, which is the far corner when Shift is held, is brought into view.
    showCell(row, col);
}

void FlexGrid::wheel(QWheelEvent* event)
{
    event->accept();
    // One notch is 120 units of angleDelta and scrolls three rows; turning the wheel away from the
    // user gives positive steps and moves toward the top. Deltas under 120 give zero steps and are
    // dropped. Two notches toward the user give steps -2, so TopRow grows by 6.
    const int steps = event->angleDelta().y() / 120;
    // Without data rows there is nothing to scroll, and the clamp below would have an empty range.
    if (steps == 0 || Rows() <= fixedRows_)
        return;
    // TopRow lowers the result further to lastTopRow.
    TopRow(std::clamp(topRow_ - 3 * steps, fixedRows_, Rows() - 1));
}
