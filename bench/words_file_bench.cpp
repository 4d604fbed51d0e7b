// The words file read into the list and written back from it, and the draw
// (which finds the dealable words first) over a list of n records.
#include <benchmark/benchmark.h>

#include "bench_data.h"
#include "game/word_draw.h"
#include "game/word_list.h"
#include "platform/platform.h"
#include "shell/call.h"

namespace spelstak {
namespace {

void BM_WordsFileRead(benchmark::State& state) {
  const std::string text = bench::WordsFileOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    std::string bytes = text;  // the list keeps the bytes it is given
    WordList list;
    state.ResumeTiming();
    benchmark::DoNotOptimize(ParseWordsFile(std::move(bytes), &list));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WordsFileRead)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_WordsFileWrite(benchmark::State& state) {
  WordList list;
  ParseWordsFile(bench::WordsFileOf(static_cast<int>(state.range(0))), &list);
  for (auto _ : state) {
    std::string text = WordsFileText(list);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WordsFileWrite)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The draw of 20 words on the real clock and generator, as a game deals them.
void BM_DrawWords(benchmark::State& state) {
  auto console = NewHeadlessConsole();
  auto serial = NewPosixSerialPort();
  auto clock = NewSystemClock();
  auto random = NewRandom();
  auto files = NewPosixFileSystem();
  Platform platform{*console, *serial, *clock, *random, *files};
  Call call(platform);
  ParseWordsFile(bench::WordsFileOf(static_cast<int>(state.range(0))), &call.game.wordList);
  for (auto _ : state) {
    std::vector<std::string> words = DrawWords(call, 20);
    benchmark::DoNotOptimize(words.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawWords)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The dealable words the buying screen counts before it sells any.
void BM_DealableSlots(benchmark::State& state) {
  WordList list;
  ParseWordsFile(bench::WordsFileOf(static_cast<int>(state.range(0))), &list);
  for (auto _ : state) {
    std::vector<int> slots = DealableSlots(list);
    benchmark::DoNotOptimize(slots.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DealableSlots)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace spelstak
