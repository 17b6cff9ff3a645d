#pragma once

#include "Seitenform.h"
#include "Tabellenbild.h"
#include "Variant.h"
#include "VbArray2.h"

#include <memory>

class PictureScrollBar;
class clsDATEN;

// Output page 3: the earth-pressure ordinates over depth (picture 20) and
// the earth-pressure coefficients with the slip-surface angles (picture
// 21) of the active data set, as ruled tables. Its load reads the result
// rows once, draws the page and loads page 4 for the methods that have one.
class mdiSEITE2 : public Seitenform {
    Q_OBJECT
public:
    explicit mdiSEITE2(QWidget* parent = nullptr);
    ~mdiSEITE2() override;

    // Lays the page out, reads the page data of the active data set and
    // draws header, footer and pictures, moving the progress bar; then
    // loads page 4 for "KE" and "AE". Its run-time errors reach the caller.
    void Form_Load();
    // Picture 20, the earth-pressure table, and picture 21, the coefficient
    // table: OBJ 0 on the box, 1 on the printer at the offsets.
    void BILD20(std::int16_t OBJ, float XDL, float YDO);
    void BILD21(std::int16_t OBJ, float XDL, float YDO);
    // The scroll bars' redraws of one table from what its last draw kept.
    void vscBILD20_Change();
    void vscBILD21_Change();

    PictureBox* picBILD20;
    PictureBox* picBILD21;
    std::unique_ptr<PictureScrollBar> vscBILD20;
    std::unique_ptr<PictureScrollBar> vscBILD21;

    // What the pictures' last draws kept.
    const Tabellenbild& bild20() const { return bild20_; }
    const Tabellenbild& bild21() const { return bild21_; }
    // The index range the page's last query left; picture 21 of "AE" uses
    // what picture 20 left.
    const Indexbereich& BEREICH() const { return BEREICH_; }

protected:
    std::vector<Bild> bilder() const override;
    void BILD(std::int16_t nr, std::int16_t OBJ, float XDL, float YDO) override;
    Tabellenbild* tabellenbild(std::int16_t nr) override;
    QString naechsteSeite() const override;
    QString vorigeSeite() const override;

private:
    void anordnen();
    // The page data of the active data set, per method.
    void lesen();

    std::unique_ptr<clsDATEN> TE1, TE2, TA1, TA2, TA4, TA7, TA11;

    // Ordinates by (I1, OUE) for "KE" and "CH", by (I1, 0) for "AE".
    VbArray2<float> ZE, E, EV, EH;
    VbArray2<std::int16_t> OUE;
    // "o" above, "u" below the point.
    VbArray2<QString> LAGE;
    // Coefficients by (I1, column) in the order the table shows them: KGZ,
    // KGX, KV, KVS, KH, KHS, KC, KAA (KA for "AE") and the slip-surface
    // angle TH; Null where the calculation stored none.
    VbArray2<Variant> BEIWERTE;
    // The resulting at-rest pressure of "E0" by (I1, OUE).
    VbArray2<float> ZE0S, E0S;

    Indexbereich BEREICH_;
    Tabellenbild bild20_;
    Tabellenbild bild21_;
};
