#!/usr/bin/env bash
# How the program starts without a usable display, and that it takes no
# notice of its command line.   start_test.sh PROGRAM
set -uo pipefail
program=$1
passed=0
failed=0
ok() { passed=$((passed + 1)); }
fail() { failed=$((failed + 1)); echo "FAIL $*"; }

# One clear line and exit 2, never Qt's abort.
no_display() {
  local what=$1; shift
  local err rc
  err=$(env -u WAYLAND_DISPLAY "$@" "$program" 2>&1 >/dev/null)
  rc=$?
  if [ "$rc" -eq 2 ] && [ "$(wc -l <<<"$err")" -eq 1 ] && [[ $err == vorelle:* ]]; then ok
  else fail "$what: exit $rc, said: $err"; fi
}
free=$(for n in $(seq 400 500); do [ -e /tmp/.X11-unix/X$n ] || { echo $n; break; }; done)
no_display "empty DISPLAY" env -u QT_QPA_PLATFORM DISPLAY=
no_display "DISPLAY with no server" env -u QT_QPA_PLATFORM DISPLAY=:$free
no_display "unknown platform" env QT_QPA_PLATFORM=foo
no_display "xcb with no server" env QT_QPA_PLATFORM=xcb DISPLAY=:$free

# Qt's own options on the command line change nothing: the program runs on.
XDG_RUNTIME_DIR=$(mktemp -d) QT_QPA_PLATFORM=offscreen timeout 3 "$program" -platform foo -reverse >/dev/null 2>&1
rc=$?
if [ "$rc" -eq 124 ]; then ok; else fail "with -platform foo -reverse it ended with $rc"; fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
