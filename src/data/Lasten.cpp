/*
 * Maps a data set's method code BVERF and type code ETYP to whether its strip, vertical and
 * horizontal loads count: KD drops all three, and CH drops the strip and horizontal ones.
 */
#include "Lasten.h"

namespace {

bool kriechdruck(const QString& ETYP)
{
    return ETYP == QLatin1String("KD");
}

bool charakteristiken(const QString& BVERF)
{
    return BVERF == QLatin1String("CH");
}

} // namespace

bool Lasten::streifen(const QString& BVERF, const QString& ETYP)
{
    // Only KE and PE together drop the strip loads; either code alone keeps them.
    const bool passivKonventionell = BVERF == QLatin1String("KE") && ETYP == QLatin1String("PE");
    return !charakteristiken(BVERF) && !passivKonventionell && !kriechdruck(ETYP);
}

bool Lasten::vertikal(const QString&, const QString& ETYP)
{
    return !kriechdruck(ETYP);
}

bool Lasten::horizontal(const QString& BVERF, const QString& ETYP)
{
    return !charakteristiken(BVERF) && !kriechdruck(ETYP);
}
