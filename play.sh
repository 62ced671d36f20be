#!/usr/bin/env bash
# Sets up (packages, configure, build) and plays the game in a window. Arguments go to the game
# (for example --data-dir DIR).
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"${SEISHUN_JOBS:-$(nproc)}"
exec build/release/seishun "$@"
