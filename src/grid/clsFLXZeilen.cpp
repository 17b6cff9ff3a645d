// Row insertion and removal down to the empty-table state: one data row,
// every cell empty, the grid switched off in the colour of its fixed cells.
// The grid's switch is the one mark of an empty table, which the table
// accessor reads when it saves the grid.
#include "clsFLX.h"

#include "ErrorBox.h"

#include <QApplication>
#include <optional>

void clsFLX::ZEILEEINFUEGEN()
{
    ErrorTrap trap = falle(QStringLiteral("MSFlexGrid / Zeile einfügen"));
    std::optional<bool> leer;
    if (!trap.step([&] { leer = !grid().Enabled(); }))
        return;
    if (leer) {
        if (*leer) {
            // The cleared row becomes the first data row again.
            if (!trap.step([&] { grid().BackColor(QApplication::palette().color(QPalette::Base)); }))
                return;
            if (!trap.step([&] { grid().Enabled(true); }))
                return;
        } else if (!trap.step([&] { grid().AddItem(QString(), grid().Row()); })) {
            return;
        }
        if (!trap.step([&] { NUMMERIEREN(); }))
            return;
    }
    trap.step([&] {
        if (gekoppelt())
            EFLXK_->ZEILEEINFUEGEN();
    });
}

void clsFLX::ZEILEENTFERNEN()
{
    ErrorTrap trap = falle(QStringLiteral("MSFlexGrid / Zeile eintfernen"));
    std::optional<int> datenzeilen;
    if (!trap.step([&] { datenzeilen = grid().Rows() - grid().FixedRows(); }))
        return;
    if (datenzeilen > 1) {
        if (!trap.step([&] { grid().RemoveItem(grid().Row()); }))
            return;
        if (!trap.step([&] { NUMMERIEREN(); }))
            return;
    } else if (datenzeilen == 1) {
        int spalten = 0;
        if (!trap.step([&] { spalten = grid().Cols(); }))
            return;
        for (int c = 0; c < spalten; ++c)
            if (!trap.step([&] { grid().TextMatrix(grid().FixedRows(), c, QString()); }))
                return;
        if (!trap.step([&] { grid().BackColor(grid().BackColorFixed()); }))
            return;
        if (!trap.step([&] { grid().Enabled(false); }))
            return;
    }
    trap.step([&] {
        if (gekoppelt())
            EFLXK_->ZEILEENTFERNEN();
    });
}
