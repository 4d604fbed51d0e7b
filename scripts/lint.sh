#!/usr/bin/env bash
# Checks that every tracked C++ source is laid out as .clang-format says,
# then runs clang-tidy (the checks in .clang-tidy) over the door's sources in
# src/ and tools/, using the compile database of a clang++ configuration in
# build-lint/. Any finding fails the run; only the findings are shown.
set -euo pipefail
cd "$(dirname "$0")/.."

# Layout: a file clang-format would change fails; `clang-format -i FILE` mends it.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t sources < <(git ls-files '*.h' '*.cpp')
else
  mapfile -t sources < <(find src tools tests fuzz bench -name '*.h' -o -name '*.cpp' 2>/dev/null | sort)
fi
if ! clang-format --dry-run --Werror "${sources[@]}"; then
  echo "clang-format would change the files above (run: clang-format -i FILE)" >&2
  exit 1
fi
echo "clang-format: clean"

cmake -S . -B build-lint -DCMAKE_CXX_COMPILER=clang++ -DSPELSTAK_TESTS=OFF >/dev/null
dirs=("$PWD/src/")
if [ -d tools ]; then dirs+=("$PWD/tools/"); fi
set +e
run-clang-tidy -quiet -p build-lint -j "$(nproc)" "${dirs[@]}" 2>&1 |
  sed 's/\x1b\[[0-9;]*m//g' | grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^clang-tidy(-[0-9]+)? '
status=${PIPESTATUS[0]}
set -e
if [ "$status" -ne 0 ]; then
  echo "clang-tidy found the problems above" >&2
  exit "$status"
fi
echo "clang-tidy: clean"
