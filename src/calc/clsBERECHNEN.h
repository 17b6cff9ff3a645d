#pragma once

#include "VbArray.h"
#include "VbArray2.h"

#include <QString>
#include <cstdint>
#include <map>
#include <memory>

class clsDATEN;
class ErrorTrap;

// The earth-pressure calculation of the active data set: reads its input
// tables, computes it by the method stored with it and writes the result
// tables the output pages show. One object serves one run.
//
// The quantities are members named after the columns they come from or go
// to, grouped by table, so that E4_1.GAZ(i) is column GAZ of table E4_1 at
// I1 = i. Reals are Singles, as the results have always been computed.
class clsBERECHNEN {
public:
    clsBERECHNEN();
    ~clsBERECHNEN();
    clsBERECHNEN(const clsBERECHNEN&) = delete;
    clsBERECHNEN& operator=(const clsBERECHNEN&) = delete;

    // Computes the active data set and writes its result tables. False when
    // the data set can't be computed (after a message) or the user gave up
    // in the error box; True means the method's result tables are written.
    bool BERECHNUNG();

private:
    using Integer = std::int16_t;

    // The run's steps.
    void EINLESEN();
    void ERGEBNISSE();
    void loeschen(std::initializer_list<const char*> tables);

    // The method branches: false when the user gave up in the error box or
    // the branch refused the data set with a message.
    bool konventionell(ErrorTrap& trap);     // "KE"
    bool allgemein(ErrorTrap& trap);         // "AE"
    bool charakteristiken(ErrorTrap& trap);  // "CH"
    bool ruhedruck(ErrorTrap& trap);         // "E0"
    // The result writers of the branches, each deleting the data set's rows
    // of its tables first.
    void ergebnisseKE();
    void ergebnisseAE();
    void ergebnisseCH();
    void ergebnisseE0();
    // Says that the data set's variant has no calculation; false.
    bool nichtVerfuegbar();
    // A depth below the top as the result tables hold it: below the
    // reference level.
    float oben(float z) const;

    // Coulomb's coefficients, slip angle and ordinate for a plane slip
    // surface at depth Z; outputs are written as they are computed.
    void KOEFFIZIENTEN(const QString& ETYP, float Z, float BE, float AL, float GAZ, float GAX, float C, float PH,
                       float AD, float DE, float& KGZ, float& KGX, float& KV, float& KVS, float& KH, float& KHS,
                       float& KC, float& KAA, float& TH, float& E, float& EV, float& EH, float& OM, float& A);
    // The pressure figure of strip piece j on the wall.
    void streifenfigur(int j);
    // Adds the figure of strip piece j to the total diagram.
    void streifenaddieren(int j);

    clsDATEN& tabelle(const QString& name);
    std::map<QString, std::unique_ptr<clsDATEN>> tabellen_;

    // Input quantities.
    struct {
        QString ETYP, GEOFL, BVERF, GEOSCH, NVERF;
        Integer MINE = 0, NY = 0;
        float MAXDETH = 0, ZKORR = 0, EFR = 0, NU = 0;
    } E2;
    struct {
        float BE = 0, AL = 0;
    } E3_1;
    struct {
        VbArray<float> Z;
    } E3_2;
    struct {
        VbArray<float> GAZ, GAX, C, PH, AD, DE;
    } E4_1;
    struct {
        float FGA = 0, KAHMIN = 0;
    } E4_2;
    struct {
        float PV = 0, PH = 0;
    } E5_1;
    struct {
        float GAGAZ = 0, GAGAX = 0, GAC = 0, GAPH = 0, GAA = 0, GADE = 0;
    } E6;
    // Strip-load pieces: first index the edge (0 near the wall), second the piece.
    VbArray2<float> XPS, PVS, PHS;

    // Calculation state.
    Integer IZMAX = 0, ISMAX = 0, ISTMAX = 0, NSTR = 0, NULLPKT = 0;
    float BERAD = 0, ALRAD = 0, PHDEAL = 0;
    VbArray<float> PHRAD, DERAD;
    float EGHO = 0, EGHU = 0, EEGR = 0, ZFUSS = 0, MZR = 0, MXR = 0;
    VbArray2<float> OMEG;

    // Result quantities; two-dimensional ones by (OUE, I1).
    struct {
        VbArray2<float> ZE, E, EV, EH, OM;
    } A2;
    struct {
        float ER = 0, ERH = 0, ERV = 0, ZR = 0, XR = 0, OMR = 0;
    } A3;
    struct {
        VbArray<float> KGZ, KGX, KV, KVS, KH, KHS, KC, KAA, TH;
    } A4;
    struct {
        VbArray2<float> Z, EEG, EEGV, EEGH;
    } A5;
    struct {
        VbArray<float> ZO, ZU, ESO, ESOV, ESOH, ESU, ESUV, ESUH;
    } A6;
};
