#include "CalcFixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// What every run guarantees, whatever the method: a data set it can't
// compute is refused before anything is written, and a run that fails on
// its way leaves the results of the run before.
class BerechnungTest : public CalcFixture {
protected:
    // Computes the plain case of the fixture (resultant 75 kN/m), so that a
    // later run that must not write has results to leave alone.
    void SetUp() override
    {
        CalcFixture::SetUp();
        ASSERT_TRUE(calculate(DataSet{}));
        expectResultsOfThePlainCase();
    }

    void expectResultsOfThePlainCase()
    {
        EXPECT_CLOSE(number(QStringLiteral("SELECT ER FROM A3")), 75, 1e-3);
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A2")), 4);
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A4")), 1);
    }
};

TEST_F(BerechnungTest, MissingOrUncomputableInputIsRefusedBeforeAnythingIsWritten)
{
    const struct {
        const char* name;
        std::function<void(DataSet&)> input;
        const char* sql; // applied after storing
        const char* says;
    } cases[] = {
        {"friction angle left blank", {}, "UPDATE E4_1 SET PH=NULL", "Bodenschicht 1: Reibungswinkel fehlt"},
        {"no soil layer", {}, "DELETE FROM E4_1", "keine Bodenschicht"},
        {"no layer boundary", {}, "DELETE FROM E3_2", "mindestens zwei Schichtgrenzen"},
        {"only the top boundary", [](DataSet& s) { s.Z = {0}; }, "", "mindestens zwei Schichtgrenzen"},
        {"depth of the foot left blank", {}, "UPDATE E3_2 SET Z=NULL WHERE I1=1", "Schichtgrenze 2: Tiefe fehlt"},
        {"friction angle above 90 degrees", [](DataSet& s) { s.PH = 95; }, "", "(95°) muss kleiner als 90°"},
        {"friction angle of 90 degrees, characteristics",
         [](DataSet& s) {
             s.BVERF = QStringLiteral("CH");
             s.PH = 90;
         },
         "", "(90°) muss kleiner als 90°"},
        {"friction angle 0, conventional", [](DataSet& s) { s.PH = 0; }, "", "größer als 0°"},
        {"friction angle 0, general theory",
         [](DataSet& s) {
             s.BVERF = QStringLiteral("AE");
             s.PH = 0;
         },
         "", "größer als 0°"},
        {"unit weight left blank, at rest",
         [](DataSet& s) { s.BVERF = QStringLiteral("E0"); }, "UPDATE E4_1 SET GAZ=NULL", "vertikale Wichte fehlt"},
        {"a gap in the layer numbering, at rest",
         [](DataSet& s) {
             s.BVERF = QStringLiteral("E0");
             s.Z = {0, 2, 3.5, 5};
             s.lowerLayers = {{18, 0, 0, 30, 0, 0}, {18, 0, 0, 30, 0, 0}};
         },
         "DELETE FROM E4_1 WHERE I1=1", "Bodenschicht 2: vertikale Wichte fehlt"},
        {"gravity factor left blank", {}, "UPDATE E4_2 SET FGA=NULL", "Gravitationsfaktor fehlt"},
        {"partial safety factor left blank", {}, "UPDATE E6 SET GAPH=NULL",
         "Teilsicherheitsbeiwert für den Reibungswinkel fehlt"},
        {"minimum earth pressure without its coefficient", [](DataSet& s) { s.MINE = 1; },
         "UPDATE E4_2 SET KAHMIN=NULL", "Mindesterddruckbeiwert fehlt"},
        {"negative unit weight", [](DataSet& s) { s.GAZ = -18; }, "", "vertikale Wichte (-18 kN/m³) darf nicht negativ"},
        {"negative horizontal unit weight", [](DataSet& s) { s.GAX = -1; }, "",
         "horizontale Wichte (-1 kN/m³) darf nicht negativ"},
        {"negative cohesion, characteristics",
         [](DataSet& s) {
             s.BVERF = QStringLiteral("CH");
             s.C = -5;
         },
         "", "Kohäsion (-5 kN/m²) darf nicht negativ"},
        {"negative unit weight, at rest",
         [](DataSet& s) {
             s.BVERF = QStringLiteral("E0");
             s.GAZ = -18;
         },
         "", "vertikale Wichte (-18 kN/m³) darf nicht negativ"},
        {"wall of no height", [](DataSet& s) { s.Z = {0, 0}; }, "",
         "Schichtgrenze 2 (0 m) muss tiefer liegen als Schichtgrenze 1 (0 m)"},
        {"wall of no height, general theory",
         [](DataSet& s) {
             s.BVERF = QStringLiteral("AE");
             s.Z = {2, 2};
             s.ZKORR = 2;
         },
         "", "Schichtgrenze 2 (2 m) muss tiefer liegen"},
        {"wall of no height, characteristics",
         [](DataSet& s) {
             s.BVERF = QStringLiteral("CH");
             s.Z = {0, 0};
         },
         "", "Schichtgrenze 2 (0 m) muss tiefer liegen"},
        {"boundaries rising, at rest",
         [](DataSet& s) {
             s.BVERF = QStringLiteral("E0");
             s.GEOSCH = QStringLiteral("S");
             s.Z = {0, 3, 2};
             s.lowerLayers = {{18, 0, 0, 30, 0, 0}};
         },
         "", "Schichtgrenze 3 (2 m) muss tiefer liegen als Schichtgrenze 2 (3 m)"},
        // Drawn 6 m high, the homogeneous methods would compute 2 m.
        {"homogeneous soil with a third boundary",
         [](DataSet& s) {
             s.Z = {0, 2, 6};
             s.lowerLayers = {{18, 0, 0, 30, 0, 0}};
         },
         "", "Homogener Untergrund hat genau eine Bodenschicht zwischen zwei Schichtgrenzen (Wandkopf und Wandfuß); "
             "eingegeben sind 3 Schichtgrenzen und 2 Bodenschichten"},
        {"homogeneous soil with a third boundary, general theory",
         [](DataSet& s) {
             s.BVERF = QStringLiteral("AE");
             s.Z = {0, 2, 6};
         },
         "", "eingegeben sind 3 Schichtgrenzen und 1 Bodenschichten"},
        {"homogeneous soil with a second layer, characteristics",
         [](DataSet& s) {
             s.BVERF = QStringLiteral("CH");
             s.lowerLayers = {{21, 0, 15, 20, 0, 10}};
         },
         "", "eingegeben sind 2 Schichtgrenzen und 2 Bodenschichten"},
        {"more depth steps than the counter holds",
         [](DataSet& s) {
             s.BVERF = QStringLiteral("AE");
             s.NY = 32767;
         },
         "", "höchstens 32766"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataSet s;
        if (c.input)
            c.input(s);
        store(s);
        if (*c.sql)
            db.run(QString::fromLatin1(c.sql) + u';');
        dialogs.shown.clear();
        context.progress.clear();
        dialogs.expectMsgBox(Dialogs::OK, QString::fromUtf8(c.says), QStringLiteral("Hinweis"));
        EXPECT_FALSE(clsBERECHNEN().BERECHNUNG());
        dialogs.verifyConsumed();
        ASSERT_EQ(dialogs.shown.size(), 1u) << "one box names every problem";
        EXPECT_EQ(dialogs.shown[0].buttons, Dialogs::OKOnly);
        EXPECT_TRUE(dialogs.shown[0].text.endsWith(QStringLiteral("Es wurde nichts berechnet.")));
        EXPECT_EQ(context.progress, std::vector<int>{0});
        expectResultsOfThePlainCase();
    }
}

TEST_F(BerechnungTest, EveryProblemOfADataSetIsNamedInItsOneBox)
{
    DataSet s;
    s.lowerLayers = {{18, 0, 0, 30, 0, 0}};
    s.Z = {0, 2, 5};
    store(s);
    db.run(QStringLiteral("UPDATE E4_1 SET C=NULL WHERE I1=0; UPDATE E4_1 SET PH=120 WHERE I1=1;"));
    dialogs.expectMsgBox(Dialogs::OK, {}, QStringLiteral("Hinweis"));
    EXPECT_FALSE(clsBERECHNEN().BERECHNUNG());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("Bodenschicht 1: Kohäsion fehlt")));
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("Bodenschicht 2: Der Reibungswinkel (120°)")));
}

TEST_F(BerechnungTest, ValuesAMethodDoesNotUseMayBeLeftBlank)
{
    // The method of characteristics has no horizontal unit weight, the
    // at-rest method no cohesion, adhesion or wall friction.
    const struct {
        const char* method;
        const char* sql;
    } cases[] = {
        {"CH", "UPDATE E4_1 SET GAX=NULL"},
        {"E0", "UPDATE E4_1 SET C=NULL, AD=NULL, DE=NULL, GAX=NULL"},
        {"KE", "UPDATE E4_2 SET KAHMIN=NULL"}, // no minimum earth pressure asked for
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        DataSet s;
        s.BVERF = QString::fromLatin1(c.method);
        store(s);
        db.run(QString::fromLatin1(c.sql) + u';');
        EXPECT_TRUE(clsBERECHNEN().BERECHNUNG());
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

TEST_F(BerechnungTest, ARefusedResultWriteEndsTheRunAfterItsOneBoxAndKeepsTheResultsBefore)
{
    // The surcharge would change every result; the write of the coefficients
    // is refused half way through the result tables.
    DataSet s;
    s.PV = 50;
    store(s);
    db.run(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON A4 BEGIN SELECT RAISE(ABORT, 'voll'); END;"));
    context.progress.clear();
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("kann nicht in die Spalte KGZ der Tabelle A4"));
    EXPECT_FALSE(clsBERECHNEN().BERECHNUNG());
    dialogs.verifyConsumed();
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(context.progress, (std::vector<int>{0, 20, 50}));
    expectResultsOfThePlainCase();

    // The same data set computes once the table takes its rows again.
    db.run(QStringLiteral("DROP TRIGGER refuse;"));
    dialogs.shown.clear();
    EXPECT_TRUE(clsBERECHNEN().BERECHNUNG());
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_CLOSE(number(QStringLiteral("SELECT ER FROM A3")), 75 + 50 * 5 / 3.0, 1e-3);
}

TEST_F(BerechnungTest, AnErrorInTheComputationEndsTheRunWhicheverButtonAndKeepsTheResultsBefore)
{
    // Computed on, each would store results that do not belong to the input:
    // a factor left out, an infinite depth, a wedge without its strips.
    const struct {
        const char* name;
        std::function<void(DataSet&)> input;
        const char* sql;
        const char* says;
        const char* title = "Auswerten/Neuberechnen";
    } cases[] = {
        {"partial safety factor of 0",
         [](DataSet& s) {
             s.DE = 20;
             s.GAPH = 0;
         },
         "", "Fehler in clsBERECHNEN, Nr. 11"},
        {"terrain steeper than the friction angle", [](DataSet& s) { s.BE = 40; }, "", "Fehler in clsBERECHNEN, Nr. 5"},
        {"surcharge beyond Single's range", [](DataSet& s) { s.PV = 1e38; }, "", "Fehler in clsBERECHNEN, Nr. 6"},
        {"more strip pieces than the counter holds", {},
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
         "INSERT INTO E5_3 (ID, I1, I2, XPS, PVS, PHS) SELECT 1, i, 0, 1, 10, 0 FROM n",
         // The count of pieces is read through the data access, whose box it is.
         "Fehler in clsDATEN, Nr. 6", "Index"},
    };
    for (const Dialogs::Result button : {Dialogs::OK, Dialogs::Cancel})
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(button == Dialogs::OK ? "OK" : "Cancel");
            DataSet s;
            if (c.input)
                c.input(s);
            store(s);
            if (*c.sql)
                db.run(QString::fromLatin1(c.sql) + u';');
            dialogs.shown.clear();
            context.progress.clear();
            dialogs.expectMsgBox(button, QString::fromLatin1(c.says), QString::fromLatin1(c.title));
            EXPECT_FALSE(clsBERECHNEN().BERECHNUNG());
            dialogs.verifyConsumed();
            EXPECT_EQ(dialogs.shown.size(), 1u) << "the run ends at its first error";
            EXPECT_NE(context.progress.back(), 100);
            expectResultsOfThePlainCase();
        }
}

} // namespace
