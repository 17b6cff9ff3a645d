// Saving: the form into the input tables as one data set, with the
// reference level and the strip-load pieces derived from what was stored.

#include "mdiEINGABE.h"

#include "ErrorBox.h"
#include "FlexGrid.h"
#include "RunContext.h"
#include "RuntimeError.h"
#include "Streifenteilung.h"
#include "TransactionScope.h"
#include "clsDATEN.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <optional>

namespace {

// π/180: each angle read for the cut (BE, AL and the first layer's PH) is multiplied by it, so the
// values stored in degrees reach Streifenteilung::schnitt in radians.
constexpr float kGrad = 0.017453292f;

} // namespace

// Writes the form into the tables in a fixed order, one table after the other, and ends with False
// at the first write that fails or whose error box is cancelled. True only once the transaction
// commits.
bool mdiEINGABE::OK(std::int32_t AKTID)
{
    ErrorTrap trap(kPrefix, QStringLiteral("OK"));
    // A write that fails ends the save with False.
    auto stop = [&](auto&& write) {
        // Stays false when the write throws, since trap.step then never runs the assignment, so a
        // caught error ends the save just like a write that returns false.
        bool stored = false;
        trap.step([&] { stored = write(); });
        return stored;
    };
    // A write whose failure is only reported; Cancel in an error box ends
    // the save all the same.
    auto weiter = [&](auto&& write) { return trap.step([&] { write(); }); };

    // One transaction: a save that ends with False leaves nothing behind.
    std::optional<TransactionScope> scope;
    // The scope is made only after a connection is found, so with no connection the save ends
    // before any table is touched.
    if (!trap.must([&] {
            Connection* cnn = RunContext::current().cnnX();
            if (!cnn)
                throw RuntimeError(RuntimeError::DbClosed, QStringLiteral("Keine Verbindung zur Datenbank."));
            scope.emplace(*cnn);
        }))
        return false;

    codesUebernehmen();

    // Unlike the opening, datE5_3 is keyed here as well, because streifenTeilen rewrites it under
    // the same AKTID.
    for (clsDATEN* tabelle : {datE1.get(), datE2.get(), datE3_1.get(), datE3_2.get(), datE3_3.get(), datE3_4.get(),
                           datE4_1.get(), datE4_2.get(), datE5_1.get(), datE5_2.get(), datE5_3.get(), datE6.get()})
        tabelle->ESPIDW(AKTID);

    if (!stop([&] { return datE1->DFTT(QStringLiteral("KEN"), *txtKEN); }))
        return false;
    if (!weiter([&] { datE1->DFTT(QStringLiteral("KOM"), *txtKOM); }))
        return false;
    // AKT is set only once KEN and KOM went through.
    if (!stop([&] { return datE1->DVTB(QStringLiteral("AKT"), true); }))
        return false;

    clsDATEN& e2 = *datE2;
    // The && chain stops at the first failed write; the fields after it are not written for this
    // save.
    const bool e2Gespeichert = stop([&] { return e2.DVTT(QStringLiteral("ETYP"), ETYP); })
        && stop([&] { return e2.DFTC(QStringLiteral("MINE"), *chkAE); })
        && stop([&] { return e2.DFTT(QStringLiteral("KA"), *txtKA); })
        && stop([&] { return e2.DFTT(QStringLiteral("BEK"), *txtBEK); })
        && stop([&] { return e2.DFTT(QStringLiteral("DEK"), *txtDEK); })
        && stop([&] { return e2.DVTT(QStringLiteral("BVERF"), BVERF); })
        && stop([&] { return e2.DFTT(QStringLiteral("NY"), *txtNY); })
        && stop([&] { return e2.DFTT(QStringLiteral("MAXDETH"), *txtMAXDETH); })
        && stop([&] { return e2.DVTT(QStringLiteral("GEOFL"), GEOFL); })
        && stop([&] { return e2.DVTT(QStringLiteral("GEOSCH"), GEOSCH); })
        && stop([&] { return e2.DVTI(QStringLiteral("NVERF"), NVERF); })
        && stop([&] { return e2.DFTT(QStringLiteral("EFR"), *txtEFR); })
        && stop([&] { return e2.DFTT(QStringLiteral("ZKONST"), *txtZKONST); })
        && stop([&] { return e2.DFTM(QStringLiteral("NU"), *cboNU); })
        && stop([&] { return e2.DFTML(QStringLiteral("STLE0"), *cboSTLE0); })
        && stop([&] { return e2.DFTT(QStringLiteral("P"), *txtP); });
    if (!e2Gespeichert)
        return false;

    if (!stop([&] { return datE3_1->DFTT(QStringLiteral("BE"), *txtBE); })
        || !stop([&] { return datE3_1->DFTT(QStringLiteral("AL"), *txtAL); }))
        return false;

    // The grid tables, index column first so that each holds as many rows
    // as its grid.
    auto gridSpeichern = [&](clsDATEN& tabelle, int n, std::initializer_list<const char*> columns) {
        int col = 0;
        for (const char* column : columns) {
            const QString spalte = QString::number(col++);
            // The n-th name in the list is taken from grid column n, e.g. for datE3_3 "XW" comes
            // from column "1" and "ZW" from column "2".
            if (!stop([&] { return tabelle.DFTF(QString::fromLatin1(column), *msgFLX[n], spalte); }))
                return false;
        }
        return true;
    };
    // This grid has to be stored first: ZKORR below is read back from its row I1 = 0.
    if (!gridSpeichern(*datE3_2, 0, {"I1", "Z"}))
        return false;
    // The reference level: the depth of the first soil-layer boundary.
    float ZKORR = 0;
    // A failed read or write here is only reported. The save then goes on unless the box is
    // cancelled.
    if (!weiter([&] {
            datE3_2->DTVS(QStringLiteral("Z"), ZKORR, {QStringLiteral("I1"), 0});
            e2.DVTS(QStringLiteral("ZKORR"), ZKORR);
        }))
        return false;
    if (!gridSpeichern(*datE3_3, 1, {"I1", "XW", "ZW"}) || !gridSpeichern(*datE3_4, 2, {"I1", "XG", "ZG"})
        || !gridSpeichern(*datE4_1, 3, {"I1", "GAZ", "GAX", "C", "PH", "AD", "DE"}))
        return false;
    if (!stop([&] { return datE4_2->DFTT(QStringLiteral("FGA"), *txtFGA); })
        || !stop([&] { return datE4_2->DFTT(QStringLiteral("KAHMIN"), *txtKAHMIN); })
        || !stop([&] { return datE4_2->DFTT(QStringLiteral("DEXMAX"), *txtDEXMAX); }))
        return false;
    if (!stop([&] { return datE5_1->DFTT(QStringLiteral("PV"), *txtPV); })
        || !stop([&] { return datE5_1->DFTT(QStringLiteral("PH"), *txtPH); }))
        return false;
    if (!gridSpeichern(*datE5_2, 4, {"I1", "I2", "XPS", "PVS", "PHS"}))
        return false;

    // Only method 0 (konventionell) and method 1 divide the strip loads. Any other choice leaves
    // datE5_3 as it was.
    const int verfahren = cboBVERF->currentIndex();
    if ((verfahren == 0 || verfahren == 1) && !streifenTeilen(verfahren == 0, trap))
        return false;

    if (!stop([&] { return datE6->DFTT(QStringLiteral("GAGAZ"), *txtGAGAZ); })
        || !stop([&] { return datE6->DFTT(QStringLiteral("GAGAX"), *txtGAGAX); })
        || !stop([&] { return datE6->DFTT(QStringLiteral("GAC"), *txtGAC); })
        || !stop([&] { return datE6->DFTT(QStringLiteral("GAPH"), *txtGAPH); })
        || !stop([&] { return datE6->DFTT(QStringLiteral("GAA"), *txtGAA); })
        || !stop([&] { return datE6->DFTT(QStringLiteral("GADE"), *txtGADE); }))
        return false;

    // The result of the whole save is whether the commit succeeds.
    return trap.must([&] { scope->commit(); });
}

// Reads the strip loads back from the just-written datE5_2 and the DEXMAX just written to datE4_2.
// For the conventional method it first computes the cut position, then has Streifenteilung cut the
// strips into pieces and writes those pieces to datE5_3.
bool mdiEINGABE::streifenTeilen(bool konventionell, ErrorTrap& trap)
{
    // Every read below reports its own failure and leaves its value at 0.
    auto lesen = [&](clsDATEN& tabelle, const char* column, const SPI& keys = {}) {
        float value = 0;
        tabelle.DTVS(QString::fromLatin1(column), value, keys);
        return value;
    };

    std::vector<Streifenteilung::Streifen> streifen;
    float DEXMAX = 0;
    std::optional<float> xSchnitt;
    const bool gelesen = trap.step([&] {
        std::int16_t mini = 0, maxi = 0, anzahl = 0;
        // Counts the I1 values among the rows with I2 = 0, one per strip. Each strip then has a
        // left row (I2 = 0) and a right row (I2 = 1). Example: anzahl 3 reads six rows, I1 0..2.
        datE5_2->INDEX(mini, maxi, anzahl, {QStringLiteral("I2"), 0, QStringLiteral("I1")});
        for (int i = 0; i < anzahl; ++i) {
            Streifenteilung::Streifen s;
            for (int e = 0; e < 2; ++e) {
                const SPI rand{QStringLiteral("I1"), i, QStringLiteral("I2"), e};
                Streifenteilung::Rand& r = e == 0 ? s.links : s.rechts;
                r.x = lesen(*datE5_2, "XPS", rand);
                r.pv = lesen(*datE5_2, "PVS", rand);
                r.ph = lesen(*datE5_2, "PHS", rand);
            }
            streifen.push_back(s);
        }
        DEXMAX = lesen(*datE4_2, "DEXMAX");
    });
    if (!gelesen)
        return false;

    if (konventionell) {
        const bool geschnitten = trap.step([&] {
            const float beta = lesen(*datE3_1, "BE") * kGrad;
            const float alpha = lesen(*datE3_1, "AL") * kGrad;
            const float phi1 = lesen(*datE4_1, "PH", {QStringLiteral("I1"), 0}) * kGrad;
            const float ZKORR = lesen(*datE2, "ZKORR");
            std::int16_t mini = 0, maxi = 0, anzahl = 0;
            // maxi is the highest boundary index. Two boundaries give maxi 1, which is enough for
            // one layer.
            datE3_2->INDEX(mini, maxi, anzahl, {QStringLiteral("I1")});
            // Fewer than two boundaries: no first layer to measure.
            float h1 = 0;
            if (maxi >= 1) {
                // Depths are taken relative to ZKORR, the first boundary's Z. Example: Z 2.0 and
                // 5.5 give z0 0, z1 3.5, so h1 = 3.5.
                const float z0 = lesen(*datE3_2, "Z", {QStringLiteral("I1"), 0}) - ZKORR;
                const float z1 = lesen(*datE3_2, "Z", {QStringLiteral("I1"), 1}) - ZKORR;
                h1 = z1 - z0;
            }
            // Set only on this branch. For method 1 xSchnitt stays empty when it is handed to
            // teilen.
            xSchnitt = Streifenteilung::schnitt(h1, alpha, beta, phi1);
        });
        if (!geschnitten)
            return false;
    }

    std::vector<Streifenteilung::Stueck> stuecke;
    // teilen reports its own failures through the same trap and returns false on them.
    if (!Streifenteilung::teilen(streifen, DEXMAX, xSchnitt, trap, stuecke))
        return false;

    // The pieces of an earlier save under this key must not survive.
    return trap.step([&] {
        clsDATEN& e5_3 = *datE5_3;
        // Cleared before writing, so a set with fewer pieces than last time leaves no rows over.
        e5_3.LOESCHEN();
        for (std::size_t p = 0; p < stuecke.size(); ++p)
            for (int e = 0; e < 2; ++e) {
                const Streifenteilung::Rand& r = e == 0 ? stuecke[p].links : stuecke[p].rechts;
                // Same key layout as datE5_2: the piece number as I1 and the edge as I2. SNR is
                // written on both edge rows of a piece.
                const SPI keys{QStringLiteral("I1"), static_cast<int>(p), QStringLiteral("I2"), e};
                e5_3.DVTS(QStringLiteral("XPS"), r.x, keys);
                e5_3.DVTS(QStringLiteral("PVS"), r.pv, keys);
                e5_3.DVTS(QStringLiteral("PHS"), r.ph, keys);
                e5_3.DVTS(QStringLiteral("SNR"), stuecke[p].SNR, keys);
            }
    });
}
