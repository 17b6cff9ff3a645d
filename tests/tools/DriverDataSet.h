#pragma once

#include "Connection.h"
#include "Recordset.h"
#include "RuntimeError.h"

// The data set a test driver works on, prepared as the evaluation commands
// find it.
namespace driver {

// Opens the project database at path and makes data set id its only
// active one. A database that can't be used, or holds no data set id,
// raises a run-time error.
inline void datensatzAktivieren(Connection& cnn, const QString& path, int id)
{
    cnn.open(path);
    Recordset dataSet(cnn, QStringLiteral("SELECT [ID] FROM [E1] WHERE [ID]=?"), {Variant(id)});
    if (dataSet.eof())
        throw RuntimeError(RuntimeError::InvalidCall, QStringLiteral("no data set %1 in %2").arg(id).arg(path));
    cnn.execute(QStringLiteral("UPDATE [E1] SET [AKT]=([ID]=?)"), {Variant(id)});
}

// Renews the data set's A1 row with its results new, as "Neuberechnen"
// does before it calculates.
inline void ergebnisseNeu(Connection& cnn, int id)
{
    cnn.execute(QStringLiteral("DELETE FROM [A1] WHERE [ID]=?"), {Variant(id)});
    cnn.execute(QStringLiteral("INSERT INTO [A1] ([ID],[BONEU]) VALUES (?,?)"), {Variant(id), Variant(true)});
}

} // namespace driver
