// The players file read, sorted and written as a save does.
#include <benchmark/benchmark.h>

#include "bench_data.h"
#include "ledger/players_file.h"

namespace spelstak {
namespace {

// The text is built once, outside the timed loop. Each pass parses it into a new table, and
// freeing that table at the end of the pass is timed too.
void BM_PlayersFileRead(benchmark::State& state) {
  const std::string text = bench::PlayersFileOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    PlayerTable table = ParsePlayersFile(text);
    benchmark::DoNotOptimize(table.rows.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlayersFileRead)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// SortPlayers reorders the table it is given, so each pass sorts a new copy; reusing one table
// would time already sorted input from the second pass on.
void BM_PlayersSort(benchmark::State& state) {
  const PlayerTable unsorted = ParsePlayersFile(bench::PlayersFileOf(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    // The copy is kept out of the measured time, which resumes just before the sort.
    state.PauseTiming();
    PlayerTable table = unsorted;
    state.ResumeTiming();
    SortPlayers(table);
    benchmark::DoNotOptimize(table.rows.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlayersSort)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Only turning the table into text is timed; the table is parsed once and stays in its unsorted
// file order.
void BM_PlayersFileWrite(benchmark::State& state) {
  const PlayerTable table = ParsePlayersFile(bench::PlayersFileOf(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    std::string text = PlayersFileText(table);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlayersFileWrite)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace spelstak
