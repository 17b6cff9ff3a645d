#pragma once

#include "MarkupText.h"

#include <QString>
#include <cstdint>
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

    const PlotSettings& plotSettings() const { return plot_; }
    void plotSettings(const PlotSettings& settings) { plot_ = settings; }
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
    float PIXELFAKTOR_ = 0;
    MarkupText markup_{MarkupText::Style::Graphics};
    bool scaleRefused_ = false;
};
