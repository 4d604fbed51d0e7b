#!/usr/bin/env bash
# Builds the door and its tools (every executable, so `cmake --install build`
# may follow) and starts a local game on the demo data in demo-run/ (made on
# first use; files already there, such as the players file, are kept).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build
cmake --build build --target executables -j "$(nproc)"
mkdir -p demo-run
for f in demo/*; do
  target="demo-run/$(basename "$f")"
  [ -e "$target" ] || cp "$f" "$target"
done
cd demo-run
exec ../build/spelstak LOCAL
