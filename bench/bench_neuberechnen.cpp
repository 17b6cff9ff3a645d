// "Neuberechnen" up to page 2 drawn, for the demo project's data set: the
// results marked new, the calculation, and page 2 loaded and drawn on an
// offscreen A4 surface with the pages it loads after it. The main window's
// progress hold is not part of it.
#include "BenchProject.h"
#include "Length.h"
#include "PageFrame.h"
#include "TransactionScope.h"
#include "clsBERECHNEN.h"
#include "mdiSEITE1.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <sqlite3.h>
#include <stdexcept>

namespace {

void demoDataSet(Connection& cnn)
{
    QFile script(QStringLiteral(OXA_SOURCE_DIR "/resources/demo.sql"));
    if (!script.open(QIODevice::ReadOnly))
        throw std::runtime_error("no demo.sql");
    char* message = nullptr;
    if (sqlite3_exec(cnn.handle(), script.readAll().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "demo.sql failed";
        sqlite3_free(message);
        throw std::runtime_error(text);
    }
}

void BM_Neuberechnen(benchmark::State& state)
{
    BenchProject project;
    Connection& cnn = *project.cnnX();
    demoDataSet(cnn);
    // Every commit of the work copy is a wait for the disk.
    std::int64_t commits = 0;
    sqlite3_commit_hook(
        cnn.handle(),
        [](void* zaehler) {
            ++*static_cast<std::int64_t*>(zaehler);
            return 0;
        },
        &commits);
    for (auto _ : state) {
        // As the command groups its writes: the A1 row with the results,
        // then the pages with the cleared flag.
        {
            TransactionScope rechnung(cnn, TransactionScope::OnError::KeepWrites);
            cnn.execute(QStringLiteral("DELETE FROM [A1] WHERE [ID]=1"));
            cnn.execute(QStringLiteral("INSERT INTO [A1] ([ID],[BONEU]) VALUES (1,1)"));
            if (!clsBERECHNEN().BERECHNUNG()) {
                state.SkipWithError("the calculation failed");
                break;
            }
            rechnung.commit();
        }
        // Page 2 loads the pages after it into the frame, which ends with
        // the run.
        PageFrame frame;
        FrameServices::install(&frame);
        TransactionScope ausgabe(cnn, TransactionScope::OnError::KeepWrites);
        auto* seite = new mdiSEITE1;
        frame.host(seite);
        seite->Form_Load();
        cnn.execute(QStringLiteral("UPDATE [A1] SET [BONEU]=0 WHERE [ID]=1"));
        ausgabe.commit();
        benchmark::DoNotOptimize(seite->MX());
        FrameServices::install(nullptr);
    }
    sqlite3_commit_hook(cnn.handle(), nullptr, nullptr);
    state.counters["commits"] = benchmark::Counter(static_cast<double>(commits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Neuberechnen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
