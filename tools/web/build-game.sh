#!/usr/bin/env bash
# Builds the game with emscripten against the cached libraries and lays out build/web/: the
# page, the game's script and wasm, and its data packs (each with a .gz beside it).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
out="$root/build/web"
work="$root/build/web-build"
font=/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf

emcmake cmake -S "$root" -B "$work" -DCMAKE_BUILD_TYPE=MinSizeRel >"$root/build/web-configure.log" 2>&1 || {
  cat "$root/build/web-configure.log" >&2; exit 1; }
cmake --build "$work" -j"${SEISHUN_JOBS:-4}" --target seishun

rm -rf "$out.new"
mkdir -p "$out.new"
cp "$work/seishun.js" "$work/seishun.wasm" "$out.new/"
cp tools/web/page/index.html tools/web/page/page.js tools/web/page/page.css tools/web/page/icon.svg "$out.new/"
cp assets/UI/TitleLogo.png "$out.new/icon.png"
python3 tools/web/pack.py assets "$font" src "$out.new"
rm -rf "$out"
mv "$out.new" "$out"
echo "web: the site is in build/web/ (./web.sh serve to play it)"
