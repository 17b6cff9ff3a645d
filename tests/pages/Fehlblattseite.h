#pragma once

#include "ErrorBox.h"
#include "PictureScrollBar.h"
#include "Seitenform.h"
#include "Tabellenbild.h"
#include "clsTABELLE.h"

// A page of one picture: a table of marker symbols, longer than its box,
// whose last row holds a text where a symbol's number belongs. The box
// shows the first rows, which draw; the further sheet of a printout, or the
// further picture of a document, that reaches the last row fails to draw
// it (type mismatch) every time, in the printing's or the document's trap.
class Fehlblattseite : public Seitenform {
public:
    static constexpr int kZeilen = 20;

    Fehlblattseite(const QString& name, std::int16_t seite) : Seitenform(name, seite)
    {
        KEN = QStringLiteral("T1");
        BVERF = QStringLiteral("KE");
        resize(mm(297).roundedPixels(dotsPerInch()), mm(210).roundedPixels(dotsPerInch()));
        picTABELLE->place(mm(15), mm(40), mm(100), mm(40));
        picTABELLE->show();
        KOPFFUSS(0);
        BILD(1, 0, 0, 0);
    }

protected:
    std::vector<Bild> bilder() const override { return {{1, picTABELLE, 0, 0}}; }
    void BILD(std::int16_t, std::int16_t OBJ, float XDL, float YDO) override
    {
        ErrorTrap trap(prefix(), QStringLiteral("Bild 1"));
        clsTABELLE* t = tabellenbildAnlegen(trap, tabelle_, *picTABELLE, OBJ, XDL, YDO, &vscTABELLE_);
        if (!t)
            return;
        tabelle_.einrichten(*t, 2.5f, {{"Art", "[-]", 20, 0, 1, "SYMBOL"}}, kZeilen);
        for (int i = 0; i + 1 < kZeilen; ++i)
            tabelle_.rumpf(0, i) = Variant(static_cast<std::int16_t>(i % 5));
        tabelle_.rumpf(0, kZeilen - 1) = Variant(QStringLiteral("kein Symbol"));
        tabelle_.zeichnen(trap);
    }
    Tabellenbild* tabellenbild(std::int16_t) override { return &tabelle_; }
    QString naechsteSeite() const override { return {}; }
    QString vorigeSeite() const override { return {}; }

private:
    PictureBox* picTABELLE = seitenbild("picTABELLE");
    PictureScrollBar vscTABELLE_{*picTABELLE, Qt::Vertical};
    Tabellenbild tabelle_;
};
