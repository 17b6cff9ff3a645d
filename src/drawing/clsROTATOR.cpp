#include "clsROTATOR.h"

#include "Device.h"
#include "vb.h"

void clsROTATOR::Device(class Device* objDevice)
{
    device_ = objDevice;
    // The devices draw in millimetres from their top left corner.
    scaleLeft_ = 0;
    scaleTop_ = 0;
    xFactor_ = boundDevice(objDevice).pixelsPerMillimetre();
    yFactor_ = xFactor_;
}

void clsROTATOR::Label(const QString& sText) const
{
    class Device& device = boundDevice(device_);
    const DeviceFont previous = device.drawFont();
    const double previousX = device.currentX();
    const double previousY = device.currentY();

    // The cell height in device pixels: the size in pixels at the device's
    // resolution, whole, integer-divided by 72, times 1.175, whole. The
    // font whose line is that high is drawn.
    const auto sizePixels = static_cast<std::int64_t>(vb::roundHalfEven(device.dotsPerInch() * previous.size));
    const double cellPixels = vb::roundHalfEven(static_cast<double>(sizePixels / 72) * 1.175);
    const double emPerLine = Length::points(previous.size).millimetres() / previous.height();
    DeviceFont turned = previous;
    turned.size = Length::pixels(cellPixels, device.dotsPerInch()).points() * emPerLine;

    // The text stands on whole device pixels.
    device.moveTo(ScaleXToPixel(previousX) / xFactor_ + scaleLeft_, ScaleYToPixel(previousY) / yFactor_ + scaleTop_);
    device.setDrawFont(turned);
    device.print(sText, Angle_);
    device.setDrawFont(previous);
    device.moveTo(previousX, previousY);
}

std::int32_t clsROTATOR::ScaleXToPixel(double x) const
{
    return vb::CLng((x - scaleLeft_) * xFactor_);
}

std::int32_t clsROTATOR::ScaleYToPixel(double y) const
{
    return vb::CLng((y - scaleTop_) * yFactor_);
}
