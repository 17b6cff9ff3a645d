// The at-rest earth pressure after Günther of clsBERECHNEN: the at-rest
// coefficient of every soil layer, the pressure of self weight and uniform
// surcharge at the layer boundaries, the compaction pressure of a roller
// and the pressure of strip loads, by general formulas at depth steps or as
// approximation triangles.
#include "clsBERECHNEN.h"

#include "Checked.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "Rechentabelle.h"
#include "vb.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

using checked::div;
using checked::single;

double d(float x)
{
    return static_cast<double>(x);
}

// π as the at-rest figures have always been computed: the Single one step
// below the nearest Single to π.
constexpr double kPi = static_cast<double>(3.1415925f);

// The general formulas fill this many depth steps, 0..100.
constexpr std::size_t kStufen = 101;

void meldung(const QString& text)
{
    Dialogs::current().msgBox(text, Dialogs::OKOnly, Dialogs::NoIcon, QStringLiteral("OXA"));
}

bool unbelastet(float p0, float p1)
{
    return p0 == 0 && p1 == 0;
}

} // namespace

float clsBERECHNEN::LININT(float x1, float x2, float x, float y1, float y2)
{
    if (x1 == x2) {
        Dialogs::current().msgBox(QStringLiteral("Division durch Null!"), Dialogs::OKOnly, Dialogs::NoIcon,
                                  QStringLiteral("LININT"));
        return 0;
    }
    return checked::sub(y2, checked::div(checked::mul(checked::sub(y2, y1), checked::sub(x2, x)),
                                         checked::sub(x2, x1)));
}

std::vector<clsBERECHNEN::Teilstreifen> clsBERECHNEN::teilstreifen(int j, const VbArray2<float>& p) const
{
    // The input check has refused a loaded strip whose edges are not in
    // order from the wall outwards.
    Teilstreifen t{XPS(0, j), XPS(1, j), p(0, j), p(1, j)};
    // What lies over the wall, at x < 0, is not on the soil.
    if (!(t.x1 > 0))
        return {};
    // Single precision rounds a typed decimal by up to half a unit in its
    // last place, and the interpolation at the face or at a split is off
    // by a few such units of the largest value it works from: the larger
    // of the edges' distances for a position, of the edge ordinates for an
    // ordinate. Finer than four of those units a position or an ordinate
    // is not known: an ordinate at the face within them of 0 is 0, and a
    // stretch narrower than them is none. Else a load whose zero lies on
    // the face keeps a sliver there, whose triangle collapses onto the top.
    constexpr double ulps = 4 * static_cast<double>(std::numeric_limits<float>::epsilon());
    const double lage = ulps * std::max(std::abs(d(t.x0)), std::abs(d(t.x1)));
    const double ordinate = ulps * std::max(std::abs(d(t.p0)), std::abs(d(t.p1)));
    if (t.x0 < 0) {
        const double p0 = d(t.p0) + (d(t.p1) - d(t.p0)) * -d(t.x0) / (d(t.x1) - d(t.x0));
        t.p0 = std::abs(p0) > ordinate ? single(p0) : 0;
        t.x0 = 0;
    }
    // A load that changes sign is a load and a relief side by side, each
    // pressing from its own resultant: split where the ordinate is 0.
    std::vector<Teilstreifen> teile;
    if ((t.p0 < 0 && t.p1 > 0) || (t.p0 > 0 && t.p1 < 0)) {
        const float x = single(d(t.x0) + (d(t.x1) - d(t.x0)) * d(t.p0) / (d(t.p0) - d(t.p1)));
        teile = {{t.x0, x, t.p0, 0}, {x, t.x1, 0, t.p1}};
    } else {
        teile = {t};
    }
    // A stretch narrower than the rounding, or without load, presses
    // nothing.
    std::erase_if(teile, [&](const Teilstreifen& s) {
        return !(d(s.x1) - d(s.x0) > lage) || unbelastet(s.p0, s.p1);
    });
    return teile;
}

void clsBERECHNEN::resultante(const Teilstreifen& t, float& x, float& Q)
{
    const float b = checked::sub(t.x1, t.x0);
    const double p0 = d(t.p0), p1 = d(t.p1);
    x = single(d(t.x0) + div(d(b) * (2 * p1 + p0), 3 * (p0 + p1)));
    // The stretch's whole load, the area of its trapezoid.
    Q = single((p0 + p1) / 2 * d(b));
}

QString clsBERECHNEN::ruhedruckbeiwert(float BE, float PH, float& K0)
{
    const double be = d(BE), ph = d(PH);
    const double sb = std::sin(be), cb = std::cos(be), sp = std::sin(ph);
    // On horizontal terrain the formula is 1 − sin φ, written so that it
    // holds for undrained clay (φ = 0) too, where the general form is 0/0.
    if (sb == 0) {
        K0 = single(1 - sp);
        return {};
    }
    if (sp == 0)
        return QStringLiteral("Ohne Reibung (φ = 0) gilt der Ruhedruckbeiwert K0 nur für horizontales Gelände "
                              "(K0 = 1): Auf geneigtem Gelände ergäbe seine Formel K0 = 0, und eine Böschung stünde "
                              "nur durch Kohäsion, die der Ruhedruck nach Günther nicht ansetzt.");
    // Short of its poles the formula still has values on a slope steeper
    // than φ, rising or falling, growing without bound; but such a slope is
    // at rest nowhere. At β = ±φ itself, within the rounding, it holds.
    const double gelaende = std::sin(ph - std::abs(be));
    if (gelaende < 0 && !null(gelaende))
        return QStringLiteral("Das Gelände ist steiler geneigt als der Reibungswinkel (%1); ohne Kohäsion, die der "
                              "Ruhedruck nach Günther nicht ansetzt, ist eine so steile Böschung nirgends in Ruhe, "
                              "es gibt keinen Ruhedruck.")
            .arg(be > 0 ? QStringLiteral("β > φ") : QStringLiteral("β < −φ"));
    // K0 = cos²β·(sin φ − sin²φ) / (sin φ − sin²β) · (1 + sin β·√W),
    // W = (1 − sin φ)·sin φ / (sin φ − sin²β·(1 − sin φ + sin²φ)). Up to
    // |β| = φ, sin²β ≤ sin²φ < sin φ: both denominators are positive.
    const double sb2 = sb * sb;
    const double W = div((1 - sp) * sp, sp - sb2 * (1 - sp + sp * sp));
    K0 = single(div(cb * cb * (sp - sp * sp), sp - sb2) * (1 + sb * checked::sqrt(W)));
    return {};
}

QString clsBERECHNEN::verdichtung(float P, float K0, float GAZ, float& ZCR, float& EC)
{
    const double k0 = d(K0);
    if (null(1 - k0 * k0))
        return QStringLiteral("Der Nenner 1 − K0² der Verdichtungstiefe wird 0 (K0 = %1).")
            .arg(vb::singleToText(K0));
    if (GAZ == 0)
        return QStringLiteral("Die vertikale Wichte im Nenner der Verdichtungstiefe ist 0.");
    const double radikand = div(2 * d(P) * k0 * k0, (1 - k0 * k0) * d(GAZ) * kPi);
    if (radikand < 0)
        return QStringLiteral("Unter der Wurzel der Verdichtungstiefe steht die negative Zahl "
                              "2·P·K0² / ((1 − K0²)·γ·π) (K0 = %1).")
            .arg(vb::singleToText(K0));
    if (null(k0))
        return QStringLiteral("Der Nenner K0 des Verdichtungsdrucks wird 0.");
    ZCR = single(checked::sqrt(radikand));
    EC = single(div(d(GAZ) * d(ZCR), k0));
    return {};
}

QString clsBERECHNEN::ruhedruckMangel(const Schicht& w)
{
    float k0 = 0;
    const QString mangel = ruhedruckbeiwert(w.BE, w.PH, k0);
    if (!mangel.isEmpty())
        return mangel;
    // The roller weight is the branch's own input, read here ahead of it.
    tabelle(QStringLiteral("E2")).DTVS(QStringLiteral("P"), E2.P);
    if (E2.P == 0)
        return {};
    float zcr = 0, ec = 0;
    return verdichtung(E2.P, k0, w.GAZ, zcr, ec);
}

bool clsBERECHNEN::ruhedruck(ErrorTrap& trap)
{
    if (E3_1.AL != 0) {
        hinweis(QStringLiteral("Beim Ruhedruck nach Günther muss die Wand vertikal sein!"));
        return false;
    }
    // The upper side of every boundary below the top needs the layer above it.
    if (IZMAX - 1 > ISMAX) {
        hinweis(QStringLiteral("Beim Ruhedruck nach Günther braucht jede Schicht zwischen zwei Schichtgrenzen "
                               "ihre Bodenkennwerte: Bei %1 Schichtgrenzen sind %2 Bodenschichten nötig, "
                               "eingegeben sind %3.")
                    .arg(IZMAX + 1)
                    .arg(IZMAX)
                    .arg(ISMAX + 1));
        return false;
    }

    // At-rest coefficients; on horizontal terrain 1 − sin φ.
    if (!trap.step([&] { K0.ReDim(ISMAX); }))
        return false;
    for (int s = 0; s <= ISMAX; ++s)
        if (!trap.step([&] { ohneLoesung(ruhedruckbeiwert(BERAD, PHRAD(s), K0(s))); }))
            return false;

    // Self weight and surcharge on both sides of every boundary. The
    // vertical stress is that of the layers above, each with its own unit
    // weight over its own thickness; only the coefficient changes across a
    // boundary.
    if (!trap.step([&] {
            A9.Z.ReDim(1, IZMAX);
            A9.EEGH.ReDim(1, IZMAX);
        }))
        return false;
    float sigma = 0;
    for (int i = 0; i <= IZMAX; ++i) {
        const bool goOn =
            trap.step([&] { A9.Z(0, i) = A9.Z(1, i) = E3_2.Z(i); })
            && trap.step([&] {
                   sigma = i == 0 ? single(d(E4_1.GAZ(0)) * d(E3_2.Z(0)) + d(E5_1.PV))
                                  : single(d(sigma) + d(E4_1.GAZ(i - 1)) * (d(E3_2.Z(i)) - d(E3_2.Z(i - 1))));
               })
            && (i == 0 || trap.step([&] { A9.EEGH(0, i) = single(d(sigma) * d(K0(i - 1))); }))
            && (i > ISMAX || trap.step([&] { A9.EEGH(1, i) = single(d(sigma) * d(K0(i))); }));
        if (!goOn)
            return false;
    }

    // Compaction by a roller of equivalent weight P.
    if (!trap.step([&] {
            A9.ZCR.ReDim(ISMAX + 1);
            A9.EC.ReDim(ISMAX + 1);
            tabelle(QStringLiteral("E2")).DTVS(QStringLiteral("P"), E2.P);
        }))
        return false;
    if (E2.P != 0)
        for (int s = 0; s <= ISMAX; ++s)
            if (!trap.step([&] { ohneLoesung(verdichtung(E2.P, K0(s), E4_1.GAZ(s), A9.ZCR(s + 1), A9.EC(s + 1))); }))
                return false;

    // Strip loads.
    if (!trap.step([&] {
            Integer first = 0, last = 0;
            tabelle(QStringLiteral("E5_2")).INDEX(first, last, NSTR, {"I2", 0, "I1"});
            tabelle(QStringLiteral("E2")).DTVI(QStringLiteral("STLE0"), E2.STLE0);
        }))
        return false;
    if (NSTR == 0)
        return true;
    if (!trap.step([&] {
            for (VbArray2<float>* a : {&XPS, &PVS, &PHS})
                a->ReDim(1, NSTR - 1);
            streifenLesen(QStringLiteral("E5_2"));
        }))
        return false;
    // The input form keeps one strip of zeros when there is no strip load.
    if (NSTR == 1 && XPS(0, 0) == 0 && XPS(1, 0) == 0 && unbelastet(PVS(0, 0), PVS(1, 0))
        && unbelastet(PHS(0, 0), PHS(1, 0))) {
        NSTR = 0;
        return true;
    }
    if (E3_1.BE != 0) {
        hinweis(QStringLiteral("Beim Ruhedruck nach Günther mit Streifenlasten muss das Gelände horizontal sein!"));
        return false;
    }
    for (int j = 0; j < NSTR; ++j)
        if (XPS(0, j) == XPS(1, j)) {
            meldung(QStringLiteral("Anfang und Ende der Streifenlast dürfen nicht ident sein!"));
            return false;
        }
    if (E2.STLE0 == 0)
        return streifenFormeln(trap);
    if (E2.STLE0 == 1)
        return streifenDreieck(trap);
    return true;
}

bool clsBERECHNEN::streifenFormeln(ErrorTrap& trap)
{
    // The depth steps: a hundredth of the wall height rounded to 0.1 mm,
    // each depth rounded likewise before the next step is added.
    const float zmax = E3_2.Z(IZMAX);
    float dz = 0;
    std::vector<float> stufen;
    if (!trap.step([&] {
            dz = single(vb::roundHalfEven(d(checked::div(zmax, 100.0f)), 4));
            // A step of 0 would never reach the foot; more steps than the
            // arrays hold are not taken either.
            for (float z = 0; dz != 0 && z <= zmax && stufen.size() <= kStufen; z = checked::add(stufen.back(), dz))
                stufen.push_back(single(vb::roundHalfEven(d(z), 4)));
        }))
        return false;
    if (dz == 0) {
        hinweis(QStringLiteral("Die Wandhöhe von %1 m ist für Streifenlasten nach allgemeinen Formeln zu klein: "
                               "Die Tiefenschritte (ein Hundertstel der Wandhöhe, auf 0,0001 m gerundet) wären 0 m. "
                               "Bitte die Wandhöhe prüfen oder das Näherungsdreieck wählen.")
                    .arg(vb::singleToText(zmax)));
        return false;
    }
    if (stufen.size() > kStufen) {
        hinweis(QStringLiteral("Bei der Wandhöhe von %1 m ergeben Tiefenschritte von %2 m (ein Hundertstel der "
                               "Wandhöhe, auf 0,0001 m gerundet) mehr als die %3 Tiefenschritte der allgemeinen "
                               "Formeln. Bitte die Wandhöhe prüfen oder das Näherungsdreieck wählen.")
                    .arg(vb::singleToText(zmax), vb::singleToText(dz))
                    .arg(kStufen));
        return false;
    }
    // A rounded step need not land on the foot: the foot is the last step,
    // after the others or, where the arrays are full, in place of the last
    // one, which lies within the rounding of 100 steps above it. Else the
    // strips would press on nothing between that step and the foot.
    if (stufen.back() < zmax) {
        if (stufen.size() < kStufen)
            stufen.push_back(zmax);
        else
            stufen.back() = zmax;
    }
    const int n = static_cast<int>(stufen.size());

    if (!trap.step([&] {
            for (VbArray2<float>* a : {&A10.E0PV, &A10.ZE0PV, &A10.E0PH, &A10.ZE0PH})
                a->ReDim(NSTR - 1, static_cast<int>(kStufen) - 1);
        }))
        return false;

    // Vertical loads: the elastic pressure of a uniform strip, Boussinesq's
    // for ν = 3, Fröhlich's for ν = 4, spreading from the strip's part on
    // the soil; the increase factor already stands for the wall's mirror
    // image, so what lies over the wall adds nothing.
    for (int j = 0; j < NSTR; ++j) {
        if (!unbelastet(PVS(0, j), PVS(1, j)) && PVS(0, j) != PVS(1, j)) {
            meldung(QStringLiteral("Bei Berechnung mit allgemeinen Formeln müssen die Streifenlasten links und rechts "
                                   "gleich groß und ungleich Null sein"));
            return false;
        }
        // A uniform load is one stretch on the soil, or none.
        std::vector<Teilstreifen> teile;
        if (!trap.step([&] { teile = teilstreifen(j, PVS); }))
            return false;
        for (int k = 0; k < n; ++k) {
            const bool goOn =
                (teile.empty() || trap.step([&] {
                    const Teilstreifen& t = teile.front();
                    const double z = d(stufen[static_cast<std::size_t>(k)]);
                    double f = 0;
                    if (z != 0) {
                        const double t1 = std::atan(div(d(t.x0), z)), t2 = std::atan(div(d(t.x1), z));
                        if (E2.NU == 3)
                            f = (t2 - t1) / kPi - (std::sin(2 * t2) - std::sin(2 * t1)) / (2 * kPi);
                        else if (E2.NU == 4)
                            f = (std::pow(std::sin(t2), 3) - std::pow(std::sin(t1), 3)) / 4;
                    }
                    A10.E0PV(j, k) = single(f * d(t.p0) * d(E2.EFR));
                }))
                && trap.step([&] { A10.ZE0PV(j, k) = stufen[static_cast<std::size_t>(k)]; });
            if (!goOn)
                return false;
        }
    }

    // Horizontal loads: the pressures of horizontal line loads, one at the
    // resultant of each of the strip's stretches.
    struct Linienlast {
        float x, Q;
    };
    for (int j = 0; j < NSTR; ++j) {
        std::vector<Linienlast> lasten;
        if (!trap.step([&] {
                for (const Teilstreifen& t : teilstreifen(j, PHS)) {
                    Linienlast l{};
                    resultante(t, l.x, l.Q);
                    lasten.push_back(l);
                }
            }))
            return false;
        for (int k = 0; k < n; ++k) {
            const bool goOn =
                (lasten.empty() || trap.step([&] {
                    const double z = d(stufen[static_cast<std::size_t>(k)]);
                    double e = 0;
                    for (const Linienlast& l : lasten) {
                        const double x = d(l.x), r2 = z * z + x * x;
                        e += div(2 * d(l.Q) * x * x * x, r2 * r2 * kPi);
                    }
                    A10.E0PH(j, k) = single(e * d(E2.EFR));
                }))
                && trap.step([&] { A10.ZE0PH(j, k) = stufen[static_cast<std::size_t>(k)]; });
            if (!goOn)
                return false;
        }
    }
    return true;
}

bool clsBERECHNEN::streifenDreieck(ErrorTrap& trap)
{
    const float zmax = E3_2.Z(IZMAX);
    // Every stretch presses with a triangle of its own. A strip takes as
    // many rows as it has stretches of either load, its i-th vertical and
    // i-th horizontal stretch sharing row i: a strip of one sign on the
    // soil keeps its one row, one without anything on the soil has none.
    struct Zeile {
        std::optional<Teilstreifen> vertikal, horizontal;
    };
    std::vector<Zeile> zeilen;
    if (!trap.step([&] {
            for (int j = 0; j < NSTR; ++j) {
                const std::vector<Teilstreifen> v = teilstreifen(j, PVS), h = teilstreifen(j, PHS);
                for (std::size_t i = 0; i < std::max(v.size(), h.size()); ++i)
                    zeilen.push_back({i < v.size() ? std::optional(v[i]) : std::nullopt,
                                      i < h.size() ? std::optional(h[i]) : std::nullopt});
            }
        }))
        return false;
    if (zeilen.empty())
        return true;
    const int letzte = static_cast<int>(zeilen.size()) - 1;
    if (!trap.step([&] {
            for (VbArray2<float>* a : {&A10.E0PV, &A10.ZE0PV, &A10.E0PH})
                a->ReDim(letzte, 0);
            for (VbArray<float>* a : {&A10.EUPV, &A10.ZUPV, &A10.EUPH, &A10.ZUPH})
                a->ReDim(letzte);
        }))
        return false;

    // Vertical loads: a triangle rising to its peak and falling to its end,
    // both depths and the peak proportional to the resultant's distance.
    struct Dreieck {
        double spitze, tiefe, ende;
    };
    std::optional<Dreieck> dreieck;
    if (E2.NU == 3)
        dreieck = Dreieck{0.207, 0.577, 3.079};
    else if (E2.NU == 4)
        dreieck = Dreieck{0.139, 0.816, 3.586};
    for (int j = 0; j <= letzte; ++j) {
        const std::optional<Teilstreifen>& t = zeilen[static_cast<std::size_t>(j)].vertikal;
        if (!t)
            continue;
        float xv = 0, Qv = 0;
        if (!trap.step([&] { resultante(*t, xv, Qv); }))
            return false;
        const bool goOn =
            (!dreieck
             || (trap.step([&] { A10.E0PV(j, 0) = single(dreieck->spitze * d(Qv) / d(xv) * d(E2.EFR)); })
                 && trap.step([&] { A10.ZE0PV(j, 0) = single(dreieck->tiefe * d(xv)); })
                 && trap.step([&] { A10.ZUPV(j) = single(dreieck->ende * d(xv)); })))
            && trap.step([&] {
                   if (!(A10.ZUPV(j) > zmax))
                       return;
                   if (A10.ZE0PV(j, 0) > zmax) {
                       // A peak below the foot: the triangle ends at the foot
                       // on its rising edge, which is then its highest value.
                       A10.E0PV(j, 0) = LININT(0, A10.ZE0PV(j, 0), zmax, 0, A10.E0PV(j, 0));
                       A10.ZE0PV(j, 0) = zmax;
                       A10.EUPV(j) = A10.E0PV(j, 0);
                   } else if (A10.ZE0PV(j, 0) != A10.ZUPV(j)) {
                       A10.EUPV(j) = LININT(A10.ZE0PV(j, 0), A10.ZUPV(j), zmax, A10.E0PV(j, 0), 0);
                   }
                   A10.ZUPV(j) = zmax;
               });
        if (!goOn)
            return false;
    }

    // Horizontal loads: a triangle falling from the top, its area the load.
    // A row without a horizontal stretch keeps a triangle of no height at
    // the top.
    for (int j = 0; j <= letzte; ++j) {
        const std::optional<Teilstreifen>& t = zeilen[static_cast<std::size_t>(j)].horizontal;
        if (!t)
            continue;
        float xh = 0, Qh = 0;
        const bool goOn =
            trap.step([&] { resultante(*t, xh, Qh); })
            && trap.step([&] { A10.E0PH(j, 0) = single(div(2 * d(Qh), kPi * d(xh)) * d(E2.EFR)); })
            && trap.step([&] { A10.ZUPH(j) = single(div(2 * d(Qh), d(A10.E0PH(j, 0)))); })
            && trap.step([&] {
                   if (!(A10.ZUPH(j) > zmax))
                       return;
                   A10.EUPH(j) = LININT(0, A10.ZUPH(j), zmax, A10.E0PH(j, 0), 0);
                   A10.ZUPH(j) = zmax;
               });
        if (!goOn)
            return false;
    }
    return true;
}

void clsBERECHNEN::ergebnisseE0()
{
    loeschen({"A9", "A10"});

    Rechentabelle& a9 = tabelle(QStringLiteral("A9"));
    for (int j = 0; j <= IZMAX; ++j) {
        for (int k = 0; k <= 1; ++k) {
            const SPI keys{"OUE", k, "I1", j};
            A9.Z(k, j) = oben(A9.Z(k, j));
            a9.DVTS(QStringLiteral("Z"), A9.Z(k, j), keys);
            a9.DVTS(QStringLiteral("EEGH"), A9.EEGH(k, j), keys);
        }
        const SPI keys{"OUE", 0, "I1", j};
        A9.ZCR(j) = oben(A9.ZCR(j));
        a9.DVTS(QStringLiteral("ZCR"), A9.ZCR(j), keys);
        a9.DVTS(QStringLiteral("EC"), A9.EC(j), keys);
    }

    // Without a strip, or with approximation triangles of strips of which
    // nothing lies on the soil, A10 has no row.
    if (!A10.E0PV.allocated())
        return;
    Rechentabelle& a10 = tabelle(QStringLiteral("A10"));
    if (E2.STLE0 == 0) {
        // The first column makes a strip's rows, one per depth step; the
        // others fill them a column at a time, in the order of I2, which
        // takes a fraction of the time of a call per value.
        for (int j = 0; j <= A10.E0PV.UBound(1); ++j) {
            std::vector<float> e0ph, ze0pv, ze0ph;
            for (int k = 0; k <= A10.E0PV.UBound(2); ++k) {
                A10.ZE0PV(j, k) = oben(A10.ZE0PV(j, k));
                A10.ZE0PH(j, k) = oben(A10.ZE0PH(j, k));
                a10.DVTS(QStringLiteral("E0PV"), A10.E0PV(j, k), {"I1", j, "I2", k});
                e0ph.push_back(A10.E0PH(j, k));
                ze0pv.push_back(A10.ZE0PV(j, k));
                ze0ph.push_back(A10.ZE0PH(j, k));
            }
            const SPI strip{"I1", j, "I2"};
            a10.DVTSF(QStringLiteral("E0PH"), e0ph, strip);
            a10.DVTSF(QStringLiteral("ZE0PV"), ze0pv, strip);
            a10.DVTSF(QStringLiteral("ZE0PH"), ze0ph, strip);
        }
    } else if (E2.STLE0 == 1) {
        for (int j = 0; j <= A10.E0PV.UBound(1); ++j) {
            const SPI keys{"I1", j};
            A10.ZE0PV(j, 0) = oben(A10.ZE0PV(j, 0));
            A10.ZUPV(j) = oben(A10.ZUPV(j));
            A10.ZUPH(j) = oben(A10.ZUPH(j));
            a10.DVTS(QStringLiteral("E0PV"), A10.E0PV(j, 0), keys);
            a10.DVTS(QStringLiteral("E0PH"), A10.E0PH(j, 0), keys);
            a10.DVTS(QStringLiteral("ZE0PV"), A10.ZE0PV(j, 0), keys);
            a10.DVTS(QStringLiteral("EUPV"), A10.EUPV(j), keys);
            a10.DVTS(QStringLiteral("ZUPV"), A10.ZUPV(j), keys);
            a10.DVTS(QStringLiteral("EUPH"), A10.EUPH(j), keys);
            a10.DVTS(QStringLiteral("ZUPH"), A10.ZUPH(j), keys);
        }
    }
}
