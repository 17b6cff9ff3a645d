#include "CalcFixture.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <gtest/gtest.h>

namespace {

constexpr double kPi = 3.14159265358979323846;
double rad(double degrees)
{
    return degrees * kPi / 180;
}

// A strip load on the terrain: the horizontal distances of its edges from
// the top of the wall and its vertical load at each, kN/m², and its
// horizontal load, acting away from the wall.
struct Streifen {
    double x0, x1, p0, p1, h0 = 0, h1 = 0;
};

// Soil behind a wall whose back is inclined by al (its point at depth z
// lies z·tan al from the top, further into the soil), terrain rising at be,
// wall friction de; unit weight 18, friction angle 30° and no cohesion, as
// in the plain data set.
struct Keil {
    double al, be, de;
    std::vector<Streifen> strips;
    double ph = rad(30), gamma = 18, c = 0;
    // A horizontal unit weight, a vertical and a horizontal surcharge, the
    // horizontal ones acting away from the wall, and the adhesion on the
    // wall, which holds the wedge up along it.
    double gx = 0, pv = 0, phl = 0, a = 0;
    // The flattest plane searched, where the method asks for no flatter.
    double ab = -kPi;
};

// The forces on the wedge between the wall and the plane rising at th from
// the wall point at depth z, worked out from its geometry and the
// equilibrium of its forces, without the closed forms the program uses:
// the wedge's weight plus the surcharges and strip loads between the wall
// and the plane's exit point, the cohesion along the slip plane, which
// holds the wedge up the plane, and the adhesion along the wall, which
// holds it up the wall, balanced by the wall's reaction E, inclined by
// al + de, and the slip plane's Q, turned by the friction angle from its
// normal; Q below 0 would pull the wedge onto the plane.
struct Kraefte {
    double e, q;
};
Kraefte wedgeForces(const Keil& k, double z, double th)
{
    const double px = z * std::tan(k.al), py = -z;
    // The slip plane meets the terrain y = x·tan be at s.
    const double t = (z + px * std::tan(k.be)) / (std::sin(th) - std::cos(th) * std::tan(k.be));
    const double sx = px + t * std::cos(th), sy = py + t * std::sin(th);
    const double area = (px * sy - py * sx) / 2;
    double load = k.gamma * area + k.pv * sx, horizontal = k.gx * area + k.phl * sx;
    for (const Streifen& s : k.strips) {
        const double end = std::min(s.x1, sx), teil = (end - s.x0) / (s.x1 - s.x0);
        if (end > s.x0) {
            load += (s.p0 + s.p0 + (s.p1 - s.p0) * teil) / 2 * (end - s.x0);
            horizontal += (s.h0 + s.h0 + (s.h1 - s.h0) * teil) / 2 * (end - s.x0);
        }
    }
    const double qx = std::sin(k.ph - th), qy = std::cos(th - k.ph);
    const double ex = std::cos(k.al + k.de), ey = std::sin(k.al + k.de);
    const double wall = z / std::cos(k.al);
    // E·e + Q·q = (−horizontal load, vertical load) − c·t·(cos th, sin th)
    //             − a·wall·(−sin al, cos al)
    const double rx = -horizontal - k.c * t * std::cos(th) + k.a * wall * std::sin(k.al);
    const double ry = load - k.c * t * std::sin(th) - k.a * wall * std::cos(k.al);
    const double det = ex * qy - ey * qx;
    return {(rx * qy - ry * qx) / det, (ex * ry - ey * rx) / det};
}

double wedgeForce(const Keil& k, double z, double th)
{
    return wedgeForces(k, z, th).e;
}

// The planes the search takes from the wall point: those that meet the
// terrain between the terrain's own direction and the back of the wall, and
// on which the wall's force and the slip plane's, turned by the friction
// angle from its normal, close the polygon in the sense that holds the
// wedge (the denominator e × q = cos(al + de + ph − th) above 0); beyond
// the plane where the two are parallel the slip plane would have to pull
// the wedge towards the wall against its weight.
struct Ebenen {
    double unten, oben;
};
Ebenen ebenen(const Keil& k)
{
    const double psi = k.al + k.de + k.ph;
    return {std::max({k.be, psi - rad(90), k.ab}), std::min(rad(90) + k.al, psi + rad(90))};
}

// The slip plane of the greatest wedge force at depth z among those whose
// slip plane pushes (Q ≥ 0), from a fine grid of planes refined around its
// best; towards each end the force either falls beyond every bound, has a
// finite limit, taken a nanoradian inside, or grows beyond every bound,
// and then there is no greatest unless the slip plane pulls there. e stays
// below 0 where no plane pushes with a force above 0; zug says whether a
// plane that pulls has one above 0. (Where the terrain's plane is the plane
// of parallel forces too, a force that falls as 1/(θ − θ0)² may still rise
// as 1/(θ − θ0) that near the end at depths of hundredths of a millimetre;
// no case here has such an end.)
struct Gleitflaeche {
    double th, e;
    bool unbegrenzt = false, zug = false;
};
Gleitflaeche greatestWedge(const Keil& k, double z)
{
    const auto [unten, oben] = ebenen(k);
    Gleitflaeche best{0, -1e300};
    auto nimm = [&](double th) {
        const Kraefte f = wedgeForces(k, z, th);
        if (f.q < 0)
            best.zug = best.zug || f.e > 0;
        else if (f.e > best.e)
            best = {th, f.e, false, best.zug};
    };
    // A finite force changes by far less than 1 kN/m over the last 1e-7 rad
    // before the limit; one that grows as 1/(θ − θ0) by the order of its
    // coefficient times 1e9.
    for (const double ende : {unten, oben}) {
        const double innen = ende == unten ? 1 : -1;
        const Kraefte nah = wedgeForces(k, z, ende + innen * 1e-9);
        const double weiter = wedgeForce(k, z, ende + innen * 1e-7);
        if (nah.e - weiter > 1 && nah.q >= 0)
            return {ende, nah.e, true};
        nimm(ende + innen * 1e-9);
    }
    const int n = 20000;
    const double schritt = (oben - unten) / n;
    for (int i = 1; i < n; ++i)
        nimm(unten + i * schritt);
    for (double s = schritt; s > 1e-8 && best.e > -1e300; s /= 10) {
        const double mitte = best.th;
        for (int i = -10; i <= 10; ++i) {
            const double th = mitte + i * s / 10;
            if (th > unten && th < oben)
                nimm(th);
        }
    }
    return best;
}

// What the wall of a wedge, 5 m high in ny depth steps, takes: the force
// down to each depth, never less than that of a wedge above it; the
// ordinates, its growth over each step, the first below a top zone in
// which only wedges that pull on their slip plane press raised to the line
// of the two below it; the steps in which only such wedges press; the
// resultant, the sum of the ordinates below that zone, each inclined by
// al + de and counted by its sign.
struct Wand {
    std::vector<double> ea, e;
    std::vector<bool> zug;
    double er = 0, erh = 0, erv = 0, zr = 0;
};
Wand wall(const Keil& k, int ny)
{
    const double dz = 5.0 / ny;
    Wand w{std::vector<double>(ny + 1, 0.0), std::vector<double>(ny + 1, 0.0), std::vector<bool>(ny + 1, false)};
    int izug = 1;
    bool zone = true;
    for (int j = 1; j <= ny; ++j) {
        const Gleitflaeche g = greatestWedge(k, j * dz);
        w.ea[j] = std::max({w.ea[j - 1], g.e, 0.0});
        w.zug[j] = g.zug && !(g.e > 0);
        zone = zone && w.zug[j];
        izug += zone;
        w.e[j] = (w.ea[j] - w.ea[j - 1]) / dz;
    }
    if (izug < ny - 1)
        w.e[izug] = std::max(w.e[izug], 2 * w.e[izug + 1] - w.e[izug + 2]);
    else if (izug > 1)
        izug = ny + 1;
    double moment = 0;
    for (int j = izug; j <= ny; ++j) {
        w.er += w.e[j] * dz;
        moment += w.e[j] * dz * (j - 0.5) * dz;
    }
    w.zr = w.er != 0 ? moment / w.er : 0;
    w.erh = w.er * std::cos(k.al + k.de);
    w.erv = w.er * std::sin(k.al + k.de);
    return w;
}

// The data set of the soil and loads of a wedge, 5 m high.
DataSet datensatz(const Keil& k)
{
    DataSet s;
    s.AL = k.al * 180 / kPi;
    s.BE = k.be * 180 / kPi;
    s.DE = k.de * 180 / kPi;
    s.PH = k.ph * 180 / kPi;
    s.GAZ = k.gamma;
    s.C = k.c;
    s.GAX = k.gx;
    s.PV = k.pv;
    s.PHL = k.phl;
    s.AD = k.a;
    if (!k.strips.empty())
        s.pieces.clear();
    for (const Streifen& st : k.strips)
        s.pieces.push_back({st.x0, st.x1, st.p0, st.p1, st.h0, st.h1});
    return s;
}

// The general theory's own settings, on top of a stored data set.
struct Allgemein {
    int NY = 10;
    double MAXDETH = 180, BEK = 0, DEK = 0;
};

class AllgemeinTest : public CalcFixture {
protected:
    bool calculate(DataSet s, const Allgemein& a = {})
    {
        s.BVERF = QStringLiteral("AE");
        s.NY = a.NY;
        store(s);
        cnn.execute(QStringLiteral("UPDATE E2 SET MAXDETH=?, BEK=?, DEK=?"),
                    {Variant(a.MAXDETH), Variant(a.BEK), Variant(a.DEK)});
        return clsBERECHNEN().BERECHNUNG();
    }
};

TEST_F(AllgemeinTest, CohesionlessWallGivesCoulombsResultantAtTheStepCentroid)
{
    // The ordinates stand for the middle of their steps, so the resultant's
    // depth is Σ(j − ½)²Δz³ / Σ(j − ½)Δz² = (2H/3)(1 − 1/(4 NY²)).
    for (int ny : {10, 3, 2}) {
        SCOPED_TRACE(ny);
        DataSet s;
        s.DE = 20;
        ASSERT_TRUE(calculate(s, {ny}));
        EXPECT_CLOSE(number(QStringLiteral("SELECT ERH FROM A3")), 62.86, 1e-3);
        EXPECT_CLOSE(number(QStringLiteral("SELECT ZR FROM A3")), 10.0 / 3 * (1 - 1.0 / (4 * ny * ny)), 1e-3);
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A2")), ny + 1);
    }
}

TEST_F(AllgemeinTest, SmoothWallFindsRankinesSlipPlaneAtEveryDepth)
{
    DataSet s;
    ASSERT_TRUE(calculate(s));
    for (const QString& th : column(QStringLiteral("SELECT TH FROM A7 WHERE I1 > 0")))
        EXPECT_CLOSE(vb::userLocale().toDouble(th), 60, 1e-3);
    // Cohesionless soil: the ordinate grows linearly, the extrapolated first
    // one included.
    EXPECT_CLOSE(number(QStringLiteral("SELECT E FROM A2 WHERE I1=1")), 18 * 0.25 / 3, 1e-3);
    EXPECT_CLOSE(number(QStringLiteral("SELECT E FROM A2 WHERE I1=10")), 18 * 4.75 / 3, 1e-3);
}

TEST_F(AllgemeinTest, CohesionReducesTheWedgeForceAtTheFoot)
{
    DataSet s;
    s.C = 10;
    s.PH = 25;
    s.GAZ = 19;
    s.Z = {0, 6};
    ASSERT_TRUE(calculate(s, {12}));
    const double ka = std::pow(std::tan(rad(45 - 25.0 / 2)), 2);
    EXPECT_CLOSE(number(QStringLiteral("SELECT EA FROM A7 WHERE I1=12")),
                 19 * 36 * ka / 2 - 2 * 10 * 6 * std::sqrt(ka), 1e-3);
    EXPECT_CLOSE(62.36, 19 * 36 * ka / 2 - 2 * 10 * 6 * std::sqrt(ka), 1e-3);
}

TEST_F(AllgemeinTest, SubIntervalsCoverTheRangeFromTheSteepest)
{
    const struct {
        double maxdeth;
        std::vector<double> bounds; // upper bound of each sample's sub-interval, degrees
    } cases[] = {{180, {90}}, {30, {90, 60, 30}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxdeth);
        ASSERT_TRUE(calculate(DataSet{}, {10, c.maxdeth}));
        const QStringList samples = column(QStringLiteral("SELECT THG FROM A8 ORDER BY I1"));
        ASSERT_EQ(samples.size(), static_cast<qsizetype>(c.bounds.size()));
        for (std::size_t i = 0; i < c.bounds.size(); ++i) {
            const double th = vb::userLocale().toDouble(samples[static_cast<qsizetype>(i)]);
            EXPECT_LE(th, c.bounds[i] + 1e-3);
            EXPECT_GE(th, c.bounds[i] - c.maxdeth - 1e-3);
        }
    }
}

TEST_F(AllgemeinTest, StripLoadOnTheWedgeRaisesTheForceToTheGreatestWedge)
{
    // Vertical smooth wall, horizontal terrain: the wedge through the foot
    // at θ carries its weight γH²/2·cot θ and the part of the strip between
    // its near edge and the plane's exit point H·cot θ; E = (W + V)·tan(θ − φ).
    DataSet s;
    s.pieces = {{1, 3, 20, 20, 0, 0}};
    ASSERT_TRUE(calculate(s, {10}));
    double best = 0;
    for (double th = rad(30.01); th < rad(89.99); th += 1e-5) {
        const double xs = 5 / std::tan(th);
        const double v = 20 * std::max(0.0, std::min(3.0, xs) - 1);
        best = std::max(best, (18 * 25 / 2.0 / std::tan(th) + v) * std::tan(th - rad(30)));
    }
    EXPECT_CLOSE(number(QStringLiteral("SELECT EA FROM A7 WHERE I1=10")), best, 1e-3);
}

TEST_F(AllgemeinTest, StripLoadedWedgeIsTheGreatestOfAllSlipPlanesWhateverTheSubIntervals)
{
    // The strip's edge angles bound the sub-intervals, and the derivative of
    // the force jumps there; the greatest wedge may lie just above a near
    // edge (the first case, at 1 m) or exactly through a far edge. On an
    // inclined wall the edge angles and the exit point must both be seen
    // from the wall point of the wedge.
    const struct {
        const char* name;
        Keil keil;
    } cases[] = {
        {"vertical wall, rising terrain", {0, rad(12), 0, {{1.5, 3.5, 25, 25}}}},
        {"foot towards the soil", {rad(10), 0, rad(15), {{1, 2.5, 30, 30}}}},
        {"foot away from the soil, rising terrain", {rad(-10), rad(12), rad(15), {{1, 2.5, 30, 30}}}},
        {"trapezoidal strip, foot towards the soil", {rad(10), rad(12), 0, {{0.5, 3, 10, 40}}}},
        {"two strips, foot towards the soil", {rad(15), rad(5), rad(10), {{0.5, 1.5, 20, 20}, {2, 4, 40, 10}}}},
    };
    for (const auto& c : cases) {
        std::vector<Gleitflaeche> expected;
        for (int j = 1; j <= 5; ++j)
            expected.push_back(greatestWedge(c.keil, j));
        for (double maxdeth : {180.0, 30.0, 5.0}) {
            SCOPED_TRACE(testing::Message() << c.name << ", MAXDETH " << maxdeth);
            DataSet s;
            s.AL = c.keil.al * 180 / kPi;
            s.BE = c.keil.be * 180 / kPi;
            s.DE = c.keil.de * 180 / kPi;
            s.pieces.clear();
            for (const Streifen& st : c.keil.strips)
                s.pieces.push_back({st.x0, st.x1, st.p0, st.p1, 0, 0});
            ASSERT_TRUE(calculate(s, {5, maxdeth}));
            for (int j = 1; j <= 5; ++j) {
                SCOPED_TRACE(testing::Message() << "depth " << j);
                const Gleitflaeche& g = expected[static_cast<std::size_t>(j - 1)];
                EXPECT_CLOSE(number(QStringLiteral("SELECT EA FROM A7 WHERE I1=%1").arg(j)), g.e, 1e-3);
                EXPECT_NEAR(number(QStringLiteral("SELECT TH FROM A7 WHERE I1=%1").arg(j)), g.th * 180 / kPi, 0.02);
            }
        }
    }
}

TEST_F(AllgemeinTest, AStripTypedLeftToRightOrNarrowComputesTheGreatestWedge)
{
    // A load of 2000 kN/m² on 0.01 m is a line load of 20 kN/m.
    const struct {
        const char* name;
        Streifen getippt, stueck;
    } cases[] = {
        {"typed from 1 m to 3 m", {1, 3, 20, 20}, {1, 3, 20, 20}},
        {"a hundredth of a metre wide, at 2 m", {2, 2.01, 2000, 2000}, {2, 2.01, 2000, 2000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Keil k{0, 0, 0, {c.stueck}};
        const Wand w = wall(k, 10);
        DataSet s = datensatz(k);
        s.strips = {{c.getippt.x0, c.getippt.x1, c.getippt.p0, c.getippt.p1, 0, 0}};
        ASSERT_TRUE(calculate(s));
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_CLOSE(number(QStringLiteral("SELECT ER FROM A3")), w.er, 1e-3);
        EXPECT_GT(w.er, 75 + 10) << "the strip raises the resultant";
    }
}

TEST_F(AllgemeinTest, CreepPlaneAlongTheTerrainIsThePlainActiveCase)
{
    // With the creep plane as steep as the terrain there is no creep wedge:
    // the result is the active one, whatever E5_3 holds.
    DataSet s;
    s.BE = 10;
    s.pieces = {{1, 3, 50, 50, 0, 0}};
    s.ETYP = QStringLiteral("KD");
    ASSERT_TRUE(calculate(s, {10, 180, 10, 0}));
    const double creep = number(QStringLiteral("SELECT ERH FROM A3"));
    s.ETYP = QStringLiteral("AE");
    s.pieces = {{0, 0, 0, 0, 0, 0}};
    ASSERT_TRUE(calculate(s, {10}));
    EXPECT_CLOSE(creep, number(QStringLiteral("SELECT ERH FROM A3")), 1e-4);
}

// The creep wedge of a wall 5 m high as creep pressure lays it on the wedge:
// the soil between the terrain and the creep plane bek, out to X, where
// the plane at the friction angle from the foot meets the creep plane,
// turned into the creep force EK, inclined by the creep plane's wall
// friction dek; its load a triangle from the wall to X on the creep plane,
// which takes the terrain's place. Its planes run from φ to the wall.
Keil kriechkeil(Keil k, double bek, double dek)
{
    const double x = 5 * std::cos(k.ph) * std::cos(bek) / std::sin(k.ph - bek);
    const double ek = x * x * (std::tan(k.be) - std::tan(bek)) / 2 * k.gamma * std::cos(dek) / std::cos(k.ph - bek + dek);
    k.strips = {{0, x, 0, 2 * ek * std::cos(k.ph - bek) / x, 0, -2 * ek * std::sin(k.ph - bek) / x}};
    k.be = bek;
    k.ab = k.ph;
    return k;
}

TEST_F(AllgemeinTest, CreepPressureSearchesThePlanesItsLoadIsLaidOutFor)
{
    // The creep load reaches to X, the exit of the plane at φ: a flatter
    // plane, which leaves the creep plane beyond X, would see the load cut
    // off there.
    const struct {
        const char* name;
        Keil k;
        double bek, dek;
        double erh = 0; // where given
    } cases[] = {
        {"creep on a slope", {0, rad(25), rad(15), {}, rad(35)}, 0, rad(10)},
        {"creep on a slope, a smooth creep plane", {0, rad(25), rad(10), {}, rad(35)}, 0, 0, 149.84},
        {"creep on a steep slope held by cohesion", {rad(-10), rad(40), rad(15), {}, rad(35), 18, 15}, 0, rad(20),
         170.90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Keil kriech = kriechkeil(c.k, c.bek, c.dek);
        const Wand w = wall(kriech, 20);
        if (c.erh != 0) {
            EXPECT_NEAR(w.erh, c.erh, 0.01);
        }
        // The form hides the loads for creep pressure: surcharges kept from
        // an active data set are not taken.
        for (const double pv : {0.0, 20.0, 50.0}) {
            SCOPED_TRACE(testing::Message() << "surcharges kept " << pv);
            DataSet s = datensatz(c.k);
            s.ETYP = QStringLiteral("KD");
            s.PV = pv;
            s.PHL = pv / 4;
            ASSERT_TRUE(calculate(s, {20, 180, c.bek * 180 / kPi, c.dek * 180 / kPi}));
            EXPECT_CLOSE(number(QStringLiteral("SELECT EA FROM A7 WHERE I1=20")), w.ea[20], 1e-3);
            EXPECT_CLOSE(number(QStringLiteral("SELECT ERH FROM A3")), w.erh, 1e-3);
        }
    }
}

TEST_F(AllgemeinTest, CreepPlaneThatBearsNoCreepWedgeIsRefused)
{
    const struct {
        const char* name;
        double be, bek;
        const char* message;
        double al = 0, ph = 30;
    } cases[] = {
        {"creep plane steeper than the terrain", 0, 25,
         "Allgemeine Erddrucktheorie: Für α = 0°, β = 0°, φ = 30° und δ = 20° gibt es keine Lösung: Die Kriechfläche "
         "ist steiler geneigt als das Gelände (βk = 25° > β = 0°): Über ihr liegt kein Kriechkeil."},
        {"creep plane as steep as the friction angle", 40, 30,
         "Die Kriechfläche ist so steil wie der Reibungswinkel oder steiler (βk = 30°): Die Ebene unter φ vom Wandfuß "
         "erreicht sie nicht, der Kriechkeil hat keine Breite."},
        {"creep plane steeper than the friction angle", 40, 35, "(βk = 35°)"},
        // The wall's plane rises at 20°, below the plane at φ.
        {"wall back flatter than the friction angle", 10, 0,
         "Die Wandrückseite ist so flach wie der Reibungswinkel oder flacher (90° + α ≤ φ): Zwischen der Ebene unter φ "
         "und der Wand liegt keine Gleitfläche des Kriechkeils.",
         -70},
        // The wall's plane rises at φ itself: the planes between them have
        // no width, whichever side the rounding puts it.
        {"wall back as flat as the friction angle", 10, 0, "(90° + α ≤ φ)", -55, 35},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataSet s;
        s.ETYP = QStringLiteral("KD");
        s.BE = c.be;
        s.AL = c.al;
        s.PH = c.ph;
        s.DE = 20;
        s.C = 20;
        dialogs.expectMsgBox(Dialogs::OK, QString::fromUtf8(c.message), QStringLiteral("Hinweis"));
        EXPECT_FALSE(calculate(s, {20, 180, c.bek, 0}));
        dialogs.verifyConsumed();
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A7")), 0);
    }
}

TEST_F(AllgemeinTest, MinimumEarthPressureRaisesOnlyTheStepsBelowIt)
{
    // Cohesion: the computed ordinates near the top are far below the
    // minimum 0.2·γ·z; the lower ones stay as computed.
    DataSet s;
    s.C = 5;
    s.MINE = 1;
    ASSERT_TRUE(calculate(s, {10}));
    const double dz = 0.5;
    EXPECT_CLOSE(number(QStringLiteral("SELECT EH FROM A2 WHERE I1=1")), 0.2 * 18 * (dz - dz / 2), 1e-3);
    const double computed = 18 * (10 * dz - dz / 2) / 3 - 2 * 5 / std::sqrt(3.0);
    EXPECT_CLOSE(number(QStringLiteral("SELECT EH FROM A2 WHERE I1=10")), computed, 1e-3);
}

TEST_F(AllgemeinTest, LimitCasesGiveTheGreatestWedgeForce)
{
    // Where the closed form's terms vanish together, the force has its
    // limit: at δ = −φ it grows up to the plane along the wall, with the
    // terrain at φ it falls from the plane along the terrain, and undrained
    // clay (φ = 0) stands on its cohesion. Towards a limit plane the terms
    // that grow beyond every bound are weighed together: where the
    // cohesion's outweighs the others' the force falls beyond every bound
    // there and the greatest lies on another plane, where they cancel the
    // force has a finite limit on the plane itself. The planes flatter than
    // φ count too: a surcharge towards the wall may make one the greatest.
    enum Ebene { andere, Wand, Gelaende };
    const struct {
        const char* name;
        Keil k;
        Ebene ebene;
    } cases[] = {
        {"wall friction -φ", {0, 0, rad(-30), {}}, Wand},
        {"wall friction -φ, inclined wall and terrain", {rad(10), rad(5), rad(-32.5), {}, rad(32.5)}, Wand},
        {"wall friction -φ with cohesion", {0, 0, rad(-30), {}, rad(30), 18, 10}, andere},
        {"wall friction -φ, cohesion outweighing an adhesion against the wedge",
         {0, 0, rad(-30), {}, rad(30), 18, 10, 0, 0, 0, -5},
         andere},
        {"terrain at the friction angle", {0, rad(30), 0, {}}, Gelaende},
        {"terrain at the friction angle, inclined wall", {rad(20), rad(30), rad(20), {}}, Gelaende},
        {"terrain at the friction angle with cohesion", {0, rad(30), rad(20), {}, rad(30), 18, 10}, andere},
        {"terrain at the friction angle, cohesion outweighing a horizontal surcharge towards the wall",
         {0, rad(30), 0, {}, rad(30), 18, 10, 0, 0, -5},
         andere},
        {"terrain at the friction angle, cohesion and horizontal surcharge cancelling",
         {0, rad(30), 0, {}, rad(30), 18, 10, 0, 0, -10},
         Gelaende},
        // The strip lies wholly on every wedge near the terrain's plane: its
        // load is bounded there and enters the limit.
        {"terrain at the friction angle, cancelling loads and a strip load",
         {0, rad(30), 0, {{1, 3, 20, 20}}, rad(30), 18, 10, 0, 0, -10},
         Gelaende},
        {"undrained clay with cohesion", {0, 0, 0, {}, 0, 18, 10}, andere},
        {"undrained clay behind an inclined wall", {rad(15), 0, 0, {}, 0, 18, 10}, andere},
        {"undrained clay under a slope that its cohesion holds", {0, rad(10), 0, {}, 0, 18, 20}, andere},
        {"undrained clay under a slope, less cohesion", {0, rad(10), 0, {}, 0, 18, 10}, andere},
        {"slope steeper than the friction angle that the cohesion holds", {0, rad(25), 0, {}, rad(20), 18, 10},
         andere},
        {"plane flatter than the friction angle under a horizontal surcharge towards the wall",
         {rad(-71), 0, 0, {}, rad(20), 18, 0, 0, 20, -5},
         andere},
        // The horizontal unit weight drives the wedge away from the slope,
        // and the force falls towards the terrain's plane.
        {"slope steeper than the friction angle that a horizontal unit weight holds",
         {0, rad(31), 0, {}, rad(30), 18, 0, 1},
         andere},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!calculate(datensatz(c.k), {20})) {
            ADD_FAILURE() << "not calculated";
            continue;
        }
        const Gleitflaeche greatest = greatestWedge(c.k, 5);
        ASSERT_FALSE(greatest.unbegrenzt);
        EXPECT_CLOSE(number(QStringLiteral("SELECT EA FROM A7 WHERE I1=20")), wall(c.k, 20).ea[20], 1e-3);
        EXPECT_NEAR(number(QStringLiteral("SELECT TH FROM A7 WHERE I1=20")), greatest.th * 180 / kPi, 0.05);
        // On the plane along the wall the coefficients of strip loads,
        // cohesion and adhesion divide by 0, on the plane along the terrain
        // at φ those of the horizontal loads and cohesion: none is stored at
        // a depth step whose greatest force lies on it. A step whose force
        // is nowhere above 0 stores the coefficients 0.
        int aufGrenze = 0;
        if (c.ebene != andere) {
            const double grenze = c.ebene == Wand ? ebenen(c.k).oben : ebenen(c.k).unten;
            for (int j = 1; j <= 20; ++j) {
                const Gleitflaeche g = greatestWedge(c.k, j * 0.25);
                aufGrenze += g.e > 0 && std::abs(g.th - grenze) < 1e-4;
            }
        }
        const struct {
            const char* column;
            bool none;
        } coefficients[] = {{"KGZ", false},
                            {"KGX", c.ebene == Gelaende},
                            {"KV", false},
                            {"KH", c.ebene == Gelaende},
                            {"KVS", c.ebene == Wand},
                            {"KHS", c.ebene == Wand},
                            {"KC", c.ebene != andere},
                            {"KA", c.ebene == Wand}};
        for (const auto& k : coefficients) {
            SCOPED_TRACE(k.column);
            EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A7 WHERE I1>0 AND %1 IS NULL")
                                 .arg(QLatin1String(k.column))),
                      k.none ? aufGrenze : 0);
        }
        // The other loads' coefficients at the foot: the force of each load
        // alone on the wedge of the greatest force, over γ·z²/2 for a unit
        // weight, over p·z for a surcharge.
        auto allein = [&](double gx, double pv, double phl) {
            Keil l = c.k;
            l.gamma = l.c = l.a = 0;
            l.strips.clear();
            l.gx = gx;
            l.pv = pv;
            l.phl = phl;
            return wedgeForce(l, 5, greatest.th);
        };
        const struct {
            const char* column;
            double expected;
        } loads[] = {{"KGX", allein(1, 0, 0) / 12.5}, {"KV", allein(0, 1, 0) / 5}, {"KH", allein(0, 0, 1) / 5}};
        for (const auto& l : loads) {
            SCOPED_TRACE(l.column);
            const double stored = number(QStringLiteral("SELECT %1 FROM A7 WHERE I1=20").arg(QLatin1String(l.column)));
            if (!std::isnan(stored)) {
                EXPECT_CLOSE(stored, l.expected, 2e-3);
            }
        }
    }
    // The textbook figures: Coulomb's 0.866·γH²/2 at δ = −φ (φ 30°), Coulomb's
    // cos²φ·γH²/2 with the terrain at φ, γH²/2 − 2cH in undrained clay.
    const struct {
        const char* name;
        Keil k;
        double ea;
    } textbook[] = {
        {"wall friction -φ", {0, 0, rad(-30), {}}, 194.856},
        {"terrain at the friction angle", {0, rad(30), 0, {}}, 168.75},
        {"undrained clay with cohesion", {0, 0, 0, {}, 0, 18, 10}, 125},
        // A search of the force polygon over every plane that forms a wedge.
        {"undrained clay under a slope that its cohesion holds", {0, rad(10), 0, {}, 0, 18, 20}, 30.44},
        {"undrained clay under a slope, less cohesion", {0, rad(10), 0, {}, 0, 18, 10}, 158.62},
        {"slope steeper than the friction angle that the cohesion holds", {0, rad(25), 0, {}, rad(20), 18, 10},
         62.72},
        {"terrain at the friction angle, cohesion outweighing a horizontal surcharge towards the wall",
         {0, rad(30), 0, {}, rad(30), 18, 10, 0, 0, -5},
         57.33},
        {"terrain at the friction angle, cohesion and horizontal surcharge cancelling",
         {0, rad(30), 0, {}, rad(30), 18, 10, 0, 0, -10},
         147.10},
        {"wall friction -φ, cohesion outweighing an adhesion against the wedge",
         {0, 0, rad(-30), {}, rad(30), 18, 10, 0, 0, 0, -5},
         66.20},
        {"plane flatter than the friction angle, at the foot", {rad(-71), 0, 0, {}, rad(20), 18, 0, 0, 0, -5}, 13.93},
        {"slope steeper than the friction angle that a horizontal unit weight holds",
         {0, rad(31), 0, {}, rad(30), 18, 0, 1},
         119.74},
    };
    for (const auto& c : textbook) {
        SCOPED_TRACE(c.name);
        EXPECT_CLOSE(greatestWedge(c.k, 5).e, c.ea, 1e-3);
    }
}

TEST_F(AllgemeinTest, ForceWithoutBoundIsRefusedNamingItsCause)
{
    // Towards a limit plane the terms that grow beyond every bound drive the
    // force beyond every bound where their sum is above 0: the weight, which
    // grows with z², outweighs the cohesion, which grows with z, below a
    // depth; a surcharge towards the wall outweighs the weight above one.
    // The message names the loads and the depths; the reference search
    // finds no bound on the force at depths among the named ones and a
    // bound at depths outside them.
    const struct {
        const char* name;
        Keil k;
        const char* message;
        std::vector<double> unbegrenzt, begrenzt; // depths, m
    } cases[] = {
        {"undrained clay under a slope below the depth it stands to",
         {0, rad(10), 0, {}, 0, 18, 5},
         "Allgemeine Erddrucktheorie: Für α = 0°, β = 10°, φ = 0° und δ = 0° gibt es keine Lösung: Zur "
         "Geländeoberfläche hin (ϑ → β) wächst die Erddruckkraft ab der Tiefe 3,25 m über alle Grenzen: Das Gewicht "
         "des Erdkeils überwiegt dort die Kohäsion c = 5 kN/m²; so tief steht die Böschung nicht, es gibt keinen "
         "endlichen Erddruck.\nEs wurde nichts berechnet.",
         {3.26, 5},
         {3.24}},
        // Above 0.64 m the cohesion pulls the wedges near the terrain's
        // plane onto their slip plane: they press on no wall there.
        {"terrain at the friction angle, a horizontal surcharge towards the wall outweighing the cohesion",
         {0, rad(30), 0, {}, rad(30), 18, 10, 0, 0, -11},
         "Zur Geländeoberfläche hin (ϑ → β) wächst die Erddruckkraft ab der Tiefe 0,64 m über alle Grenzen: Die "
         "horizontale Flächenlast ph = -11 kN/m² überwiegt dort die Kohäsion c = 10 kN/m²; es gibt keinen endlichen "
         "Erddruck.",
         {0.65, 5},
         {0.25, 0.63}},
        {"terrain at the friction angle, a horizontal surcharge towards the wall just outweighing the cohesion",
         {0, rad(30), 0, {}, rad(30), 18, 10, 0, 0, -10.05},
         "Zur Geländeoberfläche hin (ϑ → β) wächst die Erddruckkraft ab der Tiefe 0,64 m über alle Grenzen: Die "
         "horizontale Flächenlast ph = -10,05 kN/m² überwiegt dort die Kohäsion c = 10 kN/m²; es gibt keinen "
         "endlichen Erddruck.",
         {0.65, 5},
         {0.25, 0.63}},
        {"terrain steeper than the friction angle without cohesion", {0, rad(40), 0, {}},
         "Zur Geländeoberfläche hin (ϑ → β) wächst die Erddruckkraft in jeder Tiefe über alle Grenzen: Das Gewicht "
         "des Erdkeils überwiegt dort, nichts hält dagegen; eine so steile Böschung steht nicht, es gibt keinen "
         "endlichen Erddruck.",
         {0.25, 5},
         {}},
        {"horizontal surcharge towards the wall outweighing the weight near the top",
         {rad(-71), 0, 0, {}, rad(20), 18, 0, 0, 0, -5},
         "Zur Geländeoberfläche hin (ϑ → β) wächst die Erddruckkraft bis zur Tiefe 1,53 m über alle Grenzen: Die "
         "horizontale Flächenlast ph = -5 kN/m² überwiegt dort das Gewicht des Erdkeils; es gibt keinen endlichen "
         "Erddruck.",
         {0.25, 1.52},
         {1.54, 5}},
        {"wall friction -φ, an adhesion against the wedge outweighing the cohesion",
         {0, 0, rad(-30), {}, rad(30), 18, 5, 0, 0, 0, -10},
         "Zur Wandrückseite hin (ϑ → 90° + α, bei δ = −φ) wächst die Erddruckkraft in jeder Tiefe über alle Grenzen: "
         "Die Adhäsion a = -10 kN/m² überwiegt dort die Kohäsion c = 5 kN/m²; es gibt keinen endlichen Erddruck.",
         {0.25, 5},
         {}},
        // The earth pressure vertical, α + δ = 90°, and the terrain at φ: the
        // terrain's plane is the plane of parallel forces, the slip plane
        // carries nothing and the wall the whole wedge.
        {"vertical earth pressure, terrain at the friction angle",
         {rad(60), rad(30), rad(30), {}},
         "Allgemeine Erddrucktheorie: Für α = 60°, β = 30°, φ = 30° und δ = 30° gibt es keine Lösung: Der Erddruck "
         "ist lotrecht (α + δ = 90°), und die Geländeoberfläche ist so steil wie der Reibungswinkel (β = φ): Die "
         "Gleitfläche nimmt vom Erdkeil nichts auf, die Wand trägt sein ganzes Gewicht, und zur Geländeoberfläche "
         "hin wächst es in jeder Tiefe über alle Grenzen; es gibt keinen endlichen Erddruck.\nEs wurde nichts "
         "berechnet.",
         {0.25, 5},
         {}},
        {"vertical earth pressure, terrain at the friction angle, surcharge",
         {rad(50), rad(40), rad(40), {}, rad(40), 18, 0, 0, 20},
         "Für α = 50°, β = 40°, φ = 40° und δ = 40° gibt es keine Lösung: Der Erddruck ist lotrecht",
         {0.25, 5},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const double z : c.unbegrenzt)
            EXPECT_TRUE(greatestWedge(c.k, z).unbegrenzt) << z;
        // A vertical earth pressure takes the whole wedge: Q is 0, and E
        // grows as 1/(ϑ − β) towards the terrain.
        if (std::abs(c.k.al + c.k.de - rad(90)) < 1e-12)
            for (const double z : c.unbegrenzt) {
                const Kraefte nah = wedgeForces(c.k, z, c.k.be + 1e-6), fern = wedgeForces(c.k, z, c.k.be + 1e-5);
                EXPECT_CLOSE(nah.e, 10 * fern.e, 1e-4);
                EXPECT_LT(std::abs(nah.q), 1e-9 * nah.e);
            }
        for (const double z : c.begrenzt)
            EXPECT_FALSE(greatestWedge(c.k, z).unbegrenzt) << z;
        dialogs.expectMsgBox(Dialogs::OK, QString::fromUtf8(c.message), QStringLiteral("Hinweis"));
        EXPECT_FALSE(calculate(datensatz(c.k), {20}));
        dialogs.verifyConsumed();
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A7")), 0);
    }

    // Wall friction beyond the friction angle puts the plane on which the
    // wall's force and the slip plane's are parallel between the terrain and
    // the wall, 5° below the back of the wall: the force changes sign
    // through every bound there.
    const Keil steil{rad(-60), rad(-20), rad(-45), {}, rad(40)};
    const double pol = rad(90 - 60 - 5);
    EXPECT_GT(std::abs(wedgeForce(steil, 5, pol - 1e-7)), 1e6);
    EXPECT_LT(wedgeForce(steil, 5, pol - 1e-7) * wedgeForce(steil, 5, pol + 1e-7), 0);
    for (const auto& [c, a] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {0.0, 5.0}}) {
        SCOPED_TRACE(testing::Message() << "c " << c << ", a " << a);
        Keil k = steil;
        k.c = c;
        k.a = a;
        dialogs.expectMsgBox(Dialogs::OK,
                             QStringLiteral("Für α = -60°, β = -20°, φ = 40° und δ = -45° gibt es keine Lösung: Die "
                                            "Wandreibung ist größer als der Reibungswinkel (δ < −φ)"),
                             QStringLiteral("Hinweis"));
        EXPECT_FALSE(calculate(datensatz(k), {20}));
        dialogs.verifyConsumed();
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A7")), 0);
    }
}

TEST_F(AllgemeinTest, SoilThatPressesNowhereGivesAResultantOfZeroAndSaysSo)
{
    // The cohesion carries the soil: the wedge force is nowhere positive.
    EXPECT_LE(greatestWedge({rad(-15), 0, rad(20), {}, rad(30), 18, 10}, 5).e, 0);
    // So it does on a slope steeper than the friction angle, down to the
    // foot and beyond.
    const Gleitflaeche haelt = greatestWedge({0, rad(35), rad(20), {}, rad(30), 18, 15}, 5);
    EXPECT_FALSE(haelt.unbegrenzt);
    EXPECT_LE(haelt.e, 0);
    // So does the friction on a wall back flatter than the friction angle:
    // every wedge between the terrain and the wall's plane has a force below
    // 0. Where the terrain rises steeper than the wall's plane, no plane
    // below it reaches the terrain: each wedge grows without bound, its
    // force falls without bound; the general theory, which takes the planes
    // that form a wedge, refuses such a data set.
    for (double th = 1e-4; th < rad(30); th += 1e-4)
        ASSERT_LT(wedgeForce({rad(-60), 0, 0, {}, rad(40)}, 5, th), 0);
    // The other methods integrate a diagram of zeros: soil without weight.
    const struct {
        const char* method;
        double c, gamma, al = -15, ph = 30, be = 0;
    } cases[] = {{"AE", 10, 18},          {"AE", 15, 18, 0, 30, 35},
                 {"KE", 0, 0},            {"CH", 0, 0},
                 {"AE", 0, 18, -60, 40},  {"KE", 0, 18, -60, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.method << " al " << c.al << " be " << c.be);
        DataSet s;
        s.BVERF = QString::fromLatin1(c.method);
        s.DE = 20;
        s.C = c.c;
        s.GAZ = c.gamma;
        s.AL = c.al;
        s.PH = c.ph;
        s.BE = c.be;
        store(s);
        cnn.execute(QStringLiteral("UPDATE E2 SET NY=20, MAXDETH=180"));
        dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Der Boden übt keinen Erddruck auf die Wand aus"),
                             QStringLiteral("Hinweis"));
        ASSERT_TRUE(clsBERECHNEN().BERECHNUNG());
        dialogs.verifyConsumed();
        for (const char* column : {"ER", "ERH", "ERV", "ZR", "OMR"}) {
            SCOPED_TRACE(column);
            EXPECT_EQ(number(QStringLiteral("SELECT %1 FROM A3").arg(QLatin1String(column))), 0);
        }
        // No wedge force is stored where none is positive.
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A7 WHERE EA <> 0")), 0);
    }
}

TEST_F(AllgemeinTest, SlipPlaneForceIsTheReactionThatClosesTheForcePolygon)
{
    // Each sample of the search at the foot stores E and Q of its plane; both
    // are those of the polygon of the wedge's forces, every load alone beside
    // the weight and all together. The textbook rows: the smooth wall's
    // slip plane carries the weight over cos φ; the others are the polygon
    // closed by hand at the governing plane.
    const struct {
        const char* name;
        Keil k;
        double th = 0, e = 0, q = 0; // the governing plane, where given
    } cases[] = {
        {"smooth wall", {0, 0, 0, {}}, 60, 75, 129.904 / std::cos(rad(30))},
        {"wall friction", {0, 0, rad(20), {}}, 55.98, 66.90, 143.50},
        {"inclined wall, rising terrain", {rad(10), rad(15), rad(20), {}}, 53.25, 108.08, 237.11},
        {"undrained clay under a slope", {0, rad(10), 0, {}, 0, 18, 20}, 44.21, 30.44, 223.67},
        {"vertical strip", {0, 0, rad(15), {{0.5, 2, 20, 20}}}, 61.68, 82.92, 152.50},
        {"horizontal unit weight", {rad(10), 0, rad(20), {}, rad(30), 18, 0, 5}},
        {"vertical surcharge", {rad(10), rad(10), rad(20), {}, rad(30), 18, 0, 0, 10}},
        {"horizontal surcharge", {rad(10), 0, rad(20), {}, rad(30), 18, 0, 0, 0, 5}},
        {"horizontal strip", {rad(-10), 0, rad(20), {{1, 3, 0, 0, 10, 10}}}},
        {"cohesion", {rad(10), rad(10), rad(20), {}, rad(30), 18, 5}},
        {"adhesion", {rad(10), 0, rad(20), {}, rad(30), 18, 5, 0, 0, 0, 5}},
        {"all loads", {rad(10), rad(10), rad(20), {{1, 3, 20, 10, 5, 5}}, rad(30), 18, 5, 3, 10, 5, 5}},
        // The force has its finite limit on the plane along the wall, and
        // so does Q.
        {"wall friction -φ", {0, 0, rad(-30), {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(calculate(datensatz(c.k), {10}));
        const QStringList th = column(QStringLiteral("SELECT THG FROM A8 ORDER BY I1"));
        ASSERT_FALSE(th.isEmpty());
        for (qsizetype i = 0; i < th.size(); ++i) {
            SCOPED_TRACE(i);
            const Kraefte f = wedgeForces(c.k, 5, rad(vb::userLocale().toDouble(th[i])));
            EXPECT_CLOSE(number(QStringLiteral("SELECT EG FROM A8 WHERE I1=%1").arg(i)), f.e, 1e-3);
            EXPECT_CLOSE(number(QStringLiteral("SELECT QG FROM A8 WHERE I1=%1").arg(i)), f.q, 1e-3);
        }
        if (c.q != 0) {
            EXPECT_NEAR(number(QStringLiteral("SELECT THG FROM A8 ORDER BY EG DESC LIMIT 1")), c.th, 0.01);
            EXPECT_CLOSE(number(QStringLiteral("SELECT EG FROM A8 ORDER BY EG DESC LIMIT 1")), c.e, 1e-3);
            EXPECT_CLOSE(number(QStringLiteral("SELECT QG FROM A8 ORDER BY EG DESC LIMIT 1")), c.q, 1e-3);
        }
    }

    // With the terrain at φ the force has a finite limit on the terrain's
    // plane, where the cohesion and the surcharge towards the wall cancel;
    // the slip plane carries the whole endless wedge there: Q has no value.
    const Keil grenze{0, rad(30), 0, {}, rad(30), 18, 10, 0, 0, -10};
    ASSERT_TRUE(calculate(datensatz(grenze), {20}));
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A8")), 1);
    EXPECT_NEAR(number(QStringLiteral("SELECT THG FROM A8")), 30, 1e-3);
    EXPECT_TRUE(std::isnan(number(QStringLiteral("SELECT QG FROM A8"))));
    EXPECT_GT(wedgeForces(grenze, 5, rad(30) + 1e-7).q, 1e6);
    EXPECT_CLOSE(number(QStringLiteral("SELECT EG FROM A8")), 147.10, 1e-3);
}

TEST_F(AllgemeinTest, WallTakesTheGreatestForceOfTheWedgesWhoseSlipPlanePushes)
{
    // The force down to each depth, the ordinates and the resultant against
    // the wedges' own equilibrium: a wedge whose slip plane would have to
    // pull governs no depth, a wedge above a depth presses on the wall
    // above it, and the resultant never falls below the force at the foot.
    const struct {
        const char* name;
        Keil k;
        double foot = 0; // the force at the foot, where given
    } cases[] = {
        // A horizontal unit weight (a seismic load) and loads that hold the
        // wedge up: Q is above 0 at every depth.
        {"undrained clay behind an inclined wall, horizontal unit weight", {rad(15), 0, 0, {}, 0, 18, 0, 5}, 250.27},
        {"wall friction -φ, horizontal surcharge", {0, 0, rad(-20), {}, rad(20), 18, 0, 0, 0, 5}, 202.88},
        {"wall friction -φ, falling terrain, adhesion", {0, rad(-30), rad(-30), {}, rad(30), 18, 0, 0, 0, 0, 5},
         80.26},
        // Shallow wedges that reach a strip towards the wall push harder
        // than deeper ones.
        {"horizontal strip towards the wall", {0, 0, 0, {{2, 4, 0, 0, -40, -40}}}, 150.32},
        {"horizontal strip towards the wall, wedges near the top that pull",
         {rad(20), rad(-10), rad(20), {{1, 3, 0, 0, -60, -60}}},
         200.48},
        // Towards the plane on which the wall's force and the slip plane's
        // are parallel the force grows beyond every bound only on slip
        // planes that pull.
        {"adhesion towards the plane of parallel forces", {rad(20), rad(-30), rad(20), {}, rad(30), 18, 0, 0, 0, 0, 5}},
        {"strip towards the wall and cohesion towards the plane of parallel forces",
         {rad(20), rad(-30), rad(20), {{1, 3, 0, 0, -30, -30}}, rad(30), 18, 5}},
        // Cohesion: no wedge presses near the top.
        {"cohesion", {0, 0, rad(20), {}, rad(30), 18, 10}},
        // Near the top only wedges that pull on their slip plane press:
        // the tension zone, where the derivative search finds no force
        // above 0 or the plane that pushes.
        {"vertical surcharge pulling the terrain, a tension zone of two steps",
         {rad(20), rad(-30), rad(20), {}, rad(30), 18, 0, 0, -5}},
        {"vertical surcharge pulling the terrain, a tension zone of thirteen steps",
         {rad(30), rad(-30), rad(30), {}, rad(30), 18, 0, 0, -20}},
        // Where the derivative search lands on a minimum, the greatest
        // force lies on the last plane that pushes, at 5.06° at 1 m.
        {"horizontal strip towards the wall, the greatest force where the slip plane starts pushing",
         {rad(25), rad(-20), rad(30), {{2, 4, 0, 0, -40, -40}}, rad(40)}},
        // The earth pressure vertical, α + δ = 90°: the slip plane carries
        // nothing, and the resultant has no horizontal part.
        {"vertical earth pressure", {rad(60), rad(-10), rad(30), {}}, 414.72},
        // The earth pressure pointing down along the wall, and beyond it
        // away from the wall: the resultant's inclination keeps its quadrant.
        {"earth pressure pointing down along the wall", {rad(-70), rad(-30), rad(-20), {}, rad(30), 18, 0, 0, 20, -5}},
        {"earth pressure pointing down beyond the wall", {rad(-60), rad(-10), rad(-40), {}, rad(40), 18, 0, 0, 20, -5}},
        // Each depth step has its greatest force between planes a coarse
        // sampling passes by, where the strip's loads change sign.
        {"a strip whose loads change sign", {rad(-10), 0, rad(15), {{1.68, 4.52, -20, 8.7, -30, 30}}}},
        // The terrain is the plane of parallel forces: the surcharge pulls
        // at it and the adhesion holds the wedge, the slip plane pulls on
        // the wedges near the terrain, and the force stays bounded.
        {"upward surcharge and adhesion, the terrain the plane of parallel forces",
         {rad(30), 0, rad(30), {}, rad(30), 18, 0, 0, -20, 0, 5}},
    };
    const int ny = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Wand w = wall(c.k, ny);
        ASSERT_TRUE(calculate(datensatz(c.k), {ny}));
        for (int j = 1; j <= ny; ++j) {
            SCOPED_TRACE(j);
            EXPECT_CLOSE(number(QStringLiteral("SELECT EA FROM A7 WHERE I1=%1").arg(j)), w.ea[j], 1e-3);
            EXPECT_CLOSE(number(QStringLiteral("SELECT E FROM A2 WHERE I1=%1").arg(j)), w.e[j], 2e-3);
        }
        if (c.foot != 0) {
            EXPECT_CLOSE(w.ea[ny], c.foot, 1e-3);
        }
        for (int j = 1; j <= ny; ++j) {
            SCOPED_TRACE(j);
            EXPECT_EQ(number(QStringLiteral("SELECT QZUG FROM A7 WHERE I1=%1").arg(j)) != 0, w.zug[j]);
        }
        const double er = number(QStringLiteral("SELECT ER FROM A3"));
        EXPECT_CLOSE(er, w.er, 1e-3);
        EXPECT_CLOSE(number(QStringLiteral("SELECT ERH FROM A3")), w.erh, 1e-3);
        EXPECT_CLOSE(number(QStringLiteral("SELECT ERV FROM A3")), w.erv, 1e-3);
        EXPECT_CLOSE(number(QStringLiteral("SELECT ZR FROM A3")), w.zr, 1e-3);
        EXPECT_GE(er, w.ea[ny] * (1 - 1e-4));
        // Every ordinate is inclined by α + δ, and so is the resultant,
        // in its quadrant: its parts are ER·cos ω and ER·sin ω.
        const double omr = number(QStringLiteral("SELECT OMR FROM A3"));
        EXPECT_NEAR(omr, (c.k.al + c.k.de) * 180 / kPi, 1e-3);
        EXPECT_NEAR(er * std::cos(rad(omr)), number(QStringLiteral("SELECT ERH FROM A3")), 1e-4 * std::abs(er));
        EXPECT_NEAR(er * std::sin(rad(omr)), number(QStringLiteral("SELECT ERV FROM A3")), 1e-4 * std::abs(er));
    }
}

TEST_F(AllgemeinTest, ResultantKeepsTheDownwardDirectionOfItsOrdinates)
{
    // With the wall friction negative, or the wall leaning over its foot,
    // the earth pressure points downwards (α + δ < 0): the resultant keeps
    // its downward part. Coulomb's force at the foot, H 5 m, γ 18: 0.866·
    // γH²/2 at δ = −φ = −30°; the others from the wedge search.
    const struct {
        const char* name;
        Keil k;
        double er, erv, omr;
    } cases[] = {
        {"wall friction -φ", {0, 0, rad(-30), {}}, 194.86, -97.43, -30},
        {"wall friction -φ/2", {0, 0, rad(-15), {}}, 93.62, -24.23, -15},
        {"wall leaning over its foot", {rad(-20), 0, rad(10), {}}, 42.32, -7.35, -10},
        {"wall friction -φ, horizontal surcharge", {0, 0, rad(-20), {}, rad(20), 18, 0, 0, 0, 5}, 202.88, -69.39, -20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Wand w = wall(c.k, 20);
        EXPECT_NEAR(w.er, c.er, 0.01);
        EXPECT_NEAR(w.erv, c.erv, 0.01);
        ASSERT_TRUE(calculate(datensatz(c.k), {20}));
        EXPECT_CLOSE(number(QStringLiteral("SELECT ER FROM A3")), w.er, 1e-3);
        EXPECT_CLOSE(number(QStringLiteral("SELECT ERH FROM A3")), w.erh, 1e-3);
        EXPECT_CLOSE(number(QStringLiteral("SELECT ERV FROM A3")), w.erv, 1e-3);
        EXPECT_NEAR(number(QStringLiteral("SELECT OMR FROM A3")), c.omr, 1e-3);
        EXPECT_CLOSE(number(QStringLiteral("SELECT ZR FROM A3")), w.zr, 1e-3);
        EXPECT_CLOSE(number(QStringLiteral("SELECT XR FROM A3")), w.zr * std::tan(c.k.al), 1e-3);
    }
}

TEST_F(AllgemeinTest, PartialSafetyFactorsGiveTheForcePolygonOfTheDesignValues)
{
    // The factors reduce the tangents of φ and δ and divide the cohesion:
    // the wedge is in equilibrium with the design values throughout, its
    // polygon closed at their angle sum. The conventional theory gives the
    // same force on a plane wall without strips.
    const struct {
        const char* name;
        Keil k;
        double gaph, gade, gac;
        double foot = 0; // the force at the foot, where given
    } cases[] = {
        {"smooth wall, vertical surcharge", {0, 0, 0, {}, rad(30), 18, 0, 0, 20}, 1.25, 1, 1, 132.97},
        {"wall friction", {0, 0, rad(20), {}}, 1.25, 1.25, 1, 81.93},
        {"inclined wall, rising terrain", {rad(10), rad(10), rad(23.33), {}, rad(35)}, 1.25, 1.25, 1, 100.94},
        {"a factor below 1", {0, rad(10), rad(20), {}}, 0.8, 1, 1},
        {"strip and cohesion", {rad(10), 0, rad(20), {{1, 3, 20, 20}}, rad(30), 18, 5}, 1.25, 1.25, 1.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Keil bemessen = c.k;
        bemessen.ph = std::atan(std::tan(c.k.ph) / c.gaph);
        bemessen.de = std::atan(std::tan(c.k.de) / c.gade);
        bemessen.c = c.k.c / c.gac;
        const Wand w = wall(bemessen, 20);
        if (c.foot != 0) {
            EXPECT_CLOSE(w.ea[20], c.foot, 1e-4);
        }
        DataSet s = datensatz(c.k);
        s.GAPH = c.gaph;
        s.GADE = c.gade;
        s.GAC = c.gac;
        ASSERT_TRUE(calculate(s, {20}));
        EXPECT_CLOSE(number(QStringLiteral("SELECT EA FROM A7 WHERE I1=20")), w.ea[20], 1e-3);
        EXPECT_CLOSE(number(QStringLiteral("SELECT ER FROM A3")), w.er, 1e-3);
        if (c.k.strips.empty() && c.k.c == 0) {
            s.BVERF = QStringLiteral("KE");
            ASSERT_TRUE(CalcFixture::calculate(s));
            EXPECT_CLOSE(number(QStringLiteral("SELECT ER FROM A3")), w.ea[20], 1e-3);
        }
    }
}

TEST_F(AllgemeinTest, FactoredAnglesAreCheckedAsTheirDesignValues)
{
    // A data set with partial factors on φ and δ is the data set of its
    // design values: refused exactly where that one is, for the same
    // reason, and computed to the same forces elsewhere. A factor on φ
    // alone may take δ beyond −φ, where no wedge is in equilibrium; one on
    // δ alone may bring α + δ back below 90°; a reduced φ may leave the
    // terrain steeper than it.
    const struct {
        const char* name;
        DataSet s;
        double gaph, gade;
        bool loesbar;
        Allgemein a;
        double foot = 0; // the force at the foot, where given
    } cases[] = {
        {"δ beyond −φ by the factor on φ", [] {
             DataSet s;
             s.DE = -25;
             return s;
         }(), 1.5, 1, false, {20}},
        {"δ = −φ entered, beyond it by the factor on φ", [] {
             DataSet s;
             s.DE = -30;
             return s;
         }(), 1.25, 1, false, {20}},
        {"δ beyond −φ by the factor on φ, inclined wall and terrain, surcharge", [] {
             DataSet s;
             s.PH = 35;
             s.DE = -30;
             s.AL = 5;
             s.BE = 10;
             s.PV = 10;
             return s;
         }(), 1.35, 1, false, {20}},
        {"creep pressure, δ beyond −φ by the factor on φ", [] {
             DataSet s;
             s.ETYP = QStringLiteral("KD");
             s.DE = -25;
             s.BE = 20;
             return s;
         }(), 1.5, 1, false, {20, 180, 0, 10}},
        {"α + δ above 90° entered, below it by the factor on δ", [] {
             DataSet s;
             s.DE = 30;
             s.AL = 65;
             return s;
         }(), 1, 1.25, true, {20}, 776.23},
        {"terrain steeper than φ by the factor on φ", [] {
             DataSet s;
             s.DE = 30;
             s.AL = 58;
             s.BE = 25;
             return s;
         }(), 1.35, 1.35, false, {20}},
        {"δ within −φ after the factor on φ", [] {
             DataSet s;
             s.DE = -20;
             return s;
         }(), 1.25, 1, true, {20}, 138.64},
        {"creep pressure within the bounds", [] {
             DataSet s;
             s.ETYP = QStringLiteral("KD");
             s.PH = 35;
             s.DE = 15;
             s.BE = 25;
             return s;
         }(), 1.25, 1.25, true, {20, 180, 0, 10}},
    };
    // The refusal's reason, after the angles it names.
    const auto grund = [](const QString& text) { return text.section(QStringLiteral("keine Lösung: "), 1); };
    const auto ergebnis = [&] {
        return std::vector<double>{number(QStringLiteral("SELECT EA FROM A7 WHERE I1=20")),
                                   number(QStringLiteral("SELECT ER FROM A3")),
                                   number(QStringLiteral("SELECT ERH FROM A3")),
                                   number(QStringLiteral("SELECT ERV FROM A3")),
                                   number(QStringLiteral("SELECT ZR FROM A3"))};
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataSet bemessen = c.s;
        bemessen.PH = std::atan(std::tan(rad(c.s.PH)) / c.gaph) * 180 / kPi;
        bemessen.DE = std::atan(std::tan(rad(c.s.DE)) / c.gade) * 180 / kPi;
        dialogs.shown.clear();
        dialogs.answerAllWithOk();
        const bool getippt = calculate(bemessen, c.a);
        const std::vector<double> erwartet = ergebnis();
        DataSet faktoren = c.s;
        faktoren.GAPH = c.gaph;
        faktoren.GADE = c.gade;
        const bool berechnet = calculate(faktoren, c.a);
        EXPECT_EQ(getippt, c.loesbar);
        EXPECT_EQ(berechnet, getippt);
        if (!getippt) {
            ASSERT_EQ(dialogs.shown.size(), 2u);
            EXPECT_FALSE(grund(dialogs.shown[0].text).isEmpty()) << dialogs.shown[0].text.toStdString();
            EXPECT_EQ(grund(dialogs.shown[1].text), grund(dialogs.shown[0].text));
            EXPECT_TRUE(dialogs.shown[1].text.contains(QStringLiteral("(Bemessungswert")));
            continue;
        }
        EXPECT_TRUE(dialogs.shown.empty());
        const std::vector<double> faktorisiert = ergebnis();
        for (std::size_t i = 0; i < erwartet.size(); ++i)
            EXPECT_CLOSE(faktorisiert[i], erwartet[i], 1e-4);
        if (c.foot != 0) {
            Keil k{rad(c.s.AL), rad(c.s.BE), rad(bemessen.DE), {}, rad(bemessen.PH)};
            EXPECT_CLOSE(greatestWedge(k, 5).e, c.foot, 1e-4);
            EXPECT_CLOSE(faktorisiert[0], c.foot, 1e-4);
        }
    }
    // Coulomb's force with the design values, φ 24.79°, δ −20°.
    const double ph = std::atan(std::tan(rad(30)) / 1.25), de = rad(-20);
    const double wurzel = 1 + std::sqrt(std::sin(ph + de) * std::sin(ph) / std::cos(de));
    EXPECT_CLOSE(18 * 25 / 2.0 * std::cos(ph) * std::cos(ph) / (std::cos(de) * wurzel * wurzel), 138.64, 1e-4);
}

TEST_F(AllgemeinTest, TerrainOnThePlaneOfParallelForces)
{
    // β = α + δ + φ − 90°: the terrain's plane is the plane on which the
    // wall's force and the slip plane's are parallel, and E's denominator
    // vanishes twice on it. A horizontal surcharge towards the wall makes
    // the wall above a depth z0 a tension zone; just below z0 the wedges
    // whose slip plane pushes press with a force that grows beyond every
    // bound as the depth nears z0.
    const struct {
        double phl;
        const char* message;
    } cases[] = {
        {-30, "Für α = 20°, β = -20°, φ = 30° und δ = 20° gibt es keine Lösung: Die Geländeoberfläche ist die Ebene, "
              "auf der Erddruck und Gleitflächenkraft parallel sind (β = α + δ + φ − 90°): Zu ihr hin wächst die "
              "Erddruckkraft nahe der Tiefe 3,22 m über alle Grenzen; es gibt keinen endlichen Erddruck."},
        {-10, "Zu ihr hin wächst die Erddruckkraft nahe der Tiefe 1,07 m über alle Grenzen"},
    };
    // The depth at which the force on the planes next to a limit plane
    // changes sign, by halving.
    const auto wechsel = [](const Keil& k, double oben, double unten, double ebene, double daneben) {
        const auto vorzeichen = [&](double z) { return wedgeForce(k, z, ebene + daneben) > 0; };
        const bool anfang = vorzeichen(oben);
        for (int i = 0; i < 60; ++i) {
            const double mitte = (oben + unten) / 2;
            (vorzeichen(mitte) == anfang ? oben : unten) = mitte;
        }
        return (oben + unten) / 2;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phl);
        const Keil k{rad(20), rad(-20), rad(20), {}, rad(30), 18, 0, 0, 0, c.phl};
        const double z0 = wechsel(k, 0.01, 5, k.be, 1e-7);
        EXPECT_FALSE(greatestWedge(k, z0 - 1e-3).e > 0);
        const double e2 = greatestWedge(k, z0 + 1e-2).e, e3 = greatestWedge(k, z0 + 1e-3).e;
        EXPECT_GT(e2, 0);
        EXPECT_GT(e3, 5 * e2);
        EXPECT_GT(greatestWedge(k, z0 + 1e-4).e, 5 * e3);
        dialogs.expectMsgBox(Dialogs::OK, QString::fromUtf8(c.message), QStringLiteral("Hinweis"));
        EXPECT_FALSE(calculate(datensatz(k), {20}));
        dialogs.verifyConsumed();
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A7")), 0);
    }

    // With the terrain 0.1° below that plane the force is bounded, E's
    // denominator vanishing once at the end of the range, on the plane of
    // parallel forces. Where E's numerator there vanishes too, at the depth
    // z0, the force is its finite limit on that plane: the greatest of any
    // depth, for it falls off steeply on either side, on one side into a
    // tension zone. The wall down to the foot takes it, whatever the depth
    // steps.
    const Keil daneben{rad(20), rad(-20.1), rad(20), {}, rad(30), 18, 0, 0, 0, -30};
    const double parallel = daneben.al + daneben.de + daneben.ph - rad(90);
    const double z0 = wechsel(daneben, 0.01, 5, parallel, 1e-12);
    const double grenzwert = wedgeForce(daneben, z0, parallel + 1e-9);
    EXPECT_CLOSE(grenzwert, greatestWedge(daneben, z0).e, 1e-3);
    EXPECT_GT(grenzwert, 1.5 * greatestWedge(daneben, z0 + 1e-3).e);
    EXPECT_FALSE(greatestWedge(daneben, z0 - 1e-3).e > 0);
    for (const int ny : {20, 40}) {
        SCOPED_TRACE(ny);
        ASSERT_TRUE(calculate(datensatz(daneben), {ny}));
        EXPECT_CLOSE(number(QStringLiteral("SELECT EA FROM A7 WHERE I1=%1").arg(ny)), grenzwert, 1e-3);
        EXPECT_GE(number(QStringLiteral("SELECT ER FROM A3")), grenzwert * (1 - 1e-4));
    }
}

TEST_F(AllgemeinTest, InputThatCanNotBeSearchedIsRefused)
{
    const struct {
        const char* name;
        Allgemein a;
        const char* message;
    } cases[] = {
        {"no sub-interval width", {10, 0}, "MAXDETH"},
        {"sub-intervals too narrow to cover the range", {10, 1e-6}, "MAXDETH"},
        {"no depth step", {0, 180}, "NY = 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        context.progress.clear();
        dialogs.expectMsgBox(Dialogs::OK, QString::fromUtf8(c.message), QStringLiteral("Hinweis"));
        EXPECT_FALSE(calculate(DataSet{}, c.a));
        EXPECT_EQ(context.progress, (std::vector<int>{0, 20}));
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A7")), 0);
    }
}

TEST_F(AllgemeinTest, RecalculationLeavesNoRowsOfTheEarlierRun)
{
    ASSERT_TRUE(calculate(DataSet{}, {20, 30}));
    ASSERT_TRUE(calculate(DataSet{}, {5, 180}));
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A2")), 6);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A7")), 6);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A8")), 1);
}

} // namespace
