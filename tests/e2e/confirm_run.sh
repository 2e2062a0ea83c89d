#!/usr/bin/env bash
# The confirmation window and the save's notices in a real window, at
# 720x1280, 1080x2400 and 1280x720: giving up the Forte das Ondas (a castle
# Blue starts with) asks first, Cancel keeps it and leaves its window open,
# going ahead gives it up and the day's end (at 720x1280) is a defeat that
# says it was given up; the pause menu's save says "Jogo salvo" for about a second and a
# failed one says so below the menu's title; New game over a saved game asks
# naming its day, Cancel keeps the save and going ahead deletes it. The
# screenshots stay in the work folder for a look. Exit 77 (skipped) only
# when xvfb-run is not installed.
set -euo pipefail

game=$1 probe=$2 work=$3
source "$(dirname "$0")/common.sh"
e2e_begin "$work"

# Colours of the shipped pictures and layouts: the question's parchment, its
# red and brown buttons and its text, the notice's gold rule and its text.
parchment=f1e3c2 red=b03a2e brown=a16a2b ink=3a2414 rule=d9b25a notice=fff5e0

window() {
  local size=$1; shift
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 2600x2800x24" "$game" --seed 7 --window "$size" \
    --fixed-dt 0.05 --fast "$@"
}
at() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.0f", a + b }'; }

for size in 720x1280 1080x2400 1280x720; do
  mkdir -p "$size" && cd "$size"
  w=${size%x*} h=${size#*x}
  # The reference screen is 720 wide in portrait and 1280 high in landscape;
  # the starting camera shows 7 units above and below its centre.
  read -r rw rh < <(awk -v w="$w" -v h="$h" 'BEGIN { if (w < h) print 720, 720 * h / w; else print 1280 * w / h, 1280 }')
  cx=$(at "$rw" 0 | awk '{ print $1 / 2 }') cy=$(at "$rh" 0 | awk '{ print $1 / 2 }')
  unit=$(awk -v h="$rh" 'BEGIN { print h / 14 }')
  forte="$(at "$cx" "$(awk -v u="$unit" 'BEGIN { print -2.011 * u }')") $(at "$cy" "$(awk -v u="$unit" 'BEGIN { print 2.687 * u }')")"
  # The property window's give-up button (it stands at the foot of the
  # screen), the question's two buttons, the pause menu's save, New game.
  give_up="$(at "$cx" 155) $(at "$rh" -209)"
  yes="$(at "$cx" -149) $(at "$cy" 136)" no="$(at "$cx" 149) $(at "$cy" 136)"
  save="$cx $(at "$cy" -15)" new_game="$cx $(at "$cy" 96)"

  # The give-up, asked, cancelled, asked again and confirmed; at the first
  # shape the day then ends, about frame 620 (the questions held the day a
  # little), in the defeat. The other shapes stop once it is given up.
  printf '%s\n' "10 tap $forte" "25 tap $give_up" "45 tap $no" "60 tap $give_up" "80 tap $yes" > give-up.txt
  frames=100 ending=()
  if [ "$size" = 720x1280 ]; then frames=720 ending=(--screenshot 715:given-up.png); fi
  window "$size" --scene SampleScene --no-tutorial --kingdom Blue --data-dir "$work/$size/a" --frames $frames \
    --input-script give-up.txt --screenshot 40:question.png --screenshot 55:cancelled.png "${ending[@]}" \
    --dump-state given-up.json > give-up.log 2>&1 || { cat give-up.log; exit 1; }
  "$probe" question.png size "$w" "$h"
  "$probe" question.png at "$cx" "$(at "$cy" -150)" is $parchment 30
  "$probe" question.png at "$(at "$cx" -264)" "$(at "$cy" 136)" is $red 50
  "$probe" question.png at "$(at "$cx" 264)" "$(at "$cy" 136)" is $brown 50
  "$probe" question.png contrast "$cx" "$(at "$cy" -40)" 500 100 $ink 4.5
  "$probe" cancelled.png at "$cx" "$(at "$cy" -150)" not $parchment 30
  grep -q "Give Up" give-up.log
  test "$(grep -c "Give Up" give-up.log)" = 1
  if [ "$frames" -gt 100 ]; then
    grep -q '"cause": "castle"' given-up.json
    grep -q "GAME LOST" give-up.log
  fi

  # The pause menu's save: the short notice, gone a second later. The save
  # is written on a worker thread, so the notice comes a few frames after
  # the tap, as many as the disk takes: the run goes at 60 frames a second
  # and a screenshot every sixth frame finds it.
  printf '%s\n' "20 key back" "40 tap $save" > save.txt
  shots=() for_frames=$(seq 42 6 150)
  for f in $for_frames; do shots+=(--screenshot "$f:saved-$f.png"); done
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 2600x2800x24" "$game" --seed 7 --window "$size" --fixed-dt 0.05 \
    --scene SampleScene --no-tutorial --data-dir "$work/$size/b" --frames 155 --input-script save.txt "${shots[@]}" \
    > save.log 2>&1 || { cat save.log; exit 1; }
  grep -q "Notice: The game was saved." save.log
  test -s b/SaveData.orv
  shown=
  for f in $for_frames; do
    if "$probe" "saved-$f.png" at "$cx" "$(at "$cy" 408)" is $rule 40 > /dev/null; then
      if [ -z "$shown" ]; then
        shown=$f && cp "saved-$f.png" saved.png
        "$probe" saved.png contrast "$cx" "$(at "$cy" 464)" 400 60 $notice 4.5
      fi
    elif [ -n "$shown" ] && [ $((f - shown)) -ge 30 ]; then
      gone=$f && cp "saved-$f.png" saved-later.png
      break
    fi
  done
  test -n "$shown" || { echo "no screenshot shows the save's notice"; exit 1; }
  test -n "${gone:-}" || { echo "the save's notice of frame $shown was still there 1.5 s later"; exit 1; }
  echo "the save's notice showed at frame $shown and was gone at frame $gone"
  unset gone
  # A save that cannot be written (a folder where the save goes) keeps its
  # notice for five seconds, clear of the menu's title.
  mkdir -p c/SaveData.orv
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 2600x2800x24" "$game" --seed 7 --window "$size" --fixed-dt 0.05 \
    --scene SampleScene --no-tutorial --data-dir "$work/$size/c" --frames 130 --input-script save.txt \
    --screenshot 125:not-saved.png > not-saved.log 2>&1 || { cat not-saved.log; exit 1; }
  grep -q "Notice: The game could not be saved." not-saved.log
  "$probe" not-saved.png at "$cx" "$(at "$cy" 408)" is $rule 40
  "$probe" not-saved.png contrast "$cx" "$(at "$cy" 464)" 560 90 $notice 4.5
  "$probe" not-saved.png contrast "$cx" "$(at "$cy" -296)" 400 70 $ink 4.5

  # New game over the saved game of the day before: asked, cancelled, asked
  # again and confirmed.
  printf '%s\n' "40 tap $new_game" "60 tap $no" "75 tap $new_game" "95 tap $yes" > menu.txt
  window "$size" --data-dir "$work/$size/b" --frames 110 --input-script menu.txt \
    --screenshot 55:new-game.png --screenshot 70:kept.png > menu.log 2>&1 || { cat menu.log; exit 1; }
  "$probe" new-game.png at "$cx" "$(at "$cy" -150)" is $parchment 30
  "$probe" new-game.png contrast "$cx" "$(at "$cy" -40)" 500 100 $ink 4.5
  "$probe" kept.png at "$cx" "$(at "$cy" -150)" not $parchment 30
  test ! -e b/SaveData.orv
  cd "$work"
done
echo "e2e confirm passed"
