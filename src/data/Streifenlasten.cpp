/*
 * Strip loads count except for method CH and for KE combined with PE.
 */
#include "Streifenlasten.h"

bool Streifenlasten::wirksam(const QString& BVERF, const QString& ETYP)
{
    if (BVERF == QLatin1String("CH"))
        return false;
    return !(BVERF == QLatin1String("KE") && ETYP == QLatin1String("PE"));
}
