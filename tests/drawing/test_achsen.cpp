/*
 * Tests clsGRAFIK's axis drawing through SKALEN on a recorded 200 × 150 mm picture. The checks
 * cover how grid lines and labels spread over the intervals, where the axis and its title sit, how
 * a logarithmic axis is labelled, and how stored text, line and arc rows from the G tables are
 * drawn. SetUp writes the G0 plot row with 20 mm margins and a world range of 0 to 100, and fills
 * the x and y range tables. Each test then changes axis settings, calls SKALEN and reads the
 * device's recorded operations.
 */
#include "Colour.h"
#include "GrafikFixture.h"

#include <cmath>
#include <numbers>

namespace {

// A plot area of 160 × 110 mm (margins 20 mm) for the range 0 to 100 on
// both axes.
class AchsenTest : public GrafikFixture {
protected:
    void SetUp() override
    {
        GrafikFixture::SetUp();
        // The 20 mm margins leave a plot area of 160 × 110 mm, so the world range 0 to 100 maps to
        // 1.6 mm per unit in x and 1.1 mm per unit in y.
        plotRow(QStringLiteral("OX, OY, RL, RR, RO, RU, XMAX, YMAX"), QStringLiteral("1, 1, 20, 20, 20, 20, 100, 100"));
        clsGRAFIK& g = grafik();
        g.ELXMIN({0, 100});
        g.ELXDIFF({100});
        g.ELYMIN({0, 100});
        g.ELYDIFF({100});
        g.EAXEY(0);
    }

    // The x of the vertical lines drawn across the whole plot height.
    std::vector<double> gridLines() const
    {
        // Keeps only exactly vertical lines that span the full 110 mm plot height, so ticks and
        // the axis itself are not counted as grid lines.
        std::vector<double> xs;
        for (const QLineF& l : lines())
            if (l.dx() == 0 && std::abs(std::abs(l.dy()) - 110) < 1e-3)
                xs.push_back(l.x1());
        return xs;
    }

    std::vector<QString> labels() const
    {
        std::vector<QString> texts;
        for (const DrawOp& op : device.texts())
            texts.push_back(op.text);
        return texts;
    }
};

TEST_F(AchsenTest, SharesGridLinesAndLabelsOutOverTheIntervals)
{
    struct Case {
        float intervals, grids, labels;
        std::vector<double> gridAt;
        std::vector<QString> labelled;
    };
    // With 10 intervals of 16 mm, grid lines fall every 32 mm from x 20 and labels at 0, 50 and
    // 100. With 5 intervals of 32 mm, grid lines fall every 64 mm, so x 180 gets none and only 0
    // and 100 are labelled.
    const Case cases[] = {
        {10, 5, 2, {20, 52, 84, 116, 148, 180}, {QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("100")}},
        {5, 2, 1, {20, 84, 148}, {QStringLiteral("0"), QStringLiteral("100")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.intervals);
        // Clears the recorded operations so each case sees only its own lines and texts.
        device.clear();
        clsGRAFIK& g = grafik();
        g.ELXIT({c.intervals});
        g.ELXGIT({c.grids});
        g.ELXZL({c.labels});
        g.SKALEN(0);
        const std::vector<double> at = gridLines();
        ASSERT_EQ(at.size(), c.gridAt.size());
        for (std::size_t i = 0; i < at.size(); ++i)
            EXPECT_NEAR(at[i], c.gridAt[i], 1e-3);
        EXPECT_EQ(labels(), c.labelled);
    }
}

TEST_F(AchsenTest, PlacesTheAxisOutsideThePlotAndItsTitleBelowTheLabels)
{
    db.run(QStringLiteral("UPDATE G0 SET OY = -1"));
    clsGRAFIK& g = grafik();
    g.EAXEX(8);
    g.ELXIT({10});
    g.ELXGIT({0});
    g.ELXZL({2});
    g.ETEXTX(QStringLiteral("Tiefe"));
    g.SKALEN(0);
    // The picture is 150 mm high and the bottom margin is 20 mm, so the plot's lower edge is at
    // 130; EAXEX(8) moves the axis 8 mm below it, to 138.
    const double axisY = 150 - 20 + 8;
    bool axis = false;
    for (const QLineF& l : lines())
        axis = axis || (l.dy() == 0 && l.y1() == axisY && std::abs(l.length() - 160) < 1e-3);
    EXPECT_TRUE(axis);
    const DrawOp* zero = device.findText(QStringLiteral("0"));
    const DrawOp* title = device.findText(QStringLiteral("Tiefe"));
    ASSERT_TRUE(zero);
    ASSERT_TRUE(title);
    EXPECT_NEAR(zero->points[0].y(), axisY + 2, 1e-3) << "hanging below the axis";
    EXPECT_NEAR(title->points[0].y(), axisY + 6, 1e-3);
}

TEST_F(AchsenTest, LabelsALogarithmicAxisAtItsDecadesAndEnds)
{
    clsGRAFIK& g = grafik();
    // This test expects labels at the decades 10 and 100 and at the ends 2 and 500, plus four
    // full-height grid lines.
    g.ESKTX(1);
    g.ELXMIN({1, 2, 5, 10, 20, 50, 100, 200, 500, 1000});
    g.ELXDIFF({1000});
    g.ELXIT({10});
    g.ELXGIT({1});
    g.EBOXMIN(-1);
    g.EBOXMAX(-1);
    const std::vector<float> x{2, 480};
    g.SKALEN(-1, &x);
    EXPECT_EQ(labels(), (std::vector<QString>{QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("100"),
                                              QStringLiteral("500")}));
    EXPECT_EQ(gridLines().size(), 4u);

    device.clear();
    // A label spacing of 10 matches none of the grid lines, so no labels are expected at all.
    g.ELXZL({10});
    g.SKALEN(-1, &x);
    EXPECT_TRUE(labels().empty()) << "labels only where they match the grid";
}

TEST_F(AchsenTest, DrawsTheStoredObjectsAndSkipsWhatTheyCannotHold)
{
    // The test expects this text row to be drawn 10 pt, bold and in palette colour 12, which ties
    // SG, SF and FB to size, bold and colour.
    db.run(QStringLiteral("INSERT INTO G1 (ID, IDOBJEKT, KEN, LFDNR, SA, SG, SF, SU, SK, FB, XP, YP, TXT, WI, ARX, ARY) "
                          "VALUES (1, 11, 0, 1, '', 10, 1, 0, 0, 12, 50, 50, 'Hallo', 0, 0, 0)"));
    // FB 99 is no palette colour, so the lines of this object are expected in black.
    db.run(QStringLiteral("INSERT INTO G2_1 (ID, IDOBJEKT, KEN, LFDNR, TXT, LA, FB, LB, PSTYP, PSIT, PNR, LAGETEXT, "
                          "LAGEPFEIL) VALUES (1, 11, 0, 1, '', 0, 99, 0, 0, 0, 0, 0, 0)"));
    // Point numbers with a gap.
    db.run(QStringLiteral("INSERT INTO G2_2 (ID, IDOBJEKT, LFDNR, PKTNR, KEN, PX, PY) VALUES "
                          "(1, 11, 1, 0, 'W', 10, 10), (1, 11, 1, 5, 'W', 30, 10), (1, 11, 1, 1, 'W', 20, 20)"));
    db.run(QStringLiteral("INSERT INTO G3 (ID, IDOBJEKT, KEN, LFDNR, LA, FB, LB, MPX, MPY, R, AL1, AL2, LAGEPFEIL) "
                          "VALUES (1, 11, 0, 1, 0, 4, 0, 50, 50, 10, 0, 90, 0)"));
    clsGRAFIK& g = grafik();
    g.EAXEX(0);
    g.SKALEN(0);

    const DrawOp* text = device.findText(QStringLiteral("Hallo"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->colour, colour::QBColor(12));
    EXPECT_EQ(text->font.size, 10);
    EXPECT_TRUE(text->font.bold);

    // (10, 10), (20, 20), (30, 10) in world: x 20 + 1.6 x, y 130 - 1.1 y.
    const std::vector<QLineF> drawn = lines();
    // Tracing (10, 10): x = 20 + 16 = 36 and y = 130 − 11 = 119; (20, 20) gives (52, 108), and
    // (30, 10) gives (68, 119).
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_TRUE(sameSegment(drawn[0], QLineF(36, 119, 52, 108)));
    EXPECT_TRUE(sameSegment(drawn[1], QLineF(52, 108, 68, 119)));
    for (const DrawOp& op : device.ops()) {
        if (op.kind == DrawOp::Kind::Line) {
            EXPECT_EQ(op.colour, 0) << "no palette colour 99: black";
        }
    }

    ASSERT_EQ(count(DrawOp::Kind::Arc), 1u);
    for (const DrawOp& op : device.ops()) {
        if (op.kind != DrawOp::Kind::Arc)
            continue;
        EXPECT_NEAR(op.start, 0, 1e-6);
        EXPECT_NEAR(op.end, std::numbers::pi / 2, 1e-6);
        // A start angle of 0 lies along x, so the 10-unit radius scales by 1.6 to give 16 mm, not
        // the 11 mm it would be along y.
        EXPECT_NEAR(op.radius, 16, 1e-4) << "10 world units towards the start angle";
        EXPECT_EQ(op.colour, colour::QBColor(4));
    }

    // After drawing the stored objects, font, colour and pen must be back at their defaults so the
    // objects' settings do not leak into later drawing.
    EXPECT_EQ(device.drawFont().size, 8) << "font and pen are the defaults again";
    EXPECT_FALSE(device.drawFont().bold);
    EXPECT_EQ(device.foreColor(), 0);
    EXPECT_EQ(device.penWidth(), 1);
}

} // namespace
