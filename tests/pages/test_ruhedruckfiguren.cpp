// The at-rest figures of page 2, from pieces set by hand and checked against
// figures worked out by hand.

#include "RuhedruckFiguren.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using Punkt = RuhedruckFiguren::Punkt;
using Stelle = RuhedruckFiguren::Stelle;

void erwarteFigur(const std::vector<Punkt>& ist, const std::vector<Punkt>& soll)
{
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < soll.size(); ++i) {
        EXPECT_NEAR(ist[i].z, soll[i].z, 1e-5) << i;
        EXPECT_NEAR(ist[i].wert, soll[i].wert, 1e-5) << i;
    }
}

void erwarteFigur(const std::vector<Stelle>& ist, const std::vector<Stelle>& soll)
{
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < soll.size(); ++i)
        for (int j = 0; j < 2; ++j) {
            EXPECT_NEAR(ist[i].z[j], soll[i].z[j], 1e-5) << i << "/" << j;
            EXPECT_NEAR(ist[i].wert[j], soll[i].wert[j], 1e-4) << i << "/" << j;
        }
}

Stelle s(float z, float oben, float unten)
{
    return {{z, z}, {oben, unten}};
}

// The value of a two-sided figure at a depth between its points: from the
// value below one point to the value above the next.
double wertBei(const std::vector<Stelle>& f, double z)
{
    for (std::size_t i = 0; i + 1 < f.size(); ++i)
        if (f[i].z[1] <= z && z <= f[i + 1].z[0])
            return f[i].wert[1] + (f[i + 1].wert[0] - f[i].wert[1]) * (z - f[i].z[1]) / (f[i + 1].z[0] - f[i].z[1]);
    return std::nan("");
}

// The at-rest figure, scanned down the wall from the top at 0 to the foot,
// against the greater of the self weight and the compaction line, which
// rises from 0 at the top to EC at the compaction depth ZC and keeps EC
// below.
template <class Eigengewicht>
void erwarteHuelle(const std::vector<Stelle>& f, const Eigengewicht& eigengewicht, double EC, double ZC, double fuss)
{
    // Steps whose midpoints miss the figures' points.
    const int n = 997;
    for (int k = 0; k < n; ++k) {
        const double z = fuss * (k + 0.5) / n;
        EXPECT_NEAR(wertBei(f, z), std::max(eigengewicht(z), EC * std::min(z / ZC, 1.0)), 1e-4) << z;
    }
}

// Self weight alone, 5 kN/m² per metre on a wall 8 m high, one layer.
RuhedruckFiguren eigengewicht()
{
    RuhedruckFiguren r;
    r.ZEG = {{0, 0}, {8, 8}};
    r.EEGH = {{0, 0}, {40, 0}};
    r.ZCR = {0, 0};
    r.EC = {0, 0};
    return r;
}

// Two approximation triangles that both end above the wall foot (8 m), the
// second peaking below the lower end of the first.
RuhedruckFiguren zweiDreiecke()
{
    RuhedruckFiguren r = eigengewicht();
    r.STLE0 = 1;
    r.E0PV = {{2}, {4}};
    r.ZE0PV = {{1}, {4}};
    r.EUPV = {0.5f, 1};
    r.ZUPV = {3, 6};
    r.E0PH = {{2}, {1}};
    r.EUPH = {0, 0.5f};
    r.ZUPH = {2, 5};
    return r;
}

} // namespace

TEST(RuhedruckFigurenTest, ALineGoesOnPastItsPointsAndALineOfNoExtentGivesItsStart)
{
    EXPECT_FLOAT_EQ(RuhedruckFiguren::LININT(0, 2, 1, 0, 4), 2);
    EXPECT_FLOAT_EQ(RuhedruckFiguren::LININT(0, 2, 3, 0, 4), 6);
    // A line of no extent gives its start value, without a box.
    EXPECT_FLOAT_EQ(RuhedruckFiguren::LININT(1, 1, 5, 7, 9), 7);
}

TEST(RuhedruckFigurenTest, ResultantOfATriangleLiesAtTwoThirdsOfItsDepth)
{
    RuhedruckFiguren r;
    r.ZEG = {{0, 0}, {3, 3}};
    r.EEGH = {{0, 0}, {10, 0}};
    r.berechnen();
    EXPECT_FLOAT_EQ(r.Eh, 15);
    EXPECT_FLOAT_EQ(r.zE, 2);

    // Nothing at all: no force, at the top of the wall.
    r.ZKORR = 1.5f;
    r.ZEG = {{1.5f, 1.5f}, {4.5f, 4.5f}};
    r.EEGH = {{0, 0}, {0, 0}};
    r.berechnen();
    EXPECT_EQ(r.Eh, 0);
    EXPECT_EQ(r.zE, 1.5f);
}

TEST(RuhedruckFigurenTest, NoStripGivesStripFiguresOfZeroAndTheAtRestFigureAsResult)
{
    for (const std::int16_t STLE0 : {std::int16_t{0}, std::int16_t{1}}) {
        SCOPED_TRACE(STLE0);
        RuhedruckFiguren r = eigengewicht();
        r.ZKORR = 0;
        r.STLE0 = STLE0;
        r.berechnen();
        for (const auto* figur : {&r.vertikal, &r.horizontal, &r.streifen})
            erwarteFigur(*figur, {{0, 0}});
        erwarteFigur(r.resultierend, r.ruhedruck);
        EXPECT_FLOAT_EQ(r.Eh, 160);
    }
}

TEST(RuhedruckFigurenTest, TrianglesAddUpByDepthAndAStripAddsNothingBelowItsEnd)
{
    RuhedruckFiguren r = zweiDreiecke();
    r.berechnen();
    // At the first peak the second strip is still rising (1 of 4); at the
    // second peak the first strip has ended; at the first strip's end the
    // second strip is rising (3 of 4).
    erwarteFigur(r.vertikal, {{0, 0}, {1, 3}, {3, 3.5f}, {4, 4}, {6, 1}});
    // Both tops together; at 2 m the first has fallen to 0 and the second
    // to 0.8.
    erwarteFigur(r.horizontal, {{0, 3}, {2, 0.8f}, {5, 0.5f}});
    erwarteFigur(r.streifen, {{0, 3}, {1, 4.9f}, {2, 4.05f}, {3, 4.2f}, {4, 4.6f}, {5, 3}, {6, 1}});

    // Self weight plus strips at every depth of either figure; the one
    // point at the top that both give is kept once.
    erwarteFigur(r.resultierend, {s(0, 3, 3), s(1, 9.9f, 9.9f), s(2, 14.05f, 14.05f), s(3, 19.2f, 19.2f),
                                  s(4, 24.6f, 24.6f), s(5, 28, 28), s(6, 31, 31), s(8, 40, 0)});
    // Trapezoid by trapezoid, worked out by hand.
    EXPECT_NEAR(r.Eh, 183.75, 1e-3);
    EXPECT_NEAR(r.zE, 5.0195, 1e-3);
}

TEST(RuhedruckFigurenTest, GeneralFormulasSumTheStripsStepByStep)
{
    RuhedruckFiguren r = eigengewicht();
    r.STLE0 = 0;
    r.E0PV = {{0, 2, 1}, {0, 1, 3}};
    r.ZE0PV = {{0, 1, 2}, {0, 1, 2}};
    r.E0PH = {{-1, -0.5f, 0}, {-2, -1, 0}};
    r.ZE0PH = {{0, 1, 2}, {0, 1, 2}};
    r.berechnen();
    erwarteFigur(r.vertikal, {{0, 0}, {1, 3}, {2, 4}});
    erwarteFigur(r.horizontal, {{0, -3}, {1, -1.5f}, {2, 0}});
    erwarteFigur(r.streifen, {{0, -3}, {1, 1.5f}, {2, 4}});
}

TEST(RuhedruckFigurenTest, AStripFigureThatJumpsAtTheTopGoesOnFromItsValueBelowTheJump)
{
    // A horizontal triangle that ends within rounding of the top lands on
    // it: the strip figure jumps there from both triangles' 7 kN/m² to the
    // other's 2, falling to 0 at 2 m. The soil's top point takes the value
    // the figure goes on with, and the jump carries no force: 160 kN/m of
    // self weight and 2 kN/m of the triangle.
    RuhedruckFiguren r = eigengewicht();
    r.STLE0 = 1;
    // Neither strip has a vertical triangle.
    r.E0PV = r.ZE0PV = {{0}, {0}};
    r.EUPV = r.ZUPV = r.EUPH = {0, 0};
    r.E0PH = {{5}, {2}};
    r.ZUPH = {1e-6f, 2};
    r.berechnen();
    erwarteFigur(r.streifen, {{0, 7}, {0, 2}, {2, 0}});
    erwarteFigur(r.resultierend, {s(0, 7, 7), s(0, 2, 2), s(2, 10, 10), s(8, 40, 0)});
    EXPECT_NEAR(r.Eh, 162, 1e-3);
}

TEST(RuhedruckFigurenTest, CompactionRisesAlongItsLineAndHoldsUntilTheSelfWeightReachesIt)
{
    // 10 kN/m² per metre over 4 m; compaction pressure 15 kN/m² at 0.5 m.
    RuhedruckFiguren r;
    r.P = 50;
    r.ZEG = {{0, 0}, {4, 4}};
    r.EEGH = {{0, 0}, {40, 0}};
    r.ZCR = {0, 0.5f};
    r.EC = {0, 15};
    r.berechnen();
    // The compaction line starts where the self weight does: no crossing
    // point of its own.
    erwarteFigur(r.ruhedruck, {s(0, 0, 0), s(0.5f, 15, 15), s(1.5f, 15, 15), s(4, 40, 0)});
    EXPECT_FALSE(r.verdichtungUeberSchicht1);

    // With a surcharge of 5 kN/m² the self weight (z = (e - 5) / 10) meets
    // the compaction line (z = e / 30) at 7.5 kN/m², 0.25 m.
    r.EEGH = {{5, 5}, {45, 0}};
    r.berechnen();
    erwarteFigur(r.ruhedruck, {s(0, 5, 5), s(0.25f, 7.5f, 7.5f), s(0.5f, 15, 15), s(1, 15, 15), s(4, 45, 0)});

    // The self weight reaches 15 kN/m² below the first of two layers.
    r.ZEG = {{0, 0}, {1, 1}, {4, 4}};
    r.EEGH = {{0, 0}, {10, 10}, {40, 0}};
    r.berechnen();
    EXPECT_TRUE(r.verdichtungUeberSchicht1);
    // That variant has no at-rest figure and no resultant.
    EXPECT_TRUE(r.ruhedruck.empty());
    EXPECT_TRUE(r.resultierend.empty());
    EXPECT_EQ(r.Eh, 0);

    // A surcharge equal to the compaction pressure: the self weight holds
    // it from the top, above the compaction depth, and nothing is added.
    r.ZEG = {{0, 0}, {4, 4}};
    r.EEGH = {{15, 15}, {55, 0}};
    r.berechnen();
    erwarteFigur(r.ruhedruck, r.eigengewicht);
}

TEST(RuhedruckFigurenTest, TheCompactionLineMeetsTheSelfWeightAsItIsDrawn)
{
    // 5 kN/m² at the top and 10 kN/m² per metre, held at 6 kN/m² below
    // z konst. 0.1 m; compaction pressure 30 kN/m² at 1 m. The compaction
    // line (30 z) meets the held self weight at 0.2 m, not the first
    // segment's line (5 + 10 z) at 0.25 m; the self weight never reaches
    // 30 kN/m², which holds to the foot at 4 m.
    RuhedruckFiguren r;
    r.P = 50;
    r.ZEG = {{0, 0}, {4, 4}};
    r.EEGH = {{5, 5}, {45, 0}};
    r.ZKONST = 0.1f;
    r.ZCR = {0, 1};
    r.EC = {0, 30};
    r.berechnen();
    erwarteFigur(r.ruhedruck, {s(0, 5, 5), s(0.1f, 6, 6), s(0.2f, 6, 6), s(1, 30, 30), s(4, 30, 0)});
    // 0.55 + 0.6 + 14.4 + 90, trapezoid by trapezoid.
    EXPECT_NEAR(r.Eh, 105.55, 1e-3);

    // Self weight 10 kN/m² per metre in the first layer, jumping from 10 to
    // 20 kN/m² at its foot (1 m); compaction 15 kN/m² at 0.5 m. The jump
    // passes the compaction pressure: hk is the boundary, the variant
    // holds, and the figure leaves 15 for 20 there without going back to 10.
    r = {};
    r.P = 50;
    r.ZEG = {{0, 0}, {1, 1}, {4, 4}};
    r.EEGH = {{0, 0}, {10, 20}, {40, 0}};
    r.ZCR = {0, 0.5f, 0.4f};
    r.EC = {0, 15, 25};
    r.berechnen();
    EXPECT_FALSE(r.verdichtungUeberSchicht1);
    erwarteFigur(r.ruhedruck, {s(0, 0, 0), s(0.5f, 15, 15), s(1, 15, 20), s(4, 40, 0)});
    EXPECT_NEAR(r.Eh, 3.75 + 7.5 + 90, 1e-3);
}

TEST(RuhedruckFigurenTest, SelfWeightStaysConstantBelowZKonst)
{
    // Three layers with boundaries at 2 and 5 m, z konst. in the second.
    RuhedruckFiguren r;
    r.ZEG = {{0, 0}, {2, 2}, {5, 5}, {8, 8}};
    r.EEGH = {{0, 0}, {10, 12}, {30, 27}, {45, 0}};
    r.ZKONST = 3.5f;
    r.berechnen();
    erwarteFigur(r.eigengewicht, {s(0, 0, 0), s(2, 10, 12), s(3.5f, 21, 21), s(8, 21, 0)});

    // Below the foot or negative: the whole figure.
    for (float z : {9.0f, -1.0f}) {
        r.ZKONST = z;
        r.berechnen();
        EXPECT_EQ(r.eigengewicht.size(), 4u) << z;
        EXPECT_FLOAT_EQ(r.eigengewicht[3].wert[0], 45) << z;
    }
}

TEST(RuhedruckFigurenTest, TheZoneBeginsAtTheFirstCrossingAndEndsWhereTheSelfWeightReachesTheLineAgain)
{
    // Two layers with their boundary at 0.5 m, the foot at 1.5 m. The
    // self weight jumps at the boundary; the compaction line is built in
    // binary fractions, so that a touching point is exact. Every zone
    // counts: one that reaches below the first layer is refused.
    struct Fall {
        const char* name;
        std::array<float, 2> EEGH0, EEGH1, EEGH2;
        float EC;
        bool verweigert;
        std::vector<Stelle> ruhedruck;
        double Eh;
        float ZC = 1;
    };
    const Fall faelle[] = {
        // 5 + 10 z meets 30 z at 0.25 m; the jump to 20 lies above the
        // line's 15 and ends the zone far above the compaction depth. In the
        // second layer the line passes the self weight again, at 2/3 m: a
        // zone of the first layer's compaction below it.
        {"first crossing, ended by a jump, the line passing again below", {5, 5}, {10, 20}, {24, 0}, 30, true, {}, 0},
        // The same with the second layer rising to 40, which touches the
        // line at the compaction depth (30 at 1 m): no second zone.
        {"first crossing, ended by a jump, touching the line below",
         {5, 5},
         {10, 20},
         {40, 0},
         30,
         false,
         {s(0, 5, 5), s(0.25f, 7.5f, 7.5f), s(0.5f, 15, 20), s(1.5f, 40, 0)},
         (5 + 7.5) / 2 * 0.25 + (7.5 + 15) / 2 * 0.25 + (20 + 40) / 2.0},
        // 5 + 10 z touches 20 z at the boundary, then jumps above it: no
        // zone, the self weight alone, with two layers no message.
        {"touching at the boundary",
         {5, 5},
         {10, 15},
         {27, 0},
         20,
         false,
         {s(0, 5, 5), s(0.5f, 10, 15), s(1.5f, 27, 0)},
         (5 + 10) / 2.0 * 0.5 + (15 + 27) / 2.0},
        // 12 + 10 z lies above 30 z down to the boundary and jumps below
        // it, to 8: the zone begins at the jump, in the second layer.
        {"a jump down into the zone", {12, 12}, {17, 8}, {12, 0}, 30, true, {}, 0},
        // 20 z, below the line 40 z, reaches its plateau of 10 exactly at
        // the boundary and jumps above it, to 12: the zone ends there.
        {"reaching the plateau at the boundary, then above it",
         {0, 0},
         {10, 12},
         {24, 0},
         10,
         false,
         {s(0, 0, 0), s(0.25f, 10, 10), s(0.5f, 10, 12), s(1.5f, 24, 0)},
         10 / 2.0 * 0.25 + 10 * 0.25 + (12 + 24) / 2.0,
         0.25f},
        // The same jumping below it, to 8: the zone goes on into the second
        // layer.
        {"reaching the plateau at the boundary, then below it", {0, 0}, {10, 8}, {24, 0}, 10, true, {}, 0, 0.25f},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        RuhedruckFiguren r;
        r.P = 50;
        r.ZEG = {{0, 0}, {0.5f, 0.5f}, {1.5f, 1.5f}};
        r.EEGH = {f.EEGH0, f.EEGH1, f.EEGH2};
        r.ZCR = {0, f.ZC, f.ZC};
        r.EC = {0, f.EC, f.EC};
        r.berechnen();
        EXPECT_EQ(r.verdichtungUeberSchicht1, f.verweigert);
        erwarteFigur(r.ruhedruck, f.ruhedruck);
        EXPECT_NEAR(r.Eh, f.Eh, 1e-4);
        if (!f.verweigert) {
            const auto eigengewicht = [&](double z) {
                return z < 0.5 ? f.EEGH0[1] + (f.EEGH1[0] - f.EEGH0[1]) * z / 0.5
                               : f.EEGH1[1] + (f.EEGH2[0] - f.EEGH1[1]) * (z - 0.5);
            };
            erwarteHuelle(r.ruhedruck, eigengewicht, f.EC, f.ZC, 1.5);
        }
    }
}

TEST(RuhedruckFigurenTest, EveryZoneOfOneLayerTakesTheCompactionLine)
{
    // Figures set by hand: in one layer of a calculated set the line rises
    // faster than the self weight, which gives one zone at most, but the
    // construction does not count on it. Self weight −2 + 10 z on a wall of
    // 4 m, held below z konst.; compaction 16 kN/m² at 2 m (8 z above). The
    // line lies above the self weight from the top to 1 m, where the self
    // weight overtakes it.
    const struct {
        const char* name;
        float ZKONST;
        std::vector<Stelle> ruhedruck;
        double Eh;
    } faelle[] = {
        // Held at 13 below 1.5 m, which the line passes at 1.625 m: a second
        // zone from there to the foot.
        {"two zones",
         1.5f,
         {s(0, -2, 0), s(1, 8, 8), s(1.5f, 13, 13), s(1.625f, 13, 13), s(2, 16, 16), s(4, 16, 0)},
         4 + 5.25 + 1.625 + 5.4375 + 32},
        // Held at 8 below 1 m, where the self weight reaches the line, which
        // rises on above it: one zone that goes on.
        {"touching the line where it is held", 1, {s(0, -2, 0), s(2, 16, 16), s(4, 16, 0)}, 16 + 32},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        RuhedruckFiguren r;
        r.P = 50;
        r.ZEG = {{0, 0}, {4, 4}};
        r.EEGH = {{-2, -2}, {38, 0}};
        r.ZKONST = f.ZKONST;
        r.ZCR = {0, 2};
        r.EC = {0, 16};
        r.berechnen();
        EXPECT_FALSE(r.verdichtungUeberSchicht1);
        erwarteFigur(r.ruhedruck, f.ruhedruck);
        erwarteHuelle(
            r.ruhedruck, [&](double z) { return std::min(-2 + 10 * z, -2 + 10.0 * f.ZKONST); }, 16, 2, 4);
        EXPECT_NEAR(r.Eh, f.Eh, 1e-4);
    }
}
