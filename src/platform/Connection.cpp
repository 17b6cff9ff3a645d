#include "Connection.h"

#include "RuntimeError.h"

#include <QFileInfo>
#include <QStringList>
#include <sqlite3.h>

namespace {

// Locks are short in a single-user desktop program; another process holding
// the file (the frame program, a second instance) gets this long to finish.
int busyTimeoutMs = 30000;

// A file another program holds locked is in use, not damaged.
RuntimeError inUse(const QString& path)
{
    return RuntimeError(RuntimeError::DbUnspecified,
                        QStringLiteral("Die Datenbank %1 wird von einem anderen Programm benutzt und kann jetzt nicht "
                                       "geöffnet werden. Bitte später noch einmal versuchen.")
                            .arg(path));
}

bool gesperrt(int rc)
{
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

QString sqliteMessage(sqlite3* db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

long errorNumberFor(int code, const QString& message)
{
    if (message.startsWith(QLatin1String("no such table")) || message.startsWith(QLatin1String("no such column")))
        return RuntimeError::DbUnknownName;
    if ((code & 0xff) == SQLITE_MISUSE)
        return RuntimeError::DbClosed;
    return RuntimeError::DbUnspecified;
}

} // namespace

ColumnType ColumnType::fromDeclared(const QString& declared)
{
    // "Name" or "Name(size)"; SQLite may hand the name back in capitals.
    const QString text = declared.trimmed();
    const qsizetype open = text.indexOf(QLatin1Char('('));
    const QString name = text.left(open).trimmed().toLower();
    ColumnType type;
    if (name == QLatin1String("long"))
        type.kind = Kind::Long;
    else if (name == QLatin1String("integer"))
        type.kind = Kind::Integer;
    else if (name == QLatin1String("single"))
        type.kind = Kind::Single;
    else if (name == QLatin1String("double"))
        type.kind = Kind::Double;
    else if (name == QLatin1String("boolean"))
        type.kind = Kind::Boolean;
    else if (name == QLatin1String("text")) {
        type.kind = Kind::Text;
        bool sized = false;
        const int size = open < 0 ? 0 : text.mid(open + 1).chopped(1).trimmed().toInt(&sized);
        // A text without a size takes the engine's default size.
        type.size = sized ? size : 255;
    } else if (name == QLatin1String("memo"))
        type.kind = Kind::Memo;
    else if (name == QLatin1String("date"))
        type.kind = Kind::Date;
    return type;
}

Connection::~Connection()
{
    close();
}

RuntimeError Connection::unreadable(const QString& path, const QString& reason)
{
    return RuntimeError(RuntimeError::DbUnspecified,
                        QStringLiteral("Die Datei %1 ist keine lesbare Datenbank oder beschädigt (%2).").arg(path, reason));
}

void Connection::setBusyTimeout(int milliseconds)
{
    busyTimeoutMs = milliseconds;
}

void Connection::open(const QString& path)
{
    close();
    const QByteArray file = QFile::encodeName(path);
    const QFileInfo info(path);
    if (!info.isFile())
        throw RuntimeError(RuntimeError::DbUnspecified,
                           QStringLiteral("Die Datenbank %1 wurde nicht gefunden.").arg(path));
    // The engine takes an empty file for an empty database; a database of
    // this program is never empty, so an empty file is a lost one.
    if (info.size() == 0)
        throw unreadable(path, QStringLiteral("leere Datei"));

    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = db ? sqliteMessage(db) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(db);
        throw RuntimeError(RuntimeError::DbUnspecified,
                           QStringLiteral("Die Datenbank %1 kann nicht geöffnet werden (%2).").arg(path, message));
    }
    sqlite3_busy_timeout(db, busyTimeoutMs);
    // SQLite reads the file lazily: make it read the header now, so that a
    // damaged file or another kind of file is refused here and not at the
    // first query.
    const int check = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (check != SQLITE_OK) {
        const QString message = sqliteMessage(db);
        sqlite3_close(db);
        if (gesperrt(check))
            throw inUse(path);
        throw unreadable(path, message);
    }
    db_ = db;
    path_ = path;
    scopeDepth_ = 0;
}

void Connection::checkIntegrity() const
{
    const Statement check = prepare(QStringLiteral("PRAGMA quick_check"));
    QStringList findings;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(check.get())) == SQLITE_ROW)
        findings << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0)));
    if (gesperrt(rc))
        throw inUse(path_);
    if (rc != SQLITE_DONE)
        throw unreadable(path_, sqliteMessage(db_));
    if (findings != QStringList{QStringLiteral("ok")})
        throw unreadable(path_, findings.mid(0, 3).join(QStringLiteral("; ")));
}

void Connection::close()
{
    if (!db_)
        return;
    // A scope still open here belongs to a command that failed on its way;
    // its changes are dropped by closing.
    for (const auto& [sql, entry] : statements_)
        if (!entry.lent)
            sqlite3_finalize(entry.statement);
    statements_.clear();
    ++closings_;
    tableNames_.clear();
    columnTypes_.clear();
    sqlite3_close_v2(db_);
    db_ = nullptr;
    scopeDepth_ = 0;
}

sqlite3* Connection::handle() const
{
    if (!db_)
        throw RuntimeError(RuntimeError::DbClosed, QStringLiteral("Die Verbindung zur Datenbank ist geschlossen."));
    return db_;
}

void Connection::fail(const QString& context) const
{
    fail(context, sqlite3_extended_errcode(db_));
}

void Connection::fail(const QString& context, int code) const
{
    const QString message = sqliteMessage(db_);
    throw RuntimeError(errorNumberFor(code, message),
                       QStringLiteral("%1 (%2) in %3").arg(context, message, QFileInfo(path_).fileName()));
}

Connection::Statement::Statement(Statement&& other) noexcept
    : owner_(other.owner_), statement_(other.statement_), cached_(other.cached_), closings_(other.closings_),
      description_(std::move(other.description_))
{
    other.statement_ = nullptr;
}

const std::vector<Connection::ResultColumn>& Connection::Statement::columns() const
{
    Description& description = kept() ? cached_->description : description_;
    const int compilations = sqlite3_stmt_status(statement_, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (description.compilations == compilations)
        return description.columns;
    description.columns.clear();
    for (int c = 0; c < sqlite3_column_count(statement_); ++c) {
        ResultColumn column;
        column.name = QString::fromUtf8(sqlite3_column_name(statement_, c));
        const char* origin = sqlite3_column_origin_name(statement_, c);
        const char* table = sqlite3_column_table_name(statement_, c);
        if (origin && table) {
            column.table = QString::fromUtf8(table);
            column.column = QString::fromUtf8(origin);
            column.type = ColumnType::fromDeclared(QString::fromUtf8(sqlite3_column_decltype(statement_, c)));
        }
        description.columns.push_back(std::move(column));
    }
    description.compilations = compilations;
    return description.columns;
}

Connection::Statement::~Statement()
{
    if (statement_)
        owner_->giveBack(*this);
}

int Connection::prepareRaw(const QString& sql, sqlite3_stmt** statement) const
{
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(handle(), text.constData(), static_cast<int>(text.size()), statement, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    return rc;
}

std::optional<Connection::Statement> Connection::tryPrepare(const QString& sql) const
{
    const auto found = statements_.find(sql);
    if (found != statements_.end() && !found->second.lent) {
        found->second.lent = true;
        return Statement(this, found->second.statement, &found->second);
    }
    sqlite3_stmt* statement = nullptr;
    if (prepareRaw(sql, &statement) != SQLITE_OK)
        return std::nullopt;
    // A text already lent out (a query inside its own loop) gets a statement
    // of its own; so does any text once the cache is full.
    constexpr std::size_t kCacheSize = 256;
    if (found != statements_.end() || statements_.size() >= kCacheSize)
        return Statement(this, statement, nullptr);
    CachedStatement& entry = statements_.emplace(sql, CachedStatement{statement, true, {}}).first->second;
    return Statement(this, statement, &entry);
}

Connection::Statement Connection::prepare(const QString& sql) const
{
    if (std::optional<Statement> statement = tryPrepare(sql))
        return std::move(*statement);
    sqlite3_stmt* statement = nullptr;
    const int rc = prepareRaw(sql, &statement);
    fail(QStringLiteral("Die Abfrage \"%1\" ist nicht ausführbar").arg(sql), rc);
}

void Connection::giveBack(const Statement& statement) const
{
    if (statement.kept()) {
        sqlite3_reset(statement.statement_);
        sqlite3_clear_bindings(statement.statement_);
        statement.cached_->lent = false;
        return;
    }
    // Not kept, or the connection was closed while it was lent.
    sqlite3_finalize(statement.statement_);
}

void Connection::bind(sqlite3_stmt* statement, int index, const Variant& value)
{
    switch (value.type()) {
    case Variant::Type::Empty:
    case Variant::Type::Null:
        sqlite3_bind_null(statement, index);
        break;
    case Variant::Type::Boolean:
        sqlite3_bind_int(statement, index, value.toBool() ? 1 : 0);
        break;
    case Variant::Type::Integer:
    case Variant::Type::Long:
        sqlite3_bind_int(statement, index, value.toLong());
        break;
    case Variant::Type::Single:
    case Variant::Type::Double:
        sqlite3_bind_double(statement, index, value.toDouble());
        break;
    case Variant::Type::String: {
        const QByteArray text = value.toString().toUtf8();
        sqlite3_bind_text(statement, index, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        break;
    }
    case Variant::Type::Date: {
        const QByteArray text = value.toDate().toString(Qt::ISODate).toUtf8();
        sqlite3_bind_text(statement, index, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

int Connection::execute(const QString& sql, const std::vector<Variant>& values)
{
    const Statement statement = prepare(sql);
    for (std::size_t i = 0; i < values.size(); ++i)
        bind(statement.get(), static_cast<int>(i) + 1, values[i]);
    int rc;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        fail(QStringLiteral("Die Anweisung \"%1\" ist fehlgeschlagen").arg(sql), rc);
    return sqlite3_changes(db_);
}

std::optional<ColumnType> Connection::columnType(const QString& table, const QString& column) const
{
    const std::pair<QString, QString> key(table, column);
    if (const auto found = columnTypes_.constFind(key); found != columnTypes_.cend())
        return *found;
    const char* declared = nullptr;
    const QByteArray tableName = table.toUtf8();
    const QByteArray columnName = column.toUtf8();
    if (table.isEmpty() || column.isEmpty()
        || sqlite3_table_column_metadata(handle(), "main", tableName.constData(), columnName.constData(), &declared,
                                         nullptr, nullptr, nullptr, nullptr)
            != SQLITE_OK)
        return std::nullopt;
    const ColumnType type = ColumnType::fromDeclared(QString::fromUtf8(declared ? declared : ""));
    columnTypes_.insert(key, type);
    return type;
}

QString Connection::tableName(const QString& table) const
{
    if (const auto found = tableNames_.constFind(table); found != tableNames_.cend())
        return *found;
    const Statement statement =
        prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE"));
    bind(statement.get(), 1, table);
    if (sqlite3_step(statement.get()) != SQLITE_ROW)
        return {};
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0)));
    tableNames_.insert(table, name);
    return name;
}

bool Connection::hasTable(const QString& table) const
{
    return !table.isEmpty() && !tableName(table).isEmpty();
}

bool Connection::beginScope(bool keepWrites)
{
    if (keepWrites && !sqlite3_get_autocommit(handle()))
        return false;
    // Savepoints nest; the outermost one starts the transaction.
    execute(QStringLiteral("SAVEPOINT oxa_scope"));
    ++scopeDepth_;
    return true;
}

void Connection::endScope(bool commit)
{
    if (scopeDepth_ == 0 || !db_)
        return;
    --scopeDepth_;
    if (!commit)
        execute(QStringLiteral("ROLLBACK TO oxa_scope"));
    execute(QStringLiteral("RELEASE oxa_scope"));
}
