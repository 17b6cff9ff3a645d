// Pictures 140 and 150 of page 1: the geometry with its loads to scale, and
// the box that states the load scale.

#include "mdiESEITE1.h"

#include "Checked.h"
#include "Colour.h"
#include "ErrorBox.h"
#include "Lastmassstab.h"
#include "PictureScrollBar.h"
#include "clsDATEN.h"
#include "clsGRAFIK.h"
#include "vb.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kGrad = 0.017453292f;
constexpr float kPi = 3.1415925f;

const SPI bild140{QStringLiteral("IDOBJEKT"), 140};
const SPI bild150{QStringLiteral("IDOBJEKT"), 150};

// The part of a picture's plot settings both pictures write alike: axis
// directions, margins and equal scales.
void plotRahmen(clsDATEN& g0, const SPI& bild, float RL, float RR, float RO, float RU)
{
    g0.DVTI(QStringLiteral("OX"), 1, bild);
    g0.DVTI(QStringLiteral("OY"), -1, bild);
    g0.DVTS(QStringLiteral("RL"), RL, bild);
    g0.DVTS(QStringLiteral("RR"), RR, bild);
    g0.DVTS(QStringLiteral("RO"), RO, bild);
    g0.DVTS(QStringLiteral("RU"), RU, bild);
    g0.DVTS(QStringLiteral("MYMX"), 1, bild);
}

void stift(clsGRAFIK& g, float breite, std::int32_t farbe)
{
    g.LINIENEINSTELLUNGEN(0, breite, farbe);
}

void linienzug(clsGRAFIK& g, std::vector<float> x, std::vector<float> y, std::int16_t PSTYP = 6)
{
    QString leer;
    g.POLYGON(x, y, 0, PSTYP, 0, leer, 0, 0, 0);
}

void text(clsGRAFIK& g, float x, float y, QString t, std::int16_t KO, std::int16_t ARX, std::int16_t ARY)
{
    g.TEXT(x, y, t, KO, 0, ARX, ARY);
}

// anzahl values from erster on, schritt apart: the range ends and spans of
// the axes' range tables.
std::vector<float> folge(float erster, float schritt, std::size_t anzahl)
{
    std::vector<float> werte(anzahl);
    for (std::size_t i = 0; i < anzahl; ++i)
        werte[i] = erster + schritt * static_cast<float>(i);
    return werte;
}

} // namespace

void mdiESEITE1::BILD140(std::int16_t OBJ, float XDL, float YDO)
{
    ErrorTrap trap(prefix(), QStringLiteral("Bild 140"));
    clsGRAFIK* grafik =
        grafikImTrap(trap, GRAFIK140_, 140, *picBILD140, OBJ, XDL, YDO, hscBILD140.get(), vscBILD140.get());
    if (!grafik)
        return;
    clsGRAFIK& g = *grafik;

    // Every draw starts from these settings; the toolkit works out ranges
    // and scales.
    if (!trap.step([&] {
            plotRahmen(*TG0, bild140, 20, 5, 10, 35);
            TG0->DVTS(QStringLiteral("MX"), 0, bild140);
            TG0->DVTS(QStringLiteral("MY"), 0, bild140);
            TG0->DVTS(QStringLiteral("MSP"), 0.2f, bild140);
        }))
        return;
    // Range ends on multiples of 5 m from -200 to 200, spans of 5 m to
    // 400 m, ten intervals each, alike on both axes.
    if (!trap.step([&] {
            g.ELXMIN(folge(-200, 5, 81));
            g.ELXDIFF(folge(5, 5, 80));
            g.ELXGIT(std::vector<float>(80, 0));
            g.ELXIT(std::vector<float>(80, 10));
            g.ELXZL(std::vector<float>(80, 5));
            g.EBOXMIN(-1);
            g.EBOXMAX(-1);
            g.EAXEX(5);
            g.ETEXTX(QStringLiteral("x [m]"));
            g.EBOYMIN(-1);
            g.EBOYMAX(-1);
            g.EAXEY(10);
            g.ELYMIN(g.ELXMIN());
            g.ELYDIFF(g.ELXDIFF());
            g.ELYIT(g.ELXIT());
            g.ELYGIT(g.ELXGIT());
            g.ELYZL(g.ELXZL());
            g.ETEXTY(QStringLiteral("z [m]"));
        }))
        return;

    const float ALB = AL * kGrad;
    const float BEB = BE * kGrad;
    const float tanA = std::tan(ALB);
    const float tanB = std::tan(BEB);
    const float z0 = ZSCHICHT.front();
    const float zn = ZSCHICHT.back();
    const float h = WANDHOEHE;

    // The terrain reaches 1 m past the farthest strip edge, and at least
    // 20 m.
    float L = 20;
    if (!trap.step([&] {
            if (ANZAHL == 1 && XPS[0][0] == 0 && XPS[0][1] == 0)
                return;
            std::int16_t mini = 0, maxi = 0, anzahl = 0;
            TE5_2->INDEX(mini, maxi, anzahl, {QStringLiteral("I2"), 1, QStringLiteral("XPS")});
            if (maxi >= 20)
                L = static_cast<float>(maxi) + 1;
        }))
        return;
    // Wall foot, wall top, end of the terrain.
    const std::array<float, 3> xw{h * tanA, 0, L};
    const std::array<float, 3> zw{zn, z0, z0 - L * tanB};
    std::vector<float> bereichX{0, 0}, bereichZ{0, 0};
    for (std::size_t i = 0; i < 3; ++i) {
        bereichX = {std::min(bereichX[0], xw[i]), std::max(bereichX[1], xw[i])};
        bereichZ = {std::min(bereichZ[0], zw[i]), std::max(bereichZ[1], zw[i])};
    }

    float MX = 0, MY = 0, XMAX = 0;
    if (!trap.step([&] {
            stift(g, 0, 0);
            g.SCHRIFTEINSTELLUNGEN(QString(), 0, 0, 0, 0, 0);
            g.SKALEN(1, &bereichX, &bereichZ);
            float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
            TG0->DTVS(QStringLiteral("XMIN"), xmin, bild140);
            TG0->DTVS(QStringLiteral("XMAX"), xmax, bild140);
            TG0->DTVS(QStringLiteral("YMIN"), ymin, bild140);
            TG0->DTVS(QStringLiteral("YMAX"), ymax, bild140);
            // Room of 10 mm left of the drawing and 20 mm above it, at a
            // provisional scale equal in both directions.
            float sx = checked::div(xmax - xmin, g.ELX() - 20 - 5 - 10);
            float sz = checked::div(ymax - ymin, g.ELY() - 10 - 35 - 20);
            if (sx > sz)
                sz = sx;
            else
                sx = sz;
            bereichX[0] -= 10 * sx;
            bereichZ[0] -= 20 * sx;
            g.SKALEN(3, &bereichX, &bereichZ);
            TG0->DTVS(QStringLiteral("MX"), MX, bild140);
            TG0->DTVS(QStringLiteral("MY"), MY, bild140);
            TG0->DTVS(QStringLiteral("MSP"), MSP_, bild140);
            TG0->DTVS(QStringLiteral("XMAX"), XMAX, bild140);
        }))
        return;

    // Wall and terrain, and the layer boundaries with their numbers.
    if (!trap.step([&] {
            stift(g, 0.4f, 0);
            linienzug(g, {xw.begin(), xw.end()}, {zw.begin(), zw.end()});
            const std::size_t n = ZSCHICHT.size() - 1;
            if (n < 2)
                return;
            stift(g, 0, 0);
            for (std::size_t i = 1; i <= n; ++i) {
                const float z = ZSCHICHT[i];
                linienzug(g, {tanA * (z - z0), XMAX}, {z, z}, 0);
                text(g, XMAX, z, schichtname(i), 1, 2, 2);
            }
        }))
        return;

    // Reference lines at the top of the wall, the angle arcs and their
    // labels.
    if (!trap.step([&] {
            stift(g, 0, 0);
            linienzug(g, {0.4f * L, 0, 0}, {ZKORR, ZKORR, ZKORR + 0.4f * h});
            float A = 2 * kPi - clsGRAFIK::RICHTUNGSWINKEL(0, ZKORR, xw[2], zw[2]);
            float voll = 0;
            if (BE > 0)
                g.KREIS(0, ZKORR, 0.32f * L, 0, A, 0, 0);
            else if (BE < 0)
                g.KREIS(0, ZKORR, 0.32f * L, A, voll, 0, 0);
            A = 2 * kPi - clsGRAFIK::RICHTUNGSWINKEL(0, ZKORR, xw[0], zw[0]);
            if (AL > 0)
                g.KREIS(0, ZKORR, 0.32f * h, 1.5f * kPi, A, 0, 0);
            else if (AL < 0) {
                float unten = 1.5f * kPi;
                g.KREIS(0, ZKORR, 0.32f * h, A, unten, 0, 0);
            }
        }))
        return;
    if (!trap.step([&] {
            const auto schrift = [&] { g.SCHRIFTEINSTELLUNGEN(QStringLiteral("Arial"), 8, 0, 0, 0, 0); };
            schrift();
            if (BEB == 0)
                text(g, -8 * MX, ZKORR - 8 * MY, QStringLiteral("{g,1}b = 0"), 1, 0, 1);
            else
                text(g, 0.32f * L, ZKORR + (BEB > 0 ? 3.5f : -3.5f) * MY, QStringLiteral("{g,1}b"), 1, 1, 1);
            schrift();
            if (ALB == 0)
                text(g, -8 * MX, ZKORR - 4 * MY, QStringLiteral("{g,1}a = 0"), 1, 0, 1);
            else
                text(g, (ALB > 0 ? -3 : 3) * MX, ZKORR + 0.32f * h, QStringLiteral("{g,1}a"), 1, 1, 1);
        }))
        return;

    // Hatching behind the wall, a stroke every half metre from its top down.
    if (!trap.step([&] {
            const float c45 = std::cos(45 * kGrad);
            const float s45 = std::sin(45 * kGrad);
            for (long long i = 0, n = schraffurStriche(h); i < n; ++i) {
                const float dz = 0.5f * static_cast<float>(i);
                const float x = tanA * dz;
                linienzug(g, {x, x - c45}, {ZKORR + dz, ZKORR + dz + s45});
            }
        }))
        return;

    // The load scale.
    if (!trap.step([&] {
            if (const float massstab = lastmassstab(PV, PH, PVS, PHS); massstab > 0)
                MSP_ = massstab;
            if (MSP_ == 0)
                MSP_ = 1;
            TG0->DVTS(QStringLiteral("MSP"), MSP_, bild140);
        }))
        return;

    // The uniform surcharge above the highest ground point, the strips
    // above it.
    const bool gleichlast = PV != 0 || PH != 0;
    if (gleichlast && !trap.step([&] {
            const float zu = BEB >= 0 ? ZKORR - L * tanB - 1.5f * MY : ZKORR - 6 * MY;
            g.LASTFLAECHEN({0, L}, {zu, zu}, {{{PV, PV}, {-PH, -PH}, {0, 0}, {0, 0}}}, 14);
        }))
        return;
    if (!trap.step([&] {
            float zs = 0;
            if (!gleichlast)
                zs = BEB >= 0 ? ZKORR - L * tanB - 1.5f * MY : ZKORR - 6 * MY;
            else if (BEB >= 0)
                zs = ZKORR - L * tanB - checked::div(PV, MSP_) * MY - 3 * MY;
            else
                zs = ZKORR - checked::div(PV, MSP_) * MY - 8.5f * MY;
            for (std::size_t i = 0; i < XPS.size(); ++i)
                g.LASTFLAECHEN({XPS[i][0], XPS[i][1]}, {zs, zs},
                               {{{PVS[i][0], PVS[i][1]}, {-PHS[i][0], -PHS[i][1]}, {0, 0}, {0, 0}}}, 5);
        }))
        return;

    // Ground hatching 25 mm before the far end, in the pen the loads left.
    trap.step([&] {
        const float xh = std::max({0.0f, xw[0], xw[1], xw[2]}) - 25 * MX;
        const float zh = ZKORR - xh * tanB;
        g.GELAENDESCHRAFFUR(xh, zh, 1.5f, 5, BE, 2);
    });
}

void mdiESEITE1::BILD150(std::int16_t OBJ, float XDL, float YDO)
{
    ErrorTrap trap(prefix(), QStringLiteral("Bild 150"));
    clsGRAFIK* grafik = grafikImTrap(trap, GRAFIK150_, 150, *picBILD150, OBJ, XDL, YDO);
    if (!grafik)
        return;
    clsGRAFIK& g = *grafik;
    if (OBJ == 0)
        lastmassstabGezeigt_ = true;

    // The geometry's scales, so that the bar is 10 mm long whatever they
    // are.
    if (!trap.step([&] {
            plotRahmen(*TG0, bild150, 2, 1, 1, 1);
            TG0->DTVS(QStringLiteral("MY"), MY150_, bild140);
            TG0->DVTS(QStringLiteral("MY"), MY150_, bild150);
            TG0->DTVS(QStringLiteral("MX"), MX150_, bild140);
            TG0->DVTS(QStringLiteral("MX"), MX150_, bild150);
            TG0->DVTS(QStringLiteral("MSP"), MSP_, bild150);
        }))
        return;
    // Without any geometry scale there is nothing to draw the bar to.
    const bool massstab = MX150_ != 0 || MY150_ != 0;
    if (!trap.step([&] {
            g.EBOXMIN(0);
            g.EBOXMAX(0);
            g.EAXEX(0);
            g.EBOYMIN(0);
            g.EBOYMAX(0);
            g.EAXEY(0);
            if (massstab)
                g.SKALEN(-1);
        }))
        return;
    if (!trap.step([&] {
            g.SCHRIFTEINSTELLUNGEN(QStringLiteral("Arial"), 10, 0, 0, 0, 0);
            text(g, 2, 1, QStringLiteral("Maßstabsverhältnisse (für 10 mm Länge)"), 2, 0, 0);
            text(g, 2, 7, QStringLiteral("Lasten"), 2, 0, 0);
            TG0->DTVS(QStringLiteral("MSP"), MSP_, bild140);
        }))
        return;
    if (massstab && !trap.step([&] {
            stift(g, 0, colour::QBColor(12));
            linienzug(g, {20 * MX150_, 20 * MX150_ + 10 * MX150_}, {8 * MY150_, 8 * MY150_});
            stift(g, 0, 0);
        }))
        return;
    trap.step([&] {
        text(g, 35, 7, vb::Format(MSP_ * 10, QStringLiteral("###0.0")) + QStringLiteral(" kN/m{h,1}2"), 2, 0, 0);
    });
}
