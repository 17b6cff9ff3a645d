// Opening: one stored data set into the freshly made form, every input
// table back into the control or grid it came from.

#include "mdiEINGABE.h"

#include "ErrorBox.h"
#include "clsDATEN.h"
#include "clsFLX.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>

void mdiEINGABE::OEFFNEN(std::int32_t AKTID)
{
    ErrorTrap trap(kPrefix, QStringLiteral("Datei/Öffnen"));
    // What the opening leaves in the form is what is stored, however far
    // it got.
    const auto geoeffnet = qScopeGuard([this] { gespeichert_ = zustand(); });
    // A read that fails ends the opening; the controls of the later steps
    // keep their set-up state.
    auto gelesen = [&](auto&& read) {
        bool ok = false;
        trap.step([&] { ok = read(); });
        return ok;
    };
    auto text = [&](clsDATEN& tabelle, const char* column, QLineEdit& box) {
        return gelesen([&] { return tabelle.DTFT(QString::fromLatin1(column), box); });
    };
    // A grid, column by column from its first data row, then renumbered
    // and formatted.
    auto grid = [&](clsDATEN& tabelle, int n, std::initializer_list<const char*> columns) {
        int col = 0;
        for (const char* column : columns) {
            const QString spalte = QString::number(col++);
            if (!gelesen([&] { return tabelle.DTFF(QString::fromLatin1(column), *msgFLX[n], spalte, {}, 0); }))
                return false;
        }
        return trap.step([&] { FLX[n]->AKTUALISIEREN(); });
    };

    for (clsDATEN* tabelle : {datE1.get(), datE2.get(), datE3_1.get(), datE3_2.get(), datE3_3.get(), datE3_4.get(),
                           datE4_1.get(), datE4_2.get(), datE5_1.get(), datE5_2.get(), datE6.get()})
        tabelle->ESPIDW(AKTID);

    if (!text(*datE1, "KEN", *txtKEN))
        return;
    if (!trap.step([&] { datE1->DTFT(QStringLiteral("KOM"), *txtKOM); }))
        return;

    clsDATEN& e2 = *datE2;
    const bool e2Gelesen = gelesen([&] { return e2.DTVT(QStringLiteral("ETYP"), ETYP); })
        && gelesen([&] { return e2.DTVT(QStringLiteral("BVERF"), BVERF); })
        && gelesen([&] { return e2.DTVT(QStringLiteral("GEOFL"), GEOFL); })
        && gelesen([&] { return e2.DTVT(QStringLiteral("GEOSCH"), GEOSCH); })
        && gelesen([&] { return e2.DTVI(QStringLiteral("NVERF"), NVERF); })
        && gelesen([&] { return e2.DTFC(QStringLiteral("MINE"), *chkAE); }) && text(e2, "KA", *txtKA)
        && text(e2, "BEK", *txtBEK) && text(e2, "DEK", *txtDEK) && text(e2, "NY", *txtNY)
        && text(e2, "MAXDETH", *txtMAXDETH) && text(e2, "EFR", *txtEFR) && text(e2, "ZKONST", *txtZKONST)
        && gelesen([&] { return e2.DTFMT(QStringLiteral("NU"), *cboNU); })
        && gelesen([&] { return e2.DTFML(QStringLiteral("STLE0"), *cboSTLE0); }) && text(e2, "P", *txtP);
    if (!e2Gelesen)
        return;

    if (!text(*datE3_1, "BE", *txtBE) || !text(*datE3_1, "AL", *txtAL))
        return;
    if (!grid(*datE3_2, 0, {"I1", "Z"}) || !grid(*datE3_3, 1, {"I1", "XW", "ZW"})
        || !grid(*datE3_4, 2, {"I1", "XG", "ZG"}) || !grid(*datE4_1, 3, {"I1", "GAZ", "GAX", "C", "PH", "AD", "DE"}))
        return;
    if (!text(*datE4_2, "FGA", *txtFGA) || !text(*datE4_2, "KAHMIN", *txtKAHMIN)
        || !text(*datE4_2, "DEXMAX", *txtDEXMAX))
        return;
    if (!text(*datE5_1, "PV", *txtPV) || !text(*datE5_1, "PH", *txtPH))
        return;
    if (!grid(*datE5_2, 4, {"I1", "I2", "XPS", "PVS", "PHS"}))
        return;
    if (!text(*datE6, "GAGAZ", *txtGAGAZ) || !text(*datE6, "GAGAX", *txtGAGAX) || !text(*datE6, "GAC", *txtGAC)
        || !text(*datE6, "GAPH", *txtGAPH) || !text(*datE6, "GAA", *txtGAA) || !text(*datE6, "GADE", *txtGADE))
        return;

    trap.step([&] { VARIANTEEINSTELLEN(); });
}
