#include "clsBERECHNEN.h"

bool clsBERECHNEN::charakteristiken(ErrorTrap&)
{
    return nichtVerfuegbar();
}

void clsBERECHNEN::ergebnisseCH()
{
}
