// Pictures 110 to 130 and 160 of page 1: the text summary, the soil
// parameters with the line below them, and the partial safety factors.

#include "mdiESEITE1.h"

#include "ErrorBox.h"
#include "PictureScrollBar.h"
#include "clsGRAFIK.h"
#include "clsTABELLE.h"
#include "vb.h"

namespace {

// A text at millimetres from the drawing area's top left corner.
void text(clsGRAFIK& g, float x, float y, QString t)
{
    g.TEXT(x, y, t, 2, 0, 0, 0);
}

// A value in a format pattern ("###0.0" and the like).
QString zahl(float wert, const char* muster)
{
    return vb::Format(wert, QString::fromLatin1(muster));
}

// The settings of both tables of the page: a top margin of 8 mm for the
// title or the line above, rows 3.5 mm high and single-spaced, 1.5 mm
// padding, no header cells merged.
void einrichten(clsTABELLE& t, float ERU, const std::vector<Variant>& ELSB, const std::vector<Variant>& ELGIT,
                const std::vector<Variant>& ELA, const std::vector<Variant>& ELFORMAT)
{
    t.ERO(8);
    t.ERU(ERU);
    t.EZH(3.5f);
    t.ERZ(1.5f);
    t.ELSB(ELSB);
    t.ELGIT(ELGIT);
    t.ELGITLEER(std::vector<Variant>(ELGIT.size(), 0));
    t.EZA(1);
    t.ELA(ELA);
    t.ELFORMAT(ELFORMAT);
}

void schrift(clsGRAFIK& g, std::int16_t fett)
{
    g.SCHRIFTEINSTELLUNGEN(QStringLiteral("Arial"), 10, fett, 0, 0, 0);
}

} // namespace

void mdiESEITE1::BILD110(std::int16_t OBJ, float XDL, float YDO)
{
    ErrorTrap trap(prefix(), QStringLiteral("Bild 110"));
    clsGRAFIK* grafik = grafikImTrap(trap, GRAFIK110_, 110, *picBILD110, OBJ, XDL, YDO);
    if (!grafik)
        return;
    clsGRAFIK& g = *grafik;

    if (!trap.step([&] { schrift(g, 0); }))
        return;
    // Creep pressure brings its two parameters into the type line.
    if (!trap.step([&] {
            if (TYPTEXT_ == QLatin1String("Kriechdruck")) {
                text(g, 25, 2, TYPTEXT_);
                text(g, 50, 2, QStringLiteral("{g,1}b {t,1}k = ") + zahl(BEK, "###0.0") + u'°');
                text(g, 70, 2, QStringLiteral("{g,1}d {t,1}k = ") + zahl(DEK, "###0.0") + u'°');
            } else {
                text(g, 47, 2, TYPTEXT_);
            }
        }))
        return;
    if (!trap.step([&] { text(g, 47, 8, VERFAHRENTEXT_); }))
        return;
    if (!trap.step([&] {
            switch (NVERF) {
            case 0:
                NACHWEISTEXT_ = QStringLiteral("Deterministische Berechnung");
                break;
            case 1:
                NACHWEISTEXT_ = QStringLiteral("Prob. - Monte Carlo");
                break;
            case 2:
                NACHWEISTEXT_ = QStringLiteral("Prob. - Punktschätzung");
                break;
            default:
                break;
            }
            text(g, 47, 14, NACHWEISTEXT_);
        }))
        return;
    if (!trap.step([&] { text(g, 26, 22, FLAECHENTEXT_ + QStringLiteral(", ") + UNTERGRUNDTEXT_); }))
        return;
    if (!trap.step([&] {
            text(g, 26, 28, QStringLiteral("h = ") + zahl(WANDHOEHE, "###0.00") + QStringLiteral(" m"));
        }))
        return;
    if (!trap.step([&] { text(g, 50, 28, QStringLiteral("{g,1}a = ") + zahl(AL, "###0.0") + u'°'); }))
        return;
    if (!trap.step([&] { text(g, 70, 28, QStringLiteral("{g,1}b = ") + zahl(BE, "###0.0") + u'°'); }))
        return;
    if (!trap.step([&] {
            text(g, 26, 38, QStringLiteral("p{t,1}v = ") + zahl(PV, "###0.00") + QStringLiteral(" kN/m²"));
        }))
        return;
    if (!trap.step([&] {
            text(g, 62, 38, QStringLiteral("p{t,1}h = ") + zahl(PH, "###0.00") + QStringLiteral(" kN/m²"));
        }))
        return;
    if (!trap.step([&] { schrift(g, 1); }))
        return;
    const std::pair<float, const char*> labels[] = {{2, "Erddrucktyp: "},
                                                    {8, "Berechnungsverfahren: "},
                                                    {14, "Nachweistyp: "},
                                                    {22, "Geometrie:"},
                                                    {38, "Gleichlast:"}};
    for (const auto& [y, label] : labels)
        if (!trap.step([&] { text(g, 2, y, QString::fromLatin1(label)); }))
            return;
}

void mdiESEITE1::BILD120(std::int16_t OBJ, float XDL, float YDO)
{
    ErrorTrap trap(prefix(), QStringLiteral("Bild 120"));
    clsTABELLE* tabelle = tabellenbildAnlegen(trap, tabelle120_, *picBILD130, OBJ, XDL, YDO, vscBILD130.get());
    if (!tabelle)
        return;
    clsTABELLE& t = *tabelle;
    VbArray2<Variant>& kopf = tabelle120_.kopf;
    VbArray2<Variant>& koerper = tabelle120_.rumpf;
    if (!trap.step([&] {
            const Variant zwei(QStringLiteral("#0.00"));
            einrichten(t, 3.5f, {10, 13, 13, 13, 13, 13, 13}, {2, 1, 1, 1, 1, 1}, {1, 3, 3, 3, 3, 3, 3},
                       {QString(), zwei, zwei, zwei, zwei, zwei, QStringLiteral("#0.0")});
        }))
        return;
    if (!trap.step([&] {
            const int n = static_cast<int>(GAZ.size()) - 1;
            kopf.ReDim(6, 1);
            koerper.ReDim(6, n);
            const char* namen[] = {"Nr.", "{g,1}g{t,1}z", "{g,1}g{t,1}x", "c", "{g,1}f", "a", "{g,1}d"};
            const char* einheiten[] = {"[-] ", "[kN/m³]", "[kN/m³]", "[kN/m²]", "[°]", "[kN/m²]", "[°]"};
            for (int k = 0; k < 7; ++k) {
                kopf(k, 0) = Variant(QString::fromUtf8(namen[k]));
                kopf(k, 1) = Variant(QString::fromUtf8(einheiten[k]));
            }
            for (int i = 0; i <= n; ++i) {
                koerper(0, i) = Variant(static_cast<std::int16_t>(i));
                const std::vector<float>* werte[] = {&GAZ, &GAX, &C, &PHI, &AD, &DE};
                for (int k = 0; k < 6; ++k)
                    koerper(k + 1, i) = Variant((*werte[k])[static_cast<std::size_t>(i)]);
            }
        }))
        return;
    tabelle120_.zeichnen(trap);
}

void mdiESEITE1::BILD130(std::int16_t OBJ, float XDL, float YDO)
{
    clsGRAFIK* grafik = nullptr;
    if (OBJ == 0) {
        // The box holds the table of picture 120: a new object on it, but
        // the box stays as it is.
        GRAFIK130_ = std::make_unique<clsGRAFIK>();
        GRAFIK130_->EOBJEKT(picBILD130);
        grafik = &grafikAnlegen(GRAFIK130_, 130, *picBILD130, 2, 0, 0, nullptr, nullptr);
    } else {
        grafik = &grafikAnlegen(GRAFIK130_, 130, *picBILD130, OBJ, XDL, YDO, nullptr, nullptr);
    }
    clsGRAFIK& g = *grafik;
    schrift(g, 1);
    text(g, 2, 1, QStringLiteral("Kennwerte:"));
    schrift(g, 0);
    text(g, 26, 1, QStringLiteral("f{gt,1}g = ") + zahl(FGA, "###0.00"));
    text(g, 47, 1,
         MINE == 1 ? QStringLiteral("K{t,6}ah,min = ") + zahl(KAHMIN, "###0.00")
                   : QStringLiteral("K{t,6}ah,min = 0"));
}

void mdiESEITE1::BILD160(std::int16_t OBJ, float XDL, float YDO)
{
    ErrorTrap trap(prefix(), QStringLiteral("Bild 160"));
    clsTABELLE* tabelle = nullptr;
    if (!trap.must([&] { tabelle = &tabelleAnlegen(TABELLE160_, *picBILD120, OBJ, XDL, YDO, nullptr); }))
        return;
    clsTABELLE& t = *tabelle;
    VbArray2<Variant> kopf, koerper;
    if (!trap.step([&] {
            einrichten(t, 2.5f, std::vector<Variant>(6, 15), std::vector<Variant>(5, 1), std::vector<Variant>(6, 3),
                       std::vector<Variant>(6, QStringLiteral("#0.00")));
        }))
        return;
    if (!trap.step([&] {
            kopf.ReDim(5, 0);
            koerper.ReDim(5, 0);
            const char* namen[] = {"{g,1}g{gt,1}g{t,1}z", "{g,1}g{gt,1}g{t,1}x", "{g,1}g{t,1}c",
                                   "{g,1}g{gt,1}f",       "{g,1}g{t,1}a",        "{g,1}g{gt,1}d"};
            const float werte[] = {GAGAZ, GAGAX, GAC, GAPH, GAA, GADE};
            for (int k = 0; k < 6; ++k) {
                kopf(k, 0) = Variant(QString::fromLatin1(namen[k]));
                koerper(k, 0) = Variant(werte[k]);
            }
        }))
        return;
    if (!trap.step([&] { t.TABELLE(kopf, 0); }))
        return;
    if (!trap.step([&] { t.TABELLE(koerper, 1); }))
        return;
    if (!trap.step([&] { t.SCHRIFTEINSTELLUNGEN(QStringLiteral("Arial"), 10, true, false, false, 0); }))
        return;
    trap.step([&] { t.TITEL(Variant(QStringLiteral("Teilsicherheitsbeiwerte"))); });
}
