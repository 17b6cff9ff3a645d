#pragma once

#include <QString>

// Which loads a data set takes, by its method and earth-pressure type: the
// ones its input form shows. Strip loads are hidden for the method of
// characteristics, for passive pressure by the conventional theory and
// for creep pressure, whose creep wedge is its only load; the uniform
// surcharges for creep pressure, and the horizontal one for the method of
// characteristics. A data set turned to such a method or type keeps the
// loads stored, so that they come back when it is turned back; but no
// calculation and no page may take a load the user can neither see nor
// delete there.
class Lasten {
public:
    static bool streifen(const QString& BVERF, const QString& ETYP);
    static bool vertikal(const QString& BVERF, const QString& ETYP);
    static bool horizontal(const QString& BVERF, const QString& ETYP);
};
