// Import of measurement files into a grid by a configuration of the preset
// database.
#include "Connection.h"
#include "GridWindow.h"
#include "Messdatei.h"
#include "TempDatabase.h"
#include "TestRunContext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// How a configuration lays out its file; empty texts are stored as Null.
// Four values to a cycle, one to a line, unless told otherwise.
struct Aufbau {
    int ZL = 4;
    QString TZS, TZZ, KENZ1NR, KENZ1KZ, DATUM, UHRZEIT;

    Aufbau& zl(int value) { return ZL = value, *this; }
    Aufbau& tzs(const QString& value) { return TZS = value, *this; }
    Aufbau& tzz(const QString& value) { return TZZ = value, *this; }
    Aufbau& kenz1nr(const QString& value) { return KENZ1NR = value, *this; }
    Aufbau& kenz1kz(const QString& value) { return KENZ1KZ = value, *this; }
    Aufbau& datum(const QString& value) { return DATUM = value, *this; }
    Aufbau& uhrzeit(const QString& value) { return UHRZEIT = value, *this; }
};

Variant textOrNull(const QString& text)
{
    return text.isEmpty() ? Variant(Variant::Null) : Variant(text);
}

// A grid of three value columns with the import keys A, B and C and one
// data row, a work copy and a preset database; the configuration "LOGGER"
// has the key 1.
class ImportTest : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        cnn.open(work.path());
        cnnV.open(presets.path());
        context.connectionX = &cnn;
        context.connectionX_V = &cnnV;
        // Not a development folder, which would read the presets from the
        // work copy.
        context.folder = QStringLiteral("/opt/oxa/bin");
        grid().Cols(3);
        window.bind();
        window.flx->ELSB(ListVariant::list({20, 20, 20}));
        window.flx->ELSELEK(ListVariant::list({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    }

    void TearDown() override
    {
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass stays after the import";
        GridTest::TearDown();
    }

    FlexGrid& grid() { return *window.msgFLX; }

    void configure(const Aufbau& a)
    {
        cnnV.execute(QStringLiteral("INSERT INTO OXA_VE1 (IDK, AKVK, ZL, DATUM, UHRZEIT, KENZ1NR, KENZ1KZ, TZS, TZZ) "
                                    "VALUES (1, 'LOGGER', ?, ?, ?, ?, ?, ?, ?)"),
                     {Variant(a.ZL), textOrNull(a.DATUM), textOrNull(a.UHRZEIT), textOrNull(a.KENZ1NR),
                      textOrNull(a.KENZ1KZ), textOrNull(a.TZS), textOrNull(a.TZZ)});
    }

    // An entry of the configuration; FAKTOR 1 unless given.
    void entry(int MNR, const QString& SPALTE, const Variant& POSITION, const QString& PRAEFIX = {},
               const QString& SUFFIX = {}, const Variant& FAKTOR = Variant(1.0f))
    {
        cnnV.execute(QStringLiteral("INSERT INTO OXA_VE2 (IDK, MNR, SPALTE, POSITION, PRAEFIX, SUFFIX, FAKTOR, FORMAT) "
                                    "VALUES (1, ?, ?, ?, ?, ?, ?, '#0.00')"),
                     {Variant(MNR), textOrNull(SPALTE), POSITION, textOrNull(PRAEFIX), textOrNull(SUFFIX), FAKTOR});
    }

    // The file a logger writes: lines ended by CR LF.
    QString file(const QStringList& lines)
    {
        const QString path = folder.filePath(QStringLiteral("messung%1.txt").arg(++files));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString& line : lines)
            f.write(line.toLatin1() + "\r\n");
        return path;
    }

    bool import(const QString& path) { return window.flx->IMPORTIEREN(QStringLiteral("LOGGER"), path); }

    // The data rows, each as its cells joined by "|", the rows by " ".
    std::string rows()
    {
        QStringList texts;
        for (int r = grid().FixedRows(); r < grid().Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid().Cols(); ++c)
                cells << grid().TextMatrix(r, c);
            texts << cells.join(u'|');
        }
        return texts.join(u' ').toStdString();
    }

    // No configuration and one empty data row, for the next case of a table.
    void reset()
    {
        cnnV.execute(QStringLiteral("DELETE FROM OXA_VE1"));
        cnnV.execute(QStringLiteral("DELETE FROM OXA_VE2"));
        fill({{"", "", ""}});
    }

    // Fills the data rows with texts as the user typed them.
    void fill(const std::vector<QStringList>& texts)
    {
        grid().Rows(1 + static_cast<int>(texts.size()));
        for (int r = 0; r < static_cast<int>(texts.size()); ++r)
            for (int c = 0; c < 3; ++c)
                grid().TextMatrix(r + 1, c, texts[static_cast<std::size_t>(r)][c]);
    }

    TempDatabase work;
    TempDatabase presets{QStringLiteral("vorgabe.sql"), QStringLiteral("VORGABE.mdb")};
    Connection cnn;
    Connection cnnV;
    TestRunContext context;
    QTemporaryDir folder;
    int files = 0;
};

const QString kMissing = QStringLiteral("Es fehlen ein oder mehrere Zyklen nach ZyklusNr. ");
const QString kTitle = QStringLiteral("MSFlexGrid / Importieren");

// A cycle of four lines: ZL - 1, the cycle number, two values.
const QStringList kTwoCycles = {"3", "0", "1.5", "2.5", "3", "1", "1.7", "2.6"};

TEST(MessdateiLines, LinesEndAtCarriageReturnsAndAFinalBreakAddsNone)
{
    const std::vector<std::pair<QByteArray, QStringList>> cases = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\rb\r\nc", {"a", "b", "c"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r", {""}},
        // A line feed alone does not end a line.
        {"a\nb\r\n", {"a\nb"}},
        // Bytes are Windows-1252.
        {"5\x80\xb3", {QStringLiteral("5\u20ac\u00b3")}},
    };
    for (const auto& [content, lines] : cases) {
        SCOPED_TRACE(content.toStdString());
        EXPECT_EQ(Messdatei::lines(content), lines);
    }
}

// The same file imports as the same numbers whichever decimal separator
// the user's locale has: the finishing steps write the locale's one.
TEST_F(ImportTest, ValuePerLineCyclesReadBackAsTheNumbersTheFileHeld)
{
    for (const QLocale& locale : {german, english}) {
        SCOPED_TRACE(locale.name().toStdString());
        vb::setUserLocale(locale);
        reset();
        configure({});
        entry(0, QStringLiteral("A"), 2);
        entry(1, QStringLiteral("B"), 3);
        entry(2, QStringLiteral("C"), 1);
        ASSERT_TRUE(import(file(kTwoCycles)));
        const QString d = locale.decimalPoint();
        EXPECT_EQ(rows(), QStringLiteral("1#5|2#5|0 1#7|2#6|1").replace(u'#', d).toStdString());
        const double expected[2][2] = {{1.5, 2.5}, {1.7, 2.6}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c) {
                double value = 0;
                EXPECT_TRUE(vb::parseNumber(grid().TextMatrix(r + 1, c), value));
                EXPECT_DOUBLE_EQ(value, expected[r][c]);
            }
    }
}

TEST_F(ImportTest, MissingCyclesAreReportedAndTheCounterCatchesUpOnOk)
{
    configure({});
    entry(0, QStringLiteral("A"), 2);
    entry(1, QStringLiteral("C"), 1);
    // The second cycle is numbered 3, so the next one must be 4.
    const QStringList lines = {"3", "0", "1,5", "x", "3", "3", "1,7", "y", "3", "4", "1,9", "z"};
    dialogs.expectMsgBox(Dialogs::OK, kMissing + QStringLiteral("0 !"), kTitle);
    ASSERT_TRUE(import(file(lines)));
    EXPECT_EQ(dialogs.shown.back().icon, Dialogs::Exclamation);
    EXPECT_EQ(dialogs.shown.back().buttons, Dialogs::OKCancel);
    EXPECT_EQ(rows(), "1,5||0 1,7||3 1,9||4");
}

TEST_F(ImportTest, CancelOnAMissingCycleEndsWithTheRawTextsOfTheRowsRead)
{
    configure({});
    entry(0, QStringLiteral("A"), 2);
    entry(1, QStringLiteral("B"), 3);
    dialogs.expectMsgBox(Dialogs::Cancel, kMissing + QStringLiteral("0 !"), kTitle);
    EXPECT_FALSE(import(file({"3", "0", "1.5", "2.5", "3", "3", "1.7", "2.6"})));
    // No finishing step ran: the points are still the file's.
    EXPECT_EQ(rows(), "1.5|2.5|");
}

// A cycle that does not begin with ZL - 1 shows that the one before it was
// damaged; after OK the next good cycle takes that one's row.
TEST_F(ImportTest, ADamagedCycleIsOverwrittenByTheNextGoodOne)
{
    configure({});
    entry(0, QStringLiteral("A"), 2);
    entry(1, QStringLiteral("C"), 1);
    const QStringList lines = {"3", "0", "1", "x", "3", "1", "2", "x", "9", "7", "3", "5", "4", "x"};
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("ZyklusNr. 1 der Elektronikdatei ist beschädigt!"), kTitle);
    ASSERT_TRUE(import(file(lines)));
    EXPECT_EQ(rows(), "1||0 4||5");
}

TEST_F(ImportTest, AFirstCycleThatDoesNotFitTheConfigurationIsReported)
{
    configure({});
    entry(0, QStringLiteral("A"), 2);
    grid().TextMatrix(1, 0, QStringLiteral("alt"));
    dialogs.expectMsgBox(Dialogs::Cancel,
                         QStringLiteral("Elektronikvorgaben passen nicht zur Struktur der Elektronikdatei!"), kTitle);
    EXPECT_FALSE(import(file({"2", "0", "1", "1"})));
    EXPECT_EQ(rows(), "alt||");
}

// A value-per-line import overwrites the grid's last row; the others append
// below it, except on a grid with a single data row, which they overwrite.
TEST_F(ImportTest, WhereTheFirstCycleGoes)
{
    struct Case {
        const char* name;
        Aufbau aufbau;
        QStringList lines;
        std::vector<QStringList> grid;
        std::string rows;
    };
    const std::vector<Case> cases = {
        {"value per line, several rows", {}, {"3", "0", "7", "8"}, {{"1", "", ""}, {"2", "", ""}}, "1|| 7|8|"},
        {"cycle per line, several rows", Aufbau().zl(2).tzs(";"), {"7;8"}, {{"1", "", ""}, {"2", "", ""}},
         "1|| 2|| 7|8|"},
        {"cycle per line, one row", Aufbau().zl(2).tzs(";"), {"7;8", "9;10"}, {{"1", "", ""}}, "7|8| 9|10|"},
        {"single line, several rows", Aufbau().zl(2).tzs(";").tzz("|"), {"7;8|"}, {{"1", "", ""}, {"2", "", ""}},
         "1|| 2|| 7|8|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        configure(c.aufbau);
        entry(0, QStringLiteral("A"), c.aufbau.TZS.isEmpty() ? 2 : 0);
        entry(1, QStringLiteral("B"), c.aufbau.TZS.isEmpty() ? 3 : 1);
        fill(c.grid);
        ASSERT_TRUE(import(file(c.lines)));
        EXPECT_EQ(rows(), c.rows);
    }
}

TEST_F(ImportTest, HeadersAreSkippedByCountOrByMarker)
{
    struct Case {
        const char* name;
        Aufbau aufbau;
        QStringList lines;
        std::string rows;
    };
    const std::vector<Case> cases = {
        // One cycle of header: the first imported cycle is number 1.
        {"value per line, count", Aufbau().kenz1nr("1"), {"a", "b", "c", "d", "3", "1", "5", "6"}, "5|6|1"},
        // The marker is the line at position 1; the cycle goes on at 2.
        {"value per line, marker", Aufbau().kenz1kz("Start"), {"Kopf", " Start ", "5", "6", "3", "1", "7", "8"},
         "5|6| 7|8|1"},
        {"cycle per line, count", Aufbau().zl(3).tzs("<TAB>").kenz1nr("2"), {"a", "b", "5\t6\t1"}, "5|6|1"},
        {"cycle per line, marker", Aufbau().zl(3).tzs("<BLANK>").kenz1kz("Daten"), {"x", "-- Daten --", "5 6 1"},
         "5|6|1"},
        // Two cycles of header, then the first cycle behind the second "|".
        {"single line, count", Aufbau().zl(3).tzs(";").tzz("|").kenz1nr("2"), {"a;b;c|d;e;f|5;6;1|7;8;2|9"},
         "5|6|1 7|8|2"},
        // The character right after the marker is skipped.
        {"single line, marker", Aufbau().zl(3).tzs(";").tzz("|").kenz1kz("#"), {"Kopf#_5;6;1|"}, "5|6|1"},
        // The first separator of a cycle is found in either case, the others
        // only as written.
        {"single line, letter case", Aufbau().zl(3).tzs("x").tzz("|"), {"5X6x1|"}, "5|6|1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        configure(c.aufbau);
        const bool valuePerLine = c.aufbau.TZS.isEmpty();
        entry(0, QStringLiteral("A"), valuePerLine ? 2 : 0);
        entry(1, QStringLiteral("B"), valuePerLine ? 3 : 1);
        entry(2, QStringLiteral("C"), valuePerLine ? 1 : 2);
        ASSERT_TRUE(import(file(c.lines)));
        EXPECT_EQ(rows(), c.rows);
    }
}

TEST_F(ImportTest, ACyclePerLineWithoutItsSeparatorsIsDamaged)
{
    struct Case {
        const char* name;
        Dialogs::Result answer;
        bool imported;
        std::string rows;
    };
    // The first line has one separator where three are due; OK lets the
    // next line take its row, Cancel keeps what was read.
    const std::vector<Case> cases = {
        {"OK", Dialogs::OK, true, "1|2|4 5|6|8"},
        {"Cancel", Dialogs::Cancel, false, "1.5||"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        configure(Aufbau().zl(4).tzs(";"));
        entry(0, QStringLiteral("A"), 0);
        entry(1, QStringLiteral("B"), 1);
        entry(2, QStringLiteral("C"), 3);
        dialogs.expectMsgBox(c.answer, QStringLiteral("ZyklusNr. 0 ist beschädigt!"), kTitle);
        EXPECT_EQ(import(file({"1.5;2.5", "1;2;3;4", "5;6;7;8"})), c.imported);
        EXPECT_EQ(rows(), c.rows);
        dialogs.verifyConsumed();
    }
}

TEST_F(ImportTest, ALineWithoutAnySeparatorEndsTheImportWithoutAMessage)
{
    configure(Aufbau().zl(2).tzs(";"));
    entry(0, QStringLiteral("A"), 0);
    entry(1, QStringLiteral("B"), 1);
    EXPECT_FALSE(import(file({"1.5;2.5", "", "3;4"})));
    EXPECT_EQ(rows(), "1.5|2.5|");
}

TEST_F(ImportTest, ASingleLineCycleWithoutItsClosingSeparatorIsLeftOut)
{
    configure(Aufbau().zl(2).tzs(";").tzz("|"));
    entry(0, QStringLiteral("A"), 0);
    entry(1, QStringLiteral("B"), 1);
    ASSERT_TRUE(import(file({"1;2|3;4|5;6", "7;8|"})));
    EXPECT_EQ(rows(), "1|2| 3|4|");
}

TEST_F(ImportTest, DatesAndTimesAreRearrangedByTheirPatterns)
{
    struct Case {
        const char* name;
        QString DATUM;
        QString UHRZEIT;
        QString line;
        QString message;
        std::string rows;
    };
    const std::vector<Case> cases = {
        {"both", "JJJJ-MM-TT", "hh-mm-ss", "2003-06-18;12-30-45;1", {}, "18.06.03|12:30:45|1"},
        {"two-digit year", "MM/TT/JJ", {}, "06/18/03;12-30-45;1", {}, "18.06.03|12-30-45|1"},
        {"no month", "JJJJ-TT", "hh-mm-ss", "2003-06-18;12-30-45;1",
         "Es wurde für diese Konfiguration ein ungültiges Datumsformat im Menü Elektronikvorgaben eingegeben!",
         "2003-06-18|12:30:45|1"},
        {"no seconds", "JJJJ-MM-TT", "hh-mm", "2003-06-18;12-30-45;1",
         "Es wurde für diese Konfiguration ein ungültiges Zeitformat im Menü Elektronikvorgaben eingegeben!",
         "18.06.03|12-30-45|1"},
        // A short text gives what it has.
        {"short", "TT.MM.JJJJ", {}, "18.06;1;1", {}, "18.06.|1|1"},
    };
    window.flx->ELSTYP(ListVariant::list({std::int16_t{4}, std::int16_t{5}, std::int16_t{0}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        configure(Aufbau().zl(3).tzs(";").datum(c.DATUM).uhrzeit(c.UHRZEIT));
        entry(0, QStringLiteral("A"), 0);
        entry(1, QStringLiteral("B"), 1);
        entry(2, QStringLiteral("C"), 2);
        if (!c.message.isEmpty())
            dialogs.expectMsgBox(Dialogs::OK, c.message, kTitle);
        ASSERT_TRUE(import(file({c.line})));
        EXPECT_EQ(rows(), c.rows);
        dialogs.verifyConsumed();
        if (!c.message.isEmpty()) {
            EXPECT_EQ(dialogs.shown.back().buttons, Dialogs::OKOnly);
        }
    }
}

TEST_F(ImportTest, DecimalMarksBecomeTheLocalesSeparator)
{
    window.flx->ELSTYP(ListVariant::list({std::int16_t{0}, std::int16_t{5}, std::int16_t{0}}));
    const QStringList texts = {"-.5", "-,5", ".5", ",5", "12,5", "12.5", "1.234,5"};
    const QStringList withComma = {"-0,5", "-0,5", "0,5", "0,5", "12,5", "12,5", "1.234,5"};
    const QStringList withPoint = {"-0.5", "-0.5", "0.5", "0.5", "12.5", "12.5", "1.234,5"};
    QStringList lines;
    for (const QString& text : texts)
        lines << text + QStringLiteral(";") + text;
    for (const QLocale& locale : {german, english}) {
        SCOPED_TRACE(locale.name().toStdString());
        vb::setUserLocale(locale);
        reset();
        configure(Aufbau().zl(2).tzs(";"));
        entry(0, QStringLiteral("A"), 0);
        entry(1, QStringLiteral("B"), 1);
        ASSERT_TRUE(import(file(lines)));
        const QStringList& expected = locale == german ? withComma : withPoint;
        for (int i = 0; i < texts.size(); ++i) {
            SCOPED_TRACE(texts[i].toStdString());
            EXPECT_EQ(grid().TextMatrix(i + 1, 0), expected[i]);
            // A leading mark is completed in every column.
            const QString time = texts[i].startsWith(u'-') || texts[i].startsWith(u'.') || texts[i].startsWith(u',')
                                     ? expected[i]
                                     : texts[i];
            EXPECT_EQ(grid().TextMatrix(i + 1, 1), time);
        }
    }
}

TEST_F(ImportTest, PrefixesAndSuffixesAreCutByTheirLengths)
{
    configure(Aufbau().zl(2).tzs(";"));
    entry(0, QStringLiteral("A"), 0, QStringLiteral("xy"));
    entry(1, QStringLiteral("B"), 1, QString(), QStringLiteral("mm"));
    ASSERT_TRUE(import(file({"U=230;12mm", "ab;mm"})));
    EXPECT_EQ(rows(), "230|12| ab|mm|");
}

TEST_F(ImportTest, ScaleFactors)
{
    struct Case {
        const char* name;
        Variant FAKTOR;
        QString text;
        bool imported;
        QString result;
    };
    const std::vector<Case> cases = {
        {"double", Variant(2.0f), "12.5", true, "25"},
        // 1.8516 rounded to three places.
        {"rounded", Variant(1.5f), "1.2344", true, "1,852"},
        {"one leaves any text", Variant(1.0f), "abc", true, "abc"},
        {"empty reads as 0", Variant(Variant::Null), "7,5", true, "0"},
        {"an empty text can't be scaled", Variant(2.0f), "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        configure(Aufbau().zl(2).tzs(";"));
        entry(0, QStringLiteral("A"), 1, QString(), QString(), c.FAKTOR);
        entry(1, QStringLiteral("B"), 0);
        EXPECT_EQ(import(file({QStringLiteral("x;") + c.text})), c.imported);
        EXPECT_EQ(grid().TextMatrix(1, 0), c.result);
    }
}

TEST_F(ImportTest, EntriesFindTheirColumnsByTheImportKey)
{
    configure(Aufbau().zl(2).tzs(";"));
    // No column is keyed "D": column 0. Two entries of one position fill
    // both their columns.
    entry(0, QStringLiteral("D"), 0);
    entry(1, QStringLiteral("B"), 1);
    entry(2, QStringLiteral("C"), 1);
    ASSERT_TRUE(import(file({"1;2"})));
    EXPECT_EQ(rows(), "1|2|2");
}

TEST_F(ImportTest, ImportsThatEndWithoutAnyRow)
{
    configure({});
    entry(0, QStringLiteral("A"), 2);
    grid().TextMatrix(1, 0, QStringLiteral("alt"));
    const QString path = file(kTwoCycles);

    EXPECT_FALSE(window.flx->IMPORTIEREN(QStringLiteral("UNBEKANNT"), path)) << "no configuration of that name";
    EXPECT_FALSE(import(folder.filePath(QStringLiteral("fehlt.txt")))) << "a file that is not there";
    EXPECT_FALSE(import(folder.path())) << "a folder";
    grid().Enabled(false);
    EXPECT_FALSE(import(path)) << "a disabled grid";
    EXPECT_EQ(rows(), "alt||");
    EXPECT_TRUE(dialogs.shown.empty());
}

// With no header the finishing steps still run on the row a value-per-line
// import starts on: its factor takes effect again.
TEST_F(ImportTest, AnEmptyFileImportsNothingButFinishesTheLastRow)
{
    configure({});
    entry(0, QStringLiteral("A"), 2, QString(), QString(), Variant(2.0f));
    fill({{"1", "", ""}, {"3", "", ""}});
    ASSERT_TRUE(import(file({})));
    EXPECT_EQ(rows(), "1|| 6||");
}

TEST_F(ImportTest, ConfigurationsThatCantBeReadEndTheImport)
{
    cnnV.execute(QStringLiteral("DROP TABLE OXA_VE1"));
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("kann nicht aus der Spalte IDK der Tabelle OXA_VE1"),
                         QStringLiteral("Datenfehler"));
    EXPECT_FALSE(import(file(kTwoCycles)));
    EXPECT_EQ(rows(), "||");
}

} // namespace
