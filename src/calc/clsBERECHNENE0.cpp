#include "clsBERECHNEN.h"

bool clsBERECHNEN::ruhedruck(ErrorTrap&)
{
    return nichtVerfuegbar();
}

void clsBERECHNEN::ergebnisseE0()
{
}
