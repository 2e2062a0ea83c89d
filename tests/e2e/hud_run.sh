#!/usr/bin/env bash
# The top bar and the property window on the real map, in a real window under
# Xvfb: tap a village, see its window appear, tap the upgrade button (the
# starting stocks pay for it) and see the gold on the top bar change. Exit 77
# (skipped) only when xvfb-run is not installed.
set -euo pipefail

game=$1 probe=$2 work=$3
source "$(dirname "$0")/common.sh"
e2e_begin "$work"

# Reference pixels of the shipped map and layouts (content/map, content/ui):
# the village "Vila Lavanda" with the starting camera, a point of the
# window's parchment, the upgrade button, and the gold stock's label.
village="220 592" parchment_at="600 840" parchment=efe0bd upgrade="205 1071" gold_label=150x40+82+90

cat > script.txt <<SCRIPT
40 tap $village
80 tap $upgrade
SCRIPT

for size in 720x1280 1440x2560; do
  xvfb-run -a -s "-screen 0 1600x2800x24" "$game" --scene SampleScene --no-tutorial --seed 7 --window $size --data-dir "$work/data" --fixed-dt 0.016666 \
    --frames 130 --input-script script.txt \
    --screenshot 30:$size-before.png --screenshot 75:$size-open.png --screenshot 120:$size-upgraded.png 2>&1 | tee $size.log
  "$probe" $size-before.png size ${size%x*} ${size#*x}
  # No seam of map shows through the bars' outer edges: the top bar's right
  # column and the tab bar's bottom row are the bars' own wood.
  for y in 30 60 120; do "$probe" $size-before.png at 719.9 $y is 3f2717 40; done
  for x in 20 360 700; do "$probe" $size-before.png at $x 1279.9 is 2b1a0e 12; done
  "$probe" $size-before.png at $parchment_at not $parchment 40
  "$probe" $size-open.png at $parchment_at is $parchment 40
  grep -q "Upgraded" $size.log
done

# The gold stock's label must read differently once the upgrade is paid.
convert 720x1280-open.png -crop $gold_label +repage gold-open.png
convert 720x1280-upgraded.png -crop $gold_label +repage gold-upgraded.png
changed=$(compare -metric AE -fuzz 10% gold-open.png gold-upgraded.png null: 2>&1 || true)
echo "gold label: $changed pixels changed"
[ "${changed%%.*}" -gt 50 ]
echo "e2e hud_property_window passed"
