#include "BenchProject.h"
#include "Connection.h"
#include "clsBERECHNEN.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A wall 6 m high in sand with cohesion under an inclined terrain, a
// uniform surcharge and the given number of strip pieces side by side from
// the top of the wall, each pieceWidth wide, stored as the active data set
// of a work copy made from the template.
void storeDataSet(Connection& cnn, const char* method, int ny, int pieces, double pieceWidth = 0.5)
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
                    {Variant(j), Variant(pieceWidth * j), Variant(j), Variant(pieceWidth * (j + 1))});
}

void check(sqlite3* db, int rc)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// The result rows of data set 1 as a calculation left them, written again
// the plainest way the database allows: in one transaction, each table's
// old rows deleted by one statement (as the calculation deletes them) and
// every row inserted by one prepared statement per table.
class RawResultWrite {
public:
    explicit RawResultWrite(sqlite3* db) : db_(db)
    {
        sqlite3_stmt* tables = nullptr;
        check(db_, sqlite3_prepare_v2(db_, "SELECT name FROM sqlite_master WHERE type='table' AND name GLOB 'A[0-9]*'",
                                      -1, &tables, nullptr));
        while (sqlite3_step(tables) == SQLITE_ROW)
            capture(reinterpret_cast<const char*>(sqlite3_column_text(tables, 0)));
        sqlite3_finalize(tables);
    }
    ~RawResultWrite()
    {
        for (Table& table : tables_)
            for (std::vector<sqlite3_value*>& row : table.rows)
                for (sqlite3_value* value : row)
                    sqlite3_value_free(value);
    }
    RawResultWrite(const RawResultWrite&) = delete;
    RawResultWrite& operator=(const RawResultWrite&) = delete;

    std::size_t rowCount() const
    {
        std::size_t count = 0;
        for (const Table& table : tables_)
            count += table.rows.size();
        return count;
    }

    void write()
    {
        check(db_, sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr));
        for (const Table& table : tables_) {
            check(db_, sqlite3_exec(db_, table.remove.c_str(), nullptr, nullptr, nullptr));
            sqlite3_stmt* insert = nullptr;
            check(db_, sqlite3_prepare_v2(db_, table.insert.c_str(), -1, &insert, nullptr));
            for (const std::vector<sqlite3_value*>& row : table.rows) {
                for (std::size_t c = 0; c < row.size(); ++c)
                    sqlite3_bind_value(insert, static_cast<int>(c) + 1, row[c]);
                check(db_, sqlite3_step(insert));
                sqlite3_reset(insert);
            }
            sqlite3_finalize(insert);
        }
        check(db_, sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr));
    }

private:
    struct Table {
        std::string remove;
        std::string insert;
        std::vector<std::vector<sqlite3_value*>> rows;
    };

    void capture(const std::string& name)
    {
        Table table;
        sqlite3_stmt* select = nullptr;
        check(db_, sqlite3_prepare_v2(db_, ("SELECT * FROM " + name + " WHERE ID=1").c_str(), -1, &select, nullptr));
        const int columns = sqlite3_column_count(select);
        while (sqlite3_step(select) == SQLITE_ROW) {
            std::vector<sqlite3_value*> row;
            for (int c = 0; c < columns; ++c)
                row.push_back(sqlite3_value_dup(sqlite3_column_value(select, c)));
            table.rows.push_back(std::move(row));
        }
        std::string names, marks;
        for (int c = 0; c < columns; ++c) {
            names += (c ? "," : "") + std::string(sqlite3_column_name(select, c));
            marks += c ? ",?" : "?";
        }
        sqlite3_finalize(select);
        if (table.rows.empty())
            return;
        table.remove = "DELETE FROM " + name + " WHERE ID=1";
        table.insert = "INSERT INTO " + name + " (" + names + ") VALUES (" + marks + ")";
        tables_.push_back(std::move(table));
    }

    sqlite3* db_;
    std::vector<Table> tables_;
};

// Times the calculation and, in the same iterations, the raw write of the
// result rows it stores; the counter "ratio" is how many times as long the
// calculation takes.
void berechnung(benchmark::State& state, const char* method, int ny, int pieces)
{
    using Clock = std::chrono::steady_clock;
    BenchProject project;
    storeDataSet(*project.cnnX(), method, ny, pieces);
    if (!clsBERECHNEN().BERECHNUNG()) {
        state.SkipWithError("the data set was not calculated");
        return;
    }
    RawResultWrite raw(project.cnnX()->handle());
    double calculation = 0, rawWrite = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        if (!clsBERECHNEN().BERECHNUNG())
            state.SkipWithError("the data set was not calculated");
        const Clock::time_point calculated = Clock::now();
        raw.write();
        const Clock::time_point written = Clock::now();
        const double seconds = std::chrono::duration<double>(calculated - start).count();
        calculation += seconds;
        rawWrite += std::chrono::duration<double>(written - calculated).count();
        state.SetIterationTime(seconds);
    }
    state.counters["rows"] = static_cast<double>(raw.rowCount());
    state.counters["raw_ms"] = benchmark::Counter(rawWrite * 1e3 / static_cast<double>(state.iterations()));
    state.counters["ratio"] = benchmark::Counter(rawWrite > 0 ? calculation / rawWrite : 0);
}

void BerechnungKonventionellZehnStreifen(benchmark::State& state)
{
    berechnung(state, "KE", 10, 10);
}
BENCHMARK(BerechnungKonventionellZehnStreifen)->UseManualTime()->Unit(benchmark::kMillisecond);

void BerechnungAllgemeinNY50FuenfStreifen(benchmark::State& state)
{
    berechnung(state, "AE", 50, 5);
}
BENCHMARK(BerechnungAllgemeinNY50FuenfStreifen)->UseManualTime()->Unit(benchmark::kMillisecond);

// A data set of a ratio benchmark: its depth steps and its strip pieces,
// each pieceWidth wide.
struct Fall {
    int ny;
    int pieces;
    double pieceWidth;
};

// Times the general theory for the short and the long case in the same
// iterations; the counter "ratio" is the long case's time over the short
// one's, and the counter named shortName the short case's milliseconds.
void verhaeltnis(benchmark::State& state, Fall kurz, Fall lang, const std::string& shortName)
{
    using Clock = std::chrono::steady_clock;
    const auto dauer = [](const Fall& fall) {
        BenchProject project;
        storeDataSet(*project.cnnX(), "AE", fall.ny, fall.pieces, fall.pieceWidth);
        const Clock::time_point start = Clock::now();
        const bool berechnet = clsBERECHNEN().BERECHNUNG();
        const double sekunden = std::chrono::duration<double>(Clock::now() - start).count();
        return berechnet ? sekunden : -1.0;
    };
    double summeKurz = 0, summeLang = 0;
    for (auto _ : state) {
        const double k = dauer(kurz), l = dauer(lang);
        if (k < 0 || l < 0) {
            state.SkipWithError("the data set was not calculated");
            return;
        }
        summeKurz += k;
        summeLang += l;
        state.SetIterationTime(l);
    }
    state.counters[shortName] = benchmark::Counter(summeKurz * 1e3 / static_cast<double>(state.iterations()));
    state.counters["ratio"] = benchmark::Counter(summeKurz > 0 ? summeLang / summeKurz : 0);
}

// The general theory's cost by the number of depth steps: the counter
// "ratio" is the time for 4000 steps over the time for 1000, which work in
// proportion to the steps keeps near 4.
void BerechnungAllgemeinNY4000GegenNY1000(benchmark::State& state)
{
    verhaeltnis(state, {1000, 0, 0.5}, {4000, 0, 0.5}, "ny1000_ms");
}
BENCHMARK(BerechnungAllgemeinNY4000GegenNY1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The general theory's cost by the number of strip pieces: a strip 10 m wide
// cut into 1000 pieces against the same strip cut into 250, 10 depth steps.
// Every piece's edges bound sub-intervals, so four times the pieces mean
// four times the searches; the counter "ratio" stays near 4 while a search
// costs no more for more pieces, and goes towards 16 when it grows with them.
void BerechnungAllgemein1000Gegen250Streifenstuecke(benchmark::State& state)
{
    verhaeltnis(state, {10, 250, 10.0 / 250}, {10, 1000, 10.0 / 1000}, "pieces250_ms");
}
BENCHMARK(BerechnungAllgemein1000Gegen250Streifenstuecke)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
