#include "BenchProject.h"
#include "Connection.h"
#include "TransactionScope.h"
#include "clsDATEN.h"

#include <benchmark/benchmark.h>

namespace {

// One column of 1000 rows through the array writer, over rows that are
// already there (the usual save of an unchanged grid).
void ArrayWriter1000Rows(benchmark::State& state)
{
    BenchProject project;
    clsDATEN data;
    data.ETABELLE(QStringLiteral("A2"));
    data.ESPIDW(1);
    std::vector<float> values(1000);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<float>(i) * 0.5f;
    data.DVTSF(QStringLiteral("ZE"), values, {"I1"});
    for (auto _ : state)
        benchmark::DoNotOptimize(data.DVTSF(QStringLiteral("ZE"), values, {"I1"}));
}
BENCHMARK(ArrayWriter1000Rows)->Unit(benchmark::kMillisecond);

// 1000 single values, each into its own row, inside one outer transaction,
// as the calculation stores its results.
void SingleWrites1000InOneTransaction(benchmark::State& state)
{
    BenchProject project;
    clsDATEN data;
    data.ETABELLE(QStringLiteral("A2"));
    data.ESPIDW(1);
    for (auto _ : state) {
        TransactionScope scope(*project.cnnX());
        for (std::int16_t i = 0; i < 1000; ++i)
            benchmark::DoNotOptimize(data.DVTS(QStringLiteral("ZE"), static_cast<float>(i), {"OUE", 0, "I1", i}));
        scope.commit();
    }
}
BENCHMARK(SingleWrites1000InOneTransaction)->Unit(benchmark::kMillisecond);

} // namespace
