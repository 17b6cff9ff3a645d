#include "mdiSEITE1.h"

#include "Colour.h"
#include "ErrorBox.h"
#include "clsDATEN.h"
#include "clsGRAFIK.h"
#include "vb.h"

namespace {

const SPI bild10{QStringLiteral("IDOBJEKT"), 10};
const SPI bild11{QStringLiteral("IDOBJEKT"), 11};
const SPI bild12{QStringLiteral("IDOBJEKT"), 12};

// A text with its top left corner at (x, y) mm in the drawing area.
void text(clsGRAFIK& g, float x, float y, QString t)
{
    g.TEXT(x, y, t, 2, 0, 0, 0);
}

// A bar 10 mm long in the current pen.
void balken(clsGRAFIK& g, float y)
{
    std::vector<float> x{20, 30};
    std::vector<float> yy{y, y};
    QString leer;
    g.POLYGON(x, yy, 0, 0, 0, leer, 0, 0, 0);
}

} // namespace

bool mdiSEITE1::zeileFehlt(std::int16_t nr)
{
    // Every row a picture writes holds its directions; without them there
    // is nothing to scale by.
    std::int16_t OX = 0;
    TG0->DTVI(QStringLiteral("OX"), OX, {QStringLiteral("IDOBJEKT"), nr});
    return OX == 0;
}

void mdiSEITE1::BILD12(std::int16_t OBJ, float XDL, float YDO)
{
    ErrorTrap trap(prefix(), QStringLiteral("Bild 12"));
    clsGRAFIK* grafik = grafikImTrap(trap, GRAFIK12_, 12, *picBILD12, OBJ, XDL, YDO);
    if (!grafik)
        return;
    clsGRAFIK& g = *grafik;

    // World coordinates in millimetres from the top left corner. The row is
    // written after a calculation and whenever it is missing.
    if (!trap.step([&] {
            if (!BONEU && !zeileFehlt(12))
                return;
            TG0->DVTI(QStringLiteral("OX"), 1, bild12);
            TG0->DVTI(QStringLiteral("OY"), -1, bild12);
            for (const char* rand : {"RL", "RR", "RO", "RU"})
                TG0->DVTS(QString::fromLatin1(rand), 0, bild12);
            TG0->DVTS(QStringLiteral("MYMX"), 1, bild12);
            TG0->DVTS(QStringLiteral("MX"), 1, bild12);
            TG0->DVTS(QStringLiteral("MY"), 1, bild12);
            TG0->DVTS(QStringLiteral("XMAX"), static_cast<float>(picBILD12->scaleWidth().millimetres()), bild12);
            TG0->DVTS(QStringLiteral("YMAX"), static_cast<float>(picBILD12->scaleHeight().millimetres()), bild12);
        }))
        return;
    if (!trap.step([&] {
            g.EYBALKEN(nullptr);
            g.EAXEX(0);
            g.EAXEY(0);
            stift(g, 0, 0, 0);
            schrift(g, QString(), 0, 0);
            g.SKALEN(0);
        }))
        return;
    if (!trap.step([&] {
            schrift(g, QStringLiteral("Arial"), 10, 0);
            text(g, 2, 1, QStringLiteral("Maßstabsverhältnisse (für 10 mm Länge)"));
            schrift(g, QStringLiteral("Arial"), 9, 0);
        }))
        return;
    const QString format = QStringLiteral("###0.0");
    const QString druck = QStringLiteral(" kN/m{h,1}2");
    if (!trap.step([&] {
            text(g, 2, 7, QStringLiteral("Längen"));
            stift(g, 0, 0, 0);
            balken(g, 9);
            text(g, 35, 7, vb::Format(10 * MX_, format) + QStringLiteral(" m"));
        }))
        return;
    if (!trap.step([&] {
            float MSP = 0;
            TG0->DTVS(QStringLiteral("MSP"), MSP, bild11);
            text(g, 2, 12, QStringLiteral("Erddrücke"));
            stift(g, 0, 0, BVERF == QLatin1String("E0") ? 0 : colour::QBColor(2));
            balken(g, 14);
            text(g, 35, 12, vb::Format(10 * MSP, format) + druck);
        }))
        return;

    // The load areas' scale, when there is a load: a surcharge, or strips
    // other than the input form's one strip of zeros, which a data set
    // without any strip row reads as.
    bool lasten = PV != 0 || PH != 0;
    if (BVERF == QLatin1String("KE") || BVERF == QLatin1String("AE") || BVERF == QLatin1String("E0"))
        lasten = lasten || XPS.size() != 1 || XPS[0][0] != 0 || XPS[0][1] != 0;
    if (lasten)
        trap.step([&] {
            text(g, 2, 17, QStringLiteral("Lasten"));
            float MSP = 0;
            TG0->DTVS(QStringLiteral("MSP"), MSP, bild10);
            stift(g, 0, 0, colour::QBColor(12));
            balken(g, 19);
            stift(g, 0, 0, 0);
            text(g, 35, 17, vb::Format(10 * MSP, format) + druck);
        });
}
