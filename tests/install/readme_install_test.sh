#!/usr/bin/env bash
# The README's install lines, run in the order written on a fresh clone of
# the committed tree, with a temporary prefix in place of theirs: a Release
# build of every executable (no debug information; an empty build type is
# Release too), each installed; then
# the installed board wrapper, started with a search path that does not hold
# the prefix and no SPELSTAK_CONF, finds the installed bridge and door and
# the settings file of the install, and a caller on its stdio is played and
# saved. The clone's build is left in WORK for the package test. Skipped
# (77) without git or readelf.
# Usage: readme_install_test.sh SOURCE_DIR WORK EXECUTABLE...
set -euo pipefail
for program in git readelf; do
  command -v "$program" >/dev/null || { echo "SKIP: $program is not installed"; exit 77; }
done
source_dir=$1
work=$2
shift 2
executables=("$@")
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work"
git clone -q "$source_dir" "$work/clone"
prefix=$work/prefix

# The indented command lines of the README's Install section, as written.
mapfile -t lines < <(sed -n '/^## Install/,/^## /{/^    cmake /s/^    //p}' "$work/clone/README.md")
[ ${#lines[@]} -ge 3 ] || fail "the README's Install section has no cmake lines"
export CMAKE_BUILD_PARALLEL_LEVEL=4
for line in "${lines[@]}"; do
  echo "+ $line"
  (cd "$work/clone" && bash -c "${line//\/opt\/spelstak/$prefix}") >>"$work/readme-lines.log" 2>&1 ||
    { cat "$work/readme-lines.log" >&2; fail "the README's line failed: $line"; }
done

for exe in "${executables[@]}"; do
  [ -x "$prefix/bin/$exe" ] || fail "bin/$exe is not installed"
  ! readelf -S "$prefix/bin/$exe" | grep -q '\.debug_info' || fail "bin/$exe carries debug information"
done
grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$work/clone/build/CMakeCache.txt" || fail "the build is not Release"
# A build type given empty is Release too.
cmake -S "$work/clone" -B "$work/empty-type" -DCMAKE_BUILD_TYPE= -DSPELSTAK_TESTS=OFF >"$work/empty-type.log" 2>&1 ||
  fail "configuring with an empty build type failed"
grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$work/empty-type/CMakeCache.txt" || fail "an empty build type is not Release"
for file in share/doc/spelstak/LICENSE share/doc/spelstak/CHANGELOG.md share/spelstak/examples/board.conf \
  lib/systemd/system/spelstak-telnet.socket; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
grep -qxF "ExecStart=-/usr/sbin/telnetd -h -E $prefix/share/spelstak/examples/telnet-door.sh" \
  "$prefix/lib/systemd/system/spelstak-telnet@.service" || fail "the service unit does not run the installed wrapper"

# The install's own settings file (GNUInstallDirs: PREFIX/etc for a prefix
# outside /usr and /opt), and a board's call through the installed wrapper.
data=$work/data
mkdir -p "$data" "$prefix/etc/spelstak"
cp "$prefix/share/spelstak/SPELSTAK.dat" "$prefix/share/spelstak/SPELSTAK.INS" "$data/"
printf '%s\n' "DATA_DIR=$data" 'BBS_NAME="The Installed Board"' >"$prefix/etc/spelstak/board.conf"
printf '%s\r\n' 2 5 38400 "A Board" 1 "Jane Doe" JD 20 45 1 3 >"$work/DOOR32.SYS"
status=0
printf '\r\r\rq\rn\r' | env -i HOME="$work" PATH=/usr/bin:/bin timeout 60 \
  "$prefix/share/spelstak/examples/synchronet-door.sh" "$work/DOOR32.SYS" 1 >"$work/caller.out" 2>"$work/stderr.out" ||
  status=$?
[ "$status" = 0 ] || fail "the installed wrapper ended with $status: $(cat "$data/nodes/node1/door-errors.log" 2>&1)"
[ ! -s "$work/stderr.out" ] || fail "the wrapper wrote on standard error: $(cat "$work/stderr.out")"
grep -qF "The Installed Board" "$data/nodes/node1/NODE.CFG" || fail "the install's settings file was not read"
grep -qE '^Jane Doe, +2500,' "$data/SPELSTAK.PLY" || fail "the caller was not played: $(cat "$work/caller.out")"
echo PASS
