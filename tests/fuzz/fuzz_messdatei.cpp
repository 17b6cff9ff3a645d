// Feeds the measurement-file reader files it has never seen, in every
// layout, header kind and answer to its questions. The first five bytes
// choose the layout and the grid; the rest is the file.

#include "Messdatei.h"
#include "RuntimeError.h"
#include "vb.h"

#include <QLocale>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// A grid that takes values into the positions its entries ask for and grows
// by one row when a value goes into the row just below its last, as the
// grid's import does; a row further below is refused.
class Grid : public Messdatei::Target {
public:
    Grid(int rows, std::uint8_t wanted, std::uint8_t answers, std::int16_t ZL)
        : rows_(rows), wanted_(wanted), answers_(answers), ZL_(ZL)
    {
    }

    int Rows() const override { return rows_; }

    void write(std::int16_t row, std::int16_t position, const QString& value) override
    {
        check(row >= 0);
        // Position 1 follows a resynchronised cycle even when ZL is 1.
        check(position >= 0 && position < std::max<int>(ZL_, 2));
        check(!value.startsWith(QLatin1Char(' ')) && !value.endsWith(QLatin1Char(' ')));
        if (!(wanted_ & (1u << (position % 8))))
            return;
        if (row > rows_)
            throw RuntimeError::standard(RuntimeError::Subscript);
        if (row == rows_)
            ++rows_;
    }

    bool askGoOn(const QString& text) override
    {
        check(!text.isEmpty());
        return answers_ & (1u << (questions_++ % 8));
    }

private:
    int rows_;
    std::uint8_t wanted_;
    std::uint8_t answers_;
    std::int16_t ZL_;
    unsigned questions_ = 0;
};

const std::array<QString, 4> kValueSeparators = {QStringLiteral(";"), QStringLiteral(" "), QStringLiteral("\t"),
                                                 QStringLiteral("aB")};
const std::array<QString, 4> kCycleSeparators = {QStringLiteral("|"), QStringLiteral("#"), QStringLiteral("xY"),
                                                 QStringLiteral(";")};
const std::array<QString, 4> kHeaderCounts = {QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("-1"),
                                              QStringLiteral("x")};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 5)
        return 0;
    const std::uint8_t shape = data[0];
    vb::setUserLocale(shape & 0x80 ? QLocale(QLocale::German, QLocale::Germany)
                                   : QLocale(QLocale::English, QLocale::UnitedStates));

    Messdatei::Layout layout;
    layout.ZL = static_cast<std::int8_t>(data[1]);
    switch (shape & 0x03) {
    case 1: layout.KENZ1NR = kHeaderCounts[(shape >> 2) & 0x03]; break;
    case 2: layout.KENZ1KZ = QStringLiteral("#"); break;
    default: break;
    }
    switch ((shape >> 4) & 0x03) {
    case 1: layout.TZS = kValueSeparators[(shape >> 2) & 0x03]; break;
    case 2:
        layout.TZS = kValueSeparators[(shape >> 2) & 0x03];
        layout.TZZ = kCycleSeparators[(shape >> 6) & 0x01 ? 2 : (data[4] & 0x03)];
        break;
    case 3: layout.TZZ = kCycleSeparators[data[4] & 0x03]; break;
    default: break;
    }

    const QByteArray content(reinterpret_cast<const char*>(data + 5), static_cast<qsizetype>(size - 5));
    const QStringList lines = Messdatei::lines(content);
    for (const QString& line : lines)
        check(!line.contains(QLatin1Char('\r')));

    const int rows = 1 + data[4] % 5;
    Grid grid(rows, data[2], data[3], layout.ZL);
    Messdatei file(lines, layout);
    const bool read = file.read(grid);
    if (read && file.firstRow())
        check(*file.firstRow() >= 0);
    return 0;
}
