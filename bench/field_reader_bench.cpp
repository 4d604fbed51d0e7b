// The field reader over a whole words file: every field read as text.
#include <benchmark/benchmark.h>

#include "bench_data.h"
#include "text/field_reader.h"

namespace spelstak {
namespace {

void BM_FieldReader(benchmark::State& state) {
  const std::string text = bench::WordsFileOf(static_cast<int>(state.range(0)));
  std::string field;
  for (auto _ : state) {
    FieldReader reader(text);
    double count = 0;
    reader.NextNumber(&count);
    while (reader.NextField(&field)) benchmark::DoNotOptimize(field.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_FieldReader)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace spelstak
