#pragma once

#include <QByteArray>
#include <QString>

// Damage a database file the way the world does, for tests of the code that
// must notice it. Failures to set the damage up fail the running test.
namespace faults {

// Breaks the first page of a table's tree, as a failing disk would: the file
// still opens, and only reading that table finds the damage.
void damageTable(const QString& path, const QString& table);

// Leaves the database at path as a crash between the two halves of a commit
// does: the file already holds the change (SQL run on it), and its rollback
// journal still holds the pages from before, which the next opening copies
// back into whatever file then has the name.
void leaveHotJournal(const QString& path, const QByteArray& change);

} // namespace faults
