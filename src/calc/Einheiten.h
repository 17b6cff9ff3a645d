#pragma once

#include "Checked.h"

// Degrees to radians, in the Single precision every result was made with:
// every conversion multiplies or divides by this factor.
constexpr float kRad = 0.017453292f;

// Radians as the result tables hold them: in degrees.
inline float grad(float radians)
{
    return checked::div(radians, kRad);
}
