/*
 * Builds the six markup fonts from a device font and draws a marked-up text run by run. setFont
 * must run first, because it fills fonts 1 to 5; draw fills font 0 from the device itself. For
 * each run, draw picks its markup font and scales it. It then shifts the baseline across the
 * writing direction and draws the run as a point symbol, as plain print or through the rotator.
 * Finally it advances along the direction by the run's measured width. drawAligned measures the
 * tag-stripped text, moves the corner to match, and calls draw unturned.
 */
#include "MarkupText.h"

#include "Colour.h"
#include "Device.h"
#include "Markup.h"
#include "clsROTATOR.h"
#include "vb.h"

#include <cmath>

void MarkupText::setFont(Device& device, const QString& face, std::int16_t size, bool bold, bool underline,
                         bool italic, std::int32_t colour)
{
    DeviceFont font;
    font.face = face.isEmpty() ? QStringLiteral("Arial") : face;
    font.size = size < 1 ? 8 : size;
    font.bold = bold;
    font.italic = italic;
    font.underline = underline;
    device.setDrawFont(font);
    device.setForeColor(colour >= 1 ? colour : colour::QBColor(0));

    DeviceFont reduced = font;
    // Worked example: a 10 point font gives 10 / 1.175 ≈ 8.51, so the reduced fonts are 9 points.
    reduced.size = vb::roundHalfEven(font.size / 1.175);
    FONT[1] = font;
    FONT[2] = font;
    FONT[3] = font;
    FONT[4] = reduced;
    FONT[5] = reduced;
}

void MarkupText::draw(Device& device, const QString& text, float XA, float YA, std::int16_t AL, double scale)
{
    // Degrees to radians; at AL 90, cosW is 0 and sinW is 1, so runs advance straight up.
    const float W = static_cast<float>(AL) * 0.017453292f;
    const float cosW = std::cos(W);
    const float sinW = std::sin(W);
    FONT[0] = device.drawFont();
    for (const MarkupRun& run : Markup::parse(text)) {
        const bool symbol = run.type == MarkupRun::Type::Symbol && style_ == Style::Graphics;
        double shift = run.shift;
        // A symbol tag outside the graphics style draws its characters unshifted, like a tag of
        // unknown type.
        if (run.type == MarkupRun::Type::Symbol && !symbol)
            shift = 0;
        if (run.type == MarkupRun::Type::Char && style_ == Style::Header && device.kind() == Device::Kind::Printer)
            XA += 0.35f * static_cast<float>(FONT[2].height());

        DeviceFont font = FONT[static_cast<std::size_t>(run.font)];
        font.size *= scale;
        device.setDrawFont(font);
        // With shift 0.25 and a font 4 mm high, DY is 1, so an unturned run starts 1 mm higher,
        // because y grows downward.
        const float DY = static_cast<float>(shift * font.height());
        const float CX = XA - DY * sinW;
        const float CY = YA - DY * cosW;
        if (symbol) {
            drawSymbol(device, run.text, CX, CY, W);
        } else if (W == 0) {
            device.moveTo(CX, CY);
            device.print(run.text);
        } else {
            DREHTEXT(device, run.text, AL, CX, CY, vb::CInt(font.size), font.face);
        }
        // The width is taken in the run's own scaled font, before the device font is restored.
        const float BX = static_cast<float>(font.width(run.text));
        device.setDrawFont(FONT[0]);
        XA += BX * cosW;
        // The minus sign makes a counterclockwise turn rise on this y-down surface.
        YA -= BX * sinW;
    }
}

void MarkupText::drawAligned(Device& device, const QString& text, float X, float Y, std::int16_t ARX,
                             std::int16_t ARY, double scale)
{
    DeviceFont measuring = device.drawFont();
    measuring.size *= scale;
    // Runs in reduced or Greek fonts are measured in the device font here, not in their own.
    const auto BX = static_cast<float>(measuring.width(Markup::stripTags(text)));
    const auto BY = static_cast<float>(measuring.height());
    const float XA = ARX == 1 ? X - BX / 2 : ARX == 2 ? X - BX : X;
    const float YA = ARY == 1 ? Y - BY / 2 : ARY == 2 ? Y - BY : Y;
    draw(device, text, XA, YA, 0, scale);
}

void MarkupText::drawSymbol(Device& device, const QString& run, float CX, float CY, float W) const
{
    // The symbol sits 0.5 mm along the run's start, scaled by cos W only; y is not offset.
    const double x = CX + 0.5f * std::cos(W);
    const double y = CY;
    const auto cross = [&] {
        for (const double dx : {-0.75, 0.75})
            for (const double dy : {-0.75, 0.75})
                device.line(x, y, x + dx, y + dy);
    };
    // Shapes 0 to 6 are chosen by the run's leading number; any other number draws nothing.
    const double number = vb::Val(run);
    if (number == 0) {
        cross();
    } else if (number == 1) {
        device.filledRectangle(x - 0.5, y - 0.5, 1, 1);
    } else if (number == 2) {
        device.rectangle(x - 0.5, y - 0.5, 1, 1);
    } else if (number == 3) {
        device.setFillColor(device.foreColor());
        device.setFillStyle(Device::Solid);
        device.circle(x, y, 0.7);
        // Afterwards the fill is transparent and white, whatever it was before.
        device.setFillStyle(Device::Transparent);
        device.setFillColor(colour::RGB(255, 255, 255));
    } else if (number == 4) {
        device.circle(x, y, 0.7);
    } else if (number == 5) {
        device.polygon({{x - 0.7, y + 0.33}, {x + 0.7, y + 0.33}, {x, y - 0.67}});
    } else if (number == 6) {
        cross();
        device.line(x - 0.75, y, x + 0.75, y);
        device.line(x, y - 0.75, x, y + 0.75);
    }
}

void MarkupText::DREHTEXT(Device& device, const QString& run, std::int16_t angle, float x, float y,
                          std::int16_t size, const QString& face) const
{
    clsROTATOR rotator;
    device.moveTo(x, y);
    DeviceFont font = device.drawFont();
    font.face = face;
    font.size = size;
    device.setDrawFont(font);
    rotator.Device(&device);
    rotator.Angle(angle);
    rotator.Label(run);
}

void MarkupText::resize(double size)
{
    // Index 0 is skipped, since draw reloads it from the device.
    for (std::size_t i = 1; i < FONT.size(); ++i)
        FONT[i].size = size;
}
