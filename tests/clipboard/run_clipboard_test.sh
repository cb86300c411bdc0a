#!/usr/bin/env bash
# Runs the clipboard test between two processes on a virtual X display.
# Exits 77 (skipped) with the reason when the display cannot be had.
set -euo pipefail

test_program=${1:?usage: run_clipboard_test.sh TEST}

skip() {
  echo "SKIPPED: $1 (scripts/install-deps installs it)"
  exit 77
}

command -v xvfb-run >/dev/null || skip "xvfb-run (package xvfb) is missing"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY

xvfb-run -a -s "-screen 0 1024x768x24 -noreset" env QT_QPA_PLATFORM=xcb "$test_program"
