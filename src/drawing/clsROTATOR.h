#pragma once

#include <QString>
#include <cstdint>

class Device;

// Draws one run of text turned about its top left corner, in a font made
// from the device's current one, whose cell is 1.175 times the height the
// device gives its size.
class clsROTATOR {
public:
    class Device* Device() const { return device_; }
    // Binds the device and takes its origin and pixels per millimetre.
    void Device(class Device* objDevice);
    std::int16_t Angle() const { return Angle_; }
    void Angle(std::int16_t nAngle) { Angle_ = nAngle; }

    // Draws sText at the device's current position, turned by Angle degrees
    // counterclockwise.
    void Label(const QString& sText) const;

private:
    std::int32_t ScaleXToPixel(double x) const;
    std::int32_t ScaleYToPixel(double y) const;

    class Device* device_ = nullptr;
    std::int16_t Angle_ = 0;
    double scaleLeft_ = 0;
    double scaleTop_ = 0;
    double xFactor_ = 0;
    double yFactor_ = 0;
};
