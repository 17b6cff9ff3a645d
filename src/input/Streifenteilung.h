#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class ErrorTrap;

// Strip loads cut into pieces for the calculation: a strip wider than the
// piece length is divided into equal pieces, each with a linear load
// between its edges; for the conventional earth-pressure theory only the
// part of each strip nearer to the wall than the cut abscissa remains.
// Single precision throughout, as the calculation reads the pieces.
class Streifenteilung {
public:
    // One edge: its horizontal distance and the load ordinates there.
    struct Rand {
        float x = 0;
        float pv = 0;
        float ph = 0;
    };
    struct Streifen {
        Rand links;
        Rand rechts;
    };
    struct Stueck {
        Rand links;
        Rand rechts;
        float SNR = 0; // the strip the piece comes from
    };

    // The cut abscissa of the conventional theory from the thickness h1 of
    // the first soil layer and the angles (radians) of the wall, the terrain
    // and the first layer's friction; none when tan φ1 = tan β, which cuts
    // nothing. A result beyond Single's range is error 6.
    static std::optional<float> schnitt(float h1, float alpha, float beta, float phi1);

    // The pieces of the strips, numbered in the order given. No strip, or a
    // single strip with both edges at 0, gives the one all-zero piece. A
    // piece length of 0 keeps every strip whole. Faults are reported through
    // trap and the strip goes on with the values at hand (a piece count that
    // does not fit keeps the strip whole); false after Cancel.
    static bool teilen(const std::vector<Streifen>& streifen, float DEXMAX, std::optional<float> xSchnitt,
                       ErrorTrap& trap, std::vector<Stueck>& stuecke);
};
