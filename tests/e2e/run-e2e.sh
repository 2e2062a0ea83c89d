#!/usr/bin/env bash
# One end-to-end case: runs a binary in a real window under Xvfb with an
# input script, then probes its screenshots (see DemoScene.cpp for where the
# widgets are). Exit 77 (skipped) only when xvfb-run is not installed.
set -euo pipefail

case_name=$1 demo=$2 game=$3 probe=$4 source=$5 work=$6
source "$(dirname "$0")/common.sh"
e2e_begin "$work" "$([ "$case_name" = headless ] && echo no-window || echo needs-window)"

window() { # window SIZE BINARY ARGS...: runs BINARY in a fresh Xvfb screen large enough for SIZE
  local size=$1; shift
  xvfb-run -a -s "-screen 0 1600x2800x24" "$@" --window "$size" --data-dir "$work/data" --fixed-dt 0.016666
}
check() { "$probe" "$@"; }

# Positions of the test scene, in reference pixels.
button_left="200 260" slider_at="450 460" bar_full="300 620" bar_empty="560 620"
blue=3366e6 green=33cc4d orange=f29926 grey=73737f red=d92626 dark=141419

case $case_name in
widgets)
  cat > script.txt <<'SCRIPT'
# tap the button
10 tap 360 260
# drag the slider from 25% to 75%
20 down 220 460
22 move 300 460
24 move 420 460
26 move 500 460
27 up 500 460
# tap the banner in the world
32 tap 100 1050
SCRIPT
  window 720x1280 "$demo" --input-script script.txt --frames 40 \
    --screenshot 5:before.png --screenshot 38:after.png
  check before.png size 720 1280
  check before.png at $button_left is $blue 40
  check after.png at $button_left is $green 40
  check before.png at $slider_at is $grey 40
  check after.png at $slider_at is $orange 40
  check before.png at $bar_full is $red 40
  check before.png at $bar_empty is $dark 40
  check before.png at 100 1050 is $red 60
  check after.png at 100 1050 is 334de6 60
  ;;
double-size)
  printf '10 tap 360 260\n' > script.txt
  window 1440x2560 "$demo" --input-script script.txt --frames 20 --screenshot 5:before.png --screenshot 15:after.png
  check before.png size 1440 2560
  check before.png at $button_left is $blue 40
  check after.png at $button_left is $green 40
  check before.png at $bar_full is $red 40
  check before.png at $bar_empty is $dark 40
  ;;
full-window)
  # A wider and a taller window: the screen fills each to its edges with the
  # scene (no black bars), and touches still land where they are drawn.
  printf '10 tap 360 260\n' > script.txt
  window 1000x1280 "$demo" --input-script script.txt --frames 20 --screenshot 15:wide.png
  check wide.png size 1000 1280
  check wide.png at $button_left is $green 40
  check wide.png at 3 640 is 1f2433 8
  check wide.png at 996 640 is 1f2433 8
  window 1080x2400 "$demo" --input-script script.txt --frames 20 --screenshot 15:tall.png
  check tall.png size 1080 2400
  check tall.png at $button_left is $green 40
  check tall.png at 360 1597 is 1f2433 8
  ;;
pinch)
  # Two fingers spread apart over empty ground: the banner doubles.
  cat > script.txt <<'SCRIPT'
10 down 260 1240 finger 1
10 down 460 1240 finger 2
12 move 210 1240 finger 1
12 move 510 1240 finger 2
14 move 160 1240 finger 1
14 move 560 1240 finger 2
16 up 160 1240 finger 1
16 up 560 1240 finger 2
SCRIPT
  window 720x1280 "$demo" --input-script script.txt --frames 24 --screenshot 5:before.png --screenshot 20:after.png
  check before.png at 200 1000 is 1f2433 20
  check after.png at 200 1000 not 1f2433 20
  ;;
xdotool)
  # The real X input road: xdotool moves and clicks the pointer over the
  # window, then resizes it.
  cat > clicks.sh <<'CLICKS'
set -e
"$@" > app.log 2>&1 &
app=$!
source "$E2E_COMMON"
window=$(e2e_window "Five Banners" app.log)
sleep 0.5
xdotool mousemove --window "$window" 360 260 click 1
sleep 0.3
xdotool mousemove --window "$window" 220 460 mousedown 1 mousemove --window "$window" 400 460 \
  mousemove --window "$window" 500 460 mouseup 1
sleep 0.3
# A bigger window of the same shape: the same screen, drawn sharp at the new size.
xdotool windowsize "$window" 1080 1920
wait $app
cat app.log
CLICKS
  # Ten seconds of frames: on a loaded machine finding the window and the first
  # click can take seconds, and a click after the screenshot proves nothing.
  xvfb-run -a -s "-screen 0 1600x2800x24" bash clicks.sh "$demo" --window 720x1280 --data-dir "$work/data" \
    --frames 600 --screenshot 590:after.png
  check after.png size 1080 1920
  check after.png at $button_left is $green 40
  check after.png at $slider_at is $orange 40
  ;;
idle)
  # Nothing moves: the first frame is drawn and then the window is left alone.
  window 720x1280 "$demo" --frames 120 2>&1 | tee run.log
  drawn=$(sed -n 's/.*Frames run 120, drawn \([0-9]*\).*/\1/p' run.log)
  echo "drawn $drawn of 120 frames"
  [ -n "$drawn" ] && [ "$drawn" -le 2 ]
  ;;
game-window)
  window 720x1280 "$game" --no-tutorial --frames 20 --screenshot 10:game.png
  check game.png size 720 1280
  ;;
headless)
  printf '5 tap 360 260\n' > script.txt
  "$demo" --headless --fast --frames 12 --input-script script.txt --data-dir "$work/data" 2>&1 | tee run.log
  grep -q "Demo: button tapped" run.log
  "$game" --no-tutorial --headless --fast --frames 30 --data-dir "$work/data"
  ;;
*)
  echo "unknown case $case_name"; exit 2 ;;
esac
echo "e2e $case_name passed"
