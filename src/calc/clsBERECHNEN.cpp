#include "clsBERECHNEN.h"

#include "Checked.h"
#include "Connection.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "RunContext.h"
#include "TransactionScope.h"
#include "Einheiten.h"
#include "clsDATEN.h"

#include <cmath>
#include <optional>

namespace {

const QString kPrefix = QStringLiteral("Fehler in clsBERECHNEN, Nr. ");
const QString kTitle = QStringLiteral("Auswerten/Neuberechnen");

} // namespace

clsBERECHNEN::clsBERECHNEN() = default;
clsBERECHNEN::~clsBERECHNEN() = default;

clsDATEN& clsBERECHNEN::tabelle(const QString& name)
{
    std::unique_ptr<clsDATEN>& accessor = tabellen_[name];
    if (!accessor) {
        accessor = std::make_unique<clsDATEN>();
        accessor->ETABELLE(name);
    }
    return *accessor;
}

bool clsBERECHNEN::BERECHNUNG()
{
    ErrorTrap trap(kPrefix, kTitle);
    RunContext& context = RunContext::current();
    bool result = false;

    if (!trap.step([&] { context.setProgress(0); }))
        return false;
    if (!trap.step([&] { EINLESEN(); }))
        return false;
    if (!trap.step([&] {
            BERAD = checked::mul(E3_1.BE, kRad);
            ALRAD = checked::mul(E3_1.AL, kRad);
        }))
        return false;
    if (!trap.step([&] {
            for (int i = 0; i <= ISMAX; ++i) {
                PHRAD.ReDimPreserve(i);
                DERAD.ReDimPreserve(i);
                PHRAD(i) = checked::mul(E4_1.PH(i), kRad);
                DERAD(i) = checked::mul(E4_1.DE(i), kRad);
                PHDEAL = PHRAD(i) + DERAD(i) + ALRAD;
            }
        }))
        return false;
    if (!trap.step([&] {
            for (int i = 0; i <= ISMAX; ++i)
                E4_1.GAZ(i) = checked::mul(E4_1.GAZ(i), E4_2.FGA);
        }))
        return false;
    bool deterministic = false;
    if (!trap.step([&] { deterministic = Variant(E2.NVERF).toDouble() == 0.0; }))
        return false;
    if (deterministic) {
        // Each factor is its own step: a factor of 0 leaves its value
        // unfactored and the others still apply.
        for (int i = 0; i <= ISMAX; ++i) {
            const bool goOn =
                trap.step([&] { E4_1.GAZ(i) = checked::mul(E4_1.GAZ(i), E6.GAGAZ); })
                && trap.step([&] { E4_1.GAX(i) = checked::mul(E4_1.GAX(i), E6.GAGAX); })
                && trap.step([&] { E4_1.C(i) = checked::div(E4_1.C(i), E6.GAC); })
                && trap.step([&] { E4_1.AD(i) = checked::div(E4_1.AD(i), E6.GAA); })
                && trap.step([&] {
                       PHRAD(i) = checked::single(
                           std::atan(checked::div(std::tan(static_cast<double>(PHRAD(i))), static_cast<double>(E6.GAPH))));
                   })
                && trap.step([&] {
                       DERAD(i) = checked::single(
                           std::atan(checked::div(std::tan(static_cast<double>(DERAD(i))), static_cast<double>(E6.GADE))));
                   });
            if (!goOn)
                return false;
        }
    }
    if (!trap.step([&] { context.setProgress(20); }))
        return false;

    const bool planeHomogeneous = E2.GEOFL == QLatin1String("E") && E2.GEOSCH == QLatin1String("H");
    bool computed = true;
    if (E2.BVERF == QLatin1String("KE") && planeHomogeneous)
        computed = konventionell(trap);
    else if (E2.BVERF == QLatin1String("AE") && planeHomogeneous)
        computed = allgemein(trap);
    else if (E2.BVERF == QLatin1String("CH"))
        computed = charakteristiken(trap);
    else if (E2.BVERF == QLatin1String("E0"))
        computed = ruhedruck(trap);
    else
        computed = nichtVerfuegbar();
    if (!computed)
        return false;

    if (!trap.step([&] { context.setProgress(50); }))
        return false;
    // The results reach the file together: a run given up half way leaves
    // the results of the run before.
    std::optional<TransactionScope> scope;
    if (!trap.step([&] {
            scope.emplace(*context.cnnX());
            ERGEBNISSE();
        }))
        return false;
    if (!trap.step([&] {
            if (scope)
                scope->commit();
        }))
        return false;
    if (!trap.step([&] {
            context.setProgress(100);
            result = true;
        }))
        return false;
    tabellen_.clear();
    return result;
}

void clsBERECHNEN::EINLESEN()
{
    for (const char* name : {"E2", "E3_1", "E3_2", "E4_1", "E4_2", "E5_1", "E5_2", "E5_3", "E6", "A2", "A3", "A4",
                             "A5", "A6", "A7", "A8", "A9", "A10"})
        tabelle(QString::fromLatin1(name));

    Integer first = 0, count = 0;
    tabelle(QStringLiteral("E3_2")).INDEX(first, IZMAX, count, {"I1"});
    E3_2.Z.ReDim(IZMAX);
    tabelle(QStringLiteral("E4_1")).INDEX(first, ISMAX, count, {"I1"});
    for (VbArray<float>* soil : {&E4_1.GAZ, &E4_1.GAX, &E4_1.C, &E4_1.PH, &E4_1.AD, &E4_1.DE})
        soil->ReDim(ISMAX);
    tabelle(QStringLiteral("E5_3")).INDEX(first, ISTMAX, count, {"I1"});
    for (VbArray2<float>* strip : {&XPS, &PVS, &PHS})
        strip->ReDim(1, ISTMAX);

    clsDATEN& e2 = tabelle(QStringLiteral("E2"));
    e2.DTVT(QStringLiteral("ETYP"), E2.ETYP);
    e2.DTVI(QStringLiteral("MINE"), E2.MINE);
    e2.DTVT(QStringLiteral("GEOFL"), E2.GEOFL);
    e2.DTVT(QStringLiteral("BVERF"), E2.BVERF);
    e2.DTVT(QStringLiteral("GEOSCH"), E2.GEOSCH);
    e2.DTVT(QStringLiteral("NVERF"), E2.NVERF);
    e2.DTVI(QStringLiteral("NY"), E2.NY);
    e2.DTVS(QStringLiteral("MAXDETH"), E2.MAXDETH);
    e2.DTVS(QStringLiteral("ZKORR"), E2.ZKORR);
    e2.DTVS(QStringLiteral("EFR"), E2.EFR);
    e2.DTVS(QStringLiteral("NU"), E2.NU);

    clsDATEN& e31 = tabelle(QStringLiteral("E3_1"));
    e31.DTVS(QStringLiteral("BE"), E3_1.BE);
    e31.DTVS(QStringLiteral("AL"), E3_1.AL);

    clsDATEN& e32 = tabelle(QStringLiteral("E3_2"));
    for (int j = 0; j <= IZMAX; ++j) {
        e32.DTVS(QStringLiteral("Z"), E3_2.Z(j), {"I1", j});
        E3_2.Z(j) = checked::sub(E3_2.Z(j), E2.ZKORR);
    }

    clsDATEN& e41 = tabelle(QStringLiteral("E4_1"));
    for (int j = 0; j <= ISMAX; ++j) {
        e41.DTVS(QStringLiteral("GAZ"), E4_1.GAZ(j), {"I1", j});
        e41.DTVS(QStringLiteral("GAX"), E4_1.GAX(j), {"I1", j});
        e41.DTVS(QStringLiteral("C"), E4_1.C(j), {"I1", j});
        e41.DTVS(QStringLiteral("PH"), E4_1.PH(j), {"I1", j});
        e41.DTVS(QStringLiteral("AD"), E4_1.AD(j), {"I1", j});
        e41.DTVS(QStringLiteral("DE"), E4_1.DE(j), {"I1", j});
    }

    tabelle(QStringLiteral("E4_2")).DTVS(QStringLiteral("FGA"), E4_2.FGA);
    tabelle(QStringLiteral("E4_2")).DTVS(QStringLiteral("KAHMIN"), E4_2.KAHMIN);
    tabelle(QStringLiteral("E5_1")).DTVS(QStringLiteral("PV"), E5_1.PV);
    tabelle(QStringLiteral("E5_1")).DTVS(QStringLiteral("PH"), E5_1.PH);
    clsDATEN& e6 = tabelle(QStringLiteral("E6"));
    e6.DTVS(QStringLiteral("GAGAZ"), E6.GAGAZ);
    e6.DTVS(QStringLiteral("GAGAX"), E6.GAGAX);
    e6.DTVS(QStringLiteral("GAC"), E6.GAC);
    e6.DTVS(QStringLiteral("GAPH"), E6.GAPH);
    e6.DTVS(QStringLiteral("GAA"), E6.GAA);
    e6.DTVS(QStringLiteral("GADE"), E6.GADE);
}

void clsBERECHNEN::loeschen(std::initializer_list<const char*> tables)
{
    // Rows of an earlier run that the new one does not write again would
    // otherwise stay and be shown with the new results.
    for (const char* name : tables)
        tabelle(QString::fromLatin1(name)).LOESCHEN();
}

void clsBERECHNEN::ERGEBNISSE()
{
    if (E2.BVERF == QLatin1String("KE"))
        ergebnisseKE();
    else if (E2.BVERF == QLatin1String("AE"))
        ergebnisseAE();
    else if (E2.BVERF == QLatin1String("CH"))
        ergebnisseCH();
    else if (E2.BVERF == QLatin1String("E0"))
        ergebnisseE0();
}

void clsBERECHNEN::streifenLesen(const QString& table)
{
    clsDATEN& strips = tabelle(table);
    for (int j = 0; j < NSTR; ++j)
        for (int k = 0; k <= 1; ++k) {
            const SPI keys{"I1", j, "I2", k};
            strips.DTVS(QStringLiteral("XPS"), XPS(k, j), keys);
            strips.DTVS(QStringLiteral("PVS"), PVS(k, j), keys);
            strips.DTVS(QStringLiteral("PHS"), PHS(k, j), keys);
        }
}

bool clsBERECHNEN::hinweis(const QString& text)
{
    Dialogs::current().msgBox(text, Dialogs::OKOnly, Dialogs::Exclamation, QStringLiteral("Hinweis"));
    return false;
}

bool clsBERECHNEN::nichtVerfuegbar()
{
    // A variant without a calculation must not pass for a calculated one.
    return hinweis(QStringLiteral("Diese Berechnungsvariante ist nicht verfügbar (Verfahren \"%1\", Flächen \"%2\", "
                                  "Untergrund \"%3\"). Es wurde nichts berechnet.")
                       .arg(E2.BVERF, E2.GEOFL, E2.GEOSCH));
}

float clsBERECHNEN::oben(float z) const
{
    return checked::add(z, E2.ZKORR);
}

void clsBERECHNEN::schreibeDiagramm()
{
    clsDATEN& a2 = tabelle(QStringLiteral("A2"));
    for (int j = 0; j <= A2.ZE.UBound(2); ++j)
        for (int k = 0; k <= 1; ++k) {
            const SPI keys{"OUE", k, "I1", j};
            A2.ZE(k, j) = oben(A2.ZE(k, j));
            a2.DVTS(QStringLiteral("ZE"), A2.ZE(k, j), keys);
            a2.DVTS(QStringLiteral("E"), A2.E(k, j), keys);
            a2.DVTS(QStringLiteral("EV"), A2.EV(k, j), keys);
            a2.DVTS(QStringLiteral("EH"), A2.EH(k, j), keys);
            a2.DVTS(QStringLiteral("OM"), grad(A2.OM(k, j)), keys);
        }
}

void clsBERECHNEN::schreibeResultante()
{
    clsDATEN& a3 = tabelle(QStringLiteral("A3"));
    a3.DVTS(QStringLiteral("ER"), A3.ER);
    a3.DVTS(QStringLiteral("ERH"), A3.ERH);
    a3.DVTS(QStringLiteral("ERV"), A3.ERV);
    A3.ZR = oben(A3.ZR);
    a3.DVTS(QStringLiteral("ZR"), A3.ZR);
    a3.DVTS(QStringLiteral("XR"), A3.XR);
    a3.DVTS(QStringLiteral("OMR"), grad(A3.OMR));
}

void clsBERECHNEN::ergebnisseKE()
{
    loeschen({"A2", "A3", "A4", "A5", "A6"});

    schreibeDiagramm();
    schreibeResultante();

    clsDATEN& a4 = tabelle(QStringLiteral("A4"));
    for (int j = 0; j <= A4.KGZ.UBound(); ++j) {
        const SPI keys{"I1", j};
        a4.DVTS(QStringLiteral("KGZ"), A4.KGZ(j), keys);
        a4.DVTS(QStringLiteral("KGX"), A4.KGX(j), keys);
        a4.DVTS(QStringLiteral("KV"), A4.KV(j), keys);
        a4.DVTS(QStringLiteral("KVS"), A4.KVS(j), keys);
        a4.DVTS(QStringLiteral("KH"), A4.KH(j), keys);
        a4.DVTS(QStringLiteral("KHS"), A4.KHS(j), keys);
        a4.DVTS(QStringLiteral("KC"), A4.KC(j), keys);
        a4.DVTS(QStringLiteral("KAA"), A4.KAA(j), keys);
        a4.DVTS(QStringLiteral("TH"), grad(A4.TH(j)), keys);
    }

    clsDATEN& a5 = tabelle(QStringLiteral("A5"));
    for (int j = 0; j <= A5.Z.UBound(2); ++j)
        for (int k = 0; k <= 1; ++k) {
            const SPI keys{"OUE", k, "I1", j};
            A5.Z(k, j) = oben(A5.Z(k, j));
            a5.DVTS(QStringLiteral("Z"), A5.Z(k, j), keys);
            a5.DVTS(QStringLiteral("EEG"), A5.EEG(k, j), keys);
            a5.DVTS(QStringLiteral("EEGV"), A5.EEGV(k, j), keys);
            a5.DVTS(QStringLiteral("EEGH"), A5.EEGH(k, j), keys);
        }

    // Without strip pieces there is no figure to store.
    clsDATEN& a6 = tabelle(QStringLiteral("A6"));
    for (int j = 0; A6.ZO.allocated() && j <= A6.ZO.UBound(); ++j) {
        const SPI keys{"I1", j};
        A6.ZO(j) = oben(A6.ZO(j));
        a6.DVTS(QStringLiteral("ZO"), A6.ZO(j), keys);
        A6.ZU(j) = oben(A6.ZU(j));
        a6.DVTS(QStringLiteral("ZU"), A6.ZU(j), keys);
        a6.DVTS(QStringLiteral("ESO"), A6.ESO(j), keys);
        a6.DVTS(QStringLiteral("ESOV"), A6.ESOV(j), keys);
        a6.DVTS(QStringLiteral("ESOH"), A6.ESOH(j), keys);
        a6.DVTS(QStringLiteral("ESU"), A6.ESU(j), keys);
        a6.DVTS(QStringLiteral("ESUV"), A6.ESUV(j), keys);
        a6.DVTS(QStringLiteral("ESUH"), A6.ESUH(j), keys);
    }
}
