#pragma once

#include <array>
#include <span>

// The load scale of a geometry drawing, kN/m² per mm: the largest load
// ordinate drawn 10 mm long, whichever its direction and sign, so that no
// load arrow runs out of its picture. PV and PH are the uniform surcharge,
// PVS and PHS the edge ordinates of the strip pieces. 0 where there is no
// load to scale by.
float lastmassstab(float PV, float PH, std::span<const std::array<float, 2>> PVS,
                   std::span<const std::array<float, 2>> PHS);
