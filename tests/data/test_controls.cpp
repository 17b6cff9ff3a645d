/*
 * Tests the clsDATEN members that move a value between a column and a Qt control. Each DFT member
 * stores a control's property into the selected row, and its DTF counterpart shows the stored
 * value in a control. ControlsTest keeps one accessor on data set 7 and only switches its table
 * with on(), so a text key set in one step stays for the rest of that test. Widgets are parented
 * to a local form and die with it. Results are checked through column() and rows() queries and the
 * boxes queued on dialogs.
 */
#include "Controls.h"
#include "ExpectError.h"
#include "ProjectFixture.h"
#include "clsDATEN.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

class ControlsTest : public ProjectFixture {
protected:
    // The accessor is made after ProjectFixture::SetUp has run, since a new clsDATEN reads the
    // active data set from the database. It is then pointed at set 7.
    void SetUp() override
    {
        ProjectFixture::SetUp();
        data.emplace();
        data->ESPIDW(7);
    }

    // Only the table changes, so the data-set value and any text key set earlier stay in force.
    clsDATEN& on(const QString& table)
    {
        data->ETABELLE(table);
        return *data;
    }

    // An optional, so construction can wait until SetUp.
    std::optional<clsDATEN> data;
};

// The list belongs to parent, which deletes it with the form.
QListWidget* list(QWidget& parent, const QStringList& entries)
{
    auto* lst = new QListWidget(&parent);
    lst->addItems(entries);
    return lst;
}

// Editability is set before the entries are added.
QComboBox* combo(QWidget& parent, const QStringList& entries, bool editable)
{
    auto* cbo = new QComboBox(&parent);
    cbo->setEditable(editable);
    cbo->addItems(entries);
    return cbo;
}

// Entries are joined with '|', so an empty entry shows as an empty place, such as the end of "a|".
QString entries(const QListWidget& lst)
{
    QStringList texts;
    for (int i = 0; i < lst.count(); ++i)
        texts << lst.item(i)->text();
    return texts.join(u'|');
}

QString entries(const QComboBox& cbo)
{
    QStringList texts;
    for (int i = 0; i < cbo.count(); ++i)
        texts << cbo.itemText(i);
    return texts.join(u'|');
}

// A storing member and its showing counterpart on one column: the store
// builds its control holding the value; the show fills a fresh control that
// starts out in another state and describes what it then shows.
struct RoundTrip {
    const char* members;
    const char* table;
    const char* column;
    // Returns the member's success, which the test asserts before reading the column.
    std::function<bool(clsDATEN&, const QString&, QWidget&)> store;
    const char* stored; // the column's one row afterwards
    // Returns what the control shows after the member, or failed() when the member returns false.
    std::function<QString(clsDATEN&, const QString&, QWidget&)> show;
    const char* shown;
};

// A marker that no control shows, so a failing member appears as a mismatch in the expectation
// instead of a silent pass.
QString failed()
{
    return QStringLiteral("<failed>");
}

// Each case stores into data set 7 and expects its column to hold exactly one row, then shows that
// row in a control that starts in a different state.
TEST_F(ControlsTest, EveryControlKindStoresAndShowsItsProperty)
{
    using D = clsDATEN;
    using S = const QString&;
    const RoundTrip cases[] = {
        {"DFTC/DTFC", "A1", "BO0",
         [](D& d, S c, QWidget& w) { auto* b = new QCheckBox(&w); b->setChecked(true); return d.DFTC(c, *b); }, "1",
         [](D& d, S c, QWidget& w) {
             auto* b = new QCheckBox(&w);
             return d.DTFC(c, *b) ? QString::number(controls::checkValue(*b)) : failed();
         }, "1"},
        {"DFTCV/DTFCV greyed", "A1", "BO1",
         [](D& d, S c, QWidget& w) {
             // A tristate box in its partial state stores 2, and showing 2 moves a checked box
             // back to partial.
             auto* b = new QCheckBox(&w);
             b->setTristate(true);
             b->setCheckState(Qt::PartiallyChecked);
             return d.DFTCV(c, *b);
         }, "2",
         [](D& d, S c, QWidget& w) {
             // The fresh box starts checked, so only reading the stored 2 can give partial.
             auto* b = new QCheckBox(&w);
             b->setChecked(true);
             return d.DTFCV(c, *b) ? QString::number(controls::checkValue(*b)) : failed();
         }, "2"},
        {"DFTCC/DTFCC", "E2", "ETYP",
         [](D& d, S c, QWidget& w) { return d.DFTCC(c, *new QCheckBox(QStringLiteral("aktiv"), &w)); }, "aktiv",
         [](D& d, S c, QWidget& w) {
             auto* b = new QCheckBox(QStringLiteral("alt"), &w);
             return d.DTFCC(c, *b) ? b->text() : failed();
         }, "aktiv"},
        {"DFTI/DTFI", "E2", "BVERF",
         [](D& d, S c, QWidget& w) {
             auto* l = list(w, {"KE", "AE", "CH"});
             l->setCurrentRow(1);
             return d.DFTI(c, *l);
         }, "AE",
         [](D& d, S c, QWidget& w) {
             // DTFI adds the stored text after the entries already there, so "x" stays first and
             // "AE" follows.
             auto* l = list(w, {"x"});
             return d.DTFI(c, *l) ? entries(*l) : failed();
         }, "x|AE"},
        {"DFTIS/DTFIS", "E2", "BVERF",
         [](D& d, S c, QWidget& w) {
             auto* l = list(w, {"KE", "AE", "CH"});
             l->setCurrentRow(2);
             return d.DFTIS(c, *l);
         }, "CH",
         [](D& d, S c, QWidget& w) {
             // The list starts empty, so "CH" is the one entry DTFIS adds.
             auto* l = list(w, {});
             return d.DTFIS(c, *l) ? entries(*l) : failed();
         }, "CH"},
        {"DFTIL/DTFIL", "E2", "NY",
         [](D& d, S c, QWidget& w) {
             auto* l = list(w, {"a", "b", "c"});
             l->setCurrentRow(2);
             return d.DFTIL(c, *l);
         }, "2",
         [](D& d, S c, QWidget& w) {
             // DTFIL selects by the stored index, so row 2 of the three entries is chosen.
             auto* l = list(w, {"a", "b", "c"});
             return d.DTFIL(c, *l) ? QString::number(controls::listIndex(*l)) : failed();
         }, "2"},
        {"DFTL/DTFL", "E2", "ETYP",
         [](D& d, S c, QWidget& w) { return d.DFTL(c, *new QLabel(QStringLiteral("Wand"), &w)); }, "Wand",
         [](D& d, S c, QWidget& w) {
             auto* l = new QLabel(QStringLiteral("alt"), &w);
             return d.DTFL(c, *l) ? l->text() : failed();
         }, "Wand"},
        {"DFTLC/DTFLC", "E2", "ETYP",
         [](D& d, S c, QWidget& w) { return d.DFTLC(c, *new QLabel(QStringLiteral("Sohle"), &w)); }, "Sohle",
         [](D& d, S c, QWidget& w) {
             auto* l = new QLabel(QStringLiteral("alt"), &w);
             return d.DTFLC(c, *l) ? l->text() : failed();
         }, "Sohle"},
        {"DFTM/DTFM", "E2", "BVERF",
         [](D& d, S c, QWidget& w) {
             // DFTM stores the typed edit text "frei" even though the only entry is "KE".
             auto* m = combo(w, {"KE"}, true);
             m->setEditText(QStringLiteral("frei"));
             return d.DFTM(c, *m);
         }, "frei",
         [](D& d, S c, QWidget& w) {
             auto* m = combo(w, {"KE"}, true);
             return d.DTFM(c, *m) ? m->currentText() : failed();
         }, "frei"},
        {"DFTMT/DTFMT editable", "E2", "BVERF",
         [](D& d, S c, QWidget& w) {
             // An editable combo with no entries still stores its edit text.
             auto* m = combo(w, {}, true);
             m->setEditText(QStringLiteral("E0"));
             return d.DFTMT(c, *m);
         }, "E0",
         [](D& d, S c, QWidget& w) {
             auto* m = combo(w, {"KE"}, true);
             return d.DTFMT(c, *m) ? m->currentText() : failed();
         }, "E0"},
        {"DFTML/DTFML", "E2", "NY",
         [](D& d, S c, QWidget& w) {
             auto* m = combo(w, {"a", "b", "c"}, false);
             m->setCurrentIndex(1);
             return d.DFTML(c, *m);
         }, "1",
         [](D& d, S c, QWidget& w) {
             auto* m = combo(w, {"a", "b", "c"}, false);
             return d.DTFML(c, *m) ? QString::number(controls::listIndex(*m)) : failed();
         }, "1"},
        {"DFTMS/DTFMS", "E2", "BVERF",
         [](D& d, S c, QWidget& w) {
             auto* m = combo(w, {"KE", "AE", "CH"}, false);
             m->setCurrentIndex(2);
             return d.DFTMS(c, *m);
         }, "CH",
         [](D& d, S c, QWidget& w) {
             // DTFMS adds the stored text after the existing entry, giving "a|CH".
             auto* m = combo(w, {"a"}, false);
             return d.DTFMS(c, *m) ? entries(*m) : failed();
         }, "a|CH"},
        {"DFTO/DTFO", "A1", "BONEU",
         [](D& d, S c, QWidget& w) { auto* o = new QRadioButton(&w); o->setChecked(true); return d.DFTO(c, *o); },
         "Wahr",
         [](D& d, S c, QWidget& w) {
             // The stored true switches the button on. column() shows the same value as Wahr.
             auto* o = new QRadioButton(&w);
             return d.DTFO(c, *o) ? QString::number(o->isChecked()) : failed();
         }, "1"},
        {"DFTOV/DTFOV off", "A1", "BONEU",
         [](D& d, S c, QWidget& w) { return d.DFTOV(c, *new QRadioButton(&w)); }, "Falsch",
         [](D& d, S c, QWidget& w) {
             // The button starts on, so the stored false must switch it off.
             auto* o = new QRadioButton(&w);
             o->setChecked(true);
             return d.DTFOV(c, *o) ? QString::number(o->isChecked()) : failed();
         }, "0"},
        {"DFTOC/DTFOC", "E2", "ETYP",
         [](D& d, S c, QWidget& w) { return d.DFTOC(c, *new QRadioButton(QStringLiteral("aktiv"), &w)); }, "aktiv",
         [](D& d, S c, QWidget& w) {
             auto* o = new QRadioButton(QStringLiteral("alt"), &w);
             return d.DTFOC(c, *o) ? o->text() : failed();
         }, "aktiv"},
        // A number typed in the user's locale reaches a number column and
        // comes back in it.
        {"DFTT/DTFT", "E3_2", "Z",
         [](D& d, S c, QWidget& w) { return d.DFTT(c, *new QLineEdit(QStringLiteral("2,5"), &w)); }, "2,5",
         [](D& d, S c, QWidget& w) {
             auto* t = new QLineEdit(QStringLiteral("alt"), &w);
             return d.DTFT(c, *t) ? t->text() : failed();
         }, "2,5"},
        {"DFTTT/DTFTT", "E2", "ETYP",
         [](D& d, S c, QWidget& w) { return d.DFTTT(c, *new QLineEdit(QStringLiteral(" a b "), &w)); }, " a b ",
         [](D& d, S c, QWidget& w) {
             // Leading and trailing blanks survive both the store and the show.
             auto* t = new QLineEdit(QStringLiteral("alt"), &w);
             return d.DTFTT(c, *t) ? t->text() : failed();
         }, " a b "},
    };
    // The cases run in order on the same database, and several write the same row of set 7 in E2.
    // Each later store must overwrite that row for the one-row check to hold.
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.members);
        QWidget form;
        const QString table = QString::fromLatin1(c.table);
        const QString column = QString::fromLatin1(c.column);
        ASSERT_TRUE(c.store(on(table), column, form));
        EXPECT_EQ(this->column(QStringLiteral("SELECT [%1] FROM [%2] WHERE ID=7").arg(column, table)),
                  QStringList{QString::fromUtf8(c.stored)});
        EXPECT_EQ(c.show(on(table), column, form), QString::fromUtf8(c.shown));
    }
}

// Set 7 holds rows with I1 2, 0 and 1. The store keeps only the first in I1 order, I1 = 0, gives
// it 4.5, and deletes the other two. Set 8's row stays.
TEST_F(ControlsTest, StoringLeavesOnlyTheFirstSelectedRowOrAppendsOneWithAllKeys)
{
    db.run(QStringLiteral("INSERT INTO E3_2 (ID, I1, Z) VALUES (7,2,20),(7,0,0),(7,1,10),(8,0,80);"));
    QLineEdit txt(QStringLiteral("4,5"));
    ASSERT_TRUE(on(QStringLiteral("E3_2")).DFTT(QStringLiteral("Z"), txt, {"I1"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT ID, I1, Z FROM E3_2 ORDER BY ID, I1")), (QStringList{"7:0:4,5", "8:0:80"}));

    // Neither stored row matches both IDOBJEKT 2 and LFDNR 3, so the store appends a row with
    // every key of the selection and leaves both rows as they were.
    db.run(QStringLiteral("INSERT INTO G2_2 (ID, IDOBJEKT, LFDNR, KEN, PX) VALUES (7,2,9,'Bild',1),(7,1,3,'Bild',2);"));
    clsDATEN& g = on(QStringLiteral("G2_2"));
    g.ESPK1(QStringLiteral("KEN"));
    g.ESPK1W(QStringLiteral("Bild"));
    ASSERT_TRUE(g.DFTT(QStringLiteral("PX"), txt, {"IDOBJEKT", 2, "LFDNR", 3}));
    EXPECT_EQ(rows(QStringLiteral("SELECT ID, IDOBJEKT, LFDNR, KEN, PX FROM G2_2 ORDER BY rowid")),
              (QStringList{"7:2:9:Bild:1", "7:1:3:Bild:2", "7:2:3:Bild:4,5"}));
}

// A control that holds nothing stores what the column takes for nothing.
TEST_F(ControlsTest, AnUnsetControlStoresNullOrNoEntry)
{
    struct Case {
        const char* member;
        const char* column;
        std::function<bool(clsDATEN&, const QString&, QWidget&)> store;
        const char* stored;
    };
    using D = clsDATEN;
    using S = const QString&;
    // An empty line edit and a combo with nothing selected store NULL. The index members store -1
    // when nothing is selected.
    const Case cases[] = {
        {"DFTT empty", "ETYP", [](D& d, S c, QWidget& w) { return d.DFTT(c, *new QLineEdit(&w)); }, "<Null>"},
        {"DFTMS nothing selected", "BVERF",
         [](D& d, S c, QWidget& w) {
             auto* m = combo(w, {"KE"}, false);
             m->setCurrentIndex(-1);
             return d.DFTMS(c, *m);
         }, "<Null>"},
        {"DFTIL nothing selected", "NY", [](D& d, S c, QWidget& w) { return d.DFTIL(c, *list(w, {"a"})); }, "-1"},
        {"DFTML nothing selected", "MINE",
         [](D& d, S c, QWidget& w) {
             auto* m = combo(w, {"a"}, false);
             m->setCurrentIndex(-1);
             return d.DFTML(c, *m);
         }, "-1"},
    };
    // The row starts with non-NULL values, so each store must overwrite them.
    db.run(QStringLiteral("INSERT INTO E2 (ID, ETYP, BVERF, NY, MINE) VALUES (7,'x','x',5,5);"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        QWidget form;
        const QString column = QString::fromLatin1(c.column);
        ASSERT_TRUE(c.store(on(QStringLiteral("E2")), column, form));
        EXPECT_EQ(this->column(QStringLiteral("SELECT [%1] FROM E2 WHERE ID=7").arg(column)),
                  QStringList{QString::fromLatin1(c.stored)});
    }
}

// Each show is run twice: once with no E2 row for set 7 and once with a row whose NY is NULL.
// Checkboxes and option buttons end off, texts end empty, and list indexes end at 0. Lists filled
// by text get an empty entry appended, so a one-entry list ends with two entries.
TEST_F(ControlsTest, ShowingNullOrNoRowResetsEveryControlKind)
{
    struct Case {
        const char* member;
        std::function<QString(clsDATEN&, const QString&, QWidget&)> show;
        const char* shown;
    };
    using D = clsDATEN;
    using S = const QString&;
    const Case cases[] = {
        {"DTFC", [](D& d, S c, QWidget& w) {
             auto* b = new QCheckBox(&w);
             b->setChecked(true);
             return d.DTFC(c, *b) ? QString::number(controls::checkValue(*b)) : failed();
         }, "0"},
        // The group would keep one button on; the stored value wins.
        {"DTFO in an exclusive group", [](D& d, S c, QWidget& w) {
             auto* group = new QButtonGroup(&w);
             auto* first = new QRadioButton(&w);
             auto* other = new QRadioButton(&w);
             group->addButton(first);
             group->addButton(other);
             first->setChecked(true);
             return d.DTFO(c, *first) ? QStringLiteral("%1%2").arg(first->isChecked()).arg(other->isChecked())
                                      : failed();
         }, "00"},
        {"DTFT", [](D& d, S c, QWidget& w) {
             auto* t = new QLineEdit(QStringLiteral("alt"), &w);
             return d.DTFT(c, *t) ? QStringLiteral("[%1]").arg(t->text()) : failed();
         }, "[]"},
        {"DTFL", [](D& d, S c, QWidget& w) {
             auto* l = new QLabel(QStringLiteral("alt"), &w);
             return d.DTFL(c, *l) ? QStringLiteral("[%1]").arg(l->text()) : failed();
         }, "[]"},
        {"DTFM", [](D& d, S c, QWidget& w) {
             auto* m = combo(w, {"alt"}, true);
             return d.DTFM(c, *m) ? QStringLiteral("[%1]").arg(m->currentText()) : failed();
         }, "[]"},
        {"DTFIL", [](D& d, S c, QWidget& w) {
             auto* l = list(w, {"a", "b", "c"});
             l->setCurrentRow(2);
             return d.DTFIL(c, *l) ? QString::number(controls::listIndex(*l)) : failed();
         }, "0"},
        {"DTFML", [](D& d, S c, QWidget& w) {
             auto* m = combo(w, {"a", "b", "c"}, false);
             m->setCurrentIndex(2);
             return d.DTFML(c, *m) ? QString::number(controls::listIndex(*m)) : failed();
         }, "0"},
        {"DTFI", [](D& d, S c, QWidget& w) {
             auto* l = list(w, {"a"});
             return d.DTFI(c, *l) ? QStringLiteral("%1 [%2]").arg(l->count()).arg(entries(*l)) : failed();
         }, "2 [a|]"},
        {"DTFIS", [](D& d, S c, QWidget& w) {
             auto* l = list(w, {"a"});
             return d.DTFIS(c, *l) ? QStringLiteral("%1 [%2]").arg(l->count()).arg(entries(*l)) : failed();
         }, "2 [a|]"},
        {"DTFMS", [](D& d, S c, QWidget& w) {
             auto* m = combo(w, {"a"}, false);
             return d.DTFMS(c, *m) ? QStringLiteral("%1 [%2]").arg(m->count()).arg(entries(*m)) : failed();
         }, "2 [a|]"},
    };
    // The same column serves every kind: what matters is that it holds nothing.
    for (const bool nullRow : {false, true}) {
        SCOPED_TRACE(nullRow ? "Null row" : "no row");
        // Only ID is given, so NY and every other column of the row stay NULL.
        if (nullRow)
            db.run(QStringLiteral("INSERT INTO E2 (ID) VALUES (7);"));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.member);
            QWidget form;
            EXPECT_EQ(c.show(on(QStringLiteral("E2")), QStringLiteral("NY"), form), QString::fromLatin1(c.shown));
        }
    }
}

// Switching a button on switches its group's other button off; switching it
// off leaves the group without a button on. Both ways a form groups buttons.
TEST_F(ControlsTest, OptionButtonTakesTheStoredValueInsideItsGroup)
{
    // The buttons are grouped by a shared parent in one pass and by a QButtonGroup in the other.
    // BONEU holds -1 for on and 0 for off.
    for (const bool buttonGroup : {false, true}) {
        SCOPED_TRACE(buttonGroup ? "button group" : "same parent");
        for (const bool stored : {true, false}) {
            SCOPED_TRACE(stored);
            db.run(QStringLiteral("DELETE FROM A1; INSERT INTO A1 (ID, BONEU) VALUES (7,%1);").arg(stored ? -1 : 0));
            QWidget form;
            auto* first = new QRadioButton(&form);
            auto* other = new QRadioButton(&form);
            if (buttonGroup) {
                auto* group = new QButtonGroup(&form);
                group->addButton(first);
                group->addButton(other);
            }
            (stored ? other : first)->setChecked(true);
            // The button that starts on is the one the show must switch off. That is other when
            // the stored value is on, and first itself when it is off.
            ASSERT_TRUE(on(QStringLiteral("A1")).DTFO(QStringLiteral("BONEU"), *first));
            EXPECT_EQ(first->isChecked(), stored);
            EXPECT_FALSE(other->isChecked());
        }
    }
}

// NY holds 2, but a list or combo without entries has no index 2. Both members still return true
// and leave the index at -1.
TEST_F(ControlsTest, ListIndexOnAnEmptyListChangesNothing)
{
    db.run(QStringLiteral("INSERT INTO E2 (ID, NY) VALUES (7,2);"));
    QListWidget lst;
    QComboBox cbo;
    EXPECT_TRUE(on(QStringLiteral("E2")).DTFIL(QStringLiteral("NY"), lst));
    EXPECT_TRUE(on(QStringLiteral("E2")).DTFML(QStringLiteral("NY"), cbo));
    EXPECT_EQ(controls::listIndex(lst), -1);
    EXPECT_EQ(controls::listIndex(cbo), -1);
}

TEST_F(ControlsTest, DropDownListSelectsOnlyTheEntryThatEqualsTheStoredText)
{
    struct Case {
        const char* stored; // as SQL
        const char* column;
        int selected;
    };
    // DTFMT on a combo that is not editable looks for an entry whose text equals the stored value.
    // "4" selects index 1, while "4 " and "5" find none, and the index stays at its starting 0.
    const Case cases[] = {
        {"4", "NY", 1},       // a stored number finds the entry by its text
        {"'4 '", "ETYP", 0},  // the blank counts
        {"5", "NY", 0},       // no equal entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        db.run(QStringLiteral("DELETE FROM E2; INSERT INTO E2 (ID, [%1]) VALUES (7,%2);").arg(c.column, c.stored));
        QComboBox cbo;
        cbo.addItems({"3", "4"});
        cbo.setCurrentIndex(0);
        ASSERT_TRUE(on(QStringLiteral("E2")).DTFMT(QString::fromLatin1(c.column), cbo));
        EXPECT_EQ(cbo.currentIndex(), c.selected);
    }
}

TEST_F(ControlsTest, FillingAComboListAppendsTheNonNullValuesOfAllRowsInOrder)
{
    db.run(QStringLiteral("INSERT INTO E3_2 (ID, I1, Z) VALUES (7,2,3),(7,0,1.5),(7,1,NULL),(8,0,80);"));
    QComboBox cbo;
    cbo.addItem(QStringLiteral("x"));
    // The non-NULL Z values of set 7 in I1 order, 1.5 then 3, are appended after "x". The NULL at
    // I1 = 1 and set 8's row are left out.
    ASSERT_TRUE(on(QStringLiteral("E3_2")).DTFMM(QStringLiteral("Z"), cbo, {"I1"}));
    EXPECT_EQ(entries(cbo), QStringLiteral("x|1,5|3"));
}

TEST_F(ControlsTest, FailingStoreWarnsWithOkOnlyAndLeavesTheTable)
{
    struct Case {
        const char* column;
        const char* text;
        const char* box;
    };
    // Text in a number column and a column name carrying SQL are both refused the same way.
    const Case cases[] = {
        {"Z", "abc", "Wert abc kann nicht in die Spalte Z der Tabelle E3_2 gespeichert werden!"},
        // A name outside the schema is refused before any query is made of it.
        {"Z] FROM E3_2; --", "1", "Wert 1 kann nicht in die Spalte Z] FROM E3_2; -- der Tabelle E3_2 gespeichert werden!"},
    };
    db.run(QStringLiteral("INSERT INTO E3_2 (ID, I1, Z) VALUES (7,0,1),(7,1,2);"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        dialogs.expectMsgBox(Dialogs::OK, QString::fromUtf8(c.box), QStringLiteral("Datenfehler"));
        QLineEdit txt(QString::fromUtf8(c.text));
        EXPECT_FALSE(on(QStringLiteral("E3_2")).DFTT(QString::fromUtf8(c.column), txt));
        dialogs.verifyConsumed();
        ASSERT_FALSE(dialogs.shown.empty());
        EXPECT_EQ(dialogs.shown.back().text, QString::fromUtf8(c.box));
        EXPECT_EQ(dialogs.shown.back().buttons, Dialogs::OKOnly);
        EXPECT_EQ(dialogs.shown.back().icon, Dialogs::Exclamation);
        // Each refusal is a single OK-only exclamation box, and Z keeps 1 and 2.
        EXPECT_EQ(column(QStringLiteral("SELECT Z FROM E3_2 ORDER BY I1")), (QStringList{"1", "2"}));
    }
}

TEST_F(ControlsTest, FailingReadWarnsAndLeavesTheControl)
{
    // The stored row is there but has no column ZZ. The box therefore names an empty value, hence
    // the two blanks after "Wert".
    const QString box = QStringLiteral("Wert  kann nicht aus der Spalte ZZ der Tabelle E3_2 eingelesen werden!");
    dialogs.expectMsgBox(Dialogs::OK, box, QStringLiteral("Datenfehler"));
    dialogs.expectMsgBox(Dialogs::OK, box, QStringLiteral("Datenfehler"));
    db.run(QStringLiteral("INSERT INTO E3_2 (ID, I1, Z) VALUES (7,0,1);"));
    QLineEdit txt(QStringLiteral("alt"));
    QListWidget lst;
    lst.addItem(QStringLiteral("a"));
    EXPECT_FALSE(on(QStringLiteral("E3_2")).DTFT(QStringLiteral("ZZ"), txt));
    EXPECT_FALSE(on(QStringLiteral("E3_2")).DTFI(QStringLiteral("ZZ"), lst));
    EXPECT_EQ(txt.text(), QStringLiteral("alt"));
    EXPECT_EQ(entries(lst), QStringLiteral("a"));
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text, box);
    EXPECT_EQ(dialogs.shown[0].buttons, Dialogs::OKOnly);
}

// A value the control refuses is the caller's to trap, without a box here.
TEST_F(ControlsTest, AValueTheControlRefusesRaisesError380)
{
    // BO0 holds 5, which is no check state, and BO1 holds 3, beyond the three entries. Unlike the
    // empty list in ListIndexOnAnEmptyListChangesNothing, a filled list given an index beyond it
    // raises an error.
    db.run(QStringLiteral("INSERT INTO A1 (ID, BO0, BO1) VALUES (7,5,3);"));
    QCheckBox chk;
    // The error reaches the caller, and the box stays unchecked.
    expectError(RuntimeError::InvalidPropertyValue, [&] { on(QStringLiteral("A1")).DTFC(QStringLiteral("BO0"), chk); });
    EXPECT_EQ(chk.checkState(), Qt::Unchecked);
    QListWidget lst;
    lst.addItems({"a", "b", "c"});
    expectError(RuntimeError::InvalidPropertyValue, [&] { on(QStringLiteral("A1")).DTFIL(QStringLiteral("BO1"), lst); });
    EXPECT_TRUE(dialogs.shown.empty());
}

// DFTLI stores the label's number in its control array, and the column stays empty until the label
// has one.
TEST_F(ControlsTest, LabelStoresItsNumberInTheControlArrayAndHasNoneOutsideOne)
{
    QLabel lbl;
    // A label that was never given a control-array number raises NotAControlArray before any row
    // is written.
    expectError(RuntimeError::NotAControlArray, [&] { on(QStringLiteral("E2")).DFTLI(QStringLiteral("NY"), lbl); });
    EXPECT_TRUE(column(QStringLiteral("SELECT NY FROM E2")).isEmpty());

    controls::setControlIndex(lbl, 3);
    ASSERT_TRUE(on(QStringLiteral("E2")).DFTLI(QStringLiteral("NY"), lbl));
    EXPECT_EQ(column(QStringLiteral("SELECT NY FROM E2 WHERE ID=7")), QStringList{"3"});
}

} // namespace
