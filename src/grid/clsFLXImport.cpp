// Import of measurement files and the row filter.

#include "clsFLX.h"

#include "Dialogs.h"
#include "ErrorBox.h"
#include "FlexGrid.h"
#include "Messdatei.h"
#include "RuntimeError.h"
#include "clsDATEN.h"
#include "vb.h"

#include <QApplication>
#include <QFile>
#include <QScopeGuard>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

const QString kImportTitle = QStringLiteral("MSFlexGrid / Importieren");
const QString kFilterTitle = QStringLiteral("MSFlexGrid / Zeilenfilter");
// The preset tables are named after the program's short name.
const QString kPresetTables = QStringLiteral("OXA");

// One imported quantity of a configuration: the position in the cycle it
// takes its value from, the grid column it goes into and its conversion.
struct Eintrag {
    QString SPALTE;
    Variant POSITION;
    QString PRAEFIX;
    QString SUFFIX;
    float FAKTOR = 0;
    // Read with the entry, not applied: the grid's own column formats apply
    // at the refresh.
    QString FORMAT;
    // The grid column: the last whose import key is SPALTE, else column 0.
    int spalte = 0;
    // Neither the date nor the time column: its decimal marks are numbers'.
    bool zahlen = true;
};

// The grid as the reader fills it: a value goes into the target column of
// every entry that asks for its position, and a value for the row just
// below the last makes the grid one row longer.
class Ziel : public Messdatei::Target {
public:
    Ziel(FlexGrid& grid, const std::vector<Eintrag>& eintraege) : grid_(grid), eintraege_(eintraege) {}

    int Rows() const override { return grid_.Rows(); }

    void write(std::int16_t row, std::int16_t position, const QString& value) override
    {
        for (const Eintrag& e : eintraege_) {
            if (e.POSITION.isEmpty() || e.POSITION.toDouble() != position)
                continue;
            if (grid_.Rows() == row)
                grid_.Rows(row + 1);
            grid_.TextMatrix(row, e.spalte, value);
        }
    }

    bool askGoOn(const QString& text) override
    {
        return Dialogs::current().msgBox(text, Dialogs::OKCancel, Dialogs::Exclamation, kImportTitle) == Dialogs::OK;
    }

private:
    FlexGrid& grid_;
    const std::vector<Eintrag>& eintraege_;
};

QString separator(const QString& text)
{
    if (text == QLatin1String("<BLANK>"))
        return QStringLiteral(" ");
    if (text == QLatin1String("<TAB>"))
        return QStringLiteral("\t");
    return text;
}

// Applies f to the text of every imported row of a column.
template <typename F>
void eachText(FlexGrid& grid, int from, int column, F f)
{
    for (int row = from; row < grid.Rows(); ++row)
        grid.TextMatrix(row, column, f(grid.TextMatrix(row, column)));
}

// The three fields of a date or a time (day, month, year or hours,
// minutes, seconds), two characters each, are cut from their places in each
// text of the column and joined by mark. A place the pattern lacks (-1)
// brings the message and leaves the texts as they are.
void rearrange(FlexGrid& grid, int from, int column, const std::array<qsizetype, 3>& places, const QString& mark,
               const QString& message)
{
    if (places[0] < 0 || places[1] < 0 || places[2] < 0) {
        Dialogs::current().msgBox(message, Dialogs::OKOnly, Dialogs::Exclamation, kImportTitle);
        return;
    }
    if (column < 0)
        return;
    eachText(grid, from, column, [&](const QString& text) {
        return text.mid(places[0], 2) + mark + text.mid(places[1], 2) + mark + text.mid(places[2], 2);
    });
}

// The finishing steps over the imported rows: prefix and suffix, date,
// time, leading decimal mark, decimal mark, scale factor. Numbers are left
// with the user's decimal separator, which the refresh reads them by.
void finish(FlexGrid& grid, int from, const std::vector<Eintrag>& eintraege, const QString& DATUM,
            const QString& UHRZEIT, int DATUMSSPALTE, int UHRZEITSPALTE)
{
    for (const Eintrag& e : eintraege) {
        eachText(grid, from, e.spalte, [&](QString text) {
            if (text.size() > e.PRAEFIX.size())
                text.remove(0, e.PRAEFIX.size());
            if (text.size() > e.SUFFIX.size())
                text.chop(e.SUFFIX.size());
            return text;
        });
    }
    if (!DATUM.isEmpty()) {
        // A four-digit year gives its last two digits.
        const qsizetype fourDigits = DATUM.indexOf(QLatin1String("JJJJ"));
        rearrange(grid, from, DATUMSSPALTE,
                  {DATUM.indexOf(QLatin1String("TT")), DATUM.indexOf(QLatin1String("MM")),
                   fourDigits >= 0 ? fourDigits + 2 : DATUM.indexOf(QLatin1String("JJ"))},
                  QStringLiteral("."),
                  QStringLiteral("Es wurde für diese Konfiguration ein ungültiges Datumsformat im Menü "
                                 "Elektronikvorgaben eingegeben!"));
    }
    if (!UHRZEIT.isEmpty())
        rearrange(grid, from, UHRZEITSPALTE,
                  {UHRZEIT.indexOf(QLatin1String("hh")), UHRZEIT.indexOf(QLatin1String("mm")),
                   UHRZEIT.indexOf(QLatin1String("ss"))},
                  QStringLiteral(":"),
                  QStringLiteral("Es wurde für diese Konfiguration ein ungültiges Zeitformat im Menü "
                                 "Elektronikvorgaben eingegeben!"));

    const QString decimal = vb::userLocale().decimalPoint();
    for (const Eintrag& e : eintraege) {
        eachText(grid, from, e.spalte, [&](QString text) {
            if (text.startsWith(QLatin1String("-.")) || text.startsWith(QLatin1String("-,")))
                text = QStringLiteral("-0") + decimal + text.mid(2);
            if (text.startsWith(QLatin1Char('.')) || text.startsWith(QLatin1Char(',')))
                text = QStringLiteral("0") + decimal + text.mid(1);
            return text;
        });
    }
    // A logger writes its decimal mark as a point or a comma: a number
    // written with either gets the user's separator.
    for (const Eintrag& e : eintraege) {
        if (!e.zahlen)
            continue;
        eachText(grid, from, e.spalte, [&](const QString& text) {
            qsizetype mark = 0;
            while (mark < text.size() && text[mark] != QLatin1Char('.') && text[mark] != QLatin1Char(','))
                ++mark;
            if (mark == text.size())
                return text;
            QString local = text;
            local.replace(mark, 1, decimal);
            double ignored = 0;
            return vb::parseNumber(local, ignored) ? local : text;
        });
    }
    for (const Eintrag& e : eintraege) {
        if (e.FAKTOR == 1)
            continue;
        eachText(grid, from, e.spalte, [&](const QString& text) {
            const float product = vb::CSng(static_cast<double>(Variant(text).toSingle()) * e.FAKTOR);
            return vb::singleToText(vb::CSng(vb::roundHalfEven(product, 3)));
        });
    }
}

// A number the user types, rounded down; nothing for anything else,
// Cancel included. A number beyond any row is an overflow.
std::optional<std::int32_t> askNumber(const QString& prompt, const QString& defaultText)
{
    const std::optional<QString> answer = Dialogs::current().inputBox(prompt, QStringLiteral("Zeilenfilter"),
                                                                      defaultText);
    double number = 0;
    if (!answer || !vb::parseNumber(*answer, number))
        return std::nullopt;
    return vb::CLng(std::floor(number));
}

bool askAgain(const QString& message)
{
    return Dialogs::current().msgBox(message, Dialogs::OKCancel, Dialogs::Exclamation, kFilterTitle) == Dialogs::OK;
}

} // namespace

bool clsFLX::IMPORTIEREN(const QString& AKVK, const QString& DATEI)
{
    // The import shows no error box: whatever fails ends it with False.
    try {
        FlexGrid& grid = this->grid();
        if (!grid.Enabled())
            return false;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });

        // The configuration, found by its name. A name without a row reads
        // as key 0; a value the accessor can't read has been warned about.
        Messdatei::Layout layout;
        QString DATUM, UHRZEIT, TZS, TZZ;
        clsDATEN vorgaben;
        vorgaben.EBOV(true);
        vorgaben.ETABELLE(kPresetTables + QStringLiteral("_VE1"));
        vorgaben.ESPID(QString());
        vorgaben.ESPK1(QStringLiteral("AKVK"));
        vorgaben.ESPK1W(AKVK);
        std::int32_t IDK = 0;
        if (!vorgaben.DTVL(QStringLiteral("IDK"), IDK))
            return false;
        vorgaben.ESPK1(QString());
        vorgaben.ESPK1W(QString());
        vorgaben.ESPID(QStringLiteral("IDK"));
        vorgaben.ESPIDW(IDK);
        if (!vorgaben.DTVI(QStringLiteral("ZL"), layout.ZL) || !vorgaben.DTVT(QStringLiteral("DATUM"), DATUM)
            || !vorgaben.DTVT(QStringLiteral("UHRZEIT"), UHRZEIT)
            || !vorgaben.DTVT(QStringLiteral("KENZ1NR"), layout.KENZ1NR)
            || !vorgaben.DTVT(QStringLiteral("KENZ1KZ"), layout.KENZ1KZ) || !vorgaben.DTVT(QStringLiteral("TZS"), TZS)
            || !vorgaben.DTVT(QStringLiteral("TZZ"), TZZ))
            return false;

        // Its entries, by their numbers.
        clsDATEN eintraege;
        eintraege.EBOV(true);
        eintraege.ETABELLE(kPresetTables + QStringLiteral("_VE2"));
        eintraege.ESPID(QStringLiteral("IDK"));
        eintraege.ESPIDW(IDK);
        std::int16_t MINI = 0, MAXI = 0, AN = 0;
        eintraege.INDEX(MINI, MAXI, AN, {QStringLiteral("MNR")});
        std::vector<Eintrag> E;
        for (int MNR = MINI; MNR <= MAXI; ++MNR) {
            const SPI keys{QStringLiteral("MNR"), Variant(static_cast<std::int16_t>(MNR))};
            Eintrag e;
            if (!eintraege.DTVT(QStringLiteral("SPALTE"), e.SPALTE, keys)
                || !eintraege.DTVV(QStringLiteral("POSITION"), e.POSITION, keys)
                || !eintraege.DTVT(QStringLiteral("PRAEFIX"), e.PRAEFIX, keys)
                || !eintraege.DTVT(QStringLiteral("SUFFIX"), e.SUFFIX, keys)
                || !eintraege.DTVS(QStringLiteral("FAKTOR"), e.FAKTOR, keys)
                || !eintraege.DTVT(QStringLiteral("FORMAT"), e.FORMAT, keys))
                return false;
            E.push_back(e);
        }
        if (static_cast<int>(E.size()) > AN)
            E.resize(static_cast<std::size_t>(std::max<int>(AN, 0)));
        for (Eintrag& e : E) {
            for (int c = 0; c < grid.Cols(); ++c) {
                if (ELSELEK_(c).toString() == e.SPALTE)
                    e.spalte = c;
            }
            const double typ = spaltentyp(e.spalte);
            e.zahlen = typ != 4 && typ != 5;
        }
        layout.TZS = separator(TZS);
        layout.TZZ = separator(TZZ);

        // The whole file is read at once and closed at once.
        QFile file(DATEI);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray content = file.readAll();
        const bool readable = file.error() == QFileDevice::NoError;
        file.close();
        if (!readable)
            return false;

        Messdatei messdatei(Messdatei::lines(content), layout);
        Ziel ziel(grid, E);
        if (!messdatei.read(ziel))
            return false;
        const std::optional<std::int16_t> first = messdatei.firstRow();
        finish(grid, first ? *first : grid.Rows(), E, DATUM, UHRZEIT, DATUMSSPALTE, UHRZEITSPALTE);
        AKTUALISIEREN();
        NUMMERIEREN();
        return true;
    } catch (const RuntimeError&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void clsFLX::ZEILENFILTER()
{
    ErrorTrap trap = falle(kFilterTitle);
    std::optional<std::int32_t> F, L, C;
    if (!trap.must([&] {
            while (!(F = askNumber(QStringLiteral("Erste Zeile: "), QStringLiteral("0"))))
                if (!askAgain(QStringLiteral("Ungültige Angabe für die Nummer der ersten Zeile!")))
                    return;
        })
        || !F)
        return;
    if (!trap.must([&] {
            const QString last = QString::number(grid().Rows() - 2);
            while (!(L = askNumber(QStringLiteral("Letzte Zeile: "), last)))
                if (!askAgain(QStringLiteral("Ungültige Angabe für die Nummer der letzten Zeile!")))
                    return;
        })
        || !L)
        return;
    const std::int64_t span = static_cast<std::int64_t>(*L) - *F;
    if (!trap.must([&] {
            for (;;) {
                C = askNumber(QStringLiteral("Reduzierte Zeilenanzahl: "), QString::number(span));
                if (C && *C >= 1 && *C <= span)
                    return;
                C.reset();
                if (!askAgain(QStringLiteral("Ungültige Angabe für die Nummer der letzten Zeile!")))
                    return;
            }
        })
        || !C)
        return;

    // Every s-th row stays, counted from row 0.
    const auto s = static_cast<std::int64_t>(vb::roundHalfEven(static_cast<double>(span) / *C));
    for (std::int64_t row = *L; row >= *F; --row) {
        if (row % s == 0)
            continue;
        if (!trap.step([&] { grid().RemoveItem(static_cast<int>(row)); }))
            return;
    }
    if (!trap.step([&] { AKTUALISIEREN(); }))
        return;
    trap.step([&] { NUMMERIEREN(); });
}
