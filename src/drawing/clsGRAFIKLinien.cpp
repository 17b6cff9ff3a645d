// Clipped lines, arrowheads, circles and arcs.
#include "clsGRAFIK.h"

#include "Device.h"
#include "Dialogs.h"
#include "ErrorBox.h"

#include <cmath>
#include <utility>

namespace {

// The error boxes of LINIE and KREIS put the number on a line of its own.
const QString kTwoLinePrefix = QStringLiteral("Fehler in clsGRAFIK\nNr. ");

// Shows a modal exclamation box with only an OK button.
void warn(const QString& text, const QString& title)
{
    Dialogs::current().msgBox(text, Dialogs::OKOnly, Dialogs::Exclamation, title);
}

} // namespace

// Returns left, top, right and bottom. The whole drawing area is returned when whole is true;
// otherwise the area is inset by the plot margins RL, RO, RR and RU.
std::array<float, 4> clsGRAFIK::clipArea(bool whole) const
{
    if (whole)
        return {EXDL_, EYDO_, EXDL_ + ELX_, EYDO_ + ELY_};
    const PlotSettings& s = plot_;
    return {EXDL_ + s.RL, EYDO_ + s.RO, EXDL_ + ELX_ - s.RR, EYDO_ + ELY_ - s.RU};
}

// BOSK == 1 clips to the whole area, and any other value clips to the inner plot area. If FB is
// given, the two points span a filled rectangle in that colour instead of a line.
void clsGRAFIK::LINIE(float XP1, float YP1, float XP2, float YP2, std::optional<std::int32_t> FB, std::int16_t BOSK)
{
    ErrorTrap trap(kTwoLinePrefix, QStringLiteral("LINIE"));
    trap.step([&] {
        Device& device = boundDevice(EOBJEKT_);
        const auto [xl, yt, xr, yb] = clipArea(BOSK == 1);
        // Afterwards XP1 ≤ XP2, which all later clipping tests assume. Equal x values are swapped
        // too.
        if (!(XP2 > XP1)) {
            std::swap(XP1, XP2);
            std::swap(YP1, YP2);
        }
        // Trivially rejects a segment whose two ends lie outside the same border.
        if ((XP1 < xl && XP2 < xl) || (XP1 > xr && XP2 > xr) || (YP1 < yt && YP2 < yt) || (YP1 > yb && YP2 > yb))
            return;
        if (FB) {
            if (XP1 < xl)
                XP1 = xl;
            if (XP2 > xr)
                XP2 = xr;
            // The y clamping depends on which end is higher, so each end is clamped only to the
            // border it can pass.
            if (YP1 < YP2) {
                if (YP1 < yt)
                    YP1 = yt;
                if (YP2 > yb)
                    YP2 = yb;
            } else {
                if (YP1 > yb)
                    YP1 = yb;
                if (YP2 < yt)
                    YP2 = yt;
            }
            // The device foreground colour is saved and restored around the fill.
            const std::int32_t fore = device.foreColor();
            device.setForeColor(*FB);
            device.filledRectangle(XP1, std::min(YP1, YP2), XP2 - XP1, std::abs(YP2 - YP1));
            device.setForeColor(fore);
            return;
        }
        const auto draw = [&](float x1, float y1, float x2, float y2) { device.line(x1, y1, x2, y2); };
        const auto within = [&](float y) { return yt <= y && y <= yb; };
        // A segment lying fully inside the box is drawn unchanged.
        if (XP1 >= xl && XP2 <= xr && within(YP1) && within(YP2))
            return draw(XP1, YP1, XP2, YP2);
        // Vertical segment: drawn full height if it spans both borders, otherwise cut at the
        // border it crosses. With yt = 10, yb = 100, YP1 = 5 and YP2 = 50, it draws 10 to 50.
        if (XP1 == XP2) {
            if ((YP1 <= yt && YP2 >= yb) || (YP2 <= yt && YP1 >= yb))
                draw(XP1, yt, XP1, yb);
            else if (YP1 <= yt && yt <= YP2)
                draw(XP1, yt, XP1, YP2);
            else if (YP2 <= yt && yt <= YP1)
                draw(XP1, yt, XP1, YP1);
            else if (YP1 <= yb && yb <= YP2)
                draw(XP1, yb, XP1, YP1);
            else if (YP2 <= yb && yb <= YP1)
                draw(XP1, yb, XP1, YP2);
            return;
        }
        // Horizontal segment: the reject above already puts its y inside, so only the x ends need
        // cutting.
        if (YP1 == YP2) {
            if (XP1 <= xl && XP2 >= xr)
                draw(xl, YP1, xr, YP1);
            else if (XP1 <= xl)
                draw(xl, YP1, XP2, YP1);
            else
                draw(XP1, YP1, xr, YP1);
            return;
        }
        // LININT gives where the segment's line meets the left and right border lines (as y) and
        // the bottom and top border lines (as x).
        const float yl = LININT(XP1, XP2, xl, YP1, YP2);
        const float yr = LININT(XP1, XP2, xr, YP1, YP2);
        const float xbottom = LININT(YP1, YP2, yb, XP1, XP2);
        const float xtop = LININT(YP1, YP2, yt, XP1, XP2);
        // Each flag says whether that meeting point lies on the border segment itself.
        const bool onLeft = within(yl);
        const bool onRight = within(yr);
        const bool onBottom = xl <= xbottom && xbottom <= xr;
        const bool onTop = xl <= xtop && xtop <= xr;
        const QPointF P1(XP1, YP1), P2(XP2, YP2), L(xl, yl), R(xr, yr), B(xbottom, yb), T(xtop, yt);
        // An entry and its exit tests in order; the first exit that holds
        // gives the end.
        struct Exit {
            bool holds;
            QPointF end;
        };
        // Draws from the entry point to the end of the first exit that holds. Returns false when
        // the entry does not apply or no exit holds, so the next entry is tried.
        const auto tryEntry = [&](bool enters, QPointF start, std::initializer_list<Exit> exits) {
            if (!enters)
                return false;
            for (const Exit& exit : exits)
                if (exit.holds) {
                    draw(static_cast<float>(start.x()), static_cast<float>(start.y()),
                         static_cast<float>(exit.end.x()), static_cast<float>(exit.end.y()));
                    return true;
                }
            return false;
        };
        // Left entry example, with a box from 0 to 100 and P1(-10,50), P2(50,60): the left
        // crossing is at y 51.7 and the right crossing at y 68.3 lies on the right border. But XP2
        // < 100, so the exit {onRight, P2} draws from L to P2.
        if (tryEntry(XP1 <= xl && xl < XP2 && onLeft, L,
                     {{onBottom && YP2 >= yb, B}, {onBottom, P2}, {onRight && XP2 >= xr, R}, {onRight, P2},
                      {onTop && YP2 <= yt, T}, {onTop, P2}}))
            return;
        // Bottom entry: the segment crosses yb in either direction at a point on the bottom
        // border.
        if (tryEntry(((YP1 < yb && yb <= YP2) || (YP2 < yb && yb < YP1)) && onBottom, B,
                     {{onRight && XP2 >= xr, R},
                      {onRight, P2},
                      {onTop && ((YP1 > YP2 && YP2 <= yt) || (YP1 < YP2 && YP1 <= yt)), T},
                      {onTop, YP1 < YP2 ? P1 : P2},
                      {onLeft, P1}}))
            return;
        if (tryEntry(XP1 < xr && xr <= XP2 && onRight, R,
                     {{onTop && YP1 <= yt, T}, {onTop, P1}, {onLeft, P1}, {onBottom, P1}}))
            return;
        // The top entry is the last case tried. Its final exit always holds and ends at whichever
        // end is lower.
        tryEntry(((YP1 < yt && yt < YP2) || (YP2 < yt && yt < YP1)) && onTop, T,
                 {{onLeft, P1}, {true, YP1 < YP2 ? P2 : P1}});
    });
}

// Draws an outlined triangular arrowhead at (XP2,YP2). The sides are LP long at ±15° around the
// direction RICHTUNGSWINKEL gives. Each side goes through LINIE with BOSK 0, so the head is
// clipped to the inner area.
void clsGRAFIK::PFEIL(float XP1, float YP1, float XP2, float YP2)
{
    ErrorTrap trap(prefix(), QStringLiteral("Pfeil"));
    trap.step([&] {
        float LP = 2.5f;
        const float half = 15 * kDegree;
        const float w = RICHTUNGSWINKEL(XP2, YP2, XP1, YP1);
        const float length = std::hypot(XP2 - XP1, YP2 - YP1);
        // Short segments get a shorter head: a length of 3 gives LP = 1.5.
        if (2 * LP > length)
            LP = length / 2;
        const float ax = XP2 + LP * std::cos(w + half);
        const float ay = YP2 + LP * std::sin(w + half);
        const float bx = XP2 + LP * std::cos(w - half);
        const float by = YP2 + LP * std::sin(w - half);
        LINIE(XP2, YP2, ax, ay, std::nullopt, 0);
        LINIE(XP2, YP2, bx, by, std::nullopt, 0);
        LINIE(ax, ay, bx, by, std::nullopt, 0);
    });
}

// Solves for the y values where the circle meets the vertical line x = C: y = YM ± √(R² − (C −
// XM)²). S[0] ≤ S[1]. For example, centre (0,0), R = 5 and C = 3 give -4 and 4. With no crossing
// it returns false and leaves S untouched.
bool clsGRAFIK::KREISSCHNITTX(float XM, float YM, float R, float C, float S[2])
{
    const float b = -YM;
    const float c = (C - XM) * (C - XM) + YM * YM - R * R;
    const float d = b * b - c;
    if (d < 0)
        return false;
    S[0] = -b - std::sqrt(d);
    S[1] = -b + std::sqrt(d);
    return true;
}

bool clsGRAFIK::KREISSCHNITTY(float XM, float YM, float R, float C, float S[2])
{
    // Swaps the centre's roles to solve for the horizontal line y = C, returning x values.
    return KREISSCHNITTX(YM, XM, R, C, S);
}

void clsGRAFIK::KREIS(float XM, float YM, float R, float AL1, float& AL2, std::int16_t LAGEPFEIL,
                      std::int16_t BOKREISP, std::optional<std::int16_t> KO)
{
    // A zero end angle means a full circle, and it is written back to the caller's variable.
    if (AL2 == 0)
        AL2 = kTwoPi;
    ErrorTrap trap(kTwoLinePrefix, QStringLiteral("KREIS"));
    trap.step([&] {
        Device& device = boundDevice(EOBJEKT_);
        const PlotSettings& s = plot_;
        // System 0 takes device coordinates as given, and system 2 offsets them by shift and area
        // origin. System 1 maps through KOORDTRANS, taking the radius from the mapped point at
        // angle AL1. Any other value leaves centre and radius at 0.
        const std::int16_t system = KO.value_or(1);
        float xc = 0, yc = 0, r = 0;
        if (system == 0 || system == 2) {
            xc = system == 0 ? XM : XM + s.XSHIFT + EXDL_;
            yc = system == 0 ? YM : YM + s.YSHIFT + EYDO_;
            r = R;
        } else if (system == 1) {
            float ex = 0, ey = 0;
            if (!KOORDTRANS(XM, YM, xc, yc)
                || !KOORDTRANS(XM + R * std::cos(AL1), YM + R * std::sin(AL1), ex, ey))
                return;
            r = std::hypot(ex - xc, ey - yc);
        }
        const auto [xl, yt, xr, yb] = clipArea(false);
        const auto reaches = [&](float x, float y) { return r >= std::hypot(x - xc, y - yc); };
        // If the centre is inside the box and every corner lies within the radius, the box sits
        // entirely inside the circle, so nothing is visible.
        if (xl <= xc && xc <= xr && yt <= yc && yc <= yb && reaches(xl, yt) && reaches(xr, yt) && reaches(xl, yb)
            && reaches(xr, yb))
            return;

        if (BOKREISP != 0) {
            float t1, t2;
            // For the chord path, the angles are mirrored by the axis signs: 2π − AL when both are
            // 1, unchanged when exactly one is -1, and π − AL otherwise.
            if (s.OX == 1 && s.OY == 1) {
                t1 = kTwoPi - AL1;
                t2 = kTwoPi - AL2;
            } else if ((s.OX == -1 && s.OY == 1) || (s.OX == 1 && s.OY == -1)) {
                t1 = AL1;
                t2 = AL2;
            } else {
                t1 = kPi - AL1;
                t2 = kPi - AL2;
            }
            // Only a single 2π is removed; negative angles are left as they are.
            if (t1 > kTwoPi)
                t1 -= kTwoPi;
            if (t2 > kTwoPi)
                t2 -= kTwoPi;
            // Chords of 10° from t1 towards t2; the arc ends where the
            // angles meet.
            const float step = t2 > t1 ? 10 * kDegree : -10 * kDegree;
            // The loop ends because the last step is clamped to exactly t2. Each chord is clipped
            // by LINIE, and arcHeads then runs with the mirrored angles.
            for (float t = t1; t != t2;) {
                float next = t + step;
                if ((step > 0 && next > t2) || (step < 0 && next < t2))
                    next = t2;
                LINIE(xc + r * std::cos(t), yc + r * std::sin(t), xc + r * std::cos(next), yc + r * std::sin(next),
                      std::nullopt, 0);
                t = next;
            }
            arcHeads(xc, yc, r, t1, t2, LAGEPFEIL);
            return;
        }

        // Nothing is drawn if the circle's bounding square misses the box.
        if (!(xc + r > xl && xc - r < xr && yc + r >= yt && yc - r <= yb))
            return;
        // Page angles become clockwise device angles alike on both paths.
        float H1 = kTwoPi - AL1;
        float H2 = kTwoPi - AL2;
        if (H1 > kTwoPi)
            H1 -= kTwoPi;
        if (H2 > kTwoPi)
            H2 -= kTwoPi;
        // A circle wholly inside the box is drawn unclipped, using the original angles.
        if (xc - r >= xl && xc + r <= xr && yc - r >= yt && yc + r <= yb) {
            if (AL1 == 0 && AL2 == kTwoPi)
                device.circle(xc, yc, r);
            else
                device.arc(xc, yc, r, AL1, AL2);
            arcHeads(xc, yc, r, H1, H2, LAGEPFEIL);
            return;
        }

        struct Crossing {
            float x, y;
            int mark;
        };
        // Crossings are collected in border order: left, bottom, right, top. A single crossing
        // keeps its border's mark, and each crossing of a pair gets 0.
        std::vector<Crossing> list;
        int pairs = 0;
        bool pairFirst = false;
        struct Border {
            bool vertical;
            float line, lo, hi;
            int mark;
            bool centreBeyond;
            bool largerFirst;
        };
        // For each border the table holds its line, its range, its mark, whether the centre lies
        // beyond it, and whether a pair is listed with the larger value first.
        const Border borders[] = {{true, xl, yt, yb, 0, xc < xl, false},
                                  {false, yb, xl, xr, 1, yc > yb, false},
                                  {true, xr, yt, yb, 2, xc > xr, true},
                                  {false, yt, xl, xr, 3, yc < yt, true}};
        for (const Border& b : borders) {
            float S[2];
            const bool met = b.vertical ? KREISSCHNITTX(xc, yc, r, b.line, S) : KREISSCHNITTY(xc, yc, r, b.line, S);
            if (!met)
                continue;
            const float c0 = S[0], c1 = S[1];
            // A border is skipped when its crossings miss its range or lie beyond both of its
            // ends.
            if (!(c1 > b.lo && c0 < b.hi && !(c0 < b.lo && c1 > b.hi)))
                continue;
            const auto point = [&](float c, int mark) {
                list.push_back(b.vertical ? Crossing{b.line, c, mark} : Crossing{c, b.line, mark});
            };
            // If only the larger crossing is in range, or only the smaller, one point is added. If
            // both are inside, or both sit exactly on the ends with the centre beyond, a pair is
            // added.
            if (c0 < b.lo && b.lo < c1) {
                point(c1, b.mark);
            } else if (c0 >= b.lo && c1 > b.hi) {
                point(c0, b.mark);
            } else if ((b.lo < c0 && c1 < b.hi) || (c0 == b.lo && c1 == b.hi && b.centreBeyond)) {
                if (list.empty())
                    pairFirst = true;
                point(b.largerFirst ? c1 : c0, 0);
                point(b.largerFirst ? c0 : c1, 0);
                ++pairs;
            }
        }
        const std::size_t n = list.size();
        // An odd crossing count cannot split the circle into pieces, so a warning is shown and
        // nothing is drawn.
        if (n % 2 != 0) {
            warn(QStringLiteral("Ungerade Anzahl von Schnittpunkten des Kreises mit den Grenzen"),
                 QStringLiteral("Bogen"));
            return;
        }
        std::vector<float> W;
        for (const Crossing& c : list)
            W.push_back(RICHTUNGSWINKEL(xc, yc, c.x, c.y));
        std::vector<std::pair<float, float>> pieces;
        if (n > 0) {
            // With crossings made of pairs only, or starting with a pair, the pieces run between
            // neighbours from index 1 and wrap from the last to the first. For example, n = 4
            // gives (W1,W2) and (W3,W0).
            if (pairs > 0 && (static_cast<std::size_t>(pairs) * 2 == n || pairFirst)) {
                for (std::size_t i = 1; i + 1 < n; i += 2)
                    pieces.emplace_back(W[i], W[i + 1]);
                pieces.emplace_back(W[n - 1], W[0]);
            } else if (pairs > 0) {
                for (std::size_t i = 0; i + 1 < n; i += 2)
                    pieces.emplace_back(W[i], W[i + 1]);
            } else {
                // With no pairs, only the first two crossings are used. Their marks select a
                // border combination; for example, left (0) with bottom (1) gives case 1, and the
                // centre's position picks the direction.
                const Crossing& p0 = list[0];
                const Crossing& p1 = list[1];
                bool forward = false;
                switch (p0.mark * 4 + p1.mark) {
                case 1: // left, bottom
                case 2: // left, right
                    forward = yc < p0.y;
                    break;
                case 3: // left, top
                    forward = xc < p1.x;
                    break;
                case 6:  // bottom, right
                case 7:  // bottom, top
                    forward = xc < p0.x;
                    break;
                case 11: // right, top
                    forward = yc > p0.y;
                    break;
                // Other combinations leave forward false, giving W1 to W0.
                default:
                    break;
                }
                pieces.emplace_back(forward ? W[0] : W[1], forward ? W[1] : W[0]);
            }
        }

        // An arc between clockwise angles, drawn counterclockwise.
        const auto drawArc = [&](float from, float to) {
            // Converts the angles back to counterclockwise, wrapping each into 0 to 2π before
            // device.arc.
            float a = kTwoPi - from;
            float e = kTwoPi - to;
            for (float* v : {&a, &e}) {
                if (*v > kTwoPi)
                    *v -= kTwoPi;
                if (*v < 0)
                    *v += kTwoPi;
            }
            if (a < 0 || e < 0) {
                warn(QStringLiteral("Winkel  H1 bzw. H2 < 0"), QStringLiteral("KREIS"));
                return false;
            }
            device.arc(xc, yc, r, a, e);
            return true;
        };
        // Each visible piece is intersected with the requested range H1 to H2. Ends are shifted
        // down by 2π so both ranges are compared against one limit taken from the smaller shifted
        // end.
        for (const auto& [a, e] : pieces) {
            const bool eShifted = e > a;
            float e1 = eShifted ? e - kTwoPi : e;
            const bool fShifted = H2 > H1;
            float f1 = fShifted ? H2 - kTwoPi : H2;
            const float m = MINIMUM(e1, f1);
            const float limit = m < 0 ? kTwoPi + m : kTwoPi + kDegree;
            const float a1 = a > limit ? a - kTwoPi : a;
            if (!eShifted)
                e1 = e > limit ? e - kTwoPi : e;
            const float g1 = H1 > limit ? H1 - kTwoPi : H1;
            if (!fShifted)
                f1 = H2 > limit ? H2 - kTwoPi : H2;
            // A piece lying wholly before the start or wholly after the end of the requested range
            // is skipped.
            if ((a1 >= g1 && e1 >= g1) || (a1 <= f1 && e1 <= f1))
                continue;
            bool drawn = true;
            // Depending on the overlap, this draws the requested range, the piece itself, or one
            // or two partial arcs.
            if (a1 >= g1 && e1 <= f1) {
                if (g1 > f1)
                    drawn = drawArc(H1, H2);
                else
                    drawn = drawArc(a, H2) && drawArc(H1, e);
            } else if (a1 <= g1 && e1 >= f1) {
                drawn = drawArc(a, e);
            } else if (a1 <= g1 && e1 <= f1) {
                drawn = drawArc(a, H2);
            } else if (a1 >= g1 && e1 >= f1) {
                drawn = drawArc(H1, e);
            } else {
                // If no overlap case matches, a warning is shown and the rest, including the
                // arrowheads, is abandoned.
                warn(QStringLiteral("Kriterium für Berechnung der Winkel  H1 bzw. H2 fehlt"), QStringLiteral("KREIS"));
                return;
            }
            if (!drawn)
                return;
        }
        arcHeads(xc, yc, r, H1, H2, LAGEPFEIL);
    });
}

void clsGRAFIK::arcHeads(float xc, float yc, float r, float s, float e, std::int16_t LAGEPFEIL)
{
    // Only values 1 to 5 draw anything: a head at e, at s, at both, a dot at s with a head at e,
    // or a head at s with a dot at e.
    if (LAGEPFEIL <= 0 || LAGEPFEIL > 5)
        return;
    Device& device = boundDevice(EOBJEKT_);
    float LP = 2.5f;
    // LP is capped at half the arc length. With r = 2 and one radian between the ends, the arc is
    // 2 long, so LP = 1.
    const float arc = std::abs((s - e) * r);
    if (2 * LP > arc)
        LP = arc / 2;
    // Each head's base lies LP along the arc from its tip, towards the other
    // end.
    const float inward = r > 0 ? LP / r : 0;
    const float toward = e >= s ? 1.0f : -1.0f;
    const float b1 = s + toward * inward;
    const float b2 = e - toward * inward;
    // A solid fill in the foreground colour is set for the drawing below. Afterwards the fill is
    // set to transparent with 0xFFFFFF, not to the values it had before.
    device.setFillColor(device.foreColor());
    device.setFillStyle(Device::Solid);
    const auto at = [&](float angle) {
        return QPointF(xc + r * std::cos(angle), yc + r * std::sin(angle));
    };
    // Half the base width of a head, for a 15° half-angle.
    const float barb = LP * std::tan(15 * kDegree);
    const auto head = [&](float tip, float base) {
        const QPointF E = at(tip);
        const QPointF P = at(base);
        // The base runs along the radius at the base angle, so the triangle's base crosses the arc
        // there.
        const QPointF d(std::cos(base), std::sin(base));
        const QPointF Q1 = P - barb * d;
        const QPointF Q2 = P + barb * d;
        const auto stroke = [&](QPointF a, QPointF b) {
            LINIE(static_cast<float>(a.x()), static_cast<float>(a.y()), static_cast<float>(b.x()),
                  static_cast<float>(b.y()), std::nullopt, 0);
        };
        stroke(E, Q1);
        stroke(Q1, Q2);
        stroke(Q2, E);
    };
    const auto dot = [&](float tip) {
        const QPointF E = at(tip);
        // A dot of radius 0.5 is drawn while the solid fill set above is in effect.
        device.circle(E.x(), E.y(), 0.5);
    };
    switch (LAGEPFEIL) {
    case 1:
        head(e, b2);
        break;
    case 2:
        head(s, b1);
        break;
    case 3:
        head(e, b2);
        head(s, b1);
        break;
    case 4:
        dot(s);
        head(e, b2);
        break;
    case 5:
        head(s, b1);
        dot(e);
        break;
    default:
        break;
    }
    device.setFillStyle(Device::Transparent);
    device.setFillColor(0xFFFFFF);
}
