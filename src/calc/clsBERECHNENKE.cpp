// The conventional (Coulomb) earth-pressure theory of clsBERECHNEN: the
// coefficients for a plane slip surface, the self-weight diagram with the
// minimum earth pressure, the pressure figures of the strip-load pieces and
// the total diagram with its resultant.
#include "clsBERECHNEN.h"

#include "Checked.h"
#include "Einheiten.h"
#include "ErrorBox.h"
#include "Lasten.h"
#include "Rechentabelle.h"
#include "vb.h"

#include <cmath>
#include <optional>
#include <vector>

namespace {

using checked::div;
using checked::single;

double d(float x)
{
    return static_cast<double>(x);
}

// The angle sum A of the force triangle as the messages name it.
QString winkelsumme(bool aktiv)
{
    return aktiv ? QStringLiteral("α + δ + φ") : QStringLiteral("α + δ − φ");
}

} // namespace

clsBERECHNEN::Coulomb clsBERECHNEN::coulomb(bool aktiv, float BE, float AL, float PH, float DE)
{
    Coulomb k;
    auto ohne = [&k](const QString& mangel) {
        k.mangel = mangel;
        return k;
    };
    const double be = d(BE), al = d(AL), ph = d(PH), de = d(DE);
    k.OM = single(al + de);
    k.A = single(aktiv ? d(k.OM) + ph : d(k.OM) - ph);
    const double a = d(k.A);

    // The root of Kgz is taken of the wall friction's factor times the
    // terrain's over cos(α − β)·cos(α + δ); the passive wedge slides the
    // other way, friction enters with the opposite sign. Each factor below 0
    // leaves no wedge, whatever the sign of the product: a wall friction
    // beyond the friction angle, a slope steeper than it, the wall pushing
    // the wedge at more than 90° from the horizontal, the terrain and the
    // back of the wall enclosing no wedge (the angle 90° − α + β between
    // them outside 0° to 180°).
    const double wandFaktor = aktiv ? std::sin(ph + de) : std::sin(ph - de);
    const double gelaendeFaktor = aktiv ? std::sin(ph - be) : std::sin(ph + be);
    const double cab = std::cos(al - be), cade = std::cos(al + de);
    // Two limits of the angles make a factor 0, which rounding may put on
    // either side of it: the wall friction at which the force's denominator
    // cos(ϑ − A) is the wall's own cos(ϑ − α) (δ = −φ, passive δ = φ), and
    // the terrain at the friction angle (β = φ, passive β = −φ).
    const bool wandGrenze = null(wandFaktor), gelaendeGrenze = null(gelaendeFaktor);
    if (wandFaktor < 0 && !wandGrenze)
        return ohne(wandreibungMangel(aktiv));
    if (gelaendeFaktor < 0 && !gelaendeGrenze) {
        // The force grows (active) beyond every bound towards the plane along
        // the terrain, or falls (passive) towards 0 without reaching it;
        // whether such a slope stands, the cohesion and the loads decide.
        k.steil = true;
        return ohne(QStringLiteral("Das Gelände ist steiler geneigt als der Reibungswinkel (%1); der "
                                   "Erddruckbeiwert Kgz des Eigengewichts hat keinen %2Wert.")
                        .arg(aktiv ? QStringLiteral("β > φ") : QStringLiteral("β < −φ"),
                             aktiv ? QStringLiteral("endlichen ") : QString()));
    }
    // A wall back as flat as the friction angle or flatter (active, φ − α
    // of 90° or more) lies above the soil. Off the limit wall friction it
    // carries the soil on its friction alone, whatever the inclination of
    // the earth pressure: every wedge's force of the weight and the
    // surcharges is below 0 and rises to 0 as the plane nears the back of
    // the wall, the greatest. At the limit, where cos(ϑ − A) is the wedge's
    // cos(ϑ − α), it rises to the finite force on the plane along the wall.
    // The textbook form would square the negative cos(φ − α). Its earth
    // pressure may be inclined beyond the vertical, |α + δ| ≥ 90°: the
    // wedges below the back of the wall still balance with it, and the
    // closed form that divides by cos(α + δ) is not taken.
    const double cphal = std::cos(ph - al);
    k.flach = flacheWand(aktiv, ph, al);
    k.traegt = k.flach && !wandGrenze;
    if (!k.flach && null(cab * cade))
        return ohne(
            QStringLiteral("Der Nenner cos(α − β)·cos(α + δ) unter der Wurzel des Erddruckbeiwerts Kgz wird 0."));
    if (!k.flach && cade < 0)
        return ohne(lotrechteMangel(QStringLiteral("|α + δ| > 90°")));
    if (cab < 0 || null(cab))
        return ohne(keinErdkeilMangel(false));
    // With the terrain at the friction angle alone the force falls (active)
    // or rises (passive) from the plane along the terrain: that plane is the
    // critical one.
    const bool amGelaende = gelaendeGrenze && !wandGrenze;
    const double radikand =
        wandGrenze || gelaendeGrenze || k.traegt ? 0 : div(wandFaktor * gelaendeFaktor, cab * cade);
    // The passive wedge force divides by cos(ϑ − A), 0 on the plane at
    // A + 90°. Where cos(α − φ − β + δ) = cos(β − A) < 0 that plane lies
    // below the terrain, and every plane above it, where a wedge exists,
    // lies beyond the pole: none gives a positive force with compression on
    // the plane, and the soil fails under no finite passive earth pressure.
    const double cosWinkelsumme = std::cos(al - ph - be + de);
    if (!aktiv && !null(cosWinkelsumme) && cosWinkelsumme < 0)
        return ohne(QStringLiteral("Die Winkelsumme α − φ − β + δ (%1°) liegt jenseits von ±90°: Keine Gleitfläche "
                                   "ergibt eine endliche Erdwiderstandskraft mit Druck in der Gleitfläche, der "
                                   "passive Erddruck hat keinen endlichen Wert.")
                        .arg(vb::singleToText(single(std::round((al - ph - be + de) / d(kRad) * 100) / 100))));
    const double root = checked::sqrt(radikand);
    const double ca = std::cos(al);
    if (wandGrenze) {
        // The root is 0 and cos(α + δ) is the numerator's cos(φ ∓ α): Kgz is
        // cos(φ ∓ α) / cos²α, the force on the plane along the wall, below
        // 0 where the back of the wall is flatter than the friction angle.
        k.KGZ = single(div(aktiv ? cphal : std::cos(ph + al), ca * ca));
    } else if (k.traegt) {
        k.KGZ = 0;
    } else if (!aktiv && null(1 - root)) {
        // 1 − root² = cos(α + φ)·cos(α − φ − β + δ) / (cos(α − β)·cos(α + δ)):
        // a wall back at 90° − φ makes the numerator cos(φ + α) 0 together
        // with 1 − root, and Kgz is that of the form multiplied through by
        // 1 + root; otherwise it has no finite value.
        if (null(cosWinkelsumme))
            return ohne(QStringLiteral("Der Nenner 1 − √(sin(−φ + δ)·sin(−φ − β) / (cos(α − β)·cos(α + δ))) des "
                                       "Erddruckbeiwerts Kgz wird 0."));
        k.KGZ = single(checked::pow(div((1 + root) * cab, cosWinkelsumme * ca), 2.0) * cade);
    } else {
        k.KGZ = aktiv ? single(div(checked::pow(div(cphal, (1 + root) * ca), 2.0), cade))
                      : single(div(checked::pow(div(std::cos(ph + al), (1 - root) * ca), 2.0), cade));
    }

    if (k.traegt) {
        k.TH = single(90 * d(kRad) + al);
    } else if (wandGrenze && gelaendeGrenze) {
        // Every slip plane gives the same force: the critical one is the
        // limit of the planes of a friction angle growing beyond the limit,
        // 45° + (α ± φ)/2, Rankine's plane of undrained clay.
        k.TH = single(45 * d(kRad) + (al + (aktiv ? ph : -ph)) / 2);
    } else if (wandGrenze) {
        // The force grows (active) or falls (passive) with the slip angle up
        // to the plane along the back of the wall, its extreme.
        k.TH = single(90 * d(kRad) + al);
    } else if (amGelaende) {
        k.TH = BE;
    } else {
        const double t = aktiv ? std::tan(ph - be) : std::tan(-ph - be);
        const double v = std::tan(de + al);
        const auto negativeWurzel = [&] {
            return ohne(
                QStringLiteral("Unter der Wurzel in der Formel des Gleitflächenwinkels ϑ steht eine negative Zahl."));
        };
        const auto nennerNull = [&] {
            return ohne(QStringLiteral("Der Nenner der Formel des Gleitflächenwinkels ϑ wird 0."));
        };
        // φ as the sliding wedge meets it: the passive wedge slides up.
        const double reibung = aktiv ? ph : -ph;
        double angle = 0;
        if (aktiv ? al >= ph : al <= -ph) {
            // A wall back at the friction angle or beyond it (active: as steep
            // or steeper, passive: leaning as far out or further): the
            // textbook form divides by tan(±φ − α), which is 0 at the limit,
            // and beyond it takes the other root of its quadratic, the slip
            // plane of the least (active) or greatest (passive) wedge force.
            // The same form multiplied through by sin(±φ − α) keeps the root
            // of the extreme force; ϑ ∓ φ lies between 0° and 180°, as the
            // wedge slides along the plane.
            const double sinPhAl = std::sin(reibung - al), cosPhAl = std::cos(reibung - al);
            const double wurzel = t * (cosPhAl + t * sinPhAl) * (cosPhAl * v + sinPhAl);
            if (wurzel < 0)
                return negativeWurzel();
            const double zaehler = (aktiv ? 1 : -1) * checked::sqrt(wurzel) - t * sinPhAl;
            const double nenner = (cosPhAl + t * sinPhAl) * v + sinPhAl;
            if (null(zaehler) && null(nenner))
                return nennerNull();
            angle = zaehler >= 0 ? std::atan2(zaehler, nenner) : std::atan2(-zaehler, -nenner);
        } else {
            const double u = div(1.0, std::tan(reibung - al));
            const double wurzel = t * (u + t) * (u * v + 1);
            if (wurzel < 0)
                return negativeWurzel();
            const double zaehler = checked::sqrt(wurzel) - t, nenner = (u + t) * v + 1;
            if (aktiv) {
                if (null(nenner))
                    return nennerNull();
                angle = std::atan(div(zaehler, nenner));
            } else {
                // The passive ϑ + φ lies between 0° and 180°: beyond 90° the
                // arc tangent gives the plane's other direction, at 90° the
                // denominator is 0.
                if (null(nenner) && null(zaehler))
                    return nennerNull();
                angle = null(nenner) ? 90 * d(kRad) : std::atan(zaehler / nenner);
                if (angle < 0)
                    angle += 180 * d(kRad);
            }
        }
        k.TH = single(aktiv ? angle + ph : angle - ph);
    }
    const double th = d(k.TH);

    // Where the wall carries the soil no load on the terrain presses: the
    // wedge along the wall has neither weight nor surcharge.
    const double cta = k.traegt ? 0 : std::cos(th - al), stb = std::sin(th - be), n = std::cos(th - a);
    const double cb = std::cos(be);
    const double s = aktiv ? std::sin(th - ph) : std::sin(th + ph); // sin(θ ∓ φ)
    const double c = aktiv ? std::cos(th - ph) : std::cos(th + ph); // cos(θ ∓ φ)
    // On the plane along the terrain sin(ϑ ∓ φ) over sin(ϑ − β) is 1, on
    // the wall's plane at the limit wall friction cos(ϑ − α) over
    // cos(ϑ − A), as on every plane: the coefficients that divide by the
    // other term alone have no finite value there.
    if (null(stb)) {
        if (!amGelaende || null(n))
            return ohne(QStringLiteral("Der Nenner sin(ϑ − β) der Erddruckbeiwerte wird 0."));
        k.grenze = Grenze::Gelaende;
        k.KV = single(div(cb * cta, ca * n));
    } else if (null(n)) {
        if (!wandGrenze)
            return ohne(
                QStringLiteral("Der Nenner cos(ϑ − (%1)) der Erddruckbeiwerte wird 0.").arg(winkelsumme(aktiv)));
        k.grenze = Grenze::Wand;
        k.KGX = single(aktiv ? div(-cab * c, ca * ca * stb) : div(cab * c, ca * ca * stb));
        k.KV = single(div(cb * s, ca * stb));
        k.KH = single(div(-cb * c, ca * stb));
        return k;
    } else {
        k.KGX = single(aktiv ? div(-cab * cta * c, ca * ca * stb * n) : div(cab * cta * c, ca * ca * stb * n));
        k.KV = single(div(cb * cta * s, ca * stb * n));
        k.KH = single(div(-cb * cta * c, ca * stb * n));
        k.KC = single((aktiv ? -1.0 : 1.0) * div(cab * std::cos(ph), ca) * div(1.0, stb * n));
    }
    k.KVS = single(div(s, n));
    k.KHS = single(div(-c, n));
    k.KAA = single(-div(1.0, ca) * div(aktiv ? std::sin(th - ph - al) : std::sin(th + ph - al), n));
    return k;
}

QStringList clsBERECHNEN::ohneWert(Grenze grenze)
{
    switch (grenze) {
    case Grenze::Wand:
        return {QStringLiteral("KVS"), QStringLiteral("KHS"), QStringLiteral("KC"), QStringLiteral("KAA")};
    case Grenze::Gelaende:
        return {QStringLiteral("KGX"), QStringLiteral("KH"), QStringLiteral("KC")};
    case Grenze::keine:
        break;
    }
    return {};
}

void clsBERECHNEN::KOEFFIZIENTEN(const QString& ETYP, float Z, float BE, float AL, float GAZ, float GAX, float C,
                                  float PH, float AD, float DE, float& KGZ, float& KGX, float& KV, float& KVS,
                                  float& KH, float& KHS, float& KC, float& KAA, float& TH, float& E, float& EV,
                                  float& EH, float& OM, float& A)
{
    const Coulomb k = coulomb(ETYP == QLatin1String("AE"), BE, AL, PH, DE);
    ohneLoesung(k.mangel);
    OM = k.OM;
    A = k.A;
    KGZ = k.KGZ;
    TH = k.TH;
    KGX = k.KGX;
    KV = k.KV;
    KH = k.KH;
    KVS = k.KVS;
    KHS = k.KHS;
    KC = k.KC;
    KAA = k.KAA;
    A4.grenze = k.grenze;
    A4.flach = k.flach;
    E = single(d(GAZ) * d(Z) * d(KGZ) + d(GAX) * d(Z) * d(KGX) + d(E5_1.PV) * d(KV) + d(E5_1.PH) * d(KH)
               + d(C) * d(KC) + d(AD) * d(KAA));
    EV = single(d(E) * std::sin(d(OM)));
    EH = single(d(E) * std::cos(d(OM)));
}

QString clsBERECHNEN::coulombMangel(const Schicht& w)
{
    const bool aktiv = E2.ETYP == QLatin1String("AE");
    const Coulomb k = coulomb(aktiv, w.BE, w.AL, w.PH, w.DE);
    if (k.steil) {
        // Cohesion holds a slope steeper than the friction angle down to a
        // depth, as a load pulling the wedge back may: only the general
        // theory weighs them against the weight.
        if (aktiv && keilMangel(w).isEmpty())
            return k.mangel + QStringLiteral(" Die Allgemeine Erddrucktheorie sucht unter allen Gleitflächen die der "
                                             "größten Erddruckkraft und berechnet den Erddruck.");
        if (E4_1.C(0) != 0)
            return k.mangel + QStringLiteral(" Die Kohäsion c = %1 kN/m² hält eine so steile Böschung nur bis zu "
                                             "einer begrenzten Tiefe.")
                                  .arg(vb::singleToText(E4_1.C(0)));
        return k.mangel + QStringLiteral(" Eine so steile Böschung steht nicht, es gibt keinen endlichen Erddruck.");
    }
    if (!k.mangel.isEmpty())
        return k.mangel;

    // On a critical plane at a limit the loads whose coefficients have no
    // finite value there have no finite earth pressure. The strip loads
    // take the planes through their far edges, but with the plane along the
    // terrain their band shrinks to the top of the wall.
    stueckeLesen();
    const auto belastet = [&](int j) {
        const double breite = d(XPS(1, j)) - d(XPS(0, j));
        return (d(PVS(0, j)) + d(PVS(1, j))) * breite != 0 || (d(PHS(0, j)) + d(PHS(1, j))) * breite != 0;
    };
    if (k.grenze != Grenze::keine) {
        const QStringList beiwerte = ohneWert(k.grenze);
        const struct {
            const char* beiwert;
            float last;
            QString text;
        } lasten[] = {{"KGX", E4_1.GAX(0), QStringLiteral("die horizontale Wichte γx = %1 kN/m³")},
                      {"KH", E5_1.PH, QStringLiteral("die horizontale Flächenlast ph = %1 kN/m²")},
                      {"KC", E4_1.C(0), QStringLiteral("die Kohäsion c = %1 kN/m²")},
                      {"KAA", E4_1.AD(0), QStringLiteral("die Adhäsion a = %1 kN/m²")}};
        QStringList ohne;
        // A load that pulls the active wedge back makes the force fall
        // beyond every bound towards that plane: the greatest force lies on
        // another plane, which the general theory finds by its search.
        bool anderswo = aktiv;
        for (const auto& l : lasten)
            if (l.last != 0 && beiwerte.contains(QLatin1String(l.beiwert))) {
                ohne << l.text.arg(vb::singleToText(l.last));
                anderswo = anderswo && l.last > 0;
            }
        if (k.grenze == Grenze::Gelaende)
            for (int j = 0; j < NSTR; ++j)
                if (belastet(j)) {
                    ohne << QStringLiteral("die Streifenlasten");
                    break;
                }
        const QString wo = k.grenze == Grenze::Wand
                               ? QStringLiteral("Bei δ = %1 ist die maßgebende Gleitfläche die Wandrückseite")
                                     .arg(aktiv ? QStringLiteral("−φ") : QStringLiteral("φ"))
                               : QStringLiteral("Bei β = %1 ist die maßgebende Gleitfläche die Geländeoberfläche")
                                     .arg(aktiv ? QStringLiteral("φ") : QStringLiteral("−φ"));
        if (!ohne.isEmpty()) {
            QString text = QStringLiteral("%1; dort wachsen Erddruckbeiwerte über alle Grenzen: Für %2 gibt es auf "
                                          "dieser Gleitfläche, der einzigen der Konventionellen Erddrucktheorie, "
                                          "keinen endlichen Erddruck.")
                               .arg(wo, ohne.join(QStringLiteral(" und ")));
            if (anderswo && keilMangel(w).isEmpty())
                text += QStringLiteral(" Die Allgemeine Erddrucktheorie sucht unter allen Gleitflächen die der größten "
                                       "Erddruckkraft und berechnet ihn.");
            return text;
        }
    }

    const double H = d(E3_2.Z(1)), al = d(w.AL), be = d(w.BE), ph = d(w.PH);
    if (aktiv) {
        // The weight and the surcharges press the wedge of a plane ϑ between
        // terrain and wall against the wall with a force of the sign of
        // P·sin(ϑ − φ) − Q·cos(ϑ − φ); its other factor,
        // cos(ϑ − α) / (sin(ϑ − β)·cos(ϑ − A)), is positive there.
        const double ca = std::cos(al), cab = std::cos(al - be), cb = std::cos(be);
        const double P = d(w.GAZ) * H * cab / (2 * ca) + d(E5_1.PV) * cb;
        const double Q = d(w.GAX) * H * cab / (2 * ca) + d(E5_1.PH) * cb;
        // `haelt` is a term that holds the wedge back besides them.
        const auto drueckt = [&](double th, double haelt = 0) {
            return P * std::sin(th - ph) - Q * std::cos(th - ph) - haelt
                   > 1e-6 * (std::abs(P) + std::abs(Q) + std::abs(haelt));
        };
        // Only a load towards the wall or lifting the wedge outweighs the
        // weight.
        QStringList treibend;
        if (E5_1.PH < 0)
            treibend << QStringLiteral("die horizontale Flächenlast ph = %1 kN/m²").arg(vb::singleToText(E5_1.PH));
        if (E5_1.PV < 0)
            treibend << QStringLiteral("die Flächenlast pv = %1 kN/m²").arg(vb::singleToText(E5_1.PV));
        const QString lasten = treibend.join(QStringLiteral(" und "));
        // At the limit wall friction that factor is 1 / sin(ϑ − β) on every
        // plane, and the force changes the same way from the terrain to the
        // wall: it is greatest on the plane along the wall, the critical
        // one, unless it grows beyond every bound towards the terrain. The
        // cohesion holds the wedge back with a force that grows beyond every
        // bound there too, c·cos φ·cos(α − β) / cos(ϑ − α) over the same
        // sin(ϑ − β), c·cos φ on that plane: the sum decides.
        const double kohaesion = d(w.C) * std::cos(ph);
        if (null(d(k.A) - al) && drueckt(be, kohaesion))
            return QStringLiteral("Bei δ = −φ wächst die Erddruckkraft zur Geländeoberfläche hin über alle Grenzen: "
                                  "Dort %1 %2 das Eigengewicht der Erdkeile%3; es gibt keinen endlichen Erddruck.")
                .arg(treibend.size() > 1 ? QStringLiteral("überwiegen") : QStringLiteral("überwiegt"), lasten,
                     kohaesion > 0 ? QStringLiteral(" und die Kohäsion c = %1 kN/m²").arg(vb::singleToText(E4_1.C(0)))
                                   : QString());
        // Where the wall carries the soil that factor is 0 on the critical
        // plane along the wall alone: pressed against the wall, the wedges
        // below it give a greater force, on a plane that depends on the
        // loads.
        if (k.traegt && drueckt(d(k.TH))) {
            QString text = QStringLiteral("Die Wandrückseite ist so flach wie der Reibungswinkel oder flacher "
                                          "(φ − α ≥ 90°): Auf der Gleitfläche längs der Wandrückseite, der einzigen "
                                          "der Konventionellen Erddrucktheorie, erzeugen Eigengewicht und "
                                          "Flächenlasten keinen Erddruck; %1 %2 aber die Erdkeile flacherer "
                                          "Gleitflächen gegen die Wand.")
                               .arg(lasten, treibend.size() > 1 ? QStringLiteral("drücken") : QStringLiteral("drückt"));
            if (keilMangel(w).isEmpty())
                text += QStringLiteral(" Die Allgemeine Erddrucktheorie sucht unter allen Gleitflächen die der "
                                       "größten Erddruckkraft und berechnet den Erddruck.");
            return text;
        }
    }

    // A loaded piece has its wedge through the far edge and its band, cut
    // with the wall along φ and the critical ϑ; its bottom is at the foot
    // where the critical plane runs along the wall.
    for (int j = 0; j < NSTR; ++j) {
        if (!belastet(j))
            continue;
        const QString stueck = QStringLiteral("Streifenlast-Abschnitt %1 (x = %2 m bis %3 m): ")
                                   .arg(j + 1)
                                   .arg(vb::singleToText(XPS(0, j)), vb::singleToText(XPS(1, j)));
        const Streifenkeil keil =
            streifenkeil(aktiv, fernwinkel(d(XPS(1, j)), H, al, be), al, be, ph, d(k.A), E4_1.C(0) != 0);
        if (!keil.mangel.isEmpty())
            return stueck + keil.mangel;
        if (const QString oben = bandOberkanteMangel(wandtiefe(d(XPS(0, j)), ph, al, be), aktiv); !oben.isEmpty())
            return stueck + oben;
    }
    return {};
}

bool clsBERECHNEN::konventionell(ErrorTrap& trap)
{
    // Every coefficient call writes the coefficients of layer 0 and the
    // ordinate of one side of one point.
    auto koeffizienten = [&](int k, int j) {
        KOEFFIZIENTEN(E2.ETYP, A5.Z(k, j), BERAD, ALRAD, E4_1.GAZ(0), E4_1.GAX(0), E4_1.C(0), PHRAD(0), E4_1.AD(0),
                      DERAD(0), A4.KGZ(0), A4.KGX(0), A4.KV(0), A4.KVS(0), A4.KH(0), A4.KHS(0), A4.KC(0), A4.KAA(0),
                      A4.TH(0), A5.EEG(k, j), A5.EEGV(k, j), A5.EEGH(k, j), OMEG(k, j), PHDEAL);
    };
    const bool selfWeight =
        trap.step([&] {
            for (VbArray2<float>* a : {&A5.Z, &A5.EEG, &A5.EEGV, &A5.EEGH, &OMEG})
                a->ReDim(1, 1);
            for (VbArray<float>* a : {&A4.KGZ, &A4.KGX, &A4.KV, &A4.KVS, &A4.KH, &A4.KHS, &A4.KC, &A4.KAA, &A4.TH})
                a->ReDim(0);
        })
        && trap.step([&] {
               A5.Z(1, 0) = E3_2.Z(0);
               koeffizienten(1, 0);
           })
        && trap.step([&] {
               A5.Z(0, 1) = E3_2.Z(1);
               koeffizienten(0, 1);
           })
        && trap.step([&] {
               A5.Z(1, 1) = E3_2.Z(1);
               NULLPKT = 0;
           });
    if (!selfWeight)
        return false;

    float omega = 0, H = 0, g = 0;
    if (!trap.step([&] {
            omega = OMEG(0, 1);
            H = E3_2.Z(1);
            g = checked::mul(E4_1.GAZ(0), E4_2.KAHMIN);
        }))
        return false;
    const double cosw = std::cos(d(omega)), sinw = std::sin(d(omega));

    const bool mindestErddruck = mitMindestErddruck();
    if (mindestErddruck) {
        const bool minimum =
            trap.step([&] {
                if (A5.EEGH(1, 0) < 0) {
                    EGHO = A5.EEGH(1, 0);
                    A5.EEGH(1, 0) = A5.EEGV(1, 0) = A5.EEG(1, 0) = 0;
                }
            })
            && trap.step([&] {
                   if (!(single(d(g) * d(A5.Z(0, 1))) > A5.EEGH(0, 1)))
                       return;
                   EGHU = A5.EEGH(0, 1);
                   A5.EEGH(0, 1) = checked::mul(g, H);
                   A5.EEG(0, 1) = single(div(d(A5.EEGH(0, 1)), cosw));
                   A5.EEGV(0, 1) = single(d(A5.EEG(0, 1)) * sinw);
                   if (A5.EEGH(1, 0) > 0) {
                       // The computed line falls below the minimum line above
                       // the foot: the change-over becomes a point of its own.
                       for (VbArray2<float>* a : {&A5.Z, &A5.EEG, &A5.EEGV, &A5.EEGH})
                           a->ReDimPreserve(1, 2);
                       NULLPKT = 1;
                       A5.Z(0, 2) = A5.Z(1, 2) = H;
                       A5.EEG(0, 2) = A5.EEG(0, 1);
                       A5.EEGV(0, 2) = A5.EEGV(0, 1);
                       A5.EEGH(0, 2) = A5.EEGH(0, 1);
                       const double top = d(A5.EEGH(1, 0));
                       const float zstar = single(div(top, d(g) - div(d(EGHU) - top, d(A5.Z(0, 2)))));
                       A5.Z(0, 1) = A5.Z(1, 1) = zstar;
                   }
                   A5.EEGH(0, 1) = checked::mul(g, A5.Z(0, 1));
                   A5.EEGH(1, 1) = A5.EEGH(0, 1);
                   A5.EEG(0, 1) = single(div(d(A5.EEGH(0, 1)), cosw));
                   A5.EEG(1, 1) = A5.EEG(0, 1);
                   A5.EEGV(0, 1) = single(d(A5.EEG(0, 1)) * sinw);
                   A5.EEGV(1, 1) = A5.EEGV(0, 1);
               })
            && trap.step([&] {
                   if (!(single(d(g) * d(A5.Z(0, 1))) < A5.EEGH(0, 1) && EGHO < 0))
                       return;
                   for (VbArray2<float>* a : {&A5.Z, &A5.EEG, &A5.EEGV, &A5.EEGH})
                       a->ReDimPreserve(1, 2);
                   NULLPKT = 1;
                   A5.Z(0, 2) = A5.Z(0, 1);
                   A5.Z(1, 2) = A5.Z(1, 1);
                   A5.EEG(0, 2) = A5.EEG(0, 1);
                   A5.EEGV(0, 2) = A5.EEGV(0, 1);
                   A5.EEGH(0, 2) = A5.EEGH(0, 1);
                   const float zstar = single(
                       div(d(EGHO), d(g) - div(d(A5.EEGH(0, 2)) - d(EGHO), d(A5.Z(0, 2)))));
                   A5.Z(0, 1) = A5.Z(1, 1) = zstar;
                   A5.EEGH(0, 1) = A5.EEGH(1, 1) = checked::mul(g, zstar);
                   A5.EEG(0, 1) = A5.EEG(1, 1) = single(div(d(A5.EEGH(0, 1)), cosw));
                   A5.EEGV(0, 1) = A5.EEGV(1, 1) = single(d(A5.EEG(0, 1)) * sinw);
               });
        if (!minimum)
            return false;
    }

    // A wall back as flat as the friction angle or flatter at the limit wall
    // friction: the critical plane along it, the greatest, takes the force
    // of the weight and the surcharges below 0 (the weight's from the top,
    // that of a horizontal surcharge towards the wall below a depth). A soil
    // without cohesion pulls no wall, and the cohesion has no finite force
    // on that plane: where the ordinate is not positive it is 0, as off the
    // limit, where these loads give none. The minimum earth pressure, where
    // chosen, sets the ordinates its own way.
    if (A4.flach && A4.grenze == Grenze::Wand && !mindestErddruck && !trap.step([&] { ohneZug(); }))
        return false;

    if (!trap.step([&] {
            double area = 0;
            for (int i = 0; i <= NULLPKT; ++i)
                area += (d(A5.EEG(1, i)) + d(A5.EEG(0, i + 1))) * 0.5 * (d(A5.Z(0, i + 1)) - d(A5.Z(1, i)));
            EEGR = single(area);
            ZFUSS = NULLPKT == 1 ? A5.Z(0, 2) : A5.Z(0, 1);
        }))
        return false;

    // Strip-load pieces.
    if (!trap.step([&] {
            stueckeLesen();
            if (NSTR > 0)
                for (VbArray<float>* a : {&A6.ZO, &A6.ZU, &A6.ESO, &A6.ESOV, &A6.ESOH, &A6.ESU, &A6.ESUV, &A6.ESUH})
                    a->ReDim(NSTR - 1);
        }))
        return false;
    for (int j = 0; j < NSTR; ++j)
        if (!trap.step([&] { streifenfigur(j); }))
            return false;

    // Total diagram: the self-weight diagram plus every strip figure.
    if (!trap.step([&] {
            const int n = A5.Z.UBound(2);
            A2.ZE.ReDim(1, n);
            A2.E.ReDim(1, n);
            for (int i = 0; i <= n; ++i)
                for (int k = 0; k <= 1; ++k) {
                    A2.ZE(k, i) = A5.Z(k, i);
                    A2.E(k, i) = A5.EEG(k, i);
                }
        }))
        return false;
    for (int j = 0; j < NSTR; ++j)
        if (!trap.step([&] { streifenaddieren(j); }))
            return false;

    // Components and inclination: every ordinate inclined as the foot's.
    return trap.step([&] {
               const int n = A2.ZE.UBound(2);
               const float om = OMEG(0, 1);
               for (VbArray2<float>* a : {&A2.EV, &A2.EH, &A2.OM})
                   a->ReDim(1, n);
               for (int i = 0; i <= n; ++i)
                   for (int k = 0; k <= 1; ++k) {
                       A2.EH(k, i) = single(d(A2.E(k, i)) * std::cos(d(om)));
                       A2.EV(k, i) = single(d(A2.E(k, i)) * std::sin(d(om)));
                       A2.OM(k, i) = om;
                   }
           })
           && resultante(trap);
}

void clsBERECHNEN::ohneZug()
{
    const float e0 = A5.EEG(1, 0), e1 = A5.EEG(0, 1);
    if (!(e0 < 0) && !(e1 < 0))
        return;
    const auto aufNull = [&](int k, int i) { A5.EEG(k, i) = A5.EEGV(k, i) = A5.EEGH(k, i) = 0; };
    if (!(e0 > 0) && !(e1 > 0)) {
        aufNull(1, 0);
        aufNull(0, 1);
        return;
    }
    // One end presses, the other would pull: the point where the line
    // crosses 0 becomes a point of the diagram, the foot moves down one.
    const double z0 = d(A5.Z(1, 0)), z1 = d(A5.Z(0, 1));
    const float z = single(z0 + (z1 - z0) * div(d(e0), d(e0) - d(e1)));
    for (VbArray2<float>* a : {&A5.Z, &A5.EEG, &A5.EEGV, &A5.EEGH})
        a->ReDimPreserve(1, 2);
    NULLPKT = 1;
    for (int k = 0; k <= 1; ++k) {
        A5.Z(k, 2) = A5.Z(k, 1);
        A5.EEG(k, 2) = A5.EEG(k, 1);
        A5.EEGV(k, 2) = A5.EEGV(k, 1);
        A5.EEGH(k, 2) = A5.EEGH(k, 1);
        A5.Z(k, 1) = z;
        aufNull(k, 1);
    }
    if (e0 < 0)
        aufNull(1, 0);
    else
        aufNull(0, 2);
}

bool clsBERECHNEN::resultante(ErrorTrap& trap)
{
    std::vector<Strecke> strecken;
    for (int i = 0; i < A2.ZE.UBound(2); ++i)
        strecken.push_back({d(A2.ZE(1, i)), d(A2.ZE(0, i + 1)), d(A2.E(1, i)), d(A2.E(0, i + 1)), d(A2.EH(1, i)),
                            d(A2.EH(0, i + 1)), d(A2.EV(1, i)), d(A2.EV(0, i + 1))});
    return resultante(trap, strecken);
}

void clsBERECHNEN::stueckeLesen()
{
    if (!Lasten::streifen(E2.BVERF, E2.ETYP)) {
        // As the form stores "no strip load": one piece of zeros.
        NSTR = 1;
        for (VbArray2<float>* a : {&XPS, &PVS, &PHS})
            a->ReDim(1, 0);
        return;
    }
    Integer first = 0, last = 0;
    tabelle(QStringLiteral("E5_3")).INDEX(first, last, NSTR, {"I2", 0, "I1"});
    streifenLesen(QStringLiteral("E5_3"));
}

double clsBERECHNEN::fernwinkel(double X, double H, double AL, double BE)
{
    const double xf = X - H * std::tan(AL);
    if (xf == 0)
        return 90 * d(kRad);
    const double theta = std::atan(div(H + X * std::tan(BE), xf));
    return xf < 0 ? theta + 180 * d(kRad) : theta;
}

clsBERECHNEN::Streifenkeil clsBERECHNEN::streifenkeil(bool aktiv, double TH, double AL, double BE, double PH,
                                                      double A, bool kohaesion)
{
    Streifenkeil k;
    const double cab = std::cos(AL - BE), cta = std::cos(TH - AL), stb = std::sin(TH - BE);
    const double n = std::cos(TH - A), ca = std::cos(AL), cb = std::cos(BE);
    if (null(stb)) {
        k.mangel = QStringLiteral("Der Nenner sin(ϑ − β) der Erddruckbeiwerte auf der Gleitfläche durch den äußeren "
                                  "Rand wird 0.");
        return k;
    }
    if (null(n)) {
        k.mangel = QStringLiteral("Der Nenner cos(ϑ − (%1)) der Erddruckbeiwerte auf der Gleitfläche durch den "
                                  "äußeren Rand wird 0.")
                       .arg(winkelsumme(aktiv));
        return k;
    }
    // Without cohesion its coefficient does not enter the wedge's force.
    const bool ohneKC = null(1 + std::sin(A - BE));
    if (ohneKC && kohaesion) {
        k.mangel = QStringLiteral("Der Nenner 1 + sin(%1 − β) des Kohäsionsbeiwerts der Streifenlasten wird 0.")
                       .arg(winkelsumme(aktiv));
        return k;
    }
    const double s = aktiv ? std::sin(TH - PH) : std::sin(TH + PH);
    const double c = aktiv ? std::cos(TH - PH) : std::cos(TH + PH);
    k.KGZ = div(cab * cta * s, ca * ca * stb * n);
    k.KGX = aktiv ? div(-cab * cta * c, ca * ca * stb * n) : div(cab * cta * c, ca * ca * stb * n);
    k.KV = div(cb * cta * s, ca * stb * n);
    k.KH = div(-cb * cta * c, ca * stb * n);
    k.KVS = div(s, n);
    k.KHS = div(-c, n);
    k.KAA = -div(aktiv ? std::sin(TH - PH - AL) : std::sin(TH + PH - AL), ca * n);
    k.KC = ohneKC ? 0 : (aktiv ? -2.0 : 2.0) * div(cab * std::cos(PH), (1 + std::sin(A - BE)) * ca);
    return k;
}

std::optional<float> clsBERECHNEN::wandtiefe(double X, double OMEGA, double AL, double BE)
{
    if (null(std::cos(OMEGA - AL)))
        return std::nullopt;
    // The back of the wall: its point at depth z lies z·tan α from the top.
    return single(div(X * (std::tan(OMEGA) - std::tan(BE)), 1 + std::tan(AL) * std::tan(OMEGA)));
}

QString clsBERECHNEN::bandOberkanteMangel(const std::optional<float>& oben, bool aktiv)
{
    if (!oben)
        return QStringLiteral("Die Linie unter φ vom Rand der Streifenlast verläuft parallel zur Wand und trifft sie "
                              "nicht (der Nenner 1 + tan α·tan φ wird 0).");
    // The active wedge's terrain is no steeper than φ: the line falls from
    // the terrain and meets the wall above its top only where the back of
    // the wall is flatter still.
    if (aktiv && *oben < 0)
        return QStringLiteral("Die Linie unter φ vom Rand der Streifenlast trifft die Wand erst oberhalb ihrer "
                              "Oberkante: Die Wandrückseite ist flacher als der Reibungswinkel (φ − α > 90°).");
    return {};
}

void clsBERECHNEN::streifenfigur(int j)
{
    const double H = d(ZFUSS), al = d(ALRAD), be = d(BERAD), ph = d(PHRAD(0)), a = d(PHDEAL);
    const double xs0 = d(XPS(0, j)), xs1 = d(XPS(1, j));

    // 1. The angle of the line from the wall foot to the far edge.
    const double theta = fernwinkel(xs1, H, al, be);

    // 2. The resultants of the piece's loads. A piece without load (the
    // input form's piece of zeros among them) presses nothing; a vertical
    // load whose ordinates cancel has no resultant but still a couple.
    const double p0 = d(PVS(0, j)), p1 = d(PVS(1, j));
    const bool vertikal = p0 != 0 || p1 != 0;
    const double pv = (p0 + p1) * 0.5 * (xs1 - xs0);
    const double phl = (d(PHS(0, j)) + d(PHS(1, j))) * 0.5 * (xs1 - xs0);
    A6.ZO(j) = A6.ZU(j) = A6.ESO(j) = A6.ESOV(j) = A6.ESOH(j) = A6.ESU(j) = A6.ESUV(j) = A6.ESUH(j) = 0;
    if (!vertikal && phl == 0)
        return;

    // 3. The coefficients on the plane through the far edge.
    const Streifenkeil k = streifenkeil(E2.ETYP == QLatin1String("AE"), theta, al, be, ph, a, E4_1.C(0) != 0);
    ohneLoesung(k.mangel);

    // 4. The wedge through the far edge over the whole wall.
    const double ew = H * H * d(E4_1.GAZ(0)) / 2 * k.KGZ + H * H * d(E4_1.GAX(0)) / 2 * k.KGX + d(E5_1.PV) * H * k.KV
                      + d(E5_1.PH) * H * k.KH + pv * k.KVS + phl * k.KHS + H * d(E4_1.C(0)) * k.KC
                      + H * d(E4_1.AD(0)) * k.KAA;

    // 5. The governing wedge and its coefficients on the piece's loads.
    const double theta0 = d(A4.TH(0));
    double kvs = 0, khs = 0;
    if (theta0 <= theta) {
        const double ec = d(EEGR) + pv * d(A4.KVS(0)) + phl * d(A4.KHS(0));
        if (ec >= ew) {
            kvs = d(A4.KVS(0));
            khs = d(A4.KHS(0));
        } else {
            kvs = k.KVS;
            khs = k.KHS;
        }
    } else if (ew > d(EEGR)) {
        kvs = k.KVS;
        khs = k.KHS;
    }
    const double esh = phl * khs;

    if ((!vertikal || kvs == 0) && esh == 0)
        return;

    // 7. The band of the wall the piece loads: from the line falling from
    // the near edge at φ to the line from the far edge at θ0, each cut with
    // the back of the wall.
    const std::optional<float> oben = wandtiefe(xs0, ph, al, be);
    ohneLoesung(bandOberkanteMangel(oben, E2.ETYP == QLatin1String("AE")));
    A6.ZO(j) = *oben;
    // The critical plane along the wall (at the limit wall friction) takes
    // the band down to the foot.
    A6.ZU(j) = wandtiefe(xs1, theta0, al, be).value_or(ZFUSS);
    if (A6.ZU(j) > ZFUSS)
        A6.ZU(j) = ZFUSS;

    // 8. The ordinates at the band's top and bottom.
    const double dz = d(A6.ZU(j)) - d(A6.ZO(j));
    if (dz == 0)
        return;
    // The vertical load's share runs as the piece's ordinates, the near one
    // at the top, its area the coefficient times the load's resultant: a
    // load whose ordinates cancel keeps its couple.
    const double breite = xs1 - xs0;
    const double top = kvs * breite * p0 / dz + div(2 * esh, dz);
    const double bottom = kvs * breite * p1 / dz;
    const double w = d(OMEG(1, 0));
    A6.ESO(j) = single(top);
    A6.ESOV(j) = single(d(A6.ESO(j)) * std::sin(w));
    A6.ESOH(j) = single(d(A6.ESO(j)) * std::cos(w));
    A6.ESU(j) = single(bottom);
    A6.ESUV(j) = single(d(A6.ESU(j)) * std::sin(w));
    A6.ESUH(j) = single(d(A6.ESU(j)) * std::cos(w));
}

void clsBERECHNEN::streifenaddieren(int j)
{
    const float zo = A6.ZO(j), zu = A6.ZU(j), eo = A6.ESO(j), eu = A6.ESU(j);
    if (eo == 0 && eu == 0)
        return;

    // A point of the diagram: depth and ordinate just above (0) and just
    // below (1) it.
    struct Punkt {
        float z0, z1, e0, e1;
    };
    const int np = A2.ZE.UBound(2);
    std::vector<Punkt> alt;
    for (int k = 0; k <= np; ++k)
        alt.push_back({A2.ZE(0, k), A2.ZE(1, k), A2.E(0, k), A2.E(1, k)});
    std::vector<Punkt> neu{alt[0]};

    // The ordinate of the previous diagram at depth z between the nearest
    // point above and the nearest point below.
    auto interpoliert = [&](float z) {
        float za = -0.01f, ea = 0, zb = checked::add(ZFUSS, 0.01f), eb = 0;
        for (const Punkt& p : alt) {
            if (p.z1 < z && p.z1 > za) {
                za = p.z1;
                ea = p.e1;
            }
        }
        for (const Punkt& p : alt) {
            if (p.z0 > z && p.z0 < zb) {
                zb = p.z0;
                eb = p.e0;
            }
        }
        return single(d(ea) - div(d(ea) - d(eb), d(za) - d(zb)) * (d(za) - d(z)));
    };

    if (zo != 0) {
        bool found = false;
        for (int k = 1; k <= np; ++k)
            if (alt[k].z0 < zo)
                neu.push_back(alt[k]);
        for (int k = 1; k <= np; ++k)
            if (alt[k].z0 == zo) {
                neu.push_back({alt[k].z0, alt[k].z1, alt[k].e0, checked::add(alt[k].e1, eo)});
                found = true;
            }
        if (!found) {
            const float e = interpoliert(zo);
            neu.push_back({zo, zo, e, checked::add(e, eo)});
        }
    } else {
        neu[0].z1 = 0;
        neu[0].e1 = checked::add(alt[0].e1, eo);
    }

    const double s = div(d(eu) - d(eo), d(zu) - d(zo));
    for (const Punkt& p : alt)
        if (zo < p.z0 && p.z0 < zu) {
            const float raise = single(d(eo) + s * (d(p.z0) - d(zo)));
            neu.push_back({p.z0, p.z1, checked::add(p.e0, raise), checked::add(p.e1, raise)});
        }

    if (vb::roundHalfEven(d(zu), 2) == vb::roundHalfEven(d(ZFUSS), 2)) {
        neu.push_back({ZFUSS, ZFUSS, checked::add(alt[np].e0, eu), 0});
    } else {
        bool found = false;
        for (int k = 1; k <= np; ++k)
            if (alt[k].z0 == zu) {
                neu.push_back({alt[k].z0, alt[k].z1, checked::add(alt[k].e0, eu), alt[k].e1});
                found = true;
            }
        if (!found) {
            const float e = interpoliert(zu);
            neu.push_back({zu, zu, checked::add(e, eu), e});
        }
        for (int k = 1; k <= np; ++k)
            if (alt[k].z0 > zu)
                neu.push_back(alt[k]);
    }

    const int n = static_cast<int>(neu.size()) - 1;
    A2.ZE.ReDim(1, n);
    A2.E.ReDim(1, n);
    for (int i = 0; i <= n; ++i) {
        A2.ZE(0, i) = neu[i].z0;
        A2.ZE(1, i) = neu[i].z1;
        A2.E(0, i) = neu[i].e0;
        A2.E(1, i) = neu[i].e1;
    }
}
