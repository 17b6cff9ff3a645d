#pragma once

#include <functional>

#include <QColor>
#include <QFont>
#include <QRect>
#include <QWidget>
#include <vector>

class QKeyEvent;
class QMouseEvent;
class QScrollBar;
class QWheelEvent;

// The grid control of the input tables: rows and columns counted from 0 with
// the fixed (caption) rows and columns included, cell texts by TextMatrix.
// The grid owns its table view and offers only its own members, so no caller
// can go around its rules:
// - While it has data cells, one of them is current (Row, Col); the
//   selection is the block from the current cell to its far corner (RowSel,
//   ColSel). Fixed cells are never current or selected. The mouse and the
//   arrow keys move the current cell; a drag or Shift moves the far corner.
//   A click on a fixed cell moves nothing: what it means is the program's,
//   which finds the cell in MouseRow and MouseCol.
// - The fixed rows and columns stay in place; the others scroll by whole
//   rows and columns (TopRow, LeftCol), through scroll bars of the grid's own.
// - Lengths (widths, heights, cell geometry, mouse positions) are in twips.
// - Qt's own editing, keyboard search, select-all and copy are off: the
//   program edits cells through editors of its own, and the keys typed in
//   the grid arrive as KeyPress.
class FlexGrid : public QWidget {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    int Rows() const;
    void Rows(int rows);
    int Cols() const;
    void Cols(int cols);
    int FixedRows() const { return fixedRows_; }
    void FixedRows(int rows);
    int FixedCols() const { return fixedCols_; }
    void FixedCols(int cols);

    QString TextMatrix(int row, int col) const;
    void TextMatrix(int row, int col, const QString& text);
    // The text of the current cell.
    QString Text() const;
    void Text(const QString& text);
    // The selected block as one text, cells separated by tabs and rows by
    // carriage returns. Set, a text is spread over the block from its top
    // left cell: cells the text lacks keep theirs, text beyond the block is
    // dropped (a line break may also be LF or CR LF).
    QString Clip() const;
    void Clip(const QString& text);
    // The same, with each cell's text first given to accept, which may
    // change it; a cell it refuses keeps what it held.
    void Clip(const QString& text, const std::function<bool(int row, int col, QString& text)>& accept);
    // Inserts a row at index, its cells taken from item split at tabs.
    void AddItem(const QString& item, int index);
    // Removes a data row; the last data row stays (error 5).
    void RemoveItem(int index);

    // The current cell, always a data cell; -1 while the grid has none.
    // Setting it (a fixed or missing cell is refused with error 380) makes
    // the selection that one cell.
    int Row() const { return row_; }
    void Row(int row);
    int Col() const { return col_; }
    void Col(int col);
    // The cell, fixed or not, on which the left mouse button went down
    // last; -1 when it went down beyond the cells or another button went
    // down since.
    int MouseRow() const { return mouseRow_; }
    int MouseCol() const { return mouseCol_; }
    // The far corner of the selection that starts at the current cell.
    int RowSel() const { return rowSel_; }
    void RowSel(int row);
    int ColSel() const { return colSel_; }
    void ColSel(int col);

    // The first scrolling row and column in view. Set, they scroll no
    // further than the last row and column allow.
    int TopRow() const { return topRow_; }
    void TopRow(int row);
    int LeftCol() const { return leftCol_; }
    void LeftCol(int col);
    // A row is in view when the whole of it is; a column when any part is.
    bool RowIsVisible(int row) const;
    bool ColIsVisible(int col) const;

    // Sizes in twips, whole pixels on the screen.
    int ColWidth(int col) const;
    void ColWidth(int col, int twips);
    int RowHeight(int row) const;
    void RowHeight(int row, int twips);
    // The current cell's place in the grid, in twips; reading it scrolls the
    // cell into view.
    int CellLeft();
    int CellTop();
    int CellWidth();
    int CellHeight();
    // Scrolls the current cell into view.
    void ShowCurrentCell() { showCell(row_, col_); }
    // The grid's place and size on its form, in twips.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;

    // Alignment of a column's data cells and of its fixed cells: 3 × h + v
    // with h 0 left, 1 centre, 2 right and v 0 top, 1 centre, 2 bottom (so
    // 1 left, 4 centre, 7 right, each vertically centred).
    int ColAlignment(int col) const;
    void ColAlignment(int col, int alignment);
    int FixedAlignment(int col) const;
    void FixedAlignment(int col, int alignment);

    // The grid's own switch, not its window's: a grid on a tab page that is
    // switched off still holds its table and must be saved as it stands.
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void Enabled(bool enabled) { setEnabled(enabled); }
    QColor BackColor() const;
    void BackColor(const QColor& color);
    QColor BackColorFixed() const { return backColorFixed_; }
    void BackColorFixed(const QColor& color);
    QColor ForeColor() const;
    void ForeColor(const QColor& color);
    // The cells' font; every row takes the height of a line of it.
    QFont Font() const;
    void Font(const QFont& font);
    QString ToolTipText() const { return toolTip(); }
    void ToolTipText(const QString& text) { setToolTip(text); }
    // 0 the default pointer, 2 the cross.
    int MousePointer() const { return mousePointer_; }
    void MousePointer(int pointer);
    void SetFocus() { setFocus(); }

    // A cell's rectangle in the grid's own pixels.
    QRect cellRect(int row, int col) const;

signals:
    // Mouse positions in twips from the grid's top left corner; Button 1
    // left, 2 right, 4 middle; Shift 1 Shift, 2 Ctrl, 4 Alt.
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    // After the mouse-up of a click on the grid.
    void Click();
    void DblClick();
    // A character typed in the grid (Enter 13, Backspace 8, Escape 27).
    void KeyPress(int KeyAscii);
    // TopRow or LeftCol changed.
    void Scroll();

private:
    class Table;

    void checkCell(int row, int col) const;
    void checkRow(int row) const;
    void checkCol(int col) const;
    bool isFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }
    bool hasDataCells() const { return Rows() > fixedRows_ && Cols() > fixedCols_; }

    // Keeps the current cell, the selection and the scroll position within
    // the grid after it changed shape, and shows them.
    void normalize();
    void showSelection();
    // Rows and columns before TopRow and LeftCol are hidden while scrolled
    // away; a change of shape shows them all first and scrolls back after.
    void unscroll();
    // Shows the rows from row on, before they are moved or removed; the
    // rows above stay scrolled away, so that a long grid does not show and
    // hide them all again for each row.
    void unscrollRowsFrom(int row);
    void scrollRows(int top);
    void scrollCols(int left);
    // The highest TopRow and LeftCol that still fill the view.
    int lastTopRow() const;
    int lastLeftCol() const;
    void updateScrollBars();
    // Scrolls a data cell into view.
    void showCell(int row, int col);
    int rowsInView() const;
    // True sizes in pixels, whether scrolled away or not.
    int rowPixels(int row) const;
    int colPixels(int col) const;

    // The view's events as the grid's.
    void mousePress(QMouseEvent* event);
    void mouseMove(QMouseEvent* event);
    void mouseRelease(QMouseEvent* event);
    void mouseDoubleClick(QMouseEvent* event);
    void keyPress(QKeyEvent* event);
    void wheel(QWheelEvent* event);
    void mouseEvent(void (FlexGrid::*signal)(int, int, float, float), QMouseEvent* event);
    void moveCurrent(int row, int col);
    void moveFarCorner(int row, int col);

    int toTwipsX(int pixels) const;
    int toTwipsY(int pixels) const;
    int toPixelsX(int twips) const;
    int toPixelsY(int twips) const;

    Table* table_;
    QScrollBar* vertical_;
    QScrollBar* horizontal_;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = -1, col_ = -1, rowSel_ = -1, colSel_ = -1;
    int mouseRow_ = -1, mouseCol_ = -1;
    int topRow_ = 1, leftCol_ = 1;
    // Sizes in pixels of the rows and columns scrolled away (hidden), from
    // the first scrolling one on.
    std::vector<int> hiddenHeights_, hiddenWidths_;
    std::vector<int> colAlignment_, fixedAlignment_;
    QColor backColorFixed_;
    int mousePointer_ = 0;
    bool dragging_ = false;
    bool afterDoubleClick_ = false;
};
