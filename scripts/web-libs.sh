#!/usr/bin/env bash
# Builds the libraries the page links from Debian's source packages as static emscripten libraries:
# SDL2, freetype, SDL2_ttf, libsodium and the JSON headers. Each goes into a prefix of its own named
# by its source version, so a later run builds only what is not there yet.
# Usage: web-libs.sh DIR — prints the prefixes, one a line; progress goes to standard error and each
# library's build output to DIR/logs.
set -euo pipefail
deps=$(realpath -m "$1")
mkdir -p "$deps/logs"

# Debian's source packages through a list of our own, made from the machine's archive entries, so
# the machine's apt set-up is left as it is.
apt_dir=$deps/apt
apt_options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/parts"
  -o "Dir::State::Lists=$apt_dir/lists" -o Dir::Cache="$apt_dir/cache")

# Runs a command with its output in a log, shown only when it fails.
logged() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 || { tail -n 60 "$log" >&2; echo "failed: $* (whole log: $log)" >&2; return 1; }
}

if [ ! -d "$apt_dir/lists/partial" ]; then
  mkdir -p "$apt_dir/parts" "$apt_dir/cache"
  for entries in /etc/apt/sources.list.d/*.sources; do
    [ -e "$entries" ] && sed 's/^Types:.*/Types: deb-src/' "$entries" >"$apt_dir/parts/$(basename "$entries")"
  done
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$apt_dir/parts/sources.list"
  fi
  mkdir -p "$apt_dir/lists/partial"
  logged "$deps/logs/apt-update.log" apt-get "${apt_options[@]}" update
fi

source_version() {
  apt-cache "${apt_options[@]}" showsrc --only-source "$1" | awk '/^Version:/ {print $2}' | sort -V | tail -n 1
}

# Fetches and unpacks (with Debian's patches) one source package; prints the folder of its sources.
unpack() {
  local work=$deps/work/$1
  rm -rf "$work"
  mkdir -p "$work"
  (cd "$work" && logged "$deps/logs/$1-source.log" apt-get "${apt_options[@]}" source "$1=$2")
  find "$work" -mindepth 1 -maxdepth 1 -type d
}

cmake_install() {
  local sources=$1 prefix=$2 log=$3
  shift 3
  logged "$log" emcmake cmake -S "$sources" -B "$sources/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" "$@"
  logged "$log.build" cmake --build "$sources/build-web" -j "$(nproc)"
  logged "$log.install" cmake --install "$sources/build-web"
}

autotools_install() {
  local sources=$1 prefix=$2 log=$3
  shift 3
  # Some orig tarballs are a plain checkout, without the generated configure script.
  [ -x "$sources/configure" ] || (cd "$sources" && logged "$log.autoreconf" autoreconf -fi)
  (cd "$sources" && logged "$log" emconfigure ./configure --prefix="$prefix" --disable-shared --enable-static "$@")
  logged "$log.build" emmake make -C "$sources" -j "$(nproc)" install
}

packages=(nlohmann-json3 libsodium libsdl2 freetype libsdl2-ttf)
declare -A version prefix
for package in "${packages[@]}"; do
  version[$package]=$(source_version "$package")
  [ -n "${version[$package]}" ] || { echo "no source package $package" >&2; exit 1; }
  prefix[$package]=$deps/$package-${version[$package]#*:}
done

# Builds a package with its recipe (a function of the sources, the prefix and a log) unless its
# prefix is complete; a prefix counts only once the recipe finished and stamped it.
build() {
  local package=$1 recipe=$2
  local target=${prefix[$package]} sources started=$SECONDS
  [ ! -f "$target/.complete" ] || return 0
  echo "building $package ${version[$package]}" >&2
  rm -rf "$target"
  sources=$(unpack "$package" "${version[$package]}")
  "$recipe" "$sources" "$target" "$deps/logs/$package.log"
  rm -rf "$deps/work/$package"
  touch "$target/.complete"
  echo "built $package in $((SECONDS - started)) s" >&2
}

# What each library leaves out is what the page does without: shared libraries, compressed font
# formats, shaping, and threads the browser build does not have.
json_recipe() { cmake_install "$1" "$2" "$3" -DJSON_BuildTests=OFF -DJSON_Install=ON; }
sodium_recipe() {
  autotools_install "$1" "$2" "$3" --host=wasm32-unknown-emscripten --without-pthreads --disable-ssp \
    --disable-asm --disable-pie
}
sdl_recipe() { cmake_install "$1" "$2" "$3" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF; }
freetype_recipe() {
  cmake_install "$1" "$2" "$3" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}
ttf_recipe() {
  local found="${prefix[libsdl2]};${prefix[freetype]}"
  cmake_install "$1" "$2" "$3" -DBUILD_SHARED_LIBS=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_SAMPLES=OFF -DCMAKE_PREFIX_PATH="$found" -DCMAKE_FIND_ROOT_PATH="$found"
}

# Configure scripts run their checks one at a time, so the libraries that need no other build side
# by side.
builds=()
build nlohmann-json3 json_recipe & builds+=($!)
build libsodium sodium_recipe & builds+=($!)
build libsdl2 sdl_recipe & builds+=($!)
build freetype freetype_recipe & builds+=($!)
failed=0
for job in "${builds[@]}"; do wait "$job" || failed=1; done
[ $failed -eq 0 ]
build libsdl2-ttf ttf_recipe
for package in "${packages[@]}"; do echo "${prefix[$package]}"; done
