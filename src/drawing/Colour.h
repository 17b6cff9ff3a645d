#pragma once

#include <QColor>
#include <cstdint>

// Colours as the drawing members take them: a 32-bit value holding red in
// its lowest byte, then green and blue (red + 256 green + 65536 blue), or a
// number of the standard 16-colour palette.
namespace colour {

std::int32_t RGB(int red, int green, int blue);
// Palette colour 0..15; any other number is run-time error 5.
std::int32_t QBColor(int number);
QColor toQColor(std::int32_t value);

} // namespace colour
