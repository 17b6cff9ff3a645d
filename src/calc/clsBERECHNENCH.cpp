// The method of characteristics of clsBERECHNEN: the coefficients of self
// weight, surcharge and cohesion from power-law fits of the characteristic
// solutions, the straight pressure figure over the first layer with the
// minimum earth pressure, and its resultant.
#include "clsBERECHNEN.h"

#include "Checked.h"
#include "Einheiten.h"
#include "ErrorBox.h"
#include "Rechentabelle.h"
#include "vb.h"

#include <cmath>

namespace {

using checked::div;
using checked::single;

double d(float x)
{
    return static_cast<double>(x);
}

double hoch(double x, double y)
{
    return checked::pow(x, y);
}

double ex(double x)
{
    return checked::exp(x);
}

// The design angles in radians the fits are made of.
struct Winkel {
    double ph, de, be, al;
};

// Each coefficient is the Rankine value times one factor for wall friction,
// one for the terrain slope and one for the wall inclination; the sign of
// the angle chooses the branch of the fit, 0 counting as positive.

double faktorSelbstgewicht(bool aktiv, const Winkel& w)
{
    const double t = std::tan(w.ph);
    if (aktiv) {
        const double g1 = w.de >= 0 ? hoch(1 + 6875 * w.de, -0.004) : hoch(1 + 1.38 * w.de, 1.06 * w.ph - 1.15);
        const double g2 = w.be >= 0 ? hoch(1 - 1.58 * w.be, 1.13 * w.ph - 1.07) : hoch(1 - 0.01 * w.be, 7.67);
        const double g3 = w.al >= 0 ? ex(1.9 * w.al * t) : ex(2.1 * w.al * t);
        return g1 * g2 * g3;
    }
    const double g1 = w.de >= 0 ? hoch(1 + 0.41 * w.de, -7.13) : hoch(1 - 0.53 * w.de, 5.96 * w.ph + 0.26);
    const double g2 = w.be >= 0 ? hoch(1 + 0.35 * w.be, 8.15 * w.ph + 0.42) : hoch(1 + 0.73 * w.be, 2.89);
    const double g3 = w.al >= 0 ? hoch(1 - 0.0012 * w.al * t, 2910 - 1958 * w.ph)
                                : hoch(1 + 0.72 * w.al * t, 1.03 * w.ph - 3.51);
    return g1 * g2 * g3;
}

double wandreibungAuflast(bool aktiv, const Winkel& w)
{
    if (aktiv)
        return w.de >= 0 ? hoch(1 + 120 * w.de, 0.02 * w.ph - 0.03) : hoch(1 - 0.01 * w.de, 147 - 40.2 * w.ph);
    return w.de >= 0 ? hoch(1 - 0.72 * w.de, 2.81) : hoch(1 - 1.33 * w.de, 2.37 * w.ph + 0.08);
}

double neigungPassiv(const Winkel& w)
{
    return div(ex(-2 * w.al * std::tan(w.ph)), std::cos(w.al));
}

double faktorAuflast(bool aktiv, const Winkel& w)
{
    const double t = std::tan(w.ph);
    const double q1 = wandreibungAuflast(aktiv, w);
    if (aktiv) {
        const double q2 = w.be >= 0 ? hoch(1 - 1.43 * w.be, 1.06 * w.ph - 1.04) : hoch(1 + 0.01 * w.be, 41.26);
        const double q3 =
            w.al >= 0 ? hoch(1 + 0.01 * w.al, 229 * w.ph + 19.49) : div(ex(2 * w.al * t), std::cos(w.al));
        return q1 * q2 * q3;
    }
    const double q2 = w.be >= 0 ? hoch(1 + 3.84 * w.be, 0.98 * w.ph) : hoch(1 + 1.16 * w.be, 1.57);
    return q1 * q2 * neigungPassiv(w);
}

double faktorKohaesion(bool aktiv, const Winkel& w)
{
    const double t = std::tan(w.ph);
    if (aktiv) {
        const double c1 = wandreibungAuflast(aktiv, w);
        const double c2 = w.be >= 0 ? hoch(1 - 0.01 * w.be, -257.1 * w.ph - 16.98) : ex(-2 * w.be * t);
        const double c3 =
            w.al >= 0 ? hoch(1 + 0.01 * w.al, 229 * w.ph + 19.52) : div(ex(2 * w.al * t), std::cos(w.al));
        return c1 * c2 * c3;
    }
    const double c1 = w.de >= 0 ? hoch(1 + 4.46 * w.de * t, 0.57 * w.ph - 1.14) : wandreibungAuflast(aktiv, w);
    const double c2 = w.be >= 0 ? ex(2 * w.be * t) : hoch(1 + 0.001 * w.be * t, 2232 * w.ph + 205.4);
    return c1 * c2 * neigungPassiv(w);
}

// The cohesion factor of a soil without friction by the ratio of wall
// adhesion to cohesion.
double faktorOhneReibung(bool aktiv, double r)
{
    if (aktiv)
        return r >= 0 ? 1.265 - 0.265 * hoch(1 - r, 1.89) : 1 + 0.63 * r + 0.275 * r * r + 0.645 * r * r * r;
    return r >= 0 ? 1 - 0.63 * r + 0.275 * r * r - 0.645 * r * r * r : 1.265 - 0.265 * hoch(1 + r, 1.89);
}

} // namespace

QString clsBERECHNEN::boeschungMangel(bool aktiv, const Schicht& w) const
{
    // The fits were made of stress fields that exist; behind a slope steeper
    // than φ (active rising, passive falling) there is none below the depth
    // to which cohesion holds the infinite slope. At β = ±φ itself, within
    // the rounding, the slope stands.
    const double be = d(w.BE), ph = d(w.PH);
    const double gelaende = aktiv ? std::sin(ph - be) : std::sin(ph + be);
    if (!(gelaende < 0) || null(gelaende))
        return {};
    const QString steiler = aktiv ? QStringLiteral("β > φ") : QStringLiteral("β < −φ");
    if (!(w.C > 0))
        return QStringLiteral("Das Gelände ist steiler geneigt als der Reibungswinkel (%1); ohne Kohäsion steht eine "
                              "so steile Böschung nicht, es gibt kein Spannungsfeld und keinen endlichen Erddruck.")
            .arg(steiler);
    // Without weight the cohesion holds the slope at any depth.
    if (!(w.GAZ > 0))
        return {};
    const double cb = std::cos(be);
    const double tiefe = div(d(w.C), d(w.GAZ) * cb * cb * (std::tan(std::abs(be)) - std::tan(ph)));
    const float hoehe = checked::sub(E3_2.Z(1), E3_2.Z(0));
    if (!(tiefe < d(hoehe)))
        return {};
    return QStringLiteral("Das Gelände ist steiler geneigt als der Reibungswinkel (%1); die Kohäsion hält eine so "
                          "steile Böschung nur bis in die Tiefe c / (γ·cos²β·(tan |β| − tan φ)) = %2 m, weniger als "
                          "die Wandhöhe von %3 m. Darunter steht sie nicht, es gibt kein Spannungsfeld und keinen "
                          "endlichen Erddruck.")
        .arg(steiler, vb::Format(tiefe, QStringLiteral("0.00")), vb::singleToText(hoehe));
}

QString clsBERECHNEN::anpassungMangel(const Schicht& w) const
{
    // The input check has refused any type but active and passive.
    const bool aktiv = E2.ETYP == QLatin1String("AE");
    // A negative friction angle computes no coefficients.
    if (E4_1.PH(0) < 0)
        return {};
    // A pressure inclined beyond the vertical balances no soil behind a
    // wall back that stands against it, as in the wedge theories.
    const double cade = std::cos(d(w.AL) + d(w.DE));
    if (!flacheWand(aktiv, d(w.PH), d(w.AL)) && cade < 0 && !null(cade))
        return lotrechteMangel(QStringLiteral("|α + δ| > 90°"));
    if (const QString steil = boeschungMangel(aktiv, w); !steil.isEmpty())
        return steil;
    if (E4_1.PH(0) == 0)
        return {};
    // A fit has no real value where it raises a negative number to a
    // fractional power (or 0 to a negative one), or overflows.
    const Winkel winkel{d(w.PH), d(w.DE), d(w.BE), d(w.AL)};
    const struct {
        const char* beiwert;
        double (*faktor)(bool, const Winkel&);
    } fits[] = {{"Kgz", faktorSelbstgewicht}, {"Kv", faktorAuflast}, {"Kc", faktorKohaesion}};
    for (const auto& fit : fits) {
        try {
            fit.faktor(aktiv, winkel);
        } catch (const RuntimeError&) {
            return QStringLiteral("Die Näherungsformel des Beiwerts %1 hat für diese Winkel keinen endlichen reellen "
                                  "Wert.")
                .arg(QString::fromLatin1(fit.beiwert));
        }
    }
    return {};
}

bool clsBERECHNEN::charakteristiken(ErrorTrap& trap)
{
    // The figure runs from the wall top (first boundary) to the foot of the
    // first layer (second boundary), which the input check has asked for.
    const bool aktiv = E2.ETYP == QLatin1String("AE");
    const bool passiv = E2.ETYP == QLatin1String("PE");
    float r = 0;
    Winkel w{};
    if (!trap.step([&] {
            for (VbArray<float>* a : {&A4.KGZ, &A4.KV, &A4.KC})
                a->ReDim(0);
            for (VbArray2<float>* a : {&A5.Z, &A5.EEG, &A5.EEGV, &A5.EEGH})
                a->ReDim(1, 1);
        }))
        return false;
    if (!trap.step([&] { DEAL = checked::add(ALRAD, DERAD(0)); }))
        return false;
    if (!trap.step([&] {
            if (E4_1.C(0) > 0)
                r = div(E4_1.AD(0), E4_1.C(0));
        }))
        return false;
    if (!trap.step([&] { w = {d(PHRAD(0)), d(DERAD(0)), d(BERAD), d(ALRAD)}; }))
        return false;

    // Coefficients. The friction angle as entered chooses the fits, the
    // design angle goes into them. A type other than active or passive, or
    // a negative friction angle, leaves them 0.
    enum class Fall { keiner, ohneReibung, mitReibung } fall = Fall::keiner;
    if (!trap.step([&] {
            if (aktiv || passiv)
                fall = E4_1.PH(0) == 0 ? Fall::ohneReibung : E4_1.PH(0) > 0 ? Fall::mitReibung : Fall::keiner;
        }))
        return false;
    if (fall == Fall::ohneReibung) {
        const bool ok =
            trap.step([&] { A4.KGZ(0) = 1; })
            && trap.step([&] { A4.KV(0) = 1; })
            && trap.step([&] {
                   A4.KC(0) = single(div((aktiv ? -2.0 : 2.0) * faktorOhneReibung(aktiv, d(r)) * (1 + w.be)
                                             * (1 - w.al),
                                         std::cos(w.al)));
               });
        if (!ok)
            return false;
    } else if (fall == Fall::mitReibung) {
        float rankine = 0, c0 = 0;
        const double s = std::sin(w.ph);
        const bool ok =
            trap.step([&] { rankine = single(aktiv ? div(1 - s, 1 + s) : div(1 + s, 1 - s)); })
            && trap.step([&] { c0 = single(div(d(rankine) - 1, std::tan(w.ph))); })
            && trap.step([&] { A4.KGZ(0) = single(d(rankine) * faktorSelbstgewicht(aktiv, w)); })
            && trap.step([&] { A4.KV(0) = single(d(rankine) * faktorAuflast(aktiv, w)); })
            && trap.step([&] { A4.KC(0) = single(d(c0) * faktorKohaesion(aktiv, w)); });
        if (!ok)
            return false;
    }

    // The ordinate at depth z and its components, all inclined by DEAL.
    const double sinw = std::sin(d(DEAL)), cosw = std::cos(d(DEAL));
    auto setzen = [&](int k, int j, float e) {
        A5.EEG(k, j) = e;
        A5.EEGV(k, j) = single(d(e) * sinw);
        A5.EEGH(k, j) = single(d(e) * cosw);
    };
    auto ordinate = [&](float z) {
        return single(d(E4_1.GAZ(0)) * d(z) * d(A4.KGZ(0)) + d(E5_1.PV) * d(A4.KV(0))
                      + d(E4_1.C(0)) * d(A4.KC(0)));
    };
    const bool figur = trap.step([&] {
        A5.Z(1, 0) = E3_2.Z(0);
        setzen(1, 0, ordinate(E3_2.Z(0)));
    }) && trap.step([&] {
        A5.Z(0, 1) = A5.Z(1, 1) = E3_2.Z(1);
        setzen(0, 1, ordinate(E3_2.Z(1)));
    });
    if (!figur)
        return false;

    if (mitMindestErddruck()) {
        // The minimum line as a horizontal ordinate, rounded as it is stored.
        auto minimum = [&](float z) { return single(d(E4_1.GAZ(0)) * d(z) * d(E4_2.KAHMIN)); };
        auto minimumSetzen = [&](int k, int j) {
            A5.EEGH(k, j) = minimum(A5.Z(k, j));
            A5.EEG(k, j) = single(div(d(A5.EEGH(k, j)), cosw));
            A5.EEGV(k, j) = single(d(A5.EEG(k, j)) * sinw);
        };
        auto einfuegen = [&] {
            for (VbArray2<float>* a : {&A5.Z, &A5.EEG, &A5.EEGV, &A5.EEGH})
                a->ReDimPreserve(1, 2);
        };
        // Where the straight line from e0 at the top to e1 at depth z1 meets
        // the minimum line.
        auto schnitt = [&](float e0, float e1, float z1) {
            const double g = d(E4_1.GAZ(0)) * d(E4_2.KAHMIN);
            return single(div(d(e0), g - div(d(e1) - d(e0), d(z1))));
        };
        const bool ok =
            trap.step([&] {
                if (A5.EEGH(1, 0) < 0) {
                    EGHO = A5.EEGH(1, 0);
                    A5.EEG(1, 0) = A5.EEGV(1, 0) = A5.EEGH(1, 0) = 0;
                }
            })
            && trap.step([&] {
                   if (!(minimum(A5.Z(0, 1)) > A5.EEGH(0, 1)))
                       return;
                   EGHU = A5.EEGH(0, 1);
                   minimumSetzen(0, 1);
                   if (A5.EEGH(1, 0) > 0) {
                       // The computed line falls below the minimum line above
                       // the foot: the change-over becomes a point of its own.
                       einfuegen();
                       A5.Z(0, 2) = A5.Z(1, 2) = E3_2.Z(1);
                       A5.EEG(0, 2) = A5.EEG(0, 1);
                       A5.EEGV(0, 2) = A5.EEGV(0, 1);
                       A5.EEGH(0, 2) = A5.EEGH(0, 1);
                       A5.Z(0, 1) = A5.Z(1, 1) = schnitt(A5.EEGH(1, 0), EGHU, E3_2.Z(1));
                   }
                   minimumSetzen(0, 1);
                   minimumSetzen(1, 1);
               })
            && trap.step([&] {
                   if (!(minimum(A5.Z(0, 1)) < A5.EEGH(0, 1) && EGHO < 0))
                       return;
                   // Tension at the top only: the minimum line governs down
                   // to where the computed line overtakes it.
                   einfuegen();
                   A5.Z(0, 2) = A5.Z(0, 1);
                   A5.Z(1, 2) = A5.Z(1, 1);
                   A5.EEG(0, 2) = A5.EEG(0, 1);
                   A5.EEGV(0, 2) = A5.EEGV(0, 1);
                   A5.EEGH(0, 2) = A5.EEGH(0, 1);
                   A5.Z(0, 1) = A5.Z(1, 1) = schnitt(EGHO, A5.EEGH(0, 2), A5.Z(0, 2));
                   minimumSetzen(0, 1);
                   minimumSetzen(1, 1);
               });
        if (!ok)
            return false;
    }

    int n = 0;
    if (!trap.step([&] {
            n = A5.Z.UBound(2);
            for (VbArray2<float>* a : {&A2.ZE, &A2.E, &A2.EV, &A2.EH, &A2.OM})
                a->ReDim(1, n);
            for (int i = 0; i <= n; ++i)
                for (int k = 0; k <= 1; ++k) {
                    A2.ZE(k, i) = A5.Z(k, i);
                    A2.E(k, i) = A5.EEG(k, i);
                    A2.EV(k, i) = A5.EEGV(k, i);
                    A2.EH(k, i) = A5.EEGH(k, i);
                    A2.OM(k, i) = DEAL;
                }
        }))
        return false;

    return resultante(trap);
}

void clsBERECHNEN::ergebnisseCH()
{
    loeschen({"A2", "A3", "A4"});

    schreibeDiagramm();
    schreibeResultante();

    // One row of coefficients: the method has no depth steps.
    Rechentabelle& a4 = tabelle(QStringLiteral("A4"));
    a4.DVTS(QStringLiteral("KGZ"), A4.KGZ(0));
    a4.DVTS(QStringLiteral("KV"), A4.KV(0));
    a4.DVTS(QStringLiteral("KC"), A4.KC(0));
}
