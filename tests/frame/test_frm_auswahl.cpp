/*
 * Drives the data-set choice dialog frmAUSWAHL through its public widgets on a fixture project,
 * and checks its captions, list, default choice, layout, and what each way out leaves in Tag and
 * in E1's AKT flags. Each test builds a fresh dialog from Tag. The dialog reads Tag as its mode
 * ("A", "O", "L" or "E") and writes its answer back into it. The helpers only read the list or the
 * table, so they can be called at any point after construction. Most tests also check that no
 * override cursor is left set.
 */
#include "Length.h"
#include "ProjectFixture.h"
#include "frmAUSWAHL.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>

namespace {

// The choice dialog on a project of its own, owned by a plain main window.
// Data sets by key: A (2, no comment), b (1, active), C (3, active); the
// rows with keys 0 and -1 are no data sets the dialog may touch.
class FrmAuswahlTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // The central widget gives the owner an inner size; the placement test measures against
        // that size.
        owner.setCentralWidget(new QWidget(&owner));
        // The rows with ID 0 and -1 keep their AKT values through every test (0:1 and -1:0), and
        // they never appear in the list.
        db.run(QStringLiteral("INSERT INTO E1 (ID, KEN, KOM, AKT) VALUES (1,'b','zweiter',1),(2,'A',NULL,0),"
                              "(3,'C','dritter',1),(0,'Z','null',1),(-1,'Y','neg',0);"));
    }

    QStringList entries(const frmAUSWAHL& box) const
    {
        // Returns the texts in the dialog's own order. The expected A, b, C order ignores case,
        // and a row without a key lists first as "".
        QStringList keys;
        for (int row = 0; row < box.lstKEN->count(); ++row)
            keys << box.lstKEN->item(row)->text();
        return keys;
    }

    QString chosen(const frmAUSWAHL& box) const
    {
        const auto items = box.lstKEN->selectedItems();
        return items.isEmpty() ? QStringLiteral("<none>") : items.first()->text();
    }

    // ID:AKT of every E1 row, by ID.
    QStringList flags() { return rows(QStringLiteral("SELECT ID, AKT * 1 FROM E1 ORDER BY ID")); }

    static void press(QWidget& widget, int key)
    {
        // Calls the widget's key handling directly, without the window system, so Esc and Return
        // reach the dialog even without focus.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
    }

    QMainWindow owner;
    // The dialog takes this as its mode and leaves its answer in it, e.g. "OK" or "Abbrechen".
    QString Tag;
};

TEST_F(FrmAuswahlTest, CaptionFollowsModeAndLanguage)
{
    struct Case {
        const char* mode;
        std::int16_t sprache;
        QString caption;
        QString cancel;
    };
    const std::vector<Case> cases{
        {"A", 3, QStringLiteral("Datei/Auswahl"), QStringLiteral("Abbrechen")},
        {"O", 3, QStringLiteral("Datei/Öffnen"), QStringLiteral("Abbrechen")},
        {"L", 3, QStringLiteral("Datei/Löschen"), QStringLiteral("Abbrechen")},
        {"E", 3, QStringLiteral("Datei/Export Inf.system"), QStringLiteral("Abbrechen")},
        {"A", 1, QStringLiteral("File/Select"), QStringLiteral("Cancel")},
        {"O", 1, QStringLiteral("File/Open"), QStringLiteral("Cancel")},
        {"L", 1, QStringLiteral("File/Delete"), QStringLiteral("Cancel")},
        {"E", 1, QStringLiteral("File/Export Inf.system"), QStringLiteral("Cancel")},
    };
    // Each case builds its own dialog, because caption and button text are fixed when the dialog
    // is built.
    for (const Case& c : cases) {
        context.sprache = c.sprache;
        Tag = QString::fromLatin1(c.mode);
        const frmAUSWAHL box(Tag, &owner);
        EXPECT_EQ(box.windowTitle(), c.caption) << c.mode << c.sprache;
        EXPECT_EQ(box.cmdABBRECHEN->text(), c.cancel) << c.mode << c.sprache;
    }
}

TEST_F(FrmAuswahlTest, ListsDataSetsByKeyWithTheLastActiveOneChosen)
{
    Tag = QStringLiteral("A");
    frmAUSWAHL box(Tag, &owner);
    EXPECT_EQ(entries(box), (QStringList{"A", "b", "C"}));
    // Of the two active data sets, b and C, the later one in the list is chosen.
    EXPECT_EQ(chosen(box), QStringLiteral("C"));
    // C has the comment "dritter", yet no tooltip shows until the user changes the row.
    EXPECT_EQ(box.lstKEN->toolTip(), QString()) << "the choice made while loading shows no comment";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    box.lstKEN->setCurrentRow(1);
    EXPECT_EQ(box.lstKEN->toolTip(), QStringLiteral("zweiter"));
    box.lstKEN->setCurrentRow(0);
    EXPECT_EQ(box.lstKEN->toolTip(), QString()) << "a data set without comment";
}

TEST_F(FrmAuswahlTest, OkMakesTheChosenDataSetTheOnlyActiveOne)
{
    // A data set without key lists first; its place in the list must not
    // shift the flags onto the wrong rows.
    db.run(QStringLiteral("INSERT INTO E1 (ID, KEN, AKT) VALUES (5, NULL, 1);"));
    struct Case {
        // The rows are "", A, b and C. Row 3 sets ID 3 active, row 1 sets ID 2 (A), and row 0 sets
        // the keyless ID 5. In every case all other positive IDs end at 0.
        int row; // -1: nothing chosen
        QStringList flags;
    };
    const std::vector<Case> cases{
        {3, {"-1:0", "0:1", "1:0", "2:0", "3:1", "5:0"}},
        {1, {"-1:0", "0:1", "1:0", "2:1", "3:0", "5:0"}},
        {0, {"-1:0", "0:1", "1:0", "2:0", "3:0", "5:1"}},
        {-1, {"-1:0", "0:1", "1:0", "2:0", "3:0", "5:0"}},
    };
    for (const Case& c : cases) {
        Tag = QStringLiteral("O");
        frmAUSWAHL box(Tag, &owner);
        ASSERT_EQ(entries(box), (QStringList{"", "A", "b", "C"}));
        // Loading has already chosen C; clearing the selection makes the -1 case a real empty
        // choice, and OK then clears every positive flag.
        box.lstKEN->clearSelection();
        if (c.row >= 0)
            box.lstKEN->setCurrentRow(c.row);
        box.cmdOK->click();
        EXPECT_EQ(Tag, QStringLiteral("OK"));
        EXPECT_EQ(box.result(), QDialog::Accepted);
        EXPECT_EQ(flags(), c.flags) << c.row;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(FrmAuswahlTest, EmptyProjectAnswersOk)
{
    // Only IDs 0 and -1 remain, and neither is listed, so OK runs on an empty list.
    cnn.execute(QStringLiteral("DELETE FROM E1 WHERE ID>0"));
    Tag = QStringLiteral("A");
    frmAUSWAHL box(Tag, &owner);
    EXPECT_EQ(box.lstKEN->count(), 0);
    box.cmdOK->click();
    EXPECT_EQ(Tag, QStringLiteral("OK"));
    EXPECT_EQ(flags(), (QStringList{"-1:0", "0:1"}));
}

TEST_F(FrmAuswahlTest, EveryOtherWayOutAnswersNoOkAndWritesNothing)
{
    const QStringList before = flags();
    struct Case {
        const char* way;
        std::function<void(frmAUSWAHL&)> leave;
        QString answer;
    };
    const std::vector<Case> cases{
        {"Abbrechen", [](frmAUSWAHL& box) { box.cmdABBRECHEN->click(); }, QStringLiteral("Abbrechen")},
        {"Esc", [](frmAUSWAHL& box) { press(box, Qt::Key_Escape); }, QStringLiteral("Abbrechen")},
        {"close box", [](frmAUSWAHL& box) { box.close(); }, QStringLiteral("L")},
    };
    for (const Case& c : cases) {
        Tag = QStringLiteral("L");
        frmAUSWAHL box(Tag, &owner);
        // The dialog is shown first so that the isVisible check below proves it was hidden.
        box.show();
        box.lstKEN->setCurrentRow(0);
        c.leave(box);
        EXPECT_EQ(Tag, c.answer) << c.way;
        EXPECT_FALSE(box.isVisible()) << c.way;
        EXPECT_EQ(box.result(), QDialog::Rejected) << c.way;
        EXPECT_EQ(flags(), before) << c.way;
    }

    // Enter is OK.
    Tag = QStringLiteral("L");
    frmAUSWAHL box(Tag, &owner);
    box.show();
    // Return clicks the default OK button.
    press(box, Qt::Key_Return);
    EXPECT_EQ(Tag, QStringLiteral("OK"));
}

TEST_F(FrmAuswahlTest, FailedWriteLeavesEveryFlagAndTheDialogOpen)
{
    const QStringList before = flags();
    // The trigger makes only the update of ID 3 fail. Choosing row 0 (A, ID 2) still has to clear
    // C's flag, so the write fails partway through.
    db.run(QStringLiteral("CREATE TRIGGER nein BEFORE UPDATE ON E1 WHEN NEW.ID = 3 "
                          "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END;"));
    cnn.close();
    cnn.open(db.path());
    // Whichever button answers the error box, the dialog stays open, Tag keeps its mode and every
    // flag is unchanged.
    for (const Dialogs::Result answer : {Dialogs::OK, Dialogs::Cancel}) {
        Tag = QStringLiteral("A");
        frmAUSWAHL box(Tag, &owner);
        box.show();
        box.lstKEN->setCurrentRow(0);
        dialogs.expectMsgBox(answer, QStringLiteral("Fehler in frmAUSWAHL, Nr. "), QStringLiteral("Datei/Auswahl"));
        box.cmdOK->click();
        EXPECT_EQ(Tag, QStringLiteral("A"));
        EXPECT_TRUE(box.isVisible());
        EXPECT_EQ(flags(), before) << "rows written before the failure are undone";
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(FrmAuswahlTest, LaidOutInTwipsAndPlacedByTheMainWindowsInnerSize)
{
    owner.resize(900, 700);
    Tag = QStringLiteral("A");
    frmAUSWAHL box(Tag, &owner);
    const auto px = [&box](double twips) { return Length::twips(twips).roundedPixels(box.logicalDpiX()); };
    EXPECT_EQ(box.size(), QSize(px(2565), px(4560)));
    EXPECT_EQ(box.lstKEN->geometry(), QRect(px(240), px(330), px(2070), px(2865)));
    EXPECT_EQ(box.cmdOK->geometry(), QRect(px(570), px(3390), px(1440), px(400)));
    EXPECT_EQ(box.cmdABBRECHEN->geometry(), QRect(px(570), px(3870), px(1440), px(400)));
    EXPECT_TRUE(box.cmdOK->isDefault());
    const QSize inner = owner.centralWidget()->size();
    // x is a fifth of the inner width; y is a third of what the inner height leaves above the
    // dialog's frame.
    EXPECT_EQ(box.pos(), QPoint(inner.width() / 5, (inner.height() - box.frameGeometry().height()) / 3));
}

TEST_F(FrmAuswahlTest, UnreadableDataSetsAreReportedUnderTheCaption)
{
    cnn.close();
    // With E1 gone, loading fails; the error box carries the caption of mode L, and the list stays
    // empty.
    db.run(QStringLiteral("DROP TABLE E1;"));
    cnn.open(db.path());
    dialogs.expectMsgBox(Dialogs::Cancel, QStringLiteral("Fehler in frmAUSWAHL, Nr. "), QStringLiteral("Datei/Löschen"));
    Tag = QStringLiteral("L");
    frmAUSWAHL box(Tag, &owner);
    EXPECT_EQ(box.lstKEN->count(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
