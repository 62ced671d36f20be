#!/usr/bin/env bash
# Sets up (packages, configure, build) and plays the game in a window. Arguments go to the game
# (for example --data-dir DIR). Only the game is built here; ./test.sh builds the tests too.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target seishun -j"${SEISHUN_JOBS:-$(nproc)}"
exec build/release/seishun "$@"
