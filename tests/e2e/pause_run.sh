#!/usr/bin/env bash
# A first game in the real window, from the main menu to its continuation:
# a new game, the tutorial's prompt and pages (screenshots of several), a
# day of play, the back key opening the pause menu, the save, the options
# over the menu, back to the main menu, and continue. The continued game's
# state must be the one saved: the run is repeatable (seed, fixed frame
# time, frame-numbered input), so a twin run that stops with the pause menu
# open writes the state that was saved.
# Exit 77 (skipped) only when xvfb-run is not installed.
set -euo pipefail

game=$1 probe=$2 state_check=$3 work=$4
source "$(dirname "$0")/common.sh"
e2e_begin "$work"

# Reference pixels of the 720x1280 screen: the menu's new-game and continue
# buttons, the prompt's start button, the next button of a full page and of
# a card over a section, the pause menu's save, options and main-menu buttons.
newgame="360 733" continue="360 597" start="360 825" next="360 1115" card="360 1070"
save="360 625" options="360 765" leave="360 905"
cat > play.txt <<SCRIPT
40 tap $newgame
100 tap $start
120 tap $next
140 tap $next
160 tap $next
180 tap $next
200 tap $next
220 tap $next
240 tap $next
265 tap $card
290 tap $card
310 tap $next
335 tap $card
355 tap $next
380 tap $card
SCRIPT
# Thirty-second days at a twentieth of a second a frame: the day runs from
# the end of the tutorial (frame 380), day 2 begins near frame 980, and the
# pause menu opens at 1075.
{ cat play.txt; echo "1075 key back"; echo "1095 tap $save"; } > saved.txt
{ cat play.txt; echo "1075 key escape"; echo "1095 tap $save"; echo "1110 tap $options"; echo "1140 key escape"
  echo "1175 tap $leave"; echo "1215 tap $continue"; } > left.txt

window() {
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1600x2800x24" "$game" --seed 5 --window 720x1280 \
    --fixed-dt 0.05 --fast "$@"
}
# The game the way a player starts it the first time: the main menu, a new
# game and its tutorial; at the end the saved game continued from the menu.
window --data-dir "$work/data" --frames 1250 --input-script left.txt --dump-state B.json \
  --screenshot 30:menu.png --screenshot 95:prompt.png --screenshot 135:page2.png --screenshot 235:page7.png \
  --screenshot 260:page8.png --screenshot 305:page10.png --screenshot 375:page13.png --screenshot 475:playing.png \
  --screenshot 1090:paused.png --screenshot 1135:options.png --screenshot 1170:rolled-up.png \
  --screenshot 1205:menu-again.png --screenshot 1248:continued.png > left.log 2>&1 || { cat left.log; exit 1; }
test -s data/SaveData.orv
if grep -q "could not be saved\|could not be read" left.log; then cat left.log; exit 1; fi
window --data-dir "$work/twin" --frames 1105 --input-script saved.txt --dump-state A.json > saved.log 2>&1 \
  || { cat saved.log; exit 1; }
cmp data/SaveData.orv twin/SaveData.orv

"$probe" prompt.png size 720 1280
# The prompt's parchment and its start button; the pages' parchment and their
# next button; the events page leaves its section in sight above its card.
"$probe" prompt.png at 360 300 is f6eace 30
"$probe" prompt.png at 180 825 is a16a2b 40
for page in page7 page10; do
  "$probe" $page.png at 100 1000 is e7d4a6 30
  "$probe" $page.png at 180 1115 is a16a2b 40
done
"$probe" page2.png at 180 1070 is a16a2b 40
"$probe" page8.png at 180 1070 is a16a2b 40
"$probe" page8.png at 200 300 is b6aa8c 30
"$probe" page13.png at 180 1070 is a16a2b 40
# After the last page the game is uncovered, the pause button in its corner.
"$probe" playing.png at 360 640 not f6eace 60
"$probe" playing.png at 643 232 is fbf3dc 40
# The pause menu's parchment, its save button and the red one that leaves.
"$probe" paused.png at 360 330 is f5e9cb 30
"$probe" paused.png at 180 625 is a16a2b 40
"$probe" paused.png at 180 905 is 913420 40

# The options over the menu, its buttons hidden; rolled up, the buttons again.
"$probe" options.png at 180 625 not a16a2b 40
"$probe" rolled-up.png at 180 625 is a16a2b 40
# The continued game offers no tutorial: the second game of the run.
"$probe" continued.png at 360 640 not f6eace 60
grep -q '"day": 2' A.json
"$state_check" A.json B.json
echo "e2e pause passed"
