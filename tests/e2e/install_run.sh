#!/usr/bin/env bash
# The game installed to a throw-away prefix and started from another folder:
# it finds its design data and pictures beside its own install, checks
# them, and plays a few headless days, with its log in the data folder; a
# save where versions before kept it moves over once; --version names it; the menu entry,
# the software centre's description and the icons are where the desktop
# looks, and its validators pass them.
set -euo pipefail

build=$1 source=$2 work=$3
source "$(dirname "$0")/common.sh"
e2e_begin "$work" no-window
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > install.log 2>&1 || { cat install.log; exit 1; }
game=$prefix/bin/fivebanners

# Started from a folder that holds nothing of the game.
mkdir elsewhere && cd elsewhere
"$game" --validate-content > validate.log 2>&1 || { echo "the installed game's content check failed"; cat validate.log; exit 1; }
"$game" --headless --fast --fixed-dt 1 --quick-battles --seed 3 --autoplay greedy --autoplay-days 4 \
  --data-dir "$work/data" > play.log 2>&1 || { echo "the installed game did not play"; cat play.log; exit 1; }
grep -q "undecided on day 5" play.log || { echo "the installed game did not play its four days"; cat play.log; exit 1; }
# Its design data are the installed ones, not the source tree's.
grep -F -q "; design data $prefix/share/fivebanners/content" play.log ||
  { echo "the installed game did not read its installed design data"; head -n 3 play.log; exit 1; }

# The menu's privacy-policy control finds the page installed beside the design data.
[ -s "$prefix/share/fivebanners/docs/privacy-policy.html" ] || { echo "the privacy policy's page is not installed"; exit 1; }
grep -q "privacy policy's page is not where" play.log && { echo "the installed game did not find its privacy policy's page"; exit 1; }

[ -s "$work/data/fivebanners.log" ] && grep -q "design data" "$work/data/fivebanners.log" ||
  { echo "the run left no log in its data folder"; exit 1; }

# A player's saved game and its backup, where versions before kept them
# (the name twice), move to the one data folder once and continue there;
# the log file keeps this run and the one before.
export XDG_DATA_HOME=$work/xdg
unset FIVEBANNERS_DATA_DIR
old=$XDG_DATA_HOME/FiveBanners/FiveBanners new=$XDG_DATA_HOME/fivebanners
"$game" --headless --fast --fixed-dt 1 --quick-battles --seed 3 --autoplay greedy --autoplay-days 4 \
  --autoplay-save-every 2 --data-dir "$old" > old.log 2>&1 || { cat old.log; exit 1; }
[ -s "$old/SaveData.orv" ] && [ -s "$old/SaveData.orv.bak" ] || { echo "the old run kept no save and backup"; ls -la "$old"; exit 1; }
rm -f "$old"/fivebanners*.log
sums=$(cd "$old" && sha256sum SaveData.orv SaveData.orv.bak)
"$game" --headless --fast --fixed-dt 1 --frames 30 --continue --no-tutorial --dump-state moved.json > moved.log 2>&1 || { cat moved.log; exit 1; }
[ "$(cd "$new" && sha256sum SaveData.orv SaveData.orv.bak)" = "$sums" ] || { echo "the save or its backup did not move whole"; ls -la "$new"; exit 1; }
[ ! -e "$XDG_DATA_HOME/FiveBanners" ] || { echo "the old data folder is still there"; ls -laR "$XDG_DATA_HOME/FiveBanners"; exit 1; }
grep -q "Moved SaveData.orv.bak from the old data folder" "$new/fivebanners.log" || { cat moved.log; exit 1; }
python3 -c 'import json, sys; sys.exit(json.load(open("moved.json"))["day"] < 3)' ||
  { echo "the moved save was not continued"; cat moved.log; exit 1; }
"$game" --headless --fast --frames 2 > again.log 2>&1
grep -q "Moved" again.log && { echo "the second start moved files again"; exit 1; }
grep -q "Moved SaveData.orv" "$new/fivebanners.1.log" || { echo "the run before's log is not kept"; ls -la "$new"; exit 1; }

version=$("$game" --version)
expected="Five Banners $(sed -n 's/^project(FiveBanners VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")"
case "$version" in
  "$expected"|"$expected (commit "*")") ;;
  *) echo "--version printed '$version', not '$expected'"; exit 1 ;;
esac

share=$prefix/share
for size in 16 22 24 32 48 64 128 256 512; do
  icon=$share/icons/hicolor/${size}x${size}/apps/fivebanners.png
  [ -s "$icon" ] || { echo "no icon at $size px"; exit 1; }
  [ "$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3 * 256 + $4, $7 * 256 + $8}')" = "$size $size" ] ||
    { echo "the $size px icon is not $size px square"; exit 1; }
done
[ -s "$share/icons/hicolor/scalable/apps/fivebanners.svg" ] || { echo "no scalable icon"; exit 1; }

metainfo=$share/metainfo/org.fivebanners.fivebanners.metainfo.xml
grep -q "<release version=\"${expected#Five Banners }\"" "$metainfo" || { echo "the metainfo has no release of this version"; exit 1; }
# A build for oneself names no published page; a release's metainfo links
# its page and names the screenshots under it, each kept in docs/screenshots.
grep -q "<url\|<screenshot" "$metainfo" && { echo "the metainfo names a page that this build has not published"; exit 1; }
release=$work/release.metainfo.xml
cmake -DMETAINFO_TEMPLATE="$source/dist/org.fivebanners.fivebanners.metainfo.xml.in" -DMETAINFO_OUTPUT="$release" \
  -DFB_HOMEPAGE_URL=https://fivebanners.example -DPROJECT_VERSION="${expected#Five Banners }" -DFB_RELEASE_DATE=2027-01-04 \
  -P "$source/dist/Metainfo.cmake"
grep -q '<url type="homepage">https://fivebanners.example</url>' "$release" || { echo "a release's metainfo has no homepage"; exit 1; }
shots=$(grep -o 'https://fivebanners.example/screenshots/[^<]*' "$release" | sed 's#.*/screenshots/##')
[ -n "$shots" ] || { echo "a release's metainfo names no screenshots"; exit 1; }
for shot in $shots; do
  [ -s "$source/docs/screenshots/$shot" ] || { echo "the metainfo names docs/screenshots/$shot, which is missing"; exit 1; }
done
if ! command -v desktop-file-validate > /dev/null || ! command -v appstreamcli > /dev/null; then
  echo "SKIPPED: desktop-file-validate or appstreamcli is missing (Debian packages desktop-file-utils, appstream)"
  exit 77
fi
desktop-file-validate "$share/applications/fivebanners.desktop"
for file in "$metainfo" "$release"; do
  appstreamcli validate --no-net --pedantic "$file" > appstream.log 2>&1 || { echo "$file:"; cat appstream.log; exit 1; }
done
echo "PASS: installed to $prefix and played from another folder"
