#include "mdiSEITE1.h"

#include "Colour.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "PictureScrollBar.h"
#include "clsDATEN.h"
#include "clsGRAFIK.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kGrad = 0.017453292f;

const SPI bild10{QStringLiteral("IDOBJEKT"), 10};
const SPI bild11{QStringLiteral("IDOBJEKT"), 11};

} // namespace

void mdiSEITE1::polylinie(clsGRAFIK& g, std::vector<float> x, std::vector<float> y)
{
    QString leer;
    g.POLYGON(x, y, 0, 0, 0, leer, 0, 0, 0);
}

void mdiSEITE1::BILD11(std::int16_t OBJ, float XDL, float YDO)
{
    ErrorTrap trap(prefix(), QStringLiteral("Bild 11"));
    // A depth lies at the same height as in picture 10, scrolled too.
    vscBILD11->setValue(vscBILD10->value());
    clsGRAFIK* grafik = grafikImTrap(trap, GRAFIK11_, 11, *picBILD11, OBJ, XDL, YDO, hscBILD11.get(), vscBILD11.get());
    if (!grafik)
        return;
    clsGRAFIK& g = *grafik;

    // Picture 11 repeats picture 10's margins, depth range and scales, so
    // that a depth lies at the same height in both.
    if (!trap.step([&] {
            neu11_ = BONEU || bild11Folgt_ || zeileFehlt(11);
            bild11Folgt_ = false;
        }))
        return;
    if (neu11_ && !trap.step([&] {
            tiefenbildKopf(bild11);
            TG0->DTVS(QStringLiteral("MY"), MY_, bild10);
            TG0->DVTS(QStringLiteral("MY"), MY_, bild11);
            TG0->DTVS(QStringLiteral("MX"), MX_, bild10);
            TG0->DVTS(QStringLiteral("MX"), MX_, bild11);
            float wert = 0;
            TG0->DTVS(QStringLiteral("YMIN"), wert, bild10);
            TG0->DVTS(QStringLiteral("YMIN"), wert, bild11);
            TG0->DTVS(QStringLiteral("YMAX"), wert, bild10);
            TG0->DVTS(QStringLiteral("YMAX"), wert, bild11);
            TG0->DVTS(QStringLiteral("MSP"), 0.2f, bild11);
        }))
        return;

    // The x range from the data while the results are new, from G0 after;
    // the depth range and both scales always from G0; no axes.
    if (!trap.step([&] {
            const std::int16_t automatisch = neu11_ ? -1 : 0;
            g.EBOXMIN(automatisch);
            g.EBOXMAX(automatisch);
            g.EAXEX(0);
            if (GRAFIK10_) {
                g.ELXMIN(GRAFIK10_->ELXMIN());
                g.ELXDIFF(GRAFIK10_->ELXDIFF());
                g.ELXIT(GRAFIK10_->ELXIT());
                g.ELXGIT(GRAFIK10_->ELXGIT());
                g.ELXZL(GRAFIK10_->ELXZL());
            }
            g.EBOYMIN(0);
            g.EBOYMAX(0);
            g.EAXEY(0);
            g.ELYMIN(g.ELXMIN());
            g.ELYDIFF(g.ELXDIFF());
            g.ELYIT(g.ELXIT());
            g.ELYGIT(g.ELXGIT());
            g.ELYZL(g.ELXZL());
            schrift(g, QStringLiteral("Arial"), 10, 1);
            QString titel = BVERF == QLatin1String("E0") ? QStringLiteral("Erddruckverlauf (Ruhedruck)")
                                                          : QStringLiteral("Erddruckverlauf ");
            g.TEXT(1, 1, titel, 2, 0, 0, 0);
        }))
        return;

    if (BVERF == QLatin1String("KE") || BVERF == QLatin1String("CH")) {
        if (!trap.step([&] { diagrammKECH(g); }))
            return;
    } else if (BVERF == QLatin1String("AE")) {
        if (!trap.step([&] { diagrammAE(g); }))
            return;
    } else if (BVERF == QLatin1String("E0")) {
        if (!trap.step([&] { diagrammE0(g); }))
            return;
    } else {
        // Another method has no diagram and no frame to draw in: the title
        // alone.
        return;
    }
    if (OBJ == 0 && wandZeigen(g, geoeffnetMX11_, *hscBILD11, *vscBILD11)) {
        BILD11(OBJ, XDL, YDO);
        return;
    }
    trap.step([&] { bezug11(g); });
}

float mdiSEITE1::SKALIEREN11(clsGRAFIK& g, Ordinaten ordinaten)
{
    float& tiefster = ordinaten.tiefster;
    float& hoechster = ordinaten.hoechster;
    if (tiefster == hoechster) {
        tiefster = 0;
        hoechster = 10;
    }
    const float spanne = std::abs(tiefster) + hoechster;
    float MSP = 0;
    TG0->DTVS(QStringLiteral("MSP"), MSP, bild11);
    // After a calculation the span of the ordinates takes the picture's
    // width less 20 mm; a stored scale of 0 can't scale anything and is
    // worked out the same way.
    if (neu11_ || MSP == 0) {
        MSP = spanne / static_cast<float>(picBILD11->scaleWidth().millimetres() - 20);
        // An inclined ordinate keeps its tip within the plot area as well,
        // between the top of the depth range and the bottom margin: a tip
        // that scale would draw beyond them makes the scale larger, until
        // the tip reaches the edge.
        float YMIN = 0, RO = 0, RU = 0;
        TG0->DTVS(QStringLiteral("YMIN"), YMIN, bild11);
        TG0->DTVS(QStringLiteral("RO"), RO, bild11);
        TG0->DTVS(QStringLiteral("RU"), RU, bild11);
        const float unten = YMIN + (static_cast<float>(picBILD11->scaleHeight().millimetres()) - RO - RU) * MY_;
        for (const Ordinaten::Spitze& s : ordinaten.spitzen) {
            const float raum = s.anstieg > 0 ? s.z - YMIN : unten - s.z;
            if (s.anstieg != 0 && raum > 0)
                MSP = std::max(MSP, std::abs(s.anstieg) * MX_ / raum);
        }
        TG0->DVTS(QStringLiteral("MSP"), MSP, bild11);
    }
    const float k = MX_ / MSP;
    if (neu11_) {
        stift(g, 0, 0, 0);
        schrift(g, QString(), 0, 0);
        // The frame snaps lengths: the ordinates as drawn, and 5 mm left of
        // the wall for the marks at its top and foot.
        std::vector<float> bereich{tiefster * k - 5 * MX_, hoechster * k};
        g.SKALEN(-1, &bereich);
    } else {
        g.SKALEN(0);
    }
    TG0->DVTS(QStringLiteral("MX"), MX_, bild11);
    TG0->DVTS(QStringLiteral("MY"), MY_, bild11);
    MSP11_ = MSP;
    return k;
}

void mdiSEITE1::diagrammKECH(clsGRAFIK& g)
{
    Ordinaten o;
    for (const auto& eh : EH)
        for (float v : eh)
            o.erweitern(v);
    // Each segment inclined by the angle just below its upper point: the
    // tip of an ordinate lies its horizontal component into the soil and
    // the ordinate times the tangent of that angle above its depth point.
    for (std::size_t i = 0; i + 1 < ZE.size(); ++i) {
        const float om = OM[i][1] * kGrad;
        const float c = std::cos(om), t = std::tan(om);
        o.spitzen.push_back({ZE[i][1], E[i][1] * c, E[i][1] * t});
        o.spitzen.push_back({ZE[i + 1][0], E[i + 1][0] * c, E[i + 1][0] * t});
    }
    const float k = SKALIEREN11(g, o);
    for (std::size_t i = 0; i + 1 < ZE.size(); ++i) {
        // The tips just below point i and just above point i + 1.
        const Ordinaten::Spitze& oben = o.spitzen[2 * i];
        const Ordinaten::Spitze& unten = o.spitzen[2 * i + 1];
        stift(g, 0, 0, colour::QBColor(2));
        polylinie(g, {0, oben.waagerecht * k, unten.waagerecht * k, 0},
                  {ZE[i][0], oben.z - oben.anstieg * k, unten.z - unten.anstieg * k, ZE[i + 1][0]});
    }
}

void mdiSEITE1::diagrammAE(clsGRAFIK& g)
{
    Ordinaten o;
    for (std::size_t i = 0; i < ZE.size(); ++i) {
        o.erweitern(EH[i][0]);
        o.spitzen.push_back({ZE[i][0], EH[i][0], EV[i][0]});
    }
    const float k = SKALIEREN11(g, o);
    const std::size_t c = ZE.size();
    std::vector<float> spitzeX, spitzeY;
    for (std::size_t i = 0; i < c; ++i) {
        spitzeX.push_back(o.spitzen[i].waagerecht * k);
        spitzeY.push_back(o.spitzen[i].z - o.spitzen[i].anstieg * k);
        stift(g, 0, 0, colour::QBColor(2));
        polylinie(g, {0, spitzeX[i]}, {ZE[i][0], spitzeY[i]});
    }
    // The line through the tips, segment by segment.
    std::vector<float> xs, ys;
    for (std::size_t i = 0; i + 1 < c; ++i) {
        xs.insert(xs.end(), {spitzeX[i], spitzeX[i + 1]});
        ys.insert(ys.end(), {spitzeY[i], spitzeY[i + 1]});
    }
    stift(g, 0, 0, colour::QBColor(2));
    if (!xs.empty())
        polylinie(g, xs, ys);
}

void mdiSEITE1::diagrammE0(clsGRAFIK& g)
{
    RuhedruckFiguren& r = ruhedruck_;
    r.ZKORR = ZKORR;
    r.berechnen();
    if (r.verdichtungUeberSchicht1)
        Dialogs::current().msgBox(QStringLiteral("Der Verdichtungsdruck liegt nicht vollständig in der ersten "
                                                 "Bodenschicht!\rDiese Berechnungsvariante ist nicht verfügbar."),
                                  Dialogs::OKOnly, Dialogs::NoIcon, QStringLiteral("Verdichtungsdruck"));

    // The at-rest figures are horizontal.
    Ordinaten o;
    for (const RuhedruckFiguren::Punkt& p : r.streifen)
        o.erweitern(p.wert);
    for (const auto* figur : {&r.ruhedruck, &r.resultierend})
        for (const RuhedruckFiguren::Stelle& s : *figur) {
            o.erweitern(s.wert[0]);
            o.erweitern(s.wert[1]);
        }
    const float k = SKALIEREN11(g, o);

    auto einseitig = [&](const std::vector<RuhedruckFiguren::Punkt>& figur) {
        std::vector<float> x, y;
        for (const RuhedruckFiguren::Punkt& p : figur) {
            x.push_back(p.wert * k);
            y.push_back(p.z);
        }
        polylinie(g, x, y);
    };
    auto zweiseitig = [&](const std::vector<RuhedruckFiguren::Stelle>& figur) {
        if (figur.empty())
            return;
        std::vector<float> x, y;
        for (const RuhedruckFiguren::Stelle& s : figur)
            for (int j = 0; j < 2; ++j) {
                x.push_back(s.wert[j] * k);
                y.push_back(s.z[j]);
            }
        polylinie(g, x, y);
    };

    const std::size_t n = static_cast<std::size_t>(r.streifenanzahl());
    if (n > 0) {
        if (BO_[2] == 1) {
            if (r.STLE0 == 0) {
                // Each strip step by step, the vertical loads' and then the
                // horizontal loads' pressures.
                auto einzeln = [&](const std::vector<std::vector<float>>& werte,
                                   const std::vector<std::vector<float>>& tiefen, int farbe) {
                    for (std::size_t s = 0; s < n; ++s) {
                        stift(g, 0, 0, colour::QBColor(farbe));
                        std::vector<float> x;
                        for (float w : werte[s])
                            x.push_back(w * k);
                        polylinie(g, x, tiefen[s]);
                    }
                };
                einzeln(r.E0PV, r.ZE0PV, 1);
                einzeln(r.E0PH, r.ZE0PH, 2);
            } else if (r.STLE0 == 1) {
                for (std::size_t s = 0; s < n; ++s) {
                    stift(g, 0, 0, colour::QBColor(1));
                    polylinie(g, {0, r.E0PV[s][0] * k, r.EUPV[s] * k}, {ZKORR, r.ZE0PV[s][0], r.ZUPV[s]});
                }
                for (std::size_t s = 0; s < n; ++s) {
                    stift(g, 0, 0, colour::QBColor(2));
                    polylinie(g, {r.E0PH[s][0] * k, r.EUPH[s] * k}, {ZKORR, r.ZUPH[s]});
                }
            }
        }
        if (!r.streifen.empty()) {
            stift(g, 0, 0, colour::QBColor(9));
            einseitig(r.vertikal);
            stift(g, 0, 0, colour::QBColor(10));
            einseitig(r.horizontal);
            stift(g, 0, 0, colour::QBColor(13));
            einseitig(r.streifen);
            polylinie(g, {0, r.streifen.front().wert * k}, {ZKORR, r.streifen.front().z});
        }
    }
    stift(g, 0, 0, 0);
    zweiseitig(r.ruhedruck);
    stift(g, 0, 0.5f, 0);
    zweiseitig(r.resultierend);
    if (!r.resultierend.empty())
        polylinie(g, {0, r.resultierend.front().wert[0] * k}, {ZKORR, r.resultierend.front().z[0]});

    // The resultant as an arrow onto the wall of the geometry picture.
    ERH = r.Eh;
    ZR = r.zE;
    if (GRAFIK10_ && !r.resultierend.empty()) {
        clsGRAFIK& g10 = *GRAFIK10_;
        stift(g10, 0, 0, 0);
        std::vector<float> x{0, 15 * MX_};
        std::vector<float> y{ZR, ZR};
        QString e = QStringLiteral("E");
        g10.POLYGON(x, y, 0, 0, 0, e, 1, 2, 0);
    }
}

void mdiSEITE1::bezug11(clsGRAFIK& g)
{
    const float z0 = ZKORR;
    // The wall stands vertical here, whatever its inclination.
    stift(g, 0, 0.4f, 0);
    polylinie(g, {0, 0}, {z0, z0 + WANDHOEHE});
    stift(g, 0, 0, 0);
    polylinie(g, {0, -5 * MX_}, {z0, z0});
    stift(g, 0, 0, 0);
    polylinie(g, {0, -5 * MX_}, {z0 + WANDHOEHE, z0 + WANDHOEHE});

    const float x0 = XWG[1], y0 = YWG[1];
    stift(g, 0, 0.4f, 0);
    polylinie(g, {x0, 60 * MX_}, {y0, y0 - 60 * MX_ * std::tan(BEB)});
    const float xh = 60 * MX_ - 25 * MX_;
    const float yh = z0 - xh * std::tan(BEB);
    stift(g, 0, 0, colour::RGB(119, 62, 36));
    g.GELAENDESCHRAFFUR(xh, yh, 1.5f, 5, BE, 2);

    const std::size_t n = ZSCHICHT.size() - 1;
    if (n > 1 && BO_[0] == 1) {
        stift(g, 0, 0, 0);
        for (std::size_t i = 1; i <= n; ++i) {
            polylinie(g, {ZSCHICHT[i] * std::tan(ALB), 65 * MX_}, {ZSCHICHT[i], ZSCHICHT[i]});
            if (BO_[1] == 1) {
                QString text = schichtname(i);
                g.TEXT(65 * MX_, ZSCHICHT[i], text, 1, 0, 2, 2);
            }
        }
    }
}
