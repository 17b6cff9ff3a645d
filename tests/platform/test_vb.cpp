/*
 * Tests the vb number helpers: rounding halves to even for conversions, Format's patterns, and the
 * text of Single and Double values with seven or fifteen significant digits. It also covers
 * reading numbers and dates in the user locale with parseNumber, Val, IsNumeric and IsDate, and
 * the checked arithmetic that raises RuntimeError codes where plain floating point would give
 * infinity or NaN. Tests on the LocaleTest fixture switch locale with vb::setUserLocale, so each
 * result depends on the locale set right before it.
 */
#include "Checked.h"
#include "ExpectError.h"
#include "LocaleTest.h"
#include "RuntimeError.h"
#include "vb.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <functional>
#include <string>

namespace {

using VbTest = LocaleTest;

// A half goes to the nearest even whole number: 0.5 gives 0, 2.5 gives 2 and 3.5 gives 4, while
// values not exactly half round normally and 1e300, already whole, is unchanged.
TEST(VbRounding, WholeNumbersRoundHalvesToEven)
{
    const struct {
        double x;
        double expected;
    } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4},
        {2.4999, 2}, {2.5001, 3}, {-0.5, 0}, {1e300, 1e300},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::roundHalfEven(c.x), c.expected) << c.x;
}

// The digit before the half decides: 0.125 becomes 0.12 because 2 is even, 0.375 becomes 0.38, and
// 9.995 carries up to 10.0 because 9 is odd.
TEST(VbRounding, DecimalsRoundTheDecimalValueHalvesToEven)
{
    const struct {
        double x;
        int decimals;
        double expected;
    } cases[] = {
        {0.125, 2, 0.12},
        {0.375, 2, 0.38},
        {-0.125, 2, -0.12},
        // The double nearest 2.675 lies just below it; the decimal the user
        // sees is what counts.
        {2.675, 2, 2.68},
        {9.995, 2, 10.0},
        {0.0005, 3, 0.0},
        {0.0015, 3, 0.002},
        {1234.5678, 2, 1234.57},
        {123.5, 0, 124},
        {5.25, 3, 5.25},
        // A Single widened to double keeps its binary tail: 1.2345f is
        // 1.23450005..., so it rounds up.
        {static_cast<double>(1.2345f), 3, 1.235},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::roundHalfEven(c.x, c.decimals), c.expected) << c.x << " to " << c.decimals;
    // A negative count of decimals raises InvalidCall.
    expectError(RuntimeError::InvalidCall, [] { vb::roundHalfEven(1.5, -1); });
}

// Conversions round first and check the range after: -32768.5 rounds to the even -32768 and fits,
// while 32767.5 rounds to 32768 and overflows.
TEST(VbRounding, WholeNumberConversionsRefuseValuesOutOfRange)
{
    EXPECT_EQ(vb::CInt(32767.4), 32767);
    EXPECT_EQ(vb::CInt(-32768.5), -32768);
    EXPECT_EQ(vb::CInt(-1.5), -2);
    EXPECT_EQ(vb::CLng(2147483647.4), 2147483647);
    EXPECT_EQ(vb::CLng(-2147483648.5), INT32_MIN);
    EXPECT_EQ(vb::CSng(-3.4e38), -3.4e38f);
    // A Double too small for a Single becomes 0 without an error.
    EXPECT_EQ(vb::CSng(1e-50), 0.0f);

    for (double x : {32767.5, -32768.6, 1e10})
        expectError(RuntimeError::Overflow, [x] { vb::CInt(x); });
    // 2147483647.5 rounds to 2147483648, one past the Long maximum.
    for (double x : {2147483647.5, -2147483649.0})
        expectError(RuntimeError::Overflow, [x] { vb::CLng(x); });
    for (double x : {3.5e38, -3.5e38})
        expectError(RuntimeError::Overflow, [x] { vb::CSng(x); });
}

// Format rounds halves away from zero, unlike roundHalfEven, so 12.5 gives 13 and -2.5 gives -3. A
// '0' always writes a digit and a '#' only a significant one, so 0.25 with #.0 becomes .3 and 12
// with 0.# keeps a bare separator.
TEST_F(VbTest, FormatPatternsInBothLocales)
{
    const struct {
        double x;
        const char* pattern;
        const char* inEnglish;
        const char* inGerman;
    } cases[] = {
        {3.14159, "#0.00", "3.14", "3,14"},
        {-3.456, "#0.000", "-3.456", "-3,456"},
        {1234.5, "###0.0", "1234.5", "1234,5"},
        {0.5, "#0.0", "0.5", "0,5"},
        {12, "####0", "12", "12"},
        {123456789012.0, "0", "123456789012", "123456789012"},
        {7, "000", "007", "007"},
        // Halves away from zero, on the decimal the user sees.
        {12.5, "0", "13", "13"},
        {-2.5, "0", "-3", "-3"},
        {2.675, "0.00", "2.68", "2,68"},
        {-0.005, "0.00", "-0.01", "-0,01"},
        {9.996, "#0.00", "10.00", "10,00"},
        // A value that rounds to zero has no sign.
        {-0.004, "0.00", "0.00", "0,00"},
        {1e-20, "0.00", "0.00", "0,00"},
        // '#' digits disappear when not significant.
        {0, "#0", "0", "0"},
        {0, "#", "", ""},
        {0.25, "#.0", ".3", ",3"},
        {1.5, "0.0#", "1.5", "1,5"},
        {1.257, "0.0#", "1.26", "1,26"},
        {12, "0.#", "12.", "12,"},
    };
    // Each row runs in both locales, and the results differ only in the decimal separator.
    for (const auto& c : cases) {
        vb::setUserLocale(english);
        EXPECT_EQ(vb::Format(c.x, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.inEnglish))
            << c.x << " " << c.pattern;
        vb::setUserLocale(german);
        EXPECT_EQ(vb::Format(c.x, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.inGerman))
            << c.x << " " << c.pattern;
    }
    // The patterns mark decimals with a point in both locales, and this one, with a comma, raises
    // InvalidCall.
    expectError(RuntimeError::InvalidCall, [] { vb::Format(1, QStringLiteral("0,00")); });
}

// In these rows plain notation holds from 0.0001 up to 9999999, while 1e7 and 1e-5 switch to a
// mantissa and an exponent with a sign and two digits; negative zero is written as 0.
TEST_F(VbTest, SingleToTextShowsSevenSignificantDigits)
{
    const struct {
        float x;
        const char* inEnglish;
        const char* inGerman;
    } cases[] = {
        {0.1f, "0.1", "0,1"},
        {1.5f, "1.5", "1,5"},
        {-2.25f, "-2.25", "-2,25"},
        {100.f, "100", "100"},
        {0.f, "0", "0"},
        {-0.f, "0", "0"},
        {1.f / 3.f, "0.3333333", "0,3333333"},
        {1234567.f, "1234567", "1234567"},
        {9999999.f, "9999999", "9999999"},
        {12345678.f, "1.234568E+07", "1,234568E+07"},
        {1e7f, "1E+07", "1E+07"},
        {3.4e38f, "3.4E+38", "3,4E+38"},
        {0.0001f, "0.0001", "0,0001"},
        {0.00012345678f, "0.0001234568", "0,0001234568"},
        {1e-5f, "1E-05", "1E-05"},
        {-1.2345e-10f, "-1.2345E-10", "-1,2345E-10"},
    };
    for (const auto& c : cases) {
        vb::setUserLocale(english);
        EXPECT_EQ(vb::singleToText(c.x), QString::fromLatin1(c.inEnglish)) << c.inEnglish;
        vb::setUserLocale(german);
        EXPECT_EQ(vb::singleToText(c.x), QString::fromLatin1(c.inGerman)) << c.inEnglish;
    }
}

// Fifteen significant digits hide the binary error of 0.1 + 0.2, which is 0.30000000000000004;
// 999999999999999 still fits plain notation while 1e15 needs an exponent.
TEST_F(VbTest, DoubleToTextShowsFifteenSignificantDigits)
{
    vb::setUserLocale(english);
    const struct {
        double x;
        const char* expected;
    } cases[] = {
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E+15"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {1e100, "1E+100"},
        {2.5e-5, "2.5E-05"},
        {-0.00025, "-0.00025"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::doubleToText(c.x), QString::fromLatin1(c.expected)) << c.expected;
    vb::setUserLocale(german);
    EXPECT_EQ(vb::doubleToText(-1.5), QStringLiteral("-1,5"));
}

// Only the locale's decimal separator is accepted and no grouping, so German 1.000 fails rather
// than reading as a thousand. Blanks around the number, a sign, a missing leading digit and an
// exponent are allowed, and 1e400, beyond double, returns false.
TEST_F(VbTest, ParseNumberReadsOnlyTheLocalesForm)
{
    const struct {
        const QLocale& locale;
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {german, "1,5", true, 1.5},
        {german, " 2,0 ", true, 2.0},
        {german, "-,5", true, -0.5},
        {german, "+3", true, 3},
        {german, "1,5E3", true, 1500},
        {german, "7e-2", true, 0.07},
        // A point is neither a decimal point nor a grouping in German: an
        // engineer's "1.5" must not become 15.
        {german, "1.5", false, 0},
        {german, "1.000", false, 0},
        {german, "1,5x", false, 0},
        {german, ",", false, 0},
        {german, "1E", false, 0},
        {german, "1e400", false, 0},
        {german, "", false, 0},
        {german, "  ", false, 0},
        {german, "abc", false, 0},
        {english, "1.5", true, 1.5},
        {english, "2.5e-3", true, 0.0025},
        {english, "1,5", false, 0},
        {english, "1,000", false, 0},
    };
    for (const auto& c : cases) {
        vb::setUserLocale(c.locale);
        // A value no row expects, so a success that never writes value fails the comparison.
        double value = -99;
        EXPECT_EQ(vb::parseNumber(QString::fromLatin1(c.text), value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

// Val takes a point even under German: it skips blanks, tabs and newlines even between digits,
// stops at the first character that cannot continue the number, accepts D as an exponent letter
// and drops an exponent with no digits, so 1,5 gives 1 and 1.2.3 gives 1.2.
TEST_F(VbTest, ValReadsTheLeadingNumberWithAPoint)
{
    vb::setUserLocale(german);
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"12abc", 12},
        {" 1 2.5", 12.5},
        {"\t7\n8", 78},
        {"1,5", 1},
        {"2.5", 2.5},
        {".5", 0.5},
        {"- 4", -4},
        {"1.2.3", 1.2},
        {"-3.5e2x", -350},
        {"2D3", 2000},
        {"1e", 1},
        {"1e+", 1},
        {"3-4", 3},
        {"-", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::Val(QString::fromLatin1(c.text)), c.expected) << c.text;
    // An exponent past the double range raises Overflow here, where parseNumber returns false.
    expectError(RuntimeError::Overflow, [] { vb::Val(QStringLiteral("1E400")); });
}

// Text must be in the locale's own number form, and empty text does not count although an Empty
// Variant does; Null and dates are not numeric.
TEST_F(VbTest, IsNumericFollowsTheLocale)
{
    vb::setUserLocale(german);
    EXPECT_TRUE(vb::IsNumeric(Variant()));
    EXPECT_TRUE(vb::IsNumeric(Variant(true)));
    EXPECT_TRUE(vb::IsNumeric(Variant(std::int16_t{3})));
    EXPECT_TRUE(vb::IsNumeric(Variant(2.5f)));
    EXPECT_TRUE(vb::IsNumeric(Variant("1,5")));
    EXPECT_FALSE(vb::IsNumeric(Variant("1.5")));
    EXPECT_FALSE(vb::IsNumeric(Variant("abc")));
    EXPECT_FALSE(vb::IsNumeric(Variant("")));
    EXPECT_FALSE(vb::IsNumeric(Variant(Variant::Null)));
    EXPECT_FALSE(vb::IsNumeric(Variant(QDateTime(QDate(2023, 2, 1), QTime(0, 0)))));
}

// The locale's short and long dates, ISO dates, times, a date with a time and surrounding blanks
// are accepted; 31 February, foreign separators, 25:00 and plain numbers are refused, whether as
// text or as a Long.
TEST_F(VbTest, IsDateReadsDatesAndTimesOfTheLocale)
{
    vb::setUserLocale(german);
    for (const char* text : {"01.02.2023", "1.2.2023", "1.2.23", "Mittwoch, 1. Februar 2023", "2023-02-01",
                             "10:30", "9:05:59", "01.02.2023 10:30", " 01.02.2023 "})
        EXPECT_TRUE(vb::IsDate(Variant(text))) << text;
    for (const char* text : {"31.02.2023", "01/02/2023", "25:00", "abc", "", "44958"})
        EXPECT_FALSE(vb::IsDate(Variant(text))) << text;
    EXPECT_TRUE(vb::IsDate(Variant(QDateTime(QDate(2023, 2, 1), QTime(0, 0)))));
    EXPECT_FALSE(vb::IsDate(Variant(44958)));
    EXPECT_FALSE(vb::IsDate(Variant(Variant::Null)));

    vb::setUserLocale(english);
    EXPECT_TRUE(vb::IsDate(Variant("2/1/2023")));
    EXPECT_TRUE(vb::IsDate(Variant("9:30 PM")));
    // In English the month comes first, so 13 is an invalid month.
    EXPECT_FALSE(vb::IsDate(Variant("13/1/2023")));
}

// A nonzero number over zero raises DivisionByZero, while 0/0 and results beyond the range of the
// operands' type raise Overflow, a Single result being checked against Single's range. Arguments
// outside a function's domain, such as a negative root or log 0, raise InvalidCall.
TEST(Checked, RefusesWhatVbRefuses)
{
    const struct {
        const char* what;
        std::function<void()> call;
        long number;
    } cases[] = {
        {"1/0 float", [] { checked::div(1.f, 0.f); }, RuntimeError::DivisionByZero},
        {"-1/0 double", [] { checked::div(-1.0, 0.0); }, RuntimeError::DivisionByZero},
        {"0/0", [] { checked::div(0.0, 0.0); }, RuntimeError::Overflow},
        {"0/0 float", [] { checked::div(0.f, 0.f); }, RuntimeError::Overflow},
        {"quotient beyond Single", [] { checked::div(1e38f, 1e-3f); }, RuntimeError::Overflow},
        {"quotient beyond Double", [] { checked::div(1e308, 1e-10); }, RuntimeError::Overflow},
        {"product beyond Single", [] { checked::mul(1e20f, 1e20f); }, RuntimeError::Overflow},
        {"product beyond Double", [] { checked::mul(1e200, 1e200); }, RuntimeError::Overflow},
        {"sum beyond Single", [] { checked::add(3e38f, 3e38f); }, RuntimeError::Overflow},
        {"difference beyond Single", [] { checked::sub(-3e38f, 3e38f); }, RuntimeError::Overflow},
        {"difference beyond Double", [] { checked::sub(-1.7e308, 1.7e308); }, RuntimeError::Overflow},
        {"root of -1", [] { checked::sqrt(-1.0); }, RuntimeError::InvalidCall},
        {"root of -1 float", [] { checked::sqrt(-1.f); }, RuntimeError::InvalidCall},
        {"log 0", [] { checked::log(0.0); }, RuntimeError::InvalidCall},
        {"log -1 float", [] { checked::log(-1.f); }, RuntimeError::InvalidCall},
        {"e^1000", [] { checked::exp(1000.0); }, RuntimeError::Overflow},
        {"e^89 float", [] { checked::exp(89.f); }, RuntimeError::Overflow},
        {"(-8)^(1/3)", [] { checked::pow(-8.0, 1.0 / 3.0); }, RuntimeError::InvalidCall},
        {"0^-1", [] { checked::pow(0.0, -1.0); }, RuntimeError::InvalidCall},
        {"10^400", [] { checked::pow(10.0, 400.0); }, RuntimeError::Overflow},
        {"10^39 float", [] { checked::pow(10.f, 39.f); }, RuntimeError::Overflow},
        {"1e39 to Single", [] { checked::single(1e39); }, RuntimeError::Overflow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectError(c.number, c.call);
    }
}

TEST(Checked, LetsEverythingElseThrough)
{
    EXPECT_EQ(checked::div(1.f, 4.f), 0.25f);
    EXPECT_EQ(checked::div(-7.0, 2.0), -3.5);
    EXPECT_EQ(checked::div(0.0, 5.0), 0.0);
    // 2^64 times 2^63 is 2^127, just under the Single maximum, so it passes.
    EXPECT_EQ(checked::mul(0x1p64f, 0x1p63f), 0x1p127f);
    EXPECT_EQ(checked::add(1.5f, 2.25f), 3.75f);
    EXPECT_EQ(checked::sqrt(0.0), 0.0);
    EXPECT_EQ(checked::sqrt(6.25f), 2.5f);
    EXPECT_EQ(checked::log(1.0), 0.0);
    // e^88 is about 1.65e38, below the Single maximum of about 3.4e38, while e^89 above was
    // refused; EXPECT_FLOAT_EQ allows a few units of rounding.
    EXPECT_FLOAT_EQ(checked::exp(88.f), 1.6516363e38f);
    EXPECT_EQ(checked::pow(-2.0, 3.0), -8.0);
    // 0^0 gives 1, and a negative base is allowed with a whole exponent.
    EXPECT_EQ(checked::pow(0.0, 0.0), 1.0);
    EXPECT_EQ(checked::pow(4.f, 0.5f), 2.f);
    // Underflow to zero is not an error.
    EXPECT_EQ(checked::single(1e-50), 0.f);
}

} // namespace
