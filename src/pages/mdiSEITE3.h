#pragma once

#include "Seitenform.h"
#include "Tabellenbild.h"
#include "VbArray.h"
#include "VbArray2.h"

#include <memory>

class PictureScrollBar;
class clsDATEN;

// Output page 4, the last, for the plane-slip methods "KE" and "AE": the
// earth pressure from self weight and uniform loads ("KE") or the slip
// surfaces of the extreme-value search ("AE") in picture 30, the earth
// pressure of the subdivided strip loads ("KE" only) in picture 31 and the
// strip loads as entered in picture 32, as ruled tables. Its load reads
// the rows once and draws the page.
class mdiSEITE3 : public Seitenform {
    Q_OBJECT
public:
    explicit mdiSEITE3(QWidget* parent = nullptr);
    ~mdiSEITE3() override;

    // Lays the page out, reads the page data of the active data set and
    // draws header, footer and pictures, moving the progress bar. Its
    // run-time errors reach the caller.
    void Form_Load();
    // The three tables: OBJ 0 on the box, 1 on the printer at the offsets.
    void BILD30(std::int16_t OBJ, float XDL, float YDO);
    void BILD31(std::int16_t OBJ, float XDL, float YDO);
    void BILD32(std::int16_t OBJ, float XDL, float YDO);
    // The scroll bars' redraws of one table from what its last draw kept.
    void vscBILD30_Change();
    void vscBILD31_Change();
    void vscBILD32_Change();

    PictureBox* picBILD30;
    PictureBox* picBILD31;
    PictureBox* picBILD32;
    std::unique_ptr<PictureScrollBar> vscBILD30;
    std::unique_ptr<PictureScrollBar> vscBILD31;
    std::unique_ptr<PictureScrollBar> vscBILD32;

    // What the pictures' last draws kept.
    const Tabellenbild& bild30() const { return bild30_; }
    const Tabellenbild& bild31() const { return bild31_; }
    const Tabellenbild& bild32() const { return bild32_; }

protected:
    std::vector<Bild> bilder() const override;
    void BILD(std::int16_t nr, std::int16_t OBJ, float XDL, float YDO) override;
    Tabellenbild* tabellenbild(std::int16_t nr) override;
    bool gedruckt(std::int16_t nr) const override;
    bool neuGezeichnet(std::int16_t nr) const override;
    QString naechsteSeite() const override;
    QString vorigeSeite() const override;

private:
    void anordnen();
    // The page data of the active data set, per method.
    void lesen();

    std::unique_ptr<clsDATEN> TE1, TE2, TE5_2, TE5_3, TA1, TA5, TA6, TA8;

    // The pieces of the strip loads ("KE"): strip number by I1, edges and
    // ordinates by (I1, I2).
    VbArray<float> SNR;
    VbArray2<float> XPS3, PVS3, PHS3;
    // The pressure figure of each piece by (I1, column) in the order the
    // table shows them: ZO, ZU, ESO, ESOH, ESOV, ESU, ESUH, ESUV.
    VbArray2<float> FIGUR;
    // The strips as entered, by (I1, I2); none read when there is none.
    std::int16_t STREIFEN = 0;
    VbArray2<float> XPS2, PVS2, PHS2;
    // The slip surfaces of the extreme-value search ("AE").
    VbArray<float> THG, EG;
    VbArray<Variant> QG;
    // The ordinates from self weight and uniform loads by (I1, OUE) ("KE").
    VbArray2<float> Z, EEG, EEGV, EEGH;
    VbArray2<std::int16_t> OUE;
    VbArray2<QString> LAGE;

    Tabellenbild bild30_;
    Tabellenbild bild31_;
    Tabellenbild bild32_;
};
