#include "Variant.h"

#include "RuntimeError.h"
#include "vb.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

[[noreturn]] void nullError()
{
    throw RuntimeError::standard(RuntimeError::InvalidUseOfNull);
}

[[noreturn]] void typeMismatch()
{
    throw RuntimeError::standard(RuntimeError::TypeMismatch);
}

// Day 0 of VB's date numbers.
const QDate dateZero(1899, 12, 30);
constexpr double msecsPerDay = 86400000.0;

double dateToNumber(const QDateTime& value)
{
    const auto days = static_cast<double>(dateZero.daysTo(value.date()));
    const double dayFraction = value.time().msecsSinceStartOfDay() / msecsPerDay;
    // Before day 0 the fraction still counts forward from midnight: -1.25 is
    // 29 December 1899, 06:00.
    return days >= 0 ? days + dayFraction : days - dayFraction;
}

QDateTime numberToDate(double number)
{
    // VB's date range: 1 January 100 to 31 December 9999.
    if (!(number >= -657434.0 && number < 2958466.0))
        throw RuntimeError::standard(RuntimeError::Overflow);
    const double days = std::trunc(number);
    const auto msecs = static_cast<int>(std::min(std::round(std::fabs(number - days) * msecsPerDay), msecsPerDay - 1));
    return QDateTime(dateZero.addDays(static_cast<qint64>(days)), QTime::fromMSecsSinceStartOfDay(msecs));
}

// The locale's short date with a four-digit year, so that a written date
// reads back without guessing the century.
QString dateFormat(const QLocale& locale)
{
    return locale.dateFormat(QLocale::ShortFormat).replace(QRegularExpression(QStringLiteral("y+")), QStringLiteral("yyyy"));
}

QString timeFormatWithSeconds(const QLocale& locale)
{
    QString format = locale.timeFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1Char('s')))
        format.replace(QRegularExpression(QStringLiteral("(mm?)")), QStringLiteral("\\1:ss"));
    return format;
}

// Qt's parser wants exactly two digits for "dd", "MM", "HH", ...; users type
// "1.2.2023" and "9:30" as well.
QString acceptSingleDigits(QString format)
{
    static const QRegularExpression doubled(QStringLiteral("(?<![dMHhms])([dMHhms])\\1(?![dMHhms])"));
    return format.replace(doubled, QStringLiteral("\\1"));
}

QDateTime readDateTime(const QString& text)
{
    const QLocale locale = vb::userLocale();
    const QString shortDate = acceptSingleDigits(dateFormat(locale));
    const QString twoDigitYear = QString(shortDate).replace(QStringLiteral("yyyy"), QStringLiteral("yy"));
    const QStringList dates{
        shortDate,
        twoDigitYear,
        locale.dateFormat(QLocale::LongFormat),
        QStringLiteral("yyyy-MM-dd"),
    };
    QStringList times{
        acceptSingleDigits(timeFormatWithSeconds(locale)),
        acceptSingleDigits(locale.timeFormat(QLocale::ShortFormat)),
        QStringLiteral("H:m:s"),
        QStringLiteral("H:m"),
    };
    times.removeDuplicates();

    // Two-digit years as VB reads them: 00 to 29 in this century, 30 to 99
    // in the last (Qt puts them all in the 1900s).
    const auto windowed = [&](QDate date, const QString& format) {
        if (format == twoDigitYear && date.year() < 1930)
            return date.addYears(100);
        return date;
    };
    for (const QString& format : dates) {
        const QDate date = locale.toDate(text, format);
        if (date.isValid())
            return QDateTime(windowed(date, format), QTime(0, 0));
    }
    for (const QString& format : times) {
        const QTime time = locale.toTime(text, format);
        if (time.isValid())
            return QDateTime(dateZero, time);
    }
    for (const QString& date : dates) {
        for (const QString& time : times) {
            const QDateTime value = locale.toDateTime(text, date + QLatin1Char(' ') + time);
            if (value.isValid())
                return QDateTime(windowed(value.date(), date), value.time());
        }
    }
    return {};
}

QString dateToText(const QDateTime& value)
{
    const QLocale locale = vb::userLocale();
    const bool hasDate = value.date() != dateZero;
    const bool hasTime = value.time() != QTime(0, 0);
    QStringList parts;
    if (hasDate || !hasTime)
        parts << locale.toString(value.date(), dateFormat(locale));
    if (hasTime)
        parts << locale.toString(value.time(), timeFormatWithSeconds(locale));
    return parts.join(QLatin1Char(' '));
}

} // namespace

Variant::Type Variant::type() const
{
    // The alternatives of value_ are declared in the order of Type.
    return static_cast<Type>(value_.index());
}

bool Variant::isNumber() const
{
    switch (type()) {
    case Type::Boolean:
    case Type::Integer:
    case Type::Long:
    case Type::Single:
    case Type::Double:
        return true;
    default:
        return false;
    }
}

bool Variant::toBool() const
{
    switch (type()) {
    case Type::Boolean:
        return std::get<bool>(value_);
    case Type::String: {
        const QString text = std::get<QString>(value_).trimmed();
        for (const char* word : {"True", "Wahr"})
            if (text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
                return true;
        for (const char* word : {"False", "Falsch"})
            if (text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
                return false;
        return toDouble() != 0;
    }
    default:
        return toDouble() != 0;
    }
}

std::int16_t Variant::toInt() const
{
    if (type() == Type::Integer)
        return std::get<std::int16_t>(value_);
    return vb::CInt(toDouble());
}

std::int32_t Variant::toLong() const
{
    if (type() == Type::Long)
        return std::get<std::int32_t>(value_);
    return vb::CLng(toDouble());
}

float Variant::toSingle() const
{
    if (type() == Type::Single)
        return std::get<float>(value_);
    return vb::CSng(toDouble());
}

double Variant::toDouble() const
{
    switch (type()) {
    case Type::Empty:
        return 0;
    case Type::Null:
        nullError();
    case Type::Boolean:
        // VB's True is -1.
        return std::get<bool>(value_) ? -1 : 0;
    case Type::Integer:
        return std::get<std::int16_t>(value_);
    case Type::Long:
        return std::get<std::int32_t>(value_);
    case Type::Single:
        return std::get<float>(value_);
    case Type::Double:
        return std::get<double>(value_);
    case Type::String: {
        double value = 0;
        if (!vb::parseNumber(std::get<QString>(value_), value))
            typeMismatch();
        return value;
    }
    case Type::Date:
        return dateToNumber(std::get<QDateTime>(value_));
    }
    return 0;
}

QString Variant::toString() const
{
    switch (type()) {
    case Type::Empty:
        return {};
    case Type::Null:
        nullError();
    case Type::Boolean:
        if (vb::userLocale().language() == QLocale::German)
            return std::get<bool>(value_) ? QStringLiteral("Wahr") : QStringLiteral("Falsch");
        return std::get<bool>(value_) ? QStringLiteral("True") : QStringLiteral("False");
    case Type::Integer:
        return QString::number(std::get<std::int16_t>(value_));
    case Type::Long:
        return QString::number(std::get<std::int32_t>(value_));
    case Type::Single:
        return vb::singleToText(std::get<float>(value_));
    case Type::Double:
        return vb::doubleToText(std::get<double>(value_));
    case Type::String:
        return std::get<QString>(value_);
    case Type::Date:
        return dateToText(std::get<QDateTime>(value_));
    }
    return {};
}

QDateTime Variant::toDate() const
{
    switch (type()) {
    case Type::Null:
        nullError();
    case Type::Date:
        return std::get<QDateTime>(value_);
    case Type::String: {
        const QDateTime value = readDateTime(std::get<QString>(value_).trimmed());
        if (!value.isValid())
            typeMismatch();
        return value;
    }
    default:
        return numberToDate(toDouble());
    }
}

QString Variant::text() const
{
    if (isEmpty() || isNull())
        return {};
    return toString();
}

bool Variant::operator==(const Variant& other) const
{
    if (value_.index() != other.value_.index())
        return false;
    return std::visit(
        [&other](const auto& mine) {
            using T = std::decay_t<decltype(mine)>;
            if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, NullTag>)
                return true;
            else
                return mine == std::get<T>(other.value_);
        },
        value_);
}
