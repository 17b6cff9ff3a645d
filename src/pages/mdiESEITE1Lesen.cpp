#include "mdiESEITE1.h"

#include "Lasten.h"
#include "clsDATEN.h"

namespace {

// The greatest I1 of the table's rows; 0 without rows, so that every array
// has at least its element 0.
std::size_t letzter(clsDATEN& t)
{
    std::int16_t mini = 0, maxi = 0, anzahl = 0;
    t.INDEX(mini, maxi, anzahl, {QStringLiteral("I1")});
    return maxi > 0 ? static_cast<std::size_t>(maxi) : 0;
}

SPI zeile(std::size_t i)
{
    return {QStringLiteral("I1"), static_cast<int>(i)};
}

} // namespace

void mdiESEITE1::lesen()
{
    TE1 = datenZugriff("E1");
    TE2 = datenZugriff("E2");
    TE3_1 = datenZugriff("E3_1");
    TE3_2 = datenZugriff("E3_2");
    TE4_1 = datenZugriff("E4_1");
    TE4_2 = datenZugriff("E4_2");
    TE5_1 = datenZugriff("E5_1");
    TE5_2 = datenZugriff("E5_2");
    TE6 = datenZugriff("E6");
    TG0 = datenZugriff("G0");
    TA1 = datenZugriff("A1");

    TE1->DTVL(QStringLiteral("ID"), ID);
    TE1->DTVT(QStringLiteral("KEN"), KEN);
    TE1->DTVT(QStringLiteral("KOM"), KOM);
    TE2->DTVI(QStringLiteral("NVERF"), NVERF);
    TE2->DTVT(QStringLiteral("BVERF"), BVERF);
    TA1->DTVB(QStringLiteral("BONEU"), BONEU);
    TE2->DTVT(QStringLiteral("ETYP"), ETYP);
    TE2->DTVI(QStringLiteral("MINE"), MINE);
    TE2->DTVT(QStringLiteral("GEOFL"), GEOFL);
    TE2->DTVT(QStringLiteral("GEOSCH"), GEOSCH);
    TE2->DTVS(QStringLiteral("BEK"), BEK);
    TE2->DTVS(QStringLiteral("DEK"), DEK);
    TE2->DTVS(QStringLiteral("ZKORR"), ZKORR);
    TE3_1->DTVS(QStringLiteral("AL"), AL);
    TE3_1->DTVS(QStringLiteral("BE"), BE);

    // Layer boundaries from the top of the wall to its foot.
    ZSCHICHT.assign(letzter(*TE3_2) + 1, 0);
    for (std::size_t i = 0; i < ZSCHICHT.size(); ++i)
        TE3_2->DTVS(QStringLiteral("Z"), ZSCHICHT[i], zeile(i));
    WANDHOEHE = ZSCHICHT.back() - ZSCHICHT.front();

    const std::size_t schichten = letzter(*TE4_1) + 1;
    for (auto* a : {&GAZ, &GAX, &C, &PHI, &AD, &DE})
        a->assign(schichten, 0);
    for (std::size_t i = 0; i < schichten; ++i) {
        TE4_1->DTVS(QStringLiteral("GAZ"), GAZ[i], zeile(i));
        TE4_1->DTVS(QStringLiteral("GAX"), GAX[i], zeile(i));
        TE4_1->DTVS(QStringLiteral("C"), C[i], zeile(i));
        TE4_1->DTVS(QStringLiteral("PH"), PHI[i], zeile(i));
        TE4_1->DTVS(QStringLiteral("AD"), AD[i], zeile(i));
        TE4_1->DTVS(QStringLiteral("DE"), DE[i], zeile(i));
    }

    TE4_2->DTVS(QStringLiteral("FGA"), FGA);
    TE4_2->DTVS(QStringLiteral("KAHMIN"), KAHMIN);
    // A surcharge the form hides for the method and type is none.
    PV = PH = 0;
    if (Lasten::vertikal(BVERF, ETYP))
        TE5_1->DTVS(QStringLiteral("PV"), PV);
    if (Lasten::horizontal(BVERF, ETYP))
        TE5_1->DTVS(QStringLiteral("PH"), PH);

    // Strips as entered. The input form stores "no strip load" as one strip
    // with both edges at 0; a data set without any strip row means the same,
    // and so does one whose method and type take no strip loads.
    std::int16_t mini = 0, maxi = 0;
    TE5_2->INDEX(mini, maxi, ANZAHL, {QStringLiteral("I2"), 0, QStringLiteral("I1")});
    if (!Lasten::streifen(BVERF, ETYP))
        ANZAHL = 0;
    const int gelesen = ANZAHL;
    if (ANZAHL < 1)
        ANZAHL = 1;
    for (auto* a : {&XPS, &PVS, &PHS})
        a->assign(static_cast<std::size_t>(ANZAHL), {0, 0});
    for (int i = 0; i < gelesen; ++i)
        for (int j = 0; j < 2; ++j) {
            const SPI rand{QStringLiteral("I2"), j, QStringLiteral("I1"), i};
            TE5_2->DTVS(QStringLiteral("XPS"), XPS[i][j], rand);
            TE5_2->DTVS(QStringLiteral("PVS"), PVS[i][j], rand);
            TE5_2->DTVS(QStringLiteral("PHS"), PHS[i][j], rand);
        }

    TE6->DTVS(QStringLiteral("GAGAZ"), GAGAZ);
    TE6->DTVS(QStringLiteral("GAGAX"), GAGAX);
    TE6->DTVS(QStringLiteral("GAC"), GAC);
    TE6->DTVS(QStringLiteral("GAPH"), GAPH);
    TE6->DTVS(QStringLiteral("GAA"), GAA);
    TE6->DTVS(QStringLiteral("GADE"), GADE);
}

void mdiESEITE1::codetexte()
{
    // A type, surface or subsoil code outside these is shown as stored; a
    // method outside them has no text.
    static const std::pair<const char*, const char*> typen[] = {
        {"AE", "Aktiver Erddruck"}, {"PE", "Passiver Erddruck"}, {"KD", "Kriechdruck"},
        {"RE", "Ruhedruck"},        {"EE", "Erhöhter aktiver Erddruck"}};
    static const std::pair<const char*, const char*> verfahren[] = {
        {"KE", "Konventionelle Erddrucktheorie"}, {"AE", "Allgemeine Erddrucktheorie"},
        {"CH", "Charakteristikenverfahren"},      {"E0", "Ruhedruck nach Günther"},
        {"KR", "Konv. E. theorie und Ruhed. n. Günther"}};
    static const std::pair<const char*, const char*> flaechen[] = {{"E", "Ebene Flächen"},
                                                                    {"G", "Gebrochene Flächen"}};
    static const std::pair<const char*, const char*> untergrund[] = {{"H", "homogener Untergrund"},
                                                                      {"S", "geschichteter Untergrund"}};
    const auto text = [](const auto& tafel, const QString& code, const QString& sonst) {
        for (const auto& [c, t] : tafel)
            if (code == QLatin1String(c))
                return QString::fromUtf8(t);
        return sonst;
    };
    TYPTEXT_ = text(typen, ETYP, ETYP);
    VERFAHRENTEXT_ = text(verfahren, BVERF, QString());
    FLAECHENTEXT_ = text(flaechen, GEOFL, GEOFL);
    UNTERGRUNDTEXT_ = text(untergrund, GEOSCH, GEOSCH);
}
