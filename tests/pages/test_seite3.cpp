// Output page 3: loaded inside page 2, its two result tables per method,
// their row windows on the screen and on paper.

#include "PictureScrollBar.h"
#include "TabellenFixture.h"
#include "clsKOPFFUSS.h"

#include <QScrollBar>

namespace {

constexpr double kGrad = 3.14159265358979 / 180;

class Seite3Test : public TabellenFixture {
protected:
    // Prints page 3 and gives the body lines of picture 20 (left) and 21
    // (right) on paper: the tables' frames start 15 and 112.5 mm from the
    // left, their bodies 37 + 8 + 10 mm from the top.
    void drucken(mdiSEITE2& dritte)
    {
        const QString datei = druckenNachPdf(QStringLiteral("seite3.pdf"));
        dritte.DRUCKEN();
        pdf = std::make_unique<PdfText>(datei);
        links = zeilen(*pdf, 14, 110, 55.5);
        rechts = zeilen(*pdf, 111, 260, 55.5);
    }

    std::unique_ptr<PdfText> pdf;
    std::vector<QStringList> links, rechts;
};

// A plane-slip data set: sand with wall friction, 5 m.
DataSet ke(double DE)
{
    DataSet s;
    s.DE = DE;
    return s;
}

// The general theory on a wall leaning 20° with a falling terrain and a
// strip of horizontal load that pulls at the terrain 1 to 3 m behind the
// wall: coefficients of three digits with their minus sign.
DataSet zugstreifen(int NY)
{
    DataSet s;
    s.BVERF = QStringLiteral("AE");
    s.NY = NY;
    s.AL = 20;
    s.BE = -10;
    s.DE = 20;
    s.PH = 30;
    s.strips = s.pieces = {{1, 3, 0, 0, -60, -60}};
    return s;
}

} // namespace

TEST_F(Seite3Test, Page2LoadsPage3AndPage3LoadsPage4ForThePlaneSlipMethodsOnly)
{
    struct Fall {
        const char* BVERF;
        const char* NVERF;
        bool seite4;
        std::int16_t seiten;
    };
    for (const Fall f : {Fall{"KE", "0", true, 4}, Fall{"AE", "0", true, 4}, Fall{"CH", "0", false, 3},
                         Fall{"E0", "1", false, 6}}) {
        SCOPED_TRACE(f.BVERF);
        DataSet s;
        s.BVERF = QString::fromLatin1(f.BVERF);
        s.NVERF = QString::fromLatin1(f.NVERF);
        if (s.BVERF == QLatin1String("CH"))
            s.DE = 20;
        frame.calls.clear();
        laden(s);
        mdiSEITE2* dritte = folgeseite<mdiSEITE2>("mdiSEITE2");
        ASSERT_NE(dritte, nullptr);
        EXPECT_EQ(frame.calls.mid(0, 1), QStringList{QStringLiteral("host mdiSEITE2")});
        EXPECT_EQ(folgeseite<mdiSEITE3>("mdiSEITE3") != nullptr, f.seite4);
        const clsKOPFFUSS* kopf = dritte->KOPFFUSSOBJEKT();
        ASSERT_NE(kopf, nullptr);
        EXPECT_EQ(kopf->SEITE(), 3);
        EXPECT_EQ(kopf->SEITENANZAHL(), f.seiten);
        EXPECT_EQ(kopf->KOMMENTAR(), QStringLiteral("Stützwand Achse 3"));
        EXPECT_TRUE(dritte->EBOKF());
        EXPECT_TRUE(dritte->EBOKFS());
        EXPECT_EQ(dritte->picBILD21->isHidden(), s.BVERF == QLatin1String("E0"));

        // Page up leads to page 4 where there is one, page down to page 2.
        frame.forms[QStringLiteral("mdiSEITE1")] = this->seite.get();
        dritte->show();
        dritte->Form_KeyDown(33, 0);
        EXPECT_EQ(dritte->isVisible(), !f.seite4);
        dritte->show();
        dritte->Form_KeyDown(34, 0);
        EXPECT_FALSE(dritte->isVisible());
        EXPECT_TRUE(this->seite->isVisible());
        this->seite->hide();
    }
}

TEST_F(Seite3Test, EarthPressureTableShowsEveryOrdinateWithPositionAndInclination)
{
    // Wall friction of 0, 20 and -20 degrees: where the ordinate has a
    // horizontal component its inclination is the wall friction angle;
    // where it has none the cell holds 0.
    for (const double DE : {0.0, 20.0, -20.0}) {
        SCOPED_TRACE(DE);
        mdiSEITE2& dritte = seite3(ke(DE));
        drucken(dritte);
        const auto a2 = werte(QStringLiteral("SELECT ZE, OUE, E, EH, EV FROM A2 WHERE ID = 1 ORDER BY I1, OUE"));
        ASSERT_GE(a2.size(), 4u);
        ASSERT_EQ(links.size(), a2.size());
        for (std::size_t r = 0; r < a2.size(); ++r) {
            const auto& w = a2[r];
            const QString neigung = w[3] == 0 ? QStringLiteral("0,0") : zahl(DE, 1);
            EXPECT_EQ(links[r], (QStringList{zahl(w[0], 2), w[1] != 0 ? "u" : "o", zahl(w[2], 2), zahl(w[3], 2),
                                             zahl(w[4], 2), neigung}))
                << r;
        }
        // Active pressure at the foot of 5 m of sand, 18 kN/m³, 30°: the
        // coefficient by Coulomb's formula for a vertical wall and level
        // ground.
        const double phi = 30 * kGrad, delta = DE * kGrad;
        const double wurzel = std::sqrt(std::sin(phi + delta) * std::sin(phi) / std::cos(delta));
        const double K = std::pow(std::cos(phi) / (1 + wurzel), 2) / std::cos(delta);
        const auto fuss = std::find_if(links.begin(), links.end(), [](const QStringList& z) {
            return z.value(0) == QStringLiteral("5,00") && z.value(1) == QStringLiteral("o");
        });
        ASSERT_NE(fuss, links.end());
        EXPECT_NEAR(fuss->value(3).replace(',', '.').toDouble(), 18 * 5 * K * std::cos(delta), 0.011);
        EXPECT_NE(pdf->find(QStringLiteral("Erddruck")), nullptr);
    }
}

TEST_F(Seite3Test, InclinationOfAnOrdinateKeepsItsQuadrant)
{
    // Each ordinate is inclined by α + δ: its own parts are E·cos ω and
    // E·sin ω, also where it pulls.
    for (const Neigungsfall& c : kNeigungsfaelle) {
        SCOPED_TRACE(testing::Message() << c.method << " α " << c.al << " δ " << c.de << " c " << c.c);
        mdiSEITE2& dritte = seite3(c.datensatz());
        const VbArray2<Variant>& zellen = dritte.bild20().rumpf;
        // The columns of E, EH, EV and ω follow each other.
        const int e = c.method == QLatin1String("AE") ? 1 : 2;
        int gezeigt = 0, gezogen = 0;
        for (int r = 0; r <= zellen.UBound(2); ++r) {
            SCOPED_TRACE(r);
            const double E = zellen(e, r).toDouble(), omega = zellen(e + 3, r).toDouble() * kGrad;
            if (E == 0)
                continue;
            ++gezeigt;
            gezogen += E < 0;
            EXPECT_NEAR(omega / kGrad, c.al + c.de, 1e-3);
            EXPECT_NEAR(E * std::cos(omega), zellen(e + 1, r).toDouble(), 1e-4 * std::abs(E));
            EXPECT_NEAR(E * std::sin(omega), zellen(e + 2, r).toDouble(), 1e-4 * std::abs(E));
        }
        EXPECT_GT(gezeigt, 0);
        EXPECT_EQ(gezogen > 0, c.c > 0) << "ordinates that pull";
    }
}

TEST_F(Seite3Test, CoefficientTableRowsPerMethod)
{
    // "KE": one row per A4 row, numbered from 0, coefficients with three
    // decimals and the angle with one.
    {
        mdiSEITE2& dritte = seite3(ke(20));
        drucken(dritte);
        const auto a4 = werte(QStringLiteral("SELECT I1, KGZ, KGX, KV, KVS, KH, KHS, KC, KAA, TH FROM A4 WHERE ID = 1 "
                                             "ORDER BY I1"));
        ASSERT_FALSE(a4.empty());
        ASSERT_EQ(rechts.size(), a4.size());
        for (std::size_t r = 0; r < a4.size(); ++r) {
            QStringList soll{QString::number(r)};
            for (int k = 1; k <= 8; ++k)
                soll << zahl(a4[r][k], 3);
            soll << zahl(a4[r][9], 1);
            EXPECT_EQ(rechts[r], soll);
        }
    }
    // "CH": the one set of coefficients, "-" for those the method does
    // not compute (K_h among them), no angle.
    {
        DataSet s;
        s.BVERF = QStringLiteral("CH");
        s.DE = 20;
        mdiSEITE2& dritte = seite3(s);
        drucken(dritte);
        const auto a4 = werte(QStringLiteral("SELECT KGZ, KV, KH, KC FROM A4 WHERE ID = 1"));
        ASSERT_EQ(a4.size(), 1u);
        ASSERT_EQ(rechts.size(), 1u);
        EXPECT_EQ(rechts[0],
                  (QStringList{"0", zahl(a4[0][0], 3), "-", zahl(a4[0][1], 3), "-", "-", "-", zahl(a4[0][3], 3), "-"}));
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(KH) FROM A4 WHERE ID = 1")), 0) << "K_h is not stored";
        EXPECT_EQ(dritte.bild21().rumpf(9, 0).isEmpty(), true);
    }
    // "AE": a row per depth step of the ordinates, headed by its depth, the
    // angle with two decimals.
    {
        DataSet s;
        s.BVERF = QStringLiteral("AE");
        s.NY = 8;
        mdiSEITE2& dritte = seite3(s);
        drucken(dritte);
        const auto zeilenAE = werte(QStringLiteral("SELECT A2.ZE, KGZ, KGX, KV, KVS, KH, KHS, KC, KA, TH FROM A2 "
                                                   "JOIN A7 ON A7.ID = A2.ID AND A7.I1 = A2.I1 WHERE A2.ID = 1 "
                                                   "ORDER BY A2.I1"));
        ASSERT_EQ(zeilenAE.size(), 9u);
        ASSERT_EQ(rechts.size(), 9u);
        ASSERT_EQ(links.size(), 9u);
        for (std::size_t r = 0; r < zeilenAE.size(); ++r) {
            QStringList soll{zahl(zeilenAE[r][0], 2)};
            for (int k = 1; k <= 8; ++k)
                soll << zahl(zeilenAE[r][k], 3);
            soll << zahl(zeilenAE[r][9], 2);
            EXPECT_EQ(rechts[r], soll);
            // Picture 20 of "AE" has no position letters.
            EXPECT_EQ(links[r].size(), 5);
        }
    }
}

TEST_F(Seite3Test, AtRestPressureShowsTheResultingOrdinatesAndAnEmptyTableWithoutRows)
{
    DataSet s;
    s.BVERF = QStringLiteral("E0");
    ASSERT_TRUE(calculate(s));
    db.run(QStringLiteral("DELETE FROM A11;"
                          "INSERT INTO A11 (ID, OUE, I1, ZE0S, E0S) VALUES (1, 0, 0, 0, 0), (1, 1, 0, 0, 3.456),"
                          "(1, 0, 1, 2.5, 25.004), (1, 1, 1, 2.5, -1.5), (1, 0, 2, 5, 45);"));
    mdiSEITE2& dritte = seite3Laden();
    drucken(dritte);
    // Five rows of three points: the missing ordinate below the last point
    // reads 0, and its row is there all the same.
    EXPECT_EQ(links, (std::vector<QStringList>{{"0,00", "o", "0,00"},
                                               {"0,00", "u", "3,46"},
                                               {"2,50", "o", "25,00"},
                                               {"2,50", "u", "-1,50"},
                                               {"5,00", "o", "45,00"},
                                               {"0,00", "u", "0,00"}}));
    EXPECT_TRUE(rechts.empty());
    EXPECT_TRUE(dritte.picBILD21->isHidden());
    EXPECT_NE(pdf->find(QStringLiteral("Ruhedruck")), nullptr);
    EXPECT_EQ(pdf->find(QStringLiteral("Erddruckbeiwerte")), nullptr);

    // Without rows: the title, a header without texts, one empty row.
    db.run(QStringLiteral("DELETE FROM A11;"));
    mdiSEITE2& leer = seite3Laden();
    drucken(leer);
    EXPECT_NE(pdf->find(QStringLiteral("Ruhedruck")), nullptr);
    EXPECT_EQ(pdf->find(QStringLiteral("[m]")), nullptr);
    EXPECT_TRUE(zeilen(*pdf, 14, 110, 44).empty());
    const Tabellenbild& bild = leer.bild20();
    EXPECT_EQ(bild.rumpf.UBound(2), 0);
    for (int c = 0; c <= 2; ++c)
        EXPECT_TRUE(bild.kopf(c, 0).isEmpty() && bild.rumpf(c, 0).isEmpty());
}

TEST_F(Seite3Test, ResultTablesWithoutRowsDrawHeaderAndTitleAboveAnEmptyBody)
{
    // "KE" without ordinates; "AE" without ordinates, whose coefficient
    // table counts the ordinates' depth steps.
    for (const char* BVERF : {"KE", "AE"}) {
        SCOPED_TRACE(BVERF);
        DataSet s;
        s.BVERF = QString::fromLatin1(BVERF);
        ASSERT_TRUE(calculate(s));
        db.run(QStringLiteral("DELETE FROM A2;"));
        mdiSEITE2& dritte = seite3Laden();
        drucken(dritte);
        EXPECT_TRUE(links.empty());
        EXPECT_EQ(dritte.bild20().rumpf.UBound(2), 0);
        EXPECT_NE(pdf->find(QStringLiteral("Erddruck")), nullptr);
        EXPECT_NE(pdf->find(QStringLiteral("[kN/m²]")), nullptr);
        EXPECT_NE(pdf->find(QStringLiteral("Erddruckbeiwerte")), nullptr);
        if (s.BVERF == QLatin1String("AE")) {
            EXPECT_TRUE(rechts.empty());
            EXPECT_EQ(dritte.bild21().kopf(0, 0).toString(), QStringLiteral("z"));
        }
    }
}

TEST_F(Seite3Test, TwoSidedTableMissingAnOrdinateKeepsEveryPointsRows)
{
    ASSERT_TRUE(calculate(ke(0)));
    const int punkte = static_cast<int>(number(QStringLiteral("SELECT MAX(I1) FROM A2 WHERE ID = 1"))) + 1;
    // The ordinate above the first point is missing.
    db.run(QStringLiteral("DELETE FROM A2 WHERE I1 = 0 AND OUE = 0;"));
    mdiSEITE2& dritte = seite3Laden();
    EXPECT_EQ(dritte.bild20().rumpf.UBound(2), 2 * punkte - 1);
    EXPECT_EQ(dritte.bild20().tabelle->ELZ(), 2 * punkte - 1);
}

TEST_F(Seite3Test, ScrollBarShowsAWindowOfRowsAndThePrintoutEveryRowOnFurtherSheets)
{
    DataSet s;
    s.BVERF = QStringLiteral("AE");
    s.NY = 40;
    mdiSEITE2& dritte = seite3(s);
    const double dpi = dritte.dotsPerInch();
    // 41 depth steps; 31 rows fit between the header and 4.5 mm above the
    // bottom of the 133 mm picture: 8 + 10 + 1.5 + 3.5 + 30 · 3.5 = 128.
    const clsTABELLE& tabelle = *dritte.bild20().tabelle;
    EXPECT_EQ(tabelle.EEZ(), 0);
    EXPECT_EQ(tabelle.ELZ(), 30);
    ASSERT_TRUE(dritte.vscBILD20->visible());
    // 1.5 mm right of the 75 mm table that starts 2.5 mm inside.
    EXPECT_NEAR(Length::pixels(dritte.vscBILD20->widget()->x(), dpi).millimetres(), 79, 0.3);
    EXPECT_NEAR(Length::pixels(dritte.vscBILD20->widget()->width(), dpi).millimetres(), 5, 0.3);
    EXPECT_TRUE(dritte.vscBILD21->visible());

    // To the end: the last 31 rows, the title kept.
    dritte.vscBILD20->widget()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(dritte.bild20().tabelle->EEZ(), 10);
    EXPECT_EQ(dritte.bild20().tabelle->ELZ(), 40);
    EXPECT_EQ(dritte.bild20().titel, QStringLiteral("Erddruck"));

    // Paper holds every row of both tables, whatever the scroll bars show:
    // the first 31 on the page's sheet, the other 10 on a second one.
    drucken(dritte);
    const auto a2 = werte(QStringLiteral("SELECT ZE, E FROM A2 WHERE ID = 1 ORDER BY I1"));
    const auto a7 = werte(QStringLiteral("SELECT KGZ FROM A7 WHERE ID = 1 ORDER BY I1"));
    ASSERT_EQ(a2.size(), 41u);
    ASSERT_EQ(a7.size(), 41u);
    ASSERT_EQ(pdf->pages().size(), 2u);
    EXPECT_EQ(links.size(), 31u);
    EXPECT_EQ(rechts.size(), 31u);
    const auto alleLinks = zeilenAllerBlaetter(*pdf, 14, 110, 55.5);
    const auto alleRechts = zeilenAllerBlaetter(*pdf, 111, 260, 55.5);
    ASSERT_EQ(alleLinks.size(), 41u);
    ASSERT_EQ(alleRechts.size(), 41u);
    for (std::size_t i = 0; i < a2.size(); ++i) {
        EXPECT_EQ(alleLinks[i].value(0), zahl(a2[i][0], 2)) << "row " << i;
        EXPECT_EQ(alleLinks[i].value(1), zahl(a2[i][1], 2)) << "row " << i;
        EXPECT_EQ(alleRechts[i].value(0), zahl(a2[i][0], 2)) << "row " << i;
        EXPECT_EQ(alleRechts[i].value(1), zahl(a7[i][0], 3)) << "row " << i;
    }
    // The second sheet starts both tables at the same places, under their
    // titles and header rows, below the page's header and above its
    // footer, and says that it continues page 3; the first does not.
    EXPECT_EQ(zeilen(*pdf, 14, 110, 55.5, 180, 1).front(), alleLinks[31]);
    const QStringList erstes = woerter(*pdf, 0);
    const QStringList zweites = woerter(*pdf, 1);
    for (const char* wort : {"Erddruck", "Erddruckbeiwerte", "[kN/m²]", "[°]", "3/4", "Bearbeiter:", "Projekt"})
        EXPECT_EQ(zweites.count(QString::fromUtf8(wort)), erstes.count(QString::fromUtf8(wort))) << wort;
    EXPECT_FALSE(erstes.contains(QStringLiteral("Fortsetzung")));
    EXPECT_TRUE(zweites.join(u' ').contains(QStringLiteral("Fortsetzung von Seite 3")));

    // After printing, the screen shows the same window again.
    EXPECT_EQ(dritte.bild20().tabelle->EOBJEKT(), dritte.picBILD20);
    EXPECT_EQ(dritte.bild20().tabelle->EEZ(), 10);
    EXPECT_TRUE(dritte.vscBILD20->visible());
}

TEST_F(Seite3Test, AtRestPressureOfAStripLoadPrintsEveryOrdinateOverSevenSheets)
{
    DataSet s = ruhedruck();
    s.strips = s.pieces = {{1, 3, 20, 20, 0, 0}};
    mdiSEITE2& dritte = seite3(s);
    drucken(dritte);
    const auto a11 = werte(QStringLiteral("SELECT ZE0S, OUE, E0S FROM A11 WHERE ID = 1 ORDER BY I1, OUE"));
    ASSERT_EQ(a11.size(), 202u);
    // 31 rows a sheet: 6 full sheets and 16 rows on the seventh.
    ASSERT_EQ(pdf->pages().size(), 7u);
    EXPECT_EQ(zeilen(*pdf, 14, 110, 55.5, 180, 6).size(), 16u);
    const auto alle = zeilenAllerBlaetter(*pdf, 14, 110, 55.5);
    ASSERT_EQ(alle.size(), a11.size());
    for (std::size_t i = 0; i < a11.size(); ++i)
        EXPECT_EQ(alle[i], (QStringList{zahl(a11[i][0], 2), a11[i][1] == 0 ? QStringLiteral("o") : QStringLiteral("u"),
                                        zahl(a11[i][2], 2)}))
            << "row " << i;
    for (int blatt = 1; blatt < 7; ++blatt) {
        const QStringList auf = woerter(*pdf, blatt);
        EXPECT_TRUE(auf.join(u' ').contains(QStringLiteral("Fortsetzung von Seite 3"))) << blatt;
        EXPECT_TRUE(auf.join(u' ').contains(QStringLiteral("Result. Ruhedruck"))) << blatt;
        EXPECT_TRUE(auf.contains(QStringLiteral("3/3"))) << blatt;
    }

    // With the header switched off the further sheets still say that they
    // continue the page.
    dritte.KONTEXT(false, false, dritte.backColor(), dritte.picBILD20->backColor());
    drucken(dritte);
    ASSERT_EQ(pdf->pages().size(), 7u);
    EXPECT_EQ(pdf->find(QStringLiteral("Velmora")), nullptr);
    EXPECT_TRUE(woerter(*pdf, 6).join(u' ').contains(QStringLiteral("Fortsetzung von Seite 3")));
    EXPECT_EQ(zeilenAllerBlaetter(*pdf, 14, 110, 55.5).size(), a11.size());
}

TEST_F(Seite3Test, PrintedTablesStandWhereTheirPicturesSitMovedByTheOffsets)
{
    mdiSEITE2& dritte = seite3(ke(0));
    drucken(dritte);
    // Titles: 2.5 mm inside the pictures at 15 and 112.5 mm, moved 2.5 mm
    // left; their bottoms 5 mm below the tops at 30 mm, moved 7 mm down.
    const PdfText::Word* titel20 = pdf->find(QStringLiteral("Erddruck"));
    const PdfText::Word* titel21 = pdf->find(QStringLiteral("Erddruckbeiwerte"));
    ASSERT_NE(titel20, nullptr);
    ASSERT_NE(titel21, nullptr);
    EXPECT_NEAR(mm(titel20->left), 15, 0.6);
    EXPECT_NEAR(mm(titel21->left), 112.5, 0.6);
    EXPECT_NEAR(mm(titel20->bottom), 42, 1.2);
    EXPECT_NEAR(mm(titel21->bottom), 42, 1.2);
    // Header and footer come along.
    EXPECT_NE(pdf->find(QStringLiteral("Velmora")), nullptr);
    ASSERT_EQ(pdf->pages().size(), 1u);
    EXPECT_EQ(pdf->find(QStringLiteral("Fortsetzung")), nullptr);

    // With the header switched off, none on paper.
    dritte.KONTEXT(false, false, dritte.backColor(), dritte.picBILD20->backColor());
    drucken(dritte);
    EXPECT_EQ(pdf->find(QStringLiteral("Velmora")), nullptr);
    EXPECT_NE(pdf->find(QStringLiteral("Erddruckbeiwerte")), nullptr);
}

TEST_F(Seite3Test, AnotherMethodCodeLeavesThePicturesEmptyAndLoadsNoPage4)
{
    DataSet s;
    s.BVERF = QStringLiteral("KR");
    store(s);
    mdiSEITE2& dritte = seite3Laden();
    EXPECT_FALSE(dritte.bild20().kopf.allocated());
    EXPECT_FALSE(dritte.bild21().kopf.allocated());
    EXPECT_FALSE(dritte.picBILD21->isHidden());
    // The header object's own page count.
    EXPECT_EQ(dritte.KOPFFUSSOBJEKT()->SEITENANZAHL(), 1);
    EXPECT_TRUE(frame.gehostet.empty());
    drucken(dritte);
    EXPECT_TRUE(links.empty());
    EXPECT_TRUE(rechts.empty());
    EXPECT_EQ(pdf->find(QStringLiteral("Erddruck")), nullptr);
}

TEST_F(Seite3Test, PrintedNumbersKeepTheirSignBetweenTheRulesOfTheirColumns)
{
    for (const int NY : {10, 20}) {
        SCOPED_TRACE(NY);
        mdiSEITE2& dritte = seite3(zugstreifen(NY));
        drucken(dritte);
        const auto a7 = werte(QStringLiteral("SELECT A2.ZE, KGZ, KGX, KV, KVS, KH, KHS, KC, KA, TH FROM A2 "
                                             "JOIN A7 ON A7.ID = A2.ID AND A7.I1 = A2.I1 WHERE A2.ID = 1 "
                                             "ORDER BY A2.I1"));
        ASSERT_EQ(rechts.size(), a7.size());
        // The data set gives a coefficient below -100: the widest number
        // the coefficient columns have to hold.
        EXPECT_TRUE(std::ranges::any_of(a7, [](const auto& zeile) { return zeile[1] <= -100; }));
        for (std::size_t r = 0; r < a7.size(); ++r) {
            QStringList soll{zahl(a7[r][0], 2)};
            for (int k = 1; k <= 8; ++k)
                soll << zahl(a7[r][k], 3);
            soll << zahl(a7[r][9], 2);
            EXPECT_EQ(rechts[r], soll) << r;
        }
        // Picture 20 from 15 mm: z, e, e_h, e_v and the inclination, single
        // rules. Picture 21 from 112.5 mm: z and the eight coefficients of
        // 13 mm and the slip angle, a double rule after z and before the
        // angle.
        EXPECT_EQ(zwischenDenRegeln(*pdf, 15, {11, 18, 18, 18, 10}, {1, 1, 1, 1}, 55.5, 180),
                  5 * static_cast<int>(links.size()));
        EXPECT_EQ(zwischenDenRegeln(*pdf, 112.5, {11, 13, 13, 13, 13, 13, 13, 13, 13, 13}, {2, 1, 1, 1, 1, 1, 1, 1, 2},
                                    55.5, 180),
                  10 * static_cast<int>(rechts.size()));
    }
}
