/*
 * Reads and writes one column of a table for the current data set, selecting rows by a data-set ID
 * column, up to four index columns and up to three text key columns. Each read or write builds its
 * WHERE from these keys through conditions, turns it into parameterized SQL through selection and
 * QueryText, caches that text per query shape in selections_, and opens a Recordset with the
 * values from parameters. Writers overwrite matching rows in order, add missing ones and delete
 * surplus ones; readers fill the caller's containers row by row. The connection comes from
 * RunContext or from a database opened by EMDB, and switching it clears the cache.
 */
#include "clsDATEN.h"

#include "Connection.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "Files.h"
#include "Recordset.h"
#include "RunContext.h"
#include "RuntimeError.h"
#include "TransactionScope.h"
#include "vb.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Prefix for the error messages reported through ErrorTrap in this file.
const QString kPrefix = QStringLiteral("Fehler in clsDATEN, Nr. ");
const QString kDataError = QStringLiteral("Datenfehler");

// An index value as a number. Index columns hold whole numbers; a value
// that is no number is refused here instead of reaching the query.
double indexNumber(const QString& column, const Variant& value)
{
    double number = 0;
    // Numbers pass as they are; a numeric text such as "12" becomes 12 through vb::parseNumber;
    // anything else raises TypeMismatch naming the column.
    if (value.isNumber())
        return value.toDouble();
    if (value.isString() && vb::parseNumber(value.toString(), number))
        return number;
    throw RuntimeError(RuntimeError::TypeMismatch,
                       QStringLiteral("Der Indexwert \"%1\" der Spalte %2 ist keine Zahl.").arg(value.text(), column));
}

bool isWhole(double number)
{
    // 4.0 is whole and 4.5 is not; the 1e15 bound keeps the cast to qint64 in number() within
    // range, and larger magnitudes take the floating-point path.
    return number == std::trunc(number) && std::fabs(number) < 1e15;
}

bool developmentMode()
{
    // A program folder whose path contains SOURCE, in any case, counts as a development run, and
    // EBOV then stays on cnnX.
    return RunContext::current().programFolder().contains(QLatin1String("SOURCE"), Qt::CaseInsensitive);
}

void warn(const QString& text)
{
    Dialogs::current().msgBox(text, Dialogs::OKOnly, Dialogs::Exclamation, kDataError);
}

} // namespace

clsDATEN::clsDATEN()
{
    ErrorTrap trap(kPrefix, kDataError);
    // If fetching the connection fails, the query for the active data set is skipped.
    if (!trap.step([&] { connection_ = RunContext::current().cnnX(); }))
        return;
    trap.step([&] {
        Recordset rs(connection(), QStringLiteral("SELECT [ID] FROM [E1] WHERE [AKT]=true"));
        // The first E1 row flagged AKT gives the current data-set ID; with none active it is 0,
        // and that 0 is what the data-set condition then filters on.
        ESPIDW_ = rs.eof() ? 0 : rs.value(0).toLong();
    });
}

clsDATEN::~clsDATEN() = default;

Connection& clsDATEN::connection() const
{
    // connection_ points either at the shared RunContext connection or at ownConnection_; a null
    // one raises DbClosed instead of being dereferenced.
    if (!connection_)
        throw RuntimeError(RuntimeError::DbClosed, QStringLiteral("Keine Verbindung zur Datenbank."));
    return *connection_;
}

void clsDATEN::EBOV(bool value)
{
    RunContext& context = RunContext::current();
    // true asks for the cnnX_V connection except in a development run; false always gives cnnX.
    connection_ = value && !developmentMode() ? context.cnnX_V() : context.cnnX();
    // connection_ is repointed before the owned connection is released, so it never refers to a
    // freed one.
    ownConnection_.reset();
    // Cached query texts carry table names checked against the previous connection's schema, so
    // they are dropped.
    selections_.clear();
}

QString clsDATEN::EMDB() const
{
    return database_;
}

void clsDATEN::EMDB(const QString& name, bool& BOMDB)
{
    ErrorTrap trap(kPrefix, QStringLiteral("Datenzugriff - Datenbank ") + name);
    // The name is kept before it is checked, so EMDB() reports it even when opening failed.
    database_ = name;
    trap.step([&] {
        // Only a database of the project folder itself: a name that climbs
        // out of it or into a subfolder is no name of a project database.
        if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
            || name == QLatin1String("..") || name == QLatin1String("."))
            throw RuntimeError(RuntimeError::InvalidCall,
                               QStringLiteral("\"%1\" ist kein Datenbankname des Projekts.").arg(name));
        const RunContext& context = RunContext::current();
        const QString folder = QDir(context.PROJEKTSPFAD()).filePath(context.PROJEKT());
        // The .mdb file is matched to the name without regard to case inside PROJEKTSPFAD/PROJEKT.
        const QString path = files::findCaseInsensitive(folder, name + QStringLiteral(".mdb"));
        // A missing file reports false and keeps the current connection and cache.
        if (path.isEmpty()) {
            BOMDB = false;
            return;
        }
        auto own = std::make_unique<Connection>(path);
        // connection_ takes the new connection before it moves into ownConnection_, whose
        // assignment releases any database opened earlier.
        connection_ = own.get();
        ownConnection_ = std::move(own);
        selections_.clear();
        BOMDB = true;
    });
    // A failed opening leaves the old connection, and the caller must not
    // take it for the other database.
    if (trap.failed())
        BOMDB = false;
}

QString clsDATEN::checkedTable() const
{
    // tableName gives the table's name as the schema holds it, empty when there is none, so the
    // SQL carries the schema's spelling.
    const QString table = connection().tableName(ETABELLE_);
    if (table.isEmpty())
        throw RuntimeError(RuntimeError::DbUnknownName,
                           QStringLiteral("Die Tabelle \"%1\" gibt es in der Datenbank nicht.").arg(ETABELLE_));
    return table;
}

QString clsDATEN::checkedColumn(const QString& table, const QString& column) const
{
    // A column goes into the SQL only after columnType finds it in the table; it keeps the
    // caller's spelling.
    if (!connection().columnType(table, column))
        throw RuntimeError(RuntimeError::DbUnknownName,
                           QStringLiteral("Die Spalte \"%1\" gibt es in der Tabelle %2 nicht.").arg(column, table));
    return column;
}

// The text of a query over the object's table, written piece by piece, its
// names checked against the schema and its values written in as literals,
// for the text shown, or as parameters, for the text run, which is then the
// same for every value and compiled once.
class clsDATEN::QueryText {
public:
    // The table is checked once here, so a missing table fails before any text is built.
    QueryText(const clsDATEN& data, bool literals) : data_(data), table_(data.checkedTable()), literals_(literals)
    {
        sql.reserve(256);
    }

    QueryText& operator<<(QLatin1StringView text)
    {
        sql += text;
        return *this;
    }
    QueryText& column(const QString& name) { return bracketed(data_.checkedColumn(table_, name)); }
    QueryText& table() { return bracketed(table_); }

    // " WHERE " and the conditions joined by " AND ".
    void where(const std::vector<Condition>& conditions)
    {
        // The first condition opens with WHERE and each further one with AND; an empty list adds
        // nothing, and the query then covers the whole table.
        for (std::size_t i = 0; i < conditions.size(); ++i) {
            const Condition& condition = conditions[i];
            *this << (i == 0 ? QLatin1String(" WHERE ") : QLatin1String(" AND "));
            switch (condition.kind) {
            case Condition::Kind::DataSet:
                column(condition.column) << QLatin1String(" = ");
                number(condition);
                break;
            case Condition::Kind::Index:
                column(condition.column) << QLatin1String("=");
                number(condition);
                break;
            case Condition::Kind::Text:
                text(condition);
                break;
            }
        }
    }

    QString sql;

private:
    QueryText& bracketed(const QString& name)
    {
        sql += QLatin1Char('[');
        sql += name;
        sql += QLatin1Char(']');
        return *this;
    }

    void number(const Condition& condition)
    {
        // In parameter mode each numeric condition is one ?, and parameters() supplies its value
        // in the same order.
        if (!literals_) {
            sql += QLatin1Char('?');
            return;
        }
        const double number = indexNumber(condition.column, condition.value);
        // Whole numbers print as integers, e.g. 3.0 as 3; others use 17 significant digits so the
        // literal reads back as the same double, e.g. 2.5 as 2.5.
        sql += isWhole(number) ? QString::number(static_cast<qint64>(number)) : QString::number(number, 'g', 17);
    }

    // Empty texts are stored as Null, so an empty key value stands for both.
    void text(const Condition& condition)
    {
        const QString value = condition.value.toString();
        // An empty key writes no placeholder, and parameters() skips it likewise, which keeps
        // placeholders and values aligned.
        if (value.isEmpty()) {
            sql += QLatin1Char('(');
            column(condition.column) << QLatin1String("='' OR ");
            column(condition.column) << QLatin1String(" IS NULL)");
            return;
        }
        column(condition.column) << QLatin1String("=");
        if (!literals_) {
            sql += QLatin1Char('?');
            return;
        }
        // Between single quotes, quotes inside doubled.
        QString escaped = value;
        // For example it's becomes 'it''s'.
        escaped.replace(QLatin1Char('\''), QLatin1String("''"));
        sql += QLatin1Char('\'') + escaped + QLatin1Char('\'');
    }

    const clsDATEN& data_;
    const QString table_;
    bool literals_;
};

std::vector<clsDATEN::Condition> clsDATEN::conditions(const SPI& keys, int indexColumns) const
{
    // The ? placeholders and the values from parameters() both follow this one vector, in the
    // order data set, index columns, text keys, so they line up.
    std::vector<Condition> conditions;
    // The data-set condition appears only when a data-set column is named, and it always uses
    // ESPIDW_.
    if (!ESPID_.isEmpty())
        conditions.push_back({Condition::Kind::DataSet, ESPID_, Variant(static_cast<int>(ESPIDW_))});
    const std::pair<const QString*, const std::optional<Variant>*> indexes[] = {
        {&keys.SPI1, &keys.SPI1W}, {&keys.SPI2, &keys.SPI2W}, {&keys.SPI3, &keys.SPI3W}, {&keys.SPI4, &keys.SPI4W}};
    // Only the first indexColumns slots are looked at; a slot counts only with both a name and a
    // value, so a named index without a value selects all its rows.
    for (int i = 0; i < indexColumns; ++i)
        if (!indexes[i].first->isEmpty() && indexes[i].second->has_value())
            conditions.push_back({Condition::Kind::Index, *indexes[i].first, **indexes[i].second});
    // Text keys count whenever named, even with an empty value, which then matches '' or Null.
    for (const auto& [name, value] : {std::pair{&ESPK1_, &ESPK1W_}, {&ESPK2_, &ESPK2W_}, {&ESPK3_, &ESPK3W_}})
        if (!name->isEmpty())
            conditions.push_back({Condition::Kind::Text, *name, Variant(*value)});
    return conditions;
}

std::vector<Variant> clsDATEN::parameters(const std::vector<Condition>& conditions)
{
    // Text values pass as they are; index and data-set values become int when whole and within
    // 32-bit range, else double: "12" gives int 12, while 2.5 and 3e10 give doubles.
    std::vector<Variant> values;
    for (const Condition& condition : conditions) {
        if (condition.kind == Condition::Kind::Text) {
            if (!condition.value.toString().isEmpty())
                values.push_back(condition.value);
            continue;
        }
        const double number = indexNumber(condition.column, condition.value);
        values.push_back(isWhole(number) && std::fabs(number) <= std::numeric_limits<std::int32_t>::max()
                             ? Variant(static_cast<int>(number))
                             : Variant(number));
    }
    return values;
}

QString clsDATEN::DTSQL(const QString& SPV, const SPI& keys) const
{
    // The same query DT runs, but with the values written in, for display.
    return selection(SPV, keys, conditions(keys), true);
}

QString clsDATEN::selection(const QString& SPV, const SPI& keys, const std::vector<Condition>& where,
                            bool literals) const
{
    QueryText query(*this, literals);
    auto nextColumn = [&](const QString& name) {
        query << QLatin1String(",");
        query.column(name);
    };
    const QString* indexes[] = {&keys.SPI1, &keys.SPI2, &keys.SPI3, &keys.SPI4};

    query << QLatin1String("SELECT ");
    // The requested column is column 0 of the result; the readers and writers address it by that
    // position.
    query.column(SPV);
    // The key columns follow so that SCHREIBEN can set them on each row it writes.
    if (!ESPID_.isEmpty())
        nextColumn(ESPID_);
    for (const QString* name : indexes)
        if (!name->isEmpty())
            nextColumn(*name);
    for (const QString* name : {&ESPK1_, &ESPK2_, &ESPK3_})
        if (!name->isEmpty())
            nextColumn(*name);
    query << QLatin1String(" FROM ");
    query.table();
    query.where(where);
    // Rows are ordered only when SPI1 is named, then by SPI1 and any further named index columns
    // after it; without SPI1 there is no ORDER BY.
    if (!keys.SPI1.isEmpty()) {
        query << QLatin1String(" ORDER BY ");
        query.column(keys.SPI1);
        for (const QString* name : {&keys.SPI2, &keys.SPI3, &keys.SPI4})
            if (!name->isEmpty())
                nextColumn(*name);
    }
    return query.sql;
}

std::unique_ptr<Recordset> clsDATEN::DT(const QString& SPV, const SPI& keys) const
{
    const std::vector<Condition> where = conditions(keys);
    // The shape records everything that changes the SQL text: names, which index values are
    // present and which text keys are empty; values go in as parameters, so one cached text serves
    // them all.
    const Shape shape{ETABELLE_, SPV, ESPID_, {keys.SPI1, keys.SPI2, keys.SPI3, keys.SPI4}, {ESPK1_, ESPK2_, ESPK3_},
                      {keys.SPI1W.has_value(), keys.SPI2W.has_value(), keys.SPI3W.has_value(), keys.SPI4W.has_value()},
                      {ESPK1W_.isEmpty(), ESPK2W_.isEmpty(), ESPK3W_.isEmpty()}};
    auto known = std::find_if(selections_.begin(), selections_.end(),
                              [&](const auto& entry) { return entry.first == shape; });
    if (known == selections_.end()) {
        const QString sql = selection(SPV, keys, where, false);
        constexpr std::size_t kKept = 64;
        // At 64 shapes the whole cache is dropped rather than evicting single entries.
        if (selections_.size() >= kKept)
            selections_.clear();
        selections_.emplace_back(shape, sql);
        known = selections_.end() - 1;
    }
    // parameters() runs on the same conditions the SQL was built from, so the ? order matches.
    return std::make_unique<Recordset>(connection(), known->second, parameters(where));
}

bool clsDATEN::SCHREIBEN(const QString& SPV, const std::vector<Variant>& values, const SPI& keys)
{
    try {
        // Rows saved before a failure stay saved.
        TransactionScope scope(connection(), TransactionScope::OnError::KeepWrites);
        const std::unique_ptr<Recordset> rs = DT(SPV, keys);
        const std::pair<const QString*, const std::optional<Variant>*> indexes[] = {
            {&keys.SPI1, &keys.SPI1W}, {&keys.SPI2, &keys.SPI2W}, {&keys.SPI3, &keys.SPI3W}, {&keys.SPI4, &keys.SPI4W}};
        // Rows are overwritten in selection order, added when the selection runs out, and any left
        // over are deleted: 3 stored rows and 2 values overwrite two and delete the third; 5
        // values over 3 rows overwrite three and add two; an empty list deletes every selected
        // row.
        for (std::size_t k = 0; k < values.size(); ++k) {
            if (rs->eof())
                rs->AddNew();
            else if (k == 0)
                rs->MoveFirst();
            rs->setValue(0, values[k]);
            // Key columns are written on each row so that added rows fall under the same
            // selection; an empty text key is left unset, which the selection still finds through
            // its IS NULL test.
            if (!ESPID_.isEmpty())
                rs->setValue(ESPID_, Variant(static_cast<int>(ESPIDW_)));
            for (const auto& [name, value] : indexes)
                if (!name->isEmpty() && value->has_value())
                    rs->setValue(*name, **value);
            for (const auto& [name, value] : {std::pair{&ESPK1_, &ESPK1W_}, {&ESPK2_, &ESPK2W_}, {&ESPK3_, &ESPK3W_}})
                if (!name->isEmpty() && !value->isEmpty())
                    rs->setValue(*name, Variant(*value));
            rs->Update();
            if (!rs->eof())
                rs->MoveNext();
        }
        while (!rs->eof()) {
            rs->Delete();
            rs->MoveNext();
        }
        scope.commit();
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

bool clsDATEN::LESEN(const QString& SPV, std::vector<Variant>& values, const SPI& keys)
{
    try {
        const std::unique_ptr<Recordset> rs = DT(SPV, keys);
        // At most values.size() rows are read; further rows are ignored, and entries past the last
        // row keep their contents.
        for (std::size_t k = 0; k < values.size() && !rs->eof(); ++k, rs->MoveNext()) {
            const Variant value = rs->value(0);
            // A Null keeps the caller's entry, so defaults set before the call survive.
            if (!value.isNull())
                values[k] = value;
        }
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

bool clsDATEN::storeValue(const QString& SPV, const Variant& value, const SPI& keys)
{
    // A single value goes through SCHREIBEN as a one-element list, so any further selected rows
    // are deleted.
    if (SCHREIBEN(SPV, {value}, keys))
        return true;
    warn(QStringLiteral("Wert ") + value.text() + QStringLiteral(" kann nicht in die Spalte ") + SPV
         + QStringLiteral(" der Tabelle ") + ETABELLE_ + QStringLiteral(" gespeichert werden!"));
    return false;
}

bool clsDATEN::storeArray(const QString& SPV, const std::vector<Variant>& values, const SPI& keys)
{
    if (SCHREIBEN(SPV, values, keys))
        return true;
    warn(QStringLiteral("Werte können nicht in Spalte ") + SPV + QStringLiteral(" der Tabelle ") + ETABELLE_
         + QStringLiteral(" gespeichert werden!"));
    return false;
}

bool clsDATEN::readValue(const QString& SPV, Variant& value, const SPI& keys)
{
    // values starts as one default Variant and stays so when no row or only a Null is found; the
    // caller then receives that default.
    std::vector<Variant> values(1);
    if (LESEN(SPV, values, keys)) {
        value = values[0];
        return true;
    }
    warn(QStringLiteral("Wert ") + values[0].text() + QStringLiteral(" kann nicht aus der Spalte ") + SPV
         + QStringLiteral(" der Tabelle ") + ETABELLE_ + QStringLiteral(" eingelesen werden!"));
    return false;
}

template <typename T, typename Convert>
bool clsDATEN::readArray(const QString& SPV, std::vector<T>& target, const SPI& keys, Convert convert)
{
    ErrorTrap trap(QStringLiteral("Werte der Spalte ") + SPV + QStringLiteral(" der Tabelle ") + ETABELLE_
                       + QStringLiteral(" können nicht aus der Spalte ") + SPV + QStringLiteral(" eingelesen werden!\n")
                       + kPrefix,
                   kDataError);
    std::unique_ptr<Recordset> rs;
    if (!trap.step([&] { rs = DT(SPV, keys); }))
        return false;
    if (!rs) // nothing could be read: there is nothing to go on with
        return false;
    // i counts every row, Null ones too, so entry i always comes from row i: rows 5, Null, 7 into
    // three entries set entries 0 and 2 and leave 1.
    for (std::size_t i = 0; !rs->eof(); ++i, rs->MoveNext()) {
        const bool goOn = trap.step([&] {
            const Variant value = rs->value(0);
            if (value.isNull())
                return;
            // A non-Null row past the end of target raises Subscript; Null rows past the end pass.
            if (i >= target.size())
                throw RuntimeError::standard(RuntimeError::Subscript);
            target[i] = convert(value);
        });
        // A failed step ends the read, with the entries converted so far already in target.
        if (!goOn)
            return false;
    }
    return true;
}

// Single values -------------------------------------------------------------

bool clsDATEN::DVTA(const QString& SPV, const QDateTime& DTM, const SPI& keys) { return storeValue(SPV, Variant(DTM), keys); }
bool clsDATEN::DVTB(const QString& SPV, bool BO, const SPI& keys) { return storeValue(SPV, Variant(BO), keys); }
bool clsDATEN::DVTT(const QString& SPV, const QString& TXT, const SPI& keys) { return storeValue(SPV, Variant(TXT), keys); }
bool clsDATEN::DVTI(const QString& SPV, std::int16_t I, const SPI& keys) { return storeValue(SPV, Variant(I), keys); }
bool clsDATEN::DVTL(const QString& SPV, std::int32_t L, const SPI& keys) { return storeValue(SPV, Variant(static_cast<int>(L)), keys); }
bool clsDATEN::DVTS(const QString& SPV, float ZAHL, const SPI& keys) { return storeValue(SPV, Variant(ZAHL), keys); }
bool clsDATEN::DVTD(const QString& SPV, double ZAHL, const SPI& keys) { return storeValue(SPV, Variant(ZAHL), keys); }
bool clsDATEN::DVTV(const QString& SPV, const Variant& WERT, const SPI& keys) { return storeValue(SPV, WERT, keys); }

namespace {

template <typename T>
std::vector<Variant> asValues(const std::vector<T>& array)
{
    std::vector<Variant> values;
    values.reserve(array.size());
    for (const T& element : array)
        values.emplace_back(element);
    return values;
}

} // namespace

bool clsDATEN::DVTBF(const QString& SPV, const std::vector<bool>& BO, const SPI& keys)
{
    std::vector<Variant> values;
    for (bool b : BO)
        values.emplace_back(b);
    return storeArray(SPV, values, keys);
}
bool clsDATEN::DVTTF(const QString& SPV, const std::vector<QString>& TXT, const SPI& keys) { return storeArray(SPV, asValues(TXT), keys); }
bool clsDATEN::DVTIF(const QString& SPV, const std::vector<std::int16_t>& ZAHLEN, const SPI& keys) { return storeArray(SPV, asValues(ZAHLEN), keys); }
bool clsDATEN::DVTSF(const QString& SPV, const std::vector<float>& ZAHLEN, const SPI& keys) { return storeArray(SPV, asValues(ZAHLEN), keys); }

// A reader converts only after a successful read, so that a failed read
// leaves the caller's variable as it was. A value that does not convert
// raises its error to the caller.
#define OXA_READ_SINGLE(MEMBER, TYPE, TARGET, CONVERSION)                        \
    bool clsDATEN::MEMBER(const QString& SPV, TYPE& TARGET, const SPI& keys)    \
    {                                                                            \
        Variant value;                                                           \
        if (!readValue(SPV, value, keys))                                        \
            return false;                                                        \
        TARGET = value.CONVERSION();                                             \
        return true;                                                             \
    }

// With no row or only a Null, readValue still succeeds with a default Variant, so the target gets
// that Variant's conversion instead of keeping its value.
OXA_READ_SINGLE(DTVA, QDateTime, DATUM, toDate)
OXA_READ_SINGLE(DTVB, bool, BO, toBool)
OXA_READ_SINGLE(DTVT, QString, TXT, toString)
OXA_READ_SINGLE(DTVI, std::int16_t, I, toInt)
OXA_READ_SINGLE(DTVL, std::int32_t, L, toLong)
OXA_READ_SINGLE(DTVS, float, ZAHL, toSingle)
OXA_READ_SINGLE(DTVD, double, ZAHL, toDouble)
#undef OXA_READ_SINGLE

bool clsDATEN::DTVV(const QString& SPV, Variant& WERT, const SPI& keys)
{
    return readValue(SPV, WERT, keys);
}

bool clsDATEN::DTVBF(const QString& SPV, std::vector<bool>& BO, const SPI& keys)
{
    return readArray(SPV, BO, keys, [](const Variant& v) { return v.toBool(); });
}
bool clsDATEN::DTVTF(const QString& SPV, std::vector<QString>& ZAHLEN, const SPI& keys)
{
    return readArray(SPV, ZAHLEN, keys, [](const Variant& v) { return v.toString(); });
}
bool clsDATEN::DTVIF(const QString& SPV, std::vector<std::int16_t>& ZAHLEN, const SPI& keys)
{
    return readArray(SPV, ZAHLEN, keys, [](const Variant& v) { return v.toInt(); });
}
bool clsDATEN::DTVSF(const QString& SPV, std::vector<float>& ZAHLEN, const SPI& keys)
{
    return readArray(SPV, ZAHLEN, keys, [](const Variant& v) { return v.toSingle(); });
}
bool clsDATEN::DTVVF(const QString& SPV, std::vector<Variant>& ZAHLEN, const SPI& keys)
{
    return readArray(SPV, ZAHLEN, keys, [](const Variant& v) { return v; });
}

bool clsDATEN::DTVCOL(const QString& SPV, std::vector<Variant>& X, const SPI& keys)
{
    try {
        const std::unique_ptr<Recordset> rs = DT(SPV, keys);
        // No rows leaves X as it was.
        if (rs->eof())
            return true;
        // Otherwise X is replaced and Null rows are dropped, so unlike readArray positions need
        // not match rows: 5, Null, 7 gives {5, 7}.
        X.clear();
        for (; !rs->eof(); rs->MoveNext())
            if (!rs->value(0).isNull())
                X.push_back(rs->value(0));
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

// Index queries, data-set lists, deletion ---------------------------------

std::unique_ptr<Recordset> clsDATEN::indexQuery(const SPI& keys) const
{
    const std::pair<const QString*, const std::optional<Variant>*> indexes[] = {
        {&keys.SPI1, &keys.SPI1W}, {&keys.SPI2, &keys.SPI2W}, {&keys.SPI3, &keys.SPI3W}, {&keys.SPI4, &keys.SPI4W}};
    // The innermost index is the last named slot, and its values are listed: SPI1 POS with value 3
    // and SPI2 NR list NR where POS = 3.
    int innermost = -1;
    for (int i = 0; i < 4; ++i)
        if (!indexes[i].first->isEmpty())
            innermost = i;
    if (innermost < 0)
        throw RuntimeError(RuntimeError::InvalidCall, QStringLiteral("Keine Indexspalte angegeben."));
    // Each slot before the innermost must carry a value.
    for (int i = 0; i < innermost; ++i)
        if (!indexes[i].second->has_value())
            throw RuntimeError(RuntimeError::InvalidCall,
                               QStringLiteral("Für die Indexspalte %1 fehlt der Wert.").arg(*indexes[i].first));

    // Only the outer index columns enter the WHERE, so any value given for the innermost one is
    // ignored.
    const std::vector<Condition> where = conditions(keys, innermost);
    QueryText query(*this, false);
    query << QLatin1String("SELECT ");
    query.column(*indexes[innermost].first) << QLatin1String(" FROM ");
    query.table();
    query.where(where);
    // Ordering by the listed column makes its first row the minimum and its last row the maximum
    // for indexRange.
    query << QLatin1String(" ORDER BY ");
    query.column(*indexes[innermost].first);
    return std::make_unique<Recordset>(connection(), query.sql, parameters(where));
}

template <typename T, typename N, typename Value, typename Count>
bool clsDATEN::indexRange(const QString& title, T& MINI, T& MAXI, N& AN, const SPI& keys, Value value, Count count)
{
    ErrorTrap trap(kPrefix, title);
    std::unique_ptr<Recordset> rs;
    if (!trap.step([&] { rs = indexQuery(keys); }) || !rs)
        return false;
    if (rs->eof()) {
        // An empty result gives 0 for minimum, maximum and count; T is built from an int16 0, so a
        // Variant target gets a number as well.
        MINI = MAXI = T(std::int16_t{0});
        AN = 0;
        return !trap.failed();
    }
    if (!trap.step([&] {
            rs->MoveFirst();
            MINI = value(rs->value(0));
        }))
        return false;
    if (!trap.step([&] {
            rs->MoveLast();
            MAXI = value(rs->value(0));
        }))
        return false;
    // The count comes from RecordCount, passed through count, which is vb::CInt for the int16
    // callers.
    trap.step([&] { AN = count(rs->RecordCount()); });
    return !trap.failed();
}

bool clsDATEN::INDEX(std::int16_t& MINI, std::int16_t& MAXI, std::int16_t& AN, const SPI& keys)
{
    return indexRange(QStringLiteral("Index"), MINI, MAXI, AN, keys, [](const Variant& v) { return v.toInt(); },
               [](int n) { return vb::CInt(n); });
}

bool clsDATEN::INDEXL(std::int32_t& MINI, std::int32_t& MAXI, std::int32_t& AN, const SPI& keys)
{
    return indexRange(kDataError, MINI, MAXI, AN, keys, [](const Variant& v) { return v.toLong(); },
               [](int n) { return n; });
}

bool clsDATEN::INDEXV(Variant& MINI, Variant& MAXI, std::int16_t& AN, const SPI& keys)
{
    return indexRange(QStringLiteral("Index"), MINI, MAXI, AN, keys, [](const Variant& v) { return v; },
               [](int n) { return vb::CInt(n); });
}

void clsDATEN::LID(std::vector<std::int32_t>& ID, bool AKT)
{
    Recordset rs(connection(), AKT ? QStringLiteral("SELECT [ID] FROM [E1] WHERE [AKT]=true ORDER BY [KEN]")
                                   : QStringLiteral("SELECT [ID] FROM [E1] ORDER BY [KEN]"));
    // No rows leaves ID as it was; otherwise it is replaced by the E1 IDs, only the AKT ones when
    // AKT is true, ordered by KEN.
    if (rs.eof())
        return;
    ID.clear();
    for (; !rs.eof(); rs.MoveNext())
        ID.push_back(rs.value(0).toLong());
}

void clsDATEN::LKEN(std::vector<QString>& KEN, bool AKT)
{
    Recordset rs(connection(), AKT ? QStringLiteral("SELECT [KEN] FROM [E1] WHERE [AKT]=true ORDER BY [KEN]")
                                   : QStringLiteral("SELECT [KEN] FROM [E1] ORDER BY [KEN]"));
    if (rs.eof())
        return;
    KEN.clear();
    for (; !rs.eof(); rs.MoveNext())
        KEN.push_back(rs.value(0).isNull() ? QString() : rs.value(0).toString());
}

bool clsDATEN::LOESCHEN(const SPI& keys)
{
    ErrorTrap trap(kPrefix, kDataError);
    std::optional<TransactionScope> scope; // rows deleted before an error stay deleted
    std::unique_ptr<Recordset> rs;
    if (!trap.step([&] {
            scope.emplace(connection(), TransactionScope::OnError::KeepWrites);
            // The rows selected for the data-set column under the given keys are the ones deleted.
            rs = DT(ESPID_, keys);
        }))
        return false;
    if (!rs) // the selection could not be opened: nothing was deleted
        return false;
    // Each selected row is deleted in turn; a failing delete stops there and returns false.
    while (!rs->eof()) {
        if (!trap.step([&] { rs->Delete(); }))
            return false;
        rs->MoveNext();
    }
    return true;
}
