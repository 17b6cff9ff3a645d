#include "Messdatei.h"

#include "Markup.h"
#include "RuntimeError.h"
#include "Variant.h"

#include <cmath>
#include <utility>

namespace {

constexpr int kMaxCount = 32767;

// Trim as the measurement values are trimmed: blanks only.
QString trimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

// A line compared with a number: a number in the user's notation, blanks
// around it allowed; anything else ends the reading.
double numberOf(const QString& line)
{
    return Variant(line).toDouble();
}

// The row and cycle counters are 16-bit: one step past the largest ends the
// reading.
void countUp(std::int16_t& counter)
{
    if (counter >= kMaxCount)
        throw RuntimeError::standard(RuntimeError::Overflow);
    ++counter;
}

// Counts the cycle counter up until it equals the number read. A number
// below it, or one it never meets, would count past the largest.
void catchUp(std::int16_t& counter, double number)
{
    if (!(number >= counter && number <= kMaxCount && number == std::floor(number)))
        throw RuntimeError::standard(RuntimeError::Overflow);
    counter = static_cast<std::int16_t>(number);
}

std::int16_t sixteenBit(long long value)
{
    if (value < -32768 || value > kMaxCount)
        throw RuntimeError::standard(RuntimeError::Overflow);
    return static_cast<std::int16_t>(value);
}

} // namespace

QStringList Messdatei::lines(const QByteArray& content)
{
    QString text(content.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < content.size(); ++i)
        text[i] = Markup::windows1252(static_cast<unsigned char>(content[i]));

    QStringList result;
    qsizetype begin = 0;
    while (begin < text.size()) {
        const qsizetype cr = text.indexOf(QLatin1Char('\r'), begin);
        if (cr < 0) {
            result.append(text.mid(begin));
            break;
        }
        result.append(text.mid(begin, cr - begin));
        begin = cr + 1;
        if (begin < text.size() && text[begin] == QLatin1Char('\n'))
            ++begin;
    }
    return result;
}

Messdatei::Messdatei(QStringList lines, Layout layout) : lines_(std::move(lines)), layout_(std::move(layout)) {}

bool Messdatei::read(Target& target)
{
    next_ = 0;
    firstRow_.reset();
    try {
        if (layout_.TZS.isEmpty())
            readValuePerLine(target);
        else if (layout_.TZZ.isEmpty())
            readCyclePerLine(target);
        else
            readSingleLine(target);
        return true;
    } catch (const FileEnd&) {
        return true;
    } catch (const Cancelled&) {
        return false;
    } catch (const RuntimeError&) {
        return false;
    }
}

QString Messdatei::nextLine()
{
    if (next_ >= lines_.size())
        throw FileEnd{};
    return lines_[next_++];
}

void Messdatei::ask(Target& target, const QString& text)
{
    if (!target.askGoOn(text))
        throw Cancelled{};
}

std::int16_t Messdatei::appendRow(const Target& target)
{
    const int rows = target.Rows();
    return sixteenBit(rows == 2 ? 1 : rows);
}

// Every cycle is ZL lines: the number ZL - 1, the cycle number, the values.
// A cycle that does not begin with ZL - 1 is damaged; on OK the reading
// skips to the next line holding ZL - 1 and takes up the cycle number found
// behind it.
void Messdatei::readValuePerLine(Target& target)
{
    const int ZL = layout_.ZL;
    std::int16_t counter = 0;
    std::int16_t position = 0;
    if (!layout_.KENZ1NR.isEmpty()) {
        counter = Variant(layout_.KENZ1NR).toInt();
        const long header = static_cast<long>(counter) * ZL;
        for (long i = 0; i < header; ++i)
            nextLine();
    } else if (!layout_.KENZ1KZ.isEmpty()) {
        long before = 0;
        while (trimBlanks(nextLine()) != layout_.KENZ1KZ)
            ++before;
        if (ZL == 0)
            throw RuntimeError::standard(RuntimeError::DivisionByZero);
        // The marker is the line at position (before mod ZL) of its cycle.
        long cycles = before / ZL;
        if (before % ZL != 0 && ZL < 0)
            --cycles;
        counter = sixteenBit(cycles);
        position = sixteenBit(before - cycles * ZL + 1);
    }

    std::int16_t row = sixteenBit(target.Rows() - 1);
    firstRow_ = row;
    for (;;) {
        // On a grid with a single data row the first cycle keeps the
        // header's position.
        if (row > 1)
            position = 0;
        while (position < ZL) {
            QString line = nextLine();
            if (position == 0 && numberOf(line) != ZL - 1) {
                ask(target, row == *firstRow_
                                ? QStringLiteral("Elektronikvorgaben passen nicht zur Struktur der Elektronikdatei!")
                                : QStringLiteral("ZyklusNr. ") + QString::number(counter - 1)
                                      + QStringLiteral(" der Elektronikdatei ist beschädigt!"));
                countUp(counter);
                // The damage shows in the cycle after the damaged one: the
                // next good cycle takes the damaged one's row.
                if (row > 1)
                    --row;
                while (numberOf(nextLine()) != ZL - 1) {
                }
                position = 1;
                line = nextLine();
                catchUp(counter, numberOf(line));
            }
            if (position == 1) {
                const double number = numberOf(line);
                if (number != counter) {
                    ask(target, QStringLiteral("Es fehlen ein oder mehrere Zyklen nach ZyklusNr. ")
                                    + QString::number(counter - 1) + QStringLiteral(" !"));
                    catchUp(counter, number);
                }
            }
            target.write(row, position, trimBlanks(line));
            ++position;
        }
        countUp(row);
        countUp(counter);
    }
}

void Messdatei::readCyclePerLine(Target& target)
{
    if (!layout_.KENZ1NR.isEmpty()) {
        const std::int16_t header = Variant(layout_.KENZ1NR).toInt();
        for (int i = 0; i < header; ++i)
            nextLine();
    } else if (!layout_.KENZ1KZ.isEmpty()) {
        while (!nextLine().contains(layout_.KENZ1KZ)) {
        }
    }
    std::int16_t counter = 0;
    std::int16_t row = appendRow(target);
    firstRow_ = row;
    for (;;) {
        const QString line = nextLine();
        if (layout_.ZL > 1 && !line.contains(layout_.TZS))
            throw RuntimeError::standard(RuntimeError::InvalidCall);
        if (!writeCycle(target, line, row, false)) {
            ask(target, QStringLiteral("ZyklusNr. ") + QString::number(counter) + QStringLiteral(" ist beschädigt!"));
            // The next line takes the damaged one's row.
            --row;
        }
        countUp(row);
        countUp(counter);
    }
}

// The file's first line holds every cycle, each closed by TZZ; a header
// count skips that many cycles, a header marker ends one character before
// the first cycle.
void Messdatei::readSingleLine(Target& target)
{
    const QString line = nextLine();
    const QString& TZZ = layout_.TZZ;
    std::int16_t counter = 0;
    qsizetype start = 0;
    if (!layout_.KENZ1NR.isEmpty()) {
        counter = Variant(layout_.KENZ1NR).toInt();
        qsizetype found = 0;
        for (int i = 0; i < counter; ++i) {
            found = line.indexOf(TZZ, i == 0 ? 0 : found + TZZ.size());
            // The line ends inside the header: there is no cycle to import.
            if (found < 0)
                return;
        }
        start = found + TZZ.size();
    } else if (!layout_.KENZ1KZ.isEmpty()) {
        const qsizetype found = line.indexOf(layout_.KENZ1KZ);
        if (found < 0)
            return;
        start = found + layout_.KENZ1KZ.size() + 1;
    }

    std::int16_t row = appendRow(target);
    firstRow_ = row;
    for (;;) {
        const qsizetype end = line.indexOf(TZZ, start + 1);
        if (end < 0)
            return;
        if (!writeCycle(target, line.mid(start, end - start), row, true)) {
            ask(target, QStringLiteral("ZyklusNr. ") + QString::number(counter) + QStringLiteral(" ist beschädigt!"));
            --row;
        }
        start = end + TZZ.size();
        countUp(row);
        countUp(counter);
    }
}

// Position 0 runs from the start to the first separator, a middle position
// from behind the one before to the next, the last position from behind the
// one before to the end. A cycle of one value has it behind the first
// separator's length of characters.
bool Messdatei::writeCycle(Target& target, const QString& cycle, std::int16_t row, bool firstCaseless)
{
    const QString& TZS = layout_.TZS;
    qsizetype start = 0;
    for (std::int16_t position = 0; position < layout_.ZL; ++position) {
        QString value;
        if (position == layout_.ZL - 1) {
            value = cycle.mid(layout_.ZL == 1 ? TZS.size() : start);
        } else {
            const Qt::CaseSensitivity cs = position == 0 && firstCaseless ? Qt::CaseInsensitive : Qt::CaseSensitive;
            const qsizetype separator = cycle.indexOf(TZS, start, cs);
            if (separator < 0)
                return false;
            value = cycle.mid(start, separator - start);
            start = separator + TZS.size();
        }
        target.write(row, position, trimBlanks(value));
    }
    return true;
}
