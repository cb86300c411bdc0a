#!/usr/bin/env bash
# Runs a Qt test on a virtual X server with the xcb platform, for what only a
# real X server shows (the window manager's titles). Exits 77 (skipped) with
# the reason when a piece is missing.
set -euo pipefail

test=${1:?usage: run_under_xvfb.sh TEST}

skip() {
  echo "SKIPPED: $1 (scripts/install-deps installs it)"
  exit 77
}

command -v xvfb-run >/dev/null || skip "xvfb-run (package xvfb) is missing"
command -v xprop >/dev/null || skip "xprop (package x11-utils) is missing"

QT_QPA_PLATFORM=xcb exec xvfb-run -a -s "-screen 0 1366x768x24 -noreset" "$test"
