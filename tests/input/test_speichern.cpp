// Saving the form as a data set and opening it again.
#include "EingabeFixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Each test writes the form as data set id with OK(id) and checks the result, either through SQL
// or by opening the set in a second form with OEFFNEN.
class SpeichernTest : public EingabeTest {
protected:
    void beispiel(mdiEINGABE& f);

    // Every table of data set id, row by row, for comparing before and after.
    QStringList datensatz(int id)
    {
        QStringList all;
        // Ordering by rowid keeps rows in insertion order, so a rewrite that deletes and
        // re-inserts the same values in another order would still show up as a difference.
        for (const char* table : {"E1", "E2", "E3_1", "E3_2", "E3_3", "E3_4", "E4_1", "E4_2", "E5_1", "E5_2", "E5_3",
                                  "E6"})
            all << QString::fromLatin1(table) + u'=' + rows(QStringLiteral("SELECT * FROM %1 WHERE ID=%2 ORDER BY rowid")
                                                                 .arg(QLatin1String(table))
                                                                 .arg(id))
                                                            .join(u' ');
        return all;
    }
};

TEST_F(SpeichernTest, FreshFormSavesItsInitialTexts)
{
    form->txtKEN->setText(QStringLiteral("NEU"));
    ASSERT_TRUE(form->OK(1));
    // The empty comment is stored as <Null> and the new set is marked active.
    EXPECT_EQ(abfrage("SELECT ID, KEN, KOM, AKT FROM E1"), "1:NEU:<Null>:Wahr");
    // The combo choices come back as short codes, and the numbers in the German decimal form the
    // fields show.
    EXPECT_EQ(abfrage("SELECT ETYP, MINE, KA, BEK, DEK, BVERF, NY, MAXDETH, GEOFL, GEOSCH, NVERF, EFR, ZKONST, NU, "
                      "STLE0, P, ZKORR FROM E2 WHERE ID=1"),
              "AE:0:0,5:0:<Null>:AE:0:180:E:H:0:2:0:3:0:0:0");
    EXPECT_EQ(abfrage("SELECT BE, AL FROM E3_1 WHERE ID=1"), "<Null>:<Null>");
    // Grid 0's two default rows are written with their running numbers and no Z, since their value
    // cells are empty.
    EXPECT_EQ(abfrage("SELECT I1, Z FROM E3_2 WHERE ID=1 ORDER BY I1"), "0:<Null> 1:<Null>");
    EXPECT_EQ(abfrage("SELECT I1, I2 FROM E5_2 WHERE ID=1 ORDER BY I1, I2"), "0:0 0:1");
    EXPECT_EQ(abfrage("SELECT FGA, KAHMIN, DEXMAX FROM E4_2 WHERE ID=1"), "1:0,2:<Null>");
    // No strip load: the one all-zero piece.
    EXPECT_EQ(abfrage("SELECT I1, I2, XPS, PVS, PHS, SNR FROM E5_3 WHERE ID=1 ORDER BY I1, I2"),
              "0:0:0:0:0:0 0:1:0:0:0:0");
    EXPECT_EQ(abfrage("SELECT GAGAZ, GADE FROM E6 WHERE ID=1"), "1:1");
}

// A data set as a user types it.
void SpeichernTest::beispiel(mdiEINGABE& f)
{
    f.txtKEN->setText(QStringLiteral("WAND1"));
    f.txtKOM->setText(QStringLiteral("Stützwand Nord"));
    f.txtBEK->setText(QStringLiteral("3"));
    f.txtNY->setText(QStringLiteral("12"));
    f.txtEFR->setText(QStringLiteral("2,5"));
    f.txtFGA->setText(QStringLiteral("1,1"));
    f.txtDEXMAX->setText(QStringLiteral("2"));
    f.txtPV->setText(QStringLiteral("10"));
    f.txtGAC->setText(QStringLiteral("1,3"));
    // Three boundaries at 0 m, 2 m and 4.5 m, so reopening should give Rows() 4 with the header
    // row.
    fuellen(0, {{"0", "0,00"}, {"1", "2,00"}, {"2", "4,50"}});
    fuellen(3, {{"0", "18,00", "9,00", "0,00", "30,0", "0,00", "20,0"},
                  {"1", "19,00", "9,50", "5,00", "27,5", "1,00", "15,0"}});
    // One strip, number 0, with points at x 1 m and 5 m carrying 10 and 30; DEXMAX 2 cuts it into
    // pieces of at most 2 m.
    fuellen(4, {{"0", "0", "1,00", "10,00", "0,00"}, {"0", "1", "5,00", "30,00", "0,00"}});
}

TEST_F(SpeichernTest, EveryOfferedVariantComesBackAsSaved)
{
    struct Variante {
        int typ, verfahren;
        int refusals; // on the way in, method chosen first
    };
    // Each entry is type, method and the number of refusals expected; for type 2 with method 0,
    // choosing the type raises one "nicht verfügbar" hint, which the test answers with OK.
    const Variante varianten[] = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {1, 0, 0}, {1, 2, 0}, {2, 0, 1}, {4, 1, 0}};
    int id = 0;
    for (const Variante& v : varianten) {
        SCOPED_TRACE(testing::Message() << "type " << v.typ << ", method " << v.verfahren);
        ++id;
        // A fresh form for each variant keeps the earlier choices from carrying over, and the
        // method is set before the type so that the type's check sees it.
        form = std::make_unique<mdiEINGABE>();
        form->cboBVERF->setCurrentIndex(v.verfahren);
        for (int i = 0; i < v.refusals; ++i)
            dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("nicht verfügbar"), QStringLiteral("Hinweis"));
        form->cboETYP->setCurrentIndex(v.typ);
        beispiel(*form);
        form->chkAE->setChecked(true);
        // Index 1 of cboNU is the entry after the default "3"; it is checked back as "4".
        form->cboNU->setCurrentIndex(1);
        form->cboSTLE0->setCurrentIndex(1);
        ASSERT_TRUE(form->OK(id));
        dialogs.verifyConsumed();

        mdiEINGABE wieder;
        wieder.OEFFNEN(id);
        EXPECT_EQ(wieder.cboETYP->currentIndex(), form->cboETYP->currentIndex());
        EXPECT_EQ(wieder.cboBVERF->currentIndex(), form->cboBVERF->currentIndex());
        EXPECT_TRUE(wieder.chkAE->isChecked());
        EXPECT_EQ(wieder.cboNU->currentText(), "4");
        EXPECT_EQ(wieder.cboSTLE0->currentIndex(), 1);
        EXPECT_EQ(wieder.txtKEN->text(), "WAND1");
        EXPECT_EQ(wieder.txtKOM->text(), "Stützwand Nord");
        EXPECT_EQ(wieder.txtEFR->text(), "2,5");
        EXPECT_EQ(wieder.txtKA->text(), "0,5");
        EXPECT_EQ(wieder.txtFGA->text(), "1,1");
        EXPECT_EQ(wieder.txtGAC->text(), "1,3");
        // DEXMAX is compared with the form's own text rather than with the typed 2.
        EXPECT_EQ(wieder.txtDEXMAX->text(), form->txtDEXMAX->text());
        EXPECT_EQ(wieder.txtAL->text(), "");
        for (int grid : {0, 3, 4})
            for (int col = 0; col < form->msgFLX[grid]->Cols(); ++col)
                EXPECT_EQ(wieder.msgFLX[grid]->TextMatrix(2, col), form->msgFLX[grid]->TextMatrix(2, col))
                    << "grid " << grid << ", column " << col;
        EXPECT_EQ(wieder.msgFLX[0]->Rows(), 4);
    }
}

TEST_F(SpeichernTest, OverwritingWithFewerRowsLeavesOnlyTheNewRows)
{
    beispiel(*form);
    fuellen(4, {{"0", "0", "0,00", "1,00", "0,00"}, {"0", "1", "9,00", "1,00", "0,00"}});
    ASSERT_TRUE(form->OK(3));
    // 9 m at 2 m pieces: four pieces, eight rows.
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM E5_3 WHERE ID=3")), QStringList{"8"});

    form = std::make_unique<mdiEINGABE>();
    beispiel(*form);
    // The second save has fewer rows: two boundaries and one layer, overwriting data set 3.
    fuellen(0, {{"0", "0,00"}, {"1", "3,00"}});
    fuellen(3, {{"0", "18,00", "9,00", "0,00", "30,0", "0,00", "20,0"}});
    ASSERT_TRUE(form->OK(3));
    EXPECT_EQ(abfrage("SELECT I1, Z FROM E3_2 WHERE ID=3 ORDER BY I1"), "0:0 1:3");
    EXPECT_EQ(abfrage("SELECT I1, GAZ FROM E4_1 WHERE ID=3 ORDER BY I1"), "0:18");
    // 1 m to 5 m at 2 m pieces: two pieces; the earlier ones are gone.
    EXPECT_EQ(abfrage("SELECT I1, I2, XPS, PVS, SNR FROM E5_3 WHERE ID=3 ORDER BY I1, I2"),
              "0:0:1:10:0 0:1:3:20:0 1:0:3:20:0 1:1:5:30:0");
    // A single E1 row shows that the overwrite replaced data set 3 instead of adding a second one.
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM E1 WHERE ID=3")), QStringList{"1"});
}

TEST_F(SpeichernTest, FailedSaveLeavesTheOldDataSetWhole)
{
    beispiel(*form);
    ASSERT_TRUE(form->OK(5));
    const QStringList vorher = datensatz(5);

    form = std::make_unique<mdiEINGABE>();
    beispiel(*form);
    fuellen(0, {{"0", "1,00"}});
    form->txtKOM->setText(QStringLiteral("geändert"));
    // The error names only E4_2, yet all twelve tables must match the snapshot, so whatever was
    // already written in this save has to be undone as well.
    form->txtFGA->setText(QStringLiteral("abc"));
    dialogs.expectMsgBox(Dialogs::OK,
                         QStringLiteral("Wert abc kann nicht in die Spalte FGA der Tabelle E4_2 gespeichert werden!"),
                         QStringLiteral("Datenfehler"));
    EXPECT_FALSE(form->OK(5));
    EXPECT_EQ(datensatz(5), vorher);
    // The form stays as typed and saves once corrected.
    EXPECT_EQ(form->txtFGA->text(), "abc");
    form->txtFGA->setText(QStringLiteral("1"));
    ASSERT_TRUE(form->OK(5));
    EXPECT_EQ(abfrage("SELECT KOM FROM E1 WHERE ID=5"), "geändert");
}

TEST_F(SpeichernTest, ConventionalTheoryCutsStripsAtTheCutAbscissa)
{
    // h1 = 2 m, phi1 = 30°, plane wall and terrain: x_cut = 2 / tan 30° = 3.4641 m.
    beispiel(*form);
    // With method 0 and no piece length, the strip is cut only at x_cut, which leaves two points:
    // x 1 and x_cut.
    form->cboBVERF->setCurrentIndex(0);
    form->txtDEXMAX->clear();
    ASSERT_TRUE(form->OK(2));
    // 0.017453292 turns degrees into radians; x_cut = 2 / tan 30° ≈ 3.4641.
    const double xCut = 2.0 / std::tan(30.0 * 0.017453292);
    Recordset rs(cnn, QStringLiteral("SELECT XPS, PVS FROM E5_3 WHERE ID=2 ORDER BY I1, I2"));
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_FLOAT_EQ(rs.value(0).toSingle(), 1.0f);
    rs.MoveNext();
    EXPECT_NEAR(rs.value(0).toDouble(), xCut, 1e-5);
    // The load rises by (30 − 10) / (5 − 1) = 5 per metre, so at x_cut it is 10 + 2.4641 · 5 ≈
    // 22.32.
    EXPECT_NEAR(rs.value(1).toDouble(), 10 + (xCut - 1) * 5, 1e-4);
}

TEST_F(SpeichernTest, MethodsWithoutPiecesLeaveStripPiecesAlone)
{
    // A piece with I1 7 that no form would write; method 2 writes no strip pieces, so it survives
    // the save.
    db.run(QStringLiteral("INSERT INTO E5_3 (ID, I1, I2, XPS) VALUES (4, 7, 0, 99);"));
    beispiel(*form);
    form->cboBVERF->setCurrentIndex(2);
    ASSERT_TRUE(form->OK(4));
    EXPECT_EQ(abfrage("SELECT I1, XPS FROM E5_3 WHERE ID=4"), "7:99");
}

TEST_F(SpeichernTest, OpeningAnEmptyStripTableGreysTheGrid)
{
    // Only an E1 row exists, so every other table of data set 6 is empty when it is opened.
    db.run(QStringLiteral("INSERT INTO E1 (ID, KEN, AKT) VALUES (6, 'LEER', 1);"));
    form = std::make_unique<mdiEINGABE>();
    form->OEFFNEN(6);
    EXPECT_EQ(form->txtKEN->text(), "LEER");
    EXPECT_FALSE(form->msgFLX[4]->Enabled());
    EXPECT_EQ(form->txtGAGAZ->text(), "");
    EXPECT_EQ(form->cboBVERF->currentText(), "Allgemeine E. theorie");
}

} // namespace
