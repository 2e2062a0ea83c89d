#!/usr/bin/env bash
# The window's icon as the desktop reads it (_NET_WM_ICON under Xvfb): the
# game's own, drawn at 128 px from assets/icon/fivebanners.svg, with its
# transparent corners, the purple banner and the castle's wall where they
# are drawn. Written to icon.png for a person to look at.
set -euo pipefail

game=$1 work=$2
source "$(dirname "$0")/common.sh"
e2e_begin "$work"
if ! command -v xprop > /dev/null; then
  echo "SKIPPED: xprop is not installed (Debian package x11-utils)"; exit 77
fi
cat > inside.sh <<'INSIDE'
source "$E2E_COMMON"
"$1" --window 360x640 --data-dir data --frames 600 > run.log 2>&1 &
game=$!
id=$(e2e_window "Five Banners" run.log)
xprop -id "$id" -notype 32c _NET_WM_ICON > icon.xprop
kill "$game" 2> /dev/null || true
wait "$game" 2> /dev/null || true
INSIDE
# Parallel xvfb-runs may pick the same display and lose it: try again then.
for attempt in 1 2 3; do
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 800x800x24" bash inside.sh "$game" && break
  grep -q "No display could be reached" run.log && [ "$attempt" -lt 3 ] || { echo "the window did not show"; cat run.log; exit 1; }
done
python3 - icon.xprop <<'CHECK'
import sys
values = [int(v) for v in open(sys.argv[1]).read().split("=", 1)[1].replace("\n", " ").split(",") if v.strip()]
width, height, pixels = values[0], values[1], values[2:]
if (width, height) != (128, 128) or len(pixels) < width * height:
    sys.exit(f"the window's icon is {width}x{height} with {len(pixels)} pixels, not the game's 128x128")
def at(x, y):
    p = pixels[y * width + x]
    return (p >> 24) & 255, (p >> 16) & 255, (p >> 8) & 255, p & 255
def near(got, want, name):
    if any(abs(g - w) > 24 for g, w in zip(got, want)):
        sys.exit(f"the icon's {name} is {got} (alpha, red, green, blue), not {want}")
near(at(1, 1), (0, 0, 0, 0), "corner")
near(at(72, 29), (255, 0x8e, 0x3f, 0xc2), "purple banner")
near(at(40, 105), (255, 0xf6, 0xef, 0xdc), "castle wall")
with open("icon.pam", "wb") as out:
    out.write(f"P7\nWIDTH {width}\nHEIGHT {height}\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n".encode())
    out.write(bytes(c for i in range(width * height) for c in (at(i % width, i // width)[1:] + at(i % width, i // width)[:1])))
CHECK
if command -v convert > /dev/null; then convert icon.pam icon.png 2> /dev/null || true; fi
echo "PASS: the window shows the game's icon"
