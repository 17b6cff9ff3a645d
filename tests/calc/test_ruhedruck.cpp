#include "CalcFixture.h"
#include "Lastausbreitung.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr double kPi = 3.14159265358979323846;

double sinDeg(double degrees)
{
    return std::sin(degrees * kPi / 180);
}

// Günther's at-rest coefficient as the textbook writes it:
// cos²β·(sin φ − sin²φ) / (sin φ − sin²β) · (1 + sin β·√W),
// W = (1 − sin φ)·sin φ / ((sin²β + 1)·sin φ − sin²β·(sin²φ + 1)).
double textbookK0(double ph, double be)
{
    const double s = sinDeg(ph), b = sinDeg(be), c2 = 1 - b * b;
    const double w = (1 - s) * s / ((b * b + 1) * s - b * b * (s * s + 1));
    return c2 * (s - s * s) / (s - b * b) * (1 + b * std::sqrt(w));
}

// The resultant of a strip load varying linearly from p1 at x1 to p2 at
// x2, summed over the strip: its magnitude, the load's area, and its
// distance from the wall, the area's centroid.
struct Resultant {
    double Q, x;
};
Resultant loadResultant(double x1, double x2, double p1, double p2)
{
    auto p = [&](double x) { return p1 + (p2 - p1) * (x - x1) / (x2 - x1); };
    const double Q = simpson(p, x1, x2);
    return {Q, simpson([&](double x) { return x * p(x); }, x1, x2) / Q};
}

class RuhedruckTest : public CalcFixture {
protected:
    // Sand over a 5 m wall, horizontal terrain, a uniform surcharge.
    static DataSet ruhedruck()
    {
        DataSet s;
        s.BVERF = QStringLiteral("E0");
        s.GAZ = 20;
        s.PV = 10;
        return s;
    }

    double a9(const char* column, int oue, int i1)
    {
        return number(QStringLiteral("SELECT %1 FROM A9 WHERE OUE=%2 AND I1=%3").arg(column).arg(oue).arg(i1));
    }
    double a10(const char* column, int i1, int i2 = 0)
    {
        return number(QStringLiteral("SELECT %1 FROM A10 WHERE I1=%2 AND I2=%3").arg(column).arg(i1).arg(i2));
    }
    QStringList rows(const char* table)
    {
        return column(QStringLiteral("SELECT printf('%d/%d', OUE, I1) FROM %1 ORDER BY 1").arg(table));
    }
};

TEST_F(RuhedruckTest, SelfWeightAndSurchargeOnOneLayer)
{
    DataSet s = ruhedruck();
    s.ZKORR = 1.5;
    s.Z = {1.5, 6.5};
    ASSERT_TRUE(calculate(s));
    EXPECT_EQ(context.progress, (std::vector<int>{0, 20, 50, 100}));
    // K0 = 1 − sin 30° = 0.5.
    EXPECT_CLOSE(a9("EEGH", 0, 0), 0, 1e-6);
    EXPECT_CLOSE(a9("EEGH", 1, 0), 5, 1e-3);
    EXPECT_CLOSE(a9("EEGH", 0, 1), 55, 1e-3);
    EXPECT_CLOSE(a9("EEGH", 1, 1), 0, 1e-6) << "no soil below the foot";
    EXPECT_EQ(column(QStringLiteral("SELECT Z FROM A9 ORDER BY I1, OUE")), (QStringList{"1,5", "1,5", "6,5", "6,5"}));
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A10")), 0) << "the form's strip of zeros is no strip load";
}

TEST_F(RuhedruckTest, AWallFrictionAboveTheFrictionAngleIsNotReadAtRest)
{
    // The at-rest method reads no δ: one above φ computes as none, K0 = 0.5.
    DataSet s = ruhedruck();
    s.DE = 35;
    ASSERT_TRUE(calculate(s));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_CLOSE(a9("EEGH", 1, 0), 5, 1e-3);
    EXPECT_CLOSE(a9("EEGH", 0, 1), 55, 1e-3);
}

TEST_F(RuhedruckTest, AtRestCoefficientFollowsFrictionAndTerrain)
{
    const struct {
        double ph, be, k0;
    } cases[] = {
        {30, 0, 1 - sinDeg(30)},
        {40, 0, 1 - sinDeg(40)},
        // Undrained clay: the general form is 0/0, its limit 1 − sin 0°.
        {0, 0, 1},
        // Inclined terrain, by hand: cos²β (sin φ − sin²φ) / (sin φ − sin²β)
        // = 0.576352, times 1 + sin β √W with W = 0.606405.
        {30, 20, 0.729856},
        // Falling terrain, up to a slope as steep as φ, by the same form.
        {30, -20, textbookK0(30, -20)},
        {30, -30, textbookK0(30, -30)},
        {20, -20, textbookK0(20, -20)},
        {40, -25, textbookK0(40, -25)},
        {40, -40, textbookK0(40, -40)},
        {30, 30, textbookK0(30, 30)},
    };
    // The helper by hand at β = −φ = −30°: cos²β (sin φ − sin²φ) / (sin φ −
    // sin²β) = 0.75, times 1 − sin 30°·√W with W = 0.8.
    EXPECT_NEAR(textbookK0(30, -30), 0.75 * (1 - 0.5 * std::sqrt(0.8)), 1e-9);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "phi " << c.ph << " beta " << c.be);
        DataSet s = ruhedruck();
        s.PH = c.ph;
        s.BE = c.be;
        ASSERT_TRUE(calculate(s));
        EXPECT_CLOSE(a9("EEGH", 1, 0), 10 * c.k0, 1e-3);
        EXPECT_CLOSE(a9("EEGH", 0, 1), 110 * c.k0, 1e-3);
    }
}

TEST_F(RuhedruckTest, LayeredSoilCarriesTheWeightOfEveryLayerAbove)
{
    // 3 m of sand (γ 18, φ 30°) over 4 m of submerged gravel (γ' 10, φ 35°),
    // p = 10: σv = 64 at the inner boundary and 64 + 4 · 10 = 104 at the foot.
    DataSet s = ruhedruck();
    s.GAZ = 18;
    s.lowerLayers = {{10, 0, 0, 35, 0, 0}};
    s.Z = {0, 3, 7};
    ASSERT_TRUE(calculate(s));
    const double k1 = 1 - sinDeg(35);
    EXPECT_CLOSE(a9("EEGH", 1, 0), 10 * 0.5, 1e-3);
    EXPECT_CLOSE(a9("EEGH", 0, 1), 64 * 0.5, 1e-3);
    EXPECT_CLOSE(a9("EEGH", 1, 1), 64 * k1, 1e-3);
    EXPECT_CLOSE(a9("EEGH", 0, 2), 104 * k1, 1e-3);
    EXPECT_CLOSE(a9("EEGH", 1, 2), 0, 1e-6);
}

TEST_F(RuhedruckTest, CompactionDepthAndPressureStandAtTheLowerBoundaryOfTheirLayer)
{
    // z_cr = √(2 P K0² / ((1 − K0²) γ π)), e_c = γ z_cr / K0.
    auto zcr = [](double P, double k0, double gamma) {
        return std::sqrt(2 * P * k0 * k0 / ((1 - k0 * k0) * gamma * kPi));
    };
    DataSet s = ruhedruck();
    s.P = 100;
    s.ZKORR = 2;
    s.Z = {2, 5, 9};
    s.lowerLayers = {{18, 0, 0, 35, 0, 0}};
    ASSERT_TRUE(calculate(s));
    EXPECT_CLOSE(a9("ZCR", 0, 1), 2 + 1.0301, 1e-3);
    EXPECT_CLOSE(a9("EC", 0, 1), 41.20, 1e-3);
    const double k1 = 1 - sinDeg(35);
    EXPECT_CLOSE(a9("ZCR", 0, 2), 2 + zcr(100, k1, 18), 1e-3);
    EXPECT_CLOSE(a9("EC", 0, 2), 18 * zcr(100, k1, 18) / k1, 1e-3);
    EXPECT_CLOSE(a9("EC", 0, 0), 0, 1e-6);
    EXPECT_TRUE(std::isnan(a9("EC", 1, 1))) << "only the OUE 0 row holds the compaction";

    s.P = 0;
    ASSERT_TRUE(calculate(s));
    EXPECT_CLOSE(a9("EC", 0, 1), 0, 1e-6);
    EXPECT_CLOSE(a9("ZCR", 0, 1), 2, 1e-6);
}

TEST_F(RuhedruckTest, VerticalStripGivesTheElasticPressureAtEveryDepthStep)
{
    const struct {
        double nu, efr;
    } cases[] = {{3, 1}, {4, 1}, {3, 1.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "nu " << c.nu << " EFR " << c.efr);
        DataSet s = ruhedruck();
        s.Z = {0, 10};
        s.NU = c.nu;
        s.EFR = c.efr;
        s.strips = {{1, 3, 10, 10, 0, 0}};
        ASSERT_TRUE(calculate(s));
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A10")), 101);
        EXPECT_CLOSE(a10("E0PV", 0, 0), 0, 1e-6);
        for (int k : {5, 20, 45, 100}) {
            SCOPED_TRACE(k);
            const double z = 0.1 * k;
            EXPECT_CLOSE(a10("ZE0PV", 0, k), z, 1e-4);
            EXPECT_CLOSE(a10("ZE0PH", 0, k), z, 1e-4);
            EXPECT_CLOSE(a10("E0PV", 0, k), c.efr * stripStress(c.nu, 10, 1, 3, z), 1e-3);
            EXPECT_CLOSE(a10("E0PH", 0, k), 0, 1e-6);
        }
    }
    // The textbook figures at z = 2 m.
    EXPECT_NEAR(stripStress(3, 10, 1, 3, 2), 1.4566, 1e-4);
    EXPECT_NEAR(stripStress(4, 10, 1, 3, 2), 1.2165, 1e-4);
}

// Steps of a hundredth of the wall height rounded to 0.1 mm end at the foot
// whichever way the rounding went: after the last whole step, or in place
// of a 101st step that stops short of it.
TEST_F(RuhedruckTest, DepthStepsOfAnUnevenWallEndAtTheFoot)
{
    const struct {
        double hoehe, vorletzte;
        int letzte;
    } cases[] = {
        // 7.777 / 100 rounds up to 0.0778: steps 0 … 99 · 0.0778 = 7.7022.
        {7.777, 7.7022, 100},
        // 7.7704 / 100 rounds down to 0.0777: 100 · 0.0777 = 7.77 stops short.
        {7.7704, 99 * 0.0777, 100},
        // 10 / 100 = 0.1 lands on the foot.
        {10, 9.9, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hoehe);
        DataSet s = ruhedruck();
        s.ZKORR = 1;
        s.Z = {1, 1 + c.hoehe};
        s.strips = {{1, 3, 10, 10, 0, 5}};
        ASSERT_TRUE(calculate(s));
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A10")), c.letzte + 1);
        EXPECT_CLOSE(a10("ZE0PV", 0, c.letzte - 1), 1 + c.vorletzte, 1e-5);
        EXPECT_CLOSE(a10("E0PV", 0, c.letzte - 1), stripStress(3, 10, 1, 3, c.vorletzte), 1e-3);
        for (const char* tiefe : {"ZE0PV", "ZE0PH"})
            EXPECT_CLOSE(a10(tiefe, 0, c.letzte), 1 + c.hoehe, 1e-5) << tiefe;
        // Both loads press down to the foot: the vertical one as the elastic
        // strip, the horizontal one as Flamant's line load at its centroid.
        // At the step above the foot both would be 3 to 4 % greater.
        const double boussinesq = stripStress(3, 10, 1, 3, c.hoehe);
        EXPECT_NEAR(a10("E0PV", 0, c.letzte), boussinesq, 1e-4 * boussinesq);
        const Resultant r = loadResultant(1, 3, 0, 5);
        const double linienlast = flamant(r.Q, r.x, c.hoehe);
        EXPECT_NEAR(a10("E0PH", 0, c.letzte), linienlast, 1e-4 * linienlast);
    }
}

TEST_F(RuhedruckTest, HorizontalStripActsAsALineLoadAtItsResultant)
{
    // A strip acts as the line load Q of its whole load at the load's
    // centroid x: a uniform, a triangular and a 2:1 trapezoidal strip.
    DataSet s = ruhedruck();
    s.Z = {0, 10};
    s.strips = {{1, 3, 0, 0, 10, 10}, {1, 4, 0, 0, 0, 10}, {1, 4, 0, 0, 20, 10}};
    ASSERT_TRUE(calculate(s)) << "a strip without vertical load passes the equality check";
    EXPECT_CLOSE(a10("E0PH", 0, 0), 6.366, 1e-3);
    for (int j = 0; j < 3; ++j) {
        const DataSet::Piece& st = s.strips[static_cast<std::size_t>(j)];
        const Resultant r = loadResultant(st.x0, st.x1, st.ph0, st.ph1);
        for (int k : {0, 20, 60}) {
            SCOPED_TRACE(testing::Message() << "strip " << j << " step " << k);
            EXPECT_CLOSE(a10("E0PH", j, k), flamant(r.Q, r.x, 0.1 * k), 1e-3);
            EXPECT_CLOSE(a10("E0PV", j, k), 0, 1e-6);
        }
    }
}

TEST_F(RuhedruckTest, ApproximationTriangles)
{
    // Vertical: peak a · Q / x · EFR at b · x, end c · x, with (a, b, c)
    // (0.207, 0.577, 3.079) for ν = 3 and (0.139, 0.816, 3.586) for ν = 4.
    // Horizontal: 2 Q / (π x) · EFR at the top, falling to 2 Q / top.
    DataSet s = ruhedruck();
    s.STLE0 = 1;
    s.EFR = 2;
    s.strips = {{1, 3, 10, 10, 0, 0}, {1, 3, 0, 0, 10, 10}, {1, 4, 0, 10, 0, 0}, {1, 4, 20, 10, 0, 0}};
    ASSERT_TRUE(calculate(s)) << "unequal ordinates are allowed here";
    EXPECT_EQ(column(QStringLiteral("SELECT I1 FROM A10 ORDER BY I1")), (QStringList{"0", "1", "2", "3"}));
    // Q = 20 at x = 2; the end 6.158 lies below the 5 m wall and is cut.
    EXPECT_CLOSE(a10("E0PV", 0), 4.14, 1e-3);
    EXPECT_CLOSE(a10("ZE0PV", 0), 1.154, 1e-3);
    EXPECT_CLOSE(a10("ZUPV", 0), 5, 1e-6);
    EXPECT_CLOSE(a10("EUPV", 0), 4.14 * (6.158 - 5) / (6.158 - 1.154), 1e-3);
    // Without a horizontal load no triangle: one of no height at the top.
    EXPECT_CLOSE(a10("E0PH", 0), 0, 1e-6);
    EXPECT_CLOSE(a10("ZUPH", 0), 0, 1e-6);
    EXPECT_CLOSE(a10("EUPH", 0), 0, 1e-6);
    EXPECT_CLOSE(a10("E0PH", 1), 2 * 20 / (kPi * 2) * 2, 1e-3);
    EXPECT_CLOSE(a10("ZUPH", 1), kPi, 1e-3);
    EXPECT_CLOSE(a10("E0PV", 1), 0, 1e-6);
    // Triangular and trapezoidal loads: their whole load at its centroid.
    for (int j : {2, 3}) {
        SCOPED_TRACE(j);
        const DataSet::Piece& st = s.strips[static_cast<std::size_t>(j)];
        const Resultant r = loadResultant(st.x0, st.x1, st.pv0, st.pv1);
        EXPECT_CLOSE(a10("E0PV", j), 0.207 * r.Q / r.x * 2, 1e-3);
        EXPECT_CLOSE(a10("ZE0PV", j), 0.577 * r.x, 1e-3);
        EXPECT_CLOSE(a10("ZUPV", j), 5, 1e-6);
        EXPECT_CLOSE(a10("EUPV", j), 0.207 * r.Q / r.x * 2 * (3.079 - 5 / r.x) / (3.079 - 0.577), 1e-3);
    }

    s.NU = 4;
    s.Z = {0, 10};
    s.ZKORR = 0;
    s.strips = {{1, 3, 10, 10, 0, 0}};
    ASSERT_TRUE(calculate(s));
    EXPECT_CLOSE(a10("E0PV", 0), 2.78, 1e-3);
    EXPECT_CLOSE(a10("ZE0PV", 0), 1.632, 1e-3);
    EXPECT_CLOSE(a10("ZUPV", 0), 7.172, 1e-3);
    EXPECT_CLOSE(a10("EUPV", 0), 0, 1e-6) << "not cut above the foot";

    // Cut at the foot of a 2 m wall: a peak at 0.577 · 4 m below it ends
    // the triangle at the foot on its rising edge; a horizontal triangle
    // keeps its sign at the cut.
    s.NU = 3;
    s.Z = {0, 2};
    s.strips = {{3, 5, 10, 10, -4, -4}};
    ASSERT_TRUE(calculate(s));
    const double fuss = 0.207 * 20 / 4 * 2 * 2 / (0.577 * 4);
    EXPECT_CLOSE(a10("E0PV", 0), fuss, 1e-3);
    EXPECT_CLOSE(a10("ZE0PV", 0), 2, 1e-6);
    EXPECT_CLOSE(a10("EUPV", 0), fuss, 1e-3);
    EXPECT_CLOSE(a10("ZUPV", 0), 2, 1e-6);
    const double oben = 2 * -8 / (kPi * 4) * 2;
    EXPECT_CLOSE(a10("E0PH", 0), oben, 1e-3);
    EXPECT_CLOSE(a10("EUPH", 0), oben * (kPi * 4 / 2 - 2) / (kPi * 4 / 2), 1e-3);
    EXPECT_CLOSE(a10("ZUPH", 0), 2, 1e-6);

    // The same wall below a reference level of 3 m: the rising edge starts
    // at the top of the wall, so the foot keeps its value, 3 m deeper.
    s.ZKORR = 3;
    s.Z = {3, 5};
    ASSERT_TRUE(calculate(s));
    EXPECT_CLOSE(a10("E0PV", 0), fuss, 1e-3);
    EXPECT_CLOSE(a10("ZE0PV", 0), 5, 1e-6);
    EXPECT_CLOSE(a10("EUPV", 0), fuss, 1e-3);
    EXPECT_CLOSE(a10("ZUPV", 0), 5, 1e-6);
    EXPECT_CLOSE(a10("ZUPH", 0), 5, 1e-6);
}

TEST_F(RuhedruckTest, ARelievingStripPressesExactlyTheOppositeOfItsLoad)
{
    // Both methods are linear in the load: −10 gives minus the figure of
    // +10, at the same depths, vertical and horizontal alike.
    for (const int stle0 : {0, 1}) {
        for (const bool vertikal : {true, false}) {
            SCOPED_TRACE(testing::Message() << "STLE0 " << stle0 << (vertikal ? " p_v" : " p_h"));
            const QString werte = QStringLiteral("SELECT E0PV, E0PH, EUPV, EUPH FROM A10 ORDER BY I1, I2");
            const QString tiefen = QStringLiteral("SELECT ZE0PV, ZE0PH, ZUPV, ZUPH FROM A10 ORDER BY I1, I2");
            auto rechnen = [&](double p) {
                DataSet s = ruhedruck();
                s.STLE0 = stle0;
                s.strips = {vertikal ? DataSet::Piece{1, 3, p, p, 0, 0} : DataSet::Piece{1, 3, 0, 0, p, p}};
                EXPECT_TRUE(calculate(s));
                EXPECT_TRUE(dialogs.shown.empty());
                return std::pair{ProjectFixture::rows(werte).join(u':').split(u':'),
                                 ProjectFixture::rows(tiefen)};
            };
            const auto [plus, plusTiefen] = rechnen(10);
            const auto [minus, minusTiefen] = rechnen(-10);
            ASSERT_EQ(plus.size(), minus.size());
            // The rows show numbers as the test's German locale writes them.
            auto zahl = [](QString text) {
                bool ok = false;
                const double z = text.replace(u',', u'.').toDouble(&ok);
                EXPECT_TRUE(ok) << text.toStdString();
                return z;
            };
            bool belastet = false;
            for (qsizetype i = 0; i < plus.size(); ++i) {
                // A column the method leaves empty stays empty.
                if (plus[i] == QLatin1String("<Null>")) {
                    EXPECT_EQ(minus[i], plus[i]) << i;
                    continue;
                }
                const double p = zahl(plus[i]);
                EXPECT_EQ(zahl(minus[i]), -p) << i;
                belastet = belastet || p != 0;
            }
            EXPECT_TRUE(belastet);
            EXPECT_EQ(minusTiefen, plusTiefen);
        }
    }
}

TEST_F(RuhedruckTest, EachLoadOfAStripPressesAsItsStretchesOnTheSoil)
{
    // What lies over the wall (x < 0) is left out, and a load whose ordinate
    // changes sign is taken apart where it is 0; each stretch, worked out by
    // hand below, presses as a strip of its own. Approximation triangles:
    // row i of the strip holds the triangles of its i-th vertical and i-th
    // horizontal stretch, each as that stretch typed as a strip gives it, a
    // missing one none (0 at the top). General formulas: the horizontal
    // stretches' line loads at their resultants add up (Flamant); the
    // uniform vertical load spreads from its stretch on the soil (the
    // elastic strip), one wholly over the wall adds nothing. A split that
    // rounds onto an edge of the strip, or within the rounding of one,
    // leaves the strip one stretch.
    struct Stretch {
        double x0, x1, p0, p1;
    };
    const struct {
        const char* name;
        DataSet::Piece strip;
        std::vector<Stretch> v, h;
    } cases[] = {
        {"30 → −20 on 1 → 6 m: 0 at 4 m", {1, 6, 30, -20, 30, -20}, {{1, 4, 30, 0}, {4, 6, 0, -20}},
         {{1, 4, 30, 0}, {4, 6, 0, -20}}},
        // 10 kN/m² at the face; the vertical load 0 at 1 m.
        {"cut at the face", {-2, 2, 30, -10, -10, 30}, {{0, 1, 10, 0}, {1, 2, 0, -10}}, {{0, 2, 10, 30}}},
        {"uniform, half over the wall", {-0.5, 0.5, 20, 20, 0, 0}, {{0, 0.5, 20, 20}}, {}},
        {"uniform beside a horizontal load 0 at 0.6 m", {0, 1, 10, 10, 30, -20}, {{0, 1, 10, 10}},
         {{0, 0.6, 30, 0}, {0.6, 1, 0, -20}}},
        {"0 at the face", {-1, 1, -10, 10, 10, -10}, {{0, 1, 0, 10}}, {{0, 1, 0, -10}}},
        // Interpolated in single precision, the ordinate at the face comes
        // out a hair from 0.
        {"0 at the face within rounding", {-0.9, 0.6, 30, -20, 30, -20}, {{0, 0.6, 0, -20}}, {{0, 0.6, 0, -20}}},
        {"ordinates that cancel: a relief and a load", {1, 3, -10, 10, -10, 10}, {{1, 2, -10, 0}, {2, 3, 0, 10}},
         {{1, 2, -10, 0}, {2, 3, 0, 10}}},
        {"wholly over the wall", {-3, -1, 10, 10, 5, 5}, {}, {}},
        {"ending at the face", {-1, 0, 10, 10, 5, 5}, {}, {}},
        // 0 at 3 − 7·10⁻⁹ m, which rounds to 3 m in single precision.
        {"a split that rounds onto the far edge", {1, 3, 30, -1e-7, 30, -1e-7}, {{1, 3, 30, -1e-7}},
         {{1, 3, 30, -1e-7}}},
        // 0 at 1 − 10⁻⁷ m, which single precision rounds to two of its
        // steps below 1 m: a stretch 1.2·10⁻⁷ m wide.
        {"a split a hair from the far edge", {0, 1, 30, -3e-6, 30, -3e-6}, {{0, 1, 30, -3e-6}},
         {{0, 1, 30, -3e-6}}},
    };
    const double zkorr = 2;
    auto datensatz = [&](int stle0, std::vector<DataSet::Piece> strips) {
        DataSet s = ruhedruck();
        s.STLE0 = stle0;
        s.EFR = 2;
        s.ZKORR = zkorr;
        s.Z = {zkorr, zkorr + 5};
        s.strips = strips.empty() ? std::vector<DataSet::Piece>{{0, 0, 0, 0, 0, 0}} : strips;
        return s;
    };
    // The triangles of the rows: the vertical's E0PV, ZE0PV, EUPV, ZUPV and
    // the horizontal's E0PH, EUPH, ZUPH.
    using Werte = std::vector<double>;
    auto dreiecke = [&](const DataSet& s) {
        EXPECT_TRUE(calculate(s));
        EXPECT_TRUE(dialogs.shown.empty());
        std::vector<std::pair<Werte, Werte>> zeilen;
        const int n = static_cast<int>(number(QStringLiteral("SELECT COUNT(*) FROM A10")));
        for (int i = 0; i < n; ++i) {
            Werte v, h;
            for (const char* c : {"E0PV", "ZE0PV", "EUPV", "ZUPV"})
                v.push_back(number(QStringLiteral("SELECT %1 FROM A10 WHERE I1=%2").arg(c).arg(i)));
            for (const char* c : {"E0PH", "EUPH", "ZUPH"})
                h.push_back(number(QStringLiteral("SELECT %1 FROM A10 WHERE I1=%2").arg(c).arg(i)));
            zeilen.push_back({v, h});
        }
        return zeilen;
    };
    auto gleich = [](const Werte& ist, const Werte& soll) {
        ASSERT_EQ(ist.size(), soll.size());
        for (std::size_t k = 0; k < ist.size(); ++k)
            EXPECT_NEAR(ist[k], soll[k], 1e-6 * std::max(1.0, std::abs(soll[k]))) << k;
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<DataSet::Piece> vStrips, hStrips;
        for (const Stretch& t : c.v)
            vStrips.push_back({t.x0, t.x1, t.p0, t.p1, 0, 0});
        for (const Stretch& t : c.h)
            hStrips.push_back({t.x0, t.x1, 0, 0, t.p0, t.p1});
        const auto zeilen = dreiecke(datensatz(1, {c.strip}));
        const auto v = dreiecke(datensatz(1, vStrips)), h = dreiecke(datensatz(1, hStrips));
        ASSERT_EQ(zeilen.size(), std::max(c.v.size(), c.h.size()));
        ASSERT_EQ(v.size(), c.v.size());
        ASSERT_EQ(h.size(), c.h.size());
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            SCOPED_TRACE(i);
            gleich(zeilen[i].first, i < v.size() ? v[i].first : Werte{0, zkorr, 0, zkorr});
            gleich(zeilen[i].second, i < h.size() ? h[i].second : Werte{0, 0, zkorr});
        }

        // The general formulas take uniform vertical loads only.
        DataSet::Piece strip = c.strip;
        const bool gleichmaessig = strip.pv0 == strip.pv1;
        if (!gleichmaessig)
            strip.pv0 = strip.pv1 = 0;
        ASSERT_TRUE(calculate(datensatz(0, {strip})));
        for (int k : {0, 3, 20, 100}) {
            SCOPED_TRACE(k);
            const double z = 0.05 * k;
            double soll = 0;
            for (const Stretch& t : c.h) {
                const Resultant r = loadResultant(t.x0, t.x1, t.p0, t.p1);
                soll += 2 * flamant(r.Q, r.x, z);
            }
            EXPECT_CLOSE(a10("E0PH", 0, k), soll, 1e-3);
            double sollV = 0;
            if (gleichmaessig && z != 0)
                for (const Stretch& t : c.v)
                    sollV += 2 * stripStress(3, t.p0, t.x0, t.x1, z);
            EXPECT_CLOSE(a10("E0PV", 0, k), sollV, 1e-3);
        }
    }
}

TEST_F(RuhedruckTest, NoRowOfAnEarlierRunStays)
{
    DataSet s = ruhedruck();
    s.Z = {0, 3, 7};
    s.lowerLayers = {{18, 0, 0, 35, 0, 0}};
    s.strips = {{1, 3, 10, 10, 0, 0}, {4, 5, 0, 0, 5, 5}};
    ASSERT_TRUE(calculate(s));
    EXPECT_EQ(rows("A9").size(), 6);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A10")), 202);

    s.STLE0 = 1;
    s.strips = {{1, 3, 10, 10, 0, 0}};
    ASSERT_TRUE(calculate(s));
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A10")), 1);

    s = ruhedruck();
    ASSERT_TRUE(calculate(s));
    EXPECT_EQ(rows("A9"), (QStringList{"0/0", "0/1", "1/0", "1/1"}));
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A10")), 0);
}

TEST_F(RuhedruckTest, InclinedTerrainWithoutStripLoadIsComputed)
{
    DataSet s = ruhedruck();
    s.BE = 20;
    s.STLE0 = 0;
    ASSERT_TRUE(calculate(s)) << "the form's strip of zeros must not count as a strip on inclined terrain";
    EXPECT_CLOSE(a9("EEGH", 1, 0), 10 * 0.729856, 1e-3);
}

TEST_F(RuhedruckTest, SlopeWithoutAtRestPressureIsRefusedBeforeAnythingIsWritten)
{
    // Short of its poles the textbook form has values for a slope steeper
    // than φ, rising (φ 30°, β 40°: 2.935) or falling (φ 30°, β −54.6°:
    // 4.570; φ 20°, β −41.5°: 8.437, a horizontal pressure of eight times
    // the vertical); such a slope is at rest nowhere.
    const struct {
        const char* name;
        double ph, be;
        const char* says;
        double gaph = 1;
    } cases[] = {
        {"rising slope steeper than the friction angle", 30, 40,
         "Ruhedruck nach Günther, Bodenschicht 0: Für β = 40° und φ = 30° gibt es keine Lösung: Das Gelände ist "
         "steiler geneigt als der Reibungswinkel (β > φ); ohne Kohäsion, die der Ruhedruck nach Günther nicht "
         "ansetzt, ist eine so steile Böschung nirgends in Ruhe, es gibt keinen Ruhedruck."},
        {"rising slope just steeper than the friction angle", 20, 20.5,
         "Für β = 20,5° und φ = 20° gibt es keine Lösung: Das Gelände ist steiler geneigt als der Reibungswinkel"},
        // tan φd = tan 30° / 1.25: φd = 24.79° < β.
        {"rising slope steeper than the design friction angle", 30, 28,
         "Für β = 28° und φ = 30° (Bemessungswert 24,79°) gibt es keine Lösung: Das Gelände ist steiler geneigt als "
         "der Reibungswinkel (β > φ)",
         1.25},
        {"falling terrain steeper than the friction angle, near the pole", 30, -54.6,
         "Ruhedruck nach Günther, Bodenschicht 0: Für β = -54,6° und φ = 30° gibt es keine Lösung: Das Gelände ist "
         "steiler geneigt als der Reibungswinkel (β < −φ); ohne Kohäsion, die der Ruhedruck nach Günther nicht "
         "ansetzt, ist eine so steile Böschung nirgends in Ruhe, es gibt keinen Ruhedruck."},
        {"falling terrain steeper than a smaller friction angle", 20, -41.5,
         "Für β = -41,5° und φ = 20° gibt es keine Lösung: Das Gelände ist steiler geneigt als der Reibungswinkel "
         "(β < −φ)"},
        {"falling terrain just steeper than the friction angle", 30, -30.01,
         "Für β = -30,01° und φ = 30° gibt es keine Lösung: Das Gelände ist steiler geneigt als der Reibungswinkel "
         "(β < −φ)"},
        {"falling terrain where the textbook form is 0/0", 30, -45,
         "Für β = -45° und φ = 30° gibt es keine Lösung: Das Gelände ist steiler geneigt als der Reibungswinkel "
         "(β < −φ)"},
        {"falling terrain beyond the pole", 30, -60,
         "Für β = -60° und φ = 30° gibt es keine Lösung: Das Gelände ist steiler geneigt als der Reibungswinkel "
         "(β < −φ)"},
        {"falling terrain steeper than the design friction angle", 30, -28,
         "Für β = -28° und φ = 30° (Bemessungswert 24,79°) gibt es keine Lösung: Das Gelände ist steiler geneigt als "
         "der Reibungswinkel (β < −φ)",
         1.25},
        {"undrained clay on a rising slope", 0, 10,
         "Für β = 10° und φ = 0° gibt es keine Lösung: Ohne Reibung (φ = 0) gilt der Ruhedruckbeiwert K0 nur für "
         "horizontales Gelände (K0 = 1): Auf geneigtem Gelände ergäbe seine Formel K0 = 0, und eine Böschung stünde "
         "nur durch Kohäsion, die der Ruhedruck nach Günther nicht ansetzt."},
        {"undrained clay on a falling slope", 0, -10,
         "Für β = -10° und φ = 0° gibt es keine Lösung: Ohne Reibung (φ = 0) gilt der Ruhedruckbeiwert K0 nur"},
    };
    ASSERT_TRUE(calculate(ruhedruck()));
    const QString all = QStringLiteral("SELECT group_concat(printf('%g', EEGH)) FROM A9");
    const QStringList a9 = column(all);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataSet s = ruhedruck();
        s.PH = c.ph;
        s.BE = c.be;
        s.GAPH = c.gaph;
        s.C = 20;
        expectRefusedByTheInputCheck(s, c.says);
        EXPECT_EQ(column(all), a9);
    }
}

TEST_F(RuhedruckTest, RefusedDataSetSaysWhyAndLeavesTheResultsAlone)
{
    const struct {
        const char* name;
        std::function<void(DataSet&)> change;
        const char* text;
        const char* title;
        Dialogs::Icon icon;
    } cases[] = {
        {"inclined wall", [](DataSet& s) { s.AL = 5; }, "Beim Ruhedruck nach Günther muss die Wand vertikal sein!",
         "Hinweis", Dialogs::Exclamation},
        {"strip on inclined terrain", [](DataSet& s) { s.BE = 10; },
         "Beim Ruhedruck nach Günther mit Streifenlasten muss das Gelände horizontal sein!", "Hinweis",
         Dialogs::Exclamation},
        {"strip without width", [](DataSet& s) { s.strips = {{1, 3, 10, 10, 0, 0}, {2, 2, 10, 10, 0, 0}}; },
         "Anfang und Ende der Streifenlast dürfen nicht ident sein!", "OXA", Dialogs::NoIcon},
        {"unequal vertical ordinates", [](DataSet& s) { s.strips = {{1, 3, 10, 20, 0, 0}}; },
         "Bei Berechnung mit allgemeinen Formeln müssen die Streifenlasten links und rechts gleich groß und "
         "ungleich Null sein",
         "OXA", Dialogs::NoIcon},
        {"depth step rounds to 0", [](DataSet& s) { s.Z = {0, 0.004}; }, "wären 0 m", "Hinweis",
         Dialogs::Exclamation},
        {"more than 101 depth steps", [](DataSet& s) { s.Z = {0, 0.0149}; }, "mehr als die 101 Tiefenschritte",
         "Hinweis", Dialogs::Exclamation},
        {"boundary without its layer", [](DataSet& s) { s.Z = {0, 2, 5}; },
         "Bei 3 Schichtgrenzen sind 2 Bodenschichten nötig, eingegeben sind 1.", "Hinweis", Dialogs::Exclamation},
    };
    DataSet earlier = ruhedruck();
    earlier.strips = {{1, 3, 10, 10, 0, 0}};
    ASSERT_TRUE(calculate(earlier));
    const QString all = QStringLiteral("SELECT group_concat(printf('%g', %1)) FROM %2");
    const QStringList a9 = column(all.arg("EEGH", "A9")), a10 = column(all.arg("E0PV", "A10"));

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataSet s = earlier;
        c.change(s);
        context.progress.clear();
        dialogs.shown.clear();
        dialogs.expectMsgBox(Dialogs::OK, QString::fromUtf8(c.text), QString::fromUtf8(c.title));
        EXPECT_FALSE(calculate(s));
        dialogs.verifyConsumed();
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].icon, c.icon);
        EXPECT_EQ(dialogs.shown[0].buttons, Dialogs::OKOnly);
        EXPECT_EQ(context.progress, (std::vector<int>{0, 20}));
        EXPECT_EQ(column(all.arg("EEGH", "A9")), a9);
        EXPECT_EQ(column(all.arg("E0PV", "A10")), a10);
    }
}

TEST_F(RuhedruckTest, ArithmeticFailureReachesTheErrorBoxNeverTheTables)
{
    // Ordinates near the top of Single's range make a strip's whole load,
    // their mean times the width of 2 m, overflow it.
    DataSet s = ruhedruck();
    s.strips = {{1, 3, 10, 10, 3e38, 3e38}};
    dialogs.expectMsgBox(Dialogs::Cancel, QStringLiteral("Fehler in clsBERECHNEN, Nr. 6"),
                         QStringLiteral("Auswerten/Neuberechnen"));
    EXPECT_FALSE(calculate(s));
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A9")), 0);

    // OK ends the run all the same, after the first failed formula: the
    // triangles' vertical resultant fails before the horizontal one.
    dialogs.answerAllWithOk();
    dialogs.shown.clear();
    s.P = 100;
    s.STLE0 = 1;
    s.strips = {{1, 3, 3e38, 3e38, 3e38, 3e38}};
    EXPECT_FALSE(calculate(s));
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A9")), 0);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A10")), 0);
}

} // namespace
