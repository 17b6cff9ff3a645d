#include "mdiSEITE1.h"

#include "Lasten.h"
#include "RuntimeError.h"
#include "clsDATEN.h"

#include <algorithm>

namespace {

// Degrees to radians, in single precision.
constexpr float kGrad = 0.017453292f;

} // namespace

void mdiSEITE1::lesen()
{
    TE1 = datenZugriff("E1");
    TE2 = datenZugriff("E2");
    TE3_1 = datenZugriff("E3_1");
    TE3_2 = datenZugriff("E3_2");
    TE4_1 = datenZugriff("E4_1");
    TE5_1 = datenZugriff("E5_1");
    TE5_2 = datenZugriff("E5_2");
    TE5_3 = datenZugriff("E5_3");
    TA1 = datenZugriff("A1");
    TA2 = datenZugriff("A2");
    TA3 = datenZugriff("A3");
    TA4 = datenZugriff("A4");
    TA6 = datenZugriff("A6");
    TA7 = datenZugriff("A7");
    TA9 = datenZugriff("A9");
    TA10 = datenZugriff("A10");
    TA11 = datenZugriff("A11");
    TG0 = datenZugriff("G0");

    TE1->DTVL(QStringLiteral("ID"), ID);
    TE1->DTVT(QStringLiteral("KEN"), KEN);
    TE1->DTVT(QStringLiteral("KOM"), KOM);
    TE2->DTVT(QStringLiteral("BVERF"), BVERF);
    TE2->DTVT(QStringLiteral("ETYP"), ETYP);
    TE2->DTVI(QStringLiteral("NVERF"), NVERF);
    TE2->DTVS(QStringLiteral("ZKORR"), ZKORR);
    TE2->DTVS(QStringLiteral("ZKONST"), ruhedruck_.ZKONST);
    TE2->DTVS(QStringLiteral("P"), ruhedruck_.P);
    TA1->DTVB(QStringLiteral("BONEU"), BONEU);

    const bool KE = BVERF == QLatin1String("KE");
    const bool AE = BVERF == QLatin1String("AE");
    const bool CH = BVERF == QLatin1String("CH");
    const bool E0 = BVERF == QLatin1String("E0");
    const SPI ersteSchicht{QStringLiteral("I1")};

    // Creep pressure: the creep angles and the first layer's unit weight.
    if (AE && ETYP == QLatin1String("KD")) {
        TE2->DTVS(QStringLiteral("BEK"), BEK);
        TE2->DTVS(QStringLiteral("DEK"), DEK);
        GAZ.assign(1, 0);
        TE4_1->DTVS(QStringLiteral("GAZ"), GAZ[0], ersteSchicht);
        BEKB = BEK * kGrad;
        DEKB = DEK * kGrad;
    }
    TE3_1->DTVS(QStringLiteral("AL"), AL);
    TE3_1->DTVS(QStringLiteral("BE"), BE);

    // Without wall points there is no wall to draw: the load ends here,
    // before a picture reaches for the wall's foot.
    const int punkte = letzterIndex(*TE3_2) + 1;
    if (punkte == 0)
        throw RuntimeError::standard(RuntimeError::Subscript);
    ZSCHICHT.assign(static_cast<std::size_t>(punkte), 0);
    for (std::size_t i = 0; i < ZSCHICHT.size(); ++i)
        TE3_2->DTVS(QStringLiteral("Z"), ZSCHICHT[i], {QStringLiteral("I1"), static_cast<int>(i)});
    WANDHOEHE = ZSCHICHT.back() - ZSCHICHT.front();

    PHI.assign(1, 0);
    DE.assign(1, 0);
    TE4_1->DTVS(QStringLiteral("PH"), PHI[0], ersteSchicht);
    TE4_1->DTVS(QStringLiteral("DE"), DE[0], ersteSchicht);
    if (AE && ETYP == QLatin1String("KD"))
        PHIB.assign(1, PHI[0] * kGrad);
    // A surcharge the form hides for the method and type is none.
    PV = PH = 0;
    if (Lasten::vertikal(BVERF, ETYP))
        TE5_1->DTVS(QStringLiteral("PV"), PV);
    if (Lasten::horizontal(BVERF, ETYP))
        TE5_1->DTVS(QStringLiteral("PH"), PH);

    if (KE || AE)
        streifenLesen(*TE5_3);
    if (E0)
        streifenLesen(*TE5_2);
    TE2->DTVI(QStringLiteral("STLE0"), ruhedruck_.STLE0);
    if (E0)
        ruhedruckLesen();

    // Ordinates: above and below each point for "KE" and "CH", one per
    // depth step for "AE".
    if (KE || CH || AE) {
        const std::size_t n = static_cast<std::size_t>(letzterIndex(*TA2) + 1);
        for (auto* a : {&ZE, &E, &EH, &EV, &OM})
            a->assign(n, {0, 0});
        const int seiten = AE ? 1 : 2;
        for (std::size_t i = 0; i < n; ++i)
            for (int j = 0; j < seiten; ++j) {
                const SPI zeile = AE ? SPI{QStringLiteral("I1"), static_cast<int>(i)}
                                     : SPI{QStringLiteral("I1"), static_cast<int>(i), QStringLiteral("OUE"), j};
                TA2->DTVS(QStringLiteral("ZE"), ZE[i][j], zeile);
                TA2->DTVS(QStringLiteral("E"), E[i][j], zeile);
                TA2->DTVS(QStringLiteral("EV"), EV[i][j], zeile);
                TA2->DTVS(QStringLiteral("EH"), EH[i][j], zeile);
                if (!AE)
                    TA2->DTVS(QStringLiteral("OM"), OM[i][j], zeile);
            }
        if (AE) {
            TH.assign(n, 0);
            for (std::size_t i = 0; i < n; ++i)
                TA7->DTVS(QStringLiteral("TH"), TH[i], {QStringLiteral("I1"), static_cast<int>(i)});
        }
        TA3->DTVS(QStringLiteral("ER"), ER);
        TA3->DTVS(QStringLiteral("ERV"), ERV);
        TA3->DTVS(QStringLiteral("ERH"), ERH);
        TA3->DTVS(QStringLiteral("ZR"), ZR);
        TA3->DTVS(QStringLiteral("XR"), XR);
        TA3->DTVS(QStringLiteral("OMR"), OMR);
    }
    if (KE) {
        TH.assign(static_cast<std::size_t>(letzterIndex(*TA4) + 1), 0);
        for (std::size_t i = 0; i < TH.size(); ++i)
            TA4->DTVS(QStringLiteral("TH"), TH[i], {QStringLiteral("I1"), static_cast<int>(i)});
        const std::size_t n = static_cast<std::size_t>(letzterIndex(*TA6) + 1);
        ZO.assign(n, 0);
        ZU.assign(n, 0);
        for (std::size_t i = 0; i < n; ++i) {
            TA6->DTVS(QStringLiteral("ZO"), ZO[i], {QStringLiteral("I1"), static_cast<int>(i)});
            TA6->DTVS(QStringLiteral("ZU"), ZU[i], {QStringLiteral("I1"), static_cast<int>(i)});
        }
    }
}

void mdiSEITE1::streifenLesen(clsDATEN& t)
{
    std::int16_t mini = 0, maxi = 0;
    t.INDEX(mini, maxi, ANZAHL, {QStringLiteral("I2"), 0, QStringLiteral("I1")});
    // A data set whose method and type take no strip loads is read as one
    // without any.
    if (!Lasten::streifen(BVERF, ETYP))
        ANZAHL = 0;
    // The input form stores one piece of zeros for no strip load; a data set
    // without any row is read as that piece.
    const std::size_t n = ANZAHL > 0 ? static_cast<std::size_t>(ANZAHL) : 1;
    for (auto* a : {&XPS, &PVS, &PHS})
        a->assign(n, {0, 0});
    const bool stuecke = t.ETABELLE() == QLatin1String("E5_3");
    if (stuecke)
        SNR.assign(n, 0);
    for (int i = 0; i < ANZAHL; ++i) {
        if (stuecke)
            t.DTVS(QStringLiteral("SNR"), SNR[i], {QStringLiteral("I1"), i});
        for (int j = 0; j < 2; ++j) {
            const SPI rand{QStringLiteral("I1"), i, QStringLiteral("I2"), j};
            t.DTVS(QStringLiteral("XPS"), XPS[i][j], rand);
            t.DTVS(QStringLiteral("PVS"), PVS[i][j], rand);
            t.DTVS(QStringLiteral("PHS"), PHS[i][j], rand);
        }
    }
}

void mdiSEITE1::ruhedruckLesen()
{
    RuhedruckFiguren& r = ruhedruck_;
    const std::size_t n = static_cast<std::size_t>(letzterIndex(*TA9) + 1);
    r.ZEG.assign(n, {0, 0});
    r.EEGH.assign(n, {0, 0});
    r.ZCR.assign(n, 0);
    r.EC.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const int punkt = static_cast<int>(i);
        for (int j = 0; j < 2; ++j) {
            const SPI seite{QStringLiteral("I1"), punkt, QStringLiteral("OUE"), j};
            TA9->DTVS(QStringLiteral("Z"), r.ZEG[i][j], seite);
            TA9->DTVS(QStringLiteral("EEGH"), r.EEGH[i][j], seite);
        }
        const SPI oben{QStringLiteral("I1"), punkt, QStringLiteral("OUE"), 0};
        TA9->DTVS(QStringLiteral("ZCR"), r.ZCR[i], oben);
        TA9->DTVS(QStringLiteral("EC"), r.EC[i], oben);
    }

    // The calculation stores no strip when the data set has no strip load
    // (the input form's strip of zeros): the figures then take in none.
    for (auto* a : {&r.E0PV, &r.E0PH, &r.ZE0PV, &r.ZE0PH})
        a->clear();
    for (auto* a : {&r.EUPV, &r.ZUPV, &r.EUPH, &r.ZUPH})
        a->clear();
    const std::size_t streifen = static_cast<std::size_t>(letzterIndex(*TA10) + 1);
    if (r.STLE0 == 0) {
        const Indexbereich I2 = indexbereich(*TA10, {QStringLiteral("I2")});
        const std::size_t stufen = I2.AN > 0 ? static_cast<std::size_t>(I2.MAXI) + 1 : 0;
        for (auto* a : {&r.E0PV, &r.E0PH, &r.ZE0PV, &r.ZE0PH})
            a->assign(streifen, std::vector<float>(stufen, 0));
        for (std::size_t s = 0; s < streifen; ++s)
            for (std::size_t t = 0; t < stufen; ++t) {
                const SPI stufe{QStringLiteral("I1"), static_cast<int>(s), QStringLiteral("I2"), static_cast<int>(t)};
                TA10->DTVS(QStringLiteral("E0PV"), r.E0PV[s][t], stufe);
                TA10->DTVS(QStringLiteral("E0PH"), r.E0PH[s][t], stufe);
                r.E0PH[s][t] = -r.E0PH[s][t];
                TA10->DTVS(QStringLiteral("ZE0PV"), r.ZE0PV[s][t], stufe);
                TA10->DTVS(QStringLiteral("ZE0PH"), r.ZE0PH[s][t], stufe);
            }
        // The steps the calculation did not reach keep the depth of the top
        // and no pressure: each strip ends at the last step reached.
        if (streifen > 0) {
            const std::vector<float>& tiefen = r.ZE0PV.front();
            std::size_t erreicht = std::min<std::size_t>(stufen, 1);
            while (erreicht < stufen && tiefen[erreicht] > tiefen[erreicht - 1])
                ++erreicht;
            for (auto* a : {&r.E0PV, &r.E0PH, &r.ZE0PV, &r.ZE0PH})
                for (std::vector<float>& stufenwerte : *a)
                    stufenwerte.resize(erreicht);
        }
    } else if (r.STLE0 == 1) {
        for (auto* a : {&r.E0PV, &r.E0PH, &r.ZE0PV})
            a->assign(streifen, std::vector<float>(1, 0));
        for (auto* a : {&r.EUPV, &r.ZUPV, &r.EUPH, &r.ZUPH})
            a->assign(streifen, 0);
        for (std::size_t s = 0; s < streifen; ++s) {
            const SPI streifenZeile{QStringLiteral("I1"), static_cast<int>(s)};
            TA10->DTVS(QStringLiteral("E0PV"), r.E0PV[s][0], streifenZeile);
            TA10->DTVS(QStringLiteral("E0PH"), r.E0PH[s][0], streifenZeile);
            r.E0PH[s][0] = -r.E0PH[s][0];
            TA10->DTVS(QStringLiteral("ZE0PV"), r.ZE0PV[s][0], streifenZeile);
            TA10->DTVS(QStringLiteral("EUPV"), r.EUPV[s], streifenZeile);
            TA10->DTVS(QStringLiteral("ZUPV"), r.ZUPV[s], streifenZeile);
            // Both ends of the horizontal triangle turn, so that one cut at
            // the foot stays on the side of the wall its top is on.
            TA10->DTVS(QStringLiteral("EUPH"), r.EUPH[s], streifenZeile);
            r.EUPH[s] = -r.EUPH[s];
            TA10->DTVS(QStringLiteral("ZUPH"), r.ZUPH[s], streifenZeile);
        }
    }
}
