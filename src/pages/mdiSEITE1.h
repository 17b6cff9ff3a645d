#pragma once

#include "RuhedruckFiguren.h"
#include "Seitenform.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

class PictureScrollBar;
class clsDATEN;
class clsGRAFIK;
struct SPI;

// Output page 2, the pressure-distribution page: the geometry of wall,
// terrain, loads and the mechanism of the method (picture 10) and, beside
// it, the pressure distribution, the scale table, the resultant and the
// legend. Its load reads what the pictures show from the data set's input
// and result tables, once, and draws the page.
class mdiSEITE1 : public Seitenform {
    Q_OBJECT
public:
    explicit mdiSEITE1(QWidget* parent = nullptr);
    ~mdiSEITE1() override;

    // The load: lays the page out, reads the page data of the active data
    // set and draws header, footer and pictures, moving the progress bar.
    // Its run-time errors reach the caller.
    void Form_Load();
    // Picture 10, the geometry: OBJ 0 on its box, 1 on the printer at the
    // offsets.
    void BILD10(std::int16_t OBJ, float XDL, float YDO);
    // Draws every picture of the page on its box again, in order, without
    // the header: the new scales and options of the scale dialog.
    void BILDER();
    // Picture 11, the earth-pressure distribution beside the geometry, at
    // the same depths and length scale; for the at-rest method it also
    // combines the at-rest figures and their resultant.
    void BILD11(std::int16_t OBJ, float XDL, float YDO);
    // Picture 12, the scale table: what 10 mm stand for.
    void BILD12(std::int16_t OBJ, float XDL, float YDO);
    // Picture 13, the resultant earth pressure in figures.
    void BILD13(std::int16_t OBJ, float XDL, float YDO);
    // Picture 14, the legend of the at-rest method; hidden unless the
    // page's legend option is on.
    void BILD14(std::int16_t OBJ, float XDL, float YDO);

    PictureBox* picBILD10;
    PictureBox* picBILD11;
    PictureBox* picBILD12;
    PictureBox* picBILD13;
    PictureBox* picBILD14;
    std::unique_ptr<PictureScrollBar> hscBILD10;
    std::unique_ptr<PictureScrollBar> vscBILD10;
    std::unique_ptr<PictureScrollBar> hscBILD11;
    std::unique_ptr<PictureScrollBar> vscBILD11;

    // What picture 10 leaves for the rest of the page.
    const clsGRAFIK* GRAFIK10() const { return GRAFIK10_.get(); }
    // The slip-surface polyline of the method, rebuilt by every draw.
    const std::vector<float>& XGF() const { return XGF_; }
    const std::vector<float>& YGF() const { return YGF_; }
    float MX() const { return MX_; }
    float MY() const { return MY_; }
    float MSP() const { return MSP_; }
    std::int16_t BO(int i) const { return BO_[i]; }
    // What picture 11 leaves: its drawing object and its earth-pressure
    // scale (kN/m² per mm), which turns an x of the picture into the
    // pressure x × MSP11 / MX.
    const clsGRAFIK* GRAFIK11() const { return GRAFIK11_.get(); }
    float MSP11() const { return MSP11_; }
    // The resultant force and its depth: the calculation's, or for the
    // at-rest method those of picture 11's latest draw.
    float Eh() const { return ERH; }
    float zE() const { return ZR; }
    // The at-rest figures of picture 11's latest draw.
    const RuhedruckFiguren& ruhedruck() const { return ruhedruck_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    std::vector<Bild> bilder() const override;
    void BILD(std::int16_t nr, std::int16_t OBJ, float XDL, float YDO) override;
    QString naechsteSeite() const override;
    QString vorigeSeite() const override;
    bool gedruckt(std::int16_t nr) const override;
    bool neuGezeichnet(std::int16_t nr) const override;

private:
    // The interaction tests give picture 11 a drawing of their own, and the
    // page tests record what the depth pictures draw.
    friend class InteraktionTest;
    friend class SeiteFixture;

    // --- Interaction ---------------------------------------------------------
    // Follows the scroll bars and the mouse on pictures 10 and 11.
    void verbinden();
    void hscBILD10_Change();
    void vscBILD10_Change();
    void hscBILD11_Change();
    void vscBILD11_Change();
    // Button 1 left, 2 right, 4 middle; Shift as the page keys read it; X
    // and Y in the picture's millimetres.
    void picBILD10_MouseDown(int Button, int Shift, float X, float Y);
    void picBILD11_MouseDown(int Button, int Shift, float X, float Y);
    void picBILD10_MouseMove(int Button, int Shift, float X, float Y);
    void picBILD11_MouseMove(int Button, int Shift, float X, float Y);
    // Right button: the scale dialog; any other: the crosshair on or off.
    void mausGedrueckt(PictureBox& picture, int Button);
    // A scroll bar moved: pictures 10 and 11 are drawn again for a bar of
    // picture 10 (mitBild10), picture 11 alone for one of picture 11.
    void rollen(bool mitBild10);
    // The world point under (X, Y) by the drawing object a picture's last
    // draw left; a new default one when there is none.
    std::pair<float, float> weltpunkt(std::unique_ptr<clsGRAFIK>& grafik, float X, float Y);

    // --- Load ----------------------------------------------------------------
    void anordnen();
    // The page data of the active data set, per method.
    void lesen();
    // The strip loads: pieces (E5_3) for the plane-slip methods, strips
    // (E5_2) for the at-rest method; none read give one piece of zeros.
    void streifenLesen(clsDATEN& tabelle);
    // The at-rest method's pieces: self weight and compaction (A9) and the
    // strips' pressures (A10).
    void ruhedruckLesen();
    // Stores the resulting at-rest figure in A11 in place of what an earlier
    // load left; a write that fails undoes the whole and raises an error.
    void A11SCHREIBEN();

    // --- Picture 10 ----------------------------------------------------------
    // The wall point at depth z.
    float wandpunkt(float z) const;
    // The x where a line from (x0, y0) up into the soil at angle theta
    // meets the line through the top of the wall of slope angle beta; none
    // when the two are parallel.
    std::optional<float> gelaendepunkt(float x0, float y0, float theta, float beta) const;
    // The slip-surface polyline of the method.
    void GLEITFLAECHE();
    void gleitflaecheCH();
    // The slip plane of the general theory of depth step j as picture 10
    // draws it: from its wall point (x0, y0) up into the soil to the terrain
    // (straight up where its angle is 0), or, where it meets the terrain
    // beyond gleitGrenze_, to (xe, ye) below it, and on from there (weiter).
    // None where it never meets the terrain.
    struct Gleitebene {
        float x0, y0, xe, ye;
        bool weiter;
    };
    std::optional<Gleitebene> gleitebene(std::size_t j) const;
    // The drawn mechanism and the resultant.
    void MECHANISMUS(clsGRAFIK& g, float x2);
    void mechanismusKriechen(clsGRAFIK& g, float x2);
    void RESULTIERENDE(clsGRAFIK& g);
    // A straight line between two world points in the current pen.
    static void linie(clsGRAFIK& g, float x1, float y1, float x2, float y2, std::int16_t PSIT = 0,
                      std::int16_t PSTYP = 6, const QString& text = {}, std::int16_t LAGETEXT = 0,
                      std::int16_t LAGEPFEIL = 0);
    static void stift(clsGRAFIK& g, std::int16_t art, float breite, std::int32_t farbe);
    static void schrift(clsGRAFIK& g, const QString& name, std::int16_t groesse, std::int16_t fett);

    // The start of the default plot settings of the depth pictures 10 and
    // 11: x to the right, depth downwards, margins of 1 mm left and top and
    // 5 mm right and bottom, equal scales.
    void tiefenbildKopf(const SPI& bild);

    // --- Pictures 11 to 14 ---------------------------------------------------
    // What the earth-pressure scale of picture 11 is to hold: the smallest
    // and the largest horizontal ordinate, both from 0, and the tips of the
    // inclined ordinates, each by its depth point, how far it lies into the
    // soil and how far above the depth point (below it where negative), in
    // kN/m².
    struct Ordinaten {
        float tiefster = 0;
        float hoechster = 0;
        struct Spitze {
            float z;
            float waagerecht;
            float anstieg;
        };
        std::vector<Spitze> spitzen;
        void erweitern(float waagerecht)
        {
            tiefster = std::min(tiefster, waagerecht);
            hoechster = std::max(hoechster, waagerecht);
        }
    };
    // The earth-pressure scale from the ordinates, the plot frame and the
    // scales of picture 11; gives the factor from a pressure to a length.
    float SKALIEREN11(clsGRAFIK& g, Ordinaten ordinaten);
    void diagrammKECH(clsGRAFIK& g);
    void diagrammAE(clsGRAFIK& g);
    void diagrammE0(clsGRAFIK& g);
    // Wall, terrain, hatching and layer boundaries of picture 11.
    void bezug11(clsGRAFIK& g);
    // An open polyline through world points in the current pen.
    static void polylinie(clsGRAFIK& g, std::vector<float> x, std::vector<float> y);
    // Whether the plot settings of a picture have no row to draw from.
    bool zeileFehlt(std::int16_t nr);

    std::unique_ptr<clsDATEN> TE1, TE2, TE3_1, TE3_2, TE4_1, TE5_1, TE5_2, TE5_3, TA1, TA2, TA3, TA4, TA6, TA7, TA9,
        TA10, TA11, TG0;

    // Page data.
    QString ETYP;
    float ZKORR = 0;
    float BEK = 0, DEK = 0, BEKB = 0, DEKB = 0;
    std::vector<float> GAZ, PHI, PHIB, DE, DEB;
    float AL = 0, BE = 0, ALB = 0, BEB = 0;
    std::vector<float> ZSCHICHT;
    float WANDHOEHE = 0;
    float PV = 0, PH = 0;
    std::vector<std::array<float, 2>> XPS, PVS, PHS;
    std::vector<float> SNR;
    std::int16_t ANZAHL = 0;
    // Ordinates above and below each point ("KE", "CH"), one per depth step
    // ("AE", the element 0 of each pair).
    std::vector<std::array<float, 2>> ZE, E, EH, EV, OM;
    std::vector<float> TH;
    float ER = 0, ERV = 0, ERH = 0, ZR = 0, XR = 0, OMR = 0;
    std::vector<float> ZO, ZU;

    // Left by picture 10.
    std::unique_ptr<clsGRAFIK> GRAFIK10_;
    std::array<std::int16_t, 4> BO_{};
    std::array<float, 3> XWG{}, YWG{};
    std::vector<float> XGF_, YGF_;
    // How far picture 10 follows the general theory's slip planes from the
    // wall: planes near the terrain's own slope meet it far off, at its
    // angle of repose never, and would shrink the wall to a dot.
    float gleitGrenze_ = 0;
    // The farthest x to which picture 10 draws a slip plane of the general
    // theory, 0 without one: the terrain is drawn on to it.
    float gleitWeite_ = 0;
    // Whether the method's construction is defined: an undefined one (a
    // slip plane parallel to the terrain, an arc sine beyond 1) is skipped.
    bool gleitflaecheDefiniert_ = false;
    float MX_ = 0, MY_ = 0, MSP_ = 0;
    // Whether the draw of picture 10 under way works out its plot settings
    // anew: after a calculation, or without its G0 row (an older or
    // imported data set), which holds no scales to draw by. Picture 11
    // repeats picture 10's scales and then follows at its next draw.
    bool neu10_ = false;
    bool bild11Folgt_ = false;
    // The scales at which pictures 10 and 11 were last opened on screen: a
    // picture drawn at another one whose range does not fit its box opens
    // with the top of the wall in view.
    float geoeffnetMX10_ = 0;
    float geoeffnetMX11_ = 0;
    // Opens a picture drawn at a new scale with the top of the wall near
    // its upper left; true when it moved the bars, and the picture is to be
    // drawn again.
    bool wandZeigen(clsGRAFIK& g, float& geoeffnetMX, const PictureScrollBar& hsc, const PictureScrollBar& vsc);

    // Left by pictures 11 to 14.
    // Whether the draw of picture 11 under way works out its plot settings
    // anew, as picture 10 does.
    bool neu11_ = false;
    std::unique_ptr<clsGRAFIK> GRAFIK11_, GRAFIK12_, GRAFIK13_, GRAFIK14_;
    float MSP11_ = 0;
    // The at-rest method's page data (A9, A10) and the figures made of them.
    RuhedruckFiguren ruhedruck_;
};
