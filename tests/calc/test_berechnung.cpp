#include "CalcFixture.h"

#include <QRegularExpression>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>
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

    // A data set the input check refuses: one "Hinweis" box that says what
    // it must, the progress never beyond 0, and the earlier results left.
    void expectRefused(const DataSet& s, const char* sql, const char* says)
    {
        store(s);
        if (*sql)
            db.run(QString::fromLatin1(sql) + u';');
        dialogs.shown.clear();
        context.progress.clear();
        dialogs.expectMsgBox(Dialogs::OK, QString::fromUtf8(says), QStringLiteral("Hinweis"));
        EXPECT_FALSE(clsBERECHNEN().BERECHNUNG());
        dialogs.verifyConsumed();
        ASSERT_EQ(dialogs.shown.size(), 1u) << "one box names every problem";
        EXPECT_EQ(dialogs.shown[0].buttons, Dialogs::OKOnly);
        EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Exclamation);
        EXPECT_TRUE(dialogs.shown[0].text.endsWith(QStringLiteral("Es wurde nichts berechnet.")));
        EXPECT_EQ(context.progress, std::vector<int>{0});
        expectResultsOfThePlainCase();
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
        {"friction angle left blank", {}, "UPDATE E4_1 SET PH=NULL", "Bodenschicht 0: Reibungswinkel fehlt"},
        {"no soil layer", {}, "DELETE FROM E4_1", "keine Bodenschicht"},
        {"no layer boundary", {}, "DELETE FROM E3_2", "mindestens zwei Schichtgrenzen"},
        {"only the top boundary", [](DataSet& s) { s.Z = {0}; }, "", "mindestens zwei Schichtgrenzen"},
        {"depth of the foot left blank", {}, "UPDATE E3_2 SET Z=NULL WHERE I1=1", "Schichtgrenze 1: Tiefe fehlt"},
        {"friction angle above 90 degrees", [](DataSet& s) { s.PH = 95; }, "", "(95°) muss kleiner als 90°"},
        {"friction angle of 90 degrees, characteristics",
         [](DataSet& s) {
             s.BVERF = QStringLiteral("CH");
             s.PH = 90;
         },
         "", "(90°) muss kleiner als 90°"},
        {"negative friction angle", [](DataSet& s) { s.PH = -5; }, "",
         "Bodenschicht 0: Der Reibungswinkel (-5°) darf nicht negativ sein"},
        {"negative friction angle, general theory",
         [](DataSet& s) {
             s.BVERF = QStringLiteral("AE");
             s.PH = -5;
         },
         "", "(-5°) darf nicht negativ sein"},
        // The form offers each method the types it has a mode for; a data
        // set stored otherwise would give a figure of zeros.
        {"passive pressure by the general theory", [](DataSet& s) { s.BVERF = QStringLiteral("AE"), s.ETYP = "PE"; },
         "",
         "Die Allgemeine Erddrucktheorie berechnet keinen passiven Erddruck; ihn berechnen die Konventionelle "
         "Erddrucktheorie und das Charakteristikenverfahren."},
        {"creep pressure by the method of characteristics",
         [](DataSet& s) { s.BVERF = QStringLiteral("CH"), s.ETYP = "KD"; }, "",
         "Das Charakteristikenverfahren berechnet keinen Kriechdruck; ihn berechnet die Allgemeine Erddrucktheorie."},
        {"increased active pressure", [](DataSet& s) { s.ETYP = "EE"; }, "",
         "Die Konventionelle Erddrucktheorie berechnet keinen erhöhten aktiven Erddruck; ihn berechnet keines der "
         "Verfahren."},
        {"unit weight left blank, at rest",
         [](DataSet& s) { s.BVERF = QStringLiteral("E0"); }, "UPDATE E4_1 SET GAZ=NULL", "vertikale Wichte fehlt"},
        {"a gap in the layer numbering, at rest",
         [](DataSet& s) {
             s.BVERF = QStringLiteral("E0");
             s.Z = {0, 2, 3.5, 5};
             s.lowerLayers = {{18, 0, 0, 30, 0, 0}, {18, 0, 0, 30, 0, 0}};
         },
         "DELETE FROM E4_1 WHERE I1=1", "Bodenschicht 1: vertikale Wichte fehlt"},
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
         "Schichtgrenze 1 (0 m) muss tiefer liegen als Schichtgrenze 0 (0 m)"},
        {"wall of no height, general theory",
         [](DataSet& s) {
             s.BVERF = QStringLiteral("AE");
             s.Z = {2, 2};
             s.ZKORR = 2;
         },
         "", "Schichtgrenze 1 (2 m) muss tiefer liegen"},
        {"wall of no height, characteristics",
         [](DataSet& s) {
             s.BVERF = QStringLiteral("CH");
             s.Z = {0, 0};
         },
         "", "Schichtgrenze 1 (0 m) muss tiefer liegen"},
        {"boundaries rising, at rest",
         [](DataSet& s) {
             s.BVERF = QStringLiteral("E0");
             s.GEOSCH = QStringLiteral("S");
             s.Z = {0, 3, 2};
             s.lowerLayers = {{18, 0, 0, 30, 0, 0}};
         },
         "", "Schichtgrenze 2 (2 m) muss tiefer liegen als Schichtgrenze 1 (3 m)"},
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
        expectRefused(s, c.sql, c.says);
    }
}

TEST_F(BerechnungTest, FactorsAndCoefficientsWithoutMeaningAreRefusedBeforeAnythingIsWritten)
{
    // Applied as typed, a factor of 0 divides by 0 and one below 0 turns the
    // sign of a soil value, a negative minimum coefficient puts back the
    // suction the minimum earth pressure removes.
    struct Fall {
        std::string name;
        std::function<void(DataSet&)> input;
        QString says;
        const char* sql = "";
    };
    std::vector<Fall> cases;
    const struct {
        double DataSet::* factor;
        const char* column;
        const char* what;
    } factors[] = {{&DataSet::GAGAZ, "GAGAZ", "Teilsicherheitsbeiwert für die vertikale Wichte"},
                   {&DataSet::GAGAX, "GAGAX", "Teilsicherheitsbeiwert für die horizontale Wichte"},
                   {&DataSet::GAC, "GAC", "Teilsicherheitsbeiwert für die Kohäsion"},
                   {&DataSet::GAPH, "GAPH", "Teilsicherheitsbeiwert für den Reibungswinkel"},
                   {&DataSet::GAA, "GAA", "Teilsicherheitsbeiwert für die Adhäsion"},
                   {&DataSet::GADE, "GADE", "Teilsicherheitsbeiwert für den Erddruckneigungswinkel"},
                   {&DataSet::FGA, "FGA", "Gravitationsfaktor"}};
    for (const auto& f : factors)
        for (const double value : {0.0, -1.0})
            cases.push_back({std::string(f.column) + (value == 0 ? " 0" : " -1"),
                             [&f, value](DataSet& s) {
                                 s.DE = 10;
                                 s.C = 5;
                                 s.*f.factor = value;
                             },
                             QStringLiteral("Der %1 (%2) muss größer als 0 sein")
                                 .arg(QString::fromUtf8(f.what))
                                 .arg(value)});
    auto method = [](const char* code, std::function<void(DataSet&)> more = {}) {
        return [code, more](DataSet& s) {
            s.BVERF = QString::fromLatin1(code);
            if (more)
                more(s);
        };
    };
    // The factor of every method, the at-rest method's φ too.
    cases.push_back({"GAPH -1.25, at rest", method("E0", [](DataSet& s) { s.GAPH = -1.25; }),
                     "Der Teilsicherheitsbeiwert für den Reibungswinkel (-1,25) muss größer als 0 sein"});
    cases.push_back({"FGA -1, characteristics", method("CH", [](DataSet& s) { s.FGA = -1; }),
                     "Der Gravitationsfaktor (-1) muss größer als 0 sein"});
    cases.push_back({"GAGAZ 0, general theory", method("AE", [](DataSet& s) { s.GAGAZ = 0; }),
                     "Der Teilsicherheitsbeiwert für die vertikale Wichte (0) muss größer als 0 sein"});
    cases.push_back({"negative friction angle, at rest", method("E0", [](DataSet& s) { s.PH = -5; }),
                     "Bodenschicht 0: Der Reibungswinkel (-5°) darf nicht negativ sein"});
    cases.push_back({"negative friction angle of a lower layer, at rest",
                     method("E0",
                            [](DataSet& s) {
                                s.Z = {0, 2, 5};
                                s.lowerLayers = {{18, 0, 0, -5, 0, 0}};
                            }),
                     "Bodenschicht 1: Der Reibungswinkel (-5°) darf nicht negativ sein"});
    for (const char* code : {"KE", "CH", "AE"})
        cases.push_back({std::string("negative minimum coefficient ") + code, method(code, [](DataSet& s) {
                             s.DE = 10;
                             s.C = 10;
                             s.MINE = 1;
                             s.KAHMIN = -0.1;
                         }),
                         "Der Mindesterddruckbeiwert (-0,1) darf nicht negativ sein"});

    // The minimum earth pressure is a horizontal ordinate that each method
    // divides by cos(α + δ), the design δ's, to set it along the pressure.
    const QString ohneWaagerechte =
        QStringLiteral("gibt es keine Lösung: Der Mindesterddruck ist ein waagerechter Erddruck; der Erddruck ist aber "
                       "längs der Wand oder über sie hinaus geneigt (|α + δ| ≥ 90°) und hat keinen zur Wand "
                       "gerichteten waagerechten Anteil, der ihn trägt.");
    const struct {
        const char* name;
        const char* method;
        double al, ph, de;
        const char* angles;
        std::function<void(DataSet&)> more = {};
        const char* sql = "";
    } minimum[] = {
        {"along the wall", "KE", -60, 30, -30,
         "Konventionelle Erddrucktheorie: Für α = -60°, β = 0°, φ = 30° und δ = -30° "},
        {"beyond the wall", "KE", -65, 30, -30, "Für α = -65°, β = 0°, φ = 30° und δ = -30° "},
        // atan(tan 35° / 0.7) = 45,01°: the design δ turns −85° into −95°.
        {"beyond the wall by the design wall friction", "KE", -50, 40, -35,
         "Für α = -50°, β = 0°, φ = 40° (Bemessungswert 50,16°) und δ = -35° (Bemessungswert -45,01°) ",
         [](DataSet& s) { s.GAPH = s.GADE = 0.7; }},
        {"along the wall, characteristics", "CH", -60, 30, -30,
         "Charakteristikenverfahren: Für α = -60°, β = 0°, φ = 30° und δ = -30° "},
        {"beyond the wall, characteristics", "CH", -65, 30, -30, "Für α = -65°, β = 0°, φ = 30° und δ = -30° "},
        {"beyond the wall, general theory", "AE", -65, 30, -30,
         "Allgemeine Erddrucktheorie: Für α = -65°, β = 0°, φ = 30° und δ = -30° "},
        // Creep pressure's earth pressure points beyond the wall downwards
        // only behind a wall back flatter than φ, which has no creep wedge.
        {"along the wall, creep pressure", "AE", 60, 30, 30, "Für α = 60°, β = 0°, φ = 30° und δ = 30° ",
         [](DataSet& s) { s.ETYP = QStringLiteral("KD"); }, "UPDATE E2 SET BEK=0, DEK=0"},
    };
    for (const auto& m : minimum)
        cases.push_back({std::string("minimum earth pressure ") + m.name, [&m](DataSet& s) {
                             s.BVERF = QString::fromLatin1(m.method);
                             s.AL = m.al;
                             s.PH = m.ph;
                             s.DE = m.de;
                             s.MINE = 1;
                             if (m.more)
                                 m.more(s);
                         },
                         QString::fromUtf8(m.angles) + ohneWaagerechte, m.sql});

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataSet s;
        c.input(s);
        expectRefused(s, c.sql, c.says.toUtf8().constData());
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A7")), 0);
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A9")), 0);
    }

    // A factor between 0 and 1 is a factor: Rankine's active pressure with
    // γ = 18·0.5·0.8 and φ = atan(tan 30° / 0.8).
    dialogs.shown.clear();
    DataSet klein;
    klein.FGA = 0.5;
    klein.GAGAZ = 0.8;
    klein.GAPH = 0.8;
    ASSERT_TRUE(calculate(klein));
    const double phi = std::atan(std::tan(30 * std::numbers::pi / 180) / 0.8);
    EXPECT_CLOSE(number(QStringLiteral("SELECT ER FROM A3")),
                 0.5 * 18 * 0.5 * 0.8 * 25 * (1 - std::sin(phi)) / (1 + std::sin(phi)), 1e-4);
    // Partial safety factors that do not apply refuse nothing.
    DataSet probabilistisch;
    probabilistisch.NVERF = QStringLiteral("1");
    probabilistisch.GAPH = 0;
    probabilistisch.GAC = -1;
    ASSERT_TRUE(calculate(probabilistisch));
    EXPECT_CLOSE(number(QStringLiteral("SELECT ER FROM A3")), 75, 1e-4);
    // The design wall friction atan(tan 30° / 1.25) = 24,79° keeps the
    // pressure of the wall back at -60° off the wall: the minimum alone
    // presses, horizontally Kah,min·γ·H²/2.
    DataSet geneigt;
    geneigt.AL = -60;
    geneigt.DE = -30;
    geneigt.GADE = 1.25;
    geneigt.MINE = 1;
    ASSERT_TRUE(calculate(geneigt));
    const double omega = -60 * std::numbers::pi / 180 - std::atan(std::tan(30 * std::numbers::pi / 180) / 1.25);
    EXPECT_CLOSE(number(QStringLiteral("SELECT ERH FROM A3")), 0.2 * 18 * 25 / 2, 1e-4);
    EXPECT_CLOSE(number(QStringLiteral("SELECT ER FROM A3")), 0.2 * 18 * 25 / 2 / std::cos(omega), 1e-4);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(BerechnungTest, AnglesWithoutASolutionOfTheMethodAreRefusedBeforeAnythingIsWritten)
{
    // Each row's angles make a term of the method's closed form 0 where it
    // divides by it, or negative under a root; the comment works it out.
    const struct {
        const char* name;
        const char* method;
        double al, be, ph, de;
        const char* says;
        std::function<void(DataSet&)> more = {};
        const char* sql = "";
    } cases[] = {
        {"wall inclined 90°", "KE", 90, 0, 30, 20,
         "Die Wandneigung α (90°) muss größer als -90° und kleiner als 90° sein."},
        {"wall inclined -90°", "KE", -90, 0, 30, 20, "Die Wandneigung α (-90°) muss"},
        {"wall inclined 90°, general theory", "AE", 90, 0, 30, 20, "Die Wandneigung α (90°) muss"},
        {"wall inclined 90°, characteristics", "CH", 90, 0, 30, 20, "Die Wandneigung α (90°) muss"},

        // Conventional theory. α + δ = 100°: cos(α + δ) < 0 under the root
        // of Kgz, sin(φ + δ), sin(φ − β) and cos(α − β) > 0.
        {"earth pressure inclined beyond the vertical", "KE", 80, 0, 30, 20,
         "Konventionelle Erddrucktheorie: Für α = 80°, β = 0°, φ = 30° und δ = 20° gibt es keine Lösung: Der "
         "Erddruck ist über die Lotrechte hinaus geneigt (|α + δ| > 90°); kein Erdkeil ist mit ihm im "
         "Gleichgewicht."},
        // The terrain steeper than φ makes the radicand's numerator negative
        // too, its value positive: each factor is refused on its own.
        {"earth pressure inclined beyond the vertical, terrain steeper than φ", "KE", 60, 45, 40, 40,
         "Das Gelände ist steiler geneigt als der Reibungswinkel (β > φ)"},
        {"passive, wall friction φ inclined beyond the vertical", "KE", 60, 0, 40, 40,
         "Der Erddruck ist über die Lotrechte hinaus geneigt (|α + δ| > 90°)",
         [](DataSet& s) { s.ETYP = QStringLiteral("PE"); }},
        // At the limit wall friction Kgz's root is 0, beside it below 0.
        {"terrain steeper than the friction angle at the limit wall friction", "KE", 0, 35, 30, -30,
         "Für α = 0°, β = 35°, φ = 30° und δ = -30° gibt es keine Lösung: Das Gelände ist steiler geneigt als der "
         "Reibungswinkel (β > φ); der Erddruckbeiwert Kgz des Eigengewichts hat keinen endlichen Wert. Eine so steile "
         "Böschung steht nicht, es gibt keinen endlichen Erddruck."},
        {"passive, terrain falling steeper than the friction angle at the limit wall friction", "KE", 0, -35, 30, 30,
         "Das Gelände ist steiler geneigt als der Reibungswinkel (β < −φ)",
         [](DataSet& s) { s.ETYP = QStringLiteral("PE"); }},
        // 0° − 35° − 33° − 23,33° = −91,33°.
        {"passive, angle sum beyond -90°", "KE", 0, 33, 35, -23.33,
         "Die Winkelsumme α − φ − β + δ (-91,33°) liegt jenseits von ±90°: Keine Gleitfläche ergibt eine endliche "
         "Erdwiderstandskraft mit Druck in der Gleitfläche, der passive Erddruck hat keinen endlichen Wert.",
         [](DataSet& s) { s.ETYP = QStringLiteral("PE"); }},
        // α − β = 100°: the terrain falls beneath the back of the wall.
        {"terrain beneath the back of the wall: cos(α − β) < 0", "KE", 60, -40, 40, 0,
         "Wandrückseite und Geländeoberfläche schließen keinen Erdkeil ein: Der Winkel 90° − α + β zwischen ihnen "
         "liegt nicht zwischen 0° und 180°."},
        {"earth pressure inclined vertically: cos(α + δ) = 0", "KE", 70, 0, 30, 20,
         "Der Nenner cos(α − β)·cos(α + δ) unter der Wurzel"},
        {"terrain steeper than the friction angle: sin(φ − β) < 0", "KE", 0, 40, 30, 0,
         "Das Gelände ist steiler geneigt als der Reibungswinkel (β > φ)"},
        // atan(tan 30° / 1.25) = 24.79° < β.
        {"design friction angle below the terrain", "KE", 0, 28, 30, 0,
         "Für α = 0°, β = 28°, φ = 30° (Bemessungswert 24,79°) und δ = 0° gibt es keine Lösung: Das Gelände ist "
         "steiler geneigt als der Reibungswinkel",
         [](DataSet& s) { s.GAPH = 1.25; }},
        // sin(φ + δ) < 0: the wall friction beyond the friction angle, on any
        // terrain.
        {"wall friction below -φ", "KE", 0, 0, 30, -35,
         "Die Wandreibung ist größer als der Reibungswinkel (δ < −φ); kein Erdkeil ist im Gleichgewicht, es gibt "
         "keinen endlichen Erddruck."},
        {"terrain at the friction angle, wall friction below -φ", "KE", 0, 30, 30, -35,
         "Die Wandreibung ist größer als der Reibungswinkel (δ < −φ)"},
        {"passive, wall friction above φ", "KE", 0, 0, 30, 35,
         "Die Wandreibung ist größer als der Reibungswinkel (δ > φ)",
         [](DataSet& s) { s.ETYP = QStringLiteral("PE"); }},
        // At δ = −φ the critical plane is the back of the wall, where the
        // coefficients of cohesion and adhesion divide by cos(ϑ − (α + δ + φ)) = 0.
        // Cohesion lowers the force towards that plane: the greatest force
        // lies on another, which the general theory searches for.
        {"wall friction -φ with cohesion", "KE", 0, 0, 30, -30,
         "Konventionelle Erddrucktheorie: Für α = 0°, β = 0°, φ = 30° und δ = -30° gibt es keine Lösung: Bei δ = −φ "
         "ist die maßgebende Gleitfläche die Wandrückseite; dort wachsen Erddruckbeiwerte über alle Grenzen: Für die "
         "Kohäsion c = 10 kN/m² gibt es auf dieser Gleitfläche, der einzigen der Konventionellen Erddrucktheorie, "
         "keinen endlichen Erddruck. Die Allgemeine Erddrucktheorie sucht unter allen Gleitflächen die der größten "
         "Erddruckkraft und berechnet ihn.\nEs wurde nichts berechnet.",
         [](DataSet& s) { s.C = 10; }},
        // An adhesion against the wedge raises the force beyond every bound
        // there: no method has a finite value.
        {"wall friction -φ with an adhesion against the wedge", "KE", 0, 0, 30, -30,
         "Für die Adhäsion a = -2 kN/m² gibt es auf dieser Gleitfläche, der einzigen der Konventionellen "
         "Erddrucktheorie, keinen endlichen Erddruck.\nEs wurde nichts berechnet.",
         [](DataSet& s) { s.AD = -2; }},
        {"general theory, wall friction -φ with an adhesion against the wedge", "AE", 0, 0, 30, -30,
         "Zur Wandrückseite hin (ϑ → 90° + α, bei δ = −φ) wächst die Erddruckkraft in jeder Tiefe über alle Grenzen: "
         "Die Adhäsion a = -2 kN/m² überwiegt dort, nichts hält dagegen; es gibt keinen endlichen Erddruck.",
         [](DataSet& s) { s.AD = -2; }},
        // The general theory computes no passive pressure.
        {"passive, wall friction φ with adhesion and cohesion", "KE", -15, 0, 20, 20,
         "Bei δ = φ ist die maßgebende Gleitfläche die Wandrückseite; dort wachsen Erddruckbeiwerte über alle "
         "Grenzen: Für die Kohäsion c = 5 kN/m² und die Adhäsion a = 2,5 kN/m² gibt es auf dieser Gleitfläche, der "
         "einzigen der Konventionellen Erddrucktheorie, keinen endlichen Erddruck.\nEs wurde nichts berechnet.",
         [](DataSet& s) {
             s.ETYP = QStringLiteral("PE");
             s.C = 5;
             s.AD = 2.5;
         }},
        // With the terrain at φ the critical plane is the terrain, where the
        // coefficients of the horizontal loads and cohesion divide by
        // sin(ϑ − β) = 0 and a strip's band shrinks to the top.
        {"terrain at the friction angle with horizontal loads", "KE", 0, 30, 30, 10,
         "Bei β = φ ist die maßgebende Gleitfläche die Geländeoberfläche; dort wachsen Erddruckbeiwerte über alle "
         "Grenzen: Für die horizontale Wichte γx = 2 kN/m³ und die horizontale Flächenlast ph = 5 kN/m² gibt es auf "
         "dieser Gleitfläche, der einzigen der Konventionellen Erddrucktheorie, keinen endlichen Erddruck. Die "
         "Allgemeine Erddrucktheorie sucht unter allen Gleitflächen die der größten Erddruckkraft und berechnet ihn.",
         [](DataSet& s) {
             s.GAX = 2;
             s.PHL = 5;
         }},
        // A horizontal surcharge towards the wall raises the force beyond
        // every bound there: no method has a finite value.
        {"terrain at the friction angle with a horizontal surcharge towards the wall", "KE", 0, 30, 30, 10,
         "Für die horizontale Flächenlast ph = -5 kN/m² gibt es auf dieser Gleitfläche, der einzigen der "
         "Konventionellen Erddrucktheorie, keinen endlichen Erddruck.\nEs wurde nichts berechnet.",
         [](DataSet& s) { s.PHL = -5; }},
        {"general theory, terrain at the friction angle with a horizontal surcharge towards the wall", "AE", 0, 30,
         30, 10,
         "Allgemeine Erddrucktheorie: Für α = 0°, β = 30°, φ = 30° und δ = 10° gibt es keine Lösung: Zur "
         "Geländeoberfläche hin (ϑ → β) wächst die Erddruckkraft ab der Tiefe 0,0980 m über alle Grenzen: Die "
         "horizontale "
         "Flächenlast ph = -5 kN/m² überwiegt dort, nichts hält dagegen; es gibt keinen endlichen Erddruck.",
         [](DataSet& s) { s.PHL = -5; }},
        // sin(δ − φ)·sin(−φ − β) / (cos(α − β)·cos(α + δ)) = sin 30°·sin 90° / cos 60° = 1.
        {"passive, terrain at 60°: 1 − √1", "KE", 0, 60, 30, 0,
         "Der Nenner 1 − √(sin(−φ + δ)·sin(−φ − β) / (cos(α − β)·cos(α + δ))) des Erddruckbeiwerts Kgz",
         [](DataSet& s) { s.ETYP = QStringLiteral("PE"); }},
        // 1 + tan(-60°)·tan 30° = 0: the line at φ from the near edge runs
        // along the wall. Without the strip the angles compute (below).
        {"loaded strip whose band has no top", "KE", -60, 0, 30, 10,
         "Streifenlast-Abschnitt 1 (x = 1 m bis 3 m): Die Linie unter φ vom Rand der Streifenlast verläuft parallel "
         "zur Wand",
         [](DataSet& s) { s.pieces = {{1, 3, 20, 20, 0, 0}}; }},
        // 1 + tan(-65°)·tan 30° < 0: it meets the wall's plane above the top.
        {"loaded strip whose band starts above the top of the wall", "KE", -65, 0, 30, 10,
         "Streifenlast-Abschnitt 1 (x = 1 m bis 3 m): Die Linie unter φ vom Rand der Streifenlast trifft die Wand "
         "erst oberhalb ihrer Oberkante: Die Wandrückseite ist flacher als der Reibungswinkel (φ − α > 90°).",
         [](DataSet& s) { s.pieces = {{1, 3, 0, 0, -20, -20}}; }},

        // The creep plane against the design friction angle, atan(tan 35° /
        // 1.5) = 25,02°, not the one entered.
        {"creep plane steeper than the design friction angle", "AE", 0, 30, 35, 10,
         "Allgemeine Erddrucktheorie: Für α = 0°, β = 30°, φ = 35° (Bemessungswert 25,02°) und δ = 10° gibt es keine "
         "Lösung: Die Kriechfläche ist so steil wie der Reibungswinkel oder steiler (βk = 30°)",
         [](DataSet& s) {
             s.ETYP = QStringLiteral("KD");
             s.GAPH = 1.5;
         },
         "UPDATE E2 SET BEK=30, DEK=0"},

        // General theory: ϑ is searched from the terrain to 90° + α.
        // α + δ = 100°: the earth pressure points into the soil.
        {"general theory, earth pressure inclined beyond the vertical", "AE", 80, 0, 30, 20,
         "Allgemeine Erddrucktheorie: Für α = 80°, β = 0°, φ = 30° und δ = 20° gibt es keine Lösung: Der Erddruck ist "
         "über die Lotrechte hinaus geneigt (α + δ > 90°); kein Erdkeil ist mit ihm im Gleichgewicht."},
        // cos(α + δ + φ − ϑ) = 0 at ϑ = 85°, between the terrain and the wall.
        {"general theory, wall friction below -φ", "AE", 0, 0, 30, -35,
         "Allgemeine Erddrucktheorie: Für α = 0°, β = 0°, φ = 30° und δ = -35° gibt es keine Lösung: Die Wandreibung "
         "ist größer als der Reibungswinkel (δ < −φ); kein Erdkeil ist im Gleichgewicht, es gibt keinen endlichen "
         "Erddruck."},
        // The wall's plane rises at 30°, the terrain at 35°: no plane from a
        // point of the wall meets the terrain.
        {"general theory, terrain above the wall's plane", "AE", -60, 35, 40, 20,
         "Allgemeine Erddrucktheorie: Für α = -60°, β = 35°, φ = 40° und δ = 20° gibt es keine Lösung: Wandrückseite "
         "und Geländeoberfläche schließen keinen Erdkeil ein: Der Winkel 90° − α + β zwischen ihnen liegt nicht "
         "zwischen 0° und 180°."},
        // Towards the terrain at 40° the wedge's weight grows beyond every
        // bound, and nothing holds it.
        {"general theory, terrain above the friction angle without cohesion", "AE", 0, 40, 30, 0,
         "Zur Geländeoberfläche hin (ϑ → β) wächst die Erddruckkraft in jeder Tiefe über alle Grenzen: Das Gewicht "
         "des Erdkeils überwiegt dort, nichts hält dagegen; eine so steile Böschung steht nicht, es gibt keinen "
         "endlichen Erddruck."},
        // cos(30° + 60° + 0°) = 0.
        {"creep pressure, cos(φ − βk + δk) = 0", "AE", 0, 0, 30, 0, "Der Nenner cos(φ − βk + δk) der Kriechkraft",
         [](DataSet& s) { s.ETYP = QStringLiteral("KD"); }, "UPDATE E2 SET BEK=-60, DEK=0"},

        // Characteristics: (1 − 1.58·0.663)^(1.13·0.698 − 1.07), a negative
        // number to a fractional power.
        {"characteristics, slope beyond the fit", "CH", 0, 38, 40, 0,
         "Charakteristikenverfahren: Für α = 0°, β = 38°, φ = 40° und δ = 0° gibt es keine Lösung: Die "
         "Näherungsformel des Beiwerts Kgz"},
        // α + δ = ±95° against a wall back that stands against the soil, as
        // the wedge theories refuse it; the fits would put an active
        // resultant that pulls above the top of the wall.
        {"characteristics, earth pressure inclined beyond the vertical", "CH", 60, 0, 35, 35,
         "Charakteristikenverfahren: Für α = 60°, β = 0°, φ = 35° und δ = 35° gibt es keine Lösung: Der Erddruck ist "
         "über die Lotrechte hinaus geneigt (|α + δ| > 90°); kein Erdkeil ist mit ihm im Gleichgewicht.",
         [](DataSet& s) { s.C = 10; }},
        {"characteristics, passive earth pressure inclined beyond the vertical", "CH", -60, 0, 35, -35,
         "Charakteristikenverfahren: Für α = -60°, β = 0°, φ = 35° und δ = -35° gibt es keine Lösung: Der Erddruck "
         "ist über die Lotrechte hinaus geneigt (|α + δ| > 90°)",
         [](DataSet& s) {
             s.ETYP = QStringLiteral("PE");
             s.C = 10;
         }},
        {"characteristics, minimum earth pressure inclined vertically", "CH", 70, 0, 30, 20,
         "Charakteristikenverfahren: Für α = 70°, β = 0°, φ = 30° und δ = 20° gibt es keine Lösung: Der "
         "Mindesterddruck ist ein waagerechter Erddruck",
         [](DataSet& s) { s.MINE = 1; }},

        // At rest, layer by layer.
        // K0 = 1 − sin 0° = 1.
        {"at rest, compaction of undrained clay: 1 − K0² = 0", "E0", 0, 0, 0, 0,
         "Ruhedruck nach Günther, Bodenschicht 0: Für β = 0° und φ = 0° gibt es keine Lösung: Der Nenner 1 − K0² der "
         "Verdichtungstiefe wird 0 (K0 = 1).",
         [](DataSet& s) { s.P = 100; }},
        {"at rest, compaction of the lower of two layers", "E0", 0, 0, 30, 0,
         "Ruhedruck nach Günther, Bodenschicht 1: Für β = 0° und φ = 0° gibt es keine Lösung",
         [](DataSet& s) {
             s.Z = {0, 2, 5};
             s.lowerLayers = {{18, 0, 0, 0, 0, 0}};
             s.P = 100;
         }},
        {"at rest, terrain far steeper than the friction angle", "E0", 0, 45, 20, 0,
         "Ruhedruck nach Günther, Bodenschicht 0: Für β = 45° und φ = 20° gibt es keine Lösung: Das Gelände ist "
         "steiler geneigt als der Reibungswinkel (β > φ)"},
        // Undrained clay stands on no slope: 1 − sin φ holds on horizontal
        // terrain alone.
        {"at rest, undrained clay on a slope", "E0", 0, -1, 0, 0,
         "Ruhedruck nach Günther, Bodenschicht 0: Für β = -1° und φ = 0° gibt es keine Lösung: Ohne Reibung (φ = 0) "
         "gilt der Ruhedruckbeiwert K0 nur für horizontales Gelände",
         [](DataSet& s) { s.PV = 20; }},
        // K0 = 0.7217·(1 + sin 29°·√0.7723) = 1.029: 1 − K0² < 0.
        {"compaction with K0 above 1", "E0", 0, 29, 30, 0,
         "Unter der Wurzel der Verdichtungstiefe steht die negative Zahl",
         [](DataSet& s) { s.P = 100; }},
        {"compaction without unit weight", "E0", 0, 0, 30, 0,
         "Die vertikale Wichte im Nenner der Verdichtungstiefe ist 0",
         [](DataSet& s) {
             s.P = 100;
             s.GAZ = 0;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataSet s;
        s.BVERF = QString::fromLatin1(c.method);
        s.AL = c.al;
        s.BE = c.be;
        s.PH = c.ph;
        s.DE = c.de;
        if (c.more)
            c.more(s);
        expectRefused(s, c.sql, c.says);
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A7")), 0);
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM A9")), 0);
    }

    // The band's angles without a strip: the wall back at the friction
    // angle, φ − α = 90°, carries the soil; the pressure is 0.
    DataSet s;
    s.AL = -60;
    s.DE = 10;
    dialogs.shown.clear();
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Der Boden übt keinen Erddruck"), QStringLiteral("Hinweis"));
    ASSERT_TRUE(calculate(s));
    dialogs.verifyConsumed();
    EXPECT_EQ(number(QStringLiteral("SELECT ER FROM A3")), 0);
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
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("Bodenschicht 0: Kohäsion fehlt")));
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("Bodenschicht 1: Der Reibungswinkel (120°)")));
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

TEST_F(BerechnungTest, TheMinimumEarthPressureAsksForItsCoefficientOnlyWhereItIsSet)
{
    // Passive pressure and at-rest pressure set no minimum: ticked, the
    // option asks nothing of its coefficient, blank or negative, and the
    // result is the one without it: Rankine's passive force 0.5·18·25·3,
    // the at-rest ordinate at the foot 18·5·(1 − sin 30°).
    const QString passiv = QStringLiteral("SELECT ER FROM A3");
    const QString ruhe = QStringLiteral("SELECT EEGH FROM A9 WHERE OUE=0 AND I1=1");
    const struct {
        const char* name;
        const char* etyp;
        const char* method;
        const char* sql;
        const QString& result;
        double expected;
    } cases[] = {
        {"passive, negative coefficient", "PE", "KE", "UPDATE E4_2 SET KAHMIN=-0.1", passiv, 675},
        {"passive, blank coefficient", "PE", "KE", "UPDATE E4_2 SET KAHMIN=NULL", passiv, 675},
        {"passive, characteristics", "PE", "CH", "UPDATE E4_2 SET KAHMIN=-0.1", passiv, 675},
        {"at rest, blank coefficient", "RE", "E0", "UPDATE E4_2 SET KAHMIN=NULL", ruhe, 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataSet s;
        s.ETYP = QString::fromLatin1(c.etyp);
        s.BVERF = QString::fromLatin1(c.method);
        s.MINE = 1;
        store(s);
        db.run(QString::fromLatin1(c.sql) + u';');
        dialogs.shown.clear();
        EXPECT_TRUE(clsBERECHNEN().BERECHNUNG());
        EXPECT_TRUE(dialogs.shown.empty());
        EXPECT_CLOSE(number(c.result), c.expected, 1e-3);
    }
}

TEST_F(BerechnungTest, TheResultantsInclinationKeepsItsQuadrant)
{
    // Every ordinate is inclined by α + δ, and so is the resultant, whose
    // parts are ER·cos ω and ER·sin ω, also where it pulls.
    for (const Neigungsfall& c : kNeigungsfaelle) {
        SCOPED_TRACE(testing::Message() << c.method << " α " << c.al << " δ " << c.de << " c " << c.c);
        ASSERT_TRUE(calculate(c.datensatz()));
        const double er = number(QStringLiteral("SELECT ER FROM A3"));
        const double omr = number(QStringLiteral("SELECT OMR FROM A3")) * std::numbers::pi / 180;
        ASSERT_NE(er, 0);
        // On the low wall with cohesion the pressure pulls all along it.
        EXPECT_EQ(er < 0, c.h == 2) << er;
        EXPECT_NEAR(omr * 180 / std::numbers::pi, c.al + c.de, 1e-3);
        EXPECT_NEAR(er * std::cos(omr), number(QStringLiteral("SELECT ERH FROM A3")), 1e-4 * std::abs(er));
        EXPECT_NEAR(er * std::sin(omr), number(QStringLiteral("SELECT ERV FROM A3")), 1e-4 * std::abs(er));
    }
}

// An angle's design value under a partial safety factor, in degrees.
double bemessen(double grad, double faktor)
{
    return std::atan(std::tan(grad * std::numbers::pi / 180) / faktor) * 180 / std::numbers::pi;
}

// Coulomb's coefficient of the self weight on a vertical wall under level
// terrain, from the friction angle and the wall friction (degrees); the
// passive wedge slides the other way, friction enters with the opposite
// sign.
double coulombKgz(bool aktiv, double phGrad, double deGrad)
{
    const double ph = phGrad * std::numbers::pi / 180, de = deGrad * std::numbers::pi / 180;
    const double w = std::sqrt(std::sin(aktiv ? ph + de : ph - de) * std::sin(ph) / std::cos(de));
    const double n = aktiv ? 1 + w : 1 - w;
    return std::cos(ph) * std::cos(ph) / (std::cos(de) * n * n);
}

// The plain data set by a method and earth-pressure type, with its friction
// angle and wall friction (degrees).
DataSet reibung(const char* method, const char* typ, double ph, double de)
{
    DataSet s;
    s.BVERF = QString::fromLatin1(method);
    s.ETYP = QString::fromLatin1(typ);
    s.PH = ph;
    s.DE = de;
    return s;
}

// The reason a wall friction beyond the friction angle is refused, and the
// sentence added where the partial factors on φ and δ differ.
const QString kMehrAlsBoden = QStringLiteral(
    "Der Erddruckneigungswinkel ist dem Betrag nach größer als der Reibungswinkel (|δ| > φ): Die Wand kann nicht "
    "mehr Reibung aufnehmen, als der Boden an ihr trägt.");
const QString kFaktorSatz = QStringLiteral(
    " Ein Teilsicherheitsbeiwert auf den Reibungswinkel verlangt denselben auf den Erddruckneigungswinkel.");

TEST_F(BerechnungTest, AWallFrictionBeyondTheFrictionAngleIsRefusedInItsDesignValues)
{
    // Each data set runs with its partial factors on φ and δ and then with
    // its design values typed in: both are refused for the same reason, or
    // both computed to the same resultant. A wall can take no more friction
    // than the soil beside it: |δ| > φ is refused by every method that
    // reads δ, on either side; the side on which the wedge theories find no
    // wedge in equilibrium keeps their own words. |δ| = φ computes.
    enum Ausgang { mehrAlsBoden, keinKeil, berechnet };
    const struct {
        const char* name;
        const char* method;
        const char* typ;
        double ph, de, al, be, gaph, gade;
        Ausgang ausgang;
        double er = 0; // the resultant by Coulomb, where the wall is vertical and the terrain level
        const char* sql = "";
    } cases[] = {
        {"passive KE, δ = −φ and a factor on φ", "KE", "PE", 30, -30, 0, 0, 1.25, 1, mehrAlsBoden},
        {"passive KE, δ = −φ, a factor on φ, inclined wall and terrain", "KE", "PE", 40, -40, -5, 5, 1.2, 1,
         mehrAlsBoden},
        {"passive KE, |δ| > φ typed", "KE", "PE", 25, -30, 0, 0, 1, 1, mehrAlsBoden},
        {"passive CH, δ = −φ and a factor on φ", "CH", "PE", 30, -30, 0, 0, 1.25, 1, mehrAlsBoden},
        {"active CH, δ = φ and a factor on φ", "CH", "AE", 30, 30, 0, 0, 1.25, 1, mehrAlsBoden},
        {"active CH, δ = −φ and a factor on φ", "CH", "AE", 30, -30, 0, 0, 1.25, 1, mehrAlsBoden},
        {"active KE, δ = φ and a factor on φ", "KE", "AE", 30, 30, 0, 0, 1.25, 1, mehrAlsBoden},
        {"active AE, δ = φ and a factor on φ", "AE", "AE", 30, 30, 0, 0, 1.25, 1, mehrAlsBoden},
        {"creep pressure, δ above φ by the factor on φ", "AE", "KD", 35, 30, 0, 25, 1.5, 1, mehrAlsBoden, 0,
         "UPDATE E2 SET BEK=10, DEK=0"},
        {"active KE, δ = −φ and a factor on φ", "KE", "AE", 30, -30, 0, 0, 1.25, 1, keinKeil},
        {"passive KE, δ = φ and a factor on φ", "KE", "PE", 30, 30, 0, 0, 1.25, 1, keinKeil},
        {"creep pressure, δ below −φ by the factor on φ", "AE", "KD", 35, -30, 0, 25, 1.5, 1, keinKeil, 0,
         "UPDATE E2 SET BEK=10, DEK=0"},
        {"passive KE, δ = −φ with the same factor on both", "KE", "PE", 30, -30, 0, 0, 1.25, 1.25, berechnet,
         225 * coulombKgz(false, bemessen(30, 1.25), bemessen(-30, 1.25))},
        {"active KE, δ = φ typed", "KE", "AE", 30, 30, 0, 0, 1, 1, berechnet, 225 * coulombKgz(true, 30, 30)},
        {"active AE, δ = φ with the same factor on both", "AE", "AE", 30, 30, 0, 0, 1.25, 1.25, berechnet,
         225 * coulombKgz(true, bemessen(30, 1.25), bemessen(30, 1.25))},
        {"passive CH, δ = −φ with the same factor on both", "CH", "PE", 30, -30, 0, 0, 1.25, 1.25, berechnet},
    };
    const auto grund = [](const QString& text) { return text.section(QStringLiteral("keine Lösung: "), 1); };
    const auto ergebnis = [&] {
        std::vector<double> werte;
        for (const char* spalte : {"ER", "ERH", "ERV", "ZR", "OMR"})
            werte.push_back(number(QStringLiteral("SELECT %1 FROM A3").arg(QLatin1String(spalte))));
        return werte;
    };
    dialogs.answerAllWithOk();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataSet s = reibung(c.method, c.typ, c.ph, c.de);
        s.AL = c.al;
        s.BE = c.be;
        const auto rechnen = [&](const DataSet& d) {
            store(d);
            if (*c.sql)
                db.run(QString::fromLatin1(c.sql) + u';');
            dialogs.shown.clear();
            return clsBERECHNEN().BERECHNUNG();
        };
        DataSet getippt = s;
        getippt.PH = bemessen(c.ph, c.gaph);
        getippt.DE = bemessen(c.de, c.gade);
        const bool getipptBerechnet = rechnen(getippt);
        const std::vector<ScriptedDialogs::Box> getipptGezeigt = dialogs.shown;
        const std::vector<double> getipptErgebnis = ergebnis();
        DataSet faktoren = s;
        faktoren.GAPH = c.gaph;
        faktoren.GADE = c.gade;
        const bool berechnet = rechnen(faktoren);
        EXPECT_EQ(getipptBerechnet, c.ausgang == Ausgang::berechnet);
        EXPECT_EQ(berechnet, getipptBerechnet);
        if (c.ausgang == Ausgang::berechnet) {
            EXPECT_TRUE(dialogs.shown.empty());
            const std::vector<double> werte = ergebnis();
            for (std::size_t i = 0; i < werte.size(); ++i)
                EXPECT_CLOSE(werte[i], getipptErgebnis[i], 1e-4) << i;
            if (c.er != 0) {
                EXPECT_CLOSE(werte[0], c.er, 1e-3);
            }
            continue;
        }
        ASSERT_EQ(dialogs.shown.size(), 1u);
        ASSERT_EQ(getipptGezeigt.size(), 1u);
        const QString text = dialogs.shown[0].text;
        // Only factors that differ on φ and δ ask for the same on both.
        EXPECT_EQ(text.contains(kFaktorSatz), c.ausgang == Ausgang::mehrAlsBoden && c.gaph != c.gade)
            << text.toStdString();
        EXPECT_FALSE(getipptGezeigt[0].text.contains(kFaktorSatz));
        EXPECT_EQ(grund(text).remove(kFaktorSatz), grund(getipptGezeigt[0].text)) << text.toStdString();
        // The angles the reason is about, with their design values.
        const bool faktorisiert = c.gaph != 1 || c.gade != 1;
        EXPECT_EQ(text.contains(QStringLiteral("φ = %1° (Bemessungswert %2°)")
                                    .arg(c.ph)
                                    .arg(QLocale(QLocale::German).toString(bemessen(c.ph, c.gaph), 'f', 2))),
                  faktorisiert)
            << text.toStdString();
        if (c.ausgang == Ausgang::mehrAlsBoden) {
            EXPECT_TRUE(grund(text).startsWith(kMehrAlsBoden)) << text.toStdString();
        } else {
            EXPECT_TRUE(grund(text).startsWith(QStringLiteral("Die Wandreibung ist größer als der Reibungswinkel (%1)")
                                                   .arg(c.de < 0 ? QStringLiteral("δ < −φ") : QStringLiteral("δ > φ"))))
                << text.toStdString();
        }
    }
    // The passive resistance the factor on φ alone would have given,
    // 1555 kN/m, is a quarter above the one the soil can carry.
    EXPECT_CLOSE(225 * coulombKgz(false, bemessen(30, 1.25), bemessen(-30, 1.25)), 1232.95, 1e-3);
}

TEST_F(BerechnungTest, ADesignAngleKeepsTheSideOfNinetyDegreesItIsTypedOn)
{
    // A Single 90° lies just past π/2, where the tangent turns its sign.
    // Refused, the angle is named as typed: a factor of 1 leaves it, and
    // another keeps it on its side.
    dialogs.answerAllWithOk();
    for (const double de : {90.0, -90.0})
        for (const double gade : {1.0, 1.25}) {
            SCOPED_TRACE(testing::Message() << "δ " << de << " γδ " << gade);
            DataSet s;
            s.DE = de;
            s.GADE = gade;
            dialogs.shown.clear();
            EXPECT_FALSE(calculate(s));
            ASSERT_EQ(dialogs.shown.size(), 1u);
            const QString text = dialogs.shown[0].text;
            EXPECT_TRUE(text.contains(QStringLiteral("und δ = %1° gibt es keine Lösung").arg(de))) << text.toStdString();
        }
}

TEST_F(BerechnungTest, AWallFrictionRefusalAsksForEqualFactorsOnlyWhereTheyDiffer)
{
    // Without factors, with the same on φ and δ, with the partial factors
    // off, or where the values typed already fail, the refusal asks nothing
    // of them: no factor can help. A friction angle of 0 carries no wall
    // friction at all.
    const struct {
        const char* name;
        const char* method;
        const char* typ;
        double ph, de, c;
        double gaph = 1, gade = 1;
        const char* nverf = "0";
    } cases[] = {
        {"active KE, δ 90° without factors", "KE", "AE", 30, 90, 0},
        {"active KE, φ 0°", "KE", "AE", 0, 10, 20},
        {"active AE, φ 0°", "AE", "AE", 0, 10, 20},
        {"active CH, φ 0°", "CH", "AE", 0, 10, 20},
        {"passive CH, φ 0°", "CH", "PE", 0, -10, 20},
        {"passive KE, |δ| a thousandth above φ, the same factor on both", "KE", "PE", 30, -30.001, 0, 1.25, 1.25},
        {"active KE, δ 24° above φ 20° as typed, a factor on δ alone", "KE", "AE", 20, 24, 0, 1, 1.1},
        {"active AE, δ 24° above φ 20° as typed, a factor on φ alone", "AE", "AE", 20, 24, 0, 1.25, 1},
        {"active KE, factors that differ but are off", "KE", "AE", 20, 24, 0, 1.25, 1, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataSet s = reibung(c.method, c.typ, c.ph, c.de);
        s.C = c.c;
        s.GAPH = c.gaph;
        s.GADE = c.gade;
        s.NVERF = QString::fromLatin1(c.nverf);
        expectRefused(s, "", "gibt es keine Lösung: Der Erddruckneigungswinkel");
        const QString text = dialogs.shown.at(0).text;
        EXPECT_TRUE(text.contains(QStringLiteral("keine Lösung: ") + kMehrAlsBoden + u'\n')) << text.toStdString();
        EXPECT_FALSE(text.contains(kFaktorSatz)) << text.toStdString();
    }
}

TEST_F(BerechnungTest, DesignValuesThatShowAlikeGetTheDecimalsThatTellThemApart)
{
    // φ 30° and δ −30.001°, both by 1.25: 24.7914° and −24.7922°, alike
    // at two decimals; δ −30.0002° is told apart only at four.
    const struct {
        double de;
        const char* getippt;
        int mindestens;
    } cases[] = {{-30.001, "-30,001", 3}, {-30.0002, "-30,0002", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.getippt);
        DataSet s;
        s.ETYP = QStringLiteral("PE");
        s.DE = c.de;
        s.GAPH = s.GADE = 1.25;
        expectRefused(s, "", "gibt es keine Lösung: Der Erddruckneigungswinkel");
        const QString text = dialogs.shown.at(0).text;
        const QRegularExpression bemessungswert(QStringLiteral("%1 = %2° \\(Bemessungswert (-?\\d+),(\\d+)°\\)"));
        const auto gezeigt = [&](const char* winkel, const char* getippt) {
            const QString muster =
                bemessungswert.pattern().arg(QString::fromUtf8(winkel), QString::fromLatin1(getippt));
            const QRegularExpressionMatch m = QRegularExpression(muster).match(text);
            EXPECT_TRUE(m.hasMatch()) << winkel << " in " << text.toStdString();
            return std::make_pair(m.captured(1) + u'.' + m.captured(2), m.captured(2).size());
        };
        const auto [phi, phiStellen] = gezeigt("φ", "30");
        const auto [delta, deltaStellen] = gezeigt("δ", c.getippt);
        EXPECT_NE(phi, delta.mid(1)) << "φ and |δ| shown alike";
        EXPECT_GE(phiStellen, c.mindestens);
        EXPECT_EQ(phiStellen, deltaStellen);
        // Each is its design value, rounded to the decimals shown.
        const double halbeStelle = 0.5 * std::pow(10.0, -phiStellen) + 1e-6;
        EXPECT_NEAR(phi.toDouble(), bemessen(30, 1.25), halbeStelle);
        EXPECT_NEAR(delta.toDouble(), bemessen(c.de, 1.25), halbeStelle);
    }
}

TEST_F(BerechnungTest, ALoadedStripWithoutWidthOrRunningBackwardsIsRefusedWhereTheFormShowsStrips)
{
    // Run backwards, the strip would relieve the wall; without width the
    // wedge theories would take its load as nothing, or as the hundredth of
    // a metre the derivation widens it by. The strips are named as the grid
    // numbers them, from 0; an edge left empty (Null, or no row) says so.
    // The pieces are stored as the form derives them: whole as typed.
    const char* muss = "; der rechte Rand muss rechts vom linken liegen.";
    const struct {
        const char* name;
        const char* method;
        std::vector<DataSet::Piece> strips;
        const char* sql;
        std::string says;
    } cases[] = {
        {"KE, typed 3 to 1", "KE", {{3, 1, 20, 20, 0, 0}}, "",
         std::string("Streifenlast Nr. 0: Der rechte Rand (x = 1 m) liegt links vom linken Rand (x = 3 m)") + muss},
        {"AE, typed 3 to 1, a horizontal load", "AE", {{3, 1, 0, 0, 0, -5}}, "",
         "Streifenlast Nr. 0: Der rechte Rand (x = 1 m) liegt links vom linken Rand (x = 3 m)"},
        {"KE, right edge left empty", "KE", {{5, 0, 20, 20, 0, 0}}, "UPDATE E5_2 SET XPS = NULL WHERE I2 = 1",
         std::string("Streifenlast Nr. 0: Der rechte Rand ist leer, der linke liegt bei x = 5 m") + muss},
        {"AE, right edge's row missing", "AE", {{5, 0, 20, 20, 0, 0}}, "DELETE FROM E5_2 WHERE I2 = 1",
         "Streifenlast Nr. 0: Der rechte Rand ist leer, der linke liegt bei x = 5 m"},
        {"KE, at the wall, right edge left empty", "KE", {{0, 0, 20, 20, 0, 0}},
         "UPDATE E5_2 SET XPS = NULL WHERE I2 = 1", "Der rechte Rand ist leer, der linke liegt bei x = 0 m"},
        {"AE, at the wall, right edge left empty", "AE", {{0, 0, 20, 0, 0, 0}},
         "UPDATE E5_2 SET XPS = NULL WHERE I2 = 1", "Der rechte Rand ist leer, der linke liegt bei x = 0 m"},
        {"KE, both edges left empty", "KE", {{0, 0, 0, 0, 3, 3}}, "UPDATE E5_2 SET XPS = NULL",
         "Streifenlast Nr. 0: Beide Ränder sind leer"},
        {"AE, left edge left empty", "AE", {{0, -1, 20, 20, 0, 0}}, "UPDATE E5_2 SET XPS = NULL WHERE I2 = 0",
         "Streifenlast Nr. 0: Der linke Rand ist leer, der rechte liegt bei x = -1 m"},
        {"KE, typed 2 to 2", "KE", {{2, 2, 20, 20, 0, 0}}, "",
         std::string("Streifenlast Nr. 0: Der rechte Rand liegt wie der linke bei x = 2 m: Die Streifenlast hat "
                     "keine Breite, die ihre Last tragen könnte")
             + muss},
        {"AE, typed 2 to 2, one ordinate", "AE", {{2, 2, 0, 20, 0, 0}}, "",
         "Der rechte Rand liegt wie der linke bei x = 2 m"},
        {"KE, typed 2 to 2, a horizontal load at the left edge alone", "KE", {{2, 2, 0, 0, 5, 0}}, "",
         "Der rechte Rand liegt wie der linke bei x = 2 m"},
        {"KE, the second of two strips runs backwards", "KE", {{1, 3, 20, 20, 0, 0}, {4.5, 3.25, 10, 10, 0, 0}}, "",
         "Streifenlast Nr. 1: Der rechte Rand (x = 3,25 m) liegt links vom linken Rand (x = 4,5 m)"},
        {"AE, a second strip without width behind a first", "AE", {{1, 3, 20, 20, 0, 0}, {4, 4, 0, 0, 5, 5}}, "",
         "Streifenlast Nr. 1: Der rechte Rand liegt wie der linke bei x = 4 m"},
        {"at rest, typed 3 to 1", "E0", {{3, 1, 20, 20, 0, 0}}, "", "Streifenlast Nr. 0: Der rechte Rand (x = 1 m)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataSet s;
        s.BVERF = QString::fromLatin1(c.method);
        if (s.BVERF == QLatin1String("E0"))
            s.ETYP = QStringLiteral("RE");
        s.strips = s.pieces = c.strips;
        expectRefused(s, c.sql, c.says.c_str());
    }

    // Every strip is named, in the one box beside the other refusals.
    {
        DataSet s;
        s.PH = 95;
        s.strips = s.pieces = {{3, 1, 20, 20, 0, 0}, {2, 2.5, 20, 20, 0, 0}, {6, 4, 0, 0, 5, 5}};
        expectRefused(s, "", "Streifenlast Nr. 0: Der rechte Rand (x = 1 m) liegt links vom linken Rand (x = 3 m)");
        const QString text = dialogs.shown.at(0).text;
        EXPECT_TRUE(text.contains(QStringLiteral("Der Reibungswinkel (95°) muss kleiner als 90° sein")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(
            QStringLiteral("Streifenlast Nr. 2: Der rechte Rand (x = 4 m) liegt links vom linken Rand (x = 6 m)")))
            << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Streifenlast Nr. 1"))) << text.toStdString();
    }

    // The at-rest method keeps its own words for a strip without width.
    {
        DataSet s;
        s.BVERF = QStringLiteral("E0");
        s.ETYP = QStringLiteral("RE");
        s.strips = s.pieces = {{2, 2, 20, 20, 0, 0}};
        store(s);
        dialogs.shown.clear();
        dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Anfang und Ende der Streifenlast dürfen nicht ident sein!"),
                             QStringLiteral("OXA"));
        EXPECT_FALSE(clsBERECHNEN().BERECHNUNG());
        dialogs.verifyConsumed();
        EXPECT_EQ(dialogs.shown.size(), 1u);
    }

    // Where the form hides the strips they are not judged; nor is a strip
    // without load, wherever it lies: the form's empty strip among them.
    const struct {
        const char* name;
        const char* method;
        const char* typ;
        std::vector<DataSet::Piece> strips;
        const char* sql;
    } berechnet[] = {
        {"KE passive, hidden", "KE", "PE", {{3, 1, 20, 20, 0, 0}}, ""},
        {"CH, hidden", "CH", "AE", {{2, 2, 20, 20, 0, 0}}, ""},
        {"creep pressure, hidden", "AE", "KD", {{3, 1, 20, 20, 0, 0}}, ""},
        {"KE, the form's empty strip", "KE", "AE", {{0, 0, 0, 0, 0, 0}}, ""},
        {"AE, the form's empty strip, right edge empty", "AE", "AE", {{0, 0, 0, 0, 0, 0}},
         "UPDATE E5_2 SET XPS = NULL WHERE I2 = 1"},
        {"KE, no load running backwards", "KE", "AE", {{3, 1, 0, 0, 0, 0}}, ""},
        {"AE, no load without width behind a strip", "AE", "AE", {{1, 3, 20, 20, 0, 0}, {4, 4, 0, 0, 0, 0}}, ""},
    };
    for (const auto& c : berechnet) {
        SCOPED_TRACE(c.name);
        DataSet s;
        s.BVERF = QString::fromLatin1(c.method);
        s.ETYP = QString::fromLatin1(c.typ);
        s.strips = s.pieces = c.strips;
        store(s);
        if (*c.sql)
            db.run(QString::fromLatin1(c.sql) + u';');
        dialogs.shown.clear();
        EXPECT_TRUE(clsBERECHNEN().BERECHNUNG());
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

TEST_F(BerechnungTest, FactorsOnTheUnitWeightsAndTheAdhesionGiveTheirDesignValues)
{
    // γz 18 and γx 5 multiplied by 1.2 and 1.5, the adhesion 1.25 divided
    // by 1.25: the results of 21.6, 7.5 and 1 typed in, every ordinate.
    for (const char* method : {"KE", "AE", "CH"}) {
        SCOPED_TRACE(method);
        DataSet s;
        s.BVERF = QString::fromLatin1(method);
        s.DE = 20;
        s.C = 2;
        DataSet faktoren = s;
        faktoren.GAX = 5;
        faktoren.AD = 1.25;
        faktoren.GAGAZ = 1.2;
        faktoren.GAGAX = 1.5;
        faktoren.GAA = 1.25;
        DataSet getippt = s;
        getippt.GAZ = 21.6;
        getippt.GAX = 7.5;
        getippt.AD = 1;
        const auto ergebnis = [&](const DataSet& d) {
            EXPECT_TRUE(calculate(d));
            std::vector<double> werte;
            for (const char* spalte : {"ER", "ERH", "ERV", "ZR"})
                werte.push_back(number(QStringLiteral("SELECT %1 FROM A3").arg(QLatin1String(spalte))));
            Recordset rs(cnn, QStringLiteral("SELECT E FROM A2 ORDER BY I1, OUE"));
            for (; !rs.eof(); rs.MoveNext())
                werte.push_back(rs.value(0).toDouble());
            return werte;
        };
        const std::vector<double> erwartet = ergebnis(getippt);
        const std::vector<double> werte = ergebnis(faktoren);
        ASSERT_EQ(werte.size(), erwartet.size());
        for (std::size_t i = 0; i < werte.size(); ++i)
            EXPECT_CLOSE(werte[i], erwartet[i], 1e-5) << i;
        // Each factor weighs in: the plain values give other results.
        DataSet ohne = faktoren;
        ohne.GAGAZ = ohne.GAGAX = ohne.GAA = 1;
        EXPECT_GT(std::abs(ergebnis(ohne)[0] - erwartet[0]), 1e-2 * std::abs(erwartet[0]));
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
    // a coefficient without value, an infinite load, a wedge without its
    // strips.
    const struct {
        const char* name;
        std::function<void(DataSet&)> input;
        const char* sql;
        const char* says;
        const char* title = "Auswerten/Neuberechnen";
    } cases[] = {
        // The fit of the adhesion ratio has no value beyond 1; no angle
        // check can see that coming.
        {"adhesion above cohesion, characteristics",
         [](DataSet& s) {
             s.BVERF = QStringLiteral("CH");
             s.PH = 0;
             s.C = 10;
             s.AD = 20;
         },
         "", "Fehler in clsBERECHNEN, Nr. 5"},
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
