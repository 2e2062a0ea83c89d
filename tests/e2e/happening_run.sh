#!/usr/bin/env bash
# A happening in a real window under Xvfb: with seed 7 one comes up after
# the first day's battles. The screenshot shows its scroll with the title
# and the answers' rows; the second answer is tapped, and the dumped state
# lists the happening and the event its answer started. A second run
# answers unattended (--auto-answer 1). Exit 77 (skipped) only when xvfb-run
# is not installed.
set -euo pipefail

game=$1 probe=$2 work=$3
source "$(dirname "$0")/common.sh"
e2e_begin "$work"

# Half-second frames: the first day ends at frame 60 and the window opens then.
run() {
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1600x2800x24" "$game" --scene SampleScene --no-tutorial --seed 7 \
    --window 720x1280 --data-dir "$work/data" --fixed-dt 0.5 --fast "$@"
}
# Reference pixels of content/ui/happening-window.json: the scroll's paper,
# and the second answer's row (the first starts 484 below the scroll's top).
paper="330 640" paper_colour=f3e3bc second_row="360 880" row_colour=643b1a

cat > script.txt <<SCRIPT
66 tap $second_row
SCRIPT
run --frames 72 --input-script script.txt --screenshot 64:happening.png --screenshot 70:answered.png \
  --dump-state tapped.json 2>&1 | tee tapped.log
"$probe" happening.png at $paper is $paper_colour 30
"$probe" happening.png at 300 880 is $row_colour 40
"$probe" answered.png at $paper not $paper_colour 30
grep -q '"happeningHistory": \[' tapped.json
grep -A1 '"happeningHistory": \[' tapped.json | grep -q '"PilgrimsOnTheRoad"'
grep -q '"assetName": "Pilgrims"' tapped.json
grep -q '"ActiveIntensity": "light"' tapped.json

run --frames 72 --auto-answer 1 --dump-state unattended.json > unattended.log 2>&1
grep -q '"assetName": "Pilgrims"' unattended.json
grep -q '"ActiveIntensity": "heavy"' unattended.json
echo "e2e happening passed"
