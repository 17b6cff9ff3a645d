#include "BenchProject.h"
#include "Connection.h"
#include "clsBERECHNEN.h"

#include <benchmark/benchmark.h>

namespace {

// An at-rest data set with two soil layers and three strips by the general
// formulas: 303 depth-step rows of strip pressure per run, stored in a work
// copy made from the template.
void BerechnungRuhedruckDreiStreifen(benchmark::State& state)
{
    BenchProject project;
    Connection& cnn = *project.cnnX();
    cnn.execute(QStringLiteral("INSERT INTO E1 (ID, KEN, AKT) VALUES (1, 'B1', 1)"));
    cnn.execute(QStringLiteral("INSERT INTO E2 (ID, ETYP, MINE, BVERF, NY, GEOFL, GEOSCH, NVERF, ZKORR, EFR, NU, "
                               "STLE0, P) VALUES (1, 'AE', 0, 'E0', 10, 'E', 'S', '0', 0, 1, 3, 0, 100)"));
    cnn.execute(QStringLiteral("INSERT INTO E3_1 (ID, BE, AL) VALUES (1, 0, 0)"));
    cnn.execute(QStringLiteral("INSERT INTO E3_2 (ID, I1, Z) VALUES (1, 0, 0), (1, 1, 3), (1, 2, 8)"));
    cnn.execute(QStringLiteral("INSERT INTO E4_1 (ID, I1, GAZ, GAX, C, PH, AD, DE) VALUES (1, 0, 18, 0, 0, 30, 0, 0), "
                               "(1, 1, 10, 0, 0, 35, 0, 0)"));
    cnn.execute(QStringLiteral("INSERT INTO E4_2 (ID, FGA, KAHMIN) VALUES (1, 1, 0.2)"));
    cnn.execute(QStringLiteral("INSERT INTO E5_1 (ID, PV, PH) VALUES (1, 10, 0)"));
    cnn.execute(QStringLiteral("INSERT INTO E6 (ID, GAGAZ, GAGAX, GAC, GAPH, GAA, GADE) VALUES (1, 1, 1, 1, 1, 1, 1)"));
    cnn.execute(QStringLiteral("INSERT INTO E5_2 (ID, I1, I2, XPS, PVS, PHS) VALUES "
                               "(1, 0, 0, 0.5, 20, 0), (1, 0, 1, 2, 20, 0), (1, 1, 0, 2, 10, 5), (1, 1, 1, 4, 10, 5), "
                               "(1, 2, 0, 4, 0, 0), (1, 2, 1, 7, 0, 10)"));
    for (auto _ : state)
        if (!clsBERECHNEN().BERECHNUNG())
            state.SkipWithError("the data set was not calculated");
}
BENCHMARK(BerechnungRuhedruckDreiStreifen)->Unit(benchmark::kMillisecond);

} // namespace
