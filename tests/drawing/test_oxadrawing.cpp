#include "Length.h"
#include "DeviceFont.h"
#include "PdfText.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

class OxaDrawingTest : public ::testing::Test {
protected:
    // Runs the driver; its exit status.
    int run(const QStringList& args)
    {
        QProcess driver;
        driver.start(QStringLiteral(OXA_BIN_DIR "/oxa-drawing"), args);
        EXPECT_TRUE(driver.waitForFinished(60000));
        output = QString::fromUtf8(driver.readAllStandardOutput());
        error = QString::fromUtf8(driver.readAllStandardError());
        return driver.exitCode();
    }

    static double mm(double points) { return Length::points(points).millimetres(); }
    // The height of a line of Arial (2288 units to 2048 the em) in mm.
    static double line(double size) { return Length::points(size * 2288 / 2048).millimetres(); }

    QTemporaryDir dir;
    QString output;
    QString error;
};

TEST_F(OxaDrawingTest, PrintsHeaderFooterAndTableOnAnA4LandscapePageWhereTheyBelong)
{
    const QString file = dir.filePath(QStringLiteral("seite.pdf"));
    ASSERT_EQ(run({QStringLiteral("pdf"), file}), 0) << error.toStdString();
    const PdfText pdf(file);
    ASSERT_EQ(pdf.pages().size(), 1u);
    EXPECT_NEAR(pdf.pages()[0].width, 841.89, 0.01);
    EXPECT_NEAR(pdf.pages()[0].height, 595.28, 0.01);

    const auto word = [&pdf](const char* text) {
        const PdfText::Word* w = pdf.find(QString::fromUtf8(text));
        EXPECT_TRUE(w) << "not printed: " << text;
        return w ? *w : PdfText::Word();
    };
    constexpr double tolerance = 0.15;
    // Header: heading at the 15 mm margins, data-set line 24 mm down, the
    // project ending at the right margin on the heading's bottom line.
    EXPECT_NEAR(mm(word("Velmora").left), 15, tolerance);
    EXPECT_NEAR(mm(word("Velmora").top), 15, tolerance);
    EXPECT_NEAR(mm(word("Datensatz").left), 15, tolerance);
    EXPECT_NEAR(mm(word("Datensatz").top), 24, tolerance);
    EXPECT_NEAR(mm(word("TE1234.56").right), 297 - 15, tolerance);
    EXPECT_NEAR(mm(word("TE1234.56").bottom), 15 + line(16), tolerance);
    // Footer: its first line ends 15 mm above the bottom edge, the second
    // below that.
    EXPECT_NEAR(mm(word("Bearbeiter:").left), 15, tolerance);
    EXPECT_NEAR(mm(word("Bearbeiter:").bottom), 210 - 15, tolerance);
    // Credit and copyright line start together, the wider ending at the
    // right margin.
    EXPECT_NEAR(word("Programmentwicklung:").left, word("Copyright").left, 0.01);
    double footerRight = 0;
    for (const PdfText::Word& w : pdf.words())
        if (mm(w.top) > 180)
            footerRight = std::max(footerRight, mm(w.right));
    EXPECT_NEAR(footerRight, 297 - 15, tolerance);
    EXPECT_NEAR(mm(word("Copyright").bottom), 210 - 15 + line(7), tolerance);
    EXPECT_NEAR(mm(word("14:05").bottom), 210 - 15 + line(7), tolerance);

    // Table at 12.5 + 2.5 mm from the left and 40 + 2.5 mm from the top,
    // rows of the height of Arial 8.
    const double x0 = 15, y0 = 42.5, ezh = line(8), erz = 1.5;
    EXPECT_NEAR(mm(word("Bodenkennwerte").left), x0, tolerance);
    EXPECT_NEAR(mm(word("Bodenkennwerte").bottom), y0 - erz - 1.5, tolerance);
    const PdfText::Word schicht = word("Schicht");
    EXPECT_NEAR(mm(schicht.left + schicht.right) / 2, x0 + 22 / 2.0, tolerance);
    EXPECT_NEAR(mm(schicht.top + schicht.bottom) / 2, y0 + erz + ezh - 1.5, tolerance);
    // "Wichte" is centred over the two columns its gap merges.
    const PdfText::Word wichte = word("Wichte");
    EXPECT_NEAR(mm(wichte.left + wichte.right) / 2, x0 + 22 + 26, tolerance);
    // First body row, 1 mm above its reference line; "18,0" under "#0.0"
    // in a 26 mm column has its decimal comma end at the decimal place,
    // (13 − 1.5) × (3 − 2) / 4 mm right of the centre.
    const double hkopf = 2 * erz + ezh + ezh;
    const PdfText::Word first = word("18,0");
    EXPECT_NEAR(mm(first.left) + DeviceFont().width(QStringLiteral("18,")), x0 + 22 + 13 + (13 - 1.5) * (3 - 2) / 4.0,
                tolerance);
    EXPECT_NEAR(mm(first.top + first.bottom) / 2, y0 + hkopf + erz + ezh - 1, tolerance);
    EXPECT_TRUE(pdf.find(QStringLiteral("Mittel")));
}

TEST_F(OxaDrawingTest, DrawsTheSamePageOnAPictureAndTheRecorder)
{
    const QString file = dir.filePath(QStringLiteral("seite.png"));
    ASSERT_EQ(run({QStringLiteral("picture"), file}), 0) << error.toStdString();
    const QImage image(file);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), Length::millimetres(297).roundedPixels(96));
    EXPECT_EQ(image.height(), Length::millimetres(210).roundedPixels(96));
    // The table's outer frame: its left line 0.5 mm left of the table.
    const auto px = [](double mm) { return Length::millimetres(mm).roundedPixels(96); };
    EXPECT_LT(qGray(image.pixel(px(14.5), px(60))), 128);
    EXPECT_EQ(image.pixel(px(13.5), px(60)), qRgb(255, 255, 255));

    ASSERT_EQ(run({QStringLiteral("record")}), 0) << error.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("text \"Velmora\" at 15.00,15.00 angle 0 font Arial 16 bold")))
        << output.left(2000).toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("text \"Datensatz WAND\" at 15.00,24.00")));
    EXPECT_TRUE(output.contains(QStringLiteral("rectangle 15.00,42.50 ")));

    EXPECT_EQ(run({QStringLiteral("pdf")}), 2);
    EXPECT_EQ(run({QStringLiteral("pdf"), dir.filePath(QStringLiteral("fehlt/seite.pdf"))}), 1);
}

} // namespace
