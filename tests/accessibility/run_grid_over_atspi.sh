#!/usr/bin/env bash
# Runs grid_over_atspi.py against the program: a private session bus, the
# accessibility bus and registry it starts on demand, a virtual display.
# Exits 77 (skipped) with the reason when a piece is missing.
set -euo pipefail

program=${1:?usage: run_grid_over_atspi.sh PROGRAM}
here=$(cd "$(dirname "$0")" && pwd)

skip() {
  echo "SKIPPED: $1 (scripts/install-deps installs it)"
  exit 77
}

command -v dbus-run-session >/dev/null || skip "dbus-run-session (package dbus) is missing"
command -v xvfb-run >/dev/null || skip "xvfb-run (package xvfb) is missing"
command -v xdotool >/dev/null || skip "xdotool is missing"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "the AT-SPI bus launcher (package at-spi2-core) is missing"
[ -x /usr/libexec/at-spi2-registryd ] || skip "the AT-SPI registry (package at-spi2-core) is missing"

# pyatspi comes with the system's Python, which may not be the first on PATH.
python=""
for candidate in /usr/bin/python3 python3; do
  if "$candidate" -c "import pyatspi" >/dev/null 2>&1; then
    python=$candidate
    break
  fi
done
[ -n "$python" ] || skip "pyatspi (package python3-pyatspi) is missing"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# The bus daemons' notes about file limits are noise here.
dbus-run-session -- xvfb-run -a -s "-screen 0 1280x800x24 -noreset" \
  "$python" "$here/grid_over_atspi.py" "$program" 2> >(grep -v "^dbus-daemon\[" >&2)
