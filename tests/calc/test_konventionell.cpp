#include "CalcFixture.h"

#include <QCoreApplication>
#include <array>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace {

constexpr double kPi = 3.14159265358979323846;
double rad(double degrees)
{
    return degrees * kPi / 180;
}

// The loads on Coulomb's wedge, per unit of its area (unit weights), of
// horizontal length along the terrain (surcharges), of the slip plane's
// length (cohesion) or of the wall's (adhesion): vertical downwards,
// horizontal away from the wall.
struct Lasten {
    double gz = 1, gx = 0, pv = 0, ph = 0, c = 0, a = 0;
};

// Coulomb's wedge, worked out from its geometry and the equilibrium of its
// forces, without the closed forms the program uses: the earth pressure on
// a wall of height 1 (back inclined by al, terrain by be) when the slip
// plane rises at th from the wall foot. Cohesion and adhesion act against
// the wedge's sliding, along the slip plane and up (passive: down) the
// back of the wall. Nothing when the plane bounds no wedge of soil behind
// the wall or the forces can't balance with compression on the slip plane.
std::optional<double> wedgeForce(bool active, double al, double be, double ph, double de, double th,
                                 const Lasten& l = {})
{
    const double fx = std::tan(al), fy = -1;                                  // wall foot
    const double t = (1 + std::tan(al) * std::tan(be)) / (std::sin(th) - std::cos(th) * std::tan(be));
    const double px = fx + t * std::cos(th), py = fy + t * std::sin(th);      // slip plane meets terrain
    const double twiceArea = fx * py - fy * px;
    // Directions of the reactions on the wedge: the slip plane's and the wall's.
    const double qx = active ? std::sin(ph - th) : -std::sin(th + ph);
    const double qy = active ? std::cos(th - ph) : std::cos(th + ph);
    const double ex = std::cos(al + de), ey = std::sin(al + de);
    const double det = ex * qy - ey * qx;
    // A plane at or beyond the wall's own passes above the top of the wall;
    // the terrain starts at the top.
    if (t <= 0 || px <= 0 || twiceArea <= 0 || det <= 0 || th >= rad(90) + al)
        return std::nullopt;
    // The active wedge slides down the slip plane towards the foot and down
    // the back of the wall, whose length is 1 / cos α.
    const double gegen = active ? 1 : -1;
    const double cx = gegen * (l.c * t * std::cos(th) - l.a * std::sin(al) / std::cos(al));
    const double cy = gegen * (l.c * t * std::sin(th) + l.a);
    // E·e + Q·q = −(the loads)
    const double rx = -(l.gx * twiceArea / 2 + l.ph * px + cx), ry = l.gz * twiceArea / 2 + l.pv * px - cy;
    return (rx * qy - ry * qx) / det;
}

// The critical slip plane: the greatest (active) or least positive
// (passive) wedge force over all slip planes. Its angle, and twice its
// force, the earth-pressure coefficient of the loads; an active force below
// 0 where the soil stands without the wall, 0 where the greatest force is
// the limit towards the wall's plane of wedges that vanish. Nothing when no
// plane gives a wedge (passive: a positive force), or when the force has no
// extreme: it grows beyond every bound towards a plane (active) or falls
// towards one without reaching its bound (passive), so that a closer look
// changes it.
struct SlipPlane {
    double th, k;
};
std::optional<SlipPlane> extremeSlipPlane(bool active, double al, double be, double ph, double de,
                                          const Lasten& l = {})
{
    auto search = [&](double from, double to, double step) -> std::optional<SlipPlane> {
        std::optional<SlipPlane> best;
        for (double th = from; th < to; th += step) {
            const std::optional<double> e = wedgeForce(active, al, be, ph, de, th, l);
            if (e && (active || *e > 0) && (!best || (active ? *e > best->k : *e < best->k)))
                best = SlipPlane{th, *e};
        }
        return best;
    };
    const std::optional<SlipPlane> coarse = search(-rad(89), rad(179), 1e-5);
    if (!coarse)
        return std::nullopt;
    // An active force that nears 0 as its wedge vanishes changes by little,
    // one that grows beyond every bound by much; a passive one that falls
    // towards 0 changes by much of itself.
    const std::optional<SlipPlane> fine = search(coarse->th - 1e-5, coarse->th + 1e-5, 1e-9);
    if (!fine || std::abs(fine->k - coarse->k) > 1e-3 * (active ? std::max(1.0, std::abs(coarse->k)) : coarse->k))
        return std::nullopt;
    return SlipPlane{fine->th, 2 * fine->k};
}

class KonventionellTest : public CalcFixture {
protected:
    // Whether the general theory computes the data set, run with dialogs of
    // its own that answer every box.
    bool allgemeinBerechnet(DataSet s)
    {
        s.BVERF = QStringLiteral("AE");
        ScriptedDialogs eigene;
        eigene.answerAllWithOk();
        return calculate(s);
    }

    // The conventional theory's refusal of s, the last box shown, sends the
    // user to the general theory exactly where that computes the data set.
    void expectPointerExactlyWhereTheGeneralTheoryComputes(const DataSet& s)
    {
        ASSERT_FALSE(dialogs.shown.empty());
        const bool zeigt = dialogs.shown.back().text.contains(
            QStringLiteral("Die Allgemeine Erddrucktheorie sucht unter allen Gleitflächen"));
        EXPECT_EQ(zeigt, allgemeinBerechnet(s)) << dialogs.shown.back().text.toStdString();
    }
};

TEST_F(KonventionellTest, CoefficientsMatchTextbookValues)
{
    const struct {
        const char* name;
        const char* type;
        double de;
        double kgz, kv, kc, th;
    } cases[] = {
        {"active, smooth wall", "AE", 0, 1.0 / 3, 1.0 / 3, -1.1547, 60},
        {"active, wall friction 20", "AE", 20, 0.2973, NAN, NAN, 55.98},
        {"passive, smooth wall", "PE", 0, 3.0, 3.0, 3.4641, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataSet s;
        s.ETYP = QString::fromLatin1(c.type);
        s.DE = c.de;
        ASSERT_TRUE(calculate(s));
        EXPECT_CLOSE(number(QStringLiteral("SELECT KGZ FROM A4")), c.kgz, 1e-3);
        if (!std::isnan(c.kv)) {
            EXPECT_CLOSE(number(QStringLiteral("SELECT KV FROM A4")), c.kv, 1e-3);
        }
        if (!std::isnan(c.kc)) {
            EXPECT_CLOSE(number(QStringLiteral("SELECT KC FROM A4")), c.kc, 1e-3);
        }
        EXPECT_CLOSE(number(QStringLiteral("SELECT TH FROM A4")), c.th, 1e-3);
    }
}

enum Seite { beide, aktiv, passiv };
const struct Geometrie {
    double al, be, ph, de;
    Seite seite = beide;
    // More loads than the weight and the vertical surcharge: the
    // horizontal surcharge (below 0 towards the wall), cohesion,
    // adhesion, a strip.
    double phl = 0, c = 0, ad = 0;
    bool streifen = false;
    // What a refusal says where its cause is checked, and whether the
    // search finds a greatest force of all the loads.
    const char* says = nullptr;
    bool endlich = false;
    double pv = 20;
} kGeometrien[] = {
    {0, 0, 30, 20}, {10, 0, 32.5, 15}, {-10, 15, 35, 20}, {5, -10, 27.5, 0}, {0, 20, 30, 10},
    // A wall back as steep as the friction angle or steeper: the active
    // slip plane rises steeper than 45° + φ/2, beyond the vertical at
    // last.
    {30, 0, 30, 0, aktiv}, {30.1, 0, 30, 0, aktiv}, {35, 0, 30, 0, aktiv}, {40, 10, 35, 10, aktiv},
    {45, 0, 30, -10, aktiv},
    // Its mirror: a wall back leaning out as far as the friction angle
    // or further; the passive slip plane flattens.
    {-25, 0, 20, 6.67, passiv}, {-30, 10, 25, 10, passiv}, {-30, 0, 30, 10, passiv}, {-40, -5, 30, 15, passiv},
    {60, 0, 30, 30, passiv},
    // A wall back leaning into the soil: the passive slip plane rises
    // steeper than 90° − φ, at 90° − φ with α = 60°, φ = 30°, δ = −10°,
    // β = 10°.
    {45, 10, 40, 0, passiv}, {60, 10, 40, 13.33, passiv}, {60, 10, 30, 10, passiv},
    // The limit wall friction, δ = −φ (passive: φ): the force grows
    // (falls) up to the plane along the wall. A root of the closed form
    // is 0 there, which rounding puts below 0 at φ = 40°, α = 60°.
    {0, 0, 30, -30}, {-15, 0, 20, -20}, {10, 5, 32.5, -32.5}, {20, -10, 35, -35}, {60, 0, 40, -40, aktiv},
    // The terrain at the friction angle (passive: at minus it): the
    // force falls (rises) from the plane along the terrain.
    {0, 30, 30, 10, aktiv}, {10, 25, 25, 0, aktiv}, {0, -30, 30, 10, passiv}, {-10, -20, 20, 5, passiv},
    {-30, -20, 20, 20, passiv},
    // Both limits: every plane gives the same force.
    {0, 30, 30, -30, aktiv}, {10, 25, 25, -25, aktiv}, {0, -30, 30, -30, passiv}, {-10, -20, 20, -20, passiv},
    // Undrained clay, φ = δ = 0, is at the limit wall friction: terrain
    // falling away from the wall (rising, passive) has a wedge of
    // greatest (least) force, terrain the other way none.
    // Kgz has no value on terrain steeper than the friction angle. No
    // such slope stands without cohesion. With it, one stands down to a
    // depth: with c = 20 kN/m² beyond the foot, where the general theory
    // finds the greatest force, with 5 kN/m² not so far. The passive
    // wedge's least force with cohesion is no multiple of its weight.
    {0, -10, 0, 0, aktiv}, {0, 10, 0, 0, passiv},
    {0, 10, 0, 0, aktiv, 0, 0, 0, false,
     "der Erddruckbeiwert Kgz des Eigengewichts hat keinen endlichen Wert. Eine so steile Böschung steht nicht, es "
     "gibt keinen endlichen Erddruck."},
    {0, -10, 0, 0, passiv, 0, 0, 0, false,
     "der Erddruckbeiwert Kgz des Eigengewichts hat keinen Wert. Eine so steile Böschung steht nicht"},
    {0, 10, 0, 0, aktiv, 0, 20, 0, false,
     "der Erddruckbeiwert Kgz des Eigengewichts hat keinen endlichen Wert. Die Allgemeine Erddrucktheorie sucht "
     "unter allen Gleitflächen die der größten Erddruckkraft und berechnet den Erddruck.",
     true},
    {0, 10, 0, 0, aktiv, 0, 5, 0, false,
     "hat keinen endlichen Wert. Die Kohäsion c = 5 kN/m² hält eine so steile Böschung nur bis zu einer begrenzten "
     "Tiefe."},
    {0, -10, 0, 0, passiv, 0, 20, 0, false,
     "hat keinen Wert. Die Kohäsion c = 20 kN/m² hält eine so steile Böschung nur bis zu einer begrenzten Tiefe.",
     true},
    // Terrain steeper than the friction angle at the limit wall friction:
    // the force grows beyond every bound towards the plane along the
    // terrain (passive: falls towards 0).
    {0, 35, 30, -30, aktiv}, {0, -35, 30, -30, passiv},
    // Passive pressure as the angle sum α − φ − β + δ nears −90°: the
    // least force grows beyond every bound; beyond it no plane gives a
    // positive force, also where the wall back leans out further than φ.
    {0, 30, 35, 23.33, passiv}, {0, 31, 35, 23.33, passiv}, {0, 33, 35, 23.33, passiv},
    {-10, 25, 35, 23.33, passiv}, {-40, 20, 20, 20, passiv},
    // Wall friction beyond the friction angle: no wedge, on any terrain.
    {0, 0, 30, -35}, {0, 20, 30, -35, aktiv}, {0, -20, 30, -35, passiv},
    // No wedge either where the root of Kgz takes two factors below 0
    // for a positive value: the wall friction beyond and the terrain
    // steeper than the friction angle, the terrain falling beneath the
    // back of the wall, the earth pressure inclined beyond the vertical.
    {0, 40, 20, -25, aktiv}, {0, -40, 20, -25, passiv}, {60, -40, 40, 40, aktiv}, {60, 45, 40, 40, aktiv},
    {60, -35, 30, 30, passiv},
    // A wall back flatter than the friction angle carries the soil: no
    // active wedge presses on it, the force rising to 0 towards the
    // plane along the wall.
    // At the friction angle too, whatever the inclination of the earth
    // pressure.
    {-60, 0, 40, 0, aktiv}, {-60, 20, 40, -26.67, aktiv}, {-55, -10, 40, 20, aktiv}, {-60, 0, 30, 0, aktiv},
    {-60, -20, 40, -20, aktiv},
    // A horizontal surcharge towards the wall presses the wedges below
    // the back of the wall against it: the greatest force lies on a
    // plane that depends on the loads, for which the closed form has no
    // coefficients.
    {-61, 0, 30, 0, aktiv, -5, 0, 0, false, "drückt aber die Erdkeile flacherer Gleitflächen gegen die Wand",
     true},
    // Without the vertical surcharge that surcharge drives the shallow
    // wedges along the terrain beyond every bound; cohesion holds them.
    {-61, 0, 30, 0, aktiv, -5, 0, 0, false, "drückt aber die Erdkeile flacherer Gleitflächen gegen die Wand",
     true, 0},
    {-61, 0, 30, 0, aktiv, -5, 10, 0, false, "drückt aber die Erdkeile flacherer Gleitflächen gegen die Wand",
     true, 0},
    // At the limit wall friction the force of the weight and the
    // surcharges changes the same way on every plane from the terrain to
    // the wall: it rises to the finite force on the plane along the
    // wall, below 0 from the weight where the back is flatter than φ,
    // above it with a horizontal surcharge towards the wall; or, where
    // that surcharge outweighs the weight, it grows beyond every bound
    // towards the terrain, whatever the wall's inclination.
    // A soil without cohesion pulls no wall: the weight alone gives none.
    {-55, 0, 40, -40, aktiv}, {-60, 0, 30, -30, aktiv, -5}, {-61, 0, 30, -30, aktiv, -5},
    {-61, 0, 30, -30, aktiv, 0, 0, 0, false, nullptr, false, 0},
    {-70, 0, 30, -30, aktiv, 0, 0, 0, false, nullptr, false, 0},
    {-80, 0, 30, -30, aktiv, 0, 0, 0, false, nullptr, false, 0},
    {-75, 10, 20, -20, aktiv, -5},
    {-62, 25, 30, -30, aktiv, -5, 0, 0, false, "zur Geländeoberfläche hin über alle Grenzen"},
    {0, 0, 30, -30, aktiv, -50, 0, 0, false, "Dort überwiegt die horizontale Flächenlast ph = -50 kN/m² das"},
    {0, 30, 30, -30, aktiv, -5, 0, 0, false, "zur Geländeoberfläche hin über alle Grenzen"},
    // Terrain rising above the plane of the back of the wall, or along
    // it, encloses no wedge with it, strips or not.
    {-60, 31, 40, -40, aktiv, 0, 0, 0, true, "Wandrückseite und Geländeoberfläche schließen keinen Erdkeil ein"},
    {-60, 35, 40, -35, aktiv, 0, 0, 0, true, "Wandrückseite und Geländeoberfläche schließen keinen Erdkeil ein"},
    {-60, 35, 40, 0, aktiv, 0, 0, 0, true, "Wandrückseite und Geländeoberfläche schließen keinen Erdkeil ein"},
    {-60, 30, 30, 0, aktiv},
};

// The geometries of the wedge search, each a case of its own on each side
// it applies to, so that the cases run side by side.
struct WedgeCase {
    std::size_t geometrie;
    bool active;
};
std::vector<WedgeCase> wedgeCases()
{
    std::vector<WedgeCase> cases;
    for (bool active : {true, false})
        for (std::size_t i = 0; i < std::size(kGeometrien); ++i)
            if (kGeometrien[i].seite != (active ? passiv : aktiv))
                cases.push_back({i, active});
    return cases;
}

void PrintTo(const WedgeCase& c, std::ostream* os)
{
    const Geometrie& g = kGeometrien[c.geometrie];
    *os << "al=" << g.al << " be=" << g.be << " ph=" << g.ph << " de=" << (c.active ? g.de : -g.de);
}

class ExtremeWedgeTest : public KonventionellTest, public testing::WithParamInterface<WedgeCase> {};

TEST_P(ExtremeWedgeTest, CoefficientsAreTheExtremeWedgeForAnyGeometry)
{
    const bool active = GetParam().active;
    const Geometrie& g = kGeometrien[GetParam().geometrie];
    const double gamma = 18, H = 5;
    // Passive wall friction acts the other way round: it is entered negative.
    const double de = active ? g.de : -g.de;
    SCOPED_TRACE(QStringLiteral("%1 al=%2 be=%3 ph=%4 de=%5 phl=%6 c=%7 a=%8%9")
                     .arg(active ? "active" : "passive")
                     .arg(g.al)
                     .arg(g.be)
                     .arg(g.ph)
                     .arg(de)
                     .arg(g.phl)
                     .arg(g.c)
                     .arg(g.ad)
                     .arg(g.streifen ? " strip" : "")
                     .toStdString());
    DataSet s;
    s.ETYP = QString::fromLatin1(active ? "AE" : "PE");
    s.AL = g.al;
    s.BE = g.be;
    s.PH = g.ph;
    s.DE = de;
    s.GAZ = gamma;
    s.Z = {0, H};
    s.PV = g.pv;
    s.PHL = g.phl;
    s.C = g.c;
    s.AD = g.ad;
    if (g.streifen)
        s.pieces = {{1, 2, 20, 20, 0, 0}};
    const double al = rad(g.al), be = rad(g.be), ph = rad(g.ph);
    const std::optional<SlipPlane> extreme = extremeSlipPlane(active, al, be, ph, rad(de));
    const double unit = gamma * H;
    const std::optional<SlipPlane> loaded =
        extremeSlipPlane(active, al, be, ph, rad(de), {1, 0, g.pv / unit, g.phl / unit, g.c / unit, g.ad / unit});
    if (!extreme || !loaded || g.says) {
        dialogs.shown.clear();
        dialogs.expectMsgBox(Dialogs::OK,
                             g.says ? QString::fromUtf8(g.says) : QStringLiteral("gibt es keine Lösung"),
                             QStringLiteral("Hinweis"));
        EXPECT_FALSE(calculate(s));
        dialogs.verifyConsumed();
        if (g.says) {
            EXPECT_EQ(loaded.has_value(), g.endlich);
            // Cohesion holds a slope to some depth.
            if (g.c != 0 && !dialogs.shown.empty()) {
                EXPECT_FALSE(dialogs.shown.back().text.contains(QStringLiteral("steht nicht")));
            }
        }
        expectPointerExactlyWhereTheGeneralTheoryComputes(s);
        return;
    }
    // A soil without cohesion pulls no wall: where the greatest force
    // is below 0 the soil stands without it.
    const double greatest = g.c == 0 && g.ad == 0 ? std::max(0.0, loaded->k) : loaded->k;
    // A resultant of 0 is a result the user is told of.
    if (std::abs(greatest) < 1e-6)
        dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Der Boden übt keinen Erddruck"),
                             QStringLiteral("Hinweis"));
    if (!calculate(s)) {
        ADD_FAILURE() << "not calculated";
        return;
    }
    dialogs.verifyConsumed();
    const double kgz = number(QStringLiteral("SELECT KGZ FROM A4"));
    EXPECT_CLOSE(kgz, extreme->k, 1e-3);
    // Where every plane gives the same force the critical one is the
    // limit of those of a friction angle just beyond the limit.
    const bool wallFriction = std::abs(g.de + g.ph) < 1e-9;
    const bool terrainAtPhi = std::abs(g.be - (active ? g.ph : -g.ph)) < 1e-9;
    const double th = wallFriction && terrainAtPhi
                          ? extremeSlipPlane(active, al, be, rad(g.ph + 0.001), rad(de)).value().th
                          : extreme->th;
    // The plane is the wall's or the terrain's at one limit alone.
    const bool wall = wallFriction && !terrainAtPhi, terrain = terrainAtPhi && !wallFriction;
    EXPECT_NEAR(number(QStringLiteral("SELECT TH FROM A4")), th * 180 / kPi, 0.01);
    EXPECT_CLOSE(number(QStringLiteral("SELECT ER FROM A3")), gamma * H * H * greatest / 2, 1e-3);
    // The coefficients of the other loads on that plane: twice the
    // force of a unit weight, the force of a unit surcharge; the
    // passive wedge takes its horizontal unit weight towards the
    // wall, its horizontal surcharge away from it. On the
    // plane along the wall those that divide by cos(ϑ − (α + δ ± φ))
    // alone have no finite value, on the plane along the terrain
    // those that divide by sin(ϑ − β): none is stored. Where the wall
    // carries the soil no load on the terrain presses either.
    auto force = [&](const Lasten& l) { return wedgeForce(active, al, be, ph, rad(de), th, l).value(); };
    const struct {
        const char* column;
        bool none;
        double expected; // NaN: not compared
    } coefficients[] = {
        {"KGZ", false, NAN},
        {"KGX", terrain, terrain ? NAN : 2 * force({0, active ? 1.0 : -1.0, 0, 0})},
        {"KV", false, force({0, 0, 1, 0})},
        {"KH", terrain, terrain ? NAN : force({0, 0, 0, 1})},
        {"KVS", wall, NAN},
        {"KHS", wall, NAN},
        {"KC", wall || terrain, NAN},
        {"KAA", wall, NAN},
    };
    for (const auto& c : coefficients) {
        SCOPED_TRACE(c.column);
        const double stored = number(QStringLiteral("SELECT %1 FROM A4").arg(QLatin1String(c.column)));
        EXPECT_EQ(std::isnan(stored), c.none);
        if (!std::isnan(c.expected)) {
            EXPECT_CLOSE(stored, c.expected, 1e-3);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(KonventionellTest, ExtremeWedgeTest, testing::ValuesIn(wedgeCases()),
                         [](const testing::TestParamInfo<WedgeCase>& fall) {
                             return std::string(fall.param.active ? "Active" : "Passive") +
                                    std::to_string(fall.param.geometrie);
                         });

TEST_F(KonventionellTest, FlatWallBackAtTheLimitWallFrictionIsPulledNowhere)
{
    // φ 30°, δ −30°, a wall back as flat as φ or flatter, γ 18, H 5 m. The
    // force on the wall above a depth is the greatest force of a wedge above
    // it, and a soil without cohesion pulls no wall: the greatest over the
    // planes of the wedge from each depth z (its loads against γz), at least
    // 0, carried down. Under the weight's force, below 0 from the top, a
    // horizontal surcharge towards the wall gives one that grows and, but
    // for the flattest walls, falls again.
    const double gamma = 18, H = 5;
    const struct {
        double al, pv, phl;
    } cases[] = {{-60, 20, -5}, {-61, 20, -5}, {-70, 20, -5}, {-66, 20, 0}, {-61, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "al " << c.al << " pv " << c.pv << " ph " << c.phl);
        const auto kraft = [&](double z) {
            const std::optional<SlipPlane> e = extremeSlipPlane(true, rad(c.al), 0, rad(30), rad(-30),
                                                                {1, 0, c.pv / (gamma * z), c.phl / (gamma * z)});
            if (!e)
                ADD_FAILURE() << "no greatest force at " << z << " m";
            return e ? std::max(0.0, gamma * z * z * e->k / 2) : 0.0;
        };
        // Depths in steps, the greatest then narrowed down about its step
        // by golden sections.
        double tiefe = 0, groesste = 0;
        const int schritte = 10;
        for (int i = 1; i <= schritte; ++i)
            if (const double f = kraft(H * i / schritte); f > groesste) {
                groesste = f;
                tiefe = H * i / schritte;
            }
        if (groesste > 0) {
            const double g = (std::sqrt(5.0) - 1) / 2;
            double a = tiefe - H / schritte, b = std::min(tiefe + H / schritte, H);
            double m1 = b - g * (b - a), m2 = a + g * (b - a), f1 = kraft(m1), f2 = kraft(m2);
            for (int i = 0; i < 25; ++i)
                if (f1 < f2) {
                    a = m1;
                    m1 = m2;
                    f1 = f2;
                    m2 = a + g * (b - a);
                    f2 = kraft(m2);
                } else {
                    b = m2;
                    m2 = m1;
                    f2 = f1;
                    m1 = b - g * (b - a);
                    f1 = kraft(m1);
                }
            tiefe = (a + b) / 2;
            groesste = std::max({groesste, f1, f2});
        }

        DataSet s;
        s.AL = c.al;
        s.DE = -30;
        s.PV = c.pv;
        s.PHL = c.phl;
        if (groesste < 1e-6)
            dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Der Boden übt keinen Erddruck"),
                                 QStringLiteral("Hinweis"));
        ASSERT_TRUE(calculate(s));
        dialogs.verifyConsumed();
        EXPECT_CLOSE(number(QStringLiteral("SELECT ER FROM A3")), groesste, 1e-3);
        EXPECT_GE(number(QStringLiteral("SELECT MIN(E) FROM A2")), 0);
        // Where the force peaks above the foot the ordinates end there.
        if (groesste > 0 && tiefe < H - 1e-3) {
            EXPECT_NEAR(number(QStringLiteral("SELECT MIN(ZE) FROM A2 WHERE ZE > 0 AND E = 0")), tiefe, 1e-3);
        }
    }
}

TEST_F(KonventionellTest, AtBothLimitsTheCohesionWeighsAgainstASurchargeTowardsTheWall)
{
    // α 0°, β = φ = 30°, δ = −φ: towards the plane along the terrain the
    // force of the weight stays bounded, that of a horizontal surcharge
    // towards the wall grows beyond every bound and that of the cohesion
    // falls, the one as −ph·cos β, the other as c·cos φ: for c = 10 kN/m²
    // they cancel at ph = −10 kN/m². The conventional theory takes every
    // load on the plane the weight's wedges share in the limit.
    const double gamma = 18, H = 5, al = 0, be = rad(30), ph = rad(30), de = rad(-30);
    const double th = extremeSlipPlane(true, al, be, rad(30.001), de).value().th;
    const struct {
        double phl, c;
        const char* says;
    } cases[] = {
        {-5, 10, nullptr},
        {-9, 10, nullptr},
        {-10.05, 10,
         "Dort überwiegt die horizontale Flächenlast ph = -10,05 kN/m² das Eigengewicht der Erdkeile und die "
         "Kohäsion c = 10 kN/m²; es gibt keinen endlichen Erddruck."},
        {-11, 10, "Dort überwiegt die horizontale Flächenlast ph = -11 kN/m² das Eigengewicht der Erdkeile und"},
        {-5, 0, "Dort überwiegt die horizontale Flächenlast ph = -5 kN/m² das Eigengewicht der Erdkeile; es gibt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ph " << c.phl << " c " << c.c);
        const Lasten lasten{1, 0, 0, c.phl / (gamma * H), c.c / (gamma * H)};
        EXPECT_EQ(extremeSlipPlane(true, al, be, ph, de, lasten).has_value(), c.says == nullptr);
        DataSet s;
        s.BE = 30;
        s.DE = -30;
        s.PHL = c.phl;
        s.C = c.c;
        if (c.says) {
            dialogs.shown.clear();
            dialogs.expectMsgBox(Dialogs::OK, QString::fromUtf8(c.says), QStringLiteral("Hinweis"));
            EXPECT_FALSE(calculate(s));
            dialogs.verifyConsumed();
            expectPointerExactlyWhereTheGeneralTheoryComputes(s);
            continue;
        }
        ASSERT_TRUE(calculate(s));
        EXPECT_NEAR(number(QStringLiteral("SELECT TH FROM A4")), th * 180 / kPi, 0.01);
        EXPECT_CLOSE(number(QStringLiteral("SELECT ER FROM A3")),
                     gamma * H * H * wedgeForce(true, al, be, ph, de, th, lasten).value(), 1e-3);
    }
}

TEST_F(KonventionellTest, UndrainedClayTakesThePlaneOfTheGreatestCohesionForce)
{
    // With φ = 0 (δ = 0, horizontal terrain) every slip plane gives the
    // self weight the same force, γH²/2 / cos α: the plane is the one of the
    // least cohesion force, where sin ϑ·cos(ϑ − α) is greatest (45° + α/2),
    // and the cohesion coefficient is −cos α / (cos α·sin ϑ·cos(ϑ − α)).
    for (double al : {0.0, 20.0, -15.0}) {
        SCOPED_TRACE(al);
        DataSet s;
        s.PH = 0;
        s.C = 10;
        s.AL = al;
        ASSERT_TRUE(calculate(s));
        double best = 0, plane = 0;
        for (double th = 1e-5; th < rad(90 + al); th += 1e-5)
            if (const double f = std::sin(th) * std::cos(th - rad(al)); f > best) {
                best = f;
                plane = th;
            }
        EXPECT_CLOSE(number(QStringLiteral("SELECT TH FROM A4")), plane * 180 / kPi, 1e-3);
        EXPECT_CLOSE(number(QStringLiteral("SELECT KGZ FROM A4")), 1 / std::cos(rad(al)), 1e-3);
        EXPECT_CLOSE(number(QStringLiteral("SELECT KC FROM A4")), -1 / best, 1e-3);
    }
    // The textbook figures of a vertical wall: E = γH²/2 without cohesion,
    // and the ordinate γz − 2c with it.
    DataSet s;
    s.PH = 0;
    ASSERT_TRUE(calculate(s));
    EXPECT_CLOSE(number(QStringLiteral("SELECT ER FROM A3")), 225, 1e-3);
    s.C = 10;
    ASSERT_TRUE(calculate(s));
    EXPECT_CLOSE(number(QStringLiteral("SELECT E FROM A2 WHERE OUE=1 AND I1=0")), -20, 1e-3);
    EXPECT_CLOSE(number(QStringLiteral("SELECT E FROM A2 WHERE OUE=0 AND I1=1")), 70, 1e-3);
}

TEST_F(KonventionellTest, ResultantOfAWallInSandIsCoulombs)
{
    DataSet s;
    s.DE = 20;
    s.ZKORR = 1.5;
    s.Z = {1.5, 6.5};
    ASSERT_TRUE(calculate(s));
    EXPECT_CLOSE(number(QStringLiteral("SELECT ER FROM A3")), 66.90, 1e-3);
    EXPECT_CLOSE(number(QStringLiteral("SELECT ERH FROM A3")), 62.86, 1e-3);
    EXPECT_CLOSE(number(QStringLiteral("SELECT ERV FROM A3")), 22.88, 1e-3);
    EXPECT_CLOSE(number(QStringLiteral("SELECT ZR FROM A3")), 1.5 + 2 * 5.0 / 3, 1e-3) << "2H/3 below the top";
    EXPECT_EQ(column(QStringLiteral("SELECT ZE FROM A2 ORDER BY I1, OUE")), (QStringList{"1,5", "1,5", "6,5", "6,5"}));
    EXPECT_CLOSE(number(QStringLiteral("SELECT EH FROM A2 WHERE I1=1 AND OUE=0")), 18 * 5 * 0.2973 * std::cos(rad(20)),
                 1e-3);
    EXPECT_CLOSE(number(QStringLiteral("SELECT OM FROM A2 WHERE I1=1 AND OUE=0")), 20, 1e-3);
}

TEST_F(KonventionellTest, PassiveResultantIsTheFullPassivePressure)
{
    DataSet s;
    s.ETYP = QStringLiteral("PE");
    ASSERT_TRUE(calculate(s));
    EXPECT_CLOSE(number(QStringLiteral("SELECT ER FROM A3")), 0.5 * 18 * 25 * 3.0, 1e-3);
    EXPECT_CLOSE(number(QStringLiteral("SELECT ZR FROM A3")), 10.0 / 3, 1e-3);
}

TEST_F(KonventionellTest, PassivePressureTakesNoStripLoadsItsFormHides)
{
    // The form shows no strip loads for passive pressure by this theory: a
    // strip kept from an active data set is computed neither as loads nor
    // as pieces, but comes back when the data set turns active again.
    DataSet s;
    s.ETYP = QStringLiteral("PE");
    s.DE = -10;
    // Coulomb's passive coefficient for φ 30°, δ −10° on a vertical wall:
    // 932.2 kN/m, as without the strip.
    const double ph = rad(30), de = rad(-10);
    const double w = std::sqrt(std::sin(ph - de) * std::sin(ph) / std::cos(de));
    const double ohneStreifen = 0.5 * 18 * 25 * std::cos(ph) * std::cos(ph) / (std::cos(de) * (1 - w) * (1 - w));
    EXPECT_NEAR(ohneStreifen, 932.24, 0.05);
    s.pieces = s.strips = {{1, 3, 20, 20, 0, 0}};
    ASSERT_TRUE(calculate(s));
    EXPECT_CLOSE(number(QStringLiteral("SELECT ER FROM A3")), ohneStreifen, 1e-4);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A6")), 1) << "the one piece of no strip load";
    EXPECT_EQ(number(QStringLiteral("SELECT MAX(ABS(ESO) + ABS(ESU)) FROM A6")), 0);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM E5_3")), 2) << "the stored rows are kept";

    s.ETYP = QStringLiteral("AE");
    ASSERT_TRUE(calculate(s));
    const double aktiv = number(QStringLiteral("SELECT ER FROM A3"));
    s.pieces = s.strips = {{0, 0, 0, 0, 0, 0}};
    ASSERT_TRUE(calculate(s));
    EXPECT_GT(aktiv, number(QStringLiteral("SELECT ER FROM A3")) + 10) << "active pressure takes the strip";
}

TEST_F(KonventionellTest, MinimumEarthPressureGovernsAboveTheChangeOver)
{
    // With c = 10 the computed line is 6z - 11.547 (tension above 1.92 m);
    // the minimum line is 0.2 * 18 * z = 3.6z. They meet at z* = 4.811 m.
    DataSet s;
    s.C = 10;
    s.MINE = 1;
    ASSERT_TRUE(calculate(s));
    EXPECT_EQ(column(QStringLiteral("SELECT Z FROM A5 WHERE OUE=0 ORDER BY I1")).size(), 3);
    EXPECT_CLOSE(number(QStringLiteral("SELECT EEGH FROM A5 WHERE OUE=1 AND I1=0")), 0, 1e-6);
    EXPECT_CLOSE(number(QStringLiteral("SELECT Z FROM A5 WHERE OUE=0 AND I1=1")), 4.811, 1e-3);
    EXPECT_CLOSE(number(QStringLiteral("SELECT EEGH FROM A5 WHERE OUE=0 AND I1=1")), 3.6 * 4.811, 1e-3);
    EXPECT_CLOSE(number(QStringLiteral("SELECT EEGH FROM A5 WHERE OUE=0 AND I1=2")), 30 - 11.547, 1e-3);
    EXPECT_CLOSE(number(QStringLiteral("SELECT ER FROM A3")),
                 0.5 * 4.811 * 3.6 * 4.811 + (3.6 * 4.811 + 18.453) / 2 * (5 - 4.811), 1e-3);

    s.MINE = 0;
    ASSERT_TRUE(calculate(s));
    EXPECT_CLOSE(number(QStringLiteral("SELECT EEGH FROM A5 WHERE OUE=1 AND I1=0")), -11.547, 1e-3)
        << "without the option the tension stays";
    EXPECT_CLOSE(number(QStringLiteral("SELECT ER FROM A3")), (-11.547 + 18.453) / 2 * 5, 1e-3);
}

TEST_F(KonventionellTest, UniformStripAddsItsBandToTheDiagram)
{
    // q = 20 kN/m² over 2 m. From 1 to 3 m the far edge lies beyond the
    // critical plane (59.04° < 60°), but its own wedge (97.16 kN/m) exceeds
    // the self weight's (75); from the top of the wall to 2 m the critical
    // wedge holds the whole strip (75 + 40 · tan 30° = 98.09), the far
    // edge's (68.20°) more (70.75 + 40 · tan 38.20° = 102.22). Either way the
    // strip adds 40 · tan(θ − 30°) of its far edge's θ over the band from
    // x0 · tan 30° down to the far edge's line at 60°, cut at the foot.
    const struct {
        double x0, x1;
    } strips[] = {{1, 3}, {0, 2}};
    for (const auto& st : strips) {
        SCOPED_TRACE(testing::Message() << "strip " << st.x0 << " to " << st.x1);
        DataSet s;
        s.pieces = {{st.x0, st.x1, 20, 20, 0, 0}};
        ASSERT_TRUE(calculate(s));
        const double zo = st.x0 * std::tan(rad(30)), zu = std::min(5.0, st.x1 * std::tan(rad(60)));
        const double esv = 40 * std::tan(std::atan(5 / st.x1) - rad(30));
        EXPECT_CLOSE(number(QStringLiteral("SELECT ZO FROM A6")), zo, 1e-3);
        EXPECT_CLOSE(number(QStringLiteral("SELECT ZU FROM A6")), zu, 1e-3);
        EXPECT_CLOSE(number(QStringLiteral("SELECT ESO FROM A6")), esv / (zu - zo), 1e-3);
        EXPECT_CLOSE(number(QStringLiteral("SELECT ER FROM A3")), 75 + esv, 1e-3);
        EXPECT_EQ(column(QStringLiteral("SELECT I1 FROM A2 WHERE OUE=0 ORDER BY I1")), (QStringList{"0", "1", "2"}));
        // Just below the band's top and just above its bottom the strip's
        // ordinate adds to the self weight's 6 z.
        const QString ordinate = QStringLiteral("SELECT E FROM A2 WHERE OUE=%1 AND abs(ZE - %2) < 1e-4");
        EXPECT_CLOSE(number(ordinate.arg(1).arg(zo)), 6 * zo + esv / (zu - zo), 1e-3);
        EXPECT_CLOSE(number(ordinate.arg(0).arg(zu)), 6 * zu + esv / (zu - zo), 1e-3);
    }

    // A second run without the strip leaves no row of the first behind.
    DataSet s;
    s.pieces = {{0, 0, 0, 0, 0, 0}};
    ASSERT_TRUE(calculate(s));
    EXPECT_EQ(column(QStringLiteral("SELECT I1 FROM A2 WHERE OUE=0 ORDER BY I1")), (QStringList{"0", "1"}));
    EXPECT_CLOSE(number(QStringLiteral("SELECT ER FROM A3")), 75, 1e-3);
    EXPECT_EQ(column(QStringLiteral("SELECT ESO FROM A6")), QStringList{"0"});
}

TEST_F(KonventionellTest, AStripTypedLeftToRightOrNarrowAddsItsFarEdgesWedge)
{
    // As above, the strip adds its load times tan(θ − 30°) of its far edge's
    // θ. A load of 2000 kN/m² on 0.01 m is a line load of 20 kN/m.
    const struct {
        const char* name;
        DataSet::Piece getippt, stueck;
        double last;
    } cases[] = {
        {"typed from 1 m to 3 m", {1, 3, 20, 20, 0, 0}, {1, 3, 20, 20, 0, 0}, 40},
        {"a hundredth of a metre wide, at 2 m", {2, 2.01, 2000, 2000, 0, 0}, {2, 2.01, 2000, 2000, 0, 0}, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataSet s;
        s.strips = {c.getippt};
        s.pieces = {c.stueck};
        ASSERT_TRUE(calculate(s));
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_CLOSE(number(QStringLiteral("SELECT ER FROM A3")),
                     75 + c.last * std::tan(std::atan(5 / c.stueck.x1) - rad(30)), 1e-3);
    }
}

TEST_F(KonventionellTest, AVerticalLoadWhoseOrdinatesCancelAddsNoForceButKeepsItsCouple)
{
    // −10 → +10 kN/m² has no resultant: beside it only the horizontal load
    // of 5 kN/m, pulling the wedge from the wall (its coefficient on the
    // critical plane is −1 at δ = 0), takes 5 from the 75 of the self
    // weight. Cut into pieces, a trapezoid −10 → 30 makes such a piece by
    // itself; the other piece, 10 → 30 over 0.5 m, adds its whole load of
    // 10 kN/m times tan(60° − 30°) on the critical plane.
    //
    // The load's couple stays: its band, from the top (the line at φ from
    // the wall) to b·tan 60° (the critical plane from the far edge), carries
    // the ordinates tan 30°·b·p/Δz, near edge at the top, which for each
    // piece here are ∓10/3; the horizontal load adds 2·(−5)/Δz at the top.
    const double dz = std::tan(rad(60));
    const struct {
        const char* name;
        std::vector<DataSet::Piece> strips, pieces;
        double er, eso, esu;
    } cases[] = {
        {"typed −10 to +10, p_h 5", {{0, 1, -10, 10, 5, 5}}, {{0, 1, -10, 10, 5, 5}}, 70, -10.0 / 3 - 10 / dz, 10.0 / 3},
        {"typed −10 to +10 alone", {{0, 1, -10, 10, 0, 0}}, {{0, 1, -10, 10, 0, 0}}, 75, -10.0 / 3, 10.0 / 3},
        {"−10 to 30 in two pieces",
         {{0, 1, -10, 30, 0, 0}},
         {{0, 0.5, -10, 10, 0, 0}, {0.5, 1, 10, 30, 0, 0}},
         75 + 10 * std::tan(rad(30)),
         -10.0 / 3,
         10.0 / 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataSet s;
        s.strips = c.strips;
        s.pieces = c.pieces;
        ASSERT_TRUE(calculate(s));
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_CLOSE(number(QStringLiteral("SELECT ER FROM A3")), c.er, 1e-4);
        EXPECT_CLOSE(number(QStringLiteral("SELECT ESO FROM A6 WHERE I1 = 0")), c.eso, 1e-5);
        EXPECT_CLOSE(number(QStringLiteral("SELECT ESU FROM A6 WHERE I1 = 0")), c.esu, 1e-5);
    }

    // With wall friction the exact case is the limit of ordinates that
    // nearly cancel, with and without a horizontal load: the same band,
    // ordinates and line of action.
    for (const double ph : {0.0, 5.0}) {
        SCOPED_TRACE(testing::Message() << "p_h " << ph);
        auto ergebnis = [&](double p1) {
            DataSet s;
            s.DE = 20;
            s.strips = s.pieces = {{1, 3, -10, p1, ph, ph}};
            EXPECT_TRUE(calculate(s));
            return std::array<double, 4>{number(QStringLiteral("SELECT ESO FROM A6 WHERE I1 = 0")),
                                         number(QStringLiteral("SELECT ESU FROM A6 WHERE I1 = 0")),
                                         number(QStringLiteral("SELECT ZU FROM A6 WHERE I1 = 0")),
                                         number(QStringLiteral("SELECT ZR FROM A3"))};
        };
        const std::array<double, 4> genau = ergebnis(10), nah = ergebnis(10.001);
        EXPECT_NE(genau[1], 0);
        for (std::size_t i = 0; i < genau.size(); ++i)
            EXPECT_NEAR(genau[i], nah[i], 2e-3) << i;
    }
}

TEST_F(KonventionellTest, ARelievingStripLowersThePressureByItsOwnAmount)
{
    // 20 kN/m² over the first metre lies wholly on the critical wedge (its
    // plane at 60° reaches 5/tan 60° = 2.9 m): ±20 kN/m times tan 30° on
    // the 75 of the self weight, spread over the band from the top to
    // tan 60° as ±20/3 at both ends.
    for (const double p : {20.0, -20.0}) {
        SCOPED_TRACE(p);
        DataSet s;
        s.strips = s.pieces = {{0, 1, p, p, 0, 0}};
        ASSERT_TRUE(calculate(s));
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_CLOSE(number(QStringLiteral("SELECT ER FROM A3")), 75 + p * std::tan(rad(30)), 1e-4);
        EXPECT_CLOSE(number(QStringLiteral("SELECT ESO FROM A6 WHERE I1 = 0")), p / 3, 1e-5);
        EXPECT_CLOSE(number(QStringLiteral("SELECT ESU FROM A6 WHERE I1 = 0")), p / 3, 1e-5);
    }
}

TEST_F(KonventionellTest, StripBandIsCutWithTheBackOfTheWall)
{
    // The band runs from where the line falling from the near edge at φ
    // meets the back of the wall to where the line from the far edge at the
    // critical slip angle does, cut at the foot. The back runs from the top
    // to the foot H·tan α further into the soil; the lines are cut with it
    // as two straight lines: edge point + s·(−cos ω, −sin ω) = u·(tan α, −1)
    // at the depth u.
    auto cut = [](double al, double be, double x, double omega) {
        const double a11 = std::cos(omega), a12 = std::tan(al), a21 = std::sin(omega), a22 = -1;
        const double b1 = x, b2 = x * std::tan(be);
        return (a11 * b2 - a21 * b1) / (a11 * a22 - a12 * a21);
    };
    const struct {
        double al, be, de;
    } cases[] = {{10, 0, 0}, {-10, 0, 20}, {15, 10, 20}, {-5, 10, 0},
                 // At δ = −φ the critical plane runs along the wall: the band
                 // reaches down to the foot.
                 {0, 0, -30}, {10, 0, -30}, {-10, 5, -30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "al " << c.al << " be " << c.be << " de " << c.de);
        DataSet s;
        s.AL = c.al;
        s.BE = c.be;
        s.DE = c.de;
        s.pieces = {{0.5, 1.5, 20, 20, 0, 0}};
        ASSERT_TRUE(calculate(s));
        const double th0 = extremeSlipPlane(true, rad(c.al), rad(c.be), rad(30), rad(c.de)).value().th;
        EXPECT_CLOSE(number(QStringLiteral("SELECT ZO FROM A6")), cut(rad(c.al), rad(c.be), 0.5, rad(30)), 1e-3);
        EXPECT_CLOSE(number(QStringLiteral("SELECT ZU FROM A6")),
                     std::min(5.0, cut(rad(c.al), rad(c.be), 1.5, th0)), 1e-3);
    }
    // A far edge whose line meets the back below the foot: cut there.
    ASSERT_GT(cut(rad(10), 0, 4, extremeSlipPlane(true, rad(10), 0, rad(30), 0).value().th), 5);
    DataSet s;
    s.AL = 10;
    s.pieces = {{0.5, 4, 20, 20, 0, 0}};
    ASSERT_TRUE(calculate(s));
    EXPECT_CLOSE(number(QStringLiteral("SELECT ZU FROM A6")), 5, 1e-6);
}

TEST_F(KonventionellTest, VariantWithoutCalculationSaysSoAndWritesNothing)
{
    for (const char* variant : {"G", "S", "KR", "XX"}) {
        SCOPED_TRACE(variant);
        DataSet s;
        if (QByteArray(variant) == "G")
            s.GEOFL = QStringLiteral("G");
        else if (QByteArray(variant) == "S")
            s.GEOSCH = QStringLiteral("S");
        else
            s.BVERF = QString::fromLatin1(variant);
        context.progress.clear();
        dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("nicht verfügbar"), QStringLiteral("Hinweis"));
        EXPECT_FALSE(calculate(s));
        EXPECT_EQ(context.progress, (std::vector<int>{0, 20}));
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A2")), 0);
    }
}

TEST_F(KonventionellTest, ProgressMovesThroughItsFourValues)
{
    ASSERT_TRUE(calculate(DataSet{}));
    EXPECT_EQ(context.progress, (std::vector<int>{0, 20, 50, 100}));
}

TEST_F(KonventionellTest, ArithmeticFailureReachesTheErrorBoxNeverTheTables)
{
    // A surcharge beyond Single's range overflows the ordinates.
    DataSet s;
    s.PV = 1e38;
    dialogs.expectMsgBox(Dialogs::Cancel, QStringLiteral("Fehler in clsBERECHNEN, Nr. 6"),
                         QStringLiteral("Auswerten/Neuberechnen"));
    EXPECT_FALSE(calculate(s));
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A4")), 0);

    // OK ends the run all the same.
    dialogs.answerAllWithOk();
    dialogs.shown.clear();
    EXPECT_FALSE(calculate(s));
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A4")), 0);
}

} // namespace
