#include "clsBERECHNEN.h"

#include "Checked.h"
#include "Connection.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "RunContext.h"
#include "TransactionScope.h"
#include "Einheiten.h"
#include "Lasten.h"
#include "Rechentabelle.h"
#include "vb.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

const QString kPrefix = QStringLiteral("Fehler in clsBERECHNEN, Nr. ");
const QString kTitle = QStringLiteral("Auswerten/Neuberechnen");

} // namespace

clsBERECHNEN::clsBERECHNEN() = default;
clsBERECHNEN::~clsBERECHNEN() = default;

Rechentabelle& clsBERECHNEN::tabelle(const QString& name)
{
    std::unique_ptr<Rechentabelle>& accessor = tabellen_[name];
    if (!accessor)
        accessor = std::make_unique<Rechentabelle>(name);
    return *accessor;
}

bool clsBERECHNEN::BERECHNUNG()
{
    // Nothing may escape the run into the caller's window: a value the data
    // access refused ends it after that refusal's own box, any other error
    // after the error box. The result transaction unwinds with it.
    bool result = false;
    try {
        result = berechnen();
    } catch (const Rechentabelle::Abbruch&) {
    } catch (const RuntimeError& error) {
        ErrorBox::show(kPrefix, error, kTitle);
    } catch (const std::bad_alloc&) {
        ErrorBox::show(kPrefix, RuntimeError::standard(RuntimeError::OutOfMemory), kTitle);
    }
    tabellen_.clear();
    return result;
}

bool clsBERECHNEN::berechnen()
{
    // A step left out would leave results computed without it (a factor
    // not applied, a load not taken in): after any error box the run ends
    // and the results before stay.
    ErrorTrap trap(kPrefix, kTitle);
    trap.endOnAnyError();
    RunContext& context = RunContext::current();
    if (!trap.step([&] { context.setProgress(0); }))
        return false;
    if (!trap.must([&] { EINLESEN(); }))
        return false;
    if (!eingabePruefen())
        return false;
    if (!trap.step([&] {
            BERAD = checked::mul(E3_1.BE, kRad);
            ALRAD = checked::mul(E3_1.AL, kRad);
        }))
        return false;
    // Every method computes with the design values of each layer, formed
    // where the input check forms them: what it found solvable is what is
    // computed.
    if (!trap.step([&] {
            std::vector<Schicht> bemessen;
            for (int i = 0; i <= ISMAX; ++i)
                bemessen.push_back(schicht(i));
            PHRAD.ReDim(ISMAX);
            DERAD.ReDim(ISMAX);
            for (int i = 0; i <= ISMAX; ++i) {
                const Schicht& w = bemessen[static_cast<std::size_t>(i)];
                PHRAD(i) = w.PH;
                DERAD(i) = w.DE;
                E4_1.GAZ(i) = w.GAZ;
                E4_1.GAX(i) = w.GAX;
                E4_1.C(i) = w.C;
                E4_1.AD(i) = w.AD;
                PHDEAL = w.PHDEAL;
            }
        }))
        return false;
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
    if (!computed || trap.failed())
        return false;

    if (!trap.step([&] { context.setProgress(50); }))
        return false;
    // The results reach the file together: a run given up half way, or a set
    // written only in part, leaves the results of the run before.
    std::optional<TransactionScope> scope;
    if (!trap.must([&] {
            scope.emplace(*context.cnnX());
            ERGEBNISSE();
        }))
        return false;
    if (!trap.must([&] { scope->commit(); }))
        return false;
    if (!trap.step([&] { context.setProgress(100); }))
        return false;
    return true;
}

void clsBERECHNEN::EINLESEN()
{
    for (const char* name : {"E2", "E3_1", "E3_2", "E4_1", "E4_2", "E5_1", "E5_2", "E5_3", "E6", "A2", "A3", "A4",
                             "A5", "A6", "A7", "A8", "A9", "A10"})
        tabelle(QString::fromLatin1(name));
    fehlend_.clear();

    Integer first = 0;
    tabelle(QStringLiteral("E3_2")).INDEX(first, IZMAX, grenzen_, {"I1"});
    E3_2.Z.ReDim(IZMAX);
    tabelle(QStringLiteral("E4_1")).INDEX(first, ISMAX, schichten_, {"I1"});
    for (VbArray<float>* soil : {&E4_1.GAZ, &E4_1.GAX, &E4_1.C, &E4_1.PH, &E4_1.AD, &E4_1.DE})
        soil->ReDim(ISMAX);
    Integer count = 0;
    tabelle(QStringLiteral("E5_3")).INDEX(first, ISTMAX, count, {"I1"});
    for (VbArray2<float>* strip : {&XPS, &PVS, &PHS})
        strip->ReDim(1, ISTMAX);

    Rechentabelle& e2 = tabelle(QStringLiteral("E2"));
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

    Rechentabelle& e31 = tabelle(QStringLiteral("E3_1"));
    e31.DTVS(QStringLiteral("BE"), E3_1.BE);
    e31.DTVS(QStringLiteral("AL"), E3_1.AL);

    // What is not there is noted for the input check; it reads as 0.
    auto notieren = [&](bool present, const char* column, int i = -1) {
        if (!present)
            fehlend_.insert({QString::fromLatin1(column), i});
    };
    Rechentabelle& e32 = tabelle(QStringLiteral("E3_2"));
    for (int j = 0; j <= IZMAX; ++j) {
        notieren(e32.DTVS(QStringLiteral("Z"), E3_2.Z(j), {"I1", j}), "Z", j);
        E3_2.Z(j) = checked::sub(E3_2.Z(j), E2.ZKORR);
    }

    Rechentabelle& e41 = tabelle(QStringLiteral("E4_1"));
    const std::pair<const char*, VbArray<float>*> soil[] = {{"GAZ", &E4_1.GAZ}, {"GAX", &E4_1.GAX},
                                                            {"C", &E4_1.C},     {"PH", &E4_1.PH},
                                                            {"AD", &E4_1.AD},   {"DE", &E4_1.DE}};
    for (int j = 0; j <= ISMAX; ++j)
        for (const auto& [column, values] : soil)
            notieren(e41.DTVS(QString::fromLatin1(column), (*values)(j), {"I1", j}), column, j);

    Rechentabelle& e42 = tabelle(QStringLiteral("E4_2"));
    notieren(e42.DTVS(QStringLiteral("FGA"), E4_2.FGA), "FGA");
    notieren(e42.DTVS(QStringLiteral("KAHMIN"), E4_2.KAHMIN), "KAHMIN");
    // A surcharge the form hides for the method and type is none.
    if (Lasten::vertikal(E2.BVERF, E2.ETYP))
        tabelle(QStringLiteral("E5_1")).DTVS(QStringLiteral("PV"), E5_1.PV);
    if (Lasten::horizontal(E2.BVERF, E2.ETYP))
        tabelle(QStringLiteral("E5_1")).DTVS(QStringLiteral("PH"), E5_1.PH);
    Rechentabelle& e6 = tabelle(QStringLiteral("E6"));
    for (const auto& [column, value] : teilsicherheitsbeiwerte())
        notieren(e6.DTVS(QString::fromLatin1(column), *value), column);
}

std::array<std::pair<const char*, float*>, 6> clsBERECHNEN::teilsicherheitsbeiwerte()
{
    return {{{"GAGAZ", &E6.GAGAZ},
             {"GAGAX", &E6.GAGAX},
             {"GAC", &E6.GAC},
             {"GAPH", &E6.GAPH},
             {"GAA", &E6.GAA},
             {"GADE", &E6.GADE}}};
}

bool clsBERECHNEN::deterministisch() const
{
    return Variant(E2.NVERF).toDouble() == 0.0;
}

bool clsBERECHNEN::mitMindestErddruck() const
{
    return E2.MINE == 1 && E2.BVERF != QLatin1String("E0")
           && (E2.ETYP == QLatin1String("AE") || E2.BVERF == QLatin1String("AE"));
}

bool clsBERECHNEN::eingabePruefen()
{
    // The soil values each method computes with; a method without a branch
    // is refused by the dispatch instead.
    const bool planeHomogeneous = E2.GEOFL == QLatin1String("E") && E2.GEOSCH == QLatin1String("H");
    QStringList soil;
    if ((E2.BVERF == QLatin1String("KE") || E2.BVERF == QLatin1String("AE")) && planeHomogeneous)
        soil = {"GAZ", "GAX", "C", "PH", "AD", "DE"};
    else if (E2.BVERF == QLatin1String("CH"))
        soil = {"GAZ", "C", "PH", "AD", "DE"};
    else if (E2.BVERF == QLatin1String("E0"))
        soil = {"GAZ", "PH"};
    else
        return true;
    const bool wedge = E2.BVERF == QLatin1String("KE") || E2.BVERF == QLatin1String("AE");
    const bool atRest = E2.BVERF == QLatin1String("E0");

    static const std::map<QString, QString> names = {
        {"Z", "Tiefe"},
        {"GAZ", "vertikale Wichte"},
        {"GAX", "horizontale Wichte"},
        {"C", "Kohäsion"},
        {"PH", "Reibungswinkel"},
        {"AD", "Adhäsion"},
        {"DE", "Erddruckneigungswinkel"},
        {"FGA", "Gravitationsfaktor"},
        {"KAHMIN", "Mindesterddruckbeiwert"},
        {"GAGAZ", "Teilsicherheitsbeiwert für die vertikale Wichte"},
        {"GAGAX", "Teilsicherheitsbeiwert für die horizontale Wichte"},
        {"GAC", "Teilsicherheitsbeiwert für die Kohäsion"},
        {"GAPH", "Teilsicherheitsbeiwert für den Reibungswinkel"},
        {"GAA", "Teilsicherheitsbeiwert für die Adhäsion"},
        {"GADE", "Teilsicherheitsbeiwert für den Erddruckneigungswinkel"},
    };
    QStringList problems;
    auto missing = [&](const QString& column, int i = -1) { return fehlend_.count({column, i}) > 0; };
    auto report = [&](const QString& where, const QString& column) {
        problems << QStringLiteral("%1: %2 fehlt").arg(where, names.at(column));
    };

    if (grenzen_ < 2) {
        problems << QStringLiteral("Die Berechnung braucht mindestens zwei Schichtgrenzen (Wandkopf und Wandfuß)");
    } else {
        for (int j = 0; j <= IZMAX; ++j)
            if (missing(QStringLiteral("Z"), j))
                report(QStringLiteral("Schichtgrenze %1").arg(j), QStringLiteral("Z"));
        // A wall of no height, or a layer of none, has nothing to compute.
        for (int j = 1; j <= IZMAX; ++j)
            if (!missing(QStringLiteral("Z"), j) && !missing(QStringLiteral("Z"), j - 1)
                && !(E3_2.Z(j) > E3_2.Z(j - 1)))
                problems << QStringLiteral("Schichtgrenze %1 (%2 m) muss tiefer liegen als Schichtgrenze %3 (%4 m)")
                                .arg(j)
                                .arg(vb::singleToText(E3_2.Z(j) + E2.ZKORR))
                                .arg(j - 1)
                                .arg(vb::singleToText(E3_2.Z(j - 1) + E2.ZKORR));
    }
    // These methods take the wall foot from the second boundary and the soil
    // from the first layer: more would be drawn but never computed.
    const bool homogeneous = wedge || E2.BVERF == QLatin1String("CH");
    if (homogeneous && (grenzen_ > 2 || schichten_ > 1))
        problems << QStringLiteral("Homogener Untergrund hat genau eine Bodenschicht zwischen zwei Schichtgrenzen "
                                   "(Wandkopf und Wandfuß); eingegeben sind %1 Schichtgrenzen und %2 Bodenschichten")
                        .arg(grenzen_)
                        .arg(schichten_);
    if (schichten_ < 1)
        problems << QStringLiteral("Es ist keine Bodenschicht eingegeben");
    else
        for (int j = 0; j <= ISMAX; ++j) {
            const QString layer = QStringLiteral("Bodenschicht %1").arg(j);
            for (const QString& column : std::as_const(soil))
                if (missing(column, j))
                    report(layer, column);
            // No soil has a negative weight or cohesion; computed, it
            // would give a page that looks valid.
            const struct {
                const char* column;
                const VbArray<float>& values;
                QString what;
            } notNegative[] = {{"GAZ", E4_1.GAZ, QStringLiteral("Die vertikale Wichte (%1 kN/m³)")},
                               {"GAX", E4_1.GAX, QStringLiteral("Die horizontale Wichte (%1 kN/m³)")},
                               {"C", E4_1.C, QStringLiteral("Die Kohäsion (%1 kN/m²)")}};
            for (const auto& v : notNegative) {
                const QString column = QString::fromLatin1(v.column);
                if (soil.contains(column) && !missing(column, j) && v.values(j) < 0)
                    problems << QStringLiteral("%1: %2 darf nicht negativ sein")
                                    .arg(layer, v.what.arg(vb::singleToText(v.values(j))));
            }
            if (missing(QStringLiteral("PH"), j))
                continue;
            const QString phi = vb::singleToText(E4_1.PH(j));
            if (E4_1.PH(j) >= 90)
                problems << QStringLiteral("%1: Der Reibungswinkel (%2°) muss kleiner als 90° sein").arg(layer, phi);
            else if ((wedge || atRest) && E4_1.PH(j) < 0)
                problems << QStringLiteral("%1: Der Reibungswinkel (%2°) darf nicht negativ sein").arg(layer, phi);
        }
    // The factors scale the soil values as they are: one of 0 divides by
    // it, one below 0 turns the sign of a value no soil has. Above 0 a
    // factor keeps the sign of every value and a design angle below 90°, so
    // that the checks of the values entered hold for the design values.
    auto factor = [&](const QString& where, const QString& column, float value) {
        if (missing(column))
            report(where, column);
        else if (!(value > 0))
            problems << QStringLiteral("Der %1 (%2) muss größer als 0 sein").arg(names.at(column), vb::singleToText(value));
    };
    factor(QStringLiteral("Gravitationsfaktor"), QStringLiteral("FGA"), E4_2.FGA);
    // The minimum earth pressure asks for its coefficient only where the
    // method sets it.
    if (mitMindestErddruck()) {
        if (missing(QStringLiteral("KAHMIN")))
            report(QStringLiteral("Mindesterddruck"), QStringLiteral("KAHMIN"));
        // A negative minimum would put back the suction it removes.
        else if (E4_2.KAHMIN < 0)
            problems << QStringLiteral("Der %1 (%2) darf nicht negativ sein")
                            .arg(names.at(QStringLiteral("KAHMIN")), vb::singleToText(E4_2.KAHMIN));
    }
    bool factored = false;
    try {
        factored = deterministisch();
    } catch (const RuntimeError&) {
        // The driver's own error box tells.
    }
    if (factored)
        for (const auto& [column, value] : teilsicherheitsbeiwerte())
            factor(QStringLiteral("Teilsicherheitsbeiwerte"), QString::fromLatin1(column), *value);
    // The depth steps are counted in a 16-bit counter that must pass NY.
    if (E2.BVERF == QLatin1String("AE") && E2.NY >= std::numeric_limits<Integer>::max())
        problems << QStringLiteral("Die Unterteilung der Wandrückseite (NY = %1) darf höchstens %2 betragen")
                        .arg(E2.NY)
                        .arg(std::numeric_limits<Integer>::max() - 1);

    if (const QString art = artMangel(); !art.isEmpty())
        problems << art;
    if (Lasten::streifen(E2.BVERF, E2.ETYP))
        problems << streifenMangel();
    // The wall the methods stand the soil against; then what their closed
    // forms make of the angles, which only complete input can tell.
    if ((wedge || E2.BVERF == QLatin1String("CH")) && !(std::abs(E3_1.AL) < 90))
        problems << QStringLiteral("Die Wandneigung α (%1°) muss größer als -90° und kleiner als 90° sein.")
                        .arg(vb::singleToText(E3_1.AL));
    else if (problems.isEmpty())
        problems << loesbarkeit();

    if (problems.isEmpty())
        return true;
    return hinweis(QStringLiteral("Der Datensatz kann so nicht berechnet werden:\n- ") + problems.join(QStringLiteral("\n- "))
                   + QStringLiteral("\nEs wurde nichts berechnet."));
}

QString clsBERECHNEN::artMangel() const
{
    // Each method computes the earth-pressure types it has a mode for; it
    // would give any other as a figure of zeros. The at-rest method computes
    // at-rest pressure whatever the type.
    struct Verfahren {
        const char* code;
        QString name;
        QStringList typen;
    };
    static const Verfahren verfahren[] = {
        {"KE", QStringLiteral("die Konventionelle Erddrucktheorie"), {"AE", "PE"}},
        {"AE", QStringLiteral("die Allgemeine Erddrucktheorie"), {"AE", "KD"}},
        {"CH", QStringLiteral("das Charakteristikenverfahren"), {"AE", "PE"}},
        {"E0", QStringLiteral("das Verfahren Ruhedruck nach Günther"), {"RE"}},
    };
    static const std::map<QString, QString> typen = {
        {"AE", QStringLiteral("aktiven Erddruck")},
        {"PE", QStringLiteral("passiven Erddruck")},
        {"RE", QStringLiteral("Ruhedruck")},
        {"EE", QStringLiteral("erhöhten aktiven Erddruck")},
        {"KD", QStringLiteral("Kriechdruck")},
    };
    const auto typ = typen.find(E2.ETYP);
    const auto eigenes = std::find_if(std::begin(verfahren), std::end(verfahren),
                                      [&](const Verfahren& v) { return E2.BVERF == QLatin1String(v.code); });
    if (typ == typen.end() || eigenes == std::end(verfahren) || E2.BVERF == QLatin1String("E0")
        || eigenes->typen.contains(E2.ETYP))
        return {};
    QStringList koennen;
    for (const Verfahren& v : verfahren)
        if (v.typen.contains(E2.ETYP))
            koennen << v.name;
    QString wer = QStringLiteral("ihn berechnet keines der Verfahren");
    if (koennen.size() == 1)
        wer = QStringLiteral("ihn berechnet %1").arg(koennen[0]);
    else if (koennen.size() > 1)
        wer = QStringLiteral("ihn berechnen %1 und %2").arg(koennen.mid(0, koennen.size() - 1).join(QStringLiteral(", ")),
                                                            koennen.last());
    QString name = eigenes->name;
    name[0] = name[0].toUpper();
    return QStringLiteral("%1 berechnet keinen %2; %3.").arg(name, typ->second, wer);
}

QStringList clsBERECHNEN::streifenMangel()
{
    // Run from its right edge to its left, a strip's load would count
    // negative: the wall would take less than without it, while the pages
    // draw a load pressing on the terrain. The wedge theories would take a
    // loaded strip of no width as nothing, or as the hundredth of a metre
    // the derivation of the pieces widens it by; the at-rest method refuses
    // one in its own words. A strip without load is the form's empty one,
    // wherever it lies, and adds nothing either way.
    const bool keil = E2.BVERF == QLatin1String("KE") || E2.BVERF == QLatin1String("AE");
    Rechentabelle& e52 = tabelle(QStringLiteral("E5_2"));
    Integer first = 0, last = 0, count = 0;
    e52.INDEX(first, last, count, {"I2", 0, "I1"});
    QStringList problems;
    for (int i = 0; i < count; ++i) {
        float x[2] = {}, pv[2] = {}, ph[2] = {};
        bool getippt[2] = {};
        for (int k = 0; k <= 1; ++k) {
            const SPI rand{"I1", i, "I2", k};
            getippt[k] = e52.DTVS(QStringLiteral("XPS"), x[k], rand);
            e52.DTVS(QStringLiteral("PVS"), pv[k], rand);
            e52.DTVS(QStringLiteral("PHS"), ph[k], rand);
        }
        const bool belastet = pv[0] != 0 || pv[1] != 0 || ph[0] != 0 || ph[1] != 0;
        if (!belastet || x[1] > x[0] || (x[1] == x[0] && !keil))
            continue;
        const QString links = vb::singleToText(x[0]), rechts = vb::singleToText(x[1]);
        QString lage;
        if (!getippt[0] && !getippt[1])
            lage = QStringLiteral("Beide Ränder sind leer");
        else if (!getippt[1])
            lage = QStringLiteral("Der rechte Rand ist leer, der linke liegt bei x = %1 m").arg(links);
        else if (!getippt[0])
            lage = QStringLiteral("Der linke Rand ist leer, der rechte liegt bei x = %1 m").arg(rechts);
        else if (x[1] < x[0])
            lage = QStringLiteral("Der rechte Rand (x = %1 m) liegt links vom linken Rand (x = %2 m)")
                       .arg(rechts, links);
        else
            lage = QStringLiteral("Der rechte Rand liegt wie der linke bei x = %1 m: Die Streifenlast hat keine "
                                  "Breite, die ihre Last tragen könnte")
                       .arg(links);
        problems << QStringLiteral("Streifenlast Nr. %1: %2; der rechte Rand muss rechts vom linken liegen.")
                        .arg(QString::number(i), lage);
    }
    return problems;
}

QStringList clsBERECHNEN::loesbarkeit()
{
    static const std::map<QString, QString> verfahren = {
        {"KE", "Konventionelle Erddrucktheorie"},
        {"AE", "Allgemeine Erddrucktheorie"},
        {"CH", "Charakteristikenverfahren"},
        {"E0", "Ruhedruck nach Günther"},
    };
    const bool ruhedruck = E2.BVERF == QLatin1String("E0");
    auto gerundet = [](double grad, int stellen) {
        const double skala = std::pow(10.0, stellen);
        return static_cast<float>(std::round(grad * skala) / skala);
    };
    // An angle entered, and the design value when a partial safety factor
    // makes it another.
    auto winkelText = [&](const QString& name, float eingabe, float bemessung, int stellen) {
        QString text = QStringLiteral("%1 = %2°").arg(name, vb::singleToText(eingabe));
        const float bemessen = gerundet(grad(bemessung), stellen);
        if (bemessen != gerundet(eingabe, stellen))
            text += QStringLiteral(" (Bemessungswert %1°)").arg(vb::singleToText(bemessen));
        return text;
    };
    // Design values of φ and |δ| that differ are shown with as many
    // decimals as tell them apart: the refusal of |δ| > φ must not read as
    // |δ| = φ.
    auto stellenFuer = [&](const Schicht& w) {
        int stellen = 2;
        const double ph = grad(w.PH), de = std::abs(grad(w.DE));
        if (!null(static_cast<double>(w.PH) - std::abs(static_cast<double>(w.DE))))
            while (stellen < 6 && gerundet(ph, stellen) == gerundet(de, stellen))
                ++stellen;
        return stellen;
    };

    QStringList problems;
    for (int s = 0; s <= (ruhedruck ? ISMAX : 0); ++s) {
        std::optional<Schicht> w;
        try {
            w = schicht(s);
        } catch (const RuntimeError&) {
            // A factor the driver can't apply: its own error box tells.
            return problems;
        }
        const auto verfahrensMangel = [&]() -> QString {
            if (ruhedruck)
                return ruhedruckMangel(*w);
            // The wall friction first: the methods that read it take it as
            // given, whatever the soil beside the wall can carry.
            if (QString reibung = reibungMangel(*w, s); !reibung.isEmpty())
                return reibung;
            if (E2.BVERF == QLatin1String("KE"))
                return coulombMangel(*w);
            if (E2.BVERF == QLatin1String("AE"))
                return keilMangel(*w);
            if (E2.BVERF == QLatin1String("CH"))
                return anpassungMangel(*w);
            return {};
        };
        QString mangel = verfahrensMangel();
        if (mangel.isEmpty() && mitMindestErddruck())
            mangel = mindestErddruckMangel(*w);
        if (mangel.isEmpty())
            continue;
        const int stellen = ruhedruck ? 2 : stellenFuer(*w);
        const QString phi = winkelText(QStringLiteral("φ"), E4_1.PH(s), w->PH, stellen);
        const QString beta = QStringLiteral("β = %1°").arg(vb::singleToText(E3_1.BE));
        if (ruhedruck)
            problems << QStringLiteral("%1, Bodenschicht %2: Für %3 und %4 gibt es keine Lösung: %5")
                            .arg(verfahren.at(E2.BVERF))
                            .arg(s)
                            .arg(beta, phi, mangel);
        else
            problems << QStringLiteral("%1: Für α = %2°, %3, %4 und %5 gibt es keine Lösung: %6")
                            .arg(verfahren.at(E2.BVERF), vb::singleToText(E3_1.AL), beta, phi,
                                 winkelText(QStringLiteral("δ"), E4_1.DE(s), w->DE, stellen), mangel);
    }
    return problems;
}

clsBERECHNEN::Schicht clsBERECHNEN::schicht(int s) const
{
    // As the driver converts and factors them.
    Schicht w;
    w.AL = checked::mul(E3_1.AL, kRad);
    w.BE = checked::mul(E3_1.BE, kRad);
    w.PH = checked::mul(E4_1.PH(s), kRad);
    w.DE = checked::mul(E4_1.DE(s), kRad);
    w.GAZ = checked::mul(E4_1.GAZ(s), E4_2.FGA);
    w.GAX = E4_1.GAX(s);
    w.C = E4_1.C(s);
    w.AD = E4_1.AD(s);
    if (deterministisch()) {
        w.GAZ = checked::mul(w.GAZ, E6.GAGAZ);
        w.GAX = checked::mul(w.GAX, E6.GAGAX);
        w.C = checked::div(w.C, E6.GAC);
        w.AD = checked::div(w.AD, E6.GAA);
        w.PH = abgemindert(w.PH, E6.GAPH);
        w.DE = abgemindert(w.DE, E6.GADE);
    }
    w.PHDEAL = w.PH + w.DE + w.AL;
    return w;
}

float clsBERECHNEN::abgemindert(float winkel, float faktor)
{
    // A factor of 1 leaves the angle as typed. Otherwise the tangent is
    // divided through both its parts, so that the design angle keeps the
    // side of ±90° the angle lies on: a Single 90° lies just past π/2, where
    // the tangent alone turns its sign.
    if (faktor == 1)
        return winkel;
    const double x = static_cast<double>(winkel);
    if (faktor == 0)
        throw RuntimeError::standard(RuntimeError::DivisionByZero);
    return checked::single(std::atan2(std::sin(x), std::cos(x) * static_cast<double>(faktor)));
}

bool clsBERECHNEN::null(double x)
{
    // A Single angle is good to about 1e-7 rad.
    return std::abs(x) < 1e-6;
}

QString clsBERECHNEN::mindestErddruckMangel(const Schicht& w)
{
    // The methods set the horizontal minimum ordinate along the inclination
    // ω = α + δ of the pressure, dividing it by cos ω. A pressure along the
    // wall or beyond it (|ω| ≥ 90°) has no part towards the wall to carry
    // it. An ω entered as ±90° comes out of the Single angles within about
    // 1e-7 rad of it, on either side: cos ω then holds nothing but that
    // rounding, and so would the quotient.
    const double cosw = std::cos(static_cast<double>(checked::add(w.AL, w.DE)));
    if (cosw > 0 && !null(cosw))
        return {};
    return QStringLiteral("Der Mindesterddruck ist ein waagerechter Erddruck; der Erddruck ist aber längs der Wand "
                          "oder über sie hinaus geneigt (|α + δ| ≥ 90°) und hat keinen zur Wand gerichteten waagerechten "
                          "Anteil, der ihn trägt.");
}

QString clsBERECHNEN::wandreibungMangel(bool aktiv)
{
    return QStringLiteral("Die Wandreibung ist größer als der Reibungswinkel (%1); kein Erdkeil ist im "
                          "Gleichgewicht, es gibt keinen endlichen Erddruck.")
        .arg(aktiv ? QStringLiteral("δ < −φ") : QStringLiteral("δ > φ"));
}

QString clsBERECHNEN::reibungMangel(const Schicht& w, int s) const
{
    // A negative friction angle is refused by the wedge theories and gives
    // the characteristics no coefficients: there is no friction to compare.
    const auto zuGross = [](double ph, double de) {
        const double ueber = std::abs(de) - ph;
        return ueber > 0 && !null(ueber);
    };
    const double ph = static_cast<double>(w.PH), de = static_cast<double>(w.DE);
    if (ph < 0 || !zuGross(ph, de))
        return {};
    const bool keil = E2.BVERF == QLatin1String("KE") || E2.BVERF == QLatin1String("AE");
    const bool aktiv = E2.ETYP != QLatin1String("PE");
    if (keil && (aktiv ? de < 0 : de > 0))
        return {};
    QString text = QStringLiteral("Der Erddruckneigungswinkel ist dem Betrag nach größer als der Reibungswinkel "
                                  "(|δ| > φ): Die Wand kann nicht mehr Reibung aufnehmen, als der Boden an ihr trägt.");
    // Only factors that differ can have made the design values so, and only
    // where the values typed pass.
    if (deterministisch() && E6.GAPH != E6.GADE
        && !zuGross(static_cast<double>(E4_1.PH(s)) * kRad, static_cast<double>(E4_1.DE(s)) * kRad))
        text += QStringLiteral(" Ein Teilsicherheitsbeiwert auf den Reibungswinkel verlangt denselben auf den "
                               "Erddruckneigungswinkel.");
    return text;
}

QString clsBERECHNEN::lotrechteMangel(const QString& bedingung)
{
    return QStringLiteral("Der Erddruck ist über die Lotrechte hinaus geneigt (%1); kein Erdkeil ist mit ihm im "
                          "Gleichgewicht.")
        .arg(bedingung);
}

bool clsBERECHNEN::flacheWand(bool aktiv, double PH, double AL)
{
    const double cphal = std::cos(PH - AL);
    return aktiv && (cphal < 0 || null(cphal));
}

QString clsBERECHNEN::keinErdkeilMangel(bool kriech)
{
    return QStringLiteral("Wandrückseite und %1 schließen keinen Erdkeil ein: Der Winkel 90° − α + %2 zwischen ihnen "
                          "liegt nicht zwischen 0° und 180°.")
        .arg(kriech ? QStringLiteral("Kriechfläche") : QStringLiteral("Geländeoberfläche"),
             kriech ? QStringLiteral("βk") : QStringLiteral("β"));
}

void clsBERECHNEN::ohneLoesung(const QString& mangel)
{
    if (!mangel.isEmpty())
        throw RuntimeError(RuntimeError::InvalidCall, mangel);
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
    Rechentabelle& strips = tabelle(table);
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
    Rechentabelle& a2 = tabelle(QStringLiteral("A2"));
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

void clsBERECHNEN::neigung()
{
    // Taken from both parts, ω keeps its quadrant: a pressure along the wall
    // points up or down, one inclined beyond it points away from the wall.
    // A resultant that pulls (ER < 0) points against its parts, so that
    // ER·cos ω and ER·sin ω give them back.
    if (A3.ERH != 0 || A3.ERV != 0) {
        const double sinn = A3.ER < 0 ? -1 : 1;
        A3.OMR = checked::single(std::atan2(sinn * A3.ERV, sinn * A3.ERH));
        return;
    }
    A3.OMR = 0;
    Dialogs::current().msgBox(QStringLiteral("Der Boden übt keinen Erddruck auf die Wand aus: Die Resultierende "
                                             "des Erddrucks und ihre Neigung sind 0."),
                              Dialogs::OKOnly, Dialogs::Information, QStringLiteral("Hinweis"));
}

bool clsBERECHNEN::resultante(ErrorTrap& trap, const std::vector<Strecke>& strecken)
{
    // Every ordinate counts by its sign, with both its parts: a pressure
    // inclined downwards gives the resultant its downward part.
    double er = 0, me = 0;
    if (!trap.step([&] {
            double erh = 0, erv = 0, mzr = 0, mxr = 0;
            const double tanAl = std::tan(static_cast<double>(ALRAD));
            for (const Strecke& s : strecken) {
                const double dz = s.z2 - s.z1;
                // The moment of a linear ordinate about the wall top: the
                // trapezoid's area at its centroid, written so that it also
                // holds for a stretch whose ordinates cancel (tension above,
                // pressure below), which has no centroid.
                auto moment = [&](double e1, double e2) {
                    return dz * (s.z1 * (e1 + e2) * 0.5 + dz * (e1 + 2 * e2) / 6);
                };
                erh += (s.eh1 + s.eh2) * 0.5 * dz;
                erv += (s.ev1 + s.ev2) * 0.5 * dz;
                er += (s.e1 + s.e2) * 0.5 * dz;
                mzr += moment(s.eh1, s.eh2);
                mxr += moment(s.ev1, s.ev2) * tanAl;
                me += moment(s.e1, s.e2);
            }
            A3.ERH = checked::single(erh);
            A3.ERV = checked::single(erv);
            A3.ER = checked::single(er);
            MZR = checked::single(mzr);
            MXR = checked::single(mxr);
        }))
        return false;
    // A resultant without a horizontal part (a vertical pressure, α + δ =
    // 90°) acts at the depth of the ordinates' own centroid.
    return trap.step([&] { neigung(); })
           && trap.step([&] {
                  A3.ZR = A3.ERH != 0 ? checked::single(static_cast<double>(MZR) / A3.ERH)
                          : er != 0   ? checked::single(me / er)
                                      : 0.0f;
                  A3.XR = A3.ERV != 0 ? checked::single(static_cast<double>(MXR) / A3.ERV) : 0.0f;
              });
}

void clsBERECHNEN::schreibeResultante()
{
    Rechentabelle& a3 = tabelle(QStringLiteral("A3"));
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

    Rechentabelle& a4 = tabelle(QStringLiteral("A4"));
    for (int j = 0; j <= A4.KGZ.UBound(); ++j) {
        const SPI keys{"I1", j};
        a4.DVTSOHNE({{"KGZ", A4.KGZ(j)},
                     {"KGX", A4.KGX(j)},
                     {"KV", A4.KV(j)},
                     {"KVS", A4.KVS(j)},
                     {"KH", A4.KH(j)},
                     {"KHS", A4.KHS(j)},
                     {"KC", A4.KC(j)},
                     {"KAA", A4.KAA(j)}},
                    ohneWert(A4.grenze), keys);
        a4.DVTS(QStringLiteral("TH"), grad(A4.TH(j)), keys);
    }

    Rechentabelle& a5 = tabelle(QStringLiteral("A5"));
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
    Rechentabelle& a6 = tabelle(QStringLiteral("A6"));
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
