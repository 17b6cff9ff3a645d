/*
 * Tests clsDATENSATZ's static operations on data sets, meaning rows that share one ID across the
 * schema's data-set tables: listing those tables, choosing a new key, deleting, and copying
 * between projects. A fixture opens a source and a target temporary database. ScriptedDialogs
 * supplies the message-box answers, so tests queue expectMsgBox before the call whose boxes it
 * answers. Rows are written and compared through the DataSetRows helpers, and scalar turns
 * single-value queries into text for plain string comparisons.
 */
#include "DataSetRows.h"
#include "ExpectError.h"
#include "LocaleTest.h"
#include "Recordset.h"
#include "ScriptedDialogs.h"
#include "TempDatabase.h"
#include "clsDATENSATZ.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

QString scalar(Connection& cnn, const QString& sql)
{
    Recordset rs(cnn, sql);
    return rs.eof() || rs.value(0).isNull() ? QStringLiteral("<none>") : rs.value(0).toString();
}

// Gives each test two fresh project databases with open connections, under a German user locale,
// the locale in which the decimal commas of the grid tests' expected values are written.
class DatensatzTest : public LocaleTest {
protected:
    void SetUp() override
    {
        LocaleTest::SetUp();
        vb::setUserLocale(german);
        // The connections are default-constructed members and only bound to the temporary files
        // here, after the base setup and the locale switch.
        source.open(sourceDb.path());
        target.open(targetDb.path());
    }

    TempDatabase sourceDb;
    TempDatabase targetDb;
    Connection source;
    Connection target;
    ScriptedDialogs dialogs;
};

TEST_F(DatensatzTest, DataSetTablesAreTheSchemasTablesKeyedByIdFirst)
{
    EXPECT_EQ(clsDATENSATZ::TABELLEN(source), kDataSetTables);

    // A table whose first column is not ID holds no data sets; the key's
    // letter case doesn't matter.
    sourceDb.run(QStringLiteral("CREATE TABLE NOTIZ (TEXT Text(20), ID Long); CREATE TABLE X9 (id Long, V Single);"));
    // The tests reopen a connection after each schema change made through the database helper,
    // before reading the schema again.
    source.close();
    source.open(sourceDb.path());
    // X9 joins the list because its first column is id in lower case; NOTIZ stays out because its
    // first column is TEXT. The new table is expected after the schema's own ones.
    QStringList expected = kDataSetTables;
    expected << QStringLiteral("X9");
    EXPECT_EQ(clsDATENSATZ::TABELLEN(source), expected);
}

TEST_F(DatensatzTest, NewKeyLiesAboveEveryKeyOfEveryDataSetTable)
{
    struct Case {
        const char* rows;
        std::int32_t key;
    };
    // The expected key is the largest positive ID over all data-set tables plus one. In the fourth
    // case E1 holds 3 and G3 holds 12, so the key is 13; zero, negative and NULL IDs all leave 1.
    const std::vector<Case> cases{
        {"", 1},
        {"INSERT INTO E1 (ID, KEN) VALUES (3, 'A');", 4},
        // Rows an older data set left behind in result and plot tables.
        {"INSERT INTO E1 (ID, KEN) VALUES (3, 'A'); INSERT INTO A8 (ID) VALUES (7);", 8},
        {"INSERT INTO E1 (ID, KEN) VALUES (3, 'A'); INSERT INTO G3 (ID) VALUES (12);", 13},
        // Keys of 0 and below are no data sets a new key could follow.
        {"INSERT INTO E1 (ID, KEN) VALUES (-5, 'M'); INSERT INTO E2 (ID) VALUES (0);", 1},
        {"INSERT INTO E2 (ID) VALUES (NULL);", 1},
    };
    for (const Case& c : cases) {
        // A new database per case, so rows of one case never raise the key of the next.
        TempDatabase file;
        file.run(QString::fromUtf8(c.rows));
        Connection cnn(file.path());
        EXPECT_EQ(clsDATENSATZ::NEUEID(cnn), c.key) << c.rows;
    }

    // The largest 32-bit key leaves no room for one more, and NEUEID must raise Overflow rather
    // than wrap.
    targetDb.run(QStringLiteral("INSERT INTO A5 (ID) VALUES (2147483647);"));
    expectError(RuntimeError::Overflow, [&] { clsDATENSATZ::NEUEID(target); });
}

TEST_F(DatensatzTest, DeletingLeavesNoRowOfTheDataSetInAnyTable)
{
    writeDataSet(source, 4, QStringLiteral("WEG"));
    writeDataSet(source, 5, QStringLiteral("BLEIBT"));
    const auto kept = rowsOf(source, 5);
    // The assertion expects one row in the first table and two in each of the others, so the
    // delete is checked across every table.
    ASSERT_EQ(rowsWithKey(source, 4), 1 + 2 * (kDataSetTables.size() - 1));

    clsDATENSATZ::LOESCHEN(source, 4);

    EXPECT_EQ(rowsWithKey(source, 4), 0);
    EXPECT_EQ(rowsOf(source, 5), kept);
}

TEST_F(DatensatzTest, DeletingThatFailsHalfWayDeletesNothing)
{
    writeDataSet(source, 4, QStringLiteral("WEG"));
    const auto before = rowsOf(source, 4);
    // The trigger aborts any delete on G0 part-way through the tables, and the later check
    // requires that rows already deleted from other tables come back.
    sourceDb.run(QStringLiteral("CREATE TRIGGER nein BEFORE DELETE ON G0 BEGIN SELECT RAISE(ABORT, 'gesperrt'); END;"));
    source.close();
    source.open(sourceDb.path());

    expectError(RuntimeError::DbUnspecified, [&] { clsDATENSATZ::LOESCHEN(source, 4); });

    EXPECT_EQ(rowsOf(source, 4), before);
}

TEST_F(DatensatzTest, CopyRoundTripReproducesEveryRowUnderNewKeys)
{
    writeDataSet(source, 3, QStringLiteral("WAND"));
    // Rows an older data set left in the target: the copy must not meet them.
    targetDb.run(QStringLiteral("INSERT INTO E1 (ID, KEN) VALUES (1, 'ALT'); INSERT INTO A2 (ID, ZE) VALUES (6, 1.5);"));
    const auto original = rowsOf(source, 3);

    // The target's largest key is 6, from the stale A2 row, so the copied data set must arrive
    // under key 7.
    const clsDATENSATZ::Kopie there = clsDATENSATZ::KOPIEREN(source, {3}, target);
    EXPECT_EQ(there.kopiert, 1);
    EXPECT_EQ(there.nichtKopiert, 0);
    EXPECT_EQ(rowsOf(target, 7), original);
    // The stale A2 row still stands alone under key 6, so the copy neither overwrote it nor mixed
    // with it.
    EXPECT_EQ(scalar(target, QStringLiteral("SELECT COUNT(*) FROM A2 WHERE ID=6")), QStringLiteral("1"));

    // And back into a project of its own: the same rows again.
    TempDatabase backDb;
    Connection back(backDb.path());
    // backDb is empty, so the round trip yields key 1 and must reproduce the original rows
    // exactly.
    clsDATENSATZ::KOPIEREN(target, {7}, back);
    EXPECT_EQ(rowsOf(back, 1), original);
    EXPECT_EQ(rowsOf(source, 3), original) << "the source is left as it was";
}

TEST_F(DatensatzTest, CopyGoesByColumnName)
{
    writeDataSet(source, 1, QStringLiteral("WAND"), {QStringLiteral("E1")});
    source.execute(QStringLiteral("INSERT INTO E3_1 (ID, BE, AL) VALUES (1, 12.5, -4)"));
    // A target whose table has its columns in another order, one more and
    // one fewer than the source's.
    targetDb.run(QStringLiteral("DROP TABLE E3_1; CREATE TABLE E3_1 (AL Single, NEU Text(10), ID Long);"));
    target.close();
    target.open(targetDb.path());

    EXPECT_EQ(clsDATENSATZ::KOPIEREN(source, {1}, target).kopiert, 1);

    Recordset rs(target, QStringLiteral("SELECT ID, AL, NEU FROM E3_1"));
    ASSERT_EQ(rs.RecordCount(), 1);
    // AL arrives under its name, and NEU, which the source lacks, stays NULL.
    EXPECT_EQ(rs.value(0).toLong(), 1);
    EXPECT_FLOAT_EQ(rs.value(1).toSingle(), -4.0F);
    EXPECT_TRUE(rs.value(2).isNull());
}

// A data set of a long measurement series: the copy takes every row, and
// its memory stays bounded, whatever the size of the source.
TEST_F(DatensatzTest, ALargeDataSetIsCopiedWholeInBoundedMemory)
{
    constexpr int kZeilen = 200000;
    // A recursive CTE produces 200000 rows of one data set in E3_2 without building them in C++.
    sourceDb.run(QStringLiteral("INSERT INTO E1 (ID, KEN, AKT) VALUES (1, 'GROSS', 1);"
                                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                "INSERT INTO E3_2 (ID, I1, Z) SELECT 1, i % 30000, i * 0.001 FROM n;")
                     .arg(kZeilen - 1));
    const auto spitze = [] {
        rusage nutzung{};
        getrusage(RUSAGE_SELF, &nutzung);
        return nutzung.ru_maxrss; // kB
    };
    // Peak resident size only grows, so the difference measures how far the copy pushed the peak.
    // With 200000 rows at about 100 bytes each, holding them all would cost some 19500 kB, well
    // above the 8192 kB allowed.
    const long vorher = spitze();
    EXPECT_EQ(clsDATENSATZ::KOPIEREN(source, {1}, target).kopiert, 1);
    // Each row in memory at once would take some 100 bytes.
    EXPECT_LT(spitze() - vorher, 8 * 1024) << "kB more at the peak";
    EXPECT_EQ(scalar(target, QStringLiteral("SELECT COUNT(*) FROM E3_2")), QString::number(kZeilen));
    // The count is 0 only when every Z in the target also occurs among the rows keyed by the
    // copied data set's new ID.
    EXPECT_EQ(scalar(target, QStringLiteral("SELECT COUNT(*) FROM (SELECT Z FROM E3_2 EXCEPT SELECT Z FROM E3_2 "
                                            "WHERE ID = (SELECT ID FROM E1 WHERE KEN = 'GROSS'))")),
              QStringLiteral("0"));
}

TEST_F(DatensatzTest, SeveralDataSetsReceiveConsecutiveKeys)
{
    writeDataSet(source, 8, QStringLiteral("B"), {QStringLiteral("E1"), QStringLiteral("E2")});
    writeDataSet(source, 2, QStringLiteral("A"), {QStringLiteral("E1"), QStringLiteral("E2")});

    // Keys follow the order of the list and not the source IDs: set 8 becomes 1 and set 2 becomes
    // 2.
    EXPECT_EQ(clsDATENSATZ::KOPIEREN(source, {8, 2}, target).kopiert, 2);

    EXPECT_EQ(scalar(target, QStringLiteral("SELECT group_concat(ID || KEN) FROM E1")), QStringLiteral("1B,2A"));
    EXPECT_EQ(scalar(target, QStringLiteral("SELECT group_concat(ID) FROM E2")), QStringLiteral("1,1,2,2"));
}

TEST_F(DatensatzTest, KeyTheTargetHoldsIsAskedAbout)
{
    for (const auto& [id, key] : {std::pair{1, "A"}, std::pair{2, "B"}, std::pair{3, "C"}})
        writeDataSet(source, id, QString::fromLatin1(key), {QStringLiteral("E1"), QStringLiteral("E2")});
    // The stored 'b' meets B from the source, so KEN is compared regardless of letter case.
    targetDb.run(QStringLiteral("INSERT INTO E1 (ID, KEN) VALUES (1, 'b');"));

    // OK skips the data set and goes on with the next one.
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Datensatz B ist bereits vorhanden!"), QStringLiteral("OXA"));
    clsDATENSATZ::Kopie kopie = clsDATENSATZ::KOPIEREN(source, {1, 2, 3}, target);
    EXPECT_EQ(kopie.kopiert, 2);
    EXPECT_EQ(kopie.nichtKopiert, 1);
    EXPECT_EQ(dialogs.shown.back().icon, Dialogs::Exclamation);
    // The skipped set uses up no key: A takes 2 after the stored 1, and C takes 3.
    EXPECT_EQ(scalar(target, QStringLiteral("SELECT group_concat(ID || KEN) FROM E1")), QStringLiteral("1b,2A,3C"));

    // Cancel ends the copy; what was copied before stays.
    dialogs.expectMsgBox(Dialogs::Cancel, QStringLiteral("Datensatz A ist bereits vorhanden!"));
    writeDataSet(source, 4, QStringLiteral("D"), {QStringLiteral("E1")});
    writeDataSet(source, 5, QStringLiteral("E"), {QStringLiteral("E1")});
    // Keys now run to 3, so D takes 4. A conflicts with the stored A, and Cancel leaves E
    // unattempted, so nichtKopiert counts both A and E.
    kopie = clsDATENSATZ::KOPIEREN(source, {4, 1, 5}, target);
    EXPECT_EQ(kopie.kopiert, 1);
    EXPECT_EQ(kopie.nichtKopiert, 2);
    EXPECT_EQ(scalar(target, QStringLiteral("SELECT group_concat(KEN) FROM E1")), QStringLiteral("b,A,C,D"));
}

TEST_F(DatensatzTest, CopyThatFailsHalfWayLeavesTheTargetAsItWas)
{
    writeDataSet(source, 1, QStringLiteral("EINS"));
    writeDataSet(source, 2, QStringLiteral("ZWEI"));
    // With key 1 taken, the first copy receives key 2, which the trigger refuses in A5.
    targetDb.run(QStringLiteral("INSERT INTO E1 (ID, KEN) VALUES (1, 'ALT');"
                                "CREATE TRIGGER nein BEFORE INSERT ON A5 WHEN NEW.ID = 2 "
                                "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END;"));
    target.close();
    target.open(targetDb.path());

    // The first data set fails at A5 with key 2; OK goes on with the next,
    // which receives key 2 again and fails the same way; the last one
    // copies whole.
    writeDataSet(source, 3, QStringLiteral("DREI"), {QStringLiteral("E1"), QStringLiteral("E2")});
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("gesperrt"), QStringLiteral("Export/Import"));
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("gesperrt"), QStringLiteral("Export/Import"));
    const clsDATENSATZ::Kopie kopie = clsDATENSATZ::KOPIEREN(source, {1, 2, 3}, target);
    EXPECT_EQ(kopie.kopiert, 1);
    EXPECT_EQ(kopie.nichtKopiert, 2);
    EXPECT_TRUE(dialogs.shown.front().text.startsWith(QStringLiteral("Fehler in clsDATENSATZ, Nr. ")));
    // The failed sets left none of their rows under key 2 in any table.
    EXPECT_EQ(rowsWithKey(target, 2), 3) << "only DREI's E1 row and its two E2 rows hold key 2";
    EXPECT_EQ(scalar(target, QStringLiteral("SELECT group_concat(KEN) FROM E1")), QStringLiteral("ALT,DREI"));

    // Cancel ends the copy there, and again nothing of the failed data set stays.
    dialogs.expectMsgBox(Dialogs::Cancel, QStringLiteral("gesperrt"));
    target.execute(QStringLiteral("DELETE FROM E1 WHERE KEN='DREI'"));
    target.execute(QStringLiteral("DELETE FROM E2"));
    // After these deletions the largest key is 1 again, so set 1 receives key 2, fails, and Cancel
    // stops before set 3.
    EXPECT_EQ(clsDATENSATZ::KOPIEREN(source, {1, 3}, target).kopiert, 0);
    EXPECT_EQ(rowsWithKey(target, 2), 0);
}

TEST_F(DatensatzTest, CopyIntoATargetLackingATableCopiesNothingOfThatDataSet)
{
    writeDataSet(source, 1, QStringLiteral("EINS"));
    targetDb.run(QStringLiteral("DROP TABLE P3;"));
    target.close();
    target.open(targetDb.path());
    QStringList tables = kDataSetTables;
    tables.removeOne(QStringLiteral("P3"));

    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Die Tabelle P3 fehlt"), QStringLiteral("Export/Import"));
    EXPECT_EQ(clsDATENSATZ::KOPIEREN(source, {1}, target).nichtKopiert, 1);
    // None of set 1's rows reached the tables the target still has, not even those visited before
    // P3.
    EXPECT_EQ(rowsWithKey(target, 1, tables), 0);

    // A data set without rows in that table travels.
    writeDataSet(source, 2, QStringLiteral("ZWEI"), {QStringLiteral("E1"), QStringLiteral("E2")});
    EXPECT_EQ(clsDATENSATZ::KOPIEREN(source, {2}, target).kopiert, 1);
}

TEST_F(DatensatzTest, DataSetMissingInTheSourceIsReported)
{
    // Set 9 was never written to the source, so it is reported and counted as not copied.
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Den Datensatz 9 gibt es"), QStringLiteral("Export/Import"));
    const clsDATENSATZ::Kopie kopie = clsDATENSATZ::KOPIEREN(source, {9}, target);
    EXPECT_EQ(kopie.kopiert, 0);
    EXPECT_EQ(kopie.nichtKopiert, 1);
}

} // namespace
