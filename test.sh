#!/usr/bin/env bash
# Sets up (packages, configure, build) and runs every test: the fuzz targets for a few seconds
# each (SEISHUN_FUZZ_SECONDS; 0 leaves them out), then the unit suites, the program's fault and
# kill tests, scenario scripts and the content check, then the web version in a browser.
# `./test.sh debug` runs them with AddressSanitizer and UndefinedBehaviorSanitizer. A long fuzz
# run: tools/fuzz.sh.
set -euo pipefail
cd "$(dirname "$0")"
preset="${1:-release}"
tools/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"${SEISHUN_JOBS:-$(nproc)}"
if [ "${SEISHUN_FUZZ_SECONDS:-3}" != 0 ]; then
  SEISHUN_PROGRAM="build/$preset/seishun" tools/fuzz.sh "${SEISHUN_FUZZ_SECONDS:-3}"
fi
ctest --preset "$preset" -j"${SEISHUN_JOBS:-$(nproc)}"
# Last, the web version: built with emscripten (its libraries once, into build/web-libs/) and
# played in headless chromium on a phone-shaped touch screen (tests/web/). SEISHUN_WEB=0 leaves
# it out.
if [ "${SEISHUN_WEB:-1}" != 0 ]; then
  ./web.sh test
fi
