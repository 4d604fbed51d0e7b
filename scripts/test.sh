#!/usr/bin/env bash
# Builds the door with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
# Arguments go to cmake (e.g. -DSPELSTAK_WERROR=ON); SPELSTAK_BUILD_DIR names
# the build directory (build-test by default), CXX the compiler on first configure.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${SPELSTAK_BUILD_DIR:-build-test}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DSPELSTAK_SANITIZE=ON "$@"
cmake --build "$build" -j "$(nproc)"
# Every test sets its own timeout; --timeout is the net for one that does not.
# SPELSTAK_CTEST_ARGS (word-split) selects tests, e.g. "-LE timing" to hold back
# the ones whose deadlines are real seconds.
# shellcheck disable=SC2086
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 900 ${SPELSTAK_CTEST_ARGS:-}
