#include "Colour.h"
#include "DrawnText.h"
#include "FakeScrollBar.h"
#include "LocaleTest.h"
#include "ScriptedDialogs.h"
#include "clsTABELLE.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

VbArray2<Variant> cells(const std::vector<std::vector<Variant>>& rows)
{
    VbArray2<Variant> x;
    x.ReDim(static_cast<int>(rows[0].size()) - 1, static_cast<int>(rows.size()) - 1);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[0].size()); ++c)
            x(c, r) = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    return x;
}

DeviceFont arial8()
{
    return DeviceFont();
}

// Tables on a recorded picture of 200 × 100 mm with the default margins
// (2.5 mm), inner margin 1.5 mm and a row height of 4 mm.
class TabelleTest : public LocaleTest {
protected:
    void SetUp() override
    {
        LocaleTest::SetUp();
        vb::setUserLocale(english);
        table.EOBJEKT(&picture);
        table.EZH(4);
    }

    std::vector<DrawOp> of(DrawOp::Kind kind) const
    {
        std::vector<DrawOp> ops;
        for (const DrawOp& op : picture.ops())
            if (op.kind == kind)
                ops.push_back(op);
        return ops;
    }
    QStringList texts() const
    {
        QStringList list;
        for (const DrawOp& op : picture.texts())
            list << op.text;
        return list;
    }
    DrawOp text(const QString& t) const { return drawnText(picture, t); }

    ScriptedDialogs dialogs;
    Recorder picture{Device::Kind::Picture, Length::millimetres(200), Length::millimetres(100), 96, "picBILD20"};
    clsTABELLE table;
};

void expectRectangle(const DrawOp& op, double x, double y, double w, double h)
{
    ASSERT_EQ(op.kind, DrawOp::Kind::Rectangle);
    EXPECT_NEAR(op.points[0].x(), x, 1e-4);
    EXPECT_NEAR(op.points[0].y(), y, 1e-4);
    EXPECT_NEAR(op.points[1].x() - op.points[0].x(), w, 1e-4);
    EXPECT_NEAR(op.points[1].y() - op.points[0].y(), h, 1e-4);
}

void expectLine(const DrawOp& op, double x, double top, double bottom)
{
    ASSERT_EQ(op.kind, DrawOp::Kind::Line);
    EXPECT_NEAR(op.points[0].x(), x, 1e-4);
    EXPECT_NEAR(op.points[1].x(), x, 1e-4);
    EXPECT_NEAR(op.points[0].y(), top, 1e-4);
    EXPECT_NEAR(op.points[1].y(), bottom, 1e-4);
}

// The centre of a text drawn centred in both directions.
QPointF centre(const DrawOp& op)
{
    return op.points[0] + QPointF(op.font.width(op.text) / 2, op.font.height() / 2);
}

TEST_F(TabelleTest, HeaderCellsMergeAcrossGapsRowByRow)
{
    table.ELSB({20, 30, 25});
    EXPECT_EQ(table.ELGITLEER().size(), 2u);
    EXPECT_EQ(table.ELGIT().size(), 3u);
    table.ELGIT({1, 2});
    table.ELGITLEER({1, 0});
    VbArray2<Variant> head = cells({{QStringLiteral("Schicht"), QStringLiteral("verdeckt"), QStringLiteral("{g,1}f")},
                                    {QStringLiteral("Nr."), QStringLiteral("z [m]"), Variant::Null}});
    table.TABELLE(head, 0);

    // Block: 2 × 1.5 + 4 + 1 × 4 high, double frame 0.5 mm apart.
    const double hkopf = 2 * 1.5 + 4 + 4;
    const auto frames = of(DrawOp::Kind::Rectangle);
    ASSERT_EQ(frames.size(), 2u);
    expectRectangle(frames[0], 2.5, 2.5, 75, hkopf);
    expectRectangle(frames[1], 2.0, 2.0, 76, hkopf + 1);
    // Gap 0 is open in the first row: its line starts ERZ + EZH + 1 below
    // the top; gap 1 has two full lines.
    const auto lines = of(DrawOp::Kind::Line);
    ASSERT_EQ(lines.size(), 3u);
    expectLine(lines[0], 22.5, 2.5 + 1.5 + 4 + 1, 2.5 + hkopf);
    expectLine(lines[1], 52.5, 2.5, 2.5 + hkopf);
    expectLine(lines[2], 53.0, 2.5, 2.5 + hkopf);

    // Row 0 shows the first title over columns 0 and 1; the null cell
    // draws nothing.
    EXPECT_EQ(texts(), (QStringList{"Schicht", "φ", "Nr.", "z [m]"}));
    const double row0 = 2.5 + 1.5 + 4 - 1.5, row1 = row0 + 4;
    EXPECT_NEAR(centre(text(QStringLiteral("Schicht"))).x(), 2.5 + 25, 1e-3);
    EXPECT_NEAR(centre(text(QStringLiteral("Schicht"))).y(), row0, 1e-3);
    EXPECT_NEAR(centre(text(QStringLiteral("Nr."))).x(), 2.5 + 10, 1e-3);
    EXPECT_NEAR(centre(text(QStringLiteral("Nr."))).y(), row1, 1e-3);
    EXPECT_NEAR(centre(text(QStringLiteral("z [m]"))).x(), 2.5 + 20 + 15, 1e-3);
    // A Greek title is placed by the width of its text without tags, in
    // the table's font, on the baseline of the row.
    EXPECT_NEAR(text(QStringLiteral("φ")).points[0].x(), 2.5 + 50 + 12.5 - arial8().width(QStringLiteral("f")) / 2,
                1e-3);
    EXPECT_NEAR(centre(text(QStringLiteral("φ"))).y(), row0, 1e-3);
    EXPECT_FLOAT_EQ(table.HOEHE(), static_cast<float>(hkopf));
}

TEST_F(TabelleTest, AGapMergedInEveryHeaderRowHasNoLineAndOneColumnHasNone)
{
    table.ELSB({20, 30});
    table.ELGIT({1});
    table.ELGITLEER({2});
    VbArray2<Variant> head = cells({{QStringLiteral("A"), QStringLiteral("B")}, {QStringLiteral("C"), QStringLiteral("D")}});
    table.TABELLE(head, 3); // any other position is the header
    EXPECT_TRUE(of(DrawOp::Kind::Line).empty());
    EXPECT_EQ(texts(), (QStringList{"A", "C"}));

    picture.clear();
    table.ELSB({40});
    EXPECT_EQ(table.ELGITLEER().size(), 1u);
    VbArray2<Variant> one = cells({{QStringLiteral("A")}});
    table.TABELLE(one, 0);
    EXPECT_TRUE(of(DrawOp::Kind::Line).empty());
    EXPECT_EQ(of(DrawOp::Kind::Rectangle).size(), 2u);
}

TEST_F(TabelleTest, TheRowHeightIsTakenOnceFromTheFontOfTheFirstDraw)
{
    clsTABELLE fresh;
    fresh.EOBJEKT(&picture);
    fresh.ELSB({20});
    VbArray2<Variant> head = cells({{QStringLiteral("A")}});
    fresh.TABELLE(head, 0);
    EXPECT_NEAR(fresh.EZH(), arial8().height(), 1e-4);
    fresh.SCHRIFTEINSTELLUNGEN(QString(), 16, true, false, false, 0);
    fresh.TABELLE(head, 0);
    EXPECT_NEAR(fresh.EZH(), arial8().height(), 1e-4);
}

TEST_F(TabelleTest, BodyCellsAreAlignedByTheirColumns)
{
    table.ELSB({20, 20, 20, 20, 20, 20});
    table.ELA({0, 1, 2, 3, 4}); // the last column has no alignment: left
    table.ELFORMAT({"", "0.0", "#0.00", "#0.00", ""});
    VbArray2<Variant> body = cells({{QStringLiteral("links"), 2.25, 3.14159, 12.5, QStringLiteral("weg"), 7}});
    table.TABELLE(body, 1);

    const DeviceFont font = arial8();
    const double y = 2.5 + 1.5 + 4 - 1; // no header drawn: HKOPF 0
    const auto left = [](const DrawOp& op) { return op.points[0].x(); };
    const auto middle = [&font](const DrawOp& op) { return op.points[0].y() + font.height() / 2; };
    EXPECT_EQ(texts(), (QStringList{"links", "2.3", "3.14", "12.50", "7"}));
    EXPECT_NEAR(left(text(QStringLiteral("links"))), 2.5 + 1.5, 1e-3);
    EXPECT_NEAR(middle(text(QStringLiteral("links"))), y, 1e-3);
    EXPECT_NEAR(left(text(QStringLiteral("2.3"))), 22.5 + 10 - font.width(QStringLiteral("2.3")) / 2, 1e-3);
    EXPECT_NEAR(left(text(QStringLiteral("3.14"))), 62.5 - 1.5 - font.width(QStringLiteral("3.14")), 1e-3);
    // "#0.00": length 5, "." at 3, in a 20 mm column: the end of the "."
    // lies (10 - 1.5) × (3 - 2.5) / 5 = 0.85 mm right of the centre.
    EXPECT_NEAR(left(text(QStringLiteral("12.50"))) + font.width(QStringLiteral("12.")), 62.5 + 10 + 0.85, 1e-3);
    EXPECT_NEAR(left(text(QStringLiteral("7"))), 102.5 + 1.5, 1e-3);
}

TEST_F(TabelleTest, DecimalAlignmentWithoutAPointInTheFormatOrTextOrWithNoFormat)
{
    table.ELSB({20, 20, 20});
    table.ELA({3, 3, 3});
    // A format without "." and no format at all start a quarter of the inner
    // width left of the centre; a comma locale's number is aligned on its
    // comma as an English one on its point.
    table.ELFORMAT({"0", "#0.00"});
    vb::setUserLocale(german);
    VbArray2<Variant> body = cells({{12, 1.5, QStringLiteral("abc")}});
    table.TABELLE(body, 1);
    EXPECT_EQ(texts(), (QStringList{"12", "1,50", "abc"}));
    const double quarter = (10 - 1.5) / 2;
    const DeviceFont font = arial8();
    EXPECT_NEAR(text(QStringLiteral("12")).points[0].x(), 2.5 + 10 - quarter, 1e-3);
    EXPECT_NEAR(text(QStringLiteral("1,50")).points[0].x() + font.width(QStringLiteral("1,")), 22.5 + 10 + 0.85, 1e-3);
    EXPECT_NEAR(text(QStringLiteral("abc")).points[0].x(), 42.5 + 10 - quarter, 1e-3);
}

// The narrow decimal-aligned columns of the result pages, in German: every
// number stays between the rules of its column.
TEST_F(TabelleTest, GermanNumbersStayBetweenTheirColumnRules)
{
    const std::vector<float> breiten{13, 13, 13, 10};
    table.ELSB({13, 13, 13, 10});
    table.ELA({3, 3, 3, 3});
    table.ELFORMAT({"#0.000", "#0.0", "#0.00", "#0.0"});
    const DeviceFont font = arial8();
    for (const QLocale& locale : {german, english}) {
        SCOPED_TRACE(locale.name().toStdString());
        vb::setUserLocale(locale);
        picture.clear();
        VbArray2<Variant> body = cells({{-0.61, 20.0, 30.0, 1.5}, {12.345, -123.4, 99.99, 0.0}});
        table.TABELLE(body, 1);
        float links = 2.5;
        for (std::size_t c = 0; c < breiten.size(); ++c) {
            const float rechts = links + breiten[c];
            for (int r = 0; r < 2; ++r) {
                const QString s = texts().at(static_cast<qsizetype>(r * breiten.size() + c));
                const double x = text(s).points[0].x();
                EXPECT_GT(x, links) << s.toStdString();
                EXPECT_LT(x + font.width(s), rechts) << s.toStdString();
            }
            links = rechts;
        }
    }
}

// The x of every column rule and frame edge drawn across the height y.
std::vector<double> rulesAcross(const Recorder& recorder, double y)
{
    std::vector<double> rules;
    for (const DrawOp& op : recorder.ops()) {
        const QPointF a = op.points.empty() ? QPointF() : op.points.front();
        const QPointF b = op.points.empty() ? QPointF() : op.points.back();
        const bool across = std::min(a.y(), b.y()) <= y && y <= std::max(a.y(), b.y());
        if (op.kind == DrawOp::Kind::Line && a.x() == b.x() && across)
            rules.push_back(a.x());
        if (op.kind == DrawOp::Kind::Rectangle && across)
            rules.insert(rules.end(), {a.x(), b.x()});
    }
    return rules;
}

// A number too wide for its column is drawn smaller about the point its
// alignment ties it to, with every digit and its sign clear of the rules;
// the numbers that fit are drawn as before. On the screen and on paper.
TEST_F(TabelleTest, ANumberTooWideForItsColumnIsDrawnSmallerBetweenItsRules)
{
    // The narrow decimal columns of the coefficient table behind and before
    // a double rule, and a column of each other alignment.
    table.ELSB({11, 13, 13, 10, 10, 10});
    table.ELGIT({2, 1, 2, 1, 1});
    table.ELA({3, 3, 3, 0, 1, 2});
    table.ELFORMAT({"#0.00", "#0.000", "#0.000", "#0.0", "#0.0", "#0.0"});
    vb::setUserLocale(german);
    const QStringList passen{"1,50", "1,234", "-0,500", "2,5", "-3,5", "4,5"};
    const QStringList zuBreit{"-1234,50", "-145,981", "-123456,789", "-12345,6", "-12345,6", "-12345,6"};
    VbArray2<Variant> body = cells({{1.5, 1.234, -0.5, 2.5, -3.5, 4.5},
                                    {-1234.5, -145.981, -123456.789, -12345.6, -12345.6, -12345.6}});
    Recorder paper{Device::Kind::Printer, Length::millimetres(297), Length::millimetres(210), 600, "Printer"};
    for (Recorder* target : {&picture, &paper}) {
        SCOPED_TRACE(target->name().toStdString());
        table.EOBJEKT(target);
        table.TABELLE(body, 1);
        const std::vector<DrawOp> drawn = target->texts();
        ASSERT_EQ(drawn.size(), 12u);
        for (std::size_t k = 0; k < drawn.size(); ++k) {
            const DrawOp& op = drawn[k];
            const bool passt = k < 6;
            EXPECT_EQ(op.text, (passt ? passen : zuBreit).at(static_cast<qsizetype>(k % 6)));
            EXPECT_EQ(op.font.size == 8, passt) << op.text.toStdString() << " at " << op.font.size << " pt";
            // Within the frame, and every rule, also the second line of a
            // double rule, 0.75 mm clear of the text's ends: nearly three
            // screen pixels, so that none reads as a minus sign.
            const double links = op.points[0].x(), rechts = links + op.font.width(op.text);
            const std::vector<double> regeln = rulesAcross(*target, op.points[0].y() + op.font.height() / 2);
            EXPECT_TRUE(std::ranges::any_of(regeln, [&](double x) { return x < links; })) << op.text.toStdString();
            EXPECT_TRUE(std::ranges::any_of(regeln, [&](double x) { return x > rechts; })) << op.text.toStdString();
            const double frei = 0.75 - 1e-4;
            for (const double x : regeln)
                EXPECT_FALSE(x > links - frei && x < rechts + frei)
                    << op.text.toStdString() << " from " << links << " to " << rechts << " comes near the rule at " << x;
            // Drawn no smaller than it must be: on its tight side it ends
            // within a tenth of a millimetre of that clearance.
            if (!passt) {
                double vorher = -1e9, danach = 1e9;
                for (const double x : regeln) {
                    if (x < links)
                        vorher = std::max(vorher, x);
                    if (x > rechts)
                        danach = std::min(danach, x);
                }
                EXPECT_LE(std::min(links - vorher, danach - rechts), 0.85) << op.text.toStdString() << " shrunk too far";
            }
        }
        // Drawn smaller, a number keeps its decimal comma where the numbers
        // above it have theirs.
        for (const std::size_t c : {0u, 1u, 2u}) {
            const auto komma = [](const DrawOp& op) {
                return op.points[0].x() + op.font.width(op.text.left(op.text.indexOf(u',') + 1));
            };
            EXPECT_NEAR(komma(drawn[c + 6]), komma(drawn[c]), 1e-3) << c;
        }
    }
}

TEST_F(TabelleTest, MarkerSymbolsInTheirColours)
{
    table.ELSB({10, 10, 10, 10});
    table.ELFORMAT({"SYMBOL", "SYMBOL", "SYMBOL", "SYMBOL"});
    picture.setForeColor(colour::QBColor(13));
    VbArray2<Variant> body = cells({{Variant(), 8, 3, 7}});
    table.TABELLE(body, 1);
    // Empty is marker 0: a blue cross around the cell's centre, EZH / 2
    // above the row's reference line.
    const double y = 2.5 + 1.5 + 4 - 2;
    std::vector<DrawOp> marks;
    for (const DrawOp& op : picture.ops())
        if (op.kind != DrawOp::Kind::Rectangle)
            marks.push_back(op);
    ASSERT_EQ(marks.size(), 6u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(marks[static_cast<std::size_t>(i)].colour, colour::QBColor(1));
        EXPECT_NEAR(marks[static_cast<std::size_t>(i)].points[0].x(), 7.5, 1e-4);
        EXPECT_NEAR(marks[static_cast<std::size_t>(i)].points[0].y(), y, 1e-4);
    }
    // 8 draws nothing; 3 a red filled circle; 7 a black point.
    EXPECT_EQ(marks[4].kind, DrawOp::Kind::Circle);
    EXPECT_NEAR(marks[4].points[0].x(), 27.5, 1e-4);
    EXPECT_EQ(marks[4].colour, colour::QBColor(4));
    ASSERT_TRUE(marks[4].fill);
    EXPECT_EQ(*marks[4].fill, colour::QBColor(4));
    EXPECT_EQ(marks[5].kind, DrawOp::Kind::Point);
    EXPECT_EQ(marks[5].colour, colour::QBColor(0));
    EXPECT_EQ(picture.fillStyle(), Device::Transparent);
    EXPECT_EQ(picture.fillColor(), 0);
    EXPECT_EQ(picture.foreColor(), colour::QBColor(13)) << "the pen's colour comes back";
}

class ScrolledTabelleTest : public TabelleTest {
protected:
    // 30 body rows under a header of one row on a picture 100 mm high.
    void draw(int value)
    {
        picture.clear();
        bar.value_ = value;
        table.EYBALKEN(&bar);
        table.ELSB({20, 30});
        VbArray2<Variant> head = cells({{QStringLiteral("Nr."), QStringLiteral("Wert")}});
        table.TABELLE(head, 0);
        std::vector<std::vector<Variant>> rows;
        for (int r = 0; r < 30; ++r)
            rows.push_back({r, QStringLiteral("w%1").arg(r)});
        VbArray2<Variant> body = cells(rows);
        table.TABELLE(body, 1);
    }

    FakeScrollBar bar;
    const double hkopf = 2 * 1.5 + 4;
    // Row k fits while 2.5 + HKOPF + 1.5 + 4 + 4 k <= 100 - 2.5.
    const int K = static_cast<int>((100 - 2.5 - 2.5 - hkopf - 1.5 - 4) / 4);
};

TEST_F(ScrolledTabelleTest, ThePictureShowsTheRowsThatFitAndLaysOutItsScrollBar)
{
    draw(0);
    EXPECT_TRUE(bar.visible_);
    EXPECT_NEAR(bar.top_, 2.5 + hkopf + 0.5, 1e-4);
    EXPECT_NEAR(bar.left_, 2.5 + 50 + 1.5, 1e-4);
    EXPECT_NEAR(bar.width_, 5, 1e-9);
    EXPECT_NEAR(bar.height_, 100 - (2.5 + hkopf + 0.5) - 2.5, 1e-4);
    EXPECT_EQ(bar.minimum_, 0);
    EXPECT_EQ(bar.maximum_, 10000);
    EXPECT_EQ(bar.large_, 2000);
    EXPECT_EQ(bar.small_, 300);
    EXPECT_EQ(table.EEZ(), 0);
    EXPECT_EQ(table.ELZ(), K);
    EXPECT_FLOAT_EQ(table.HOEHE(), static_cast<float>(hkopf + 2 * 1.5 + 4 + K * 4));
    EXPECT_EQ(texts().last(), QStringLiteral("w%1").arg(K));

    // At the end the window ends at the last row.
    draw(10000);
    EXPECT_EQ(table.EEZ(), 29 - K);
    EXPECT_EQ(table.ELZ(), 29);
    EXPECT_EQ(texts()[2], QStringLiteral("%1").arg(29 - K));
    // Half way: Round(0.5 × (29 − K)), halves to even.
    draw(5000);
    const int start = static_cast<int>(std::nearbyint(0.5 * (29 - K)));
    EXPECT_EQ(table.EEZ(), start);
    EXPECT_EQ(table.ELZ(), start + K);
}

TEST_F(ScrolledTabelleTest, ATableThatFitsHidesTheScrollBar)
{
    picture.clear();
    Recorder tall(Device::Kind::Picture, Length::millimetres(200), Length::millimetres(200));
    table.EOBJEKT(&tall);
    table.EZH(4);
    table.EYBALKEN(&bar);
    table.ELSB({20});
    std::vector<std::vector<Variant>> rows(30, std::vector<Variant>{1});
    VbArray2<Variant> body = cells(rows);
    table.TABELLE(body, 1);
    EXPECT_FALSE(bar.visible_);
    EXPECT_EQ(table.ELZ(), 29);
}

TEST_F(ScrolledTabelleTest, ThePrinterShowsTheScreensWindowOrEveryRow)
{
    draw(0);
    draw(10000);
    const double barHeight = bar.height_;
    Recorder paper(Device::Kind::Printer, Length::millimetres(297), Length::millimetres(210), 600, "Printer");
    table.EOBJEKT(&paper);
    table.EZH(4);
    table.EYBALKEN(&bar);
    VbArray2<Variant> body = cells(std::vector<std::vector<Variant>>(30, std::vector<Variant>{1, 2}));
    table.TABELLE(body, 1);
    // As many rows as fit into the scroll bar's height, at its place.
    const int fit = static_cast<int>((barHeight - 2 * 1.5 - 4) / 4);
    EXPECT_EQ(table.ELZ(), 29);
    EXPECT_EQ(table.EEZ(), 29 - fit);

    bar.visible_ = false;
    table.TABELLE(body, 1);
    EXPECT_EQ(table.EEZ(), 0);
    EXPECT_EQ(table.ELZ(), 29);
}

TEST_F(ScrolledTabelleTest, ThePrinterShowsTheWindowFromTheRowThePrintingAsksForWhateverTheScreenShows)
{
    draw(0);
    draw(10000);
    Recorder paper(Device::Kind::Printer, Length::millimetres(297), Length::millimetres(210), 600, "Printer");
    table.EOBJEKT(&paper);
    table.EZH(4);
    table.EYBALKEN(&bar);
    VbArray2<Variant> body = cells(std::vector<std::vector<Variant>>(30, std::vector<Variant>{1, 2}));
    const int fit = static_cast<int>((bar.height_ - 2 * 1.5 - 4) / 4);
    ASSERT_GT(fit, 10);
    struct Fall {
        int von, erste, letzte;
    };
    // The screen's window stands at the end; paper takes as many rows from
    // where it is asked to, the last sheet fewer, a row beyond the body
    // the last.
    for (const Fall& f : {Fall{0, 0, fit}, Fall{fit + 1, fit + 1, 29}, Fall{3, 3, fit + 3}, Fall{40, 29, 29}}) {
        SCOPED_TRACE(f.von);
        paper.clear();
        table.printFrom(static_cast<std::int16_t>(f.von));
        table.TABELLE(body, 1);
        EXPECT_EQ(table.EEZ(), f.erste);
        EXPECT_EQ(table.ELZ(), f.letzte);
        EXPECT_EQ(paper.texts().size(), 2u * static_cast<std::size_t>(f.letzte - f.erste + 1));
    }
}

TEST_F(TabelleTest, StatisticsOfEveryBodyRowOrADashWhereNoneCanBeFormed)
{
    table.ELSB({20, 20, 20, 20, 20, 20});
    table.ELMW({1, 1, 1, 1, 1, 0});
    table.ELFORMAT({"", "0.00", "", "", "", ""});
    VbArray2<Variant> body = cells({
        {2, 5, 1, 4, QStringLiteral("x"), 1},
        {4, 5, 0, -4, 3, 1},
        {6, 5, 3, 4, 3, 1},
    });
    table.TABELLE(body, 1);
    VbArray2<Variant> stats = cells({
        {Variant(), Variant(), Variant(), Variant(), Variant(), QStringLiteral("Mittel")},
        {Variant(), Variant(), Variant(), Variant(), Variant(), QStringLiteral("Abw.")},
        {Variant(), Variant(), Variant(), Variant(), Variant(), QStringLiteral("VK")},
    });
    table.TABELLE(stats, 2);
    // 2, 4, 6: mean 4, deviation √((56 − 48) / 2) = 2, variation 0.5.
    EXPECT_FLOAT_EQ(stats(0, 0).toSingle(), 4);
    EXPECT_FLOAT_EQ(stats(0, 1).toSingle(), 2);
    EXPECT_FLOAT_EQ(stats(0, 2).toSingle(), 0.5f);
    // 5, 5, 5: no spread.
    EXPECT_FLOAT_EQ(stats(1, 1).toSingle(), 0);
    // A 0 ends the column: no statistics.
    EXPECT_EQ(stats(2, 0).text(), QStringLiteral("-"));
    EXPECT_EQ(stats(2, 2).text(), QStringLiteral("-"));
    // 4, −4, 4: mean 4/3; √((48 − 16/3) / 2) = 4.6188; variation 3.4641.
    EXPECT_NEAR(stats(3, 0).toSingle(), 4.0 / 3, 1e-6);
    EXPECT_NEAR(stats(3, 1).toSingle(), std::sqrt((48 - 16.0 / 3) / 2), 1e-5);
    // A value that is no number: none can be formed.
    EXPECT_EQ(stats(4, 0).text(), QStringLiteral("-"));
    EXPECT_EQ(stats(4, 1).text(), QStringLiteral("-"));
    EXPECT_EQ(stats(5, 0).text(), QStringLiteral("Mittel")) << "columns without statistics keep their cells";
    EXPECT_TRUE(texts().contains(QStringLiteral("5.00")));
    EXPECT_TRUE(texts().contains(QStringLiteral("Mittel")));

    // Block below the body, 1 mm below its top line.
    const double hzeilen = 2 * 1.5 + 4 + 2 * 4;
    const auto frames = of(DrawOp::Kind::Rectangle);
    ASSERT_EQ(frames.size(), 4u);
    expectRectangle(frames[2], 2.5, 2.5 + hzeilen + 1, 120, 2 * 1.5 + 4 + 2 * 4);
    expectRectangle(frames[3], 2.0, 2.5 + hzeilen + 0.5, 121, 2 * 1.5 + 4 + 2 * 4 + 1);
}

TEST_F(TabelleTest, ZeroMeanAndOneValue)
{
    VbArray2<Variant> single = cells({{7}});
    table.ELSB({20});
    table.ELMW({1});
    table.TABELLE(single, 1);
    VbArray2<Variant> stats = cells({{Variant()}, {Variant()}, {Variant()}});
    table.TABELLE(stats, 2);
    EXPECT_FLOAT_EQ(stats(0, 0).toSingle(), 7);
    EXPECT_FLOAT_EQ(stats(0, 1).toSingle(), 0);
    EXPECT_FLOAT_EQ(stats(0, 2).toSingle(), 0);

    table.ELSB({20});
    table.ELMW({1});
    VbArray2<Variant> zeroMean = cells({{2}, {-2}});
    table.TABELLE(zeroMean, 1);
    table.TABELLE(stats, 2);
    EXPECT_FLOAT_EQ(stats(0, 0).toSingle(), 0);
    EXPECT_NEAR(stats(0, 1).toSingle(), std::sqrt(8.0 / 1), 1e-5);
    EXPECT_EQ(stats(0, 2).text(), QStringLiteral("-")) << "no variation of a zero mean";
}

TEST_F(TabelleTest, StatisticsBeforeAnyBodyShowADash)
{
    table.ELSB({20, 20});
    table.ELMW({1, 0});
    VbArray2<Variant> stats = cells({{Variant(), QStringLiteral("a")}, {Variant(), QStringLiteral("b")}});
    table.TABELLE(stats, 2);
    EXPECT_EQ(stats(0, 0).text(), QStringLiteral("-"));
    EXPECT_EQ(stats(0, 1).text(), QStringLiteral("-"));
    EXPECT_EQ(texts(), (QStringList{"-", "a", "-", "b"}));
}

TEST_F(TabelleTest, TitleAboveAndFootnoteBelowTheBlocksDrawnLast)
{
    const DeviceFont font = arial8();
    table.ELSB({20});
    table.TITEL(QStringLiteral("Bodenkennwerte"));
    const DrawOp title = text(QStringLiteral("Bodenkennwerte"));
    EXPECT_NEAR(title.points[0].x(), 2.5, 1e-4);
    EXPECT_NEAR(title.points[0].y() + font.height(), 2.5 - 1.5 - 1.5, 1e-4);

    VbArray2<Variant> head = cells({{QStringLiteral("A")}});
    table.TABELLE(head, 0);
    VbArray2<Variant> body = cells({{1}, {2}});
    table.TABELLE(body, 1);
    table.FUSSNOTE(QStringLiteral("Fußnote"));
    const double hkopf = 3 + 4, hzeilen = 3 + 4 + 4;
    const DrawOp note = text(QStringLiteral("Fußnote"));
    EXPECT_NEAR(note.points[0].x(), 4, 1e-4);
    EXPECT_NEAR(note.points[0].y(), 2.5 + hkopf + hzeilen + 1.5 + 1.5, 1e-4);
    table.TITEL(Variant::Null);
    EXPECT_EQ(texts().count(QStringLiteral("Bodenkennwerte")), 1);
}

TEST_F(TabelleTest, WithoutColumnWidthsNothingIsDrawn)
{
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Angabe der Spaltenbreiten in Objekt picBILD20 fehlt !"),
                         QStringLiteral("Tabelle"));
    VbArray2<Variant> head = cells({{QStringLiteral("A")}});
    table.TABELLE(head, 0);
    EXPECT_TRUE(picture.ops().empty());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].buttons, Dialogs::OKOnly);
    EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Exclamation);
}

} // namespace
