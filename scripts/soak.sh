#!/usr/bin/env bash
# The long forms of the reliability runs, left out of CI (which runs each in
# its short form through scripts/test.sh): the hang-up sequence repeated, the
# stalled line (over a minute), the hostile caller with more answers, the
# nodes sharing one directory repeated, and the file fault and power-loss
# runs. Uses the sanitizer build of scripts/test.sh (build-test), building it
# when missing. SOAK_REPEAT (default 10) sets how often each repeated run goes.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${SPELSTAK_BUILD_DIR:-build-test}"
repeat="${SOAK_REPEAT:-10}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DSPELSTAK_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null

run() {
  local what="$1"
  shift
  echo "=== $what"
  local start=$SECONDS
  "$@" 2>&1 | grep -E '^\[  (PASSED|FAILED|SKIPPED) ' || true
  echo "    $((SECONDS - start)) s"
}

run "file faults and power loss (every operation of a whole call)" \
  "$build/spelstak_tests" --gtest_filter='FileFaults.*:PosixFileSystem.*' --gtest_repeat="$repeat"
run "hang-up sequence, $repeat rounds of 7 prompts x 2 signals" \
  "$build/spelstak_e2e_tests" --gtest_filter='HangUpSequence.*' --gtest_repeat="$repeat"
run "nodes sharing one directory, $repeat rounds" \
  "$build/spelstak_e2e_tests" --gtest_filter='NodesSharingFiles.*' --gtest_repeat="$repeat"
run "hostile caller, ${SOAK_HOSTILE_ANSWERS:-300} answers a round, $repeat rounds" \
  env SPELSTAK_HOSTILE_ANSWERS="${SOAK_HOSTILE_ANSWERS:-300}" \
  "$build/spelstak_e2e_tests" --gtest_filter='HostileCaller.*' --gtest_repeat="$repeat"
run "full disk" "$build/spelstak_e2e_tests" --gtest_filter='FullDisk.*'
run "a line nobody reads (over a minute)" \
  "$build/spelstak_e2e_tests" --gtest_filter='StalledLine.*' --gtest_also_run_disabled_tests
