#include "Settings.h"

#include <QSettings>

namespace settings {

// The file is shared with the frame program and with scripts that write it
// by hand, so organisation and application are both the application's name
// and each section is a group.

QString value(const QString& application, const QString& section, const QString& key)
{
    QSettings store(QSettings::IniFormat, QSettings::UserScope, application, application);
    store.beginGroup(section);
    return store.value(key).toString();
}

void setValue(const QString& application, const QString& section, const QString& key, const QString& value)
{
    QSettings store(QSettings::IniFormat, QSettings::UserScope, application, application);
    store.beginGroup(section);
    store.setValue(key, value);
}

} // namespace settings
