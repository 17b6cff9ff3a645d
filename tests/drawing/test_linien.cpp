/*
 * Checks segment clipping, filled rectangles, arrowheads and circles of the plotting class against
 * the fixture's recording device. Each test calls one drawing method of grafik() and compares what
 * the device recorded with millimetres worked out by hand. The one-to-one mapping set in SetUp
 * makes world and device coordinates equal, so expected points can be read straight off the page.
 * Tests that loop over cases clear the device first, so one case's output does not count toward
 * the next.
 */
#include "Colour.h"
#include "GrafikFixture.h"

#include <cmath>
#include <numbers>

namespace {

// The plot area runs from (10, 10) to (100, 100) on the 200 × 150 mm
// picture.
class LinienTest : public GrafikFixture {
protected:
    void SetUp() override
    {
        // The base set-up must run before identity, which then sets the mapping every test here
        // relies on.
        GrafikFixture::SetUp();
        identity(10, 100, 10, 50);
    }

    // The counterclockwise sweep of an arc op, 0 to 2π.
    static double sweep(const DrawOp& arc)
    {
        // An arc that crosses angle 0 ends below its start, and adding 2π gives the positive
        // sweep: start 5.5, end 0.5 gives −5.0 + 6.283 = 1.283 rad.
        double s = arc.end - arc.start;
        while (s < 0)
            s += 2 * std::numbers::pi;
        return s;
    }
};

// BOSK 0 cuts at the plot area, while the last two cases show BOSK 1 keeping a right-margin
// segment whole. For example, (0, 40)–(40, 0) lies on y = 40 − x, so it enters at (10, 30) and
// leaves at (30, 10). 'Past a corner' lies on x + y = 15 and misses the corner (10, 10), where x +
// y = 20.
TEST_F(LinienTest, ClipsSegmentsToThePlotArea)
{
    struct Case {
        const char* what;
        QLineF given;
        std::int16_t BOSK;
        std::optional<QLineF> drawn;
    };
    const Case cases[] = {
        {"inside", {20, 20, 50, 60}, 0, QLineF(20, 20, 50, 60)},
        {"wholly left", {0, 20, 5, 80}, 0, std::nullopt},
        {"past a corner", {0, 15, 15, 0}, 0, std::nullopt},
        {"vertical across", {50, 0, 50, 120}, 0, QLineF(50, 10, 50, 100)},
        {"vertical from inside up", {50, 50, 50, 0}, 0, QLineF(50, 10, 50, 50)},
        {"horizontal across", {150, 50, 0, 50}, 0, QLineF(10, 50, 100, 50)},
        {"in through the left, out through the top", {0, 40, 40, 0}, 0, QLineF(10, 30, 30, 10)},
        {"from inside out through the right", {50, 50, 150, 60}, 0, QLineF(50, 50, 100, 55)},
        {"in through the bottom to an inside end", {40, 120, 60, 80}, 0, QLineF(50, 100, 60, 80)},
        {"in the right margin, plot area", {150, 20, 190, 20}, 0, std::nullopt},
        {"in the right margin, drawing area", {150, 20, 190, 20}, 1, QLineF(150, 20, 190, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        device.clear();
        grafik().LINIE(static_cast<float>(c.given.x1()), static_cast<float>(c.given.y1()),
                       static_cast<float>(c.given.x2()), static_cast<float>(c.given.y2()), std::nullopt, c.BOSK);
        const std::vector<QLineF> drawn = lines();
        // A rejected segment must leave no op of any kind, not only no line.
        if (!c.drawn) {
            EXPECT_TRUE(device.ops().empty());
            continue;
        }
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_TRUE(sameSegment(drawn[0], *c.drawn)) << drawn[0].x1() << ' ' << drawn[0].y1() << ' '
                                                      << drawn[0].x2() << ' ' << drawn[0].y2();
    }
}

// With a colour, LINIE records one rectangle whose corners are the two ends cut to the plot area.
// Here x −5 moves to the border at 10, while (20, 30) lies inside and stays. The fill is carried
// on the op, and the drawing colour is left untouched.
TEST_F(LinienTest, FillsARectangleCutToTheArea)
{
    grafik().LINIE(-5, 10, 20, 30, colour::QBColor(12), 0);
    ASSERT_EQ(device.ops().size(), 1u);
    const DrawOp& op = device.ops()[0];
    EXPECT_EQ(op.kind, DrawOp::Kind::Rectangle);
    EXPECT_EQ(op.points[0], QPointF(10, 10));
    EXPECT_EQ(op.points[1], QPointF(20, 30));
    EXPECT_EQ(op.fill, colour::QBColor(12));
    EXPECT_EQ(device.foreColor(), 0) << "the drawing colour stays";
}

// Each stroke ends at the tip (50, 50). Its barbs are 2.5 mm long on a 20 mm stroke and shrink to
// 1.5 mm on a 3 mm one.
TEST_F(LinienTest, ArrowheadsAreShortenedOnShortStrokes)
{
    struct Case {
        float length;
        double barb;
    };
    for (const Case c : {Case{20, 2.5}, Case{3, 1.5}}) {
        SCOPED_TRACE(c.length);
        device.clear();
        grafik().PFEIL(50 - c.length, 50, 50, 50);
        const std::vector<QLineF> drawn = lines();
        ASSERT_EQ(drawn.size(), 3u);
        // Barbs from the tip back along the stroke, 15 degrees to either
        // side, and the stroke joining their ends.
        const double across = c.barb * std::sin(15 * std::numbers::pi / 180);
        // For barb 2.5, across ≈ 0.647 and back ≈ 47.585; for barb 1.5 they are about 0.388 and
        // 48.551.
        const double back = 50 - c.barb * std::cos(15 * std::numbers::pi / 180);
        EXPECT_TRUE(sameSegment(drawn[0], QLineF(50, 50, back, 50 - across), 1e-4));
        EXPECT_TRUE(sameSegment(drawn[1], QLineF(50, 50, back, 50 + across), 1e-4));
        EXPECT_TRUE(sameSegment(drawn[2], QLineF(back, 50 + across, back, 50 - across), 1e-4));
    }
}

// KREIS writes the end angle back through AL2, and a turn from 0 to 0 returns the float of 2π.
// Radius 20 at (50, 50) spans 30 to 70 on both axes, wholly inside the plot area.
TEST_F(LinienTest, CirclesInsideAreWholeAndEnclosingOnesDrawNothing)
{
    float AL2 = 0;
    grafik().KREIS(50, 50, 20, 0, AL2, 0, 0, 0);
    EXPECT_FLOAT_EQ(AL2, 6.2831855f) << "a full turn comes back to the caller";
    ASSERT_EQ(device.ops().size(), 1u);
    EXPECT_EQ(device.ops()[0].kind, DrawOp::Kind::Circle);
    EXPECT_DOUBLE_EQ(device.ops()[0].radius, 20);

    device.clear();
    AL2 = 0;
    // Radius 80 exceeds the 70.7 mm from the centre to the farthest corner (100, 100), so the
    // whole plot area lies within the circle.
    grafik().KREIS(50, 50, 80, 0, AL2, 3, 0, 0);
    EXPECT_TRUE(device.ops().empty()) << "neither arc nor arrowheads";
}

// The border x = 10 lies 5 mm from the centre, so only Arc ops of radius 10 may appear.
TEST_F(LinienTest, CutsACircleAtTheLeftBorder)
{
    float AL2 = 0;
    grafik().KREIS(15, 50, 10, 0, AL2, 0, 0, 0);
    double total = 0;
    ASSERT_GT(count(DrawOp::Kind::Arc), 0u);
    for (const DrawOp& op : device.ops()) {
        ASSERT_EQ(op.kind, DrawOp::Kind::Arc);
        EXPECT_DOUBLE_EQ(op.radius, 10);
        total += sweep(op);
        // The middle of every piece lies right of the border.
        const double middle = op.start + sweep(op) / 2;
        EXPECT_GE(15 + 10 * std::cos(middle), 10 - 1e-4);
    }
    // The border cuts off 2 acos(5 / 10) = 120°.
    EXPECT_NEAR(total, 2 * std::numbers::pi * 2 / 3, 1e-4);
}

// With the sixth argument 1 the call records one arc and three head lines. head[0] and head[2]
// must each touch the tip, while head[1] is covered only by the count.
TEST_F(LinienTest, PutsArrowheadsAlongTheArc)
{
    // A quarter from the right (70, 50) up to the top (50, 30); the head at
    // the second end points along the arc into the top.
    float AL2 = static_cast<float>(std::numbers::pi / 2);
    grafik().KREIS(50, 50, 20, 0, AL2, 1, 0, 0);
    ASSERT_EQ(count(DrawOp::Kind::Arc), 1u);
    const std::vector<QLineF> head = lines();
    ASSERT_EQ(head.size(), 3u);
    // The tip, and the base corners about 2.5 mm back along the arc.
    const QPointF tip(50, 30);
    // Each side runs 2.5 mm back and 15° off the tangent, so it is 2.5 / cos 15° ≈ 2.588 mm long.
    const double barb = std::hypot(2.5, 2.5 * std::tan(15 * std::numbers::pi / 180));
    for (const QLineF& side : {head[0], head[2]}) {
        const bool fromTip = QLineF(side.p1(), tip).length() < 1e-4;
        ASSERT_TRUE(fromTip || QLineF(side.p2(), tip).length() < 1e-4);
        const QPointF corner = fromTip ? side.p2() : side.p1();
        EXPECT_NEAR(QLineF(tip, corner).length(), barb, 0.05);
        EXPECT_GT(corner.x(), 50) << "on the side of the arc";
    }
    EXPECT_EQ(device.fillStyle(), Device::Transparent);

    // Dot at the first end, head at the second.
    device.clear();
    // The sixth argument 4 adds a filled dot of radius 0.5 at the start (70, 50).
    grafik().KREIS(50, 50, 20, 0, AL2, 4, 0, 0);
    ASSERT_EQ(count(DrawOp::Kind::Circle), 1u);
    for (const DrawOp& op : device.ops())
        if (op.kind == DrawOp::Kind::Circle) {
            EXPECT_NEAR(op.points[0].x(), 70, 1e-4);
            EXPECT_NEAR(op.points[0].y(), 50, 1e-4);
            EXPECT_DOUBLE_EQ(op.radius, 0.5);
            EXPECT_TRUE(op.fill.has_value());
        }
}

// The seventh argument −1 runs the quarter turn clockwise on the page, from (70, 50) to (50, 70),
// in 10° chords: 90 / 10 = 9.
TEST_F(LinienTest, DrawsPolygonArcsInTenDegreeChordsAndStopsWhenTheEndsMeet)
{
    float AL2 = static_cast<float>(std::numbers::pi / 2);
    grafik().KREIS(50, 50, 20, 0, AL2, 0, -1, 0);
    const std::vector<QLineF> chords = lines();
    // Nine chords; rounding of the Single steps may leave a sliver before
    // the end.
    ASSERT_GE(chords.size(), 9u);
    ASSERT_LE(chords.size(), 10u);
    const auto touches = [&](QPointF p) {
        for (const QLineF& c : chords)
            if (QLineF(c.p1(), p).length() < 1e-3 || QLineF(c.p2(), p).length() < 1e-3)
                return true;
        return false;
    };
    EXPECT_TRUE(touches(QPointF(70, 50)));
    EXPECT_TRUE(touches(QPointF(50, 70))) << "OY -1: clockwise on the page";
    // Device y grows downward, so chord ends at y ≥ 50 lie below the centre.
    for (const QLineF& c : chords)
        EXPECT_GE(std::min(c.y1(), c.y2()), 50 - 1e-3) << "below the centre";

    device.clear();
    AL2 = 1;
    // Start and end are both 1, so the ends meet and no chord is drawn.
    grafik().KREIS(50, 50, 20, 1, AL2, 0, -1, 0);
    EXPECT_TRUE(device.ops().empty());
}

} // namespace
