#include "CalcFixture.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr double kPi = 3.14159265358979323846;
double rad(double degrees)
{
    return degrees * kPi / 180;
}

// A pressure figure as depth points with the ordinate just above and just
// below each; area and depth of its resultant by integrating the straight
// pieces between them.
struct Punkt {
    double z, oben, unten;
};
struct Resultierende {
    double flaeche, tiefe;
};
Resultierende integriert(const std::vector<Punkt>& figur)
{
    double area = 0, moment = 0;
    for (std::size_t i = 0; i + 1 < figur.size(); ++i) {
        const double z1 = figur[i].z, z2 = figur[i + 1].z, e1 = figur[i].unten, e2 = figur[i + 1].oben;
        const double slope = (e2 - e1) / (z2 - z1);
        // e(z) = e1 + slope (z - z1); ∫ e dz and ∫ z e dz over [z1, z2].
        area += e1 * (z2 - z1) + slope * (z2 - z1) * (z2 - z1) / 2;
        moment += (e1 - slope * z1) * (z2 * z2 - z1 * z1) / 2 + slope * (z2 * z2 * z2 - z1 * z1 * z1) / 3;
    }
    return {area, moment / area};
}

class CharakteristikenTest : public CalcFixture {
protected:
    static DataSet ch()
    {
        DataSet s;
        s.BVERF = QStringLiteral("CH");
        return s;
    }

    std::vector<double> values(const QString& sql)
    {
        std::vector<double> v;
        for (const QString& t : column(sql))
            v.push_back(QLocale(QLocale::German).toDouble(t));
        return v;
    }
};

TEST_F(CharakteristikenTest, CoefficientsOfAPlainWallAreTheTextbookValues)
{
    // Rankine for φ > 0; for φ = 0 the undrained values 1 and ∓2 scaled by
    // the adhesion factor of the fits (1.265 at full adhesion, 0 for passive
    // adhesion of the unfavourable sign).
    const double phd = std::atan(std::tan(rad(30)) / 1.25);
    const double kd = (1 - std::sin(phd)) / (1 + std::sin(phd));
    const struct {
        const char* name;
        const char* type;
        double ph, c, ad, gaph, be, al;
        double kgz, kv, kc;
    } cases[] = {
        {"active, phi 30", "AE", 30, 0, 0, 1, 0, 0, 1.0 / 3, 1.0 / 3, -1.1547},
        {"passive, phi 30", "PE", 30, 0, 0, 1, 0, 0, 3.0, 3.0, 3.4641},
        {"active, design phi", "AE", 30, 0, 0, 1.25, 0, 0, kd, kd, -2 * std::sqrt(kd)},
        {"active, phi 0", "AE", 0, 10, 0, 1, 0, 0, 1, 1, -2},
        {"passive, phi 0", "PE", 0, 10, 0, 1, 0, 0, 1, 1, 2},
        {"active, phi 0, full adhesion", "AE", 0, 10, 10, 1, 0, 0, 1, 1, -2 * 1.265},
        {"passive, phi 0, adhesion +c", "PE", 0, 10, 10, 1, 0, 0, 1, 1, 0},
        {"passive, phi 0, adhesion -c", "PE", 0, 10, -10, 1, 0, 0, 1, 1, 2 * 1.265},
        // c 20 holds the slope of 10° to 6.5 m, below the foot.
        {"active, phi 0, slope and inclination", "AE", 0, 20, 0, 1, 10, 5, 1, 1,
         -2 * (1 + rad(10)) * (1 - rad(5)) / std::cos(rad(5))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataSet s = ch();
        s.ETYP = QString::fromLatin1(c.type);
        s.PH = c.ph;
        s.C = c.c;
        s.AD = c.ad;
        s.GAPH = c.gaph;
        s.BE = c.be;
        s.AL = c.al;
        ASSERT_TRUE(calculate(s));
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A4")), 1);
        EXPECT_CLOSE(number(QStringLiteral("SELECT KGZ FROM A4")), c.kgz, 1e-3);
        EXPECT_CLOSE(number(QStringLiteral("SELECT KV FROM A4")), c.kv, 1e-3);
        EXPECT_CLOSE(number(QStringLiteral("SELECT KC FROM A4")), c.kc, 1e-3);
    }
}

TEST_F(CharakteristikenTest, FitsForInclinedWallsFrictionAndSlopes)
{
    // The power-law fits evaluated by hand for φ = 30°, once with every
    // angle positive and once with every angle negative, which takes each
    // of the fits' branches once per type. Close enough to tell apart
    // constants that differ in the last digit shown.
    const struct {
        const char* type;
        double de, be, al;
        double kgz, kv, kc;
    } cases[] = {
        {"AE", 20, 15, 10, 0.50512825, 0.495853432, -2.03597165},
        {"AE", -10, -15, -10, 0.324259073, 0.309325282, -1.61534964},
        {"PE", 10, 15, 10, 2.2008689, 2.44016398, 2.84674753},
        {"PE", -20, -15, -10, 3.60836813, 3.4935448, 5.78531531},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 de=%2 be=%3 al=%4").arg(c.type).arg(c.de).arg(c.be).arg(c.al).toStdString());
        DataSet s = ch();
        s.ETYP = QString::fromLatin1(c.type);
        s.DE = c.de;
        s.BE = c.be;
        s.AL = c.al;
        ASSERT_TRUE(calculate(s));
        EXPECT_NEAR(number(QStringLiteral("SELECT KGZ FROM A4")), c.kgz, 1e-5 * std::abs(c.kgz));
        EXPECT_NEAR(number(QStringLiteral("SELECT KV FROM A4")), c.kv, 1e-5 * std::abs(c.kv));
        EXPECT_NEAR(number(QStringLiteral("SELECT KC FROM A4")), c.kc, 1e-5 * std::abs(c.kc));
    }
}

TEST_F(CharakteristikenTest, CohesionlessWallCarriesATriangleActingAtTwoThirds)
{
    const struct {
        double al, be, de;
    } geometries[] = {{0, 0, 0}, {10, 0, 15}, {-10, 10, 20}};
    for (const auto& g : geometries) {
        SCOPED_TRACE(QStringLiteral("al=%1 be=%2 de=%3").arg(g.al).arg(g.be).arg(g.de).toStdString());
        DataSet s = ch();
        s.AL = g.al;
        s.BE = g.be;
        s.DE = g.de;
        s.ZKORR = 1.5;
        s.Z = {1.5, 6.5};
        ASSERT_TRUE(calculate(s));
        const double kgz = number(QStringLiteral("SELECT KGZ FROM A4"));
        const double er = 18 * 25 * kgz / 2, om = g.al + g.de;
        EXPECT_CLOSE(number(QStringLiteral("SELECT ER FROM A3")), er, 1e-3);
        EXPECT_CLOSE(number(QStringLiteral("SELECT ERH FROM A3")), er * std::cos(rad(om)), 1e-3);
        EXPECT_CLOSE(number(QStringLiteral("SELECT ERV FROM A3")), er * std::sin(rad(om)), 1e-3);
        EXPECT_CLOSE(number(QStringLiteral("SELECT OMR FROM A3")), om, 1e-3);
        EXPECT_CLOSE(number(QStringLiteral("SELECT ZR FROM A3")), 1.5 + 2 * 5.0 / 3, 1e-3);
        EXPECT_CLOSE(number(QStringLiteral("SELECT XR FROM A3")), 2 * 5.0 / 3 * std::tan(rad(g.al)), 1e-3);

        EXPECT_EQ(column(QStringLiteral("SELECT ZE FROM A2 ORDER BY I1, OUE")),
                  (QStringList{"1,5", "1,5", "6,5", "6,5"}));
        const std::vector<double> e = values(QStringLiteral("SELECT E FROM A2 ORDER BY I1, OUE"));
        ASSERT_EQ(e.size(), 4u);
        EXPECT_EQ(e[0], 0) << "the figure closes on the wall line at the top";
        EXPECT_CLOSE(e[1], 0, 1e-6);
        EXPECT_CLOSE(e[2], 18 * 5 * kgz, 1e-3);
        EXPECT_EQ(e[3], 0) << "and at the foot";
        for (double o : values(QStringLiteral("SELECT OM FROM A2")))
            EXPECT_CLOSE(o, om, 1e-3);
    }
}

TEST_F(CharakteristikenTest, CohesionAndSurchargeShiftTheWholeLine)
{
    // e(z) = γ z Ka + p Ka − 2 c √Ka with tension at the top.
    DataSet s = ch();
    s.C = 5;
    s.PV = 10;
    ASSERT_TRUE(calculate(s));
    const double ka = 1.0 / 3, top = 10 * ka - 2 * 5 * std::sqrt(ka), foot = top + 18 * 5 * ka;
    EXPECT_CLOSE(number(QStringLiteral("SELECT EH FROM A2 WHERE OUE=1 AND I1=0")), top, 1e-3);
    EXPECT_CLOSE(number(QStringLiteral("SELECT EH FROM A2 WHERE OUE=0 AND I1=1")), foot, 1e-3);
    const Resultierende r = integriert({{0, 0, top}, {5, foot, 0}});
    EXPECT_CLOSE(number(QStringLiteral("SELECT ER FROM A3")), r.flaeche, 1e-3);
    EXPECT_CLOSE(number(QStringLiteral("SELECT ZR FROM A3")), r.tiefe, 1e-3);
}

TEST_F(CharakteristikenTest, MinimumEarthPressureReplacesTheLineWhereItIsLower)
{
    const double ka = 1.0 / 3, kc = -2 * std::sqrt(ka);
    const double zs1 = -10 * kc / (18 * ka - 3.6); // 6z − 11.547 meets 3.6z
    const double zs2 = 10.0 / (9 - 6);             // 6z + 10 meets 9z
    const struct {
        const char* name;
        std::function<void(DataSet&)> input;
        std::vector<Punkt> figur; // horizontal ordinates
    } cases[] = {
        {"tension at the top, foot above the minimum",
         [](DataSet& s) {
             s.C = 10;
             s.MINE = 1;
         },
         {{0, 0, 0}, {zs1, 3.6 * zs1, 3.6 * zs1}, {5, 30 + 10 * kc, 0}}},
        {"foot below the minimum",
         [](DataSet& s) {
             s.PV = 30;
             s.KAHMIN = 0.5;
             s.MINE = 1;
         },
         {{0, 0, 10}, {zs2, 9 * zs2, 9 * zs2}, {5, 45, 0}}},
        {"tension at the top and foot below the minimum: the minimum line alone",
         [](DataSet& s) {
             s.C = 10;
             s.KAHMIN = 0.5;
             s.MINE = 1;
         },
         {{0, 0, 0}, {5, 45, 45}}},
        {"minimum not asked for",
         [](DataSet& s) {
             s.C = 10;
             s.KAHMIN = 0.5;
         },
         {{0, 0, 10 * kc}, {5, 30 + 10 * kc, 0}}},
        {"passive pressure has no minimum",
         [](DataSet& s) {
             s.ETYP = QStringLiteral("PE");
             s.KAHMIN = 5;
             s.MINE = 1;
         },
         {{0, 0, 0}, {5, 270, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataSet s = ch();
        c.input(s);
        ASSERT_TRUE(calculate(s));
        const std::vector<double> z = values(QStringLiteral("SELECT ZE FROM A2 WHERE OUE=0 ORDER BY I1"));
        const std::vector<double> oben = values(QStringLiteral("SELECT EH FROM A2 WHERE OUE=0 ORDER BY I1"));
        const std::vector<double> unten = values(QStringLiteral("SELECT EH FROM A2 WHERE OUE=1 ORDER BY I1"));
        EXPECT_EQ(values(QStringLiteral("SELECT ZE FROM A2 WHERE OUE=1 ORDER BY I1")), z);
        ASSERT_EQ(z.size(), c.figur.size());
        ASSERT_EQ(oben.size(), c.figur.size());
        ASSERT_EQ(unten.size(), c.figur.size());
        for (std::size_t i = 0; i < z.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_CLOSE(z[i], c.figur[i].z, 1e-3);
            EXPECT_CLOSE(oben[i], c.figur[i].oben, 1e-3);
            EXPECT_CLOSE(unten[i], c.figur[i].unten, 1e-3);
        }
        const Resultierende r = integriert(c.figur);
        EXPECT_CLOSE(number(QStringLiteral("SELECT ERH FROM A3")), r.flaeche, 1e-3);
        EXPECT_CLOSE(number(QStringLiteral("SELECT ZR FROM A3")), r.tiefe, 1e-3);
    }
}

TEST_F(CharakteristikenTest, MinimumOrdinatesLeanLikeAllOthers)
{
    // Wall friction 20°: the minimum line alone, its horizontal part γ z
    // KAHMIN, the pressure itself inclined by δ.
    DataSet s = ch();
    s.C = 10;
    s.DE = 20;
    s.KAHMIN = 0.5;
    s.MINE = 1;
    ASSERT_TRUE(calculate(s));
    EXPECT_CLOSE(number(QStringLiteral("SELECT EH FROM A2 WHERE OUE=0 AND I1=1")), 45, 1e-3);
    EXPECT_CLOSE(number(QStringLiteral("SELECT E FROM A2 WHERE OUE=0 AND I1=1")), 45 / std::cos(rad(20)), 1e-3);
    EXPECT_CLOSE(number(QStringLiteral("SELECT EV FROM A2 WHERE OUE=0 AND I1=1")), 45 * std::tan(rad(20)), 1e-3);
    EXPECT_CLOSE(number(QStringLiteral("SELECT ER FROM A3")), 112.5 / std::cos(rad(20)), 1e-3);
    EXPECT_CLOSE(number(QStringLiteral("SELECT OMR FROM A3")), 20, 1e-3);
    EXPECT_CLOSE(number(QStringLiteral("SELECT ZR FROM A3")), 10.0 / 3, 1e-3);
}

TEST_F(CharakteristikenTest, RowsOfAnEarlierRunDoNotStayBehind)
{
    // The conventional theory with a strip load leaves three depth points,
    // a full row of coefficients and a strip figure.
    DataSet s;
    s.pieces = {{1, 3, 20, 20, 0, 0}};
    ASSERT_TRUE(calculate(s));
    ASSERT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A2")), 6);
    ASSERT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A6")), 1);

    s.BVERF = QStringLiteral("CH");
    ASSERT_TRUE(calculate(s));
    EXPECT_EQ(column(QStringLiteral("SELECT I1 FROM A2 ORDER BY I1, OUE")), (QStringList{"0", "0", "1", "1"}));
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A3")), 1);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A4")), 1);
    EXPECT_CLOSE(number(QStringLiteral("SELECT KGZ FROM A4")), 1.0 / 3, 1e-3);
    EXPECT_CLOSE(number(QStringLiteral("SELECT KC FROM A4")), -1.1547, 1e-3);
    EXPECT_EQ(column(QStringLiteral("SELECT KGX FROM A4")), QStringList{"<Null>"}) << "no coefficient of the other method";
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A6")), 1) << "the other method's own tables stay";

    // A figure with a change-over point followed by one without.
    s.C = 10;
    s.MINE = 1;
    ASSERT_TRUE(calculate(s));
    ASSERT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A2")), 6);
    s.MINE = 0;
    ASSERT_TRUE(calculate(s));
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A2")), 4);
}

TEST_F(CharakteristikenTest, SlopeSteeperThanTheFrictionAngleStandsOnlyWhereCohesionHoldsIt)
{
    // Behind an infinite slope steeper than φ (active rising, passive
    // falling) the shear on the planes parallel to it, γ·z·sin β·cos β,
    // exceeds their strength c + γ·z·cos²β·tan φ below the depth
    // z = c / (γ·cos²β·(tan |β| − tan φ)): no stress field, no earth
    // pressure there. H 5 m, γ 18 kN/m³ unless named.
    const struct {
        const char* name;
        const char* type;
        double ph, be, c;
        std::function<void(DataSet&)> more;
        const char* says; // nullptr: computed
        double er = 0;
    } cases[] = {
        {"active, phi 20, slope 25", "AE", 20, 25, 0, {},
         "Charakteristikenverfahren: Für α = 0°, β = 25°, φ = 20° und δ = 0° gibt es keine Lösung: Das Gelände ist "
         "steiler geneigt als der Reibungswinkel (β > φ); ohne Kohäsion steht eine so steile Böschung nicht, es gibt "
         "kein Spannungsfeld und keinen endlichen Erddruck."},
        {"active, phi 30, slope 35", "AE", 30, 35, 0, {},
         "Für α = 0°, β = 35°, φ = 30° und δ = 0° gibt es keine Lösung: Das Gelände ist steiler geneigt als der "
         "Reibungswinkel (β > φ); ohne Kohäsion steht"},
        {"active, phi 0 without cohesion: the pressure of a liquid", "AE", 0, 10, 0, {},
         "Für α = 0°, β = 10°, φ = 0° und δ = 0° gibt es keine Lösung: Das Gelände ist steiler geneigt als der "
         "Reibungswinkel (β > φ); ohne Kohäsion steht"},
        {"passive, phi 20, slope -25", "PE", 20, -25, 0, {},
         "Für α = 0°, β = -25°, φ = 20° und δ = 0° gibt es keine Lösung: Das Gelände ist steiler geneigt als der "
         "Reibungswinkel (β < −φ); ohne Kohäsion steht"},
        // 10 / (18·cos²10°·tan 10°) = 3.25 m.
        {"active, phi 0, cohesion holds the slope above the foot only", "AE", 0, 10, 10, {},
         "Für α = 0°, β = 10°, φ = 0° und δ = 0° gibt es keine Lösung: Das Gelände ist steiler geneigt als der "
         "Reibungswinkel (β > φ); die Kohäsion hält eine so steile Böschung nur bis in die Tiefe "
         "c / (γ·cos²β·(tan |β| − tan φ)) = 3,25 m, weniger als die Wandhöhe von 5 m. Darunter steht sie nicht, es "
         "gibt kein Spannungsfeld und keinen endlichen Erddruck."},
        // 20 / (18·cos²10°·tan 10°) = 6.50 m, the wall 7 m below its top.
        {"active, phi 0, cohesion holds the slope above the foot of a deeper wall", "AE", 0, 10, 20,
         [](DataSet& s) {
             s.ZKORR = 2;
             s.Z = {2, 9};
         },
         "Böschung nur bis in die Tiefe c / (γ·cos²β·(tan |β| − tan φ)) = 6,50 m, weniger als die Wandhöhe von 7 m."},
        // The design cohesion 20 / 1.5: 4.33 m.
        {"active, phi 0, design cohesion", "AE", 0, 10, 20, [](DataSet& s) { s.GAC = 1.5; },
         "Böschung nur bis in die Tiefe c / (γ·cos²β·(tan |β| − tan φ)) = 4,33 m, weniger als die Wandhöhe von 5 m."},
        // The design unit weight 18·1.5: 4.33 m.
        {"active, phi 0, design unit weight", "AE", 0, 10, 20, [](DataSet& s) { s.GAGAZ = 1.5; },
         "Böschung nur bis in die Tiefe c / (γ·cos²β·(tan |β| − tan φ)) = 4,33 m"},
        // 5 / (18·cos²25°·(tan 25° − tan 20°)) = 3.30 m.
        {"passive, phi 20, slope -25, cohesion 5", "PE", 20, -25, 5, {},
         "Reibungswinkel (β < −φ); die Kohäsion hält eine so steile Böschung nur bis in die Tiefe "
         "c / (γ·cos²β·(tan |β| − tan φ)) = 3,30 m, weniger als die Wandhöhe von 5 m."},
        // What stands keeps its fitted value.
        {"active, phi 20, slope 15", "AE", 20, 15, 0, {}, nullptr, 158.22},
        {"active, phi 0, cohesion holds the slope to 6.50 m", "AE", 0, 10, 20, {}, nullptr, -9.91},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(calculate(ch()));
        const double before = number(QStringLiteral("SELECT ER FROM A3"));
        DataSet s = ch();
        s.ETYP = QString::fromLatin1(c.type);
        s.PH = c.ph;
        s.BE = c.be;
        s.C = c.c;
        if (c.more)
            c.more(s);
        if (!c.says) {
            dialogs.shown.clear();
            ASSERT_TRUE(calculate(s));
            EXPECT_TRUE(dialogs.shown.empty());
            EXPECT_NEAR(number(QStringLiteral("SELECT ER FROM A3")), c.er, 0.005);
            continue;
        }
        expectRefusedByTheInputCheck(s, c.says);
        EXPECT_EQ(number(QStringLiteral("SELECT ER FROM A3")), before);
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A2")), 4);
    }
}

TEST_F(CharakteristikenTest, WallWithoutFootIsRefusedAndKeepsTheLastResults)
{
    ASSERT_TRUE(calculate(ch()));
    DataSet s = ch();
    s.Z = {0};
    s.PV = 50;
    context.progress.clear();
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("mindestens zwei Schichtgrenzen"), QStringLiteral("Hinweis"));
    EXPECT_FALSE(calculate(s));
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().buttons, Dialogs::OKOnly);
    EXPECT_EQ(dialogs.shown.back().icon, Dialogs::Exclamation);
    EXPECT_EQ(context.progress, (std::vector<int>{0}));
    EXPECT_CLOSE(number(QStringLiteral("SELECT ER FROM A3")), 75, 1e-3);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A2")), 4);
}

TEST_F(CharakteristikenTest, ArithmeticFailureReachesTheErrorBoxNeverTheTables)
{
    const struct {
        const char* name;
        std::function<void(DataSet&)> input;
        const char* error;
    } cases[] = {
        {"phi 0 with adhesion above cohesion",
         [](DataSet& s) {
             s.PH = 0;
             s.C = 10;
             s.AD = 20;
         },
         "Nr. 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataSet s = ch();
        c.input(s);
        db.run(QStringLiteral("DELETE FROM A2; DELETE FROM A3; DELETE FROM A4;"));
        dialogs.expectMsgBox(Dialogs::Cancel, QStringLiteral("Fehler in clsBERECHNEN, %1").arg(c.error),
                             QStringLiteral("Auswerten/Neuberechnen"));
        EXPECT_FALSE(calculate(s));
        dialogs.verifyConsumed();
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A4")), 0);
    }

    // OK ends the run all the same: nothing is computed with a step left out.
    dialogs.answerAllWithOk();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataSet s = ch();
        c.input(s);
        dialogs.shown.clear();
        EXPECT_FALSE(calculate(s));
        EXPECT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A4")), 0);
    }
}

} // namespace
