/*
 * Checks how Markup reads texts carrying {type,N} tags. parse splits a text into runs, each with a
 * type, text, font number and shift. stripTags gives the text used for measuring, plainText gives
 * readable text, and two helpers map single characters. The cases show that a tag covers the next
 * N characters, after which text falls back to Plain in font 2. A malformed tag ends parsing
 * quietly, keeping the runs found so far.
 */
#include "Markup.h"

#include <gtest/gtest.h>

namespace {

using T = MarkupRun::Type;

// Dumps every run with its type as a number, so a failing comparison shows the whole split.
std::string show(const std::vector<MarkupRun>& runs)
{
    std::string text;
    for (const MarkupRun& run : runs)
        text += "[" + std::to_string(static_cast<int>(run.type)) + " \"" + run.text.toStdString() + "\" font "
                + std::to_string(run.font) + " shift " + std::to_string(run.shift) + "]";
    return text;
}

struct Case {
    const char* name;
    QString text;
    std::vector<MarkupRun> runs;
};

// Other and Symbol runs keep the font in effect before them. That font is 0 at the start and 2
// after plain text. It is also 2 after a tag followed by an empty plain gap, which yields no run
// of its own. A {c,N} tag reads N as a character code, not a count.
TEST(Markup, SplitsTextsIntoRunsWithTheirFontsAndShifts)
{
    // '"m{h,9}23"' asks for 9 characters but only 2 remain, so the run is "23". '"a{h}b,1}c"'
    // stops because its first '}' comes before the comma.
    const Case cases[] = {
        {"plain text", QStringLiteral("H = 5 m"), {{T::Plain, QStringLiteral("H = 5 m"), 2, 0}}},
        {"Greek letter, on the baseline",
         QStringLiteral("{g,1}a = "),
         {{T::Greek, QStringLiteral("α"), 3, 0}, {T::Plain, QStringLiteral(" = "), 2, 0}}},
        {"superscript unit",
         QStringLiteral("kN/m{h,1}2"),
         {{T::Plain, QStringLiteral("kN/m"), 2, 0}, {T::Super, QStringLiteral("2"), 4, 0.25}}},
        {"a comma inside a run is text",
         QStringLiteral("K{t,6}ah,min = "),
         {{T::Plain, QStringLiteral("K"), 2, 0},
          {T::Sub, QStringLiteral("ah,min"), 4, -0.35},
          {T::Plain, QStringLiteral(" = "), 2, 0}}},
        {"Greek subscript",
         QStringLiteral("f{gt,1}g = "),
         {{T::Plain, QStringLiteral("f"), 2, 0},
          {T::GreekSub, QStringLiteral("γ"), 5, -0.35},
          {T::Plain, QStringLiteral(" = "), 2, 0}}},
        {"Greek superscript",
         QStringLiteral("x{gh,2}Dw"),
         {{T::Plain, QStringLiteral("x"), 2, 0}, {T::GreekSuper, QStringLiteral("Δω"), 5, 0.25}}},
        {"character code, then the rest plain",
         QStringLiteral("{c,176}C"),
         {{T::Char, QStringLiteral("°"), 2, 0}, {T::Plain, QStringLiteral("C"), 2, 0}}},
        {"character codes of Windows-1252",
         QStringLiteral("{c,128}{c,150}{c,181}"),
         {{T::Char, QStringLiteral("€"), 2, 0}, {T::Char, QStringLiteral("–"), 2, 0}, {T::Char, QStringLiteral("µ"), 2, 0}}},
        {"N cut at the end of the text",
         QStringLiteral("m{h,9}23"),
         {{T::Plain, QStringLiteral("m"), 2, 0}, {T::Super, QStringLiteral("23"), 4, 0.25}}},
        {"blanks around N",
         QStringLiteral("{t, 2 }abc"),
         {{T::Sub, QStringLiteral("ab"), 4, -0.35}, {T::Plain, QStringLiteral("c"), 2, 0}}},
        {"unknown type first: the caller's font",
         QStringLiteral("{x,2}abc"),
         {{T::Other, QStringLiteral("ab"), 0, 0}, {T::Plain, QStringLiteral("c"), 2, 0}}},
        {"unknown type after another tag: the plain font of the empty run between",
         QStringLiteral("{h,1}2{X,1}y"),
         {{T::Super, QStringLiteral("2"), 4, 0.25}, {T::Other, QStringLiteral("y"), 2, 0}}},
        {"point symbol",
         QStringLiteral("{s,1}3 Messung"),
         {{T::Symbol, QStringLiteral("3"), 0, -0.5}, {T::Plain, QStringLiteral(" Messung"), 2, 0}}},
        {"an empty symbol run still chooses symbol 0",
         QStringLiteral("a{s,0}b"),
         {{T::Plain, QStringLiteral("a"), 2, 0}, {T::Symbol, QString(), 2, -0.5}, {T::Plain, QStringLiteral("b"), 2, 0}}},
        {"upper case types are unknown",
         QStringLiteral("{G,1}a"),
         {{T::Other, QStringLiteral("a"), 0, 0}}},
        {"braces inside a run are text",
         QStringLiteral("{h,3}{a}"),
         {{T::Super, QStringLiteral("{a}"), 4, 0.25}}},
        {"no comma after the brace: ends quietly",
         QStringLiteral("Wert {ohne Komma}"),
         {{T::Plain, QStringLiteral("Wert "), 2, 0}}},
        {"N negative: ends quietly", QStringLiteral("a{h,-1}2"), {{T::Plain, QStringLiteral("a"), 2, 0}}},
        {"N not a number: ends quietly", QStringLiteral("a{h,x}2"), {{T::Plain, QStringLiteral("a"), 2, 0}}},
        {"N not whole: ends quietly", QStringLiteral("a{h,1.5}2"), {{T::Plain, QStringLiteral("a"), 2, 0}}},
        {"N empty: ends quietly", QStringLiteral("a{h,}2"), {{T::Plain, QStringLiteral("a"), 2, 0}}},
        {"a tag without a closing brace: ends quietly", QStringLiteral("a{h,1"), {{T::Plain, QStringLiteral("a"), 2, 0}}},
        {"the first closing brace before the comma: ends quietly",
         QStringLiteral("a{h}b,1}c"),
         {{T::Plain, QStringLiteral("a"), 2, 0}}},
        {"a character code beyond 255: ends quietly",
         QStringLiteral("a{c,256}b"),
         {{T::Plain, QStringLiteral("a"), 2, 0}}},
        {"a huge N reaches the end", QStringLiteral("{h,99999999999999}ab"), {{T::Super, QStringLiteral("ab"), 4, 0.25}}},
        {"empty text", QString(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<MarkupRun> runs = Markup::parse(c.text);
        EXPECT_EQ(runs, c.runs) << show(runs);
    }
}

// stripTags removes each '{' up to the next '}' but keeps the covered characters, so "kN/m{h,1}2"
// measures as "kN/m2". It ignores N, so braces inside a run are removed too, and a {c,…} tag adds
// no character.
TEST(Markup, MeasuresTextsWithTheirTagsCutOut)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("kN/m{h,1}2"), QStringLiteral("kN/m2")},
        {QStringLiteral("{g,1}a = {c,176}"), QStringLiteral("a = ")},
        // A "{" without "}" after it stays, with everything after it.
        {QStringLiteral("a{g,1}b{c,1"), QStringLiteral("ab{c,1")},
        // A brace inside a run is cut out like a tag.
        {QStringLiteral("{h,3}{a}x"), QStringLiteral("x")},
        {QStringLiteral("plain"), QStringLiteral("plain")},
    };
    for (const auto& [text, measured] : cases)
        EXPECT_EQ(Markup::stripTags(text), measured) << text.toStdString();
}

// plainText maps Greek runs to their letters and keeps super- and subscript text as it is. It
// turns {c,176} into its character and drops symbol runs together with their covered text.
TEST(Markup, ReadsAsPlainTextWhereNoMarkupIsShown)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("{g,1}f"), QStringLiteral("φ")},
        {QStringLiteral("{g,1}g{t,1}z"), QStringLiteral("γz")},
        {QStringLiteral("kN/m{h,1}3"), QStringLiteral("kN/m3")},
        {QStringLiteral("{c,176}"), QStringLiteral("°")},
        {QStringLiteral("{s,1}1 Punkt"), QStringLiteral(" Punkt")},
        {QStringLiteral("plain"), QStringLiteral("plain")},
    };
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(Markup::plainText(text), plain) << text.toStdString();
}

// greek maps letters and passes digits through unchanged. windows1252 maps the range 0x80–0x9F,
// leaves 0x81 as itself, and returns ASCII and codes from 0xA0 up unchanged.
TEST(Markup, MapsTheGreekFaceAndWindows1252)
{
    EXPECT_EQ(Markup::greek(u'a'), QChar(u'α'));
    EXPECT_EQ(Markup::greek(u'f'), QChar(u'φ'));
    EXPECT_EQ(Markup::greek(u'J'), QChar(u'ϑ'));
    EXPECT_EQ(Markup::greek(u'w'), QChar(u'ω'));
    EXPECT_EQ(Markup::greek(u'D'), QChar(u'Δ'));
    EXPECT_EQ(Markup::greek(u'1'), QChar(u'1'));
    EXPECT_EQ(Markup::windows1252(0x80), QChar(0x20AC));
    EXPECT_EQ(Markup::windows1252(0x81), QChar(0x81));
    EXPECT_EQ(Markup::windows1252(0x9F), QChar(0x0178));
    EXPECT_EQ(Markup::windows1252(0xB2), QChar(u'²'));
    EXPECT_EQ(Markup::windows1252(65), QChar(u'A'));
}

} // namespace
