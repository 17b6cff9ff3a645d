#pragma once

#include <cmath>
#include <compare>

// A length on a form, a page or a device. Forms are designed in twips (1440
// to the inch), pages in millimetres, and devices draw in pixels at their
// own resolution: every length is held in one unit and converted here, so
// no caller mixes them up or carries a factor of its own.
class Length {
public:
    static constexpr double kTwipsPerInch = 1440.0;
    static constexpr double kMillimetresPerInch = 25.4;
    // Typographic points: font sizes and PDF page coordinates.
    static constexpr double kPointsPerInch = 72.0;
    // About 56.7, the factor the page designs round to.
    static constexpr double kTwipsPerMillimetre = kTwipsPerInch / kMillimetresPerInch;

    constexpr Length() = default;
    static constexpr Length millimetres(double mm) { return Length(mm); }
    static constexpr Length twips(double twips) { return Length(twips / kTwipsPerMillimetre); }
    static constexpr Length points(double points) { return Length(points * kMillimetresPerInch / kPointsPerInch); }
    // Pixels of a device with dotsPerInch pixels to the inch.
    static constexpr Length pixels(double pixels, double dotsPerInch)
    {
        return Length(pixels * kMillimetresPerInch / dotsPerInch);
    }

    constexpr double millimetres() const { return mm_; }
    constexpr double twips() const { return mm_ * kTwipsPerMillimetre; }
    constexpr double points() const { return mm_ * kPointsPerInch / kMillimetresPerInch; }
    constexpr double pixels(double dotsPerInch) const { return mm_ * dotsPerInch / kMillimetresPerInch; }
    // Whole pixels, for widget geometry.
    int roundedPixels(double dotsPerInch) const { return static_cast<int>(std::lround(pixels(dotsPerInch))); }

    constexpr Length operator+(Length other) const { return Length(mm_ + other.mm_); }
    constexpr Length operator-(Length other) const { return Length(mm_ - other.mm_); }
    constexpr Length operator*(double factor) const { return Length(mm_ * factor); }
    constexpr Length operator/(double divisor) const { return Length(mm_ / divisor); }
    constexpr double operator/(Length other) const { return mm_ / other.mm_; }
    constexpr auto operator<=>(const Length&) const = default;

private:
    explicit constexpr Length(double mm) : mm_(mm) {}
    double mm_ = 0;
};
