#!/usr/bin/env bash
# The property section in a real window under Xvfb: open it, unfold the
# first box (the castle), upgrade it, give up the quarter below it, and
# check the list on screenshots and the state afterwards. Then scroll the
# history. Exit 77 (skipped) only when xvfb-run is not installed.
set -euo pipefail

game=$1 probe=$2 work=$3
source "$(dirname "$0")/common.sh"
e2e_begin "$work"

# Reference pixels of the shipped layouts (content/ui) with seed 7: the
# property and history tabs, the castle's box (its picture, which unfolds
# it, and its upgrade button), the quarter's give-up button once the castle's
# box is unfolded, a point of the upgrade panel and its parchment colour.
property_tab="72 1220" history_tab="504 1220" unfold="250 380" upgrade="589 339" give_up="589 872"
panel_at="360 700" panel=f3e6c4

cat > script.txt <<SCRIPT
20 tap $property_tab
50 tap $unfold
110 tap $upgrade
160 tap $give_up
230 tap $history_tab
270 down 360 1000
SCRIPT
for i in 1 2 3 4 5 6 7 8; do echo "$((270 + i)) move 360 $((1000 - 60 * i))"; done >> script.txt
echo "279 up 360 520" >> script.txt

xvfb-run -a -s "-screen 0 800x1400x24" "$game" --scene SampleScene --no-tutorial --seed 7 --window 720x1280 --data-dir "$work/data" \
  --fixed-dt 0.016666 --frames 330 --input-script script.txt --dump-state state.json \
  --screenshot 45:closed.png --screenshot 105:unfolded.png --screenshot 150:upgraded.png \
  --screenshot 220:given-up.png --screenshot 260:history.png --screenshot 325:scrolled.png 2>&1 | tee run.log

"$probe" closed.png at $panel_at not $panel 20
"$probe" unfolded.png at $panel_at is $panel 20
# The castle went up a level and the quarter is no longer held.
# Each property as "name|dominated|level" (the dump's keys come in order).
held() {
  awk -F': ' '/"dominated"/ {d=$2} /"level"/ {l=$2} /"name"/ {gsub(/[",]/, "", $2); gsub(/,/, "", d);
    gsub(/,/, "", l); print $2 "|" d "|" l}' state.json | grep -F "$1|"
}
[ "$(held "Castelo Ametista")" = "Castelo Ametista|true|2" ]
[ "$(held "Quartel da Névoa")" = "Quartel da Névoa|false|1" ]
# The list was rebuilt without the quarter's box: what stood there changed.
convert upgraded.png -crop 620x160+50+750 +repage before.png
convert given-up.png -crop 620x160+50+750 +repage after.png
changed=$(compare -metric AE -fuzz 10% before.png after.png null: 2>&1 || true)
echo "the quarter's place: $changed pixels changed"
[ "${changed%%.*}" -gt 500 ]
# The history scrolled: its first rows are gone from the top of the list.
convert history.png -crop 620x300+50+300 +repage top-before.png
convert scrolled.png -crop 620x300+50+300 +repage top-after.png
changed=$(compare -metric AE -fuzz 10% top-before.png top-after.png null: 2>&1 || true)
echo "the history's top: $changed pixels changed"
[ "${changed%%.*}" -gt 500 ]
echo "e2e sections passed"
