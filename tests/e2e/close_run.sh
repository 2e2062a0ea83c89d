#!/usr/bin/env bash
# A day played in the real window, the window closed as a window manager
# closes it (its close button: WM_DELETE_WINDOW, which SDL gives as
# SDL_QUIT), and the game started again: Continue goes on from the same day
# with the same stocks, the same realm and the same running events, though
# nobody pressed Save. The run ends with --dump-state A (the state the close
# saved); the second run continues and dumps B at once; what a save keeps
# must be equal in both.
# Exit 77 (skipped) only when xvfb-run is not installed.
set -euo pipefail

game=$1 closer=$2 state_check=$3 work=$4
source "$(dirname "$0")/common.sh"
e2e_begin "$work"
export SDL_AUDIODRIVER=dummy

cat > play.sh <<'PLAY'
source "$E2E_COMMON"
game=$1 closer=$2; shift 2
# No --frames and no input script: the run saves as a player's does.
"$game" "$@" > first.log 2>&1 &
pid=$!
for _ in $(seq 1200); do grep -q "The game of day 2 is saved" first.log && break; sleep 0.05; done
window=$(e2e_window "Five Banners")
"$closer" "$window"
status=0; wait $pid || status=$?
echo $status > status.txt
PLAY
# A twentieth of a second a frame, back to back: day 2 comes within a second
# or two, and the fired events run on past the close.
xvfb-run -a -s "-screen 0 1600x2800x24" bash play.sh "$game" "$closer" --scene SampleScene --no-tutorial \
  --window 720x1280 --seed 31 --fixed-dt 0.05 --fast --data-dir "$work/data" \
  --fire-event BountifulHarvest:heavy --fire-event Plague:light --dump-state A.json
status=$(cat status.txt)
[ "$status" = 0 ] || { echo "the closed window's run exited with $status"; cat first.log; exit 1; }
grep -q "The game of day 2 is saved" first.log || { echo "no day end was saved"; cat first.log; exit 1; }
[ -s "$work/data/SaveData.orv" ] || { echo "closing the window saved nothing"; cat first.log; exit 1; }
day=$(grep -o '"day": [0-9]*' A.json | grep -o '[0-9]*$')
[ "$day" -ge 2 ] || { echo "the run closed on day $day"; exit 1; }

xvfb-run -a -s "-screen 0 1600x2800x24" "$game" --no-tutorial --continue --window 720x1280 --seed 99 \
  --fixed-dt 0.016666 --fast --frames 3 --data-dir "$work/data" --dump-state B.json > second.log 2>&1 \
  || { cat second.log; exit 1; }
if grep -q "could not be read" second.log; then cat second.log; exit 1; fi
"$state_check" A.json B.json
echo "e2e close_continue passed (day $day)"
