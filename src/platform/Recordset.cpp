#include "Recordset.h"

#include "RuntimeError.h"
#include "vb.h"

#include <QHash>
#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <sqlite3.h>

namespace {

// A query of one table without grouping or joins can carry the row id that
// updates need; anything else is read only. Gives the query with the row id
// last, so that its own columns keep their positions, or a null text for a
// read-only query. A query of one table that names no order gets the order
// of its rows' ids, the order they were written in: the engine would
// otherwise give them in the order of whichever index it chose. The answers
// are kept: the same few queries are opened thousands of times.
QString updatable(const QString& sql)
{
    thread_local QHash<QString, QString> known;
    if (const auto found = known.constFind(sql); found != known.cend())
        return *found;
    static const QRegularExpression singleTableSelect(
        QStringLiteral("^\\s*SELECT\\s+(?!DISTINCT\\b)(?!.*\\b(?:JOIN|UNION|GROUP\\s+BY|INTERSECT|EXCEPT)\\b).*?(\\s+FROM\\s)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression order(QStringLiteral("\\bORDER\\s+BY\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression limit(QStringLiteral("\\s+LIMIT\\b"), QRegularExpression::CaseInsensitiveOption);
    QString injected;
    const QRegularExpressionMatch select = singleTableSelect.match(sql);
    if (select.hasMatch()) {
        injected = sql;
        if (!order.match(injected).hasMatch()) {
            const QRegularExpressionMatch limited = limit.match(injected);
            injected.insert(limited.hasMatch() ? limited.capturedStart() : injected.size(),
                            QStringLiteral(" ORDER BY _rowid_"));
        }
        injected.insert(select.capturedStart(1), QStringLiteral(", _rowid_"));
    }
    constexpr qsizetype kKept = 1024;
    if (known.size() < kKept)
        known.insert(sql, injected);
    return injected;
}

Variant readColumn(sqlite3_stmt* statement, int index, const ColumnType& type)
{
    const int storage = sqlite3_column_type(statement, index);
    if (storage == SQLITE_NULL)
        return Variant(Variant::Null);
    auto text = [&] {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, index)),
                                 sqlite3_column_bytes(statement, index));
    };
    const bool number = storage == SQLITE_INTEGER || storage == SQLITE_FLOAT;
    switch (type.kind) {
    case ColumnType::Kind::Long:
        if (number)
            return Variant(static_cast<int>(vb::CLng(sqlite3_column_double(statement, index))));
        break;
    case ColumnType::Kind::Integer:
        if (number)
            return Variant(vb::CInt(sqlite3_column_double(statement, index)));
        break;
    case ColumnType::Kind::Single:
        if (number)
            return Variant(static_cast<float>(sqlite3_column_double(statement, index)));
        break;
    case ColumnType::Kind::Double:
        if (number)
            return Variant(sqlite3_column_double(statement, index));
        break;
    case ColumnType::Kind::Boolean:
        if (number)
            return Variant(sqlite3_column_double(statement, index) != 0.0);
        break;
    case ColumnType::Kind::Date:
        if (storage == SQLITE_TEXT)
            return Variant(QDateTime::fromString(text(), Qt::ISODate));
        break;
    case ColumnType::Kind::Text:
    case ColumnType::Kind::Memo:
        return Variant(text());
    case ColumnType::Kind::Other:
        break;
    }
    // Computed columns, and values that don't match their declared type,
    // come as the database holds them.
    if (storage == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(statement, index);
        if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())
            return Variant(static_cast<int>(v));
        return Variant(static_cast<double>(v));
    }
    if (storage == SQLITE_FLOAT)
        return Variant(sqlite3_column_double(statement, index));
    return Variant(text());
}

} // namespace

Recordset::Recordset(Connection& connection, const QString& sql, const std::vector<Variant>& values)
    : connection_(connection)
{
    const QString injected = updatable(sql);
    std::optional<Connection::Statement> prepared =
        injected.isNull() ? std::nullopt : connection_.tryPrepare(injected);
    const bool withRowid = prepared.has_value();
    if (!prepared)
        prepared.emplace(connection_.prepare(sql));
    sqlite3_stmt* statement = prepared->get();

    for (std::size_t i = 0; i < values.size(); ++i)
        Connection::bind(statement, static_cast<int>(i) + 1, values[i]);
    // The columns are known after the first step: a kept statement is
    // compiled anew there when the schema changed since.
    int rc = sqlite3_step(statement);
    auto failed = [&] {
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            connection_.fail(QStringLiteral("Die Abfrage \"%1\" ist fehlgeschlagen").arg(sql), rc);
    };
    failed();
    const std::vector<Field>& described = prepared->columns();
    const int columns = static_cast<int>(described.size()) - (withRowid ? 1 : 0);
    fields_.assign(described.begin(), described.begin() + columns);
    bool oneTable = withRowid;
    for (const Field& field : fields_)
        if (field.column.isEmpty() || field.table != fields_.front().table)
            oneTable = false;
    if (oneTable && !fields_.empty())
        table_ = fields_.front().table;

    for (; rc == SQLITE_ROW; rc = sqlite3_step(statement)) {
        Row row;
        row.rowid = withRowid ? sqlite3_column_int64(statement, columns) : 0;
        row.values.reserve(fields_.size());
        for (int c = 0; c < columns; ++c)
            row.values.push_back(readColumn(statement, c, fields_[c].type));
        rows_.push_back(std::move(row));
    }
    failed();
    position_ = 0;
}

bool Recordset::eof() const
{
    return position_ >= static_cast<int>(rows_.size());
}

bool Recordset::bof() const
{
    return position_ < 0 || RecordCount() == 0;
}

int Recordset::RecordCount() const
{
    int count = 0;
    for (const Row& row : rows_)
        count += row.deleted ? 0 : 1;
    return count;
}

void Recordset::requireOpen() const
{
    if (!open_)
        throw RuntimeError(RuntimeError::DbClosed, QStringLiteral("Die Datensatzgruppe ist geschlossen."));
}

void Recordset::requireUpdatable() const
{
    requireOpen();
    if (table_.isEmpty())
        throw RuntimeError(RuntimeError::DbUnspecified,
                           QStringLiteral("Die Datensatzgruppe kann nicht geändert werden (Abfrage über mehrere "
                                          "Tabellen oder berechnete Spalten)."));
}

void Recordset::skipDeleted(int step)
{
    while (position_ >= 0 && position_ < static_cast<int>(rows_.size()) && rows_[position_].deleted)
        position_ += step;
}

void Recordset::MoveFirst()
{
    requireOpen();
    if (adding_ || !changed_.empty())
        Update();
    position_ = 0;
    skipDeleted(1);
}

void Recordset::MoveNext()
{
    requireOpen();
    if (adding_ || !changed_.empty())
        Update();
    if (eof())
        throw RuntimeError(RuntimeError::DbNoCurrentRecord, QStringLiteral("Kein aktueller Datensatz (Dateiende)."));
    ++position_;
    skipDeleted(1);
}

void Recordset::MovePrevious()
{
    requireOpen();
    if (adding_ || !changed_.empty())
        Update();
    if (position_ < 0)
        throw RuntimeError(RuntimeError::DbNoCurrentRecord, QStringLiteral("Kein aktueller Datensatz (Dateianfang)."));
    --position_;
    skipDeleted(-1);
}

void Recordset::MoveLast()
{
    requireOpen();
    if (adding_ || !changed_.empty())
        Update();
    position_ = static_cast<int>(rows_.size()) - 1;
    skipDeleted(-1);
    if (position_ < 0)
        position_ = static_cast<int>(rows_.size());
}

const Recordset::Row& Recordset::currentRow() const
{
    requireOpen();
    if (adding_ || !changed_.empty())
        return pending_;
    if (position_ < 0 || position_ >= static_cast<int>(rows_.size()))
        throw RuntimeError(RuntimeError::DbNoCurrentRecord, QStringLiteral("Kein aktueller Datensatz."));
    if (rows_[position_].deleted)
        throw RuntimeError(RuntimeError::DbNoCurrentRecord, QStringLiteral("Der Datensatz wurde gelöscht."));
    return rows_[position_];
}

Recordset::Row& Recordset::currentRow()
{
    return const_cast<Row&>(static_cast<const Recordset*>(this)->currentRow());
}

int Recordset::fieldIndex(const QString& name) const
{
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    throw RuntimeError(RuntimeError::DbUnknownName,
                       QStringLiteral("Das Feld %1 gibt es in dieser Abfrage nicht.").arg(name));
}

QString Recordset::fieldName(int index) const
{
    if (index < 0 || index >= fieldCount())
        throw RuntimeError(RuntimeError::Subscript, QStringLiteral("Feldindex %1 außerhalb des Bereichs.").arg(index));
    return fields_[index].name;
}

Variant Recordset::value(int index) const
{
    fieldName(index);
    return currentRow().values[index];
}

Variant Recordset::value(const QString& name) const
{
    return value(fieldIndex(name));
}

Variant Recordset::toColumn(const Field& field, const Variant& value) const
{
    auto refuse = [&](long number, const QString& why) -> RuntimeError {
        return RuntimeError(number, QStringLiteral("Der Wert \"%1\" passt nicht in die Spalte %2 der Tabelle %3: %4")
                                        .arg(value.text(), field.column, table_, why));
    };
    if (value.isNull() || value.isEmpty())
        return Variant(Variant::Null);
    // The database would store a value that is no number as Null, and a
    // result that went wrong would pass for a missing one.
    if (value.isNumber() && !std::isfinite(value.toDouble()))
        throw refuse(RuntimeError::Overflow, QStringLiteral("keine endliche Zahl"));
    // Empty text means "no value" in every kind of column.
    if (value.isString() && value.toString().isEmpty())
        return Variant(Variant::Null);

    auto number = [&]() -> double {
        if (value.isString()) {
            double parsed = 0;
            if (!vb::parseNumber(value.toString(), parsed))
                throw refuse(RuntimeError::DbTypeMismatch, QStringLiteral("keine Zahl"));
            return parsed;
        }
        if (value.type() == Variant::Type::Date)
            throw refuse(RuntimeError::DbTypeMismatch, QStringLiteral("keine Zahl"));
        return value.toDouble();
    };
    auto whole = [&](double low, double high) -> double {
        const double rounded = vb::roundHalfEven(number());
        if (rounded < low || rounded > high)
            throw refuse(RuntimeError::DbTypeMismatch, QStringLiteral("Zahl außerhalb des Wertebereichs"));
        return rounded;
    };

    switch (field.type.kind) {
    case ColumnType::Kind::Long:
        return Variant(static_cast<int>(whole(std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::max())));
    case ColumnType::Kind::Integer:
        return Variant(static_cast<std::int16_t>(whole(std::numeric_limits<std::int16_t>::min(),
                                                       std::numeric_limits<std::int16_t>::max())));
    case ColumnType::Kind::Single: {
        const double v = number();
        if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
            throw refuse(RuntimeError::DbTypeMismatch, QStringLiteral("Zahl außerhalb des Wertebereichs"));
        return Variant(static_cast<float>(v));
    }
    case ColumnType::Kind::Double:
        return Variant(number());
    case ColumnType::Kind::Boolean:
        if (value.isString()) {
            try {
                return Variant(value.toBool());
            } catch (const RuntimeError&) {
                throw refuse(RuntimeError::DbTypeMismatch, QStringLiteral("kein Wahrheitswert"));
            }
        }
        return Variant(number() != 0.0);
    case ColumnType::Kind::Text: {
        const QString text = value.toString();
        if (text.size() > field.type.size)
            throw refuse(RuntimeError::DbFieldTooLong,
                         QStringLiteral("länger als %1 Zeichen").arg(field.type.size));
        return Variant(text);
    }
    case ColumnType::Kind::Memo:
        return Variant(value.toString());
    case ColumnType::Kind::Date:
        if (value.type() == Variant::Type::Date)
            return value;
        if (vb::IsDate(value))
            return Variant(value.toDate());
        throw refuse(RuntimeError::DbTypeMismatch, QStringLiteral("kein Datum"));
    case ColumnType::Kind::Other:
        break;
    }
    return value;
}

void Recordset::setValue(int index, const Variant& value)
{
    requireUpdatable();
    fieldName(index);
    const Field& field = fields_[index];
    if (field.column.isEmpty())
        throw RuntimeError(RuntimeError::DbUnspecified,
                           QStringLiteral("Das Feld %1 ist berechnet und kann nicht geändert werden.").arg(field.name));
    const Row& row = currentRow();
    // Convert first: a refused value leaves the row as it was.
    const Variant converted = toColumn(field, value);
    if (changed_.empty()) {
        pending_ = row;
        changed_.assign(fields_.size(), false);
    }
    pending_.values[index] = converted;
    changed_[index] = true;
}

void Recordset::setValue(const QString& name, const Variant& value)
{
    setValue(fieldIndex(name), value);
}

void Recordset::AddNew()
{
    requireUpdatable();
    if (adding_ || !changed_.empty())
        Update();
    adding_ = true;
    pending_ = Row{};
    pending_.values.assign(fields_.size(), Variant(Variant::Null));
    changed_.assign(fields_.size(), false);
}

void Recordset::Update()
{
    requireUpdatable();
    if (!adding_ && changed_.empty())
        return;

    QStringList columns;
    std::vector<Variant> values;
    std::vector<std::size_t> firstField; // of each column, for its stored value
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (!changed_[i])
            continue;
        // A column selected twice is written once, with its last value.
        const qsizetype at = columns.indexOf(fields_[i].column);
        if (at >= 0) {
            values[static_cast<std::size_t>(at)] = pending_.values[i];
            continue;
        }
        columns << fields_[i].column;
        values.push_back(pending_.values[i]);
        firstField.push_back(i);
    }
    if (!adding_) {
        // A column given the value it holds has nothing to write; writers
        // set the keys of their selection on every row they touch.
        for (std::size_t k = values.size(); k-- > 0;)
            if (values[k] == rows_[position_].values[firstField[k]]) {
                columns.removeAt(static_cast<qsizetype>(k));
                values.erase(values.begin() + static_cast<std::ptrdiff_t>(k));
            }
    }

    if (adding_) {
        QString sql;
        if (columns.isEmpty())
            sql = QStringLiteral("INSERT INTO [%1] DEFAULT VALUES").arg(table_);
        else {
            QStringList marks;
            for (qsizetype i = 0; i < columns.size(); ++i)
                marks << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO [%1] ([%2]) VALUES (%3)")
                      .arg(table_, columns.join(QStringLiteral("],[")), marks.join(QLatin1Char(',')));
        }
        // The new row comes back as stored, so that defaults of columns not
        // set show.
        QStringList all;
        for (const Field& field : fields_)
            all << field.column;
        sql += QStringLiteral(" RETURNING [%1]").arg(all.join(QStringLiteral("],[")));
        const Connection::Statement statement = connection_.prepare(sql);
        for (std::size_t i = 0; i < values.size(); ++i)
            Connection::bind(statement.get(), static_cast<int>(i) + 1, values[i]);
        auto step = [&](int expected) {
            if (const int rc = sqlite3_step(statement.get()); rc != expected)
                connection_.fail(QStringLiteral("Die Anweisung \"%1\" ist fehlgeschlagen").arg(sql), rc);
        };
        step(SQLITE_ROW);
        Row row;
        for (int c = 0; c < fieldCount(); ++c)
            row.values.push_back(readColumn(statement.get(), c, fields_[c].type));
        step(SQLITE_DONE);
        row.rowid = sqlite3_last_insert_rowid(connection_.handle());
        rows_.push_back(std::move(row));
        position_ = static_cast<int>(rows_.size()) - 1;
    } else if (!columns.isEmpty()) {
        values.push_back(Variant(static_cast<double>(pending_.rowid)));
        connection_.execute(QStringLiteral("UPDATE [%1] SET [%2]=? WHERE _rowid_=?")
                                .arg(table_, columns.join(QStringLiteral("]=?,["))),
                            values);
        rows_[position_].values = pending_.values;
    }
    adding_ = false;
    changed_.clear();
}

void Recordset::CancelUpdate()
{
    adding_ = false;
    changed_.clear();
}

void Recordset::Delete()
{
    requireUpdatable();
    if (adding_) {
        CancelUpdate();
        return;
    }
    changed_.clear();
    Row& row = currentRow();
    connection_.execute(QStringLiteral("DELETE FROM [%1] WHERE _rowid_=?").arg(table_),
                        {Variant(static_cast<double>(row.rowid))});
    row.deleted = true;
}

void Recordset::Close()
{
    CancelUpdate();
    rows_.clear();
    open_ = false;
}
