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
