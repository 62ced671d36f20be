// Saving and loading the student as the game does: the automatic save (the lifetime records
// stamped first, then "/lagoon.json", each written atomically and synced to the disk) and the
// load of the stored student (read, checked, put in place).
//
//     seishun_bench --benchmark_filter='Save|Load'
#include "BenchGame.h"
#include "BenchSupport.h"
#include "state/DataSaver_Loader.h"
#include "state/Stores.h"

#include <benchmark/benchmark.h>

namespace {

// A student in the middle of the second year.
seishun::DataSaver_Loader& studentInTheSecondYear(bench::BenchGame& game) {
    seishun::DataSaver_Loader& store = seishun::saveStore(game.world());
    store.LoadInitialData();
    store.Status.Date = 2083;
    store.Status.ItemList = {"おにぎり", "パン", "かつ丼"};
    return store;
}

void BM_Save(benchmark::State& state) {
    bench::ScratchDir data;
    bench::BenchGame game(data.path);
    seishun::DataSaver_Loader& store = studentInTheSecondYear(game);
    for (auto _ : state) store.SavePlayerData();
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Load(benchmark::State& state) {
    bench::ScratchDir data;
    bench::BenchGame game(data.path);
    seishun::DataSaver_Loader& store = studentInTheSecondYear(game);
    store.SavePlayerData();
    for (auto _ : state) store.LoadPlayerData();
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
