// A fresh input form: its grids, lists, defaults and place on the window.
#include "EingabeFixture.h"

#include <gtest/gtest.h>

namespace {

using LadenTest = EingabeTest;

TEST_F(LadenTest, FreshFormShowsTheDefaultVariantAndGrids)
{
    EXPECT_EQ(form->cboETYP->currentText(), "Aktiver Erddruck");
    EXPECT_EQ(form->cboBVERF->currentText(), "Allgemeine E. theorie");
    EXPECT_EQ(form->cboGEOFL->currentText(), "Ebene Flächen");
    EXPECT_EQ(form->cboGEOSCH->currentText(), "Homogener Untergrund");
    EXPECT_EQ(form->cboNVERF->currentText(), "Deterministische Berechnung");
    EXPECT_EQ(form->cboNU->currentText(), "3");
    EXPECT_EQ(form->cboSTLE0->currentText(), "allgemeine Formeln");
    EXPECT_EQ(form->SSTab->currentIndex(), 0);
    // The default variant leaves tab 5 disabled while tab 3, which holds grid 3, is enabled.
    EXPECT_FALSE(form->SSTab->isTabEnabled(5));
    EXPECT_TRUE(form->SSTab->isTabEnabled(3));
    EXPECT_FALSE(form->chkAE->isHidden());
    EXPECT_FALSE(form->fraNY->isHidden());
    EXPECT_FALSE(form->chkAE->isChecked());

    // Grid 0 starts with two data rows numbered 0 and 1, and grids 1 to 3 with one row each.
    EXPECT_EQ(spalte(0, 0), "0 1");
    EXPECT_EQ(spalte(1, 0), "0");
    EXPECT_EQ(spalte(2, 0), "0");
    EXPECT_EQ(spalte(3, 0), "0");
    // Grid 4 numbers with two columns: column 0 keeps 0 for both rows and column 1 counts 0 and 1,
    // so the rows read as two entries under number 0.
    EXPECT_EQ(spalte(4, 0), "0 0");
    EXPECT_EQ(spalte(4, 1), "0 1");
    // The two value cells are empty, so joining them with a space gives a lone " ".
    EXPECT_EQ(spalte(0, 1), " ");

    // Initial numbers in the user's locale (German here).
    EXPECT_EQ(form->txtKA->text(), "0,5");
    EXPECT_EQ(form->txtMAXDETH->text(), "180");
    EXPECT_EQ(form->txtKAHMIN->text(), "0,2");
    // No depth text is set, so the save test finds DEK stored as <Null>.
    EXPECT_EQ(form->txtDEK->text(), "");
    EXPECT_EQ(form->txtGADE->text(), "1");
}

} // namespace
