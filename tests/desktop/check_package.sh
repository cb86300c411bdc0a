#!/usr/bin/env bash
# Builds the Debian package from the build tree with CPack into a temporary
# folder and checks its name, its control fields, its dependencies (found by
# dpkg-shlibdeps) and its files against the install tree's list.
# Usage: check_package.sh BUILD_DIR EXPECTED_LIST VERSION
# Exits 77 (skipped) without dpkg-dev.
set -uo pipefail
build=$1
expected=$2
version=$3

for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  echo "FAIL: cpack"
  exit 1
fi
deb=$out/quillmark_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { ls "$out"; echo "FAIL: no $deb"; exit 1; }

[ "$(dpkg-deb -f "$deb" Package)" = quillmark ] || fail "Package field"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "Version field"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no Maintainer field"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# libqt6svg6 holds the plugins that draw the SVG icons: no library links it;
# libcsv3 and libxlsxwriter4 carry the exchange of grades (CSV and workbooks).
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libcsv3 \
  libxlsxwriter4; do
  grep -qF -e ", $library " -e ", $library," <<<", $depends," || fail "Depends lacks $library"
done

# The same files as `cmake --install`, under /usr, and nothing else.
diff -u <(sed 's|^|usr/|' "$expected") \
  <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort) ||
  fail "the package's files differ from $expected"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "package: all checks passed"
