// The local screen model taking n coloured lines through its text window,
// which scrolls once the window is full.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/screen_model.h"

namespace spelstak {
namespace {

void BM_ScreenModelLines(benchmark::State& state) {
  const std::string line = "Line of the instructions, with some text to fill it out.\r\n";
  for (auto _ : state) {
    ScreenModel screen;
    screen.SetWindow(1, 23);
    for (int64_t i = 0; i < state.range(0); ++i) {
      screen.SetColour(static_cast<int>(i % 15) + 1, 0);
      screen.Write(line);
    }
    benchmark::DoNotOptimize(screen.Version());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ScreenModelLines)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace spelstak
