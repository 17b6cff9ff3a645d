// Polylines and step diagrams with point symbols, numbers, a label and
// arrowheads.
#include "clsGRAFIK.h"

#include "Colour.h"
#include "Device.h"
#include "ErrorBox.h"
#include "vb.h"

#include <cmath>

namespace {

// Whether point i of n is chosen by the selection rule p.
bool chosen(std::int16_t p, std::size_t i, std::size_t n)
{
    // Selection rules: 0 picks no point, -1 only the first, 1 only the last, 2 both ends, 3 or
    // more about p points spread evenly, and any other negative value picks every point.
    if (p == 0)
        return false;
    if (p == -1)
        return i == 0;
    if (p == 1)
        return i == n - 1;
    if (p == 2)
        return i == 0 || i == n - 1;
    if (p >= 3) {
        // The stride is (n - 1) / (p - 1), rounded half to even. For n = 11 and p = 3 it is 5, so
        // points 0, 5 and 10 are picked. For n = 11 and p = 5 it is 2.5, which rounds to 2, so six
        // points are picked. For n = 1, or for p much larger than n, it rounds to 0 and is forced
        // to 1, so every point is picked.
        auto step = static_cast<std::size_t>(vb::roundHalfEven(static_cast<double>(n - 1) / (p - 1)));
        if (step == 0)
            step = 1;
        return i % step == 0;
    }
    return true;
}

// The colour of the whole call when FARBEN is -1, by PSTYP.
std::optional<std::int32_t> typeColour(std::int16_t PSTYP)
{
    // PSTYP indexes this table of QBColor numbers. A PSTYP outside 0..7 gives no colour, so the
    // device's current colour stays.
    static const int palette[] = {1, 2, 3, 4, 5, 10, 9, 0};
    if (PSTYP < 0 || PSTYP > 7)
        return std::nullopt;
    return colour::QBColor(palette[PSTYP]);
}

} // namespace

// Maps X and Y to device coordinates, draws the line form chosen by EPTYP_, then point symbols,
// point numbers, the label and arrowheads. On every return path after the first read, the device's
// fore colour is put back.
void clsGRAFIK::POLYGON(std::vector<float>& X, std::vector<float>& Y, std::int16_t PSIT, std::int16_t PSTYP,
                        std::int16_t PNR, QString& TEXT, std::int16_t LAGETEXT, std::int16_t LAGEPFEIL,
                        std::int16_t FARBEN, const std::vector<std::int16_t>* BOL, std::optional<QPointF> BASIS)
{
    ErrorTrap trap(prefix(), QStringLiteral("Polygon"));
    Device* device = EOBJEKT_;
    std::int32_t saved = 0;
    // The current colour is read before anything changes it, so the restore lambda can reset it.
    // If no device can be bound, nothing is drawn.
    if (!trap.must([&] { saved = boundDevice(device).foreColor(); }))
        return;
    const auto restore = [&] { device->setForeColor(saved); };
    const std::size_t N = X.size();
    // Y needs at least N entries, and BOL needs one entry per segment (N - 1). Shorter arrays
    // raise subscript error 9 before anything is drawn.
    if (!trap.must([&] {
            if (Y.size() < N || (BOL && N > 1 && BOL->size() < N - 1))
                throw RuntimeError::standard(RuntimeError::Subscript);
        })) {
        restore();
        return;
    }

    // The logarithm is written into the caller's own vectors, so passing the same vectors again
    // takes it a second time.
    if (ESKTX_ == 1)
        for (float& x : X)
            x = LOG10(x);
    if (ESKTY_ == 1)
        for (std::size_t i = 0; i < N; ++i)
            Y[i] = LOG10(Y[i]);
    // With FARBEN -1 the whole polygon takes the colour of its symbol type. Otherwise the device's
    // current colour is used.
    if (FARBEN == -1)
        if (const auto c = typeColour(PSTYP))
            device->setForeColor(*c);

    const PlotSettings& s = plot_;
    float xp = 0, yp = 0;
    std::vector<float> XP(N), YP(N);
    // The base point (BASIS, or XMIN/YMIN of the plot) is where the step forms begin and end. If
    // any point fails to map, the whole call stops.
    bool mapped = BASIS ? KOORDTRANS(static_cast<float>(BASIS->x()), static_cast<float>(BASIS->y()), xp, yp)
                        : KOORDTRANS(s.XMIN, s.YMIN, xp, yp);
    for (std::size_t i = 0; i < N && mapped; ++i)
        mapped = KOORDTRANS(X[i], Y[i], XP[i], YP[i]);
    if (!mapped) {
        restore();
        return;
    }

    const auto line = [&](float x1, float y1, float x2, float y2) { LINIE(x1, y1, x2, y2, std::nullopt, 0); };
    // Half spacings to the next point.
    const auto h = [&](std::size_t i) { return (XP[i + 1] - XP[i]) / 2; };
    const auto v = [&](std::size_t i) { return (YP[i + 1] - YP[i]) / 2; };
    const std::size_t last = N - 1;
    // An empty point set goes to the default branch, so no form reads XP[0].
    switch (N == 0 ? -1 : EPTYP_) {
    // Plain polyline. Segment i-1 to i is drawn only when BOL[i-1] is 1, or when there is no BOL.
    case 0:
        for (std::size_t i = 1; i < N; ++i)
            if (!BOL || (*BOL)[i - 1] == 1)
                line(XP[i - 1], YP[i - 1], XP[i], YP[i]);
        break;
    case 1:
        // Plateaus need a neighbour: one point draws nothing.
        if (N < 2)
            break;
        // Each point gets a plateau running from the midpoint before it to the midpoint after it,
        // with risers at the midpoints. The outer plateaus are extended by the neighbouring half
        // gap and dropped to the base yp. With XP 10, 20, 40 the plateaus are 5..15, 15..30 and
        // 30..50, and the drops to yp are at 5 and 50.
        line(XP[0] - h(0), yp, XP[0] - h(0), YP[0]);
        line(XP[0] - h(0), YP[0], XP[0] + h(0), YP[0]);
        for (std::size_t i = 1; i < last; ++i) {
            line(XP[i], YP[i], XP[i] - h(i - 1), YP[i]);
            line(XP[i], YP[i], XP[i] + h(i), YP[i]);
            line(XP[i - 1] + h(i - 1), YP[i - 1], XP[i - 1] + h(i - 1), YP[i]);
        }
        line(XP[last - 1] + h(last - 1), YP[last - 1], XP[last - 1] + h(last - 1), YP[last]);
        line(XP[last] - h(last - 1), YP[last], XP[last] + h(last - 1), YP[last]);
        line(XP[last] + h(last - 1), YP[last], XP[last] + h(last - 1), yp);
        break;
    // The same form with the axes swapped: vertical plateaus centred on each point, steps at the
    // half y gaps, and both ends joined to the base x.
    case 2:
    case 7:
        if (N < 2)
            break;
        line(xp, YP[0] - v(0), XP[0], YP[0] - v(0));
        line(XP[0], YP[0] - v(0), XP[0], YP[0] + v(0));
        for (std::size_t i = 1; i < last; ++i) {
            line(XP[i], YP[i], XP[i], YP[i] - v(i - 1));
            line(XP[i], YP[i], XP[i], YP[i] + v(i));
            line(XP[i - 1], YP[i - 1] + v(i - 1), XP[i], YP[i - 1] + v(i - 1));
        }
        line(XP[last - 1], YP[last - 1] + v(last - 1), XP[last], YP[last - 1] + v(last - 1));
        line(XP[last], YP[last] - v(last - 1), XP[last], YP[last] + v(last - 1));
        line(XP[last], YP[last] + v(last - 1), xp, YP[last] + v(last - 1));
        break;
    // Only bare points are drawn, and only those strictly inside the clip area.
    case 3: {
        const auto [xl, yt, xr, yb] = clipArea(false);
        for (std::size_t i = 0; i < N; ++i)
            if (xl < XP[i] && XP[i] < xr && yt < YP[i] && YP[i] < yb)
                device->point(XP[i], YP[i]);
        break;
    }
    case 4:
    case 6:
        // Form 4 rises from the base to YP[0] and then runs across. Form 6 goes straight from the
        // base to the first point. Each step first changes height at XP[i] and then runs to
        // XP[i+1]. Only form 4 drops back to yp at the end.
        if (EPTYP_ == 4) {
            line(xp, yp, xp, YP[0]);
            line(xp, YP[0], XP[0], YP[0]);
        } else {
            line(xp, yp, XP[0], YP[0]);
        }
        for (std::size_t i = 0; i + 1 < N; ++i) {
            line(XP[i], YP[i], XP[i], YP[i + 1]);
            line(XP[i], YP[i + 1], XP[i + 1], YP[i + 1]);
        }
        if (EPTYP_ == 4)
            line(XP[last], YP[last], XP[last], yp);
        break;
    case 5:
        // The run goes along the base to XP[0] and up. Each step runs at height YP[i] to XP[i+1]
        // and then changes to YP[i+1]. It ends with a horizontal line back to the base x.
        line(xp, yp, XP[0], yp);
        line(XP[0], yp, XP[0], YP[0]);
        for (std::size_t i = 0; i + 1 < N; ++i) {
            line(XP[i], YP[i], XP[i + 1], YP[i]);
            line(XP[i + 1], YP[i], XP[i + 1], YP[i + 1]);
        }
        line(XP[last], YP[last], xp, YP[last]);
        break;
    case 8:
        if (N < 2)
            break;
        // Heights change at the half y gaps. The final rise ends at YP[last - 1] + 2·v(last - 1),
        // which equals YP[last], and from there the line returns to the base x.
        line(xp, YP[0], XP[0], YP[0]);
        line(XP[0], YP[0], XP[0], YP[0] + v(0));
        line(XP[0], YP[0] + v(0), XP[1], YP[0] + v(0));
        for (std::size_t i = 1; i < last; ++i) {
            line(XP[i], YP[i - 1] + v(i - 1), XP[i], YP[i]);
            line(XP[i], YP[i], XP[i], YP[i] + v(i));
            line(XP[i], YP[i] + v(i), XP[i + 1], YP[i] + v(i));
        }
        line(XP[last], YP[last - 1] + v(last - 1), XP[last], YP[last - 1] + v(last - 1) + v(last - 1));
        line(XP[last], YP[last - 1] + v(last - 1) + v(last - 1), xp, YP[last - 1] + v(last - 1) + v(last - 1));
        break;
    // Other EPTYP_ values draw no lines, but symbols, numbers, label and arrows still follow.
    default:
        break;
    }

    if (PSIT != 0) {
        // Unlike form 3, symbols are also drawn on the clip edge itself, because the bounds here
        // are inclusive.
        const auto [xl, yt, xr, yb] = clipArea(false);
        for (std::size_t i = 0; i < N; ++i) {
            const float x = XP[i], y = YP[i];
            if (!chosen(PSIT, i, N) || x < xl || x > xr || y < yt || y > yb)
                continue;
            const auto cross = [&] {
                device->line(x, y, x - 0.75, y - 0.75);
                device->line(x, y, x - 0.75, y + 0.75);
                device->line(x, y, x + 0.75, y - 0.75);
                device->line(x, y, x + 0.75, y + 0.75);
            };
            switch (PSTYP) {
            case 0:
                cross();
                break;
            case 1:
                device->filledRectangle(x - 0.5, y - 0.5, 1, 1);
                break;
            case 2:
                device->rectangle(x - 0.5, y - 0.5, 1, 1);
                break;
            case 3:
                // A filled circle is made by taking the fore colour as the fill. Afterwards the
                // fill is set to transparent white, not to whatever fill was there before.
                device->setFillColor(device->foreColor());
                device->setFillStyle(Device::Solid);
                device->circle(x, y, 0.7);
                device->setFillStyle(Device::Transparent);
                device->setFillColor(colour::RGB(255, 255, 255));
                break;
            case 4:
                device->circle(x, y, 0.7);
                break;
            case 5:
                // The apex sits 0.67 above the point and the base 0.33 below it, so the triangle's
                // centroid falls on the point: (0.33 + 0.33 − 0.67) / 3 ≈ 0.
                device->line(x - 0.7, y + 0.33, x + 0.7, y + 0.33);
                device->line(x + 0.7, y + 0.33, x, y - 0.67);
                device->line(x, y - 0.67, x - 0.7, y + 0.33);
                break;
            case 6:
                cross();
                device->line(x - 0.75, y, x + 0.75, y);
                device->line(x, y - 0.75, x, y + 0.75);
                break;
            default:
                break;
            }
        }
    }

    if (PNR != 0)
        for (std::size_t i = 0; i < N; ++i)
            if (chosen(PNR, i, N)) {
                // Points are numbered from 0, and each number is set 1 to the right of and 1 above
                // its point.
                QString number = QString::number(i);
                this->TEXT(XP[i] + 1, YP[i] - 1, number, 0, 0, 0, 0);
            }

    // The parameter TEXT hides the member function of the same name, so that function is called
    // through this->.
    if (!TEXT.isEmpty() && N > 0) {
        // The angle of the segment a to b, never upside down.
        const auto angle = [&](std::size_t a, std::size_t b) -> std::int16_t {
            const float dx = XP[b] - XP[a];
            const float dy = YP[a] - YP[b];
            if (dx == 0)
                return 90;
            return vb::CInt(std::atan(dy / dx) / kDegree);
        };
        const auto alongSegment = [&](std::size_t a) {
            // Text along a segment needs two points, so a single point shows no label for forms 0,
            // 5 and 10.
            if (N < 2)
                return;
            this->TEXT((XP[a] + XP[a + 1]) / 2, (YP[a] + YP[a + 1]) / 2, TEXT, 0, angle(a, a + 1), 1, 2);
        };
        const auto at = [&](std::size_t i, float dx, std::int16_t ARX, std::int16_t ARY) {
            this->TEXT(XP[i] + dx, YP[i], TEXT, 0, 0, ARX, ARY);
        };
        // 0, 5 and 10 lay the label along the last, first or middle segment. With N = 5, form 10
        // uses segment 2 to 3. The other values place it at the last or first point with a shift
        // of ±2 and various alignments.
        switch (LAGETEXT) {
        case 0: alongSegment(N >= 2 ? last - 1 : 0); break;
        case 1: at(last, 0, 1, 2); break;
        case 2: at(last, 0, 1, 0); break;
        case 3: at(last, 2, 0, 1); break;
        case 4: at(last, -2, 2, 1); break;
        case 5: alongSegment(0); break;
        case 6: at(0, 0, 1, 2); break;
        case 7: at(0, 0, 1, 0); break;
        case 8: at(0, 2, 0, 1); break;
        case 9: at(0, -2, 2, 1); break;
        case 10: alongSegment(last / 2); break;
        case 11: at(last, -2, 2, 0); break;
        case 12: at(last, -2, 2, 2); break;
        case 13: at(last, 2, 0, 0); break;
        case 14: at(last, 2, 0, 2); break;
        default: break;
        }
    }

    // Arrowheads need a segment. 1 marks the end, 2 the start (pointing at point 0), 3 both ends.
    // For each segment, 4 draws a forward head, 5 a backward head and 6 both.
    if (N >= 2) {
        const auto arrow = [&](std::size_t a, std::size_t b) { PFEIL(XP[a], YP[a], XP[b], YP[b]); };
        switch (LAGEPFEIL) {
        case 1: arrow(last - 1, last); break;
        case 2: arrow(1, 0); break;
        case 3:
            arrow(last - 1, last);
            arrow(1, 0);
            break;
        case 4:
        case 5:
        case 6:
            for (std::size_t i = 1; i < N; ++i) {
                if (LAGEPFEIL != 5)
                    arrow(i - 1, i);
                if (LAGEPFEIL != 4)
                    arrow(i, i - 1);
            }
            break;
        default:
            break;
        }
    }
    // Restores the fore colour after a normal pass, since the FARBEN branch may have changed it.
    restore();
}
