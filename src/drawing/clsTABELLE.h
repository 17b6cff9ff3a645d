#pragma once

#include "MarkupText.h"
#include "Variant.h"
#include "VbArray2.h"

#include <cstdint>
#include <optional>
#include <vector>

class Device;
class ScrollBar;

// A ruled table in millimetres on a page picture or the printer: a framed
// header block whose cells can merge across column gaps, a framed body
// block whose rows follow a vertical scroll bar, an optional statistics
// block, a title above and a footnote below. Cells may carry markup or, in
// a column formatted "SYMBOL", show marker symbols. A page configures one
// object per table and draw, then draws the blocks in order.
class clsTABELLE {
public:
    Device* EOBJEKT() const { return EOBJEKT_; }
    // Binds the target, takes its pixels per millimetre and sets Arial 8
    // black.
    void EOBJEKT(Device* device);
    ScrollBar* EYBALKEN() const { return EYBALKEN_; }
    void EYBALKEN(ScrollBar* bar) { EYBALKEN_ = bar; }
    float EXDL() const { return EXDL_; }
    void EXDL(float value) { EXDL_ = value; }
    float EYDO() const { return EYDO_; }
    void EYDO(float value) { EYDO_ = value; }
    float ERO() const { return ERO_; }
    void ERO(float value) { ERO_ = value; }
    float ERU() const { return ERU_; }
    void ERU(float value) { ERU_ = value; }
    float ERL() const { return ERL_; }
    void ERL(float value) { ERL_ = value; }
    float ERZ() const { return ERZ_; }
    void ERZ(float value) { ERZ_ = value; }
    // Column widths; nothing until written. Writing them gives every gap an
    // empty merge count and every column an empty line kind and statistics
    // switch.
    const std::optional<std::vector<Variant>>& ELSB() const { return ELSB_; }
    void ELSB(const std::vector<Variant>& widths);
    const std::vector<Variant>& ELGIT() const { return ELGIT_; }
    void ELGIT(const std::vector<Variant>& values) { ELGIT_ = values; }
    const std::vector<Variant>& ELGITLEER() const { return ELGITLEER_; }
    void ELGITLEER(const std::vector<Variant>& values) { ELGITLEER_ = values; }
    float EZA() const { return EZA_; }
    void EZA(float value) { EZA_ = value; }
    float EZH() const { return EZH_; }
    void EZH(float value) { EZH_ = value; }
    const std::vector<Variant>& ELA() const { return ELA_; }
    void ELA(const std::vector<Variant>& values) { ELA_ = values; }
    const std::vector<Variant>& ELFORMAT() const { return ELFORMAT_; }
    void ELFORMAT(const std::vector<Variant>& values) { ELFORMAT_ = values; }
    const std::vector<Variant>& ELMW() const { return ELMW_; }
    void ELMW(const std::vector<Variant>& values) { ELMW_ = values; }
    // First and last body row of the last body draw.
    std::int16_t EEZ() const { return EEZ_; }
    void EEZ(std::int16_t value) { EEZ_ = value; }
    std::int16_t ELZ() const { return ELZ_; }
    void ELZ(std::int16_t value) { ELZ_ = value; }
    // The first body row on paper, whatever the scroll bar shows: a
    // printing that goes on over several sheets asks for the rows each
    // sheet takes, as many as the screen's window holds. Without it paper
    // shows the screen's window.
    void printFrom(std::int16_t row) { printFrom_ = row; }
    // Height of header and body block as last drawn.
    float HOEHE() const { return HKOPF_ + HZEILEN_; }

    void LINIENEINSTELLUNGEN(std::int16_t LINIENART, float LINIENBREITE, std::int32_t FARBE);
    void SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART, std::int16_t SCHRIFTGROESSE, bool FETT, bool UNTERSTRICHEN,
                              bool KURSIV, std::int32_t FARBE);

    // Draws one block of X(column, row): POSITION 1 the body, 2 the
    // statistics (whose cells of the statistics columns it fills in), any
    // other the header. Columns are as many as both the widths and X have.
    void TABELLE(VbArray2<Variant>& X, std::int16_t POSITION);
    // The title, its left end and bottom above the header block.
    void TITEL(const Variant& TXT);
    // The footnote, below the blocks drawn last.
    void FUSSNOTE(const Variant& TXT);

private:
    void header(const VbArray2<Variant>& X, int n, int m);
    void body(const VbArray2<Variant>& X, int n, int m);
    void statistics(VbArray2<Variant>& X, int n, int m);
    // The body's row window on a picture with a scroll bar.
    void pictureWindow(int m, float p);
    // The last of m rows at pitch p that fits: row k ends at first + k p,
    // which must not pass limit; -1 when not even the first fits.
    static int lastFitting(int m, float p, float first, float limit);
    // The top of the scroll bar beside the body, in mm within the picture.
    float scrollBarTop() const { return ERO_ + HKOPF_ + 0.5f; }
    // The first row of a window of K + 1 rows at the scroll bar's place.
    std::int16_t windowStart(int m, int K) const;
    // The double frame of a block whose inner rectangle starts at top.
    void frame(Device& target, float top, float height) const;
    // The line of column gap i from top to bottom, as its line kind says.
    void gapLine(Device& target, int i, float top, float bottom) const;
    // Left edge of column i.
    float columnLeft(int i) const;
    void cell(const Variant& value, int i, float y, bool body);
    // The point of column i that its alignment ties a cell's text to; it
    // stays put when the text is drawn smaller.
    float anchor(int i, double alignment) const;
    // Where a cell's text goes about its anchor: the point it is drawn at,
    // which of its ends that point means (as TEXT takes it), and its left
    // and right end, in the table's font drawn at scale.
    struct Placement {
        float X;
        std::int16_t ARX;
        float left;
        float right;
    };
    Placement placement(const QString& s, float anchor, double alignment, double scale) const;
    // The scale at which a cell's text keeps clear of the rules of its
    // column: 1 where it fits as it is.
    double fittingScale(const QString& s, int i, float anchor, double alignment) const;
    static void MITTELWERT(const std::vector<float>& values, Variant& mean, Variant& deviation, Variant& variation);
    void SYMBOL(const Variant& value, float x, float y);
    void TEXT(float X, float Y, const Variant& text, std::int16_t ARX, std::int16_t ARY, double scale = 1);

    float ERO_ = 2.5f;
    float ERL_ = 2.5f;
    float ERU_ = 2.5f;
    Device* EOBJEKT_ = nullptr;
    ScrollBar* EYBALKEN_ = nullptr;
    MarkupText markup_{MarkupText::Style::Table};
    std::vector<Variant> ELA_;
    std::optional<std::vector<Variant>> ELSB_;
    std::vector<Variant> ELFORMAT_;
    std::vector<Variant> ELGIT_;
    std::vector<Variant> ELGITLEER_;
    std::vector<Variant> ELMW_;
    std::vector<Variant> MWERT_, STABW_, VKOEFF_;
    std::int16_t EEZ_ = 0;
    std::int16_t ELZ_ = 0;
    std::optional<std::int16_t> printFrom_;
    float PIXELX_ = 0;
    float ERZ_ = 1.5f;
    float BREITE_ = 0;
    float HZEILEN_ = 0;
    float HSTATISTIK_ = 0;
    float HKOPF_ = 0;
    float EXDL_ = 0;
    float EYDO_ = 0;
    float EZA_ = 1;
    float EZH_ = 0;
};
