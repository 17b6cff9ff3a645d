// The oxa-pages driver on the demo data set: every loaded page (or page 1
// alone) as a picture of its window and as an A4 landscape PDF, its boxes as
// lines, its exit status.

#include "../calc/CalcFixture.h"
#include "PdfText.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

class OxaPagesTest : public CalcFixture {
protected:
    // The demo project's data set as data set 1.
    void demo()
    {
        QFile file(QStringLiteral(OXA_SOURCE_DIR "/resources/demo.sql"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        db.run(QString::fromUtf8(file.readAll()));
    }

    // Runs the driver on the test's database, closed meanwhile; the exit
    // status.
    int run(QStringList args)
    {
        cnn.close();
        QProcess pages;
        pages.start(QStringLiteral(OXA_BIN_DIR "/oxa-pages"), args);
        EXPECT_TRUE(pages.waitForFinished(60000));
        error_ = QString::fromUtf8(pages.readAllStandardError());
        cnn.open(db.path());
        return pages.exitCode();
    }

    static double mm(double points) { return points * 25.4 / 72; }

    QTemporaryDir out;
    QString error_;
};

TEST_F(OxaPagesTest, NeuberechnenWritesPage2AsPictureAndA4LandscapePdf)
{
    demo();
    ASSERT_EQ(run({db.path(), QStringLiteral("1"), out.path()}), 0) << error_.toStdString();
    EXPECT_EQ(number(QStringLiteral("SELECT BONEU FROM A1 WHERE ID=1")), 0);

    const QImage bild(out.filePath(QStringLiteral("page2.png")));
    ASSERT_FALSE(bild.isNull());
    // The window of an A4 landscape page at 96 dpi.
    EXPECT_NEAR(bild.width(), 297 / 25.4 * 96, 2);
    EXPECT_NEAR(bild.height(), 210 / 25.4 * 96, 2);

    const PdfText pdf(out.filePath(QStringLiteral("page2.pdf")));
    ASSERT_EQ(pdf.pages().size(), 1u);
    EXPECT_NEAR(mm(pdf.pages()[0].width), 297, 0.5);
    EXPECT_NEAR(mm(pdf.pages()[0].height), 210, 0.5);
    EXPECT_NE(pdf.find(QStringLiteral("BSP1")), nullptr);
}

TEST_F(OxaPagesTest, WritesEveryPageThatPage2Loaded)
{
    // The demo's plane-slip method has pages 3 and 4; the at-rest method
    // page 3 alone. The general theory in 40 depth steps has more rows than
    // page 3's pictures hold: its file has a further sheet.
    struct Fall {
        const char* BVERF;
        int NY;
        bool seite4;
        std::size_t blaetter3;
    };
    demo();
    for (const Fall f : {Fall{"KE", 10, true, 1}, Fall{"E0", 10, false, 1}, Fall{"AE", 40, true, 2}}) {
        SCOPED_TRACE(f.BVERF);
        db.run(QStringLiteral("UPDATE E2 SET BVERF = '%1', NY = %2;").arg(QLatin1String(f.BVERF)).arg(f.NY));
        QTemporaryDir ziel;
        ASSERT_EQ(run({db.path(), QStringLiteral("1"), ziel.path()}), 0) << error_.toStdString();
        for (const char* name : {"page3.png", "page3.pdf"})
            EXPECT_TRUE(QFile::exists(ziel.filePath(QString::fromLatin1(name)))) << name;
        for (const char* name : {"page4.png", "page4.pdf"})
            EXPECT_EQ(QFile::exists(ziel.filePath(QString::fromLatin1(name))), f.seite4) << name;
        const PdfText seite3(ziel.filePath(QStringLiteral("page3.pdf")));
        ASSERT_EQ(seite3.pages().size(), f.blaetter3);
        EXPECT_NE(seite3.find(f.seite4 ? QStringLiteral("Erddruckbeiwerte") : QStringLiteral("Ruhedruck")), nullptr);
        if (f.seite4) {
            const PdfText seite4(ziel.filePath(QStringLiteral("page4.pdf")));
            EXPECT_EQ(seite4.pages().size(), 1u);
            EXPECT_NE(seite4.find(QStringLiteral("Streifenlasten")), nullptr);
        }
    }
}

TEST_F(OxaPagesTest, BerechnenShowsTheStoredResultsAndKeepsA1)
{
    demo();
    ASSERT_EQ(run({db.path(), QStringLiteral("1"), out.path()}), 0) << error_.toStdString();
    db.run(QStringLiteral("UPDATE A1 SET BO0 = 1 WHERE ID = 1;"));
    QFile::remove(out.filePath(QStringLiteral("page2.pdf")));

    ASSERT_EQ(run({db.path(), QStringLiteral("1"), out.path(), QStringLiteral("--berechnen")}), 0)
        << error_.toStdString();
    EXPECT_TRUE(QFile::exists(out.filePath(QStringLiteral("page2.pdf"))));
    EXPECT_EQ(number(QStringLiteral("SELECT BO0 FROM A1 WHERE ID=1")), 1);
}

TEST_F(OxaPagesTest, EingabegrafikWritesPage1AloneFromTheStoredInput)
{
    demo();
    ASSERT_EQ(run({db.path(), QStringLiteral("1"), out.path(), QStringLiteral("--eingabegrafik")}), 0)
        << error_.toStdString();
    // Nothing was calculated, and no other page written.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A2 WHERE ID=1")), 0);
    EXPECT_FALSE(QFile::exists(out.filePath(QStringLiteral("page2.png"))));

    const QImage bild(out.filePath(QStringLiteral("page1.png")));
    ASSERT_FALSE(bild.isNull());
    EXPECT_NEAR(bild.width(), 297 / 25.4 * 96, 2);
    EXPECT_NEAR(bild.height(), 210 / 25.4 * 96, 2);
    const PdfText pdf(out.filePath(QStringLiteral("page1.pdf")));
    ASSERT_EQ(pdf.pages().size(), 1u);
    EXPECT_NEAR(mm(pdf.pages()[0].width), 297, 0.5);
    EXPECT_NE(pdf.find(QStringLiteral("Teilsicherheitsbeiwerte")), nullptr);
    EXPECT_NE(pdf.find(QStringLiteral("1/4")), nullptr);
}

// Stored rows the pages can't use end the run with the box and exit 1; a
// depth far below 0 ends the run as any other.
TEST_F(OxaPagesTest, UnusableStoredRowsEndWithABoxAndFarDepthsEndAtAll)
{
    demo();
    ASSERT_EQ(run({db.path(), QStringLiteral("1"), out.path()}), 0) << error_.toStdString();
    db.run(QStringLiteral("UPDATE A2 SET I1 = -5 WHERE ID = 1 AND I1 = 0;"));
    EXPECT_EQ(run({db.path(), QStringLiteral("1"), out.path(), QStringLiteral("--berechnen")}), 1);
    EXPECT_TRUE(error_.contains(QStringLiteral("BOX\toxa-pages\tFehler in oxa-pages, Nr. 9"))) << error_.toStdString();

    db.run(QStringLiteral("UPDATE E2 SET ZKORR = 9e6; UPDATE E3_2 SET Z = Z + 9e6;"));
    EXPECT_EQ(run({db.path(), QStringLiteral("1"), out.path()}), 0) << error_.toStdString();
}

TEST_F(OxaPagesTest, ARefusedDataSetPrintsItsBoxAndExits1)
{
    DataSet s;
    s.BVERF = QStringLiteral("KR");
    store(s);
    EXPECT_EQ(run({db.path(), QStringLiteral("1"), out.path()}), 1);
    const QStringList lines = error_.split(u'\n');
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const QString& line) { return line.startsWith(QLatin1String("BOX\tHinweis\t")); }))
        << error_.toStdString();
    EXPECT_FALSE(QFile::exists(out.filePath(QStringLiteral("page2.png"))));

    const QStringList wrong[] = {{},
                                 {db.path()},
                                 {db.path(), QStringLiteral("x"), out.path()},
                                 {db.path(), QStringLiteral("7"), out.path()},
                                 {db.path(), QStringLiteral("1"), out.path(), QStringLiteral("--berechnen"),
                                  QStringLiteral("--eingabegrafik")}};
    for (const QStringList& args : wrong)
        EXPECT_EQ(run(args), 2) << args.join(u' ').toStdString();
}

} // namespace
