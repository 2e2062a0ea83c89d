# Shared by the end-to-end scripts: `source` it, then call e2e_begin.

# e2e_begin WORK [needs-window]: starts in a fresh WORK folder; when the case
# needs a window and xvfb-run is missing, skips it (exit 77) with the reason.
e2e_begin() {
  rm -rf "$1" && mkdir -p "$1"
  cd "$1"
  if [ "${2:-needs-window}" = needs-window ] && ! command -v xvfb-run > /dev/null; then
    echo "SKIPPED: xvfb-run is not installed (Debian package xvfb), so there is no display for the window tests."
    exit 77
  fi
}

# e2e_window NAME [LOG]: the id of the visible window of that name, once it
# shows; given the program's LOG, only once the program says its window is
# drawn by a renderer. Until then the window may still be the video
# driver's first, which the renderer replaces, and a click sent to it is
# lost on a loaded machine. A window that closes while xdotool looks ends
# its whole search with BadWindow, so look again.
# The scripts that run inside xvfb-run source this file again through
# E2E_COMMON (xvfb-run's shell passes no exported functions on).
e2e_window() {
  local id
  if [ -n "${2:-}" ]; then
    for _ in $(seq 600); do
      grep -q "Window .* drawn by" "$2" 2> /dev/null && break
      sleep 0.1
    done
  fi
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "$1" 2> /dev/null | head -1)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  echo "no window named '$1' showed within 20 s" >&2
  return 1
}
export E2E_COMMON
E2E_COMMON=$(realpath "${BASH_SOURCE[0]}")
