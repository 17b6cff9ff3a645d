#pragma once

#include <QString>
#include <QTemporaryDir>

// A database file of its own for one test, in a temporary folder that goes
// with the object: a copy of the template OXA.mdb, or a file made from one of
// the schema scripts in resources/.
class TempDatabase {
public:
    // A copy of the built template OXA.mdb.
    TempDatabase();
    // A new file made from resources/<schema> (e.g. "archiv.sql"), named name.
    TempDatabase(const QString& schema, const QString& name);

    const QString& path() const { return path_; }
    QString folder() const { return dir_.path(); }

    // Runs SQL text on the file outside any connection of the program, to
    // lay out rows a test starts from.
    void run(const QString& sql) const;

private:
    QTemporaryDir dir_;
    QString path_;
};
