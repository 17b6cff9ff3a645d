#pragma once

#include <QString>
#include <initializer_list>

// File helpers for the project files. Paths use '/', the native separator.
namespace files {

// The path of the entry in folder whose name equals name without regard to
// letter case, as users type project names in any case. An exact match wins;
// empty when there is none.
QString findCaseInsensitive(const QString& folder, const QString& name);

// The functions that replace or delete a file treat it as a database file:
// the journal files beside it ("-journal", "-wal", "-shm") go first, since
// the database would roll a journal left behind into whatever file takes
// the name next.

// Copies source over target through a temporary file beside the target, so
// that the target is either the old file or the whole new one, never half of
// it. Run-time error 53 when the source is missing, 76 when the target's
// folder is missing, 75 when the copy itself fails.
void replaceCopy(const QString& source, const QString& target);

// Puts the file source in the place of target in one step; both lie in one
// folder. Run-time error 75 when it fails; source then stays.
void moveOver(const QString& source, const QString& target);

// Deletes a database file. Nothing to do when it does not exist; run-time
// error 75 when a file stays.
void removeDatabase(const QString& path);

// Raises run-time error -2147467259 naming the file when path holds no sound
// database: an empty file, a file the database can't open, or one that fails
// the database's quick check of every page. The check may first roll back a
// transaction an interrupted run left in the file's journal.
void checkDatabase(const QString& path);

// A file written for the user (a screen copy, a PDF page, a picture) is
// never written through a symbolic link, which may lead to any file the
// user can write: run-time error 75 naming the file when path is one.
void refuseSymbolicLink(const QString& path);

// The folder that holds path ("." for a bare name).
QString parentFolder(const QString& path);

// The parts joined with single '/'; empty parts are left out.
QString joinPath(std::initializer_list<QString> parts);

} // namespace files
