#include "clsDATENSATZ.h"

#include "Connection.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "Recordset.h"
#include "RuntimeError.h"
#include "TransactionScope.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

const QString kPrefix = QStringLiteral("Fehler in clsDATENSATZ, Nr. ");

// The greatest ID of a table; nothing when it has no keyed row.
std::optional<std::int64_t> greatestId(Connection& cnn, const QString& table)
{
    Recordset rs(cnn, QStringLiteral("SELECT MAX([ID]) FROM [%1]").arg(table));
    const Variant greatest = rs.value(0);
    if (greatest.isNull() || greatest.isEmpty())
        return std::nullopt;
    return static_cast<std::int64_t>(greatest.toDouble());
}

// The index of the column name among a recordset's fields; -1 when it has none.
int fieldIndex(const Recordset& rs, const QString& name)
{
    for (int i = 0; i < rs.fieldCount(); ++i)
        if (rs.fieldName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

QStringList clsDATENSATZ::TABELLEN(Connection& cnn)
{
    Recordset rs(cnn, QStringLiteral("SELECT [name] FROM [sqlite_master] WHERE [type]='table' AND "
                                     "(SELECT [name] FROM pragma_table_info([sqlite_master].[name]) WHERE [cid]=0)"
                                     "='ID' COLLATE NOCASE"));
    QStringList tables;
    for (; !rs.eof(); rs.MoveNext())
        tables << rs.value(0).toString();
    return tables;
}

std::int32_t clsDATENSATZ::NEUEID(Connection& cnn)
{
    std::int64_t greatest = 0;
    for (const QString& table : TABELLEN(cnn))
        greatest = std::max(greatest, greatestId(cnn, table).value_or(0));
    if (greatest >= std::numeric_limits<std::int32_t>::max())
        throw RuntimeError::standard(RuntimeError::Overflow);
    return static_cast<std::int32_t>(greatest + 1);
}

void clsDATENSATZ::LOESCHEN(Connection& cnn, std::int32_t ID)
{
    TransactionScope scope(cnn);
    for (const QString& table : TABELLEN(cnn))
        cnn.execute(QStringLiteral("DELETE FROM [%1] WHERE [ID]=?").arg(table), {Variant(ID)});
    scope.commit();
}

void clsDATENSATZ::kopiereDatensatz(Connection& source, std::int32_t ID, Connection& target)
{
    // Rows go over a block at a time: a data set of millions of rows (a
    // long measurement series) never stands in memory whole.
    constexpr int kBlock = 500;
    TransactionScope scope(target);
    const std::int32_t newId = NEUEID(target);
    for (const QString& table : TABELLEN(source)) {
        QString targetTable;
        // Source column -> target column, for the columns both tables have.
        std::vector<std::pair<int, int>> columns;
        int idColumn = -1;
        for (double after = static_cast<double>(std::numeric_limits<std::int64_t>::min());;) {
            // By row id, not by the ID index: each block goes on where the
            // last one ended instead of searching the data set anew.
            Recordset rows(source,
                           QStringLiteral("SELECT * FROM [%1] WHERE _rowid_>? AND +[ID]=? LIMIT %2").arg(table).arg(kBlock),
                           {Variant(after), Variant(ID)});
            if (rows.eof())
                break;
            if (targetTable.isEmpty()) {
                targetTable = target.tableName(table);
                if (targetTable.isEmpty())
                    throw RuntimeError(RuntimeError::DbUnknownName,
                                       QStringLiteral("Die Tabelle %1 fehlt in %2.").arg(table, target.path()));
            }
            // A snapshot of no rows to add to: it holds only this block's.
            Recordset added(target, QStringLiteral("SELECT * FROM [%1] WHERE 1=0").arg(targetTable));
            if (idColumn < 0) {
                for (int i = 0; i < rows.fieldCount(); ++i) {
                    if (rows.fieldName(i).compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0)
                        continue;
                    if (const int j = fieldIndex(added, rows.fieldName(i)); j >= 0)
                        columns.emplace_back(i, j);
                }
                idColumn = fieldIndex(added, QStringLiteral("ID"));
            }
            for (; !rows.eof(); rows.MoveNext()) {
                added.AddNew();
                added.setValue(idColumn, Variant(newId));
                for (const auto& [from, to] : columns)
                    added.setValue(to, rows.value(from));
                added.Update();
                after = static_cast<double>(rows.rowid());
            }
        }
    }
    scope.commit();
}

clsDATENSATZ::Kopie clsDATENSATZ::KOPIEREN(Connection& source, const std::vector<std::int32_t>& IDS,
                                            Connection& target)
{
    Kopie kopie;
    ErrorTrap trap(kPrefix, QStringLiteral("Export/Import"));
    for (std::size_t n = 0; n < IDS.size(); ++n) {
        enum class Ausgang { Kopiert, Uebersprungen, Ende, Fehler } ausgang = Ausgang::Fehler;
        const bool weiter = trap.step([&] {
            Recordset head(source, QStringLiteral("SELECT [KEN] FROM [E1] WHERE [ID]=?"), {Variant(IDS[n])});
            if (head.eof())
                throw RuntimeError(RuntimeError::DbNoCurrentRecord,
                                   QStringLiteral("Den Datensatz %1 gibt es in %2 nicht.").arg(IDS[n]).arg(source.path()));
            const QString KEN = head.value(0).text();
            Recordset same(target, QStringLiteral("SELECT [ID] FROM [E1] WHERE [KEN]=?"), {Variant(KEN)});
            if (!same.eof()) {
                const QString text = QStringLiteral("Datensatz ") + KEN + QStringLiteral(" ist bereits vorhanden!");
                const Dialogs::Result answer =
                    Dialogs::current().msgBox(text, Dialogs::OKCancel, Dialogs::Exclamation, QStringLiteral("OXA"));
                ausgang = answer == Dialogs::OK ? Ausgang::Uebersprungen : Ausgang::Ende;
                return;
            }
            kopiereDatensatz(source, IDS[n], target);
            ausgang = Ausgang::Kopiert;
        });
        if (ausgang == Ausgang::Kopiert) {
            ++kopie.kopiert;
            continue;
        }
        ++kopie.nichtKopiert;
        if (!weiter || ausgang == Ausgang::Ende) {
            // The data sets the user left uncopied by ending the copy.
            kopie.nichtKopiert += static_cast<int>(IDS.size() - n - 1);
            break;
        }
    }
    return kopie;
}
