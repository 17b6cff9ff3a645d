#include "Markup.h"

#include <array>
#include <limits>
#include <optional>

namespace {

// Codes 0x80..0x9F of Windows-1252; the five it leaves unassigned keep
// their own value, as Windows maps them.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The letters of the Greek face on the keys A..Z and a..z.
constexpr std::array<char16_t, 26> kGreekUpper = {
    0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C,
    0x039D, 0x039F, 0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396,
};
constexpr std::array<char16_t, 26> kGreekLower = {
    0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC,
    0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6,
};

// N of a tag: a whole number of zero or more, blanks around it allowed.
// Nothing for anything else. Numbers too large for an int count as the
// largest, which reaches past the end of any text.
std::optional<int> readCount(QStringView field)
{
    const QStringView digits = field.trimmed();
    if (digits.isEmpty())
        return std::nullopt;
    int value = 0;
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        const int digit = c.unicode() - u'0';
        value = value > (std::numeric_limits<int>::max() - digit) / 10 ? std::numeric_limits<int>::max()
                                                                        : value * 10 + digit;
    }
    return value;
}

struct TypeRule {
    MarkupRun::Type type;
    int font; // -1: the font of the run before
    double shift;
};

TypeRule ruleOf(const QString& tag)
{
    using T = MarkupRun::Type;
    if (tag.isEmpty())
        return {T::Plain, 2, 0};
    if (tag == QLatin1String("c"))
        return {T::Char, 2, 0};
    // Greek letters come from the text's own face, not from a symbol face
    // with its own baseline: they stand on the baseline of the text.
    if (tag == QLatin1String("g"))
        return {T::Greek, 3, 0};
    if (tag == QLatin1String("t"))
        return {T::Sub, 4, -0.35};
    if (tag == QLatin1String("h"))
        return {T::Super, 4, 0.25};
    if (tag == QLatin1String("gt"))
        return {T::GreekSub, 5, -0.35};
    if (tag == QLatin1String("gh"))
        return {T::GreekSuper, 5, 0.25};
    if (tag == QLatin1String("s"))
        return {T::Symbol, -1, -0.5};
    return {T::Other, -1, 0};
}

bool isGreek(MarkupRun::Type type)
{
    using T = MarkupRun::Type;
    return type == T::Greek || type == T::GreekSub || type == T::GreekSuper;
}

} // namespace

std::vector<MarkupRun> Markup::parse(const QString& text)
{
    std::vector<MarkupRun> runs;
    const qsizetype length = text.size();
    // Characters consumed so far, and the type of the last tag: "A" before
    // the first one, empty after a plain run (or an empty type).
    qsizetype consumed = 0;
    QString lastTag = QStringLiteral("A");
    int font = 0;
    for (;;) {
        const qsizetype open = text.indexOf(u'{', consumed);
        QString characters;
        TypeRule rule{MarkupRun::Type::Plain, 2, 0};
        if (open < 0) {
            lastTag.clear();
            characters = text.mid(consumed);
            consumed = length;
        } else if (!lastTag.isEmpty() && open > 0) {
            // The plain characters up to the tag; after a tag's run that
            // ends right at the next tag they are none.
            characters = text.mid(consumed, open - consumed);
            lastTag.clear();
            consumed = open;
        } else {
            const qsizetype comma = text.indexOf(u',', open);
            const qsizetype close = text.indexOf(u'}', open);
            if (comma < 0 || close < comma)
                break;
            lastTag = text.mid(open + 1, comma - open - 1);
            const std::optional<int> count = readCount(QStringView(text).mid(comma + 1, close - comma - 1));
            if (!count)
                break;
            rule = ruleOf(lastTag);
            if (rule.type == MarkupRun::Type::Char) {
                if (*count > 255)
                    break;
                characters = windows1252(*count);
                consumed = close + 1;
            } else {
                const qsizetype first = close + 1;
                consumed = *count > length - first ? length : first + *count;
                characters = text.mid(first, consumed - first);
            }
        }
        if (rule.font >= 0)
            font = rule.font;
        if (isGreek(rule.type))
            for (QChar& c : characters)
                c = greek(c);
        if (!characters.isEmpty() || rule.type == MarkupRun::Type::Symbol)
            runs.push_back({rule.type, characters, font, rule.shift});
        if (consumed >= length)
            break;
    }
    return runs;
}

QString Markup::stripTags(const QString& text)
{
    QString measured = text;
    for (;;) {
        const qsizetype open = measured.indexOf(u'{');
        if (open < 0)
            break;
        const qsizetype close = measured.indexOf(u'}', open);
        if (close < 0)
            break;
        measured.remove(open, close - open + 1);
    }
    return measured;
}

QString Markup::plainText(const QString& text)
{
    QString plain;
    for (const MarkupRun& run : parse(text))
        if (run.type != MarkupRun::Type::Symbol && run.type != MarkupRun::Type::Other)
            plain += run.text;
    return plain;
}

QChar Markup::windows1252(int code)
{
    if (code >= 0x80 && code <= 0x9F)
        return QChar(kWindows1252High[static_cast<std::size_t>(code - 0x80)]);
    return QChar(static_cast<char16_t>(code));
}

QChar Markup::greek(QChar latin)
{
    const char16_t c = latin.unicode();
    if (c >= u'A' && c <= u'Z')
        return QChar(kGreekUpper[static_cast<std::size_t>(c - u'A')]);
    if (c >= u'a' && c <= u'z')
        return QChar(kGreekLower[static_cast<std::size_t>(c - u'a')]);
    return latin;
}
