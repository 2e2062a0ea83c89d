#!/usr/bin/env bash
# A short game driven to its end screen in a real window under Xvfb: test
# content sets the population limit above the realm's, so the first day end
# is a defeat. The screenshot shows the defeat screen with its reason, the
# dumped state says why, the save file is gone, and the button (tapped once
# it has appeared) starts the game again. Exit 77 (skipped) only when
# xvfb-run is not installed.
set -euo pipefail

game=$1 probe=$2 source_content=$3 work=$4
source "$(dirname "$0")/common.sh"
e2e_begin "$work"

cp -r "$source_content" content
sed -i 's/"GameOverPopulation": 0/"GameOverPopulation": 10000/' content/game-scene.json
grep -q '"GameOverPopulation": 10000' content/game-scene.json
mkdir -p data && echo "an old save" > data/SaveData.orv

# Half-second frames: the first day ends at frame 60, the screen has faded
# in 3 s later and its button appears 2 s after the fade began.
run() {
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1600x2800x24" "$game" --content content \
    --assets "$(dirname "$source_content")/assets" --scene SampleScene --no-tutorial --seed 11 --window 720x1280 \
    --data-dir "$work/data" --fixed-dt 0.5 --fast "$@"
}
run --frames 80 --screenshot 75:end.png --dump-state end.json 2>&1 | tee end.log
grep -q '"outcome": "defeat"' end.json
grep -q '"cause": "population"' end.json
grep -q "GAME LOST" end.log
[ ! -e data/SaveData.orv ]

# Pixels of a box of the screenshot within 12 % of a colour.
count() {
  convert "$1" -crop "$2" +repage -fuzz 12% -fill '#000000' -opaque "#$3" -fill '#ffffff' +opaque '#000000' \
    -format '%[fx:round(w*h*(1-mean))]' info:
}
# The panel's parchment, the dark title and the reason's red-brown ink
# (content/ui/game-finished.json).
parchment=f2e6c6 title_ink=3a2414 reason_ink=6a2a18
"$probe" end.png size 720 1280
"$probe" end.png at 110 330 is $parchment 30
[ "$(count end.png 300x70+210+530 $title_ink)" -gt 1500 ]
[ "$(count end.png 540x90+90+615 $reason_ink)" -gt 1500 ]

# Tapped before its time the button does nothing; once shown it opens the
# first scene again, the main menu.
cat > script.txt <<SCRIPT
62 tap 360 975
75 tap 360 975
SCRIPT
run --frames 90 --input-script script.txt --dump-state again.json 2>&1 | tee again.log
grep -q '"scene": "MainMenu"' again.json
grep -q '"outcome": null' again.json
echo "e2e end_screen passed"
