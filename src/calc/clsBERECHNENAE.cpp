#include "clsBERECHNEN.h"

bool clsBERECHNEN::allgemein(ErrorTrap&)
{
    return nichtVerfuegbar();
}

void clsBERECHNEN::ergebnisseAE()
{
}
