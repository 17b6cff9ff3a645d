#include "BenchProject.h"
#include "Connection.h"
#include "clsBERECHNEN.h"

#include <benchmark/benchmark.h>

namespace {

// A wall 6 m high in sand with cohesion under an inclined terrain, a
// uniform surcharge and the given number of strip pieces side by side,
// stored as the active data set of a work copy made from the template.
void storeDataSet(Connection& cnn, const char* method, int ny, int pieces)
{
    cnn.execute(QStringLiteral("INSERT INTO E1 (ID, KEN, AKT) VALUES (1, 'B1', 1)"));
    cnn.execute(QStringLiteral("INSERT INTO E2 (ID, ETYP, MINE, BVERF, NY, MAXDETH, GEOFL, GEOSCH, NVERF, ZKORR) "
                               "VALUES (1, 'AE', 1, ?, ?, 30, 'E', 'H', '0', 0)"),
                {Variant(method), Variant(ny)});
    cnn.execute(QStringLiteral("INSERT INTO E3_1 (ID, BE, AL) VALUES (1, 5, 5)"));
    cnn.execute(QStringLiteral("INSERT INTO E3_2 (ID, I1, Z) VALUES (1, 0, 0), (1, 1, 6)"));
    cnn.execute(QStringLiteral("INSERT INTO E4_1 (ID, I1, GAZ, GAX, C, PH, AD, DE) VALUES (1, 0, 19, 0, 5, 32.5, 0, 20)"));
    cnn.execute(QStringLiteral("INSERT INTO E4_2 (ID, FGA, KAHMIN) VALUES (1, 1, 0.2)"));
    cnn.execute(QStringLiteral("INSERT INTO E5_1 (ID, PV, PH) VALUES (1, 10, 0)"));
    cnn.execute(QStringLiteral("INSERT INTO E6 (ID, GAGAZ, GAGAX, GAC, GAPH, GAA, GADE) VALUES (1, 1, 1, 1, 1, 1, 1)"));
    for (int j = 0; j < pieces; ++j)
        cnn.execute(QStringLiteral("INSERT INTO E5_3 (ID, I1, I2, XPS, PVS, PHS) VALUES (1, ?, 0, ?, 20, 0), "
                                   "(1, ?, 1, ?, 20, 0)"),
                    {Variant(j), Variant(0.5 * j), Variant(j), Variant(0.5 * (j + 1))});
}

void berechnung(benchmark::State& state, const char* method, int ny, int pieces)
{
    BenchProject project;
    storeDataSet(*project.cnnX(), method, ny, pieces);
    for (auto _ : state)
        if (!clsBERECHNEN().BERECHNUNG())
            state.SkipWithError("the data set was not calculated");
}

void BerechnungKonventionellZehnStreifen(benchmark::State& state)
{
    berechnung(state, "KE", 10, 10);
}
BENCHMARK(BerechnungKonventionellZehnStreifen)->Unit(benchmark::kMillisecond);

void BerechnungAllgemeinNY50FuenfStreifen(benchmark::State& state)
{
    berechnung(state, "AE", 50, 5);
}
BENCHMARK(BerechnungAllgemeinNY50FuenfStreifen)->Unit(benchmark::kMillisecond);

} // namespace
