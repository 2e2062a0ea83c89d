#!/usr/bin/env bash
# The main menu in a real window under Xvfb, as a player meets it: the menu
# fades in, the options scroll unrolls and rolls up, the credits too, and New
# game goes through the loading screen to the game scene. Screenshots at
# 720x1280 (the whole path), 1080x2400 and 1280x720 (the menu and the
# options) are checked by pixel probes, and the labels for contrast. Exit 77
# (skipped) only when xvfb-run is not installed.
set -euo pipefail

game=$1 probe=$2 work=$3
source "$(dirname "$0")/common.sh"
e2e_begin "$work"

# Reference pixels from the centre of the screen, of the shipped layouts
# (content/ui/main-menu.json, options.json, credits.json).
new_game=96 options=232 credits=368 back=396 button_left=-180 title_row=-415 paper_left=-200
button=621817 paper=f5e8c8 label=fff5d8 loading_label=fff3d2

# run SIZE CENTRE_X CENTRE_Y FRAMES: the script below, played in a window of SIZE.
run() {
  local size=$1 cx=$2 cy=$3 frames=$4
  mkdir -p "$size" && cd "$size"
  at() { awk -v c="$1" -v d="$2" 'BEGIN { printf "%.0f", c + d }'; }
  cat > script.txt <<SCRIPT
100 tap $cx $(at "$cy" $options)
160 tap $cx $(at "$cy" $back)
230 tap $cx $(at "$cy" $credits)
290 tap $cx $(at "$cy" $back)
350 tap $cx $(at "$cy" $new_game)
SCRIPT
  local shots=(--screenshot 90:menu.png --screenshot 150:options.png)
  if [ "$frames" -gt 300 ]; then
    shots+=(--screenshot 280:credits.png --screenshot 340:again.png --screenshot 380:loading.png --screenshot 470:game.png)
  fi
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1600x2800x24" "$game" --seed 5 --window "$size" \
    --data-dir "$work/$size/data" --fixed-dt 0.016666 --frames "$frames" --input-script script.txt "${shots[@]}" \
    --dump-state state.json > run.log 2>&1 || { cat run.log; exit 1; }
  local w=${size%x*} h=${size#*x}
  "$probe" menu.png size "$w" "$h"
  # The title group: New game's plate and its label, readable on it.
  "$probe" menu.png at "$(at "$cx" $button_left)" "$(at "$cy" $new_game)" is $button 40
  "$probe" menu.png contrast "$cx" "$(at "$cy" $((new_game - 4)))" 300 60 $label 4.5
  # The options scroll unrolled over the title group.
  "$probe" options.png at "$(at "$cx" $paper_left)" "$(at "$cy" $title_row)" is $paper 30
  "$probe" options.png at "$(at "$cx" $button_left)" "$(at "$cy" $new_game)" not $button 40
  grep -q "^.*\[info\] Options$" run.log
  if [ "$frames" -gt 300 ]; then
    "$probe" credits.png at "$(at "$cx" $paper_left)" "$(at "$cy" $title_row)" is $paper 30
    grep -q "^.*\[info\] Credits$" run.log
    # Back on the title group once the credits rolled up.
    "$probe" again.png at "$(at "$cx" $button_left)" "$(at "$cy" $new_game)" is $button 40
    "$probe" loading.png contrast "$cx" "$(at "$cy" 130)" 400 70 $loading_label 4.5
    grep -q '"scene": "SampleScene"' state.json
    grep -q '"day": 1' state.json
  else
    grep -q '"scene": "MainMenu"' state.json
  fi
  cd "$work"
}

run 720x1280 360 640 480
run 1080x2400 360 800 160
run 1280x720 1137.78 640 160
echo "e2e menu passed"
