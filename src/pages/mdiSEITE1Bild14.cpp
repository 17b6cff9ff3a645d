#include "mdiSEITE1.h"

#include "Colour.h"
#include "ErrorBox.h"
#include "clsDATEN.h"
#include "clsGRAFIK.h"

namespace {

const SPI bild14{QStringLiteral("IDOBJEKT"), 14};

// The legend's entries below its title, 5 mm apart from 7 mm down: the
// pen of the sample line and its text. The sample lines repeat the pens of
// pictures 10 and 11.
struct Eintrag {
    std::int32_t farbe;
    const char* text;
};

} // namespace

void mdiSEITE1::BILD14(std::int16_t OBJ, float XDL, float YDO)
{
    ErrorTrap trap(prefix(), QStringLiteral("Bild 14"));
    // World coordinates in millimetres from the top left corner. The row is
    // written after a calculation and whenever it is missing, also when the
    // legend is then hidden.
    if (!trap.step([&] {
            if (!BONEU && !zeileFehlt(14))
                return;
            TG0->DVTI(QStringLiteral("OX"), 1, bild14);
            TG0->DVTI(QStringLiteral("OY"), -1, bild14);
            for (const char* rand : {"RL", "RR", "RO", "RU"})
                TG0->DVTS(QString::fromLatin1(rand), 0, bild14);
            TG0->DVTS(QStringLiteral("MX"), 1, bild14);
            TG0->DVTS(QStringLiteral("MY"), 1, bild14);
            TG0->DVTS(QStringLiteral("MSP"), 0.5f, bild14);
        }))
        return;
    clsGRAFIK* grafik = grafikImTrap(trap, GRAFIK14_, 14, *picBILD14, OBJ, XDL, YDO);
    if (!grafik)
        return;
    clsGRAFIK& g = *grafik;
    if (BO_[3] != 1) {
        picBILD14->hide();
        return;
    }

    auto text = [&](float x, float y, const QString& t) {
        QString s = t;
        g.TEXT(x, y, s, 1, 0, 0, 1);
    };
    auto muster = [&](float y) {
        std::vector<float> x{2, 12};
        std::vector<float> yy{y, y};
        QString leer;
        g.POLYGON(x, yy, 0, 0, 0, leer, 0, 0, 0);
    };
    if (!trap.step([&] {
            g.EAXEX(0);
            g.EAXEY(0);
            g.SKALEN(0);
            g.SCHRIFTEINSTELLUNGEN(QString(), 9, 0, 0, 0, 0);
            text(2, 2, QStringLiteral("Legende"));
            g.SCHRIFTEINSTELLUNGEN(QString(), 8, 0, 0, 0, 0);
        }))
        return;
    const float schritt = 5;
    float y = 7;
    if (!trap.step([&] {
            stift(g, 0, 0, colour::RGB(119, 62, 36));
            muster(y);
            g.GELAENDESCHRAFFUR(2, y, 1.5f, 2, 0, 0);
            text(16, y, QStringLiteral("Geländeoberfläche"));
            y += schritt;
            stift(g, 0, 0, 0);
            muster(y);
            text(16, y, QStringLiteral("Schichtgrenze"));
            y += schritt;
            text(2, y, QStringLiteral("Erddruck infolge:"));
            y += schritt;
            stift(g, 0, 0, 0);
            muster(y);
            text(16, y, QStringLiteral("Eigengewicht, Gleichlast"));
            y += 3;
            text(16, y, QStringLiteral("und Verdichtungsdruck"));
        }))
        return;
    // Picture 11 draws the single vertical strip loads in palette colour 1
    // and their sum in 9, the single horizontal ones in 2 and their sum in
    // 10.
    const Eintrag eintraege[] = {
        {colour::QBColor(1), "einzelner vert. Streifenlasten"}, {colour::QBColor(9), "Summe vert. Streifenlasten"},
        {colour::QBColor(2), "einzelner hor. Streifenlasten"},  {colour::QBColor(10), "Summe hor. Streifenlasten"},
        {colour::QBColor(13), "Summe Streifenlasten"},
    };
    for (const Eintrag& e : eintraege)
        if (!trap.step([&] {
                y += schritt;
                stift(g, 0, 0, e.farbe);
                muster(y);
                text(16, y, QString::fromUtf8(e.text));
            }))
            return;
    if (!trap.step([&] {
            y += schritt;
            stift(g, 0, 0.5f, 0);
            muster(y);
            text(16, y, QStringLiteral("resultierender Ruhedruck"));
        }))
        return;
    picBILD14->show();
}
