#!/usr/bin/env bash
# Rebuilds demo/SPELSTAK.dat from Debian's wamerican-small word list (see
# demo/WORDS-SOURCE.md) with spelstak-words, less demo/words-exclude.txt.
# Before the build the list is cut down to plain common words: entries in
# small letters only (no names, abbreviations or possessives), no Roman
# numerals, and no inflected form (plural, -ed, -ing) whose base word is in
# the list too. The pick is seeded, so the same list gives the same file.
set -euo pipefail
cd "$(dirname "$0")/.."

source_list="${1:-/usr/share/dict/american-english-small}"
words_in_demo=3000
seed=2026

if [ ! -r "$source_list" ]; then
  echo "build-demo-words: $source_list is missing (apt-get install wamerican-small)" >&2
  exit 2
fi

cmake -S . -B build >/dev/null
cmake --build build --target spelstak-words -j "$(nproc)" >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

LC_ALL=C grep -xE '[a-z]+' "$source_list" |
  LC_ALL=C grep -vxE 'm{0,4}(cm|cd|d?c{0,3})(xc|xl|l?x{0,3})(ix|iv|v?i{0,3})' >"$work/plain.txt"

# A word is dropped when it is its base word with an ending added.
LC_ALL=C awk 'NR == FNR { known[$0] = 1; next }
  function has(w) { return w in known }
  {
    w = $0; n = length(w)
    if (n > 1 && substr(w, n) == "s" && has(substr(w, 1, n - 1))) next
    if (n > 2 && substr(w, n - 1) == "es" && has(substr(w, 1, n - 2))) next
    if (n > 3 && substr(w, n - 2) == "ies" && has(substr(w, 1, n - 3) "y")) next
    if (n > 2 && substr(w, n - 1) == "ed" && (has(substr(w, 1, n - 2)) || has(substr(w, 1, n - 1)))) next
    if (n > 3 && substr(w, n - 2) == "ied" && has(substr(w, 1, n - 3) "y")) next
    if (n > 3 && substr(w, n - 2) == "ing" && (has(substr(w, 1, n - 3)) || has(substr(w, 1, n - 3) "e"))) next
    # A doubled last letter before the ending: stopped, stopping.
    if (n > 4 && substr(w, n - 1) == "ed" && substr(w, n - 2, 1) == substr(w, n - 3, 1) && has(substr(w, 1, n - 3))) next
    if (n > 5 && substr(w, n - 2) == "ing" && substr(w, n - 3, 1) == substr(w, n - 4, 1) && has(substr(w, 1, n - 4))) next
    print w
  }' "$work/plain.txt" "$work/plain.txt" >"$work/base-words.txt"

build/spelstak-words -f demo/SPELSTAK.dat build "$work/base-words.txt" \
  --exclude demo/words-exclude.txt --limit "$words_in_demo" --seed "$seed" --force
# The tool's lock file is a run-time file of a data directory, not demo data.
rm -f demo/SPELSTAK.LCK
