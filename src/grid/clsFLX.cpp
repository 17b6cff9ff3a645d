/*
 * Drives a FlexGrid through per-column settings and binds a grid, a text box, a combo box, a
 * picture box and an optional coupled driver. Each member runs its steps through an ErrorTrap made
 * by falle with its title, and a failing step ends the member while earlier steps stay done.
 * Binding a grid with EFLX gives every column a standard width and one data row, then calls ELSB.
 * ELSB sets the column count and resets the other lists through ELST1, ELSTYP and ELA. ELSTYP
 * finds the index columns and ELINDEXMAX sizes the rows before NUMMERIEREN runs. Any member that
 * reaches an unbound grid raises error 91.
 */
#include "clsFLX.h"

#include "ErrorBox.h"
#include "RuntimeError.h"
#include "vb.h"

#include <array>

namespace {

const QString kPrefix = QStringLiteral("Fehler in clsFLX, Nr. ");

// Width of every column of a freshly bound grid, in millimetres.
const Variant kStandardbreite(std::int16_t{15});

// Run-time error 91: a member reached a control that is not bound.
[[noreturn]] void nichtGebunden()
{
    // Error 91 carries its own German message instead of going through RuntimeError::standard.
    throw RuntimeError(91, QStringLiteral("Objektvariable oder With-Blockvariable nicht festgelegt"));
}

template <typename T>
T& gebunden(T* control)
{
    // A null control raises error 91 instead of being dereferenced.
    if (!control)
        nichtGebunden();
    return *control;
}

// Sums and products of the row count, in the 16-bit arithmetic the index
// values live in.
std::int16_t int16(long value)
{
    // For example, 1 fixed row plus 32767 gives 32768, which raises Overflow instead of wrapping.
    if (value < -32768 || value > 32767)
        throw RuntimeError::standard(RuntimeError::Overflow);
    return static_cast<std::int16_t>(value);
}

// A list of n empty entries.
ListVariant leereListe(int n)
{
    // A negative n gives an empty list. Each entry is present but holds an empty Variant rather
    // than the missing marker, so reading it returns that value instead of failing.
    return ListVariant::list(std::vector<ListVariant::Entry>(static_cast<std::size_t>(std::max(n, 0)), Variant()));
}

} // namespace

clsFLX::clsFLX() = default;
clsFLX::~clsFLX() = default;

ErrorTrap clsFLX::falle(const QString& titel)
{
    return ErrorTrap(kPrefix, titel);
}

FlexGrid& clsFLX::grid() const
{
    // Every member that uses grid() raises error 91 while no grid is bound.
    return gebunden(EFLX_.data());
}

bool clsFLX::gekoppelt() const
{
    // Coupling counts only once the coupled driver itself has a grid bound.
    return EFLXK_ && EFLXK_->EFLX_;
}

double clsFLX::spaltentyp(int c) const
{
    return ELSTYP_(c).toDouble();
}

int clsFLX::pixel(const QWidget& control, Length length)
{
    // Uses the control's own horizontal DPI.
    return length.roundedPixels(control.logicalDpiX());
}

// --- Bound objects ------------------------------------------------------------

void clsFLX::EFLX(FlexGrid* grid)
{
    ErrorTrap trap = falle(QStringLiteral("MSFlexGrid / FLX"));
    // Stored before the steps, so grid() inside them finds the new grid.
    EFLX_ = grid;
    if (!trap.step([&] {
            // One 15 mm entry per current column. ELSB then applies them, and its Cols(UBound + 1)
            // keeps the column count unchanged.
            ELSB_ = ListVariant::list(
                std::vector<ListVariant::Entry>(static_cast<std::size_t>(this->grid().Cols()), kStandardbreite));
        }))
        return;
    // One data row below the fixed rows.
    if (!trap.step([&] { this->grid().Rows(this->grid().FixedRows() + 1); }))
        return;
    // A copy is passed because ELSB first overwrites ELSB_ from its argument and then keeps
    // reading that argument.
    ELSB(ListVariant(ELSB_));
    EDET_ = -1;
}

std::shared_ptr<clsFLX> clsFLX::EFLXK()
{
    // Creates an unbound driver on first access, so the getter never returns null. gekoppelt stays
    // false until that driver gets a grid.
    if (!EFLXK_)
        EFLXK_ = std::make_shared<clsFLX>();
    return EFLXK_;
}

void clsFLX::EFLXK(std::shared_ptr<clsFLX> coupled)
{
    ErrorTrap trap = falle(QStringLiteral("MSFlexGrid / FLXK"));
    // Walks the chain from the new driver. If A already couples to B, then B.EFLXK(A) visits A and
    // then B itself and throws, leaving EFLXK_ unchanged because the assignment comes after the
    // loop.
    trap.step([&] {
        // A driver coupled to itself, however far round, would repeat each
        // row operation without end.
        for (const clsFLX* k = coupled.get(); k; k = k->EFLXK_.get())
            if (k == this)
                throw RuntimeError(RuntimeError::InvalidCall,
                                   QStringLiteral("Ein Tabellentreiber kann nicht an sich selbst gekoppelt werden"));
        EFLXK_ = std::move(coupled);
    });
}

void clsFLX::ETXT(QLineEdit* box)
{
    ErrorTrap trap = falle(QStringLiteral("MSFlexGrid / TXT"));
    // Stored even when null. The first step then raises error 91 and the rest are skipped.
    ETXT_ = box;
    if (!trap.step([&] { gebunden(box).setFrame(true); }))
        return;
    if (!trap.step([&] { gebunden(box).clear(); }))
        return;
    trap.step([&] { gebunden(box).hide(); });
}

void clsFLX::ECBO(QComboBox* box)
{
    ErrorTrap trap = falle(QStringLiteral("MSFlexGrid / CBO"));
    ECBO_ = box;
    // The box takes the text typed into a cell as well as its choices.
    if (!trap.step([&] {
            gebunden(box).setFrame(true);
            // gebunden has already rejected null on the line before.
            box->setEditable(true);
        }))
        return;
    if (!trap.step([&] { gebunden(box).setEditText(QString()); }))
        return;
    trap.step([&] { gebunden(box).hide(); });
}

void clsFLX::EPIC(PictureBox* picture)
{
    ErrorTrap trap = falle(QStringLiteral("MSFlexGrid / PIC"));
    EPIC_ = picture;
    // Half a millimetre inside the grid's top left corner, over the caption
    // row; BESCHRIFTEN sizes it.
    const Length inset = Length::millimetres(0.5);
    // The x and y moves are separate steps, so a failure on the first leaves y untouched. The
    // grid's Left and Top are in twips, and the 0.5 mm inset is added before converting to pixels.
    if (!trap.step([&] {
            PictureBox& p = gebunden(picture);
            p.move(pixel(p, Length::twips(grid().Left()) + inset), p.y());
        }))
        return;
    trap.step([&] {
        PictureBox& p = gebunden(picture);
        p.move(p.x(), pixel(p, Length::twips(grid().Top()) + inset));
    });
}

// --- Per-column lists -----------------------------------------------------------

void clsFLX::ELSB(const ListVariant& W)
{
    ErrorTrap trap = falle(QStringLiteral("MSFlexGrid / LSB"));
    // Kept even when a later step fails.
    ELSB_ = W;
    // UBound raises error 13 for a setting that is not a list. A list of four entries gives four
    // columns.
    if (!trap.step([&] { grid().Cols(W.UBound() + 1); }))
        return;
    int spalten = 0;
    // The count is read back from the grid instead of being derived from W.
    if (!trap.step([&] { spalten = grid().Cols(); }))
        return;
    for (int c = 0; c < spalten; ++c) {
        // Millimetres become twips rounded by CLng: 15 mm is 850.39 twips, giving 850. A missing
        // or absent entry fails at that column and stops the loop.
        if (!trap.step([&] { grid().ColWidth(c, vb::CLng(Length::millimetres(W(c).toDouble()).twips())); }))
            return;
        if (!trap.step([&] { grid().FixedAlignment(c, 4); }))
            return;
    }
    // Every other list is reset to one empty entry per column, and each column's combo list is
    // reset to empty.
    ELST1_ = ELSTTT_ = ELSTYP_ = ELFORMAT_ = ELA_ = ELMIN_ = ELMAX_ = leereListe(spalten);
    ELCBO_.assign(static_cast<std::size_t>(spalten), ListVariant());
    std::vector<ListVariant::Entry> st1, sttt, styp, a;
    for (int c = 0; c < spalten; ++c) {
        // Defaults are captions I1, I2 and so on, tooltips SpaltenNr.1 and so on, type 0 and
        // alignment 2.
        st1.emplace_back(QStringLiteral("I") + QString::number(c + 1));
        sttt.emplace_back(QStringLiteral("SpaltenNr.") + QString::number(c + 1));
        styp.emplace_back(std::int16_t{0});
        a.emplace_back(std::int16_t{2});
    }
    ELSTTT_ = ListVariant::list(std::move(sttt));
    // Applied in this order: captions into row 0, then the index columns, then the alignments.
    ELST1(ListVariant::list(std::move(st1)));
    ELSTYP(ListVariant::list(std::move(styp)));
    ELA(ListVariant::list(std::move(a)));
    EBOH_ = true;
    EDETE_ = QStringLiteral("mm");
    SCHRIFTEINSTELLUNGEN(QString(), 0, false, false, false, 0);
}

void clsFLX::ELST1(const ListVariant& value)
{
    ErrorTrap trap = falle(QStringLiteral("MSFlexGrid / LST1"));
    ELST1_ = value;
    int spalten = 0;
    if (!trap.step([&] { spalten = grid().Cols(); }))
        return;
    // Captions go into row 0. A short list fails at the first column it lacks.
    for (int c = 0; c < spalten; ++c)
        if (!trap.step([&] { grid().TextMatrix(0, c, ELST1_(c).toString()); }))
            return;
}

void clsFLX::ELSTYP(const ListVariant& T)
{
    ErrorTrap trap = falle(QStringLiteral("LSTYP - FlexGrid"));
    ELSTYP_ = T;
    // Type codes 1 to 6 map to these six fields in order. For example, type 3 in column 5 sets
    // INDEXSPALTE3 to 5.
    const std::array<std::int16_t*, 6> spalte{&INDEXSPALTE1, &INDEXSPALTE2, &INDEXSPALTE3,
                                              &DATUMSSPALTE, &UHRZEITSPALTE, &DIFFERENZSPALTE};
    // -1 means no column has that type.
    for (std::int16_t* s : spalte)
        *s = -1;
    int spalten = 0;
    if (!trap.step([&] { spalten = grid().Cols(); }))
        return;
    for (int c = 0; c < spalten; ++c)
        if (!trap.step([&] {
                // When several columns share a code, the last one wins. A non-integer type such as
                // 1.5 matches no code.
                const double typ = T(c).toDouble();
                for (int code = 1; code <= 6; ++code)
                    if (typ == code) {
                        *spalte[static_cast<std::size_t>(code - 1)] = static_cast<std::int16_t>(c);
                        break;
                    }
            }))
            return;
    if (!trap.step([&] {
            // Fixed columns count consecutive index levels from the first. With index columns 1
            // and 3 set but not 2, it is 1.
            grid().FixedCols(INDEXSPALTE1 == -1 ? 0 : INDEXSPALTE2 == -1 ? 1 : INDEXSPALTE3 == -1 ? 2 : 3);
        }))
        return;
    // The minimums return to 0, then ELINDEXMAX resizes the rows and renumbers.
    INDEXMIN1 = INDEXMIN2 = INDEXMIN3 = 0;
    ELINDEXMAX(Variant(0));
}

ListVariant clsFLX::ELCBO(std::int16_t INDEX) const
{
    // The getter raises its subscript error directly, not through the trap.
    if (INDEX < 0 || INDEX >= static_cast<int>(ELCBO_.size()))
        throw RuntimeError::standard(RuntimeError::Subscript);
    return ELCBO_[static_cast<std::size_t>(INDEX)];
}

void clsFLX::ELCBO(std::int16_t INDEX, const ListVariant& value)
{
    ErrorTrap trap = falle(QStringLiteral("MSFlexGrid / LCBO"));
    trap.step([&] {
        if (INDEX < 0 || INDEX >= static_cast<int>(ELCBO_.size()))
            throw RuntimeError::standard(RuntimeError::Subscript);
        ELCBO_[static_cast<std::size_t>(INDEX)] = value;
    });
}

void clsFLX::ELA(const ListVariant& A)
{
    ErrorTrap trap = falle(QStringLiteral("MSFlexGrid / LA "));
    ELA_ = A;
    int spalten = 0;
    if (!trap.step([&] { spalten = grid().Cols(); }))
        return;
    for (int c = 0; c < spalten; ++c) {
        // Every column's header gets fixed alignment 4.
        if (!trap.step([&] { grid().FixedAlignment(c, 4); }))
            return;
        if (!trap.step([&] {
                // Left, centre, right, each vertically centred; an empty
                // entry reads as 0.
                const double a = A(c).toDouble();
                // Entries 0, 1 and 2 become grid alignments 1, 4 and 7. Any other value leaves the
                // column's alignment as it was.
                if (a == 0)
                    grid().ColAlignment(c, 1);
                else if (a == 1)
                    grid().ColAlignment(c, 4);
                else if (a == 2)
                    grid().ColAlignment(c, 7);
            }))
            return;
    }
}

void clsFLX::ELINDEXMIN(const ListVariant& V)
{
    ErrorTrap trap = falle(QStringLiteral("MSFlexGrid / LINDEXMIN"));
    ELINDEXMIN_ = V;
    // Only a list of two or three entries sets minimums. Any other length changes none but still
    // renumbers.
    if (V.isList()) {
        const int hoechster = V.UBound();
        if (hoechster == 1 || hoechster == 2) {
            if (!trap.step([&] { INDEXMIN1 = V(0).toInt(); }))
                return;
            if (!trap.step([&] { INDEXMIN2 = V(1).toInt(); }))
                return;
            if (hoechster == 1)
                INDEXMIN3 = 0;
            else if (!trap.step([&] { INDEXMIN3 = V(2).toInt(); }))
                return;
        }
    } else if (V.value().isEmpty()) {
        INDEXMIN1 = INDEXMIN2 = INDEXMIN3 = 0;
    } else if (V.value().type() == Variant::Type::Integer) {
        // Only the first level comes from a single integer. Values of other types change no
        // minimum.
        INDEXMIN1 = V.value().toInt();
        INDEXMIN2 = INDEXMIN3 = 0;
    }
    trap.step([&] { NUMMERIEREN(); });
}

void clsFLX::ELINDEXMAX(const ListVariant& V)
{
    ErrorTrap trap = falle(QStringLiteral("MSFlexGrid / ELINDEXMAX"));
    ELINDEXMAX_ = V;
    // Rows for one full cycle of the inner levels.
    const auto zeilen = [&](std::int16_t zyklus) { grid().Rows(int16(grid().FixedRows() + zyklus)); };
    const auto ebene2 = [&] { return int16(int16(INDEXMAX2 - INDEXMIN2) + 1); };
    if (V.isList()) {
        if (!trap.step([&] { INDEXMAX2 = V(0).toInt(); }))
            return;
        if (!trap.step([&] { INDEXMAX3 = V(1).toInt(); }))
            return;
        // With level 2 from 1 to 4 and level 3 from 0 to 2, this gives 4 times 3, so 12 data rows.
        // A one-entry list fails at V(1) after INDEXMAX2 is already set.
        if (!trap.step([&] { zeilen(int16(ebene2() * int16(int16(INDEXMAX3 - INDEXMIN3) + 1))); }))
            return;
    } else if (V.value().isEmpty()) {
        // An empty value leaves one data row.
        INDEXMAX2 = INDEXMAX3 = 0;
        if (!trap.step([&] { zeilen(1); }))
            return;
    } else if (V.value().type() == Variant::Type::Integer) {
        INDEXMAX2 = V.value().toInt();
        INDEXMAX3 = 0;
        if (!trap.step([&] { zeilen(ebene2()); }))
            return;
    }
    // Runs even when V matched none of the branches.
    trap.step([&] { NUMMERIEREN(); });
}

// --- Cell access ------------------------------------------------------------------

QString clsFLX::EMATRIX(std::int16_t SPALTENR, std::int16_t ZEILENR)
{
    ErrorTrap trap = falle(QStringLiteral("MSFlexGrid / EMATRIX"));
    QString text;
    // When the step fails, the text stays empty.
    trap.step([&] { text = grid().TextMatrix(SPALTENR, ZEILENR); });
    return text;
}

void clsFLX::EMATRIX(std::int16_t SPALTENR, std::int16_t ZEILENR, const VbArray2<Variant>& M)
{
    ErrorTrap trap = falle(QStringLiteral("MSFlexGrid / EMATRIX"));
    // Reads the array at the same column and row it writes.
    trap.step([&] { grid().TextMatrix(SPALTENR, ZEILENR, M(SPALTENR, ZEILENR).toString()); });
}
