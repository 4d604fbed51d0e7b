#!/usr/bin/env bash
# Builds the door and its benchmarks in Release (build-bench/), runs the
# Google Benchmark targets, then times the built door from outside on
# generated data (scripts/bench_door.py). Needs libbenchmark-dev, strace and
# python3. Arguments go to bench_door.py (e.g. --runs 3, --only buy,save).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DSPELSTAK_TESTS=OFF -DSPELSTAK_BENCH=ON >/dev/null
cmake --build build-bench -j "$(nproc)" >/dev/null
./build-bench/bench/spelstak_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
python3 scripts/bench_door.py build-bench/spelstak "$@"
