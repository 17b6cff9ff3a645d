// Technical symbols: ground hatching, level triangle, load areas, section
// force.
#include "clsGRAFIK.h"

#include "Checked.h"
#include "Colour.h"
#include "Device.h"
#include "ErrorBox.h"
#include "clsDATEN.h"

#include <cmath>

void clsGRAFIK::GELAENDESCHRAFFUR(float X1, float Y1, float H1, std::int16_t ANS, float BE, std::int16_t KO)
{
    // Draws ANS repeats of a stepped ground hatch starting at (X1, Y1). Two perpendicular strokes
    // of length H1 set the pattern: u at BE−45° and v at BE+45°. Both are stretched by the plot's
    // scale when KO is 2, and mirrored in y unless OY is 1. Each repeat advances by 2u+2v. With BE
    // 0, equal MX and MY and H1 1, u is (0.707, −0.707), v is (0.707, 0.707) and the step is
    // (2.83, 0).
    ErrorTrap trap(prefix(), QStringLiteral("Geländeschraffur"));
    const PlotSettings& s = plot_;
    float ux = 0, uy = 0, vx = 0, vy = 0;
    // If any step inside must fails, the method returns with nothing drawn.
    if (!trap.must([&] {
            const float sx = KO == 2 ? s.MX : 1;
            const float sy = KO == 2 ? s.MY : 1;
            const float sign = s.OY == 1 ? 1.0f : -1.0f;
            const float a = checked::div(BE * kDegree * s.MX, s.MY);
            const float quarter = 0.7853982f;
            ux = H1 * std::cos(a - quarter) * sx;
            uy = H1 * std::sin(a - quarter) * sign * sy;
            vx = -H1 * std::cos(a - 3 * quarter) * sx;
            vy = -H1 * std::sin(a - 3 * quarter) * sign * sy;
        }))
        return;
    // Each stroke is a two-point POLYGON with all its other arguments zero or empty.
    const auto stroke = [&](float x1, float y1, float x2, float y2) {
        std::vector<float> X{x1, x2};
        std::vector<float> Y{y1, y2};
        QString none;
        POLYGON(X, Y, 0, 0, 0, none, 0, 0, 0);
    };
    float x = X1, y = Y1;
    // A zero or negative ANS draws nothing.
    for (int i = 0; i < ANS; ++i) {
        // A repeat's six strokes are two u steps from its start and a v tick from the end of each,
        // then one u and one v stroke from the second tick's end.
        stroke(x, y, x + ux, y + uy);
        stroke(x + ux, y + uy, x + 2 * ux, y + 2 * uy);
        stroke(x + ux, y + uy, x + ux + vx, y + uy + vy);
        stroke(x + 2 * ux, y + 2 * uy, x + 2 * ux + vx, y + 2 * uy + vy);
        stroke(x + 2 * ux + vx, y + 2 * uy + vy, x + 3 * ux + vx, y + 3 * uy + vy);
        stroke(x + 2 * ux + vx, y + 2 * uy + vy, x + 2 * ux + 2 * vx, y + 2 * uy + 2 * vy);
        x += 2 * ux + 2 * vx;
        y += 2 * uy + 2 * vy;
    }
}

void clsGRAFIK::KOTENDREIECK(float X, float Y, float& DH, float RIWI, std::int16_t GW, std::int16_t VOLL)
{
    // Draws a level triangle at (X, Y), turned by RIWI degrees, with a base half-width and height
    // of DH. DH is in-out: on return it holds DH/MY.
    ErrorTrap trap(prefix(), QStringLiteral("Kotendreieck"));
    const float r = RIWI * kDegree;
    float qx = 0, qy = 0;
    // A failed transform returns before DH is scaled, so DH keeps the caller's value.
    if (!KOORDTRANS(X, Y, qx, qy) || !trap.must([&] { DH = checked::div(DH, plot_.MY); }))
        return;
    const float quarter = kPi / 4;
    const auto stroke = [&](float x1, float y1, float x2, float y2) { LINIE(x1, y1, x2, y2, std::nullopt, 0); };
    // These two strokes make a line of length 2·DH through q along r.
    stroke(qx, qy, qx + DH * std::cos(r), qy + DH * std::sin(r));
    stroke(qx, qy, qx + DH * std::cos(r - kPi), qy + DH * std::sin(r - kPi));
    // Traced, c1 lies DH back along r and DH to the side opposite r+90°, and c2 lies DH forward on
    // that same side. e works out to q itself, so the triangle's apex sits on the line.
    const float side = DH / std::cos(quarter);
    const float c1x = qx + side * std::cos(r + kPi + quarter);
    const float c1y = qy + side * std::sin(r + kPi + quarter);
    const float c2x = c1x + 2 * DH * std::tan(quarter) * std::cos(r);
    const float c2y = c1y + 2 * DH * std::tan(quarter) * std::sin(r);
    const float ex = c2x + side * std::cos(r + kHalfPi + quarter);
    const float ey = c2y + side * std::sin(r + kHalfPi + quarter);
    stroke(qx, qy, c1x, c1y);
    stroke(c1x, c1y, c2x, c2y);
    stroke(c2x, c2y, ex, ey);
    // GW 1 adds two lines on the other side of the line: one at DH/4 with half-length 0.75·DH, one
    // at DH/2 with half-length 0.25·DH.
    if (GW == 1)
        for (int k = 2; k <= 3; ++k) {
            const auto K = static_cast<float>(k);
            const float mx = ex + ((K - 1) * DH / 4) * std::cos(r + kHalfPi);
            const float my = ey + ((K - 1) * DH / 4) * std::sin(r + kHalfPi);
            const float reach = (3.5f - K) * DH / 2;
            stroke(mx - reach * std::cos(r), my - reach * std::sin(r), mx + reach * std::cos(r),
                   my + reach * std::sin(r));
        }
    // VOLL fills the triangle with 34 rays from its apex: 2 fills the half towards −r, 1 the half
    // towards r, 3 both. f runs from about 88.7° (i 1) down to about 46.3° (i 34), and the length
    // DH/sin f ends each ray on the base. The last ray ends about 0.96·DH from the centre, inside
    // the 45° corner.
    if (VOLL > 0)
        for (int i = 1; i <= 34; ++i) {
            const float f = (1 - static_cast<float>(i) / 70.0f) * kHalfPi;
            const float length = DH / std::sin(f);
            if (VOLL == 2 || VOLL == 3)
                stroke(ex, ey, ex + length * std::cos(r + kPi + f), ey + length * std::sin(r + kPi + f));
            if (VOLL == 1 || VOLL == 3)
                stroke(ex, ey, ex + length * std::cos(r - f), ey + length * std::sin(r - f));
        }
}

void clsGRAFIK::LASTFLAECHEN(const std::array<float, 2>& X, const std::array<float, 2>& Y,
                             const std::array<std::array<float, 2>, 4>& P, std::int16_t IT)
{
    // Draws two stacked load areas along the base from (X[0], Y[0]) to (X[1], Y[1]). P[0] and P[1]
    // give the first area's vertical and horizontal ordinates at each end. P[2] and P[3] give the
    // second's, drawn on the first area's outer line in another colour.
    ErrorTrap trap(prefix(), QStringLiteral("Lastflächen"));
    float MSP = 0;
    {
        clsDATEN g0;
        g0.ETABELLE(QStringLiteral("G0"));
        g0.ESPIDW(EID_);
        const SPI row{QStringLiteral("IDOBJEKT"), Variant(EIDOBJEKT_)};
        // The scale MSP, in load units per drawing unit, is read from table G0 for this object; 0
        // means none is stored yet.
        g0.DTVS(QStringLiteral("MSP"), MSP, row);
        if (MSP == 0) {
            const auto total = [&](std::size_t end) {
                return std::hypot(P[0][end] + P[2][end], P[1][end] + P[3][end]);
            };
            // A new scale draws the larger end's combined load 15 units long. For example, 30 and
            // 40 combine to 50, giving MSP ≈ 3.33. It is written back so later drawings keep it.
            MSP = std::max(total(0), total(1)) / 15;
            // Without any load there is nothing to scale: one unit per mm.
            if (MSP == 0)
                MSP = 1;
            g0.DVTS(QStringLiteral("MSP"), MSP, row);
        }
    }
    // No interval would divide by zero: one interval.
    const int intervals = IT == 0 ? 1 : IT;

    float b0x = 0, b0y = 0, b1x = 0, b1y = 0;
    // Either failed transform returns with nothing drawn.
    if (!KOORDTRANS(X[0], Y[0], b0x, b0y) || !KOORDTRANS(X[1], Y[1], b1x, b1y))
        return;
    const auto stroke = [&](float x1, float y1, float x2, float y2) { LINIE(x1, y1, x2, y2, std::nullopt, 0); };
    // One area on the base line from (ax, ay) to (bx, by) with its outer
    // ordinates (dx, -dy) at each end; gives back the outer line's ends.
    const auto area = [&](float ax, float ay, float bx, float by, std::size_t vertical, std::size_t horizontal,
                          float& ox0, float& oy0, float& ox1, float& oy1) {
        ox0 = ax + P[horizontal][0] / MSP;
        oy0 = ay - P[vertical][0] / MSP;
        ox1 = bx + P[horizontal][1] / MSP;
        oy1 = by - P[vertical][1] / MSP;
        // Draws intervals+1 evenly spaced arrows from the outer line to the base line; a negative
        // IT draws none and leaves only the outer line.
        for (int i = 0; i <= intervals; ++i) {
            const float share = static_cast<float>(i) / static_cast<float>(intervals);
            const float baseX = ax + share * (bx - ax);
            const float baseY = ay + share * (by - ay);
            const float outerX = ox0 + share * (ox1 - ox0);
            const float outerY = oy0 + share * (oy1 - oy0);
            stroke(outerX, outerY, baseX, baseY);
            PFEIL(outerX, outerY, baseX, baseY);
        }
        stroke(ox0, oy0, ox1, oy1);
    };
    float thin = 0;
    LINIENEINSTELLUNGEN(0, thin, colour::QBColor(12));
    stroke(b0x, b0y, b1x, b1y);
    float o0x = 0, o0y = 0, o1x = 0, o1y = 0;
    area(b0x, b0y, b1x, b1y, 0, 1, o0x, o0y, o1x, o1y);
    thin = 0;
    LINIENEINSTELLUNGEN(0, thin, colour::QBColor(4));
    float p0x = 0, p0y = 0, p1x = 0, p1y = 0;
    area(o0x, o0y, o1x, o1y, 2, 3, p0x, p0y, p1x, p1y);
}

void clsGRAFIK::SCHNITTKRAFT(float X1, float Y1, float X2, float Y2, float SHHH, std::int16_t TYP, std::int16_t SY)
{
    // Draws the member from (X1, Y1) to (X2, Y2). Only for SY 1 and TYP 1 to 3 does it add a
    // double-headed arrow of length SHHH at the middle. The arrow runs across the member for TYP
    // 1, and along it, 1.25 units off to the w−90° side, for TYP 2 and 3.
    ErrorTrap trap(prefix(), QStringLiteral("Schnittkraft"));
    float width = 0.2f;
    LINIENEINSTELLUNGEN(0, width, colour::QBColor(2));
    // The points are transformed in place.
    if (!KOORDTRANS(X1, Y1, X1, Y1) || !KOORDTRANS(X2, Y2, X2, Y2))
        return;
    // The member is drawn before the SY and TYP test, so it shows even without an arrow.
    LINIE(X1, Y1, X2, Y2, std::nullopt, 0);
    const float w = RICHTUNGSWINKEL(X1, Y1, X2, Y2);
    const float h = std::hypot(X2 - X1, Y2 - Y1) / 2;
    if (SY != 1 || TYP < 1 || TYP > 3)
        return;
    float mx = X1 + h * std::cos(w);
    float my = Y1 + h * std::sin(w);
    float dx = 0, dy = 0;
    if (TYP == 1) {
        dx = SHHH / 2 * std::cos(w + kHalfPi);
        dy = SHHH / 2 * std::sin(w + kHalfPi);
    } else {
        mx += 1.25f * std::cos(w - kHalfPi);
        my += 1.25f * std::sin(w - kHalfPi);
        dx = SHHH / 2 * std::cos(w);
        dy = SHHH / 2 * std::sin(w);
    }
    LINIE(mx - dx, my - dy, mx + dx, my + dy, std::nullopt, 0);
    PFEIL(mx - dx, my - dy, mx + dx, my + dy);
    PFEIL(mx + dx, my + dy, mx - dx, my - dy);
}
