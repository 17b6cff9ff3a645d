#include "mdiSEITE1.h"

#include "Checked.h"
#include "clsDATEN.h"
#include "clsGRAFIK.h"
#include "vb.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kGrad = 0.017453292f;
constexpr float kPi = 3.1415925f;

const SPI bild10{QStringLiteral("IDOBJEKT"), 10};

// The arc sine as the arc tangent of s / √(1 - s²); none where it is not
// defined (|s| of 1 or more).
std::optional<float> arcsin(float s)
{
    if (!(std::abs(s) < 1))
        return std::nullopt;
    return std::atan(s / std::sqrt(1 - s * s));
}

} // namespace

void mdiSEITE1::GLEITFLAECHE()
{
    XGF_.assign(3, 0);
    YGF_.assign(3, 0);
    gleitflaecheDefiniert_ = false;
    gleitWeite_ = 0;
    const float z0 = ZKORR;
    const float H = WANDHOEHE;
    const bool aktivPassiv = ETYP == QLatin1String("AE") || ETYP == QLatin1String("PE");

    if (BVERF == QLatin1String("KE") && aktivPassiv && !TH.empty()) {
        // The Coulomb wedge from the first slip angle.
        const float x0 = H * std::tan(ALB);
        const auto x1 = gelaendepunkt(x0, z0 + H, TH[0] * kGrad, BEB);
        if (!x1)
            return;
        XGF_ = {x0, *x1, 0};
        YGF_ = {z0 + H, z0 - *x1 * std::tan(BEB), z0};
        gleitflaecheDefiniert_ = true;
    } else if (BVERF == QLatin1String("AE") && aktivPassiv && !ZE.empty()) {
        for (std::size_t j = 1; j < ZE.size(); ++j)
            if (const auto ebene = gleitebene(j))
                gleitWeite_ = std::max(gleitWeite_, ebene->xe);
        // The slip plane of the deepest depth step, as far as it is drawn.
        const auto tiefste = gleitebene(ZE.size() - 1);
        if (!tiefste)
            return;
        XGF_ = {tiefste->x0, tiefste->xe};
        YGF_ = {tiefste->y0, tiefste->ye};
        gleitflaecheDefiniert_ = true;
    } else if (BVERF == QLatin1String("AE") && ETYP == QLatin1String("KD") && !TH.empty()) {
        // The creep wedge: from the deepest wall point to the creep line and
        // straight up to the terrain.
        const std::size_t m = TH.size() - 1;
        const float x0 = wandpunkt(ZE[m][0]);
        const auto x1 = gelaendepunkt(x0, ZE[m][0], TH[m] * kGrad, BEKB);
        if (!x1)
            return;
        XGF_ = {x0, *x1, *x1};
        YGF_ = {ZE[m][0], z0 - *x1 * std::tan(BEKB), z0 - *x1 * std::tan(BEB)};
        gleitflaecheDefiniert_ = true;
    } else if (BVERF == QLatin1String("CH")) {
        gleitflaecheCH();
    }
}

std::optional<mdiSEITE1::Gleitebene> mdiSEITE1::gleitebene(std::size_t j) const
{
    const float y0 = ZE[j][0];
    const float x0 = wandpunkt(y0);
    const float theta = TH[j] * kGrad;
    float x1 = x0;
    if (TH[j] != 0) {
        const auto x = gelaendepunkt(x0, y0, theta, BEB);
        if (!x)
            return std::nullopt;
        x1 = *x;
    }
    if (x1 <= gleitGrenze_)
        return Gleitebene{x0, y0, x1, ZKORR - x1 * std::tan(BEB), false};
    return Gleitebene{x0, y0, gleitGrenze_, y0 - (gleitGrenze_ - x0) * std::tan(theta), true};
}

void mdiSEITE1::gleitflaecheCH()
{
    const float z0 = ZKORR;
    const float H = WANDHOEHE;
    PHIB.assign(1, PHI[0] * kGrad);
    DEB.assign(1, DE[0] * kGrad);
    const float phi = PHIB[0];
    const float delta = DEB[0];
    const float alpha = ALB;
    const float beta = BEB;
    const float sinPhi = std::sin(phi);
    if (sinPhi == 0)
        return;
    const auto d1 = arcsin(std::sin(beta) / sinPhi);
    const auto d2 = arcsin(-std::sin(delta) / sinPhi);
    if (!d1 || !d2)
        return;
    const bool aktiv = ETYP == QLatin1String("AE");
    const float viertel = kPi / 4;
    float mu = 0, nu1 = 0, nu2 = 0;
    if (aktiv) {
        mu = viertel + phi / 2 + (*d1 + beta) / 2;
        nu1 = viertel - phi / 2 + (*d2 + delta) / 2;
        nu2 = viertel - phi / 2 - (*d2 + delta) / 2;
    } else {
        mu = viertel - phi / 2 - (*d1 - beta) / 2;
        nu1 = viertel + phi / 2 - (*d2 - delta) / 2;
        nu2 = viertel + phi / 2 + (*d2 - delta) / 2;
    }
    // The fan between the first ray and the last, and the spiral over it.
    const float Theta = kPi / 2 - alpha + beta - mu - nu1;
    const float r0 = checked::div(H, std::cos(alpha)) * checked::div(std::sin(nu2), std::sin(nu1 + nu2));
    const float wachstum = aktiv ? -std::tan(phi) : std::tan(phi);
    const float r1 = r0 * std::exp(Theta * wachstum);
    const float L = aktiv ? checked::div(r1 * std::cos(phi), std::cos(phi - mu))
                          : checked::div(r1 * std::cos(phi), std::cos(phi + mu));
    // Steps of about 2 degrees; a fan of at most 1 degree has none.
    const int n = vb::CInt(Theta / (2 * kGrad));
    const float schritt = n != 0 ? Theta / static_cast<float>(n) : 0;

    XGF_ = {H * std::tan(alpha), r0 * std::sin(nu1 + alpha)};
    YGF_ = {z0 + H, z0 + r0 * std::cos(nu1 + alpha)};
    float r = r1;
    for (int i = 1; i <= n; ++i) {
        const float th = static_cast<float>(i) * schritt;
        r = r0 * std::exp(th * wachstum);
        XGF_.push_back(r * std::sin(nu1 + alpha + th));
        YGF_.push_back(z0 + r * std::cos(nu1 + alpha + th));
    }
    const std::size_t k = n >= 1 ? static_cast<std::size_t>(n) + 1 : 1;
    XGF_[k] = r * std::cos(mu - beta);
    YGF_[k] = z0 + r * std::sin(mu - beta);
    XGF_.push_back(L * std::cos(beta));
    YGF_.push_back(z0 - L * std::sin(beta));
    XGF_.push_back(0);
    YGF_.push_back(z0);
    gleitflaecheDefiniert_ = true;
}

void mdiSEITE1::MECHANISMUS(clsGRAFIK& g, float x2)
{
    const float z0 = ZKORR;
    const bool aktivPassiv = ETYP == QLatin1String("AE") || ETYP == QLatin1String("PE");
    QString leer;
    if (BVERF == QLatin1String("KE") && aktivPassiv) {
        if (gleitflaecheDefiniert_) {
            stift(g, 0, 0, 0);
            g.POLYGON(XGF_, YGF_, 0, 6, 0, leer, 0, 0, 0);
            if (XGF_[1] > x2) {
                stift(g, 0, 0.4f, 0);
                linie(g, 0, z0, XGF_[1], YGF_[1]);
            }
        }
        // The depth over which each strip-load piece acts on the wall.
        const std::size_t stuecke = std::min(XPS.size(), ZO.size());
        for (std::size_t i = 0; i < stuecke; ++i) {
            stift(g, 1, 0, 0);
            linie(g, wandpunkt(ZO[i]), ZO[i], XPS[i][0], z0 - XPS[i][0] * std::tan(BEB));
            stift(g, 1, 0, 0);
            linie(g, wandpunkt(ZU[i]), ZU[i], XPS[i][1], z0 - XPS[i][1] * std::tan(BEB));
        }
    } else if (BVERF == QLatin1String("AE") && aktivPassiv) {
        for (std::size_t j = 1; j < ZE.size(); ++j) {
            const auto e = gleitebene(j);
            if (!e)
                continue;
            stift(g, 0, 0, 0);
            if (!e->weiter) {
                linie(g, e->x0, e->y0, e->xe, e->ye, 0, 0);
                continue;
            }
            // A plane that meets the terrain beyond the bound ends in a
            // dashed stretch of half a wall height: it runs on.
            const float t = std::max(0.0f, 1 - 0.5f * WANDHOEHE / (e->xe - e->x0));
            const float xm = e->x0 + t * (e->xe - e->x0), ym = e->y0 + t * (e->ye - e->y0);
            linie(g, e->x0, e->y0, xm, ym, 0, 0);
            stift(g, 1, 0, 0);
            linie(g, xm, ym, e->xe, e->ye, 0, 0);
        }
    } else if (BVERF == QLatin1String("AE") && ETYP == QLatin1String("KD")) {
        if (gleitflaecheDefiniert_)
            mechanismusKriechen(g, x2);
    } else if (BVERF == QLatin1String("CH") && gleitflaecheDefiniert_) {
        const std::size_t k = XGF_.size() - 3;
        stift(g, 0, 0, 0);
        g.POLYGON(XGF_, YGF_, 0, 6, 0, leer, 0, 0, 0);
        stift(g, 0, 0.4f, 0);
        linie(g, 0, z0, XGF_[k + 1], YGF_[k + 1], 0, 0);
        stift(g, 0, 0, 0);
        linie(g, 0, z0, XGF_[k], YGF_[k], 0, 0, QStringLiteral("r{t,1}1"), 2, 1);
        stift(g, 0, 0, 0);
        linie(g, 0, z0, XGF_[1], YGF_[1], 0, 0, QStringLiteral("r{t,1}2"), 2, 1);
    }
}

void mdiSEITE1::mechanismusKriechen(clsGRAFIK& g, float x2)
{
    const float z0 = ZKORR;
    QString leer;
    stift(g, 0, 0, 0);
    g.POLYGON(XGF_, YGF_, 0, 0, 0, leer, 0, 0, 0);
    stift(g, 0, 0, 0);
    linie(g, 0, z0, XGF_[1], YGF_[1], 0, 0);
    stift(g, 0, 0.4f, 0);
    linie(g, 0, z0, XGF_[2], YGF_[2], 0, 0);

    // The creep load along the creep line: one piece from the wall to the
    // wedge, rising from 0 to its far ordinate.
    const float x1 = XGF_[1];
    XPS.assign(2, {0, 0});
    PVS.assign(2, {0, 0});
    PHS.assign(2, {0, 0});
    XPS[0][1] = x1;
    const float phi = PHIB[0];
    const float Ek = x1 * x1 * (std::sin(BEB) / std::cos(BEB) - std::sin(BEKB) / std::cos(BEKB)) / 2 * GAZ[0]
                     * checked::div(std::cos(DEKB), std::cos(phi - BEKB + DEKB));
    const float pv = checked::div(2 * Ek * std::cos(phi - BEKB), x1);
    const float ph = checked::div(-2 * Ek * std::sin(phi - BEKB), x1);
    if (neu10_) {
        MSP_ = pv / 7;
        if (MSP_ == 0)
            MSP_ = 1;
        TG0->DVTS(QStringLiteral("MSP"), MSP_, bild10);
    }
    stift(g, 0, 0, 0);
    g.LASTFLAECHEN({0, x1}, {z0, YGF_[1]}, {{{0, pv}, {0, -ph}, {0, 0}, {0, 0}}}, 15);

    // The creep force, an arrow 15 mm long pointing at the wedge a third of
    // the way up its vertical side.
    TG0->DTVS(QStringLiteral("MX"), MX_, bild10);
    const float l = 15 * MX_;
    const float sx = x1;
    const float sy = YGF_[1] + (YGF_[2] - YGF_[1]) / 3;
    const float tx = sx + l * std::cos(DEKB);
    const float ty = sy - l * std::sin(DEKB);
    linie(g, sx, sy, tx, ty, 0, 6, {}, 0, 2);
    schrift(g, QStringLiteral("Arial"), 8, 0);
    QString kraft = QStringLiteral("E{t,1}k");
    g.TEXT(tx - 0.5f * MX_ * std::sin(DEKB), ty - 0.5f * MY_ * std::cos(DEKB), kraft, 1, vb::CInt(DEK), 2, 2);
    if (DEK != 0) {
        stift(g, 0, 0, 0);
        linie(g, sx, sy, sx + 13 * MX_, sy);
        schrift(g, QStringLiteral("Arial"), 8, 0);
        QString text = QStringLiteral("{g,1}d{t,1}k");
        g.TEXT(sx + 10 * MX_, sy + 3 * MY_, text, 1, 0, 1, 1);
    }
    if (BEK != 0) {
        stift(g, 0, 0, 0);
        linie(g, 0.4f * x2, z0, 0, z0);
        schrift(g, QStringLiteral("Arial"), 8, 0);
        QString text = QStringLiteral("{g,1}b{g,1}k");
        g.TEXT(0.32f * x2, BEK > 0 ? z0 + 3 * MY_ : z0 - 3 * MY_, text, 1, 0, 2, 1);
    }
}

void mdiSEITE1::RESULTIERENDE(clsGRAFIK& g)
{
    if (BVERF != QLatin1String("KE") && BVERF != QLatin1String("AE") && BVERF != QLatin1String("CH"))
        return;
    // A resultant of 0 has no direction to draw.
    if (ER == 0)
        return;
    const float f = 15 * MX_ / ER;
    const float bx = XR + ERH * f;
    const float by = ZR - ERV * f;
    schrift(g, QStringLiteral("Arial"), 8, 0);
    stift(g, 0, 0, 0);
    linie(g, XR, ZR, bx, by, 0, 6, {}, 0, 2);
    QString e = QStringLiteral("E");
    g.TEXT(bx - 2 * MX_ * std::sin(OMR * kGrad), by - 2 * MY_ * std::cos(OMR * kGrad), e, 1, vb::CInt(OMR), 2, 1);
    if (DE[0] == 0)
        return;
    // The wall normal and the arc of the force's inclination against it.
    const float nx = XR + 10 * MX_ * std::cos(ALB);
    const float ny = ZR - 10 * MY_ * std::sin(ALB);
    linie(g, XR, ZR, nx, ny);
    const float qx = XR + 8 * MX_ * std::cos(ALB);
    const float qy = ZR - 8 * MY_ * std::sin(ALB);
    const float zweiPi = 2 * kPi;
    float a1 = zweiPi - clsGRAFIK::RICHTUNGSWINKEL(XR, ZR, nx, ny);
    float a2 = zweiPi - clsGRAFIK::RICHTUNGSWINKEL(XR, ZR, bx, by);
    if (DE[0] > 0)
        g.KREIS(XR, ZR, 8 * MX_, a1, a2, 0, 0);
    else
        g.KREIS(XR, ZR, 8 * MX_, a2, a1, 0, 0);
    QString delta = QStringLiteral("{g,1}d");
    const float dy = 3 * MX_ * std::cos(ALB);
    g.TEXT(qx + 2 * MX_ * std::sin(ALB), DE[0] > 0 ? qy + dy : qy - dy, delta, 1, vb::CInt(AL), 1, 1);
}
