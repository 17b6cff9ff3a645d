#include "DatabaseFaults.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace faults {

namespace {

// An open database file, closed with the object.
struct Database {
    explicit Database(const QString& path)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            ADD_FAILURE() << "cannot open " << path.toStdString();
    }
    ~Database() { sqlite3_close(db); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    qint64 number(const QByteArray& sql) const
    {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr);
        const qint64 value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : 0;
        sqlite3_finalize(statement);
        return value;
    }

    bool exec(const QByteArray& sql) const
    {
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error);
        if (rc != SQLITE_OK)
            ADD_FAILURE() << sql.constData() << ": " << (error ? error : "");
        sqlite3_free(error);
        return rc == SQLITE_OK;
    }

    sqlite3* db = nullptr;
};

} // namespace

void damageTable(const QString& path, const QString& table)
{
    qint64 pageSize = 0;
    qint64 rootPage = 0;
    {
        const Database database(path);
        pageSize = database.number("PRAGMA page_size");
        rootPage = database.number("SELECT rootpage FROM sqlite_master WHERE name='" + table.toUtf8() + "'");
    }
    ASSERT_GT(rootPage, 1) << table.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek((rootPage - 1) * pageSize));
    // No valid page type starts with this byte.
    ASSERT_EQ(file.write(QByteArray(16, '\x7f')), 16);
}

void leaveHotJournal(const QString& path, const QByteArray& change)
{
    const QString journal = path + QStringLiteral("-journal");
    const QString saved = path + QStringLiteral("-saved");
    {
        const Database database(path);
        // Without syncing, the journal's header is complete from its first
        // write, as it is after the sync of a real commit.
        ASSERT_TRUE(database.exec("PRAGMA synchronous=OFF; BEGIN;") && database.exec(change));
        ASSERT_TRUE(QFile::copy(journal, saved));
        ASSERT_TRUE(database.exec("COMMIT"));
    }
    ASSERT_FALSE(QFileInfo::exists(journal));
    ASSERT_TRUE(QFile::rename(saved, journal));
}

} // namespace faults
