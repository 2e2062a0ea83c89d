# The SDL libraries of the web build, compiled with emscripten from Debian's
# source packages (emscripten's own SDL ports would be downloaded, and its
# cache is read-only). Sourced by scripts/web.
#
# What is built lives outside the clone, under
# ${XDG_CACHE_HOME:-$HOME/.cache}/fivebanners/web/deps-KEY, KEY being a hash
# of the source packages' versions, emscripten's version and the build steps
# below (their flags, not their comments): a fresh clone reuses it, and a
# change of any of them builds anew.
# The sources are fetched with apt-get source through a private sources list
# made from the system's own (deb turned into deb-src), so the system's apt
# configuration is left as it is.

web_cache=${XDG_CACHE_HOME:-$HOME/.cache}/fivebanners/web
web_source_packages=(freetype libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf)

# The private apt set-up: the system's sources as deb-src, lists of our own.
web_apt_options() {
  local apt_dir=$web_cache/apt
  echo "-o Dir::Etc::SourceList=$apt_dir/sources.list -o Dir::Etc::SourceParts=$apt_dir/sources.list.d" \
       "-o Dir::State::Lists=$apt_dir/lists -o Dir::Cache=$apt_dir/cache"
}

web_prepare_apt() {
  local apt_dir=$web_cache/apt
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  : > "$apt_dir/sources.list"
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >> "$apt_dir/sources.list"
  fi
  rm -f "$apt_dir/sources.list.d/"*
  local file
  for file in /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    case $file in
      *.sources) sed 's/^Types:.*/Types: deb-src/' "$file" > "$apt_dir/sources.list.d/$(basename "$file")" ;;
      *.list) sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" > "$apt_dir/sources.list.d/$(basename "$file")" ;;
    esac
  done
  # shellcheck disable=SC2046
  if ! apt-get $(web_apt_options) update > "$web_cache/apt/update.log" 2>&1; then
    tail -n 20 "$web_cache/apt/update.log"
    echo "The source package lists could not be fetched (see $web_cache/apt/update.log)." >&2
    return 1
  fi
}

# "name=version ..." of the source packages apt would fetch now.
web_source_versions() {
  local package version out=()
  for package in "${web_source_packages[@]}"; do
    # shellcheck disable=SC2046
    version=$(apt-cache $(web_apt_options) showsrc "$package" 2>/dev/null \
      | sed -n 's/^Version: //p' | sort -V | tail -n 1)
    [ -n "$version" ] || { echo "No source package $package is known to apt." >&2; return 1; }
    out+=("$package=$version")
  done
  echo "${out[*]}"
}

# The key of a built set: the versions and the recipe.
web_deps_key() {
  local versions=$1
  { echo "$versions"; web_recipe_key; } | sha256sum | cut -c1-16
}

# emscripten's version and the build steps as bash reads them.
web_recipe_key() {
  { emcc --version | head -n 1; declare -f web_build_deps web_build_one; } | sha256sum | cut -c1-16
}

# Where an already built set would be, without touching the network: the
# newest set whose stamp names the same recipe. Empty when none.
web_cached_deps() {
  local stamp
  for stamp in $(ls -t "$web_cache"/deps-*/built.stamp 2>/dev/null); do
    if grep -qxF "recipe $(web_recipe_key)" "$stamp"; then
      dirname "$stamp"
      return
    fi
  done
}

# Builds the libraries into $web_cache/deps-KEY (once) and prints that folder.
web_build_deps() {
  local jobs=$1
  if ! web_prepare_apt >&2; then
    # Offline: the last set built with the same recipe will do.
    local cached
    cached=$(web_cached_deps)
    [ -n "$cached" ] || return 1
    echo "Using the libraries built before, in $cached." >&2
    echo "$cached"
    return
  fi
  local versions key prefix
  versions=$(web_source_versions) || return 1
  key=$(web_deps_key "$versions")
  prefix=$web_cache/deps-$key
  if [ -f "$prefix/built.stamp" ]; then
    echo "$prefix"
    return
  fi
  local work=$web_cache/work-$key
  rm -rf "$work" "$prefix"
  mkdir -p "$work" "$prefix"
  local started=$SECONDS
  (
    set -euo pipefail
    cd "$work"
    local package
    for package in $versions; do
      # shellcheck disable=SC2046
      apt-get $(web_apt_options) source --only-source "$package" > "source-${package%%=*}.log" 2>&1 \
        || { tail -n 20 "source-${package%%=*}.log"; exit 1; }
    done
    web_build_one freetype "$prefix" "$jobs" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
      -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
    web_build_one libsdl2 "$prefix" "$jobs" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
    web_build_one libsdl2-image "$prefix" "$jobs" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SVG=ON \
      -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF \
      -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
      -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF \
      -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF
    web_build_one libsdl2-mixer "$prefix" "$jobs" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
      -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
      -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF
    web_build_one libsdl2-ttf "$prefix" "$jobs" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  ) >&2 || { echo "Building the web build's libraries failed (the logs are in $work)." >&2; return 1; }
  { echo "$versions"; echo "recipe $(web_recipe_key)"; echo "seconds $((SECONDS - started)) jobs $jobs"; } \
    > "$prefix/built.stamp"
  rm -rf "$work"
  echo "$prefix"
}

# web_build_one SOURCE-PACKAGE PREFIX JOBS CMAKE-OPTIONS...: configures the
# unpacked source of that package (its folder starts with the upstream name)
# with emcmake, builds it statically and installs it into PREFIX.
web_build_one() {
  local package=$1 prefix=$2 jobs=$3
  shift 3
  local source
  source=$(find . -maxdepth 1 -type d -name "${package}-[0-9]*" | head -n 1)
  [ -n "$source" ] || { echo "The source of $package was not unpacked."; return 1; }
  local started=$SECONDS
  echo "  $package from $source"
  emcmake cmake -S "$source" -B "$package-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" > "$package-configure.log" 2>&1 \
    || { tail -n 30 "$package-configure.log"; return 1; }
  cmake --build "$package-build" --parallel "$jobs" > "$package-build.log" 2>&1 \
    || { tail -n 30 "$package-build.log"; return 1; }
  cmake --install "$package-build" > "$package-install.log" 2>&1 || { tail -n 30 "$package-install.log"; return 1; }
  echo "  $package: $((SECONDS - started)) s"
}
