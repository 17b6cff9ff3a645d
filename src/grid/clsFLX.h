#pragma once

#include "FlexGrid.h"
#include "Length.h"
#include "ListVariant.h"
#include "PictureBox.h"
#include "Variant.h"
#include "VbArray2.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class ErrorTrap;

// The driver of one input grid: it turns a grid control into an editable
// input table together with an edit box laid over a cell while it is
// edited, an edit combo box for list columns and a caption picture over the
// caption row. The form binds the controls, describes the columns through
// the list properties and wires the controls' events to the members below.
//
// Column types (ELSTYP): 0 value, 1 to 3 index levels (running numbers,
// fixed columns from the left), 4 date, 5 time of day, 6 elapsed time,
// 7 list. Every trapped member shows the error box under its own title; the
// members without a trap (NUMMERIEREN, BESCHRIFTEN, WERTPRUEFEN, the gets)
// pass their errors to the caller's.
class clsFLX {
public:
    clsFLX();
    ~clsFLX();
    clsFLX(const clsFLX&) = delete;
    clsFLX& operator=(const clsFLX&) = delete;

    // --- Bound objects ------------------------------------------------------
    // Binding a grid gives it one data row and the default column set-up.
    FlexGrid* EFLX() const { return EFLX_; }
    void EFLX(FlexGrid* grid);
    // The coupled driver, which repeats row appends, insertions and removals
    // while it has a grid of its own. The get makes an unbound one when none
    // is stored. A coupling that would lead back to this driver is refused.
    std::shared_ptr<clsFLX> EFLXK();
    void EFLXK(std::shared_ptr<clsFLX> coupled);
    QLineEdit* ETXT() const { return ETXT_; }
    void ETXT(QLineEdit* box);
    QComboBox* ECBO() const { return ECBO_; }
    void ECBO(QComboBox* box);
    PictureBox* EPIC() const { return EPIC_; }
    void EPIC(PictureBox* picture);

    // --- Per-column lists, one entry per grid column ------------------------
    // Widths in millimetres; re-creates the lists it owns (column set-up).
    ListVariant ELSB() const { return ELSB_; }
    void ELSB(const ListVariant& W);
    // First caption line in text markup; written into the caption row too.
    ListVariant ELST1() const { return ELST1_; }
    void ELST1(const ListVariant& value);
    // Second caption line (unit); the caption row is two lines high while set.
    ListVariant ELST2() const { return ELST2_; }
    void ELST2(const ListVariant& value) { ELST2_ = value; }
    ListVariant ELSTTT() const { return ELSTTT_; }
    void ELSTTT(const ListVariant& value) { ELSTTT_ = value; }
    // Column types; finds the index, date, time and elapsed-time columns.
    ListVariant ELSTYP() const { return ELSTYP_; }
    void ELSTYP(const ListVariant& T);
    // The choices of list column INDEX.
    ListVariant ELCBO(std::int16_t INDEX) const;
    void ELCBO(std::int16_t INDEX, const ListVariant& value);
    ListVariant ELFORMAT() const { return ELFORMAT_; }
    void ELFORMAT(const ListVariant& value) { ELFORMAT_ = value; }
    // Alignment: 0 left, 1 centre, 2 right.
    ListVariant ELA() const { return ELA_; }
    void ELA(const ListVariant& A);
    ListVariant ELMIN() const { return ELMIN_; }
    void ELMIN(const ListVariant& value) { ELMIN_ = value; }
    ListVariant ELMAX() const { return ELMAX_; }
    void ELMAX(const ListVariant& value) { ELMAX_ = value; }
    // Start values of the index levels: empty, a 16-bit integer, or a list
    // of two or three.
    ListVariant ELINDEXMIN() const { return ELINDEXMIN_; }
    void ELINDEXMIN(const ListVariant& V);
    // End values of levels 2 and 3, which also give the row count: empty,
    // a 16-bit integer or a list of two.
    ListVariant ELINDEXMAX() const { return ELINDEXMAX_; }
    void ELINDEXMAX(const ListVariant& V);
    // Import keys: the measured quantity the file import writes per column.
    ListVariant ELSELEK() const { return ELSELEK_; }
    void ELSELEK(const ListVariant& value) { ELSELEK_ = value; }

    // --- Cell access (grid row SPALTENR, grid column ZEILENR) ---------------
    QString EMATRIX(std::int16_t SPALTENR, std::int16_t ZEILENR);
    void EMATRIX(std::int16_t SPALTENR, std::int16_t ZEILENR, const VbArray2<Variant>& M);

    // --- Switches and edit position -----------------------------------------
    // Enter on the last cell of the last row appends a row.
    bool EBOH() const { return EBOH_; }
    void EBOH(bool value) { EBOH_ = value; }
    // Reference row of the elapsed time: -1 the row before, 0 the first data
    // row, n > 0 the last row above the run that shares grid column n.
    std::int16_t EDET() const { return EDET_; }
    void EDET(std::int16_t value) { EDET_ = value; }
    // Unit of the elapsed time: "hh" hours, "mm" minutes, else seconds.
    QString EDETE() const { return EDETE_; }
    void EDETE(const QString& value) { EDETE_ = value; }
    // Column and row of the cell whose edit started last.
    std::int16_t ESNR() const { return ESNR_; }
    std::int16_t EZNR() const { return EZNR_; }

    // --- Operations ---------------------------------------------------------
    // Running numbers of the index columns in every data row.
    void NUMMERIEREN();
    // Grid font and colour, caption row height, editor fonts, caption fonts.
    void SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART, std::int16_t SCHRIFTGROESSE, bool FETT,
                              bool UNTERSTRICHEN, bool KURSIV, std::int32_t FARBE);
    // Renumbers, formats every filled cell and fills the elapsed-time column.
    void AKTUALISIEREN();
    // Sizes the caption picture to the columns in view and prints the captions.
    void BESCHRIFTEN();
    // BOB 0 or a typed character opens the editor, 13 appends a row at the
    // last cell, -1 copies the selection, -2 arms the fill handle at the
    // mouse position X (twips from the grid's left edge).
    void BEARBEITEN(std::int16_t BOB, float X);
    // BOE 0 or 13 (Enter) commits the open editor, 27 (Escape) closes it
    // and leaves the cell as it was, -1 pastes, -2 fills the selection.
    void EINFUEGEN(std::int16_t BOE);
    // Commits the open editor as Enter does: True when none is open or its
    // value went into the cell; False when the check refused it (the editor
    // stays open after the check's warning, and its cell is current again)
    // or the commit failed.
    bool UEBERNEHMEN();
    // Where a key that leaves the edited cell leads: Tab to the next cell in
    // reading order, Shift+Tab to the one before, Up and Down one row.
    enum class Richtung { Weiter, Zurueck, Hoch, Runter };
    // Commits the open editor as Enter does and, when its value went into
    // the cell, makes the cell the key leads to current; at the edge of the
    // grid the edited cell stays current. A refused value keeps the editor
    // open where it is. With no editor open the key moves on from the
    // current cell the same way. False when Tab leads past the last cell or
    // Shift+Tab before the first, with or without an editor (its value then
    // went into its cell): it is then the caller's to move the focus on.
    // Up and Down stop at the edge and stay in the grid.
    bool VERLASSEN(Richtung RICHTUNG);
    // Inserts an empty row at the current row, or leaves the empty-table state.
    void ZEILEEINFUEGEN();
    // Removes the current row, or enters the empty-table state at the last one.
    void ZEILEENTFERNEN();
    // The tooltip of the column under the mouse (X in twips).
    void TOOLTIP(float X, float Y);
    // Fills the grid from a measurement file by a named import configuration.
    bool IMPORTIEREN(const QString& AKVK, const QString& DATEI);
    // Keeps every k-th row of a range the user gives.
    void ZEILENFILTER();

private:
    // The value check: WERTTEXT comes back trimmed; shows its own warning.
    bool WERTPRUEFEN(QString& WERTTEXT, float MINIMUM, float MAXIMUM, bool GANZZAHL, bool DATUMZEIT,
                     const QString& TITELTEXT);
    // Prints one text in markup on the caption picture (twips, alignment
    // ARX 0 left, 1 centre, 2 right; ARY 0 top, 1 middle, 2 bottom).
    void TEXT(float X, float Y, const Variant& TEXT, std::int16_t ARX, std::int16_t ARY);
    // Time from the first date and time to the second: seconds, or whole
    // days when only dates read.
    float ZEITDIFFERENZ(const QString& DATUM1, const QString& ZEIT1, const QString& DATUM2, const QString& ZEIT2);

    // The error trap of a member, its box titled titel.
    static ErrorTrap falle(const QString& titel);
    // The bound grid; run-time error 91 when none is bound.
    FlexGrid& grid() const;
    // Whether the coupled driver has a grid of its own.
    bool gekoppelt() const;
    // The type code of column c (ELSTYP), compared by value.
    double spaltentyp(int c) const;
    // A cell text in a column's format: a numeric text by the pattern (an
    // empty pattern gives the number's general form), any other unchanged.
    static QString formatiert(const QString& text, const Variant& muster);
    // Appends a row on Enter at the last cell.
    void zeileAnhaengen(ErrorTrap& trap);
    // Opens the text box or the combo box over the current cell.
    void textfeldOeffnen(ErrorTrap& trap, std::int16_t BOB);
    void listenfeldOeffnen(ErrorTrap& trap, std::int16_t BOB);
    // Lays an editor over the current cell, as high as the cell or as
    // itself, shows it and gives it the focus; false after Cancel.
    bool editorZeigen(ErrorTrap& trap, QWidget& box, bool zellenhoehe);
    // The current cell as the one whose edit started last.
    void zelleMerken(ErrorTrap& trap);
    // Checks and commits the open text box or combo box; false when the
    // commit ends there (text refused, or Cancel on an error).
    bool textfeldUebernehmen(ErrorTrap& trap);
    bool listenfeldUebernehmen(ErrorTrap& trap);
    bool uebernehmen(ErrorTrap& trap);
    // Leaves an editor whose text the check refused with the focus and its
    // text selected, over the edited cell, which becomes current again.
    void zurueckweisen(ErrorTrap& trap, QWidget& box, QLineEdit& text);
    // Closes the open editor without taking its text.
    void verwerfen(ErrorTrap& trap);
    // The accepted text of an editor into the edited cell, formatted; the
    // editor emptied and hidden.
    bool eintragen(ErrorTrap& trap, QWidget& box, const std::function<QString()>& text,
                   const std::function<void(const QString&)>& setzen);
    // The value check of a cell of a column by the column's type, for the
    // text box's columns and the list columns; WERT comes back trimmed.
    // A pasted or filled value gets the check a typed one gets.
    bool textPruefen(int spalte, QString& WERT);
    bool listenwertPruefen(int spalte, QString& WERT);
    bool zellePruefen(int spalte, QString& WERT);
    // A column's caption as the check's box titles name it: without markup.
    QString spaltenTitel(int spalte) const;
    // The bounds of a column for the value check: both 0 when either is
    // missing; true when neither was missing.
    bool schranken(int spalte, float& MINIMUM, float& MAXIMUM) const;
    // A length on a control's screen in whole pixels.
    static int pixel(const QWidget& control, Length length);

    // Bound objects.
    QPointer<FlexGrid> EFLX_;
    std::shared_ptr<clsFLX> EFLXK_;
    QPointer<QLineEdit> ETXT_;
    QPointer<QComboBox> ECBO_;
    QPointer<PictureBox> EPIC_;

    // Per-column lists; ELCBO holds one list of choices per column.
    ListVariant ELSB_, ELST1_, ELST2_, ELSTTT_, ELSTYP_, ELFORMAT_, ELA_, ELMIN_, ELMAX_, ELSELEK_;
    std::vector<ListVariant> ELCBO_;

    // Columns of the index levels, the date, time and elapsed-time column;
    // -1 when absent (0 until the first binding).
    std::int16_t INDEXSPALTE1 = 0, INDEXSPALTE2 = 0, INDEXSPALTE3 = 0;
    std::int16_t DATUMSSPALTE = 0, UHRZEITSPALTE = 0, DIFFERENZSPALTE = 0;
    // Start values of the three levels and end values of levels 2 and 3.
    std::int16_t INDEXMIN1 = 0, INDEXMIN2 = 0, INDEXMIN3 = 0;
    std::int16_t INDEXMAX2 = 0, INDEXMAX3 = 0;
    // The index settings as last given, returned by their gets.
    ListVariant ELINDEXMIN_, ELINDEXMAX_;

    bool EBOH_ = false;
    std::int16_t EDET_ = 0;
    QString EDETE_;
    std::int16_t ESNR_ = 0;
    std::int16_t EZNR_ = 0;

    // Captions and import
    // The fonts of the caption markup: 0 the picture's own while a text is
    // printed, 1 to 5 made by SCHRIFTEINSTELLUNGEN. Device fonts, as the
    // caption picture measures and prints in them.
    std::array<DeviceFont, 6> FONT;
};
