// Running numbers, the refresh's formats and the elapsed-time column.
#include "GridWindow.h"

#include <gtest/gtest.h>

namespace {

class NummerierenTest : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        window.bind();
    }

    FlexGrid& grid() { return *window.msgFLX; }

    // Index columns first, one value column; start and end values as
    // given, then numbered over rows data rows.
    void nummerieren(const ListVariant& types, const ListVariant& start, const ListVariant& end, int rows)
    {
        // One 15 mm width per type entry sets the column count to match the types; the start
        // values come after the types because setting the types clears them, and the row count
        // comes last because a list of end values resizes the grid to one full cycle.
        window.flx->ELSB(liste(Entries(static_cast<std::size_t>(types.UBound() + 1), 15)));
        window.flx->ELSTYP(types);
        window.flx->ELINDEXMIN(start);
        window.flx->ELINDEXMAX(end);
        grid().Rows(1 + rows);
        window.flx->NUMMERIEREN();
    }
};

TEST_F(NummerierenTest, IndexLevelsCountLikeTheDigitsOfACounter)
{
    struct Case {
        const char* name;
        ListVariant types, start, end;
        int rows;
        std::vector<std::string> columns;
    };
    // In the three-level case, level 3 runs 1 to 3 and level 2 runs 1 to 2; on the seventh row
    // both wrap to their starts while level 1 steps from 0 to 1, and level 1, having no end value,
    // only counts up.
    const Case cases[] = {
        {"one level", liste({1, 0}), ListVariant(), ListVariant(), 3, {"0 1 2"}},
        {"one level from 4", liste({1, 0}), i16(4), ListVariant(), 2, {"4 5"}},
        {"two levels", liste({1, 2, 0}), liste({0, 0}), i16(1), 5, {"0 0 1 1 2", "0 1 0 1 0"}},
        // An inner end value below its start steps level 1 on every row.
        {"two levels, end below start", liste({1, 2, 0}), liste({0, 1}), i16(0), 3, {"1 2 3", "1 1 1"}},
        {"three levels",
         liste({1, 2, 3, 0}),
         liste({0, 1, 1}),
         liste({2, 3}),
         7,
         {"0 0 0 0 0 0 1", "1 1 1 2 2 2 1", "1 2 3 1 2 3 1"}},
    };
    // All cases share one grid, and each call of nummerieren replaces the widths, types and bounds
    // the case before left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nummerieren(c.types, c.start, c.end, c.rows);
        for (int run = 0; run < 2; ++run) {
            for (std::size_t level = 0; level < c.columns.size(); ++level)
                EXPECT_EQ(column(grid(), static_cast<int>(level)), c.columns[level]) << "level " << level + 1;
            // A second run overwrites with the same numbers.
            window.flx->NUMMERIEREN();
        }
    }
}

// The bound types are all 0, so no column holds numbers and the call leaves the typed texts as
// they are.
TEST_F(NummerierenTest, AGridWithoutIndexColumnKeepsItsCells)
{
    grid().Rows(3);
    grid().TextMatrix(1, 0, QStringLiteral("a"));
    grid().TextMatrix(2, 0, QStringLiteral("b"));
    window.flx->NUMMERIEREN();
    EXPECT_EQ(column(grid(), 0), "a b");
}

TEST_F(NummerierenTest, ACounterBeyond32767OverflowsInTheCallersBox)
{
    // With one data row, setting the start value renumbers at once and writes 32767 to that row;
    // the counter's step past 32767 fails with error 6, which the box reports under the setter's
    // title.
    nummerieren(liste({1, 0}), ListVariant(), ListVariant(), 1);
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Fehler in clsFLX, Nr. 6\n"),
                         QStringLiteral("MSFlexGrid / LINDEXMIN"));
    window.flx->ELINDEXMIN(i16(32767));
    EXPECT_EQ(column(grid(), 0), "32767");
}

TEST_F(NummerierenTest, TheRefreshFormatsFilledCellsInTheUsersLocale)
{
    window.flx->ELSB(liste({15, 15, 15, 15}));
    window.flx->ELSTYP(liste({1, 0, 0, 0}));
    window.flx->ELFORMAT(liste({"#0", "#0.00", std::nullopt, "#0.0"}));
    grid().Rows(4);
    // Traced column by column: "2" under "#0.00" becomes 2,00, "0,25" under "#0.0" rounds to 0,3,
    // and "-0,004" rounds to 0,00 without a sign; texts that are not numbers, empty cells and the
    // column without a format keep what was typed, and the index column is renumbered from 0.
    const char* cells[3][4] = {{"", "2", "2", "abc"}, {"", "", "1,50", "0,25"}, {"", "-0,004", "x", ""}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            grid().TextMatrix(r + 1, c, QString::fromUtf8(cells[r][c]));
    window.flx->AKTUALISIEREN();
    EXPECT_EQ(row(grid(), 1), "0|2,00|2|abc");
    EXPECT_EQ(row(grid(), 2), "1||1,50|0,3");
    EXPECT_EQ(row(grid(), 3), "2|0,00|x|");

    // After the switch the refresh reads "2.5" with a point and writes 2.50, so cell texts are
    // parsed and written in whichever locale is in force.
    vb::setUserLocale(english);
    grid().TextMatrix(1, 1, QStringLiteral("2.5"));
    window.flx->AKTUALISIEREN();
    EXPECT_EQ(row(grid(), 1), "0|2.50|2|abc");
}

// Columns: 0 date, 1 time, 2 elapsed time, 3 a group text for EDET 3.
class ZeitTest : public NummerierenTest {
protected:
    // One data row: its group text for column 3, its date and its time.
    struct Zeile {
        const char* gruppe;
        const char* datum;
        const char* zeit;
    };

    std::string dauer(const std::vector<Zeile>& zeilen, std::int16_t EDET, const char* EDETE,
                      const ListVariant& types = liste({4, 5, 6, 0}))
    {
        window.flx->ELSB(liste({15, 15, 15, 15}));
        window.flx->ELSTYP(types);
        // No formats, so the elapsed values appear as computed, such as 0,5 hours.
        window.flx->ELFORMAT(liste({std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
        window.flx->EDET(EDET);
        window.flx->EDETE(QString::fromUtf8(EDETE));
        grid().Rows(1 + static_cast<int>(zeilen.size()));
        for (int r = 1; r < grid().Rows(); ++r) {
            const Zeile& z = zeilen[static_cast<std::size_t>(r - 1)];
            grid().TextMatrix(r, 0, QString::fromUtf8(z.datum));
            grid().TextMatrix(r, 1, QString::fromUtf8(z.zeit));
            // The x shows whether the refresh wrote the elapsed cell or left it, as it does for a
            // row without date and time.
            grid().TextMatrix(r, 2, QStringLiteral("x"));
            grid().TextMatrix(r, 3, QString::fromUtf8(z.gruppe));
        }
        window.flx->AKTUALISIEREN();
        return column(grid(), 2);
    }
};

TEST_F(ZeitTest, ElapsedTimeByReferenceRowAndUnit)
{
    const std::vector<Zeile> tage{{"", "12.03.2024", "10:00"}, {"", "12.03.2024", "10:30"}, {"", "13.03.2024", "10:00"}};
    struct Case {
        std::int16_t EDET;
        const char* EDETE;
        const char* expected;
    };
    // Traced for 10:00, 10:30 and the next day's 10:00: with -1 each row measures from the row
    // before, giving 30 then 1410 minutes; with 0 each row measures from row 1, giving 30 then
    // 1440.
    const Case cases[] = {
        {-1, "mm", "0 30 1410"},
        {0, "mm", "0 30 1440"},
        {-1, "hh", "0 0,5 23,5"},
        // The unit's name is case-sensitive: anything else counts seconds.
        {-1, "HH", "0 1800 84600"},
        {-1, "MM", "0 1800 84600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.EDET << " " << c.EDETE);
        EXPECT_EQ(dauer(tage, c.EDET, c.EDETE), c.expected);
    }
}

TEST_F(ZeitTest, AReferenceColumnMeasuresFromTheRowBeforeEachRun)
{
    // Worked: 10:00 to 10:10 gives 10; run B measures from 10:10, so 10:30 gives 20 and 11:00
    // gives 50.
    const std::vector<Zeile> zeilen{{"A", "12.03.2024", "10:00"},
                                    {"A", "12.03.2024", "10:10"},
                                    {"B", "12.03.2024", "10:30"},
                                    {"B", "12.03.2024", "11:00"}};
    // Row 2 from row 1, row 3 from row 2, row 4 from row 2.
    EXPECT_EQ(dauer(zeilen, 3, "mm"), "0 10 20 50");
}

TEST_F(ZeitTest, DatesOrTimesAlone)
{
    EXPECT_EQ(dauer({{"", "12.03.2024", ""}, {"", "14.03.2024", ""}}, -1, "hh", liste({4, 0, 6, 0})), "0 2")
        << "whole days, whatever the unit";
    // An unreadable date still writes 0 into the second row rather than leaving its x.
    EXPECT_EQ(dauer({{"", "12.03.2024", ""}, {"", "kein Datum", ""}}, -1, "mm", liste({4, 0, 6, 0})), "0 0");
    EXPECT_EQ(dauer({{"", "", "10:00"}, {"", "", "09:00"}}, -1, "s", liste({0, 5, 6, 0})), "0 -3600")
        << "without dates there is no day change";
    EXPECT_EQ(dauer({{"", "", "10:00"}, {"", "", "09:00"}}, -1, "mm", liste({0, 5, 6, 0})), "0 -60");
}

TEST_F(ZeitTest, AcrossMidnightAndEmptyRows)
{
    EXPECT_EQ(dauer({{"", "12.03.2024", "23:00:00"}, {"", "13.03.2024", "01:00:00"}}, -1, "s"), "0 7200");
    // A row without date and time keeps its cell; the first row is always 0.
    EXPECT_EQ(dauer({{"", "", ""}, {"", "", ""}, {"", "12.03.2024", "11:00"}}, -1, "mm"), "0 x 0");
}

// A row with a date but no time counts from midnight of its day: minutes
// stay minutes, never days divided as if they were seconds.
TEST_F(ZeitTest, AMissingTimeCountsAsMidnight)
{
    // From 10:00 on the 12th to midnight starting the 13th are 14 hours, 840 minutes; from
    // midnight to 06:00 are 360 minutes.
    EXPECT_EQ(dauer({{"", "12.03.2024", "10:00"}, {"", "13.03.2024", ""}}, -1, "mm"), "0 840");
    EXPECT_EQ(dauer({{"", "12.03.2024", ""}, {"", "12.03.2024", "06:00"}}, -1, "mm"), "0 360");
    EXPECT_EQ(dauer({{"", "12.03.2024", ""}, {"", "13.03.2024", ""}}, -1, "hh"), "0 24");
}

TEST_F(ZeitTest, TheElapsedColumnTakesItsFormat)
{
    // EDET keeps its bound value of -1, so row 2 measures from row 1.
    window.flx->ELSB(liste({15, 15, 15}));
    window.flx->ELSTYP(liste({4, 5, 6}));
    window.flx->ELFORMAT(liste({std::nullopt, std::nullopt, "#0.00"}));
    window.flx->EDETE(QStringLiteral("hh"));
    grid().Rows(3);
    grid().TextMatrix(1, 0, QStringLiteral("12.03.2024"));
    grid().TextMatrix(1, 1, QStringLiteral("10:00"));
    grid().TextMatrix(2, 0, QStringLiteral("12.03.2024"));
    grid().TextMatrix(2, 1, QStringLiteral("10:20"));
    window.flx->AKTUALISIEREN();
    // 20 minutes are a third of an hour; the first row is written unformatted.
    EXPECT_EQ(column(grid(), 2), "0 0,33");
}

} // namespace
