#include "ProjectFixture.h"
#include "Recorder.h"
#include "clsGRAFIK.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Texts of a graphics object on a recorded picture of 200 × 100 mm at
// 96 dpi, in Arial 8 unless a test sets another font.
class GrafikTextTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        object = std::make_unique<clsGRAFIK>();
        object->EOBJEKT(&device);
    }

    // Draws a text and gives back what the caller's string holds after.
    QString text(float x, float y, const QString& markup, std::int16_t KO = 0, std::int16_t AL = 0,
                 std::int16_t ARX = 0, std::int16_t ARY = 0)
    {
        QString t = markup;
        grafik().TEXT(x, y, t, KO, AL, ARX, ARY);
        return t;
    }

    static DeviceFont arial(double size)
    {
        DeviceFont font;
        font.size = size;
        return font;
    }

    Recorder device{Device::Kind::Picture, Length::millimetres(200), Length::millimetres(100)};
    clsGRAFIK& grafik() { return *object; }

private:
    // Made once the fixture's database is open.
    std::unique_ptr<clsGRAFIK> object;
};

void expectAt(const DrawOp& op, const QString& text, double x, double y)
{
    EXPECT_EQ(op.text, text);
    EXPECT_NEAR(op.points[0].x(), x, 1e-4) << text.toStdString();
    EXPECT_NEAR(op.points[0].y(), y, 1e-4) << text.toStdString();
}

TEST_F(GrafikTextTest, AnEmptyTextLeavesTheDeviceUntouched)
{
    device.moveTo(3, 4);
    text(10, 10, QString());
    EXPECT_TRUE(device.ops().empty());
    EXPECT_EQ(device.currentX(), 3);
    EXPECT_EQ(device.drawFont(), arial(8));
}

TEST_F(GrafikTextTest, DrawsRunsInTheirFontsWithTheirShifts)
{
    const DeviceFont plain = arial(8), reduced = arial(7);

    text(10, 20, QStringLiteral("{g,1}a = "));
    auto texts = device.texts();
    ASSERT_EQ(texts.size(), 2u);
    expectAt(texts[0], QStringLiteral("α"), 10, 20);
    expectAt(texts[1], QStringLiteral(" = "), 10 + plain.width(QStringLiteral("α")), 20);
    EXPECT_EQ(texts[1].font, plain);

    device.clear();
    text(10, 20, QStringLiteral("kN/m{h,1}2"));
    texts = device.texts();
    ASSERT_EQ(texts.size(), 2u);
    expectAt(texts[0], QStringLiteral("kN/m"), 10, 20);
    expectAt(texts[1], QStringLiteral("2"), 10 + plain.width(QStringLiteral("kN/m")), 20 - 0.25 * reduced.height());
    EXPECT_EQ(texts[1].font, reduced);

    device.clear();
    text(10, 20, QStringLiteral("K{t,6}ah,min = "));
    texts = device.texts();
    ASSERT_EQ(texts.size(), 3u);
    expectAt(texts[1], QStringLiteral("ah,min"), 10 + plain.width(QStringLiteral("K")), 20 + 0.35 * reduced.height());
    expectAt(texts[2], QStringLiteral(" = "),
             10 + plain.width(QStringLiteral("K")) + reduced.width(QStringLiteral("ah,min")), 20);

    // A type the markup does not know, first: the font of the call.
    grafik().SCHRIFTEINSTELLUNGEN(QString(), 10, 1, 0, 0, 0);
    device.clear();
    text(10, 20, QStringLiteral("{x,2}abc"));
    texts = device.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts[0].font.bold);
    EXPECT_EQ(texts[0].font.size, 10);
    expectAt(texts[0], QStringLiteral("ab"), 10, 20);

    // A character code, then the rest as plain text.
    device.clear();
    text(10, 20, QStringLiteral("{c,176}C"));
    texts = device.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, QStringLiteral("°"));
    expectAt(texts[1], QStringLiteral("C"), 10 + device.drawFont().width(QStringLiteral("°")), 20);
    EXPECT_EQ(device.drawFont().size, 10) << "the device keeps its font";
}

TEST_F(GrafikTextTest, PlacesTheTextByItsAlignmentFromTheWholeTextsExtent)
{
    const DeviceFont font = arial(8);
    // Measured without tags, in the font of the call.
    const double w = font.width(QStringLiteral("kN/m2"));
    const double h = font.height();
    const struct {
        std::int16_t ARX, ARY;
        double left, top;
    } cases[] = {
        {0, 0, 50, 40}, {1, 0, 50 - w / 2, 40}, {2, 0, 50 - w, 40}, {0, 1, 50, 40 - h / 2}, {2, 2, 50 - w, 40 - h},
        {7, 7, 50, 40}, // values never passed count as 0
    };
    for (const auto& c : cases) {
        device.clear();
        text(50, 40, QStringLiteral("kN/m{h,1}2"), 0, 0, c.ARX, c.ARY);
        ASSERT_FALSE(device.texts().empty()) << c.ARX << c.ARY;
        expectAt(device.texts()[0], QStringLiteral("kN/m"), c.left, c.top);
    }
}

TEST_F(GrafikTextTest, DropsATextThatDoesNotFitWhole)
{
    const DeviceFont font = arial(8);
    const QString wide = QStringLiteral("Erddruckverteilung");
    const double w = font.width(wide);
    const double h = font.height();
    // Drawing area 200 × 100 mm widened by 1 mm: the text fits while
    // strictly inside (-1, -1) .. (201, 101).
    const struct {
        float x, y;
        std::int16_t ARX, ARY;
        bool drawn;
    } cases[] = {
        {static_cast<float>(200 - w), 50, 0, 0, true},
        {static_cast<float>(201.05 - w), 50, 0, 0, false},
        {static_cast<float>(-0.95 + w / 2), 50, 1, 0, true},
        {static_cast<float>(-1.05 + w / 2), 50, 1, 0, false},
        {static_cast<float>(201.05), 50, 2, 0, false},
        {static_cast<float>(200.95), 50, 2, 0, true},
        {10, static_cast<float>(100.95 - h), 0, 0, true},
        {10, static_cast<float>(101.05 - h), 0, 0, false},
        {10, static_cast<float>(-0.95 + h / 2), 0, 1, true},
        {10, -1, 0, 0, false}, // on the edge is outside
    };
    for (const auto& c : cases) {
        device.clear();
        text(c.x, c.y, wide, 0, 0, c.ARX, c.ARY);
        EXPECT_EQ(!device.ops().empty(), c.drawn) << c.x << "," << c.y << " " << c.ARX << c.ARY;
    }
}

TEST_F(GrafikTextTest, ClipsWorldTextsToThePlotAreaAndMovesAreaTextsWithTheScroll)
{
    grafik().EXDL(20);
    grafik().EYDO(10);
    grafik().ELX(100);
    grafik().ELY(60);
    clsGRAFIK::PlotSettings s;
    s.OX = 1;
    s.OY = -1;
    s.RL = 10;
    s.RR = 5;
    s.RO = 4;
    s.RU = 8;
    s.MX = 1;
    s.MY = 1;
    s.XSHIFT = 3;
    s.YSHIFT = 2;
    grafik().plotSettings(s);

    // World 0, 0 is the plot area's top left corner, moved by the scroll;
    // the clip rectangle is the plot area plus 1 mm, not moved.
    text(0, 0, QStringLiteral("A"), 1);
    ASSERT_EQ(device.texts().size(), 1u);
    expectAt(device.texts()[0], QStringLiteral("A"), 20 + 3 + 10, 10 + 2 + 4);
    device.clear();
    text(-3.5f, 0, QStringLiteral("A"), 1);
    EXPECT_EQ(device.texts().size(), 1u) << "within the plot area's 1 mm";
    device.clear();
    text(-4.5f, 0, QStringLiteral("A"), 1);
    EXPECT_TRUE(device.ops().empty()) << "left of the plot area less 1 mm, though inside the drawing area";
    device.clear();
    // The same point in area millimetres is inside the drawing area.
    text(5, 2, QStringLiteral("A"), 2);
    ASSERT_EQ(device.texts().size(), 1u);
    expectAt(device.texts()[0], QStringLiteral("A"), 5 + 3 + 20, 2 + 2 + 10);

    // On a logarithmic axis the caller passes the data value.
    grafik().ESKTX(1);
    device.clear();
    text(100, 1, QStringLiteral("A"), 1);
    ASSERT_EQ(device.texts().size(), 1u);
    expectAt(device.texts()[0], QStringLiteral("A"), 20 + 3 + 10 + 2, 10 + 2 + 4 + 1);
}

TEST_F(GrafikTextTest, TurnsTextsAboutTheirTopLeftCornerThroughTheRotator)
{
    // Anchor centred across the text: at 90° the text's start lies half its
    // width below the anchor and runs upwards. Only the anchor is tested
    // against the clip rectangle.
    const DeviceFont font = arial(8);
    const QString title = QStringLiteral("Tiefe z [m]");
    const double w = font.width(title);
    text(5, 99, title, 0, 90, 1, 0);
    auto texts = device.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].angle, 90);
    // The corner stands on whole pixels of the 96-dpi picture.
    const double pixel = 25.4 / 96;
    EXPECT_NEAR(texts[0].points[0].x(), 5, pixel / 2 + 1e-6);
    EXPECT_NEAR(texts[0].points[0].y(), 99 + w / 2, pixel / 2 + 1e-6);
    EXPECT_NEAR(std::fmod(texts[0].points[0].y() / pixel + 1e-9, 1.0), 0, 1e-6);
    // The cell is 1.175 times the whole pixels of 8 points at 96 dpi:
    // 768 / 72 = 10 pixels, times 1.175, 12 pixels; a line of the face is
    // 2288/2048 em high.
    EXPECT_NEAR(texts[0].font.size, Length::pixels(12, 96).points() * 2048 / 2288, 0.01);
    EXPECT_EQ(device.drawFont(), font) << "the device keeps its font";

    // Runs follow each other along the turned line; 360° is turned too.
    device.clear();
    text(50, 50, QStringLiteral("m{h,1}2"), 0, 90);
    texts = device.texts();
    ASSERT_EQ(texts.size(), 2u);
    const double shift = 0.25 * arial(7).height();
    EXPECT_NEAR(texts[1].points[0].x(), 50 - shift, pixel / 2 + 1e-4);
    EXPECT_NEAR(texts[1].points[0].y(), 50 - font.width(QStringLiteral("m")), pixel / 2 + 1e-4);
    device.clear();
    text(50, 50, QStringLiteral("A"), 0, 360);
    ASSERT_EQ(device.texts().size(), 1u);
    EXPECT_EQ(device.texts()[0].angle, 360);
}

TEST_F(GrafikTextTest, WritesNumbersWithAnExponentAsPowersOfTen)
{
    vb::setUserLocale(english);
    EXPECT_EQ(text(10, 10, QStringLiteral("1.5E-03")), QStringLiteral("1.5*10{h,3}-03"));
    auto texts = device.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, QStringLiteral("1.5*10"));
    EXPECT_EQ(texts[1].text, QStringLiteral("-03"));
    EXPECT_EQ(texts[1].font.size, 7);
    EXPECT_EQ(text(10, 10, QStringLiteral("2e5")), QStringLiteral("2*10{h,1}5"));
    EXPECT_EQ(text(10, 10, QStringLiteral("E5")), QStringLiteral("E5"));
    EXPECT_EQ(text(10, 10, QStringLiteral("1500")), QStringLiteral("1500"));
    vb::setUserLocale(german);
    EXPECT_EQ(text(10, 10, QStringLiteral("1,5E+02")), QStringLiteral("1,5*10{h,3}+02"));
    // Also a text that is not drawn is written back.
    EXPECT_EQ(text(500, 10, QStringLiteral("2E5")), QStringLiteral("2*10{h,1}5"));
}

TEST_F(GrafikTextTest, DrawsPointSymbolsInPlaceOfTheirCharacters)
{
    const DeviceFont font = arial(8);
    text(10, 20, QStringLiteral("{s,1}3 a"));
    ASSERT_EQ(device.ops().size(), 2u);
    const DrawOp& circle = device.ops()[0];
    EXPECT_EQ(circle.kind, DrawOp::Kind::Circle);
    EXPECT_NEAR(circle.points[0].x(), 10.5, 1e-5);
    EXPECT_NEAR(circle.points[0].y(), 20 + 0.5 * font.height(), 1e-5);
    EXPECT_NEAR(circle.radius, 0.7, 1e-9);
    ASSERT_TRUE(circle.fill);
    EXPECT_EQ(*circle.fill, 0) << "filled in the fore colour";
    EXPECT_EQ(device.fillStyle(), Device::Transparent);
    EXPECT_EQ(device.fillColor(), 0xFFFFFF);
    expectAt(device.ops()[1], QStringLiteral(" a"), 10 + font.width(QStringLiteral("3")), 20);

    const struct {
        const char* digit;
        std::vector<DrawOp::Kind> kinds;
    } shapes[] = {
        {"0", std::vector<DrawOp::Kind>(4, DrawOp::Kind::Line)},
        {"1", {DrawOp::Kind::Rectangle}},
        {"2", {DrawOp::Kind::Rectangle}},
        {"4", {DrawOp::Kind::Circle}},
        {"5", {DrawOp::Kind::Polygon}},
        {"6", std::vector<DrawOp::Kind>(6, DrawOp::Kind::Line)},
        {"7", {}},
        {"x", std::vector<DrawOp::Kind>(4, DrawOp::Kind::Line)}, // no number: 0
    };
    for (const auto& shape : shapes) {
        device.clear();
        text(10, 20, QStringLiteral("{s,1}") + QLatin1String(shape.digit));
        std::vector<DrawOp::Kind> kinds;
        for (const DrawOp& op : device.ops())
            kinds.push_back(op.kind);
        EXPECT_EQ(kinds, shape.kinds) << shape.digit;
    }
}

TEST_F(GrafikTextTest, ReportsAMissingDeviceInItsBox)
{
    clsGRAFIK unbound;
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("91"), QStringLiteral("Text"));
    QString t = QStringLiteral("A");
    unbound.TEXT(1, 1, t, 0, 0, 0, 0);
}

} // namespace
