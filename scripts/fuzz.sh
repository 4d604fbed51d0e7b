#!/usr/bin/env bash
# Builds the libFuzzer targets (clang++, AddressSanitizer, UndefinedBehaviorSanitizer)
# in build-fuzz/ and runs each for SECONDS (default 60) from its seed corpus in
# fuzz/corpus/<target>, with a 10-second limit per input and leak detection on.
# Fails on the first crash, leak, time-out or sanitizer report; the input that
# caused it is left in build-fuzz/findings/. Inputs found along the way go to
# build-fuzz/corpus/<target>, never into the committed seeds.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSPELSTAK_FUZZ=ON -DSPELSTAK_TESTS=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)"

mkdir -p build-fuzz/findings
for seeds in fuzz/corpus/*/; do
  target="$(basename "$seeds")"
  corpus="build-fuzz/corpus/$target"
  mkdir -p "$corpus"
  echo "== $target: ${seconds} s"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "build-fuzz/fuzz/${target}_fuzz" "$corpus" "$seeds" \
    -max_total_time="$seconds" -timeout=10 -detect_leaks=1 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/findings/${target}-" 2>"build-fuzz/${target}.log" ||
    { tail -n 60 "build-fuzz/${target}.log"; echo "fuzz: $target failed" >&2; exit 1; }
  grep -E "^stat::number_of_executed_units|^#[0-9]+ *DONE" "build-fuzz/${target}.log" | tail -n 2
  echo "corpus: $(find "$corpus" -type f | wc -l) inputs"
done
