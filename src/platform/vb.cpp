#include "vb.h"

#include "RuntimeError.h"

#include <charconv>
#include <cfloat>
#include <cmath>
#include <string>
#include <string_view>

namespace vb {

namespace {

QLocale& currentLocale()
{
    static QLocale locale = QLocale::system();
    return locale;
}

[[noreturn]] void overflow()
{
    throw RuntimeError::standard(RuntimeError::Overflow);
}

[[noreturn]] void invalidCall()
{
    throw RuntimeError::standard(RuntimeError::InvalidCall);
}

// A finite double as a decimal: |x| = digits × 10^exponent.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// Splits to_chars' scientific output "-d.ddde+XX" into sign, digits and the
// power of ten of the first digit.
void splitScientific(std::string_view text, bool& negative, std::string& digits, int& firstPower)
{
    negative = text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    const auto e = text.find('e');
    digits.clear();
    for (char c : text.substr(0, e))
        if (c != '.')
            digits += c;
    std::string_view power = text.substr(e + 1);
    const bool negativePower = power.front() == '-';
    power.remove_prefix(1);
    std::from_chars(power.data(), power.data() + power.size(), firstPower);
    if (negativePower)
        firstPower = -firstPower;
}

// The shortest decimal that reads back as x. Rounding works on this rather
// than on the binary value, so that 2.675 rounds as the 2.675 the user typed
// and sees, not as the 2.67499999... the double holds.
Decimal shortestDecimal(double x)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific);
    Decimal d;
    int firstPower = 0;
    splitScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), d.negative, d.digits,
                    firstPower);
    d.exponent = firstPower - static_cast<int>(d.digits.size()) + 1;
    return d;
}

enum class Halves { ToEven, AwayFromZero };

// Rounds d to the given number of decimals; afterwards d.exponent is -decimals.
void roundDecimal(Decimal& d, int decimals, Halves halves)
{
    if (d.exponent >= -decimals) {
        d.digits.append(static_cast<std::size_t>(d.exponent + decimals), '0');
        d.exponent = -decimals;
        return;
    }
    const auto drop = static_cast<std::size_t>(-decimals - d.exponent);
    const std::size_t size = d.digits.size();
    // The leading '0' takes the carry of 9.99 → 10.0.
    std::string kept = "0";
    bool up = false;
    if (drop <= size) {
        kept += d.digits.substr(0, size - drop);
        const char first = d.digits[size - drop];
        const bool restNonZero = d.digits.find_first_not_of('0', size - drop + 1) != std::string::npos;
        if (halves == Halves::AwayFromZero)
            up = first >= '5';
        else
            up = first > '5' || (first == '5' && (restNonZero || (kept.back() - '0') % 2 == 1));
    }
    if (up) {
        auto i = kept.size();
        while (kept[--i] == '9')
            kept[i] = '0';
        ++kept[i];
    }
    d.digits = kept;
    d.exponent = -decimals;
}

// Reads a number already checked to be in the C form; false on overflow.
// Values too small for a double become 0, as in VB.
bool readPlainNumber(const QString& plain, double& value)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(plain, &ok);
    if (!ok && std::isinf(v))
        return false;
    value = v;
    return true;
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// CStr's general number text: `significant` digits, fixed notation for
// 1E-4 <= |x| < 10^fixedLimit, exponent notation otherwise.
QString generalText(double x, int significant, int fixedLimit)
{
    if (x == 0)
        return QStringLiteral("0");
    if (!std::isfinite(x))
        return QString::number(x);
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, significant - 1);
    bool negative = false;
    std::string digits;
    int power = 0;
    splitScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), negative, digits, power);
    digits.erase(digits.find_last_not_of('0') + 1);

    const QString separator = userLocale().decimalPoint();
    QString text = negative ? QStringLiteral("-") : QString();
    if (power >= -4 && power < fixedLimit) {
        std::string whole;
        std::string fraction;
        if (power >= 0) {
            const auto wholeDigits = static_cast<std::size_t>(power + 1);
            whole = digits.substr(0, wholeDigits);
            whole.append(wholeDigits - whole.size(), '0');
            if (digits.size() > wholeDigits)
                fraction = digits.substr(wholeDigits);
        } else {
            whole = "0";
            fraction = std::string(static_cast<std::size_t>(-power - 1), '0') + digits;
        }
        text += QString::fromStdString(whole);
        if (!fraction.empty())
            text += separator + QString::fromStdString(fraction);
        return text;
    }
    text += QLatin1Char(digits[0]);
    if (digits.size() > 1)
        text += separator + QString::fromStdString(digits.substr(1));
    text += power < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
    text += QString::number(std::abs(power)).rightJustified(2, QLatin1Char('0'));
    return text;
}

} // namespace

QLocale userLocale()
{
    return currentLocale();
}

void setUserLocale(const QLocale& locale)
{
    currentLocale() = locale;
}

double roundHalfEven(double x)
{
    // The default rounding mode rounds halves to even.
    return std::nearbyint(x);
}

double roundHalfEven(double x, int decimals)
{
    if (decimals < 0)
        invalidCall();
    if (!std::isfinite(x))
        return x;
    Decimal d = shortestDecimal(x);
    if (d.exponent >= -decimals)
        return x;
    roundDecimal(d, decimals, Halves::ToEven);
    const std::string text = d.digits + 'e' + std::to_string(d.exponent);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return d.negative ? -value : value;
}

std::int16_t CInt(double x)
{
    const double r = roundHalfEven(x);
    if (!(r >= INT16_MIN && r <= INT16_MAX))
        overflow();
    return static_cast<std::int16_t>(r);
}

std::int32_t CLng(double x)
{
    const double r = roundHalfEven(x);
    if (!(r >= INT32_MIN && r <= INT32_MAX))
        overflow();
    return static_cast<std::int32_t>(r);
}

float CSng(double x)
{
    if (!(std::fabs(x) <= FLT_MAX))
        overflow();
    return static_cast<float>(x);
}

bool withinSingleBounds(double x, float minimum, float maximum)
{
    if (!(std::fabs(x) <= FLT_MAX))
        return false;
    const auto single = static_cast<float>(x);
    return single >= minimum && single <= maximum;
}

QString Format(double x, const QString& pattern)
{
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    const QString wholePattern = point < 0 ? pattern : pattern.left(point);
    const QString fractionPattern = point < 0 ? QString() : pattern.mid(point + 1);
    for (QChar c : wholePattern + fractionPattern)
        if (c != QLatin1Char('#') && c != QLatin1Char('0'))
            invalidCall();
    if (!std::isfinite(x))
        return QString::number(x);

    // A '0' makes every digit position right of it obligatory, as in VB.
    const qsizetype firstZero = wholePattern.indexOf(QLatin1Char('0'));
    const auto minWholeDigits = static_cast<std::size_t>(firstZero < 0 ? 0 : wholePattern.size() - firstZero);
    const auto decimals = static_cast<std::size_t>(fractionPattern.size());
    const auto minDecimals = static_cast<std::size_t>(fractionPattern.lastIndexOf(QLatin1Char('0')) + 1);

    Decimal d = shortestDecimal(x);
    roundDecimal(d, static_cast<int>(decimals), Halves::AwayFromZero);
    std::string digits = d.digits;
    if (digits.size() <= decimals)
        digits.insert(0, decimals + 1 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - decimals);
    std::string fraction = digits.substr(digits.size() - decimals);
    const bool nonZero = digits.find_first_not_of('0') != std::string::npos;

    whole.erase(0, whole.find_first_not_of('0'));
    if (whole.size() < minWholeDigits)
        whole.insert(0, minWholeDigits - whole.size(), '0');
    while (fraction.size() > minDecimals && fraction.back() == '0')
        fraction.pop_back();

    QString text = d.negative && nonZero ? QStringLiteral("-") : QString();
    text += QString::fromStdString(whole);
    // VB writes the separator whenever the pattern has one, even with no
    // decimal digits after it (Format(12, "0.#") is "12.").
    if (point >= 0)
        text += userLocale().decimalPoint() + QString::fromStdString(fraction);
    return text;
}

QString singleToText(float x)
{
    return generalText(x, 7, 7);
}

QString doubleToText(double x)
{
    return generalText(x, 15, 15);
}

bool parseNumber(const QString& text, double& value)
{
    const QString s = text.trimmed();
    const QString separator = userLocale().decimalPoint();
    QString plain;
    qsizetype i = 0;
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        plain += s[i++];
    int digits = 0;
    for (; i < s.size() && isAsciiDigit(s[i]); ++i, ++digits)
        plain += s[i];
    if (!separator.isEmpty() && QStringView(s).mid(i).startsWith(separator)) {
        plain += QLatin1Char('.');
        for (i += separator.size(); i < s.size() && isAsciiDigit(s[i]); ++i, ++digits)
            plain += s[i];
    }
    if (digits == 0)
        return false;
    if (i < s.size() && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        plain += QLatin1Char('e');
        ++i;
        if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
            plain += s[i++];
        int exponentDigits = 0;
        for (; i < s.size() && isAsciiDigit(s[i]); ++i, ++exponentDigits)
            plain += s[i];
        if (exponentDigits == 0)
            return false;
    }
    if (i != s.size())
        return false;
    return readPlainNumber(plain, value);
}

double Val(const QString& text)
{
    enum class Part { Sign, Whole, Fraction, ExponentSign, Exponent };
    Part part = Part::Sign;
    QString plain;
    bool mantissaDigits = false;
    // Text of an exponent that has no digit yet; dropped if none follows.
    QString pendingExponent;
    for (QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n'))
            continue;
        const bool sign = c == QLatin1Char('+') || c == QLatin1Char('-');
        if (isAsciiDigit(c)) {
            if (part == Part::Sign)
                part = Part::Whole;
            if (part == Part::ExponentSign) {
                plain += pendingExponent;
                part = Part::Exponent;
            }
            if (part != Part::Exponent)
                mantissaDigits = true;
            plain += c;
        } else if (sign && part == Part::Sign) {
            plain += c;
            part = Part::Whole;
        } else if (c == QLatin1Char('.') && (part == Part::Sign || part == Part::Whole)) {
            plain += c;
            part = Part::Fraction;
        } else if ((c == QLatin1Char('e') || c == QLatin1Char('E') || c == QLatin1Char('d') || c == QLatin1Char('D'))
                   && mantissaDigits && (part == Part::Whole || part == Part::Fraction)) {
            pendingExponent = QStringLiteral("e");
            part = Part::ExponentSign;
        } else if (sign && part == Part::ExponentSign && pendingExponent.size() == 1) {
            pendingExponent += c;
        } else {
            break;
        }
    }
    if (!mantissaDigits)
        return 0;
    double value = 0;
    if (!readPlainNumber(plain, value))
        overflow();
    return value;
}

bool IsNumeric(const Variant& v)
{
    switch (v.type()) {
    case Variant::Type::Empty:
    case Variant::Type::Boolean:
    case Variant::Type::Integer:
    case Variant::Type::Long:
    case Variant::Type::Single:
    case Variant::Type::Double:
        return true;
    case Variant::Type::String: {
        double ignored = 0;
        return parseNumber(v.toString(), ignored);
    }
    case Variant::Type::Null:
    case Variant::Type::Date:
        return false;
    }
    return false;
}

bool IsDate(const Variant& v)
{
    if (v.type() == Variant::Type::Date)
        return true;
    if (v.type() != Variant::Type::String)
        return false;
    try {
        v.toDate();
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

} // namespace vb
