#pragma once

#include "Variant.h"

#include <QLocale>
#include <QString>
#include <cstdint>

// The few VB library functions the program relies on, with VB's rules, so
// that every folder formats, parses and rounds numbers the same way.
namespace vb {

// The user's locale: the system's one unless a test or the start-up set
// another. Numbers are read and written with its decimal separator.
QLocale userLocale();
void setUserLocale(const QLocale& locale);

// Rounds to the nearest whole number, halves to the even one (CInt, CLng, Round).
double roundHalfEven(double x);
// Rounds to a number of decimals, halves to the even digit (Round(x, n)).
double roundHalfEven(double x, int decimals);
std::int16_t CInt(double x);   // error 6 when out of range
std::int32_t CLng(double x);   // error 6 when out of range
float CSng(double x);          // error 6 when out of Single's range
// Whether x, taken as a Single, lies within the inclusive bounds: the value
// checks' test. A number beyond Single's range lies outside any bounds.
bool withinSingleBounds(double x, float minimum, float maximum);

// Format(x, pattern) for the numeric patterns the program uses: "0", "#0",
// "####0", "0.0", "#0.00", "###0.000", ... ('#' and '0' digits, one '.'
// standing for the locale's decimal separator). Rounds halves away from zero
// as Format does; a value that rounds to zero never shows a minus sign.
QString Format(double x, const QString& pattern);

// Single to text as CStr shows it: up to seven significant digits, the
// locale's decimal separator, exponent form ("1E-05", "1.234568E+07") for
// very small or large values.
QString singleToText(float x);
// Double to text as CStr shows it: up to fifteen significant digits.
QString doubleToText(double x);

// Reads a number in the user's locale as the database and CDbl do: optional
// sign, digits with the locale's decimal separator, optional exponent,
// surrounding blanks allowed. Returns false for anything else, including "".
bool parseNumber(const QString& text, double& value);

// Val: reads the leading number of a text, always with '.' as the decimal
// point; blanks inside are skipped; 0 when there is none.
double Val(const QString& text);

// IsNumeric and IsDate in the user's locale.
bool IsNumeric(const Variant& v);
bool IsDate(const Variant& v);

} // namespace vb
