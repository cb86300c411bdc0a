#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks the tree file by file
# against the expected list, and runs every installed desktop file through
# its validator. Usage: check_install_tree.sh BUILD_DIR EXPECTED_LIST
# Exits 77 (skipped) when a validator is not installed.
set -uo pipefail
build=$1
expected=$2
app=com.corvane.Quillmark

for tool in desktop-file-validate appstreamcli update-mime-database xmllint man; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/install-deps installs it)"
    exit 77
  fi
done

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }

# Every file, and nothing else.
diff -u "$expected" <(cd "$prefix" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort) ||
  fail "the installed files differ from $expected"
for program in bin/quillmark bin/quillmark-cli; do
  [ -x "$prefix/$program" ] || fail "$program is not executable"
done

desktop-file-validate "$prefix/share/applications/$app.desktop" || fail "desktop-file-validate"
grep -qx 'Exec=quillmark %f' "$prefix/share/applications/$app.desktop" || fail "Exec line"
appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml" || fail "appstreamcli validate"
xmllint --noout "$prefix/share/mime/packages/quillmark.xml" || fail "xmllint"

# The MIME package compiles without a word of complaint into the three types
# (the prefix in the search path, or the tool says it is not).
messages=$(XDG_DATA_DIRS=$prefix/share update-mime-database "$prefix/share/mime" 2>&1) || fail "update-mime-database"
[ -z "$messages" ] || fail "update-mime-database: $messages"
for type in gradebook categories letter-grades; do
  [ -f "$prefix/share/mime/application/x-quillmark-$type.xml" ] || fail "no MIME type x-quillmark-$type"
done

# Manual pages format without warnings.
for page in quillmark quillmark-cli; do
  file=$prefix/share/man/man1/$page.1.gz
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$file" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page(1): $warnings"
done

# Each PNG icon is as large as its folder says.
while IFS= read -r png; do
  folder=$(basename "$(dirname "$(dirname "$png")")")
  size=${folder%%x*}
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$png is ${width}x$height"
done < <(find "$prefix/share/icons" -name '*.png')

bash -n "$prefix/share/bash-completion/completions/quillmark-cli" || fail "bash completion syntax"

# Both installed programs run from the prefix (the program's version needs
# no display).
"$prefix/bin/quillmark-cli" --help | grep -q '^Usage: quillmark-cli' || fail "quillmark-cli --help"
env -u DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/quillmark" --version | grep -qx 'quillmark [0-9.]*' ||
  fail "quillmark --version"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "install tree: all checks passed"
