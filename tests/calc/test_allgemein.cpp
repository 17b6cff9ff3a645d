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

// A vertical strip load on the terrain: the horizontal distances of its
// edges from the top of the wall and its load at each, kN/m².
struct Streifen {
    double x0, x1, p0, p1;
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
    // horizontal ones acting away from the wall.
    double gx = 0, pv = 0, phl = 0;
};

// The earth pressure of the wedge between the wall and the plane rising at
// th from the wall point at depth z, worked out from its geometry and the
// equilibrium of its three forces, without the closed forms the program
// uses: the wedge's weight plus the surcharges and strip loads between the
// wall and the plane's exit point, balanced by the wall's and the slip
// plane's reactions and the cohesion along the slip plane, which holds the
// wedge up the plane.
double wedgeForce(const Keil& k, double z, double th)
{
    const double px = z * std::tan(k.al), py = -z;
    // The slip plane meets the terrain y = x·tan be at s.
    const double t = (z + px * std::tan(k.be)) / (std::sin(th) - std::cos(th) * std::tan(k.be));
    const double sx = px + t * std::cos(th), sy = py + t * std::sin(th);
    const double area = (px * sy - py * sx) / 2;
    double load = k.gamma * area + k.pv * sx;
    for (const Streifen& s : k.strips) {
        const double end = std::min(s.x1, sx);
        if (end > s.x0)
            load += (s.p0 + s.p0 + (s.p1 - s.p0) * (end - s.x0) / (s.x1 - s.x0)) / 2 * (end - s.x0);
    }
    const double qx = std::sin(k.ph - th), qy = std::cos(th - k.ph);
    const double ex = std::cos(k.al + k.de), ey = std::sin(k.al + k.de);
    // E·e + Q·q = (−horizontal load, vertical load) − c·t·(cos th, sin th)
    const double rx = -k.gx * area - k.phl * sx - k.c * t * std::cos(th), ry = load - k.c * t * std::sin(th);
    return (rx * qy - ry * qx) / (ex * qy - ey * qx);
}

// The slip plane of the greatest wedge force at depth z, by trying every
// angle between the friction angle and the wall's direction.
struct Gleitflaeche {
    double th, e;
};
Gleitflaeche greatestWedge(const Keil& k, double z)
{
    Gleitflaeche best{0, -1e300};
    for (double th = std::max(k.ph, k.be) + 1e-6; th < rad(90) + k.al; th += 1e-5) {
        const double e = wedgeForce(k, z, th);
        if (e > best.e)
            best = {th, e};
    }
    return best;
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
    // clay (φ = 0) stands on its cohesion. Cohesion takes the force beyond
    // every bound below on either limit plane: the greatest lies on another.
    enum Ebene { andere, Wand, Gelaende };
    const struct {
        const char* name;
        Keil k;
        Ebene ebene;
    } cases[] = {
        {"wall friction -φ", {0, 0, rad(-30), {}}, Wand},
        {"wall friction -φ, inclined wall and terrain", {rad(10), rad(5), rad(-32.5), {}, rad(32.5)}, Wand},
        {"wall friction -φ with cohesion", {0, 0, rad(-30), {}, rad(30), 18, 10}, andere},
        {"terrain at the friction angle", {0, rad(30), 0, {}}, Gelaende},
        {"terrain at the friction angle, inclined wall", {rad(20), rad(30), rad(20), {}}, Gelaende},
        {"terrain at the friction angle with cohesion", {0, rad(30), rad(20), {}, rad(30), 18, 10}, andere},
        {"undrained clay with cohesion", {0, 0, 0, {}, 0, 18, 10}, andere},
        {"undrained clay behind an inclined wall", {rad(15), 0, 0, {}, 0, 18, 10}, andere},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataSet s;
        s.AL = c.k.al * 180 / kPi;
        s.BE = c.k.be * 180 / kPi;
        s.DE = c.k.de * 180 / kPi;
        s.PH = c.k.ph * 180 / kPi;
        s.C = c.k.c;
        ASSERT_TRUE(calculate(s, {20}));
        const Gleitflaeche greatest = greatestWedge(c.k, 5);
        EXPECT_CLOSE(number(QStringLiteral("SELECT EA FROM A7 WHERE I1=20")), greatest.e, 1e-3);
        EXPECT_NEAR(number(QStringLiteral("SELECT TH FROM A7 WHERE I1=20")), greatest.th * 180 / kPi, 0.05);
        // On the plane along the wall the coefficients of strip loads,
        // cohesion and adhesion divide by 0, on the plane along the terrain
        // those of the horizontal loads and cohesion: none is stored, at any
        // depth step.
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
                      k.none ? 20 : 0);
        }
        // The other loads' coefficients at the foot: the force of each load
        // alone on the wedge of the greatest force, over γ·z²/2 for a unit
        // weight, over p·z for a surcharge.
        auto allein = [&](double gx, double pv, double phl) {
            Keil l = c.k;
            l.gamma = l.c = 0;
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
    };
    for (const auto& c : textbook) {
        SCOPED_TRACE(c.name);
        EXPECT_CLOSE(greatestWedge(c.k, 5).e, c.ea, 1e-3);
    }
}

TEST_F(AllgemeinTest, SoilThatPressesNowhereGivesAResultantOfZeroAndSaysSo)
{
    // The cohesion carries the soil: the wedge force is nowhere positive.
    EXPECT_LE(greatestWedge({rad(-15), 0, rad(20), {}, rad(30), 18, 10}, 5).e, 0);
    // So does the friction on a wall back flatter than the friction angle:
    // no plane lies between the two, every wedge below the wall's plane has
    // a force below 0. Where the terrain rises steeper than the wall's
    // plane, no plane below it reaches the terrain: each wedge grows
    // without bound, its force falls without bound.
    for (double th = 1e-4; th < rad(30); th += 1e-4)
        ASSERT_LT(wedgeForce({rad(-60), 0, 0, {}, rad(40)}, 5, th), 0);
    // The other methods integrate a diagram of zeros: soil without weight.
    const struct {
        const char* method;
        double c, gamma, al = -15, ph = 30, be = 0;
    } cases[] = {{"AE", 10, 18},          {"KE", 0, 0},
                 {"CH", 0, 0},            {"AE", 0, 18, -60, 40},
                 {"KE", 0, 18, -60, 40},  {"AE", 0, 18, -60, 40, 35}};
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
