#pragma once

#include "Streifenstuecke.h"
#include "VbArray.h"
#include "VbArray2.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class ErrorTrap;
class Rechentabelle;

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

    // The derivative of the wedge force by the slip angle THBA at the wall
    // point whose wedges the general theory is searching.
    float THFCT(float THBA);

    // A term of a closed form that lies within the rounding of Single angles
    // of 0 is 0: the formula divides by it or takes its root, whichever side
    // of 0 the rounding puts it.
    static bool null(double x);

private:
    using Integer = std::int16_t;

    // The run's steps.
    bool berechnen();
    void EINLESEN();
    // Refuses, with a message naming each, a data set whose inputs the method
    // needs are missing or that the method can't compute; false then.
    bool eingabePruefen();
    // Why the method has no mode for the data set's earth-pressure type, or
    // empty when it has one.
    QString artMangel() const;
    // Each strip load typed with its right edge left of its left edge,
    // named as the strip grid numbers it, with both edges.
    QStringList streifenMangel();
    // The input check's part on the closed forms: what each has no real
    // value for, with the method and the angles named.
    QStringList loesbarkeit();

    // One soil layer as a method computes with it: the angles in radians,
    // the wall's and the terrain's, the friction and wall-friction angles
    // (design values where the partial safety factors apply) and the sum of
    // the three; the design values of the vertical and horizontal unit
    // weight, the cohesion and the adhesion.
    struct Schicht {
        float AL = 0, BE = 0, PH = 0, DE = 0, PHDEAL = 0, GAZ = 0, GAX = 0, C = 0, AD = 0;
    };
    // Soil layer s as the driver will hand it to the method; a value or
    // factor the driver can't apply raises its error.
    Schicht schicht(int s) const;
    // An angle reduced by its partial safety factor through its tangent.
    static float abgemindert(float winkel, float faktor);
    // Whether the partial safety factors apply (the deterministic
    // calculation); a verification mode that is no number raises its error.
    bool deterministisch() const;
    // The partial safety factors by their columns in E6.
    std::array<std::pair<const char*, float*>, 6> teilsicherheitsbeiwerte();
    // Whether the method sets the minimum earth pressure where the pressure
    // falls below it: for active pressure, by the general theory for creep
    // pressure too.
    bool mitMindestErddruck() const;
    // Why the minimum earth pressure can't be set for soil layer w, or
    // empty: the horizontal minimum needs a pressure with a horizontal part.
    static QString mindestErddruckMangel(const Schicht& w);
    // Why no wedge is in equilibrium, in the words both wedge theories use:
    // the wall friction beyond the friction angle (active δ < −φ, passive
    // δ > φ); the earth pressure inclined beyond the vertical, the angle's
    // condition as `bedingung`; the back of the wall and the terrain (for
    // creep pressure the creep plane) enclosing no wedge.
    static QString wandreibungMangel(bool aktiv);
    // Why the wall can't take the wall friction of soil layer s, whose design
    // values are w, or empty: one beyond the friction angle, |δ| > φ in
    // design values, is more than the soil beside the wall can carry. The
    // side on which the wedge theories find no wedge in equilibrium is left
    // to their own message.
    QString reibungMangel(const Schicht& w, int s) const;
    static QString lotrechteMangel(const QString& bedingung);
    // Whether the active wall back is as flat as the friction angle or
    // flatter (φ − α of 90° or more, radians): it lies above the soil, and
    // its earth pressure may be inclined beyond the vertical.
    static bool flacheWand(bool aktiv, double PH, double AL);
    static QString keinErdkeilMangel(bool kriech);
    // Why a method's closed form has no real value for soil layer w, or
    // empty when it has one: the conventional theory with the figures of its
    // strip pieces, the general theory's wedges and their greatest force at
    // every depth of the wall (empty: the general theory computes the data
    // set), the fits of the characteristics, the at-rest coefficient and
    // compaction of the layer.
    QString coulombMangel(const Schicht& w);
    QString keilMangel(const Schicht& w);
    QString anpassungMangel(const Schicht& w) const;
    // Why the characteristics have no stress field behind a slope steeper
    // than the friction angle: none without cohesion, none below the depth
    // to which cohesion holds the slope when the wall reaches deeper.
    QString boeschungMangel(bool aktiv, const Schicht& w) const;
    QString ruhedruckMangel(const Schicht& w);
    // Ends the computation at a closed form without real value, named by
    // mangel; the input check refuses such input before it gets there.
    static void ohneLoesung(const QString& mangel);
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
    // The resultant of the two-sided pressure diagram A2 (conventional theory
    // and method of characteristics); false when the user gave up.
    bool resultante(ErrorTrap& trap);
    // A stretch of a pressure diagram from the depth z1 down to z2 with its
    // ordinate and the ordinate's horizontal and vertical part at either
    // end, linear between them.
    struct Strecke {
        double z1, z2, e1, e2, eh1, eh2, ev1, ev2;
    };
    // The resultant of the stretches of a diagram, its inclination, depth
    // and lever; false when the user gave up.
    bool resultante(ErrorTrap& trap, const std::vector<Strecke>& strecken);
    // Writers shared by the branches: the two-sided diagram A2 and the
    // resultant A3.
    void schreibeDiagramm();
    void schreibeResultante();
    // The inclination of the resultant from its parts ERH and ERV, in its
    // quadrant. One without either is no earth pressure at all, a valid
    // result the user is told of.
    void neigung();
    // Reads edges 0 and 1 of the strips or pieces 0..NSTR − 1 of a strip
    // table (E5_2, E5_3) into XPS, PVS and PHS.
    void streifenLesen(const QString& table);
    // Says that the data set's variant has no calculation; false.
    bool nichtVerfuegbar();
    // Refuses the data set with a message the user can act on (the input,
    // not the program, is at fault); false.
    bool hinweis(const QString& text);
    // A depth below the top as the result tables hold it: below the
    // reference level.
    float oben(float z) const;

    // Coulomb's closed form on the angles alone (radians): the inclination
    // of the earth pressure, the angle sum A, the weight coefficient, the
    // critical slip angle and the coefficients on it, each as the Single it
    // is stored as. `mangel` names the first term that has no real value;
    // the values from there on stay 0. `grenze` says whether the critical
    // plane is the back of the wall (at the limit wall friction) or the
    // terrain (at the friction angle's slope), where some coefficients grow
    // beyond every bound; those stay 0 and are stored as none. `steil`
    // says that `mangel` is the terrain steeper than the friction angle,
    // whether the slope stands then depending on the cohesion and the loads;
    // `flach` that the active wall back is as flat as the friction angle or
    // flatter; `traegt` that such a wall back carries the soil off the limit
    // wall friction: the weight and the surcharges give no force on the
    // critical plane along it.
    enum class Grenze { keine, Wand, Gelaende };
    struct Coulomb {
        float OM = 0, A = 0, KGZ = 0, TH = 0, KGX = 0, KV = 0, KH = 0, KVS = 0, KHS = 0, KC = 0, KAA = 0;
        Grenze grenze = Grenze::keine;
        bool steil = false, flach = false, traegt = false;
        QString mangel;
    };
    // The coefficients, by their column in A4, that have no finite value on
    // the critical plane at that limit.
    static QStringList ohneWert(Grenze grenze);
    static Coulomb coulomb(bool aktiv, float BE, float AL, float PH, float DE);
    // Coulomb's coefficients, slip angle and ordinate for a plane slip
    // surface at depth Z.
    void KOEFFIZIENTEN(const QString& ETYP, float Z, float BE, float AL, float GAZ, float GAX, float C, float PH,
                       float AD, float DE, float& KGZ, float& KGX, float& KV, float& KVS, float& KH, float& KHS,
                       float& KC, float& KAA, float& TH, float& E, float& EV, float& EH, float& OM, float& A);
    // Counts the strip pieces of E5_3 into NSTR and reads them.
    void stueckeLesen();
    // The coefficients on the plane through a strip piece's far edge, which
    // rises from the wall foot at TH, the cohesion's only for soil that has
    // cohesion; `mangel` as for Coulomb.
    struct Streifenkeil {
        double KGZ = 0, KGX = 0, KV = 0, KH = 0, KVS = 0, KHS = 0, KAA = 0, KC = 0;
        QString mangel;
    };
    static Streifenkeil streifenkeil(bool aktiv, double TH, double AL, double BE, double PH, double A,
                                     bool kohaesion);
    // The angle from the horizontal of the line from the wall foot, H below
    // the top, to the terrain point X from the top.
    static double fernwinkel(double X, double H, double AL, double BE);
    // The depth at which the line falling towards the wall at the angle
    // OMEGA from the terrain point X meets the back of the wall; none when
    // it runs along the wall.
    static std::optional<float> wandtiefe(double X, double OMEGA, double AL, double BE);
    // Why a loaded strip piece has no band, or empty: the line at the
    // friction angle from its near edge, the band's top, runs along the wall
    // or (active pressure) meets it only above its top.
    static QString bandOberkanteMangel(const std::optional<float>& oben, bool aktiv);
    // Sets the ordinates of the self-weight diagram A5 (top and foot) that
    // are not positive to 0, with the point between them where the line
    // crosses 0.
    void ohneZug();
    // The pressure figure of strip piece j on the wall.
    void streifenfigur(int j);
    // Adds the figure of strip piece j to the total diagram.
    void streifenaddieren(int j);

    Rechentabelle& tabelle(const QString& name);
    std::map<QString, std::unique_ptr<Rechentabelle>> tabellen_;
    // The inputs EINLESEN found without a value, by column and I1 (-1 for a
    // column of a one-row table), and the rows of E3_2 and E4_1.
    std::set<std::pair<QString, int>> fehlend_;
    Integer grenzen_ = 0, schichten_ = 0;

    // Input quantities.
    struct {
        QString ETYP, GEOFL, BVERF, GEOSCH, NVERF;
        Integer MINE = 0, NY = 0;
        float MAXDETH = 0, ZKORR = 0, EFR = 0, NU = 0;
        float P = 0;
        Integer STLE0 = 0;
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

    // The general earth-pressure theory.
    // The slip planes it searches from the wall point of a depth step: those
    // that meet the terrain (for creep pressure the creep plane) between its
    // own direction and the back of the wall, and on which the wall's force
    // and the slip plane's close the force polygon in the sense that holds
    // the wedge, cos(ψ − ϑ) > 0; beyond the plane where the two are parallel
    // the slip plane would pull the wedge against its weight. An end of the
    // range is a limit plane where the wedge's denominator sin(ϑ − β) or the
    // force's cos(ψ − ϑ) is 0 on it (the terrain's plane; the plane of
    // parallel forces, which at δ = −φ is the wall's), and the force grows
    // or falls beyond every bound towards it unless its terms there cancel.
    struct Ende {
        double winkel = 0;
        bool gelaende = false, parallel = false;
        bool grenze() const { return gelaende || parallel; }
    };
    struct Suchbereich {
        Ende unten, oben;
    };
    // Creep pressure searches only the planes from its friction angle AB,
    // those whose exit it has laid its creep load out to.
    static Suchbereich suchbereich(float PHDEAL, float AL, float BE, std::optional<float> AB = std::nullopt);
    // The coefficients, by their column in A7, that have no finite value on
    // the limit plane `ende` of the range for the wall AL, the terrain BE and
    // the friction angle PH: those whose denominator vanishes there and whose
    // numerator does not.
    static QStringList ohneWertAuf(const Ende& ende, float AL, float BE, float PH, float DE);
    // The creep wedge between the terrain BE and the creep plane BEK, out to
    // the plane at the friction angle PH from the foot H below the top, as
    // the one triangular strip piece whose load is its creep force EK,
    // inclined by the creep plane's wall friction DEK; GAZ its unit weight.
    static Streifenstuecke::Stueck kriechkeil(float H, float PH, float BE, float BEK, float DEK, float GAZ, float& EK);
    // Why the force of the wedge grows beyond every bound towards the limit
    // plane `ende` at some depth of the wall of soil layer w, on wedges whose
    // slip plane pushes, with the loads that drive it and the depths named;
    // empty when it nowhere does. BE is the terrain the wedge meets, stuecke
    // the strip pieces on it.
    QString grenzMangel(const Schicht& w, const Ende& ende, float BE,
                        const std::vector<Streifenstuecke::Stueck>& stuecke);
    // The sums on the limit plane `ende` of the terms that grow beyond
    // every bound towards it, by the depth of the wall point.
    struct Grenzverlauf;
    Grenzverlauf grenzverlauf(const Schicht& w, const Ende& ende, float BE,
                              const std::vector<Streifenstuecke::Stueck>& stuecke) const;
    // grenzMangel where the terrain's plane is the plane of parallel forces
    // too.
    QString doppelMangel(const Grenzverlauf& g);
    // A depth in a message, to a tenth of a millimetre near the top.
    static QString tiefeText(double z);
    // The forces of the wedge on one slip plane from the wall point ZKEIL:
    // E, Q and the coefficients of E, all from the polygon of its forces.
    struct Keil;
    Keil keil(float TH);
    // What the sub-interval THIU..THIO gives: the greatest force among the
    // planes whose slip plane pushes (Q ≥ 0), if any; the plane the
    // derivative search finds; whether a plane whose slip plane would have
    // to pull presses on the wall.
    struct Auswahl;
    Auswahl teilintervall();
    // Every sub-interval of the planes from the wall point at the depth z.
    bool keileSuchen(ErrorTrap& trap, double z, std::vector<Auswahl>& auswahl);
    // The plane between `drueckt` (Q ≥ 0) and `zieht` (Q < 0) where Q
    // changes sign, on the pushing side.
    float qGrenze(float drueckt, float zieht);
    // The limit plane of the range that TH lies on within the search's
    // resolution, or none.
    const Ende* grenzEbene(float TH) const;
    // Whether Q of the wedge has no finite value: on a limit plane where
    // its terms that grow beyond every bound do not cancel.
    bool qOhneWert(const Keil& k) const;
    // The steps of the general theory: the search at every depth step, the
    // ordinates, the minimum earth pressure and the resultant; false when
    // the user gave up.
    bool tiefenstufen(ErrorTrap& trap);
    bool ordinatenAE(ErrorTrap& trap);
    bool mindestErddruckAE(ErrorTrap& trap);
    bool resultanteAE(ErrorTrap& trap);
    // The A7 column of the coefficient of E of a load, in the order
    // KGZ, KGX, KV, KH, KVS, KHS, KC, KA.
    VbArray<float>& beiwert(int last);
    // The horizontal and vertical part of the ordinate of step j.
    void komponentenAE(int j);
    void NULLSTELLE(float bound1, float bound2);
    void STREIFENLAST(float& VS_, float& HS_, float& DVS_, float& DHS_, float TH);
    // The strip pieces as the slip planes of the depth step J see them.
    std::optional<Streifenstuecke> streifen_;
    // The slip planes of the run, which THU and THO take 0.0001° inside.
    Suchbereich SUCH;
    // The depth of the wall point whose wedges are being searched.
    double ZKEIL = 0;
    // The depths at which the terms of the force that grow towards a limit
    // plane cancel, with the greatest force found there.
    std::vector<std::pair<double, float>> AUFHEBUNG;
    Integer KRIECH = 0, J = 0, K = 0;
    float DEAL = 0, THU = 0, THO = 0, DTHMAX = 0, THIU = 0, THIO = 0, THKR = 0, BEKRAD = 0, DEKRAD = 0, EK = 0;
    float VS = 0, HS = 0, DVS = 0, DHS = 0, IZUG = 0;
    // Wedge constants: cos α, cos(α − β), cos φ, cos β / cos α.
    double COSAL = 0, COSALBE = 0, COSPH = 0, COSBEAL = 0;
    VbArray<float> QA;

    // The at-rest pressure after Günther.
    // The at-rest coefficient of a layer with the friction angle PH behind
    // terrain of slope BE, and the compaction depth and pressure a roller
    // of equivalent weight P makes in it with the unit weight GAZ; each
    // gives why it has no finite value, or empty.
    static QString ruhedruckbeiwert(float BE, float PH, float& K0);
    static QString verdichtung(float P, float K0, float GAZ, float& ZCR, float& EC);
    // Linear inter- or extrapolation through (x1, y1) and (x2, y2) at x; 0
    // after a message when the two abscissae coincide.
    float LININT(float x1, float x2, float x, float y1, float y2);
    // The pressure of the strip loads on the wall, at depth steps by the
    // general formulas or as approximation triangles.
    bool streifenFormeln(ErrorTrap& trap);
    bool streifenDreieck(ErrorTrap& trap);
    // A stretch of one load of a strip, vertical or horizontal, on the soil
    // and of one sign: from p0 at x0 linearly to p1 at x1, x0 < x1.
    struct Teilstreifen {
        float x0, x1, p0, p1;
    };
    // The stretches of strip j's load whose edge ordinates p holds, each
    // pressing on the wall as a strip of its own.
    std::vector<Teilstreifen> teilstreifen(int j, const VbArray2<float>& p) const;
    // Distance from the wall and magnitude of a stretch's resultant.
    static void resultante(const Teilstreifen& t, float& x, float& Q);
    VbArray<float> K0;

    // Result quantities; two-dimensional ones by (OUE, I1).
    struct {
        VbArray2<float> ZE, E, EV, EH, OM;
    } A2;
    struct {
        float ER = 0, ERH = 0, ERV = 0, ZR = 0, XR = 0, OMR = 0;
    } A3;
    struct {
        VbArray<float> KGZ, KGX, KV, KVS, KH, KHS, KC, KAA, TH;
        // Whether the critical plane is at a limit, and the wall back as
        // flat as the friction angle or flatter (Coulomb's).
        Grenze grenze = Grenze::keine;
        bool flach = false;
    } A4;
    struct {
        VbArray2<float> Z, EEG, EEGV, EEGH;
    } A5;
    struct {
        VbArray<float> ZO, ZU, ESO, ESOV, ESOH, ESU, ESUV, ESUH;
    } A6;
    struct {
        VbArray2<float> Z, EEGH;
        // Compaction by I1: the values of a layer stand at its lower boundary.
        VbArray<float> ZCR, EC;
    } A9;
    // By (strip, depth step) for the general formulas. The approximation
    // triangles by row, a strip's stretches one after the other: row i of a
    // strip holds the triangles of its i-th vertical and i-th horizontal
    // stretch, its figures in (i, 0) and the cut ordinates and end depths.
    struct {
        VbArray2<float> E0PV, E0PH, ZE0PV, ZE0PH;
        VbArray<float> EUPV, ZUPV, EUPH, ZUPH;
    } A10;
    // The general theory's A2: one ordinate per depth step, keyed by I1 only.
    struct {
        VbArray<float> ZE, E, EH, EV;
    } A2AE;
    struct {
        VbArray<float> EA, EAH, EAV, TH, KGZ, KGX, KV, KH, KVS, KHS, KC, KA;
        VbArray<bool> QZUG;
        // The coefficients, by their column, that have no finite value on
        // the step's critical plane where it lies on a limit plane of the
        // search range (ohneWertAuf).
        VbArray<QStringList> OHNE;
    } A7;
    struct {
        VbArray<float> THG, EG, DRVF, DRHF;
        // None where the sample's Q has no finite value (qOhneWert).
        VbArray<std::optional<float>> QG;
    } A8;
};
