#pragma once

#include <QString>

// Which data sets take their strip loads. The input form shows the strip
// loads to every method but the method of characteristics and passive
// pressure by the conventional theory. A data set turned to one of those
// keeps its strip rows, so that they come back when it is turned back; but
// no calculation and no page may take a load the user can neither see nor
// delete there.
class Streifenlasten {
public:
    static bool wirksam(const QString& BVERF, const QString& ETYP);
};
