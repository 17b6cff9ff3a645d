/*
 * Tests of database access through Connection, Recordset and TransactionScope, run against the
 * temporary database and the connection cnn that ProjectFixture supplies. Connection tests open
 * missing, damaged, empty and locked files and check the error text and that nothing is created.
 * The RecordsetTest fixture seeds E1 and E3_2, then each test opens a snapshot, moves through it,
 * edits it with setValue, Update, AddNew or Delete, and reads the file back through the fixture's
 * column and rows helpers, which format decimals with a comma. The last tests cover the pool of
 * prepared statements, the cache of table and column names, and how nested transaction scopes
 * commit or undo.
 */
#include "Connection.h"
#include "ExpectError.h"
#include "ProjectFixture.h"
#include "Recordset.h"
#include "TempDatabase.h"
#include "TransactionScope.h"
#include "vb.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <sqlite3.h>
#include <thread>

namespace {

// Adds the seed rows that every RecordsetTest case relies on to the fixture's database.
class RecordsetTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        // Runs the base SetUp before seeding, so the rows go into the database it prepares.
        ProjectFixture::SetUp();
        // E1 gets three rows, one with a Null KOM and one whose doubled quote is stored as W'3.
        // E3_2 gets three rows for ID 7 with I1 0 to 2 and one for ID 8, four in all; later counts
        // and rowid=3 refer to these.
        db.run(QStringLiteral("INSERT INTO E1 (ID, KEN, KOM, AKT) VALUES (1,'WAND1','erste',0),"
                               "(2,'Wand2',NULL,1),(3,'W''3','dritte',0);"
                               "INSERT INTO E3_2 (ID, I1, Z) VALUES (7,0,0.5),(7,1,2.5),(7,2,4.0),(8,0,9.0);"));
    }
};

TEST(ConnectionTest, MissingOrDamagedFileIsAnErrorNamingItAndCreatesNothing)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("OXA.mdb"));
    Connection cnn;
    // expectError returns the error's message, so the test can check that it names the file.
    QString text = expectError(RuntimeError::DbUnspecified, [&] { cnn.open(missing); });
    EXPECT_TRUE(text.contains(missing)) << text.toStdString();
    // A failed open must not leave a new database file behind.
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_FALSE(cnn.isOpen());

    const QString damaged = dir.filePath(QStringLiteral("ARCHIV.mdb"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 4096 bytes of the same character are no database header, so the engine refuses the file as
    // damaged.
    file.write(QByteArray(4096, 'x'));
    file.close();
    text = expectError(RuntimeError::DbUnspecified, [&] { cnn.open(damaged); });
    EXPECT_TRUE(text.contains(damaged)) << text.toStdString();
    EXPECT_FALSE(cnn.isOpen());

    // The engine would take an empty file for an empty database.
    const QString empty = dir.filePath(QStringLiteral("VORGABE.mdb"));
    // Opening for writing and closing at once leaves a zero-byte file.
    ASSERT_TRUE(QFile(empty).open(QIODevice::WriteOnly));
    text = expectError(RuntimeError::DbUnspecified, [&] { cnn.open(empty); });
    EXPECT_TRUE(text.contains(QStringLiteral("leere Datei"))) << text.toStdString();
    EXPECT_FALSE(cnn.isOpen());
    // The file is still zero bytes, so the refused open wrote no database into it.
    EXPECT_EQ(QFileInfo(empty).size(), 0);
}

// Another program holding the file locked: the opening waits for it as
// every statement does, and a lock that stays is reported as the file in
// use, not as a damaged one.
TEST(ConnectionTest, ALockedFileIsWaitedForAndThenCalledInUseNotDamaged)
{
    TempDatabase datei;
    const QString pfad = datei.path();
    sqlite3* andere = nullptr;
    // A second raw SQLite handle on the same file plays the other program.
    ASSERT_EQ(sqlite3_open(QFile::encodeName(pfad).constData(), &andere), SQLITE_OK);
    // An exclusive transaction that has written keeps every other reader out until it ends.
    ASSERT_EQ(sqlite3_exec(andere, "BEGIN EXCLUSIVE; CREATE TABLE gesperrt (x);", nullptr, nullptr, nullptr), SQLITE_OK);

    // Released after a moment: the opening waits and succeeds.
    std::thread freigeben([andere] {
        // The lock goes after 300 ms, well inside the 5000 ms wait set below, so the open has to
        // wait and then succeed.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(andere, "COMMIT;", nullptr, nullptr, nullptr);
    });
    // The timeout is static and is set before the Connection opens.
    Connection::setBusyTimeout(5000);
    Connection wartet;
    EXPECT_NO_THROW(wartet.open(pfad));
    // The thread is joined before andere is used again on this thread.
    freigeben.join();
    EXPECT_TRUE(wartet.isOpen());
    wartet.close();

    // Held on: in use, after the wait.
    ASSERT_EQ(sqlite3_exec(andere, "BEGIN EXCLUSIVE; CREATE TABLE fest (x);", nullptr, nullptr, nullptr), SQLITE_OK);
    // 200 ms keeps the failing wait short.
    Connection::setBusyTimeout(200);
    Connection cnn;
    const QString text = expectError(RuntimeError::DbUnspecified, [&] { cnn.open(pfad); });
    // The message must call the file in use by another program and must not call it damaged.
    EXPECT_TRUE(text.contains(QStringLiteral("wird von einem anderen Programm benutzt"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("beschädigt"))) << text.toStdString();
    EXPECT_FALSE(cnn.isOpen());
    // Set back to 30000 so later tests do not inherit the 200 ms wait.
    Connection::setBusyTimeout(30000);
    // The rollback drops the table fest and frees the lock before the handle closes.
    sqlite3_exec(andere, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(andere);
}

TEST_F(RecordsetTest, SnapshotKeepsTheRowsOfItsOpeningAndCountsThem)
{
    // The query asks for [Z], and value reads it below as "z", so field names are matched
    // regardless of case.
    Recordset rs(cnn, QStringLiteral("SELECT [Z],[ID],[I1] FROM [E3_2] WHERE [ID] = 7 ORDER BY [I1]"));
    EXPECT_EQ(rs.RecordCount(), 3);
    // Deleting every row after the opening must not change what the snapshot returns.
    cnn.execute(QStringLiteral("DELETE FROM E3_2"));
    QList<float> seen;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext())
        seen << rs.value(QStringLiteral("z")).toSingle();
    EXPECT_EQ(seen, (QList<float>{0.5f, 2.5f, 4.0f}));
    // Once MoveNext has passed the last row there is no current record to read.
    expectError(RuntimeError::DbNoCurrentRecord, [&] { rs.value(0); });
}

TEST_F(RecordsetTest, RowsComeInTheOrderTheyWereWrittenUnlessTheQueryNamesOne)
{
    // An index on (ID, I1) would hand the rows over sorted by I1.
    db.run(QStringLiteral("INSERT INTO E3_3 (ID, I1, XW) VALUES (7,3,0),(7,1,0),(7,2,0);"));
    const struct {
        const char* sql;
        QStringList values;
    } cases[] = {
        {"SELECT I1 FROM E3_3 WHERE ID=7", {"3", "1", "2"}},
        {"select I1 from E3_3 where ID=7 limit 2", {"3", "1"}},
        {"SELECT I1 FROM E3_3 WHERE ID=7 ORDER BY I1", {"1", "2", "3"}},
        {"SELECT I1 FROM E3_3 WHERE ID=7 ORDER BY I1 DESC LIMIT 2", {"3", "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        // Lower-case keywords and LIMIT keep the write order too; only ORDER BY sorts.
        EXPECT_EQ(column(QString::fromLatin1(c.sql)), c.values);
    }
}

TEST_F(RecordsetTest, EmptySnapshotIsAtBothEnds)
{
    Recordset rs(cnn, QStringLiteral("SELECT [Z] FROM [E3_2] WHERE [ID] = 99"));
    EXPECT_TRUE(rs.eof());
    // With no rows the snapshot is before the first and after the last at once.
    EXPECT_TRUE(rs.bof());
    EXPECT_EQ(rs.RecordCount(), 0);
    expectError(RuntimeError::DbNoCurrentRecord, [&] { rs.value(0); });
    // MoveNext on an empty snapshot is an error, not a no-op.
    expectError(RuntimeError::DbNoCurrentRecord, [&] { rs.MoveNext(); });
}

TEST_F(RecordsetTest, UpdateWritesTheCurrentRowOnly)
{
    {
        Recordset rs(cnn, QStringLiteral("SELECT [Z],[ID],[I1] FROM [E3_2] WHERE [ID] = 7 ORDER BY [I1]"));
        // MoveNext goes to the row with I1 1, whose Z was 2.5.
        rs.MoveNext();
        rs.setValue(QStringLiteral("Z"), Variant(3.25f));
        rs.Update();
        EXPECT_FLOAT_EQ(rs.value(0).toSingle(), 3.25f);
    }
    // Only that row changes: 0,5, 3,25, 4, 9 in ID and I1 order.
    EXPECT_EQ(column(QStringLiteral("SELECT [Z] FROM [E3_2] ORDER BY [ID],[I1]")),
              (QStringList{QStringLiteral("0,5"), QStringLiteral("3,25"), QStringLiteral("4"), QStringLiteral("9")}));
}

TEST_F(RecordsetTest, MovingWritesAPendingChange)
{
    {
        Recordset rs(cnn, QStringLiteral("SELECT [Z] FROM [E3_2] WHERE [ID] = 8"));
        rs.setValue(0, Variant(1.0f));
        // No Update is called; moving off the row writes the pending value, and rs is destroyed
        // after that.
        rs.MoveNext();
    }
    EXPECT_EQ(column(QStringLiteral("SELECT [Z] FROM [E3_2] WHERE [ID]=8")), QStringList{QStringLiteral("1")});
}

TEST_F(RecordsetTest, AddNewAppendsARowWithTheColumnDefaults)
{
    Recordset rs(cnn, QStringLiteral("SELECT [Z],[ID],[I1] FROM [E3_2] WHERE [ID] = 8 ORDER BY [I1]"));
    rs.AddNew();
    rs.setValue(0, Variant(6.5f));
    rs.setValue(1, Variant(8));
    rs.Update();
    // The existing ID 8 row plus the added one make two.
    EXPECT_EQ(rs.RecordCount(), 2);
    // After Update the new row is the current one.
    EXPECT_FALSE(rs.eof());
    // I1 was never set, and the row reads back 0.
    EXPECT_EQ(rs.value(QStringLiteral("I1")).toInt(), 0) << "index columns default to 0";
    rs.MoveNext();
    EXPECT_TRUE(rs.eof()) << "the new row is the last of the snapshot";
    EXPECT_EQ(column(QStringLiteral("SELECT [Z] FROM [E3_2] WHERE [ID]=8 ORDER BY [Z]")),
              (QStringList{QStringLiteral("6,5"), QStringLiteral("9")}));
}

TEST_F(RecordsetTest, DeleteRemovesTheRowAtOnce)
{
    Recordset rs(cnn, QStringLiteral("SELECT [Z],[I1] FROM [E3_2] WHERE [ID] = 7 ORDER BY [I1]"));
    rs.MoveNext();
    // The row with I1 1 leaves the file at once.
    rs.Delete();
    EXPECT_EQ(column(QStringLiteral("SELECT [I1] FROM [E3_2] WHERE [ID]=7 ORDER BY [I1]")),
              (QStringList{QStringLiteral("0"), QStringLiteral("2")}));
    EXPECT_EQ(rs.RecordCount(), 2);
    // The deleted row stays the position but no longer counts as a record.
    expectError(RuntimeError::DbNoCurrentRecord, [&] { rs.value(0); });
    rs.MoveNext();
    EXPECT_EQ(rs.value(QStringLiteral("I1")).toInt(), 2);
    rs.MovePrevious();
    EXPECT_EQ(rs.value(QStringLiteral("I1")).toInt(), 0) << "moving back skips the deleted row";
}

// How a value handed to a column is converted or refused, in a German locale.
struct Conversion {
    const char* column;
    Variant value;
    const char* stored; // as a fresh query reads it back, or nullptr when refused
    // Error code expected when stored is nullptr; 0 when the value is taken.
    long error = 0;
};

TEST_F(RecordsetTest, ValuesAreConvertedByTheColumnType)
{
    // Z takes the German comma but refuses "1.5", and blank text becomes Null. I1 rounds ties to
    // even, 2.5 to 2 and 3.5 to 4. 40000 is refused by I1 but taken by ID.
    const Conversion cases[] = {
        {"Z", Variant("1,5"), "1,5"},
        {"Z", Variant(" 2 "), "2"},
        {"Z", Variant(""), "<Null>"},
        {"Z", Variant(Variant::Null), "<Null>"},
        {"Z", Variant("abc"), nullptr, RuntimeError::DbTypeMismatch},
        {"Z", Variant("1.5"), nullptr, RuntimeError::DbTypeMismatch},
        {"Z", Variant(1e300), nullptr, RuntimeError::DbTypeMismatch},
        {"I1", Variant(2.5), "2"},
        {"I1", Variant(3.5f), "4"},
        {"I1", Variant("7"), "7"},
        {"I1", Variant(40000), nullptr, RuntimeError::DbTypeMismatch},
        {"ID", Variant(40000), "40000"},
    };
    // What row 3 holds after the reset below, and so what a refused value must leave in place.
    const QMap<QString, QString> before{{"Z", "4"}, {"I1", "2"}, {"ID", "7"}};
    for (const Conversion& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " <- " + c.value.text().toStdString());
        // Row 3 is reset before each case, so every case starts from the same values.
        cnn.execute(QStringLiteral("UPDATE E3_2 SET Z=4, I1=2, ID=7 WHERE rowid=3"));
        Recordset rs(cnn, QStringLiteral("SELECT [%1],[Z] FROM [E3_2] WHERE rowid=3").arg(c.column));
        if (c.stored) {
            rs.setValue(0, c.value);
            rs.Update();
            EXPECT_EQ(column(QStringLiteral("SELECT [%1] FROM [E3_2] WHERE rowid=3").arg(c.column)),
                      QStringList{QString::fromUtf8(c.stored)});
        } else {
            // setValue itself throws, and the unchanged column shows that nothing was written.
            expectError(c.error, [&] { rs.setValue(0, c.value); });
            EXPECT_EQ(column(QStringLiteral("SELECT [%1] FROM [E3_2] WHERE rowid=3").arg(c.column)),
                      QStringList{before.value(QString::fromUtf8(c.column))});
        }
    }
}

TEST_F(RecordsetTest, RefusedValueKeepsTheRowsOtherChanges)
{
    {
        Recordset rs(cnn, QStringLiteral("SELECT [KEN],[KOM] FROM [E1] WHERE [ID] = 1"));
        rs.setValue(QStringLiteral("KOM"), Variant("neu"));
        // NEUNZEICH is too long for KEN; the error's text must name the column.
        const QString text = expectError(RuntimeError::DbFieldTooLong,
                                         [&] { rs.setValue(QStringLiteral("KEN"), Variant("NEUNZEICH")); });
        EXPECT_TRUE(text.contains(QLatin1String("KEN"))) << text.toStdString();
        // Update still writes the KOM change made before the refusal.
        rs.Update();
    }
    EXPECT_EQ(column(QStringLiteral("SELECT [KEN] FROM [E1] WHERE [ID]=1")), QStringList{QStringLiteral("WAND1")});
    EXPECT_EQ(column(QStringLiteral("SELECT [KOM] FROM [E1] WHERE [ID]=1")), QStringList{QStringLiteral("neu")});
}

TEST_F(RecordsetTest, NumberThatIsNotFiniteIsRefusedWithOverflowAndKeepsTheRowsOtherChanges)
{
    // The database would keep such a value as Null, and a result that went
    // wrong would pass for a missing one.
    db.run(QStringLiteral("CREATE TABLE MESSUNG (ID Long, S Single, D Double, KOM Text(50));"
                          "INSERT INTO MESSUNG (ID, S, D, KOM) VALUES (1, 1.5, 2.5, 'alt');"));
    const double inf = std::numeric_limits<double>::infinity();
    const Variant values[] = {Variant(std::nan("")), Variant(inf), Variant(-inf),
                              Variant(std::numeric_limits<float>::quiet_NaN()),
                              Variant(std::numeric_limits<float>::infinity())};
    // Each of the five NaN or infinite values goes to each of the three columns, fifteen cases in
    // all.
    for (const char* name : {"S", "D", "ID"})
        for (const Variant& value : values) {
            SCOPED_TRACE(std::string(name) + " <- " + value.text().toStdString());
            // KOM goes back to 'alt' each round, so the expected 'neu' shows that the round's
            // Update ran.
            cnn.execute(QStringLiteral("UPDATE MESSUNG SET KOM='alt'"));
            {
                Recordset rs(cnn, QStringLiteral("SELECT [S],[D],[ID],[KOM] FROM [MESSUNG] WHERE [ID] = 1"));
                rs.setValue(QStringLiteral("KOM"), Variant("neu"));
                expectError(RuntimeError::Overflow, [&] { rs.setValue(QString::fromLatin1(name), value); });
                rs.Update();
            }
            // S, D and ID keep 1,5, 2,5 and 1; only KOM changes.
            EXPECT_EQ(rows(QStringLiteral("SELECT S, D, ID, KOM FROM MESSUNG")), QStringList{"1,5:2,5:1:neu"});
        }

    Recordset rs(cnn, QStringLiteral("SELECT [S],[D],[ID] FROM [MESSUNG] WHERE [ID] = 2"));
    rs.AddNew();
    rs.setValue(QStringLiteral("ID"), Variant(2));
    // On a new row the refused D is never set and stays Null, while ID and S are written.
    expectError(RuntimeError::Overflow, [&] { rs.setValue(QStringLiteral("D"), Variant(std::nan(""))); });
    rs.setValue(QStringLiteral("S"), Variant(3.5f));
    rs.Update();
    EXPECT_EQ(rows(QStringLiteral("SELECT S, D, ID FROM MESSUNG WHERE ID=2")), QStringList{"3,5:<Null>:2"});
}

TEST_F(RecordsetTest, BooleansMatchTrueAndTextKeysIgnoreCase)
{
    {
        Recordset rs(cnn, QStringLiteral("SELECT [AKT] FROM [E1] WHERE [ID] = 1"));
        // Setting AKT to true on row 1 makes two rows true, since row 2 already was.
        rs.setValue(0, Variant(true));
        rs.Update();
    }
    EXPECT_EQ(column(QStringLiteral("SELECT [ID] FROM [E1] WHERE [AKT]=true")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    Recordset rs(cnn, QStringLiteral("SELECT [AKT] FROM [E1] WHERE [ID] = 2"));
    // A Boolean column reads back as a Boolean Variant.
    EXPECT_EQ(rs.value(0).type(), Variant::Type::Boolean);
    // Text comparisons ignore case, so 'wand2' finds Wand2.
    EXPECT_EQ(column(QStringLiteral("SELECT [ID] FROM [E1] WHERE [KEN]='wand2'")), QStringList{QStringLiteral("2")});
    // Sorting ignores case too: wand1 sorts before wand2, and the apostrophe after W puts W'3
    // first.
    EXPECT_EQ(column(QStringLiteral("SELECT [KEN] FROM [E1] ORDER BY [KEN]")),
              (QStringList{QStringLiteral("W'3"), QStringLiteral("WAND1"), QStringLiteral("Wand2")}));
}

TEST_F(RecordsetTest, ComputedOrUnknownColumnsAreRefused)
{
    Recordset rs(cnn, QStringLiteral("SELECT MAX([ID]) FROM [E1]"));
    EXPECT_EQ(rs.value(0).toLong(), 3);
    // A computed column has no table column to write, so setValue refuses it.
    expectError(RuntimeError::DbUnspecified, [&] { rs.setValue(0, Variant(4)); });
    // Unknown columns and tables are refused when the Recordset is built.
    expectError(RuntimeError::DbUnknownName, [&] { Recordset(cnn, QStringLiteral("SELECT [X] FROM [E1]")); });
    expectError(RuntimeError::DbUnknownName, [&] { Recordset(cnn, QStringLiteral("SELECT [ID] FROM [E99]")); });
    // A column of the table that the query did not select cannot be read by name.
    expectError(RuntimeError::DbUnknownName, [&] { rs.value(QStringLiteral("KEN")); });
}

TEST_F(RecordsetTest, AStatementLentOutIsNeverLentAgainUntilItIsBack)
{
    const QString sql = QStringLiteral("SELECT [Z] FROM [E3_2] WHERE [ID]=? ORDER BY [I1]");
    sqlite3_stmt* kept = nullptr;
    {
        // prepare lends out a pooled statement until the returned Statement is destroyed.
        const Connection::Statement outer = cnn.prepare(sql);
        Connection::bind(outer.get(), 1, Variant(7));
        ASSERT_EQ(sqlite3_step(outer.get()), SQLITE_ROW);
        {
            // The same query inside its own loop.
            const Connection::Statement inner = cnn.prepare(sql);
            // While outer is lent, the same SQL gets a second statement, so the two loops do not
            // share a cursor.
            EXPECT_NE(inner.get(), outer.get());
            Connection::bind(inner.get(), 1, Variant(8));
            ASSERT_EQ(sqlite3_step(inner.get()), SQLITE_ROW);
            EXPECT_EQ(sqlite3_column_double(inner.get(), 0), 9.0);
        }
        EXPECT_EQ(sqlite3_column_double(outer.get(), 0), 0.5) << "the outer loop keeps its place";
        ASSERT_EQ(sqlite3_step(outer.get()), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_double(outer.get(), 0), 2.5);
        // Kept to show that this very statement comes back from the pool.
        kept = outer.get();
    }
    {
        const Connection::Statement again = cnn.prepare(sql);
        EXPECT_EQ(again.get(), kept) << "given back, the kept statement is lent again";
        // The parameter is no longer bound, so ID = NULL matches no row and the first step is
        // DONE.
        EXPECT_EQ(sqlite3_step(again.get()), SQLITE_DONE) << "from the start and without the old binding";
    }

    // A statement still lent when the file is closed is not given back to
    // the statements of the file opened next.
    std::optional<Connection::Statement> lent(cnn.prepare(sql));
    cnn.close();
    cnn.open(db.path());
    // The statement lent before the close is released only after the reopen.
    lent.reset();
    // The next prepare must return a statement that works on the new file.
    const Connection::Statement fresh = cnn.prepare(sql);
    Connection::bind(fresh.get(), 1, Variant(8));
    ASSERT_EQ(sqlite3_step(fresh.get()), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_double(fresh.get(), 0), 9.0);
}

TEST_F(RecordsetTest, NamesFoundStayUntilTheFileIsClosedAndNamesNotFoundAreAskedAgain)
{
    // A name not found is not cached, so it is looked up again after the table is created.
    EXPECT_FALSE(cnn.hasTable(QStringLiteral("NEU")));
    EXPECT_FALSE(cnn.columnType(QStringLiteral("E1"), QStringLiteral("NEU")));
    db.run(QStringLiteral("CREATE TABLE NEU (A Text(4)); ALTER TABLE E1 ADD COLUMN NEU Single;"));
    EXPECT_EQ(cnn.tableName(QStringLiteral("neu")), QStringLiteral("NEU"));
    ASSERT_TRUE(cnn.columnType(QStringLiteral("NEU"), QStringLiteral("A")));
    // The size comes from Text(4).
    EXPECT_EQ(cnn.columnType(QStringLiteral("NEU"), QStringLiteral("A"))->size, 4);
    EXPECT_EQ(cnn.columnType(QStringLiteral("E1"), QStringLiteral("NEU"))->kind, ColumnType::Kind::Single);

    {
        Recordset before(cnn, QStringLiteral("SELECT * FROM [NEU]"));
        EXPECT_EQ(before.fieldCount(), 1);
    }
    db.run(QStringLiteral("ALTER TABLE NEU ADD COLUMN B Long; INSERT INTO NEU (A, B) VALUES ('x', 5);"));
    {
        Recordset after(cnn, QStringLiteral("SELECT * FROM [NEU]"));
        // The same SQL prepared before the ALTER must now show both columns.
        ASSERT_EQ(after.fieldCount(), 2) << "a query kept from before shows the columns of the changed table";
        EXPECT_EQ(after.value(QStringLiteral("B")).toLong(), 5);
        after.setValue(QStringLiteral("B"), Variant(6));
        // The row is found again by its row id when written.
        after.Update();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT A, B FROM NEU")), QStringList{"x:6"}) << "and updates its row by its row id";

    TempDatabase other;
    // Opening another file drops the names cached for the first.
    cnn.open(other.path());
    EXPECT_FALSE(cnn.hasTable(QStringLiteral("NEU"))) << "another file has its own names";
    EXPECT_FALSE(cnn.columnType(QStringLiteral("E1"), QStringLiteral("NEU")));
}

TEST_F(RecordsetTest, ScopesNestAndCommitWithTheOutermost)
{
    // Counts all rows of E3_2; the seed leaves four.
    auto count = [&] { return column(QStringLiteral("SELECT COUNT(*) FROM [E3_2]")).first().toInt(); };
    {
        TransactionScope outer(cnn);
        {
            TransactionScope inner(cnn);
            cnn.execute(QStringLiteral("DELETE FROM E3_2 WHERE ID=8"));
            // The inner commit removes the ID 8 row, which leaves three rows inside the outer
            // scope.
            inner.commit();
        }
        {
            TransactionScope failed(cnn);
            cnn.execute(QStringLiteral("DELETE FROM E3_2"));
        } // left without commit: undoes its own delete only
        // The failed scope undid only its own delete-all, so three rows remain.
        EXPECT_EQ(count(), 3);
        outer.commit();
    }
    // The outer commit made the ID 8 delete permanent.
    EXPECT_EQ(count(), 3);
    {
        TransactionScope outer(cnn);
        TransactionScope inner(cnn);
        cnn.execute(QStringLiteral("DELETE FROM E3_2"));
        inner.commit();
    } // the outer scope was left: the inner commit goes with it
    // The outer scope was left without commit, so the inner delete-all is undone and three rows
    // remain.
    EXPECT_EQ(count(), 3);

    // A keeping scope that deletes the rows of one I1 and then fails.
    auto deleteAndFail = [&](int i1) {
        try {
            // A KeepWrites scope keeps what it wrote when it is left by an error.
            TransactionScope keeping(cnn, TransactionScope::OnError::KeepWrites);
            cnn.execute(QStringLiteral("DELETE FROM E3_2 WHERE I1=?"), {Variant(i1)});
            // E99 is no table, so execute throws and the scope is left before commit.
            cnn.execute(QStringLiteral("DELETE FROM E99"));
            keeping.commit();
        } catch (const RuntimeError&) {
        }
    };
    deleteAndFail(2);
    // The row with I1 2 is gone for good: two rows, I1 0 and 1.
    EXPECT_EQ(count(), 2) << "a keeping scope left by an error keeps what was written before it";
    {
        TransactionScope outer(cnn);
        deleteAndFail(1);
        {
            TransactionScope failed(cnn);
            cnn.execute(QStringLiteral("DELETE FROM E3_2"));
        }
        // Inside the outer scope the kept delete removes I1 1, which leaves one row.
        EXPECT_EQ(count(), 1) << "the keeping scope inside kept its write, the undoing one after it undid its own";
    }
    EXPECT_EQ(count(), 2) << "the outer scope was left: what the keeping scope kept goes with it";

    // A second connection to the same file sees only what has been committed.
    Connection other(db.path());
    {
        TransactionScope scope(cnn);
        // Deletes the row with I1 0, which leaves only I1 1.
        cnn.execute(QStringLiteral("DELETE FROM E3_2 WHERE I1=0"));
        Recordset before(other, QStringLiteral("SELECT COUNT(*) FROM [E3_2]"));
        EXPECT_EQ(before.value(0).toLong(), 2) << "nothing reaches the file before the commit";
        scope.commit();
    }
    Recordset after(other, QStringLiteral("SELECT COUNT(*) FROM [E3_2]"));
    // After the commit the other connection sees one row.
    EXPECT_EQ(after.value(0).toLong(), 1);
}

} // namespace
