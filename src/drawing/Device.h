#pragma once

#include "DeviceFont.h"
#include "DrawOp.h"
#include "Length.h"

#include <QPointF>
#include <QString>
#include <cstdint>
#include <vector>

// A surface the drawing members draw on in millimetres, origin at the top
// left, y downward: a page picture, the printer, or a recorder for tests.
// Like the surfaces it stands for, it keeps a current font, one fore colour
// for lines and texts, a pen, a fill and a current position, which the
// members set and the primitives use.
class Device {
public:
    enum class Kind { Picture, Printer };
    enum FillStyle { Solid = 0, Transparent = 1 };

    Device() = default;
    virtual ~Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    virtual Kind kind() const = 0;
    // The name error messages give it: a picture's control name.
    virtual QString name() const = 0;
    virtual double dotsPerInch() const = 0;
    double pixelsPerMillimetre() const { return Length::millimetres(1).pixels(dotsPerInch()); }
    // The drawing surface's size.
    virtual Length scaleWidth() const = 0;
    virtual Length scaleHeight() const = 0;

    const DeviceFont& drawFont() const { return font_; }
    void setDrawFont(const DeviceFont& font) { font_ = font; }
    std::int32_t foreColor() const { return foreColor_; }
    void setForeColor(std::int32_t colour) { foreColor_ = colour; }
    // Pen style (0 solid .. 6 inside frame) and width in device pixels,
    // rounded to whole pixels and at least one.
    void setPen(int style, double widthInPixels);
    int penStyle() const { return penStyle_; }
    int penWidth() const { return penWidth_; }
    int fillStyle() const { return fillStyle_; }
    void setFillStyle(int style) { fillStyle_ = style; }
    std::int32_t fillColor() const { return fillColor_; }
    void setFillColor(std::int32_t colour) { fillColor_ = colour; }
    double currentX() const { return current_.x(); }
    double currentY() const { return current_.y(); }
    void moveTo(double x, double y) { current_ = QPointF(x, y); }

    void line(double x1, double y1, double x2, double y2);
    // Outline of the rectangle with corner (x, y) and the given size.
    void rectangle(double x, double y, double width, double height);
    // The same rectangle filled with the fore colour.
    void filledRectangle(double x, double y, double width, double height);
    // A full circle, filled as the fill style says.
    void circle(double x, double y, double radius);
    // An arc from start to end, counterclockwise, radians.
    void arc(double x, double y, double radius, double start, double end);
    // The closed outline through the corners.
    void polygon(const std::vector<QPointF>& corners);
    void point(double x, double y);
    // A text in the current font and fore colour, its top left corner at the
    // current position, turned counterclockwise about that corner.
    void print(const QString& text, double angle = 0);

    // Extent of a text in the current font, in millimetres.
    double textWidth(const QString& text) const { return font_.width(text); }
    double textHeight() const { return font_.height(); }

protected:
    virtual void draw(const DrawOp& op) = 0;

private:
    DrawOp op(DrawOp::Kind kind, std::vector<QPointF> points) const;

    DeviceFont font_;
    std::int32_t foreColor_ = 0;
    int penStyle_ = 0;
    int penWidth_ = 1;
    int fillStyle_ = Transparent;
    std::int32_t fillColor_ = 0;
    QPointF current_;
};

// The device a member draws on, or run-time error 91 when none is bound.
Device& boundDevice(Device* device);
