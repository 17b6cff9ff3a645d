/*
 * Checks POLYGON's diagram types, how points are chosen for symbols and numbers, marks on the
 * border, segment filtering, label angles, colour and very large inputs. SetUp makes world units
 * device millimetres counted from the plot corner. A world point (x, y) therefore lands at (x +
 * 10, y + 10).
 */
#include "Colour.h"
#include "GrafikFixture.h"

namespace {

// World = device millimetres, plot area (10, 10) to (100, 100); the base
// point (XMIN, YMIN) is the plot area's top left corner.
class PolygonTest : public GrafikFixture {
protected:
    void SetUp() override
    {
        GrafikFixture::SetUp();
        identity(10, 100, 10, 50);
        // s is a local copy, so the new range counts only once it is written back.
        clsGRAFIK::PlotSettings s = grafik().plotSettings();
        s.XMIN = 0;
        s.YMIN = 0;
        s.XMAX = 90;
        s.YMAX = 90;
        grafik().plotSettings(s);
    }

    // Draws the points (world = plot millimetres from the corner (10, 10)).
    void draw(std::vector<float> X, std::vector<float> Y, std::int16_t PSIT = 0, std::int16_t PSTYP = 0,
              std::int16_t PNR = 0, QString TEXT = {}, std::int16_t LAGETEXT = 0, std::int16_t LAGEPFEIL = 0,
              std::int16_t FARBEN = 0, const std::vector<std::int16_t>* BOL = nullptr)
    {
        grafik().POLYGON(X, Y, PSIT, PSTYP, PNR, TEXT, LAGETEXT, LAGEPFEIL, FARBEN, BOL);
    }
};

// Type 1 is type 4 moved right by half the 20 mm point spacing, so each value spans x ± 10. Its
// steps run from 20 to 40 at y 40 and from 40 to 60 at y 60, then drop to the base line at 10.
TEST_F(PolygonTest, DrawsEachDiagramTypeFromTheBasePoint)
{
    struct Case {
        std::int16_t type;
        std::vector<QLineF> expected;
    };
    // Points (20, 30) and (40, 50) in world, (30, 40) and (50, 60) on the
    // device; the base point is (10, 10).
    const Case cases[] = {
        {0, {{30, 40, 50, 60}}},
        {4, {{10, 10, 10, 40}, {10, 40, 30, 40}, {30, 40, 30, 60}, {30, 60, 50, 60}, {50, 60, 50, 10}}},
        {5, {{10, 10, 30, 10}, {30, 10, 30, 40}, {30, 40, 50, 40}, {50, 40, 50, 60}, {50, 60, 10, 60}}},
        {6, {{10, 10, 30, 40}, {30, 40, 30, 60}, {30, 60, 50, 60}}},
        {1,
         {{20, 10, 20, 40}, {20, 40, 40, 40}, {40, 40, 40, 60}, {40, 60, 60, 60}, {60, 60, 60, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        device.clear();
        grafik().EPTYP(c.type);
        draw({20, 40}, {30, 50});
        const std::vector<QLineF> drawn = lines();
        ASSERT_EQ(drawn.size(), c.expected.size());
        for (std::size_t i = 0; i < drawn.size(); ++i)
            EXPECT_TRUE(sameSegment(drawn[i], c.expected[i])) << i;
    }
}

// A single point has no segment. Types 4 and 5 still draw three lines from the base point and type
// 6 draws one, while the other types draw none and no label appears.
TEST_F(PolygonTest, OnePointDrawsOnlyWhatNeedsNoNeighbour)
{
    struct Case {
        std::int16_t type;
        std::size_t lines;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 0}, Case{4, 3}, Case{5, 3}, Case{6, 1}, Case{8, 0}}) {
        SCOPED_TRACE(c.type);
        device.clear();
        grafik().EPTYP(c.type);
        draw({20}, {30}, 2, 4, 0, QStringLiteral("A"), 0, 3);
        EXPECT_EQ(lines().size(), c.lines);
        EXPECT_EQ(count(DrawOp::Kind::Circle), 1u) << "the point is marked once";
        EXPECT_EQ(count(DrawOp::Kind::Text), 0u) << "no segment to label";
    }
}

TEST_F(PolygonTest, ChoosesPointsForSymbolsAndNumbers)
{
    // PSTYP 1 marks points with rectangles. The point index is recovered from the left corner: add
    // 0.5, subtract the 10 mm offset, then divide by the 5 mm spacing.
    const auto marked = [&](std::size_t n, std::int16_t PSIT) {
        device.clear();
        std::vector<float> X, Y;
        for (std::size_t i = 0; i < n; ++i) {
            X.push_back(static_cast<float>(i) * 5);
            Y.push_back(20);
        }
        draw(X, Y, PSIT, 1);
        std::vector<int> at;
        for (const DrawOp& op : device.ops())
            if (op.kind == DrawOp::Kind::Rectangle)
                at.push_back(static_cast<int>(std::lround((op.points[0].x() + 0.5 - 10) / 5)));
        return at;
    };
    // PSIT 3 marks the first, middle and last points, −2 marks all of them, 1 the last and −1 the
    // first.
    EXPECT_EQ(marked(10, 3), (std::vector<int>{0, 4, 8})) << "9 / 2 rounds to 4";
    EXPECT_EQ(marked(11, 3), (std::vector<int>{0, 5, 10}));
    EXPECT_EQ(marked(4, -2), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(marked(4, 1), (std::vector<int>{3}));
    EXPECT_EQ(marked(4, -1), (std::vector<int>{0}));

    device.clear();
    // PNR 2 numbers the first and last points, counting from zero.
    draw({0, 10, 20}, {0, 10, 20}, 0, 0, 2);
    ASSERT_EQ(device.texts().size(), 2u);
    EXPECT_EQ(device.texts()[0].text, QStringLiteral("0"));
    EXPECT_EQ(device.texts()[1].text, QStringLiteral("2"));
}

TEST_F(PolygonTest, MarksOnTheBorderButSetsNoDotThere)
{
    // World x 0 lies on the left border. Both points get a circle, but only the inside one gets a
    // dot.
    grafik().EPTYP(3);
    draw({0, 20}, {20, 20}, -2, 4);
    EXPECT_EQ(count(DrawOp::Kind::Circle), 2u);
    ASSERT_EQ(count(DrawOp::Kind::Point), 1u);
}

TEST_F(PolygonTest, SegmentFilterLabelAngleColourAndArrowheads)
{
    const std::vector<std::int16_t> none{0, 0};
    // BOL 0 for both segments drops every line but keeps the label.
    draw({0, 10, 20}, {0, 10, 20}, 0, 0, 0, QStringLiteral("L"), 1, 0, 0, &none);
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(device.texts().size(), 1u) << "the label is still drawn";

    // A vertical last segment stands at 90 degrees, a segment falling to
    // the right at -45.
    struct Case {
        std::vector<float> X, Y;
        double angle;
    };
    // The label angle follows the page, not the drawing direction. Both vertical cases give 90,
    // and (30, 30)–(50, 50) falls to the right with y pointing down, giving −45 in either order.
    for (const Case& c : {Case{{20, 20}, {60, 20}, 90}, Case{{20, 20}, {20, 60}, 90}, Case{{20, 40}, {20, 40}, -45},
                          Case{{40, 20}, {40, 20}, -45}}) {
        device.clear();
        draw(c.X, c.Y, 0, 0, 0, QStringLiteral("L"), 0);
        ASSERT_EQ(device.texts().size(), 1u);
        EXPECT_EQ(device.texts()[0].angle, c.angle);
    }

    device.clear();
    device.setForeColor(colour::QBColor(12));
    // PSTYP 7 draws every op in colour 0 and then restores the drawing colour. LAGEPFEIL 3 puts a
    // head at both ends.
    draw({0, 20}, {0, 20}, 1, 7, 0, {}, 0, 3, -1);
    for (const DrawOp& op : device.ops())
        EXPECT_EQ(op.colour, 0) << "PSTYP 7 draws the whole call black";
    EXPECT_EQ(lines().size(), 7u) << "the segment and two heads of three strokes";
    EXPECT_EQ(device.foreColor(), colour::QBColor(12)) << "restored";
}

TEST_F(PolygonTest, TakesMorePointsThanSixteenBitsCount)
{
    // 40000 points exceed the 32767 a signed 16-bit count can hold. All points lie within 0 to 90,
    // so each of the 39999 pairs draws a segment.
    std::vector<float> X(40000), Y(40000);
    for (std::size_t i = 0; i < X.size(); ++i) {
        X[i] = static_cast<float>(i % 80);
        Y[i] = static_cast<float>(i % 70);
    }
    draw(X, Y);
    EXPECT_EQ(lines().size(), 39999u);
}

} // namespace
