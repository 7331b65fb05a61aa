#!/usr/bin/env bash
# Starts the real program under Xvfb, types the worked examples with real key
# presses and writes screenshots of both modes into docs/.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -n "${VORELLE_SESSION:-}" ] || exec scripts/with-session.sh "$0" "$@"
mkdir -p docs
trap '[ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null' EXIT

LC_ALL=C.UTF-8 build/bin/vorelle &
APP_PID=$!
win=$(xdotool search --sync --onlyvisible --name 'Vorelle V1.0' | head -n 1)
xdotool windowfocus --sync "$win"
eval "$(xdotool getwindowgeometry --shell "$win")"   # X, Y, WIDTH, HEIGHT

shot() {
  xwd -root -silent > /tmp/vorelle-shot.xwd
  python3 scripts/xwd_to_png.py /tmp/vorelle-shot.xwd "$1" "$X" "$Y" "$WIDTH" "$HEIGHT"
  rm -f /tmp/vorelle-shot.xwd
}
click_at() { xdotool mousemove --sync $((X + $1)) $((Y + $2)) click 1; sleep 0.2; }
keys() { xdotool key --delay 30 "$@"; sleep 0.2; }
typed() { xdotool type --delay 30 "$1"; sleep 0.1; }

# Mode 1: the swatch, the required size and two counts, by keyboard alone.
keys Tab
for value in 22 10 30 10 50; do typed "$value"; keys Return; done
keys Tab; typed 44; keys Return
keys Tab Tab; typed 15; keys Return
shot docs/mode1.png

# Mode 2: the given sample and the full conversion.
click_at 14 61                      # RadioButton2
click_at 46 437                     # Edit6
for value in 20 10 28 10; do typed "$value"; keys Return; done
typed 100; keys Tab; typed 50; keys Tab; typed 40; keys Return
keys Return                          # Button2
shot docs/mode2.png
# The About window, opened with the tool button.
click_at 60 11
about=$(xdotool search --sync --onlyvisible --name 'О программе' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$about")"
sleep 0.3
shot docs/about.png
keys Escape

# The shaping window, a worked example on each page, by keyboard alone.
xdotool windowfocus --sync "$win"
keys F2
shaping=$(xdotool search --sync --onlyvisible --name 'Прибавки и убавки' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$shaping")"
typed 48; keys Return; typed 56; keys Return
shot docs/shaping.png
keys ctrl+Tab
typed 52; keys Return; typed 72; keys Return; typed 56; keys Return
shot docs/shaping-slope.png
keys ctrl+Tab
typed 100; keys Return; typed 22; keys Return; typed 28; keys Return
typed 8; keys Return; typed 4; keys Return
shot docs/shaping-switch.png
keys Escape

# The yarn window: the pullover of the worked examples, then the other pages.
xdotool windowfocus --sync "$win"
keys F3
yarn=$(xdotool search --sync --onlyvisible --name 'Расход пряжи' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$yarn")"
sleep 0.3
click_at 162 38                      # SwatchWidth
for value in 10 10 4.5 100 250 2 50 "" 62 2 24 38 47; do
  [ -n "$value" ] && typed "$value"
  keys Return
done
for _ in $(seq 12); do keys Return; done   # rows 3 to 5 stay empty
keys Return                          # Reserve 10: computes
shot docs/yarn.png
keys ctrl+Tab
for value in 5 100 500; do typed "$value"; keys Return; done
shot docs/yarn-substitute.png
keys ctrl+Tab
for value in 300 30; do typed "$value"; keys Return; done
shot docs/yarn-length.png
keys Escape
echo "wrote docs/mode1.png, docs/mode2.png, docs/about.png, docs/shaping*.png and docs/yarn*.png"
