#pragma once

#include <QColor>
#include <QTableWidget>

// The grid control of the input tables: rows and columns counted from 0 with
// the fixed (caption) rows and columns included, cell texts by TextMatrix.
// Qt's own editing, keyboard search and copy are off: the program edits
// cells through editors of its own.
class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    int Rows() const { return rowCount(); }
    void Rows(int rows);
    int Cols() const { return columnCount(); }
    void Cols(int cols);
    int FixedRows() const { return fixedRows_; }
    void FixedRows(int rows);
    int FixedCols() const { return fixedCols_; }
    void FixedCols(int cols);

    QString TextMatrix(int row, int col) const;
    void TextMatrix(int row, int col, const QString& text);

    // The grid's own switch, not its window's: a grid on a tab page that is
    // switched off still holds its table and must be saved as it stands.
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void Enabled(bool enabled) { setEnabled(enabled); }
    QColor BackColor() const;
    void BackColor(const QColor& color);
    QColor BackColorFixed() const { return backColorFixed_; }
    void BackColorFixed(const QColor& color);

    void keyboardSearch(const QString& search) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void checkCell(int row, int col) const;
    void paintFixedCells();

    int fixedRows_ = 1;
    int fixedCols_ = 1;
    QColor backColorFixed_;
};
