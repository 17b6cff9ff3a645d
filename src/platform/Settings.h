#pragma once

#include <QString>

// Per-user settings of an application, kept where the desktop keeps them:
// $XDG_CONFIG_HOME/<application>/<application>.ini, one INI section each.
namespace settings {

// Empty when the value was never set.
QString value(const QString& application, const QString& section, const QString& key);
void setValue(const QString& application, const QString& section, const QString& key, const QString& value);

} // namespace settings
