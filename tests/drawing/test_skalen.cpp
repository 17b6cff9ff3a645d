/*
 * Checks SKALEN, which fits each axis range to the tables set through ELXMIN, ELXDIFF and ELXIT
 * and writes the range and scale into the G0 row. It also draws the axes and drives a scroll bar.
 * Each test writes the row with plotRow and sets tables on grafik() or on a clsGRAFIK bound to
 * another Recorder. It then calls SKALEN and reads the results back from plotSettings(), the axes
 * and stored().
 */
#include "FakeScrollBar.h"
#include "GrafikFixture.h"

#include <cmath>

namespace {

class SkalenTest : public GrafikFixture {
protected:
    // The X tables of the worked example: ends every 10 from -10 to 20,
    // spans 10, 20, 40 with 5, 4, 8 intervals.
    void exampleTables()
    {
        clsGRAFIK& g = grafik();
        g.ELXMIN({-10, 0, 10, 20});
        g.ELXDIFF({10, 20, 40});
        g.ELXIT({5, 4, 8});
        g.ELXGIT({0, 0, 0});
        g.EBOXMIN(-1);
        g.EBOXMAX(-1);
    }
};

TEST_F(SkalenTest, SnapsTheRangeOfTheExampleAndStoresIt)
{
    // NR -1 takes the data alone, NR 0 widens the stored 3 and snaps it down
    // alike; NR 1 stores the same range and draws nothing.
    for (const int NR : {-1, 0, 1}) {
        SCOPED_TRACE(NR);
        // Each NR starts from a fresh G0 row, so stored values do not carry over from one pass to
        // the next.
        db.run(QStringLiteral("DELETE FROM G0"));
        plotRow(QStringLiteral("OX, OY, RL, RR, RO, RU, XMIN, XMAX, YMIN, YMAX"),
                QStringLiteral("1, 1, 10, 10, 10, 10, 3, 0, 0, 150"));
        device.clear();
        exampleTables();
        // For data 3 to 12, the lowest end not above 3 is 0. The range of 12 needs the span 20,
        // whose 4 intervals give a tick every 5 up to 20. The plot is 200 − 20 = 180 mm wide and
        // 130 mm high, so MX = 20 / 180 and MY = 150 / 130.
        const std::vector<float> x{3, 7, 12};
        grafik().SKALEN(static_cast<std::int16_t>(NR), &x);
        const clsGRAFIK::Axis& axis = grafik().xAxis();
        EXPECT_EQ(axis.intervals, 4);
        EXPECT_EQ(axis.ticks, (std::vector<float>{0, 5, 10, 15, 20}));
        EXPECT_FLOAT_EQ(grafik().plotSettings().XMIN, 0);
        EXPECT_FLOAT_EQ(grafik().plotSettings().XMAX, 20);
        EXPECT_DOUBLE_EQ(stored(QStringLiteral("XMIN")), 0);
        EXPECT_DOUBLE_EQ(stored(QStringLiteral("XMAX")), 20);
        if (NR == 1) {
            EXPECT_TRUE(device.ops().empty());
            EXPECT_DOUBLE_EQ(stored(QStringLiteral("MX")), 0) << "no scales without drawing";
        } else {
            EXPECT_FALSE(device.ops().empty());
            EXPECT_NEAR(stored(QStringLiteral("MX")), 20.0 / 180, 1e-6);
            EXPECT_NEAR(stored(QStringLiteral("MY")), 150.0 / 130, 1e-6);
        }
    }
}

TEST_F(SkalenTest, SnapsRangesAtTheEdgesOfTheTables)
{
    struct Case {
        const char* what;
        std::vector<float> data;
        bool missing;
        std::vector<float> mins;
        float min, max;
    };
    // With no data the range runs from 0 over the first span, 10. Data from −30 starts at the
    // first end, −10, and its span of 15 is taken up to 20. A span of 100, beyond every entry,
    // takes the last one, 40.
    const Case cases[] = {
        {"missing data is the single value 0", {}, true, {-10, 0, 10, 20}, 0, 10},
        {"data below the first end is cut off", {-30, 5}, false, {-10, 0, 10, 20}, -10, 10},
        {"a span above every entry takes the last", {0, 100}, false, {0, 100}, 0, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exampleTables();
        grafik().ELXMIN(c.mins);
        grafik().SKALEN(-1, c.missing ? nullptr : &c.data);
        EXPECT_FLOAT_EQ(grafik().plotSettings().XMIN, c.min);
        EXPECT_FLOAT_EQ(grafik().plotSettings().XMAX, c.max);
    }
}

// With no tables set, the range becomes the picture's 117.5 mm width in a single interval,
// whatever XMAX the row holds.
TEST_F(SkalenTest, DefaultTablesGiveTheWholeAreaWithOneInterval)
{
    Recorder narrow(Device::Kind::Picture, Length::millimetres(117.5), Length::millimetres(100));
    plotRow(QStringLiteral("OX, OY, XMIN, XMAX, YMAX"), QStringLiteral("1, 1, 0, 500, 100"));
    clsGRAFIK g;
    bind(g, narrow);
    g.SKALEN(0);
    EXPECT_FLOAT_EQ(g.plotSettings().XMIN, 0);
    EXPECT_FLOAT_EQ(g.plotSettings().XMAX, 117.5f);
    EXPECT_EQ(g.xAxis().intervals, 1);
}

// On a logarithmic axis, ticks are log10 of data values. Data 2 to 480 fits the ends 2 and 500.
// Setting 1 ticks the decades between them; setting 10 ticks every multiple, giving 8 + 10 + 4 + 1
// = 23 ticks and 22 intervals.
TEST_F(SkalenTest, DividesLogarithmicAxesByDecadesOrByEveryMultiple)
{
    const auto log = [](double v) { return static_cast<float>(std::log10(v)); };
    struct Case {
        float setting;
        std::vector<float> ticks;
    };
    std::vector<float> multiples{log(2)};
    for (int m = 3; m <= 9; ++m)
        multiples.push_back(log(m));
    for (int j = 0; j <= 9; ++j)
        multiples.push_back(1 + (j == 0 ? 0 : log(j)));
    for (int m = 1; m <= 4; ++m)
        multiples.push_back(2 + (m == 1 ? 0 : log(m)));
    multiples.push_back(log(500));
    const Case cases[] = {{1, {log(2), 1, 2, log(500)}}, {10, multiples}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        db.run(QStringLiteral("DELETE FROM G0"));
        plotRow(QStringLiteral("OX, OY, RL, RR, RO, RU, YMAX"), QStringLiteral("1, 1, 10, 10, 10, 10, 150"));
        clsGRAFIK& g = grafik();
        g.ESKTX(1);
        g.ELXMIN({1, 2, 5, 10, 20, 50, 100, 200, 500, 1000});
        g.ELXDIFF({1000});
        g.ELXIT({c.setting});
        g.ELXGIT({0});
        g.EBOXMIN(-1);
        g.EBOXMAX(-1);
        const std::vector<float> x{2, 480};
        g.SKALEN(1, &x);
        ASSERT_EQ(g.xAxis().ticks.size(), c.ticks.size());
        EXPECT_EQ(g.xAxis().intervals, static_cast<int>(c.ticks.size()) - 1);
        for (std::size_t i = 0; i < c.ticks.size(); ++i)
            EXPECT_NEAR(g.xAxis().ticks[i], c.ticks[i], 1e-6) << i;
        EXPECT_DOUBLE_EQ(stored(QStringLiteral("XMIN")), 2) << "stored as data values";
        EXPECT_DOUBLE_EQ(stored(QStringLiteral("XMAX")), 500);
    }
}

TEST_F(SkalenTest, TheLargerScaleDecidesUnderARatio)
{
    // With MYMX 1 the axes share one scale. Y needs 10 over 100 mm, which is 0.1, and X alone
    // needs 10 over 200 mm, which is 0.05. The larger, 0.1, is taken for both and stored.
    plotRow(QStringLiteral("OX, OY, RO, RU, XMAX, YMAX, MX, MYMX"), QStringLiteral("1, 1, 25, 25, 10, 10, 0.05, 1"));
    clsGRAFIK& g = grafik();
    g.ELYMIN({0, 10});
    g.ELYDIFF({10});
    g.SKALEN(0);
    EXPECT_NEAR(g.plotSettings().MY, 0.1, 1e-7) << "10 over a plot height of 100 mm";
    EXPECT_NEAR(g.plotSettings().MX, 0.1, 1e-7);
    EXPECT_NEAR(stored(QStringLiteral("MX")), 0.1, 1e-7);
}

TEST_F(SkalenTest, EqualScalesDeriveTheOtherRangeAndSnapItAgain)
{
    // X spans 0 to 20 over 180 mm, and Y gets 80 mm of height. The same scale gives Y a range of
    // 8.9, and snapping picks the next span, 10, with its 10 intervals.
    plotRow(QStringLiteral("OX, OY, RL, RR, RO, RU, XMAX"), QStringLiteral("1, 1, 10, 10, 35, 35, 20"));
    clsGRAFIK& g = grafik();
    g.ELXMIN({0, 20});
    g.ELXDIFF({20});
    g.ELYMIN({0, 100});
    g.ELYDIFF({5, 10, 20});
    g.ELYIT({5, 10, 4});
    g.ELYGIT({0, 0, 0});
    g.EXYIT(1);
    g.SKALEN(0);
    // 20 × 80 / 180 = 8.9 is widened to the span 10.
    EXPECT_FLOAT_EQ(g.plotSettings().YMAX, 10);
    EXPECT_EQ(g.yAxis().intervals, 10);
    EXPECT_NEAR(g.plotSettings().MY, 10.0 / 80, 1e-7);
}

// At MX 1 the 180 mm range is wider than the 117.5 mm picture, so the bar shows and the plot
// shifts left as the bar's value grows. Nothing is recorded while the bar is visible.
TEST_F(SkalenTest, ScrollBarsShowTheHiddenPartAndKeepTheFrameUndrawn)
{
    plotRow(QStringLiteral("OX, OY, RL, RR, XMAX, YMAX, MX, MY"), QStringLiteral("1, -1, 1, 5, 180, 100, 1, 1"));
    Recorder narrow(Device::Kind::Picture, Length::millimetres(117.5), Length::millimetres(150));
    FakeScrollBar bar;
    bar.value_ = 10000;
    clsGRAFIK g;
    bind(g, narrow);
    g.ELXMIN({0, 180});
    g.ELXDIFF({180});
    g.EXBALKEN(&bar);
    g.SKALEN(0);
    EXPECT_TRUE(bar.visible_);
    EXPECT_EQ(bar.maximum_, 10000);
    EXPECT_EQ(bar.large_, 6260);
    EXPECT_EQ(bar.small_, 125);
    EXPECT_DOUBLE_EQ(bar.top_, 145);
    EXPECT_DOUBLE_EQ(bar.width_, 112.5);
    EXPECT_NEAR(g.plotSettings().XSHIFT, -73.325, 1e-4);
    EXPECT_TRUE(narrow.ops().empty()) << "no notes, axes or labels behind a visible bar";

    // The printout shows what the screen shows.
    Recorder paper(Device::Kind::Printer, Length::millimetres(117.5), Length::millimetres(150));
    // The printer reads the same bar, so its shift at value 5000 is half the shift at 10000.
    clsGRAFIK p;
    bind(p, paper);
    p.ELXMIN({0, 180});
    p.ELXDIFF({180});
    bar.value_ = 5000;
    p.EXBALKEN(&bar);
    p.SKALEN(0);
    EXPECT_NEAR(p.plotSettings().XSHIFT, 0.5 * -73.325, 1e-4);

    // A plot that fits hides the bar and is not shifted.
    db.run(QStringLiteral("UPDATE G0 SET MX = 2"));
    clsGRAFIK fits;
    bind(fits, narrow);
    fits.ELXMIN({0, 180});
    fits.ELXDIFF({180});
    fits.EXBALKEN(&bar);
    fits.SKALEN(0);
    EXPECT_FALSE(bar.visible_);
    EXPECT_EQ(bar.value_, 0);
    EXPECT_FLOAT_EQ(fits.plotSettings().XSHIFT, 0);
}

TEST_F(SkalenTest, AZeroScaleOrAPlotOfNoSizeIsReportedOnceAndDrawsNothing)
{
    struct Case {
        const char* what;
        const char* columns;
        const char* values;
        std::vector<float> spans;
    };
    const Case cases[] = {
        {"margins wider than the picture", "OX, OY, RL, RR, YMAX", "1, 1, 150, 60, 100", {200}},
        {"a range of no width", "OX, OY, YMAX", "1, 1, 100", {0}},
    };
    // In the first case, 150 + 60 mm of margins exceed the 200 mm picture; in the second, a span
    // of 0 gives no range. Either way exactly the expected message box appears and later drawing
    // records nothing. The scale and the range stay finite.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db.run(QStringLiteral("DELETE FROM G0"));
        plotRow(QString::fromLatin1(c.columns), QString::fromLatin1(c.values));
        device.clear();
        clsGRAFIK g;
        bind(g, device);
        g.ELXDIFF(c.spans);
        g.EXYIT(1);
        dialogs.expectMsgBox(Dialogs::OK, {}, QStringLiteral("Koordinatentransformation"));
        g.SKALEN(0);
        std::vector<float> x{0, 1}, y{0, 1};
        QString none;
        g.POLYGON(x, y, 2, 1, 0, none, 0, 1, 0);
        dialogs.verifyConsumed();
        EXPECT_TRUE(device.ops().empty());
        EXPECT_TRUE(std::isfinite(g.plotSettings().MX));
        EXPECT_TRUE(std::isfinite(g.plotSettings().YMAX));
        EXPECT_TRUE(std::isfinite(stored(QStringLiteral("MX"))));
    }
}

// The shifts EYMOD 1.5 and EXMOD 2 are written as notes in 7 point, with a decimal comma and two
// places. The y note stands 3 mm below the x note, and the drawing font then returns to 8 point.
TEST_F(SkalenTest, WritesTheOriginShiftNotesInSevenPoints)
{
    plotRow(QStringLiteral("OX, OY, RL, RR, RO, RU, XMIN, XMAX, YMIN, YMAX"),
            QStringLiteral("-1, -1, 10, 10, 10, 10, 0, 180, 0, 130"));
    clsGRAFIK& g = grafik();
    g.EYMOD(1.5f);
    g.EXMOD(2);
    g.EAXEX(0);
    g.EAXEY(0);
    g.SKALEN(0);
    const DrawOp* y = device.findText(QStringLiteral("y = y' + 1,50"));
    const DrawOp* x = device.findText(QStringLiteral("x = x' + 2,00"));
    ASSERT_TRUE(y);
    ASSERT_TRUE(x);
    EXPECT_EQ(y->font.size, 7);
    EXPECT_NEAR(y->points[0].y() - x->points[0].y(), 3, 1e-3) << "the x note stands 3.5 mm above the bottom, the y note 0.5";
    EXPECT_EQ(device.drawFont().size, 8) << "the size is restored";
}

} // namespace
