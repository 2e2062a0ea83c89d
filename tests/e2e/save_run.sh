#!/usr/bin/env bash
# Save, quit and continue with the real binary: a few days are played
# headless with two events running, the run ends with --save-on-exit and
# --dump-state A; a second run continues the saved game and dumps B at once.
# Every field the save keeps must be equal in A and B.
set -euo pipefail

game=$1 state_check=$2 work=$3
source "$(dirname "$0")/common.sh"
e2e_begin "$work" no-window

# Half a second a frame: 200 frames are three 30-second days and a third,
# within the running time of the events fired.
"$game" --scene SampleScene --no-tutorial --headless --seed 21 --data-dir "$work/data" --fixed-dt 0.5 --fast --frames 200 \
  --fire-event BountifulHarvest:heavy --fire-event Plague:light --fire-event Drought:medium \
  --save-on-exit --dump-state A.json > first.log 2>&1 || { cat first.log; exit 1; }
test -s "$work/data/SaveData.orv"
grep -q '"LeftDuration"' A.json

"$game" --no-tutorial --headless --seed 99 --data-dir "$work/data" --fixed-dt 0.016666 --fast --frames 3 --continue \
  --dump-state B.json > second.log 2>&1 || { cat second.log; exit 1; }
if grep -q "could not be read" second.log; then cat second.log; exit 1; fi
"$state_check" A.json B.json
echo "e2e save_continue passed"
