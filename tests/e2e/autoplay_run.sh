#!/usr/bin/env bash
# The computer player at the real binary, headless: a short seeded game
# plays to its day limit with saves on the way and writes its record; the
# same seed writes the same record, and so does asking for the kingdom the
# seed draws; a run cut short writes it too, and one that cannot fails; a
# strategy it does not know is refused.
# With `balance`, a tiny scripts/balance run writes its report and plots.
set -euo pipefail

game=$1 scripts=$2 work=$3 part=${4:-game}
source "$(dirname "$0")/common.sh"
e2e_begin "$work" no-window
python=python3
if [ -x /usr/bin/python3 ]; then python=/usr/bin/python3; fi

if [ "$part" = balance ]; then
  if ! "$python" -c 'import matplotlib' 2> /dev/null; then
    echo "SKIPPED: python3-matplotlib is not installed, so scripts/balance cannot draw its plots."
    exit 77
  fi
  "$scripts/balance" --binary "$game" --seeds 1 --days 12 --kingdoms "Blue Red" --strategies "idle greedy" \
    --jobs 2 --out report > balance.log 2>&1 || { cat balance.log; exit 1; }
  for file in report/balance.md report/balance/territory.png report/balance/lengths.png; do
    [ -s "$file" ] || { echo "scripts/balance wrote no $file"; cat balance.log; exit 1; }
  done
  grep -q "from 4 games" report/balance.md
  grep -q "^| Blue | " report/balance.md && grep -q "^| Red | " report/balance.md
  echo "PASS: scripts/balance"
  exit 0
fi

play() {
  "$game" --headless --fast --fixed-dt 1 --quick-battles --seed 5 --kingdom Orange --autoplay turtle \
    --autoplay-days 12 --autoplay-save-every 5 --data-dir "$work/data-$1" --autoplay-record "record-$1.json" \
    > "play-$1.log" 2>&1 || { echo "the autoplay run failed"; cat "play-$1.log"; exit 1; }
}
play 1
grep -q "Autoplay: turtle as Orange undecided on day 13." play-1.log
"$python" - record-1.json <<'CHECK'
import json, sys
record = json.load(open(sys.argv[1]))
assert record["strategy"] == "turtle" and record["kingdom"] == "Orange" and record["seed"] == 5, record
assert record["outcome"] == "undecided" and record["days"] == 12, record
days = [day["day"] for day in record["territory"]]
assert days == list(range(1, 14)), days
assert all(sum(day["kingdoms"].values()) == 50 for day in record["territory"])
CHECK
[ -s data-1/SaveData.orv ] || { echo "the autoplay's saves left no save file"; exit 1; }

play 2
cmp record-1.json record-2.json || { echo "the same seed played another game"; exit 1; }

# Asking for the kingdom the seed draws anyway plays the seed's very game.
short() { "$game" --headless --fast --fixed-dt 1 --quick-battles --seed 9 --autoplay greedy --autoplay-days 8 \
  --data-dir "$work/data-$1" --autoplay-record "$1.json" "${@:2}" > "$1.log" 2>&1; }
short drawn
drawn=$("$python" -c 'import json; print(json.load(open("drawn.json"))["kingdom"])')
short asked --kingdom "$drawn"
cmp drawn.json asked.json || { echo "--kingdom $drawn played another game than the draw of the seed"; exit 1; }

# A run that ends on its last frame still leaves the record, undecided.
"$game" --headless --fast --fixed-dt 1 --seed 2 --autoplay greedy --frames 100 --autoplay-record cut.json \
  --data-dir "$work/data-cut" > cut.log 2>&1
"$python" -c 'import json, sys; r = json.load(open("cut.json")); assert r["outcome"] == "undecided" and r["territory"], r'

# A record that cannot be written fails the run, as a dump that cannot does.
status=0
"$game" --headless --fast --fixed-dt 1 --seed 2 --autoplay greedy --frames 20 --autoplay-record /nonexistent/r.json \
  --data-dir "$work/data-unwritable" > unwritable.log 2>&1 || status=$?
[ "$status" = 1 ] || { echo "a record that could not be written exited $status, not 1"; cat unwritable.log; exit 1; }
grep -q "could not be written to /nonexistent/r.json" unwritable.log

if "$game" --headless --autoplay lazy --frames 1 > refused.log 2>&1; then
  echo "an unknown strategy was accepted"; exit 1
fi
grep -q "lazy" refused.log
echo "PASS: autoplay"
