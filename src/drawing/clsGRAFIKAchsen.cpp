// The axes, grid and labels of the plot frame and the drawing objects
// stored for a picture.
#include "clsGRAFIK.h"

#include "Colour.h"
#include "Device.h"
#include "clsDATEN.h"
#include "vb.h"

#include <algorithm>

namespace {

// The next grid or label index: the interval count shared out, rounded.
int nextIndex(int intervals, int count, int index)
{
    // Rounds the shared-out step plus the current index. For example, 10 intervals and 3 grid
    // lines give 3.33 → 3, then 6.33 → 6, then 9.33 → 9. With 10 and 5 the indices run 2, 4, 6, 8,
    // 10.
    return static_cast<int>(vb::roundHalfEven(static_cast<float>(intervals) / static_cast<float>(count) + static_cast<float>(index)));
}

// The label of a logarithmic position: its value, without a trailing
// decimal separator.
QString logLabel(float position, const QString& format)
{
    // The position is an exponent of ten, so position 2 is formatted as the value 100.
    QString text = vb::Format(std::pow(10.0, static_cast<double>(position)), format);
    // A format can leave the user locale's decimal separator at the end with no digits after it.
    // That lone separator is cut off.
    if (text.endsWith(vb::userLocale().decimalPoint()))
        text.chop(1);
    return text;
}

// A stored colour: a palette number, black for any other.
std::int32_t paletteOrBlack(std::int32_t number)
{
    // Only numbers 0 to 15 go through colour::QBColor. Negative or larger stored numbers all give
    // 0.
    return number >= 0 && number <= 15 ? colour::QBColor(number) : 0;
}

} // namespace

// Maps the plot's minimum and maximum corners to device coordinates, then draws the x axis and the
// y axis separately. Each axis draws its line, its ticks, optional grid lines and labels, and its
// title.
void clsGRAFIK::axes(const Axis& x, const Axis& y)
{
    const PlotSettings& s = plot_;
    float xa = 0, ya = 0, xb = 0, yb = 0;
    // If either corner fails to transform, nothing at all is drawn.
    if (!KOORDTRANS(s.XMIN + EXMOD_, s.YMIN + EYMOD_, xa, ya) || !KOORDTRANS(s.XMAX + EXMOD_, s.YMAX + EYMOD_, xb, yb))
        return;
    // Taking min and max gives the frame edges whichever way KOORDTRANS orients the axes.
    const float left = std::min(xa, xb);
    const float right = std::max(xa, xb);
    const float top = std::min(ya, yb);
    const float bottom = std::max(ya, yb);

    // The sign of EAXEX_ picks the side: positive uses the bottom edge with t = +1, negative uses
    // the top edge with t = -1. A magnitude of 2 or more also shifts the axis, so 5 gives bottom +
    // 5 and -3 gives top - 3, each moving outward from the frame.
    if (EAXEX_ != 0) {
        const float t = EAXEX_ > 0 ? 1.0f : -1.0f;
        const std::int16_t ARY = EAXEX_ > 0 ? 0 : 2;
        float axisY = EAXEX_ > 0 ? bottom : top;
        if (EAXEX_ >= 2 || EAXEX_ <= -2)
            axisY += static_cast<float>(EAXEX_);
        LINIE(left, axisY, right, axisY, std::nullopt, 1);
        int gridIndex = 0, labelIndex = 0;
        std::size_t j = 0, k = 0;
        // The loop stops at whichever comes first, the interval count or the end of ticks, so a
        // short tick vector is never read past its end.
        for (int i = 0; i <= x.intervals && i < static_cast<int>(x.ticks.size()); ++i) {
            float tickX = 0, unused = 0;
            // A single failed tick transform ends the whole method. The rest of this axis, its
            // title and the entire y axis are then skipped.
            if (!KOORDTRANS(x.ticks[static_cast<std::size_t>(i)] + EXMOD_, s.YMIN + EYMOD_, tickX, unused))
                return;
            // The tick mark is 1.5 units long and points outward, in the direction given by t.
            LINIE(tickX, axisY, tickX, axisY + 1.5f * t, std::nullopt, 1);
            if (ESKTX_ != 1) {
                // gridIndex and labelIndex start at 0, so the first tick always gets a grid line
                // or label when the count is non-zero. Later ones go only at the indices nextIndex
                // yields.
                if (i == gridIndex && x.grids != 0) {
                    LINIE(tickX, bottom, tickX, top, std::nullopt, 1);
                    gridIndex = nextIndex(x.intervals, x.grids, gridIndex);
                }
                if (i == labelIndex && x.labels != 0) {
                    QString label = vb::Format(x.ticks[static_cast<std::size_t>(i)], ESKZX_);
                    TEXT(tickX, axisY + 2 * t, label, 0, 0, 1, ARY);
                    labelIndex = nextIndex(x.intervals, x.labels, labelIndex);
                }
            } else {
                // The logarithmic branch uses its own counters, consuming one logGrid entry per
                // loop pass. Entries beyond the pass count are never drawn. A failed transform
                // skips that grid line but still advances j.
                if (j < x.logGrid.size() && x.grids != 0) {
                    float gridX = 0;
                    if (KOORDTRANS(x.logGrid[j] + EXMOD_, s.YMIN + EYMOD_, gridX, unused))
                        LINIE(gridX, bottom, gridX, top, std::nullopt, 1);
                    ++j;
                }
                // Logarithmic labels appear only when the label count equals the grid count.
                if (k < x.logGrid.size() && x.labels != 0 && x.labels == x.grids) {
                    float labelX = 0;
                    QString label = logLabel(x.logGrid[k], ESKZX_);
                    if (KOORDTRANS(x.logGrid[k] + EXMOD_, s.YMIN + EYMOD_, labelX, unused))
                        TEXT(labelX, axisY + 2 * t, label, 0, 0, 1, ARY);
                    ++k;
                }
            }
        }
        // The title sits 6 units out from the axis when there are several labels or a logarithmic
        // scale, and 2 units out otherwise.
        const float d = x.labels > 1 || ESKTX_ == 1 ? 6.0f : 2.0f;
        QString title = ETEXTX_;
        TEXT(left + (right - left) / 2, axisY + t * d, title, 0, 0, 1, ARY);
    }

    if (EAXEY_ != 0) {
        // Here a positive EAXEY_ uses the left edge with t = -1, so ticks and labels point left. A
        // magnitude of 2 or more shifts the axis outward, so 4 gives left - 4 and -4 gives right +
        // 4.
        const float t = EAXEY_ > 0 ? -1.0f : 1.0f;
        const std::int16_t ARY = EAXEY_ > 0 ? 2 : 0;
        float axisX = EAXEY_ > 0 ? left : right;
        if (EAXEY_ >= 2 || EAXEY_ <= -2)
            axisX -= static_cast<float>(EAXEY_);
        LINIE(axisX, bottom, axisX, top, std::nullopt, 1);
        int gridIndex = 0, labelIndex = 0;
        std::size_t j = 0, k = 0;
        for (int i = 0; i <= y.intervals && i < static_cast<int>(y.ticks.size()); ++i) {
            float tickY = 0, unused = 0;
            // Only the device y of the tick is kept; its x comes from XMIN and is discarded.
            if (!KOORDTRANS(s.XMIN + EXMOD_, y.ticks[static_cast<std::size_t>(i)] + EYMOD_, unused, tickY))
                return;
            LINIE(axisX, tickY, axisX + 1.5f * t, tickY, std::nullopt, 1);
            if (ESKTY_ != 1) {
                if (i == gridIndex && y.grids != 0) {
                    LINIE(left, tickY, right, tickY, std::nullopt, 1);
                    gridIndex = nextIndex(y.intervals, y.grids, gridIndex);
                }
                if (i == labelIndex && y.labels != 0) {
                    QString label = vb::Format(y.ticks[static_cast<std::size_t>(i)], ESKZY_);
                    // Y labels are drawn with an angle argument of 90, where the x labels pass 0.
                    TEXT(axisX + 2 * t, tickY, label, 0, 90, 1, ARY);
                    labelIndex = nextIndex(y.intervals, y.labels, labelIndex);
                }
            } else {
                if (j < y.logGrid.size() && y.grids != 0) {
                    float gridY = 0;
                    if (KOORDTRANS(s.XMIN + EXMOD_, y.logGrid[j] + EYMOD_, unused, gridY))
                        LINIE(left, gridY, right, gridY, std::nullopt, 1);
                    ++j;
                }
                if (k < y.logGrid.size() && y.labels != 0 && y.labels == y.grids) {
                    float labelY = 0;
                    QString label = logLabel(y.logGrid[k], ESKZY_);
                    if (KOORDTRANS(s.XMIN + EXMOD_, y.logGrid[k] + EYMOD_, unused, labelY))
                        TEXT(axisX + 2 * t, labelY, label, 0, 90, 1, ARY);
                    ++k;
                }
            }
        }
        const float d = y.labels > 1 || ESKTY_ == 1 ? 6.0f : 2.0f;
        QString title = ETEXTY_;
        TEXT(axisX + t * d, top + (bottom - top) / 2, title, 0, 90, 1, ARY);
    }
}

// Reads the objects stored for picture EIDOBJEKT_ from table G1, then G2_1 with its points in
// G2_2, then G3. Each group is drawn in order, and font or line settings are reset after it.
void clsGRAFIK::storedObjects()
{
    const Variant picture(EIDOBJEKT_);
    const Variant zero(static_cast<std::int16_t>(0));
    // The running numbers of a table's objects of this picture.
    const auto objects = [&](clsDATEN& table) {
        // Of the three outputs of INDEX, only the third is used: as the count for a loop that
        // reads running numbers 1 through that count.
        std::int16_t first = 0, last = 0, number = 0;
        table.INDEX(first, last, number,
                    SPI{QStringLiteral("IDOBJEKT"), picture, QStringLiteral("KEN"), zero, QStringLiteral("LFDNR")});
        return number;
    };
    // Builds the same filter as the counting query, extended with the running number i.
    const auto keyOf = [&](std::int16_t i) {
        return SPI{QStringLiteral("IDOBJEKT"), picture, QStringLiteral("KEN"), zero, QStringLiteral("LFDNR"),
                   Variant(i)};
    };

    clsDATEN texts;
    texts.ETABELLE(QStringLiteral("G1"));
    texts.ESPIDW(EID_);
    QString SA, TXT;
    std::int16_t SG = 0, WI = 0, ARX = 0, ARY = 0;
    bool SF = false, SU = false, SK = false;
    std::int32_t FB = 0;
    float XP = 0, YP = 0;
    const std::int16_t textCount = objects(texts);
    for (std::int16_t i = 1; i <= textCount; ++i) {
        const SPI key = keyOf(i);
        texts.DTVT(QStringLiteral("SA"), SA, key);
        texts.DTVI(QStringLiteral("SG"), SG, key);
        texts.DTVB(QStringLiteral("SF"), SF, key);
        texts.DTVB(QStringLiteral("SU"), SU, key);
        texts.DTVB(QStringLiteral("SK"), SK, key);
        texts.DTVL(QStringLiteral("FB"), FB, key);
        // Font settings are applied for each text before it is drawn. The stored colour passes
        // through paletteOrBlack.
        SCHRIFTEINSTELLUNGEN(SA, SG, SF, SU, SK, paletteOrBlack(FB));
        texts.DTVS(QStringLiteral("XP"), XP, key);
        texts.DTVS(QStringLiteral("YP"), YP, key);
        texts.DTVT(QStringLiteral("TXT"), TXT, key);
        texts.DTVI(QStringLiteral("WI"), WI, key);
        texts.DTVI(QStringLiteral("ARX"), ARX, key);
        texts.DTVI(QStringLiteral("ARY"), ARY, key);
        TEXT(XP, YP, TXT, 1, WI, ARX, ARY);
    }
    // Resets the font settings so the last text's style does not carry over to later drawing.
    SCHRIFTEINSTELLUNGEN(QString(), 0, 0, 0, 0, 0);

    clsDATEN lines;
    lines.ETABELLE(QStringLiteral("G2_1"));
    lines.ESPIDW(EID_);
    clsDATEN points;
    points.ETABELLE(QStringLiteral("G2_2"));
    points.ESPIDW(EID_);
    points.ESPK1(QStringLiteral("KEN"));
    points.ESPK1W(QStringLiteral("W"));
    std::int16_t LA = 0, PSTYP = 0, PSIT = 0, PNR = 0, LAGETEXT = 0, LAGEPFEIL = 0;
    float LB = 0;
    const std::int16_t lineCount = objects(lines);
    for (std::int16_t i = 1; i <= lineCount; ++i) {
        const SPI key = keyOf(i);
        lines.DTVT(QStringLiteral("TXT"), TXT, key);
        lines.DTVI(QStringLiteral("LA"), LA, key);
        lines.DTVL(QStringLiteral("FB"), FB, key);
        lines.DTVS(QStringLiteral("LB"), LB, key);
        lines.DTVI(QStringLiteral("PSTYP"), PSTYP, key);
        lines.DTVI(QStringLiteral("PSIT"), PSIT, key);
        lines.DTVI(QStringLiteral("PNR"), PNR, key);
        lines.DTVI(QStringLiteral("LAGETEXT"), LAGETEXT, key);
        lines.DTVI(QStringLiteral("LAGEPFEIL"), LAGEPFEIL, key);
        // The points in the order of their numbers: a gap in the numbering
        // joins the neighbours on either side.
        const SPI pointKey{QStringLiteral("IDOBJEKT"), picture, QStringLiteral("LFDNR"), Variant(i),
                           QStringLiteral("PKTNR")};
        std::int16_t first = 0, lastNumber = 0, m = 0;
        // m is the point count for line i. A line with no points is skipped before its line
        // settings are applied.
        points.INDEX(first, lastNumber, m, pointKey);
        if (m <= 0)
            continue;
        // Both vectors are sized to the point count before DTVSF fills them.
        std::vector<float> X(static_cast<std::size_t>(m)), Y(static_cast<std::size_t>(m));
        // If either coordinate set fails to read, that line is skipped.
        if (!points.DTVSF(QStringLiteral("PX"), X, pointKey) || !points.DTVSF(QStringLiteral("PY"), Y, pointKey))
            continue;
        // A local copy is passed, so whatever LINIENEINSTELLUNGEN does with its width argument
        // leaves LB unchanged.
        float width = LB;
        LINIENEINSTELLUNGEN(LA, width, paletteOrBlack(FB));
        POLYGON(X, Y, PSIT, PSTYP, PNR, TXT, LAGETEXT, LAGEPFEIL, 0);
    }
    float thin = 0;
    // Resets line settings to zeros before the arcs, and again after them.
    LINIENEINSTELLUNGEN(0, thin, 0);

    clsDATEN arcs;
    arcs.ETABELLE(QStringLiteral("G3"));
    arcs.ESPIDW(EID_);
    float MPX = 0, MPY = 0, AL1 = 0, AL2 = 0, R = 0;
    const std::int16_t arcCount = objects(arcs);
    for (std::int16_t i = 1; i <= arcCount; ++i) {
        const SPI key = keyOf(i);
        arcs.DTVI(QStringLiteral("LA"), LA, key);
        arcs.DTVL(QStringLiteral("FB"), FB, key);
        arcs.DTVS(QStringLiteral("LB"), LB, key);
        float width = LB;
        LINIENEINSTELLUNGEN(LA, width, paletteOrBlack(FB));
        arcs.DTVS(QStringLiteral("MPX"), MPX, key);
        arcs.DTVS(QStringLiteral("MPY"), MPY, key);
        arcs.DTVS(QStringLiteral("AL1"), AL1, key);
        arcs.DTVS(QStringLiteral("AL2"), AL2, key);
        arcs.DTVS(QStringLiteral("R"), R, key);
        arcs.DTVI(QStringLiteral("LAGEPFEIL"), LAGEPFEIL, key);
        // Stored angles are multiplied by kDegree. The end goes through a variable because KREIS
        // takes AL2 by reference and turns a stored 0 into a full circle.
        float end = AL2 * kDegree;
        KREIS(MPX, MPY, R, AL1 * kDegree, end, LAGEPFEIL, 0);
    }
    thin = 0;
    LINIENEINSTELLUNGEN(0, thin, 0);
}
