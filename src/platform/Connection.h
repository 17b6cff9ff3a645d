#pragma once

#include "Variant.h"

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// A column's type as the database declares it ("Long", "Single",
// "Text(8)", ...). Values are converted to it on every write, the way the
// original database engine converted them.
struct ColumnType {
    enum class Kind { Long, Integer, Single, Double, Boolean, Text, Memo, Date, Other };
    Kind kind = Kind::Other;
    int size = 0; // characters, for Text

    static ColumnType fromDeclared(const QString& declared);
};

// One open database file. Opening never creates a file: a missing or damaged
// file is an error naming it. The connection is not copyable; objects borrow
// it by pointer from the run context.
class Connection {
public:
    Connection() = default;
    explicit Connection(const QString& path) { open(path); }
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void open(const QString& path);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    const QString& path() const { return path_; }

    // Runs a statement without result rows; values are bound in order to the
    // '?' placeholders. Returns the number of rows changed.
    int execute(const QString& sql, const std::vector<Variant>& values = {});

    // The declared type of a table's column, found without regard to letter
    // case; nothing when the table or column does not exist.
    std::optional<ColumnType> columnType(const QString& table, const QString& column) const;
    bool hasTable(const QString& table) const;
    // The name of a table or column as the schema spells it.
    QString tableName(const QString& table) const;

    // A prepared statement lent by the connection. Statements are kept for
    // the next query of the same text: the program runs the same few
    // queries thousands of times, and preparing them dominated their cost.
    class Statement {
    public:
        Statement(Statement&& other) noexcept;
        Statement& operator=(Statement&&) = delete;
        ~Statement();
        sqlite3_stmt* get() const { return statement_; }

    private:
        friend class Connection;
        Statement(const Connection* owner, sqlite3_stmt* statement, bool cached)
            : owner_(owner), statement_(statement), cached_(cached) {}
        const Connection* owner_;
        sqlite3_stmt* statement_;
        bool cached_;
    };

    // Prepares a statement; a text the database refuses raises its error,
    // or, with tryPrepare, gives nothing.
    Statement prepare(const QString& sql) const;
    std::optional<Statement> tryPrepare(const QString& sql) const;

    // Binds a value to a statement's placeholder (counted from 1).
    static void bind(sqlite3_stmt* statement, int index, const Variant& value);

    // For Recordset and TransactionScope.
    sqlite3* handle() const;
    [[noreturn]] void fail(const QString& context) const;
    [[noreturn]] void fail(const QString& context, int code) const;
    void beginScope();
    void endScope(bool commit);

private:
    struct CachedStatement {
        sqlite3_stmt* statement = nullptr;
        bool lent = false;
    };
    int prepareRaw(const QString& sql, sqlite3_stmt** statement) const;
    void giveBack(sqlite3_stmt* statement, bool cached) const;

    sqlite3* db_ = nullptr;
    mutable QHash<QString, CachedStatement> statements_;
    QString path_;
    int scopeDepth_ = 0;
};
