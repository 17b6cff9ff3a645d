#include "Colour.h"
#include "DeviceFont.h"
#include "DrawOp.h"
#include "ExpectError.h"
#include "PdfQueue.h"
#include "PdfText.h"
#include "PictureBox.h"
#include "PictureScrollBar.h"
#include "Printer.h"
#include "Recorder.h"

#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr double kDpi = 96;

QColor pixelAt(const PictureBox& picture, double xMm, double yMm)
{
    return picture.image().pixelColor(Length::millimetres(xMm).roundedPixels(kDpi),
                                      Length::millimetres(yMm).roundedPixels(kDpi));
}

// The box of every dark pixel within a region of an image.
QRect inkBounds(const QImage& image, const QRect& region)
{
    QRect ink;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST(DeviceFont, MeasuresArialWithItsOwnMetrics)
{
    // Arial (and Liberation Sans) at 2048 units to the em: "X" advances
    // 1366 units, a line is 1854 + 434 units high, the ascent 1854.
    DeviceFont font;
    const double em = Length::points(8).millimetres();
    EXPECT_NEAR(font.width(QStringLiteral("X")), em * 1366 / 2048, 0.01);
    EXPECT_NEAR(font.width(QStringLiteral("XXXXXXXXXX")), 10 * em * 1366 / 2048, 0.02);
    EXPECT_NEAR(font.height(), em * 2288 / 2048, 0.01);
    EXPECT_NEAR(font.ascent(), em * 1854 / 2048, 0.01);
    font.size = 16;
    font.bold = true;
    // Bold "X" is as wide as regular; "a" is 1139 units bold, 1139 regular.
    EXPECT_NEAR(font.width(QStringLiteral("X")), 2 * em * 1366 / 2048, 0.01);
    EXPECT_NEAR(font.height(), 2 * em * 2288 / 2048, 0.01);
}

TEST(Recorder, LogsEveryPrimitiveWithPenColourFillAndFont)
{
    Recorder recorder(Device::Kind::Picture, Length::millimetres(100), Length::millimetres(50));
    recorder.setPen(1, 2.6);
    recorder.setForeColor(colour::QBColor(12));
    recorder.line(1, 2, 3, 4);
    recorder.rectangle(10, 10, 5, 2);
    recorder.filledRectangle(0, 0, 1, 1);
    recorder.setFillStyle(Device::Solid);
    recorder.setFillColor(colour::RGB(0, 0, 255));
    recorder.circle(20, 20, 0.7);
    recorder.arc(20, 20, 5, 0, 1.5);
    recorder.polygon({{0, 0}, {1, 0}, {0, 1}});
    recorder.point(7, 8);
    DeviceFont font;
    font.size = 10;
    font.bold = true;
    recorder.setDrawFont(font);
    recorder.moveTo(15, 30);
    recorder.print(QStringLiteral("Wand"), 90);
    recorder.print(QString());

    const QStringList expected = {
        "line 1.00,2.00 3.00,4.00 pen 1/3 colour #0000ff",
        "rectangle 10.00,10.00 15.00,12.00 pen 1/3 colour #0000ff",
        "rectangle 0.00,0.00 1.00,1.00 pen 1/3 colour #0000ff fill #0000ff",
        "circle 20.00,20.00 r 0.70 pen 1/3 colour #0000ff fill #ff0000",
        "arc 20.00,20.00 r 5.00 from 0.0000 to 1.5000 pen 1/3 colour #0000ff",
        "polygon 0.00,0.00 1.00,0.00 0.00,1.00 pen 1/3 colour #0000ff",
        "point 7.00,8.00 pen 1/3 colour #0000ff",
        "text \"Wand\" at 15.00,30.00 angle 90 font Arial 10 bold colour #0000ff",
    };
    EXPECT_EQ(recorder.log(), expected);
}

TEST(Device, PensAreWholePixelsAndAtLeastOne)
{
    Recorder recorder(Device::Kind::Printer, Length::millimetres(297), Length::millimetres(210), 600);
    EXPECT_NEAR(recorder.pixelsPerMillimetre(), 600 / 25.4, 1e-9);
    const std::pair<double, int> cases[] = {{0, 1}, {0.4, 1}, {1.5, 2}, {2.5, 2}, {5.9, 6}, {1e9, 32767}};
    for (const auto& [width, pixels] : cases) {
        recorder.setPen(0, width);
        EXPECT_EQ(recorder.penWidth(), pixels) << width;
    }
}

TEST(DrawOp, ThinDashesKeepTheirScreenLengthOnAFinerDevice)
{
    // A dashed line 20 mm long with the thinnest pen, painted at the
    // screen's resolution and at a printer's: both show about as many dashes,
    // each a millimetre or so long.
    for (const double dpi : {96.0, 1200.0}) {
        SCOPED_TRACE(dpi);
        const double pxmm = dpi / 25.4;
        QImage bild(static_cast<int>(25 * pxmm), static_cast<int>(4 * pxmm), QImage::Format_RGB32);
        bild.fill(Qt::white);
        DrawOp op;
        op.points = {{2, 2}, {22, 2}};
        op.penStyle = 1;
        QPainter painter(&bild);
        op.paint(painter, dpi);
        painter.end();
        const int y = static_cast<int>(std::lround(2 * pxmm));
        int striche = 0;
        bool vorher = false;
        for (int x = 0; x < bild.width(); ++x) {
            const bool schwarz = qGray(bild.pixel(x, y)) < 128;
            striche += schwarz && !vorher;
            vorher = schwarz;
        }
        EXPECT_GE(striche, 10);
        EXPECT_LE(striche, 15);
    }
}

TEST(PictureBox, KeepsItsDrawingAtMillimetrePositions)
{
    PictureBox picture(nullptr, kDpi);
    picture.place(Length::millimetres(0), Length::millimetres(0), Length::millimetres(100), Length::millimetres(60));
    EXPECT_NEAR(picture.scaleWidth().millimetres(), 100, 0.2);
    picture.setBackColor(colour::RGB(255, 255, 255));
    picture.setForeColor(colour::RGB(255, 0, 0));
    picture.line(10, 20, 90, 20);
    // A line of no length leaves no mark.
    picture.line(30, 50, 30, 50);
    picture.setForeColor(colour::RGB(0, 0, 255));
    picture.filledRectangle(50, 40, 10, 10);
    DeviceFont font;
    font.size = 20;
    picture.setDrawFont(font);
    picture.setForeColor(0);
    picture.moveTo(10, 30);
    picture.print(QStringLiteral("MMMM"));

    EXPECT_EQ(pixelAt(picture, 50, 20), QColor(255, 0, 0));
    EXPECT_EQ(pixelAt(picture, 50, 25), QColor(255, 255, 255));
    EXPECT_EQ(pixelAt(picture, 30, 50), QColor(255, 255, 255));
    EXPECT_EQ(pixelAt(picture, 55, 45), QColor(0, 0, 255));
    // The text's top left corner stands at the current position: the ink
    // of its capitals (1466 units high in 2048) ends on the baseline, the
    // ascent below that corner, and starts at the corner's left edge.
    const auto px = [](double mm) { return Length::millimetres(mm).roundedPixels(kDpi); };
    const QRect ink = inkBounds(picture.image(), QRect(QPoint(px(5), px(25)), QPoint(px(48), px(39))));
    const double baseline = 30 + font.ascent();
    const double capHeight = Length::points(20).millimetres() * 1466 / 2048;
    EXPECT_NEAR(Length::pixels(ink.top(), kDpi).millimetres(), baseline - capHeight, 0.3);
    EXPECT_NEAR(Length::pixels(ink.bottom() + 1, kDpi).millimetres(), baseline, 0.3);
    EXPECT_NEAR(Length::pixels(ink.left(), kDpi).millimetres(), 10, 0.7);

    // What the widget shows is its drawing.
    const QImage shown = picture.grab().toImage();
    EXPECT_EQ(shown.pixelColor(Length::millimetres(50).roundedPixels(kDpi), Length::millimetres(20).roundedPixels(kDpi)),
              QColor(255, 0, 0));

    // A larger picture keeps what it shows, also after it was smaller for a
    // while; Cls clears to the back colour.
    picture.place(Length::millimetres(0), Length::millimetres(0), Length::millimetres(30), Length::millimetres(0));
    picture.place(Length::millimetres(0), Length::millimetres(0), Length::millimetres(120), Length::millimetres(70));
    EXPECT_EQ(pixelAt(picture, 50, 20), QColor(255, 0, 0));
    EXPECT_EQ(pixelAt(picture, 110, 65), QColor(255, 255, 255));
    picture.moveTo(3, 4);
    picture.Cls();
    EXPECT_EQ(pixelAt(picture, 50, 20), QColor(255, 255, 255));
    EXPECT_EQ(picture.currentX(), 0);
    EXPECT_EQ(picture.currentY(), 0);
}

TEST(PictureScrollBar, LaysItselfOutInMillimetresInsideItsPicture)
{
    PictureBox picture(nullptr, kDpi);
    picture.place(Length::millimetres(0), Length::millimetres(0), Length::millimetres(100), Length::millimetres(60));
    PictureScrollBar bar(picture, Qt::Vertical);
    bar.place(Length::millimetres(80), Length::millimetres(10), Length::millimetres(5), Length::millimetres(40));
    EXPECT_EQ(bar.widget()->parentWidget(), &picture);
    EXPECT_EQ(bar.widget()->geometry(), QRect(Length::millimetres(80).roundedPixels(kDpi),
                                              Length::millimetres(10).roundedPixels(kDpi),
                                              Length::millimetres(5).roundedPixels(kDpi),
                                              Length::millimetres(40).roundedPixels(kDpi)));
    EXPECT_NEAR(bar.height().millimetres(), 40, 25.4 / kDpi);
    bar.setRange(0, 10000);
    bar.setSteps(2000, 300);
    EXPECT_EQ(bar.widget()->pageStep(), 2000);
    EXPECT_EQ(bar.widget()->singleStep(), 300);
    bar.widget()->setValue(5000);
    EXPECT_EQ(bar.value(), 5000);
    EXPECT_EQ(bar.maximum(), 10000);
    // Its own visibility counts, shown or not its picture is.
    EXPECT_TRUE(bar.visible());
    bar.setVisible(false);
    EXPECT_FALSE(bar.visible());
}

class PrinterTest : public ::testing::Test {
protected:
    Dialogs::PrintChoice pdf() const
    {
        Dialogs::PrintChoice choice;
        choice.pdfFile = dir.filePath(QStringLiteral("seite.pdf"));
        return choice;
    }
    QTemporaryDir dir;
};

TEST_F(PrinterTest, SendsEachDocumentAsOneA4LandscapePageAtEndDoc)
{
    Printer printer(pdf());
    EXPECT_NEAR(printer.scaleWidth().millimetres(), 297, 0.01);
    EXPECT_NEAR(printer.scaleHeight().millimetres(), 210, 0.01);
    EXPECT_EQ(printer.kind(), Device::Kind::Printer);

    printer.moveTo(20, 30);
    printer.print(QStringLiteral("Erste"));
    EXPECT_FALSE(QFile::exists(pdf().pdfFile)) << "nothing is sent before EndDoc";
    printer.EndDoc();
    PdfText first(pdf().pdfFile);
    ASSERT_EQ(first.pages().size(), 1u);
    EXPECT_NEAR(first.pages()[0].width, 841.89, 0.01);
    EXPECT_NEAR(first.pages()[0].height, 595.28, 0.01);
    const PdfText::Word* word = first.find(QStringLiteral("Erste"));
    ASSERT_TRUE(word);
    EXPECT_NEAR(Length::points(word->left).millimetres(), 20, 0.1);
    EXPECT_NEAR(Length::points(word->top).millimetres(), 30, 0.1);
    EXPECT_EQ(PdfText::title(pdf().pdfFile), std::nullopt) << "a document without a name has no title";

    // A document dropped by KillDoc is never sent; an empty one sends
    // nothing; the next document is a page of its own.
    printer.moveTo(20, 30);
    printer.print(QStringLiteral("Verworfen"));
    printer.KillDoc();
    printer.EndDoc();
    printer.moveTo(100, 100);
    printer.print(QStringLiteral("Zweite"));
    printer.setDocumentName(QStringLiteral("BSP1-Seite2"));
    printer.EndDoc();
    EXPECT_EQ(printer.documents(), 2);
    EXPECT_EQ(PdfText::title(pdf().pdfFile), QStringLiteral("BSP1-Seite2"));

    PdfText both(pdf().pdfFile);
    ASSERT_EQ(both.pages().size(), 2u);
    EXPECT_FALSE(both.find(QStringLiteral("Verworfen")));
    ASSERT_TRUE(both.find(QStringLiteral("Erste")));
    EXPECT_EQ(both.find(QStringLiteral("Erste"))->page, 0);
    ASSERT_TRUE(both.find(QStringLiteral("Zweite")));
    EXPECT_EQ(both.find(QStringLiteral("Zweite"))->page, 1);
}

TEST_F(PrinterTest, NewPageStartsAFurtherSheetOfTheSameDocument)
{
    Printer printer(pdf());
    // Two sheets of a document, with a word on each, the second further
    // down and right.
    const auto zweiBlaetter = [&](const char* erstes, const char* zweites) {
        printer.moveTo(20, 30);
        printer.print(QString::fromLatin1(erstes));
        printer.NewPage();
        printer.moveTo(40, 50);
        printer.print(QString::fromLatin1(zweites));
    };
    // A document dropped by KillDoc goes with all its sheets.
    zweiBlaetter("Blatt1", "Blatt2");
    printer.KillDoc();
    printer.EndDoc();
    EXPECT_EQ(printer.documents(), 0);
    EXPECT_FALSE(QFile::exists(pdf().pdfFile));

    zweiBlaetter("Erstes", "Zweites");
    printer.EndDoc();
    // The next document follows in the same file.
    printer.moveTo(60, 70);
    printer.print(QStringLiteral("Drittes"));
    printer.EndDoc();
    EXPECT_EQ(printer.documents(), 2);

    PdfText text(pdf().pdfFile);
    ASSERT_EQ(text.pages().size(), 3u);
    int seite = 0;
    for (const char* wort : {"Erstes", "Zweites", "Drittes"}) {
        const PdfText::Word* w = text.find(QString::fromLatin1(wort));
        ASSERT_TRUE(w) << wort;
        EXPECT_EQ(w->page, seite) << wort;
        EXPECT_NEAR(Length::points(w->left).millimetres(), 20 + 20 * seite, 0.1) << wort;
        EXPECT_NEAR(Length::points(w->top).millimetres(), 30 + 20 * seite, 0.1) << wort;
        ++seite;
    }
    for (const PdfText::Page& p : text.pages()) {
        EXPECT_NEAR(p.width, 841.89, 0.01);
        EXPECT_NEAR(p.height, 595.28, 0.01);
    }
}

// A printer by its name (the queue's backend writes each job as a PDF file):
// the sheets of a document go out as one job, in their order.
TEST_F(PrinterTest, ANamedPrinterGetsTheSheetsOfADocumentAsOneJob)
{
    if (!PdfQueue::available())
        GTEST_SKIP() << "no CUPS queue " << PdfQueue::name().toStdString()
                     << " could be set up here (scripts/test sets it up where it can)";
    Dialogs::PrintChoice choice;
    choice.printer = PdfQueue::name();
    Printer printer(choice);
    const QString title = QStringLiteral("Zwei Blaetter ") + PdfQueue::uniqueWord();
    printer.setDocumentName(title);
    printer.moveTo(20, 30);
    printer.print(QStringLiteral("Erstes"));
    printer.NewPage();
    printer.line(20, 30, 100, 100);
    printer.EndDoc();

    // The queue's files keep no text to read back: the sheets are counted.
    const QString job = PdfQueue::job(title);
    ASSERT_FALSE(job.isEmpty()) << "no job titled " << title.toStdString();
    const PdfText text(job);
    QFile::remove(job);
    EXPECT_EQ(text.pages().size(), 2u);
}

TEST_F(PrinterTest, ATargetThatCannotBeWrittenIsAnErrorAndThePageStays)
{
    Dialogs::PrintChoice choice;
    choice.pdfFile = dir.filePath(QStringLiteral("fehlt/seite.pdf"));
    Printer printer(choice);
    printer.moveTo(10, 10);
    printer.print(QStringLiteral("Text"));
    expectError(RuntimeError::PathFileAccess, [&] { printer.EndDoc(); });
    EXPECT_EQ(printer.documents(), 0);
}

} // namespace
