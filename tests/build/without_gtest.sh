#!/usr/bin/env bash
# The door and its tools build on a machine without GoogleTest: a fresh
# build with GoogleTest hidden says in one line that the tests are left out,
# and builds every executable but no test binary.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

show_logs() {
  cat "$work"/*.log >&2 || true
}
trap 'show_logs; rm -rf "$work"' ERR

cmake -S "$source_dir" -B "$work/build" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >"$work/configure.log" 2>&1
grep -qx -- "-- GoogleTest not found: building without the tests" "$work/configure.log"
cmake --build "$work/build" -j "$(nproc)" >"$work/build.log" 2>&1
for exe in spelstak spelstak-drop spelstak-words spelstak-setup spelstak-players; do
  test -x "$work/build/$exe"
done
test ! -e "$work/build/spelstak_tests"
echo "built without GoogleTest"
