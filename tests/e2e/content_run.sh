#!/usr/bin/env bash
# Bad design data at the real binary, headless: --validate-content lists every
# problem with its file, key path and reason and exits non-zero; a normal
# start refuses a file it cannot read at all with a message naming it, and
# starts with smaller faults logged and their defaults kept.
set -euo pipefail

game=$1 content=$2 assets=$3 work=$4
source "$(dirname "$0")/common.sh"
e2e_begin "$work" no-window

"$game" --validate-content --content "$content" --assets "$assets" > shipped.log 2>&1
grep -q "The content is sound." shipped.log

run() { "$game" --scene SampleScene --no-tutorial --headless --fast --fixed-dt 1 --seed 3 --data-dir "$work/data" "$@"; }
# A copy of the content beside the shipped assets, as the game finds them.
copy() { mkdir -p "$1" && cp -r "$content" "$1/content" && ln -s "$assets" "$1/assets"; }

# Smaller faults: reported by the check, logged at a start that goes on with the defaults.
copy small
sed -i 's/"currentDay": 1/"currentDay": 2147483647/' small/content/game-scene.json
sed -i 's/"numberColor": "#fff5d8"/"numberColour": "#fff5d8"/' small/content/warfare/troops.json
sed -i 's/"steps": \[-10, -1, 1, 10\]/"steps": [-2147483648, -1, 1, 2147483647]/' small/content/warfare/troops.json
if "$game" --validate-content --content small/content > small-check.log 2>&1; then
  echo "--validate-content passed faulty content"; exit 1
fi
for line in "game-scene.json: timerPanel.currentDay: 2147483647 is outside 1 to 100000; 1 is used" \
            "warfare/troops.json: arrow.numberColour: unknown key" \
            "warfare/troops.json: sendTroops.steps\[0\]: -2147483648 is outside -1000 to 1000" \
            "warfare/troops.json: sendTroops.steps\[3\]: 2147483647 is outside -1000 to 1000" \
            "4 problems in the content."; do
  grep -q -- "$line" small-check.log || { echo "missing from the check: $line"; cat small-check.log; exit 1; }
done
run --content small/content --frames 35 --dump-state state.json > small-run.log 2>&1
grep -q "game-scene.json: timerPanel.currentDay: 2147483647 is outside 1 to 100000; 1 is used; the default is kept" small-run.log
grep -q '"day": 2' state.json

# A file that cannot be read at all stops the start, naming it and why.
copy broken
echo '{"top": 170,' > broken/content/ui/sections.json
if "$game" --validate-content --content broken/content > broken-check.log 2>&1; then
  echo "--validate-content passed an unreadable file"; exit 1
fi
grep -q "ui/sections.json: the file is not valid JSON" broken-check.log
if run --content broken/content --frames 2 > broken-run.log 2>&1; then
  echo "the game started without its sections"; exit 1
fi
grep -q "ui/sections.json: the file is not valid JSON" broken-run.log
grep -q "The game cannot start: 1 design file cannot be read." broken-run.log
echo "e2e content passed"
