#pragma once

#include "Connection.h"
#include "Recordset.h"

#include <QStringList>
#include <map>
#include <utility>
#include <vector>

// Data sets written into and read from every data-set table, for the tests
// of deleting and copying whole data sets.

// Every table of the project database, in the order the schema makes them.
inline const QStringList kDataSetTables{
    "E1", "E2", "E3_1", "E3_2", "E3_3", "E3_4", "E4_1", "E4_2", "E5_1", "E5_2", "E5_3", "E6",
    "E7", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10", "A11",
    "P1", "P2", "P3", "P4", "P5", "G0", "G1", "G2_1", "G2_2", "G3"};

// The columns of a table with their declared types, read from the file's
// schema.
inline std::vector<std::pair<QString, QString>> columnsOf(Connection& cnn, const QString& table)
{
    std::vector<std::pair<QString, QString>> columns;
    Recordset rs(cnn, QStringLiteral("SELECT name, type FROM pragma_table_info(?) ORDER BY cid"), {Variant(table)});
    for (; !rs.eof(); rs.MoveNext())
        columns.emplace_back(rs.value(0).toString(), rs.value(1).toString());
    return columns;
}

// Writes a data set into every table of the list: its E1 row (key, comment,
// active) and rows rows of made-up values in each other table, distinct per
// table, row and column.
inline void writeDataSet(Connection& cnn, std::int32_t id, const QString& key, const QStringList& tables = kDataSetTables,
                  int rows = 2)
{
    cnn.execute(QStringLiteral("INSERT INTO E1 (ID, KEN, KOM, AKT) VALUES (?, ?, ?, 1)"),
                {Variant(id), Variant(key), Variant(QStringLiteral("Kommentar ") + key)});
    for (int t = 0; t < tables.size(); ++t) {
        if (tables[t] == QLatin1String("E1"))
            continue;
        const auto columns = columnsOf(cnn, tables[t]);
        QStringList names;
        QStringList marks;
        for (const auto& column : columns) {
            names << column.first;
            marks << QStringLiteral("?");
        }
        for (int r = 0; r < rows; ++r) {
            std::vector<Variant> values;
            for (std::size_t c = 0; c < columns.size(); ++c) {
                const QString& type = columns[c].second;
                const int n = 100 * t + 20 * r + static_cast<int>(c);
                if (c == 0)
                    values.emplace_back(id);
                else if (type.startsWith(QLatin1String("Text")))
                    values.emplace_back(QStringLiteral("t%1").arg(n));
                else if (type == QLatin1String("Boolean"))
                    values.emplace_back(r % 2 == 0);
                else if (type == QLatin1String("Single"))
                    values.emplace_back(static_cast<double>(n) + 0.25);
                else
                    values.emplace_back(n);
            }
            cnn.execute(QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
                            .arg(tables[t], names.join(u','), marks.join(u',')),
                        values);
        }
    }
}

// The rows of a data set in every table of the list, its key column left
// out, in the order they were written.
inline std::map<QString, QStringList> rowsOf(Connection& cnn, std::int32_t id, const QStringList& tables = kDataSetTables)
{
    std::map<QString, QStringList> result;
    for (const QString& table : tables) {
        Recordset rs(cnn, QStringLiteral("SELECT * FROM [%1] WHERE ID=? ORDER BY rowid").arg(table), {Variant(id)});
        QStringList rows;
        for (; !rs.eof(); rs.MoveNext()) {
            QStringList values;
            for (int i = 1; i < rs.fieldCount(); ++i)
                values << (rs.value(i).isNull() ? QStringLiteral("<Null>") : rs.value(i).toString());
            rows << values.join(u':');
        }
        result[table] = rows;
    }
    return result;
}

// How many rows of any of the tables hold key id.
inline int rowsWithKey(Connection& cnn, std::int32_t id, const QStringList& tables = kDataSetTables)
{
    int count = 0;
    for (const auto& [table, rows] : rowsOf(cnn, id, tables))
        count += static_cast<int>(rows.size());
    return count;
}
