#!/usr/bin/env bash
# Timed events started from the command line (--fire-event), headless: a
# request the catalogue cannot meet stops the start with a clear message and
# a non-zero exit; sound requests run in the order given and show in the
# dumped state with their days left and their effect on the stocks.
set -euo pipefail

game=$1 work=$2
source "$(dirname "$0")/common.sh"
e2e_begin "$work" no-window

run() { "$game" --scene SampleScene --no-tutorial --headless --fast --fixed-dt 1 --seed 3 --data-dir "$work/data" "$@"; }

for bad in TradeFair:extreme NoSuchEvent:light TradeFair; do
  if run --frames 2 --fire-event Truce:light --fire-event "$bad" > refused.log 2>&1; then
    echo "--fire-event $bad was accepted"; exit 1
  fi
  grep -q -- "--fire-event $bad: " refused.log
done

# A day is 30 frames of one second: 35 frames end one day.
run --frames 35 --fire-event TradeFair:heavy --fire-event Truce:light --dump-state state.json > run.log 2>&1
grep -q '"day": 2' state.json
# The fair ran first (asset names in running order), one of its two days left.
[ "$(grep -o '"assetName": "[A-Za-z]*"' state.json | tr '\n' ' ')" = '"assetName": "TradeFair" "assetName": "Truce" ' ]
grep -q '"LeftDuration": 1' state.json
grep -q '"ActiveIntensity": "heavy"' state.json
# Its heavy fixed amounts (content/events/events.json) and the truce's ban on battles.
grep -q '"gold": 280' state.json
grep -q '"canBattle": false' state.json
echo "e2e events passed"
