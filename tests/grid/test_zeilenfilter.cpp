// The row filter: every s-th row of a range stays.
#include "GridWindow.h"

#include <gtest/gtest.h>

namespace {

// Scripted dialogs that also note the text each input box offers.
class FilterDialogs : public ScriptedDialogs {
public:
    std::optional<QString> inputBox(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        defaults << defaultText;
        return ScriptedDialogs::inputBox(prompt, title, defaultText);
    }

    QStringList defaults;
};

const QString kFirst = QStringLiteral("Ungültige Angabe für die Nummer der ersten Zeile!");
const QString kLast = QStringLiteral("Ungültige Angabe für die Nummer der letzten Zeile!");
const QString kTitle = QStringLiteral("MSFlexGrid / Zeilenfilter");

// A grid of one value column whose data rows 1 to 12 hold their own numbers.
class ZeilenfilterTest : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        grid().Cols(1);
        window.bind();
        window.flx->ELSB(ListVariant::list({Variant(20)}));
        fill();
    }

    void fill()
    {
        grid().Rows(13);
        for (int r = 1; r < 13; ++r)
            grid().TextMatrix(r, 0, QString::number(r));
    }

    FlexGrid& grid() { return *window.msgFLX; }

    // Answers the three input boxes in turn.
    void answer(std::initializer_list<std::optional<QString>> answers)
    {
        for (const auto& a : answers)
            filter.expectInput(a);
    }

    std::string left() { return column(grid(), 0); }

    FilterDialogs filter;
};

TEST_F(ZeilenfilterTest, RowsThatAreNoMultipleOfTheStepGo)
{
    struct Case {
        const char* F;
        const char* L;
        const char* C;
        std::string left;
    };
    const std::vector<Case> cases = {
        // Step 10 / 5 = 2: rows 1, 3, 5, 7 and 9 go, 11 and 12 lie outside.
        {"0", "10", "5", "2 4 6 8 10 11 12"},
        // 10 / 4 = 2.5, rounded to the even 2.
        {"0", "10", "4", "2 4 6 8 10 11 12"},
        {"0", "10", "3", "3 6 9 11 12"},
        // Numbers are rounded down.
        {"0,7", "10,9", "5,5", "2 4 6 8 10 11 12"},
        // Multiples of the step are counted from row 0, not from F.
        {"3", "9", "2", "1 2 3 6 9 10 11 12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.C);
        fill();
        answer({QString::fromUtf8(c.F), QString::fromUtf8(c.L), QString::fromUtf8(c.C)});
        window.flx->ZEILENFILTER();
        EXPECT_EQ(left(), c.left);
        filter.verifyConsumed();
    }
}

TEST_F(ZeilenfilterTest, TheDefaultsKeepEveryRow)
{
    answer({QStringLiteral("0"), QStringLiteral("11"), QStringLiteral("11")});
    window.flx->ZEILENFILTER();
    // The last row offered is Rows - 2, the count the whole span.
    EXPECT_EQ(filter.defaults, QStringList({"0", "11", "11"}));
    EXPECT_EQ(left(), "1 2 3 4 5 6 7 8 9 10 11 12");
    ASSERT_EQ(filter.shown.size(), 3u);
    EXPECT_EQ(filter.shown[0].text, QStringLiteral("Erste Zeile: "));
    EXPECT_EQ(filter.shown[1].text, QStringLiteral("Letzte Zeile: "));
    EXPECT_EQ(filter.shown[2].text, QStringLiteral("Reduzierte Zeilenanzahl: "));
    for (const auto& box : filter.shown)
        EXPECT_EQ(box.title, QStringLiteral("Zeilenfilter"));
}

TEST_F(ZeilenfilterTest, InvalidAnswersAreAskedAgainOnOk)
{
    answer({QStringLiteral("erste")});
    filter.expectMsgBox(Dialogs::OK, kFirst, kTitle);
    answer({QStringLiteral("0"), std::nullopt});
    filter.expectMsgBox(Dialogs::OK, kLast, kTitle);
    // A count of 0, and one above L - F, are no count.
    answer({QStringLiteral("10"), QStringLiteral("0")});
    filter.expectMsgBox(Dialogs::OK, kLast, kTitle);
    answer({QStringLiteral("11")});
    filter.expectMsgBox(Dialogs::OK, kLast, kTitle);
    answer({QStringLiteral("5")});
    window.flx->ZEILENFILTER();
    EXPECT_EQ(left(), "2 4 6 8 10 11 12");
    // The count is asked again without asking for the rows again.
    EXPECT_EQ(filter.defaults, QStringList({"0", "0", "11", "11", "10", "10", "10"}));
}

TEST_F(ZeilenfilterTest, CancelLeavesTheGridAsItWas)
{
    struct Case {
        const char* name;
        std::vector<std::optional<QString>> answers;
        QString message;
    };
    const std::vector<Case> cases = {
        {"first row", {std::nullopt}, kFirst},
        {"last row", {QStringLiteral("0"), QStringLiteral("")}, kLast},
        // With L not above F no count can be right.
        {"count", {QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("0")}, kLast},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& a : c.answers)
            filter.expectInput(a);
        filter.expectMsgBox(Dialogs::Cancel, c.message, kTitle);
        window.flx->ZEILENFILTER();
        EXPECT_EQ(left(), "1 2 3 4 5 6 7 8 9 10 11 12");
        filter.verifyConsumed();
    }
}

// A row of the range that the grid does not have can't be removed: after
// OK on its error box the filter goes on with the next row.
TEST_F(ZeilenfilterTest, ARowThatCantBeRemovedIsPassedOverOnOk)
{
    answer({QStringLiteral("0"), QStringLiteral("14"), QStringLiteral("7")});
    filter.expectMsgBox(Dialogs::OK, QStringLiteral("Fehler in clsFLX"), kTitle);
    window.flx->ZEILENFILTER();
    EXPECT_EQ(left(), "2 4 6 8 10 12");
    EXPECT_EQ(filter.shown[3].buttons, Dialogs::OKCancel);
    EXPECT_EQ(filter.shown[3].icon, Dialogs::Exclamation);
}

} // namespace
