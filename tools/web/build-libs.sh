#!/usr/bin/env bash
# Builds the web build's ten static libraries (SDL2 and its companions, zlib, libpng, freetype,
# libogg, libvorbis/vorbisfile) with emscripten from Debian's source packages, once, into
# build/web-libs/prefix. Emscripten's own ports cannot be used: Debian freezes its cache.
# Reused when build/web-libs/prefix/.complete is there; rebuilt from scratch when it is missing.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cache="$root/build/web-libs"
prefix="$cache/prefix"
jobs="${SEISHUN_JOBS:-4}"
# A Node.js from outside Debian does not look where Debian keeps the modules emscripten uses.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

# The exact source versions, so every machine builds the same archives. The security suite may
# name newer versions that the mirror does not serve; these are all in bookworm itself.
sources=(
  libsdl2=2.26.5+dfsg-1
  zlib=1:1.2.13.dfsg-1
  libpng1.6=1.6.39-2+deb12u5
  freetype=2.12.1+dfsg-5+deb12u4
  libogg=1.3.5-3
  libvorbis=1.3.7-1
  libsdl2-ttf=2.20.1+dfsg-2
  libsdl2-image=2.6.3+dfsg-1
  libsdl2-mixer=2.6.2+dfsg-2
)

# One machine-wide copy per version of this script, so that every checkout on a machine builds
# them once; a checkout's own folder stays the cache the build reads.
shared="${XDG_CACHE_HOME:-$HOME/.cache}/seishun/web-libs-$(sha256sum "$0" | cut -c1-16)"

if [ -f "$prefix/.complete" ]; then exit 0; fi
if [ -f "$shared/.complete" ]; then
  rm -rf "$cache" && mkdir -p "$cache" && cp -a "$shared" "$prefix.new" && mv "$prefix.new" "$prefix"
  echo "web: libraries taken from $shared"
  exit 0
fi
rm -rf "$cache"
mkdir -p "$cache/src" "$cache/build" "$prefix"

echo "web: fetching the libraries' source packages"
(cd "$cache/src" && apt-get source --download-only -q "${sources[@]}" >/dev/null 2>"$cache/src/fetch.log") || {
  cat "$cache/src/fetch.log" >&2; exit 1; }
for dsc in "$cache/src"/*.dsc; do
  # (Without Debian's keyring dpkg-source cannot check the signatures; apt checked the files.)
  (cd "$cache/src" && dpkg-source --skip-debianization -x "$dsc" >/dev/null 2>>"$cache/src/fetch.log")
done
srcdir() { ls -d "$cache/src/$1"-*/ | head -1; }

common=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix"
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
        -DCMAKE_POSITION_INDEPENDENT_CODE=OFF)
zlib_args=(-DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include")
png_args=(-DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include")
sdl_args=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")

# build NAME SOURCE-FOLDER CMAKE-ARGS...; $only names the one target to build, installed by $place.
build() {
  local name="$1" src="$2"; shift 2
  local started=$SECONDS
  echo "web: building $name"
  local dir="$cache/build/$name"
  mkdir -p "$dir"
  local make_it=(cmake --build "$dir" -j"$jobs") put_it=(cmake --install "$dir")
  if [ -n "${only:-}" ]; then make_it+=(--target "$only"); put_it=("$place" "$dir" "$src"); fi
  if ! { emcmake cmake -S "$src" -B "$dir" "${common[@]}" "$@" &&
         "${make_it[@]}" && "${put_it[@]}"; } >"$dir/build.log" 2>&1; then
    tail -40 "$dir/build.log" >&2
    echo "web: building $name failed (log: $dir/build.log)" >&2
    exit 1
  fi
  echo "web: $name built in $((SECONDS - started)) s"
}

build SDL2 "$(srcdir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF

# The dfsg tree leaves out a resource file that zlib's CMake file names.
zsrc="$(srcdir zlib)"
mkdir -p "$zsrc/win32" && touch "$zsrc/win32/zlib1.rc"
# Only the static library: zlib's shared one is a second libz.a under emscripten, and its test
# programs race to link whichever is half written.
place_zlib() {
  mkdir -p "$prefix/lib" "$prefix/include"
  cp "$1/libz.a" "$prefix/lib/" && cp "$1/zconf.h" "$2/zlib.h" "$prefix/include/"
}
only=zlibstatic place=place_zlib build zlib "$zsrc"

build libpng "$(srcdir libpng1.6)" "${zlib_args[@]}" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
  -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DM_LIBRARY=

# freetype inflates through our zlib; its own copy would clash with it at link time.
build freetype "$(srcdir freetype)" "${zlib_args[@]}" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_HARFBUZZ=ON

# CMake's type-size checks come back empty under emscripten: the sizes of wasm32 are given.
sizes=()
for t in INT16:2 UINT16:2 U_INT16:2 INT32:4 UINT32:4 U_INT32:4 INT64:8 UINT64:8 U_INT64:8 SHORT:2 INT:4 LONG:4 LONG_LONG:8; do
  sizes+=(-DHAVE_${t%%:*}_SIZE=TRUE -D${t%%:*}_SIZE=${t##*:})
done
build libogg "$(srcdir libogg)" "${sizes[@]}" -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF

build libvorbis "$(srcdir libvorbis)" -DOGG_INCLUDE_DIR="$prefix/include" -DOGG_LIBRARY="$prefix/lib/libogg.a"

build SDL2_ttf "$(srcdir libsdl2-ttf)" "${sdl_args[@]}" -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF \
  -DSDL2TTF_SAMPLES=OFF -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
  -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"

build SDL2_image "$(srcdir libsdl2-image)" "${sdl_args[@]}" "${zlib_args[@]}" "${png_args[@]}" \
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
  -DSDL2IMAGE_WEBP=OFF

build SDL2_mixer "$(srcdir libsdl2-mixer)" "${sdl_args[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVE=ON \
  -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF \
  -Dvorbisfile_LIBRARY="$prefix/lib/libvorbisfile.a" -Dvorbisfile_INCLUDE_PATH="$prefix/include" \
  -Dvorbisfile_LINK_LIBRARIES="$prefix/lib/libvorbis.a;$prefix/lib/libogg.a"

printf '%s\n' "${sources[@]}" >"$prefix/.complete"
if mkdir -p "$(dirname "$shared")" && rm -rf "$shared.$$" && cp -a "$prefix" "$shared.$$"; then
  mv -T "$shared.$$" "$shared" 2>/dev/null || rm -rf "$shared.$$"
fi
echo "web: libraries ready in $prefix"
