#include "CalcFixture.h"
#include "Streifenstuecke.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>
#include <gtest/gtest.h>

namespace {

constexpr double kPi = 3.14159265358979323846;
double rad(double degrees)
{
    return degrees * kPi / 180;
}

// A strip from x0 to x1 with linearly varying vertical and horizontal load,
// cut into n pieces of equal width.
std::vector<Streifenstuecke::Stueck> zerschnitten(double x0, double x1, double pv0, double pv1, double ph0,
                                                  double ph1, int n)
{
    std::vector<Streifenstuecke::Stueck> pieces;
    const auto at = [n](double a, double b, int i) { return static_cast<float>(a + (b - a) * i / n); };
    for (int i = 0; i < n; ++i)
        pieces.push_back({at(x0, x1, i), at(x0, x1, i + 1), at(pv0, pv1, i), at(pv0, pv1, i + 1), at(ph0, ph1, i),
                          at(ph0, ph1, i + 1)});
    return pieces;
}

// Where the plane rising at th from the wall point at depth z (z·tan al
// from the top of the wall, into the soil) meets the terrain rising at be.
double exitPoint(double al, double be, double z, double th)
{
    const double px = z * std::tan(al);
    return px + (z + px * std::tan(be)) / (std::sin(th) - std::cos(th) * std::tan(be)) * std::cos(th);
}

// The vertical and horizontal load on the terrain between the wall and x.
struct Last {
    double v = 0, h = 0;
};
Last loadUpTo(const std::vector<Streifenstuecke::Stueck>& pieces, double x)
{
    Last last;
    for (const Streifenstuecke::Stueck& p : pieces) {
        const double end = std::min<double>(p.x1, x);
        if (end <= p.x0)
            continue;
        const double f = (end - p.x0) / (p.x1 - p.x0);
        last.v += (p.pv0 + (p.pv0 + (p.pv1 - p.pv0) * f)) / 2 * (end - p.x0);
        last.h += (p.ph0 + (p.ph0 + (p.ph1 - p.ph0) * f)) / 2 * (end - p.x0);
    }
    return last;
}

TEST(Streifenstuecke, ResultantsAreTheLoadBetweenTheWallAndTheExitPointInEveryRangeOfTheSearch)
{
    // Two overlapping strips, one cut into many pieces with a trapezoidal
    // load, a piece at the wall and one of no width. The ranges are walked
    // as the search walks them: from the steepest down to 3° above the
    // terrain, which lies below every edge angle, bounded by the edge angles
    // and at most 5° wide. At every range's ends and middle the resultants
    // must be the load between the wall and the exit point, as worked out
    // from the geometry, and the same as when every piece is looked at;
    // inside a range their derivatives must be those of the load.
    std::vector<Streifenstuecke::Stueck> pieces = zerschnitten(0.5, 4.5, 10, 40, 2, 6, 16);
    pieces.push_back({2, 3, 25, 25, 0, 0});
    pieces.push_back({0, 0.5, 5, 5, 1, 1});
    pieces.push_back({1.25f, 1.25f, 50, 50, 50, 50});
    const struct {
        double al, be;
    } walls[] = {{0, 0}, {rad(10), rad(12)}, {rad(-10), rad(5)}};
    for (const auto& w : walls) {
        const float al = static_cast<float>(w.al), be = static_cast<float>(w.be);
        const double cosBeAl = std::cos(be) / std::cos(al), cosAlBe = std::cos(al - be);
        Streifenstuecke fast(pieces, al, be, cosBeAl, cosAlBe);
        Streifenstuecke plain(pieces, al, be, cosBeAl, cosAlBe);
        for (float z : {0.5f, 3.0f}) {
            SCOPED_TRACE(testing::Message() << "al " << w.al << ", be " << w.be << ", z " << z);
            fast.tiefe(z);
            plain.tiefe(z);
            plain.bereich(std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity());
            const float top = static_cast<float>(rad(90) + w.al), bottom = static_cast<float>(w.be + rad(3));
            const float widest = static_cast<float>(rad(5));
            for (float oben = top, unten = top; unten > bottom; oben = unten) {
                unten = fast.kanteUnter(oben, bottom);
                // Each range ends below its start and not below the bottom,
                // or the walk never ends.
                ASSERT_LT(unten, oben);
                ASSERT_GE(unten, bottom);
                if (oben - unten > widest)
                    unten = oben - widest;
                fast.bereich(oben, unten);
                const float mitte = (oben + unten) / 2;
                for (float th : {oben, mitte, unten}) {
                    SCOPED_TRACE(testing::Message() << "th " << th);
                    const Streifenstuecke::Resultanten r = fast.summe(th), p = plain.summe(th);
                    EXPECT_CLOSE(r.vs, p.vs, 1e-9);
                    EXPECT_CLOSE(r.hs, p.hs, 1e-9);
                    EXPECT_CLOSE(r.dvs, p.dvs, 1e-9);
                    EXPECT_CLOSE(r.dhs, p.dhs, 1e-9);
                    const Last last = loadUpTo(pieces, exitPoint(w.al, w.be, z, th));
                    EXPECT_CLOSE(r.vs, last.v, 1e-5);
                    EXPECT_CLOSE(r.hs, last.h, 1e-5);
                }
                const double h = std::min(1e-6, (static_cast<double>(oben) - unten) / 4);
                const Last above = loadUpTo(pieces, exitPoint(w.al, w.be, z, mitte + h));
                const Last below = loadUpTo(pieces, exitPoint(w.al, w.be, z, mitte - h));
                const Streifenstuecke::Resultanten r = fast.summe(mitte);
                EXPECT_CLOSE(r.dvs, (above.v - below.v) / (2 * h), 1e-4);
                EXPECT_CLOSE(r.dhs, (above.h - below.h) / (2 * h), 1e-4);
            }
        }
    }
}

// The general theory on a data set whose strips are entered as one piece
// each or cut into many.
class ZerschnitteneStreifenTest : public CalcFixture {
protected:
    bool calculate(DataSet s, double maxdeth)
    {
        s.BVERF = QStringLiteral("AE");
        s.NY = 8;
        store(s);
        cnn.execute(QStringLiteral("UPDATE E2 SET MAXDETH=?"), {Variant(maxdeth)});
        return clsBERECHNEN().BERECHNUNG();
    }
};

TEST_F(ZerschnitteneStreifenTest, StripsCutIntoPiecesGiveTheWedgesOfTheWholeStrips)
{
    // The same load, whether a strip is one piece or many: the greatest
    // wedge of every depth step, its slip plane and the resultant stay.
    const struct {
        const char* name;
        double al, be, de;
        std::vector<DataSet::Piece> strips;
    } cases[] = {
        {"vertical wall, trapezoidal strip", 0, 0, 0, {{0.5, 6, 10, 40, 0, 0}}},
        {"foot towards the soil, rising terrain, two strips",
         10,
         12,
         15,
         {{0.5, 2.5, 30, 30, 5, 5}, {1.5, 7, 40, 10, 0, 0}}},
        {"foot away from the soil", -10, 5, 10, {{0, 3, 20, 20, 0, 0}}},
    };
    for (const auto& c : cases) {
        for (double maxdeth : {180.0, 30.0}) {
            SCOPED_TRACE(testing::Message() << c.name << ", MAXDETH " << maxdeth);
            DataSet s;
            s.AL = c.al;
            s.BE = c.be;
            s.DE = c.de;
            struct Ergebnis {
                double er, zr;
                std::vector<double> ea, th;
            };
            const auto results = [&](int n) {
                s.pieces.clear();
                for (const DataSet::Piece& st : c.strips)
                    for (const Streifenstuecke::Stueck& p :
                         zerschnitten(st.x0, st.x1, st.pv0, st.pv1, st.ph0, st.ph1, n))
                        s.pieces.push_back({p.x0, p.x1, p.pv0, p.pv1, p.ph0, p.ph1});
                EXPECT_TRUE(calculate(s, maxdeth));
                Ergebnis e{number(QStringLiteral("SELECT ER FROM A3")), number(QStringLiteral("SELECT ZR FROM A3")),
                           {}, {}};
                for (int j = 1; j <= 8; ++j) {
                    e.ea.push_back(number(QStringLiteral("SELECT EA FROM A7 WHERE I1=%1").arg(j)));
                    e.th.push_back(number(QStringLiteral("SELECT TH FROM A7 WHERE I1=%1").arg(j)));
                }
                return e;
            };
            const Ergebnis whole = results(1), cut = results(60);
            EXPECT_CLOSE(cut.er, whole.er, 1e-5);
            EXPECT_CLOSE(cut.zr, whole.zr, 1e-5);
            for (std::size_t j = 0; j < whole.ea.size(); ++j) {
                SCOPED_TRACE(testing::Message() << "depth " << j + 1);
                EXPECT_CLOSE(cut.ea[j], whole.ea[j], 1e-5);
                // Degrees; the search finds the slip plane to 0.0001 rad.
                EXPECT_NEAR(cut.th[j], whole.th[j], 0.02);
            }
        }
    }
}

} // namespace
