// The value check of every column of the input grids, and the tables'
// adjustment after a value is committed.
#include "EingabeFixture.h"
#include "UserInput.h"

#include "vb.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <functional>
#include <gtest/gtest.h>

namespace {

using WertpruefungTest = EingabeTest;

struct Schranke {
    int grid, col;
    const char* titel; // the warnings' title after "MSFlexGrid / "
    double minimum, maximum;
    bool ganz;         // a whole number is demanded
};

// Every column of the five grids, the running numbers included: a bound
// moved or a whole-number demand lost shows as a value refused or let pass.
TEST_F(WertpruefungTest, EveryGridColumnChecksItsBoundsAndWholeNumbers)
{
    const Schranke spalten[] = {
        {0, 0, "Indexspalte Lfd.", 0, 10, true},
        {0, 1, "Spalte z", 0, 100, false},
        {1, 0, "Indexspalte Lfd.", 0, 100, true},
        {1, 1, "Spalte XW", 0, 100, false},
        {1, 2, "Spalte ZW", 0, 100, false},
        {2, 0, "Indexspalte Lfd.", 0, 100, true},
        {2, 1, "Spalte XG", 0, 100, false},
        {2, 2, "Spalte ZG", 0, 100, false},
        {3, 0, "Indexspalte Lfd.", 0, 100, true},
        {3, 1, "Spalte γz", 0, 100, false},
        {3, 2, "Spalte γx", 0, 100, false},
        {3, 3, "Spalte c", 0, 100, false},
        {3, 4, "Spalte φ", 0, 100, false},
        {3, 5, "Spalte a", 0, 100, false},
        {3, 6, "Spalte δ", -90, 90, false},
        {4, 0, "Indexspalte Lfd.", 0, 100, true},
        {4, 1, "Indexspalte l./r. R.", 0, 100, true},
        {4, 2, "Spalte x(l./r. R.)", 0, 100, false},
        {4, 3, "Spalte p'v", -100000, 100000, false},
        {4, 4, "Spalte p'h", -100000, 100000, false},
    };
    const auto text = [](double x) { return vb::singleToText(static_cast<float>(x)); };
    int geprueft[5] = {};
    for (const Schranke& s : spalten) {
        SCOPED_TRACE(testing::Message() << "grid " << s.grid << ", column " << s.col);
        ++geprueft[s.grid];
        FlexGrid& g = *form->msgFLX[s.grid];
        // The running numbers are fixed columns, out of the user's reach;
        // made editable here so that their own check can be reached.
        const int fest = g.FixedCols();
        g.FixedCols(std::min(fest, s.col));
        g.Row(g.FixedRows());
        g.Col(s.col);
        const QString titel = QStringLiteral("MSFlexGrid / ") + QString::fromUtf8(s.titel);
        const QString ausserhalb = QStringLiteral("Zahlenwert außerhalb der vorgegeben Schranken:\r\nMinimum: %1, Maximum: %2")
                                       .arg(text(s.minimum), text(s.maximum));
        const struct {
            double wert;
            QString warnung; // empty: taken
        } eingaben[] = {
            {s.minimum - 1, ausserhalb},
            {s.minimum, {}},
            {s.maximum, {}},
            {s.maximum + 1, ausserhalb},
            {s.minimum + 0.5, s.ganz ? QStringLiteral("Eingegebener Wert ist keine ganze Zahl!") : QString()},
        };
        for (const auto& e : eingaben) {
            SCOPED_TRACE(text(e.wert).toStdString());
            g.TextMatrix(g.Row(), s.col, QStringLiteral("alt"));
            QGuiApplication::clipboard()->setText(text(e.wert));
            if (!e.warnung.isEmpty())
                dialogs.expectMsgBox(Dialogs::OK, e.warnung, titel);
            form->cmdE[s.grid]->click();
            dialogs.verifyConsumed();
            EXPECT_EQ(g.TextMatrix(g.Row(), s.col).toStdString(),
                      (e.warnung.isEmpty() ? text(e.wert) : QStringLiteral("alt")).toStdString());
        }
        g.FixedCols(fest);
    }
    EXPECT_EQ(std::vector<int>(std::begin(geprueft), std::end(geprueft)), (std::vector<int>{2, 3, 3, 7, 5}))
        << "every column of every grid";
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(form->msgFLX[n]->Cols(), geprueft[n]) << "grid " << n;
}

// A text the check refuses stays in the editor selected, with the focus,
// whichever way the commit came (Enter, Tab, a click on another cell): the
// digits typed next replace it, and the data set gets them alone.
TEST_F(WertpruefungTest, DigitsTypedAfterARefusedTextReplaceIt)
{
    zeigen(2);
    fuellen(3, {{"0", "18,00", "9,00", "0,00", "30,0", "0,00", "20,0"}});
    FlexGrid& boden = *form->msgFLX[3];
    QLineEdit& editor = *form->txtFLX[3];
    const QString zahlenformat = QStringLiteral("Eingegebener Wert ist kein gültiges Zahlenformat!");
    const QString schranken = QStringLiteral("Zahlenwert außerhalb der vorgegeben Schranken");
    const auto enter = [] { tippen(QStringLiteral("\r")); };
    const auto tab = [] { tippen(QStringLiteral("\t")); };
    const auto klickDaneben = [&] { input::click(boden, input::centre(boden, 1, 6)); };
    const struct {
        int col;
        const char* refused;
        QString warning;
        std::function<void()> commit;
        const char* typedNext;
    } faelle[] = {
        {1, "abc", zahlenformat, enter, "19"},
        {3, "150", schranken, tab, "3"},
        {4, "x", zahlenformat, klickDaneben, "35"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "column " << f.col << ": " << f.refused);
        input::click(boden, input::centre(boden, 1, f.col));
        tippen(QString::fromLatin1(f.refused));
        dialogs.expectMsgBox(Dialogs::OK, f.warning);
        f.commit();
        dialogs.verifyConsumed();
        ASSERT_FALSE(editor.isHidden());
        EXPECT_EQ(QApplication::focusWidget(), &editor);
        tippen(QString::fromLatin1(f.typedNext));
        EXPECT_EQ(editor.text(), QString::fromLatin1(f.typedNext));
        enter();
        EXPECT_TRUE(editor.isHidden());
    }
    ASSERT_TRUE(form->OK(1));
    EXPECT_EQ(abfrage("SELECT GAZ, GAX, C, PH, AD, DE FROM E4_1 WHERE ID=1 ORDER BY I1"), "19:9:3:35:0:20");
}

// Under Günther's method the soil grid keeps no horizontal unit weight,
// cohesion, adhesion or wall friction: a value typed there is 0 once a key
// commits it, whichever key leaves the cell.
TEST_F(WertpruefungTest, ACommittedValueInAColumnTheMethodDoesNotUseBecomesZero)
{
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("Diese Berechnungsvariante ist nicht verfügbar!"),
                         QStringLiteral("Hinweis"));
    form->cboETYP->setCurrentIndex(2); // at rest: Günther's method alone
    dialogs.verifyConsumed();
    ASSERT_EQ(form->cboBVERF->currentIndex(), 3);
    zeigen(2);
    FlexGrid& boden = *form->msgFLX[3];
    const struct {
        const char* name;
        int key;
        const char* text;
    } tasten[] = {{"Enter", Qt::Key_Return, "\r"}, {"Tab", Qt::Key_Tab, "\t"}, {"Down", Qt::Key_Down, ""}};
    for (const auto& t : tasten)
        for (const int col : {2, 3, 5, 6}) {
            SCOPED_TRACE(testing::Message() << t.name << ", column " << col);
            input::click(boden, input::centre(boden, 1, col));
            input::type(boden.focusProxy(), QStringLiteral("1"));
            input::type(QApplication::focusWidget(), QStringLiteral("8"));
            ASSERT_FALSE(form->txtFLX[3]->isHidden());
            input::key(QApplication::focusWidget(), t.key, QString::fromLatin1(t.text));
            EXPECT_TRUE(form->txtFLX[3]->isHidden());
            EXPECT_EQ(vb::Val(boden.TextMatrix(1, col).replace(u',', u'.')), 0.0) << boden.TextMatrix(1, col).toStdString();
        }
}

} // namespace
