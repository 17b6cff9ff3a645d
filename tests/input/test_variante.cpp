// The variant rules: only the offered combinations of type and method stay
// chosen, the frames and tabs follow them, and the refusals put the lists
// back.
#include "EingabeFixture.h"

#include <gtest/gtest.h>

namespace {

// Tests of the variant rules of the input form. Each case builds a fresh form, queues the refusal
// and warning boxes it expects, then sets the combo boxes in a fixed order. `verifyConsumed` then
// checks that every queued box appeared, and the test reads back the lists, frames, tabs and grid
// columns. A box must be queued before the selection that raises it, and cases within one test
// share `dialogs` and `form`, so a leftover expectation spills into the next case.
const QString kVerweigert = QStringLiteral("Diese Berechnungsvariante ist nicht verfügbar!");

// Used directly as combo indices, 0 to 4 in list order; the second enum is indexed the same way.
enum { AE, PE, RE, EE, KD };               // types
enum { KE, AEV, CH, E0, KR };              // methods

class VarianteTest : public EingabeTest {
protected:
    // Lets n refusals come.
    void verweigerungen(int n)
    {
        // Every box is answered with OK and expected in queue order; n of 0 queues nothing.
        for (int i = 0; i < n; ++i)
            dialogs.expectMsgBox(Dialogs::OK, kVerweigert, QStringLiteral("Hinweis"));
    }
};

struct Wahl {
    // Type is set before method, so a refusal caused by the type can still change which method
    // ends up chosen.
    int typ, verfahren;          // chosen in this order on a fresh form
    int refusals;                // refusal boxes on the way
    int endTyp, endVerfahren;    // what the lists show afterwards
};

TEST_F(VarianteTest, EveryTypeAndMethodEndsOnAnOfferedVariant)
{
    // All 25 pairs of five types and five methods. For example, `{AE, E0, 1, AE, KE}`: picking E0
    // after active is refused once and the method list falls back to KE.
    const Wahl faelle[] = {
        {AE, KE, 0, AE, KE}, {AE, AEV, 0, AE, AEV}, {AE, CH, 0, AE, CH}, {AE, E0, 1, AE, KE}, {AE, KR, 1, AE, KE},
        // Passive: the general theory is refused on the way in.
        {PE, KE, 1, PE, KE}, {PE, AEV, 2, PE, KE}, {PE, CH, 1, PE, CH}, {PE, E0, 2, PE, KE}, {PE, KR, 2, PE, KE},
        // At rest: only Günther's method.
        {RE, KE, 2, RE, E0}, {RE, AEV, 2, RE, E0}, {RE, CH, 2, RE, E0}, {RE, E0, 1, RE, E0}, {RE, KR, 2, RE, E0},
        // Increased active: refused twice (outer and nested run), back to active.
        {EE, KE, 2, AE, KE}, {EE, AEV, 2, AE, AEV}, {EE, CH, 2, AE, CH}, {EE, E0, 3, AE, KE}, {EE, KR, 3, AE, KE},
        // Creep: only the general theory.
        {KD, KE, 1, KD, AEV}, {KD, AEV, 0, KD, AEV}, {KD, CH, 1, KD, AEV}, {KD, E0, 1, KD, AEV}, {KD, KR, 1, KD, AEV},
    };
    for (const Wahl& f : faelle) {
        SCOPED_TRACE(testing::Message() << "type " << f.typ << ", method " << f.verfahren);
        // A fresh form per case keeps the previous case's choices from deciding the next one's
        // refusals.
        form = std::make_unique<mdiEINGABE>();
        verweigerungen(f.refusals);
        form->cboETYP->setCurrentIndex(f.typ);
        form->cboBVERF->setCurrentIndex(f.verfahren);
        dialogs.verifyConsumed();
        EXPECT_EQ(form->cboETYP->currentIndex(), f.endTyp);
        EXPECT_EQ(form->cboBVERF->currentIndex(), f.endVerfahren);
        // No choice of type or method may move the geometry or verification lists off their first
        // entry.
        EXPECT_EQ(form->cboGEOFL->currentIndex(), 0);
        EXPECT_EQ(form->cboNVERF->currentIndex(), 0);
    }
}

struct Anzeige {
    int typ, verfahren;
    bool chkAE, fraE0, fraKA, fraKD, fraNY, fraSTLE0;
    bool tab3, streifen, txtPH, txtDEXMAX;
};

TEST_F(VarianteTest, OfferedVariantsShowTheirFramesAndTabs)
{
    // One row for each variant reachable in the table above. The rows after the pair are the
    // expected visibility of each control.
    const Anzeige faelle[] = {
        {AE, KE, true, false, false, false, false, false, true, true, true, true},
        {AE, AEV, true, false, false, false, true, false, true, true, true, true},
        {AE, CH, true, false, false, false, false, false, true, false, false, true},
        {PE, KE, false, false, false, false, false, false, true, false, true, true},
        {PE, CH, false, false, false, false, false, false, true, false, false, true},
        {RE, E0, false, true, false, false, false, true, true, true, true, false},
        {KD, AEV, false, false, false, true, true, false, false, true, true, true},
    };
    for (const Anzeige& f : faelle) {
        SCOPED_TRACE(testing::Message() << "type " << f.typ << ", method " << f.verfahren);
        form = std::make_unique<mdiEINGABE>();
        // A non-empty value lets the check at `txtDEXMAX` below show that the variants hiding the
        // field also empty it.
        form->txtDEXMAX->setText(QStringLiteral("2"));
        // Reached without a refusal: the method first where the type needs it.
        if (f.typ == RE || f.typ == PE) {
            // Rest pressure is reached from KE. Setting the type afterwards brings one refusal and
            // leaves E0, as the assert on `cboBVERF` confirms.
            form->cboBVERF->setCurrentIndex(f.verfahren == E0 ? KE : f.verfahren);
            if (f.typ == RE)
                verweigerungen(1);
            form->cboETYP->setCurrentIndex(f.typ);
        } else {
            form->cboETYP->setCurrentIndex(f.typ);
            form->cboBVERF->setCurrentIndex(f.verfahren);
        }
        dialogs.verifyConsumed();
        ASSERT_EQ(form->cboETYP->currentIndex(), f.typ);
        ASSERT_EQ(form->cboBVERF->currentIndex(), f.verfahren);
        EXPECT_EQ(!form->chkAE->isHidden(), f.chkAE);
        EXPECT_EQ(!form->fraE0->isHidden(), f.fraE0);
        EXPECT_EQ(!form->fraKA->isHidden(), f.fraKA);
        EXPECT_EQ(!form->fraKD->isHidden(), f.fraKD);
        EXPECT_EQ(!form->fraNY->isHidden(), f.fraNY);
        EXPECT_EQ(!form->fraSTLE0->isHidden(), f.fraSTLE0);
        EXPECT_EQ(form->SSTab->isTabEnabled(3), f.tab3);
        // Tab 5 stays disabled in every offered variant.
        EXPECT_FALSE(form->SSTab->isTabEnabled(5));
        EXPECT_EQ(!form->fraSTRLASTEN->isHidden(), f.streifen);
        EXPECT_EQ(!form->txtPH->isHidden(), f.txtPH);
        EXPECT_EQ(!form->lblPH[0]->isHidden(), f.txtPH);
        EXPECT_EQ(!form->txtDEXMAX->isHidden(), f.txtDEXMAX);
        EXPECT_EQ(form->txtDEXMAX->text().isEmpty(), !f.txtDEXMAX);
        EXPECT_FALSE(form->fraEBENEFL->isHidden());
        EXPECT_TRUE(form->fraWANDRÜCKS->isHidden());
    }
}

TEST_F(VarianteTest, BrokenSurfacesLayeredSoilAndProbabilisticVerificationAreRefused)
{
    // Increased active is left out because choosing it is refused and it falls back to active.
    for (int typ : {AE, PE, RE, KD}) {
        SCOPED_TRACE(typ);
        form = std::make_unique<mdiEINGABE>();
        // The fresh form's method is refused once on entry to passive and rest, but not for active
        // or creep.
        verweigerungen(typ == PE || typ == RE ? 1 : 0);
        form->cboETYP->setCurrentIndex(typ);
        verweigerungen(1);
        form->cboGEOFL->setCurrentIndex(1);
        EXPECT_EQ(form->cboGEOFL->currentIndex(), 0);
        // Layered soil is refused for every type except rest pressure, where index 1 stays chosen.
        verweigerungen(typ == RE ? 0 : 1);
        form->cboGEOSCH->setCurrentIndex(1);
        EXPECT_EQ(form->cboGEOSCH->currentIndex(), typ == RE ? 1 : 0);
        // Index 1 and index 2 are refused once each, and the list returns to 0 after each.
        verweigerungen(2);
        form->cboNVERF->setCurrentIndex(1);
        form->cboNVERF->setCurrentIndex(2);
        EXPECT_EQ(form->cboNVERF->currentIndex(), 0);
        EXPECT_FALSE(form->SSTab->isTabEnabled(5));
        dialogs.verifyConsumed();
    }
}

TEST_F(VarianteTest, CreepPressureTakesTheLoadsTabAwayAndActiveGivesItBack)
{
    // KE is chosen first so that creep refuses it and moves the method to AEV.
    form->cboBVERF->setCurrentIndex(KE);
    verweigerungen(1);
    form->cboETYP->setCurrentIndex(KD);
    EXPECT_EQ(form->cboBVERF->currentIndex(), AEV);
    EXPECT_FALSE(form->SSTab->isTabEnabled(3));
    form->cboETYP->setCurrentIndex(AE);
    EXPECT_TRUE(form->SSTab->isTabEnabled(3));
}

TEST_F(VarianteTest, MinimumEarthPressureFrameFollowsTheTickWhateverTheType)
{
    form->chkAE->setChecked(true);
    EXPECT_FALSE(form->fraKAHMIN->isHidden());
    form->cboBVERF->setCurrentIndex(KE);
    // Passive hides the tick box but leaves the frame opened by the tick, so the frame follows the
    // tick and not the type.
    form->cboETYP->setCurrentIndex(PE);
    EXPECT_TRUE(form->chkAE->isHidden());
    EXPECT_FALSE(form->fraKAHMIN->isHidden());
}

TEST_F(VarianteTest, GuentherWarningsReadNumbersInTheUsersLocale)
{
    form->cboBVERF->setCurrentIndex(KE);
    // A comma decimal in the user's locale. The warning checks must read it as one half and not
    // fail on it.
    form->txtPH->setText(QStringLiteral("0,5"));
    form->txtBE->setText(QStringLiteral("10"));
    form->msgFLX[4]->TextMatrix(1, 3, QStringLiteral("5,00"));
    const QString last = QStringLiteral("Der Ruhedruck nach Günther ist nur für eine vertikale Gleichlast programmiert!");
    const QString terrain = QStringLiteral("Beim Ruhedruck nach Günther mit Streifenlasten muss das Gelände horizontal sein!");
    // Once by the run nested in the method reset, once by the outer run.
    verweigerungen(1);
    // Each of the two runs raises the load warning and the terrain warning in that order.
    for (int i = 0; i < 2; ++i) {
        dialogs.expectMsgBox(Dialogs::OK, last, QStringLiteral("Hinweis"));
        dialogs.expectMsgBox(Dialogs::OK, terrain, QStringLiteral("Hinweis"));
    }
    form->cboETYP->setCurrentIndex(RE);
    dialogs.verifyConsumed();

    // Each keystroke in the wall inclination runs the rules again.
    dialogs.expectMsgBox(Dialogs::OK, last, QStringLiteral("Hinweis"));
    dialogs.expectMsgBox(Dialogs::OK, terrain, QStringLiteral("Hinweis"));
    // Only this third box depends on the new inclination of 5. The first two repeat because the
    // rules run again on this keystroke.
    dialogs.expectMsgBox(Dialogs::OK, QStringLiteral("muss die Wand vertikal sein!"), QStringLiteral("Hinweis"));
    form->txtAL->setText(QStringLiteral("5"));
    dialogs.verifyConsumed();
}

TEST_F(VarianteTest, TableAdjustmentZeroesGuentherColumnsAndKeepsTwoSoilLayers)
{
    // Soil grid 3 gets a single layer whose Günther columns 2 and 6 are non-zero.
    fuellen(3, {{"0", "18,00", "10,00", "5,00", "30,0", "2,00", "20,0"}});
    verweigerungen(1);
    form->cboETYP->setCurrentIndex(RE);
    // The rules alone leave the values.
    EXPECT_EQ(spalte(3, 2), "10,00");
    fuellen(0, {{"0", "1,00"}});
    // The new row goes in at the current row, the first.
    form->cmdH[3]->click();
    EXPECT_EQ(spalte(3, 1), " 18,00");
    EXPECT_EQ(spalte(3, 2), "0,00 0,00");
    EXPECT_EQ(spalte(3, 4), " 30,0");
    EXPECT_EQ(spalte(3, 6), "0,0 0,0");
    // The grid-3 action also adjusts grid 0, leaving it with 3 rows.
    EXPECT_EQ(form->msgFLX[0]->Rows(), 3);
}

} // namespace
