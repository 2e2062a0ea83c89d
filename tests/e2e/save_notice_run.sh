#!/usr/bin/env bash
# Continuing a save that cannot be read, in a real window: the bad file is
# kept aside, a new game starts, and the notice shows low on the screen, clear of the bars and the pause button.
# Exit 77 (skipped) only when xvfb-run is not installed.
set -euo pipefail

game=$1 probe=$2 work=$3
source "$(dirname "$0")/common.sh"
e2e_begin "$work"

mkdir -p data && printf 'not a saved game' > data/SaveData.orv
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1600x2800x24" "$game" --no-tutorial --seed 11 --window 720x1280 --data-dir "$work/data" \
  --fixed-dt 0.016666 --fast --frames 30 --continue --screenshot 20:notice.png > run.log 2>&1 || { cat run.log; exit 1; }

grep -q "Notice: The saved game could not be read." run.log
test "$(cat data/SaveData.orv.unreadable)" = "not a saved game"
test ! -e data/SaveData.orv
"$probe" notice.png size 720 1280
# The notice's dark band, beside its text, over the map and clear of the pause button.
"$probe" notice.png at 60 1100 is 2b1a0e 40
"$probe" notice.png at 660 1048 is d9b25a 40
echo "e2e save_notice passed"
