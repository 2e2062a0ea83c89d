#!/usr/bin/env bash
# A new game's map in a real window under Xvfb: the state written at the end
# of the run (--dump-state) lists the whole realm with exactly the player's
# kingdom held, and the screenshot shows the player's castle, its outline in
# the kingdom's colour, a held line and the realm's land where the state says
# they are. Exit 77 (skipped) only when xvfb-run is not installed.
set -euo pipefail

game=$1 probe=$2 state_check=$3 work=$4
source "$(dirname "$0")/common.sh"
e2e_begin "$work"

# Seed 11 gives the player Blue; the camera starts over Blue's properties.
# The screenshot comes once the banner naming the kingdom has gone.
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1600x2800x24" "$game" --scene SampleScene --no-tutorial --seed 11 --window 720x1280 \
  --data-dir "$work/data" --fixed-dt 0.016666 --fast --frames 300 --screenshot 290:map.png --dump-state state.json 2>&1 \
  | tee run.log

"$state_check" state.json new-game 5 10
grep -q '"playerKingdom": "Blue"' state.json
"$probe" map.png size 720 1280

# Colours of content/map/realm.json and of the held castle's picture.
held_line=f2d45c blue_outline=2f6fe8 castle_wall=a59d8c land=95b665 bay=5b8fc7
at() { "$state_check" state.json pixel "$@"; }
read -r castle_x castle_y < <(at "Castelo Safira")
read -r line_x line_y < <(at "Castelo Safira" "Vila Anil")
read -r port_x port_y < <(at "Porto do Lago")

# The castle's side wall, untinted because the player holds it, with the
# outline ring beside it and above the keep's battlements.
"$probe" map.png at $((castle_x - 34)) $((castle_y + 33)) is $castle_wall 24
"$probe" map.png at $((castle_x - 58)) $((castle_y + 33)) is $blue_outline 40
"$probe" map.png at "$castle_x" $((castle_y - 47)) is $blue_outline 40
"$probe" map.png at "$line_x" "$line_y" is $held_line 40
# Blue's emblem at the castle's upper right: the white tower on its dark blue disc.
"$probe" map.png at $((castle_x + 58)) $((castle_y - 50)) is f6efdc 30
"$probe" map.png at $((castle_x + 46)) $((castle_y - 50)) is 163a94 40
"$probe" map.png at $((castle_x - 160)) $((castle_y + 240)) is $land 40
# The port's bay is narrower than its picture: its lower corners are land,
# not a box of water or outline.
for dx in -72 72; do
  "$probe" map.png at $((port_x + dx)) $((port_y + 66)) not $bay 40
  "$probe" map.png at $((port_x + dx)) $((port_y + 66)) not $blue_outline 60
done
echo "e2e map_new_game passed"
