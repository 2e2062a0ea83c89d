#!/usr/bin/env bash
# The real game under hostile starts and stops: options it could not keep are
# refused with their reason and a non-zero exit; without a display it says so
# instead of running unseen; SIGINT and SIGTERM end a headless and a window
# run at the end of a frame, with the state dump (and the save) written and
# the shell's status (130, 143), also while the content still loads. Exit 77 (skipped) only when the window case has no xvfb-run.
set -euo pipefail

case_name=$1 game=$2 work=$3
source "$(dirname "$0")/common.sh"
e2e_begin "$work" "$([ "$case_name" = window ] && echo needs-window || echo no-window)"
export SDL_AUDIODRIVER=dummy

# waits_for FILE TEXT: until the log FILE holds TEXT (a minute at most).
waits_for() {
  for _ in $(seq 600); do
    grep -q "$2" "$1" && return 0
    sleep 0.1
  done
  echo "never saw '$2' in $1:"; cat "$1"; return 1
}
# ends_with STATUS LOG DUMP: the run's status, its last words and its dump.
ends_with() {
  [ "$status" = "$1" ] || { echo "exit status $status, not $1"; cat "$2"; exit 1; }
  grep -q "The run ends at frame" "$2"
  grep -q '"properties": \[' "$3"
}

case $case_name in
refusals)
  printf '5 tap 10 10\n6 tap nan nan\n' > nan.txt
  echo 'not a font' > font.ttf
  while IFS='|' read -r arguments reason; do
    status=0
    # shellcheck disable=SC2086
    "$game" --fast --data-dir "$work/data" $arguments > out.txt 2>&1 || status=$?
    if [ "$status" = 0 ] || ! grep -qF -- "$reason" out.txt; then
      echo "'$arguments' was not refused with \"$reason\" (status $status):"; cat out.txt; exit 1
    fi
  done <<'CASES'
--frames -5|--frames: '-5' is not a whole number
--fixed-dt nan|--fixed-dt: 'nan' is not a number of seconds above 0
--seed -1|--seed: '-1' is not a whole number
--input-script nan.txt|nan.txt:2: the position 'nan nan' is not two finite numbers
--frames 10 --screenshot 50:late.png|after the last frame of the run (--frames 10)
--headless --screenshot 5:shot.png|needs the window, and --headless has none
--screenshot late.png|'late.png' is not FRAME:FILE.png
--font /no/such/font.ttf|the font /no/such/font.ttf is missing
--font font.ttf|the font font.ttf is not a font
CASES
  # No display at all: the window cannot be had, and the run says so.
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --frames 5 --data-dir "$work/data" \
    --dump-state none.json > nodisplay.log 2>&1 || status=$?
  [ "$status" != 0 ] || { echo "ran without a display:"; cat nodisplay.log; exit 1; }
  grep -q "No display could be reached" nodisplay.log
  # A run that never started writes no state, which would pass for a game's.
  [ ! -e none.json ] || { echo "a state was written for a run that never started"; exit 1; }
  ;;
headless)
  "$game" --scene SampleScene --no-tutorial --headless --data-dir "$work/data" --dump-state state.json --save-on-exit > run.log 2>&1 &
  pid=$!
  waits_for run.log "Running without a window."
  kill -INT $pid
  status=0; wait $pid || status=$?
  ends_with 130 run.log state.json
  [ -s "$work/data/SaveData.orv" ] || { echo "no save written on the way out"; cat run.log; exit 1; }
  ;;
early)
  # The handlers stand from the program's first line: a signal while the
  # content still loads ends the run as one during play does.
  "$game" --scene SampleScene --no-tutorial --headless --data-dir "$work/data" --dump-state state.json > run.log 2>&1 &
  pid=$!
  for _ in $(seq 2000); do
    caught=$(sed -n 's/^SigCgt:\s*//p' "/proc/$pid/status" 2>/dev/null || true)
    [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$(readlink -f "$game")" ] \
      && [ -n "$caught" ] && (( (16#$caught >> 14) & 1 )) && break
    sleep 0.005
  done
  seen=$(cat run.log)
  kill -TERM $pid
  status=0; wait $pid || status=$?
  if grep -q "Random seed" <<< "$seen"; then
    echo "SIGTERM was caught only once the game had started:"; echo "$seen"; exit 1
  fi
  ends_with 143 run.log state.json
  ;;
window)
  cat > stop.sh <<'STOP'
"$@" > run.log 2>&1 &
pid=$!
for _ in $(seq 600); do grep -q "Window .* drawn by" run.log && break; sleep 0.1; done
kill -TERM $pid
status=0; wait $pid || status=$?
echo $status > status.txt
STOP
  xvfb-run -a -s "-screen 0 1600x2800x24" bash stop.sh "$game" --scene SampleScene --no-tutorial --window 720x1280 --data-dir "$work/data" \
    --dump-state state.json
  status=$(cat status.txt)
  ends_with 143 run.log state.json
  ;;
*)
  echo "unknown case $case_name"; exit 2 ;;
esac
echo "e2e quit $case_name passed"
