#include "BenchProject.h"
#include "Connection.h"
#include "clsBERECHNEN.h"

#include <benchmark/benchmark.h>

namespace {

// A conventional-theory data set with ten strip pieces, stored in a work
// copy made from the template.
void BerechnungKonventionellZehnStreifen(benchmark::State& state)
{
    BenchProject project;
    Connection& cnn = *project.cnnX();
    cnn.execute(QStringLiteral("INSERT INTO E1 (ID, KEN, AKT) VALUES (1, 'B1', 1)"));
    cnn.execute(QStringLiteral("INSERT INTO E2 (ID, ETYP, MINE, BVERF, NY, GEOFL, GEOSCH, NVERF, ZKORR) "
                               "VALUES (1, 'AE', 1, 'KE', 10, 'E', 'H', '0', 0)"));
    cnn.execute(QStringLiteral("INSERT INTO E3_1 (ID, BE, AL) VALUES (1, 5, 5)"));
    cnn.execute(QStringLiteral("INSERT INTO E3_2 (ID, I1, Z) VALUES (1, 0, 0), (1, 1, 6)"));
    cnn.execute(QStringLiteral("INSERT INTO E4_1 (ID, I1, GAZ, GAX, C, PH, AD, DE) VALUES (1, 0, 19, 0, 5, 32.5, 0, 20)"));
    cnn.execute(QStringLiteral("INSERT INTO E4_2 (ID, FGA, KAHMIN) VALUES (1, 1, 0.2)"));
    cnn.execute(QStringLiteral("INSERT INTO E5_1 (ID, PV, PH) VALUES (1, 10, 0)"));
    cnn.execute(QStringLiteral("INSERT INTO E6 (ID, GAGAZ, GAGAX, GAC, GAPH, GAA, GADE) VALUES (1, 1, 1, 1, 1, 1, 1)"));
    for (int j = 0; j < 10; ++j)
        cnn.execute(QStringLiteral("INSERT INTO E5_3 (ID, I1, I2, XPS, PVS, PHS) VALUES (1, ?, 0, ?, 20, 0), (1, ?, 1, ?, 20, 0)"),
                    {Variant(j), Variant(0.5 * j), Variant(j), Variant(0.5 * (j + 1))});
    for (auto _ : state)
        if (!clsBERECHNEN().BERECHNUNG())
            state.SkipWithError("the data set was not calculated");
}
BENCHMARK(BerechnungKonventionellZehnStreifen)->Unit(benchmark::kMillisecond);

} // namespace
