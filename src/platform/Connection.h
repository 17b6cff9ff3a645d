#pragma once

#include "Variant.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

class RuntimeError;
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
    // Checks the open file's structure; a damaged one raises the error of an
    // unreadable database.
    void checkIntegrity() const;
    // The error of a file that is no readable database, and why.
    static RuntimeError unreadable(const QString& path, const QString& reason);
    // How long every statement, the opening's check among them, waits for
    // a lock another program holds on the file: 30 s; tests shorten it.
    static void setBusyTimeout(int milliseconds);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    const QString& path() const { return path_; }

    // Runs a statement without result rows; values are bound in order to the
    // '?' placeholders. Returns the number of rows changed.
    int execute(const QString& sql, const std::vector<Variant>& values = {});

    // Schema look-ups. Names found are kept until the file is closed or
    // another is opened: every write asks for them again, and the program
    // does not change its schema while it runs. A name not found is looked up
    // anew each time, and a kept name that has gone since fails when its
    // query is prepared.
    //
    // The declared type of a table's column, found without regard to letter
    // case; nothing when the table or column does not exist.
    std::optional<ColumnType> columnType(const QString& table, const QString& column) const;
    bool hasTable(const QString& table) const;
    // The name of a table as the schema spells it; empty when there is none.
    QString tableName(const QString& table) const;

    // A result column of a statement: its name and, for a column read from a
    // table, the table, the column and its declared type.
    struct ResultColumn {
        QString name;
        QString table;
        QString column; // empty for a computed column
        ColumnType type;
    };

private:
    struct Description {
        std::vector<ResultColumn> columns;
        int compilations = -1; // of the statement when it was described
    };
    struct CachedStatement {
        sqlite3_stmt* statement = nullptr;
        bool lent = false;
        Description description;
    };

public:
    // A prepared statement lent by the connection. Statements are kept for
    // the next query of the same text: the program runs the same few
    // queries thousands of times, and preparing them dominated their cost.
    class Statement {
    public:
        Statement(Statement&& other) noexcept;
        Statement& operator=(Statement&&) = delete;
        ~Statement();
        sqlite3_stmt* get() const { return statement_; }
        // The result columns. A kept statement is described once, and again
        // when the database compiled it anew for a changed schema.
        const std::vector<ResultColumn>& columns() const;

    private:
        friend class Connection;
        Statement(const Connection* owner, sqlite3_stmt* statement, CachedStatement* cached)
            : owner_(owner), statement_(statement), cached_(cached), closings_(owner->closings_) {}
        bool kept() const { return cached_ && closings_ == owner_->closings_; }
        const Connection* owner_;
        sqlite3_stmt* statement_;
        CachedStatement* cached_; // its entry in the cache, null when it is not kept
        std::uint64_t closings_;  // the connection's closings when it was lent
        mutable Description description_; // of a statement not kept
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
    // Opens a savepoint and tells whether it did: a scope that keeps its
    // writes whatever happens needs none inside an open transaction, where it
    // could neither undo nor commit anything of its own.
    bool beginScope(bool keepWrites);
    void endScope(bool commit);

private:
    int prepareRaw(const QString& sql, sqlite3_stmt** statement) const;
    void giveBack(const Statement& statement) const;

    sqlite3* db_ = nullptr;
    // An entry stays where it is until the file is closed, so that a
    // statement lent out goes straight back to it.
    mutable std::unordered_map<QString, CachedStatement> statements_;
    // Counts the closings, so that a statement lent before one is finalized
    // instead of given back to entries that are gone.
    std::uint64_t closings_ = 0;
    mutable QHash<QString, QString> tableNames_;
    mutable QHash<std::pair<QString, QString>, ColumnType> columnTypes_;
    QString path_;
    int scopeDepth_ = 0;
};
