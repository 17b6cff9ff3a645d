/*
 * Tests clsGRAFIK on its own: the data set key it takes, its defaults and range tables, pen and
 * font settings, and the world-to-millimetre mapping in both directions. It also covers the
 * message boxes the mapping raises and the static helpers. The fixture builds one object on first
 * use, bound to a 200 × 100 mm recorded picture. The fixture's dialogs member records message
 * boxes, so each test states the boxes it expects and then counts how many were shown.
 */
#include "Colour.h"
#include "ProjectFixture.h"
#include "Recorder.h"
#include "clsGRAFIK.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>

namespace {

class GrafikTest : public ProjectFixture {
protected:
    // A graphics object on a recorded picture of 200 × 100 mm.
    clsGRAFIK& grafik()
    {
        // Built on first use, so rows a test inserts before its first call already exist when the
        // object is constructed.
        if (!grafik_) {
            grafik_ = std::make_unique<clsGRAFIK>();
            grafik_->EOBJEKT(&device);
        }
        return *grafik_;
    }

    // Plot settings that map world x = mm and y = mm one to one from the
    // drawing area's corner (OX 1, OY -1: y grows downwards).
    static clsGRAFIK::PlotSettings identity()
    {
        // Fields not set here keep the struct's own defaults, including the margins.
        clsGRAFIK::PlotSettings s;
        s.OX = 1;
        s.OY = -1;
        s.MX = 1;
        s.MY = 1;
        return s;
    }

    Recorder device{Device::Kind::Picture, Length::millimetres(200), Length::millimetres(100)};

private:
    std::unique_ptr<clsGRAFIK> grafik_;
};

TEST_F(GrafikTest, TakesTheActiveDataSetsKeyInThirtyTwoBits)
{
    EXPECT_EQ(clsGRAFIK().EID(), 0) << "no active data set";
    // The row with AKT 1 is taken over the one with AKT 0; its key, like 2000000, needs more than
    // 16 bits.
    db.run(QStringLiteral("INSERT INTO E1 (ID, KEN, AKT) VALUES (3, 'A', 0), (70000, 'B', 1)"));
    clsGRAFIK grafik;
    EXPECT_EQ(grafik.EID(), 70000);
    grafik.EID(2000000);
    EXPECT_EQ(grafik.EID(), 2000000);
}

TEST_F(GrafikTest, StartsWithItsDefaultsAndResetsTheRangeTablesWithTheArea)
{
    clsGRAFIK g;
    EXPECT_EQ(g.EIDOBJEKT(), 11);
    EXPECT_EQ(g.EAXEX(), 1);
    EXPECT_EQ(g.EAXEY(), 1);
    EXPECT_EQ(g.ESKZX(), QStringLiteral("####0"));
    EXPECT_EQ(g.ESKZY(), QStringLiteral("####0"));
    EXPECT_TRUE(g.ELXMIN().empty()) << "empty until the area is written";

    // At 300 dpi PIXELFAKTOR is pixels per millimetre, 300 / 25.4 ≈ 11.81.
    Recorder picture(Device::Kind::Picture, Length::millimetres(117.5), Length::millimetres(133), 300);
    g.EOBJEKT(&picture);
    EXPECT_FLOAT_EQ(g.ELX(), 117.5f);
    EXPECT_FLOAT_EQ(g.ELY(), 133);
    EXPECT_NEAR(g.PIXELFAKTOR(), 300 / 25.4, 1e-4);
    // Binding the device fills the x tables from its width: a minimum of 0, a span of 117.5, one
    // interval, and no grid or labels.
    EXPECT_EQ(g.ELXMIN(), (std::vector<float>{0, 117.5f}));
    EXPECT_EQ(g.ELXDIFF(), (std::vector<float>{117.5f}));
    EXPECT_EQ(g.ELXIT(), (std::vector<float>{1}));
    EXPECT_EQ(g.ELXGIT(), (std::vector<float>{0}));
    EXPECT_EQ(g.ELXZL(), (std::vector<float>{0}));
    EXPECT_EQ(g.ELYMIN(), (std::vector<float>{0, 133}));

    // Setting the grid count also sets the label count, but setting labels leaves the grid alone.
    g.ELXGIT({5});
    EXPECT_EQ(g.ELXZL(), (std::vector<float>{5}));
    g.ELXZL({2});
    EXPECT_EQ(g.ELXGIT(), (std::vector<float>{5}));
    // A new width rebuilds the x tables from 0 to 50 and clears the grid again; the y tables keep
    // their values.
    g.ELX(50);
    EXPECT_EQ(g.ELXMIN(), (std::vector<float>{0, 50}));
    EXPECT_EQ(g.ELXGIT(), (std::vector<float>{0}));
    EXPECT_EQ(g.ELYMIN(), (std::vector<float>{0, 133})) << "Y keeps its tables";

    // EXYIT rounds halves to even: 1.5 and 2.5 both read back as 2, and −1.5 as −2.
    const std::pair<float, float> rounding[] = {{1.5f, 2}, {2.5f, 2}, {0.4f, 0}, {-1.5f, -2}};
    for (const auto& [written, read] : rounding) {
        g.EXYIT(written);
        EXPECT_EQ(g.EXYIT(), read) << written;
    }
}

TEST_F(GrafikTest, SetsPensInDevicePixels)
{
    // 11.8 pixels to the millimetre.
    Recorder fine(Device::Kind::Printer, Length::millimetres(297), Length::millimetres(210), 11.8 * 25.4);
    clsGRAFIK g;
    g.EOBJEKT(&fine);
    float width = 0;
    // A width of 0 becomes a 1-pixel pen, and 1 is written back to the caller.
    g.LINIENEINSTELLUNGEN(0, width, 0);
    EXPECT_EQ(width, 1);
    EXPECT_EQ(fine.penWidth(), 1);
    // 0.5 mm × 11.8 px/mm = 5.9 px is written back, and the pen rounds this to 6.
    width = 0.5f;
    g.LINIENEINSTELLUNGEN(2, width, colour::RGB(0, 128, 0));
    EXPECT_NEAR(width, 5.9, 1e-5) << "the caller's width comes back in pixels";
    EXPECT_EQ(fine.penWidth(), 6);
    EXPECT_EQ(fine.penStyle(), 2);
    EXPECT_EQ(fine.foreColor(), colour::RGB(0, 128, 0));
}

TEST_F(GrafikTest, SetsTheFontAndBuildsTheMarkupFonts)
{
    clsGRAFIK& g = grafik();
    // Binding the device already applies Arial 8 in black to it.
    EXPECT_EQ(device.drawFont().face, QStringLiteral("Arial"));
    EXPECT_EQ(device.drawFont().size, 8);
    EXPECT_EQ(device.foreColor(), 0);
    // Markup fonts 4 and 5 are the base size divided by 1.175 and rounded; 2 and 3 keep the base
    // size.
    EXPECT_EQ(g.FONT(2).size, 8);
    EXPECT_EQ(g.FONT(3).size, 8);
    EXPECT_EQ(g.FONT(4).size, 7) << "8 / 1.175 = 6.81";
    EXPECT_EQ(g.FONT(5).size, 7);

    // Size 10 with the first and third flags set makes the device font and markup font 5 bold and
    // italic.
    g.SCHRIFTEINSTELLUNGEN(QStringLiteral("Arial"), 10, 1, 0, 1, -5);
    EXPECT_EQ(device.foreColor(), 0) << "a negative colour is black";
    EXPECT_TRUE(device.drawFont().bold);
    EXPECT_TRUE(device.drawFont().italic);
    EXPECT_EQ(g.FONT(1).size, 10);
    EXPECT_EQ(g.FONT(4).size, 9) << "10 / 1.175 = 8.51";
    EXPECT_TRUE(g.FONT(5).bold);
    EXPECT_TRUE(g.FONT(5).italic);

    // An empty face and size 0 fall back to 8 pt, while the colour given is still applied.
    g.SCHRIFTEINSTELLUNGEN(QString(), 0, 0, 0, 0, colour::QBColor(12));
    EXPECT_EQ(device.drawFont().size, 8);
    EXPECT_EQ(device.foreColor(), colour::QBColor(12));
}

TEST_F(GrafikTest, MapsWorldCoordinatesToMillimetresAndBack)
{
    clsGRAFIK& g = grafik();
    g.EXDL(2);
    clsGRAFIK::PlotSettings s;
    s.OX = 1;
    s.OY = 1;
    s.RL = 1;
    s.RO = 4;
    s.XMIN = 0;
    s.XMAX = 10;
    s.YMIN = -2;
    s.YMAX = 3;
    s.MX = 0.1f;
    s.MY = 0.5f;
    g.plotSettings(s);
    float xp = 0, yp = 0;
    ASSERT_TRUE(g.KOORDTRANS(5, 1, xp, yp));
    // x = 5 at 0.1 units per mm is 50 mm, plus RL 1 and EXDL 2, giving 53.
    EXPECT_FLOAT_EQ(xp, 2 + 1 + 5 / 0.1f);   // 53
    // With OY 1, y is measured down from YMAX 3: (3 − 1) / 0.5 = 4 mm, plus RO 4, gives 8.
    EXPECT_FLOAT_EQ(yp, 4 + (3 - 1) / 0.5f); // values grow upwards
    // With OX −1, x runs from XMAX at the left: (10 − 5) / 0.1 + 3 = 53, and x 10 lands at 3. With
    // OY −1, (1 − (−2)) / 0.5 + 4 = 10.
    s.OX = -1;
    s.OY = -1;
    g.plotSettings(s);
    ASSERT_TRUE(g.KOORDTRANS(5, 1, xp, yp));
    EXPECT_FLOAT_EQ(xp, 53) << "from XMAX at the left edge";
    EXPECT_FLOAT_EQ(yp, 4 + (1 + 2) / 0.5f) << "depths grow downwards";
    ASSERT_TRUE(g.KOORDTRANS(10, 1, xp, yp));
    EXPECT_FLOAT_EQ(xp, 3);

    // Round trips with shifts of origin and scroll, in all four directions.
    s.XSHIFT = -7;
    s.YSHIFT = 2.5f;
    g.EYDO(11);
    g.EXMOD(100);
    g.EYMOD(-20);
    // With non-zero shifts, offsets and scroll values, the inverse must return the original point
    // in all four orientations.
    for (const std::int16_t ox : {std::int16_t(1), std::int16_t(-1)})
        for (const std::int16_t oy : {std::int16_t(1), std::int16_t(-1)}) {
            s.OX = ox;
            s.OY = oy;
            g.plotSettings(s);
            float x = 0, y = 0;
            ASSERT_TRUE(g.KOORDTRANS(104.5f, -21.25f, xp, yp));
            ASSERT_TRUE(g.KOORDTRANSINV(xp, yp, x, y, 0, 0));
            EXPECT_NEAR(x, 104.5, 1e-4) << ox << oy;
            EXPECT_NEAR(y, -21.25, 1e-4) << ox << oy;
        }

    // Logarithmic axes come back as powers of ten.
    s = identity();
    g.EXDL(0);
    g.EYDO(0);
    g.EXMOD(0);
    g.EYMOD(0);
    g.plotSettings(s);
    float x = 0, y = 0;
    // A flag of 1 treats the x result as a base-10 exponent, so 2 comes back as 100; y with flag 0
    // stays 3.
    ASSERT_TRUE(g.KOORDTRANSINV(2, 3, x, y, 1, 0));
    EXPECT_NEAR(x, 100, 1e-3);
    EXPECT_FLOAT_EQ(y, 3);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(GrafikTest, AnExponentBeyondSingleRangeIsReportedAndKeepsThatCoordinate)
{
    clsGRAFIK& g = grafik();
    g.plotSettings(identity());
    float x = -1, y = -1;
    // An exponent of 50 overflows float, so box "6" is shown; x keeps its -1 while y comes back as
    // 10³.
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("6"), QStringLiteral("Inverse Koordinatentransformation"));
    EXPECT_FALSE(g.KOORDTRANSINV(50, 3, x, y, 1, 1));
    EXPECT_EQ(x, -1) << "the failed coordinate keeps its value";
    EXPECT_NEAR(y, 1000, 1e-2) << "the other one still comes back";
}

TEST_F(GrafikTest, AZeroScaleIsReportedOnceAndNothingIsMappedOrDrawnAfterIt)
{
    clsGRAFIK& g = grafik();
    clsGRAFIK::PlotSettings s = identity();
    // A zero y scale shows box "11" once, and the output coordinates are left untouched.
    s.MY = 0;
    g.plotSettings(s);
    float xp = 7, yp = 7;
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("11"), QStringLiteral("Koordinatentransformation"));
    EXPECT_FALSE(g.KOORDTRANS(1, 1, xp, yp));
    dialogs.verifyConsumed();
    EXPECT_EQ(xp, 7);
    EXPECT_EQ(yp, 7);

    // Once the mapping has failed, even valid settings map nothing: TEXT in mode 1 draws nothing
    // and raises no second box, while mode 2, placed in millimetres, still draws.
    g.plotSettings(identity());
    EXPECT_FALSE(g.KOORDTRANS(1, 1, xp, yp)) << "no box again, and no mapping";
    QString text = QStringLiteral("Wand");
    g.TEXT(50, 50, text, 1, 0, 0, 0);
    EXPECT_TRUE(device.ops().empty());
    EXPECT_EQ(dialogs.shown.size(), 1u);
    // Texts placed in millimetres need no mapping.
    g.TEXT(50, 50, text, 2, 0, 0, 0);
    EXPECT_EQ(device.texts().size(), 1u);
}

TEST_F(GrafikTest, APlotAreaWithoutRoomIsReportedOnce)
{
    // Margins of 120 and 80 mm on a picture 200 mm wide.
    const float margins[][2] = {{120, 80}, {120, 90}};
    for (const auto& [left, right] : margins) {
        clsGRAFIK g;
        g.EOBJEKT(&device);
        clsGRAFIK::PlotSettings s = identity();
        s.RL = left;
        s.RR = right;
        g.plotSettings(s);
        float xp = 0, yp = 0;
        dialogs.expectMsgBox(Dialogs::Cancel, QStringLiteral("11"), QStringLiteral("Koordinatentransformation"));
        EXPECT_FALSE(g.KOORDTRANS(1, 1, xp, yp));
        EXPECT_FALSE(g.KOORDTRANS(1, 1, xp, yp));
        dialogs.verifyConsumed();
    }
    // Two boxes in total, one per object, so the failed state belongs to each object.
    EXPECT_EQ(dialogs.shown.size(), 2u);
}

TEST_F(GrafikTest, SmallHelpers)
{
    const float pi = std::numbers::pi_v<float>;
    // Angles run counter-clockwise from +x in [0, 2π), so straight down gives 3π/2 rather than
    // −π/2, and coincident points give 0.
    const struct {
        float x2, y2, angle;
    } directions[] = {
        {0, 0, 0}, {1, 0, 0}, {0, 1, pi / 2}, {0, -1, 3 * pi / 2}, {-1, 0, pi}, {1, -1, 7 * pi / 4}, {-1, -1, 5 * pi / 4},
        {1, 1, pi / 4}, {-1, 1, 3 * pi / 4},
    };
    for (const auto& d : directions)
        EXPECT_NEAR(clsGRAFIK::RICHTUNGSWINKEL(0, 0, d.x2, d.y2), d.angle, 1e-6) << d.x2 << "," << d.y2;
    EXPECT_NEAR(clsGRAFIK::RICHTUNGSWINKEL(2, 3, 2, -10), 3 * pi / 2, 1e-6);

    EXPECT_EQ(clsGRAFIK::MINIMUM(1, 2), 1);
    EXPECT_EQ(clsGRAFIK::MINIMUM(3, 2), 2);
    // On a tie the second argument comes back.
    EXPECT_TRUE(std::signbit(clsGRAFIK::MINIMUM(0.0f, -0.0f)));
    // Zero and negative arguments return 0 instead of failing.
    EXPECT_EQ(clsGRAFIK::LOG10(0), 0);
    EXPECT_EQ(clsGRAFIK::LOG10(-5), 0);
    EXPECT_NEAR(clsGRAFIK::LOG10(1000), 3, 1e-6);

    // 2.5 is a quarter of the way from 0 to 10, so the result is a quarter of the way from 4 to 8:
    // 5.
    EXPECT_FLOAT_EQ(clsGRAFIK::LININT(0, 10, 2.5f, 4, 8), 5);
    // Equal x ends make the division impossible: the helper returns 0 after an OK-only box with no
    // icon.
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Division durch Null!"), QStringLiteral("LININT"));
    EXPECT_EQ(clsGRAFIK::LININT(3, 3, 1, 4, 8), 0);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].buttons, Dialogs::OKOnly);
    EXPECT_EQ(dialogs.shown[0].icon, Dialogs::NoIcon);
}

} // namespace
