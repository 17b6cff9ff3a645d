#include "DeviceFont.h"

#include "Length.h"

#include <QFontMetricsF>
#include <QImage>

namespace {

// 100 pixels to the millimetre: fine enough that measuring never rounds a
// text by more than a hundredth of a millimetre.
constexpr double kReferenceDotsPerInch = 2540;

const QImage& referenceDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        const int dotsPerMetre = Length::millimetres(1000).roundedPixels(kReferenceDotsPerInch);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

double millimetres(double referencePixels)
{
    return Length::pixels(referencePixels, kReferenceDotsPerInch).millimetres();
}

} // namespace

QFont DeviceFont::toQFont() const
{
    QFont font(face.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Liberation Sans")
                                                                               : face);
    font.setPointSizeF(size);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeout);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Texts are set without kerning, as the widths the pages were laid out
    // with were measured.
    font.setKerning(false);
    return font;
}

double DeviceFont::width(const QString& text) const
{
    return millimetres(QFontMetricsF(toQFont(), &referenceDevice()).horizontalAdvance(text));
}

double DeviceFont::height() const
{
    const QFontMetricsF metrics(toQFont(), &referenceDevice());
    return millimetres(metrics.ascent() + metrics.descent());
}

double DeviceFont::ascent() const
{
    return millimetres(QFontMetricsF(toQFont(), &referenceDevice()).ascent());
}
