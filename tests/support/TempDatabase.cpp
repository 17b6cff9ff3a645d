#include "TempDatabase.h"

#include <QFile>
#include <sqlite3.h>
#include <stdexcept>

namespace {

void exec(const QString& path, const QByteArray& sql)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr)
        != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot create test database " + path.toStdString());
    }
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error("test database set-up failed: " + message);
}

} // namespace

TempDatabase::TempDatabase()
    : path_(dir_.filePath(QStringLiteral("OXA.mdb")))
{
    if (!QFile::copy(QStringLiteral(OXA_TEMPLATE_DB), path_))
        throw std::runtime_error("cannot copy the template database " OXA_TEMPLATE_DB);
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
}

TempDatabase::TempDatabase(const QString& schema, const QString& name)
    : path_(dir_.filePath(name))
{
    QFile file(QStringLiteral(OXA_SOURCE_DIR "/resources/") + schema);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read schema " + schema.toStdString());
    exec(path_, file.readAll());
}

void TempDatabase::run(const QString& sql) const
{
    exec(path_, sql.toUtf8());
}
