// The method-variant rules: the mode lists follow their codes, the frames
// and tabs follow the chosen variant, and every variant the calculation does
// not offer is refused and put back to an offered one. The list handlers
// store the codes and run the rules again; a reset made by the rules runs
// them nested, as setting a list's index runs its handler at once.

#include "mdiEINGABE.h"

#include "Dialogs.h"
#include "FlexGrid.h"
#include "clsFLX.h"
#include "vb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// Entries of the mode lists by their positions.
enum Typ { kAktiv = 0, kPassiv = 1, kRuhe = 2, kErhoeht = 3, kKriech = 4 };
enum Verfahren { kKonventionell = 0, kAllgemein = 1, kCharakteristiken = 2, kGuenther = 3, kKonvGuenther = 4 };
enum Flaechen { kEben = 0, kGebrochen = 1 };
enum Schichten { kHomogen = 0, kGeschichtet = 1 };

// Each code list runs in the order of its enum, so the code at position i belongs to entry i; "AE"
// is entry 0 of the type list but entry 1 of the method list, so each code is looked up in its own
// list.
const QStringList kTypCodes{QStringLiteral("AE"), QStringLiteral("PE"), QStringLiteral("RE"), QStringLiteral("EE"),
                            QStringLiteral("KD")};
const QStringList kVerfahrenCodes{QStringLiteral("KE"), QStringLiteral("AE"), QStringLiteral("CH"),
                                  QStringLiteral("E0"), QStringLiteral("KR")};
const QStringList kFlaechenCodes{QStringLiteral("E"), QStringLiteral("G")};
const QStringList kSchichtenCodes{QStringLiteral("H"), QStringLiteral("S")};

// The entry of a code; a code of no entry gives the fallback.
int eintrag(const QStringList& codes, const QString& code, int fallback)
{
    // indexOf gives -1 for a code the list lacks; BVERF "CH" gives 2, while an unknown BVERF gives
    // the caller's fallback.
    const qsizetype i = codes.indexOf(code);
    return i < 0 ? fallback : static_cast<int>(i);
}

// The code of the entry a list shows; a list that shows none leaves the
// code as it was.
void codeLesen(const QStringList& codes, const QComboBox& box, QString& code)
{
    // currentIndex is -1 while a list shows nothing, and an index past the codes has no code
    // either; both leave the stored code untouched.
    const int i = box.currentIndex();
    if (i >= 0 && i < codes.size())
        code = codes[i];
}

// A number typed into a box or a grid cell, read in the user's locale; a
// text that is no number counts as 0.
double zahl(const QString& text)
{
    // guentherWarnungen only tests for a nonzero number, so a text that is no number never raises
    // its notice.
    double value = 0;
    return vb::parseNumber(text, value) ? value : 0;
}

void hinweis(const QString& text)
{
    Dialogs::current().msgBox(text, Dialogs::OKOnly, Dialogs::Exclamation, QStringLiteral("Hinweis"));
}

} // namespace

// Takes all five lists into the codes at once without running the rules; NVERF is the list's index
// itself, and a negative index keeps the stored value.
void mdiEINGABE::codesUebernehmen()
{
    codeLesen(kTypCodes, *cboETYP, ETYP);
    codeLesen(kVerfahrenCodes, *cboBVERF, BVERF);
    if (cboNVERF->currentIndex() >= 0)
        NVERF = static_cast<std::int16_t>(cboNVERF->currentIndex());
    codeLesen(kFlaechenCodes, *cboGEOFL, GEOFL);
    codeLesen(kSchichtenCodes, *cboGEOSCH, GEOSCH);
}

// Each handler stores its own code before the rules run, because the rules set every list back
// from the stored codes and would otherwise undo the user's choice.
void mdiEINGABE::cboETYP_Click()
{
    codeLesen(kTypCodes, *cboETYP, ETYP);
    VARIANTEEINSTELLEN();
}

void mdiEINGABE::cboBVERF_Click()
{
    codeLesen(kVerfahrenCodes, *cboBVERF, BVERF);
    VARIANTEEINSTELLEN();
}

void mdiEINGABE::cboGEOFL_Click()
{
    codeLesen(kFlaechenCodes, *cboGEOFL, GEOFL);
    VARIANTEEINSTELLEN();
}

void mdiEINGABE::cboGEOSCH_Click()
{
    codeLesen(kSchichtenCodes, *cboGEOSCH, GEOSCH);
    VARIANTEEINSTELLEN();
}

// The mode list stores its index directly; the rules show indexes above 2 as 0 and refuse 1 and 2
// at their end.
void mdiEINGABE::cboNVERF_Click()
{
    if (cboNVERF->currentIndex() >= 0)
        NVERF = static_cast<std::int16_t>(cboNVERF->currentIndex());
    VARIANTEEINSTELLEN();
}

void mdiEINGABE::verweigern()
{
    hinweis(QStringLiteral("Diese Berechnungsvariante ist nicht verfügbar!"));
}

// Each of the three tests gives its own notice and changes no input, so several notices can follow
// one another.
void mdiEINGABE::guentherWarnungen()
{
    if (zahl(txtPH->text()) != 0)
        hinweis(QStringLiteral("Der Ruhedruck nach Günther ist nur für eine vertikale Gleichlast programmiert!"));
    // Grid 4 is read from its first row below the fixed rows; the row-count test keeps a grid
    // without data rows from being read, and only columns 3 and 4 of that row are tested.
    const FlexGrid& streifen = *msgFLX[4];
    const int ersteZeile = streifen.FixedRows();
    if (zahl(txtBE->text()) != 0 && streifen.Rows() > ersteZeile
        && (zahl(streifen.TextMatrix(ersteZeile, 3)) != 0 || zahl(streifen.TextMatrix(ersteZeile, 4)) != 0))
        hinweis(QStringLiteral("Beim Ruhedruck nach Günther mit Streifenlasten muss das Gelände horizontal sein!"));
    if (zahl(txtAL->text()) != 0)
        hinweis(QStringLiteral("Beim Ruhedruck nach Günther muss die Wand vertikal sein!"));
}

void mdiEINGABE::VARIANTEEINSTELLEN()
{
    // Every test reads the lists anew: a reset made by an earlier step (and
    // the nested run it started) counts for the later ones.
    auto typ = [&] { return cboETYP->currentIndex(); };
    auto verfahren = [&] { return cboBVERF->currentIndex(); };
    auto gebrochen = [&] {
        if (cboGEOFL->currentIndex() == kGebrochen) {
            verweigern();
            cboGEOFL->setCurrentIndex(kEben);
        }
    };
    auto geschichtet = [&] {
        if (cboGEOSCH->currentIndex() == kGeschichtet) {
            verweigern();
            cboGEOSCH->setCurrentIndex(kHomogen);
        }
    };
    auto verfahrenZurueck = [&](int index) {
        verweigern();
        cboBVERF->setCurrentIndex(index);
    };

    // Lists from the codes.
    cboNVERF->setCurrentIndex(NVERF >= 0 && NVERF <= 2 ? NVERF : 0);
    // An unknown type code shows active, an unknown method code the general method; the changed
    // list's handler then stores that entry's code.
    cboETYP->setCurrentIndex(eintrag(kTypCodes, ETYP, kAktiv));
    cboBVERF->setCurrentIndex(eintrag(kVerfahrenCodes, BVERF, kAllgemein));

    // Display.
    SSTab->setTabEnabled(5, cboNVERF->currentIndex() != 0);
    // fraKAHMIN follows the check box's state whatever the type, even while chkAE itself is
    // hidden.
    fraKAHMIN->setVisible(chkAE->isChecked());
    if (typ() == kAktiv) {
        // fraKA and fraKD share one place, as do fraNY and fraSTLE0; only one of each pair can
        // show, since each pair depends on one list's entry.
        platzieren(chkAE, 4320, 720);
        chkAE->show();
    } else {
        chkAE->hide();
    }
    if (typ() == kRuhe) {
        platzieren(fraE0, 4110, 330);
        fraE0->show();
    } else {
        fraE0->hide();
    }
    if (typ() == kErhoeht) {
        platzieren(fraKA, 4110, 450);
        fraKA->show();
    } else {
        fraKA->hide();
    }
    if (typ() == kKriech) {
        platzieren(fraKD, 4110, 450);
        fraKD->show();
        SSTab->setTabEnabled(3, false);
    } else {
        fraKD->hide();
        SSTab->setTabEnabled(3, true);
    }
    if (verfahren() == kAllgemein) {
        platzieren(fraNY, 4590, 1950);
        fraNY->show();
    } else {
        fraNY->hide();
    }
    const bool charakteristiken = verfahren() == kCharakteristiken;
    fraSTRLASTEN->setVisible(!charakteristiken);
    txtPH->setVisible(!charakteristiken);
    lblPH[0]->setVisible(!charakteristiken);
    lblPH[1]->setVisible(!charakteristiken);
    if (verfahren() == kGuenther) {
        platzieren(fraSTLE0, 4590, 1950);
        fraSTLE0->show();
        // Under the Günther method the hidden box is cleared as well, so no earlier value stays
        // behind unseen.
        txtDEXMAX->hide();
        txtDEXMAX->clear();
        for (QLabel* label : lblDEXMAX)
            label->hide();
    } else {
        fraSTLE0->hide();
        txtDEXMAX->show();
        for (QLabel* label : lblDEXMAX)
            label->show();
    }
    // The surface list takes its code only here; a plane surface shows fraEBENEFL, a broken one
    // the other two frames instead.
    cboGEOFL->setCurrentIndex(eintrag(kFlaechenCodes, GEOFL, kEben));
    const bool eben = cboGEOFL->currentIndex() == kEben;
    fraEBENEFL->setVisible(eben);
    fraWANDRÜCKS->setVisible(!eben);
    fraGELÄNDE->setVisible(!eben);
    cboGEOSCH->setCurrentIndex(eintrag(kSchichtenCodes, GEOSCH, kHomogen));
    // The strip frame, shown above for every method but characteristics, is hidden again for
    // passive pressure with the conventional method.
    if (typ() == kPassiv && verfahren() == kKonventionell)
        fraSTRLASTEN->hide();

    // Refusals, each block on the type shown at its turn.
    if (typ() == kAktiv) {
        // Methods 0 to 2 keep the active type but refuse a broken surface and layered soil.
        // Example: method E0 is refused and set to conventional; the nested run stores KE and runs
        // all rules, and back here the next test no longer matches.
        for (int v : {kKonventionell, kAllgemein, kCharakteristiken})
            if (verfahren() == v) {
                gebrochen();
                geschichtet();
            }
        if (verfahren() == kGuenther)
            verfahrenZurueck(kKonventionell);
        if (verfahren() == kKonvGuenther)
            verfahrenZurueck(kKonventionell);
    }
    if (typ() == kPassiv) {
        if (verfahren() == kKonventionell) {
            gebrochen();
            geschichtet();
        }
        if (verfahren() == kAllgemein)
            verfahrenZurueck(kKonventionell);
        if (verfahren() == kCharakteristiken) {
            gebrochen();
            geschichtet();
        }
        if (verfahren() == kGuenther)
            verfahrenZurueck(kKonventionell);
        if (verfahren() == kKonvGuenther)
            verfahrenZurueck(kKonventionell);
    }
    // At-rest pressure offers only the Günther method: every other one is put to it, and under it
    // the warnings appear and a broken surface is refused, while layered soil stays.
    if (typ() == kRuhe) {
        for (int v : {kKonventionell, kAllgemein, kCharakteristiken, kKonvGuenther})
            if (verfahren() == v)
                verfahrenZurueck(kGuenther);
        if (verfahren() == kGuenther) {
            guentherWarnungen();
            gebrochen();
        }
    }
    // Whatever the method, the increased type ends with conventional method, active type, plane
    // surface and homogeneous soil; each change that differs from the shown entry starts a nested
    // run.
    if (typ() == kErhoeht) {
        for (int v : {kKonventionell, kAllgemein, kCharakteristiken, kGuenther, kKonvGuenther})
            if (verfahren() == v)
                verfahrenZurueck(kKonventionell);
        cboETYP->setCurrentIndex(kAktiv);
        cboGEOFL->setCurrentIndex(kEben);
        cboGEOSCH->setCurrentIndex(kHomogen);
    }
    // The creep type offers only the general method, on a plane surface with homogeneous soil.
    if (typ() == kKriech) {
        for (int v : {kKonventionell, kCharakteristiken, kGuenther, kKonvGuenther})
            if (verfahren() == v)
                verfahrenZurueck(kAllgemein);
        if (verfahren() == kAllgemein) {
            gebrochen();
            geschichtet();
        }
    }
    // Modes 1 and 2 are refused in every case, so no run ends with either of them shown.
    if (cboNVERF->currentIndex() == 1 || cboNVERF->currentIndex() == 2) {
        verweigern();
        cboNVERF->setCurrentIndex(0);
    }
}

// A layer grid with fewer than two data rows gets one row added per call.
void mdiEINGABE::TABELLENANPASSEN()
{
    const FlexGrid& schichten = *msgFLX[0];
    if (schichten.Rows() - schichten.FixedRows() < 2)
        FLX[0]->ZEILEEINFUEGEN();
    // Under the Günther method columns 2, 3, 5 and 6 of grid 3 are set to 0 in every data row
    // before FLX[3] refreshes the grid.
    if (cboBVERF->currentIndex() == kGuenther) {
        FlexGrid& kennwerte = *msgFLX[3];
        for (int r = kennwerte.FixedRows(); r < kennwerte.Rows(); ++r)
            for (int c : {2, 3, 5, 6})
                kennwerte.TextMatrix(r, c, QStringLiteral("0"));
        FLX[3]->AKTUALISIEREN();
    }
}
