#include "Colour.h"
#include "PdfText.h"
#include "SeiteFixture.h"
#include "clsGRAFIK.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double kGrad = M_PI / 180;

// The first word of that text printed within picture 10: the picture's
// place on the page (15, 30 mm; 117.5 x 133 mm) moved by its print offsets
// (-1, 7 mm).
const PdfText::Word* imBild10(const PdfText& text, const QString& wort)
{
    const double pt = 72 / 25.4;
    for (const PdfText::Word& w : text.words())
        if (w.text == wort && w.left >= 14 * pt && w.right <= 131.5 * pt && w.top >= 37 * pt && w.bottom <= 170 * pt)
            return &w;
    return nullptr;
}

bool nahe(const QPointF& a, const QPointF& b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y()) < 0.05;
}

// Where p lies along the stretch from a to b: 0 at a, 1 at b; none when
// it is off the stretch's straight line by more than 0.05 mm.
std::optional<double> entlang(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a, ap = p - a;
    const double laenge = std::hypot(ab.x(), ab.y());
    if (std::abs(ab.x() * ap.y() - ab.y() * ap.x()) / laenge > 0.05)
        return std::nullopt;
    return (ab.x() * ap.x() + ab.y() * ap.y()) / (laenge * laenge);
}

} // namespace

class Bild10Test : public SeiteFixture {
protected:
    // Calculates a creep data set (creep plane 10°, creep force inclined 5°)
    // and loads the page.
    mdiSEITE1& kriechenLaden()
    {
        const DataSet s = kriechen();
        store(s);
        db.run(QStringLiteral("UPDATE E2 SET BEK = 10, DEK = 5;"));
        EXPECT_TRUE(clsBERECHNEN().BERECHNUNG());
        db.run(QStringLiteral("DELETE FROM A1; INSERT INTO A1 (ID, BONEU) VALUES (1, 1);"));
        return seiteLaden();
    }

    // The point of the slip-surface polyline.
    std::pair<double, double> punkt(const mdiSEITE1& page, std::size_t i)
    {
        return {page.XGF()[i], page.YGF()[i]};
    }
};

TEST_F(Bild10Test, PlotSettingsAfterACalculationFitTheDrawingAtOneScale)
{
    struct Fall {
        const char* name;
        std::function<mdiSEITE1&()> laden;
    };
    const Fall faelle[] = {
        {"KE", [&]() -> mdiSEITE1& { return laden(konventionell()); }},
        {"AE", [&]() -> mdiSEITE1& { return laden(allgemein()); }},
        {"KD", [&]() -> mdiSEITE1& { return kriechenLaden(); }},
        {"CH", [&]() -> mdiSEITE1& { return laden(charakteristiken()); }},
        {"E0", [&]() -> mdiSEITE1& { return laden(ruhedruck()); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        db.run(QStringLiteral("DELETE FROM G0;"));
        const mdiSEITE1& page = f.laden();
        EXPECT_EQ(g0("OX"), 1);
        EXPECT_EQ(g0("OY"), -1);
        EXPECT_EQ(g0("RL"), 1);
        EXPECT_EQ(g0("RR"), 5);
        EXPECT_EQ(g0("RO"), 1);
        EXPECT_EQ(g0("RU"), 5);
        EXPECT_EQ(g0("MYMX"), 1);
        const double xmin = g0("XMIN"), xmax = g0("XMAX"), ymin = g0("YMIN"), ymax = g0("YMAX");
        // Range ends snap to even whole metres.
        for (double v : {xmin, xmax, ymin, ymax})
            EXPECT_EQ(std::fmod(v, 2.0), 0.0) << v;
        // One scale for both directions, the larger one the plot area needs
        // (the picture of 117.5 x 133 mm, in whole pixels, less margins of
        // 6 mm).
        const double mx = g0("MX"), my = g0("MY");
        EXPECT_EQ(mx, my);
        const double breite = page.picBILD10->scaleWidth().millimetres() - 6;
        const double hoehe = page.picBILD10->scaleHeight().millimetres() - 6;
        EXPECT_NEAR(breite, 117.5 - 6, 0.3);
        EXPECT_NEAR(hoehe, 133 - 6, 0.3);
        const double noetig = std::max((xmax - xmin) / breite, (ymax - ymin) / hoehe);
        EXPECT_NEAR(mx, noetig, 1e-5 * noetig);
        EXPECT_FLOAT_EQ(page.MX(), static_cast<float>(mx));
        // The wall, the terrain to x = 20, the dimension line 20 mm left of
        // the wall and the slip surface lie within the range.
        EXPECT_LE(xmin, -20 * mx);
        EXPECT_GE(xmax, 20);
        EXPECT_LE(ymin, 0);
        EXPECT_GE(ymax, 5);
        for (std::size_t i = 0; i < page.XGF().size(); ++i) {
            EXPECT_LE(xmin, page.XGF()[i]);
            EXPECT_GE(xmax, page.XGF()[i]);
            EXPECT_LE(ymin, page.YGF()[i]);
            EXPECT_GE(ymax, page.YGF()[i]);
        }
    }
}

TEST_F(Bild10Test, LoadScaleDrawsTheLargestLoadTenMillimetresLong)
{
    struct Fall {
        double PV;
        std::vector<DataSet::Piece> stuecke;
        double MSP;
        double PH = 0;
    };
    const DataSet::Piece streifen35{2, 4, 35, 35, 0, 0};
    const Fall faelle[] = {
        {0, {{0, 0, 0, 0, 0, 0}}, 0.2}, // nothing to scale: the default stays
        {20, {streifen35}, 3.5},
        {40, {streifen35}, 4},
        {35, {streifen35}, 3.5}, // a tie scales by the load too
        {0, {{1, 2, 10, 30, 0, 0}, {2, 3, 30, 50, 0, 0}}, 5},
        // Horizontal loads and loads that pull are drawn by the same scale.
        {0, {{1, 3, 0, 0, -60, -60}}, 6},
        {10, {{1, 3, 20, 20, 0, 0}}, 4.5, 45},
        {-30, {{0, 0, 0, 0, 0, 0}}, 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.MSP);
        DataSet s;
        s.PV = f.PV;
        s.PHL = f.PH;
        s.pieces = f.stuecke;
        const mdiSEITE1& page = laden(s);
        EXPECT_NEAR(g0("MSP"), f.MSP, 1e-6);
        EXPECT_FLOAT_EQ(page.MSP(), static_cast<float>(f.MSP));
    }
}

TEST_F(Bild10Test, LoadsTheFormHidesAreNotDrawn)
{
    // Loads kept from an active data set: a strip under passive pressure by
    // the conventional theory, a horizontal surcharge under the method of
    // characteristics. The geometry with its loads, the load scale and the
    // pressure figure are drawn as without them, until the data set turns
    // active, or to the conventional theory, again.
    const auto gezeichnet = [&](const DataSet& s) {
        const mdiSEITE1& page = laden(s);
        QStringList ops{QString::number(page.MSP())};
        for (const int nr : {10, 11})
            for (const DrawOp& op : aufzeichnen(nr).ops())
                ops << op.describe();
        return ops;
    };
    // A strip that reaches beyond where the figure widens must not widen it.
    for (const double x1 : {3.0, 25.0}) {
        SCOPED_TRACE(testing::Message() << "strip from 1 m to " << x1 << " m");
        DataSet ohne = konventionell();
        ohne.ETYP = QStringLiteral("PE");
        ohne.DE = -10;
        DataSet mit = ohne;
        mit.pieces = mit.strips = {{1, x1, 20, 20, 0, 0}};
        EXPECT_EQ(gezeichnet(mit), gezeichnet(ohne));
        mit.ETYP = ohne.ETYP = QStringLiteral("AE");
        mit.DE = ohne.DE = 10;
        EXPECT_NE(gezeichnet(mit), gezeichnet(ohne));
    }

    DataSet ohne = charakteristiken();
    DataSet mit = ohne;
    mit.PHL = 10;
    EXPECT_EQ(gezeichnet(mit), gezeichnet(ohne));
    mit.BVERF = ohne.BVERF = QStringLiteral("KE");
    EXPECT_NE(gezeichnet(mit), gezeichnet(ohne));
}

TEST_F(Bild10Test, AStoredLoadScaleOfZeroIsWorkedOutAnewAndStored)
{
    DataSet s;
    s.PV = 20;
    laden(s);
    // Results shown: the ranges and scales of G0 decide, but a load scale
    // of 0 can't scale anything.
    db.run(QStringLiteral("UPDATE A1 SET BONEU = 0; UPDATE G0 SET MSP = 0 WHERE IDOBJEKT = 10;"));
    const double mx = g0("MX");
    const mdiSEITE1& page = seiteLaden();
    EXPECT_NEAR(g0("MSP"), 2, 1e-6);
    EXPECT_FLOAT_EQ(page.MSP(), 2);
    EXPECT_EQ(g0("MX"), mx);
}

TEST_F(Bild10Test, ConventionalWedgeRunsFromTheFootAlongTheFirstSlipAngleToTheTerrain)
{
    DataSet s = konventionell();
    s.AL = 10;
    s.ZKORR = 1.5;
    s.Z = {1.5, 6.5};
    const mdiSEITE1& page = laden(s);
    const double th = number(QStringLiteral("SELECT TH FROM A4 WHERE I1 = 0")) * kGrad;
    const double H = 5, a = 10 * kGrad, b = 10 * kGrad, z0 = 1.5;
    const double x1 = (H + H * std::tan(a) * std::tan(th)) / (std::tan(th) - std::tan(b));
    ASSERT_EQ(page.XGF().size(), 3u);
    EXPECT_NEAR(page.XGF()[0], H * std::tan(a), 1e-5);
    EXPECT_NEAR(page.YGF()[0], z0 + H, 1e-5);
    EXPECT_NEAR(page.XGF()[1], x1, 1e-4);
    EXPECT_NEAR(page.YGF()[1], z0 - x1 * std::tan(b), 1e-4);
    EXPECT_EQ(punkt(page, 2), std::make_pair(0.0, z0));
}

TEST_F(Bild10Test, GeneralTheoryShowsTheDeepestSlipPlane)
{
    DataSet s = allgemein();
    s.BE = 5;
    const mdiSEITE1& page = laden(s);
    const double z = number(QStringLiteral("SELECT ZE FROM A2 ORDER BY I1 DESC LIMIT 1"));
    const double th = number(QStringLiteral("SELECT TH FROM A7 ORDER BY I1 DESC LIMIT 1")) * kGrad;
    const double b = 5 * kGrad;
    const double x1 = z / (std::tan(th) - std::tan(b));
    ASSERT_EQ(page.XGF().size(), 2u);
    EXPECT_EQ(punkt(page, 0), std::make_pair(0.0, z));
    EXPECT_NEAR(page.XGF()[1], x1, 1e-4);
    EXPECT_NEAR(page.YGF()[1], -x1 * std::tan(b), 1e-4);
}

TEST_F(Bild10Test, SlipPlanesAlongTheTerrainAreFollowedAFewWallHeightsBeyondTheRest)
{
    // Terrain at its angle of repose: the slip planes run 0.0001° above it
    // and meet it hundreds of metres off. The picture follows them two wall
    // heights beyond the terrain it shows (20 m), to x = 30 m, and keeps the
    // scale of such a picture: the wall is some 10 mm high, not 2.
    DataSet s = allgemein();
    s.BE = 30;
    s.DE = 20;
    const mdiSEITE1& page = laden(s);
    const double z = number(QStringLiteral("SELECT ZE FROM A2 ORDER BY I1 DESC LIMIT 1"));
    const double th = number(QStringLiteral("SELECT TH FROM A7 ORDER BY I1 DESC LIMIT 1")) * kGrad;
    ASSERT_LT(th - 30 * kGrad, 1e-5) << "the plane lies along the terrain";
    ASSERT_EQ(page.XGF().size(), 2u);
    EXPECT_EQ(punkt(page, 0), std::make_pair(0.0, z));
    EXPECT_NEAR(page.XGF()[1], 30, 1e-4);
    EXPECT_NEAR(page.YGF()[1], z - 30 * std::tan(th), 1e-3);
    EXPECT_LE(g0("XMAX"), 30 + 20 * g0("MX") + 2);
    EXPECT_LT(g0("MX"), 0.5) << "metres per millimetre";
}

TEST_F(Bild10Test, ASlipPlaneFollowedBeyondTheBoundEndsDashedOneEndingOnTheTerrainIsSolid)
{
    struct Fall {
        const char* name;
        double BE;
        bool weiter;
    };
    const Fall faelle[] = {
        // At the terrain's angle of repose the planes meet it far beyond the
        // bound of 30 m: they run on.
        {"along the terrain", 30, true},
        // On a gentle slope they meet it a few metres from the wall.
        {"gentle slope", 5, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DataSet s = allgemein();
        s.BE = f.BE;
        s.DE = 20;
        const mdiSEITE1& page = laden(s);
        const Recorder& bild = aufzeichnen(10);
        // The deepest plane from its wall point to the end of its drawing,
        // and the stretches drawn along it, from the wall on.
        ASSERT_EQ(page.XGF().size(), 2u);
        const QPointF wand = millimeter(10, page.XGF()[0], page.YGF()[0]);
        const QPointF ende = millimeter(10, page.XGF()[1], page.YGF()[1]);
        std::vector<std::pair<double, const DrawOp*>> strecken;
        for (const DrawOp& op : bild.ops()) {
            if (op.kind != DrawOp::Kind::Line)
                continue;
            const auto a = entlang(op.points[0], wand, ende), b = entlang(op.points[1], wand, ende);
            if (a && b && std::min(*a, *b) > -1e-3 && std::max(*a, *b) < 1 + 1e-3)
                strecken.emplace_back(std::min(*a, *b), &op);
        }
        std::sort(strecken.begin(), strecken.end());
        ASSERT_EQ(strecken.size(), f.weiter ? 2u : 1u);
        const DrawOp& erste = *strecken.front().second;
        const DrawOp& letzte = *strecken.back().second;
        EXPECT_TRUE(nahe(erste.points[0], wand) || nahe(erste.points[1], wand));
        EXPECT_TRUE(nahe(letzte.points[0], ende) || nahe(letzte.points[1], ende));
        EXPECT_EQ(erste.penStyle, 0) << "solid from the wall";
        EXPECT_EQ(letzte.penStyle, f.weiter ? 1 : 0) << "dashed where it runs on";
    }
}

// The terrain runs on as far as the farthest slip plane is followed, beyond
// the 20 m of terrain the picture shows otherwise, and the ground hatching
// with it; the farthest plane need not be the deepest.
TEST_F(Bild10Test, TheTerrainAndItsHatchingRunAsFarAsTheSlipPlanesAreFollowed)
{
    struct Fall {
        const char* name;
        DataSet s;
        bool tiefsteKuerzer; // the deepest plane ends short of the farthest
    };
    // The slip planes lie along the terrain and are all followed to 30 m.
    DataSet entlang = allgemein();
    entlang.BE = 30;
    entlang.DE = 20;
    // A strip pulling towards the terrain: the plane from 1 m depth meets
    // the level terrain at 30.6 m and is followed to the bound of 30 m,
    // while the deepest plane ends on the terrain at 3.85 m.
    DataSet streifen = allgemein();
    streifen.PH = 35;
    streifen.DE = 0;
    streifen.C = 5;
    streifen.PV = -10;
    streifen.PHL = -5;
    streifen.pieces = streifen.strips = {{2.07, 3.85, 20, 20, -40, -20}};
    const Fall faelle[] = {{"along the terrain", entlang, false}, {"a shallow plane farthest", streifen, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const mdiSEITE1& page = laden(f.s);
        const Recorder& bild = aufzeichnen(10);
        const double steigung = std::tan(f.s.BE * kGrad);
        const QPointF kopf = millimeter(10, 0, 0);
        // The terrain line, from the top of the wall up the slope.
        double gelaendeEnde = 0;
        for (const DrawOp& op : bild.ops())
            for (int i = 0; i < 2 && op.kind == DrawOp::Kind::Line; ++i) {
                const QPointF& weiter = op.points[1 - i];
                if (nahe(op.points[i], kopf) && weiter.x() > kopf.x() + 1
                    && std::abs(kopf.y() - (weiter.x() - kopf.x()) * steigung - weiter.y()) < 0.05)
                    gelaendeEnde = std::max(gelaendeEnde, weiter.x());
            }
        ASSERT_GT(gelaendeEnde, 0);
        // Every slip plane ends below it, the farthest at its end, and the
        // ground hatching hangs under it.
        ASSERT_EQ(page.XGF().size(), 2u);
        const double tiefsteEnde = millimeter(10, page.XGF()[1], page.YGF()[1]).x();
        double gleitEnde = tiefsteEnde;
        double schraffurEnde = 0, ueberGelaende = -1;
        for (const DrawOp& op : bild.ops())
            for (const QPointF& p : op.points) {
                if (op.kind == DrawOp::Kind::Line && op.penStyle == 1)
                    gleitEnde = std::max(gleitEnde, p.x());
                if (op.colour == colour::RGB(119, 62, 36)) {
                    schraffurEnde = std::max(schraffurEnde, p.x());
                    ueberGelaende = std::max(ueberGelaende, kopf.y() - (p.x() - kopf.x()) * steigung - p.y());
                }
            }
        EXPECT_NEAR(gelaendeEnde, gleitEnde, 0.05);
        EXPECT_NEAR(gleitEnde, millimeter(10, 30, 0).x(), 0.05) << "the bound of 30 m";
        EXPECT_EQ(tiefsteEnde < gleitEnde - 1, f.tiefsteKuerzer);
        EXPECT_GT(schraffurEnde, gelaendeEnde - 25) << "the hatching is drawn near the end";
        EXPECT_LE(schraffurEnde, gelaendeEnde + 0.05);
        EXPECT_LE(ueberGelaende, 0.05) << "mm above the terrain";
    }
}

TEST_F(Bild10Test, CreepWedgeEndsOnTheCreepLineAndItsLoadScaleOnTheCreepLoad)
{
    const mdiSEITE1& page = kriechenLaden();
    const double z = number(QStringLiteral("SELECT ZE FROM A2 ORDER BY I1 DESC LIMIT 1"));
    const double th = number(QStringLiteral("SELECT TH FROM A7 ORDER BY I1 DESC LIMIT 1")) * kGrad;
    const double b = 20 * kGrad, bk = 10 * kGrad, dk = 5 * kGrad, phi = 30 * kGrad;
    const double x1 = z / (std::tan(th) - std::tan(bk));
    ASSERT_EQ(page.XGF().size(), 3u);
    EXPECT_NEAR(page.XGF()[1], x1, 1e-4);
    EXPECT_NEAR(page.YGF()[1], -x1 * std::tan(bk), 1e-4);
    EXPECT_NEAR(page.XGF()[2], x1, 1e-4);
    EXPECT_NEAR(page.YGF()[2], -x1 * std::tan(b), 1e-4);
    // The creep force on the wedge, as a triangular load whose far ordinate
    // is drawn 7 mm long.
    const double Ek = x1 * x1 * (std::tan(b) - std::tan(bk)) / 2 * 18 * std::cos(dk) / std::cos(phi - bk + dk);
    const double pv = 2 * Ek * std::cos(phi - bk) / x1;
    EXPECT_NEAR(g0("MSP"), pv / 7, 1e-4 * pv);
}

TEST_F(Bild10Test, CharacteristicsSpiralFollowsTheFanInTwoDegreeSteps)
{
    // Active, φ = 30°, δ = 20°, vertical wall, level ground: a fan of about
    // 11.6°, six steps.
    const mdiSEITE1& page = laden(charakteristiken());
    const double phi = 30 * kGrad, delta = 20 * kGrad, H = 5;
    const double d2 = std::asin(-std::sin(delta) / std::sin(phi));
    const double mu = M_PI / 4 + phi / 2;
    const double nu1 = M_PI / 4 - phi / 2 + (d2 + delta) / 2;
    const double nu2 = M_PI / 4 - phi / 2 - (d2 + delta) / 2;
    const double Theta = M_PI / 2 - mu - nu1;
    EXPECT_NEAR(Theta / kGrad, 11.58, 0.01);
    const int n = 6;
    const double r0 = H * std::sin(nu2) / std::sin(nu1 + nu2);
    ASSERT_EQ(page.XGF().size(), static_cast<std::size_t>(n + 4));
    EXPECT_NEAR(page.XGF()[0], 0, 1e-6);
    EXPECT_NEAR(page.YGF()[0], H, 1e-6);
    EXPECT_NEAR(page.XGF()[1], r0 * std::sin(nu1), 1e-4);
    EXPECT_NEAR(page.YGF()[1], r0 * std::cos(nu1), 1e-4);
    for (int i = 1; i < n; ++i) {
        const double th = i * Theta / n;
        const double r = r0 * std::exp(-th * std::tan(phi));
        EXPECT_NEAR(page.XGF()[i + 1], r * std::sin(nu1 + th), 1e-4) << i;
        EXPECT_NEAR(page.YGF()[i + 1], r * std::cos(nu1 + th), 1e-4) << i;
    }
    // The end of the spiral on the last ray, the exit point on the terrain
    // and the top of the wall.
    const double r1 = r0 * std::exp(-Theta * std::tan(phi));
    EXPECT_NEAR(page.XGF()[n + 1], r1 * std::cos(mu), 1e-4);
    EXPECT_NEAR(page.YGF()[n + 1], r1 * std::sin(mu), 1e-4);
    const double L = r1 * std::cos(phi) / std::cos(phi - mu);
    EXPECT_NEAR(page.XGF()[n + 2], L, 1e-4);
    EXPECT_NEAR(page.YGF()[n + 2], 0, 1e-6);
    EXPECT_EQ(punkt(page, n + 3), std::make_pair(0.0, 0.0));
}

TEST_F(Bild10Test, PassiveSpiralGrowsWithTheTurningAngle)
{
    const mdiSEITE1& page = laden(charakteristiken(QStringLiteral("PE"), -10));
    const std::size_t k = page.XGF().size() - 3;
    ASSERT_GE(k, 3u);
    double vorher = 0;
    for (std::size_t i = 1; i < k; ++i) {
        const double r = std::hypot(page.XGF()[i], page.YGF()[i]);
        EXPECT_GT(r, vorher) << i;
        vorher = r;
    }
}

TEST_F(Bild10Test, SmoothWallUnderLevelGroundHasNoSpiralStepAndNoBox)
{
    // δ = 0: the fan closes; the slip surface runs foot, end of the spiral,
    // exit point, top of the wall, and no error box comes.
    const mdiSEITE1& page = laden(charakteristiken(QStringLiteral("AE"), 0));
    ASSERT_EQ(page.XGF().size(), 4u);
    const double phi = 30 * kGrad, mu = M_PI / 4 + phi / 2, nu = M_PI / 4 - phi / 2;
    const double r0 = 5 * std::sin(nu) / std::sin(2 * nu);
    EXPECT_NEAR(page.XGF()[1], r0 * std::cos(mu), 1e-4);
    EXPECT_NEAR(page.YGF()[1], r0 * std::sin(mu), 1e-4);
    EXPECT_NEAR(page.XGF()[2], r0 * std::cos(phi) / std::cos(phi - mu), 1e-4);
    EXPECT_EQ(punkt(page, 3), std::make_pair(0.0, 0.0));
}

TEST_F(Bild10Test, AtRestMethodAndMissingPiecesDrawWithoutAMechanism)
{
    const mdiSEITE1& page = laden(ruhedruck());
    EXPECT_EQ(page.XGF(), std::vector<float>(3, 0));
    EXPECT_EQ(page.YGF(), std::vector<float>(3, 0));

    // A plane-slip data set without any strip-load row reads as one piece of
    // zeros and draws without a box.
    for (const DataSet& s : {konventionell(), allgemein()}) {
        ASSERT_TRUE(calculate(s));
        db.run(QStringLiteral("DELETE FROM E5_3; UPDATE A1 SET BONEU = 1;"));
        const mdiSEITE1& ohne = seiteLaden();
        EXPECT_GE(ohne.XGF().size(), 2u);
        EXPECT_NE(ohne.XGF()[1], 0);
    }
}

TEST_F(Bild10Test, UndefinedConstructionsAreSkippedWithoutABox)
{
    struct Fall {
        const char* name;
        DataSet s;
        const char* aenderung;
    };
    const Fall faelle[] = {
        // A slip plane as steep as the terrain never meets it.
        {"KE parallel", konventionell(), "UPDATE A4 SET TH = 10"},
        {"AE parallel", [] { DataSet s = allgemein(); s.BE = 10; return s; }(), "UPDATE A7 SET TH = 10"},
        // No friction: the arc sines of the characteristics are undefined.
        {"CH sin 0", charakteristiken(), "UPDATE E4_1 SET PH = 0"},
        {"CH beyond 1", charakteristiken(), "UPDATE E3_1 SET BE = 40"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const mdiSEITE1& page = ladenGeaendert(f.s, f.aenderung);
        EXPECT_EQ(page.XGF(), std::vector<float>(3, 0));
        EXPECT_EQ(page.YGF(), std::vector<float>(3, 0));
        // The rest of the picture is there: the scales were worked out.
        EXPECT_GT(g0("MX"), 0);
    }
}

TEST_F(Bild10Test, AResultantOfZeroDrawsNoArrowAndNoBox)
{
    // The resultant's label "E" is on the printed page, unless it is 0.
    mdiSEITE1& mit = laden(konventionell());
    druckenNachPdf(QStringLiteral("mit.pdf"));
    mit.DRUCKEN();
    EXPECT_NE(imBild10(PdfText(ordner.filePath(QStringLiteral("mit.pdf"))), QStringLiteral("E")), nullptr);

    db.run(QStringLiteral("UPDATE A3 SET ER = 0; UPDATE A1 SET BONEU = 1;"));
    mdiSEITE1& ohne = seiteLaden();
    druckenNachPdf(QStringLiteral("ohne.pdf"));
    ohne.DRUCKEN();
    const PdfText text(ordner.filePath(QStringLiteral("ohne.pdf")));
    EXPECT_NE(text.find(QStringLiteral("Geometrie")), nullptr);
    EXPECT_EQ(imBild10(text, QStringLiteral("E")), nullptr);
}

TEST_F(Bild10Test, LayerLabelsHeightAndDepthAxisFollowOptionsAndReferenceLevel)
{
    struct Fall {
        std::vector<double> Z;
        int BO0, BO1;
        double ZKORR;
        QStringList da, fehlt;
    };
    const Fall faelle[] = {
        // Each layer by the number of its row in the input: 0 and 1.
        {{0, 2, 5}, 1, 1, 0, {"0.", "1.", "Schicht", "5,00", "z"}, {"Z", "2."}},
        {{0, 2, 5}, 0, 1, 0, {"5,00"}, {"Schicht"}},
        {{0, 2, 5}, 1, 0, 0, {"z"}, {"Schicht"}},
        // One layer has no boundary to show.
        {{0, 5}, 1, 1, 0, {"5,00"}, {"Schicht"}},
        // Below a reference level the depth axis is "Z" and starts at 0.
        {{2.5, 8.5}, 1, 1, 2.5, {"Z", "6,00"}, {"z", "Schicht"}},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(n);
        DataSet s;
        s.Z = f.Z;
        s.ZKORR = f.ZKORR;
        // Layer boundaries are the at-rest method's: the others compute one layer.
        if (f.Z.size() > 2) {
            s.BVERF = QStringLiteral("E0");
            s.GEOSCH = QStringLiteral("S");
            s.lowerLayers = {{18, 0, 0, 30, 0, 0}};
        }
        ASSERT_TRUE(calculate(s));
        db.run(QStringLiteral("DELETE FROM A1; INSERT INTO A1 (ID, BONEU, BO0, BO1) VALUES (1, 1, %1, %2);")
                   .arg(f.BO0)
                   .arg(f.BO1));
        mdiSEITE1& page = seiteLaden();
        EXPECT_EQ(page.BO(0), f.BO0);
        EXPECT_EQ(page.BO(1), f.BO1);
        const QString pdf = druckenNachPdf(QStringLiteral("seite%1.pdf").arg(n++));
        page.DRUCKEN();
        const PdfText text(pdf);
        for (const QString& wort : f.da)
            EXPECT_NE(imBild10(text, wort), nullptr) << wort.toStdString();
        for (const QString& wort : f.fehlt)
            EXPECT_EQ(imBild10(text, wort), nullptr) << wort.toStdString();
    }
}

TEST_F(Bild10Test, MissingPlotSettingsOfTheDepthPicturesAreWorkedOutAsForNewResults)
{
    // An older or imported data set: results stored, plot settings of
    // pictures 10 and 11 (or one of them) not. Without them the pictures
    // would read zero scales and draw the wall mirrored.
    laden(konventionell());
    const QString g0Zeile = QStringLiteral("SELECT OX || '|' || OY || '|' || RL || '|' || RR || '|' || RO || '|' || RU "
                                           "|| '|' || MX || '|' || MY || '|' || XMIN || '|' || XMAX || '|' || YMIN || "
                                           "'|' || YMAX || '|' || MSP FROM G0 WHERE ID = 1 AND IDOBJEKT = %1");
    const QStringList neu10 = column(g0Zeile.arg(10)), neu11 = column(g0Zeile.arg(11));
    ASSERT_EQ(neu10.size(), 1);
    ASSERT_EQ(neu11.size(), 1);
    ASSERT_NE(number(QStringLiteral("SELECT MX FROM G0 WHERE IDOBJEKT = 10")), 0);

    for (const char* fehlt : {"10, 11", "10", "11"}) {
        SCOPED_TRACE(fehlt);
        db.run(QStringLiteral("UPDATE A1 SET BONEU = 0; DELETE FROM G0 WHERE IDOBJEKT IN (%1);").arg(QLatin1String(fehlt)));
        const mdiSEITE1& page = seiteLaden();
        EXPECT_EQ(column(g0Zeile.arg(10)), neu10);
        EXPECT_EQ(column(g0Zeile.arg(11)), neu11);
        EXPECT_GT(page.MX(), 0);
        EXPECT_GT(page.MSP11(), 0);
        EXPECT_TRUE(dialogs.shown.empty());
    }
}
