#include "clsTABELLE.h"

#include "Checked.h"
#include "Colour.h"
#include "Device.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "Markup.h"
#include "ScrollBar.h"
#include "vb.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString kPrefix = QStringLiteral("Fehler in clsTABELLE, Nr. ");
// What a cell's text keeps clear of the rules on either side, so that a
// rule never reads as the minus of a number: nearly three pixels of the
// screen, of which one stays clear after the screen has put the rule and
// the text on whole pixels.
constexpr float kClearance = 0.75f;
// How often a text's scale is taken down by its width at the scale before:
// its width follows the scale all but in step, so that the second step
// leaves no more than a rounding.
constexpr int kFittingSteps = 4;
// What a statistic shows that cannot be formed.
const QString kNone = QStringLiteral("-");

// Element i of a list; a list too short for it gives an empty element,
// which counts as 0 and as no format.
Variant element(const std::vector<Variant>& list, int i)
{
    return i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : Variant();
}

// The text of a cell: the value formatted with a number pattern, or its
// plain text when there is no pattern or the value is no number.
QString cellText(const Variant& value, const QString& format)
{
    if (value.isEmpty() || value.isNull())
        return {};
    if (format.isEmpty() || !vb::IsNumeric(value))
        return value.text();
    return vb::Format(value.toDouble(), format);
}

} // namespace

void clsTABELLE::EOBJEKT(Device* device)
{
    EOBJEKT_ = device;
    PIXELX_ = static_cast<float>(boundDevice(device).pixelsPerMillimetre());
    SCHRIFTEINSTELLUNGEN(QString(), 0, false, false, false, 0);
}

void clsTABELLE::ELSB(const std::vector<Variant>& widths)
{
    ELSB_ = widths;
    const std::size_t columns = widths.size();
    ELGITLEER_.assign(std::max<std::size_t>(columns, 2) - 1, Variant());
    ELGIT_.assign(columns, Variant());
    ELMW_.assign(columns, Variant());
}

void clsTABELLE::LINIENEINSTELLUNGEN(std::int16_t LINIENART, float LINIENBREITE, std::int32_t FARBE)
{
    ErrorTrap trap(kPrefix, QStringLiteral("Linieneinstellungen"));
    trap.step([&] {
        Device& target = boundDevice(EOBJEKT_);
        target.setPen(LINIENART, LINIENBREITE == 0 ? 1 : checked::mul(LINIENBREITE, PIXELX_));
        target.setForeColor(FARBE); // 0 is black
    });
}

void clsTABELLE::SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART, std::int16_t SCHRIFTGROESSE, bool FETT,
                                      bool UNTERSTRICHEN, bool KURSIV, std::int32_t FARBE)
{
    ErrorTrap trap(kPrefix, QStringLiteral("Schrifteinstellungen"));
    trap.step([&] {
        markup_.setFont(boundDevice(EOBJEKT_), SCHRIFTART, SCHRIFTGROESSE, FETT, UNTERSTRICHEN, KURSIV, FARBE);
    });
}

void clsTABELLE::TABELLE(VbArray2<Variant>& X, std::int16_t POSITION)
{
    Device& target = boundDevice(EOBJEKT_);
    if (!ELSB_) {
        Dialogs::current().msgBox(QStringLiteral("Angabe der Spaltenbreiten in Objekt ") + target.name()
                                      + QStringLiteral(" fehlt !"),
                                  Dialogs::OKOnly, Dialogs::Exclamation, QStringLiteral("Tabelle"));
        return;
    }
    const int n = std::min(static_cast<int>(ELSB_->size()), X.UBound(1) + 1);
    float width = 0;
    for (int i = 0; i < n; ++i)
        width = checked::add(width, element(*ELSB_, i).toSingle());
    BREITE_ = width;
    const int m = X.UBound(2) + 1;
    if (EZH_ <= 0)
        EZH_ = static_cast<float>(target.textHeight());

    if (POSITION == 1)
        body(X, n, m);
    else if (POSITION == 2)
        statistics(X, n, m);
    else
        header(X, n, m);
}

void clsTABELLE::header(const VbArray2<Variant>& X, int n, int m)
{
    Device& target = *EOBJEKT_;
    const float y0 = EYDO_ + ERO_;
    const float p = EZH_ * EZA_;
    HKOPF_ = 2 * ERZ_ + EZH_ + static_cast<float>(m - 1) * p;
    frame(target, y0, HKOPF_);
    for (int i = 0; i + 1 < n; ++i) {
        const double merged = element(ELGITLEER_, i).toDouble();
        if (merged == 0)
            gapLine(target, i, y0, y0 + HKOPF_);
        else if (merged != m)
            gapLine(target, i, y0 + ERZ_ + static_cast<float>(merged) * EZH_ + 1, y0 + HKOPF_);
    }
    for (int r = 0; r < m; ++r) {
        const float y = y0 + ERZ_ + EZH_ + static_cast<float>(r) * p;
        // A cell takes in the columns after it across every gap that is
        // merged in this row, and shows its first column's title.
        for (int c = 0; c < n;) {
            int last = c;
            float w = element(*ELSB_, c).toSingle();
            while (last + 1 < n && element(ELGITLEER_, last).toDouble() > r) {
                ++last;
                w += element(*ELSB_, last).toSingle();
            }
            TEXT(columnLeft(c) + w / 2, y - 1.5f, X(c, r), 1, 1);
            c = last + 1;
        }
    }
}

void clsTABELLE::body(const VbArray2<Variant>& X, int n, int m)
{
    Device& target = *EOBJEKT_;
    const float y0 = EYDO_ + ERO_;
    const float p = EZH_ * EZA_;
    if (!EYBALKEN_) {
        EEZ_ = 0;
        ELZ_ = vb::CInt(m - 1);
        HZEILEN_ = 2 * ERZ_ + EZH_ + static_cast<float>(m - 1) * p;
    } else if (target.kind() == Device::Kind::Picture) {
        pictureWindow(m, p);
    } else {
        // On paper as many rows as the screen's window holds: those that fit
        // above the picture's bottom margin, where the scroll bar ends. They
        // start where the printing asks, or else where the screen's window
        // does.
        EEZ_ = 0;
        ELZ_ = vb::CInt(m - 1);
        if (EYBALKEN_->visible()) {
            const float unten = scrollBarTop() + static_cast<float>(EYBALKEN_->height().millimetres());
            const int K = lastFitting(m, p, ERO_ + HKOPF_ + ERZ_ + EZH_, unten);
            EEZ_ = printFrom_ ? vb::CInt(std::clamp<int>(*printFrom_, 0, std::max(m - 1, 0))) : windowStart(m, K);
            ELZ_ = vb::CInt(std::min(EEZ_ + K, m - 1));
        }
        HZEILEN_ = 2 * ERZ_ + EZH_ + static_cast<float>(ELZ_ - EEZ_) * p;
    }

    const float top = y0 + HKOPF_ + 0.5f;
    frame(target, top, HZEILEN_);
    for (int i = 0; i + 1 < n; ++i)
        gapLine(target, i, top, top + HZEILEN_);
    for (int row = EEZ_, k = 0; row <= ELZ_; ++row, ++k) {
        const float y = y0 + HKOPF_ + ERZ_ + EZH_ + static_cast<float>(k) * p;
        for (int i = 0; i < n; ++i)
            cell(X(i, row), i, y, true);
    }

    // Statistics of every row, not only those in the window. A column
    // stops at its first 0 or empty value; then, as for a value that is no
    // number, none of its statistics can be formed.
    MWERT_.assign(static_cast<std::size_t>(n), Variant());
    STABW_.assign(static_cast<std::size_t>(n), Variant());
    VKOEFF_.assign(static_cast<std::size_t>(n), Variant());
    for (int i = 0; i < n; ++i) {
        if (element(ELMW_, i).toDouble() != 1)
            continue;
        std::vector<float> values;
        for (int row = 0; row < m; ++row) {
            const Variant& value = X(i, row);
            if (!vb::IsNumeric(value) || value.toDouble() == 0)
                break;
            const double v = value.toDouble();
            if (std::abs(v) > std::numeric_limits<float>::max())
                break;
            values.push_back(static_cast<float>(v));
        }
        const auto column = static_cast<std::size_t>(i);
        if (static_cast<int>(values.size()) == m)
            MITTELWERT(values, MWERT_[column], STABW_[column], VKOEFF_[column]);
        else
            MWERT_[column] = STABW_[column] = VKOEFF_[column] = kNone;
    }
}

void clsTABELLE::pictureWindow(int m, float p)
{
    const auto innerHeight = static_cast<float>(EOBJEKT_->scaleHeight().millimetres());
    const int K = lastFitting(m, p, ERO_ + HKOPF_ + ERZ_ + EZH_, innerHeight - ERU_);
    if (EYBALKEN_->value() != 0) {
        EEZ_ = windowStart(m, K);
        ELZ_ = vb::CInt(std::min(EEZ_ + K, m - 1));
        HZEILEN_ = 2 * ERZ_ + EZH_ + static_cast<float>(K) * p;
        return;
    }
    EEZ_ = 0;
    ELZ_ = vb::CInt(m - 1);
    HZEILEN_ = 2 * ERZ_ + EZH_ + static_cast<float>(m - 1) * p;
    if (innerHeight > HZEILEN_ + HKOPF_ + ERO_ + ERU_) {
        EYBALKEN_->setVisible(false);
        return;
    }
    const float top = scrollBarTop();
    EYBALKEN_->place(Length::millimetres(ERL_ + BREITE_ + 1.5f), Length::millimetres(top), Length::millimetres(5),
                     Length::millimetres(innerHeight - top - ERU_));
    EYBALKEN_->setRange(0, 10000);
    EYBALKEN_->setSteps(2000, 300);
    EYBALKEN_->setVisible(true);
    ELZ_ = vb::CInt(K);
    HZEILEN_ = 2 * ERZ_ + EZH_ + static_cast<float>(K) * p;
}

int clsTABELLE::lastFitting(int m, float p, float first, float limit)
{
    int K = -1;
    while (K + 1 < m && first + static_cast<float>(K + 1) * p <= limit)
        ++K;
    return K;
}

std::int16_t clsTABELLE::windowStart(int m, int K) const
{
    const double span = EYBALKEN_->maximum() - EYBALKEN_->minimum();
    const double share = vb::roundHalfEven(checked::div(static_cast<double>(EYBALKEN_->value()), span), 3);
    return vb::CInt(std::max(0.0, vb::roundHalfEven(share * (m - 1 - K))));
}

void clsTABELLE::statistics(VbArray2<Variant>& X, int n, int m)
{
    Device& target = *EOBJEKT_;
    const float y0 = EYDO_ + ERO_;
    const float p = EZH_ * EZA_;
    HSTATISTIK_ = 2 * ERZ_ + EZH_ + static_cast<float>(m - 1) * p;
    const float top = y0 + HKOPF_ + HZEILEN_ + 1;
    frame(target, top, HSTATISTIK_);
    for (int i = 0; i + 1 < n; ++i)
        gapLine(target, i, top, top + HSTATISTIK_);
    // Before any body draw no statistics are collected: they show "-".
    const auto collected = [](const std::vector<Variant>& list, int i) {
        return i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : Variant(kNone);
    };
    for (int i = 0; i < n; ++i) {
        if (element(ELMW_, i).toDouble() != 1)
            continue;
        if (m >= 1)
            X(i, 0) = collected(MWERT_, i);
        if (m >= 2)
            X(i, 1) = collected(STABW_, i);
        if (m >= 3)
            X(i, 2) = collected(VKOEFF_, i);
    }
    for (int r = 0; r < m; ++r) {
        const float y = y0 + HKOPF_ + HZEILEN_ + ERZ_ + EZH_ + static_cast<float>(r) * p;
        for (int i = 0; i < n; ++i)
            cell(X(i, r), i, y, false);
    }
}

void clsTABELLE::frame(Device& target, float top, float height) const
{
    const float x0 = EXDL_ + ERL_;
    target.rectangle(x0, top, BREITE_, height);
    target.rectangle(x0 - 0.5, top - 0.5, BREITE_ + 1, height + 1);
}

void clsTABELLE::gapLine(Device& target, int i, float top, float bottom) const
{
    const double kind = element(ELGIT_, i).toDouble();
    const float x = columnLeft(i + 1);
    if (kind >= 1)
        target.line(x, top, x, bottom);
    if (kind == 2)
        target.line(x + 0.5, top, x + 0.5, bottom);
}

float clsTABELLE::columnLeft(int i) const
{
    float x = EXDL_ + ERL_;
    for (int c = 0; c < i; ++c)
        x += element(*ELSB_, c).toSingle();
    return x;
}

void clsTABELLE::cell(const Variant& value, int i, float y, bool body)
{
    const QString format = element(ELFORMAT_, i).text();
    if (body && format == QLatin1String("SYMBOL")) {
        SYMBOL(value, columnLeft(i) + element(*ELSB_, i).toSingle() / 2, y - EZH_ / 2);
        return;
    }
    const double alignment = element(ELA_, i).toDouble();
    if (alignment != 0 && alignment != 1 && alignment != 2 && alignment != 3)
        return; // no alignment: the cell stays empty
    const QString s = cellText(value, format);
    const float at = anchor(i, alignment);
    const double scale = fittingScale(s, i, at, alignment);
    const Placement p = placement(s, at, alignment, scale);
    TEXT(p.X, y - 1, s, p.ARX, 1, scale);
}

float clsTABELLE::anchor(int i, double alignment) const
{
    const float x = columnLeft(i);
    const float b = element(*ELSB_, i).toSingle();
    if (alignment == 0)
        return x + 1.5f;
    if (alignment == 2)
        return x + b - 1.5f;
    if (alignment == 1)
        return x + b / 2;
    // The column's decimal place: its centre, moved by where the "." stands
    // in the format. A format without "." (or none at all) puts it a quarter
    // of the inner width left of the centre.
    const QString format = element(ELFORMAT_, i).text();
    const auto L = static_cast<float>(format.size());
    const auto q = static_cast<float>(format.indexOf(u'.') + 1);
    const float d = L > 0 ? (b / 2 - 1.5f) * (L / 2 - q) / L : (b / 2 - 1.5f) / 2;
    return x + b / 2 - d;
}

clsTABELLE::Placement clsTABELLE::placement(const QString& s, float at, double alignment, double scale) const
{
    DeviceFont font = EOBJEKT_->drawFont();
    font.size *= scale;
    const auto width = static_cast<float>(font.width(Markup::stripTags(s)));
    if (alignment == 3) {
        // The end of the text's decimal separator (the user's, which the
        // number was formatted with) lands on the decimal place; a text
        // without one begins there.
        const qsizetype k = s.indexOf(vb::userLocale().decimalPoint()) + 1;
        const float t = k > 0 ? static_cast<float>(font.width(s.left(k))) : 0;
        return {at - t, 0, at - t, at - t + width};
    }
    const auto ARX = static_cast<std::int16_t>(alignment);
    const float left = at - static_cast<float>(ARX) * width / 2;
    return {at, ARX, left, left + width};
}

double clsTABELLE::fittingScale(const QString& s, int i, float at, double alignment) const
{
    // The room between the column's rules (the second line of a double
    // rule before it included), less the clearance on either side.
    const float x = columnLeft(i);
    const float left = x + (i > 0 && element(ELGIT_, i - 1).toDouble() == 2 ? 0.5f : 0) + kClearance;
    const float right = x + element(*ELSB_, i).toSingle() - kClearance;
    // Drawn smaller, the text shrinks towards its anchor; an anchor outside
    // the room, in a column narrower than its padding, cannot be helped. A
    // font's width does not shrink quite in step with its size, so the
    // scale is taken down by the width the text has at it until the text
    // keeps clear.
    double scale = 1;
    for (int step = 0; step < kFittingSteps; ++step) {
        const Placement p = placement(s, at, alignment, scale);
        double shrink = 1;
        if (p.left < left && at > left)
            shrink = std::min(shrink, static_cast<double>(at - left) / (at - p.left));
        if (p.right > right && at < right)
            shrink = std::min(shrink, static_cast<double>(right - at) / (p.right - at));
        if (shrink >= 1)
            break;
        scale *= shrink;
    }
    return scale;
}

void clsTABELLE::MITTELWERT(const std::vector<float>& values, Variant& mean, Variant& deviation, Variant& variation)
{
    // Sums in single precision, as they were always added up; a sum that
    // leaves its range gives no statistics.
    float sum = 0;
    float squares = 0;
    try {
        for (const float v : values) {
            sum = checked::single(static_cast<double>(sum) + v);
            squares = checked::single(static_cast<double>(squares) + static_cast<double>(v) * v);
        }
    } catch (const RuntimeError&) {
        mean = deviation = variation = kNone;
        return;
    }
    const auto n = static_cast<float>(values.size());
    const float average = sum / n;
    const double spread = static_cast<double>(squares) - n * static_cast<double>(average) * average;
    const float sd = spread > 0 && values.size() > 1 ? static_cast<float>(std::sqrt(spread / (n - 1))) : 0;
    mean = average;
    deviation = sd;
    variation = average != 0 ? Variant(sd / average) : Variant(kNone);
}

void clsTABELLE::SYMBOL(const Variant& value, float x, float y)
{
    Device& target = *EOBJEKT_;
    const std::int32_t pen = target.foreColor();
    const double kind = value.toDouble();
    const auto cross = [&] {
        for (const float dx : {-0.75f, 0.75f})
            for (const float dy : {-0.75f, 0.75f})
                target.line(x, y, x + dx, y + dy);
    };
    if (kind == 0) {
        target.setForeColor(colour::QBColor(1));
        cross();
    } else if (kind == 1) {
        target.setForeColor(colour::QBColor(2));
        target.filledRectangle(x - 0.5, y - 0.5, 1, 1);
    } else if (kind == 2) {
        target.setForeColor(colour::QBColor(3));
        target.rectangle(x - 0.5, y - 0.5, 1, 1);
    } else if (kind == 3) {
        target.setForeColor(colour::QBColor(4));
        target.setFillColor(colour::QBColor(4));
        target.setFillStyle(Device::Solid);
        target.circle(x, y, 0.7);
        target.setFillStyle(Device::Transparent);
        target.setFillColor(colour::QBColor(0));
    } else if (kind == 4) {
        target.setForeColor(colour::QBColor(5));
        target.circle(x, y, 0.7);
    } else if (kind == 5) {
        target.setForeColor(colour::QBColor(10));
        target.polygon({{x - 0.7, y + 0.33}, {x + 0.7, y + 0.33}, {x, y - 0.67}});
    } else if (kind == 6) {
        target.setForeColor(colour::QBColor(9));
        cross();
        target.line(x - 0.75, y, x + 0.75, y);
        target.line(x, y - 0.75, x, y + 0.75);
    } else if (kind == 7) {
        target.setForeColor(colour::QBColor(0));
        target.point(x, y);
    }
    target.setForeColor(pen);
}

void clsTABELLE::TEXT(float X, float Y, const Variant& text, std::int16_t ARX, std::int16_t ARY, double scale)
{
    ErrorTrap trap(kPrefix, QStringLiteral("Sub TEXT, Klassenmodul clsGRAFIK"));
    trap.step([&] { markup_.drawAligned(boundDevice(EOBJEKT_), text.text(), X, Y, ARX, ARY, scale); });
}

void clsTABELLE::TITEL(const Variant& TXT)
{
    TEXT(EXDL_ + ERL_, EYDO_ + ERO_ - ERZ_ - 1.5f, TXT, 0, 2);
}

void clsTABELLE::FUSSNOTE(const Variant& TXT)
{
    TEXT(EXDL_ + ERL_ + 1.5f, EYDO_ + ERO_ + HKOPF_ + HZEILEN_ + HSTATISTIK_ + ERZ_ + 1.5f, TXT, 0, 0);
}
