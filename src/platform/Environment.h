#pragma once

#include <QString>

// What the program asks of the user's session.
namespace environment {

// The login name of the process in upper case. Throws a run-time error when
// the system knows none; callers then show "UNBEK.".
QString userName();

// The ISO 639 code of the user's language ("de", "en") and the decimal
// separator of the user's locale.
QString isoLanguageName();
QString decimalSeparator();

// Qt's own translations for the run's language ("de"), so that standard
// buttons and dialogs speak it; English needs none. A language loaded
// before is replaced. False when the translations are not installed.
bool loadQtTranslations(const QString& isoLanguage);

// The beep switch the program turns off at its start; nothing turns it on
// again. Only its state is kept; the system's sound is never touched.
bool beepOn();
void setBeepOn(bool on);

} // namespace environment
