// Page 1, the input summary: what its load reads and makes of the codes,
// the text summary, the soil parameters and safety factors, when the load
// scale box is drawn and printed, the page keys and the table's scroll bar.

#include "Colour.h"
#include "ESeiteFixture.h"
#include "PictureScrollBar.h"
#include "clsGRAFIK.h"
#include "clsKOPFFUSS.h"
#include "clsTABELLE.h"

#include <QScrollBar>
#include <array>

class ESeite1Test : public ESeiteFixture {
protected:
    // Whether the picture shows nothing but its back colour.
    static bool leer(const PictureBox& bild)
    {
        const QImage& image = bild.image();
        return pixel(image, image.pixel(0, 0)) == image.width() * image.height();
    }

    // The first word of that text in the line at y mm on the sheet.
    static const PdfText::Word* inZeile(const PdfText& text, const QString& wort, double y)
    {
        for (const PdfText::Word& w : text.words())
            if (w.text == wort && std::abs(mm(w.top) - y) < 1.2)
                return &w;
        return nullptr;
    }
};

TEST_F(ESeite1Test, TextSummaryStatesTypeMethodVerificationAndGeometryOfEachVariant)
{
    struct Fall {
        const char *ETYP, *BVERF, *NVERF, *GEOFL, *GEOSCH;
        const char *typ, *verfahren, *nachweis, *flaechen, *untergrund;
        std::int16_t seiten;
    };
    const Fall faelle[] = {
        {"AE", "KE", "0", "E", "H", "Aktiver Erddruck", "Konventionelle Erddrucktheorie",
         "Deterministische Berechnung", "Ebene Flächen", "homogener Untergrund", 4},
        {"PE", "AE", "1", "G", "S", "Passiver Erddruck", "Allgemeine Erddrucktheorie", "Prob. - Monte Carlo",
         "Gebrochene Flächen", "geschichteter Untergrund", 7},
        {"KD", "AE", "2", "E", "H", "Kriechdruck", "Allgemeine Erddrucktheorie", "Prob. - Punktschätzung",
         "Ebene Flächen", "homogener Untergrund", 7},
        {"RE", "CH", "1", "E", "H", "Ruhedruck", "Charakteristikenverfahren", "Prob. - Monte Carlo", "Ebene Flächen",
         "homogener Untergrund", 6},
        {"EE", "E0", "0", "E", "S", "Erhöhter aktiver Erddruck", "Ruhedruck nach Günther",
         "Deterministische Berechnung", "Ebene Flächen", "geschichteter Untergrund", 3},
        {"XY", "KR", "0", "Q", "h", "XY", "Konv. E. theorie und Ruhed. n. Günther", "Deterministische Berechnung",
         "Q", "h", 1},
        // Codes are compared exactly; a verification code outside 0 to 2
        // has no text.
        {"ae", "ke", "3", "E", "H", "ae", "", "", "Ebene Flächen", "homogener Untergrund", 1},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ);
        DataSet s;
        s.ETYP = QString::fromLatin1(f.ETYP);
        s.BVERF = QString::fromLatin1(f.BVERF);
        s.NVERF = QString::fromLatin1(f.NVERF);
        s.GEOFL = QString::fromLatin1(f.GEOFL);
        s.GEOSCH = QString::fromLatin1(f.GEOSCH);
        store(s);
        // Creep parameters are stored with every data set; only creep
        // pressure shows them.
        db.run(QStringLiteral("UPDATE E2 SET BEK = 12.5, DEK = -3;"));
        mdiESEITE1& page = eseiteLaden();
        EXPECT_EQ(page.TYPTEXT(), QString::fromUtf8(f.typ));
        EXPECT_EQ(page.VERFAHRENTEXT(), QString::fromUtf8(f.verfahren));
        EXPECT_EQ(page.NACHWEISTEXT(), QString::fromUtf8(f.nachweis));
        EXPECT_EQ(page.FLAECHENTEXT(), QString::fromUtf8(f.flaechen));
        EXPECT_EQ(page.UNTERGRUNDTEXT(), QString::fromUtf8(f.untergrund));
        ASSERT_NE(page.KOPFFUSSOBJEKT(), nullptr);
        EXPECT_EQ(page.KOPFFUSSOBJEKT()->SEITE(), 1);
        EXPECT_EQ(page.KOPFFUSSOBJEKT()->SEITENANZAHL(), f.seiten);

        // Picture 110 prints at its place (15, 30) moved by (-2, 7).
        const PdfText text = gedruckt(QStringLiteral("text%1.pdf").arg(n++));
        const auto erstes = [](const char* t) { return QString::fromUtf8(t).section(u' ', 0, 0); };
        const bool kriechen = QLatin1String(f.ETYP) == QLatin1String("KD");
        EXPECT_NE(wortBei(text, QStringLiteral("Erddrucktyp:"), 15, 39), nullptr);
        EXPECT_NE(wortBei(text, erstes(f.typ), kriechen ? 38 : 60, 39), nullptr);
        EXPECT_EQ(inZeile(text, QStringLiteral("12,5°"), 39) != nullptr, kriechen);
        EXPECT_EQ(inZeile(text, QStringLiteral("-3,0°"), 39) != nullptr, kriechen);
        EXPECT_NE(wortBei(text, QStringLiteral("Berechnungsverfahren:"), 15, 45), nullptr);
        if (*f.verfahren) {
            EXPECT_NE(wortBei(text, erstes(f.verfahren), 60, 45), nullptr);
        }
        EXPECT_NE(wortBei(text, QStringLiteral("Nachweistyp:"), 15, 51), nullptr);
        if (*f.nachweis) {
            EXPECT_NE(wortBei(text, erstes(f.nachweis), 60, 51), nullptr);
        }
        EXPECT_NE(wortBei(text, QStringLiteral("Geometrie:"), 15, 59), nullptr);
        EXPECT_NE(wortBei(text, erstes(f.flaechen) + (QString::fromUtf8(f.flaechen).contains(u' ') ? "" : ","), 39, 59),
                  nullptr);
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ESeite1Test, GeometryAndSurchargeLinesShowTheirValuesRounded)
{
    struct Fall {
        std::vector<double> Z;
        double AL, BE, PV, PHL;
        QStringList zeile28, zeile38;
    };
    const Fall faelle[] = {
        {{1.5, 4, 7.75}, -5, 12, 12.345, 3, {"6,25", "-5,0°", "12,0°"}, {"12,35", "3,00"}},
        // One boundary only: no height.
        {{2}, 0, 0, 0, 0, {"0,00", "0,0°"}, {"0,00"}},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(n);
        DataSet s;
        s.Z = f.Z;
        s.ZKORR = f.Z.front();
        s.AL = f.AL;
        s.BE = f.BE;
        s.PV = f.PV;
        s.PHL = f.PHL;
        eingabeLaden(s);
        const PdfText text = gedruckt(QStringLiteral("geometrie%1.pdf").arg(n++));
        for (const QString& wort : f.zeile28)
            EXPECT_NE(inZeile(text, wort, 37 + 28), nullptr) << wort.toStdString();
        for (const QString& wort : f.zeile38)
            EXPECT_NE(inZeile(text, wort, 37 + 38), nullptr) << wort.toStdString();
        EXPECT_NE(wortBei(text, QStringLiteral("Gleichlast:"), 15, 75), nullptr);
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ESeite1Test, SoilParametersListEveryLayerUnderTheLineOfFactorAndMinimumCoefficient)
{
    DataSet s;
    s.PH = 32.5;
    s.DE = 21.7;
    s.lowerLayers = {{19, 9, 2.5, 33.5, 1, 22.25}, {20, 10, 5, 34.5, 2, 23}};
    s.FGA = 1.1;
    s.KAHMIN = 0.2;
    s.GAGAZ = 1.35;
    s.GAC = 1.234;
    s.GAPH = 1.25;
    s.GAA = 1.5;
    s.NVERF = QStringLiteral("2");
    for (const int MINE : {1, 0}) {
        SCOPED_TRACE(MINE);
        s.MINE = MINE;
        eingabeLaden(s);
        const PdfText text = gedruckt(QStringLiteral("kennwerte%1.pdf").arg(MINE));
        // Pictures 120 and 130 print from (13, 90.7): the line at 1 mm, the
        // table from 8 mm down.
        EXPECT_NE(wortBei(text, QStringLiteral("Kennwerte:"), 15, 91.7), nullptr);
        EXPECT_NE(inZeile(text, QStringLiteral("1,10"), 91.7), nullptr);
        // The coefficient only with minimum earth pressure.
        EXPECT_EQ(inZeile(text, QStringLiteral("0,20"), 91.7) != nullptr, MINE == 1);
        // One body row per layer, 3.5 mm apart, friction angles with two
        // decimals and wall-friction angles with one.
        const PdfText::Word* zeilen[] = {text.find(QStringLiteral("32,50")), text.find(QStringLiteral("33,50")),
                                         text.find(QStringLiteral("34,50"))};
        for (const PdfText::Word* w : zeilen)
            ASSERT_NE(w, nullptr);
        EXPECT_GT(mm(zeilen[0]->top), 90.7 + 8 + 10);
        EXPECT_NEAR(mm(zeilen[1]->top) - mm(zeilen[0]->top), 3.5, 0.3);
        EXPECT_NEAR(mm(zeilen[2]->top) - mm(zeilen[1]->top), 3.5, 0.3);
        for (const char* wert : {"21,7", "22,3", "23,0", "19,00", "2,50"})
            EXPECT_NE(text.find(QString::fromLatin1(wert)), nullptr) << wert;
        ASSERT_NE(eseite->TABELLE120(), nullptr);
        EXPECT_EQ(eseite->TABELLE120()->EEZ(), 0);
        EXPECT_EQ(eseite->TABELLE120()->ELZ(), 2);

        // Picture 160 prints from (13, 152.4): its title 2.5 mm in, ending
        // 5 mm down, the six factors with two decimals whatever the
        // verification type.
        const PdfText::Word* titel = text.find(QStringLiteral("Teilsicherheitsbeiwerte"));
        ASSERT_NE(titel, nullptr);
        EXPECT_NEAR(mm(titel->left), 15.5, 0.8);
        EXPECT_GT(mm(titel->top), 152.4);
        EXPECT_LT(mm(titel->bottom), 152.4 + 5.8);
        const PdfText::Word* erster = text.find(QStringLiteral("1,35"));
        ASSERT_NE(erster, nullptr);
        for (const char* wert : {"1,00", "1,23", "1,25", "1,50"}) {
            const PdfText::Word* w = inZeile(text, QString::fromLatin1(wert), mm(erster->top));
            EXPECT_NE(w, nullptr) << wert;
        }
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ESeite1Test, LoadDrawsTheLoadScaleBoxOnlyForADataSetWithALoad)
{
    struct Fall {
        const char* name;
        double PV, PHL;
        std::vector<DataSet::Piece> strips;
        bool ohneStreifen;
        bool box;
    };
    const DataSet::Piece ohne{0, 0, 0, 0, 0, 0};
    const Fall faelle[] = {
        {"none", 0, 0, {ohne}, false, false},
        {"pv", 10, 0, {ohne}, false, true},
        {"ph", 0, 5, {ohne}, false, true},
        {"strip", 0, 0, {{2, 4, 10, 10, 0, 0}}, false, true},
        // Two strips count as a load even when both are zero.
        {"two zero strips", 0, 0, {ohne, ohne}, false, true},
        // No strip row at all reads as the stored "no strip load".
        {"no strip row", 0, 0, {ohne}, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DataSet s;
        s.PV = f.PV;
        s.PHL = f.PHL;
        s.strips = f.strips;
        store(s);
        if (f.ohneStreifen)
            db.run(QStringLiteral("DELETE FROM E5_2;"));
        const mdiESEITE1& page = eseiteLaden();
        EXPECT_EQ(page.STREIFEN(), static_cast<std::int16_t>(f.strips.size()));
        const std::vector<int> mit{10, 30, 40, 50, 60, 70, 80, 90};
        const std::vector<int> ohneBox{10, 30, 40, 50, 60, 70, 90};
        EXPECT_EQ(context.progress, f.box ? mit : ohneBox);
        EXPECT_EQ(leer(*page.picBILD150), !f.box);
        EXPECT_EQ(page.GRAFIK150() != nullptr, f.box);
        EXPECT_FALSE(leer(*page.picBILD110));
        EXPECT_FALSE(leer(*page.picBILD130));
        EXPECT_FALSE(leer(*page.picBILD140));
        EXPECT_FALSE(leer(*page.picBILD120));
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ESeite1Test, TheLoadScaleBoxIsPrintedWheneverTheScreenShowsIt)
{
    // No load: the box stays empty through a printing and a re-layout, and
    // no printout shows a load scale.
    {
        mdiESEITE1& page = eingabeLaden(DataSet());
        const PdfText text = gedruckt(QStringLiteral("ohne.pdf"));
        EXPECT_EQ(text.find(QStringLiteral("Lasten")), nullptr);
        EXPECT_TRUE(leer(*page.picBILD150));
        page.KONTEXT(true, true, colour::RGB(255, 255, 255), colour::RGB(255, 255, 255));
        EXPECT_TRUE(leer(*page.picBILD150));
        EXPECT_EQ(gedruckt(QStringLiteral("ohne-kontext.pdf")).find(QStringLiteral("Lasten")), nullptr);
        EXPECT_TRUE(leer(*page.picBILD150));
    }
    // Any load shows the box on the screen, and the printout has it at its
    // place (180, 144.357) moved by (27, 14) with the load that 10 mm stand
    // for, the largest ordinate entered; the screen draws it anew
    // afterwards.
    struct Fall {
        const char* name;
        double PV;
        std::vector<DataSet::Piece> strips;
        const char* lasten;
    };
    const Fall faelle[] = {
        {"uniform surcharge only", 10, {{0, 0, 0, 0, 0, 0}}, "10,0"},
        {"first strip left of the wall", 0, {{-3, -1, 25, 25, 0, 0}}, "25,0"},
        {"strip beyond the wall", 0, {{1, 3, 5, 5, 0, 0}}, "5,0"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DataSet s;
        s.PV = f.PV;
        s.strips = f.strips;
        mdiESEITE1& page = eingabeLaden(s);
        ASSERT_FALSE(leer(*page.picBILD150));
        const clsGRAFIK* grafik = page.GRAFIK150();
        const PdfText text = gedruckt(QStringLiteral("%1.pdf").arg(QString::fromLatin1(f.name)));
        EXPECT_NE(wortBei(text, QStringLiteral("Maßstabsverhältnisse"), 209, 159.357), nullptr);
        EXPECT_NE(wortBei(text, QStringLiteral("Lasten"), 209, 165.357), nullptr);
        EXPECT_NE(wortBei(text, QString::fromLatin1(f.lasten), 242, 165.357), nullptr);
        EXPECT_NE(page.GRAFIK150(), grafik);
        EXPECT_EQ(page.GRAFIK150()->EOBJEKT(), page.picBILD150);
        EXPECT_FALSE(leer(*page.picBILD150));
        // A re-layout draws it anew, and the printout after it has it too.
        page.KONTEXT(true, true, colour::RGB(255, 255, 255), colour::RGB(255, 255, 255));
        EXPECT_FALSE(leer(*page.picBILD150));
        EXPECT_NE(wortBei(gedruckt(QStringLiteral("%1-kontext.pdf").arg(QString::fromLatin1(f.name))),
                          QStringLiteral("Lasten"), 209, 165.357),
                  nullptr);
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ESeite1Test, MissingInputRowsReadAsZerosAndLoadWithoutABox)
{
    store(DataSet());
    db.run(QStringLiteral("DELETE FROM E3_2; DELETE FROM E4_1; DELETE FROM E5_2;"));
    mdiESEITE1& page = eseiteLaden();
    EXPECT_EQ(page.STREIFEN(), 1);
    const PdfText text = gedruckt();
    EXPECT_NE(inZeile(text, QStringLiteral("0,00"), 37 + 28), nullptr);
    ASSERT_NE(page.TABELLE120(), nullptr);
    EXPECT_EQ(page.TABELLE120()->ELZ(), 0);
    // Without a strip the terrain runs 20 m.
    EXPECT_EQ(plot(140, "XMAX"), 20);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ESeite1Test, PageUpShowsALoadedPage2AndPageDownNothing)
{
    mdiESEITE1& page = eingabeLaden(DataSet());
    page.show();
    page.Form_KeyDown(33, 0);
    page.Form_KeyDown(34, 0);
    EXPECT_TRUE(page.isVisible());

    QWidget seite2;
    seite2.setObjectName(QStringLiteral("mdiSEITE1"));
    frame.forms[seite2.objectName()] = &seite2;
    page.Form_KeyDown(34, 0);
    EXPECT_TRUE(page.isVisible());
    page.Form_KeyDown(33, 2);
    EXPECT_FALSE(page.isVisible());
    EXPECT_TRUE(seite2.isVisible());
}

TEST_F(ESeite1Test, TheDocumentTakesALongSoilTableWholeUnderItsLineOfParametersAndTheScreenStays)
{
    DataSet s;
    for (int i = 0; i < 13; ++i)
        s.lowerLayers.push_back({18, 0, 0, 30, 0, 0});
    mdiESEITE1& page = eingabeLaden(s);
    PictureBox& box = *page.picBILD130;
    // The top of the table as the screen shows it, then a later window.
    const QImage oben = box.image().copy();
    page.vscBILD130->widget()->triggerAction(QAbstractSlider::SliderToMaximum);
    const QImage schirm = box.image().copy();
    const int erste = page.TABELLE120()->EEZ();
    ASSERT_GT(erste, 0);

    const auto bilder = page.dokumentbilder(box);
    ASSERT_TRUE(bilder);
    // 14 layers in two pictures of the box's size: the first the table's
    // top, the second its other rows under the same line of parameters,
    // which stands above the table's frame (8 mm from the box's top).
    ASSERT_EQ(bilder->size(), 2u);
    EXPECT_EQ((*bilder)[0], oben);
    EXPECT_EQ((*bilder)[1].size(), box.size());
    const int zeile = Length::millimetres(6).roundedPixels(box.dotsPerInch());
    const QRect kopf(0, 0, box.width(), zeile);
    EXPECT_EQ((*bilder)[1].copy(kopf), oben.copy(kopf));
    int tinte = 0;
    for (int y = 0; y < zeile; ++y)
        for (int x = 0; x < box.width(); ++x)
            tinte += oben.pixel(x, y) != colour::toQColor(box.backColor()).rgb();
    EXPECT_GT(tinte, 50) << "the line of parameters";
    EXPECT_NE((*bilder)[1], oben);

    // The screen shows what it showed.
    EXPECT_EQ(page.TABELLE120()->EOBJEKT(), &box);
    EXPECT_EQ(page.TABELLE120()->EEZ(), erste);
    EXPECT_EQ(box.image(), schirm);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ESeite1Test, MovingTheTableScrollBarDrawsTheTableWindowAndTheLineAgainAndThePrintoutHoldsEveryLayer)
{
    DataSet s;
    for (int i = 0; i < 13; ++i)
        s.lowerLayers.push_back({18, 0, 0, 30, 0, 0});
    mdiESEITE1& page = eingabeLaden(s);
    ASSERT_TRUE(page.vscBILD130->visible());
    const clsTABELLE* vorher = page.TABELLE120();
    ASSERT_NE(vorher, nullptr);
    EXPECT_EQ(vorher->EEZ(), 0);
    EXPECT_LT(vorher->ELZ(), 13);

    page.vscBILD130->widget()->triggerAction(QAbstractSlider::SliderToMaximum);
    ASSERT_NE(page.TABELLE120(), vorher);
    EXPECT_GT(page.TABELLE120()->EEZ(), 0);
    EXPECT_EQ(page.TABELLE120()->ELZ(), 13);
    // The printout holds every layer from the first, once and in order,
    // whatever the scroll bar shows: those the table's picture can't hold
    // on a further sheet, at the table's place under its header rows, which
    // says that it continues the page.
    const PdfText text = gedruckt();
    ASSERT_EQ(text.pages().size(), 2U);
    QStringList nummern;
    std::array<int, 2> kopfzeilen{};
    for (const PdfText::Word& w : text.words()) {
        if (mm(w.left) < 10 || mm(w.right) > 30 || mm(w.top) < 90 || mm(w.top) > 180)
            continue;
        bool zahl = false;
        w.text.toInt(&zahl);
        if (zahl)
            nummern << w.text;
        if (w.text == QLatin1String("Nr."))
            ++kopfzeilen[static_cast<std::size_t>(w.page)];
    }
    QStringList alle;
    for (int i = 0; i <= 13; ++i)
        alle << QString::number(i);
    EXPECT_EQ(nummern, alle);
    EXPECT_EQ(kopfzeilen, (std::array<int, 2>{1, 1}));
    // Each sheet heads the table with the line of its parameters, at the
    // same place; only the second says that it continues the page.
    std::array<int, 2> kennwerte{};
    std::array<int, 2> fortsetzung{};
    for (const PdfText::Word& w : text.words()) {
        const auto blatt = static_cast<std::size_t>(w.page);
        if (w.text == QLatin1String("Kennwerte:")) {
            ++kennwerte[blatt];
            EXPECT_NEAR(mm(w.left), 15, 0.8) << "sheet " << w.page;
            EXPECT_NEAR(mm(w.top), 91.7, 1.2) << "sheet " << w.page;
        }
        fortsetzung[blatt] += w.text == QLatin1String("Fortsetzung");
    }
    EXPECT_EQ(kennwerte, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(fortsetzung, (std::array<int, 2>{0, 1}));
    // The whole line, f_γ = 1.00 and, without a minimum, K_ah,min = 0, of
    // the words left of the geometry, which starts at 134 mm on paper.
    const QStringList kopfzeile{"Kennwerte:", "f", "γ", "=", "1,00", "K", "ah,min", "=", "0"};
    for (int blatt = 0; blatt < 2; ++blatt) {
        QStringList zeile;
        for (const PdfText::Word& w : text.words())
            if (w.page == blatt && mm(w.right) < 134 && std::abs(mm(w.top) - 91.7) < 1.2)
                zeile << w.text;
        EXPECT_EQ(zeile, kopfzeile) << "sheet " << blatt;
    }
    // The screen keeps its window.
    EXPECT_GT(page.TABELLE120()->EEZ(), 0);
    EXPECT_TRUE(dialogs.shown.empty());
}
