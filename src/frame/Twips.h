#pragma once

#include <QWidget>
#include <cmath>

// The forms are laid out in twips (1440 to the inch), as their designs give
// them; the screen's logical resolution turns them into pixels.
namespace twips {

inline int toPixels(double twips, const QWidget& widget)
{
    return static_cast<int>(std::lround(twips * widget.logicalDpiX() / 1440.0));
}

inline double fromPixels(int pixels, const QWidget& widget)
{
    return pixels * 1440.0 / widget.logicalDpiX();
}

} // namespace twips
