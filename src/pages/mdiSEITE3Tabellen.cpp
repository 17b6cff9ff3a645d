#include "mdiSEITE3.h"

#include "ErrorBox.h"
#include "PictureScrollBar.h"
#include "clsDATEN.h"
#include "clsTABELLE.h"

namespace {

using Spalte = Tabellenbild::Spalte;

// The tables of the page end 3.5 mm above the bottom of their picture.
constexpr float kRandUnten = 3.5f;

const std::vector<Spalte> kEigengewicht = {{"z", "[m]", 14, 1, 3, "#0.00"},
                                           {"o, u", "[-]", 10, 1, 1, "#0"},
                                           {"e", "[kN/m²]", 18, 1, 3, "#0.00"},
                                           {"e{t,1}h", "[kN/m²]", 18, 1, 3, "#0.00"},
                                           {"e{t,1}v", "[kN/m²]", 18, 0, 3, "#0.00"}};
const std::vector<Spalte> kGleitflaechen = {{"Nr.", "[-]", 10, 1, 1, "#0"},
                                            {"{g,1}J", "[°]", 14, 1, 3, "#0.0"},
                                            {"E", "[kN/m]", 18, 1, 3, "#0.0"},
                                            {"Q", "[kN/m]", 18, 0, 3, "#0.0"}};
const std::vector<Spalte> kStueckelung = {
    {"Nr.", "[-]", 8, 2, 1, "#0"},               {"x{t,1}1", "[m]", 13, 1, 3, "#0.00"},
    {"x{t,1}2", "[m]", 13, 2, 3, "#0.00"},       {"p'{t,2}v1", "[kN/m²]", 19, 1, 3, "#0.00"},
    {"p'{t,2}v2", "[kN/m²]", 19, 1, 3, "#0.00"}, {"p'{t,2}h1", "[kN/m²]", 19, 1, 3, "#0.00"},
    {"p'{t,2}h2", "[kN/m²]", 19, 2, 3, "#0.00"}, {"z{t,1}o", "[m]", 14, 1, 3, "#0.00"},
    {"z{t,1}u", "[m]", 14, 2, 3, "#0.00"},       {"e{t,1}o", "[kN/m²]", 15, 1, 3, "#0.00"},
    {"e{t,2}oh", "[kN/m²]", 15, 1, 3, "#0.00"},  {"e{t,2}ov", "[kN/m²]", 15, 1, 3, "#0.00"},
    {"e{t,2}u", "[kN/m²]", 15, 1, 3, "#0.00"},   {"e{t,2}uh", "[kN/m²]", 15, 1, 3, "#0.00"},
    {"e{t,2}uv", "[kN/m²]", 15, 0, 3, "#0.00"}};
const std::vector<Spalte> kStreifen = {
    {"Nr.", "[-]", 10, 2, 1, ""},                {"x{t,1}1", "[m]", 13, 1, 3, "#0.00"},
    {"x{t,1}2", "[m]", 13, 2, 3, "#0.00"},       {"p'{t,2}v1", "[kN/m²]", 20, 1, 3, "#0.00"},
    {"p'{t,2}v2", "[kN/m²]", 20, 1, 3, "#0.00"}, {"p'{t,2}h1", "[kN/m²]", 20, 1, 3, "#0.00"},
    {"p'{t,2}h2", "[kN/m²]", 20, 0, 3, "#0.00"}};

// The edges and ordinates of strip or piece i in the columns from 1 on.
void raender(VbArray2<Variant>& X, int i, const VbArray2<float>& XPS, const VbArray2<float>& PVS,
             const VbArray2<float>& PHS)
{
    X(1, i) = Variant(XPS(i, 0));
    X(2, i) = Variant(XPS(i, 1));
    X(3, i) = Variant(PVS(i, 0));
    X(4, i) = Variant(PVS(i, 1));
    X(5, i) = Variant(PHS(i, 0));
    X(6, i) = Variant(PHS(i, 1));
}

} // namespace

void mdiSEITE3::BILD30(std::int16_t OBJ, float XDL, float YDO)
{
    ErrorTrap trap(prefix(), QStringLiteral("Bild 30"));
    clsTABELLE* tabelle = tabellenbildAnlegen(trap, bild30_, *picBILD30, OBJ, XDL, YDO, vscBILD30.get());
    if (!tabelle)
        return;
    clsTABELLE& t = *tabelle;
    const bool KE = BVERF == QLatin1String("KE");
    if (!KE && BVERF != QLatin1String("AE"))
        return;

    Indexbereich bereich;
    // Two rows per point are as many as its last index gives, so that a
    // point without one of its ordinates cannot push rows past the body.
    if (!trap.step([&] {
            bereich = indexbereich(KE ? *TA5 : *TA8, {QStringLiteral("I1")});
            const int zeilen = bereich.AN == 0 ? 0 : KE ? 2 * (bereich.MAXI + 1) : bereich.AN;
            bild30_.einrichten(t, kRandUnten, KE ? kEigengewicht : kGleitflaechen, zeilen);
            bild30_.titel = KE ? QStringLiteral("Erddruck (Eigengewicht und Gleichlasten p{t,1}v und p{t,1}h)")
                               : QStringLiteral("Gleitflächen für die Extremwertsuche");
        }))
        return;
    if (bereich.AN > 0 && !trap.step([&] {
            VbArray2<Variant>& X = bild30_.rumpf;
            for (int i = 0; i <= bereich.MAXI; ++i) {
                if (!KE) {
                    X(0, i) = Variant(static_cast<std::int16_t>(i));
                    X(1, i) = Variant(THG(i));
                    X(2, i) = Variant(EG(i));
                    X(3, i) = Tabellenbild::wert(QG(i));
                    continue;
                }
                for (int j = 0; j < 2; ++j) {
                    const int zeile = 2 * i + j;
                    X(0, zeile) = Variant(Z(i, j));
                    X(1, zeile) = Variant(LAGE(i, j));
                    X(2, zeile) = Variant(EEG(i, j));
                    X(3, zeile) = Variant(EEGH(i, j));
                    X(4, zeile) = Variant(EEGV(i, j));
                }
            }
        }))
        return;
    bild30_.zeichnen(trap);
}

void mdiSEITE3::BILD31(std::int16_t OBJ, float XDL, float YDO)
{
    ErrorTrap trap(prefix(), QStringLiteral("Bild 31"));
    clsTABELLE* tabelle = tabellenbildAnlegen(trap, bild31_, *picBILD31, OBJ, XDL, YDO, vscBILD31.get());
    if (!tabelle)
        return;
    clsTABELLE& t = *tabelle;
    int letzter = 0;
    if (!trap.step([&] {
            letzter = SNR.UBound();
            bild31_.einrichten(t, kRandUnten, kStueckelung, letzter + 1);
            bild31_.titel = QStringLiteral("Erddruck (unterteilte Streifenlasten)");
        }))
        return;
    if (!trap.step([&] {
            VbArray2<Variant>& X = bild31_.rumpf;
            for (int i = 0; i <= letzter; ++i) {
                X(0, i) = Variant(SNR(i));
                raender(X, i, XPS3, PVS3, PHS3);
                // A piece without its pressure figure shows none.
                if (i > FIGUR.UBound(1))
                    continue;
                for (int k = 0; k < 8; ++k)
                    X(7 + k, i) = Variant(FIGUR(i, k));
            }
        }))
        return;
    bild31_.zeichnen(trap);
}

void mdiSEITE3::BILD32(std::int16_t OBJ, float XDL, float YDO)
{
    ErrorTrap trap(prefix(), QStringLiteral("Bild 32"));
    clsTABELLE* tabelle = tabellenbildAnlegen(trap, bild32_, *picBILD32, OBJ, XDL, YDO, vscBILD32.get());
    if (!tabelle)
        return;
    clsTABELLE& t = *tabelle;
    if (!trap.step([&] {
            bild32_.einrichten(t, kRandUnten, kStreifen, STREIFEN);
            bild32_.titel = QStringLiteral("Streifenlasten");
        }))
        return;
    if (!trap.step([&] {
            VbArray2<Variant>& X = bild32_.rumpf;
            for (int i = 0; i < STREIFEN; ++i) {
                X(0, i) = Variant(static_cast<std::int16_t>(i));
                raender(X, i, XPS2, PVS2, PHS2);
            }
        }))
        return;
    bild32_.zeichnen(trap);
}
