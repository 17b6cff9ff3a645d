#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The at-rest pressure after Günther as page 2 draws it, combined from what
// the calculation stores in pieces: self weight and uniform surcharge per
// layer boundary with the compaction data (A9) and the pressure of each
// strip load (A10). The figures are rebuilt from the inputs by berechnen().
class RuhedruckFiguren {
public:
    // A point of a one-sided figure.
    struct Punkt {
        float z;
        float wert;
    };
    // A depth point of a two-sided figure: depth and value just above (0)
    // and just below (1) it.
    struct Stelle {
        std::array<float, 2> z;
        std::array<float, 2> wert;
    };

    // --- Inputs --------------------------------------------------------------
    float ZKORR = 0;
    // Depth below which the self-weight pressure stays constant; 0 for none.
    float ZKONST = 0;
    // Equivalent roller weight; 0 for no compaction.
    float P = 0;
    // A9: per layer boundary, depth and pressure above and below, the
    // compaction depth and pressure stored with it.
    std::vector<std::array<float, 2>> ZEG, EEGH;
    std::vector<float> ZCR, EC;
    // 0 general formulas, 1 approximation triangles; others give no strip
    // figure.
    std::int16_t STLE0 = 0;
    // A10, one element per row. General formulas: a strip's row, the
    // pressures and depths per depth step (E0PH with the stored sign
    // reversed). Approximation triangles: a row of a strip's stretches of
    // one sign on the soil, element 0 of E0PV, ZE0PV, E0PH only, and the
    // lower ends (EUPH, as E0PH, with the stored sign reversed).
    std::vector<std::vector<float>> E0PV, E0PH, ZE0PV, ZE0PH;
    std::vector<float> EUPV, ZUPV, EUPH, ZUPH;

    // --- Results -------------------------------------------------------------
    // The strip figures: sums of the vertical, of the horizontal strip
    // pressures, and their total.
    std::vector<Punkt> vertikal, horizontal, streifen;
    // Self weight held constant below ZKONST; with the compaction pressure.
    std::vector<Stelle> eigengewicht, ruhedruck;
    // The resulting at-rest figure: at-rest figure plus strip figure.
    std::vector<Stelle> resultierend;
    // Its resultant force (kN/m) and the depth of its line of action.
    float Eh = 0;
    float zE = 0;
    // Whether any compaction zone, where the compaction line lies above the
    // self weight, reaches below the first layer: a variant without an
    // at-rest figure, which leaves ruhedruck and resultierend empty and the
    // resultant 0.
    bool verdichtungUeberSchicht1 = false;

    // The number of A10 rows the figures take in.
    int streifenanzahl() const { return static_cast<int>(E0PV.size()); }

    void berechnen();

    // The value at X on the straight line through (X1, Y1) and (X2, Y2); on
    // a line of no extent (X1 = X2) the value at its start, Y1.
    static float LININT(float X1, float X2, float X, float Y1, float Y2);

private:
    void streifenAllgemein();
    void streifenDreiecke();
    // The top, the layer boundary or the foot that the depth z lies within
    // rounding of: the depth the calculation stored for it; z itself if
    // none. A strip's depth that lands a hair from one of them is that
    // point, where the figures meet.
    float aufGrenze(float z) const;
    // The depths sorted, each once, down to the foot of the wall.
    std::vector<float> tiefenBisFuss(std::vector<float> tiefen) const;
    void eigengewichtBilden();
    void ruhedruckBilden();
    void resultierendBilden();
    void resultierendeBilden();
};
