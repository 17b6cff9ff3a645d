#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

class QTableWidget;

// The grid control of the input tables: rows and columns counted from 0 with
// the fixed (caption) rows and columns included, cell texts by TextMatrix.
// The grid owns its table view and offers only its own members, so no caller
// can go around its rules: fixed cells are never current or selected, and
// Qt's own editing, keyboard search and copy are off (the program edits
// cells through editors of its own).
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

    // The current cell, always a data cell; -1 while the grid has none.
    // Setting a fixed or missing cell is refused with error 380.
    int Row() const;
    void Row(int row);
    int Col() const;
    void Col(int col);
    // The far corner of the selection that starts at the current cell.
    int RowSel() const;
    void RowSel(int row);
    int ColSel() const;
    void ColSel(int col);

    // The grid's own switch, not its window's: a grid on a tab page that is
    // switched off still holds its table and must be saved as it stands.
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void Enabled(bool enabled) { setEnabled(enabled); }
    QColor BackColor() const;
    void BackColor(const QColor& color);
    QColor BackColorFixed() const { return backColorFixed_; }
    void BackColorFixed(const QColor& color);

    // A cell's rectangle in the grid's own pixels.
    QRect cellRect(int row, int col) const;

private:
    class Table;
    class DataCellSelection;

    void checkCell(int row, int col) const;
    bool isFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }
    // Moves the current cell off a fixed cell after the fixed area grew.
    void leaveFixedCells();

    Table* table_;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    QColor backColorFixed_;
};
