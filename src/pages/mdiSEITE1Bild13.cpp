#include "mdiSEITE1.h"

#include "ErrorBox.h"
#include "RuntimeError.h"
#include "clsGRAFIK.h"
#include "vb.h"

void mdiSEITE1::BILD13(std::int16_t OBJ, float XDL, float YDO)
{
    ErrorTrap trap(prefix(), QStringLiteral("Bild 13"));
    clsGRAFIK* grafik = grafikImTrap(trap, GRAFIK13_, 13, *picBILD13, OBJ, XDL, YDO);
    if (!grafik)
        return;
    clsGRAFIK& g = *grafik;
    auto zeile = [&](float y, QString t) { g.TEXT(2, y, t, 2, 0, 0, 0); };
    auto kraft = [](float v) { return vb::Format(v, QStringLiteral("###0.0")) + QStringLiteral(" kN/m"); };
    auto winkel = [](float v) { return vb::Format(v, QStringLiteral("###0.0")) + QStringLiteral(" °"); };
    auto tiefe = [](float v) { return vb::Format(v, QStringLiteral("###0.00")) + QStringLiteral(" m"); };
    // The slip angle the box names: the first of the wedge, the deepest of
    // the general theory.
    auto gleitwinkel = [&](bool letzter) {
        if (TH.empty())
            throw RuntimeError::standard(RuntimeError::Subscript);
        return letzter ? TH.back() : TH.front();
    };

    if (!trap.step([&] {
            schrift(g, QStringLiteral("Arial"), 10, 0);
            zeile(1, QStringLiteral("Resultierender Erddruck"));
        }))
        return;
    if (BVERF == QLatin1String("E0")) {
        // A variant without an at-rest figure has no resultant to show.
        const bool ohne = ruhedruck_.resultierend.empty();
        if (trap.step([&] { zeile(7, QStringLiteral("E{t,1}h = ") + (ohne ? QStringLiteral("-") : kraft(ERH))); }))
            trap.step([&] { zeile(12, QStringLiteral("z{t,1}E = ") + (ohne ? QStringLiteral("-") : tiefe(ZR))); });
        return;
    }
    if (!trap.step([&] { zeile(7, QStringLiteral("E = ") + kraft(ER)); })
        || !trap.step([&] { zeile(12, QStringLiteral("E{t,1}h = ") + kraft(ERH)); })
        || !trap.step([&] { zeile(17, QStringLiteral("E{t,1}v = ") + kraft(ERV)); })
        || !trap.step([&] { zeile(22, QStringLiteral("{g,1}w = ") + winkel(OMR)); })
        || !trap.step([&] { zeile(27, QStringLiteral("z{t,1}E = ") + tiefe(ZR)); }))
        return;
    if (BVERF == QLatin1String("KE") || BVERF == QLatin1String("AE"))
        trap.step([&] { zeile(32, QStringLiteral("{g,1}J = ") + winkel(gleitwinkel(BVERF == QLatin1String("AE")))); });
}
