/*
 * Tests Variant, a tagged value holding Empty, Null, Boolean, Integer, Long, Single, Double,
 * String or Date, and its conversions between those types. Numbers convert by rounding halves to
 * even and raise Overflow outside the target type's range. Text is read in the locale set through
 * vb::setUserLocale, and dates map to day numbers counted from 30 December 1899. Null refuses
 * every conversion, while Empty gives zero, false, empty text or day 0.
 */
#include "ExpectError.h"
#include "LocaleTest.h"
#include "RuntimeError.h"
#include "Variant.h"
#include "vb.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Builds a local date and time; the time defaults to midnight, which toString writes as the date
// alone.
QDateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

using VariantTest = LocaleTest;

TEST(Variant, EachConstructorGivesItsType)
{
    // Boolean counts as a number for isNumber, while String, Date, Empty and Null do not.
    const struct {
        Variant value;
        Variant::Type type;
        bool number;
    } cases[] = {
        {Variant(), Variant::Type::Empty, false},
        {Variant(Variant::Null), Variant::Type::Null, false},
        {Variant(true), Variant::Type::Boolean, true},
        {Variant(std::int16_t{1}), Variant::Type::Integer, true},
        {Variant(1), Variant::Type::Long, true},
        {Variant(1.f), Variant::Type::Single, true},
        {Variant(1.0), Variant::Type::Double, true},
        {Variant("1"), Variant::Type::String, false},
        {Variant(at(2023, 2, 1)), Variant::Type::Date, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.type(), c.type) << static_cast<int>(c.type);
        EXPECT_EQ(c.value.isNumber(), c.number) << static_cast<int>(c.type);
    }
}

TEST(Variant, EmptyConvertsToZeroFalseAndNothing)
{
    const Variant empty;
    EXPECT_FALSE(empty.toBool());
    EXPECT_EQ(empty.toInt(), 0);
    EXPECT_EQ(empty.toLong(), 0);
    EXPECT_EQ(empty.toSingle(), 0.f);
    EXPECT_EQ(empty.toDouble(), 0.0);
    EXPECT_EQ(empty.toString(), QString());
    // Empty converts to day 0, midnight of 30 December 1899.
    EXPECT_EQ(empty.toDate(), at(1899, 12, 30));
    EXPECT_EQ(empty.text(), QString());
}

TEST(Variant, NullRefusesEveryConversion)
{
    const Variant null(Variant::Null);
    const std::function<void()> conversions[] = {
        [&] { null.toBool(); },   [&] { null.toInt(); },    [&] { null.toLong(); },
        [&] { null.toSingle(); }, [&] { null.toDouble(); }, [&] { null.toString(); },
        [&] { null.toDate(); },
    };
    for (const auto& convert : conversions)
        expectError(RuntimeError::InvalidUseOfNull, convert);
    // Unlike the conversions, text() gives empty text for Null, so failure messages can print any
    // Variant.
    EXPECT_EQ(null.text(), QString());
}

// The LocaleTest fixture supplies the english and german locales, and parsing follows whichever
// was set last.
TEST_F(VariantTest, TextIsReadAsANumberOfTheLocale)
{
    vb::setUserLocale(german);
    EXPECT_EQ(Variant("1,5").toSingle(), 1.5f);
    EXPECT_EQ(Variant(" -2,25 ").toDouble(), -2.25);
    // Halves round to even: 2,5 gives 2 and 3,5 gives 4.
    EXPECT_EQ(Variant("2,5").toInt(), 2);
    EXPECT_EQ(Variant("3,5").toLong(), 4);
    // Empty text is a mismatch here, unlike the Empty Variant, and in German the point is no
    // decimal separator.
    for (const char* text : {"abc", "", "1.5"}) {
        SCOPED_TRACE(text);
        expectError(RuntimeError::TypeMismatch, [text] { Variant(text).toSingle(); });
        expectError(RuntimeError::TypeMismatch, [text] { Variant(text).toInt(); });
    }

    vb::setUserLocale(english);
    EXPECT_EQ(Variant("1.5").toSingle(), 1.5f);
    // The text reads as a number, but 1e10 exceeds the Long maximum of 2147483647.
    expectError(RuntimeError::Overflow, [] { Variant("1e10").toLong(); });
}

TEST(Variant, NumbersConvertWithVbsRules)
{
    // True is -1.
    EXPECT_EQ(Variant(true).toInt(), -1);
    EXPECT_EQ(Variant(true).toDouble(), -1.0);
    EXPECT_EQ(Variant(false).toLong(), 0);
    // 2.5 rounds to the even 2 and -3.5 to the even -4, not away from zero.
    EXPECT_EQ(Variant(2.5).toInt(), 2);
    EXPECT_EQ(Variant(-3.5f).toLong(), -4);
    EXPECT_EQ(Variant(70000).toDouble(), 70000.0);
    EXPECT_EQ(Variant(0.1).toSingle(), 0.1f);

    // Integer holds -32768 to 32767, Long the 32-bit range and Single at most about 3.4e38, so
    // each of these values overflows.
    expectError(RuntimeError::Overflow, [] { Variant(40000).toInt(); });
    expectError(RuntimeError::Overflow, [] { Variant(3e9).toLong(); });
    expectError(RuntimeError::Overflow, [] { Variant(1e39).toSingle(); });
}

// Words are accepted in English or German, in any letter case and with surrounding blanks; any
// nonzero number, even -0.5, reads as true.
TEST(Variant, ToBoolAcceptsWordsAndNumbers)
{
    const struct {
        Variant value;
        bool expected;
    } cases[] = {
        {Variant("True"), true},   {Variant("wahr"), true},  {Variant(" FALSE "), false},
        {Variant("Falsch"), false}, {Variant("0"), false},   {Variant("-3"), true},
        {Variant(0.0), false},      {Variant(-0.5f), true}, {Variant(std::int16_t{0}), false},
        {Variant(7), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.toBool(), c.expected) << c.value.text().toStdString();
    // The word ja is refused with TypeMismatch.
    expectError(RuntimeError::TypeMismatch, [] { Variant("ja").toBool(); });
}

TEST_F(VariantTest, ToStringWritesTheLocalesForm)
{
    vb::setUserLocale(english);
    EXPECT_EQ(Variant(true).toString(), QStringLiteral("True"));
    EXPECT_EQ(Variant(false).toString(), QStringLiteral("False"));
    EXPECT_EQ(Variant(std::int16_t{-5}).toString(), QStringLiteral("-5"));
    EXPECT_EQ(Variant(123456).toString(), QStringLiteral("123456"));
    // 12345678 has eight digits, more than the seven a Single shows, so it is written as 1.234568
    // with an exponent.
    EXPECT_EQ(Variant(12345678.f).toString(), QStringLiteral("1.234568E+07"));
    EXPECT_EQ(Variant(0.1).toString(), QStringLiteral("0.1"));
    // English writes month/day/year and a 12-hour time with AM or PM.
    EXPECT_EQ(Variant(at(2023, 2, 1, 10, 30, 15)).toString(), QStringLiteral("2/1/2023 10:30:15 AM"));

    vb::setUserLocale(german);
    EXPECT_EQ(Variant(true).toString(), QStringLiteral("Wahr"));
    EXPECT_EQ(Variant(false).toString(), QStringLiteral("Falsch"));
    EXPECT_EQ(Variant(1.5f).toString(), QStringLiteral("1,5"));
    EXPECT_EQ(Variant(-0.25).text(), QStringLiteral("-0,25"));
    EXPECT_EQ(Variant("Text").toString(), QStringLiteral("Text"));
    // Midnight shows the date alone, day 0 the time alone.
    EXPECT_EQ(Variant(at(2023, 2, 1)).toString(), QStringLiteral("01.02.2023"));
    EXPECT_EQ(Variant(at(2023, 2, 1, 10, 30, 15)).toString(), QStringLiteral("01.02.2023 10:30:15"));
    EXPECT_EQ(Variant(at(1899, 12, 30, 12)).toString(), QStringLiteral("12:00:00"));
}

TEST_F(VariantTest, DatesAndNumbersConvertByDayNumber)
{
    const struct {
        double number;
        QDateTime date;
    } cases[] = {
        {0, at(1899, 12, 30)},
        {44958, at(2023, 2, 1)},
        {44958.25, at(2023, 2, 1, 6)},
        {0.5, at(1899, 12, 30, 12)},
        // Before day 0 the fraction still counts forward from midnight.
        {-1.25, at(1899, 12, 29, 6)},
    };
    for (const auto& c : cases) {
        // Each row is checked both ways: 44958 days after day 0 is 1 February 2023, and a fraction
        // of .25 adds six hours.
        EXPECT_EQ(Variant(c.number).toDate(), c.date) << c.number;
        EXPECT_EQ(Variant(c.date).toDouble(), c.number) << c.number;
    }
    // 1e10 days is beyond the dates a Variant accepts, so toDate raises Overflow.
    expectError(RuntimeError::Overflow, [] { Variant(1e10).toDate(); });
}

TEST_F(VariantTest, TextIsReadAsADateOfTheLocale)
{
    vb::setUserLocale(german);
    const struct {
        const char* text;
        QDateTime date;
    } cases[] = {
        {"01.02.2023", at(2023, 2, 1)},
        {"15.3.1987", at(1987, 3, 15)},
        // Two-digit years: 00 to 29 in this century, 30 to 99 in the last.
        {"01.02.23", at(2023, 2, 1)},
        {"01.02.29", at(2029, 2, 1)},
        {"01.02.45", at(1945, 2, 1)},
        {"10:30", at(1899, 12, 30, 10, 30)},
        {"01.02.2023 10:30:15", at(2023, 2, 1, 10, 30, 15)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Variant(c.text).toDate(), c.date) << c.text;
    expectError(RuntimeError::TypeMismatch, [] { Variant("abc").toDate(); });

    // A written date reads back.
    const QDateTime moment = at(2023, 2, 1, 10, 30, 15);
    for (const QLocale& locale : {english, german}) {
        vb::setUserLocale(locale);
        // Writing the moment with toString and reading it back must give the same value, seconds
        // included, in each locale.
        EXPECT_EQ(Variant(Variant(moment).toString()).toDate(), moment) << locale.name().toStdString();
    }
}

TEST(Variant, EqualMeansSameTypeAndValue)
{
    const struct {
        Variant a;
        Variant b;
        bool equal;
    } cases[] = {
        {Variant(), Variant(), true},
        {Variant(Variant::Null), Variant(Variant::Null), true},
        {Variant(), Variant(Variant::Null), false},
        {Variant("a"), Variant("a"), true},
        {Variant("a"), Variant("A"), false},
        {Variant(1), Variant(1), true},
        {Variant(1), Variant(2), false},
        {Variant(1), Variant(std::int16_t{1}), false},
        {Variant(1.5f), Variant(1.5), false},
        {Variant(true), Variant(true), true},
        {Variant(0), Variant(), false},
        {Variant(at(2023, 2, 1)), Variant(at(2023, 2, 1)), true},
    };
    for (const auto& c : cases) {
        // Type counts as much as value: Long 1 differs from Integer 1, Single 1.5 from Double 1.5,
        // Long 0 from Empty, and text compares with letter case.
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.text().toStdString() << " / " << c.b.text().toStdString();
        // The reversed comparison must agree, so operator== is checked for symmetry.
        EXPECT_EQ(c.b == c.a, c.equal) << c.a.text().toStdString() << " / " << c.b.text().toStdString();
    }
}

} // namespace
