// Page 2 beside the geometry: the earth-pressure distribution (picture 11),
// the at-rest result it stores, the scale table, the resultant box and the
// legend.

#include "../calc/Lastausbreitung.h"
#include "Colour.h"
#include "ExpectError.h"
#include "PdfText.h"
#include "SeiteFixture.h"
#include "PictureScrollBar.h"
#include "clsGRAFIK.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace {

constexpr double kGrad = M_PI / 180;

// Cohesion: tension at the top of the wall.
DataSet mitZug()
{
    DataSet s = konventionell();
    s.C = 10;
    return s;
}

// At rest with a surcharge, compaction and two strips as approximation
// triangles.
DataSet ruhedruckMitStreifen()
{
    DataSet s;
    s.BVERF = QStringLiteral("E0");
    s.PV = 10;
    s.P = 50;
    s.STLE0 = 1;
    s.strips = {{1, 2, 20, 20, 0, 0}, {2, 4, 30, 30, 5, 5}};
    return s;
}

// A rectangle of the printed sheet in mm: a picture's place on the page
// moved by its print offsets.
struct Bereich {
    double links, oben, breite, hoehe;
};
constexpr Bereich kBild12{195.33 + 17, 30 + 7, 68, 26.1};
constexpr Bereich kBild13{218.33 + 6, 123 + 7, 45, 40};
constexpr Bereich kBild14{208.33 + 16.5, 59.6 + 7, 55, 60};

// The words printed within a picture.
QStringList woerter(const PdfText& pdf, const Bereich& b)
{
    const double pt = 72 / 25.4;
    QStringList liste;
    for (const PdfText::Word& w : pdf.words())
        if (w.left >= (b.links - 1) * pt && w.right <= (b.links + b.breite + 1) * pt && w.top >= (b.oben - 1) * pt
            && w.bottom <= (b.oben + b.hoehe + 1) * pt)
            liste << w.text;
    return liste;
}

bool nahe(const QPointF& a, const QPointF& b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y()) < 0.05;
}

// A number as the pages write it in the German locale.
QString zahl(double v, int stellen)
{
    return QString::number(v, 'f', stellen).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

class Bild11Test : public SeiteFixture {
protected:
    double g0(int bild, const char* column)
    {
        return number(QStringLiteral("SELECT %1 FROM G0 WHERE ID = 1 AND IDOBJEKT = %2")
                          .arg(QLatin1String(column))
                          .arg(bild));
    }

    // Calculates s, sets the page options and loads page 2 with the results
    // new.
    mdiSEITE1& ladenMit(const DataSet& s, int BO2, int BO3)
    {
        EXPECT_TRUE(calculate(s));
        db.run(QStringLiteral("DELETE FROM A1; INSERT INTO A1 (ID, BONEU, BO2, BO3) VALUES (1, 1, %1, %2);")
                   .arg(BO2)
                   .arg(BO3));
        return seiteLaden();
    }

    // Prints the loaded page and reads the sheet back.
    PdfText drucken(const QString& name)
    {
        const QString pdf = druckenNachPdf(name);
        seite->DRUCKEN();
        return PdfText(pdf);
    }

    // Whether picture 11 shows the colour within two pixels of the world
    // point (x, y), mapped with the plot settings of its last draw.
    bool zeigt(const mdiSEITE1& page, double x, double y, const QColor& farbe)
    {
        const clsGRAFIK::PlotSettings& p = page.GRAFIK11()->plotSettings();
        const double xp = p.RL + (x - p.XMIN) / p.MX;
        const double yp = p.RO + (y - p.YMIN) / p.MY;
        const QImage& bild = page.picBILD11->image();
        const double dpi = page.picBILD11->dotsPerInch();
        const int px = static_cast<int>(std::lround(xp / 25.4 * dpi));
        const int py = static_cast<int>(std::lround(yp / 25.4 * dpi));
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (bild.valid(px + dx, py + dy) && bild.pixelColor(px + dx, py + dy) == farbe)
                    return true;
        return false;
    }

    // After a calculation: the range of the diagram's ordinates fills the
    // picture less 20 mm, and picture 11 repeats picture 10's scales and
    // depth range, its x range holding the diagram as lengths.
    void erwarteBereich(const mdiSEITE1& page, double tiefster, double hoechster)
    {
        if (tiefster == hoechster) {
            tiefster = 0;
            hoechster = 10;
        }
        const double breite = page.picBILD11->scaleWidth().millimetres();
        EXPECT_NEAR(breite, 78.33, 0.3);
        const double MSP = (std::abs(tiefster) + hoechster) / (breite - 20);
        EXPECT_NEAR(g0(11, "MSP"), MSP, 1e-5 * MSP);
        EXPECT_FLOAT_EQ(page.MSP11(), static_cast<float>(g0(11, "MSP")));
        for (const char* spalte : {"MX", "MY", "YMIN", "YMAX"})
            EXPECT_EQ(g0(11, spalte), g0(10, spalte)) << spalte;
        const double mx = g0(10, "MX");
        const double k = mx / MSP;
        const double links = tiefster * k - 5 * mx, rechts = hoechster * k;
        // Snapped outwards to even whole metres.
        EXPECT_LE(g0(11, "XMIN"), links);
        EXPECT_GT(g0(11, "XMIN"), links - 2);
        EXPECT_GE(g0(11, "XMAX"), rechts);
        EXPECT_LT(g0(11, "XMAX"), rechts + 2);
        EXPECT_EQ(std::fmod(g0(11, "XMIN"), 2.0), 0.0);
    }
};

TEST_F(Bild11Test, TwoSidedDiagramWithTensionAtTheTopIsInclinedByItsAngle)
{
    for (const DataSet& s : {mitZug(), charakteristiken()}) {
        SCOPED_TRACE(s.BVERF.toStdString());
        const mdiSEITE1& page = laden(s);
        const double tiefster = number(QStringLiteral("SELECT MIN(EH) FROM A2"));
        const double hoechster = number(QStringLiteral("SELECT MAX(EH) FROM A2"));
        if (s.BVERF == QLatin1String("KE")) {
            EXPECT_LT(tiefster, 0);
        }
        erwarteBereich(page, std::min(tiefster, 0.0), std::max(hoechster, 0.0));

        // The ordinates just below the top and just above the foot,
        // inclined by the angle just below the upper point: the middle of
        // each, where no other line is drawn.
        const double k = page.MX() / page.MSP11();
        const double om = number(QStringLiteral("SELECT OM FROM A2 WHERE I1 = 0 AND OUE = 1")) * kGrad;
        for (const char* wo : {"I1 = 0 AND OUE = 1", "I1 = (SELECT MAX(I1) FROM A2) AND OUE = 0"}) {
            const double e = number(QStringLiteral("SELECT E FROM A2 WHERE %1").arg(QLatin1String(wo)));
            const double z = number(QStringLiteral("SELECT ZE FROM A2 WHERE %1").arg(QLatin1String(wo)));
            if (std::abs(e * k) < 3 * page.MX())
                continue;
            EXPECT_TRUE(zeigt(page, e * k * std::cos(om) / 2, z - e * k * std::tan(om) / 2, QColor(0, 128, 0))) << wo;
        }
        EXPECT_FALSE(page.hscBILD11->visible());
    }
}

TEST_F(Bild11Test, GeneralTheoryDrawsEveryStepsOrdinate)
{
    DataSet s = allgemein();
    s.NY = 4;
    const mdiSEITE1& page = laden(s);
    erwarteBereich(page, std::min(0.0, number(QStringLiteral("SELECT MIN(EH) FROM A2"))),
                   number(QStringLiteral("SELECT MAX(EH) FROM A2")));
    const double k = page.MX() / page.MSP11();
    Recordset rs(cnn, QStringLiteral("SELECT ZE, EH, EV FROM A2 ORDER BY I1"));
    int schritte = 0;
    for (; !rs.eof(); rs.MoveNext(), ++schritte) {
        const double z = rs.value(0).toDouble(), eh = rs.value(1).toDouble(), ev = rs.value(2).toDouble();
        if (eh * k > 3 * page.MX()) {
            EXPECT_TRUE(zeigt(page, eh * k / 2, z - ev * k / 2, QColor(0, 128, 0))) << z;
        }
        // Nothing of it left of the wall.
        EXPECT_FALSE(zeigt(page, -eh * k / 2, z - ev * k / 2, QColor(0, 128, 0))) << z;
    }
    EXPECT_GE(schritte, 4);
}

TEST_F(Bild11Test, InclinedOrdinatesKeepTheirTipsInsideThePictureUpAndDown)
{
    // The general theory: a horizontal strip towards the wall reaches it
    // through shallow wedges, and its ordinate near the top, inclined by
    // α + δ = 40°, rises above the picture at the scale that fits the width.
    DataSet steigend = allgemein();
    steigend.AL = 20;
    steigend.BE = -10;
    steigend.DE = 20;
    steigend.pieces = {{1, 3, 0, 0, -60, -60}};
    struct Fall {
        const char* name;
        DataSet s;
        // Turns ordinates of the calculation steeper than it gives them.
        const char* steiler;
    };
    const Fall faelle[] = {
        {"AE rising", steigend, ""},
        {"AE falling at the foot", allgemein(),
         "UPDATE A2 SET EV = -8 * EH WHERE I1 = (SELECT MAX(I1) FROM A2)"},
        {"KE rising", konventionell(), "UPDATE A2 SET OM = 75"},
        {"KE falling", konventionell(), "UPDATE A2 SET OM = -75"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const mdiSEITE1& page = ladenGeaendert(f.s, f.steiler);
        const Recorder& bild = aufzeichnen(11);
        const clsGRAFIK::PlotSettings p = page.GRAFIK11()->plotSettings();
        const double oben = p.RO, unten = page.picBILD11->scaleHeight().millimetres() - p.RU;
        const double links = p.RL, rechts = page.picBILD11->scaleWidth().millimetres() - p.RR;

        // Each ordinate from its depth point on the wall to its tip, a
        // pressure of MSP kN/m² drawn 1 mm long: its horizontal part into
        // the soil, its vertical part upwards.
        struct Spitze {
            QPointF wand, spitze;
        };
        std::vector<Spitze> spitzen;
        const auto spitze = [&](double z, double eh, double ev) {
            const QPointF wand = millimeter(11, 0, z);
            spitzen.push_back({wand, wand + QPointF(eh, -ev) / page.MSP11()});
        };
        if (f.s.BVERF == QLatin1String("AE")) {
            Recordset rs(cnn, QStringLiteral("SELECT ZE, EH, EV FROM A2 ORDER BY I1"));
            for (; !rs.eof(); rs.MoveNext())
                spitze(rs.value(0).toDouble(), rs.value(1).toDouble(), rs.value(2).toDouble());
        } else {
            // Both ordinates of a segment lean by the angle just below its
            // upper point, their tips the ordinate times its tangent above
            // their depth.
            Recordset rs(cnn, QStringLiteral("SELECT o.ZE, o.E, u.ZE, u.E, o.OM FROM A2 o JOIN A2 u "
                                             "ON u.I1 = o.I1 + 1 AND o.OUE = 1 AND u.OUE = 0 ORDER BY o.I1"));
            for (; !rs.eof(); rs.MoveNext()) {
                const double om = rs.value(4).toDouble() * kGrad;
                for (int i : {0, 2}) {
                    const double e = rs.value(i + 1).toDouble();
                    spitze(rs.value(i).toDouble(), e * std::cos(om), e * std::tan(om));
                }
            }
        }
        ASSERT_FALSE(spitzen.empty());
        // The width alone would draw a tip beyond the top or the bottom.
        const double spanne = std::max(0.0, number(QStringLiteral("SELECT MAX(EH) FROM A2")))
                              - std::min(0.0, number(QStringLiteral("SELECT MIN(EH) FROM A2")));
        const double breitenMSP = spanne / (page.picBILD11->scaleWidth().millimetres() - 20);
        bool ueber = false;
        for (const Spitze& s : spitzen) {
            const double y = s.wand.y() + (s.spitze.y() - s.wand.y()) * page.MSP11() / breitenMSP;
            ueber = ueber || y < oben || y > unten;
        }
        ASSERT_TRUE(ueber) << "the case does not reach beyond the picture";

        double hoechste = unten, tiefste = oben;
        for (const Spitze& s : spitzen) {
            EXPECT_GE(s.spitze.x(), links - 0.01);
            EXPECT_LE(s.spitze.x(), rechts + 0.01);
            EXPECT_GE(s.spitze.y(), oben - 0.01);
            EXPECT_LE(s.spitze.y(), unten + 0.01);
            hoechste = std::min(hoechste, s.spitze.y());
            tiefste = std::max(tiefste, s.spitze.y());
            if (nahe(s.wand, s.spitze))
                continue;
            // Drawn to its tip in the diagram's green, not cut off.
            bool gezeichnet = false;
            for (const DrawOp& op : bild.ops())
                gezeichnet = gezeichnet
                             || (op.kind == DrawOp::Kind::Line && op.colour == colour::QBColor(2)
                                 && (nahe(op.points[0], s.spitze) || nahe(op.points[1], s.spitze)));
            EXPECT_TRUE(gezeichnet) << s.spitze.x() << ", " << s.spitze.y();
        }
        // The scale is no smaller than it has to be: the farthest tip
        // reaches the edge it would leave by.
        EXPECT_TRUE(std::abs(hoechste - oben) < 0.05 || std::abs(tiefste - unten) < 0.05)
            << hoechste << " " << tiefste;
    }
}

TEST_F(Bild11Test, AtRestResultIsStoredInPlaceOfAnEarlierOne)
{
    ASSERT_TRUE(calculate(ruhedruckMitStreifen()));
    // What an earlier load left for this data set, one with more points,
    // and another data set's result.
    db.run(QStringLiteral("INSERT INTO A11 (ID, OUE, I1, ZE0S, E0S) VALUES (1, 0, 40, 9, 9), (1, 1, 40, 9, 9),"
                          "(2, 0, 0, 1, 1);"
                          "DELETE FROM A1; INSERT INTO A1 (ID, BONEU) VALUES (1, 1);"));
    const mdiSEITE1& page = seiteLaden();
    const auto& R = page.ruhedruck().resultierend;
    ASSERT_GT(R.size(), 3u);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A11 WHERE ID = 1")), 2.0 * static_cast<double>(R.size()));
    EXPECT_EQ(number(QStringLiteral("SELECT MAX(I1) FROM A11 WHERE ID = 1")), static_cast<double>(R.size()) - 1.0);
    for (std::size_t i = 0; i < R.size(); ++i)
        for (int j = 0; j < 2; ++j) {
            const QString wo = QStringLiteral("WHERE ID = 1 AND I1 = %1 AND OUE = %2").arg(i).arg(j);
            EXPECT_FLOAT_EQ(static_cast<float>(number(QStringLiteral("SELECT ZE0S FROM A11 ") + wo)), R[i].z[j]);
            EXPECT_FLOAT_EQ(static_cast<float>(number(QStringLiteral("SELECT E0S FROM A11 ") + wo)), R[i].wert[j]);
        }
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A11 WHERE ID = 2")), 1);

    // The figure is the self weight with compaction and both strips: at the
    // foot (5 m, K0 = 0.5, 18 kN/m³, surcharge 10) the value above is
    // 50 kN/m² plus what the strips still give there.
    EXPECT_FLOAT_EQ(R.back().z[0], 5);
    EXPECT_GE(R.back().wert[0], 50);
    // The compaction pressure is in the figure, and the range holds the
    // strip figure, the at-rest figure and the result.
    const RuhedruckFiguren& r = page.ruhedruck();
    EXPECT_GT(r.ruhedruck.size(), r.eigengewicht.size());
    EXPECT_EQ(r.streifenanzahl(), 2);
    double tiefster = 0, hoechster = 0;
    for (const RuhedruckFiguren::Punkt& p : r.streifen) {
        tiefster = std::min<double>(tiefster, p.wert);
        hoechster = std::max<double>(hoechster, p.wert);
    }
    for (const auto* figur : {&r.ruhedruck, &r.resultierend})
        for (const RuhedruckFiguren::Stelle& st : *figur)
            for (float w : st.wert) {
                tiefster = std::min<double>(tiefster, w);
                hoechster = std::max<double>(hoechster, w);
            }
    erwarteBereich(page, tiefster, hoechster);
    // The resultant the box shows is the one of the stored figure.
    EXPECT_GT(page.Eh(), 0);
    EXPECT_FLOAT_EQ(page.Eh(), page.ruhedruck().Eh);
    EXPECT_FLOAT_EQ(page.zE(), page.ruhedruck().zE);
}

TEST_F(Bild11Test, AFailedWriteOfTheAtRestResultEndsTheLoadAndKeepsTheOldRows)
{
    ASSERT_TRUE(calculate(ruhedruckMitStreifen()));
    db.run(QStringLiteral("INSERT INTO A11 (ID, OUE, I1, ZE0S, E0S) VALUES (1, 0, 0, 7, 7);"
                          "CREATE TRIGGER kaputt BEFORE INSERT ON A11 BEGIN SELECT RAISE(ABORT, 'voll'); END;"
                          "DELETE FROM A1; INSERT INTO A1 (ID, BONEU) VALUES (1, 1);"));
    db.run(QStringLiteral("DELETE FROM G0;"));
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("kann nicht in die Spalte"), QStringLiteral("Datenfehler"));
    expectError(RuntimeError::DbUnspecified, [&] { seiteLaden(); });
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A11")), 1);
    EXPECT_EQ(number(QStringLiteral("SELECT E0S FROM A11")), 7);
    // The load's one transaction keeps what it wrote before the failure:
    // the plot settings of pictures 10 and 11, in the file.
    Connection andere(cnn.path());
    Recordset rs(andere, QStringLiteral("SELECT IDOBJEKT FROM G0 WHERE ID = 1 ORDER BY IDOBJEKT"));
    QStringList bilder;
    for (; !rs.eof(); rs.MoveNext())
        bilder << rs.value(0).text();
    EXPECT_EQ(bilder, (QStringList{"10", "11"}));
}

TEST_F(Bild11Test, ACompactionZoneBelowTheFirstLayerIsSaidAndDrawsNoAtRestFigureNorResultant)
{
    // The self weight reaches the compaction pressure only below the first
    // layer's foot at 1 m.
    DataSet s;
    s.ETYP = QStringLiteral("RE");
    s.BVERF = QStringLiteral("E0");
    s.GEOSCH = QStringLiteral("S");
    s.P = 30;
    s.PV = 5;
    s.Z = {0, 1, 5};
    s.lowerLayers = {{19, 0, 0, 32, 0, 0}};
    ASSERT_TRUE(calculate(s));
    db.run(QStringLiteral("INSERT INTO A11 (ID, OUE, I1, ZE0S, E0S) VALUES (1, 0, 0, 7, 7), (1, 1, 0, 7, 7);"
                          "DELETE FROM A1; INSERT INTO A1 (ID, BONEU) VALUES (1, 1);"));
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Diese Berechnungsvariante ist nicht verfügbar."),
                         QStringLiteral("Verdichtungsdruck"));
    const mdiSEITE1& page = seiteLaden();
    dialogs.verifyConsumed();

    EXPECT_TRUE(page.ruhedruck().verdichtungUeberSchicht1);
    EXPECT_TRUE(page.ruhedruck().resultierend.empty());
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A11 WHERE ID = 1")), 0) << "no rows, the old ones gone";
    // Printing draws the picture again, with its message.
    dialogs.answerAllWithOk();
    const PdfText blatt = drucken(QStringLiteral("verdichtung.pdf"));
    const QStringList box = woerter(blatt, kBild13);
    EXPECT_EQ(box.count(QStringLiteral("-")), 2) << box.join(' ').toStdString();
    EXPECT_FALSE(box.contains(QStringLiteral("kN/m"))) << box.join(' ').toStdString();
    // The rest of the page stands.
    QStringList alle;
    for (const PdfText::Word& w : blatt.words())
        alle << w.text;
    for (const char* titel : {"Geometrie", "Erddruckverlauf", "Resultierender"})
        EXPECT_TRUE(alle.contains(QLatin1String(titel))) << titel;
}

TEST_F(Bild11Test, AStoredEarthPressureScaleOfZeroIsWorkedOutAnewAndStored)
{
    const DataSet s = konventionell();
    laden(s);
    const double MSP = g0(11, "MSP");
    const double xmin = g0(11, "XMIN");
    db.run(QStringLiteral("UPDATE A1 SET BONEU = 0; UPDATE G0 SET MSP = 0 WHERE IDOBJEKT = 11;"));
    const mdiSEITE1& page = seiteLaden();
    EXPECT_NEAR(g0(11, "MSP"), MSP, 1e-6 * MSP);
    EXPECT_FLOAT_EQ(page.MSP11(), static_cast<float>(MSP));
    // The ranges stay as stored.
    EXPECT_EQ(g0(11, "XMIN"), xmin);
}

TEST_F(Bild11Test, ScaleTableShowsTheScalesAndTheLoadsOnlyWithLoads)
{
    struct Fall {
        const char* name;
        DataSet s;
        bool lasten;
    };
    DataSet ohneLast = konventionell();
    DataSet zweiStuecke = konventionell();
    zweiStuecke.pieces = {{1, 2, 10, 10, 0, 0}, {2, 3, 10, 10, 0, 0}};
    DataSet chMitStreifen = charakteristiken();
    chMitStreifen.pieces = {{1, 2, 10, 10, 0, 0}};
    // The form hides strip loads for passive pressure by this theory.
    DataSet passivMitStreifen = konventionell();
    passivMitStreifen.ETYP = QStringLiteral("PE");
    passivMitStreifen.DE = -10;
    passivMitStreifen.pieces = passivMitStreifen.strips = {{1, 3, 20, 20, 0, 0}};
    DataSet e0OhneStreifen;
    e0OhneStreifen.BVERF = QStringLiteral("E0");
    DataSet e0MitLast = ruhedruckMitStreifen();
    const Fall faelle[] = {
        {"KE without loads", ohneLast, false},
        {"KE two pieces", zweiStuecke, true},
        {"CH strips only", chMitStreifen, false},
        {"KE passive, strips only", passivMitStreifen, false},
        {"E0 none", e0OhneStreifen, false},
        {"E0 strips", e0MitLast, true},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const mdiSEITE1& page = laden(f.s);
        const QStringList w = woerter(drucken(QStringLiteral("skala%1.pdf").arg(n++)), kBild12);
        EXPECT_TRUE(w.contains(QStringLiteral("Maßstabsverhältnisse"))) << w.join(' ').toStdString();
        EXPECT_TRUE(w.contains(QStringLiteral("Längen")));
        EXPECT_TRUE(w.contains(zahl(10 * page.MX(), 1)));
        EXPECT_TRUE(w.contains(QStringLiteral("Erddrücke")));
        EXPECT_TRUE(w.contains(zahl(10 * g0(11, "MSP"), 1))) << w.join(' ').toStdString();
        EXPECT_EQ(w.contains(QStringLiteral("Lasten")), f.lasten);
        if (f.lasten) {
            EXPECT_TRUE(w.contains(zahl(10 * g0(10, "MSP"), 1)));
        }
        // The row after a calculation: millimetres from the corner.
        EXPECT_EQ(g0(12, "OX"), 1);
        EXPECT_EQ(g0(12, "MX"), 1);
        EXPECT_NEAR(g0(12, "XMAX"), 68, 0.3);
    }
}

TEST_F(Bild11Test, ResultantBoxShowsTheResultantOfEachMethod)
{
    struct Fall {
        DataSet s;
        const char* winkel; // the slip angle shown, none for "CH" and "E0"
        int zeilen;
    };
    const Fall faelle[] = {
        {konventionell(), "SELECT TH FROM A4 WHERE I1 = 0", 6},
        {allgemein(), "SELECT TH FROM A7 ORDER BY I1 DESC LIMIT 1", 6},
        {charakteristiken(), nullptr, 5},
        {ruhedruckMitStreifen(), nullptr, 2},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.s.BVERF.toStdString());
        const mdiSEITE1& page = laden(f.s);
        const QStringList w = woerter(drucken(QStringLiteral("box%1.pdf").arg(n++)), kBild13);
        EXPECT_TRUE(w.contains(QStringLiteral("Resultierender"))) << w.join(' ').toStdString();
        EXPECT_EQ(w.count(QStringLiteral("=")), f.zeilen) << w.join(' ').toStdString();
        if (f.s.BVERF == QLatin1String("E0")) {
            EXPECT_TRUE(w.contains(zahl(page.Eh(), 1)));
            EXPECT_TRUE(w.contains(zahl(page.zE(), 2)));
            continue;
        }
        for (const char* spalte : {"ER", "ERH", "ERV", "OMR"})
            EXPECT_TRUE(w.contains(zahl(number(QStringLiteral("SELECT %1 FROM A3").arg(QLatin1String(spalte))), 1)))
                << spalte;
        EXPECT_TRUE(w.contains(zahl(number(QStringLiteral("SELECT ZR FROM A3")), 2)));
        if (f.winkel) {
            EXPECT_TRUE(w.contains(zahl(number(QString::fromLatin1(f.winkel)), 1)));
        }
    }
}

// Greek letters stand on the baseline of the text beside them, on paper:
// "ω = 20,0 °" of the resultant box. (ϑ, which the text face lacks, comes
// from a fallback face whose box in the file has its own descent.)
TEST_F(Bild11Test, GreekLettersStandOnTheBaselineOfTheirLine)
{
    laden(konventionell());
    const PdfText blatt = drucken(QStringLiteral("griechisch.pdf"));
    const std::vector<PdfText::Word>& woerter = blatt.words();
    int geprueft = 0;
    for (std::size_t i = 0; i + 1 < woerter.size(); ++i) {
        const PdfText::Word& g = woerter[i];
        if (g.text != QStringLiteral("ω") || woerter[i + 1].text != u'=')
            continue;
        // Raised by a tenth of the 10 pt line it would stand 1.1 pt higher.
        EXPECT_NEAR(g.bottom, woerter[i + 1].bottom, 0.3);
        ++geprueft;
    }
    EXPECT_EQ(geprueft, 1);
}

TEST_F(Bild11Test, LegendOfTheAtRestMethodFollowsItsOption)
{
    struct Fall {
        DataSet s;
        int BO3;
        bool sichtbar;
    };
    DataSet ohneStreifen;
    ohneStreifen.BVERF = QStringLiteral("E0");
    const Fall faelle[] = {{ruhedruckMitStreifen(), 1, true},
                           {ohneStreifen, 1, true},
                           {ruhedruckMitStreifen(), 0, false},
                           {konventionell(), 1, false}};
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(n);
        mdiSEITE1& page = ladenMit(f.s, 1, f.BO3);
        EXPECT_EQ(page.picBILD14->isHidden(), !f.sichtbar);
        const QStringList w = woerter(drucken(QStringLiteral("legende%1.pdf").arg(n++)), kBild14);
        EXPECT_EQ(w.contains(QStringLiteral("Legende")), f.sichtbar);
        if (f.sichtbar) {
            for (const char* wort : {"Geländeoberfläche", "Schichtgrenze", "Gleichlast", "Verdichtungsdruck",
                                     "resultierender", "Ruhedruck"})
                EXPECT_TRUE(w.contains(QString::fromUtf8(wort))) << wort;
            EXPECT_EQ(w.count(QStringLiteral("Streifenlasten")), 5);
        }
        // Printing draws the screen again under the same condition.
        EXPECT_EQ(page.picBILD14->isHidden(), !f.sichtbar);
    }
}

TEST_F(Bild11Test, LayerLabelsNameTheLayersAsTheInputDoesInBothPictures)
{
    // Two layers of the at-rest method, which are rows 0 and 1 of the
    // input's soil grid.
    DataSet s;
    s.BVERF = QStringLiteral("E0");
    s.GEOSCH = QStringLiteral("S");
    s.Z = {0, 2, 5};
    s.lowerLayers = {{18, 0, 0, 30, 0, 0}};
    ASSERT_TRUE(calculate(s));
    db.run(QStringLiteral("DELETE FROM A1; INSERT INTO A1 (ID, BONEU, BO0, BO1) VALUES (1, 1, 1, 1);"));
    seiteLaden();
    const PdfText pdf = drucken(QStringLiteral("schichten.pdf"));
    const auto anzahl = [&](const char* wort) {
        return std::count_if(pdf.words().begin(), pdf.words().end(),
                             [&](const PdfText::Word& w) { return w.text == QLatin1String(wort); });
    };
    // Pictures 10 and 11 label each layer once.
    EXPECT_EQ(anzahl("Schicht"), 4);
    EXPECT_EQ(anzahl("0."), 2);
    EXPECT_EQ(anzahl("1."), 2);
    EXPECT_EQ(anzahl("2."), 0);
}

TEST_F(Bild11Test, MissingPlotSettingsOfTheTableAndLegendAreWrittenOnAnyLoad)
{
    ladenMit(ruhedruckMitStreifen(), 0, 1);
    db.run(QStringLiteral("UPDATE A1 SET BONEU = 0; DELETE FROM G0 WHERE IDOBJEKT IN (12, 14);"));
    const mdiSEITE1& page = seiteLaden();
    EXPECT_EQ(g0(12, "OX"), 1);
    EXPECT_EQ(g0(12, "OY"), -1);
    EXPECT_EQ(g0(12, "MY"), 1);
    EXPECT_NEAR(g0(12, "YMAX"), 26.1, 0.3);
    EXPECT_EQ(g0(14, "OX"), 1);
    EXPECT_EQ(g0(14, "MX"), 1);
    EXPECT_EQ(g0(14, "MSP"), 0.5);
    EXPECT_FALSE(page.picBILD14->isHidden());
}

TEST_F(Bild11Test, AtRestSetWithoutStripLoadsIsItsSelfWeightFromTheTopOfTheWall)
{
    // The input form's strip of zeros below a reference level: the
    // calculation stores no strip, and nothing of one reaches the result.
    DataSet s;
    s.BVERF = QStringLiteral("E0");
    s.PV = 10;
    s.ZKORR = 2;
    s.Z = {2, 7};
    for (const std::int16_t STLE0 : {std::int16_t{0}, std::int16_t{1}}) {
        SCOPED_TRACE(STLE0);
        s.STLE0 = STLE0;
        const mdiSEITE1& page = laden(s);
        EXPECT_EQ(page.ruhedruck().streifenanzahl(), 0);
        EXPECT_EQ(number(QStringLiteral("SELECT MIN(ZE0S) FROM A11")), 2);
        // One row per side of every point of the self-weight figure.
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A11")),
                  number(QStringLiteral("SELECT COUNT(*) FROM A9")));
        // Self weight and surcharge as the calculation gives them, summed
        // over the wall as a trapezoid.
        const double oben = number(QStringLiteral("SELECT EEGH FROM A9 WHERE I1 = 0 AND OUE = 1"));
        const double unten = number(QStringLiteral("SELECT EEGH FROM A9 WHERE I1 = 1 AND OUE = 0"));
        EXPECT_NEAR(page.Eh(), (oben + unten) / 2 * 5, 1e-3);
    }
}

namespace {

// The integral of f from a to b and of x·f(x), by the midpoint rule over n
// steps.
template <class F>
std::pair<double, double> mittelpunktsregel(const F& f, double a, double b, int n)
{
    const double h = (b - a) / n;
    double integral = 0, moment = 0;
    for (int i = 0; i < n; ++i) {
        const double x = a + (i + 0.5) * h, y = f(x);
        integral += y * h;
        moment += y * x * h;
    }
    return {integral, moment};
}

// The at-rest pressure at depth z that the calculation's stored pieces add
// up to, worked out from the rows themselves: the self weight of A9 between
// its points, plus each strip's own triangles of A10, the vertical one
// rising from 0 at the top to its peak and falling to its lower end, the
// horizontal one (its sign turned to the page's) falling from the top to
// its lower end, neither below its lower end.
struct Stueckdruck {
    struct Punkt {
        double z, oben, unten;
    };
    std::vector<Punkt> eigengewicht;
    struct Dreieck {
        double e0pv, ze0pv, eupv, zupv, e0ph, euph, zuph;
    };
    std::vector<Dreieck> streifen;
    double zkorr = 0;

    double operator()(double z) const
    {
        double e = 0;
        for (std::size_t i = 0; i + 1 < eigengewicht.size(); ++i) {
            const Punkt &a = eigengewicht[i], &b = eigengewicht[i + 1];
            if (a.z <= z && z <= b.z && b.z > a.z)
                e = a.unten + (b.oben - a.unten) * (z - a.z) / (b.z - a.z);
        }
        for (const Dreieck& d : streifen) {
            if (z <= d.ze0pv && d.ze0pv > zkorr)
                e += d.e0pv * (z - zkorr) / (d.ze0pv - zkorr);
            else if (z > d.ze0pv && z <= d.zupv)
                e += d.e0pv + (d.eupv - d.e0pv) * (z - d.ze0pv) / (d.zupv - d.ze0pv);
            if (z <= d.zuph && d.zuph > zkorr)
                e -= d.e0ph + (d.euph - d.e0ph) * (z - zkorr) / (d.zuph - zkorr);
        }
        return e;
    }
};

} // namespace

class AtRestSumTest : public Bild11Test {
protected:
    Stueckdruck stuecke(double zkorr)
    {
        Stueckdruck p;
        p.zkorr = zkorr;
        const int punkte = static_cast<int>(number(QStringLiteral("SELECT MAX(I1) FROM A9")));
        for (int i = 0; i <= punkte; ++i) {
            auto wert = [&](const char* spalte, int oue) {
                return number(QStringLiteral("SELECT %1 FROM A9 WHERE I1 = %2 AND OUE = %3")
                                  .arg(QLatin1String(spalte))
                                  .arg(i)
                                  .arg(oue));
            };
            p.eigengewicht.push_back({wert("Z", 0), wert("EEGH", 0), wert("EEGH", 1)});
        }
        const int streifen = static_cast<int>(number(QStringLiteral("SELECT COUNT(*) FROM A10")));
        for (int s = 0; s < streifen; ++s) {
            auto wert = [&](const char* spalte) {
                return number(
                    QStringLiteral("SELECT %1 FROM A10 WHERE I1 = %2").arg(QLatin1String(spalte)).arg(s));
            };
            p.streifen.push_back({wert("E0PV"), wert("ZE0PV"), wert("EUPV"), wert("ZUPV"), wert("E0PH"),
                                  wert("EUPH"), wert("ZUPH")});
        }
        return p;
    }

    // Force and depth of the line of action of the pressure p(z) from the
    // top to the foot, by the midpoint rule over steps of 0.05 mm.
    template <class Druck>
    static std::pair<double, double> resultante(const Druck& p, double oben, double fuss)
    {
        const auto [kraft, moment] = mittelpunktsregel(p, oben, fuss, static_cast<int>((fuss - oben) / 5e-5));
        return {kraft, kraft == 0 ? oben : moment / kraft};
    }
};

TEST_F(AtRestSumTest, ApproximationTrianglesAddUpWhateverTheOrderTheStripsWereTypedIn)
{
    // H 5 m unless said, γ 18, φ 30°: 112.5 kN/m at 10/3 m without strips;
    // the input form's increase factor 2 on the strip pressures. Each
    // figure is checked against the sum of its stored triangles, the strips
    // typed the other way round and each strip computed alone; some against
    // their triangles worked out by hand too, or the rounded figures of the
    // report that found the fault. A horizontal line load Q at x presses
    // 2·2Q/(πx) at the top, falling to 0 at πx/2: its force is Q at πx/6. A
    // vertical one peaks at 2·0.207·Q/x at 0.577·x, which a foot at 2 m cuts
    // on its rising edge; uncut, its force is 2·0.207·3.079/2·Q at
    // (0.577 + 3.079)·x/3. A load whose ordinate changes sign presses as its
    // two stretches of one sign.
    using S = DataSet::Piece;
    const double pi = std::acos(-1.0);
    struct Fall {
        const char* name;
        std::vector<S> strips;
        double H = 5, NU = 3, zkorr = 0;
        std::vector<DataSet::Layer> lowerLayers = {};
        // The figure's force and depth where known, within a tolerance.
        double Eh = 0, zE = 0, toleranz = 0;
    };
    const double spitze = 2 * 0.207 * 20 / 4 * 2 / (0.577 * 4);
    // 10 kN/m² over the first metre: its peak 2·0.207·10/0.5 at 0.577·0.5,
    // its end at 3.079·0.5; the triangle's centroid at a third of the sum.
    const struct {
        double kraft, tiefe;
    } vertikal{2 * 0.207 * 10 / 0.5 * 3.079 * 0.5 / 2, (0.577 + 3.079) * 0.5 / 3};
    const double dreieck = 0.207 * 3.079, schwerpunkt = (0.577 + 3.079) / 3;
    const std::vector<Fall> faelle{
        {"a horizontal load alone", {{1, 2, 0, 0, -5, -5}}, 5, 3, 0, {}, 117.5, (375 + 5 * pi * 1.5 / 6) / 117.5, 1e-4},
        {"near strip with a horizontal load, far strip without",
         {{0, 2, 20, 20, -5, -5}, {3, 5, 10, 10, 0, 0}},
         5,
         3,
         0,
         {},
         155.2,
         2.79,
         0.05},
        {"a horizontal triangle cut at the foot", {{4, 8, 10, 10, -4, -4}}, 5, 3, 0, {}, 133.8, 0, 0.05},
        {"a peak below the foot",
         {{3, 5, 10, 10, 0, 0}},
         2,
         3,
         0,
         {},
         18 + spitze,
         (18 * 4.0 / 3 + spitze * 4.0 / 3) / (18 + spitze),
         1e-4},
        // −10 → 10 kN/m²: a relief of 2.5 kN/m at 1/6 m and a load as large
        // at 5/6 m, whose forces cancel but not their moments.
        {"vertical ordinates that cancel",
         {{0, 1, -10, 10, 5, 5}},
         5,
         3,
         0,
         {},
         107.5,
         (375 - 5 * pi * 0.5 / 6 + dreieck * 2.5 * schwerpunkt * (5.0 / 6 - 1.0 / 6)) / 107.5,
         1e-4},
        {"three strips, two layers, ν = 4",
         {{0, 1, 15, 15, 0, 0}, {2, 3, 0, 0, 8, 8}, {5, 9, 20, 20, -3, -3}},
         6,
         4,
         0,
         {{20, 0, 0, 35, 0, 0}}},
        {"below a reference level, relieving", {{0.5, 1.5, -10, -10, 2, 2}, {1, 4, 30, 30, 0, 0}}, 4, 3, 2},
        {"a peak below the foot below a reference level",
         {{3, 5, 10, 10, 0, 0}},
         2,
         3,
         2,
         {},
         18 + spitze,
         2 + (18 * 4.0 / 3 + spitze * 4.0 / 3) / (18 + spitze),
         1e-4},
        // 30 → −20 kN/m² over the first metre, 0 at 0.6 m: 9 kN/m at 0.2 m
        // and −4 kN/m at 13/15 m.
        {"a vertical load that changes sign",
         {{0, 1, 30, -20, 0, 0}},
         5,
         3,
         0,
         {},
         112.5 + dreieck * 5,
         (375 + dreieck * schwerpunkt * (9 * 0.2 - 4 * 13.0 / 15)) / (112.5 + dreieck * 5),
         1e-4},
        {"a horizontal load that changes sign beside a uniform vertical load",
         {{0, 1, 10, 10, 30, -20}},
         5,
         3,
         0,
         {},
         112.5 + vertikal.kraft - 5,
         (375 + vertikal.kraft * vertikal.tiefe - 9 * pi * 0.2 / 6 + 4 * pi * 13.0 / 15 / 6)
             / (112.5 + vertikal.kraft - 5),
         1e-4},
        // 30 → −15 kN/m², 0 at 2/3 m: 10 kN/m at 2/9 m and −2.5 kN/m at 8/9
        // m, vertical and horizontal alike.
        {"both loads change sign",
         {{0, 1, 30, -15, 30, -15}},
         5,
         3,
         0,
         {},
         112.5 + dreieck * 7.5 - 7.5,
         (375 + dreieck * schwerpunkt * (10 * 2.0 / 9 - 2.5 * 8.0 / 9) - 10 * pi * 2.0 / 9 / 6
          + 2.5 * pi * 8.0 / 9 / 6)
             / (112.5 + dreieck * 7.5 - 7.5),
         1e-4},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DataSet s;
        s.BVERF = QStringLiteral("E0");
        s.STLE0 = 1;
        s.EFR = 2;
        s.NU = f.NU;
        s.ZKORR = f.zkorr;
        s.Z = {f.zkorr, f.zkorr + f.H};
        if (!f.lowerLayers.empty())
            s.Z = {f.zkorr, f.zkorr + f.H / 2, f.zkorr + f.H};
        s.lowerLayers = f.lowerLayers;
        const double fuss = s.Z.back();

        auto rechnen = [&](const std::vector<S>& strips) {
            s.strips = s.pieces = strips.empty() ? std::vector<S>{{0, 0, 0, 0, 0, 0}} : strips;
            const mdiSEITE1& page = laden(s);
            EXPECT_TRUE(dialogs.shown.empty());
            for (const auto& p : page.ruhedruck().resultierend) {
                EXPECT_GE(p.z[0], f.zkorr);
                EXPECT_LE(p.z[1], fuss);
            }
            return std::pair<double, double>{page.Eh(), page.zE()};
        };

        const auto [Eh, zE] = rechnen(f.strips);
        const auto [soll, zSoll] = resultante(stuecke(f.zkorr), f.zkorr, fuss);
        EXPECT_NEAR(Eh, soll, 1e-3 * std::abs(soll));
        EXPECT_NEAR(zE, zSoll, 1e-3);
        // A tolerance of the report's rounding is absolute, a closer one
        // relative.
        const bool gerundet = f.toleranz > 0.01;
        if (f.Eh != 0) {
            EXPECT_NEAR(Eh, f.Eh, gerundet ? f.toleranz : f.toleranz * f.Eh);
        }
        if (f.zE != 0) {
            EXPECT_NEAR(zE, f.zE, gerundet ? 0.005 : f.toleranz);
        }

        std::vector<S> rueckwaerts(f.strips.rbegin(), f.strips.rend());
        const auto [EhR, zER] = rechnen(rueckwaerts);
        EXPECT_NEAR(EhR, Eh, 1e-4 * std::abs(Eh));
        EXPECT_NEAR(zER, zE, 1e-4);

        // Each strip adds to the soil's figure what it adds alone.
        const double ohne = rechnen({}).first;
        double summe = ohne;
        for (const S& strip : f.strips)
            summe += rechnen({strip}).first - ohne;
        EXPECT_NEAR(Eh, summe, 1e-4 * std::abs(Eh));
    }
}

namespace {

// A load of one sign on the soil as one line load: its whole load Q at its
// centroid x.
struct Linienlast {
    double Q, x;
};

// The loads of one sign that a load of a strip, varying linearly from p0 at
// x0 to p1 at x1, puts on the soil (x ≥ 0): its positive and its negative
// part there, each integrated numerically.
std::vector<Linienlast> aufDemBoden(double x0, double x1, double p0, double p1)
{
    std::vector<Linienlast> lasten;
    const double a = std::max(std::min(x0, x1), 0.0), b = std::max(x0, x1);
    if (!(b > a))
        return lasten;
    for (const double vorzeichen : {1.0, -1.0}) {
        const auto teil = [&](double x) {
            return vorzeichen * std::max(vorzeichen * (p0 + (p1 - p0) * (x - x0) / (x1 - x0)), 0.0);
        };
        const auto [Q, Qx] = mittelpunktsregel(teil, a, b, 20000);
        if (std::abs(Q) >= 1e-9)
            lasten.push_back({Q, Qx / Q});
    }
    return lasten;
}

// The strips' pressure at depth z with approximation triangles, ν = 3 and
// the increase factor 2, worked out apart from the calculation. Each load
// of one sign on the soil presses with its own triangle: the vertical one 0
// at the top, 2·0.207·Q/x at 0.577·x and 0 at 3.079·x; the horizontal one
// 2·2Q/(πx) at the top (against the soil's pressure) and 0 at πx/2.
std::function<double(double)> dreieckeVonHand(const std::vector<DataSet::Piece>& strips)
{
    const double pi = std::acos(-1.0);
    std::vector<std::function<double(double)>> dreiecke;
    for (const DataSet::Piece& st : strips) {
        for (const Linienlast& l : aufDemBoden(st.x0, st.x1, st.pv0, st.pv1)) {
            const double spitze = 2 * 0.207 * l.Q / l.x, zs = 0.577 * l.x, ende = 3.079 * l.x;
            dreiecke.push_back([=](double z) {
                return z <= zs ? spitze * z / zs : z <= ende ? spitze * (ende - z) / (ende - zs) : 0;
            });
        }
        for (const Linienlast& l : aufDemBoden(st.x0, st.x1, st.ph0, st.ph1)) {
            const double oben = 2 * 2 * l.Q / (pi * l.x), ende = pi * l.x / 2;
            dreiecke.push_back([=](double z) { return z <= ende ? -oben * (1 - z / ende) : 0; });
        }
    }
    return [dreiecke](double z) {
        double e = 0;
        for (const auto& dreieck : dreiecke)
            e += dreieck(z);
        return e;
    };
}

// The strips' pressure at depth z by the general formulas, ν = 3 and the
// increase factor 2, worked out apart from the calculation: a uniform
// vertical load spreads from its part on the soil as the elastic strip,
// nothing at the top; each horizontal load of one sign on the soil presses
// as Flamant's line load at its centroid, against the soil's pressure.
std::function<double(double)> formelnVonHand(const std::vector<DataSet::Piece>& strips)
{
    struct Streifen {
        double x0, x1, pv;
        std::vector<Linienlast> horizontal;
    };
    std::vector<Streifen> streifen;
    for (const DataSet::Piece& st : strips)
        streifen.push_back({std::max(st.x0, 0.0), st.x1, st.pv0, aufDemBoden(st.x0, st.x1, st.ph0, st.ph1)});
    return [streifen](double z) {
        double e = 0;
        for (const Streifen& st : streifen) {
            if (z > 0 && st.x1 > st.x0)
                e += 2 * stripStress(3, st.pv, st.x0, st.x1, z);
            for (const Linienlast& l : st.horizontal)
                e -= 2 * flamant(l.Q, l.x, z);
        }
        return e;
    };
}

// Force and depth of the at-rest pressure of γ 18, φ 30° (K0 ½) on a wall of
// height h with the approximation triangles of the strips, integrated down
// to the foot.
std::pair<double, double> vonHand(const std::vector<DataSet::Piece>& strips, double h)
{
    const auto [k, m] = mittelpunktsregel(dreieckeVonHand(strips), 0, h, 20000);
    const double kraft = 0.5 * 18 * h * h / 2 + k;
    return {kraft, (0.5 * 18 * h * h * h / 3 + m) / kraft};
}

} // namespace

TEST_F(AtRestSumTest, AStripPressesWithWhatLiesOnTheSoilInStretchesOfOneSign)
{
    // What lies over the wall (x < 0) presses nothing; a load whose ordinate
    // changes sign presses as its two stretches of one sign. Against the
    // figures worked out apart from the calculation and, rounded, those of
    // the report that found the fault (wall 5 m: 112.5 kN/m without strips).
    using S = DataSet::Piece;
    DataSet s;
    s.BVERF = QStringLiteral("E0");
    s.STLE0 = 1;
    s.EFR = 2;
    auto rechnen = [&](const std::vector<S>& strips) {
        s.strips = s.pieces = strips;
        const mdiSEITE1& page = laden(s);
        EXPECT_TRUE(dialogs.shown.empty());
        return std::pair<double, double>{page.Eh(), page.zE()};
    };
    auto wieVonHand = [&](const std::vector<S>& strips) {
        const auto [Eh, zE] = rechnen(strips);
        const auto [soll, zSoll] = vonHand(strips, 5);
        EXPECT_NEAR(Eh, soll, 1e-4 * soll);
        EXPECT_NEAR(zE, zSoll, 1e-4);
        return Eh;
    };

    const struct {
        const char* name;
        S strip;
        double Eh;
    } faelle[] = {
        {"a vertical load 0 at 4 m on 1 → 6 m", {1, 6, 30, -20, 0, 0}, 134.8},
        {"a vertical load 0 at 0.6 m on 0 → 1 m", {0, 1, 30, -20, 0, 0}, 115.7},
        {"a horizontal load 0 at 0.6 m beside a uniform vertical one", {0, 1, 10, 10, 30, -20}, 113.9},
        {"a uniform load half over the wall", {-0.5, 0.5, 20, 20, 0, 0}, 118.9},
        {"a uniform load just on the soil", {0.01, 1.01, 20, 20, 0, 0}, 125.25},
        {"a horizontal resultant on the face", {0, 1, 0, 0, 30, -15}, 105.0},
        {"a horizontal resultant just in the soil", {0, 1, 0, 0, 30, -14.99}, 105.0},
        {"a horizontal resultant just over the wall", {0, 1, 0, 0, 30, -15.01}, 105.0},
        {"cut at the face, both loads 0 at 1 m", {-2, 2, 30, -10, -10, 30}, 0},
        {"wholly over the wall", {-3, -1, 10, 10, 5, 5}, 112.5},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const double Eh = wieVonHand({f.strip});
        if (f.Eh != 0) {
            EXPECT_NEAR(Eh, f.Eh, 0.05);
        }
    }

    // Moved across the face in steps of 2 cm, a strip adds the load that
    // crosses it, at most max |p| · 2 cm: the vertical one as a triangle
    // of 0.207 · 3.079 times it (the cut at the foot lies beyond these
    // triangles' ends), the horizontal one as one of its own size.
    const struct {
        const char* name;
        S strip;
    } zuege[] = {
        {"uniform vertical", {0, 1, 20, 20, 0, 0}},
        {"both loads changing sign", {0, 1, 30, -20, 30, -15}},
    };
    const double schritt = 0.02;
    for (const auto& z : zuege) {
        SCOPED_TRACE(z.name);
        const double pv = std::max(std::abs(z.strip.pv0), std::abs(z.strip.pv1));
        const double ph = std::max(std::abs(z.strip.ph0), std::abs(z.strip.ph1));
        const double grenze = (0.207 * 3.079 * pv + ph) * schritt;
        std::optional<double> vorher;
        for (int i = -52; i <= 5; ++i) {
            SCOPED_TRACE(testing::Message() << "start " << i * schritt);
            S strip = z.strip;
            strip.x0 += i * schritt;
            strip.x1 += i * schritt;
            const double Eh = wieVonHand({strip});
            if (vorher) {
                EXPECT_LE(std::abs(Eh - *vorher), grenze + 1e-3);
            }
            vorher = Eh;
        }
    }
}

TEST_F(AtRestSumTest, AStripAtTheFacePressesWithWhatLiesOnTheSoilFromOnePointAtTheTop)
{
    // A load whose zero lies on the face is, within the rounding of single
    // precision, of one sign on the soil: no sliver of a stretch at the
    // face, whose triangle would collapse onto the top. A uniform vertical
    // load by the general formulas spreads from its part on the soil alone,
    // as every other load does. Each case against the figure worked out
    // apart from the calculation and, rounded, the report's (wall 5 m,
    // γ 18, φ 30°: 112.5 kN/m without strips). A10 holds a row per
    // stretch with approximation triangles, per strip with the general
    // formulas; page 3 prints one row pair at the top, with what the soil
    // and the strips give there.
    using S = DataSet::Piece;
    const S horizontalNullAnDerWand{-0.9, 0.6, 0, 0, 30, -20}, vertikalNullAnDerWand{-0.9, 0.6, 30, -20, 0, 0};
    struct Fall {
        const char* name;
        int STLE0;
        std::vector<S> strips;
        int zeilen;
        double Eh = 0, H = 5, PV = 0;
    };
    const Fall faelle[] = {
        {"p_h 0 on the face", 1, {horizontalNullAnDerWand}, 1, 118.5},
        {"p_h 0 on the face, a wider strip", 1, {{-2.1, 1.4, 0, 0, 60, -40}}, 1, 140.5},
        {"p_h 0 on the face beside another strip", 1, {horizontalNullAnDerWand, {0.5, 1, 0, 0, -40, -40}}, 2, 138.5},
        {"p_v 0 on the face beside another strip", 1, {vertikalNullAnDerWand, {1, 3, 10, 10, -10, -10}}, 2, 140.9},
        {"p_v 0 on the face", 1, {vertikalNullAnDerWand}, 1, 108.7},
        {"general formulas, a uniform p_v wholly over the wall", 0, {{-3, -1, 10, 10, 0, 0}}, 1, 112.5},
        {"general formulas, a uniform p_v partly over the wall", 0, {{-2, 1, 20, 20, 0, 0}}, 1, 124.6},
        {"general formulas, the same p_v's part on the soil", 0, {{0, 1, 20, 20, 0, 0}}, 1, 124.6},
        // Steps of 3.1 mm reach 0.3038 m, and the foot is the 100th: the
        // arrays' 101st holds nothing and lies at the top.
        {"general formulas, a step of the arrays not reached", 0, {{0, 2, 20, 20, -5, -5}}, 1, 0, 0.3051, 10},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DataSet s;
        s.BVERF = QStringLiteral("E0");
        s.STLE0 = f.STLE0;
        s.EFR = 2;
        s.PV = f.PV;
        s.Z = {0, f.H};
        s.strips = s.pieces = f.strips;
        const mdiSEITE1& page = laden(s);
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(DISTINCT I1) FROM A10")), f.zeilen);

        // The soil's pressure: K0 ½ of the self weight and the surcharge.
        const auto boden = [&](double z) { return 0.5 * (18 * z + f.PV); };
        const std::function<double(double)> streifen =
            f.STLE0 == 1 ? dreieckeVonHand(f.strips) : formelnVonHand(f.strips);
        const auto druck = [&](double z) { return boden(z) + streifen(z); };
        double kraft = 0;
        if (f.STLE0 == 1) {
            kraft = mittelpunktsregel(druck, 0, f.H, 20000).first;
        } else {
            // The page joins the depth steps the calculation reached, whose
            // depths rise from the top, by straight lines.
            std::vector<double> stufen;
            Recordset rs(cnn, QStringLiteral("SELECT ZE0PV FROM A10 WHERE I1 = 0 ORDER BY I2"));
            for (; !rs.eof() && (stufen.empty() || rs.value(0).toDouble() > stufen.back()); rs.MoveNext())
                stufen.push_back(rs.value(0).toDouble());
            ASSERT_NEAR(stufen.back(), f.H, 1e-5);
            for (std::size_t i = 0; i + 1 < stufen.size(); ++i)
                kraft += (druck(stufen[i]) + druck(stufen[i + 1])) / 2 * (stufen[i + 1] - stufen[i]);
        }
        EXPECT_NEAR(page.Eh(), kraft, 1e-3 * kraft);
        if (f.Eh != 0) {
            EXPECT_NEAR(page.Eh(), f.Eh, 0.05);
        }

        // Page 3's rows at the top: above it the strips alone, below it the
        // soil as well.
        std::vector<double> oben;
        Recordset rs(cnn, QStringLiteral("SELECT E0S FROM A11 WHERE ID = 1 AND ZE0S = 0 ORDER BY I1, OUE"));
        for (; !rs.eof(); rs.MoveNext())
            oben.push_back(rs.value(0).toDouble());
        EXPECT_EQ(oben.size(), 2u) << "one row pair at the top";
        if (oben.size() == 2) {
            EXPECT_NEAR(oben[0], streifen(0), 1e-3 * std::max(1.0, std::abs(streifen(0))));
            EXPECT_NEAR(oben[1], druck(0), 1e-3 * std::max(1.0, std::abs(druck(0))));
        }
    }
}

TEST_F(AtRestSumTest, CompactionHoldsDownToTheFootWhereTheSelfWeightNeverReachesIt)
{
    // γ 18, φ 30° (K0 ½), roller weight 50 kN/m: the at-rest pressure is
    // the greater of the self weight and the compaction pressure, which
    // rises from the top to EC at the compaction depth and keeps it below.
    // On a wall of 2 m the self weight (18 at the foot, 23 with a surcharge
    // of 10) stays below EC; on one of 0.5 m the compaction line is cut at
    // the foot; on one of 5 m the self weight reaches EC above the foot.
    // Held below z konst. 0.1 m at 10.9 with a surcharge of 20, the self
    // weight meets the compaction line (36 z) at 0.303 m: 13.11 kN/m at
    // 0.48 m on a wall of 0.8 m, 73.91 kN/m on one of 3 m.
    const struct {
        double H, PV, zkorr = 0, zkonst = 0, Eh = 0, zE = 0;
    } faelle[] = {{2, 0},
                  {2, 10},
                  {0.5, 0},
                  {5, 0},
                  {5, 10},
                  {0.5, 0, 2},
                  {2, 10, 2},
                  {0.8, 20, 0, 0.1, 13.11, 0.48},
                  {3, 20, 0, 0.1, 73.91}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "H " << f.H << " p " << f.PV << " ZKORR " << f.zkorr << " ZKONST "
                                        << f.zkonst);
        DataSet s;
        s.BVERF = QStringLiteral("E0");
        s.P = 50;
        s.PV = f.PV;
        s.ZKORR = f.zkorr;
        s.ZKONST = f.zkonst;
        const double fuss = f.zkorr + f.H;
        s.Z = {f.zkorr, fuss};
        const mdiSEITE1& page = laden(s);
        EXPECT_TRUE(dialogs.shown.empty());
        const double EC = number(QStringLiteral("SELECT EC FROM A9 WHERE I1 = 1 AND OUE = 0"));
        const double ZC = number(QStringLiteral("SELECT ZCR FROM A9 WHERE I1 = 1 AND OUE = 0"));
        ASSERT_GT(EC, 0);
        ASSERT_GT(ZC, f.zkorr);
        if (f.H == 2) {
            EXPECT_GT(EC, 0.5 * (18 * f.H + f.PV));
        }

        const Stueckdruck eigengewicht = stuecke(f.zkorr);
        const auto gehalten = [&](double z) { return eigengewicht(f.zkonst > 0 ? std::min(z, f.zkonst) : z); };
        const auto verdichtet = [&](double z) { return EC * std::min((z - f.zkorr) / (ZC - f.zkorr), 1.0); };
        const auto druck = [&](double z) { return std::max(gehalten(z), verdichtet(z)); };
        const auto [kraft, tiefe] = resultante(druck, f.zkorr, fuss);
        EXPECT_NEAR(page.Eh(), kraft, 1e-3 * kraft);
        EXPECT_NEAR(page.zE(), tiefe, 1e-3);
        if (f.Eh != 0) {
            EXPECT_NEAR(page.Eh(), f.Eh, 0.005);
        }
        if (f.zE != 0) {
            EXPECT_NEAR(page.zE(), f.zE, 0.005);
        }
        // The last point, at the foot, as page 3 shows it: the greater
        // pressure above, nothing below the wall.
        const double letzter = number(QStringLiteral("SELECT MAX(I1) FROM A11"));
        auto a11 = [&](const char* spalte, int oue) {
            return number(QStringLiteral("SELECT %1 FROM A11 WHERE I1 = %2 AND OUE = %3")
                              .arg(QLatin1String(spalte))
                              .arg(letzter)
                              .arg(oue));
        };
        EXPECT_NEAR(a11("ZE0S", 0), fuss, 1e-5);
        EXPECT_NEAR(a11("ZE0S", 1), fuss, 1e-5);
        EXPECT_NEAR(a11("E0S", 0), druck(fuss), 1e-3 * druck(fuss));
        EXPECT_EQ(a11("E0S", 1), 0);
    }
}

TEST_F(AtRestSumTest, CompactionWithLayersIsRefusedOnlyWhereItsZoneLeavesTheFirstLayer)
{
    // φ 30° (K0 ½) and γ 18 in the first layer unless said: the compaction
    // line rises by 36 kN/m² per metre to EC (27.64 for a roller weight of
    // 50 kN/m, 47.87 for 150, 12.36 for 10). Its zones are where it lies
    // above the self weight; each counts, and there the greater of the two
    // presses, elsewhere the self weight. The compaction of the first layer
    // does not act in another: a zone that reaches below it is refused. The
    // zones are found here by scanning down the wall.
    const struct Fall {
        const char* name;
        std::vector<double> Z;
        double PV, P, GAZ2, PH2;
        std::size_t zonen;
        bool verweigert;
        // The force where known from the report, to its rounding.
        double Eh = 0;
        double PH1 = 30;
    } faelle[] = {
        // 9 z reaches EC only below the foot: through the second layer.
        {"the zone reaches the foot through two layers", {0, 1, 2}, 0, 50, 18, 30, 1, true},
        // The zone ends at 3.07 m in the first layer; below 3.5 m φ 45° (K0
        // 0.29) gives 18.5 to 26.4, below EC again: a second zone, in the
        // second layer.
        {"the second layer falls back below EC", {0, 3.5, 5}, 0, 50, 18, 45, 2, true},
        // 18 above 2 m, 29.8 below with φ 10° (K0 0.83): the jump passes
        // EC at the boundary itself.
        {"the zone ends at the layer boundary on the plateau", {0, 2, 4}, 0, 50, 18, 10, 1, false},
        // 10 + 9 z lies above 36 z down to 0.37 m, below EC's depth 0.34 m:
        // no zone, the trapezoid of 10 to 23.5 of the soil in one layer,
        // although the self weight reaches EC only below the boundary at
        // 0.25 m.
        {"no zone, the self weight reaching EC below the first layer", {0, 0.25, 1.5}, 20, 10, 18, 30, 0, false,
         25.125},
        // The line passes 10 + 9 z at 0.37 m; at 0.48 m the self weight
        // jumps from 14.3 to 27.9 (γ 22, φ 5°), above the line's 17.3, far
        // above the compaction depth 1.33 m, and stays above it.
        {"the zone ends at a jump on the rising line", {0, 0.48, 0.8}, 20, 150, 22, 5, 1, false, 15.39},
        // The same with 50 kN/m and φ 20° below: the jump to 18.8 ends the
        // first zone; the line passes the lower layer's self weight at 0.55
        // m, and it stays below EC down to the foot.
        {"the zone ends at a jump, the lower layer below EC", {0, 0.48, 0.8}, 20, 50, 22, 20, 2, true},
        // The jump at 0.48 m down to 4.6 (φ 60°) goes below the line: the
        // zone goes on below the first layer.
        {"a jump down into the zone", {0, 0.48, 0.8}, 20, 150, 18, 60, 1, true},
        // The report's sets. The zone 0.37 → 0.665 m ends at the boundary,
        // where the self weight jumps to 29.2 (γ 22, φ 5°); the line, still
        // rising to EC at 1.33 m, passes it again at 0.994 m and stays above
        // it to the foot.
        {"the line passes the self weight again in the second layer", {0, 0.665, 1.5}, 20, 150, 22, 5, 2, true},
        // φ 45° above 0.3 m (EC 35.40 at 0.58 m), φ 25° below: the zone
        // 0.21 → 0.3 m, and below the boundary 0.45 → 1.18 m.
        {"a thin first layer, the line passing the self weight again below it", {0, 0.3, 2}, 40, 100, 18, 25, 2,
         true, 0, 45},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DataSet s;
        s.BVERF = QStringLiteral("E0");
        s.P = f.P;
        s.PV = f.PV;
        s.Z = f.Z;
        s.PH = f.PH1;
        s.lowerLayers = {{f.GAZ2, 0, 0, f.PH2, 0, 0}};
        ASSERT_TRUE(calculate(s));
        const double EC = number(QStringLiteral("SELECT EC FROM A9 WHERE I1 = 1 AND OUE = 0"));
        const double ZC = number(QStringLiteral("SELECT ZCR FROM A9 WHERE I1 = 1 AND OUE = 0"));
        const Stueckdruck eigengewicht = stuecke(0);
        const auto verdichtet = [&](double z) { return EC * std::min(z / ZC, 1.0); };
        // Scanning down in 100 000 steps, where the self weight at a
        // boundary is the one below it: each zone from its first depth to
        // the first depth after it, or the foot.
        std::vector<std::pair<double, double>> zonen;
        bool darin = false;
        const double fuss = f.Z.back();
        for (int i = 0; i <= 100000; ++i) {
            const double z = fuss * i / 100000;
            const bool darunter = eigengewicht(z) < verdichtet(z);
            if (darunter && !darin)
                zonen.emplace_back(z, fuss);
            if (darin && !darunter)
                zonen.back().second = z;
            darin = darunter;
        }
        ASSERT_EQ(zonen.size(), f.zonen) << "the case is not what its name says";
        ASSERT_EQ(!zonen.empty() && zonen.back().second > f.Z[1] + 1e-4, f.verweigert)
            << "the case is not what its name says";

        db.run(QStringLiteral("DELETE FROM A1; INSERT INTO A1 (ID, BONEU) VALUES (1, 1);"));
        dialogs.shown.clear();
        if (f.verweigert)
            dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Diese Berechnungsvariante ist nicht verfügbar."),
                                 QStringLiteral("Verdichtungsdruck"));
        const mdiSEITE1& page = seiteLaden();
        dialogs.verifyConsumed();
        EXPECT_EQ(page.ruhedruck().verdichtungUeberSchicht1, f.verweigert);
        if (f.verweigert) {
            EXPECT_TRUE(page.ruhedruck().resultierend.empty());
            EXPECT_EQ(page.Eh(), 0);
            EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A11")), 0);
            continue;
        }
        EXPECT_TRUE(dialogs.shown.empty());
        const auto druck = [&](double z) { return std::max(eigengewicht(z), verdichtet(z)); };
        const auto [kraft, tiefe] = resultante(druck, 0, fuss);
        EXPECT_NEAR(page.Eh(), kraft, 1e-3 * kraft);
        EXPECT_NEAR(page.zE(), tiefe, 1e-3);
        if (f.Eh != 0) {
            EXPECT_NEAR(page.Eh(), f.Eh, 0.005);
        }
        // The foot: the self weight above, nothing below.
        EXPECT_NEAR(number(QStringLiteral("SELECT E0S FROM A11 WHERE OUE = 0 AND I1 = (SELECT MAX(I1) FROM A11)")),
                    eigengewicht(fuss), 1e-3);
        EXPECT_EQ(number(QStringLiteral("SELECT E0S FROM A11 WHERE OUE = 1 AND I1 = (SELECT MAX(I1) FROM A11)")), 0);
    }
}

TEST_F(AtRestSumTest, EachPointOfTheFigureIsOneRowPairFromTheTopToTheFoot)
{
    // Page 3 prints A11 as rows "depth o/u value". The top is one pair at
    // its own depth with what the soil and the strips give there; the foot
    // one pair whose row below is 0 for every part, the wall ending there;
    // no point lies a hair from another. A jump carries no force: the
    // resultant is the integral of the pieces.
    using S = DataSet::Piece;
    const S amWandfuss{0, 2, 20, 20, -5, -5};
    struct Fall {
        const char* name;
        std::vector<double> Z;
        int STLE0;
        std::vector<S> strips;
        double PV = 0, P = 0;
    };
    const Fall faelle[] = {
        // The compaction line starts at the top, where the self weight does.
        {"compaction from the top", {0, 1.9}, 1, {}, 0, 10},
        {"general formulas, a strip from the wall face", {0, 5}, 0, {amWandfuss}, 10},
        // Both triangles cut at the foot.
        {"approximation triangles reaching below the foot", {0, 5}, 1, {{3, 5, 10, 10, -4, -4}}, 10},
        {"general formulas, a vertical load", {0, 5}, 0, {{1, 2, 10, 10, 0, 0}}},
        // The steps, rounded to 0.1 mm, end a hair above the foot and the
        // boundary the calculation stores.
        {"steps below a reference level", {1.7, 5.07}, 0, {amWandfuss}, 10},
        {"a step at a layer boundary below a reference level", {1.7, 2.1, 2.5}, 0, {amWandfuss}},
        // A top near 0: the rounding of the steps' depths is that of the
        // foot's, the step at the boundary 2.14 m, the 53rd, a hair from it.
        {"a step at a layer boundary below a top near 0", {0.02, 2.14, 4.02}, 0, {amWandfuss}},
        // 100 steps of 0.0778 m end above the foot: the foot is the 101st.
        {"steps that end above the foot", {0, 7.777}, 0, {amWandfuss}, 10},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DataSet s;
        s.BVERF = QStringLiteral("E0");
        s.ZKORR = f.Z.front();
        s.Z = f.Z;
        if (f.Z.size() > 2)
            s.lowerLayers = {{20, 0, 0, 35, 0, 0}};
        s.STLE0 = f.STLE0;
        s.PV = f.PV;
        s.P = f.P;
        s.strips = s.pieces = f.strips.empty() ? std::vector<S>{{0, 0, 0, 0, 0, 0}} : f.strips;
        const mdiSEITE1& page = laden(s);
        EXPECT_TRUE(dialogs.shown.empty());
        const auto a9 = [&](const char* spalte, int oue, const char* i1) {
            return static_cast<float>(number(QStringLiteral("SELECT %1 FROM A9 WHERE OUE = %2 AND I1 = %3")
                                                 .arg(QLatin1String(spalte))
                                                 .arg(oue)
                                                 .arg(QLatin1String(i1))));
        };
        const float oben = a9("Z", 0, "0"), fuss = a9("Z", 0, "(SELECT MAX(I1) FROM A9)");

        // The strips' pressure at the depth steps the calculation reached,
        // the figure's sign: the steps' depths rise from the top.
        std::vector<std::pair<double, double>> stufen;
        if (f.STLE0 == 0 && !f.strips.empty()) {
            Recordset rs(cnn, QStringLiteral("SELECT MIN(ZE0PV), SUM(E0PV) - SUM(E0PH) FROM A10 GROUP BY I2 ORDER BY I2"));
            for (; !rs.eof() && (stufen.empty() || rs.value(0).toDouble() > stufen.back().first); rs.MoveNext())
                stufen.emplace_back(rs.value(0).toDouble(), rs.value(1).toDouble());
        }
        const Stueckdruck dreiecke = stuecke(oben);
        Stueckdruck boden = dreiecke;
        boden.streifen.clear();
        const auto streifen = [&](double z) {
            if (f.STLE0 == 1)
                return dreiecke(z) - boden(z);
            for (std::size_t i = 0; i + 1 < stufen.size(); ++i)
                if (stufen[i].first <= z && z <= stufen[i + 1].first)
                    return stufen[i].second
                           + (stufen[i + 1].second - stufen[i].second) * (z - stufen[i].first)
                                 / (stufen[i + 1].first - stufen[i].first);
            return 0.0;
        };

        std::vector<std::array<float, 2>> z, e;
        Recordset rs(cnn, QStringLiteral("SELECT ZE0S, E0S FROM A11 WHERE ID = 1 ORDER BY I1, OUE"));
        for (int oue = 0; !rs.eof(); rs.MoveNext(), oue = 1 - oue) {
            if (oue == 0) {
                z.push_back({});
                e.push_back({});
            }
            z.back()[oue] = static_cast<float>(rs.value(0).toDouble());
            e.back()[oue] = static_cast<float>(rs.value(1).toDouble());
        }
        ASSERT_GE(z.size(), 2u);
        for (std::size_t i = 0; i < z.size(); ++i) {
            EXPECT_EQ(z[i][0], z[i][1]) << i;
            if (i > 0) {
                EXPECT_GT(z[i][0] - z[i - 1][0], 1e-4) << z[i][0];
            }
        }
        EXPECT_EQ(z.front()[0], oben);
        const double s0 = f.strips.empty() ? 0 : f.STLE0 == 1 ? streifen(oben) : stufen.front().second;
        if (f.P == 0) {
            EXPECT_FLOAT_EQ(e.front()[0], static_cast<float>(a9("EEGH", 0, "0") + s0));
            EXPECT_FLOAT_EQ(e.front()[1], static_cast<float>(a9("EEGH", 1, "0") + s0));
        } else {
            EXPECT_EQ(e.front()[0], 0);
            EXPECT_EQ(e.front()[1], 0);
        }
        EXPECT_EQ(z.back()[0], fuss);
        EXPECT_EQ(e.back()[1], 0);
        // However the steps' rounding went, the strips press down to the foot.
        if (!stufen.empty()) {
            EXPECT_NEAR(stufen.back().first, fuss, 1e-5);
        }
        const double sFuss = f.strips.empty() ? 0 : f.STLE0 == 1 ? streifen(fuss) : stufen.back().second;
        EXPECT_NEAR(e.back()[0], boden(fuss) + sFuss, 1e-4 * std::abs(e.back()[0]));
        if (f.P == 0) {
            const auto [kraft, tiefe] = resultante([&](double t) { return boden(t) + streifen(t); }, oben, fuss);
            EXPECT_NEAR(page.Eh(), kraft, 1e-3 * kraft);
            EXPECT_NEAR(page.zE(), tiefe, 1e-3);
        }
    }
}
