#!/usr/bin/env bash
# Our save file read by the runtime's own binary formatter, and its file read
# by ours: each side prints every field, and the prints must match.
set -euo pipefail

peer=$1 source_file=$2 work=$3
rm -rf "$work" && mkdir -p "$work" && cd "$work"
mcs -nologo -out:SavePeer.exe "$source_file"

"$peer" write ours.orv > ours.txt
mono SavePeer.exe read ours.orv > ours-read-by-peer.txt
diff -u ours.txt ours-read-by-peer.txt

mono SavePeer.exe write theirs.orv > theirs.txt
"$peer" read theirs.orv > theirs-read-by-us.txt
diff -u theirs.txt theirs-read-by-us.txt

# Without texts met twice the two writers agree to the byte, but for the
# library's name (record 2: type, id, a one-byte length and the name).
mono SavePeer.exe write-unshared plain.orv > /dev/null
"$peer" rewrite plain.orv plain-rewritten.orv
without_library() { head -c 17 "$1"; tail -c +$((24 + $(od -An -tu1 -j22 -N1 "$1"))) "$1"; }
cmp <(without_library plain.orv) <(without_library plain-rewritten.orv)
echo "Both sides read each other's files field for field, and write the same bytes."
