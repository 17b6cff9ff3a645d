#include "Colour.h"
#include "GrafikFixture.h"

#include <cmath>

namespace {

// World = device millimetres less the plot area's corner (10, 10).
class SymboleTest : public GrafikFixture {
protected:
    void SetUp() override
    {
        GrafikFixture::SetUp();
        identity(10, 10, 10, 10);
    }

    std::vector<QLineF> ofLength(double length) const
    {
        std::vector<QLineF> result;
        for (const QLineF& l : lines())
            if (std::abs(l.length() - length) < 1e-3)
                result.push_back(l);
        return result;
    }
};

TEST_F(SymboleTest, HatchesRhombiBelowTheGroundLine)
{
    grafik().GELAENDESCHRAFFUR(20, 50, 1.5f, 5, 0, 2);
    const std::vector<QLineF> strokes = lines();
    ASSERT_EQ(strokes.size(), 30u);
    double right = 0;
    for (const QLineF& s : strokes) {
        EXPECT_NEAR(s.length(), 1.5, 1e-4);
        EXPECT_NEAR(std::abs(s.dx()), std::abs(s.dy()), 1e-4) << "at 45 degrees";
        EXPECT_GE(std::max(s.y1(), s.y2()), 60 - 1e-4) << "none above the ground line";
        right = std::max({right, s.x1(), s.x2()});
    }
    EXPECT_NEAR(right - 30, 5 * 2 * std::sqrt(2.0) * 1.5, 1e-3);

    device.clear();
    grafik().GELAENDESCHRAFFUR(20, 50, 1.5f, 0, 0, 2);
    EXPECT_TRUE(device.ops().empty());
}

TEST_F(SymboleTest, LoadAreasUseTheStoredLoadScale)
{
    plotRow(QStringLiteral("MSP"), QStringLiteral("0.2"));
    std::array<std::array<float, 2>, 4> P{};
    P[0] = {10, 10};
    grafik().LASTFLAECHEN({20, 60}, {50, 50}, P, 4);
    const std::vector<QLineF> shafts = ofLength(50);
    ASSERT_EQ(shafts.size(), 5u) << "IT + 1 arrows 50 mm long";
    for (const QLineF& s : shafts) {
        EXPECT_DOUBLE_EQ(s.x1(), s.x2());
        EXPECT_DOUBLE_EQ(std::max(s.y1(), s.y2()), 60) << "onto the loaded line";
    }
    EXPECT_EQ(device.ops().front().colour, colour::QBColor(12));
    EXPECT_EQ(device.foreColor(), colour::QBColor(4));
}

TEST_F(SymboleTest, LoadAreasWorkOutTheLoadScaleOnceAndNeverFromZero)
{
    std::array<std::array<float, 2>, 4> P{};
    P[0] = {30, 20};
    grafik().LASTFLAECHEN({20, 60}, {50, 50}, P, 5);
    EXPECT_DOUBLE_EQ(stored(QStringLiteral("MSP")), 2) << "30 drawn 15 mm long";
    EXPECT_EQ(ofLength(15).size(), 1u);

    // Nothing loaded and no interval: one unit per millimetre, one interval,
    // no error box.
    db.run(QStringLiteral("DELETE FROM G0"));
    device.clear();
    grafik().LASTFLAECHEN({20, 60}, {50, 50}, {}, 0);
    EXPECT_DOUBLE_EQ(stored(QStringLiteral("MSP")), 1);
    EXPECT_FALSE(device.ops().empty());
    for (const DrawOp& op : device.ops())
        for (const QPointF& p : op.points)
            EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
}

TEST_F(SymboleTest, LevelTriangleStandsOnItsLevelLine)
{
    clsGRAFIK::PlotSettings s = grafik().plotSettings();
    s.MY = 2;
    grafik().plotSettings(s);
    float DH = 10;
    grafik().KOTENDREIECK(40, 40, DH, 0, 1, 0);
    EXPECT_FLOAT_EQ(DH, 5) << "the caller's height comes back in millimetres";
    const std::vector<QLineF> strokes = lines();
    ASSERT_EQ(strokes.size(), 7u);
    const QPointF Q(50, 30);
    EXPECT_TRUE(sameSegment(strokes[0], QLineF(Q, Q + QPointF(5, 0))));
    EXPECT_TRUE(sameSegment(strokes[1], QLineF(Q, Q - QPointF(5, 0))));
    EXPECT_TRUE(sameSegment(strokes[2], QLineF(Q, Q + QPointF(-5, -5))));
    EXPECT_TRUE(sameSegment(strokes[3], QLineF(Q + QPointF(-5, -5), Q + QPointF(5, -5))));
    EXPECT_TRUE(sameSegment(strokes[4], QLineF(Q + QPointF(5, -5), Q)));
    EXPECT_NEAR(strokes[5].length(), 7.5, 1e-4) << "ground-water strokes 1.5 DH and 0.5 DH";
    EXPECT_NEAR(strokes[5].y1(), 30 + 1.25, 1e-4);
    EXPECT_NEAR(strokes[6].length(), 2.5, 1e-4);
}

TEST_F(SymboleTest, SectionForceIsADoubleArrowAcrossTheMember)
{
    grafik().SCHNITTKRAFT(10, 40, 50, 40, 8, 1, 1);
    const std::vector<QLineF> strokes = lines();
    ASSERT_EQ(strokes.size(), 8u) << "member, symbol, two heads";
    EXPECT_TRUE(sameSegment(strokes[0], QLineF(20, 50, 60, 50)));
    EXPECT_TRUE(sameSegment(strokes[1], QLineF(40, 46, 40, 54)));
    EXPECT_EQ(device.foreColor(), colour::QBColor(2));
}

} // namespace
