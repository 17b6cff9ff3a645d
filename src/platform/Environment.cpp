#include "Environment.h"

#include "RuntimeError.h"
#include "vb.h"

#include <QLocale>
#include <pwd.h>
#include <unistd.h>

namespace environment {

namespace {
bool beepState = true;
}

QString userName()
{
    QString name;
    if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_name)
        name = QString::fromLocal8Bit(entry->pw_name);
    if (name.isEmpty())
        name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        throw RuntimeError(RuntimeError::InvalidCall, QStringLiteral("Benutzername nicht ermittelbar"));
    return name.toUpper();
}

QString isoLanguageName()
{
    const QLocale locale = vb::userLocale();
    const QString code = QLocale::languageToCode(locale.language());
    return code.isEmpty() ? locale.name().left(2) : code;
}

QString decimalSeparator()
{
    return vb::userLocale().decimalPoint();
}

bool beepOn()
{
    return beepState;
}

void setBeepOn(bool on)
{
    beepState = on;
}

} // namespace environment
