/*
 * Returns the largest absolute value among PV, PH and every strip ordinate, divided by 10, so a
 * largest load of 25 gives 2.5 per mm.
 */
#include "Lastmassstab.h"

#include <algorithm>
#include <cmath>

float lastmassstab(float PV, float PH, std::span<const std::array<float, 2>> PVS,
                   std::span<const std::array<float, 2>> PHS)
{
    float groesste = std::max(std::abs(PV), std::abs(PH));
    for (const auto ordinaten : {PVS, PHS})
        for (const std::array<float, 2>& p : ordinaten)
            groesste = std::max({groesste, std::abs(p[0]), std::abs(p[1])});
    return groesste / 10;
}
