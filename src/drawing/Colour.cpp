#include "Colour.h"

#include "RuntimeError.h"

#include <array>

namespace colour {

std::int32_t RGB(int red, int green, int blue)
{
    return (red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16;
}

std::int32_t QBColor(int number)
{
    static constexpr std::array<std::array<int, 3>, 16> palette = {{
        {0, 0, 0}, {0, 0, 128}, {0, 128, 0}, {0, 128, 128}, {128, 0, 0}, {128, 0, 128}, {128, 128, 0},
        {192, 192, 192}, {128, 128, 128}, {0, 0, 255}, {0, 255, 0}, {0, 255, 255}, {255, 0, 0},
        {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
    }};
    if (number < 0 || number > 15)
        throw RuntimeError::standard(RuntimeError::InvalidCall);
    const auto& c = palette[static_cast<std::size_t>(number)];
    return RGB(c[0], c[1], c[2]);
}

QColor toQColor(std::int32_t value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace colour
