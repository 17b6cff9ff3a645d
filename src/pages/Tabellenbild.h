#pragma once

#include "Variant.h"
#include "VbArray2.h"
#include "clsTABELLE.h"

#include <QString>
#include <memory>
#include <vector>

class ErrorTrap;
class PictureBox;

// A table picture of a result page and what its last draw kept: the table
// object, the header and body cells and the title, so that the picture's
// scroll bar shows another window of rows without reading anything again,
// and a printout goes on with the rows its picture could not hold.
class Tabellenbild {
public:
    // One column: its name and unit in text markup, its width in mm, the
    // line after it (0 none, 1 single, 2 double), the alignment and the
    // number format of its body cells.
    struct Spalte {
        const char* name;
        const char* einheit;
        float breite;
        int linie;
        int ausrichtung;
        const char* format;
    };

    // Gives t the margins and row settings every result table shares (with
    // the bottom margin ERU) and the columns, and sizes the cells: the
    // header with the columns' names and units (left empty with kopfLeer),
    // the body with zeilen empty rows. A table without rows keeps one empty
    // body row, so that it still draws its header and title.
    void einrichten(clsTABELLE& t, float ERU, const std::vector<Spalte>& spalten, int zeilen, bool kopfLeer = false);

    // Forgets the cells and the title of the last draw.
    void leeren();
    // Header block, body block and title (where it has one) in their
    // fonts, each a step of the picture's trap. On paper the body starts at
    // its first row, whatever the scroll bar shows.
    void zeichnen(ErrorTrap& trap);
    // Whether the last draw on paper left rows of the body for a further
    // sheet.
    bool weitereZeilen() const;
    // Whether the last draw showed every row of the body: false for a
    // window of a longer body.
    bool zeigtAlleZeilen() const;
    // The table on a further sheet, at the same place on the same printer:
    // title, header and the rows that follow those of the last draw, as
    // many as the picture holds. False when the user cancelled.
    bool fortsetzen(ErrorTrap& trap);
    // The scroll bar's redraw: the box cleared, the kept cells drawn again
    // through the kept object. Nothing when no table was drawn.
    void blaettern(PictureBox& picture);

    // A stored result as its cell shows it: a value the calculation did not
    // compute (Null) is not 0, and the cell shows that there is none.
    static Variant wert(const Variant& v);

    std::unique_ptr<clsTABELLE> tabelle;
    // The font of header and body: the result tables' Arial 8 unless the
    // page has its own.
    QString schriftart = QStringLiteral("Arial");
    std::int16_t schriftgroesse = 8;
    VbArray2<Variant> kopf;
    VbArray2<Variant> rumpf;
    QString titel;

private:
    template <class Schritt>
    bool bloecke(Schritt&& schritt);

    // The first body row that the last draw on paper left for a further
    // sheet; 0 when it left none.
    int folgezeile_ = 0;
};
