/*
 * Reads installation values from an INI file in the program folder, opening the file anew on each
 * lookup so that nothing is kept between calls. The language form of text adds a suffix to the key
 * and defers to the plain form, and picturePath builds on text, turning a named file into a full
 * path only when that file exists.
 */
#include "Installation.h"

#include "Files.h"
#include "RunContext.h"

#include <QFileInfo>
#include <QSettings>

QString Installation::fileName()
{
    return QStringLiteral("oxa-installation.ini");
}

QString Installation::text(const QString& key)
{
    const QSettings store(files::joinPath({RunContext::current().programFolder(), fileName()}),
                          QSettings::IniFormat);
    const QVariant value = store.value(key);
    // An unquoted value with commas reads as a list; the commas are the
    // writer's, so they come back.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

QString Installation::text(const QString& key, std::int16_t SPRACHE)
{
    switch (SPRACHE) {
    case 1: return text(key + QStringLiteral("_EN"));
    case 3: return text(key + QStringLiteral("_DE"));
    // Any language number other than 1 or 3 looks up no key at all.
    default: return {};
    }
}

QString Installation::picturePath(const QString& key)
{
    const QString name = text(key);
    if (name.isEmpty())
        return {};
    const QString path = files::joinPath({RunContext::current().programFolder(), name});
    // A named path that is missing or is a folder also gives empty, so callers need only test for
    // empty.
    return QFileInfo(path).isFile() ? path : QString();
}
