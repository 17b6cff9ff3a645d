/*
 * Runs the oxa-calc executable as a separate process against the fixture's database and checks
 * what it leaves behind. Each test stores a data set through the fixture and runs the driver with
 * the database path and a data set number. It then checks the exit status, the standard error text
 * and the result tables. Exit 0 goes with BONEU cleared to zero, exit 1 with a refused or failed
 * set that keeps BONEU set, and exit 2 with unusable arguments.
 */
#include "CalcFixture.h"

#include <QProcess>
#include <cmath>
#include <gtest/gtest.h>

namespace {

class OxaCalcTest : public CalcFixture {
protected:
    // Runs the driver on the test's database, closed meanwhile as it would
    // be by another program; the exit status.
    int run(const QStringList& args)
    {
        cnn.close();
        QProcess calc;
        calc.start(QStringLiteral(OXA_BIN_DIR "/oxa-calc"), args);
        // A run that hangs past 30 s fails this expectation, but the test goes on and reads
        // whatever exit code QProcess reports.
        EXPECT_TRUE(calc.waitForFinished(30000));
        // Standard error is kept so assertions can print it on failure and search it for message
        // tags such as [Hinweis].
        error_ = QString::fromUtf8(calc.readAllStandardError());
        // Reopening after the run lets number() and store() in the test see what the driver wrote.
        cnn.open(db.path());
        return calc.exitCode();
    }

    QString error_;
};

TEST_F(OxaCalcTest, ComputesEveryMethodEndToEnd)
{
    // Each method on the wall in sand of the fixture (H = 5 m, γ = 18 kN/m³,
    // φ = 30°, smooth), with the resultant the method must reach: Coulomb's
    // and Rankine's γH²K/2 with K = 1/3, the at-rest K0 = 1 − sin φ = 0.5.
    const struct {
        const char* method;
        const char* table;
        double resultant;
    } cases[] = {
        {"KE", "SELECT ERH FROM A3", 75},
        {"AE", "SELECT ERH FROM A3", 75},
        {"CH", "SELECT ERH FROM A3", 75},
        {"E0", "SELECT MAX(EEGH) FROM A9", 18 * 5 * 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        DataSet s;
        s.BVERF = QString::fromLatin1(c.method);
        store(s);
        ASSERT_EQ(run({db.path(), QStringLiteral("1")}), 0) << error_.toStdString();
        // For KE, AE and CH the resultant is 18·5²·(1/3)/2 = 75; for E0 the expected largest EEGH
        // is γ·H·K0 = 18·5·0.5 = 45.
        EXPECT_CLOSE(number(QString::fromLatin1(c.table)), c.resultant, 1e-3);
        EXPECT_EQ(number(QStringLiteral("SELECT BONEU FROM A1 WHERE ID=1")), 0);
    }
}

TEST_F(OxaCalcTest, ReportsARefusedDataSetAndUnusableArguments)
{
    DataSet s;
    s.BVERF = QStringLiteral("KR");
    store(s);
    // KR is refused as a data set with exit 1 and a [Hinweis], unlike the argument errors below,
    // which give exit 2.
    EXPECT_EQ(run({db.path(), QStringLiteral("1")}), 1);
    EXPECT_TRUE(error_.contains(QLatin1String("[Hinweis]"))) << error_.toStdString();
    EXPECT_NE(number(QStringLiteral("SELECT BONEU FROM A1 WHERE ID=1")), 0) << "a failed run leaves BONEU set";

    // An unstored set number (7), a missing number, a non-numeric number and a missing database
    // file must each end in exit 2.
    for (const QStringList& args : {QStringList{db.path(), QStringLiteral("7")}, QStringList{db.path()},
                                    QStringList{db.path(), QStringLiteral("eins")},
                                    QStringList{db.folder() + QStringLiteral("/FEHLT.mdb"), QStringLiteral("1")}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        EXPECT_EQ(run(args), 2);
    }
}

TEST_F(OxaCalcTest, ARunThatFailsOnItsWayExitsOneAndLeavesBoneuSet)
{
    const struct {
        const char* name;
        const char* method;
        int NY;
        const char* sql;
        const char* box;
    } cases[] = {
        {"depth steps beyond the counter", "AE", 32767, "", "[Hinweis]"},
        {"a result table that refuses its rows", "KE", 10,
         "CREATE TRIGGER refuse BEFORE INSERT ON A4 BEGIN SELECT RAISE(ABORT, 'voll'); END;", "[Datenfehler]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataSet s;
        s.BVERF = QString::fromLatin1(c.method);
        // Only the first case uses the extreme NY; the second keeps NY small, so only its trigger
        // makes it fail.
        s.NY = c.NY;
        store(s);
        // An empty sql string skips setup; the trigger makes every insert into A4 abort.
        if (*c.sql)
            db.run(QString::fromLatin1(c.sql));
        EXPECT_EQ(run({db.path(), QStringLiteral("1")}), 1);
        EXPECT_TRUE(error_.contains(QLatin1String(c.box))) << error_.toStdString();
        EXPECT_NE(number(QStringLiteral("SELECT BONEU FROM A1 WHERE ID=1")), 0);
        EXPECT_TRUE(std::isnan(number(QStringLiteral("SELECT ER FROM A3"))));
        // Dropping the trigger after each case keeps it out of later cases; IF EXISTS lets this
        // run when no trigger was created.
        db.run(QStringLiteral("DROP TRIGGER IF EXISTS refuse;"));
    }
}

TEST_F(OxaCalcTest, AWallInclinationWithoutASolutionIsRefusedWithAHinweisAndStoresNothing)
{
    // The wall in sand of the fixture with δ = 20°: at 90° the back lies
    // flat; at 80° the earth pressure would be inclined by α + δ = 100°,
    // beyond the vertical.
    const struct {
        double al;
        const char* says;
    } cases[] = {
        {90, "Die Wandneigung α (90°) muss größer als -90° und kleiner als 90° sein"},
        {80, "Der Erddruck ist über die Lotrechte hinaus geneigt (|α + δ| > 90°)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.al);
        DataSet s;
        s.AL = c.al;
        s.DE = 20;
        store(s);
        EXPECT_EQ(run({db.path(), QStringLiteral("1")}), 1);
        EXPECT_TRUE(error_.contains(QLatin1String("[Hinweis]"))) << error_.toStdString();
        EXPECT_TRUE(error_.contains(QString::fromUtf8(c.says))) << error_.toStdString();
        // The message must be a plain notice and not a report naming where an error occurred.
        EXPECT_FALSE(error_.contains(QLatin1String("Fehler in"))) << error_.toStdString();
        EXPECT_NE(number(QStringLiteral("SELECT BONEU FROM A1 WHERE ID=1")), 0);
        // No result table A2 to A6 may hold a row, so the refusal comes before anything is
        // written.
        for (const char* table : {"A2", "A3", "A4", "A5", "A6"})
            EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))), 0) << table;
    }
}

} // namespace
