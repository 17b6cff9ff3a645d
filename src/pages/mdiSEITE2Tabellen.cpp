#include "mdiSEITE2.h"

#include "ErrorBox.h"
#include "PictureScrollBar.h"
#include "clsDATEN.h"
#include "clsTABELLE.h"

#include <cmath>

namespace {

using Spalte = Tabellenbild::Spalte;

// Both tables end 4.5 mm above the bottom of their picture.
constexpr float kRandUnten = 4.5f;

const std::vector<Spalte> kErddruckZweiseitig = {
    {"z", "[m]", 11, 1, 3, "#0.00"},          {"o, u", "[-]", 8, 1, 1, "#0"},
    {"e", "[kN/m²]", 18, 1, 3, "#0.00"},      {"e{t,1}h", "[kN/m²]", 18, 1, 3, "#0.00"},
    {"e{t,1}v", "[kN/m²]", 18, 1, 3, "#0.00"}, {"{g,1}d", "[°]", 10, 0, 3, "#0.0"}};
const std::vector<Spalte> kErddruckAE = {
    {"z", "[m]", 11, 1, 3, "#0.00"},          {"e", "[kN/m²]", 18, 1, 3, "#0.00"},
    {"e{t,1}h", "[kN/m²]", 18, 1, 3, "#0.00"}, {"e{t,1}v", "[kN/m²]", 18, 1, 3, "#0.00"},
    {"{g,1}d", "[°]", 10, 0, 3, "#0.0"}};
const std::vector<Spalte> kRuhedruck = {
    {"z", "[m]", 11, 1, 3, "#0.00"}, {"o, u", "[-]", 8, 1, 1, "#0"}, {"e{t,1}h", "[kN/m²]", 18, 0, 3, "#0.00"}};

// The coefficient table with its first column (the row number, or the
// depth for "AE") and the format of its angles.
std::vector<Spalte> beiwertSpalten(const Spalte& erste, const char* winkelFormat)
{
    std::vector<Spalte> spalten{erste};
    const char* namen[] = {"K{gt,1}g", "K{t,1}x", "K{t,1}v", "K'{t,1}v", "K{t,1}h", "K'{t,1}h", "K{t,1}c", "K{t,1}a"};
    for (int k = 0; k < 8; ++k)
        spalten.push_back({namen[k], "[-]", 13, k == 7 ? 2 : 1, 3, "#0.000"});
    spalten.push_back({"{g,1}J", "[°]", 13, 0, 3, winkelFormat});
    return spalten;
}

// The inclination of an ordinate E from its components, in degrees, in
// its quadrant: along the wall it points up or down, beyond it away from
// the wall, and an ordinate that pulls (E < 0) points against its
// components. The whole number 0 for an ordinate without either.
Variant neigung(float E, float EV, float EH)
{
    if (EH == 0 && EV == 0)
        return Variant(std::int16_t{0});
    const double sinn = E < 0 ? -1 : 1;
    return Variant(std::atan2(sinn * EV, sinn * EH) / 0.017453292);
}

} // namespace

void mdiSEITE2::BILD20(std::int16_t OBJ, float XDL, float YDO)
{
    ErrorTrap trap(prefix(), QStringLiteral("Bild 20"));
    clsTABELLE* tabelle = tabellenbildAnlegen(trap, bild20_, *picBILD20, OBJ, XDL, YDO, vscBILD20.get());
    if (!tabelle)
        return;
    clsTABELLE& t = *tabelle;
    const bool AE = BVERF == QLatin1String("AE");
    const bool E0 = BVERF == QLatin1String("E0");
    const bool zweiseitig = BVERF == QLatin1String("KE") || BVERF == QLatin1String("CH");
    if (!zweiseitig && !AE && !E0)
        return;

    // Two rows per point are as many as its last index gives, so that a
    // point without one of its ordinates cannot push rows past the body.
    if (!trap.step([&] {
            BEREICH_ = indexbereich(E0 ? *TA11 : *TA2, {QStringLiteral("I1")});
            const int zeilen = BEREICH_.AN == 0 ? 0 : AE ? BEREICH_.AN : 2 * (BEREICH_.MAXI + 1);
            bild20_.einrichten(t, kRandUnten, AE ? kErddruckAE : E0 ? kRuhedruck : kErddruckZweiseitig, zeilen,
                               E0 && BEREICH_.AN == 0);
            bild20_.titel = E0 ? QStringLiteral("Result. Ruhedruck") : QStringLiteral("Erddruck");
        }))
        return;
    if (BEREICH_.AN > 0 && !trap.step([&] {
            VbArray2<Variant>& X = bild20_.rumpf;
            for (int i = 0; i <= BEREICH_.MAXI; ++i) {
                if (AE) {
                    X(0, i) = Variant(ZE(i, 0));
                    X(1, i) = Variant(E(i, 0));
                    X(2, i) = Variant(EH(i, 0));
                    X(3, i) = Variant(EV(i, 0));
                    X(4, i) = neigung(E(i, 0), EV(i, 0), EH(i, 0));
                    continue;
                }
                for (int j = 0; j < 2; ++j) {
                    const int zeile = 2 * i + j;
                    if (E0) {
                        X(0, zeile) = Variant(ZE0S(i, j));
                        X(1, zeile) = Variant(j == 0 ? "o" : "u");
                        X(2, zeile) = Variant(E0S(i, j));
                        continue;
                    }
                    X(0, zeile) = Variant(ZE(i, j));
                    X(1, zeile) = Variant(LAGE(i, j));
                    X(2, zeile) = Variant(E(i, j));
                    X(3, zeile) = Variant(EH(i, j));
                    X(4, zeile) = Variant(EV(i, j));
                    X(5, zeile) = neigung(E(i, j), EV(i, j), EH(i, j));
                }
            }
        }))
        return;
    bild20_.zeichnen(trap);
}

void mdiSEITE2::BILD21(std::int16_t OBJ, float XDL, float YDO)
{
    ErrorTrap trap(prefix(), QStringLiteral("Bild 21"));
    clsTABELLE* tabelle = tabellenbildAnlegen(trap, bild21_, *picBILD21, OBJ, XDL, YDO, vscBILD21.get());
    if (!tabelle)
        return;
    clsTABELLE& t = *tabelle;
    const bool KE = BVERF == QLatin1String("KE");
    const bool CH = BVERF == QLatin1String("CH");
    const bool AE = BVERF == QLatin1String("AE");
    if (BVERF == QLatin1String("E0"))
        picBILD21->setVisible(false);
    if (!KE && !CH && !AE)
        return;

    if (!trap.step([&] {
            // "AE" shows the depth steps of the ordinates that picture 20
            // counted.
            int zeilen = BEREICH_.AN;
            if (!AE) {
                BEREICH_ = indexbereich(*TA4, {QStringLiteral("I1")});
                zeilen = BEREICH_.MAXI + 1;
            }
            bild21_.einrichten(t, kRandUnten,
                               AE ? beiwertSpalten({"z", "[m]", 11, 2, 3, "#0.00"}, "#0.00")
                                  : beiwertSpalten({"Nr.", "[-]", 8, 2, 1, "#0"}, "#0.0"),
                               zeilen);
            bild21_.titel = QStringLiteral("Erddruckbeiwerte und Gleitflächenwinkel");
        }))
        return;
    if ((!AE || BEREICH_.AN > 0) && !trap.step([&] {
            VbArray2<Variant>& X = bild21_.rumpf;
            const auto beiwert = [&](int i, int k) { return Tabellenbild::wert(BEIWERTE(i, k)); };
            if (CH) {
                // The method has one set of coefficients and no slip surface.
                X(0, 0) = Variant(std::int16_t{0});
                for (int k = 0; k < 8; ++k)
                    X(k + 1, 0) = k % 2 == 0 ? beiwert(0, k) : Variant(QStringLiteral("-"));
                return;
            }
            for (int i = 0; i <= BEREICH_.MAXI; ++i) {
                X(0, i) = AE ? Variant(ZE(i, 0)) : Variant(static_cast<std::int16_t>(i));
                for (int k = 0; k < 9; ++k)
                    X(k + 1, i) = beiwert(i, k);
            }
        }))
        return;
    bild21_.zeichnen(trap);
}
