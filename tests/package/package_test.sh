#!/usr/bin/env bash
# Vorelle as a desktop application: the desktop entry and the AppStream
# metadata validate, the Debian package holds what it must and depends on
# what it uses, and the program unpacked from it starts and shows its window.
#   package_test.sh BUILD_DIR APP_ID
set -uo pipefail
build=$(cd "$1" && pwd)
app_id=$2
here=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
passed=0
failed=0
ok() { passed=$((passed + 1)); }
fail() { failed=$((failed + 1)); echo "FAIL $*"; }

[ -n "${VORELLE_SESSION:-}" ] || exec "$here/scripts/with-session.sh" "$0" "$@"
cleanup() { [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

desktop=$build/packaging/$app_id.desktop
metainfo=$build/packaging/$app_id.metainfo.xml
if out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ]; then ok; else fail "desktop entry: $out"; fi
out=$(appstreamcli validate --no-net "$metainfo" 2>&1)
if [ $? -eq 0 ] && ! grep -qE '^[WE]:' <<<"$out"; then ok; else fail "metainfo: $out"; fi

if (cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1); then ok; else fail "cpack: $(tail -5 "$work/cpack.log")"; fi
deb=$(ls "$work"/package/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { fail "no package built"; echo "$passed passed, $failed failed"; exit 1; }

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/vorelle ./usr/share/applications/$app_id.desktop \
            ./usr/share/metainfo/$app_id.metainfo.xml \
            ./usr/share/icons/hicolor/48x48/apps/$app_id.png \
            ./usr/share/icons/hicolor/256x256/apps/$app_id.png \
            ./usr/share/icons/hicolor/scalable/apps/$app_id.svg; do
  if grep -qxF "$path" <<<"$files"; then ok; else fail "package lacks $path"; fi
done
if grep -qiE 'libQt6|/plugins/' <<<"$files"; then fail "package bundles Qt"; else ok; fi

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libmpfr6 libc6 fonts-liberation2; do
  if grep -q "$needed" <<<"$depends"; then ok; else fail "Depends lacks $needed: $depends"; fi
done
[ "$(dpkg-deb -f "$deb" Section)" = utils ] && ok || fail "section"

dpkg-deb -x "$deb" "$work/root"
"$work/root/usr/bin/vorelle" >/dev/null 2>&1 &
APP_PID=$!
if window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Vorelle V1.0' | head -n 1); then ok; else fail "the unpacked program shows no window"; fi
# Task bars match the window to the entry (and its icon) by its class.
wm_class=$(grep '^StartupWMClass=' "$desktop" | cut -d= -f2)
if [ -n "$wm_class" ] && xprop -id "$window" WM_CLASS | grep -q "\"$wm_class\"\$"; then ok
else fail "window class $(xprop -id "$window" WM_CLASS) does not match StartupWMClass=$wm_class"; fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
