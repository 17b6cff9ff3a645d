#pragma once

#include <QString>
#include <vector>

// One run of a text in markup: characters drawn in one font with one
// baseline shift.
struct MarkupRun {
    enum class Type {
        Plain,      // text outside tags, or after a tag's run
        Char,       // {c,N}: the one character with code N
        Greek,      // {g,N}
        Sub,        // {t,N}
        Super,      // {h,N}
        GreekSub,   // {gt,N}
        GreekSuper, // {gh,N}
        Symbol,     // {s,N}: a point symbol chosen by the run's leading number
        Other,      // a type the markup does not define
    };

    Type type = Type::Plain;
    // The characters as they are drawn: Greek runs in Greek letters, a
    // character code as its character. A symbol run keeps its characters,
    // whose leading number chooses the symbol.
    QString text;
    // The markup font the run is drawn in (0 the caller's own font, 2 plain,
    // 3 Greek, 4 reduced, 5 reduced Greek). Symbol and Other runs keep the
    // font of the run before them, 0 when they come first.
    int font = 0;
    // Baseline shift as a fraction of the height of the run's font,
    // positive upwards.
    double shift = 0;

    bool operator==(const MarkupRun&) const = default;
};

// The one reader of the text markup: "{" type "," N "}" styles the N
// characters after the tag. Drawn texts, table cells, page headers and grid
// captions are all read here.
class Markup {
public:
    // The runs of a text, in order. Empty runs are left out, except symbol
    // runs, whose empty text still chooses symbol 0. A malformed tag (no ","
    // after its "{", its first "}" not after that ",", N not a whole number
    // of zero or more, a character code above 255) ends the text quietly:
    // the runs before it stand.
    static std::vector<MarkupRun> parse(const QString& text);

    // The text as it is measured: the first "{" and everything up to and
    // including the first "}" after it are cut out, again and again, until
    // no "{" is left or one has no "}" after it.
    static QString stripTags(const QString& text);

    // The text as it reads without its styles, for a place that shows no
    // markup (a box title): the characters of its runs in order, Greek
    // letters and coded characters as drawn, point symbols left out.
    static QString plainText(const QString& text);

    // The character of a Windows-1252 code (0..255).
    static QChar windows1252(int code);

    // The Greek letter that the Greek face shows for a Latin letter
    // (a → α, J → ϑ); any other character stays as it is.
    static QChar greek(QChar latin);
};
