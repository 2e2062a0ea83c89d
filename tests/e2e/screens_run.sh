#!/usr/bin/env bash
# Screenshots of every screen of the game at 720x1280, to compare two builds:
# the map with its bars, the property window, the property, event and history
# sections, troop editing with the send-troops dialog, the battle window as it
# plays (won and lost), a happening and the defeat screen. Take them with one build, then with
# another, and compare: each pair must match but for edge noise (fb_png_probe
# same). Exit 77 (skipped) only when xvfb-run is not installed.
#
#     screens_run.sh shoot GAME CONTENT ASSETS OUT
#     screens_run.sh compare PROBE BEFORE AFTER
set -euo pipefail

mode=$1
if [ "$mode" = compare ]; then
  probe=$2 before=$3 after=$4 failed=0
  for shot in "$before"/*.png; do
    name=$(basename "$shot")
    [ -f "$after/$name" ] || { echo "$name: missing from $after"; failed=1; continue; }
    "$probe" "$shot" same "$after/$name" || failed=1
  done
  exit $failed
fi

game=$2 content=$3 assets=$4 out=$5
source "$(dirname "$0")/common.sh"
e2e_begin "$out"

run() { # run SEED DT FRAMES [ARGS...]
  local seed=$1 dt=$2 frames=$3; shift 3
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 800x1400x24" "$game" --no-tutorial --content "$content" --assets "$assets" \
    --scene SampleScene --no-tutorial --seed "$seed" --window 720x1280 --data-dir "$out/data-$seed" --fixed-dt "$dt" --fast \
    --frames "$frames" "$@" > "$out/run-$seed-$frames.log" 2>&1
}

# The map and a village's window (seed 7: the player is Purple).
echo "40 tap 220 592" > window.txt
run 7 0.016666 80 --input-script window.txt --screenshot 30:map.png --screenshot 75:property-window.png

# The sections, each tab in turn: property (unfolded), map, event, history.
cat > sections.txt <<SCRIPT
20 tap 72 1220
50 tap 250 380
120 tap 360 1220
160 tap 504 1220
200 tap 216 1220
SCRIPT
run 7 0.016666 240 --input-script sections.txt --screenshot 45:property-list.png --screenshot 105:property-unfolded.png \
  --screenshot 150:event-list.png --screenshot 190:history-list.png --screenshot 235:map-again.png

# Troop editing, the dialog, and the battle that follows (seed 4: Purple over
# Bosque Sombrio; its arrow toward Aldeia do Riacho; the day ends near frame 690).
cat > attack.txt <<SCRIPT
10 tap 648 1220
30 tap 360 1094
50 tap 690 975
60 tap 460 860
65 tap 460 860
80 tap 516 968
100 tap 360 1094
SCRIPT
run 4 0.05 900 --input-script attack.txt --screenshot 45:editing.png --screenshot 75:dialog.png \
  --screenshot 95:ordered.png --screenshot 115:editing-off.png --screenshot 700:battle-1.png \
  --screenshot 712:battle-2.png --screenshot 725:battle-3.png --screenshot 745:battle-4.png \
  --screenshot 775:battle-5.png --screenshot 890:after-battle.png

# The same attack held off (seed 7): the swords' losing clip.
run 7 0.05 790 --input-script attack.txt --screenshot 712:lost-1.png --screenshot 745:lost-2.png \
  --screenshot 775:lost-3.png

# A happening after the first day (seed 7, half-second frames).
run 7 0.5 66 --screenshot 64:happening.png

# The defeat screen: a population limit above the realm's ends the first day.
cp -r "$content" end-content
sed -i 's/"GameOverPopulation": 0/"GameOverPopulation": 10000/' end-content/game-scene.json
content=$out/end-content run 11 0.5 80 --screenshot 75:defeat.png
ls "$out"/*.png
