#!/usr/bin/env bash
# The long forms of the reliability runs, left out of CI (which runs each in
# its short form through scripts/test.sh): the hang-up sequence repeated, the
# stalled line (over a minute), the hostile caller with more answers, the
# nodes sharing one directory repeated, the file fault and power-loss runs,
# and the collisions (the sysop's tool holding and adding words against
# playing doors, the players tool setting money and forgiving plays against
# them, two calls under one name, hang-ups while another process
# holds the lock) round after round for SOAK_COLLISION_MINUTES (default 10).
# Uses the sanitizer build of scripts/test.sh (build-test), building it when
# missing. SOAK_REPEAT (default 10) sets how often each repeated run goes.
# Exits non-zero when any run failed; each run's output is kept in
# $build/soak-logs/ and a failing one is shown.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${SPELSTAK_BUILD_DIR:-build-test}"
repeat="${SOAK_REPEAT:-10}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DSPELSTAK_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null

logs="$build/soak-logs"
mkdir -p "$logs"
failed=0

# Runs one command as a named run: its summary lines and time, its whole
# output kept (and shown when it fails); a failure marks the soak failed.
run() {
  local what="$1"
  shift
  echo "=== $what"
  local start=$SECONDS
  local log
  log="$logs/$(echo "$what" | tr -c 'A-Za-z0-9\n' '-' | cut -c1-60).log"
  if "$@" >"$log" 2>&1; then
    grep -E '^\[  (PASSED|SKIPPED) ' "$log" || true
  else
    failed=1
    grep -E '^\[  (PASSED|FAILED|SKIPPED) |Failure|Which is|Expected' "$log" | head -40 || true
    echo "    FAILED (whole output: $log)"
  fi
  echo "    $((SECONDS - start)) s"
}

# The collisions, round after round until the minutes are up: each round
# runs every collision test once; a round with any failure is counted.
collisions() {
  local minutes="$1" rounds=0 bad=0
  local until=$((SECONDS + minutes * 60))
  while ((SECONDS < until)); do
    rounds=$((rounds + 1))
    if ! "$build/spelstak_e2e_tests" --gtest_filter='Collisions.*:WordsToolWithDoors.*:PlayersToolWithDoors.*' \
      >"$logs/collisions-round.log" 2>&1; then
      bad=$((bad + 1))
      cp "$logs/collisions-round.log" "$logs/collisions-failed-$rounds.log"
    fi
  done
  echo "[  PASSED  ] $((rounds - bad)) of $rounds rounds"
  ((bad == 0))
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
run "collisions for ${SOAK_COLLISION_MINUTES:-10} min: holds and adds against playing doors, one name on two nodes, hang-ups during a held lock" \
  collisions "${SOAK_COLLISION_MINUTES:-10}"
exit "$failed"
