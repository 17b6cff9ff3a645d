#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// The reading phase of a measurement logger's file: finds the cycles and
// the values in them by the file's layout and hands each value, with its
// row and its position in the cycle, to a target. The file comes from
// outside, so nothing in it may crash the reader: whatever the layout can't
// take ends the reading unsuccessfully.
class Messdatei {
public:
    // How the file is laid out, from the import configuration. The
    // separators arrive decoded (a blank, a tab or the text itself).
    struct Layout {
        std::int16_t ZL = 0;  // positions per cycle
        QString KENZ1NR;      // header by count; empty: not used
        QString KENZ1KZ;      // header by marker, when there is no count
        QString TZS;          // value separator; empty: one value per line
        QString TZZ;          // cycle separator; with TZS: the whole file on one line
    };

    // Where the values go.
    class Target {
    public:
        virtual ~Target() = default;
        // The rows the target has now, caption row included.
        virtual int Rows() const = 0;
        // The value at a position of the cycle read into a row, trimmed of
        // blanks. A row the target can't take raises a run-time error,
        // which ends the reading unsuccessfully.
        virtual void write(std::int16_t row, std::int16_t position, const QString& value) = 0;
        // A damaged file: the question with OK and Cancel; true for OK.
        virtual bool askGoOn(const QString& text) = 0;
    };

    // The lines of a file: a line ends at CR or CR LF, and a break at the
    // very end adds no empty line. Bytes are read as Windows-1252.
    static QStringList lines(const QByteArray& content);

    Messdatei(QStringList lines, Layout layout);

    // Reads every cycle into the target. True when the reading ended as a
    // file ends (past its last line, or no further cycle in a one-line
    // file); false after Cancel on a question or when the file can't be
    // read by its layout. What was written stays written either way.
    bool read(Target& target);

    // The row the first cycle went into; nothing when the file ended before
    // the layout got that far (inside the header), so no row was imported.
    std::optional<std::int16_t> firstRow() const { return firstRow_; }

private:
    // A read went past the last line.
    struct FileEnd {};
    // The user chose Cancel.
    struct Cancelled {};

    void readValuePerLine(Target& target);
    void readCyclePerLine(Target& target);
    void readSingleLine(Target& target);

    QString nextLine();
    void ask(Target& target, const QString& text);
    // The row a cycle-per-line or one-line import starts on: below the
    // grid's rows, or over its only data row.
    std::int16_t appendRow(const Target& target);
    // Writes the values of one cycle; false when a separator is missing
    // behind a value that must have one. The first separator of a cycle is
    // searched without regard to letter case when firstCaseless is set.
    bool writeCycle(Target& target, const QString& cycle, std::int16_t row, bool firstCaseless);

    QStringList lines_;
    Layout layout_;
    qsizetype next_ = 0;
    std::optional<std::int16_t> firstRow_;
};
