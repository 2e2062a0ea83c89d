#!/usr/bin/env bash
# The map's controls in the real game under Xvfb. A pinch whose still finger
# rests on the player's castle: the view zooms by the change in the fingers'
# distance times the scene's ZoomSpeed, and the castle's window does not open
# when that finger lifts. Troop editing at the starting zoom: the castle's
# arrow toward its village takes a tap at its centre, and the order set in the
# dialog shows on the arrow's plate. Two notches of the mouse wheel, through
# the real X pointer, zoom in by WheelZoomFactor twice. Exit 77 (skipped) only
# when xvfb-run is not installed.
set -euo pipefail

game=$1 probe=$2 state_check=$3 work=$4
source "$(dirname "$0")/common.sh"
e2e_begin "$work"

run() { # run NAME FRAMES [ARGS...]: the game with seed 11 (the player is Blue)
  local name=$1 frames=$2; shift 2
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1600x2800x24" "$game" --scene SampleScene --no-tutorial --seed 11 --window 720x1280 \
    --data-dir "$work/data" --fixed-dt 0.016666 --fast --frames "$frames" --dump-state "$name.json" "$@" 2>&1 \
    | tee "$name.log"
}

# Where the castle is in the first view.
run first 5
read -r castle_x castle_y < <("$state_check" first.json pixel "Castelo Safira")
start_half_height=$(sed -n 's/.*"orthographicSize": *\([0-9.]*\).*/\1/p' first.json | head -1)
zoom_speed=$(sed -n 's/.*"ZoomSpeed": *\([0-9.]*\).*/\1/p' "$(dirname "$0")/../../content/game-scene.json")

# The moving finger starts 200 pixels from the still one, on the side toward
# the middle of the screen, and goes 120 pixels further in ten steps.
side=$([ "$castle_x" -lt 360 ] && echo 1 || echo -1)
{
  echo "10 down $castle_x $castle_y finger 1"
  echo "10 down $((castle_x + side * 200)) $castle_y finger 2"
  for step in $(seq 1 10); do
    echo "$((11 + step)) move $((castle_x + side * (200 + 12 * step))) $castle_y finger 2"
  done
  echo "24 up $((castle_x + side * 320)) $castle_y finger 2"
  echo "26 up $castle_x $castle_y finger 1"
} > pinch.txt
run pinch 60 --input-script pinch.txt --screenshot 58:pinch.png

# The fingers went from 200 to 320 pixels apart: the half-height shrinks by
# 120 times ZoomSpeed, and no window opened on the castle.
expected=$(awk -v s="$start_half_height" -v k="$zoom_speed" 'BEGIN { printf "%.4f", s - 120 * k }')
"$state_check" pinch.json zoom "$expected"
parchment=efe0bd
"$probe" pinch.png at 600 840 not $parchment 30

# Troop editing: the soldier tab, the edit switch, the arrow, +10, confirm.
soldier_tab="648 1220" edit_switch="360 1094" plus_ten="460 860" confirm="516 968"
read -r arrow_x arrow_y order < <("$state_check" first.json arrow "Castelo Safira" "Vila Anil")
[ "$arrow_y" -gt 200 ] && [ "$arrow_y" -lt 1000 ] || { echo "the arrow is off the open map at $arrow_x $arrow_y"; exit 1; }
cat > order.txt <<SCRIPT
10 tap $soldier_tab
40 tap $edit_switch
70 tap $arrow_x $arrow_y
90 tap $plus_ten
100 tap $confirm
SCRIPT
run order 140 --input-script order.txt --screenshot 65:editing.png --screenshot 130:ordered.png
read -r _ _ order < <("$state_check" order.json arrow "Castelo Safira" "Vila Anil")
[ "$order" = 10 ] || { echo "the arrow carries $order soldiers, not 10"; exit 1; }

# The order's plate (dark leather) lies on the arrow once it carries soldiers.
plate=2b1a0e
count() { # count IMAGE: pixels of the plate's colour within 20 pixels of the arrow's centre
  convert "$1" -crop "40x40+$((arrow_x - 20))+$((arrow_y - 20))" +repage -fuzz 8% \
    -fill black +opaque "#$plate" -fill white -opaque "#$plate" -format "%[fx:round(mean*w*h)]" info:
}
before=$(count editing.png) after=$(count ordered.png)
echo "plate pixels at the arrow: $before before the order, $after after"
[ "$before" -lt 40 ] && [ "$after" -gt 300 ]

# The wheel, turned away from the user over the open map: two notches in.
cat > wheel.sh <<'WHEEL'
set -e
"$@" > app.log 2>&1 &
app=$!
source "$E2E_COMMON"
window=$(e2e_window "Five Banners" app.log)
sleep 0.5
xdotool mousemove --window "$window" 360 700 click 4
sleep 0.2
xdotool click 4
wait $app
cat app.log
WHEEL
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1600x2800x24" bash wheel.sh "$game" --scene SampleScene --no-tutorial --seed 11 --window 720x1280 \
  --data-dir "$work/data" --frames 600 --dump-state wheel.json 2>&1 | tee wheel.log
wheel_factor=$(sed -n 's/.*"WheelZoomFactor": *\([0-9.]*\).*/\1/p' "$(dirname "$0")/../../content/game-scene.json")
"$state_check" wheel.json zoom "$(awk -v s="$start_half_height" -v f="$wheel_factor" 'BEGIN { printf "%.4f", s * f * f }')"
echo "e2e controls passed"
