// Running numbers, refresh and the elapsed-time column.
#include "clsFLX.h"

#include "ErrorBox.h"
#include "RuntimeError.h"
#include "vb.h"

#include <QTime>

namespace {

// One step of a 16-bit index counter.
void weiter(int& zaehler)
{
    // Checked before the step, so a counter at 32767 throws Overflow instead of leaving the 16-bit
    // range; NUMMERIEREN has no trap of its own, so the error reaches its caller's trap step.
    if (zaehler >= 32767)
        throw RuntimeError::standard(RuntimeError::Overflow);
    ++zaehler;
}

bool istDatum(const QString& text)
{
    return vb::IsDate(Variant(text));
}

} // namespace

void clsFLX::NUMMERIEREN()
{
    // Column -1 marks a missing first index column, and without it nothing is numbered.
    if (INDEXSPALTE1 == -1)
        return;
    FlexGrid& g = grid();
    int c1 = INDEXMIN1, c2 = INDEXMIN2, c3 = INDEXMIN3;
    // The inner levels run from their start to their end value and then
    // start again, stepping the next outer level, like the digits of a
    // counter; the wrap comes before the write.
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (INDEXSPALTE2 == -1) {
            g.TextMatrix(r, INDEXSPALTE1, QString::number(c1));
            weiter(c1);
        } else if (INDEXSPALTE3 == -1) {
            // Example with INDEXMIN1 1, INDEXMIN2 1 and INDEXMAX2 3: the rows get 1/1, 1/2, 1/3,
            // 2/1, since c2 reaches 4 only after a write and is reset at the next row.
            if (c2 > INDEXMAX2) {
                c2 = INDEXMIN2;
                weiter(c1);
            }
            g.TextMatrix(r, INDEXSPALTE1, QString::number(c1));
            g.TextMatrix(r, INDEXSPALTE2, QString::number(c2));
            weiter(c2);
        } else {
            if (c3 > INDEXMAX3) {
                c3 = INDEXMIN3;
                weiter(c2);
                // In the three-level case c2 is tested only here, right after it steps, so it is
                // never written above INDEXMAX2.
                if (c2 > INDEXMAX2) {
                    c2 = INDEXMIN2;
                    weiter(c1);
                }
            }
            g.TextMatrix(r, INDEXSPALTE1, QString::number(c1));
            g.TextMatrix(r, INDEXSPALTE2, QString::number(c2));
            g.TextMatrix(r, INDEXSPALTE3, QString::number(c3));
            weiter(c3);
        }
    }
}

// Text that isn't a number stays as it is; an empty pattern writes the number in its plain form.
QString clsFLX::formatiert(const QString& text, const Variant& muster)
{
    double zahl = 0;
    if (!vb::parseNumber(text, zahl))
        return text;
    const QString pattern = muster.toString();
    return pattern.isEmpty() ? vb::doubleToText(zahl) : vb::Format(zahl, pattern);
}

void clsFLX::AKTUALISIEREN()
{
    ErrorTrap trap = falle(QStringLiteral("MSFlexGrid / Aktulisieren"));
    if (!trap.step([&] { NUMMERIEREN(); }))
        return;
    int spalten = 0, erste = 0, zeilen = 0;
    if (!trap.step([&] {
            spalten = grid().Cols();
            erste = grid().FixedRows();
            zeilen = grid().Rows();
        }))
        return;

    // Only cells whose column has a format entry and whose text isn't empty are formatted; the
    // first failing step ends the whole refresh.
    for (int c = 0; c < spalten; ++c)
        for (int r = erste; r < zeilen; ++r)
            if (!trap.step([&] {
                    const ListVariant::Entry& muster = ELFORMAT_.entry(c);
                    const QString text = grid().TextMatrix(r, c);
                    if (muster && !text.isEmpty())
                        grid().TextMatrix(r, c, formatiert(text, *muster));
                }))
                return;

    int datum = -1, zeit = -1, differenz = -1;
    // Where several columns share a type, the last of them is used.
    for (int c = 0; c < spalten; ++c)
        if (!trap.step([&] {
                const double typ = spaltentyp(c);
                if (typ == 4)
                    datum = c;
                else if (typ == 5)
                    zeit = c;
                else if (typ == 6)
                    differenz = c;
            }))
            return;
    if (differenz == -1)
        return;

    // The first data row gets 0.
    if (!trap.step([&] { grid().TextMatrix(erste, differenz, QStringLiteral("0")); }))
        return;
    // Without a date or a time column no row has anything to measure.
    if (datum == -1 && zeit == -1)
        return;

    for (int i = erste + 1; i < zeilen; ++i)
        if (!trap.step([&] {
                FlexGrid& g = grid();
                int r = i - 1;
                // The reference row: the row above when EDET_ is below 0, row 1 when it is 0, and
                // when it is above 0 the last row before the run of rows sharing row i's text in
                // column EDET_. Example: with the texts A, A, B, B in rows 1 to 4, rows 2, 3 and 4
                // count from rows 1, 2 and 2.
                if (EDET_ == 0) {
                    r = 1;
                } else if (EDET_ > 0) {
                    int j = i - 1;
                    while (j > 0 && g.TextMatrix(j, EDET_) == g.TextMatrix(i, EDET_))
                        --j;
                    r = j == 0 ? 1 : j;
                }
                const auto text = [&](int row, int col) { return col == -1 ? QString() : g.TextMatrix(row, col); };
                // A row with a date and no time counts from midnight, so that
                // the difference stays in seconds.
                const auto uhrzeit = [&](int row) {
                    const QString t = text(row, zeit);
                    const bool mitternacht = zeit != -1 && datum != -1 && istDatum(text(row, datum)) && !istDatum(t);
                    return mitternacht ? QStringLiteral("00:00:00") : t;
                };
                float v = ZEITDIFFERENZ(text(r, datum), uhrzeit(r), text(i, datum), uhrzeit(i));
                // The unit is chosen only when there is a time column: seconds, or hours or
                // minutes by EDETE_. With dates alone the difference stays in days.
                if (zeit != -1) {
                    if (EDETE_ == QLatin1String("hh"))
                        v = static_cast<float>(v / 3600.0);
                    else if (EDETE_ == QLatin1String("mm"))
                        v = static_cast<float>(v / 60.0);
                }
                // A row with neither a date nor a time keeps its old cell text.
                const bool schreiben = (datum != -1 && !text(i, datum).isEmpty())
                                       || (zeit != -1 && !text(i, zeit).isEmpty());
                if (!schreiben)
                    return;
                const ListVariant::Entry& muster = ELFORMAT_.entry(differenz);
                QString wert = vb::singleToText(v);
                if (muster)
                    wert = muster->toString().isEmpty() ? wert : vb::Format(v, muster->toString());
                g.TextMatrix(i, differenz, wert);
            }))
            return;
}

float clsFLX::ZEITDIFFERENZ(const QString& DATUM1, const QString& ZEIT1, const QString& DATUM2,
                            const QString& ZEIT2)
{
    const auto tageszeit = [](const QString& text) { return Variant(text).toDate().time(); };
    // With both dates valid the result is the days between them, or, with both times valid as
    // well, the seconds from the first moment to the second. Example: one day apart, from 23:00:00
    // to 01:00:00, gives 3599 + 1 + 0 + 3600 = 7200.
    if (istDatum(DATUM1) && istDatum(DATUM2)) {
        const qint64 tage = Variant(DATUM1).toDate().date().daysTo(Variant(DATUM2).toDate().date());
        if (!(istDatum(ZEIT1) && istDatum(ZEIT2)))
            return static_cast<float>(tage);
        // Summed in single precision as the rest of the column.
        float sekunden = static_cast<float>(tageszeit(ZEIT1).secsTo(QTime(23, 59, 59)));
        sekunden += 1.0F;
        sekunden += static_cast<float>(24 * 60 * 60 * (tage - 1));
        sekunden += static_cast<float>(QTime(0, 0).secsTo(tageszeit(ZEIT2)));
        return sekunden;
    }
    // Without two valid dates, two valid times give the seconds within one day, negative when the
    // second is earlier; anything else gives 0.
    if (istDatum(ZEIT1) && istDatum(ZEIT2))
        return static_cast<float>(tageszeit(ZEIT1).secsTo(tageszeit(ZEIT2)));
    return 0;
}
