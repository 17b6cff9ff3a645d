/*
 * Renders one plot through clsGRAFIK on four devices: a PictureBox image, a Printer whose PDF
 * pdftoppm turns into a 96 dpi image, and two Recorders. Both images must show dark and light
 * pixels at the same world points, and the screen and printer Recorders must log the same drawing.
 * The G0 row added in SetUp matches the EID and EIDOBJEKT set in draw(). pdftoppm must be on the
 * path.
 */
#include "Colour.h"
#include "PictureBox.h"
#include "Printer.h"
#include "ProjectFixture.h"
#include "Recorder.h"
#include "clsGRAFIK.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// A plot of 200 × 150 mm at (40, 30) on an A4 landscape page: axes with
// grid and labels, a polyline with every point symbol, a staircase, an arc
// with an arrowhead and each drawing symbol. The pictures it renders are
// left beside the test binaries for a person to look at.
class PlotPictureTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // RL 15 and RO 5 are the offsets used in at(). With RR 5 and RU 15 as well, the plot is
        // 200 − 20 = 180 mm wide and 150 − 20 = 130 mm high, for XMAX 10 and YMAX 100.
        db.run(QStringLiteral("INSERT INTO G0 (ID, IDOBJEKT, OX, OY, RL, RR, RO, RU, XMAX, YMAX, MSP) "
                              "VALUES (1, 11, 1, 1, 15, 5, 5, 15, 10, 100, 0.5)"));
    }

    // SKALEN(0) comes after every E… setter and before any drawing call. Every device is given the
    // identical sequence.
    static void draw(Device& device)
    {
        clsGRAFIK g;
        g.EID(1);
        g.EIDOBJEKT(11);
        g.EOBJEKT(&device);
        g.EXDL(40);
        g.EYDO(30);
        g.ELX(200);
        g.ELY(150);
        g.ELXMIN({0, 10});
        g.ELXDIFF({10});
        g.ELXIT({10});
        g.ELXGIT({5});
        g.ELYMIN({0, 100});
        g.ELYDIFF({100});
        g.ELYIT({10});
        g.ELYGIT({10});
        g.ELYZL({5});
        g.ETEXTX(QStringLiteral("x [m]"));
        g.ETEXTY(QStringLiteral("p [kN/m{h,1}2]"));
        g.SKALEN(0);

        float width = 0.35f;
        g.LINIENEINSTELLUNGEN(0, width, colour::QBColor(1));
        std::vector<float> X{1, 2, 3, 4, 5, 6, 7};
        std::vector<float> Y{20, 35, 30, 50, 45, 60, 70};
        QString label = QStringLiteral("e{t,1}ah");
        // Each symbol from 0 to 6 marks one point of the polyline, drawn alone and so without a
        // line. The labelled polyline follows.
        for (std::int16_t symbol = 0; symbol <= 6; ++symbol) {
            std::vector<float> x{X[static_cast<std::size_t>(symbol)]};
            std::vector<float> y{Y[static_cast<std::size_t>(symbol)]};
            QString none;
            g.POLYGON(x, y, -2, symbol, 0, none, 0, 0, 0);
        }
        g.POLYGON(X, Y, 0, 0, 0, label, 3, 1, 0);

        width = 0;
        g.LINIENEINSTELLUNGEN(0, width, colour::QBColor(9));
        // EPTYP is set back to 0 once the staircase is drawn, so it does not shape the calls after
        // it.
        g.EPTYP(4);
        std::vector<float> sx{6, 7, 8, 9};
        std::vector<float> sy{10, 15, 12, 18};
        QString none;
        g.POLYGON(sx, sy, 0, 0, 0, none, 0, 0, 0);
        g.EPTYP(0);

        width = 0.5f;
        g.LINIENEINSTELLUNGEN(0, width, colour::QBColor(5));
        float end = static_cast<float>(std::numbers::pi * 1.5);
        g.KREIS(8.5f, 75, 1, 0, end, 1, 0);

        width = 0;
        g.LINIENEINSTELLUNGEN(0, width, 0);
        g.GELAENDESCHRAFFUR(1, 90, 1.5f, 5, 0, 2);
        float DH = 8;
        g.KOTENDREIECK(6, 90, DH, 0, 1, 3);
        std::array<std::array<float, 2>, 4> P{};
        P[0] = {5, 5};
        P[2] = {3, 6};
        g.LASTFLAECHEN({1, 4}, {75, 75}, P, 6);
        g.SCHNITTKRAFT(7.5f, 40, 9.5f, 40, 8, 1, 1);
    }

    // The device millimetres of world (x, y) in this plot: 180 mm for 10
    // units across, 130 mm for 100 up.
    static QPointF at(double x, double y) { return {40 + 15 + x * 18, 30 + 5 + (100 - y) * 1.3}; }

    // Whether the pixel at (x, y) mm is dark, or of the colour.
    static bool dark(const QImage& image, QPointF mm)
    {
        return qGray(image.pixel(Length::millimetres(mm.x()).roundedPixels(96),
                                 Length::millimetres(mm.y()).roundedPixels(96)))
               < 160;
    }
};

TEST_F(PlotPictureTest, RendersAlikeOnScreenOnPaperAndInTheRecorder)
{
    // The screen picture covers the whole A4 landscape page at 96 dpi on white. Its image is saved
    // beside the binaries.
    PictureBox page(nullptr, 96);
    page.setObjectName(QStringLiteral("picBILD11"));
    page.place(Length::millimetres(0), Length::millimetres(0), Length::millimetres(297), Length::millimetres(210));
    page.setBackColor(0xFFFFFF);
    draw(page);
    const QString png = QStringLiteral(OXA_BIN_DIR "/plot-picture.png");
    ASSERT_TRUE(page.image().save(png));
    dialogs.verifyConsumed();

    Dialogs::PrintChoice target;
    target.pdfFile = QStringLiteral(OXA_BIN_DIR "/plot-picture.pdf");
    {
        // The printer's scope ends after EndDoc, before pdftoppm reads the PDF.
        Printer printer(target);
        draw(printer);
        printer.EndDoc();
    }
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"),
                                                QStringLiteral("-singlefile"), target.pdfFile,
                                                QStringLiteral(OXA_BIN_DIR "/plot-picture-pdf")});
    ASSERT_TRUE(pdftoppm.waitForFinished(60000));
    ASSERT_EQ(pdftoppm.exitCode(), 0) << pdftoppm.readAllStandardError().toStdString();
    const QImage paper(QStringLiteral(OXA_BIN_DIR "/plot-picture-pdf.png"));
    ASSERT_FALSE(paper.isNull());

    // Both images face the same checks. For example, at(2.5, 0) is (40 + 15 + 45, 30 + 5 + 130) =
    // (100, 165) mm, on the x axis. Grid lines stand only at every second tick, so x = 4 is dark
    // and x = 5 is not.
    for (const QImage* image : {&page.image(), &paper}) {
        SCOPED_TRACE(image == &paper ? "paper" : "screen");
        EXPECT_TRUE(dark(*image, at(2.5, 0))) << "x axis";
        EXPECT_TRUE(dark(*image, at(0, 33))) << "y axis";
        EXPECT_TRUE(dark(*image, at(4, 15))) << "grid line at x = 4";
        EXPECT_FALSE(dark(*image, at(5, 15))) << "grid lines only at every second tick";
        EXPECT_TRUE(dark(*image, at(2, 35))) << "filled square of point 2";
        const QPointF circle = at(4, 50);
        EXPECT_TRUE(dark(*image, circle)) << "filled circle of point 4";
        EXPECT_FALSE(dark(*image, at(1.5, 95))) << "above the ground line";
        EXPECT_FALSE(dark(*image, at(9.7, 95))) << "outside the plot";
    }

    Recorder screen(Device::Kind::Picture, Length::millimetres(297), Length::millimetres(210), 96);
    Recorder print(Device::Kind::Printer, Length::millimetres(297), Length::millimetres(210), 96);
    draw(screen);
    draw(print);
    // Equal logs show that the device kind changes nothing in what is drawn.
    EXPECT_EQ(screen.log(), print.log());
    EXPECT_GT(screen.ops().size(), 200u);
    EXPECT_TRUE(screen.findText(QStringLiteral("x [m]")));
    EXPECT_TRUE(screen.findText(QStringLiteral("40")));
}

} // namespace
