#include "mdiSEITE1.h"

#include "Checked.h"
#include "Colour.h"
#include "ErrorBox.h"
#include "Lasten.h"
#include "Lastmassstab.h"
#include "PictureScrollBar.h"
#include "clsDATEN.h"
#include "clsGRAFIK.h"
#include "vb.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kGrad = 0.017453292f;

// How many wall heights beyond the wall, the terrain and the loads picture
// 10 follows a slip plane of the general theory.
constexpr float kGleitWandhoehen = 2;

const SPI bild10{QStringLiteral("IDOBJEKT"), 10};

// The range tables of picture 10: range ends on even whole metres from -200
// to 200, spans of even whole metres up to 400, one interval, no grid.
std::vector<float> folge(float erster, float schritt, int anzahl)
{
    std::vector<float> werte(static_cast<std::size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i)
        werte[static_cast<std::size_t>(i)] = erster + schritt * static_cast<float>(i);
    return werte;
}

} // namespace

void mdiSEITE1::stift(clsGRAFIK& g, std::int16_t art, float breite, std::int32_t farbe)
{
    g.LINIENEINSTELLUNGEN(art, breite, farbe);
}

void mdiSEITE1::schrift(clsGRAFIK& g, const QString& name, std::int16_t groesse, std::int16_t fett)
{
    g.SCHRIFTEINSTELLUNGEN(name, groesse, fett, 0, 0, 0);
}

void mdiSEITE1::linie(clsGRAFIK& g, float x1, float y1, float x2, float y2, std::int16_t PSIT, std::int16_t PSTYP,
                      const QString& text, std::int16_t LAGETEXT, std::int16_t LAGEPFEIL)
{
    std::vector<float> x{x1, x2};
    std::vector<float> y{y1, y2};
    QString t = text;
    g.POLYGON(x, y, PSIT, PSTYP, 0, t, LAGETEXT, LAGEPFEIL, 0);
}

float mdiSEITE1::wandpunkt(float z) const
{
    return (z - ZKORR) * std::tan(ALB);
}

std::optional<float> mdiSEITE1::gelaendepunkt(float x0, float y0, float theta, float beta) const
{
    const float nenner = std::tan(theta) - std::tan(beta);
    if (nenner == 0)
        return std::nullopt;
    return checked::div(y0 - ZKORR + x0 * std::tan(theta), nenner);
}

void mdiSEITE1::tiefenbildKopf(const SPI& bild)
{
    TG0->DVTI(QStringLiteral("OX"), 1, bild);
    TG0->DVTI(QStringLiteral("OY"), -1, bild);
    TG0->DVTS(QStringLiteral("RL"), 1, bild);
    TG0->DVTS(QStringLiteral("RR"), 5, bild);
    TG0->DVTS(QStringLiteral("RO"), 1, bild);
    TG0->DVTS(QStringLiteral("RU"), 5, bild);
    TG0->DVTS(QStringLiteral("MYMX"), 1, bild);
}

bool mdiSEITE1::wandZeigen(clsGRAFIK& g, float& geoeffnetMX, const PictureScrollBar& hsc,
                           const PictureScrollBar& vsc)
{
    if (MX_ == geoeffnetMX)
        return false;
    geoeffnetMX = MX_;
    if (!hsc.visible() && !vsc.visible())
        return false;
    // Room left of the wall for its dimension line and above it for the
    // loads.
    constexpr float kAbstand = 25;
    g.ZEIGEN(0, ZKORR, kAbstand);
    return true;
}

void mdiSEITE1::BILD10(std::int16_t OBJ, float XDL, float YDO)
{
    ErrorTrap trap(prefix(), QStringLiteral("Bild 10"));
    clsGRAFIK* grafik = grafikImTrap(trap, GRAFIK10_, 10, *picBILD10, OBJ, XDL, YDO, hscBILD10.get(), vscBILD10.get());
    if (!grafik)
        return;
    clsGRAFIK& g = *grafik;
    const float z0 = ZKORR;
    const float H = WANDHOEHE;

    if (!trap.step([&] {
            neu10_ = BONEU || zeileFehlt(10);
            bild11Folgt_ = bild11Folgt_ || neu10_;
        }))
        return;
    if (neu10_ && !trap.step([&] {
            tiefenbildKopf(bild10);
            TG0->DVTS(QStringLiteral("MX"), 0, bild10);
            TG0->DVTS(QStringLiteral("MY"), 0, bild10);
            TG0->DVTS(QStringLiteral("MSP"), 0.2f, bild10);
        }))
        return;
    if (!trap.step([&] {
            const char* spalten[] = {"BO0", "BO1", "BO2", "BO3"};
            for (int i = 0; i < 4; ++i) {
                BO_[i] = 0;
                TA1->DTVI(QString::fromLatin1(spalten[i]), BO_[i]);
            }
            g.EID(ID);
            g.ELXMIN(folge(-200, 2, 201));
            g.ELXDIFF(folge(2, 2, 200));
            g.ELXGIT(std::vector<float>(200, 0));
            g.ELXIT(std::vector<float>(200, 1));
            g.ELXZL(std::vector<float>(200, 1));
            const std::int16_t automatisch = neu10_ ? -1 : 0;
            g.EBOXMIN(automatisch);
            g.EBOXMAX(automatisch);
            g.EAXEX(0);
            g.EBOYMIN(automatisch);
            g.EBOYMAX(automatisch);
            g.EAXEY(0);
            g.ELYMIN(g.ELXMIN());
            g.ELYDIFF(g.ELXDIFF());
            g.ELYIT(g.ELXIT());
            g.ELYGIT(g.ELXGIT());
            g.ELYZL(g.ELXZL());
            ALB = AL * kGrad;
            BEB = BE * kGrad;
            schrift(g, QStringLiteral("Arial"), 10, 1);
            QString titel = QStringLiteral("Geometrie");
            g.TEXT(1, 1, titel, 2, 0, 0, 0);
        }))
        return;

    // The wall back from its foot to its top and the terrain beyond, at
    // least as far as the farthest strip load reaches.
    float x2 = 20;
    if (!trap.step([&] {
            const std::size_t n = ZSCHICHT.size() - 1;
            std::int16_t mini = 0, maxi = 0, anzahl = 0;
            if (Lasten::streifen(BVERF, ETYP))
                TE5_3->INDEX(mini, maxi, anzahl, {QStringLiteral("I2"), 1, QStringLiteral("XPS")});
            if (maxi >= 20)
                x2 = static_cast<float>(maxi) + 1;
            XWG = {H * std::tan(ALB), 0, x2};
            YWG = {ZSCHICHT[n], ZSCHICHT[0], ZSCHICHT[0] - x2 * std::tan(BEB)};
            gleitGrenze_ = std::max({XWG[0], XWG[1], XWG[2]}) + kGleitWandhoehen * H;
        }))
        return;
    // The terrain runs on as far as the slip planes are followed, so that
    // they and the ground hatching end on it.
    if (!trap.step([&] {
            GLEITFLAECHE();
            if (gleitWeite_ > XWG[2]) {
                XWG[2] = gleitWeite_;
                YWG[2] = ZSCHICHT[0] - gleitWeite_ * std::tan(BEB);
            }
        }))
        return;

    // The extents of what is drawn, always with the origin.
    std::vector<float> bereichX{0, 0}, bereichY{0, 0};
    auto erweitern = [](std::vector<float>& r, float v) {
        r[0] = std::min(r[0], v);
        r[1] = std::max(r[1], v);
    };
    for (float x : XWG)
        erweitern(bereichX, x);
    for (float x : XGF_)
        erweitern(bereichX, x);
    for (float y : YWG)
        erweitern(bereichY, y);
    for (float y : YGF_)
        erweitern(bereichY, y);

    float XMAX = 0;
    if (!trap.step([&] {
            schrift(g, QString(), 0, 0);
            if (neu10_) {
                stift(g, 0, 0, 0);
                g.SKALEN(1, &bereichX, &bereichY);
                float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
                TG0->DTVS(QStringLiteral("XMIN"), xmin, bild10);
                TG0->DTVS(QStringLiteral("XMAX"), xmax, bild10);
                TG0->DTVS(QStringLiteral("YMIN"), ymin, bild10);
                TG0->DTVS(QStringLiteral("YMAX"), ymax, bild10);
                // Room for the dimension line, the depth axis, the loads and
                // the labels, at a provisional scale equal in both directions.
                float mx = checked::div(xmax - xmin, g.ELX() - 1 - 5 - 45);
                float my = checked::div(ymax - ymin, g.ELY() - 1 - 5 - 40);
                if (mx > my)
                    my = mx;
                else
                    mx = my;
                bereichX[0] -= 25 * mx;
                bereichX[1] += 20 * mx;
                bereichY[0] -= 40 * mx;
                g.SKALEN(3, &bereichX, &bereichY);
            } else {
                g.SKALEN(0);
            }
            TG0->DTVS(QStringLiteral("MX"), MX_, bild10);
            TG0->DTVS(QStringLiteral("MY"), MY_, bild10);
            TG0->DTVS(QStringLiteral("MSP"), MSP_, bild10);
            TG0->DTVS(QStringLiteral("XMAX"), XMAX, bild10);
        }))
        return;
    if (OBJ == 0 && wandZeigen(g, geoeffnetMX10_, *hscBILD10, *vscBILD10)) {
        BILD10(OBJ, XDL, YDO);
        return;
    }

    // Wall and terrain, layer boundaries with their labels.
    if (!trap.step([&] {
            stift(g, 0, 0.4f, 0);
            std::vector<float> x(XWG.begin(), XWG.end());
            std::vector<float> y(YWG.begin(), YWG.end());
            QString leer;
            g.POLYGON(x, y, 0, 6, 0, leer, 0, 0, 0);
            const std::size_t n = ZSCHICHT.size() - 1;
            if (n > 1 && BO_[0] == 1) {
                stift(g, 0, 0, 0);
                for (std::size_t i = 1; i <= n; ++i) {
                    linie(g, wandpunkt(ZSCHICHT[i]), ZSCHICHT[i], XMAX, ZSCHICHT[i], 0, 0);
                    if (BO_[1] == 1) {
                        QString text = schichtname(i);
                        g.TEXT(XMAX - 1 * MX_, ZSCHICHT[i], text, 1, 0, 2, 2);
                    }
                }
            }
        }))
        return;

    // The wall height as a dimension line left of the wall, its extension
    // lines, the depth axis and the angle reference lines.
    const float xd = std::min({0.0f, XWG[0], XWG[1], XWG[2]}) - 20 * MX_;
    if (!trap.step([&] {
            stift(g, 0, 0, 0);
            schrift(g, QStringLiteral("Arial"), 8, 0);
            linie(g, xd, z0, xd, z0 + H, 0, 6, QStringLiteral("h = ") + vb::Format(H, QStringLiteral("###0.00"))
                                                  + QStringLiteral(" m"),
                  0, 3);
            stift(g, 0, 0, 0);
            linie(g, -3 * MX_, z0, xd, z0);
            stift(g, 0, 0, 0);
            linie(g, H * std::tan(ALB) - 3 * MX_, z0 + H, xd, z0 + H);
            const float xa = xd + 10 * MX_;
            schrift(g, QStringLiteral("Arial"), 8, 0);
            if (z0 == 0) {
                linie(g, xa, 0, xa, 0.25f * H, -1, 4, QStringLiteral("z"), 2, 1);
            } else {
                linie(g, xa, 0, -3 * MX_, 0, 0, 0);
                schrift(g, QStringLiteral("Arial"), 8, 0);
                linie(g, xa, 0, xa, z0 + 0.25f * H, -1, 4, QStringLiteral("Z"), 2, 1);
            }
            stift(g, 0, 0, 0);
            std::vector<float> x{0.4f * x2, 0, 0};
            std::vector<float> y{z0, z0, z0 + 0.4f * H};
            QString leer;
            g.POLYGON(x, y, 0, 6, 0, leer, 0, 0, 0);
        }))
        return;

    // Hatching of the wall, a stroke every half metre from its top down.
    if (!trap.step([&] {
            const float c45 = std::cos(45 * kGrad);
            const float s45 = std::sin(45 * kGrad);
            for (long long i = 0, n = schraffurStriche(H); i < n; ++i) {
                const float dy = 0.5f * static_cast<float>(i);
                const float xw = dy * std::tan(ALB);
                linie(g, xw, z0 + dy, xw - c45, z0 + dy + s45);
            }
        }))
        return;

    // The load scale, worked out anew after a calculation, and whenever the
    // stored one is 0.
    if ((neu10_ || MSP_ == 0) && !trap.step([&] {
            const std::size_t stuecke = std::min(PVS.size(), static_cast<std::size_t>(std::max<int>(ANZAHL, 0)));
            if (const float massstab = lastmassstab(PV, PH, std::span(PVS).first(stuecke),
                                                    std::span(PHS).first(stuecke));
                massstab > 0)
                MSP_ = massstab;
            if (MSP_ == 0)
                MSP_ = 1;
            TG0->DVTS(QStringLiteral("MSP"), MSP_, bild10);
        }))
        return;

    // Uniform surcharge and strip loads, for the active, passive and
    // increased active pressure.
    if ((ETYP == QLatin1String("AE") || ETYP == QLatin1String("PE") || ETYP == QLatin1String("RE"))
        && !trap.step([&] {
               const bool band = !(PV == 0 && PH == 0);
               const float hoch = z0 - x2 * std::tan(BEB);
               if (band) {
                   const float yb = BEB >= 0 ? hoch - 1.5f * MY_ : z0 - 1.5f * MY_;
                   float xb = x2;
                   if (gleitflaecheDefiniert_ && BVERF == QLatin1String("CH"))
                       xb = std::max(x2, XGF_[XGF_.size() - 2]);
                   if (gleitflaecheDefiniert_ && BVERF == QLatin1String("KE"))
                       xb = std::max(x2, XGF_[1]);
                   g.LASTFLAECHEN({0, xb}, {yb, yb}, {{{PV, PV}, {-PH, -PH}, {0, 0}, {0, 0}}}, 14);
               }
               if (BVERF != QLatin1String("KE") && BVERF != QLatin1String("AE") && BVERF != QLatin1String("E0"))
                   return;
               const float bandhoehe = checked::div(PV, MSP_) * MY_;
               float ys = 0;
               if (!band)
                   ys = BEB >= 0 ? hoch - bandhoehe - 1.5f * MY_ : z0 - 6 * MY_;
               else
                   ys = BEB >= 0 ? hoch - bandhoehe - 3 * MY_ : z0 - bandhoehe - 8.5f * MY_;
               for (int i = 0; i < ANZAHL; ++i)
                   g.LASTFLAECHEN({XPS[i][0], XPS[i][1]}, {ys, ys},
                                  {{{PVS[i][0], PVS[i][1]}, {-PHS[i][0], -PHS[i][1]}, {0, 0}, {0, 0}}}, 5);
           }))
        return;

    // Ground hatching behind everything drawn.
    if (!trap.step([&] {
            float xh = 0;
            for (float x : XWG)
                xh = std::max(xh, x);
            for (float x : XGF_)
                xh = std::max(xh, x);
            xh -= 25 * MX_;
            const float yh = z0 - xh * std::tan(BEB);
            stift(g, 0, 0, colour::RGB(119, 62, 36));
            g.GELAENDESCHRAFFUR(xh, yh, 1.5f, 5, BE, 2);
        }))
        return;

    if (!trap.step([&] { MECHANISMUS(g, x2); }))
        return;
    trap.step([&] {
        TG0->DTVS(QStringLiteral("MX"), MX_, bild10);
        RESULTIERENDE(g);
    });
}
