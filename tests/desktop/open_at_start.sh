#!/usr/bin/env bash
# `quillmark [FILE]` on an X server (Xvfb), read from outside as the desktop
# reads it: the title of the platform window, and the windows that open over
# it. Usage: open_at_start.sh PROGRAM GRADEBOOK PROTECTED_GRADEBOOK
# Exits 77 (skipped) without xvfb-run, xdotool or xprop.
set -uo pipefail
program=$1
gradebook=$2
protected=$3

for tool in xvfb-run xauth xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
# -noreset: the server would otherwise reset each time the program quits, and
# the next start could find the display not yet accepting.
if [ -z "${QM_ON_XVFB:-}" ]; then
  QM_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash "$0" "$@"
fi

work=$(mktemp -d)
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# The program's settings and letter tables stay inside the test's folder.
mkdir -p "$work/config" "$work/data" "$work/files"
mkdir -m 700 "$work/run"
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run
unset QT_QPA_PLATFORM

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The titles of the program's visible windows, one a line.
titles() {
  local window
  for window in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    xprop -id "$window" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
  done
}
# The window with exactly this title.
window_titled() {
  local window
  for window in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    if xprop -id "$window" _NET_WM_NAME | grep -qxF "_NET_WM_NAME(UTF8_STRING) = \"$1\""; then
      echo "$window"
      return 0
    fi
  done
  return 1
}
# Waits up to 20 seconds until a window has, or no window has, this title.
has_title() { grep -qxF "$1" <<<"$(titles)"; }
wait_for() {
  local i
  for i in $(seq 100); do
    has_title "$1" && return 0
    sleep 0.2
  done
  return 1
}
wait_gone() {
  local i
  for i in $(seq 100); do
    has_title "$1" || return 0
    sleep 0.2
  done
  return 1
}
shown() { titles | paste -sd '|'; }
# Presses a key in the window with this title.
press() {
  local window
  window=$(window_titled "$1") || return 1
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers "$2"
}
start() {
  "$program" "$@" &
  pid=$!
}
stop() {
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=""
}

# No file: an untitled gradebook.
start
wait_for "Quillmark - Untitled" || fail "no file: titles are '$(shown)'"
stop

# A file: its name, cut before its first dot, in the title.
cp "$gradebook" "$work/files/Period 1.class.gbd"
start "$work/files/Period 1.class.gbd"
wait_for "Quillmark - Period 1" || fail "a file: titles are '$(shown)'"
stop

# A protected file asks for its password; cancelling keeps the untitled
# gradebook. Escape without the password is answered "Password is incorrect"
# (in an error box), whose Cancel ends the prompt.
cp "$protected" "$work/files/protected.gbd"
start "$work/files/protected.gbd"
if wait_for "Password Dialog"; then
  press "Password Dialog" Escape
  wait_for "Error" && press "Error" Escape
  wait_gone "Password Dialog" || fail "the password prompt stays after Escape; titles are '$(shown)'"
  wait_for "Quillmark - Untitled" || fail "after cancelling the password: titles are '$(shown)'"
else
  fail "a protected file: no password prompt; titles are '$(shown)'"
fi
stop

# A path that cannot be read: the "File Read Error" box, then the untitled
# gradebook.
start "$work/files/missing/class.gbd"
if wait_for "File Read Error"; then
  wait_for "Quillmark - Untitled" || fail "beside the error box: titles are '$(shown)'"
  press "File Read Error" Return
  wait_gone "File Read Error" || fail "the error box stays after Return"
  has_title "Quillmark - Untitled" || fail "after the error: titles are '$(shown)'"
else
  fail "an unreadable path: no error box; titles are '$(shown)'"
fi
stop

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "open at start: all checks passed"
