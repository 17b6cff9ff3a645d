// The general earth-pressure theory of clsBERECHNEN (creep pressure
// included): at every depth step the plane slip surface whose wedge gives
// the largest force, searched by bisection on the force's derivative in
// sub-intervals of the slip angle; ordinates as difference quotients of the
// forces, the tension zone, the minimum earth pressure and the resultant.
#include "clsBERECHNEN.h"

#include "Checked.h"
#include "Einheiten.h"
#include "ErrorBox.h"
#include "Rechentabelle.h"
#include "vb.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

using checked::div;
using checked::single;

double d(float x)
{
    return static_cast<double>(x);
}

// More sub-intervals than this per depth step would keep the program busy
// for minutes without a better result.
constexpr double kMaxSubIntervals = 10000;

// How close the search comes to the slip angle of the greatest force, rad.
constexpr float kNullstelleGenau = 0.0001f;

// Where the terms of the force that grow beyond every bound towards a limit
// plane sum to less than this part of the loads, they cancel: the force has
// a finite limit there. Angles are Singles, good to about 1e-7 rad: terms
// that cancel for the angles as entered leave a sum of that order.
constexpr double kAufhebung = 1e-6;

// Where the greatest wedge of a sub-interval needs tension in its slip
// plane, the slip-plane force is sampled this often across the
// sub-interval to find the planes on which it pushes.
constexpr int kQProben = 32;

// The loads on the wedge, in the order of their coefficients' columns.
enum Last { Gewicht, WichteX, Auflast, Horizontallast, StreifenV, StreifenH, Kohaesion, Adhaesion, Lasten };
using Glieder = std::array<double, Lasten>;

// The coefficients of the unit weights, the surcharges and the cohesion
// divide by sin(ϑ − β)·cos(ψ − ϑ): their loads grow with the wedge towards
// the terrain. Those of the strip resultants and the adhesion divide by
// cos(ψ − ϑ) alone.
constexpr std::array<bool, Lasten> kUeberSinus{true, true, true, true, false, false, true, false};

// The columns of A7 that hold the coefficients of E, by load.
constexpr std::array<const char*, Lasten> kBeiwertSpalten{"KGZ", "KGX", "KV", "KH", "KVS", "KHS", "KC", "KA"};

// The numerators of the coefficients of the earth-pressure force E and of
// the slip-plane force Q on the plane ϑ, from the polygon of the wedge's
// forces: the loads, the cohesion along the slip plane and the adhesion
// along the wall, both holding the wedge up, are balanced by E from the
// wall, inclined by α + δ, and Q from the slip plane, turned by φ from its
// normal. E is the loads' part across Q's direction, Q their part across
// E's, both over the sine of the angle between E and Q, cos(ψ − ϑ).
struct Zaehler {
    Glieder e, q;
};

Zaehler zaehler(double th, double al, double be, double ph, double de)
{
    const double cal = std::cos(al), cat = std::cos(al - th), s = std::sin(th - ph), c = std::cos(th - ph);
    const double cd = std::cos(al + de), sd = std::sin(al + de);
    const double a = div(std::cos(al - be), cal * cal), b = div(std::cos(be), cal);
    const double kohaesion = -div(std::cos(al - be), cal);
    return {{a * cat * s, -a * cat * c, b * cat * s, -b * cat * c, s, -c, kohaesion * std::cos(ph),
             -div(std::sin(th - ph - al), cal)},
            {a * cat * cd, a * cat * sd, b * cat * cd, b * cat * sd, cd, sd, kohaesion * std::sin(th - al - de),
             -div(std::cos(de), cal)}};
}

// The loads at the depth z, each the factor of its coefficient: the unit
// weights times z²/2, the surcharges, the cohesion and the adhesion times
// z, the strip resultants on the wedge as they are.
Glieder lasten(float gaz, float gax, float pv, float ph, double vs, double hs, float c, float ad, double z)
{
    return {d(gaz) * z * z / 2, d(gax) * z * z / 2, d(pv) * z, d(ph) * z, vs, hs, d(c) * z, d(ad) * z};
}

// The terms of a force's numerator on a limit plane, each load's part: the
// terms over sin(ϑ − β)·cos(ψ − ϑ) as they are, those over cos(ψ − ϑ) alone
// times sin(ϑ − β), which is 0 on the terrain's plane.
Glieder grenzGlieder(const Glieder& last, const Glieder& zaehler, double sthbe)
{
    Glieder g{};
    for (int i = 0; i < Lasten; ++i)
        g[i] = last[i] * zaehler[i] * (kUeberSinus[i] ? 1 : sthbe);
    return g;
}

double summe(const Glieder& g)
{
    double s = 0;
    for (const double x : g)
        s += x;
    return s;
}

// The loads' own size, against which a sum counts as 0: a term may vanish
// on the plane, as the weight's does on the wall's.
double betrag(const Glieder& last)
{
    double s = 0;
    for (const double x : last)
        s += std::abs(x);
    return s;
}

} // namespace

// The forces of the wedge on the slip plane th at the depth step J, with
// the coefficients of E by load and what the strip loads give there.
struct clsBERECHNEN::Keil {
    float th = 0;
    double e = 0, q = 0;
    Glieder beiwerte{}, last{};
    float dvs = 0, dhs = 0;
};


void clsBERECHNEN::STREIFENLAST(float& VS_, float& HS_, float& DVS_, float& DHS_, float TH)
{
    const Streifenstuecke::Resultanten r = streifen_->summe(TH);
    VS_ = single(r.vs);
    HS_ = single(r.hs);
    DVS_ = single(r.dvs);
    DHS_ = single(r.dhs);
}

float clsBERECHNEN::THFCT(float THBA)
{
    const double th = d(THBA), al = d(ALRAD), be = d(BERAD), ph = d(PHRAD(0)), de = d(DERAD(0)), psi = d(PHDEAL);
    const double z = d(A2AE.ZE(J));
    const double n = std::cos(psi - th), sthbe = std::sin(th - be), sthph = std::sin(th - ph);
    const double cth = std::cos(th - ph), w = div(std::cos(al - th), sthbe);
    const double a = div(COSALBE, COSAL * COSAL);
    const double n2 = n * n, s2 = sthbe * sthbe;

    const double f1 = div(w * std::cos(psi - ph), n2) - div(COSALBE * sthph, s2 * n);
    const double f2 = div(w * std::sin(ph - psi), n2) - div(COSALBE * cth, s2 * n);
    const double dkgz = a * f1, dkgx = -a * f2;
    const double dkv = COSBEAL * f1, dkh = -COSBEAL * f2;
    const double dkvs = div(std::cos(al + de), n2), dkhs = div(std::sin(al + de), n2);
    const double dkc = div(COSALBE * COSPH * std::cos(2 * th - psi - be), COSAL * s2 * n2);
    const double dka = -div(std::cos(de), COSAL * n2);

    STREIFENLAST(VS, HS, DVS, DHS, THBA);
    const double kvs = div(sthph, n), khs = -div(cth, n);
    const double gz = d(E4_1.GAZ(0)) * z * z / 2, gx = d(E4_1.GAX(0)) * z * z / 2;
    return single(gz * dkgz + gx * dkgx + d(E5_1.PV) * z * dkv + d(E5_1.PH) * z * dkh + d(DVS) * kvs + d(VS) * dkvs
                  + d(DHS) * khs + d(HS) * dkhs + d(E4_1.C(0)) * z * dkc + d(E4_1.AD(0)) * z * dka);
}

void clsBERECHNEN::NULLSTELLE(float bound1, float bound2)
{
    float a = bound1, b = bound2;
    if (a > b)
        std::swap(a, b);
    // The bounds are strip-load edge angles, where the derivative jumps;
    // exactly at one the strip counts as lying on one side of it, which
    // need not be this interval's. The search starts one Single inside each
    // bound, where the derivative is the interval's own.
    if (std::nextafter(a, b) < std::nextafter(b, a)) {
        a = std::nextafter(a, b);
        b = std::nextafter(b, a);
    }
    float fa = THFCT(a);
    const float fb = THFCT(b);
    if (fa > 0 && fb > 0) {
        THKR = b;
        return;
    }
    if (fa < 0 && fb < 0) {
        THKR = a;
        return;
    }
    float m = 0;
    while (b - a > kNullstelleGenau) {
        m = (a + b) / 2;
        const float fm = THFCT(m);
        fa = THFCT(a);
        if (single(d(fa) * d(fm)) > 0)
            a = m;
        else
            b = m;
        if (fm == 0)
            a = b;
    }
    THKR = m != 0 ? m : a;
}

clsBERECHNEN::Suchbereich clsBERECHNEN::suchbereich(float PHDEAL, float AL, float BE)
{
    const double psi = d(PHDEAL), al = d(AL), be = d(BE), rechter = std::numbers::pi / 2;
    // Below the wall's plane the wall's force and the slip plane's are
    // parallel at ψ − 90°; above it at ψ + 90°, which is the wall's plane at
    // δ = −φ.
    const double parallel = psi - rechter;
    const bool beide = null(parallel - be);
    Suchbereich s;
    s.unten = {std::max(be, parallel), parallel < be || beide, parallel > be || beide};
    s.oben = {rechter + al, false, null(psi - al)};
    return s;
}

QStringList clsBERECHNEN::ohneWertAuf(const Ende& ende, float AL, float BE, float PH, float DE)
{
    // A coefficient whose numerator vanishes on the plane too has a finite
    // limit there: the weight's at β = φ (sin(ϑ − φ) = 0) and the weight's
    // and surcharges' on the wall's plane (cos(α − ϑ) = 0).
    const Zaehler z = zaehler(ende.winkel, d(AL), d(BE), d(PH), d(DE));
    QStringList ohne;
    for (int i = 0; i < Lasten; ++i)
        if ((ende.parallel || (ende.gelaende && kUeberSinus[i])) && !null(z.e[i]))
            ohne << QString::fromLatin1(kBeiwertSpalten[i]);
    return ohne;
}

Streifenstuecke::Stueck clsBERECHNEN::kriechkeil(float H, float PH, float BE, float BEK, float DEK, float GAZ,
                                                   float& EK)
{
    const double ph = d(PH), bek = d(BEK), dek = d(DEK);
    const double x = d(H) * std::cos(ph) * div(std::cos(bek), std::sin(ph - bek));
    EK = single(x * x * (std::tan(d(BE)) - std::tan(bek)) / 2 * d(GAZ) * div(std::cos(dek), std::cos(ph - bek + dek)));
    return {0, single(x), 0, single(div(2 * d(EK) * std::cos(ph - bek), x)), 0,
            single(-div(2 * d(EK) * std::sin(ph - bek), x))};
}

QString clsBERECHNEN::keilMangel(const Schicht& w)
{
    // The angles as the branch takes them: for creep pressure the creep
    // plane in place of the terrain.
    const double ph = d(w.PH), al = d(w.AL), de = d(w.DE);
    const bool kriech = E2.ETYP == QLatin1String("KD");
    float be = w.BE, bek = 0, dek = 0;
    if (kriech) {
        // The creep plane is the branch's own input, read here ahead of it.
        tabelle(QStringLiteral("E2")).DTVS(QStringLiteral("BEK"), bek);
        tabelle(QStringLiteral("E2")).DTVS(QStringLiteral("DEK"), dek);
        bek = checked::mul(bek, kRad);
        dek = checked::mul(dek, kRad);
        if (null(std::sin(ph - d(bek))))
            return QStringLiteral("Der Nenner sin(φ − βk) der Breite des Kriechkeils wird 0.");
        if (null(std::cos(d(bek))))
            return QStringLiteral("Der Kriechkeil hat keine Breite (cos βk = 0).");
        if (null(std::cos(ph - d(bek) + d(dek))))
            return QStringLiteral("Der Nenner cos(φ − βk + δk) der Kriechkraft wird 0.");
        be = bek;
    }
    if (null(std::cos(al + de)))
        return QStringLiteral("Der Nenner cos(α + δ) der Kräfte in der Gleitfläche wird 0.");
    if (al + de > std::numbers::pi / 2)
        return lotrechteMangel(QStringLiteral("α + δ > 90°"));
    // Wall friction beyond the friction angle puts the plane on which the
    // wall's force and the slip plane's are parallel between the terrain and
    // the wall, where the force changes sign through every bound.
    const double wandGrenze = d(w.PHDEAL) - al;
    if (wandGrenze < 0 && !null(wandGrenze))
        return wandreibungMangel(true);

    const double cab = std::cos(al - d(be));
    if (cab < 0 || null(cab))
        return keinErdkeilMangel(kriech);
    const Suchbereich bereich = suchbereich(w.PHDEAL, w.AL, be);
    // The strip loads stay bounded towards the terrain's plane; towards the
    // plane of parallel forces along the wall they weigh in.
    std::vector<Streifenstuecke::Stueck> stuecke;
    if (kriech) {
        float ek = 0;
        stuecke.push_back(kriechkeil(E3_2.Z(1), w.PH, w.BE, bek, dek, w.GAZ, ek));
    } else if (bereich.oben.parallel) {
        stueckeLesen();
        for (int i = 0; i < NSTR; ++i)
            stuecke.push_back({XPS(0, i), XPS(1, i), PVS(0, i), PVS(1, i), PHS(0, i), PHS(1, i)});
    }
    if (QString mangel = grenzMangel(w, bereich.unten, be, stuecke); !mangel.isEmpty())
        return mangel;
    return grenzMangel(w, bereich.oben, be, stuecke);
}

QString clsBERECHNEN::grenzMangel(const Schicht& w, const Ende& ende, float BE,
                                  const std::vector<Streifenstuecke::Stueck>& stuecke)
{
    if (!ende.grenze())
        return {};
    // Towards the limit plane E and Q are their numerators over sin(ϑ − β)·
    // cos(ψ − ϑ), which goes to 0 from above: the numerators on the plane,
    // the sums of the terms that grow beyond every bound, decide. E grows
    // beyond every bound where its sum is above 0; the wedges there press on
    // the wall only where Q does not fall beyond every bound with it, for a
    // slip plane that would have to pull is no mechanism of the soil and
    // the search passes it by. (On the plane of parallel forces below the
    // wall's, Q's numerator is E's with the sign turned: a force growing
    // towards it always needs tension.)
    const double th = ende.winkel, al = d(w.AL), be = d(BE), h = d(E3_2.Z(1));
    const Zaehler k = zaehler(th, al, be, d(w.PH), d(w.DE));
    const double sthbe = ende.gelaende ? 0 : std::sin(th - be);
    std::optional<Streifenstuecke> streifen;
    // The depths at which the plane leaves the terrain at an edge of a
    // piece: between them the strip resultants, and the numerators, are
    // quadratic in the depth, as the other terms are throughout.
    std::vector<double> tiefen{0, h};
    if (sthbe != 0 && !stuecke.empty()) {
        streifen.emplace(stuecke, w.AL, BE, div(std::cos(be), std::cos(al)), std::cos(al - be));
        // The exit point lies this far from the top of the wall per metre
        // of depth.
        const double austritt = std::cos(be) * std::cos(th - al) / (std::cos(al) * sthbe);
        for (const Streifenstuecke::Stueck& s : stuecke)
            for (const float x : {s.x0, s.x1})
                if (const double z = d(x) / austritt; z > 0 && z < h)
                    tiefen.push_back(z);
    }
    std::sort(tiefen.begin(), tiefen.end());

    // The loads on the wedge of the plane from the depth z.
    const auto last = [&](double z) {
        Streifenstuecke::Resultanten r;
        if (streifen) {
            streifen->tiefe(single(z));
            streifen->bereich(single(th), single(th));
            r = streifen->summe(single(th));
        }
        return lasten(w.GAZ, w.GAX, E5_1.PV, E5_1.PH, r.vs, r.hs, w.C, w.AD, z);
    };
    const auto unbegrenzt = [&](double z) {
        const Glieder l = last(z);
        const double klein = kAufhebung * betrag(l);
        return summe(grenzGlieder(l, k.e, sthbe)) > klein && summe(grenzGlieder(l, k.q, sthbe)) > -klein;
    };

    // The depths of the wall at which the force has no bound: each stretch
    // between two depths at which the sums are quadratic taken apart at the
    // zeros of those quadratics, and each part taken at its middle.
    // The loads are named as they weigh in the middle of the first part
    // without bound, where their sum is known to be above kAufhebung of
    // them.
    double von = -1, bis = -1, beispiel = -1;
    for (std::size_t i = 0; i + 1 < tiefen.size(); ++i) {
        const double za = tiefen[i], zb = tiefen[i + 1], zm = (za + zb) / 2, halb = (zb - za) / 2;
        if (!(halb > 0))
            continue;
        std::vector<double> u{-1, 1};
        for (const Glieder& zaehlerDerKraft : {k.e, k.q}) {
            const auto f = [&](double z) { return summe(grenzGlieder(last(z), zaehlerDerKraft, sthbe)); };
            const double fa = f(za), fm = f(zm), fb = f(zb);
            // The zeros inside the stretch of f(u) = fm + b·u + c·u²,
            // u = (z − zm)/halb, by the form that keeps its digits however
            // small c is; a zero within the rounding of an end is that end.
            const double b = (fb - fa) / 2, c = (fa + fb) / 2 - fm;
            const auto innen = [&](double r) {
                if (std::abs(r) < 1 - 1e-9)
                    u.push_back(r);
            };
            if (const double disk = b * b - 4 * c * fm; disk > 0) {
                const double q = -(b + std::copysign(std::sqrt(disk), b)) / 2;
                if (c != 0)
                    innen(q / c);
                innen(fm / q);
            }
        }
        std::sort(u.begin(), u.end());
        for (std::size_t j = 0; j + 1 < u.size(); ++j) {
            const double z0 = zm + u[j] * halb, z1 = zm + u[j + 1] * halb;
            if (!(z1 > z0) || !unbegrenzt((z0 + z1) / 2))
                continue;
            if (von < 0) {
                von = z0;
                beispiel = (z0 + z1) / 2;
            }
            bis = z1;
        }
    }
    if (von < 0)
        return {};

    // The loads by name, in the order of their terms with the two strip
    // resultants as one.
    constexpr int Benannte = Lasten - 1;
    const QString namen[Benannte] = {
        QStringLiteral("das Gewicht des Erdkeils"),
        QStringLiteral("die horizontale Wichte γx = %1 kN/m³").arg(vb::singleToText(E4_1.GAX(0))),
        QStringLiteral("die vertikale Flächenlast pv = %1 kN/m²").arg(vb::singleToText(E5_1.PV)),
        QStringLiteral("die horizontale Flächenlast ph = %1 kN/m²").arg(vb::singleToText(E5_1.PH)),
        E2.ETYP == QLatin1String("KD") ? QStringLiteral("die Kriechlast") : QStringLiteral("die Streifenlasten"),
        QStringLiteral("die Kohäsion c = %1 kN/m²").arg(vb::singleToText(E4_1.C(0))),
        QStringLiteral("die Adhäsion a = %1 kN/m²").arg(vb::singleToText(E4_1.AD(0))),
    };
    // A load that is absent, or whose term vanishes on the plane, has a
    // term of 0 or of its rounding.
    const Glieder l = last(beispiel);
    const Glieder e = grenzGlieder(l, k.e, sthbe);
    std::array<double, Benannte> g{};
    for (int i = 0; i < Lasten; ++i)
        g[i < StreifenH ? i : i - 1] += e[i];
    // Some term is above kAufhebung of the loads over the number of terms:
    // one load is always named as driving.
    const double klein = std::min(1e-12, kAufhebung / Benannte) * betrag(l);
    QStringList treibend, haltend;
    bool mehrzahl = false;
    for (int i = 0; i < Benannte; ++i) {
        if (g[i] > klein) {
            mehrzahl = !treibend.isEmpty() || (i == StreifenV && E2.ETYP != QLatin1String("KD"));
            treibend << namen[i];
        } else if (g[i] < -klein) {
            haltend << namen[i];
        }
    }
    const QString ort = !ende.gelaende                  ? QStringLiteral("Zur Wandrückseite hin (ϑ → 90° + α, bei δ = −φ)")
                        : E2.ETYP == QLatin1String("KD") ? QStringLiteral("Zur Kriechfläche hin (ϑ → βk)")
                                                         : QStringLiteral("Zur Geländeoberfläche hin (ϑ → β)");
    const auto tiefe = [](double z) {
        return vb::Format(z, z < 0.1 ? QStringLiteral("0.0000") : QStringLiteral("0.00"));
    };
    // A depth within the rounding of the top or the foot is that.
    const bool vonOben = von <= 1e-9 * h, bisFuss = bis >= h * (1 - 1e-9);
    const QString wo = vonOben && bisFuss ? QStringLiteral("in jeder Tiefe")
                       : bisFuss          ? QStringLiteral("ab der Tiefe %1 m").arg(tiefe(von))
                       : vonOben          ? QStringLiteral("bis zur Tiefe %1 m").arg(tiefe(bis))
                                 : QStringLiteral("zwischen den Tiefen %1 m und %2 m").arg(tiefe(von), tiefe(bis));
    QString warum = treibend.join(QStringLiteral(" und "));
    warum[0] = warum[0].toUpper();
    warum += mehrzahl ? QStringLiteral(" überwiegen dort") : QStringLiteral(" überwiegt dort");
    warum += haltend.isEmpty() ? QStringLiteral(", nichts hält dagegen")
                               : QStringLiteral(" ") + haltend.join(QStringLiteral(" und "));
    // The weight drives the wedge along the terrain from a depth on: the
    // slope does not stand below it.
    QString boeschung;
    if (ende.gelaende && treibend.contains(namen[Gewicht]) && bisFuss)
        boeschung = vonOben ? QStringLiteral("eine so steile Böschung steht nicht, ")
                            : QStringLiteral("so tief steht die Böschung nicht, ");
    return QStringLiteral("%1 wächst die Erddruckkraft %2 über alle Grenzen: %3; %4es gibt keinen endlichen "
                          "Erddruck.")
        .arg(ort, wo, warum, boeschung);
}

bool clsBERECHNEN::allgemein(ErrorTrap& trap)
{
    KRIECH = E2.ETYP == QLatin1String("KD") ? 1 : 0;
    if (!trap.step([&] { tabelle(QStringLiteral("E2")).DTVI(QStringLiteral("NY"), E2.NY); }))
        return false;

    // What the depth steps need of the input, asked before anything is
    // sized or searched.
    if (E2.NY < 1)
        return hinweis(QStringLiteral("Die Unterteilung der Wandrückseite (NY = %1) muss mindestens 1 sein. "
                                      "Es wurde nichts berechnet.")
                           .arg(E2.NY));

    const bool prepared =
        trap.step([&] {
            for (VbArray<float>* a : {&A7.EA, &QA, &A7.TH, &A7.EAH, &A7.EAV, &A7.KGZ, &A7.KGX, &A7.KV, &A7.KH,
                                      &A7.KVS, &A7.KHS, &A7.KC, &A7.KA})
                a->ReDim(E2.NY);
            A7.QZUG.ReDim(E2.NY + 1);
            A7.OHNE.ReDim(E2.NY);
        })
        && trap.step([&] {
               if (KRIECH == 1) {
                   float bek = 0, dek = 0;
                   tabelle(QStringLiteral("E2")).DTVS(QStringLiteral("BEK"), bek);
                   tabelle(QStringLiteral("E2")).DTVS(QStringLiteral("DEK"), dek);
                   BEKRAD = checked::mul(bek, kRad);
                   DEKRAD = checked::mul(dek, kRad);
               }
           })
        && trap.step([&] { ZFUSS = E3_2.Z(1); })
        && trap.step([&] {
               // Each end of the range taken 0.0001° inside, where the
               // force has a value; a limit plane's finite limit differs
               // from it by less than the search's resolution.
               SUCH = suchbereich(PHDEAL, ALRAD, KRIECH == 1 ? BEKRAD : BERAD);
               const double innen = 0.0001 * d(kRad);
               THO = single(SUCH.oben.winkel - innen);
               THU = single(SUCH.unten.winkel + innen);
           })
        && trap.step([&] {
               DTHMAX = checked::mul(E2.MAXDETH, kRad);
               DEAL = DERAD(0) + ALRAD;
           });
    if (!prepared)
        return false;
    // A sub-interval of no width would never reach the end of the range.
    const double range = d(THO) - d(THU);
    if (!(DTHMAX > 0) || range / d(DTHMAX) > kMaxSubIntervals)
        return hinweis(QStringLiteral("Das größte Winkelintervall MAXDETH (%1°) ist zu klein; es muss mindestens "
                                      "%2° betragen. Es wurde nichts berechnet.")
                           .arg(vb::singleToText(E2.MAXDETH),
                                vb::Format(range / kMaxSubIntervals / d(kRad), QStringLiteral("0.000"))));

    // Strip loads; for creep pressure the creep wedge as one triangular piece.
    if (!trap.step([&] {
            if (KRIECH == 0) {
                stueckeLesen();
                return;
            }
            NSTR = 1;
            for (VbArray2<float>* a : {&XPS, &PVS, &PHS})
                a->ReDim(1, 1);
            const Streifenstuecke::Stueck kriechlast =
                kriechkeil(ZFUSS, PHRAD(0), BERAD, BEKRAD, DEKRAD, E4_1.GAZ(0), EK);
            XPS(1, 0) = kriechlast.x1;
            PVS(1, 0) = kriechlast.pv1;
            PHS(1, 0) = kriechlast.ph1;
            BERAD = BEKRAD;
        }))
        return false;

    if (!trap.step([&] {
            COSAL = std::cos(d(ALRAD));
            COSALBE = std::cos(d(ALRAD) - d(BERAD));
            COSPH = std::cos(d(PHRAD(0)));
            COSBEAL = div(std::cos(d(BERAD)), COSAL);
        }))
        return false;
    if (!trap.must([&] {
            std::vector<Streifenstuecke::Stueck> stuecke;
            for (int i = 0; i < NSTR; ++i)
                stuecke.push_back({XPS(0, i), XPS(1, i), PVS(0, i), PVS(1, i), PHS(0, i), PHS(1, i)});
            streifen_.emplace(std::move(stuecke), ALRAD, BERAD, COSBEAL, COSALBE);
        }))
        return false;

    return tiefenstufen(trap) && ordinatenAE(trap) && (E2.MINE != 1 || mindestErddruckAE(trap))
           && resultanteAE(trap);
}

clsBERECHNEN::Keil clsBERECHNEN::keil(float TH)
{
    STREIFENLAST(VS, HS, DVS, DHS, TH);
    const double th = d(TH), z = d(A2AE.ZE(J));
    const Zaehler zl = zaehler(th, d(ALRAD), d(BERAD), d(PHRAD(0)), d(DERAD(0)));
    const double n = std::cos(d(PHDEAL) - th), sthbe = std::sin(th - d(BERAD));
    Keil k;
    k.th = TH;
    k.dvs = DVS;
    k.dhs = DHS;
    k.last = lasten(E4_1.GAZ(0), E4_1.GAX(0), E5_1.PV, E5_1.PH, d(VS), d(HS), E4_1.C(0), E4_1.AD(0), z);
    for (int i = 0; i < Lasten; ++i) {
        const double nenner = kUeberSinus[i] ? sthbe * n : n;
        k.beiwerte[i] = div(zl.e[i], nenner);
        k.e += k.last[i] * k.beiwerte[i];
        k.q += k.last[i] * div(zl.q[i], nenner);
    }
    return k;
}

float clsBERECHNEN::qGrenze(float drueckt, float zieht)
{
    // Halved until the two are neighbouring Singles.
    for (;;) {
        const float m = drueckt + (zieht - drueckt) / 2;
        if (m == drueckt || m == zieht)
            return drueckt;
        (keil(m).q >= 0 ? drueckt : zieht) = m;
    }
}

clsBERECHNEN::Keil clsBERECHNEN::teilintervall()
{
    NULLSTELLE(THIO, THIU);
    const Keil gesucht = keil(THKR);
    if (gesucht.q >= 0)
        return gesucht;
    // The greatest wedge of the sub-interval needs tension in its slip
    // plane: the greatest among the planes on which Q pushes, each stretch
    // of them searched on its own and taken at its ends too, where the
    // force need not have a level tangent.
    std::vector<std::pair<float, float>> stuecke;
    float vorige = THIU, anfang = THIU;
    bool drueckt = keil(THIU).q >= 0;
    for (int i = 1; i <= kQProben; ++i) {
        const float th = i == kQProben ? THIO : single(d(THIU) + (d(THIO) - d(THIU)) * i / kQProben);
        const bool jetzt = keil(th).q >= 0;
        if (jetzt && !drueckt)
            anfang = qGrenze(th, vorige);
        else if (!jetzt && drueckt)
            stuecke.emplace_back(anfang, qGrenze(vorige, th));
        drueckt = jetzt;
        vorige = th;
    }
    if (drueckt)
        stuecke.emplace_back(anfang, THIO);
    std::optional<Keil> bester;
    for (const auto& [unten, oben] : stuecke) {
        NULLSTELLE(oben, unten);
        for (const float th : {THKR, unten, oben})
            if (const Keil k = keil(th); k.q >= 0 && (!bester || k.e > bester->e))
                bester = k;
    }
    return bester ? *bester : gesucht;
}

const clsBERECHNEN::Ende* clsBERECHNEN::grenzEbene(float TH) const
{
    for (const Ende* ende : {&SUCH.unten, &SUCH.oben})
        if (ende->grenze() && std::abs(d(TH) - ende->winkel) < kNullstelleGenau)
            return ende;
    return nullptr;
}

bool clsBERECHNEN::qOhneWert(const Keil& k) const
{
    // On a limit plane of the range Q has the sum of its terms that grow
    // beyond every bound as its numerator; where they do not cancel it has
    // no finite value, though E may have one.
    const Ende* ende = grenzEbene(k.th);
    if (!ende)
        return false;
    const double be = d(BERAD), sthbe = ende->gelaende ? 0 : std::sin(ende->winkel - be);
    const Zaehler zl = zaehler(ende->winkel, d(ALRAD), be, d(PHRAD(0)), d(DERAD(0)));
    return std::abs(summe(grenzGlieder(k.last, zl.q, sthbe))) > kAufhebung * betrag(k.last);
}

bool clsBERECHNEN::tiefenstufen(ErrorTrap& trap)
{
    A2AE.ZE.ReDim(0);
    A2AE.ZE(0) = 0;
    K = 0;
    for (J = 1; J <= E2.NY; ++J) {
        A2AE.ZE.ReDimPreserve(J);
        if (!trap.step([&] {
                A2AE.ZE(J) = checked::mul(checked::div(ZFUSS, static_cast<float>(E2.NY)), static_cast<float>(J));
                streifen_->tiefe(A2AE.ZE(J));
            }))
            return false;
        THIO = THO;
        THIU = THU;
        // Whether a wedge pressed on the wall here only with tension in its
        // slip plane.
        bool zug = false;
        for (;;) {
            Keil kandidat;
            const bool searched = trap.step([&] {
                const bool present = XPS(0, 0) != 0 || XPS(1, 0) != 0 || NSTR != 1;
                if (present) {
                    THIU = streifen_->kanteUnter(THIO, THIU);
                    if (single(d(THIO) - d(THIU)) > DTHMAX)
                        THIU = THIO - DTHMAX;
                } else {
                    THIU = THIO - DTHMAX;
                    if (THIU < THU)
                        THIU = THU;
                }
                streifen_->bereich(THIO, THIU);
            }) && trap.step([&] {
                kandidat = teilintervall();
                THKR = kandidat.th;
            }) && trap.step([&] {
                const float e = single(kandidat.e);
                // A slip plane that would have to pull the wedge is no
                // mechanism of the soil: its wedge does not govern.
                if (kandidat.q < 0) {
                    zug = zug || e > 0;
                } else if (e > A7.EA(J)) {
                    A7.EA(J) = e;
                    QA(J) = single(kandidat.q);
                    A7.TH(J) = kandidat.th;
                    for (int i = 0; i < Lasten; ++i)
                        beiwert(i)(J) = single(kandidat.beiwerte[i]);
                    // On a limit plane of the range, within the search's
                    // resolution, the coefficients over its vanishing
                    // denominator have no finite value.
                    const Ende* ende = grenzEbene(kandidat.th);
                    A7.OHNE(J) = ende ? ohneWertAuf(*ende, ALRAD, BERAD, PHRAD(0), DERAD(0)) : QStringList{};
                }
                if (J == E2.NY) {
                    for (VbArray<float>* a : {&A8.THG, &A8.EG, &A8.DRVF, &A8.DRHF})
                        a->ReDimPreserve(K);
                    A8.QG.ReDimPreserve(K);
                    A8.THG(K) = kandidat.th;
                    A8.EG(K) = e;
                    if (qOhneWert(kandidat))
                        A8.QG(K).reset();
                    else
                        A8.QG(K) = single(kandidat.q);
                    A8.DRVF(K) = kandidat.dvs;
                    A8.DRHF(K) = kandidat.dhs;
                    ++K;
                }
            });
            if (!searched)
                return false;
            if (!(THIU > THU))
                break;
            THIO = THIU;
            THIU = THU;
        }
        // The tension zone: no wedge that the soil can form presses here,
        // one that needs tension in its slip plane would.
        A7.QZUG(J) = zug && !(A7.EA(J) > 0);
    }
    return true;
}

VbArray<float>& clsBERECHNEN::beiwert(int last)
{
    VbArray<float>* spalten[Lasten] = {&A7.KGZ, &A7.KGX, &A7.KV, &A7.KH, &A7.KVS, &A7.KHS, &A7.KC, &A7.KA};
    return *spalten[last];
}

void clsBERECHNEN::komponentenAE(int j)
{
    A2AE.EH(j) = single(d(A2AE.E(j)) * std::cos(d(DEAL)));
    A2AE.EV(j) = single(d(A2AE.E(j)) * std::sin(d(DEAL)));
}

bool clsBERECHNEN::ordinatenAE(ErrorTrap& trap)
{
    const int ny = E2.NY;
    return trap.step([&] {
        // The wedges above a depth press on the wall above it: the force
        // down to a depth is never less than the greatest above it, and
        // each ordinate, its growth over the step, never below 0.
        for (int j = 1; j <= ny; ++j)
            if (A7.EA(j) < A7.EA(j - 1))
                A7.EA(j) = A7.EA(j - 1);
        IZUG = 1;
        while (A7.QZUG(static_cast<int>(IZUG)))
            IZUG += 1;
        for (VbArray<float>* a : {&A2AE.E, &A2AE.EH, &A2AE.EV})
            a->ReDim(ny);
        for (int j = 1; j <= ny; ++j) {
            A2AE.E(j) = single(div(d(A7.EA(j)) - d(A7.EA(j - 1)), d(A2AE.ZE(j)) - d(A2AE.ZE(j - 1))));
            komponentenAE(j);
        }
        const int izug = static_cast<int>(IZUG);
        if (izug < ny - 1) {
            // The first ordinate below the tension zone follows the two
            // below it, but keeps the force that its own step carries.
            const float linear = single(2 * d(A2AE.E(izug + 1)) - d(A2AE.E(izug + 2)));
            if (linear > A2AE.E(izug)) {
                A2AE.E(izug) = linear;
                komponentenAE(izug);
            }
        } else if (izug > 1) {
            // Too few steps below the tension zone to extrapolate from.
            IZUG = static_cast<float>(ny + 1);
        }
        // Without tension every step keeps its own ordinate, however few
        // steps there are.
    });
}

bool clsBERECHNEN::mindestErddruckAE(ErrorTrap& trap)
{
    const int ny = E2.NY;
    return trap.step([&] {
        const double h = d(ZFUSS), dealCos = std::cos(d(DEAL));
        auto emin = [&](int j) { return single(d(E4_2.KAHMIN) * d(E4_1.GAZ(0)) * (d(A2AE.ZE(j)) - h / ny / 2)); };
        bool bomin = false;
        auto ersetzen = [&](int j) {
            const float e = emin(j);
            A2AE.E(j) = single(div(d(e), dealCos));
            A2AE.EH(j) = e;
            A2AE.EV(j) = single(d(A2AE.E(j)) * std::sin(d(DEAL)));
            A7.KGZ(j) = single(div(d(E4_2.KAHMIN), dealCos));
            A7.TH(j) = A7.KGX(j) = A7.KV(j) = A7.KH(j) = A7.KVS(j) = A7.KHS(j) = A7.KC(j) = A7.KA(j) = 0;
            A7.OHNE(j).clear();
            bomin = true;
        };
        for (int j = 1; j <= static_cast<int>(IZUG) - 1; ++j)
            ersetzen(j);
        IZUG = 1;
        for (int j = 1; j <= ny; ++j)
            if (A2AE.EH(j) < emin(j))
                ersetzen(j);
        if (bomin) {
            A2AE.E(0) = 0;
            A2AE.ZE(0) = 0;
            for (int j = 1; j <= ny; ++j)
                A7.EA(j) = single(d(A7.EA(j - 1)) + (d(A2AE.ZE(j)) - d(A2AE.ZE(j - 1))) * d(A2AE.E(j)));
        }
    });
}

bool clsBERECHNEN::resultanteAE(ErrorTrap& trap)
{
    const int ny = E2.NY;
    if (!trap.step([&] {
            for (int j = 1; j <= ny; ++j) {
                A7.EAH(j) = single(d(A7.EA(j)) * std::cos(d(DEAL)));
                A7.EAV(j) = single(d(A7.EA(j)) * std::sin(d(DEAL)));
            }
        }))
        return false;

    // Each positive ordinate stands for the step above its depth; below the
    // tension zone every step counts, whether the force grows in the last
    // one or not.
    if (!trap.step([&] {
            const double dz = div(d(E3_2.Z(1)), static_cast<double>(ny));
            double erh = 0, erv = 0, mzr = 0, mxr = 0;
            for (int j = static_cast<int>(IZUG); j <= ny; ++j) {
                if (A2AE.EH(j) > 0) {
                    erh += dz * d(A2AE.EH(j));
                    mzr += dz * d(A2AE.EH(j)) * (d(A2AE.ZE(j)) - dz / 2);
                }
                if (A2AE.EV(j) > 0) {
                    erv += dz * d(A2AE.EV(j));
                    mxr += dz * d(A2AE.EV(j)) * (d(A2AE.ZE(j)) - dz / 2) * std::tan(d(ALRAD));
                }
            }
            A3.ERH = single(erh);
            A3.ERV = single(erv);
            MZR = single(mzr);
            MXR = single(mxr);
        }))
        return false;
    return trap.step([&] {
               neigung();
               A3.ER = A3.ERH != 0 ? single(div(d(A3.ERH), std::cos(d(A3.OMR)))) : std::abs(A3.ERV);
           })
           && trap.step([&] {
                  A3.ZR = A3.ERH != 0 ? single(d(MZR) / d(A3.ERH)) : 0.0f;
                  A3.XR = A3.ERV != 0 ? single(d(MXR) / d(A3.ERV)) : 0.0f;
              });
}

void clsBERECHNEN::ergebnisseAE()
{
    loeschen({"A2", "A3", "A7", "A8"});

    Rechentabelle& a2 = tabelle(QStringLiteral("A2"));
    Rechentabelle& a7 = tabelle(QStringLiteral("A7"));
    for (int j = 0; j <= E2.NY; ++j) {
        const SPI keys{"I1", j};
        // One ordinate per depth step, in the row of OUE 0 (the column's
        // default): named, the key finds its row through the table's index
        // instead of searching all rows of the data set for every value.
        const SPI ordinate{"OUE", 0, "I1", j};
        A2AE.ZE(j) = oben(A2AE.ZE(j));
        a2.DVTS(QStringLiteral("ZE"), A2AE.ZE(j), ordinate);
        a2.DVTS(QStringLiteral("E"), A2AE.E(j), ordinate);
        a2.DVTS(QStringLiteral("EH"), A2AE.EH(j), ordinate);
        a2.DVTS(QStringLiteral("EV"), A2AE.EV(j), ordinate);
        a7.DVTS(QStringLiteral("EA"), A7.EA(j), keys);
        a7.DVTS(QStringLiteral("EAH"), A7.EAH(j), keys);
        a7.DVTS(QStringLiteral("EAV"), A7.EAV(j), keys);
        a7.DVTS(QStringLiteral("TH"), grad(A7.TH(j)), keys);
        for (int i = 0; i < Lasten; ++i) {
            const QString spalte = QString::fromLatin1(kBeiwertSpalten[i]);
            a7.DVTS(spalte, A7.OHNE(j).contains(spalte) ? std::nullopt : std::optional(beiwert(i)(j)), keys);
        }
        a7.DVTB(QStringLiteral("QZUG"), A7.QZUG(j), keys);
    }

    schreibeResultante();

    Rechentabelle& a8 = tabelle(QStringLiteral("A8"));
    for (int j = 0; j < K; ++j) {
        const SPI keys{"I1", j};
        a8.DVTS(QStringLiteral("THG"), grad(A8.THG(j)), keys);
        a8.DVTS(QStringLiteral("EG"), A8.EG(j), keys);
        a8.DVTS(QStringLiteral("QG"), A8.QG(j), keys);
        a8.DVTS(QStringLiteral("DRVF"), A8.DRVF(j), keys);
        a8.DVTS(QStringLiteral("DRHF"), A8.DRHF(j), keys);
    }
}
