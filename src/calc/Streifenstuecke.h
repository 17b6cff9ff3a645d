#pragma once

#include <vector>

// The strip-load pieces on the terrain as the plane slip surfaces through one
// wall point see them: the angle under which each edge of a piece is seen
// from the wall point (its edge angle), and the vertical and horizontal load
// on the wedge that a slip plane at the angle θ cuts off, with their
// derivatives by θ.
//
// The general theory searches the slip angle from the steepest downward, in
// ranges bounded by the edge angles. A piece whose far edge angle lies above
// the range is wholly on the wedge for every θ in it and below, so its load
// is summed once, when the search passes that angle; only the pieces that
// reach into the range or touch it are looked at for each θ. A strip cut
// into many pieces thus costs a few pieces per evaluation, whatever their
// number, and a depth step as much as sorting its edge angles.
class Streifenstuecke {
public:
    // Edge 0 near the wall, edge 1 far from it: horizontal distance from the
    // top of the wall in m and the vertical and horizontal load in kN/m².
    struct Stueck {
        float x0, x1, pv0, pv1, ph0, ph1;
    };
    // The resultants on the wedge, kN/m, and their derivatives by θ.
    struct Resultanten {
        double vs = 0, hs = 0, dvs = 0, dhs = 0;
    };

    // The pieces in front of a wall inclined by al under a terrain rising at
    // be (radians); cosBeAl = cos β / cos α and cosAlBe = cos(α − β) are the
    // wedge's constants.
    Streifenstuecke(std::vector<Stueck> stuecke, float al, float be, double cosBeAl, double cosAlBe);

    // Looks from the wall point at depth z: forms and orders the edge angles.
    // The slip angles of the depth are then asked for range by range.
    void tiefe(float z);
    // The greatest edge angle strictly between unten and oben, or unten when
    // there is none.
    float kanteUnter(float oben, float unten) const;
    // Limits the slip angles that summe is asked for to oben..unten. At one
    // depth each range lies no higher, at either end, than the one before.
    void bereich(float oben, float unten);
    // The resultants at the slip angle th, which lies in the range.
    Resultanten summe(float th) const;

private:
    // The angle under which the terrain point x is seen from the wall point
    // at depth z_.
    float randwinkel(float x) const;
    // Adds piece i's share of the resultants at th, or of a piece wholly
    // on the wedge.
    void addieren(int i, float th, Resultanten& r) const;
    void ganzAddieren(int i, Resultanten& r) const;
    // The higher of piece i's two edge angles.
    float hoeher(int i) const;

    std::vector<Stueck> stuecke_;
    double al_, be_, tanAl_, tanBe_, cosBeAl_, cosAlBe_;
    float z_ = 0;

    // At the current depth: the edge angles of the pieces, all edge angles
    // from the steepest down, and the pieces by their far edge angle and by
    // the higher of their two edge angles, from the steepest down.
    std::vector<float> th0_, th1_, kanten_;
    std::vector<int> nachFern_, nachOben_;
    // The current range: the load of the pieces above it (the first
    // ganzAnzahl_ of nachFern_, flagged in istGanz_) and the other pieces
    // that reach into it or touch it (of the first aufgenommen_ of
    // nachOben_).
    Resultanten ganz_;
    std::vector<bool> istGanz_;
    std::vector<int> kandidaten_;
    std::size_t ganzAnzahl_ = 0, aufgenommen_ = 0;
};
