#pragma once

#include "Connection.h"
#include "Variant.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// A static, optimistically locked result set: a snapshot of the rows a query
// returned when it was opened. Changes go to the database row by row:
// Update writes the current row (by its row id, or as a new row after
// AddNew), Delete removes it at once. Other writers' changes after opening
// are not seen.
//
// A query over a single table is updatable; joins, DISTINCT, grouping and
// computed columns give a read-only snapshot.
class Recordset {
public:
    Recordset(Connection& connection, const QString& sql, const std::vector<Variant>& values = {});
    ~Recordset() = default;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // Past the last row (eof) or before the first (bof). Both are true for an
    // empty snapshot.
    bool eof() const;
    bool bof() const;
    // Rows in the snapshot, deleted rows not counted.
    int RecordCount() const;

    // Moving writes a pending change of the current row first.
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();

    // The row id of the current row: where the next block of a large table
    // starts when it is read a block at a time.
    std::int64_t rowid() const { return currentRow().rowid; }

    int fieldCount() const { return static_cast<int>(fields_.size()); }
    QString fieldName(int index) const;
    Variant value(int index) const;
    Variant value(const QString& name) const;
    void setValue(int index, const Variant& value);
    void setValue(const QString& name, const Variant& value);

    // Starts a new row; its fields are Null until set. Update inserts it and
    // it becomes the current row, at the end of the snapshot.
    void AddNew();
    // Writes the current row's changes. A value the column can't take is
    // refused with a run-time error; the row keeps its other values and the
    // change stays pending until CancelUpdate or a corrected value.
    void Update();
    void CancelUpdate();
    // Deletes the current row from the database at once. It stays current
    // but can't be read; moving skips it.
    void Delete();
    // Drops pending changes and releases the snapshot.
    void Close();
    bool isOpen() const { return open_; }

private:
    // A field is a result column of the query; its column is empty when it
    // is computed.
    using Field = Connection::ResultColumn;
    struct Row {
        std::int64_t rowid = 0;
        std::vector<Variant> values;
        bool deleted = false;
    };

    int fieldIndex(const QString& name) const;
    Row& currentRow();
    const Row& currentRow() const;
    void requireOpen() const;
    void requireUpdatable() const;
    void skipDeleted(int step);
    Variant toColumn(const Field& field, const Variant& value) const;

    Connection& connection_;
    QString table_; // empty when the snapshot is read-only
    std::vector<Field> fields_;
    std::vector<Row> rows_;
    int position_ = 0;
    bool open_ = true;
    bool adding_ = false;
    Row pending_;           // the current row's values with changes applied
    std::vector<bool> changed_;
};
