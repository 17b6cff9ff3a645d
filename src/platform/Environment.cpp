/*
 * Answers questions about the session from the user's account and locale. It also keeps two pieces
 * of file-wide state: the beep switch and the Qt translator currently installed.
 */
#include "Environment.h"

#include "RuntimeError.h"
#include "vb.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <pwd.h>
#include <unistd.h>

namespace environment {

namespace {
bool beepState = true;
std::unique_ptr<QTranslator> qtTranslator;
}

QString userName()
{
    QString name;
    // The effective user's account entry first, then USER; if both are empty the call raises.
    if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_name)
        name = QString::fromLocal8Bit(entry->pw_name);
    if (name.isEmpty())
        name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        throw RuntimeError(RuntimeError::InvalidCall, QStringLiteral("Benutzername nicht ermittelbar"));
    // A name such as "admin" comes back as "ADMIN".
    return name.toUpper();
}

QString isoLanguageName()
{
    const QLocale locale = vb::userLocale();
    const QString code = QLocale::languageToCode(locale.language());
    // When Qt has no code for the language, the locale name's first two letters serve: "de_DE"
    // gives "de".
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

bool loadQtTranslations(const QString& isoLanguage)
{
    // The previous translator is removed and destroyed first, so after "en" or a failed load none
    // is installed.
    if (qtTranslator)
        QCoreApplication::removeTranslator(qtTranslator.get());
    qtTranslator.reset();
    if (isoLanguage == QLatin1String("en"))
        return true;
    auto translator = std::make_unique<QTranslator>();
    // Loads "qtbase_" plus the language from Qt's translations folder.
    if (!translator->load(QStringLiteral("qtbase_") + isoLanguage, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    // Kept after installation, so it lives as long as Qt uses it.
    qtTranslator = std::move(translator);
    return true;
}

} // namespace environment
