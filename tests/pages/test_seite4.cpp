// Output page 4: its three tables per method, their empty and scrolled
// states and its printout.

#include "PictureScrollBar.h"
#include "TabellenFixture.h"
#include "clsKOPFFUSS.h"

#include <QScrollBar>
#include <array>

namespace {

class Seite4Test : public TabellenFixture {
protected:
    // Prints page 4 and gives the body lines of pictures 30 (upper left),
    // 32 (upper right) and 31 (below) on paper: the tables start 2.5 mm
    // inside their pictures moved by (-2.5, 7), their bodies 18.5 mm below
    // the pictures' tops.
    void drucken(mdiSEITE3& vierte)
    {
        const QString datei = druckenNachPdf(QStringLiteral("seite4.pdf"));
        vierte.DRUCKEN();
        pdf = std::make_unique<PdfText>(datei);
        bild30 = zeilen(*pdf, 14, 110, 55.5, 103);
        bild32 = zeilen(*pdf, 111, 260, 55.5, 103);
        bild31 = zeilen(*pdf, 14, 260, 123, 171);
    }

    // A row of picture 31 as it should read: the strip's number, the
    // piece's edges and ordinates and its pressure figure.
    static QStringList stueckzeile(int streifen, const DataSet::Piece& p, const std::vector<double>& figur)
    {
        QStringList zeile{QString::number(streifen)};
        for (const double v : {p.x0, p.x1, p.pv0, p.pv1, p.ph0, p.ph1})
            zeile << zahl(v, 2);
        for (const double v : figur)
            zeile << zahl(v, 2);
        return zeile;
    }

    std::unique_ptr<PdfText> pdf;
    std::vector<QStringList> bild30, bild31, bild32;
};

// Two strips of the input, cut into two pieces each.
DataSet streifenlasten()
{
    DataSet s;
    s.strips = {{1, 3, 10, 20, 0, 2}, {4, 5.5, 15, 15, 1.5, 1.5}};
    s.pieces = {{1, 2, 10, 15, 0, 1}, {2, 3, 15, 20, 1, 2}, {4, 4.75, 15, 15, 1.5, 1.5}, {4.75, 5.5, 15, 15, 1.5, 1.5}};
    return s;
}

} // namespace

TEST_F(Seite4Test, ConventionalMethodShowsPressureFromSelfWeightThePiecesAndTheStrips)
{
    ASSERT_TRUE(calculate(streifenlasten()));
    db.run(QStringLiteral("UPDATE E5_3 SET SNR = I1 / 2;"
                          "UPDATE E1 SET KOM = 'K'; DELETE FROM A1; INSERT INTO A1 (ID, BONEU) VALUES (1, 1);"));
    context.progress.clear();
    seiteLaden();
    mdiSEITE3* vierte = folgeseite<mdiSEITE3>("mdiSEITE3");
    ASSERT_NE(vierte, nullptr);
    EXPECT_EQ(context.progress, (std::vector<int>{5, 10, 20, 30, 40, 45, 55, 60, 65, 75, 85, 95}));
    EXPECT_EQ(vierte->KOPFFUSSOBJEKT()->SEITE(), 4);
    EXPECT_EQ(vierte->KOPFFUSSOBJEKT()->SEITENANZAHL(), 4);
    drucken(*vierte);

    // Picture 30: both ordinates of every point.
    const auto a5 = werte(QStringLiteral("SELECT Z, OUE, EEG, EEGH, EEGV FROM A5 WHERE ID = 1 ORDER BY I1, OUE"));
    ASSERT_GE(a5.size(), 4u);
    ASSERT_EQ(bild30.size(), a5.size());
    for (std::size_t r = 0; r < a5.size(); ++r)
        EXPECT_EQ(bild30[r], (QStringList{zahl(a5[r][0], 2), a5[r][1] != 0 ? "u" : "o", zahl(a5[r][2], 2),
                                          zahl(a5[r][3], 2), zahl(a5[r][4], 2)}))
            << r;
    EXPECT_NE(pdf->find(QStringLiteral("(Eigengewicht")), nullptr);

    // Picture 31: the pieces with the strip they come from and their
    // pressure figures.
    const DataSet s = streifenlasten();
    const auto a6 = werte(QStringLiteral("SELECT ZO, ZU, ESO, ESOH, ESOV, ESU, ESUH, ESUV FROM A6 WHERE ID = 1 "
                                         "ORDER BY I1"));
    ASSERT_EQ(a6.size(), 4u);
    ASSERT_EQ(bild31.size(), 4u);
    for (std::size_t r = 0; r < 4; ++r)
        EXPECT_EQ(bild31[r], stueckzeile(static_cast<int>(r / 2), s.pieces[r], a6[r])) << r;

    // Picture 32: the strips as entered, numbered without decimals.
    ASSERT_EQ(bild32.size(), 2u);
    for (std::size_t r = 0; r < 2; ++r) {
        const DataSet::Piece& p = s.strips[r];
        QStringList soll{QString::number(r)};
        for (const double v : {p.x0, p.x1, p.pv0, p.pv1, p.ph0, p.ph1})
            soll << zahl(v, 2);
        EXPECT_EQ(bild32[r], soll) << r;
    }
}

TEST_F(Seite4Test, PassivePressureShowsNoStripLoadsItsFormHides)
{
    // Strips kept from an active data set: the pieces and the strips show
    // the form's one strip of zeros, as without them.
    const auto tabellen = [&](const DataSet& s) {
        mdiSEITE3& vierte = seite4(s);
        drucken(vierte);
        return std::make_pair(bild31, bild32);
    };
    DataSet ohne;
    ohne.ETYP = QStringLiteral("PE");
    ohne.DE = -10;
    DataSet mit = streifenlasten();
    mit.ETYP = ohne.ETYP;
    mit.DE = ohne.DE;
    const auto ohneStreifen = tabellen(ohne);
    ASSERT_EQ(ohneStreifen.first.size(), 1u);
    ASSERT_EQ(ohneStreifen.second.size(), 1u);
    EXPECT_EQ(tabellen(mit), ohneStreifen);
}

TEST_F(Seite4Test, GeneralMethodShowsTheSlipSurfacesAndHidesThePieces)
{
    DataSet s = streifenlasten();
    s.BVERF = QStringLiteral("AE");
    mdiSEITE3& vierte = seite4(s);
    // Page 4 moves the progress through 85 although it draws no picture 31.
    ASSERT_GE(context.progress.size(), 4u);
    EXPECT_EQ(std::vector<int>(context.progress.end() - 4, context.progress.end()), (std::vector<int>{65, 75, 85, 95}));
    EXPECT_TRUE(vierte.picBILD31->isHidden());
    EXPECT_EQ(vierte.bild31().tabelle, nullptr);
    drucken(vierte);

    const auto a8 = werte(QStringLiteral("SELECT THG, EG, QG FROM A8 WHERE ID = 1 ORDER BY I1"));
    ASSERT_FALSE(a8.empty());
    const std::size_t fenster = std::min<std::size_t>(a8.size(), bild30.size());
    ASSERT_GT(fenster, 0u);
    for (std::size_t r = 0; r < fenster; ++r)
        EXPECT_EQ(bild30[r], (QStringList{QString::number(r), zahl(a8[r][0], 1), zahl(a8[r][1], 1), zahl(a8[r][2], 1)}))
            << r;
    EXPECT_NE(pdf->find(QStringLiteral("Extremwertsuche")), nullptr);
    // Slip angle, wedge force and slip-plane force Q per metre of wall.
    EXPECT_EQ(zeilen(*pdf, 14, 110, 40, 55.5).back(), (QStringList{"[-]", "[°]", "[kN/m]", "[kN/m]"}));
    // Nothing printed in the place of the pieces; the strips as for "KE".
    EXPECT_TRUE(bild31.empty());
    EXPECT_EQ(pdf->find(QStringLiteral("(unterteilte")), nullptr);
    EXPECT_EQ(bild32.size(), 2u);
    // Laid out again: picture 31 stays hidden.
    vierte.KONTEXT(true, true, vierte.backColor(), vierte.picBILD30->backColor());
    EXPECT_TRUE(vierte.picBILD31->isHidden());
    EXPECT_EQ(vierte.bild31().tabelle, nullptr);
}

TEST_F(Seite4Test, SlipPlaneForceWithoutValueShowsADash)
{
    // Terrain at the friction angle, cohesion and a surcharge towards the
    // wall cancelling: the greatest force lies on the terrain's plane, where
    // the slip plane carries the endless wedge and its force has no value.
    DataSet s;
    s.BVERF = QStringLiteral("AE");
    s.BE = 30;
    s.C = 10;
    s.PHL = -10;
    mdiSEITE3& vierte = seite4(s);
    drucken(vierte);
    const auto a8 = werte(QStringLiteral("SELECT THG, EG FROM A8 WHERE ID = 1 ORDER BY I1"));
    ASSERT_EQ(a8.size(), 1u);
    ASSERT_EQ(bild30.size(), 1u);
    EXPECT_EQ(bild30[0], (QStringList{"0", zahl(a8[0][0], 1), zahl(a8[0][1], 1), "-"}));
}

TEST_F(Seite4Test, TablesWithoutRowsDrawHeaderAndTitleAboveAnEmptyBody)
{
    struct Fall {
        const char* BVERF;
        const char* loeschen;
        const char* titel;
    };
    for (const Fall f : {Fall{"KE", "DELETE FROM A5;", "(Eigengewicht"},
                         Fall{"AE", "DELETE FROM A8;", "Extremwertsuche"},
                         Fall{"KE", "DELETE FROM E5_2;", "Streifenlasten"}}) {
        SCOPED_TRACE(f.loeschen);
        DataSet s;
        s.BVERF = QString::fromLatin1(f.BVERF);
        ASSERT_TRUE(calculate(s));
        db.run(QString::fromLatin1(f.loeschen));
        seiteLaden();
        mdiSEITE3* vierte = folgeseite<mdiSEITE3>("mdiSEITE3");
        ASSERT_NE(vierte, nullptr);
        drucken(*vierte);
        const bool streifen = QByteArray(f.loeschen).contains("E5_2");
        EXPECT_TRUE((streifen ? bild32 : bild30).empty());
        const Tabellenbild& bild = streifen ? vierte->bild32() : vierte->bild30();
        EXPECT_EQ(bild.rumpf.UBound(2), 0);
        EXPECT_FALSE(bild.kopf(0, 0).isEmpty());
        EXPECT_NE(pdf->find(QString::fromLatin1(f.titel)), nullptr);
    }
}

TEST_F(Seite4Test, PointMissingAnOrdinateKeepsBothRowsOfEveryPoint)
{
    ASSERT_TRUE(calculate(DataSet{}));
    const int punkte = static_cast<int>(number(QStringLiteral("SELECT MAX(I1) FROM A5 WHERE ID = 1"))) + 1;
    db.run(QStringLiteral("DELETE FROM A5 WHERE I1 = 0 AND OUE = 1;"));
    seiteLaden();
    mdiSEITE3* vierte = folgeseite<mdiSEITE3>("mdiSEITE3");
    ASSERT_NE(vierte, nullptr);
    EXPECT_EQ(vierte->bild30().rumpf.UBound(2), 2 * punkte - 1);
    // The missing ordinate's row holds the zeros it reads as.
    EXPECT_EQ(vierte->bild30().rumpf(2, 1).toDouble(), 0);
}

TEST_F(Seite4Test, ManyStripsScrollAndThePrintoutHoldsEveryStripOnAFurtherSheet)
{
    DataSet s;
    s.strips.clear();
    for (int i = 0; i < 15; ++i)
        s.strips.push_back({i * 1.0, i + 0.5, 10.0 + i, 10.0 + i, 0, 0});
    mdiSEITE3& vierte = seite4(s);
    // 12 rows fit above 3.5 mm from the bottom of the 65.25 mm picture:
    // 8 + 10 + 1.5 + 3.5 + 11 · 3.5 = 61.5.
    const clsTABELLE& tabelle = *vierte.bild32().tabelle;
    EXPECT_EQ(tabelle.ELZ(), 11);
    ASSERT_TRUE(vierte.vscBILD32->visible());
    // 1.5 mm right of the 116 mm table.
    const double dpi = vierte.dotsPerInch();
    EXPECT_NEAR(Length::pixels(vierte.vscBILD32->widget()->x(), dpi).millimetres(), 120, 0.3);

    vierte.vscBILD32->widget()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(vierte.bild32().tabelle->EEZ(), 3);
    EXPECT_EQ(vierte.bild32().tabelle->ELZ(), 14);
    // Paper: the first 12 strips on the page's sheet, whatever the scroll
    // bar shows, the other 3 at the same place of a second sheet.
    drucken(vierte);
    ASSERT_EQ(pdf->pages().size(), 2u);
    EXPECT_EQ(bild32.size(), 12u);
    const auto e52 = werte(QStringLiteral("SELECT XPS, PVS FROM E5_2 WHERE ID = 1 AND I2 = 0 ORDER BY I1"));
    ASSERT_EQ(e52.size(), 15u);
    const auto alle = zeilenAllerBlaetter(*pdf, 111, 260, 55.5, 103);
    ASSERT_EQ(alle.size(), 15u);
    for (std::size_t i = 0; i < alle.size(); ++i) {
        EXPECT_EQ(alle[i].value(0), QString::number(i)) << "row " << i;
        EXPECT_EQ(alle[i].value(1), zahl(e52[i][0], 2)) << "row " << i;
        EXPECT_EQ(alle[i].value(3), zahl(e52[i][1], 2)) << "row " << i;
    }
    // Pictures 30 and 31 fit on the first sheet and leave their places
    // on the second empty.
    EXPECT_TRUE(zeilen(*pdf, 14, 110, 55.5, 103, 1).empty());
    EXPECT_TRUE(zeilen(*pdf, 14, 260, 123, 171, 1).empty());
    const QStringList zweites = woerter(*pdf, 1);
    EXPECT_TRUE(zweites.join(u' ').contains(QStringLiteral("Fortsetzung von Seite 4")));
    EXPECT_TRUE(zweites.contains(QStringLiteral("Streifenlasten")));
    EXPECT_TRUE(zweites.contains(QStringLiteral("4/4")));
    EXPECT_EQ(vierte.bild32().titel, QStringLiteral("Streifenlasten"));
    EXPECT_EQ(vierte.bild32().tabelle->EOBJEKT(), vierte.picBILD32);
    EXPECT_EQ(vierte.bild32().tabelle->EEZ(), 3);
}

TEST_F(Seite4Test, PiecesOfManyStripsPrintEveryRowOnceAndInOrderOverFurtherSheets)
{
    // 30 pieces, where picture 31 holds 12 rows, as picture 32 does.
    const DataSet s = vieleStreifen();
    ASSERT_TRUE(calculate(s));
    db.run(QStringLiteral("UPDATE E5_3 SET SNR = I1 / 2;"
                          "UPDATE E1 SET KOM = 'K'; DELETE FROM A1; INSERT INTO A1 (ID, BONEU) VALUES (1, 1);"));
    seiteLaden();
    mdiSEITE3* vierte = folgeseite<mdiSEITE3>("mdiSEITE3");
    ASSERT_NE(vierte, nullptr);
    EXPECT_EQ(vierte->bild31().tabelle->ELZ(), 11);
    ASSERT_TRUE(vierte->vscBILD31->visible());
    // Whatever the scroll bar shows, paper starts at the first piece.
    vierte->vscBILD31->setValue(10000);
    drucken(*vierte);

    const auto a6 = werte(QStringLiteral("SELECT ZO, ZU, ESO, ESOH, ESOV, ESU, ESUH, ESUV FROM A6 WHERE ID = 1 "
                                         "ORDER BY I1"));
    ASSERT_EQ(a6.size(), 30u);
    // 12, 12 and 6 pieces on three sheets.
    ASSERT_EQ(pdf->pages().size(), 3u);
    const std::array<std::size_t, 3> jeBlatt{12, 12, 6};
    for (int blatt = 0; blatt < 3; ++blatt)
        EXPECT_EQ(zeilen(*pdf, 14, 260, 123, 171, blatt).size(), jeBlatt[static_cast<std::size_t>(blatt)]) << blatt;
    const auto alle = zeilenAllerBlaetter(*pdf, 14, 260, 123, 171);
    ASSERT_EQ(alle.size(), 30u);
    for (std::size_t r = 0; r < alle.size(); ++r)
        EXPECT_EQ(alle[r], stueckzeile(static_cast<int>(r / 2), s.pieces[r], a6[r])) << "row " << r;
    // Each further sheet shows the table under its title and says that it
    // continues the page.
    for (int blatt = 1; blatt < 3; ++blatt) {
        const QStringList auf = woerter(*pdf, blatt);
        EXPECT_TRUE(auf.contains(QStringLiteral("(unterteilte"))) << blatt;
        EXPECT_TRUE(auf.join(u' ').contains(QStringLiteral("Fortsetzung von Seite 4"))) << blatt;
    }
}

TEST_F(Seite4Test, SlipSurfacesOfALongSearchPrintEveryRowOverFurtherSheets)
{
    // A search of 30 samples, more than two sheets hold.
    DataSet s;
    s.BVERF = QStringLiteral("AE");
    ladenGeaendert(s, "DELETE FROM A8; WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 29) "
                      "INSERT INTO A8 (ID, I1, THG, EG, QG) SELECT 1, i, 70 - i * 0.75, 40 + i * 0.3, 20 - i FROM n");
    mdiSEITE3* vierte = folgeseite<mdiSEITE3>("mdiSEITE3");
    ASSERT_NE(vierte, nullptr);
    drucken(*vierte);
    const auto a8 = werte(QStringLiteral("SELECT THG, EG FROM A8 WHERE ID = 1 ORDER BY I1"));
    ASSERT_EQ(a8.size(), 30u);
    // 12 rows a sheet.
    EXPECT_EQ(pdf->pages().size(), (a8.size() + 11) / 12);
    const auto alle = zeilenAllerBlaetter(*pdf, 14, 110, 55.5, 103);
    ASSERT_EQ(alle.size(), a8.size());
    for (std::size_t i = 0; i < alle.size(); ++i) {
        EXPECT_EQ(alle[i].value(0), QString::number(i)) << "row " << i;
        EXPECT_EQ(alle[i].value(1), zahl(a8[i][0], 1)) << "row " << i;
        EXPECT_EQ(alle[i].value(2), zahl(a8[i][1], 1)) << "row " << i;
    }
    for (int blatt = 1; blatt < static_cast<int>(pdf->pages().size()); ++blatt)
        EXPECT_TRUE(woerter(*pdf, blatt).join(u' ').contains(QStringLiteral("Gleitflächen für die Extremwertsuche")))
            << blatt;
}

TEST_F(Seite4Test, PageDownShowsPage3AndPageUpNothing)
{
    mdiSEITE3& vierte = seite4(DataSet{});
    QWidget* seite3 = folgeseite<mdiSEITE2>("mdiSEITE2");
    ASSERT_NE(seite3, nullptr);
    vierte.show();
    vierte.Form_KeyDown(33, 0);
    EXPECT_TRUE(vierte.isVisible());
    vierte.Form_KeyDown(34, 0);
    EXPECT_FALSE(vierte.isVisible());
    EXPECT_TRUE(seite3->isVisible());
}
