// Page 1's geometry drawing and load scale box: the plot settings they
// store in G0, the load scale, the 10 mm bar and its label.

#include "ESeiteFixture.h"
#include "Colour.h"

#include <algorithm>

class ESeite1Bild140Test : public ESeiteFixture {
protected:
    // The columns of a picture's plot settings hold these values.
    void erwartet(int bild, std::initializer_list<std::pair<const char*, double>> spalten)
    {
        for (const auto& [spalte, wert] : spalten)
            EXPECT_EQ(plot(bild, spalte), wert) << bild << " " << spalte;
    }

    // The red pixels of the load scale box as (leftmost, rightmost, row) in
    // mm from the picture's corner; none when there are none.
    static std::optional<std::array<double, 3>> roterBalken(const PictureBox& bild)
    {
        const QImage& image = bild.image();
        const QRgb rot = colour::toQColor(colour::QBColor(12)).rgb();
        int links = image.width(), rechts = -1, zeile = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == rot) {
                    links = std::min(links, x);
                    rechts = std::max(rechts, x);
                    zeile = y;
                }
        if (rechts < 0)
            return std::nullopt;
        const double dpi = bild.dotsPerInch();
        return std::array<double, 3>{Length::pixels(links, dpi).millimetres(),
                                     Length::pixels(rechts + 1, dpi).millimetres(),
                                     Length::pixels(zeile, dpi).millimetres()};
    }
};

TEST_F(ESeite1Bild140Test, RangesAndScalesStoredInG0FitTheWallTheTerrainAndTheRoomAroundThem)
{
    // Ranges snap to multiples of 5 m; after the drawing's box is widened by
    // 10 mm to the left and 20 mm upwards at the provisional scale, the
    // span is the next multiple of 5 m, and the scale the larger of span /
    // plot size (drawing area less 25 mm across and 45 mm down).
    struct Fall {
        const char* name;
        std::vector<double> Z;
        double AL, BE;
        std::vector<DataSet::Piece> strips;
        double XMIN, XMAX, YMIN, YMAX;
    };
    const DataSet::Piece ohne{0, 0, 0, 0, 0, 0};
    const Fall faelle[] = {
        // Box x 0..20, z 0..5; provisional scale 20 / 83.8 mm.
        {"vertical wall", {0, 5}, 0, 0, {ohne}, -5, 20, -5, 5},
        // Terrain to 31 m (1 m past the strip), rising to z = -11.28: box x
        // 0..35, z -15..10, provisional scale 35 / 83.8 mm widens z to -19.6.
        {"inclined, rising, far strip", {0, 6}, 10, 20, {{0, 30, 10, 10, 0, 0}}, -5, 35, -20, 10},
        // Wall top at 2 m, falling terrain: the box keeps depth 0.
        {"falling below a reference level", {2, 7}, 0, -10, {ohne}, -5, 20, -5, 10},
        // The greatest right edge, rounded to whole metres, sets the terrain
        // length: 19.4 m keeps 20 m, 19.6 m gives 21 m (box x 0..25, whose
        // provisional scale 25 / 83.8 mm widens z to -5.97), one left of
        // the wall 20 m.
        {"edge 19.4", {0, 5}, 0, 0, {{10, 19.4, 5, 5, 0, 0}}, -5, 20, -5, 5},
        {"edge 19.6", {0, 5}, 0, 0, {{10, 19.6, 5, 5, 0, 0}}, -5, 25, -10, 5},
        {"left of the wall", {0, 5}, 0, 0, {{-5, -2, 5, 5, 0, 0}}, -5, 20, -5, 5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DataSet s;
        s.Z = f.Z;
        s.ZKORR = f.Z.front();
        s.AL = f.AL;
        s.BE = f.BE;
        s.strips = f.strips;
        const mdiESEITE1& page = eingabeLaden(s);
        erwartet(140, {{"OX", 1}, {"OY", -1}, {"RL", 20}, {"RR", 5}, {"RO", 10}, {"RU", 35}, {"MYMX", 1},
                       {"XMIN", f.XMIN}, {"XMAX", f.XMAX}, {"YMIN", f.YMIN}, {"YMAX", f.YMAX}});
        const double breite = page.picBILD140->scaleWidth().millimetres();
        const double hoehe = page.picBILD140->scaleHeight().millimetres();
        EXPECT_NEAR(breite, 118.75 + 2.5 / 56.7, 0.3);
        EXPECT_NEAR(hoehe, 133, 0.3);
        const double massstab = std::max((f.XMAX - f.XMIN) / (breite - 25), (f.YMAX - f.YMIN) / (hoehe - 45));
        EXPECT_NEAR(plot(140, "MX"), massstab, 1e-5);
        EXPECT_NEAR(plot(140, "MY"), massstab, 1e-5);
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ESeite1Bild140Test, LoadScaleDrawsTheLargestLoadTenMillimetresLong)
{
    struct Fall {
        double PV, PHL;
        std::vector<DataSet::Piece> strips;
        double MSP;
    };
    const DataSet::Piece ohne{0, 0, 0, 0, 0, 0};
    const Fall faelle[] = {
        {0, 0, {ohne}, 0.2},   // no load: the default stays
        // Horizontal loads and loads that pull are drawn by the same scale.
        {0, 5, {ohne}, 0.5},
        {-5, 0, {ohne}, 0.5},
        {0, 0, {{1, 3, 0, 0, -60, -60}}, 6},
        {10, 0, {{2, 4, 10, 10, 0, 0}}, 1},
        {20, 0, {{2, 4, 35, 35, 0, 0}}, 3.5},
        {40, 0, {{2, 4, 35, 35, 0, 0}}, 4},
        {0, 0, {{1, 2, 10, 30, 0, 0}, {2, 3, 30, 50, 0, 0}}, 5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.MSP);
        DataSet s;
        s.PV = f.PV;
        s.PHL = f.PHL;
        s.strips = f.strips;
        const mdiESEITE1& page = eingabeLaden(s);
        EXPECT_NEAR(plot(140, "MSP"), f.MSP, 1e-6);
        EXPECT_FLOAT_EQ(page.MSP(), static_cast<float>(f.MSP));
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ESeite1Bild140Test, LoadsTheFormHidesAreNotDrawn)
{
    // Loads kept from an active data set: strips under passive pressure by
    // the conventional theory or the method of characteristics, the
    // horizontal surcharge there too, every load under creep pressure. The
    // page is drawn as without them, the load scale too.
    const struct {
        const char* method;
        const char* typ;
        double pv, phl;
    } faelle[] = {{"KE", "PE", 0, 0}, {"CH", "PE", 0, 10}, {"CH", "AE", 0, 10}, {"AE", "KD", 20, 5}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.method << " " << f.typ);
        DataSet ohne;
        ohne.BVERF = QString::fromLatin1(f.method);
        ohne.ETYP = QString::fromLatin1(f.typ);
        ohne.DE = -10;
        DataSet mit = ohne;
        mit.pieces = mit.strips = {{1, 3, 20, 20, 0, 0}};
        mit.PHL = f.phl;
        mit.PV = f.pv;
        eingabeLaden(mit);
        const std::vector<QImage> mitBildern = bilder();
        const double massstab = plot(140, "MSP");
        eingabeLaden(ohne);
        EXPECT_EQ(mitBildern, bilder());
        EXPECT_EQ(massstab, plot(140, "MSP"));
    }
    // Active pressure by the conventional theory draws them.
    DataSet ohne;
    DataSet mit;
    mit.pieces = mit.strips = {{1, 3, 20, 20, 0, 0}};
    eingabeLaden(mit);
    const std::vector<QImage> mitBildern = bilder();
    eingabeLaden(ohne);
    EXPECT_NE(mitBildern, bilder());
}

TEST_F(ESeite1Bild140Test, LoadScaleBoxShowsATenMillimetreBarAndWhatItStandsFor)
{
    struct Fall {
        double PVS;
        const char* label;
    };
    for (const Fall f : {Fall{2, "2,0"}, Fall{12.5, "12,5"}}) {
        SCOPED_TRACE(f.label);
        DataSet s;
        s.strips = {{1, 3, f.PVS, f.PVS, 0, 0}};
        mdiESEITE1& page = eingabeLaden(s);
        // Drawn twice: one row of its own, with the geometry's scales.
        page.KONTEXT(true, true, colour::RGB(255, 255, 255), colour::RGB(255, 255, 255));
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM G0 WHERE ID = 1 AND IDOBJEKT = 150")), 1);
        erwartet(150, {{"OX", 1}, {"OY", -1}, {"RL", 2}, {"RR", 1}, {"RO", 1}, {"RU", 1}, {"MYMX", 1},
                       {"MX", plot(140, "MX")}, {"MY", plot(140, "MY")}});
        EXPECT_NEAR(plot(150, "MSP"), f.PVS / 10, 1e-6);

        // The bar runs from 22 to 32 mm, 9 mm down, whatever the scale.
        const auto balken = roterBalken(*page.picBILD150);
        ASSERT_TRUE(balken.has_value());
        EXPECT_NEAR((*balken)[0], 22, 0.5);
        EXPECT_NEAR((*balken)[1], 32, 0.5);
        EXPECT_NEAR((*balken)[2], 9, 0.5);

        // On the sheet the box lies at (180, 144.357) moved by (27, 14).
        const PdfText text = gedruckt(QStringLiteral("box%1.pdf").arg(f.PVS));
        EXPECT_NE(wortBei(text, QString::fromLatin1(f.label), 207 + 35, 158.357 + 7), nullptr);
        EXPECT_NE(wortBei(text, QStringLiteral("Lasten"), 207 + 2, 158.357 + 7), nullptr);
    }
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ESeite1Bild140Test, WithoutGeometryScalesTheBoxSkipsItsBar)
{
    DataSet s;
    s.PV = 10;
    mdiESEITE1& page = eingabeLaden(s);
    ASSERT_TRUE(roterBalken(*page.picBILD150).has_value());

    db.run(QStringLiteral("UPDATE G0 SET MX = 0, MY = 0 WHERE IDOBJEKT = 140;"));
    page.BILD150(0, 0, 0);
    EXPECT_FALSE(roterBalken(*page.picBILD150).has_value());
    // The texts are there; no box reports a scale of 0.
    const QImage& image = page.picBILD150->image();
    EXPECT_LT(pixel(image, image.pixel(0, 0)), image.width() * image.height());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ESeite1Bild140Test, LayerBoundariesAreDrawnAndNumberedFromTwoLayersOn)
{
    struct Fall {
        std::vector<double> Z;
        int schichten;
    };
    int n = 0;
    for (const Fall& f : {Fall{{0, 5}, 0}, Fall{{0, 2, 5}, 2}, Fall{{0, 1, 2.5, 5}, 3}}) {
        SCOPED_TRACE(f.schichten);
        DataSet s;
        s.Z = f.Z;
        eingabeLaden(s);
        const PdfText text = gedruckt(QStringLiteral("schichten%1.pdf").arg(n++));
        const auto schicht = std::count_if(text.words().begin(), text.words().end(),
                                           [](const PdfText::Word& w) { return w.text == QLatin1String("Schicht"); });
        EXPECT_EQ(schicht, f.schichten);
        // Each layer by the number its row has in the soil table beside
        // the drawing and in the input grid, counted from 0 at the top.
        double oben = 0;
        for (int i = 0; i < f.schichten; ++i) {
            const PdfText::Word* nummer = text.find(QStringLiteral("%1.").arg(i));
            ASSERT_NE(nummer, nullptr) << i;
            EXPECT_GT(nummer->top, oben) << i;
            oben = nummer->top;
        }
        if (f.schichten > 0) {
            EXPECT_EQ(text.find(QStringLiteral("%1.").arg(f.schichten)), nullptr);
        }
        // The axes carry their titles.
        EXPECT_NE(text.find(QStringLiteral("[m]")), nullptr);
    }
    EXPECT_TRUE(dialogs.shown.empty());
}
