#pragma once

#include "MarkupText.h"

#include <QPointF>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class Device;
class ScrollBar;

// The plotting object of a page picture: it draws in millimetres on a
// device, maps the data's world coordinates into the picture's plot area
// and back, and draws texts in markup. A page creates one for every draw of
// a picture and keeps it until the next.
class clsGRAFIK {
public:
    // The object's copy of the plot settings of its picture (the scales are
    // world units per millimetre) and the scroll shift of the plot, all 0
    // until the scales are set.
    struct PlotSettings {
        std::int16_t OX = 0;
        std::int16_t OY = 0;
        float RL = 0;
        float RR = 0;
        float RO = 0;
        float RU = 0;
        float XMIN = 0;
        float XMAX = 0;
        float YMIN = 0;
        float YMAX = 0;
        float MYMX = 0;
        float MX = 0;
        float MY = 0;
        float XSHIFT = 0;
        float YSHIFT = 0;
    };

    // The division of one axis as SKALEN worked it out: the interval, grid
    // and label counts, the tick values (intervals + 1 of them) and, on a
    // logarithmic axis, the positions of its grid lines.
    struct Axis {
        std::int16_t intervals = 0;
        std::int16_t grids = 0;
        std::int16_t labels = 0;
        std::vector<float> ticks;
        std::vector<float> logGrid;
    };

    // Takes EID from the active data set (0 when there is none); an error
    // of the query reaches the caller.
    clsGRAFIK();

    std::int32_t EID() const { return EID_; }
    void EID(std::int32_t value) { EID_ = value; }
    std::int16_t EIDOBJEKT() const { return EIDOBJEKT_; }
    void EIDOBJEKT(std::int16_t value) { EIDOBJEKT_ = value; }
    Device* EOBJEKT() const { return EOBJEKT_; }
    // Binds the device: takes its pixels per millimetre, makes its size the
    // drawing area's (which resets the range tables) and sets Arial 8 black.
    void EOBJEKT(Device* device);
    ScrollBar* EXBALKEN() const { return EXBALKEN_; }
    void EXBALKEN(ScrollBar* bar) { EXBALKEN_ = bar; }
    ScrollBar* EYBALKEN() const { return EYBALKEN_; }
    void EYBALKEN(ScrollBar* bar) { EYBALKEN_ = bar; }
    float EXDL() const { return EXDL_; }
    void EXDL(float value) { EXDL_ = value; }
    float EYDO() const { return EYDO_; }
    void EYDO(float value) { EYDO_ = value; }
    float ELX() const { return ELX_; }
    // Also resets the X range tables to the one span ELX.
    void ELX(float value);
    float ELY() const { return ELY_; }
    void ELY(float value);
    std::int16_t EAXEX() const { return EAXEX_; }
    void EAXEX(std::int16_t value) { EAXEX_ = value; }
    std::int16_t EAXEY() const { return EAXEY_; }
    void EAXEY(std::int16_t value) { EAXEY_ = value; }
    std::int16_t ESKTX() const { return ESKTX_; }
    void ESKTX(std::int16_t value) { ESKTX_ = value; }
    std::int16_t ESKTY() const { return ESKTY_; }
    void ESKTY(std::int16_t value) { ESKTY_ = value; }
    std::int16_t EBOXMIN() const { return EBOXMIN_; }
    void EBOXMIN(std::int16_t value) { EBOXMIN_ = value; }
    std::int16_t EBOXMAX() const { return EBOXMAX_; }
    void EBOXMAX(std::int16_t value) { EBOXMAX_ = value; }
    std::int16_t EBOYMIN() const { return EBOYMIN_; }
    void EBOYMIN(std::int16_t value) { EBOYMIN_ = value; }
    std::int16_t EBOYMAX() const { return EBOYMAX_; }
    void EBOYMAX(std::int16_t value) { EBOYMAX_ = value; }
    const std::vector<float>& ELXMIN() const { return ELXMIN_; }
    void ELXMIN(const std::vector<float>& values) { ELXMIN_ = values; }
    const std::vector<float>& ELYMIN() const { return ELYMIN_; }
    void ELYMIN(const std::vector<float>& values) { ELYMIN_ = values; }
    const std::vector<float>& ELXDIFF() const { return ELXDIFF_; }
    void ELXDIFF(const std::vector<float>& values) { ELXDIFF_ = values; }
    const std::vector<float>& ELYDIFF() const { return ELYDIFF_; }
    void ELYDIFF(const std::vector<float>& values) { ELYDIFF_ = values; }
    const std::vector<float>& ELXIT() const { return ELXIT_; }
    void ELXIT(const std::vector<float>& values) { ELXIT_ = values; }
    const std::vector<float>& ELYIT() const { return ELYIT_; }
    void ELYIT(const std::vector<float>& values) { ELYIT_ = values; }
    const std::vector<float>& ELXGIT() const { return ELXGIT_; }
    // Also copies the grid counts into the label counts.
    void ELXGIT(const std::vector<float>& values) { ELXGIT_ = ELXZL_ = values; }
    const std::vector<float>& ELYGIT() const { return ELYGIT_; }
    void ELYGIT(const std::vector<float>& values) { ELYGIT_ = ELYZL_ = values; }
    const std::vector<float>& ELXZL() const { return ELXZL_; }
    void ELXZL(const std::vector<float>& values) { ELXZL_ = values; }
    const std::vector<float>& ELYZL() const { return ELYZL_; }
    void ELYZL(const std::vector<float>& values) { ELYZL_ = values; }
    const QString& ETEXTX() const { return ETEXTX_; }
    void ETEXTX(const QString& value) { ETEXTX_ = value; }
    const QString& ETEXTY() const { return ETEXTY_; }
    void ETEXTY(const QString& value) { ETEXTY_ = value; }
    const QString& ESKZX() const { return ESKZX_; }
    void ESKZX(const QString& value) { ESKZX_ = value; }
    const QString& ESKZY() const { return ESKZY_; }
    void ESKZY(const QString& value) { ESKZY_ = value; }
    float EXYIT() const { return EXYIT_; }
    // Held as a whole number: halves round to the even one.
    void EXYIT(float value);
    float EXMOD() const { return EXMOD_; }
    void EXMOD(float value) { EXMOD_ = value; }
    float EYMOD() const { return EYMOD_; }
    void EYMOD(float value) { EYMOD_ = value; }
    std::int16_t EPTYP() const { return EPTYP_; }
    void EPTYP(std::int16_t value) { EPTYP_ = value; }

    // The plot settings SKALEN leaves: ranges less the origin shifts (as
    // logarithms on a logarithmic axis), scales and scroll shifts.
    const PlotSettings& plotSettings() const { return plot_; }
    void plotSettings(const PlotSettings& settings) { plot_ = settings; }
    const Axis& xAxis() const { return xAxis_; }
    const Axis& yAxis() const { return yAxis_; }

    // Prepares the picture: reads its plot settings from G0, finds the
    // automatic range ends from the data (missing data counts as one 0),
    // snaps them to the range tables and stores them. NR 1 and 2 end there;
    // any other NR then computes and stores missing scales, lays out the
    // scroll bars, draws the origin-shift notes, axes, grid and labels
    // (when no scroll bar shows) and the picture's stored texts, polylines
    // and arcs, and leaves the default pen and font. NR 1 and -1 take an
    // automatic end from the data alone, others widen the stored one; NR 1
    // and 2 keep the snapped maximum, others make it minimum + span.
    void SKALEN(std::int16_t NR, const std::vector<float>* X = nullptr, const std::vector<float>* Y = nullptr);
    // Moves the shown scroll bars of the last SKALEN so that the world
    // point (X, Y) lies ABSTAND mm inside the plot area's upper left corner,
    // as far as the bars reach; the next draw shows it there. Without a bar
    // nothing moves.
    void ZEIGEN(float X, float Y, float ABSTAND);

    // A segment between two device points, clipped to the plot area (BOSK
    // 1: the whole drawing area); with a colour FB instead the rectangle
    // between them, cut to that area and filled.
    void LINIE(float XP1, float YP1, float XP2, float YP2, std::optional<std::int32_t> FB, std::int16_t BOSK);
    // An outlined arrowhead at (XP2, YP2) pointing away from (XP1, YP1),
    // device millimetres.
    void PFEIL(float XP1, float YP1, float XP2, float YP2);
    // A circle or arc from AL1 to AL2 (radians, counterclockwise on the
    // page; AL2 0 is a full turn and comes back as 2π) cut to the plot area.
    // KO missing or 1: world coordinates, 0 device millimetres, 2
    // millimetres from the drawing area's corner with the scroll shifts.
    // BOKREISP -1 draws it as 10° chords. LAGEPFEIL 1 to 5: arrowheads and
    // end dots.
    void KREIS(float XM, float YM, float R, float AL1, float& AL2, std::int16_t LAGEPFEIL, std::int16_t BOKREISP,
               std::optional<std::int16_t> KO = std::nullopt);

    // Draws the world points (X, Y) as the drawing type EPTYP says, with
    // point symbols (PSIT, PSTYP), point numbers (PNR), a label (TEXT at
    // LAGETEXT) and arrowheads (LAGEPFEIL); FARBEN -1 takes the colour from
    // PSTYP. BOL, when given, draws segment i - 1 to i of type 0 only where
    // its element i - 1 is 1. BASIS is the base point the diagrams start
    // from and close to; missing: (XMIN, YMIN). On logarithmic axes X and Y
    // come back as logarithms.
    void POLYGON(std::vector<float>& X, std::vector<float>& Y, std::int16_t PSIT, std::int16_t PSTYP,
                 std::int16_t PNR, QString& TEXT, std::int16_t LAGETEXT, std::int16_t LAGEPFEIL, std::int16_t FARBEN,
                 const std::vector<std::int16_t>* BOL = nullptr, std::optional<QPointF> BASIS = std::nullopt);

    // Hatching below a ground line of slope BE degrees from (X1, Y1): ANS
    // rows of rhombi with strokes H1 long (KO 2 millimetres, else world).
    void GELAENDESCHRAFFUR(float X1, float Y1, float H1, std::int16_t ANS, float BE, std::int16_t KO);
    // A level triangle at (X, Y), DH high (world, comes back in mm), its
    // level line turned RIWI degrees clockwise; GW 1 ground-water strokes,
    // VOLL 1 right, 2 left, 3 both halves filled.
    void KOTENDREIECK(float X, float Y, float& DH, float RIWI, std::int16_t GW, std::int16_t VOLL);
    // Two stacked load areas on the line between the world points (X(0),
    // Y(0)) and (X(1), Y(1)): P(component, end), components 0/1 vertical and
    // horizontal ordinate of the first area, 2/3 of the second, scaled by
    // MSP of G0 (worked out and stored when 0); IT intervals of arrows.
    void LASTFLAECHEN(const std::array<float, 2>& X, const std::array<float, 2>& Y,
                      const std::array<std::array<float, 2>, 4>& P, std::int16_t IT);
    // A member line between two world points with a double arrow SHHH mm
    // long across it (TYP 1) or beside it (TYP 2, 3) when SY is 1.
    void SCHNITTKRAFT(float X1, float Y1, float X2, float Y2, float SHHH, std::int16_t TYP, std::int16_t SY);
    // Device pixels per millimetre, taken when the device was bound.
    float PIXELFAKTOR() const { return PIXELFAKTOR_; }
    // Markup font 0..5.
    const DeviceFont& FONT(int index) const { return markup_.font(index); }

    // Pen of the device: a width of 0 is one pixel, any other is
    // millimetres and comes back in pixels.
    void LINIENEINSTELLUNGEN(std::int16_t LINIENART, float& LINIENBREITE, std::int32_t FARBE);
    // Font and colour of the device and the markup fonts made from them.
    void SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART, std::int16_t SCHRIFTGROESSE, std::int16_t FETT,
                              std::int16_t UNTERSTRICHEN, std::int16_t KURSIV, std::int32_t FARBE);

    // Draws a text in markup at (X, Y): KO 1 world coordinates, 2
    // millimetres from the drawing area's top left corner with the scroll
    // shift, any other device millimetres; turned AL degrees; ARX 0, 1, 2
    // the anchor is its left end, centre, right end; ARY 0, 1, 2 its top,
    // middle, bottom. A text that does not fit wholly into the plot area
    // (KO 1) or the drawing area, widened by 1 mm, is not drawn. A text that
    // reads as a number in exponent form is written back with its exponent
    // as a superscript after "*10".
    void TEXT(float X, float Y, QString& TEXT, std::int16_t KO, std::int16_t AL, std::int16_t ARX,
              std::int16_t ARY);

    // World coordinates to device millimetres; false when they could not be
    // computed and nothing may be drawn there. A zero scale or a plot area
    // of no size is reported once; from then on nothing is mapped.
    bool KOORDTRANS(float X, float Y, float& XP, float& YP);
    // Device millimetres back to world coordinates; SKTX, SKTY 1 raise 10
    // to the power of the result on that axis. False when a coordinate could
    // not be computed; it then keeps its value.
    bool KOORDTRANSINV(float XP, float YP, float& X, float& Y, std::int16_t SKTX, std::int16_t SKTY);

    // Small helpers of the drawing members.
    //
    // The ordinate at x on the line through (x1, y1) and (x2, y2); equal
    // abscissae show "Division durch Null!" and give 0.
    static float LININT(float x1, float x2, float x, float y1, float y2);
    // a when a < b, else b.
    static float MINIMUM(float a, float b);
    // The decimal logarithm, 0 for v of 0 or less.
    static float LOG10(float v);
    // The clockwise device angle from (x1, y1) towards (x2, y2), 0 to 2π.
    static float RICHTUNGSWINKEL(float x1, float y1, float x2, float y2);

private:
    // The first line of the error boxes of the members.
    static QString prefix();
    // The single-precision constants the angles are computed with.
    static constexpr float kHalfPi = 1.5707963f;
    static constexpr float kPi = 3.1415927f;
    static constexpr float kTwoPi = 6.2831853f;
    static constexpr float kDegree = 0.017453292f;

    // One axis's range and division from its data and tables.
    static void ACHSENTEILUNG(std::int16_t NR, std::int16_t autoMin, std::int16_t autoMax, std::int16_t scaleType,
                              const std::vector<float>& data, float& minimum, float& maximum, Axis& axis,
                              const std::vector<float>& mins, const std::vector<float>& diffs,
                              const std::vector<float>& its, const std::vector<float>& gits,
                              const std::vector<float>& zls);
    // The scales that are 0, from the ranges and the plot area.
    void MASSSTAB();
    // Whether the scales and the plot area give a mapping; reports the
    // first that does not.
    bool scalesUsable();
    // What one axis of the plot area shows and would need, in mm: the
    // width (height) its scroll bar leaves, that of the whole range at its
    // scale, and the margins; a bar shows when the range needs more.
    struct Rollbereich {
        float sichtbar;
        float noetig;
        float raender;
        // The shift at the bar's far end, negative.
        float weitesteVerschiebung() const { return sichtbar - noetig - raender; }
    };
    Rollbereich rollbereich(bool horizontal) const;
    // Scroll bar and shift of one axis.
    void scroll(ScrollBar* bar, bool horizontal, float& shift);
    // The origin-shift notes and the axes of a drawing SKALEN.
    void notes();
    void axes(const Axis& x, const Axis& y);
    // The picture's stored texts, polylines and arcs.
    void storedObjects();
    // Circle and line helpers of KREIS.
    static bool KREISSCHNITTX(float XM, float YM, float R, float C, float S[2]);
    static bool KREISSCHNITTY(float XM, float YM, float R, float C, float S[2]);
    // The arrowheads and end dots of an arc around (xc, yc) from the
    // clockwise device angle s to e.
    void arcHeads(float xc, float yc, float r, float s, float e, std::int16_t LAGEPFEIL);
    // The plot area, or the whole drawing area, as left, top, right, bottom.
    std::array<float, 4> clipArea(bool whole) const;

    // The range tables of an axis for one span of the given length.
    static void resetRanges(float length, std::vector<float>& minima, std::vector<float>& spans,
                            std::vector<float>& intervals, std::vector<float>& grids, std::vector<float>& labels);
    // The first unusable scale or plot area met: its box, after which
    // nothing is mapped.
    void refuseScale();

    std::int32_t EID_ = 0;
    std::int16_t EIDOBJEKT_ = 11;
    Device* EOBJEKT_ = nullptr;
    ScrollBar* EXBALKEN_ = nullptr;
    ScrollBar* EYBALKEN_ = nullptr;
    float EXDL_ = 0;
    float EYDO_ = 0;
    float ELX_ = 0;
    float ELY_ = 0;
    std::int16_t EAXEX_ = 1;
    std::int16_t EAXEY_ = 1;
    std::int16_t ESKTX_ = 0;
    std::int16_t ESKTY_ = 0;
    std::int16_t EBOXMIN_ = 0;
    std::int16_t EBOXMAX_ = 0;
    std::int16_t EBOYMIN_ = 0;
    std::int16_t EBOYMAX_ = 0;
    std::vector<float> ELXMIN_, ELYMIN_, ELXDIFF_, ELYDIFF_, ELXIT_, ELYIT_, ELXGIT_, ELYGIT_, ELXZL_, ELYZL_;
    QString ETEXTX_;
    QString ETEXTY_;
    QString ESKZX_ = QStringLiteral("####0");
    QString ESKZY_ = QStringLiteral("####0");
    std::int16_t EXYIT_ = 0;
    float EXMOD_ = 0;
    float EYMOD_ = 0;
    std::int16_t EPTYP_ = 0;

    PlotSettings plot_;
    Axis xAxis_;
    Axis yAxis_;
    float PIXELFAKTOR_ = 0;
    MarkupText markup_{MarkupText::Style::Graphics};
    bool scaleRefused_ = false;
};
