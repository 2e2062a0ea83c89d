#!/usr/bin/env bash
# A first game in the real window, from its start to its continuation: the
# tutorial's prompt and pages (screenshots of several), then a day of play,
# the back key opening the pause menu, the save, and back to the main menu.
# A second run continues the saved game; its state must be the one saved.
# The run is repeatable (seed, fixed frame time, frame-numbered input), so a
# twin run that stops with the menu open writes the state that was saved.
# Exit 77 (skipped) only when xvfb-run is not installed.
set -euo pipefail

game=$1 probe=$2 state_check=$3 work=$4
source "$(dirname "$0")/common.sh"
e2e_begin "$work"

# Reference pixels of the 720x1280 screen: the prompt's start button, the
# next button of a full page and of a card over a section, the pause menu's
# save and main-menu buttons.
start="360 825" next="360 1115" card="360 1070" save="360 625" leave="360 905"
cat > play.txt <<SCRIPT
25 tap $start
45 tap $next
65 tap $next
85 tap $next
105 tap $next
125 tap $next
145 tap $next
165 tap $next
190 tap $card
215 tap $card
235 tap $next
260 tap $card
280 tap $next
305 tap $card
SCRIPT
# Thirty-second days at a twentieth of a second a frame: day 2 begins near
# frame 910, and the menu opens at 1000.
{ cat play.txt; echo "1000 key back"; echo "1020 tap $save"; } > saved.txt
{ cat play.txt; echo "1000 key escape"; echo "1020 tap $save"; echo "1040 tap $leave"; } > left.txt

window() {
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1600x2800x24" "$game" --seed 5 --window 720x1280 \
    --fixed-dt 0.05 --fast "$@"
}
# The game the way a player starts it the first time: a new game, with its tutorial.
window --scene SampleScene --data-dir "$work/data" --frames 1060 --input-script left.txt \
  --screenshot 20:prompt.png --screenshot 60:page2.png --screenshot 160:page7.png --screenshot 185:page8.png \
  --screenshot 230:page10.png --screenshot 300:page13.png --screenshot 400:playing.png \
  --screenshot 1015:paused.png --screenshot 1055:menu.png > left.log 2>&1 || { cat left.log; exit 1; }
test -s data/SaveData.orv
if grep -q "could not be saved" left.log; then cat left.log; exit 1; fi
window --scene SampleScene --data-dir "$work/twin" --frames 1030 --input-script saved.txt \
  --dump-state A.json > saved.log 2>&1 || { cat saved.log; exit 1; }
cmp data/SaveData.orv twin/SaveData.orv

"$probe" prompt.png size 720 1280
# The prompt's parchment and its start button; the pages' parchment and their
# next button; the events page leaves its section in sight above its card.
"$probe" prompt.png at 360 300 is f6eace 30
"$probe" prompt.png at 180 825 is a16a2b 40
for page in page2 page7 page10; do
  "$probe" $page.png at 100 1000 is e7d4a6 30
  "$probe" $page.png at 180 1115 is a16a2b 40
done
"$probe" page8.png at 180 1070 is a16a2b 40
"$probe" page8.png at 360 400 is b6aa8c 30
"$probe" page13.png at 180 1070 is a16a2b 40
# After the last page the game is uncovered, the pause button in its corner.
"$probe" playing.png at 360 640 not f6eace 60
"$probe" playing.png at 640 248 is fbf3dc 40
# The pause menu's parchment, its save button and the red one that leaves.
"$probe" paused.png at 360 330 is f5e9cb 30
"$probe" paused.png at 180 625 is a16a2b 40
"$probe" paused.png at 180 905 is 913420 40

# Continue the saved game: the state is the one saved.
"$game" --no-tutorial --headless --seed 99 --data-dir "$work/data" --fixed-dt 0.016666 --fast --frames 3 --continue \
  --dump-state B.json > continued.log 2>&1 || { cat continued.log; exit 1; }
if grep -q "could not be read" continued.log; then cat continued.log; exit 1; fi
grep -q '"day": 2' A.json
"$state_check" A.json B.json
echo "e2e pause passed"
