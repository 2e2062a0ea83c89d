#!/usr/bin/env bash
# One attack in the real window under Xvfb: switch troop editing on in the
# soldier section, tap the Battle arrow from Bosque Sombrio to the Green
# village Aldeia do Riacho, add soldiers in the send-troops dialog, confirm,
# switch editing off, let the day run out, see the battle window, and check
# that the village's outline and label afterwards show the battle's outcome
# as the game logged it. Exit 77 (skipped) only when xvfb-run is not installed.
set -euo pipefail

game=$1 probe=$2 work=$3
source "$(dirname "$0")/common.sh"
e2e_begin "$work"

# Seeds 4 and 7 both give the player Purple with the camera over Bosque
# Sombrio; with 4 the attack takes the village, with 7 it is held off. Reference
# pixels: the soldier tab, the edit switch, the forest's arrow toward the
# village, the dialog's +10 and confirm buttons; then points of the edit
# switch, the dialog's title band and the battle window's wooden frame.
soldier_tab="648 1220" edit_switch="360 1094" battle_arrow="690 975" plus_ten="460 860" confirm="516 968"
switch_at="300 1094" switch_on=5cc757 switch_off=d13d33
title_band_at="100 600" title_band=2b1a0e battle_frame_at="45 700" battle_frame=341d0a
target="Aldeia do Riacho" attacker=Purple
declare -A outline=([Blue]='#2f6fe8' [Red]='#d8262b' [Purple]='#8e3fc2' [Green]='#2ea043' [Orange]='#f28c1a')
ally='#fff6d8' enemy='#ffb0a0'

play() { # play SEED: one attack, checked
seed=$1
mkdir -p "$work/$seed" && cd "$work/$seed"
# A day is 30 s: 600 frames at 0.05 s, so the battle comes at about frame 690.
cat > script.txt <<SCRIPT
10 tap $soldier_tab
30 tap $edit_switch
50 tap $battle_arrow
60 tap $plus_ten
65 tap $plus_ten
80 tap $confirm
100 tap $edit_switch
SCRIPT
xvfb-run -a -s "-screen 0 1600x2800x24" "$game" --seed "$seed" --window 720x1280 --data-dir "$work/data" \
  --fixed-dt 0.05 --fast --frames 900 --input-script script.txt \
  --screenshot 45:editing.png --screenshot 75:dialog.png --screenshot 95:ordered.png --screenshot 115:off.png \
  --screenshot 745:battle.png --screenshot 890:after.png 2>&1 | tee run.log

"$probe" editing.png at $switch_at is $switch_on 40
"$probe" editing.png at $title_band_at not $title_band 40
"$probe" dialog.png at $title_band_at is $title_band 16
"$probe" ordered.png at $title_band_at not $title_band 40
"$probe" off.png at $switch_at is $switch_off 40
"$probe" battle.png at $battle_frame_at is $battle_frame 24
"$probe" after.png at $battle_frame_at not $battle_frame 24

report=$(grep "attack report: $target |" run.log | tail -1)
[ -n "$report" ] || { echo "no battle was fought at $target"; exit 1; }
echo "$report"
field() { sed -n "s/.*| $1 \([^|]*\) |.*/\1/p" <<< "$report | " | sed 's/ *$//'; }
held=$(field held) kingdom=$(field kingdom) garrison=$(field garrison)
label=$(sed -n "s/.*| label '\([^']*\)' \([a-z]*\) |.*/\1 \2/p" <<< "$report")
read -r x y <<< "$(sed -n 's/.*| at \([0-9]*\) \([0-9]*\) |.*/\1 \2/p' <<< "$report")"
read -r lx ly <<< "$(sed -n 's/.*| label at \([0-9]*\) \([0-9]*\).*/\1 \2/p' <<< "$report")"
grep -q "attackers $attacker 14 " <<< "$report" || { echo "the order did not carry the 14 soldiers"; exit 1; }

# The outcome decides who holds the village, its colour and its label's.
if [ "$held" = yes ]; then
  [ "$kingdom" = $attacker ] || { echo "taken, but the village is $kingdom"; exit 1; }
  [ "$label" = "$garrison ally" ] || { echo "taken, but the label reads '$label'"; exit 1; }
  shown=${outline[$attacker]} other=${outline[Green]} label_colour=$ally label_other=$enemy
else
  [ "$kingdom" != $attacker ] || { echo "held off, but the village is the attacker's"; exit 1; }
  [ "$label" = "$garrison enemy" ] || { echo "held off, but the label reads '$label'"; exit 1; }
  shown=${outline[$kingdom]} other=${outline[$attacker]} label_colour=$enemy label_other=$ally
fi

# Pixels of a colour (within 10%) in a box of the last screenshot.
count() { # count W H CENTRE_X CENTRE_Y COLOUR
  convert after.png -crop "$1x$2+$(($3 - $1 / 2))+$(($4 - $2 / 2))" +repage -fuzz 10% \
    -fill black +opaque "$5" -fill white -opaque "$5" -format "%[fx:round(mean*w*h)]" info:
}
look=$(count 140 150 "$x" "$y" "$shown") wrong_look=$(count 140 150 "$x" "$y" "$other")
words=$(count 110 70 "$lx" "$ly" "$label_colour") wrong_words=$(count 110 70 "$lx" "$ly" "$label_other")
echo "outline: $look pixels of $shown, $wrong_look of $other; label: $words of $label_colour, $wrong_words of $label_other"
[ "$look" -gt 200 ] && [ "$wrong_look" -lt 20 ]
[ "$words" -gt 60 ] && [ "$wrong_words" -lt 10 ]
# The label reads on the map whatever lies under it.
"$probe" after.png contrast "$lx" "$ly" 110 70 "${label_colour#\#}" 4.5
echo "seed $seed: the village is held by $kingdom, as the battle decided"
}

play 4
play 7
echo "e2e attack passed"
