#include "Recordset.h"

#include "RuntimeError.h"
#include "vb.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <sqlite3.h>

namespace {

// A query of one table without grouping or joins can carry the row id that
// updates need; anything else is read only. The row id goes last, so that
// the query's own columns keep their positions.
const QRegularExpression& singleTableSelect()
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*SELECT\\s+(?!DISTINCT\\b)(?!.*\\b(?:JOIN|UNION|GROUP\\s+BY|INTERSECT|EXCEPT)\\b).*?(\\s+FROM\\s)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return pattern;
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
    std::optional<Connection::Statement> prepared = [&]() -> std::optional<Connection::Statement> {
        const QRegularExpressionMatch select = singleTableSelect().match(sql);
        if (!select.hasMatch())
            return std::nullopt;
        QString injected = sql;
        injected.insert(select.capturedStart(1), QStringLiteral(", _rowid_"));
        return connection_.tryPrepare(injected);
    }();
    const bool withRowid = prepared.has_value();
    if (!prepared)
        prepared.emplace(connection_.prepare(sql));
    sqlite3_stmt* statement = prepared->get();

    const int columns = sqlite3_column_count(statement) - (withRowid ? 1 : 0);
    QString table;
    bool oneTable = withRowid;
    for (int c = 0; c < columns; ++c) {
        Field field;
        field.name = QString::fromUtf8(sqlite3_column_name(statement, c));
        const char* origin = sqlite3_column_origin_name(statement, c);
        const char* originTable = sqlite3_column_table_name(statement, c);
        if (origin && originTable) {
            field.column = QString::fromUtf8(origin);
            const QString fieldTable = QString::fromUtf8(originTable);
            if (table.isEmpty())
                table = fieldTable;
            else if (table != fieldTable)
                oneTable = false;
            field.type = ColumnType::fromDeclared(QString::fromUtf8(sqlite3_column_decltype(statement, c)));
        } else {
            oneTable = false;
        }
        fields_.push_back(field);
    }
    if (oneTable)
        table_ = table;

    for (std::size_t i = 0; i < values.size(); ++i)
        Connection::bind(statement, static_cast<int>(i) + 1, values[i]);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        Row row;
        row.rowid = withRowid ? sqlite3_column_int64(statement, columns) : 0;
        row.values.reserve(fields_.size());
        for (int c = 0; c < columns; ++c)
            row.values.push_back(readColumn(statement, c, fields_[c].type));
        rows_.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE)
        connection_.fail(QStringLiteral("Die Abfrage \"%1\" ist fehlgeschlagen").arg(sql), rc);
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
        connection_.execute(sql, values);
        Row row;
        row.rowid = sqlite3_last_insert_rowid(connection_.handle());
        // Read the new row back so that defaults of columns not set show.
        QStringList all;
        for (const Field& field : fields_)
            all << QStringLiteral("[%1]").arg(field.column);
        Recordset inserted(connection_,
                           QStringLiteral("SELECT %1 FROM [%2] WHERE _rowid_=?").arg(all.join(QLatin1Char(',')), table_),
                           {Variant(static_cast<double>(row.rowid))});
        row.values = inserted.eof() ? pending_.values : inserted.rows_.front().values;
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
