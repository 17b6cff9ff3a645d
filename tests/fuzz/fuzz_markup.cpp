// libFuzzer target of the markup reader: any text a user may type into a
// caption, a stored drawing text or a header must be read to its end (or
// its first malformed tag) without a fault, and every run must come from
// the text; the same for the plain text that titles the grid's warnings.
#include "Markup.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    qsizetype characters = 0;
    for (const MarkupRun& run : Markup::parse(text)) {
        if (run.font < 0 || run.font > 5)
            std::abort();
        characters += run.text.size();
    }
    // A character code stands for a whole tag; every other run character
    // is one of the text's.
    if (characters > text.size())
        std::abort();
    if (Markup::stripTags(text).size() > text.size())
        std::abort();
    // A box title reads the runs' characters less the symbols.
    if (Markup::plainText(text).size() > characters)
        std::abort();
    return 0;
}
