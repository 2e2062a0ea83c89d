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
#
# Each library is stamped as it is installed, so a build cut short (by a
# test's time budget) goes on from the next library, and from what ninja had
# compiled of the one it was in.
#
# SDL's configure step runs some 160 checks, each a compile and link with
# emcc, one after the other: minutes on one core. Their results are kept in
# cmake/web/checks/PACKAGE.cmake, given to CMake as an initial cache, for as
# long as the source version, emscripten and the package's options are those
# they were recorded with. After such a configure, the files it wrote (the
# build rules, the headers it made) must hash as the recorded configure's
# did; if not, the package is configured again in full. FB_WEB_RECORD_CHECKS=1
# configures without them and records them anew.

web_cache=${XDG_CACHE_HOME:-$HOME/.cache}/fivebanners/web
web_source_packages=(freetype libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf)
web_checks=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/cmake/web/checks
# The packages whose checks are worth keeping; the others configure in seconds.
web_checked_packages=(libsdl2)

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

# emscripten's version, the build steps as bash reads them and the recorded checks.
web_recipe_key() {
  { emcc --version | sed -n 1p; declare -f web_build_deps web_build_one web_configure_one;
    cat "$web_checks"/*.cmake 2>/dev/null; } | sha256sum | cut -c1-16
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
  local work=$web_cache/work-$key
  # Recording needs every configure run in full.
  if [ -n "${FB_WEB_RECORD_CHECKS:-}" ]; then rm -rf "$prefix" "$work"; fi
  if [ -f "$prefix/built.stamp" ]; then
    echo "$prefix"
    return
  fi
  # One build of a set at a time: two runs sharing the work folder would
  # unpack over each other, and the first to finish removes it.
  local lock
  exec {lock}> "$web_cache/deps-$key.lock"
  if ! flock -n "$lock"; then
    echo "Waiting for another run that is building the same libraries." >&2
    flock "$lock"
  fi
  if [ -f "$prefix/built.stamp" ]; then
    exec {lock}>&-
    echo "$prefix"
    return
  fi
  mkdir -p "$work" "$prefix/stamps"
  local started=$SECONDS
  (
    set -euo pipefail
    cd "$work"
    local package
    for package in $versions; do
      [ -f "source-${package%%=*}.done" ] && continue
      # What a cut-short fetch unpacked would stop the next one.
      find . -maxdepth 1 -type d -name "${package%%=*}-[0-9]*" -exec rm -rf {} +
      # shellcheck disable=SC2046
      apt-get $(web_apt_options) source --only-source "$package" > "source-${package%%=*}.log" 2>&1 \
        || { tail -n 20 "source-${package%%=*}.log"; exit 1; }
      echo "$package" > "source-${package%%=*}.done"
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
  ) >&2 || { exec {lock}>&-; echo "Building the web build's libraries failed (the logs are in $work)." >&2; return 1; }
  { echo "$versions"; echo "recipe $(web_recipe_key)"; echo "seconds $((SECONDS - started)) jobs $jobs"; } \
    > "$prefix/built.stamp"
  rm -rf "$work"
  exec {lock}>&-
  echo "$prefix"
}

# web_build_one SOURCE-PACKAGE PREFIX JOBS CMAKE-OPTIONS...: configures the
# unpacked source of that package (its folder starts with the upstream name)
# with emcmake, builds it statically and installs it into PREFIX, unless
# PREFIX is stamped with it already.
web_build_one() {
  local package=$1 prefix=$2 jobs=$3
  shift 3
  [ -f "$prefix/stamps/$package" ] && return
  local source
  source=$(find . -maxdepth 1 -type d -name "${package}-[0-9]*" | head -n 1)
  [ -n "$source" ] || { echo "The source of $package was not unpacked."; return 1; }
  local started=$SECONDS
  echo "  $package from $source"
  web_configure_one "$package" "$source" "$prefix" "$@"
  cmake --build "$package-build" --parallel "$jobs" > "$package-build.log" 2>&1 \
    || { tail -n 30 "$package-build.log"; return 1; }
  cmake --install "$package-build" > "$package-install.log" 2>&1 || { tail -n 30 "$package-install.log"; return 1; }
  echo "$((SECONDS - started)) s" > "$prefix/stamps/$package"
  echo "  $package: $((SECONDS - started)) s"
}

# web_configure_one PACKAGE SOURCE PREFIX CMAKE-OPTIONS...: the configure
# step, with the package's recorded checks when they were recorded for this
# source, this emscripten and these options (see the top of this file). A
# configure that finished before is kept (its build goes on); one cut short
# starts again from nothing, so that what it writes can be compared.
web_configure_one() {
  local package=$1 source=$2 prefix=$3
  shift 3
  [ -f "$package-build/configured.stamp" ] && return
  rm -rf "$package-build"
  local checks=$web_checks/$package.cmake preload=() wanted
  wanted=$(web_checks_header "$package" "$source" "$@")
  if [ -z "${FB_WEB_RECORD_CHECKS:-}" ] && [ -f "$checks" ] && [ "$(sed -n '/^# source /,/^# options /p' "$checks")" = "$wanted" ]; then
    preload=(-C "$checks")
  fi
  local configure=(emcmake cmake -S "$source" -B "$package-build" -G Ninja -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
    -DBUILD_SHARED_LIBS=OFF "$@")
  "${configure[@]}" "${preload[@]}" > "$package-configure.log" 2>&1 || { tail -n 30 "$package-configure.log"; return 1; }
  if [ ${#preload[@]} -gt 0 ]; then
    local made
    made=$(web_configured_hash "$package-build" "$prefix")
    if ! grep -qxF "# outputs $made" "$checks"; then
      echo "  $package: the recorded checks ($checks) no longer configure it as a full configure did;" \
        "configuring it in full (FB_WEB_RECORD_CHECKS=1 scripts/web records them anew)."
      rm -rf "$package-build"
      "${configure[@]}" > "$package-configure.log" 2>&1 || { tail -n 30 "$package-configure.log"; return 1; }
    fi
  elif [ -n "${FB_WEB_RECORD_CHECKS:-}" ] && printf '%s\n' "${web_checked_packages[@]}" | grep -qxF "$package"; then
    web_record_checks "$package" "$package-build" "$prefix" "$wanted" > "$checks"
    echo "  $package: its checks recorded in $checks"
  fi
  : > "$package-build/configured.stamp"
}

# What a package's recorded checks are good for: its source version,
# emscripten's version and the package's options.
web_checks_header() {
  local package=$1 source=$2
  shift 2
  echo "# source $package ${source#./}"
  echo "# emscripten $(emcc --version | sed -n 1p)"
  echo "# options $*"
}

# A hash of what a configure step wrote that the build goes by: the build
# rules and the headers it made, with the folders of this build left out.
web_configured_hash() {
  local build=$1 prefix=$2 work
  work=$(pwd)
  { sed -e "s#$work#@WORK@#g" -e "s#$prefix#@PREFIX@#g" "$build/build.ninja"
    find "$build" -name '*.h' -not -path '*/CMakeFiles/*' | sort | while read -r header; do
      echo "${header#"$build"}"
      sed -e "s#$work#@WORK@#g" -e "s#$prefix#@PREFIX@#g" "$header"
    done
  } | sha256sum | cut -c1-64
}

# The results of a full configure's checks as a CMake initial cache.
web_record_checks() {
  local package=$1 build=$2 prefix=$3 header=$4
  echo "# The results of $package's configure checks under emscripten, given to"
  echo "# its configure as an initial cache by scripts/web-deps.sh. Recorded by"
  echo "# FB_WEB_RECORD_CHECKS=1 scripts/web from a full configure; good for:"
  echo "$header"
  echo "# What that configure wrote hashes as:"
  echo "# outputs $(web_configured_hash "$build" "$prefix")"
  # A check's result is an internal entry whose help says what was checked;
  # one that would need quoting (none does) is left to be checked again.
  awk '/^\/\/(Have|Test) / { help = substr($0, 3); next }
       help != "" && /^[A-Za-z_0-9]+:INTERNAL=/ {
         split($0, parts, ":INTERNAL="); value = substr($0, length(parts[1]) + 11)
         if (value !~ /["\\]/ && help !~ /["\\]/)
           printf "set(%s \"%s\" CACHE INTERNAL \"%s\")\n", parts[1], value, help }
       { help = "" }' "$build/CMakeCache.txt"
}
