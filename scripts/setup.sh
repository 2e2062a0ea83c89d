# Shared set-up for scripts/play, scripts/test and scripts/bench: installs the
# Debian packages of scripts/debian-packages.txt that are missing, then
# configures and builds one CMake preset. Safe to run again.
set -euo pipefail

repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { printf '\033[1m==> %s\033[0m\n' "$*"; }

install_packages() {
  local wanted missing=()
  mapfile -t wanted < <(grep -v -E '^\s*(#|$)' "$repo_root/scripts/debian-packages.txt")
  for package in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    say "All ${#wanted[@]} Debian packages are installed."
    return
  fi
  say "Installing ${#missing[@]} missing Debian packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# build_preset PRESET [TARGET...]: configures and builds the preset, all of
# it or only the targets named.
build_preset() {
  local preset=$1
  shift
  say "Configuring the '$preset' build in build/$preset"
  cmake --preset "$preset" -S "$repo_root" > /dev/null
  say "Building '$preset'${*:+ ($*)}"
  cmake --build "$repo_root/build/$preset" --parallel "$(nproc)" ${*:+--target "$@"}
}
