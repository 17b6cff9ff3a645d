// In-place editing, the value check, clipboard and fill.
#include "clsFLX.h"

#include "Dialogs.h"
#include "ErrorBox.h"
#include "Markup.h"
#include "RuntimeError.h"
#include "vb.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>
#include <cmath>

namespace {

// The fill handle is the right 15 % of the current cell.
constexpr double kAnfasser = 0.85;

} // namespace

// BOB 0 or a character above 32 calls both openers, and the column type decides which one acts:
// below 7 the text box, exactly 7 the combo box, above 7 neither. Other codes from 1 to 32, apart
// from 13, do nothing.
void clsFLX::BEARBEITEN(std::int16_t BOB, float X)
{
    ErrorTrap trap = falle(QStringLiteral("MSFlexGrid / Bearbeiten"));
    if (BOB == 13) {
        zeileAnhaengen(trap);
    } else if (BOB == -1) {
        // The clipboard is cleared first, and the copy is skipped when clearing fails.
        if (!trap.step([] { QGuiApplication::clipboard()->clear(); }))
            return;
        trap.step([&] { QGuiApplication::clipboard()->setText(grid().Clip()); });
    } else if (BOB == -2) {
        trap.step([&] {
            FlexGrid& g = grid();
            const int left = g.CellLeft(), width = g.CellWidth();
            // The handle is armed when X lies strictly inside the cell's right 15 %. For example,
            // CellLeft 1000 and CellWidth 1000 give a threshold of 1850, so X = 1900 sets pointer
            // 2 and X = 1800 resets it to 0. BOE -2 later reads this pointer.
            const auto schwelle = static_cast<float>(left + kAnfasser * width);
            g.MousePointer(schwelle < X && X < static_cast<float>(left + width) ? 2 : 0);
        });
    } else if (BOB == 0 || BOB > 32) {
        textfeldOeffnen(trap, BOB);
        listenfeldOeffnen(trap, BOB);
    }
}

// A row is appended only when Enter comes at the last column of the last row and EBOH is set;
// otherwise nothing changes. Each step ends the append at its first failure, so a coupled grid
// gets its row only after this grid's new row is current.
void clsFLX::zeileAnhaengen(ErrorTrap& trap)
{
    bool amEnde = false;
    if (!trap.step([&] {
            const FlexGrid& g = grid();
            amEnde = g.Col() == g.Cols() - 1 && g.Row() == g.Rows() - 1 && EBOH_;
        }))
        return;
    if (!amEnde)
        return;
    // The new last row becomes current, in the first non-fixed column, scrolled fully left.
    if (!trap.step([&] { grid().Rows(grid().Rows() + 1); }))
        return;
    if (!trap.step([&] { grid().Row(grid().Rows() - 1); }))
        return;
    if (!trap.step([&] { grid().Col(grid().FixedCols()); }))
        return;
    if (!trap.step([&] { grid().LeftCol(grid().FixedCols()); }))
        return;
    if (gekoppelt()) {
        FlexGrid& k = EFLXK_->grid();
        if (!trap.step([&] { k.Rows(k.Rows() + 1); }))
            return;
        if (!trap.step([&] { k.Row(k.Rows() - 1); }))
            return;
        if (!trap.step([&] { k.Col(k.FixedCols()); }))
            return;
        // The coupled driver numbers its own new row before this grid renumbers.
        if (!trap.step([&] { EFLXK_->NUMMERIEREN(); }))
            return;
    }
    trap.step([&] { NUMMERIEREN(); });
}

void clsFLX::textfeldOeffnen(ErrorTrap& trap, std::int16_t BOB)
{
    bool oeffnen = false;
    // A visible text box means an edit is already open, so a second key doesn't reopen it or
    // overwrite its text.
    if (!trap.step([&] { oeffnen = ETXT_ && ETXT_->isHidden() && spaltentyp(grid().Col()) < 7; }))
        return;
    if (!oeffnen)
        return;
    QLineEdit& box = *ETXT_;
    if (!editorZeigen(trap, box, true))
        return;
    if (!trap.step([&] {
            // A numeric cell text is edited right-aligned, any other text left-aligned.
            const bool zahl = vb::IsNumeric(Variant(grid().TextMatrix(grid().Row(), grid().Col())));
            box.setAlignment((zahl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        }))
        return;
    if (!trap.step([&] {
            if (BOB == 0) {
                box.setText(grid().TextMatrix(grid().Row(), grid().Col()));
                box.selectAll();
            } else {
                // The typed character replaces the text; the cell keeps its
                // own until the commit.
                box.setText(QString(QChar(static_cast<char16_t>(BOB))));
                // The cursor goes after the typed character, so typing continues from there.
                box.setCursorPosition(1);
            }
        }))
        return;
    // The cell is remembered only after the editor was shown and filled; the commit later writes
    // to this remembered cell, not to the current one.
    zelleMerken(trap);
}

void clsFLX::listenfeldOeffnen(ErrorTrap& trap, std::int16_t BOB)
{
    bool oeffnen = false;
    if (!trap.step([&] { oeffnen = ECBO_ && ECBO_->isHidden() && spaltentyp(grid().Col()) == 7; }))
        return;
    if (!oeffnen)
        return;
    QComboBox& box = *ECBO_;
    // The choices are rebuilt from the current column's ELCBO on every opening, so they always
    // match the column being edited.
    if (!trap.step([&] {
            box.clear();
            const ListVariant auswahl = ELCBO(static_cast<std::int16_t>(grid().Col()));
            for (int i = 0; i <= auswahl.UBound(); ++i)
                box.addItem(auswahl(i).toString());
        }))
        return;
    // The combo box keeps its own height and takes only the cell's position and width.
    if (!editorZeigen(trap, box, false))
        return;
    if (!trap.step([&] {
            const QString zelle = grid().TextMatrix(grid().Row(), grid().Col());
            if (BOB == 0) {
                box.setEditText(zelle);
                box.lineEdit()->selectAll();
            } else {
                // Unlike the text box, the typed character goes after the text.
                box.setEditText(zelle + QChar(static_cast<char16_t>(BOB)));
                box.lineEdit()->end(false);
            }
        }))
        return;
    zelleMerken(trap);
}

// The grid's Left and Top are added to the cell's offsets, so the editor is placed in the grid's
// parent and lies over the cell. All positions are twips converted to whole pixels.
bool clsFLX::editorZeigen(ErrorTrap& trap, QWidget& box, bool zellenhoehe)
{
    if (!trap.step([&] {
            FlexGrid& g = grid();
            const int left = g.CellLeft(), top = g.CellTop(), width = g.CellWidth();
            const int height = zellenhoehe ? pixel(box, Length::twips(g.CellHeight())) : box.height();
            box.setGeometry(pixel(box, Length::twips(g.Left() + left)), pixel(box, Length::twips(g.Top() + top)),
                            pixel(box, Length::twips(width)), height);
        }))
        return false;
    if (!trap.step([&] { box.show(); }))
        return false;
    return trap.step([&] { box.setFocus(); });
}

void clsFLX::zelleMerken(ErrorTrap& trap)
{
    trap.step([&] {
        EZNR_ = static_cast<std::int16_t>(grid().Row());
        ESNR_ = static_cast<std::int16_t>(grid().Col());
    });
}

void clsFLX::EINFUEGEN(std::int16_t BOE)
{
    ErrorTrap trap = falle(QStringLiteral("MSFlexGrid / Einfügen"));
    // A code that matches no branch does nothing.
    if (BOE == 0 || BOE == 13) {
        uebernehmen(trap);
    } else if (BOE == 27) {
        verwerfen(trap);
    } else if (BOE == -1) {
        // The row argument is ignored; each pasted value gets its column's check, as typed text
        // does.
        trap.step([&] {
            const QClipboard* clipboard = QGuiApplication::clipboard();
            const QMimeData* data = clipboard->mimeData();
            if (data && data->hasText())
                grid().Clip(clipboard->text(),
                            [this](int, int spalte, QString& wert) { return zellePruefen(spalte, wert); });
        });
    } else if (BOE == -2) {
        bool bereit = false;
        // A fill is done only while BEARBEITEN(-2) has left the pointer at 2.
        if (!trap.step([&] { bereit = grid().MousePointer() == 2; }))
            return;
        if (!bereit)
            return;
        int zeile = 0, zeileSel = -1, spalte = 0, spalteSel = -1;
        if (!trap.step([&] {
                const FlexGrid& g = grid();
                zeile = g.Row();
                zeileSel = g.RowSel();
                spalte = g.Col();
                spalteSel = g.ColSel();
            }))
            return;
        // From the current cell down and to the right only; each column
        // checks the value once, and a column that refuses it keeps its cells.
        QString wert;
        if (!trap.step([&] { wert = grid().Text(); }))
            return;
        // When ColSel is left of Col, or RowSel above Row, the loops do not run. For example, Col
        // 2, ColSel 4, Row 3 and RowSel 5 check columns 2 to 4 once each and write rows 3 to 5 in
        // each column that accepts the value.
        for (int c = spalte; c <= spalteSel; ++c) {
            QString geprueft = wert;
            bool angenommen = false;
            if (!trap.must([&] { angenommen = zellePruefen(c, geprueft); }))
                return;
            for (int r = zeile; angenommen && r <= zeileSel; ++r)
                if (!trap.step([&] { grid().TextMatrix(r, c, geprueft); }))
                    return;
        }
        // The pointer returns to normal after the fill, so the next BOE -2 needs a new arming.
        trap.step([&] { grid().MousePointer(0); });
    }
}

bool clsFLX::UEBERNEHMEN()
{
    ErrorTrap trap = falle(QStringLiteral("MSFlexGrid / Einfügen"));
    // An error caught on the way gives False even when the commit itself reported success.
    return uebernehmen(trap) && !trap.failed();
}

bool clsFLX::VERLASSEN(Richtung RICHTUNG)
{
    // An open editor is left from the cell it edits, wherever the current
    // cell has moved since; without one the key starts at the current cell.
    const bool editor = (ETXT_ && !ETXT_->isHidden()) || (ECBO_ && !ECBO_->isHidden());
    // A refused or failed commit returns True, so the caller keeps the focus in the grid, where
    // the editor still waits for a correction.
    if (!UEBERNEHMEN())
        return true;
    // Up and Down stop at the edge of the grid; Tab and Shift+Tab lead out
    // of it unless a cell lies ahead.
    bool imGrid = RICHTUNG == Richtung::Hoch || RICHTUNG == Richtung::Runter;
    ErrorTrap trap = falle(QStringLiteral("MSFlexGrid / Einfügen"));
    trap.step([&] {
        FlexGrid& g = grid();
        const int ersteZeile = g.FixedRows(), letzteZeile = g.Rows() - 1;
        const int ersteSpalte = g.FixedCols(), letzteSpalte = g.Cols() - 1;
        // With no data rows or no data columns nothing moves; Tab and Shift+Tab then return False.
        if (letzteZeile < ersteZeile || letzteSpalte < ersteSpalte)
            return;
        // The start cell is clamped into the data area, so a remembered cell that lies outside it
        // after rows were removed still gives a valid start.
        const int vonZeile = std::clamp<int>(editor ? EZNR_ : g.Row(), ersteZeile, letzteZeile);
        const int vonSpalte = std::clamp<int>(editor ? ESNR_ : g.Col(), ersteSpalte, letzteSpalte);
        int zeile = vonZeile, spalte = vonSpalte;
        switch (RICHTUNG) {
        case Richtung::Weiter:
            // For example, with FixedCols 1 and Cols 4, Tab from column 3 of row 2 leads to column
            // 1 of row 3; from the last cell of the last row nothing changes, and amRand holds.
            if (spalte < letzteSpalte) {
                ++spalte;
            } else if (zeile < letzteZeile) {
                ++zeile;
                spalte = ersteSpalte;
            }
            break;
        case Richtung::Zurueck:
            if (spalte > ersteSpalte) {
                --spalte;
            } else if (zeile > ersteZeile) {
                --zeile;
                spalte = letzteSpalte;
            }
            break;
        case Richtung::Hoch:
            zeile = std::max(zeile - 1, ersteZeile);
            break;
        case Richtung::Runter:
            zeile = std::min(zeile + 1, letzteZeile);
            break;
        }
        const bool amRand = zeile == vonZeile && spalte == vonSpalte;
        imGrid = imGrid || !amRand;
        // At the edge an editor's cell becomes current again, wherever the
        // current cell has moved since; without an editor nothing moves.
        if (amRand && !editor)
            return;
        g.Row(zeile);
        g.Col(spalte);
        g.ShowCurrentCell();
    });
    // An error while moving keeps the focus in the grid.
    return imGrid || trap.failed();
}

bool clsFLX::uebernehmen(ErrorTrap& trap)
{
    // The combo box is committed only when the text box committed or was not open, so a refused
    // text leaves the combo box untouched.
    return textfeldUebernehmen(trap) && listenfeldUebernehmen(trap);
}

void clsFLX::verwerfen(ErrorTrap& trap)
{
    // The cell keeps its text, because only the editors are cleared. The grid gets the focus back
    // after each editor that was open.
    for (QWidget* box : {static_cast<QWidget*>(ETXT_.data()), static_cast<QWidget*>(ECBO_.data())}) {
        bool offen = false;
        if (!trap.step([&] { offen = box && !box->isHidden(); }))
            return;
        if (!offen)
            continue;
        if (!trap.step([&] {
                // The box is told apart by identity, as both come in the same loop as plain
                // widgets.
                if (ETXT_ && box == ETXT_.data())
                    ETXT_->clear();
                else if (ECBO_)
                    ECBO_->setEditText(QString());
                box->hide();
            }))
            return;
        trap.step([&] { grid().SetFocus(); });
    }
}

bool clsFLX::schranken(int spalte, float& MINIMUM, float& MAXIMUM) const
{
    MINIMUM = MAXIMUM = 0;
    // A column missing from either list gets no range at all, even when the other list has a
    // bound.
    if (!ELMIN_.entry(spalte) || !ELMAX_.entry(spalte))
        return false;
    MINIMUM = ELMIN_(spalte).toSingle();
    MAXIMUM = ELMAX_(spalte).toSingle();
    return true;
}

bool clsFLX::textPruefen(int spalte, QString& WERT)
{
    // An empty text is accepted untrimmed. For index and value columns, a range with minimum ≥
    // maximum, such as the 0 and 0 given for missing bounds, also accepts the text untrimmed and
    // unchecked.
    if (WERT.isEmpty())
        return true;
    float minimum = 0, maximum = 0;
    schranken(spalte, minimum, maximum);
    const double typ = spaltentyp(spalte);
    const auto titel = [&](const char* art) { return QLatin1String(art) + spaltenTitel(spalte); };
    // With ELMIN 1 and ELMAX 100, an index column refuses "2.5" as not whole and "150" as out of
    // bounds.
    if (typ == 1 || typ == 2 || typ == 3)
        return minimum >= maximum || WERTPRUEFEN(WERT, minimum, maximum, true, false, titel("Indexspalte "));
    // Date and time columns are always checked as dates and times; their bounds play no part.
    if (typ == 4)
        return WERTPRUEFEN(WERT, minimum, maximum, false, true, titel("Datumsspalte "));
    if (typ == 5)
        return WERTPRUEFEN(WERT, minimum, maximum, false, true, titel("Uhrzeitspalte "));
    if (typ == 0 || typ == 6)
        return minimum >= maximum || WERTPRUEFEN(WERT, minimum, maximum, false, false, titel("Spalte "));
    // List columns and unknown types pass here unchecked.
    return true;
}

bool clsFLX::listenwertPruefen(int spalte, QString& WERT)
{
    float minimum = 0, maximum = 0;
    return WERT.isEmpty() || !schranken(spalte, minimum, maximum) || minimum >= maximum
           || WERTPRUEFEN(WERT, minimum, maximum, false, false, QStringLiteral("Spalte ") + spaltenTitel(spalte));
}

QString clsFLX::spaltenTitel(int spalte) const
{
    return Markup::plainText(ELST1_(spalte).toString());
}

bool clsFLX::zellePruefen(int spalte, QString& WERT)
{
    // Both paste and fill reach the per-type checks through this dispatch.
    const double typ = spaltentyp(spalte);
    if (typ < 7)
        return textPruefen(spalte, WERT);
    if (typ == 7)
        return listenwertPruefen(spalte, WERT);
    return true;
}

bool clsFLX::textfeldUebernehmen(ErrorTrap& trap)
{
    bool offen = false;
    // The column is the one whose edit started last (ESNR), because the current cell may have
    // moved since.
    if (!trap.step([&] { offen = ETXT_ && spaltentyp(ESNR_) < 7 && !ETXT_->isHidden(); }))
        return false;
    if (!offen)
        return true;
    QLineEdit& box = *ETXT_;
    // A check that fails, or cannot be made, leaves the editor open.
    bool angenommen = false;
    // A check that raises an error counts as a refusal, so the editor stays open rather than
    // writing an unchecked text.
    if (!trap.must([&] {
            QString wert = box.text();
            angenommen = textPruefen(ESNR_, wert);
        })
        || !angenommen) {
        zurueckweisen(trap, box, box);
        return false;
    }
    return eintragen(trap, box, [&] { return box.text(); }, [&](const QString& text) { box.setText(text); });
}

bool clsFLX::listenfeldUebernehmen(ErrorTrap& trap)
{
    bool offen = false;
    if (!trap.step([&] { offen = ECBO_ && spaltentyp(ESNR_) == 7 && !ECBO_->isHidden(); }))
        return false;
    if (!offen)
        return true;
    QComboBox& box = *ECBO_;
    bool angenommen = false;
    if (!trap.must([&] {
            QString wert = box.currentText();
            angenommen = listenwertPruefen(ESNR_, wert);
        })
        || !angenommen) {
        // The combo box's own line edit gets the selection, as its text is typed there.
        zurueckweisen(trap, box, *box.lineEdit());
        return false;
    }
    return eintragen(trap, box, [&] { return box.currentText(); },
                     [&](const QString& text) { box.setEditText(text); });
}

void clsFLX::zurueckweisen(ErrorTrap& trap, QWidget& box, QLineEdit& text)
{
    // A click on another cell has made that one current before the check:
    // the edited cell is current again, so that a row command after the
    // correction acts on the row being edited.
    trap.step([&] {
        // Row is set before Col, both from the remembered cell.
        grid().Row(EZNR_);
        grid().Col(ESNR_);
    });
    // What is typed next replaces the refused text rather than adding to it,
    // also after a click elsewhere has taken the focus.
    box.setFocus();
    text.selectAll();
}

bool clsFLX::eintragen(ErrorTrap& trap, QWidget& box, const std::function<QString()>& text,
                       const std::function<void(const QString&)>& setzen)
{
    // Formatting happens in the editor first, so the grid receives the formatted text. Each later
    // step runs only after the one before succeeded, so the editor is hidden only once the cell
    // holds its text.
    if (!trap.step([&] {
            const ListVariant::Entry& muster = ELFORMAT_.entry(ESNR_);
            // An empty text or a column without a pattern is written as typed.
            if (muster && !text().isEmpty())
                setzen(formatiert(text(), *muster));
        }))
        return false;
    // The text goes into the remembered cell (EZNR, ESNR), not the current one.
    if (!trap.step([&] { grid().TextMatrix(EZNR_, ESNR_, text()); }))
        return false;
    if (!trap.step([&] { setzen(QString()); }))
        return false;
    if (!trap.step([&] { box.hide(); }))
        return false;
    return trap.step([&] { grid().SetFocus(); });
}

bool clsFLX::WERTPRUEFEN(QString& WERTTEXT, float MINIMUM, float MAXIMUM, bool GANZZAHL, bool DATUMZEIT,
                         const QString& TITELTEXT)
{
    // The trimmed text also goes back to the caller, and only the trimmed form is checked.
    WERTTEXT = WERTTEXT.trimmed();
    if (WERTTEXT.isEmpty())
        return true;
    const auto warnung = [&](const QString& text) {
        Dialogs::current().msgBox(text, Dialogs::OKOnly, Dialogs::Exclamation, QStringLiteral("MSFlexGrid / ") + TITELTEXT);
        return false;
    };
    // Date and time texts ignore the bounds and the whole-number demand.
    if (DATUMZEIT)
        return vb::IsDate(Variant(WERTTEXT))
               || warnung(QStringLiteral("Eingegebener Wert ist kein gültiges Datums- oder Zeitformat!"));
    if (!vb::IsNumeric(Variant(WERTTEXT)))
        return warnung(QStringLiteral("Eingegebener Wert ist kein gültiges Zahlenformat!"));
    // Inclusive bounds, tested before the whole-number demand.
    const double x = Variant(WERTTEXT).toDouble();
    // The bounds are inclusive. For example, with minimum 0 and maximum 10, "10" passes, while
    // "10.5" is refused with both bounds shown.
    if (!vb::withinSingleBounds(x, MINIMUM, MAXIMUM))
        return warnung(QStringLiteral("Zahlenwert außerhalb der vorgegeben Schranken:\r\nMinimum: ")
                       + vb::singleToText(MINIMUM) + QStringLiteral(", Maximum: ") + vb::singleToText(MAXIMUM));
    // The value is compared in single precision, so "3.0" counts as whole and "3.5" does not.
    if (GANZZAHL && static_cast<float>(x) != std::floor(static_cast<float>(x)))
        return warnung(QStringLiteral("Eingegebener Wert ist keine ganze Zahl!"));
    return true;
}
