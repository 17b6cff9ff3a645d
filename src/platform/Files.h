#pragma once

#include <QString>
#include <initializer_list>

// File helpers for the project files. Paths use '/', the native separator.
namespace files {

// The path of the entry in folder whose name equals name without regard to
// letter case, as users type project names in any case. An exact match wins;
// empty when there is none.
QString findCaseInsensitive(const QString& folder, const QString& name);

// Copies source over target through a temporary file beside the target, so
// that the target is either the old file or the whole new one, never half of
// it. Run-time error 53 when the source is missing, 76 when the target's
// folder is missing, 75 when the copy itself fails.
void replaceCopy(const QString& source, const QString& target);

// The folder that holds path ("." for a bare name).
QString parentFolder(const QString& path);

// The parts joined with single '/'; empty parts are left out.
QString joinPath(std::initializer_list<QString> parts);

} // namespace files
