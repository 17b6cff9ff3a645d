// The plot frame of a picture: plot settings, range snapping, scales,
// scroll bars and origin-shift notes.
#include "clsGRAFIK.h"

#include "Checked.h"
#include "Device.h"
#include "ErrorBox.h"
#include "ScrollBar.h"
#include "clsDATEN.h"
#include "vb.h"

#include <algorithm>
#include <cmath>

namespace {

// An element of a range table; a missing one is run-time error 9.
float entry(const std::vector<float>& table, std::size_t index)
{
    // A missing table element throws error 9. For an empty table the index size() − 1 wraps around
    // and throws the same way.
    if (index >= table.size())
        throw RuntimeError::standard(RuntimeError::Subscript);
    return table[index];
}

// ELxMIN(i - 1) <= value < ELxMIN(i): the lower entry, or value itself.
float snapDown(const std::vector<float>& mins, float value)
{
    // With table {0, 10, 100}: 15 snaps down to 10. A value of 100 or above, or below 0, matches
    // no interval and is returned unchanged.
    for (std::size_t i = 1; i < mins.size(); ++i)
        if (mins[i - 1] <= value && value < mins[i])
            return mins[i - 1];
    return value;
}

// ELxMIN(i - 1) < value <= ELxMIN(i): the upper entry, or value itself.
float snapUp(const std::vector<float>& mins, float value)
{
    // With table {0, 10, 100}: 15 snaps up to 100 and 10 stays 10. A value of 0 or below, or above
    // 100, matches no interval and is returned unchanged.
    for (std::size_t i = 1; i < mins.size(); ++i)
        if (mins[i - 1] < value && value <= mins[i])
            return mins[i];
    return value;
}

// A count of a range table held as a 16-bit whole number.
std::int16_t count(float value)
{
    return vb::CInt(value);
}

float power10(int e)
{
    return std::pow(10.0f, static_cast<float>(e));
}

} // namespace

// Loads the plot settings from the G0 row of this object and removes the origin shift. It then
// divides the axes, applies equal scales, and writes automatic limits back. With NR 1 or 2 it
// stops there. Otherwise it takes logs, finds the scale, sets the scroll bars, and draws the
// notes, axes and stored objects.
void clsGRAFIK::SKALEN(std::int16_t NR, const std::vector<float>* X, const std::vector<float>* Y)
{
    ErrorTrap trap(prefix(), QStringLiteral("Skalen"));
    // Copies: the caller's data stay as they are.
    std::vector<float> xs = X && !X->empty() ? *X : std::vector<float>{0};
    std::vector<float> ys = Y && !Y->empty() ? *Y : std::vector<float>{0};
    PlotSettings& s = plot_;

    clsDATEN g0;
    g0.ETABELLE(QStringLiteral("G0"));
    g0.ESPIDW(EID_);
    const SPI row{QStringLiteral("IDOBJEKT"), Variant(EIDOBJEKT_)};
    // The reads stop at the first failure. Fields already read keep their new values, and the call
    // reports an invalid call and stops.
    const bool read = g0.DTVI(QStringLiteral("OX"), s.OX, row) && g0.DTVI(QStringLiteral("OY"), s.OY, row)
                      && g0.DTVS(QStringLiteral("RL"), s.RL, row) && g0.DTVS(QStringLiteral("RR"), s.RR, row)
                      && g0.DTVS(QStringLiteral("RO"), s.RO, row) && g0.DTVS(QStringLiteral("RU"), s.RU, row)
                      && g0.DTVS(QStringLiteral("XMIN"), s.XMIN, row) && g0.DTVS(QStringLiteral("XMAX"), s.XMAX, row)
                      && g0.DTVS(QStringLiteral("YMIN"), s.YMIN, row) && g0.DTVS(QStringLiteral("YMAX"), s.YMAX, row);
    if (!read) {
        ErrorBox::inform(prefix(), RuntimeError::standard(RuntimeError::InvalidCall), QStringLiteral("Skalen"));
        return;
    }

    // The data and limits are shifted by the origin offsets. If a checked subtraction fails, the
    // step reports it and SKALEN stops.
    if (!trap.step([&] {
            for (float& x : xs)
                x = checked::sub(x, EXMOD_);
            for (float& y : ys)
                y = checked::sub(y, EYMOD_);
            s.XMIN = checked::sub(s.XMIN, EXMOD_);
            s.XMAX = checked::sub(s.XMAX, EXMOD_);
            s.YMIN = checked::sub(s.YMIN, EYMOD_);
            s.YMAX = checked::sub(s.YMAX, EYMOD_);
        }))
        return;

    // Axes are reset so that an axis with an empty range table has no ticks left from an earlier
    // call.
    xAxis_ = Axis();
    yAxis_ = Axis();
    const auto divideX = [&](std::int16_t nr, std::int16_t autoMin, std::int16_t autoMax) {
        ACHSENTEILUNG(nr, autoMin, autoMax, ESKTX_, xs, s.XMIN, s.XMAX, xAxis_, ELXMIN_, ELXDIFF_, ELXIT_, ELXGIT_,
                      ELXZL_);
    };
    const auto divideY = [&](std::int16_t nr, std::int16_t autoMin, std::int16_t autoMax) {
        ACHSENTEILUNG(nr, autoMin, autoMax, ESKTY_, ys, s.YMIN, s.YMAX, yAxis_, ELYMIN_, ELYDIFF_, ELYIT_, ELYGIT_,
                      ELYZL_);
    };
    if (!ELXMIN_.empty() && !trap.step([&] { divideX(NR, EBOXMIN_, EBOXMAX_); }))
        return;
    if (!ELYMIN_.empty() && !trap.step([&] { divideY(NR, EBOYMIN_, EBOYMAX_); }))
        return;

    // Equal scales: the derived range fills the other side of the plot area.
    if (EXYIT_ == 1 || EXYIT_ == 2) {
        // Equal scales: with a plot area 100 wide and 50 high and X spanning 20, YMAX becomes YMIN
        // + 10. The axis is then divided again with no automatic limits, which on a linear axis
        // can widen the maximum to a table span.
        const float width = ELX_ - s.RL - s.RR;
        const float height = ELY_ - s.RO - s.RU;
        if (width <= 0 || height <= 0) {
            scalesUsable();
            return;
        }
        if (!trap.step([&] {
                if (EXYIT_ == 1) {
                    s.YMAX = s.YMIN + (s.XMAX - s.XMIN) * height / width;
                    divideY(0, 0, 0);
                } else {
                    s.XMAX = (s.YMAX - s.YMIN) * width / height + s.XMIN;
                    divideX(0, 0, 0);
                }
            }))
            return;
    }

    // Only limits flagged as automatic (-1) are written back, with the shift added again so the
    // table keeps unshifted values.
    const auto store = [&](std::int16_t flag, const char* column, float value, float shift) {
        if (flag == -1)
            g0.DVTS(QString::fromLatin1(column), value + shift, row);
    };
    store(EBOXMIN_, "XMIN", s.XMIN, EXMOD_);
    store(EBOXMAX_, "XMAX", s.XMAX, EXMOD_);
    store(EBOYMIN_, "YMIN", s.YMIN, EYMOD_);
    store(EBOYMAX_, "YMAX", s.YMAX, EYMOD_);
    if (NR == 1 || NR == 2)
        return;

    // Logarithms are taken only after storing, so G0 keeps linear limits.
    if (ESKTX_ == 1) {
        s.XMIN = LOG10(s.XMIN);
        s.XMAX = LOG10(s.XMAX);
    }
    if (ESKTY_ == 1) {
        s.YMIN = LOG10(s.YMIN);
        s.YMAX = LOG10(s.YMAX);
    }
    if (!(g0.DTVS(QStringLiteral("MYMX"), s.MYMX, row) && g0.DTVS(QStringLiteral("MX"), s.MX, row)
          && g0.DTVS(QStringLiteral("MY"), s.MY, row))) {
        ErrorBox::inform(prefix(), RuntimeError::standard(RuntimeError::InvalidCall), QStringLiteral("Skalen"));
        return;
    }
    // MASSSTAB divides by the plot area's width and height, so it runs only when both are
    // positive. Scales it computes are saved to G0.
    if (s.MX == 0 || s.MY == 0) {
        if (ELX_ - s.RL - s.RR <= 0 || ELY_ - s.RO - s.RU <= 0) {
            scalesUsable();
            return;
        }
        MASSSTAB();
        g0.DVTS(QStringLiteral("MX"), s.MX, row);
        g0.DVTS(QStringLiteral("MY"), s.MY, row);
    }
    // A scale of 0 or a plot area of no size maps nothing: the one report,
    // and nothing further is drawn.
    if (!scalesUsable())
        return;

    // The bars set XSHIFT and YSHIFT. Notes and axes are drawn only while neither bar is shown,
    // but stored objects are always drawn.
    scroll(EXBALKEN_, true, s.XSHIFT);
    scroll(EYBALKEN_, false, s.YSHIFT);

    const bool barShown = (EXBALKEN_ && EXBALKEN_->visible()) || (EYBALKEN_ && EYBALKEN_->visible());
    if (!barShown) {
        notes();
        axes(xAxis_, yAxis_);
    }
    storedObjects();
}

bool clsGRAFIK::scalesUsable()
{
    const PlotSettings& s = plot_;
    // Returns true only when both scales are nonzero, the plot area has size, and no refusal has
    // been recorded. refuseScale is called only while scaleRefused_ is false.
    if (s.MX != 0 && s.MY != 0 && ELX_ - s.RL - s.RR > 0 && ELY_ - s.RO - s.RU > 0 && !scaleRefused_)
        return true;
    if (!scaleRefused_)
        refuseScale();
    return false;
}

void clsGRAFIK::ACHSENTEILUNG(std::int16_t NR, std::int16_t autoMin, std::int16_t autoMax, std::int16_t scaleType,
                              const std::vector<float>& data, float& minimum, float& maximum, Axis& axis,
                              const std::vector<float>& mins, const std::vector<float>& diffs,
                              const std::vector<float>& its, const std::vector<float>& gits,
                              const std::vector<float>& zls)
{
    // NR 1 or -1 starts an automatic limit from the data alone. Otherwise the stored limit is kept
    // unless the data go past it.
    const bool fromData = NR == 1 || NR == -1;
    if (autoMin == -1) {
        if (fromData)
            minimum = data.front();
        for (const float d : data)
            if (d < minimum)
                minimum = d;
    }
    if (autoMax == -1) {
        if (fromData)
            maximum = data.front();
        for (const float d : data)
            if (d > maximum)
                maximum = d;
    }
    // mins must hold at least one entry. Limits outside its first and last entries are clamped to
    // them.
    const float lowest = entry(mins, 0);
    const float highest = entry(mins, mins.size() - 1);

    if (scaleType != 1) {
        if (autoMin == -1)
            minimum = minimum < lowest ? lowest : snapDown(mins, minimum);
        if (autoMax == -1)
            maximum = maximum > highest ? highest : snapUp(mins, maximum);
        // On a linear axis the span is clamped to the diffs table and raised to the first entry at
        // or above it. With diffs {1, 2, 5, 10} a span of 3.2 becomes 5, at k = 2, and k also
        // picks the counts of intervals, grid lines and labels.
        float span = maximum - minimum;
        const float first = entry(diffs, 0);
        const float last = entry(diffs, diffs.size() - 1);
        if (span <= first)
            span = first;
        else if (span >= last)
            span = last;
        std::size_t k = 0;
        while (k + 1 < diffs.size() && span > diffs[k])
            ++k;
        span = diffs[k];
        // NR 1 or 2 keep the snapped maximum. Other values set the maximum so the range is exactly
        // the chosen span.
        if (NR != 1 && NR != 2)
            maximum = minimum + span;
        axis.grids = count(entry(gits, k));
        axis.labels = count(entry(zls, k));
        axis.intervals = count(entry(its, k));
        axis.ticks.assign(static_cast<std::size_t>(std::max<int>(axis.intervals, 0)) + 1, minimum);
        const float step = checked::div(span, static_cast<float>(axis.intervals));
        for (std::size_t j = 1; j < axis.ticks.size(); ++j)
            axis.ticks[j] = axis.ticks[j - 1] + step;
        return;
    }

    // snapped records that the maximum was clamped to the table's top. In that case limits given
    // by the caller are not snapped again.
    bool snapped = false;
    if (autoMin == -1)
        minimum = minimum < lowest ? lowest : snapDown(mins, minimum);
    if (autoMax == -1) {
        if (maximum > highest) {
            maximum = highest;
            snapped = true;
        } else {
            maximum = snapUp(mins, maximum);
        }
    }
    if (!snapped) {
        if (autoMin != -1)
            minimum = snapDown(mins, minimum);
        if (autoMax != -1)
            maximum = snapUp(mins, maximum);
    }

    // e0 is the first exponent from −20 up to 10 with 10^e0 above the minimum. For a minimum of 3
    // it is 1.
    int e0 = -20;
    while (e0 < 10 && !(power10(e0) > minimum))
        ++e0;
    // The decades from e0 up to the maximum: log10(minimum), e0, ...,
    // log10(maximum).
    const auto decades = [&] {
        // For minimum 3 and maximum 500 this gives log10(3), 1, 2 and log10(500).
        std::vector<float> values{LOG10(minimum)};
        for (int e = e0; e < e0 + 10 && power10(e) <= maximum; ++e)
            values.push_back(static_cast<float>(e));
        values.push_back(LOG10(maximum));
        return values;
    };
    const std::int16_t setting = count(entry(its, 0));
    // A setting of 1 gives ticks at each decade. A setting of 10 gives ticks at each mantissa. Any
    // other setting fills only the first tick and leaves the rest at 0.
    if (setting == 1) {
        axis.ticks = decades();
    } else if (setting == 10) {
        // For minimum 3 and maximum 500: m0 = 3, e1 = 2 and m1 = 5. The ticks run 0 + log10 4..9,
        // then decade 1 in full, then 2 + log10 1..4, and end at log10(500).
        int m0 = 1;
        while (m0 <= 9 && !(static_cast<float>(m0) * power10(e0 - 1) >= minimum))
            ++m0;
        int e1 = e0;
        for (int e = e0; e <= 10; ++e)
            if (power10(e) <= maximum)
                e1 = e;
        int m1 = 1;
        while (m1 <= 9 && !(static_cast<float>(m1) * power10(e1) >= maximum))
            ++m1;
        axis.ticks = {LOG10(minimum)};
        for (int m = m0 + 1; m <= 9; ++m)
            axis.ticks.push_back(static_cast<float>(e0 - 1) + LOG10(static_cast<float>(m)));
        for (int e = e0; e < e1; ++e)
            for (int j = 0; j <= 9; ++j)
                axis.ticks.push_back(static_cast<float>(e) + LOG10(static_cast<float>(j)));
        for (int m = 1; m < m1; ++m)
            axis.ticks.push_back(static_cast<float>(e1) + LOG10(static_cast<float>(m)));
        axis.ticks.push_back(LOG10(maximum));
    } else {
        axis.ticks.assign(static_cast<std::size_t>(std::max<int>(setting, 0)) + 1, 0);
        axis.ticks[0] = LOG10(minimum);
    }
    // For a log axis the interval count follows the ticks actually produced, not the table.
    axis.intervals = static_cast<std::int16_t>(axis.ticks.size() - 1);
    axis.grids = count(entry(gits, 0));
    // Log grid lines copy the ticks when the grid setting equals the tick setting. With mantissa
    // ticks and a grid setting of 1 they fall on the decades.
    if (setting == axis.grids)
        axis.logGrid = axis.ticks;
    else if (setting == 10 && axis.grids == 1)
        axis.logGrid = decades();
    axis.labels = count(entry(zls, 0));
}

void clsGRAFIK::MASSSTAB()
{
    PlotSettings& s = plot_;
    // A scale is data units per plot length. A range of 200 over a width of 100 gives MX = 2.
    if (s.MX == 0)
        s.MX = (s.XMAX - s.XMIN) / (ELX_ - s.RL - s.RR);
    if (s.MY == 0)
        s.MY = (s.YMAX - s.YMIN) / (ELY_ - s.RO - s.RU);
    // A positive MYMX ties the two scales together by rescaling the smaller of MX and MY to match
    // the larger. With MYMX 1, both take the larger scale.
    if (s.MYMX > 0) {
        if (s.MX > s.MY)
            s.MY = s.MYMX * s.MX;
        else
            s.MX = s.MY / s.MYMX;
    }
}

clsGRAFIK::Rollbereich clsGRAFIK::rollbereich(bool horizontal) const
{
    const PlotSettings& s = plot_;
    // Returns the visible length (with 1 % added), the length the data need at the current scale,
    // and the two margins.
    if (horizontal)
        return {ELX_ * 1.01f - s.RL - s.RR, (s.XMAX - s.XMIN) / s.MX, s.RL + s.RR};
    return {ELY_ * 1.01f - s.RO - s.RU, (s.YMAX - s.YMIN) / s.MY, s.RO + s.RU};
}

void clsGRAFIK::ZEIGEN(float X, float Y, float ABSTAND)
{
    float XP = 0, YP = 0;
    if (!KOORDTRANS(X, Y, XP, YP))
        return;
    const PlotSettings& s = plot_;
    // The shift that moves the point from where it is drawn now to the
    // target, as the bar's share of its far end.
    const auto bewegen = [&](ScrollBar* bar, bool horizontal, float jetzt, float ziel, float verschiebung) {
        const float weiteste = rollbereich(horizontal).weitesteVerschiebung();
        // Only a shown bar moves, and only when its far-end shift is negative.
        if (!bar || !bar->visible() || !(weiteste < 0))
            return;
        // The share of the far-end shift is clamped to 0..1 and scaled to the bar's range of
        // 0..10000.
        const double anteil = (verschiebung + ziel - jetzt) / weiteste;
        bar->setValue(static_cast<int>(vb::roundHalfEven(std::clamp(anteil, 0.0, 1.0) * 10000)));
    };
    bewegen(EXBALKEN_, true, XP, EXDL_ + s.RL + ABSTAND, s.XSHIFT);
    bewegen(EYBALKEN_, false, YP, EYDO_ + s.RO + ABSTAND, s.YSHIFT);
}

void clsGRAFIK::scroll(ScrollBar* bar, bool horizontal, float& shift)
{
    if (!bar)
        return;
    const auto [visible, needed, margins] = rollbereich(horizontal);
    Device& device = boundDevice(EOBJEKT_);
    if (device.kind() == Device::Kind::Picture) {
        // On a picture, a range that fits hides the bar and sets it to 0. Otherwise the bar is
        // placed along the edge, 5 mm thick.
        if (visible > needed) {
            bar->setValue(0);
            bar->setVisible(false);
        } else {
            const double width = device.scaleWidth().millimetres();
            const double height = device.scaleHeight().millimetres();
            if (horizontal)
                bar->place(Length::millimetres(0), Length::millimetres(height - 5), Length::millimetres(width - 5),
                           Length::millimetres(5));
            else
                bar->place(Length::millimetres(width - 5), Length::millimetres(0), Length::millimetres(5),
                           Length::millimetres(height - 5));
            bar->setRange(0, 10000);
            // The large step is the visible share of the needed length. With 150 visible of 200
            // needed it is 7500, and the small step is 150.
            const double large = vb::roundHalfEven((1 - (needed - visible) / needed) * 10000);
            bar->setSteps(static_cast<int>(large), static_cast<int>(vb::roundHalfEven(large / 50)));
            bar->setVisible(true);
        }
        // A bar at 0 means no shift.
        if (bar->value() == 0) {
            shift = 0;
            return;
        }
    }
    // The shift is the bar's share, rounded to 3 places, times (visible − needed − margins). A bar
    // at 5000 gives half that distance. On other device kinds the bar is not placed, and its
    // current value is used as it is.
    shift = static_cast<float>(vb::roundHalfEven(bar->value() / 10000.0, 3)) * (visible - needed - margins);
}

void clsGRAFIK::notes()
{
    const PlotSettings& s = plot_;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!KOORDTRANS(s.XMIN + EXMOD_, s.YMIN + EYMOD_, x1, y1) || !KOORDTRANS(s.XMAX + EXMOD_, s.YMAX + EYMOD_, x2, y2))
        return;
    // OX and OY choose which mapped corner counts as right and bottom.
    const float right = s.OX == 1 ? x2 : x1;
    const float bottom = s.OY == 1 ? y1 : y2;
    Device& device = boundDevice(EOBJEKT_);
    DeviceFont font = device.drawFont();
    const double size = font.size;
    // The notes are set at size 7. The old size is restored on the normal exit.
    font.size = 7;
    device.setDrawFont(font);
    markup_.resize(7);
    // The notes are written only when both orientations are exactly ±1.
    const bool directed = (s.OX == 1 || s.OX == -1) && (s.OY == 1 || s.OY == -1);
    if (EYMOD_ != 0 && directed) {
        QString note = QStringLiteral("y = y' + ") + vb::Format(EYMOD_, QStringLiteral("#0.00"));
        TEXT(right - 0.5f, bottom - 0.5f, note, 0, 0, 2, 2);
    }
    // When both notes appear, the x note is moved by 3.5 so it does not cover the y note.
    const float offset = EYMOD_ != 0 ? 3.5f : 0;
    if (EXMOD_ != 0 && directed) {
        QString note = QStringLiteral("x = x' + ") + vb::Format(EXMOD_, QStringLiteral("#0.00"));
        TEXT(right - 0.5f, bottom - offset, note, 0, 0, 2, 2);
    }
    font.size = size;
    device.setDrawFont(font);
    markup_.resize(size);
}
