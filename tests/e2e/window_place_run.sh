#!/usr/bin/env bash
# The window as the player leaves it, kept between runs in the settings: a
# window moved and resized opens there again (the menu's request for its
# resolution leaves it be), F11 puts it in full screen and the next run
# opens so, and Alt+Enter brings it back to the window. Bare Xvfb has no
# window manager to make a full-screen window fill the screen, so there the
# full screen is judged by the game's log and settings; a last run under a
# window manager (openbox) sees it fill the screen and come back.
set -euo pipefail

game=$1 work=$2
source "$(dirname "$0")/common.sh"
e2e_begin "$work"
setting() { python3 -c 'import json, sys; print(int(json.load(open(sys.argv[1])).get(sys.argv[2], -1)))' data/settings.json "$1"; }

# run NAME ACTIONS [WM]: the game in a window under Xvfb (with that window
# manager), with xdotool ACTIONS on its window (WINDOW in them) half a
# second after it is drawn; then a termination request ends the run as a
# close would, keeping the place.
run() {
  cat > "$1.sh" <<INSIDE
source "\$E2E_COMMON"
${3:+$3 > $1.wm.log 2>&1 &}
"$game" --data-dir data --frames 1200 > $1.log 2>&1 &
game=\$!
WINDOW=\$(e2e_window "Five Banners" $1.log)
sleep 0.5
$2
xdotool getwindowgeometry "\$WINDOW" > $1.geometry
kill -TERM "\$game"
status=0
wait "\$game" || status=\$?
[ "\$status" = 143 ]
INSIDE
  # Parallel xvfb-runs may pick the same display and lose it: try again then.
  for attempt in 1 2 3; do
    SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1400x1100x24" bash "$1.sh" && return
    grep -q "No display could be reached" "$1.log" && [ "$attempt" -lt 3 ] || { cat "$1.log"; exit 1; }
  done
}

run moved 'xdotool windowsize "$WINDOW" 500 900 windowmove "$WINDOW" 40 30; sleep 0.5'
[ "$(setting window.x),$(setting window.y) $(setting window.width)x$(setting window.height)" = "40,30 500x900" ] ||
  { echo "the moved window's place was not kept:"; cat data/settings.json; exit 1; }

run again 'xdotool key --window "$WINDOW" F11; sleep 0.5'
grep -q "The window opens at 500x900 at 40,30, where the last run left it." again.log || { cat again.log; exit 1; }
grep -q "Position: 40,30" again.geometry && grep -q "Geometry: 500x900" again.geometry ||
  { echo "the window did not open where it was left:"; cat again.geometry; exit 1; }
grep -q "^.*Full screen (F11 or Alt+Enter leaves it)." again.log || { cat again.log; exit 1; }
[ "$(setting window.fullScreen)" = 1 ] || { echo "F11's full screen is not in the settings"; cat data/settings.json; exit 1; }

run back 'xdotool key --window "$WINDOW" alt+Return; sleep 0.5; xdotool key --window "$WINDOW" F11; sleep 0.5
  xdotool key --window "$WINDOW" alt+Return; sleep 0.5'
grep -q "The window opens in full screen, as the last run left it" back.log || { cat back.log; exit 1; }
grep -q "Windowed." back.log || { cat back.log; exit 1; }
[ "$(setting window.fullScreen)" = 0 ] || { echo "Alt+Enter's window is not in the settings"; cat data/settings.json; exit 1; }
# Bare Xvfb never resizes the window, so only the game's own request brings
# it back from full screen: else it would believe itself the screen's size
# still, lay its view out so and keep that size for the next run.
[ "$(setting window.width)x$(setting window.height)" = "500x900" ] ||
  { echo "after F11 and Alt+Enter the window is kept at the full screen's size:"; cat data/settings.json; exit 1; }

if ! command -v openbox > /dev/null; then
  echo "SKIPPED: the full screen under a window manager, openbox is not installed (Debian package openbox)"; exit 77
fi
# size WIDTHxHEIGHT FILE: waits up to five seconds for the window to take that size, and notes its geometry.
size='for _ in $(seq 50); do xdotool getwindowgeometry "$WINDOW" > "$2"; grep -q "Geometry: $1" "$2" && break; sleep 0.1; done'
# framed: waits up to five seconds for the window manager to give the window its frame back, and a
# few frames more for the game to hear of it (the place kept is the frame's).
framed='for _ in $(seq 50); do xprop -id "$WINDOW" _NET_FRAME_EXTENTS | grep -q "= [0-9, ]*[1-9]" && break; sleep 0.1; done; sleep 0.3'
run managed "size() { $size; }; framed() { $framed; }; xdotool key --window \"\$WINDOW\" F11; size 1400x1100 full.geometry;
  xdotool key --window \"\$WINDOW\" alt+Return; size 500x900 windowed.geometry; framed" openbox
grep -q "Geometry: 1400x1100" full.geometry || { echo "F11's full screen did not fill the screen:"; cat full.geometry; exit 1; }
grep -q "Geometry: 500x900" windowed.geometry || { echo "Alt+Enter did not bring the window back:"; cat windowed.geometry; exit 1; }
[ "$(setting window.fullScreen)" = 0 ] || { echo "the managed run left full screen in the settings"; cat data/settings.json; exit 1; }
# The frame stands where it opened: its title bar does not push the next run's window down.
[ "$(setting window.x),$(setting window.y)" = "40,30" ] ||
  { echo "the window manager's frame moved the kept place:"; cat data/settings.json; exit 1; }
echo "PASS: the window opens as it was left, and F11 and Alt+Enter switch full screen"
