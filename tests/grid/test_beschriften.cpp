// Captions in markup on the caption picture, fonts and tooltips.
#include "GridWindow.h"

#include "DrawOp.h"
#include "PictureBox.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// A caption picture that keeps what is printed on it.
class RecordingPicture : public PictureBox {
public:
    using PictureBox::PictureBox;
    std::vector<DrawOp> texts;

protected:
    void draw(const DrawOp& op) override
    {
        if (op.kind == DrawOp::Kind::Text)
            texts.push_back(op);
        PictureBox::draw(op);
    }
};

double mm(double twips)
{
    return Length::twips(twips).millimetres();
}

// Arial of a size, as the grid's caption fonts and the picture's own are.
DeviceFont arial(double size)
{
    DeviceFont font;
    font.face = QStringLiteral("Arial");
    font.size = size;
    return font;
}

// A grid of three columns 20 mm wide with its caption picture, bound and
// shown.
class BeschriftenTest : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        bild = new RecordingPicture(&window);
        grid().Cols(3);
        window.bind();
        window.flx->EPIC(bild);
        window.flx->ELSB(ListVariant::list({20, 20, 20}));
        window.showActive();
    }

    FlexGrid& grid() { return *window.msgFLX; }

    // Captions of the three columns, printed.
    void captions(const std::vector<ListVariant::Entry>& first)
    {
        window.flx->ELST1(ListVariant::list(first));
        bild->texts.clear();
        window.flx->BESCHRIFTEN();
    }

    // The centre of column c on the picture, in millimetres.
    double centre(int c)
    {
        double x = 56.7;
        for (int i = 0; i < c; ++i)
            x += grid().ColWidth(i);
        return mm(x + grid().ColWidth(c) / 2.0);
    }

    RecordingPicture* bild;
};

// What a caption prints: its runs, each in a font size and raised by a
// share of its own font's height; the whole placed by the width of the
// characters without tags in the picture's own font (Arial 8).
struct Lauf {
    QString text;
    double size;
    double raised;
};

TEST_F(BeschriftenTest, CaptionsInMarkupAreMeasuredWithoutTagsAndCentred)
{
    struct Case {
        const char* caption;
        QString measured;
        std::vector<Lauf> runs;
    };
    const std::vector<Case> cases = {
        {"{g,1}g{t,1}z", "gz", {{QStringLiteral("γ"), 11, 0}, {"z", 9, -0.35}}},
        {"p'{t,1}v", "p'v", {{"p'", 11, 0}, {"v", 9, -0.35}}},
        {"m{h,1}2", "m2", {{"m", 11, 0}, {"2", 9, 0.25}}},
        {"{gh,1}a{gt,1}b", "ab", {{QStringLiteral("α"), 9, 0.25}, {QStringLiteral("β"), 9, -0.35}}},
        // N beyond the end styles the characters there are.
        {"{t,5}ab", "ab", {{"ab", 9, -0.35}}},
        // A character by its code consumes nothing after the tag.
        {"{c,179}m", "m", {{QStringLiteral("³"), 11, 0}, {"m", 11, 0}}},
        // A type not listed: the font of the last listed run, else the
        // picture's own; never raised.
        {"{x,1}ab", "ab", {{"a", 8, 0}, {"b", 11, 0}}},
        {"{t,1}a{x,1}b", "ab", {{"a", 9, -0.35}, {"b", 11, 0}}},
        {"{s,1}a", "a", {{"a", 8, 0}}},
        // Malformed tags end the caption quietly.
        {"ab{g1}cd", "abcd", {{"ab", 11, 0}}},
        {"ab{g,x}cd", "abcd", {{"ab", 11, 0}}},
        {"ab{c,300}cd", "abcd", {{"ab", 11, 0}}},
        {"ab{", "ab{", {{"ab", 11, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        captions({QString::fromUtf8(c.caption), QString(), QString()});
        ASSERT_EQ(bild->texts.size(), c.runs.size());
        double x = centre(0) - arial(8).width(c.measured) / 2;
        for (std::size_t i = 0; i < c.runs.size(); ++i) {
            const Lauf& run = c.runs[i];
            const DrawOp& op = bild->texts[i];
            SCOPED_TRACE(op.describe().toStdString());
            EXPECT_EQ(op.text, run.text);
            EXPECT_EQ(op.font.size, run.size);
            EXPECT_NEAR(op.points[0].x(), x, 1e-5);
            EXPECT_NEAR(op.points[0].y(), -run.raised * arial(run.size).height(), 1e-5);
            x += arial(run.size).width(run.text);
        }
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(BeschriftenTest, NullAndEmptyCaptionsPrintNothing)
{
    // The caption row can't hold a Null.
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Nr. 94"), QStringLiteral("MSFlexGrid / LST1"));
    captions({Variant(Variant::Null), Variant(), QString()});
    EXPECT_TRUE(bild->texts.empty());
}

TEST_F(BeschriftenTest, TheUnitIsTheSecondLineOfATwoLineCaptionRow)
{
    window.flx->ELST2(ListVariant::list({QStringLiteral("[kN/m{h,1}3]"), QStringLiteral("[m]"), QStringLiteral("[°]")}));
    window.flx->SCHRIFTEINSTELLUNGEN(QString(), 0, false, false, false, 0);
    EXPECT_EQ(grid().RowHeight(0), 2 * grid().CellHeight());
    captions({QStringLiteral("{g,1}g"), QStringLiteral("z"), QStringLiteral("{g,1}j")});
    ASSERT_EQ(bild->texts.size(), 8u);
    // Column 0: its caption, then its unit in two runs half a row lower.
    EXPECT_EQ(bild->texts[1].text, QStringLiteral("[kN/m"));
    EXPECT_NEAR(bild->texts[1].points[0].y(), mm(grid().RowHeight(0) / 2.0), 1e-5);
    EXPECT_NEAR(bild->texts[1].points[0].x(), centre(0) - arial(8).width(QStringLiteral("[kN/m3]")) / 2, 1e-5);
    EXPECT_EQ(bild->texts[7].text, QStringLiteral("[°]"));
    EXPECT_EQ(bild->height(), Length::twips(grid().RowHeight(0)).roundedPixels(bild->logicalDpiY()));
}

// The picture is as wide as the columns in view, but at most the grid's
// width less 1 mm, or less 5.5 mm when a vertical scroll bar shows.
TEST_F(BeschriftenTest, ThePictureCoversTheColumnsInView)
{
    const auto pixels = [&](double twips) { return Length::twips(twips).roundedPixels(bild->logicalDpiX()); };
    captions({"a", "b", "c"});
    EXPECT_EQ(bild->width(), pixels(3 * grid().ColWidth(0)));

    window.flx->ELSB(ListVariant::list({60, 60, 60}));
    grid().Col(0);
    grid().LeftCol(0);
    captions({"a", "b", "c"});
    EXPECT_EQ(bild->width(), pixels(grid().Width() - 56.7));
    // The last caption printed is that of the column that reaches past the
    // grid's width.
    EXPECT_EQ(bild->texts.back().text, QStringLiteral("b"));

    grid().Rows(60);
    captions({"a", "b", "c"});
    EXPECT_EQ(bild->width(), pixels(grid().Width() - 311.85));
}

TEST_F(BeschriftenTest, ScrolledAwayColumnsHaveNoCaption)
{
    window.flx->ELSB(ListVariant::list({40, 40, 40, 40, 40}));
    grid().LeftCol(2);
    captions({"a", "b", "c", "d", "e"});
    ASSERT_FALSE(bild->texts.empty());
    EXPECT_EQ(bild->texts[0].text, QStringLiteral("c"));
    EXPECT_NEAR(bild->texts[0].points[0].x(),
                mm(56.7 + grid().ColWidth(2) / 2.0) - arial(8).width(QStringLiteral("c")) / 2, 1e-5);
}

TEST_F(BeschriftenTest, FontSettings)
{
    window.flx->SCHRIFTEINSTELLUNGEN(QString(), 0, false, false, false, 0);
    EXPECT_EQ(grid().Font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(grid().Font().pointSize(), 11);
    EXPECT_FALSE(grid().Font().bold());
    EXPECT_EQ(grid().ForeColor(), QColor(Qt::black));
    captions({"a{t,1}b", "", ""});
    EXPECT_EQ(bild->texts[1].font.size, 9);

    // A system colour, a negative number, gives black as well.
    window.flx->SCHRIFTEINSTELLUNGEN(QStringLiteral("Courier New"), 9, true, true, true, -2147483633);
    EXPECT_EQ(grid().ForeColor(), QColor(Qt::black));
    const QFont font = grid().Font();
    EXPECT_EQ(font.family(), QStringLiteral("Courier New"));
    EXPECT_EQ(font.pointSize(), 9);
    EXPECT_TRUE(font.bold() && font.italic() && font.underline());
    EXPECT_EQ(window.txtFLX->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(window.txtFLX->font().pointSize(), 9);
    captions({"a{t,1}b", "", ""});
    ASSERT_EQ(bild->texts.size(), 2u);
    EXPECT_EQ(bild->texts[0].font.face, QStringLiteral("Courier New"));
    EXPECT_TRUE(bild->texts[0].font.bold && bild->texts[0].font.italic && bild->texts[0].font.underline);
    EXPECT_EQ(bild->texts[1].font.size, 8);

    // Red in the colour's low byte.
    window.flx->SCHRIFTEINSTELLUNGEN(QString(), 0, false, false, false, 255);
    EXPECT_EQ(grid().ForeColor(), QColor(255, 0, 0));
    EXPECT_EQ(window.txtFLX->palette().color(QPalette::Text), QColor(255, 0, 0));
}

TEST_F(BeschriftenTest, TheTooltipNamesTheColumnUnderTheMouse)
{
    QObject::connect(window.msgFLX, &FlexGrid::MouseMove, &window,
            [this](int, int, float x, float y) { window.flx->TOOLTIP(x, y); });
    window.flx->ELSTTT(ListVariant::list({QStringLiteral("Tiefe"), QStringLiteral("Wichte"), QStringLiteral("Reibung")}));
    const QRect second = grid().cellRect(1, 1);
    input::mouse(input::viewport(grid()), QEvent::MouseMove,
                 input::inView(grid(), QPoint(second.left() + second.width() * 3 / 4, second.center().y())),
                 Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(grid().ToolTipText(), QStringLiteral("Wichte"));
    EXPECT_EQ(bild->toolTip(), QStringLiteral("Wichte"));

    const QRect third = grid().cellRect(1, 2);
    input::mouse(input::viewport(grid()), QEvent::MouseMove,
                 input::inView(grid(), QPoint(third.right() + 20, third.center().y())), Qt::NoButton,
                 Qt::NoButton);
    EXPECT_EQ(grid().ToolTipText(), QString());
    EXPECT_EQ(bild->toolTip(), QString());
}

// A picture to look at: the captions of a soil-layer grid as the input form
// sets them up, saved beside the programs of the build.
TEST_F(BeschriftenTest, RendersASoilGridWithItsCaptions)
{
    window.flx->ELSB(ListVariant::list({12, 18, 18, 18, 18, 18}));
    window.flx->ELST2(ListVariant::list({QStringLiteral("[-]"), QStringLiteral("[m]"), QStringLiteral("[kN/m{h,1}3]"),
                             QStringLiteral("[kN/m{h,1}3]"), QStringLiteral("[{c,176}]"),
                             QStringLiteral("[kN/m{h,1}2]")}));
    window.flx->ELSTYP(ListVariant::list({std::int16_t{1}, std::int16_t{0}, std::int16_t{0}, std::int16_t{0}, std::int16_t{0},
                              std::int16_t{0}}));
    window.flx->SCHRIFTEINSTELLUNGEN(QString(), 0, false, false, false, 0);
    window.flx->ELINDEXMAX(Variant());
    grid().Rows(4);
    window.flx->NUMMERIEREN();
    const QStringList values = {"2,50", "19,0", "10,0", "32,5", "0,0", "4,00", "20,5", "11,0", "30,0", "5,0"};
    for (int r = 1; r < 3; ++r)
        for (int c = 1; c < 6; ++c)
            grid().TextMatrix(r, c, values[(r - 1) * 5 + c - 1]);
    captions({QStringLiteral("Nr."), QStringLiteral("z{t,1}u"), QStringLiteral("{g,1}g"),
              QStringLiteral("{g,1}g'"), QStringLiteral("{g,1}j'"), QStringLiteral("c'")});
    ASSERT_EQ(bild->texts.size(), 23u);
    QApplication::processEvents();

    const QImage image = window.grab().toImage();
    const QString path = QDir(QStringLiteral(OXA_BIN_DIR)).filePath(QStringLiteral("grid-captions.png"));
    ASSERT_TRUE(image.save(path));
    // The picture shows dark text on its light background.
    const QImage drawn = bild->image();
    int dark = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            dark += qGray(drawn.pixel(x, y)) < 100;
    EXPECT_GT(dark, 50);
}

} // namespace
