#pragma once

#include "Seitenform.h"
#include "Tabellenbild.h"

#include <array>
#include <memory>
#include <vector>

class PictureScrollBar;
class clsDATEN;
class clsGRAFIK;
class clsTABELLE;

// Output page 1, the input summary: what was entered for the active data
// set, drawn without any result. A text summary (picture 110), the soil
// parameters of every layer with the line of the gravity factor and the
// minimum coefficient (pictures 120 and 130, sharing one box), the
// geometry with its loads to scale (picture 140), the load scale (picture
// 150) and the partial safety factors (picture 160). Its load reads the
// input rows once; every draw works from these copies.
class mdiESEITE1 : public Seitenform {
    Q_OBJECT
public:
    explicit mdiESEITE1(QWidget* parent = nullptr);
    ~mdiESEITE1() override;

    // The load: lays the page out, reads the input of the active data set
    // and draws header, footer and pictures, moving the progress bar. Its
    // run-time errors reach the caller.
    void Form_Load();

    // The pictures: OBJ 0 on their box, 1 on the printer at the offsets.
    void BILD110(std::int16_t OBJ, float XDL, float YDO);
    void BILD120(std::int16_t OBJ, float XDL, float YDO);
    void BILD130(std::int16_t OBJ, float XDL, float YDO);
    void BILD140(std::int16_t OBJ, float XDL, float YDO);
    void BILD150(std::int16_t OBJ, float XDL, float YDO);
    void BILD160(std::int16_t OBJ, float XDL, float YDO);

    // Picture numbers and boxes don't match one to one: 120 and 130 share
    // picBILD130, 160 draws into picBILD120.
    PictureBox* picBILD110;
    PictureBox* picBILD130;
    PictureBox* picBILD140;
    PictureBox* picBILD120;
    PictureBox* picBILD150;
    std::unique_ptr<PictureScrollBar> vscBILD130;
    std::unique_ptr<PictureScrollBar> hscBILD140;
    std::unique_ptr<PictureScrollBar> vscBILD140;

    // The texts the load made of the stored codes, and the one picture 110
    // keeps.
    const QString& TYPTEXT() const { return TYPTEXT_; }
    const QString& VERFAHRENTEXT() const { return VERFAHRENTEXT_; }
    const QString& FLAECHENTEXT() const { return FLAECHENTEXT_; }
    const QString& UNTERGRUNDTEXT() const { return UNTERGRUNDTEXT_; }
    const QString& NACHWEISTEXT() const { return NACHWEISTEXT_; }
    // The strips as read; no strip row reads as one strip of zeros.
    std::int16_t STREIFEN() const { return ANZAHL; }
    // The load scale of the geometry, as picture 140 left it.
    float MSP() const { return MSP_; }
    // The tables and the drawings the pictures made last.
    const clsTABELLE* TABELLE120() const { return tabelle120_.tabelle.get(); }
    const clsGRAFIK* GRAFIK140() const { return GRAFIK140_.get(); }
    const clsGRAFIK* GRAFIK150() const { return GRAFIK150_.get(); }

protected:
    std::vector<Bild> bilder() const override;
    void BILD(std::int16_t nr, std::int16_t OBJ, float XDL, float YDO) override;
    bool gedruckt(std::int16_t nr) const override;
    bool neuGezeichnet(std::int16_t nr) const override;
    Tabellenbild* tabellenbild(std::int16_t nr) override;
    QString naechsteSeite() const override;
    QString vorigeSeite() const override;

private:
    // --- Load ----------------------------------------------------------------
    void anordnen();
    void lesen();
    void codetexte();
    // Whether the data set has any load: a uniform one or a strip.
    bool belastet() const;

    // --- Scroll bars ---------------------------------------------------------
    // Each bar the user moves draws its pictures again.
    void vscBILD130_Change();
    void hscBILD140_Change();
    void vscBILD140_Change();

    std::unique_ptr<clsDATEN> TE1, TE2, TE3_1, TE3_2, TE4_1, TE4_2, TE5_1, TE5_2, TE6, TG0, TA1;

    // Page data.
    QString ETYP, GEOFL, GEOSCH;
    std::int16_t MINE = 0;
    float BEK = 0, DEK = 0, ZKORR = 0;
    float AL = 0, BE = 0;
    std::vector<float> ZSCHICHT;
    float WANDHOEHE = 0;
    std::vector<float> GAZ, GAX, C, PHI, AD, DE;
    float FGA = 0, KAHMIN = 0;
    float PV = 0, PH = 0;
    std::int16_t ANZAHL = 0;
    std::vector<std::array<float, 2>> XPS, PVS, PHS;
    float GAGAZ = 0, GAGAX = 0, GAC = 0, GAPH = 0, GAA = 0, GADE = 0;
    QString TYPTEXT_, VERFAHRENTEXT_, FLAECHENTEXT_, UNTERGRUNDTEXT_, NACHWEISTEXT_;

    // Left by the pictures.
    std::unique_ptr<clsGRAFIK> GRAFIK110_, GRAFIK130_, GRAFIK140_, GRAFIK150_;
    Tabellenbild tabelle120_;
    std::unique_ptr<clsTABELLE> TABELLE160_;
    // Shared by the geometry and the load scale: kN/m² per mm of a load
    // area, and the geometry's scales as the load scale copied them.
    float MSP_ = 0;
    float MX150_ = 0, MY150_ = 0;
    // Whether the box of the load scale shows it: once drawn it keeps it,
    // and the printout shows it then too.
    bool lastmassstabGezeigt_ = false;
};
