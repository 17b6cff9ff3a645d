#pragma once

#include "DeviceFont.h"

#include <QString>
#include <array>
#include <cstdint>

class Device;

// The fonts of the text markup and the drawing of a text's runs, shared by
// every object that draws text. The three kinds of objects differ in a few
// rules, named by the style: the graphics object raises Greek runs, draws
// point symbols and turns texts; the table raises Greek runs; the page
// header raises no Greek run and moves the pen right before a character
// code on paper. Neither the table nor the header knows point symbols: a
// symbol tag draws its characters like a tag of unknown type.
class MarkupText {
public:
    enum class Style { Graphics, Table, Header };

    explicit MarkupText(Style style) : style_(style) {}

    // Font and colour of the device, as every object's font settings set
    // them: an empty face is Arial, a size below 1 is 8 points, a colour
    // below 1 is black. Then the markup fonts 1 to 5 are built anew from
    // the device's font.
    void setFont(Device& device, const QString& face, std::int16_t size, bool bold, bool underline, bool italic,
                 std::int32_t colour);

    // Markup font 0..5: 0 the device's own font while a text is drawn, 1 and
    // 2 copies of the device font, 3 its Greek face, 4 the device font
    // reduced to the whole point nearest size / 1.175, 5 the reduced Greek
    // face. The Greek face is the device's own: Greek runs arrive as Greek
    // letters.
    const DeviceFont& font(int index) const { return FONT[static_cast<std::size_t>(index)]; }
    // Gives the markup fonts 1 to 5 one size, the reduced ones included.
    void resize(double size);

    // Draws the runs of a text from the top left corner (XA, YA) of its
    // first run, turned AL degrees counterclockwise, in millimetres, every
    // run's font scaled by scale. The device ends with the font it had.
    void draw(Device& device, const QString& text, float XA, float YA, std::int16_t AL, double scale = 1);

    // Draws a text unturned with its left end, centre or right end (ARX 0,
    // 1, 2) and its top, middle or bottom (ARY 0, 1, 2) at (X, Y), measured
    // without its tags in the device's font; scale draws it smaller (below
    // 1) with all its runs and measures it so.
    void drawAligned(Device& device, const QString& text, float X, float Y, std::int16_t ARX, std::int16_t ARY,
                     double scale = 1);

private:
    void drawSymbol(Device& device, const QString& run, float CX, float CY, float W) const;
    void DREHTEXT(Device& device, const QString& run, std::int16_t angle, float x, float y, std::int16_t size,
                  const QString& face) const;

    Style style_;
    std::array<DeviceFont, 6> FONT;
};
