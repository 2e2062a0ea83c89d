#!/usr/bin/env bash
# kill_run.sh GAME WORK COUNT: the real game, saving at every day end as a
# player's game does, is killed (SIGKILL, no chance to tidy up) COUNT times
# at a random moment of its play; after each kill --continue must load the
# newest save or the one before it (the day that was being written when the
# kill came), never nothing once a day end has been saved and never a broken
# file. scripts/kill-saves runs it 200 times; the tests, a few.
set -euo pipefail

game=$1 work=$2 count=${3:-5}
source "$(dirname "$0")/common.sh"
e2e_begin "$work" no-window
python=python3
if [ -x /usr/bin/python3 ]; then python=/usr/bin/python3; fi

# The day of the newest save a run's log says it finished, or 0.
saved_day() {
  { grep -so "The game of day [0-9]* is saved" "$1" || true; } | tail -1 | grep -o "[0-9]*" || echo 0
}

# The day a dump holds, or "none" when no game was continued.
day_of() {
  "$python" -c 'import json,sys; s=json.load(open(sys.argv[1])); print(s["day"] if s.get("scene")=="SampleScene" and s.get("day") is not None else "none")' "$1"
}

for attempt in $(seq "$count"); do
  data="$work/data-$attempt"
  rm -rf "$data"
  # The computer plays, a quarter of a second a frame, back to back: a
  # 30-second day is 120 frames, a small fraction of a second, so a kill
  # meets every step of the day and of its save.
  "$game" --scene SampleScene --headless --autoplay greedy --autosave --seed "$attempt" --fixed-dt 0.25 --fast \
    --quick-battles --data-dir "$data" > "run-$attempt.log" 2>&1 &
  pid=$!
  # A random moment of the game, whatever the build's speed: once a day
  # from 2 to 11 is saved, within the next few days (a save asked for while
  # one is written replaces the one waiting, so not every day has its own).
  day=$((RANDOM % 10 + 2))
  for _ in $(seq 1200); do
    [ "$(saved_day "run-$attempt.log")" -ge "$day" ] && break
    grep -qs "GAME LOST\|GAME WON" "run-$attempt.log" && break
    kill -0 $pid 2> /dev/null || break
    sleep 0.01
  done
  sleep "$(awk -v seed="$RANDOM" 'BEGIN { srand(seed); printf "%.3f", rand() * 0.02 }')"
  kill -KILL $pid 2> /dev/null || true
  wait $pid 2> /dev/null || true
  # The newest save the run finished, and the newest day it reached, whose
  # save may have been written, or cut short, as the kill came.
  saved=$(saved_day "run-$attempt.log")
  last=$(grep -o "Day [0-9]* begins" "run-$attempt.log" | tail -1 | grep -o "[0-9]*" || echo 1)

  "$game" --no-tutorial --headless --continue --fixed-dt 0.016666 --fast --frames 3 --data-dir "$data" \
    --dump-state "continued-$attempt.json" > "continue-$attempt.log" 2>&1 \
    || { echo "attempt $attempt: the continue failed"; cat "continue-$attempt.log"; exit 1; }
  loaded=$(day_of "continued-$attempt.json")
  if grep -q "Save file not found" "continue-$attempt.log"; then
    loaded=none
  elif grep -q "could not be read" "continue-$attempt.log"; then
    echo "attempt $attempt (killed on day $last): a save was broken or half deleted:"; cat "continue-$attempt.log"; exit 1
  fi
  said="attempt $attempt: killed on day $last after the save of day $saved, continued on day $loaded"
  # A game that ended deleted its save, as it should; a kill as it ended may
  # leave the last save, which then holds as any other.
  if grep -q "GAME LOST\|GAME WON" "run-$attempt.log" && [ "$loaded" = none ]; then
    echo "attempt $attempt: the game ended on day $last before the kill; nothing to continue"
    continue
  fi
  if [ "$loaded" = none ]; then
    [ "$saved" = 0 ] || { echo "$said"; cat "continue-$attempt.log"; exit 1; }
  elif [ "$loaded" -gt "$last" ] || [ "$loaded" -lt $((saved - 1)) ]; then
    echo "$said"; exit 1
  fi
  echo "$said"
done
echo "e2e kill_saves passed ($count kills)"
