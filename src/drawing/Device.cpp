/*
 * Turns each drawing call into one DrawOp that carries the device's current fore colour, pen style
 * and pen width, and hands it to the subclass's draw. The primitives differ only in their points
 * and extras. A rectangle or polygon is built from corners, a circle or arc from a centre and
 * radius, and a text from the current position. Filling follows two rules: filledRectangle always
 * fills with the fore colour, while circle fills with the fill colour only when the fill style is
 * Solid.
 */
#include "Device.h"

#include "RuntimeError.h"

#include <algorithm>
#include <cmath>

void Device::setPen(int style, double widthInPixels)
{
    penStyle_ = style;
    const double whole = std::nearbyint(widthInPixels);
    // In the default rounding mode a width of 2.6 gives 3 and 0.4 gives 1; the pen is never
    // thinner than one pixel, and the cap keeps the value inside an int.
    penWidth_ = whole >= 1 ? static_cast<int>(std::min(whole, 32767.0)) : 1;
}

DrawOp Device::op(DrawOp::Kind kind, std::vector<QPointF> points) const
{
    DrawOp op;
    op.kind = kind;
    op.points = std::move(points);
    op.colour = foreColor_;
    op.penStyle = penStyle_;
    op.penWidth = penWidth_;
    return op;
}

void Device::line(double x1, double y1, double x2, double y2)
{
    draw(op(DrawOp::Kind::Line, {{x1, y1}, {x2, y2}}));
}

void Device::rectangle(double x, double y, double width, double height)
{
    draw(op(DrawOp::Kind::Rectangle, {{x, y}, {x + width, y + height}}));
}

void Device::filledRectangle(double x, double y, double width, double height)
{
    DrawOp filled = op(DrawOp::Kind::Rectangle, {{x, y}, {x + width, y + height}});
    filled.fill = foreColor_;
    draw(filled);
}

void Device::circle(double x, double y, double radius)
{
    DrawOp circle = op(DrawOp::Kind::Circle, {{x, y}});
    circle.radius = radius;
    if (fillStyle_ == Solid)
        circle.fill = fillColor_;
    draw(circle);
}

void Device::arc(double x, double y, double radius, double start, double end)
{
    DrawOp arc = op(DrawOp::Kind::Arc, {{x, y}});
    arc.radius = radius;
    arc.start = start;
    arc.end = end;
    draw(arc);
}

void Device::polygon(const std::vector<QPointF>& corners)
{
    draw(op(DrawOp::Kind::Polygon, corners));
}

void Device::point(double x, double y)
{
    draw(op(DrawOp::Kind::Point, {{x, y}}));
}

void Device::print(const QString& text, double angle)
{
    // An empty text produces no DrawOp at all.
    if (text.isEmpty())
        return;
    DrawOp print = op(DrawOp::Kind::Text, {current_});
    print.text = text;
    print.font = font_;
    print.angle = angle;
    draw(print);
}

Device& boundDevice(Device* device)
{
    // Members called with no device bound raise run-time error 91 rather than dereferencing null.
    if (!device)
        throw RuntimeError(91, QStringLiteral("Objektvariable oder With-Blockvariable nicht festgelegt"));
    return *device;
}
