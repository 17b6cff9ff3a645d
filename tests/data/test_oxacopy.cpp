/*
 * Runs the oxa-copy and oxa-calc command-line tools as child processes against two temporary
 * databases and checks their exit codes, their error output and the rows they leave behind. SetUp
 * loads the demo script into one database and seeds the second with key 1 in E1 and E2 and a stray
 * A8 row under key 4. A copy into the second project therefore has to land above key 4. keyed
 * snapshots the rows under keys 1 to 6, so a refused or failed copy can be shown to leave the
 * target unchanged. The tests expect exit code 0 for success, 1 for a refused or failed copy and 2
 * for wrong usage.
 */
#include "DataSetRows.h"
#include "TempDatabase.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// exitCode stays -1 when the process does not end normally, so a crash can never pass for the
// codes 0, 1 or 2 that the tests expect.
struct ToolRun {
    int exitCode = -1;
    QString errors;
};

// Starts the tool from the build's binary directory and waits up to 60 seconds; a timeout only
// adds a non-fatal failure, and the function still returns a result.
ToolRun runTool(const QString& tool, const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral(OXA_BIN_DIR "/") + tool, args);
    EXPECT_TRUE(process.waitForFinished(60000));
    // Only stderr is kept; stdout is never read.
    return ToolRun{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
               QString::fromUtf8(process.readAllStandardError())};
}

// The rows under the keys 1 to 6 of a database file: the keys the second
// project holds and those a copy into it would take.
std::vector<std::map<QString, QStringList>> keyed(const QString& path, const QStringList& tables = kDataSetTables)
{
    Connection cnn(path);
    std::vector<std::map<QString, QStringList>> rows;
    // Entry i holds key i + 1, mapping each table name to its rows under that key.
    for (std::int32_t id = 1; id <= 6; ++id)
        rows.push_back(rowsOf(cnn, id, tables));
    return rows;
}

// The demo project as prepared for a demo run, and a second project that
// already holds a data set and rows an older data set left behind.
class OxaCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile script(QStringLiteral(OXA_SOURCE_DIR "/resources/demo.sql"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        demo.run(QString::fromUtf8(script.readAll()));
        // Key 1 is taken in E1 and E2, and key 4 exists only in A8, so the copy has to skip past
        // both.
        second.run(QStringLiteral("INSERT INTO E1 (ID, KEN, AKT) VALUES (1, 'ANDERS', 1);"
                                  "INSERT INTO E2 (ID, ETYP, BVERF) VALUES (1, 'AE', 'KE');"
                                  "INSERT INTO A8 (ID, THG) VALUES (4, 45);"));
    }

    TempDatabase demo;
    TempDatabase second;
};

TEST_F(OxaCopyTest, DemoDataSetExportedIntoAnotherProjectComputesThereToTheSameResults)
{
    // The arguments are the source database, the target database and the key of the data set to
    // copy.
    const ToolRun copy = runTool(QStringLiteral("oxa-copy"), {demo.path(), second.path(), QStringLiteral("1")});
    ASSERT_EQ(copy.exitCode, 0) << copy.errors.toStdString();
    // Success also requires that nothing at all was written to stderr.
    EXPECT_EQ(copy.errors, QString());

    // Above the rows left behind with key 4.
    constexpr std::int32_t copied = 5;
    // Only the input tables are compared here; the result tables A1 to A8 are compared after both
    // projects have been computed.
    const QStringList inputs{"E1", "E2", "E3_1", "E3_2", "E4_1", "E4_2", "E5_1", "E6"};
    Connection here(demo.path());
    Connection there(second.path());
    // The rows under key 5 in the target must equal the demo's rows under key 1, table by table,
    // so only the key changes in the copy.
    EXPECT_EQ(rowsOf(there, copied, inputs), rowsOf(here, 1, inputs));

    // Each project is computed on its own data set, so equal results show that the copy carries
    // everything the calculation reads.
    const ToolRun calcHere = runTool(QStringLiteral("oxa-calc"), {demo.path(), QStringLiteral("1")});
    ASSERT_EQ(calcHere.exitCode, 0) << calcHere.errors.toStdString();
    const ToolRun calcThere = runTool(QStringLiteral("oxa-calc"), {second.path(), QString::number(copied)});
    ASSERT_EQ(calcThere.exitCode, 0) << calcThere.errors.toStdString();
    const QStringList results{"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8"};
    EXPECT_EQ(rowsOf(there, copied, results), rowsOf(here, 1, results));
    // Guards against a vacuous match: if neither run had computed anything, both sides would be
    // empty and equal.
    EXPECT_EQ(rowsOf(here, 1, {QStringLiteral("A3")}).at(QStringLiteral("A3")).size(), 1) << "the demo computed";
}

TEST_F(OxaCopyTest, KeyTheTargetHoldsIsRefused)
{
    ASSERT_EQ(runTool(QStringLiteral("oxa-copy"), {demo.path(), second.path(), QStringLiteral("1")}).exitCode, 0);
    const auto before = keyed(second.path());

    // Copying the same data set again must fail with exit code 1 and a message naming it, and keys
    // 1 to 6 must keep exactly the rows they had.
    const ToolRun again = runTool(QStringLiteral("oxa-copy"), {demo.path(), second.path(), QStringLiteral("1")});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_TRUE(again.errors.contains(QStringLiteral("[OXA] Datensatz BSP1 ist bereits vorhanden!")))
        << again.errors.toStdString();
    EXPECT_EQ(keyed(second.path()), before);
}

TEST_F(OxaCopyTest, FailedCopyIsReportedAndLeavesTheTarget)
{
    // Without E6 in the target the copy fails partway; E6 is left out of the snapshot because the
    // target no longer has that table.
    second.run(QStringLiteral("DROP TABLE E6;"));
    QStringList tables = kDataSetTables;
    tables.removeOne(QStringLiteral("E6"));
    const auto before = keyed(second.path(), tables);

    // The data set 7 does not exist; the demo data set can't go whole.
    const ToolRun failed = runTool(QStringLiteral("oxa-copy"),
                               {demo.path(), second.path(), QStringLiteral("7"), QStringLiteral("1")});
    // Here two keys are given, 7 and then 1; the report must name the missing table, and the
    // unchanged snapshot shows that no partial rows remain under keys 1 to 6.
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.errors.contains(QStringLiteral("[Export/Import] Fehler in clsDATENSATZ, Nr. ")))
        << failed.errors.toStdString();
    EXPECT_TRUE(failed.errors.contains(QStringLiteral("Die Tabelle E6 fehlt"))) << failed.errors.toStdString();
    EXPECT_EQ(keyed(second.path(), tables), before);
}

TEST_F(OxaCopyTest, WrongUsageIsRefused)
{
    // The cases are no arguments, a missing key, a non-numeric key and a source file that does not
    // exist; each must exit with 2 and say why on stderr.
    const std::vector<QStringList> cases{
        {},
        {demo.path(), second.path()},
        {demo.path(), second.path(), QStringLiteral("eins")},
        {demo.path() + QStringLiteral(".fehlt"), second.path(), QStringLiteral("1")},
    };
    for (const QStringList& args : cases) {
        const ToolRun run = runTool(QStringLiteral("oxa-copy"), args);
        EXPECT_EQ(run.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_FALSE(run.errors.isEmpty());
    }
}

} // namespace
