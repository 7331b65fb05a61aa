#!/usr/bin/env bash
# with-session.sh [--wm] COMMAND...: runs COMMAND in a private graphical session,
# the one way every program and test here gets one: an X server that picks
# a free display itself (-displayfd, so two sessions never race for one), a
# D-Bus session bus and a fresh runtime folder, and with --wm a window
# manager (openbox), so that focus and boxes behave as on a desktop. Ends
# them with the command.
set -euo pipefail
wm=0
if [ "${1:-}" = --wm ]; then wm=1; shift; fi

work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

# A loaded two-core machine may take a while to bring the server up.
for _ in $(seq 600); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || { echo "with-session: Xvfb ended before it was ready" >&2; exit 1; }
  sleep 0.1
done
[ -s "$work/display" ] || { echo "with-session: Xvfb gave no display within 60 s" >&2; exit 1; }

export DISPLAY=":$(head -n 1 "$work/display")"
export XDG_RUNTIME_DIR="$work"
export VORELLE_SESSION=1
if [ "$wm" = 1 ]; then
  # Its own configuration, so that nothing of the machine's changes it.
  dbus-run-session -- bash -c 'openbox --sm-disable --config-file /dev/null >/dev/null 2>&1 &
    for _ in $(seq 300); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
    "$@"; status=$?; kill %1 2>/dev/null; exit $status' bash "$@"
else
  dbus-run-session -- "$@"
fi
