#!/usr/bin/env bash
# cpack -G DEB in a Release build (the README install test's): the package
# spelstak_VERSION_ARCH.deb holds every executable with its manual page, the
# units, the examples and Debian's copyright and changelog, installs nothing
# into /etc, depends on the libraries' packages (libc6 and libncursesw6
# among them) and adduser for its post-install step; unpacked into a scratch
# root, its door tells the package's version. lintian, where installed,
# finds no error. Skipped (77) without cpack, dpkg-deb or dpkg-shlibdeps.
# Usage: package_test.sh BUILD_DIR EXECUTABLE...
set -euo pipefail
build=$1
shift
executables=("$@")
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
for program in cpack dpkg-deb dpkg dpkg-shlibdeps; do
  command -v "$program" >/dev/null || { echo "SKIP: $program is not installed"; exit 77; }
done
[ -f "$build/CPackConfig.cmake" ] || fail "no configured build in $build"

rm -f "$build"/spelstak_*.deb
# cpack builds the whole tree first unless told not to; the executables are
# built already, the tests need not be.
cmake -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "$build" >"$build/reconfigure.log" 2>&1 || fail "reconfigure failed"
(cd "$build" && cpack -G DEB) >"$build/cpack.log" 2>&1 || { cat "$build/cpack.log" >&2; fail "cpack failed"; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb=$build/spelstak_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $deb: $(ls "$build"/*.deb 2>&1)"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
expected=(./usr/lib/systemd/system/spelstak-telnet.socket ./usr/lib/systemd/system/spelstak-telnet@.service
  ./usr/share/doc/spelstak/copyright ./usr/share/doc/spelstak/changelog.gz ./usr/share/doc/spelstak/README.md
  ./usr/share/spelstak/SPELSTAK.dat ./usr/share/spelstak/examples/board.conf
  ./usr/share/spelstak/examples/wrapper-lib.sh ./usr/share/spelstak/examples/telnet-door.sh)
for exe in "${executables[@]}"; do
  expected+=("./usr/bin/$exe" "./usr/share/man/man1/$exe.1.gz")
done
for file in "${expected[@]}"; do
  grep -qxF -- "$file" <<<"$contents" || fail "the package has no $file"
done
! grep -q '^\./etc' <<<"$contents" || fail "the package installs into /etc"

info=$(dpkg-deb -I "$deb")
depends=$(sed -n 's/^ Depends: //p' <<<"$info")
for package in libc6 libncursesw6 adduser; do
  [[ ", $depends," =~ ,\ $package[\ ,] ]] || fail "Depends ($depends) lacks $package"
done
control=$(mktemp -d)
root=$(mktemp -d)
trap 'rm -rf "$control" "$root"' EXIT
dpkg-deb -e "$deb" "$control"
for script in postinst postrm; do
  sh -n "$control/$script" || fail "$script is no shell script"
done
grep -q 'adduser --system --group .*spelstak' "$control/postinst" || fail "the post-install step makes no user"
! grep -v '^#' "$control/postrm" | grep -qE 'deluser|rm ' || fail "the post-removal step removes the user or the data"

dpkg-deb -x "$deb" "$root"
[ "$("$root/usr/bin/spelstak" --version)" = "Spellstake Ver. $version" ] || fail "the door's version is not $version"
grep -qx 'spelstak_bindir=/usr/bin' "$root/usr/share/spelstak/examples/wrapper-lib.sh" || fail "wrapper-lib.sh bindir"
grep -qx 'spelstak_board_conf=/etc/spelstak/board.conf' "$root/usr/share/spelstak/examples/wrapper-lib.sh" ||
  fail "wrapper-lib.sh settings file"

if command -v lintian >/dev/null; then
  lintian --no-tag-display-limit "$deb" >"$build/lintian.log" 2>&1 || true
  ! grep -q '^E: ' "$build/lintian.log" || { cat "$build/lintian.log" >&2; fail "lintian errors"; }
fi
echo PASS
