#pragma once

#include "DeviceFont.h"

#include <QPointF>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

// One thing drawn on a device, in millimetres from the device's top left
// corner, with the pen, colour, fill and font it was drawn with. The picture
// box paints it at once, the printer keeps it for the page, the recorder
// logs it.
struct DrawOp {
    enum class Kind { Line, Rectangle, Circle, Arc, Polygon, Point, Text };

    Kind kind = Kind::Line;
    // Line: both ends; Rectangle: two opposite corners; Circle and Arc: the
    // centre; Polygon: the corners, closed; Point: the point; Text: its top
    // left corner, which it is turned about.
    std::vector<QPointF> points;
    double radius = 0;
    // Arc: from start to end counterclockwise, radians from the positive x
    // direction.
    double start = 0;
    double end = 0;
    QString text;
    DeviceFont font;
    // Text: degrees counterclockwise.
    double angle = 0;
    std::int32_t colour = 0;
    // Pen style (0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot,
    // 5 none, 6 solid inside) and width in whole device pixels.
    int penStyle = 0;
    int penWidth = 1;
    // The colour a rectangle or circle is filled with; none: outline only.
    std::optional<std::int32_t> fill;

    // Paints it on a device of the given resolution.
    void paint(QPainter& painter, double dotsPerInch) const;
    // One line for logs and test messages.
    QString describe() const;
};
