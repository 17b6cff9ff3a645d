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
#include <functional>
#include <memory>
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

// The planes of the range looked at side by side at each depth, to find
// the stationary planes the derivative search may pass by and the planes
// where the slip plane turns from pushing to pulling.
constexpr int kProben = 32;

// The step of the central difference that gives the slopes of the
// numerators on a limit plane, rad: its error, of its square's order, stays
// below the numerators' rounding.
constexpr double kSteigungsSchritt = 1e-5;

// The step of the central difference that gives their curvatures, rad,
// wider, for the difference of differences loses digits with its square.
constexpr double kKruemmungsSchritt = 1e-4;

// How far beside a depth at which the terms of the force that grow towards
// a limit plane cancel the force is taken, as a part of the depth: the
// slip-plane force there has a sign beyond its rounding, the force differs
// from its limit by less than its own rounding.
constexpr double kSeite = 1e-12;

// The bounds of a search, unten below oben, are strip-load edge angles,
// where the derivative jumps; exactly at one the strip counts as lying on
// one side of it, which need not be the searched interval's. A search
// starts one Single inside each bound, where the derivative is the
// interval's own, unless the two are that close.
void einwaerts(float& unten, float& oben)
{
    if (std::nextafter(unten, oben) < std::nextafter(oben, unten)) {
        unten = std::nextafter(unten, oben);
        oben = std::nextafter(oben, unten);
    }
}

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
// E's, both over the sine of the angle between E and Q, n = cos(ψ − ϑ).
struct Zaehler {
    Glieder e, q;
    double n = 0;
};

// The direction of the earth pressure, cos(α + δ) and sin(α + δ). A
// vertical or horizontal earth pressure takes the loads of its own
// direction alone: Q is 0 from them, not their rounding, which would make
// a slip plane that carries nothing pull; and where the pressure is
// vertical, the plane of parallel forces is the plane at φ, on which E's
// numerator vanishes with its denominator, to the same rounding.
struct Richtung {
    double cd, sd;
    // cos(ψ − ϑ) and sin(ψ − ϑ) from s = sin(ϑ − φ) and c = cos(ϑ − φ).
    double cosPsi(double s, double c) const { return cd * c + sd * s; }
    double sinPsi(double s, double c) const { return sd * c - cd * s; }
};

Richtung richtung(double al, double de)
{
    const auto gerundet = [](double x) { return clsBERECHNEN::null(x) ? 0.0 : x; };
    return {gerundet(std::cos(al + de)), gerundet(std::sin(al + de))};
}

Zaehler zaehler(double th, double al, double be, double ph, double de)
{
    const double cal = std::cos(al), cat = std::cos(al - th), s = std::sin(th - ph), c = std::cos(th - ph);
    const Richtung r = richtung(al, de);
    const double cd = r.cd, sd = r.sd;
    const double a = div(std::cos(al - be), cal * cal), b = div(std::cos(be), cal);
    const double kohaesion = -div(std::cos(al - be), cal);
    return {{a * cat * s, -a * cat * c, b * cat * s, -b * cat * c, s, -c, kohaesion * std::cos(ph),
             -div(std::sin(th - ph - al), cal)},
            {a * cat * cd, a * cat * sd, b * cat * cd, b * cat * sd, cd, sd,
             kohaesion * (std::sin(th) * cd - std::cos(th) * sd), -div(std::cos(de), cal)},
            r.cosPsi(s, c)};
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
    // Whether the slip plane pushes the wedge.
    bool drueckt() const { return q >= 0; }
};

struct clsBERECHNEN::Auswahl {
    std::optional<Keil> drueckt;
    Keil gesucht;
    bool zieht = false;
    // The sub-interval's plane in the samples of the search.
    const Keil& vertreter() const { return drueckt ? *drueckt : gesucht; }
};

// The terms of E and Q that grow beyond every bound towards a limit plane
// of the range, summed on the plane, as functions of the depth of the wall
// point.
struct clsBERECHNEN::Grenzverlauf {
    double h = 0, sthbe = 0;
    // The numerators on the plane and their slopes by ϑ there, and the
    // curvatures of Q's.
    Zaehler zaehler, steigung;
    Glieder kruemmungQ{};
    // Whether the earth pressure is vertical, α + δ = 90°.
    bool lotrecht = false;
    // The loads on the wedge of the plane from the depth z.
    std::function<Glieder(double)> last;
    // The top, the foot, the depths at which the plane leaves the terrain at
    // an edge of a strip piece and the zeros of either sum between them, in
    // order: each sum keeps its sign between two of them.
    std::vector<double> stellen;
    double e(double z) const;
    double q(double z) const;
    // The depths inside the wall at which the terms of E cancel: the force
    // has its finite limit on the plane there, and between the depth steps
    // it may be greatest there.
    std::vector<double> aufhebungen() const;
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
    const double th = d(THBA), al = d(ALRAD), be = d(BERAD), ph = d(PHRAD(0)), de = d(DERAD(0));
    const double z = ZKEIL;
    const Richtung r = richtung(al, de);
    const double sthbe = std::sin(th - be), sthph = std::sin(th - ph), cth = std::cos(th - ph);
    const double n = r.cosPsi(sthph, cth), w = div(std::cos(al - th), sthbe);
    const double a = div(COSALBE, COSAL * COSAL);
    const double n2 = n * n, s2 = sthbe * sthbe;

    // cos(ψ − φ) = cos(α + δ), sin(φ − ψ) = −sin(α + δ) and cos(2ϑ − ψ − β)
    // = cos(ϑ − β)·cos(ψ − ϑ) + sin(ϑ − β)·sin(ψ − ϑ).
    const double f1 = div(w * r.cd, n2) - div(COSALBE * sthph, s2 * n);
    const double f2 = div(-w * r.sd, n2) - div(COSALBE * cth, s2 * n);
    const double dkgz = a * f1, dkgx = -a * f2;
    const double dkv = COSBEAL * f1, dkh = -COSBEAL * f2;
    const double dkvs = div(r.cd, n2), dkhs = div(r.sd, n2);
    const double cos2 = std::cos(th - be) * n + sthbe * r.sinPsi(sthph, cth);
    const double dkc = div(COSALBE * COSPH * cos2, COSAL * s2 * n2);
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
    einwaerts(a, b);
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

clsBERECHNEN::Suchbereich clsBERECHNEN::suchbereich(float PHDEAL, float AL, float BE, std::optional<float> AB)
{
    const double psi = d(PHDEAL), al = d(AL), be = d(BE), rechter = std::numbers::pi / 2;
    // Below the wall's plane the wall's force and the slip plane's are
    // parallel at ψ − 90°; above it at ψ + 90°, which is the wall's plane at
    // δ = −φ.
    const double parallel = psi - rechter;
    const bool beide = null(parallel - be);
    Suchbereich s;
    s.unten = {std::max(be, parallel), parallel < be || beide, parallel > be || beide};
    if (AB && d(*AB) > s.unten.winkel && !null(d(*AB) - s.unten.winkel))
        s.unten = {d(*AB), false, false};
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
        const float bekGrad = bek;
        bek = checked::mul(bek, kRad);
        dek = checked::mul(dek, kRad);
        // The creep load is the weight of the soil between the terrain and
        // the creep plane: above a creep plane steeper than the terrain
        // there is none, it would lift the wedge.
        if (bek > w.BE && !null(d(bek) - d(w.BE)))
            return QStringLiteral("Die Kriechfläche ist steiler geneigt als das Gelände (βk = %1° > β = %2°): Über ihr "
                                  "liegt kein Kriechkeil.")
                .arg(vb::singleToText(bekGrad), vb::singleToText(E3_1.BE));
        if (!(d(bek) < ph) || null(std::sin(ph - d(bek))))
            return QStringLiteral("Die Kriechfläche ist so steil wie der Reibungswinkel oder steiler (βk = %1°): Die "
                                  "Ebene unter φ vom Wandfuß erreicht sie nicht, der Kriechkeil hat keine Breite.")
                .arg(vb::singleToText(bekGrad));
        if (null(std::cos(d(bek))))
            return QStringLiteral("Der Kriechkeil hat keine Breite (cos βk = 0).");
        if (null(std::cos(ph - d(bek) + d(dek))))
            return QStringLiteral("Der Nenner cos(φ − βk + δk) der Kriechkraft wird 0.");
        be = bek;
    }
    // Along the wall, α + δ = 90°, the wedge still has its polygon.
    if (al + de > std::numbers::pi / 2 && !null(std::cos(al + de)))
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
    const Suchbereich bereich = suchbereich(w.PHDEAL, w.AL, be, kriech ? std::optional(w.PH) : std::nullopt);
    // Creep pressure's planes rise from φ to the back of the wall.
    if (!(bereich.oben.winkel > bereich.unten.winkel) || null(bereich.oben.winkel - bereich.unten.winkel))
        return QStringLiteral("Die Wandrückseite ist so flach wie der Reibungswinkel oder flacher (90° + α ≤ φ): "
                              "Zwischen der Ebene unter φ und der Wand liegt keine Gleitfläche des Kriechkeils.");
    // The strip loads are bounded on every wedge; towards a plane of
    // parallel forces they weigh in with the other loads.
    std::vector<Streifenstuecke::Stueck> stuecke;
    if (kriech) {
        float ek = 0;
        stuecke.push_back(kriechkeil(E3_2.Z(1), w.PH, w.BE, bek, dek, w.GAZ, ek));
    } else {
        stueckeLesen();
        for (int i = 0; i < NSTR; ++i)
            stuecke.push_back({XPS(0, i), XPS(1, i), PVS(0, i), PVS(1, i), PHS(0, i), PHS(1, i)});
    }
    if (QString mangel = grenzMangel(w, bereich.unten, be, stuecke); !mangel.isEmpty())
        return mangel;
    return grenzMangel(w, bereich.oben, be, stuecke);
}

clsBERECHNEN::Grenzverlauf clsBERECHNEN::grenzverlauf(const Schicht& w, const Ende& ende, float BE,
                                                      const std::vector<Streifenstuecke::Stueck>& stuecke) const
{
    Grenzverlauf g;
    const double th = ende.winkel, al = d(w.AL), be = d(BE), ph = d(w.PH), de = d(w.DE);
    g.h = d(E3_2.Z(1));
    g.zaehler = zaehler(th, al, be, ph, de);
    const Zaehler vor = zaehler(th + kSteigungsSchritt, al, be, ph, de);
    const Zaehler nach = zaehler(th - kSteigungsSchritt, al, be, ph, de);
    const Zaehler weitVor = zaehler(th + kKruemmungsSchritt, al, be, ph, de);
    const Zaehler weitNach = zaehler(th - kKruemmungsSchritt, al, be, ph, de);
    const double h2 = kKruemmungsSchritt * kKruemmungsSchritt;
    for (int i = 0; i < Lasten; ++i) {
        g.steigung.e[i] = (vor.e[i] - nach.e[i]) / (2 * kSteigungsSchritt);
        g.steigung.q[i] = (vor.q[i] - nach.q[i]) / (2 * kSteigungsSchritt);
        g.kruemmungQ[i] = (weitVor.q[i] - 2 * g.zaehler.q[i] + weitNach.q[i]) / h2;
    }
    g.sthbe = ende.gelaende ? 0 : std::sin(th - be);
    g.lotrecht = richtung(al, de).cd == 0;
    // The depths at which the plane leaves the terrain at an edge of a
    // piece: between them the strip resultants, and the numerators, are
    // quadratic in the depth, as the other terms are throughout. A plane
    // along the terrain never leaves it: every piece lies wholly on its
    // wedge.
    std::vector<double> tiefen{0, g.h};
    std::shared_ptr<Streifenstuecke> streifen;
    double vGanz = 0, hGanz = 0;
    if (ende.gelaende) {
        for (const Streifenstuecke::Stueck& s : stuecke) {
            vGanz += (d(s.pv0) + d(s.pv1)) / 2 * (d(s.x1) - d(s.x0));
            hGanz += (d(s.ph0) + d(s.ph1)) / 2 * (d(s.x1) - d(s.x0));
        }
    } else if (!stuecke.empty()) {
        streifen = std::make_shared<Streifenstuecke>(stuecke, w.AL, BE, div(std::cos(be), std::cos(al)),
                                                     std::cos(al - be));
        // The exit point lies this far from the top of the wall per metre
        // of depth.
        const double austritt = std::cos(be) * std::cos(th - al) / (std::cos(al) * g.sthbe);
        for (const Streifenstuecke::Stueck& s : stuecke)
            for (const float x : {s.x0, s.x1})
                if (const double z = d(x) / austritt; z > 0 && z < g.h)
                    tiefen.push_back(z);
    }
    std::sort(tiefen.begin(), tiefen.end());

    const float pv = E5_1.PV, phl = E5_1.PH, thf = single(th);
    g.last = [=](double z) {
        double vs = vGanz, hs = hGanz;
        if (streifen) {
            streifen->tiefe(single(z));
            streifen->bereich(thf, thf);
            const Streifenstuecke::Resultanten r = streifen->summe(thf);
            vs = r.vs;
            hs = r.hs;
        }
        return lasten(w.GAZ, w.GAX, pv, phl, vs, hs, w.C, w.AD, z);
    };

    // Each stretch between two depths at which the sums are quadratic
    // taken apart at the zeros of those quadratics: the sums keep their
    // sign between the depths so found.
    g.stellen = tiefen;
    for (std::size_t i = 0; i + 1 < tiefen.size(); ++i) {
        const double za = tiefen[i], zb = tiefen[i + 1], zm = (za + zb) / 2, halb = (zb - za) / 2;
        if (!(halb > 0))
            continue;
        for (const Glieder* zaehlerDerKraft : {&g.zaehler.e, &g.zaehler.q}) {
            const auto f = [&](double z) { return summe(grenzGlieder(g.last(z), *zaehlerDerKraft, g.sthbe)); };
            const double fa = f(za), fm = f(zm), fb = f(zb);
            // The zeros inside the stretch of f(u) = fm + b·u + c·u²,
            // u = (z − zm)/halb, by the form that keeps its digits however
            // small c is; a zero within the rounding of an end is that end.
            const double b = (fb - fa) / 2, c = (fa + fb) / 2 - fm;
            const auto innen = [&](double r) {
                if (std::abs(r) < 1 - 1e-9)
                    g.stellen.push_back(zm + r * halb);
            };
            if (const double disk = b * b - 4 * c * fm; disk > 0) {
                const double q = -(b + std::copysign(std::sqrt(disk), b)) / 2;
                if (c != 0)
                    innen(q / c);
                innen(fm / q);
            }
        }
    }
    std::sort(g.stellen.begin(), g.stellen.end());
    return g;
}

double clsBERECHNEN::Grenzverlauf::e(double z) const
{
    return summe(grenzGlieder(last(z), zaehler.e, sthbe));
}

double clsBERECHNEN::Grenzverlauf::q(double z) const
{
    return summe(grenzGlieder(last(z), zaehler.q, sthbe));
}

std::vector<double> clsBERECHNEN::Grenzverlauf::aufhebungen() const
{
    std::vector<double> tiefen;
    for (const double z : stellen)
        if (z > 0 && z < h && std::abs(e(z)) <= kAufhebung * betrag(last(z)))
            tiefen.push_back(z);
    return tiefen;
}

QString clsBERECHNEN::tiefeText(double z)
{
    return vb::Format(z, z < 0.1 ? QStringLiteral("0.0000") : QStringLiteral("0.00"));
}

QString clsBERECHNEN::grenzMangel(const Schicht& w, const Ende& ende, float BE,
                                  const std::vector<Streifenstuecke::Stueck>& stuecke)
{
    if (!ende.grenze())
        return {};
    const Grenzverlauf g = grenzverlauf(w, ende, BE, stuecke);
    if (ende.gelaende && ende.parallel)
        return doppelMangel(g);
    // Towards the limit plane E and Q are their numerators over sin(ϑ − β)·
    // cos(ψ − ϑ), which goes to 0 from above: the numerators on the plane,
    // the sums of the terms that grow beyond every bound, decide. E grows
    // beyond every bound where its sum is above 0; the wedges there press on
    // the wall only where Q does not fall beyond every bound with it, for a
    // slip plane that would have to pull is no mechanism of the soil and
    // the search passes it by. (On the plane of parallel forces below the
    // wall's, Q's numerator is E's with the sign turned: a force growing
    // towards it always needs tension.)
    const auto unbegrenzt = [&](double z) {
        const double klein = kAufhebung * betrag(g.last(z));
        return g.e(z) > klein && g.q(z) > -klein;
    };

    // The depths of the wall at which the force has no bound: each stretch
    // between two depths at which the sums change, taken at its middle.
    // The loads are named as they weigh in the middle of the first part
    // without bound, where their sum is known to be above kAufhebung of
    // them.
    const double h = g.h;
    double von = -1, bis = -1, beispiel = -1;
    for (std::size_t j = 0; j + 1 < g.stellen.size(); ++j) {
        const double z0 = g.stellen[j], z1 = g.stellen[j + 1];
        if (!(z1 > z0) || !unbegrenzt((z0 + z1) / 2))
            continue;
        if (von < 0) {
            von = z0;
            beispiel = (z0 + z1) / 2;
        }
        bis = z1;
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
    const Glieder l = g.last(beispiel);
    const Glieder e = grenzGlieder(l, g.zaehler.e, g.sthbe);
    std::array<double, Benannte> glied{};
    for (int i = 0; i < Lasten; ++i)
        glied[i < StreifenH ? i : i - 1] += e[i];
    // Some term is above kAufhebung of the loads over the number of terms:
    // one load is always named as driving.
    const double klein = std::min(1e-12, kAufhebung / Benannte) * betrag(l);
    QStringList treibend, haltend;
    bool mehrzahl = false;
    for (int i = 0; i < Benannte; ++i) {
        if (glied[i] > klein) {
            mehrzahl = !treibend.isEmpty() || (i == StreifenV && E2.ETYP != QLatin1String("KD"));
            treibend << namen[i];
        } else if (glied[i] < -klein) {
            haltend << namen[i];
        }
    }
    const QString ort = !ende.gelaende                  ? QStringLiteral("Zur Wandrückseite hin (ϑ → 90° + α, bei δ = −φ)")
                        : E2.ETYP == QLatin1String("KD") ? QStringLiteral("Zur Kriechfläche hin (ϑ → βk)")
                                                         : QStringLiteral("Zur Geländeoberfläche hin (ϑ → β)");
    // A depth within the rounding of the top or the foot is that.
    const bool vonOben = von <= 1e-9 * h, bisFuss = bis >= h * (1 - 1e-9);
    const QString wo = vonOben && bisFuss ? QStringLiteral("in jeder Tiefe")
                       : bisFuss          ? QStringLiteral("ab der Tiefe %1 m").arg(tiefeText(von))
                       : vonOben          ? QStringLiteral("bis zur Tiefe %1 m").arg(tiefeText(bis))
                                 : QStringLiteral("zwischen den Tiefen %1 m und %2 m").arg(tiefeText(von), tiefeText(bis));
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

QString clsBERECHNEN::doppelMangel(const Grenzverlauf& g)
{
    // The terrain's plane is the plane of parallel forces too: towards it E
    // and Q are (A + B·ε + C·ε² + …)/sin²ε, ε = ϑ − β, with A the sums on
    // the plane, Q's the negative of E's, and B the slopes there of the
    // terms over sin(ϑ − β)·cos(ψ − ϑ) plus the terms over cos(ψ − ϑ) alone.
    // Where A is not 0 the force grows beyond every bound only on slip
    // planes that pull, or falls beyond every bound. Near a depth at which A
    // is 0 the wedges whose slip plane pushes press with a force that grows
    // as 1/|A|: where A < 0 up to B²/(4|A|) as long as B > 0 and Q's B_Q
    // leaves Q above 0 there, B + B_Q > 0; where A > 0 on the planes
    // ε ≥ A/B_Q, with up to B_Q·(B + B_Q)/A. At that depth itself E is B/ε
    // and Q is B_Q/ε, or Q's C_Q where B_Q is 0: so it is where the earth
    // pressure is vertical and the loads are too, and the slip plane
    // carries nothing of the wedge.
    const auto b = [&](const Glieder& l, const Glieder& zaehler, const Glieder& steigung) {
        double s = 0;
        for (int i = 0; i < Lasten; ++i)
            s += l[i] * (kUeberSinus[i] ? steigung[i] : zaehler[i]);
        return s;
    };
    const auto cQ = [&](const Glieder& l) {
        double s = 0;
        for (int i = 0; i < Lasten; ++i)
            s += l[i] * (kUeberSinus[i] ? g.kruemmungQ[i] / 2 : g.steigung.q[i]);
        return s;
    };
    const std::vector<double>& z = g.stellen;
    for (std::size_t i = 0; i < z.size(); ++i) {
        const Glieder l = g.last(z[i]);
        const double klein = kAufhebung * betrag(l);
        if (std::abs(g.e(z[i])) > klein)
            continue;
        const double be = b(l, g.zaehler.e, g.steigung.e), bq = b(l, g.zaehler.q, g.steigung.q);
        if (!(be + bq > klein))
            continue;
        // The sign of A on either side within the wall.
        bool unter0 = false, ueber0 = false;
        for (const std::size_t n : {i - 1, i + 1}) {
            if (n >= z.size() || !(z[n] != z[i]))
                continue;
            const double a = g.e((z[i] + z[n]) / 2);
            unter0 = unter0 || a < 0;
            ueber0 = ueber0 || a > 0;
        }
        const bool qNull = !(std::abs(bq) > klein) && !(std::abs(cQ(l)) > klein);
        const bool selbst = z[i] > 0 && be > klein && (bq > klein || qNull);
        if (!selbst && !(unter0 && be > klein) && !(ueber0 && bq > klein))
            continue;
        const bool kriech = E2.ETYP == QLatin1String("KD");
        const QString flaeche = kriech ? QStringLiteral("Kriechfläche") : QStringLiteral("Geländeoberfläche");
        const QString winkel = kriech ? QStringLiteral("βk") : QStringLiteral("β");
        // A is 0 at every depth where it is at each place it may change
        // sign and between them.
        bool ueberall = true;
        for (std::size_t n = 0; n < z.size() && ueberall; ++n)
            for (const double zn : {z[n], n + 1 < z.size() ? (z[n] + z[n + 1]) / 2 : z[n]})
                ueberall = ueberall && !(std::abs(g.e(zn)) > kAufhebung * betrag(g.last(zn)));
        const QString wo = ueberall ? QStringLiteral("in jeder Tiefe")
                           : z[i] > 0 ? QStringLiteral("nahe der Tiefe %1 m").arg(tiefeText(z[i]))
                                      : QStringLiteral("dicht unter der Wandkrone");
        if (g.lotrecht && qNull)
            return QStringLiteral("Der Erddruck ist lotrecht (α + δ = 90°), und die %1 ist so steil wie der "
                                  "Reibungswinkel (%2 = φ): Die Gleitfläche nimmt vom Erdkeil nichts auf, die Wand "
                                  "trägt sein ganzes Gewicht, und zur %1 hin wächst es %3 über alle Grenzen; es gibt "
                                  "keinen endlichen Erddruck.")
                .arg(flaeche, winkel, wo);
        return QStringLiteral("Die %1 ist die Ebene, auf der Erddruck und Gleitflächenkraft parallel sind (%2 = α + δ + "
                              "φ − 90°): Zu ihr hin wächst die Erddruckkraft %3 über alle Grenzen; es gibt keinen "
                              "endlichen Erddruck.")
            .arg(flaeche, winkel, wo);
    }
    return {};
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
               SUCH = KRIECH == 1 ? suchbereich(PHDEAL, ALRAD, BEKRAD, PHRAD(0)) : suchbereich(PHDEAL, ALRAD, BERAD);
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
            // Where the terms that grow towards a limit plane cancel, the
            // force may peak between two depth steps: so sharply where the
            // terrain lies just beside the plane of parallel forces that
            // the steps would miss it.
            const Schicht w{ALRAD, BERAD, PHRAD(0), DERAD(0), PHDEAL, E4_1.GAZ(0), E4_1.GAX(0), E4_1.C(0), E4_1.AD(0)};
            AUFHEBUNG.clear();
            for (const Ende* ende : {&SUCH.unten, &SUCH.oben})
                if (ende->grenze())
                    for (const double z : grenzverlauf(w, *ende, BERAD, stuecke).aufhebungen())
                        AUFHEBUNG.push_back({z, 0.0f});
            streifen_.emplace(std::move(stuecke), ALRAD, BERAD, COSBEAL, COSALBE);
        }))
        return false;

    return tiefenstufen(trap) && ordinatenAE(trap) && (!mitMindestErddruck() || mindestErddruckAE(trap))
           && resultanteAE(trap);
}

clsBERECHNEN::Keil clsBERECHNEN::keil(float TH)
{
    STREIFENLAST(VS, HS, DVS, DHS, TH);
    const double th = d(TH), z = ZKEIL;
    const Zaehler zl = zaehler(th, d(ALRAD), d(BERAD), d(PHRAD(0)), d(DERAD(0)));
    const double n = zl.n, sthbe = std::sin(th - d(BERAD));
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
        (keil(m).drueckt() ? drueckt : zieht) = m;
    }
}

clsBERECHNEN::Auswahl clsBERECHNEN::teilintervall()
{
    Auswahl auswahl;
    const auto nimm = [&](const Keil& k) {
        if (!k.drueckt())
            auswahl.zieht = auswahl.zieht || k.e > 0;
        else if (!auswahl.drueckt || k.e > auswahl.drueckt->e)
            auswahl.drueckt = k;
    };
    NULLSTELLE(THIO, THIU);
    auswahl.gesucht = keil(THKR);
    nimm(auswahl.gesucht);

    // The derivative search finds one plane where the force has a level
    // tangent, which need not be its greatest, nor push. The planes of the
    // sub-interval are looked at side by side, as many as its share of the
    // range asks for, from one Single inside each end as the derivative
    // search starts: the greatest force among those whose slip plane
    // pushes lies on one of them, where the derivative falls through 0
    // between two, or where Q turns from pushing to pulling.
    float unten = THIU, oben = THIO;
    einwaerts(unten, oben);
    const int n = std::max(1, static_cast<int>(std::ceil(kProben * (d(oben) - d(unten)) / (d(THO) - d(THU)))));
    std::vector<float> th(n + 1), f(n + 1);
    std::vector<Keil> k(n + 1);
    for (int i = 0; i <= n; ++i) {
        th[i] = i == 0 ? unten : i == n ? oben : single(d(unten) + (d(oben) - d(unten)) * i / n);
        k[i] = keil(th[i]);
        f[i] = THFCT(th[i]);
        nimm(k[i]);
    }
    for (int i = 0; i < n; ++i) {
        if (f[i] > 0 && f[i + 1] < 0) {
            NULLSTELLE(th[i], th[i + 1]);
            nimm(keil(THKR));
        }
        if (k[i].drueckt() != k[i + 1].drueckt())
            nimm(keil(k[i].drueckt() ? qGrenze(th[i], th[i + 1]) : qGrenze(th[i + 1], th[i])));
    }
    return auswahl;
}

bool clsBERECHNEN::keileSuchen(ErrorTrap& trap, double z, std::vector<Auswahl>& auswahl)
{
    auswahl.clear();
    if (!trap.step([&] {
            ZKEIL = z;
            streifen_->tiefe(single(z));
        }))
        return false;
    THIO = THO;
    THIU = THU;
    for (;;) {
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
            auswahl.push_back(teilintervall());
            THKR = auswahl.back().vertreter().th;
        });
        if (!searched)
            return false;
        if (!(THIU > THU))
            return true;
        THIO = THIU;
        THIU = THU;
    }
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
    std::vector<Auswahl> teile;
    for (J = 1; J <= E2.NY; ++J) {
        A2AE.ZE.ReDimPreserve(J);
        if (!trap.step([&] {
                A2AE.ZE(J) = checked::mul(checked::div(ZFUSS, static_cast<float>(E2.NY)), static_cast<float>(J));
            }))
            return false;
        if (!keileSuchen(trap, d(A2AE.ZE(J)), teile))
            return false;
        const bool stored = trap.step([&] {
            // Whether a wedge pressed on the wall here only with tension in
            // its slip plane: a slip plane that would have to pull the
            // wedge is no mechanism of the soil, its wedge does not govern.
            bool zug = false;
            for (const Auswahl& a : teile) {
                zug = zug || a.zieht;
                if (a.drueckt && single(a.drueckt->e) > A7.EA(J)) {
                    const Keil& k = *a.drueckt;
                    A7.EA(J) = single(k.e);
                    QA(J) = single(k.q);
                    A7.TH(J) = k.th;
                    for (int i = 0; i < Lasten; ++i)
                        beiwert(i)(J) = single(k.beiwerte[i]);
                    // On a limit plane of the range, within the search's
                    // resolution, the coefficients over its vanishing
                    // denominator have no finite value.
                    const Ende* ende = grenzEbene(k.th);
                    A7.OHNE(J) = ende ? ohneWertAuf(*ende, ALRAD, BERAD, PHRAD(0), DERAD(0)) : QStringList{};
                }
                if (J == E2.NY) {
                    const Keil& k = a.vertreter();
                    for (VbArray<float>* s : {&A8.THG, &A8.EG, &A8.DRVF, &A8.DRHF})
                        s->ReDimPreserve(K);
                    A8.QG.ReDimPreserve(K);
                    A8.THG(K) = k.th;
                    A8.EG(K) = single(k.e);
                    if (qOhneWert(k))
                        A8.QG(K).reset();
                    else
                        A8.QG(K) = single(k.q);
                    A8.DRVF(K) = k.dvs;
                    A8.DRHF(K) = k.dhs;
                    ++K;
                }
            }
            // The tension zone: no wedge that the soil can form presses
            // here, one that needs tension in its slip plane would.
            A7.QZUG(J) = zug && !(A7.EA(J) > 0);
        });
        if (!stored)
            return false;
    }
    // The force at the depths where it may peak between two steps, taken
    // on either side: at the depth itself Q may be 0 on every plane, of
    // either sign by its rounding, and the side where the slip planes push
    // has the force's limit.
    for (auto& [z, e] : AUFHEBUNG)
        for (const double seite : {-kSeite, kSeite}) {
            if (!keileSuchen(trap, z * (1 + seite), teile))
                return false;
            for (const Auswahl& a : teile)
                if (a.drueckt)
                    e = std::max(e, single(a.drueckt->e));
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
        // A force that peaks between two depth steps presses on the wall
        // of the step below it.
        for (const auto& [z, e] : AUFHEBUNG) {
            int j = 1;
            while (j < ny && d(A2AE.ZE(j)) < z)
                ++j;
            if (e > A7.EA(j)) {
                A7.EA(j) = e;
                A7.QZUG(j) = false;
            }
        }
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

    // Each ordinate stands for the step above its depth; below the tension
    // zone every step counts, whether the force grows in the last one or
    // not.
    std::vector<Strecke> stufen;
    for (int j = static_cast<int>(IZUG); j <= ny; ++j)
        stufen.push_back({d(A2AE.ZE(j - 1)), d(A2AE.ZE(j)), d(A2AE.E(j)), d(A2AE.E(j)), d(A2AE.EH(j)),
                          d(A2AE.EH(j)), d(A2AE.EV(j)), d(A2AE.EV(j))});
    return resultante(trap, stufen);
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
