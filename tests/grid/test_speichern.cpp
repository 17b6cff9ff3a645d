// A grid bound to the soil-layer table: loaded, edited, grown and shrunk by
// the user, and written back with the values typed.
#include "GridWindow.h"
#include "ProjectFixture.h"
#include "clsDATEN.h"

#include <gtest/gtest.h>

namespace {

class SpeichernTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // Data set 7 with three boundaries; data set 8 is not to be touched.
        db.run(QStringLiteral("INSERT INTO E3_2 (ID, I1, Z) VALUES (7,0,1),(7,1,2),(7,2,3),(8,0,80);"));
        data.emplace();
        data->ETABELLE(QStringLiteral("E3_2"));
        data->ESPIDW(7);

        // The soil-layer grid of the input form.
        clsFLX& flx = *window.flx;
        window.bind();
        flx.ELSB(liste({12.5, 15}));
        flx.ELST1(liste({"Lfd.", "z"}));
        flx.ELST2(liste({"Nr.", "[m]"}));
        flx.ELSTTT(liste({"Laufende Nummer", "Z-Koordinate"}));
        flx.ELSTYP(liste({1, 0}));
        flx.ELFORMAT(liste({"#0", "#0.00"}));
        flx.ELA(liste({1, 2}));
        flx.ELMIN(liste({0, 0}));
        flx.ELMAX(liste({10, 100}));
        window.showActive();
    }

    FlexGrid& grid() { return *window.msgFLX; }

    void laden()
    {
        ASSERT_TRUE(data->DTFF(QStringLiteral("I1"), grid(), QStringLiteral("0"), {}, 0));
        ASSERT_TRUE(data->DTFF(QStringLiteral("Z"), grid(), QStringLiteral("1"), {}, 0));
        window.flx->AKTUALISIEREN();
    }

    void speichern()
    {
        ASSERT_TRUE(data->DFTF(QStringLiteral("I1"), grid(), QStringLiteral("0")));
        ASSERT_TRUE(data->DFTF(QStringLiteral("Z"), grid(), QStringLiteral("1")));
    }

    std::string stored()
    {
        return rows(QStringLiteral("SELECT ID, I1, Z FROM E3_2 ORDER BY ID, I1")).join(u' ').toStdString();
    }

    std::string shown()
    {
        QStringList texts;
        for (int r = 1; r < grid().Rows(); ++r)
            texts << grid().TextMatrix(r, 0) + u':' + grid().TextMatrix(r, 1);
        return texts.join(u' ').toStdString();
    }

    void pick(int row) { input::click(grid(), input::centre(grid(), row, 1)); }

    void enterIn(int row, const QString& text)
    {
        pick(row);
        input::type(grid().focusProxy(), text.left(1));
        input::type(QApplication::focusWidget(), text.mid(1));
        input::enter(QApplication::focusWidget());
    }

    std::optional<clsDATEN> data;
    GridWindow window;
};

TEST_F(SpeichernTest, EditedInsertedAndRemovedRowsAreWrittenAsTyped)
{
    laden();
    ASSERT_EQ(shown(), "0:1,00 1:2,00 2:3,00");

    enterIn(2, QStringLiteral("2,5"));
    pick(1);
    window.cmdH->click();
    enterIn(1, QStringLiteral("0,5"));
    pick(4);
    window.cmdW->click();
    // Enter on the last cell appends a row to type into.
    pick(grid().Rows() - 1);
    input::enter(grid().focusProxy());
    input::type(grid().focusProxy(), QStringLiteral("9"));
    input::enter(QApplication::focusWidget());
    ASSERT_EQ(shown(), "0:0,50 1:1,00 2:2,50 3:9,00");

    speichern();
    EXPECT_EQ(stored(), "7:0:0,5 7:1:1 7:2:2,5 7:3:9 8:0:80");
}

TEST_F(SpeichernTest, AnEmptiedGridDeletesTheDataSetsRows)
{
    laden();
    for (int i = 0; i < 3; ++i) {
        pick(1);
        window.cmdW->click();
    }
    ASSERT_FALSE(grid().Enabled());
    speichern();
    EXPECT_EQ(stored(), "8:0:80");

    // Loaded again, the empty table shows as the empty-table state; a new
    // row brings the grid back.
    laden();
    EXPECT_FALSE(grid().Enabled());
    window.cmdH->click();
    enterIn(1, QStringLiteral("4"));
    speichern();
    EXPECT_EQ(stored(), "7:0:4 8:0:80");
}

} // namespace
