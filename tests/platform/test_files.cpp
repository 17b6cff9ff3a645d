/*
 * Tests the files helpers on real files in temporary folders. It covers case-insensitive lookup,
 * replaceCopy with its error numbers and descriptions, and joining and splitting paths. It also
 * checks that SQLite journal files are removed when a database is replaced, moved over or deleted,
 * and how checkDatabase judges sound and broken files. Small helpers write, read and list files,
 * build a two-row SQLite database, and turn a RuntimeError from replaceCopy into its number. Each
 * test works in a QTemporaryDir, which removes its contents when it goes out of scope.
 */
#include "DatabaseFaults.h"
#include "Files.h"
#include "RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

void write(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // A fatal assertion in a void helper returns from the helper only; the test is marked failed
    // and nothing is written.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

QByteArray read(const QString& path)
{
    QFile file(path);
    // An unreadable or missing file yields an empty array, which compares unequal to any non-empty
    // content.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The folder's entries in name order, as one text that reads well in a failure.
std::string entries(const QString& folder)
{
    const QDir dir(folder);
    // Hidden entries are listed but . and .. are not; names are joined by single spaces, for
    // example "OXA.mdb WAND.mdb".
    return dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name).join(u' ').toStdString();
}

// A small database file with one table of a few rows.
void makeDatabase(const QString& path)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    // The table holds two rows, ID 1 with KEN 'A' and ID 2 with 'B'; the replace test below relies
    // on these values.
    const int rc = sqlite3_exec(db, "CREATE TABLE WAND (ID Long, KEN Text(8)); INSERT INTO WAND VALUES (1, 'A');"
                                    "INSERT INTO WAND VALUES (2, 'B');", nullptr, nullptr, nullptr);
    // The handle is closed before the result is checked, so a failed exec still releases it.
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK);
}

// Returns 0 when replaceCopy succeeds, otherwise the error's number, and stores the description
// only when a pointer is given.
long errorNumber(const QString& source, const QString& target, QString* description = nullptr)
{
    try {
        files::replaceCopy(source, target);
    } catch (const RuntimeError& error) {
        if (description)
            *description = error.description();
        return error.number();
    }
    return 0;
}

} // namespace

TEST(Files, FindCaseInsensitivePrefersTheExactName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Wand.mdb and wand.MDB can exist side by side only where file names are case-sensitive, which
    // the exact-name cases rely on.
    for (const char* name : {"Wand.mdb", "wand.MDB", "Müller.mdb", "ARCHIV.mdb"})
        write(dir.filePath(QString::fromUtf8(name)), "x");

    struct Case {
        const char* asked;
        const char* found;   // empty: none
    };
    const Case cases[] = {
        {"Wand.mdb", "Wand.mdb"},
        {"wand.MDB", "wand.MDB"},
        {"archiv.MDB", "ARCHIV.mdb"},
        {"MÜLLER.MDB", "Müller.mdb"},
        {"VORGABE.mdb", ""},
    };
    for (const Case& c : cases) {
        const QString found = files::findCaseInsensitive(dir.path(), QString::fromUtf8(c.asked));
        // An empty expected name means the lookup must give a null QString, as for VORGABE.mdb,
        // which exists in no spelling.
        const QString expected = *c.found ? dir.filePath(QString::fromUtf8(c.found)) : QString();
        EXPECT_EQ(found, expected) << c.asked;
    }
}

TEST(Files, ReplaceCopyReplacesTheTargetAndLeavesNoTemporaryFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = dir.filePath(QStringLiteral("OXA.mdb"));
    const QString target = dir.filePath(QStringLiteral("WAND.mdb"));
    const QByteArray content(3 << 20, 'a');   // more than one chunk
    write(source, content);
    write(target, "old contents, longer than nothing");

    files::replaceCopy(source, target);

    EXPECT_EQ(read(target), content);
    EXPECT_EQ(read(source), content);
    // Only the two files remain, so no temporary file is left next to the target after a
    // successful copy.
    EXPECT_EQ(entries(dir.path()), "OXA.mdb WAND.mdb");
}

TEST(Files, ReplaceCopyFailuresKeepTheTargetAndNameThePath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = dir.filePath(QStringLiteral("OXA.mdb"));
    const QString target = dir.filePath(QStringLiteral("WAND.mdb"));
    write(source, "new");
    write(target, "old");
    QString description;

    const QString missingSource = dir.filePath(QStringLiteral("FEHLT.mdb"));
    // A missing source gives FileNotFound, names that path and leaves the target's content as it
    // was.
    EXPECT_EQ(errorNumber(missingSource, target, &description), RuntimeError::FileNotFound);
    EXPECT_TRUE(description.contains(missingSource)) << description.toStdString();
    EXPECT_EQ(read(target), "old");

    const QString missingFolder = dir.filePath(QStringLiteral("fehlt"));
    // A target inside a folder that does not exist gives PathNotFound, and the description must
    // contain the folder's path.
    EXPECT_EQ(errorNumber(source, missingFolder + QStringLiteral("/WAND.mdb"), &description),
              RuntimeError::PathNotFound);
    EXPECT_TRUE(description.contains(missingFolder)) << description.toStdString();

    // A folder where the target should be: the copy itself fails.
    const QString folderInTheWay = dir.filePath(QStringLiteral("ORDNER"));
    ASSERT_TRUE(QDir().mkdir(folderInTheWay));
    EXPECT_EQ(errorNumber(source, folderInTheWay, &description), 75);
    EXPECT_TRUE(description.contains(folderInTheWay)) << description.toStdString();

    // None of the three failures leaves a stray file, and the old target content survives them
    // all.
    EXPECT_EQ(entries(dir.path()), "ORDNER OXA.mdb WAND.mdb");
    EXPECT_EQ(read(target), "old");
}

TEST(Files, PathsJoinAndSplitWithSingleSlashes)
{
    EXPECT_EQ(files::joinPath({QStringLiteral("/home/a/"), QStringLiteral("Projekte"), QStringLiteral("WAND.mdb")}),
              QStringLiteral("/home/a/Projekte/WAND.mdb"));
    EXPECT_EQ(files::joinPath({QStringLiteral("/build/bin"), QStringLiteral("/OXA.mdb")}),
              QStringLiteral("/build/bin/OXA.mdb"));
    EXPECT_EQ(files::parentFolder(QStringLiteral("/build/bin/")), QStringLiteral("/build"));
    EXPECT_EQ(files::parentFolder(QStringLiteral("/home/a/WAND.mdb")), QStringLiteral("/home/a"));
}

TEST(Files, JournalsGoBeforeADatabaseFileIsReplacedOrDeleted)
{
    struct Case {
        const char* name;
        std::function<void(const QString& source, const QString& target)> act;
        const char* left; // the folder's entries afterwards
    };
    // Each case gets its own subfolder with the same six files. The listings require the -journal,
    // -wal and -shm files to go in every case while -notiz stays. moveOver consumes NEU.mdb,
    // replaceCopy keeps it, and removeDatabase deletes WAND.mdb itself.
    const Case cases[] = {
        {"replaceCopy", files::replaceCopy, "NEU.mdb WAND.mdb WAND.mdb-notiz"},
        {"moveOver", files::moveOver, "WAND.mdb WAND.mdb-notiz"},
        {"removeDatabase", [](const QString&, const QString& target) { files::removeDatabase(target); },
         "NEU.mdb WAND.mdb-notiz"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(QDir().mkdir(folder));
        const QString target = folder + QStringLiteral("/WAND.mdb");
        for (const char* name : {"NEU.mdb", "WAND.mdb", "WAND.mdb-journal", "WAND.mdb-wal", "WAND.mdb-shm",
                                 "WAND.mdb-notiz"})
            write(folder + u'/' + QLatin1String(name), name);

        c.act(folder + QStringLiteral("/NEU.mdb"), target);

        EXPECT_EQ(entries(folder), c.left);
        // Every file holds its own name as content, so this shows the -notiz file was neither
        // removed nor rewritten.
        EXPECT_EQ(read(target + QStringLiteral("-notiz")), "WAND.mdb-notiz") << "only the journals go";
    }
}

TEST(Files, ReplacedDatabaseOpensAsTheNewFileDespiteTheOldOnesJournal)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = dir.filePath(QStringLiteral("NEU.mdb"));
    const QString target = dir.filePath(QStringLiteral("WAND.mdb"));
    makeDatabase(source);
    makeDatabase(target);
    // The new file lacks row 1; the old one broke off deleting every row.
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(source).constData(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "DELETE FROM WAND WHERE ID=1", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    // SQLite rolls a hot journal back into the database it finds beside it, so an old journal left
    // after the replace could undo rows in the new file.
    faults::leaveHotJournal(target, "DELETE FROM WAND;");

    files::replaceCopy(source, target);

    EXPECT_NO_THROW(files::checkDatabase(target));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(target).constData(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT group_concat(KEN) FROM WAND", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    // Only the new file's single row gives "B"; the old file's rows would give "A,B".
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "B");
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

TEST(Files, CheckDatabaseRefusesWhatIsNoSoundDatabase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* name;
        std::function<void(const QString& path)> make;
        bool sound;
    };
    // Every case but the sound one must throw DbUnspecified with the path in its description; the
    // sound file must pass.
    const Case cases[] = {
        {"sound", makeDatabase, true},
        {"empty", [](const QString& path) { write(path, {}); }, false},
        {"text", [](const QString& path) { write(path, "keine Datenbank"); }, false},
        {"damaged page",
         [](const QString& path) {
             makeDatabase(path);
             faults::damageTable(path, QStringLiteral("WAND"));
         },
         false},
        {"missing", [](const QString&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".mdb"));
        // The "missing" case creates nothing, so checkDatabase is given a path with no file behind
        // it.
        c.make(path);
        try {
            files::checkDatabase(path);
            // Reaching this line in a broken case means the check let it through, which this
            // expectation turns into a failure.
            EXPECT_TRUE(c.sound);
        } catch (const RuntimeError& error) {
            EXPECT_FALSE(c.sound) << error.description().toStdString();
            EXPECT_EQ(error.number(), RuntimeError::DbUnspecified);
            EXPECT_TRUE(error.description().contains(path)) << error.description().toStdString();
        }
    }
}
